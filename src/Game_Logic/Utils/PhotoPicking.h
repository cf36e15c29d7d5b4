#pragma once
// The album answer shared by the two photo components: from the picked file to
// one result (texture or null, code), with the lock bar shown meanwhile and
// released before the result. The file must be a regular file in the app's
// sandbox within the upload limit before it is read. A picture whose digest
// equals the stored one is not uploaded (code 9); the stored digest changes
// only after a successful upload.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Texture;
}

namespace PhotoPicking {

// Codes of the flow itself; the upload gives the others.
constexpr int32_t kCancelled = -1;
constexpr int32_t kUploaded = 0;
constexpr int32_t kTooLarge = 1;
constexpr int32_t kEmptyPath = 7;
constexpr int32_t kNotAnImage = 8;
constexpr int32_t kSameAsLast = 9;
constexpr int32_t kRefused = 6;  // a name the upload would refuse

using Result = std::function<void(std::shared_ptr<engine::Texture>, int32_t)>;

struct Pick {
    std::string logPrefix;   // "TakePhotoHelper" ...
    std::string digestKey;   // stored key of the last uploaded digest
    std::string uploadName;  // the name the server stores it under
    std::function<void(const std::string& bytes)> cache;  // after a successful upload
};

// Letters, digits, "_" and "-" only: script texts that become server and cache names.
bool isSafeName(const std::string& text);

// `owner` gone before the upload answers: nothing is called.
void onAnswer(const std::string& path, Pick pick, engine::Ref<engine::Object> owner, bool hasResult, Result result);

}  // namespace PhotoPicking
