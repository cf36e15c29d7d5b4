#pragma once
// Small helpers the jewel views share: objects from templates, sprites from
// the game's atlas, the current game context's pieces.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

class Jewel_GameConfig;
class IJewelEffect;
class IJewelBrickBg;
class IJewelSound;

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace jewelview {

// A copy of the template, or (logged) a bare object named `what` when the
// asset is not a template.
engine::SceneObject* makeFrom(const engine::AssetPtr& pfb, const char* what);
// Sets the atlas sprite of that name (none when missing) and the native size.
void setSprite(engine::Image* img, const std::string& name);
// The current game context's configuration (all zeros without one) and pieces.
const Jewel_GameConfig& conf();
IJewelEffect* effect();
IJewelBrickBg* brickWall();
IJewelSound* sound();

}  // namespace jewelview
