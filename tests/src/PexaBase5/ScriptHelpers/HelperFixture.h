/*
 * Shared base of the helper tests: it owns the engine host and the log capture, hooks tweens to
 * the host's frames and steps time by hand.
 */
#pragma once
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/tween/Tween.h"

namespace helpertest {

class HelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Tweens::attachToHost();
        LogManager::getInst()->SetLogEnable(true);
        // Rate counts live in a singleton, so lines logged by earlier tests would otherwise count
        // here.
        LogManager::getInst()->resetRates();
    }
    void TearDown() override { engine::Tweens::clear(); }
    // Frames of `dt` seconds.
    void frames(int n, double dt = 0.25) { host.stepFrames(n, dt); }

    engine::EngineHost host;
    testsupport::LogCapture log;
};

}  // namespace helpertest
