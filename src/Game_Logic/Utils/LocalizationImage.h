#pragma once
// Picks the current language's variant of a picture for the image of its
// object at start: a sprite of an atlas, a sprite of the language's atlas, or a
// texture of its own. A missing asset leaves the image as it is.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace engine {
class Sprite;
}

enum class LocalizationImageType : int32_t { None = 0, SingleAtlas = 1, MultipleAtlas = 2, MultipleSprite = 3 };

class LocalizationImage : public engine::Component {
public:
    LocalizationImageType type = LocalizationImageType::None;
    std::string sourcePath;
    std::string fileName;
    engine::Ref<engine::Image> image;  // the image it filled

    void onStart() override;
    // The asset path the type asks for with `suffix` ("" for None).
    std::string assetPath(const std::string& suffix) const;
    static void registerType();

private:
    void show(std::shared_ptr<engine::Sprite> sprite);
    void fromAtlas(const std::string& path, const std::string& spriteName);
    void fromTexture(const std::string& path);
};
