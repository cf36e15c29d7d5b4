#pragma once
// The record of a LINE account that the scripts fill: name, pictures, id,
// token and the picture's load state. The scripts fetch and store the picture
// themselves; this record only tracks the state and the callback.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/lua/Callback.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class LineInfo {
public:
    // iLoadState values.
    static constexpr int32_t kNotLoaded = 0, kLoading = 1, kLoaded = 2, kReload = 3;
    using LoadCallback = engine::lua::Callback<void(bool)>;

    LoadCallback fnCallback;
    std::string lineName;
    std::shared_ptr<engine::Texture> lineHeadIcon;
    std::shared_ptr<engine::Sprite> lineHeadSprite;
    std::string lineLargeHeadUrl;
    std::string lineSmallHeadUrl;
    std::string lineOpenId;  // empty until known
    int64_t expireSeconds = 0;
    int32_t iLoadState = kNotLoaded;
    bool isLogin = false;
    std::string accessToken;  // never logged

    void loadLineIcon(int32_t iconType, LoadCallback callback);
    void reLoadLineIcon(int32_t iconType, LoadCallback callback);
    // lineName cut to at most byteLen bytes on a character boundary.
    std::string getShowName(int32_t byteLen) const;
    // The key under which the account's picture is cached.
    static std::string getLineOpenIdPicCacheKey(const std::string& openId) { return "line_" + openId; }

    static void registerType();
};
