#pragma once
// Sets an image's sprite from an asset name, at once (the name keeps the
// "Async" the scripts call it by); a missing sprite leaves the image as it was.
#include <string>

namespace engine {
class Image;
}

class ImageExtensions {
public:
    ImageExtensions() = delete;
    static void SetSpriteAsync(engine::Image* image, const std::string& spriteName);
};
