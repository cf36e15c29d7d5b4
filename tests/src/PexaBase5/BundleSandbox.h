#pragma once
// A platform sandbox whose external storage root is a temporary folder, with
// fresh stored settings, key store and hall services; the bundle root is
// "<storage>/assets". Fixtures call enter() in SetUp and leave() in TearDown.
#include <string>

#include "PexaBase5/HallServices.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

struct BundleSandbox {
    testsupport::TempDir sandbox{"hall_bundle_box"};
    testsupport::TempDir storage{"hall_bundle_sd"};

    std::string root() const { return (storage / "assets").string(); }

    void enter() {
        engine::log::setStderrEnabled(false);
        engine::Platform& platform = engine::Platform::reset();
        platform.setSandbox(sandbox.path());
        platform.scripted()->defineClass("com.plovik.base.AndroidApi");
        platform.scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", storage.str());
        engine::appPrefs().deleteAll();
        Utilities::KeySaver::store().unload();
        HallServices::reset();
        AssetLoader::_assetBundlePath = root();
        AssetLoader::s_bVerifyBundles = true;
    }
    void leave() {
        Utilities::KeySaver::store().unload();
        AssetLoader::_assetBundlePath.clear();
        HallServices::reset();
        engine::log::setStderrEnabled(true);
    }
};
