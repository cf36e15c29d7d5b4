#pragma once
// Hands a title, a text, a picture address and an extra text to the Android
// share function once the storage permission is there; the answer is a number.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class SharePicture : public engine::Component {
public:
    engine::Callback<void(int32_t)> onResult;

    void Share(const std::string& title, const std::string& content, const std::string& pictureUrl,
               const std::string& extra);
    // The answer as an integer; 1 when it is no number.
    void onShareResult(const std::string& answer);
};
