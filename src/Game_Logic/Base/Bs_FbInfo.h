#pragma once
// A player's social-network profile as the hall keeps it (the global data holds
// the player's record and a second one). The login helper fills it; scripts
// read and write every field.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/lua/Callback.h"

class FbGraphResult;

namespace engine {
class Texture;
class Sprite;
}  // namespace engine

class Bs_FbInfo {
public:
    engine::lua::Callback<void(bool)> fnCallback;  // completion of a profile read
    std::string reqFields;                          // fields asked for instead of the defaults
    std::string fbName;
    std::string fbEmail;
    std::shared_ptr<engine::Texture> fbHeadIcon;
    std::shared_ptr<engine::Sprite> fbHeadSprite;
    std::string fbHeadUrl;
    std::string fbOpenId;
    std::string fbUnitId;
    bool bLoaded = false;
    std::string accessToken;  // set by the scripts; never logged

    // Reads the profile once through the kit's Graph API (fnCallback takes the callback).
    void getFbInfo(engine::lua::Callback<void(bool)> callback);
    // Reads it again.
    void reGetFbInfo(engine::lua::Callback<void(bool)> callback);
    // fbName cut to that many bytes on a character boundary.
    std::string getShowName(int32_t byteLen) const;
    // Downloads the head picture through the image cache under the open id; a
    // picture that arrives becomes fbHeadIcon and fbHeadSprite, then `done` runs.
    void fetchHead(const std::string& url, const std::string& openId, std::function<void()> done);

private:
    void OnGraphReply(const FbGraphResult& reply);
    // Answers that arrive after the record is gone are dropped.
    std::shared_ptr<const bool> m_pLife = std::make_shared<const bool>(true);
};
