/*
 * Provides small file helpers and a fixture that brings the hall's static state to a known point.
 * The constructor registers the bindings, sets up the platform and clock, and then resets the
 * statics; the destructor resets them again, so that nothing leaks into a later test of another
 * fixture.
 */
#pragma once
// Common ground of the hall data tests: the hall fixture plus the desktop
// device side (storage root inside the sandbox), a fixed wall clock, and every
// static of the hall's data and configuration reset between cases.
#include <filesystem>
#include <fstream>
#include <string>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GameTag.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LevelConfig.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_MainConf.h"
#include "Game_Logic/Base/Bs_PopupConfig.h"
#include "Game_Logic/Base/Bs_SpiritConfig.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/Bs_VipConfig.h"
#include "Game_Logic/Base/HallDataBindings.h"
#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "engine/core/Time.h"
#include "src/Game_Logic/Base/HallFixture.h"

namespace halldatatest {

namespace fs = std::filesystem;

// Missing parent folders are created. Binary mode keeps line ends as given, and the temporary
// stream closes at the end of the statement, so the file can be read at once.
inline void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DataTest : public halltest::HallTest {
protected:
    static constexpr int64_t kEpochMs = 1'700'000'000'000;  // 2023-11-14 22:13:20 UTC

    DataTest() {
        registerHallDataBindings();
        registerLobbyBindings();
        engine::Platform& p = engine::Platform::current();
        p.app.isEditor = false;
        installDesktopPlatformSide(*p.scripted());
        engine::WallClock::setEpochUnixMs(kEpochMs);
        engine::WallClock::setZoneOffsetMinutes(0);
        resetStatics();
        // The key is its own translation, so a test can look for the key in the text shown.
        LocalizationHelper::SetData("hall_data_test", "[0]\nlobby.msgbox.config.dd.error=lobby.msgbox.config.dd.error\n");
    }
    ~DataTest() override {
        resetStatics();
        engine::WallClock::useSystem();
    }

    // A static added to the hall's data needs a line here, or its value carries over from one case
    // to the next.
    static void resetStatics() {
        Bs_GlobalData::setCurrent(nullptr);
        Bs_LocalConfig::reset();
        Bs_MainConf::reset();
        Bs_AgentConf::reset();
        Bs_PopupConfig::reset();
        Bs_LevelConfig::m_iMaxLevel = 0;
        Bs_LevelConfig::level_exp = {};
        Bs_LevelConfig::m_iLevelTotalExps = {};
        Bs_VipConfig::g_pVipConfig.reset();
        Bs_SpiritConfig::g_pSpiritConfig.reset();
        Bs_GameTag::m_pGameTag.reset();
        Bs_Tools::isDebugBuild = false;
        // These four go back to working values rather than to zero.
        QARV_FishParam::m_iCgInterval = 1005;
        QARV_FishParam::m_fCgInterval2 = 1.0f;
        QARV_FishParam::m_iMultiInterval = 500;
        QARV_FishParam::m_iSplitInterval = 500;
    }

    fs::path root() const { return fs::path(PlatformAPI::GetSDCdRootPath()); }
    fs::path streaming() const { return engine::Platform::current().app.streamingFolder(); }
    // Sets the answer of the scripted Android call, so a test can pick a version without a device.
    void setAppVersion(const std::string& v) {
        engine::Platform::current().scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSelfVersion", v);
    }
};

}  // namespace halldatatest
