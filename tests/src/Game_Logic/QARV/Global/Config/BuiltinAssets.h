#pragma once
// The asset cache reading built-in resources only, below `root`, with no
// downloaded bundles (an empty external storage root).
#include <filesystem>

#include "PexaBase5/HallServices.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/platform/Platform.h"

inline void useBuiltinAssets(const std::filesystem::path& root, const std::filesystem::path& sdcard) {
    engine::BuiltinResources::main().setRoot(root.string());
    engine::BuiltinResources::main().unloadAll();
    auto* side = engine::Platform::reset().scripted();
    side->defineClass("com.plovik.base.AndroidApi");
    side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sdcard.string());
    HallServices::syncLoadResCheck = false;
    AssetCache::Instance();
    AssetCache::setUseAssetBundle(false);
}
