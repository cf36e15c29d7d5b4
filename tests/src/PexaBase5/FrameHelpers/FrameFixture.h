#pragma once
#include <gtest/gtest.h>

#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/FrameHelperBindings.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace frametest {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform& platform = engine::Platform::reset();
        platform.setSandbox(sandbox.path());
        platform.scripted()->defineClass("com.plovik.base.AndroidApi");
        platform.scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", root.str());
        engine::appPrefs().deleteAll();
        Utilities::KeySaver::store().unload();
        HallServices::reset();
        Bs_Tools::isDebugBuild = false;
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        registerFrameHelperBindings();
        host.step(0.02);
    }
    void TearDown() override { Utilities::KeySaver::store().unload(); }
    void frames(int n, double dt) { host.stepFrames(n, dt); }
    engine::Input& input() { return engine::Platform::current().input; }

    testsupport::TempDir sandbox, root;
    engine::EngineHost host;
    testsupport::LogCapture log;
};

}  // namespace frametest
