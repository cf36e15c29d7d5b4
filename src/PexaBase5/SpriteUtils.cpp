#include "PexaBase5/SpriteUtils.h"

#include "engine/assets/Asset.h"

std::shared_ptr<engine::Sprite> SpriteUtils::WholeSprite(const std::shared_ptr<engine::Texture>& texture, float pivotX,
                                                         float pivotY) {
    if (!texture) return nullptr;
    engine::AssetRect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return std::make_shared<engine::Sprite>(texture->name(), texture, whole, pivotX, pivotY);
}
