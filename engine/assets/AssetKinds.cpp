/*
 * Picks an asset kind from a source file's name and turns payload bytes into asset objects. decode
 * looks the type name up in one mutex-guarded registry, which starts with the built-in decoders
 * and grows through registerKind, then runs the decoder outside the lock. The built-in decoders
 * share a convention: error is empty on entry, and a failure returns null with the reason in
 * error. An atlas reaches its textures through the context's resolve function, so one decode may
 * lead to another. readFile, readVideoMeta and fixtureType supply what a file name alone cannot
 * tell.
 */
#include "engine/assets/AssetKinds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/Template.h"

namespace engine::assets {

namespace {

using nlohmann::json;

// Reports failure only through error, since the returned value may be a discarded one that must
// not be indexed. Callers test error.empty() afterwards, so text left in error from an earlier
// step would count as a failure here.
json parseJson(std::span<const uint8_t> bytes, std::string& error) {
    // The last argument turns exceptions off; bad syntax yields a discarded value instead.
    auto j = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) error = "not a JSON object";
    return j;
}

// An absent key counts as success and leaves out untouched, so callers preset out with the
// default. With channels preset to 2, a file without "channels" keeps 2, while "channels": "two"
// fails.
bool number(const json& j, const char* key, double& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error = std::string(key) + ": not a number";
        return false;
    }
    out = it->get<double>();
    return true;
}

AssetPtr decodeText(const std::string& name, std::span<const uint8_t> p, const DecodeContext& ctx, std::string&) {
    // With an owner the text stays a view into the payload and shares ownership of that memory.
    // Without one the bytes must be copied, because the span may not outlive this call.
    if (ctx.owner) return std::make_shared<TextAsset>(name, SharedBytes(ctx.owner, p));
    return std::make_shared<TextAsset>(name, ByteBuffer(p.begin(), p.end()));
}

AssetPtr decodeTexture(const std::string& name, std::span<const uint8_t> p, const DecodeContext&,
                       std::string& error) {
    // A leading brace marks a placeholder description; other bytes go to the image decoder as they
    // are.
    if (!p.empty() && p[0] == '{') {
        json j = parseJson(p, error);
        if (!error.empty()) return nullptr;
        double w = 0, h = 0;
        if (!number(j, "width", w, error) || !number(j, "height", h, error)) return nullptr;
        // The range is checked before the casts below, because converting a double that does not
        // fit an int is undefined. Zero is accepted for either side.
        if (w < 0 || h < 0 || w > 16384 || h > 16384) {
            error = "texture size out of range";
            return nullptr;
        }
        auto tex = Texture::placeholder(name, static_cast<int>(w), static_cast<int>(h));
        if (auto f = j.find("format"); f != j.end()) {
            TextureFormat format{};
            if (!f->is_string() || !textureFormatFromName(f->get<std::string>(), format)) {
                error = "unknown texture format";
                return nullptr;
            }
            tex->setFormat(format);
        }
        return tex;
    }
    return Texture::decode(name, p.data(), p.size(), &error);
}

