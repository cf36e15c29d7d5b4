#pragma once
// A player's social-network profile as the hall keeps it (the global data holds
// the player's record and a second one). The login helper fills it; scripts
// read and write every field.
#include <memory>
#include <string>

#include "engine/lua/Callback.h"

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
};
