/*
 * At start, combines the type, the two path fields and the language suffix into an asset path,
 * loads that asset synchronously through AssetCache and hands a sprite to the image. Both atlas
 * types go through fromAtlas and the texture type through fromTexture; both ways end in show,
 * which does nothing when the object has no image.
 */
#include "Game_Logic/Utils/LocalizationImage.h"

#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"

namespace {

// The atlas may come as the base library's name table or as the engine's atlas.
std::shared_ptr<engine::Sprite> spriteOf(const engine::AssetPtr& asset, const std::string& name, bool& isAtlas) {
    isAtlas = true;
    if (auto* table = dynamic_cast<SpriteAtlas*>(asset.get())) {
        engine::Sprite* s = table->getSpriteByName(name);
        // The table hands out a raw pointer, so the shared pointer that owns the same sprite is
        // looked up and the image can share its ownership.
        for (const auto& p : table->m_Sprites)
            if (s && p.get() == s) return p;
        return nullptr;
    }
    if (auto* atlas = dynamic_cast<engine::SpriteAtlas*>(asset.get())) return atlas->getSprite(name);
    // Also reached for a null asset, since both casts then give null; fromAtlas takes the false as
    // a sign to leave the image alone.
    isAtlas = false;
    return nullptr;
}

}  // namespace

// The suffix lands in a different place per type. With source "ui/a", file "b" and suffix "_x":
// SingleAtlas gives "ui/a" and onStart looks for sprite "b_x", MultipleAtlas gives "ui/a_x_atlas"
// with sprite "b", and MultipleSprite gives "ui/ab_x", with no separator added.
std::string LocalizationImage::assetPath(const std::string& suffix) const {
    switch (type) {
        case LocalizationImageType::SingleAtlas: return sourcePath;
        case LocalizationImageType::MultipleAtlas: return sourcePath + suffix + "_atlas";
        case LocalizationImageType::MultipleSprite: return sourcePath + fileName + suffix;
        default: return {};
    }
}

void LocalizationImage::onStart() {
    image = engine::Ref<engine::Image>(sceneObject()->get<engine::Image>());
    const std::string suffix = LocalizationHelper::LanSuffix();
    switch (type) {
        case LocalizationImageType::SingleAtlas: fromAtlas(assetPath(suffix), fileName + suffix); break;
        case LocalizationImageType::MultipleAtlas: fromAtlas(assetPath(suffix), fileName); break;
        case LocalizationImageType::MultipleSprite: fromTexture(assetPath(suffix)); break;
        default: break;
    }
}

void LocalizationImage::fromAtlas(const std::string& path, const std::string& spriteName) {
    AssetCache* cache = AssetCache::Instance();
    engine::AssetPtr asset = cache ? cache->GetAssetSync(path) : nullptr;
    bool isAtlas = false;
    std::shared_ptr<engine::Sprite> sprite = spriteOf(asset, spriteName, isAtlas);
    if (isAtlas) show(std::move(sprite));  // an atlas without that sprite empties the image
}

void LocalizationImage::fromTexture(const std::string& path) {
    AssetCache* cache = AssetCache::Instance();
    std::shared_ptr<engine::Texture> tex = cache ? cache->GetTextureSync(path) : nullptr;
    if (!tex) return;
    engine::AssetRect whole{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    show(std::make_shared<engine::Sprite>(tex->name(), tex, whole, 0.0f, 0.0f));
}

void LocalizationImage::show(std::shared_ptr<engine::Sprite> sprite) {
    if (!image) return;
    image->setSprite(std::move(sprite));
    image->setNativeSize();
}
