/*
 * Base fixture that gives each test its own source folder and resource root, and puts the shared
 * engine settings back afterwards. Tests write files with source or resource, turn a source folder
 * into bundles with pack, locate them with bundleFile and let time pass with frames. Both pack and
 * bundleFile take the bundle root from the same AssetLoader static, so they agree on the location.
 */
#pragma once
// Bundles packed by the engine's packer into a temporary bundle root, a
// built-in resource root beside them, and a manual-clock host.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../BundleSandbox.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/BundlePacker.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

class LoaderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        box.enter();
        previousResources = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(resources.str());
        engine::BuiltinResources::main().unloadAll();
        host = std::make_unique<engine::EngineHost>();
    }
    void TearDown() override {
        // Undoes SetUp from the end: the host goes while the test's resource root and sandbox are
        // still in place, and the sandbox is left last.
        host.reset();
        engine::BuiltinResources::main().setRoot(previousResources);
        engine::BuiltinResources::main().unloadAll();
        box.leave();
    }

    static void write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    void source(const std::string& rel, const std::string& text) { write(src / rel, text); }
    void resource(const std::string& rel, const std::string& text) { write(resources / rel, text); }

    // Packs src/<folder> into the bundle root.
    void pack(const std::string& folder = "lobby", int version = 1) {
        engine::pack::Options options;
        options.version = version;
        options.head = [](std::string_view stem) { return AbHeadRule::makeHead(stem); };
        std::string error;
        // A failure here returns from pack only. When pack is called in SetUp, googletest also
        // skips the test body.
        ASSERT_TRUE(engine::pack::packFolder(src.str(), folder, AssetLoader::_assetBundlePath, options, error)) << error;
    }
    std::filesystem::path bundleFile(const std::string& rel) const {
        return std::filesystem::path(AssetLoader::_assetBundlePath) / rel;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host->step(1.0 / 30);
    }

    BundleSandbox box;
    // Refers into box, so box has to be declared before it.
    const testsupport::TempDir& storage = box.storage;
    testsupport::TempDir src{"hall_loader_src"};
    testsupport::TempDir resources{"hall_loader_res"};
    std::string previousResources;
    std::unique_ptr<engine::EngineHost> host;
};