AssetPtr decodeAtlas(const std::string& name, std::span<const uint8_t> p, const DecodeContext& ctx,
                     std::string& error) {
    json j = parseJson(p, error);
    if (!error.empty()) return nullptr;
    // Indexing a non-const object inserts null for a missing key, so an absent entry fails the
    // type test just like one of the wrong type.
    if (!j["texture"].is_string() || !j["sprites"].is_array()) {
        error = "atlas needs \"texture\" and \"sprites\"";
        return nullptr;
    }
    const std::string texName = j["texture"];
    std::shared_ptr<Texture> tex;
    // The cast also gives null when the name resolves to an asset that is not a texture, so both
    // cases end in the same error. The sprites below all share this one texture.
    if (ctx.resolve) tex = std::dynamic_pointer_cast<Texture>(ctx.resolve(texName));
    if (!tex) {
        error = "atlas texture '" + texName + "' missing";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(name);
    for (size_t i = 0; i < j["sprites"].size(); ++i) {
        const json& s = j["sprites"][i];
        const std::string at = "sprites[" + std::to_string(i) + "]";
        // Appends exactly n numbers to out, or returns false for a wrong shape. A missing key
        // returns true with out left empty, which is how the code below tells "not given" from
        // "given".
        auto nums = [&](const char* key, size_t n, std::vector<float>& out) {
            auto it = s.find(key);
            if (it == s.end()) return true;
            if (!it->is_array() || it->size() != n) return false;
            for (const auto& v : *it) {
                if (!v.is_number()) return false;
                out.push_back(v.get<float>());
            }
            return true;
        };
        std::vector<float> rect, pivot, border;
        // The order matters: at() throws on a non-object or a missing key, so is_object and
        // contains come first. The rect.empty() test makes "rect" mandatory, since nums alone
        // accepts its absence.
        if (!s.is_object() || !s.contains("name") || !s.at("name").is_string() || !nums("rect", 4, rect) ||
            rect.empty() ||
            !nums("pivot", 2, pivot)) {
            error = at + ": needs \"name\" and \"rect\": [x, y, w, h]";
            return nullptr;
        }
        // Written as !(b >= 0) rather than b < 0 so that a NaN would be refused too.
        if (!nums("border", 4, border) || std::any_of(border.begin(), border.end(), [](float b) { return !(b >= 0); })) {
            error = at + ": \"border\" is [left, bottom, right, top], none negative";
            return nullptr;
        }
        std::shared_ptr<Texture> alpha;
        // No "alphaTexture" key is fine and leaves alpha null. Once the key is present it has to
        // resolve to a texture, otherwise the whole atlas fails.
        if (auto a = s.find("alphaTexture"); a != s.end()) {
            if (a->is_string() && ctx.resolve) alpha = std::dynamic_pointer_cast<Texture>(ctx.resolve(a->get<std::string>()));
            if (!alpha) {
                error = at + ": alpha texture missing";
                return nullptr;
            }
        }
        // Throws when the key holds something other than a number; decode catches that and turns
        // it into the error text.
        const float ppu = s.value("pixelsPerUnit", 100.0f);
        auto sprite = std::make_shared<Sprite>(s.at("name").get<std::string>(), tex,
                                               AssetRect{rect[0], rect[1], rect[2], rect[3]},
                                               pivot.empty() ? 0.5f : pivot[0], pivot.empty() ? 0.5f : pivot[1], ppu);
        if (!border.empty()) sprite->setBorder({border[0], border[1], border[2], border[3]});
        sprite->setAlphaTexture(std::move(alpha));
        atlas->add(std::move(sprite));
    }
    return atlas;
}

// Reads four little-endian bytes; the caller guarantees that at + 4 does not pass the end. Bytes
// 10 B1 02 00 (hex) give 0x0002B110, which is 176400. Each byte is widened to unsigned first, as
// shifting a high byte by 24 would overflow an int.
uint32_t le32(std::span<const uint8_t> p, size_t at) {
    return uint32_t{p[at]} | (uint32_t{p[at + 1]} << 8) | (uint32_t{p[at + 2]} << 16) | (uint32_t{p[at + 3]} << 24);
}

// The "fmt " and "data" chunks of a RIFF/WAVE file give channels, rate and length.
AssetPtr decodeWav(const std::string& name, std::span<const uint8_t> p, std::string& error) {
    if (p.size() < 12 || std::memcmp(p.data(), "RIFF", 4) != 0 || std::memcmp(p.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAVE file";
        return nullptr;
    }
    uint32_t channels = 0, rate = 0, bits = 0;
    uint64_t dataBytes = 0;
    bool haveData = false;
    // Walks the chunks after the 12-byte header, each with a 4-byte tag and a 4-byte size. The
    // loop condition keeps the header read in bounds and the subtraction below from wrapping.
    for (size_t at = 12; at + 8 <= p.size();) {
        const uint32_t size = le32(p, at + 4);
        // A chunk that claims more bytes than remain ends the walk; what was read before it still
        // counts.
        if (size > p.size() - at - 8) break;
        // The 16-byte minimum covers the last field read here, which ends at at + 24. Shorter
        // format chunks are skipped, leaving the zeros that are rejected after the loop.
        if (std::memcmp(p.data() + at, "fmt ", 4) == 0 && size >= 16) {
            channels = p[at + 10] | (p[at + 11] << 8);
            rate = le32(p, at + 12);
            bits = p[at + 22] | (p[at + 23] << 8);
        } else if (std::memcmp(p.data() + at, "data", 4) == 0) {
            dataBytes = size;
            haveData = true;
        }
        // Chunks are padded to an even length, and the pad byte is not part of the size: a 5-byte
        // chunk moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveData || channels == 0 || rate == 0 || bits == 0) {
        error = "WAVE file without format or data";
        return nullptr;
    }
    // Bits are rounded up to whole bytes, so 12-bit samples take 2. For 176400 data bytes, 2
    // channels and 16 bits, that is 176400 / 4 = 44100 frames, or one second at 44100 Hz.
    const double frames = static_cast<double>(dataBytes) / (channels * ((bits + 7) / 8));
    return std::make_shared<AudioClip>(name, static_cast<float>(frames / rate), static_cast<int>(channels),
                                       static_cast<int>(rate));
}

AssetPtr decodeAudio(const std::string& name, std::span<const uint8_t> p, const DecodeContext&, std::string& error) {
    if (p.empty() || p[0] != '{') return decodeWav(name, p, error);
    json j = parseJson(p, error);
    if (!error.empty()) return nullptr;
    // These defaults stand for keys that are absent, so an empty object makes a clip of zero
    // length with two channels at 44100 Hz.
    double length = 0, channels = 2, frequency = 44100;
    if (!number(j, "length", length, error) || !number(j, "channels", channels, error) ||
        !number(j, "frequency", frequency, error))
        return nullptr;
    if (length < 0 || channels < 1 || channels > 64 || frequency < 1 || frequency > 1e6) {
        error = "audio clip values out of range";
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, static_cast<float>(length), static_cast<int>(channels),
                                       static_cast<int>(frequency));
}

AssetPtr decodeData(const std::string& name, std::span<const uint8_t> p, const DecodeContext&, std::string& error) {
    json j = parseJson(p, error);
    if (!error.empty()) return nullptr;
    if (!j["type"].is_string() || j["type"].get<std::string>().empty()) {
        error = "data asset needs \"type\"";
        return nullptr;
    }
    const std::string kind = j["type"];
    // "base64" takes precedence: when both keys are present, "json" is not looked at.
    if (auto b64 = j.find("base64"); b64 != j.end()) {
        if (!b64->is_string()) {
            error = "base64: not a string";
            return nullptr;
        }
        const std::string& text = b64->get_ref<const std::string&>();
        // Base64 comes in groups of four characters, and the upper limit keeps the size within the
        // int that EVP_DecodeBlock takes.
        if (text.size() % 4 != 0 || text.size() > (1u << 30)) {
            error = "base64: bad length";
            return nullptr;
        }
        ByteBuffer out(text.size() / 4 * 3);
        const int n = text.empty() ? 0
                                   : EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                                     static_cast<int>(text.size()));
        if (n < 0) {
            error = "base64: does not decode";
            return nullptr;
        }
        // EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut off here. "TQ=="
        // decodes to 3 bytes with pad 2, leaving the single byte "M".
        size_t pad = 0;
        for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && pad < 2; --i) ++pad;
        out.resize(static_cast<size_t>(n) - pad);
        return std::make_shared<DataAsset>(name, kind, std::string(), std::move(out));
    }
    auto value = j.find("json");
    if (value == j.end()) {
        error = "data asset needs \"json\" or \"base64\"";
        return nullptr;
    }
    // The value is stored as compact text with object keys sorted, not as it was written. An
    // explicit null is accepted and stored as "null", because only the key's presence is tested.
    return std::make_shared<DataAsset>(name, kind, value->dump(), ByteBuffer());
}

