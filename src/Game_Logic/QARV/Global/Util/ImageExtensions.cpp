/*
 * Fetches the named asset through the cache within the call and puts it on the image only if it
 * proves to be a sprite.
 */
#include "Game_Logic/QARV/Global/Util/ImageExtensions.h"

#include <memory>

#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/Asset.h"
#include "engine/ui/Image.h"

void ImageExtensions::SetSpriteAsync(engine::Image* image, const std::string& spriteName) {
    if (!image || spriteName.empty()) return;
    auto sprite = std::dynamic_pointer_cast<engine::Sprite>(AssetCache::Instance()->GetAssetSync(spriteName));
    if (sprite) image->setSprite(std::move(sprite));
}
