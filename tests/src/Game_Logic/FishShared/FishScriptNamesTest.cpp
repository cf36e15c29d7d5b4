// The three fishing games register their script surfaces into one registry,
// many of their classes made from the same family templates: a script name
// that two types claim leaves the first one unreachable from the scripts.
#include <gtest/gtest.h>

#include "Game_Logic/By/ShellBindings.h"
#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/NewAdd/Bindings.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/Bindings.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "PexaBase5/Bindings.h"
#include "engine/core/ClassInfo.h"

namespace reg = engine::reg;

TEST(FishScriptNames, EveryNameOfTheThreeGamesNamesOneClassAndOneEnum) {
    // As the client registers them when it starts.
    registerPexaBase5Bindings();
    registerQARVBindings();
    registerFishCoreBindings();
    registerRiZoda1UdpSocketMsgBindings();
    registerRiZoda1ShellBindings();
    registerByBindings();

    size_t fishing = 0;
    for (const reg::ClassInfo* c : reg::classes()) {
        EXPECT_EQ(reg::find(c->name), c) << "two classes registered as " << c->name;
        fishing += c->name.starts_with("QARV_") || c->name.starts_with("By_") || c->name.starts_with("RiZoda1_");
    }
    for (const reg::EnumInfo* e : reg::enums())
        EXPECT_EQ(reg::findEnum(e->name), e) << "two enums registered as " << e->name;
    // The family records two games share stand under each game's name.
    for (const char* name : {"QARV_UdpLoginReqDef", "RiZoda1_UdpLoginReqDef", "QARV_UdpLoginResDef",
                             "RiZoda1_UdpLoginResDef", "QARV_UdpPlayerExtraInfoDef", "RiZoda1_UdpPlayerExtraInfoDef"})
        EXPECT_NE(reg::find(name), nullptr) << name;
    EXPECT_GT(fishing, 300u) << "the games' bindings registered";
}