AssetPtr decodeFont(const std::string& name, std::span<const uint8_t> p, const DecodeContext&, std::string& error) {
    json j = parseJson(p, error);
    if (!error.empty()) return nullptr;
    double size = 16, ascii = 0.5, wide = 1.0, line = 1.2;
    if (!number(j, "size", size, error) || !number(j, "asciiAdvance", ascii, error) ||
        !number(j, "wideAdvance", wide, error) || !number(j, "lineHeight", line, error))
        return nullptr;
    if (size < 1 || size > 4096) {
        error = "font size out of range";
        return nullptr;
    }
    auto font = std::make_shared<Font>(name, static_cast<int>(size), static_cast<float>(ascii),
                                       static_cast<float>(wide), static_cast<float>(line));
    if (auto adv = j.find("advances"); adv != j.end()) {
        if (!adv->is_object()) {
            error = "advances: not an object";
            return nullptr;
        }
        for (const auto& [k, v] : adv->items()) {
            // The size is in bytes, so a non-ASCII character, which takes two or more in UTF-8, is
            // refused. The index below therefore stays within 0 to 127.
            if (k.size() != 1 || !v.is_number()) {
                error = "advances: one ASCII character to a number";
                return nullptr;
            }
            font->advances()[static_cast<unsigned char>(k[0])] = v.get<float>();
        }
    }
    return font;
}

AssetPtr decodeTemplate(const std::string& name, std::span<const uint8_t> p, const DecodeContext&,
                        std::string& error) {
    return Template::parse(name, p, error);
}

AssetPtr decodeManifest(const std::string& name, std::span<const uint8_t> p, const DecodeContext&,
                        std::string& error) {
    return BundleManifest::parse(name, p, error);
}

struct Registry {
    std::mutex mutex;
    // The transparent comparator lets hasKind search with a string_view without building a string.
    std::map<std::string, Decoder, std::less<>> decoders{
        {"TextAsset", decodeText},       {"Texture", decodeTexture}, {"SpriteAtlas", decodeAtlas},
        {"AudioClip", decodeAudio},      {"DataAsset", decodeData},  {"Font", decodeFont},
        {"Template", decodeTemplate},    {"BundleManifest", decodeManifest},
    };
};

