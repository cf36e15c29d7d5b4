#pragma once
// The player's head picture: picked from the album, uploaded as "<user id>.jpg"
// unless it equals the last one uploaded, kept in the head picture cache. The
// Android side answers onTakePhotoResult with the file's path, "cancel" or "".
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class TakePhotoHelper : public engine::Component {
public:
    static inline const std::string kDigestKeyPrefix = "head_md5_";
    static inline int32_t iMaxHeadSize = 128;
    // The upload limit in KiB for every picture (the uploader's own setting).
    static int32_t iMaxSize();
    static void setMaxSize(int32_t kib);

    engine::Callback<void(std::shared_ptr<engine::Texture>, int32_t)> onResult;

    void TakePhoto();
    void onTakePhotoResult(const std::string& path);
};
