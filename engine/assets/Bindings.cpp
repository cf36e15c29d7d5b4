/*
 * Exposes the asset classes, bundles and load requests to scripts. registerAssetBindings hands one
 * function to reg::runOnce, which registers Asset first, then the kinds that build on it, and
 * finally the bundle and request classes through registerBundles. The entries are mostly thin:
 * they read a property or forward to the C++ object, converting where scripts need another type.
 * Both request classes get their shared members from the registerRequest template.
 */
#include "engine/assets/Bindings.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Template.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/lua/Bind.h"
#include "engine/lua/Callback.h"

namespace engine {

namespace {

// Scripts poll isDone/progress or pass a function to OnDone, which runs once
// the request completes (at once when it has); a failing function is logged.
template <class R>
void registerRequest(reg::Class<R>& c) {
    // R has to provide isDone, progress and whenDone. The class is taken by reference so the
    // caller can go on adding members of its own to the same registration.
    c.prop("isDone", [](const R& r) { return r.isDone(); })
        .prop("progress", [](const R& r) { return r.progress(); })
        .method("OnDone", [](R& r, lua::Callback<void()> fn) {
            // The callback is captured by value because the request may complete long after the
            // script call that passed it has returned.
            r.whenDone([fn] {
                // The exception stops here so that a script error does not unwind into the code
                // that completes the request.
                try {
                    fn();
                } catch (const std::exception& e) {
                    ENGINE_LOG_ERROR("request OnDone failed: {}", e.what());
                }
            });
        });
}

// LoadAsset is registered twice, with and without a type name, while LoadAssetAsync takes only a
// name. The synchronous loads return their result directly; the async ones return what the
// bundle's async call gives, for the script to wait on.
void registerBundles() {
    reg::Class<Bundle>("Bundle")
        .prop("name", &Bundle::name)
        .prop("isLoaded", &Bundle::isLoaded)
        .method("Contains", [](const Bundle& b, const std::string& n) { return b.contains(n); })
        .method("GetAllAssetNames", [](const Bundle& b) { return b.assetNames(); })
        .method("LoadAsset", [](Bundle& b, const std::string& n) { return b.load(n); })
        .method("LoadAsset", [](Bundle& b, const std::string& n, const std::string& type) { return b.load(n, type); })
        .method("LoadAllAssets", [](Bundle& b) { return b.loadAll(); })
        .method("LoadAssetAsync", [](Bundle& b, const std::string& n) { return b.loadAsync(n); })
        .method("LoadAllAssetsAsync", [](Bundle& b) { return b.loadAllAsync(); })
        .method("Unload", [](Bundle& b, bool keepTaken) { b.unload(keepTaken); });
    // Kept in a named variable because registerRequest takes a non-const reference, which a
    // temporary could not bind to.
    auto bundle = reg::Class<BundleRequest>("BundleRequest");
    registerRequest(bundle);
    bundle.prop("assetBundle", [](const BundleRequest& r) { return r.bundle(); });
    auto load = reg::Class<AssetLoadRequest>("AssetLoadRequest");
    registerRequest(load);
    // One request class offers both the single asset and the list.
    load.prop("asset", [](const AssetLoadRequest& r) { return r.asset(); })
        .prop("allAssets", [](const AssetLoadRequest& r) { return r.allAssets(); });
}

}  // namespace

void registerAssetBindings() {
    // New asset classes belong inside this function, so that they fall under the same
    // "engine.assets" key.
    reg::runOnce("engine.assets", [] {
        // The name is the only writable property here; it goes through setName. typeName has no
        // setter.
        reg::Class<Asset>("Asset")
            .prop("name", &Asset::name, [](Asset& a, const std::string& v) { a.setName(v); })
            .prop("typeName", [](const Asset& a) { return std::string(a.typeName()); });
        // Bytes gets the length along with the pointer, so zero bytes inside the payload do not
        // cut it short.
        reg::Class<TextAsset>("TextAsset")
            .base<Asset>()
            .prop("text", &TextAsset::text)
            .prop("bytes", [](const TextAsset& t) { return Bytes(t.bytes().data(), t.bytes().size()); });
        // The strings are the names scripts use, so changing one breaks scripts even if the C++
        // enumerator stays the same.
        reg::Enum<TextureFormat>("TextureFormat")
            .value("Alpha8", TextureFormat::Alpha8)
            .value("RGB24", TextureFormat::RGB24)
            .value("RGBA32", TextureFormat::RGBA32)
            .value("ARGB32", TextureFormat::ARGB32)
            .value("RGB565", TextureFormat::RGB565)
            .value("R8", TextureFormat::R8);
        reg::Enum<FilterMode>("FilterMode")
            .value("Point", FilterMode::Point)
            .value("Bilinear", FilterMode::Bilinear)
            .value("Trilinear", FilterMode::Trilinear);
        // Scripts see this enum as TextureWrapMode, although the C++ type is TextureWrap.
        reg::Enum<TextureWrap>("TextureWrapMode")
            .value("Repeat", TextureWrap::Repeat)
            .value("Clamp", TextureWrap::Clamp)
            .value("Mirror", TextureWrap::Mirror);
        // filterMode and wrapMode are bound as fields, giving scripts direct access to the
        // members, while the size and format are properties without a setter. EncodeToJPG has two
        // forms so that the one without an argument uses the default quality of encodeJpg.
        reg::Class<Texture>("Texture")
            .base<Asset>()
            .prop("width", &Texture::width)
            .prop("height", &Texture::height)
            .prop("format", &Texture::format)
            .prop("isAlphaOnly", &Texture::isAlphaOnly)
            .prop("textureSampleAdd", &Texture::textureSampleAdd)
            .field("filterMode", &Texture::filterMode)
            .field("wrapMode", &Texture::wrapMode)
            .method("EncodeToPNG", [](Texture& t) { return Bytes(t.encodePng()); })
            .method("EncodeToJPG", [](Texture& t) { return Bytes(t.encodeJpg()); })
            .method("EncodeToJPG", [](Texture& t, int quality) { return Bytes(t.encodeJpg(quality)); });
        // rect is rebuilt as the Rect type on each read, so changing the returned value does not
        // alter the sprite.
        reg::Class<Sprite>("Sprite")
            .base<Asset>()
            .prop("texture", [](const Sprite& s) { return s.texture(); })
            .prop("rect", [](const Sprite& s) { return Rect(s.rect().x, s.rect().y, s.rect().width, s.rect().height); })
            .prop("pixelsPerUnit", &Sprite::pixelsPerUnit)
            .prop("border", &Sprite::border)
            .prop("associatedAlphaSplitTexture", [](const Sprite& s) { return s.alphaTexture(); });
        // The count is narrowed from its C++ type to int before it reaches scripts.
        reg::Class<SpriteAtlas>("SpriteAtlas")
            .base<Asset>()
            .prop("spriteCount", [](const SpriteAtlas& a) { return static_cast<int>(a.spriteCount()); })
            .method("GetSprite", [](SpriteAtlas& a, const std::string& name) { return a.getSprite(name); });
        reg::Class<AudioClip>("AudioClip")
            .base<Asset>()
            .prop("length", &AudioClip::length)
            .prop("channels", &AudioClip::channels)
            .prop("frequency", &AudioClip::frequency);
        reg::Class<VideoClip>("VideoClip")
            .base<Asset>()
            .prop("originalPath", &VideoClip::originalPath)
            .prop("length", &VideoClip::length)
            .prop("frameRate", &VideoClip::frameRate)
            .prop("frameCount", [](const VideoClip& v) { return static_cast<int64_t>(v.frameCount()); });
        // An asset made by decodeData fills just one of the two: "base64" input leaves json empty,
        // and "json" input leaves bytes empty.
        reg::Class<DataAsset>("DataAsset")
            .base<Asset>()
            .prop("kind", &DataAsset::kind)
            .prop("json", &DataAsset::json)
            .prop("bytes", [](const DataAsset& d) { return Bytes(d.binary()); });
        reg::Class<Font>("Font").base<Asset>().prop("fontSize", &Font::size);
        // Scripts get nothing beyond the inherited Asset members, so a template is an opaque
        // handle to them.
        reg::Class<Template>("Template").base<Asset>();
        reg::Class<BundleManifest>("BundleManifest")
            .base<Asset>()
            .method("GetAllDependencies",
                    [](BundleManifest& m, const std::string& path) { return m.allDependencies(path); })
            .method("GetAllAssetBundles", [](BundleManifest& m) { return m.allBundles(); });
        // Stays inside the same function so that bundles and requests are registered together with
        // the assets they return.
        registerBundles();
    });
}

}  // namespace engine
