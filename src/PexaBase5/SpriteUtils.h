#pragma once
// Sprites made in code over a whole texture (downloaded pictures, loading
// screen images).
#include <memory>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class SpriteUtils {
public:
    SpriteUtils() = delete;
    // A sprite over the whole texture with the pivot given in fractions; null without a texture.
    static std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture>& texture, float pivotX,
                                                       float pivotY);
};
