#pragma once
// Small lobby records: the returning-player offer, a ranking award and the
// short names of a few games.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

// The returning-player offer, from the login reply's "task_7" object.
class BackInfo : public engine::Object {
public:
    int32_t iStartTime = 0;
    int32_t iNowDay = 0;
    int32_t iSeverTime = 0;
    int32_t iBuyState = 0;
};

class RankAward : public engine::Object {
public:
    int32_t period = 0;
    int32_t rank = 0;
    int32_t award = 0;
};

class Lb_GameInfo {
public:
    // "bjl" 51, "kvq" 110, "rw" 111, "prum" 112; "null" for any other id.
    static std::string getNameByGameId(int32_t iGameId);
};
