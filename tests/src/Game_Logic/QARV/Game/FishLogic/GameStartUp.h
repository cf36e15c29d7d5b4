#pragma once
// Fixtures build the table's hooks as the game's start-up does, then replace
// single ones: the makers and steps an earlier test set go first, so that the
// start-up fills every one of them. DesktopDevice is the device the main run
// has: a fresh platform in a sandbox whose Android side answers as the desktop's.
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

namespace qarvtest {

inline void useGameStartUp() {
    QARV_GameContain::s_services = {};
    QARV_TableLoading::s_steps = {};
    QARV_TableLoading::InstallGameHooks();
    // No bundles in these tables: the asset cache turns bundle mode on when it
    // is first made, and its loader needs a device; bodies come from the
    // built-in resources instead.
    QARV_GameContain::s_services.loadAsset = [](const std::string& key) {
        return engine::BuiltinResources::main().load(key);
    };
}

struct DesktopDevice {
    testsupport::TempDir sandbox{"qarv_device"};
    DesktopDevice() {
        engine::Platform& platform = engine::Platform::reset();
        platform.setSandbox(sandbox.path());
        installDesktopPlatformSide(*platform.scripted());
    }
    ~DesktopDevice() { engine::Platform::reset(); }
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;
};

}  // namespace qarvtest
