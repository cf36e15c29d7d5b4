#pragma once
// One entry of a leaderboard.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

class RankDataPlus : public engine::Object {
public:
    int32_t userId = 0;
    int32_t sex = 0;
    int32_t rankNum = 0;  // 1-based
    int32_t vipPoint = 0;
    int64_t rankValue = 0;
    std::string nickName;
    std::string openId;  // social-login id
    int32_t gameId = 0;
    bool getFBInfo = false;  // the scripts' mark that the social profile was fetched
    std::string fbNickName;
    std::string fbHeadPic;
    std::shared_ptr<engine::Texture> texture;  // head picture
    int32_t typeId = 0;  // 0 coins, 1 level, 2 wins per game, 3 top three
};
