#pragma once
// A profile folder in the app's data folder of a fresh sandbox, the log
// captured, and a host whose end resets the profiles' statics.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Game_Logic/QARV/Bindings.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        registerQARVBindings();
        LogManager::getInst()->resetRates();
        engine::Platform::current().setSandbox(dir.path());
    }

    std::filesystem::path profiles() const { return dir.path() / "data" / "Game_Resource/qarv/export/profiles"; }
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(profiles());
        std::ofstream(profiles() / name, std::ios::binary) << text;
    }

    testsupport::TempDir dir{"qarv_profiles"};
    testsupport::LogCapture log;
    // Its end resets the profiles' statics.
    engine::EngineHost host;
};
