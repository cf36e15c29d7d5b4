#pragma once
// What the sound tests share: a manual-clock host, a resource root in a fresh
// folder that tests write sound folders into, banks for the event audio system,
// a runner component for routines and a capture of the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/audio/EventAudio.h"
#include "engine/core/Component.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace soundtest {

using Level = engine::log::Level;

class Runner : public engine::Component {};

// A bank description with one event per path (length in ms) and the given buses.
inline std::string bankJson(const std::string& name, std::initializer_list<std::pair<std::string, int>> events,
                            const std::string& extra = "") {
    std::string json = R"({ "format": "bank/1", "name": ")" + name + R"(", "events": [)";
    bool first = true;
    for (const auto& [path, length] : events) {
        json += std::string(first ? "" : ",") + R"({ "path": ")" + path + R"(", "length": )" + std::to_string(length) +
                "}";
        first = false;
    }
    json += "]" + extra + "}";
    return json;
}

class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        engine::BuiltinResources::main().setRoot(root.str());
        // Downloaded bundles would sit below the external storage root: none there.
        auto* side = engine::Platform::reset().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sdcard.str());
        LogManager::getInst()->resetRates();
        SoundManager::reset();
        HallServices::reset();
        // Built-in resources only: in bundle mode every sync load also
        // rewrites the key file (tests that need bundle mode turn it on).
        HallServices::syncLoadResCheck = false;
        AssetCache::Instance();
        AssetCache::setUseAssetBundle(false);
        engine::installAudioClock();
        runner = engine::SceneObject::create("runner")->add<Runner>();
    }
    ~SoundTest() override { SoundManager::reset(); }

    // A file below the resource root (folders made as needed).
    void write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    engine::EventAudio& audio() { return engine::EventAudio::shared(); }

    testsupport::TempDir root{"sound_test"};
    testsupport::TempDir sdcard{"sound_sd"};
    engine::EngineHost host;
    testsupport::LogCapture log;
    Runner* runner = nullptr;
};

}  // namespace soundtest
