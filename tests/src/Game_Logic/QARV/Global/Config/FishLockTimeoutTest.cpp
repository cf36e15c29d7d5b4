#include <gtest/gtest.h>

#include <string_view>

#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/NewAdd/Bindings.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"

namespace {

// The hall's lock configuration writes the time-out into this game's parameters
// once the game's surface is registered.
TEST(FishLockTimeout, LockConfigurationSetsTheGamesTimeout) {
    registerFishCoreBindings();
    const float before = QARV_FishParam::m_fLockFishTimeout;
    FishLockPanelConfig::GetInst()->InitFIshLockPanel();
    FishLockPanelConfig::GetInst()->ParseFromConfig(std::string_view(R"({"lockFishTimeout":12,"by_lock_config":{}})"), 57);
    EXPECT_EQ(QARV_FishParam::m_fLockFishTimeout, 12.0f);
    QARV_FishParam::m_fLockFishTimeout = before;
    FishLockPanelConfig::GetInst()->clear();
}

}  // namespace
