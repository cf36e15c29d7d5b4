#pragma once
// A named picture: picked from the album, uploaded as "<name>.png" (under
// "../<folder>/" when a server folder is set) unless it equals the last one
// uploaded under that name, kept in the bag picture cache. Name and folder come
// from the scripts and must be letters, digits, "_" or "-": anything else
// (such as "..", "/" or "\") is refused, so no text can lead elsewhere on the
// server or out of the cache folder.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class TakeCusPhotoHelper : public engine::Component {
public:
    static inline const std::string kDigestKeyPrefix = "image_md5_";

    int32_t iMaxHeadSize = 128;
    int32_t iMaxSize = 10;  // only the album's size argument; the upload limit is the head picture's
    engine::Callback<void(std::shared_ptr<engine::Texture>, int32_t)> onResult;
    std::string strPhotoName;
    std::string strPhotoPath;

    // A refused name gives code 6 and opens nothing.
    void TakePhoto(const std::string& name);
    // An empty text keeps the folder; a refused one is logged and kept out.
    void SetPhotoPath(const std::string& path);
    void onTakePhotoResult(const std::string& path);

    std::string uploadName() const;
};