Registry& registry() {
    // Created on first use, so a module may register a kind during its own static initialization,
    // whatever the order of the source files.
    static Registry r;
    return r;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which bytes above 127 can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void registerKind(const std::string& typeName, Decoder decoder) {
    std::lock_guard lock(registry().mutex);
    registry().decoders[typeName] = std::move(decoder);
}

bool hasKind(std::string_view typeName) {
    std::lock_guard lock(registry().mutex);
    return registry().decoders.find(typeName) != registry().decoders.end();
}

AssetPtr decode(const std::string& typeName, const std::string& name, std::span<const uint8_t> payload,
                const DecodeContext& context, std::string& error) {
    Decoder decoder;
    {
        // The decoder is copied so the lock can be released before it runs. The mutex is not
        // recursive, so a decoder whose resolve call came back to decode would deadlock if it were
        // still held.
        std::lock_guard lock(registry().mutex);
        auto it = registry().decoders.find(typeName);
        if (it != registry().decoders.end()) decoder = it->second;
    }
    error.clear();
    if (!decoder) {
        // A fixture of a kind no module has registered yet stays readable as JSON.
        json j = json::parse(payload.begin(), payload.end(), nullptr, false);
        if (!j.is_discarded() && j.is_object() && j.value("type", "") == typeName)
            return std::make_shared<FixtureAsset>(name, typeName, std::string(payload.begin(), payload.end()));
        error = "unknown asset type '" + typeName + "'";
        return nullptr;
    }
    AssetPtr asset;
    // Decoders may throw, as the JSON accessors do on a wrong type; callers see that as an
    // ordinary failure.
    try {
        asset = decoder(name, payload, context, error);
    } catch (const std::exception& e) {
        error = e.what();
        asset = nullptr;
    }
    // Keeps the promise that a null result comes with a reason, even when a decoder gave none.
    if (!asset && error.empty()) error = "does not decode";
    return asset;
}

std::optional<SourceKind> kindOfFile(std::string_view fileName) {
    const size_t slash = fileName.find_last_of("/\\");
    const std::string file = slash == std::string_view::npos ? std::string(fileName)
                                                             : std::string(fileName.substr(slash + 1));
    const std::string low = lower(file);
    // Sidecars must be ruled out first, because they would otherwise match ".json" below and
    // become text assets.
    if (low == "bundle.json" || endsWith(low, ".mp4.json")) return std::nullopt;
    // The first match wins, so compound extensions stand before ".json": "hero.atlas.json" is a
    // SpriteAtlas named "hero", not a TextAsset named "hero.atlas". The empty type for
    // ".asset.json" means the name cannot tell the kind; fixtureType reads it from the content.
    static const std::pair<const char*, const char*> kinds[] = {
        {".tpl.json", "Template"},      {".scene.json", "Template"}, {".atlas.json", "SpriteAtlas"},
        {".texture.json", "Texture"},   {".audio.json", "AudioClip"}, {".data.json", "DataAsset"},
        {".font.json", "Font"},         {".asset.json", ""},          {".png", "Texture"},
        {".jpg", "Texture"},            {".jpeg", "Texture"},         {".wav", "AudioClip"},
        {".mp4", "VideoClip"},          {".txt", "TextAsset"},        {".bytes", "TextAsset"},
        {".lua", "TextAsset"},          {".json", "TextAsset"},       {".csv", "TextAsset"},
        {".xml", "TextAsset"},          {".conf", "TextAsset"},       {".ini", "TextAsset"},
    };
    for (const auto& [ext, type] : kinds) {
        // A file called just ".png" would leave an empty asset name, so it is passed over. The
        // lowered copy serves only for matching: "ui/Hero.PNG" becomes a Texture named "Hero".
        if (!endsWith(low, ext) || low.size() == std::strlen(ext)) continue;
        return SourceKind{type, file.substr(0, file.size() - std::strlen(ext))};
    }
    return std::nullopt;
}

std::optional<ByteBuffer> readFile(const std::string& path) {
    // Opening at the end makes tellg return the size. An empty file gives an empty buffer, not
    // none.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    ByteBuffer bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

bool readVideoMeta(const std::string& mp4Path, double& length, double& frameRate, std::string& error) {
    length = 0;
    frameRate = 30;
    auto bytes = readFile(mp4Path + ".json");
    // A sidecar that cannot be read counts as absent, so the defaults stand and the call succeeds.
    if (!bytes) return true;
    json j = parseJson(*bytes, error);
    if (!error.empty()) return false;
    // The outputs are written before the range check, so after a false return they may hold values
    // from the file and should not be used.
    if (!number(j, "length", length, error) || !number(j, "frameRate", frameRate, error)) return false;
    if (length < 0 || frameRate <= 0 || frameRate > 1000) {
        error = "video length or frame rate out of range";
        return false;
    }
    return true;
}

std::string fixtureType(std::span<const uint8_t> bytes) {
    auto j = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j["type"].is_string()) return {};
    return j["type"].get<std::string>();
}

}  // namespace engine::assets
