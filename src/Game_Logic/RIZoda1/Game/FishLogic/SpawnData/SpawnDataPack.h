#pragma once
// The data-preparation side of the spawn data: source folder to the four
// assets (and the track asset), and the assets to bundle sources for the
// bundle packer.
//
// Source folder (inside the app's sandbox): rand_swatch.txt and lineup.txt
// (scrambled, as the game's readers take them), scripts.json
//   {"scripts": [{"id": n, "frames": [[big 0|1, act, track, type, x, y, z], ...]}, ...]}
// tollgates.json
//   {"tollgates": [[id, back, seconds, next, swatch, line-up], ...]}
// and tracks.json
//   {"tracks": [{"id": n, "degree": frames per point, "points": [[x, y, z, show, speed], ...]}, ...]}.
// A missing file gives an empty table.
#include <filesystem>
#include <memory>
#include <string>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishLineUpData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishRandSwatchData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishScriptData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishTollGateData.h"
#include "engine/text/Result.h"

namespace rizoda1_spawn_pack {

struct SpawnAssets {
    std::shared_ptr<RiZoda1_FishScriptData> scripts = std::make_shared<RiZoda1_FishScriptData>("group");
    std::shared_ptr<RiZoda1_FishRandSwatchData> swatches = std::make_shared<RiZoda1_FishRandSwatchData>("rand");
    std::shared_ptr<RiZoda1_FishLineUpData> lineups = std::make_shared<RiZoda1_FishLineUpData>("lineup");
    std::shared_ptr<RiZoda1_FishTollGateData> tollGates = std::make_shared<RiZoda1_FishTollGateData>("tollgate");
    std::shared_ptr<RiZoda1_FishTrackData> tracks = std::make_shared<RiZoda1_FishTrackData>("track");
};

// Reads and packs a source folder (a sandbox path).
engine::Result<SpawnAssets> Build(const std::string& sourceFolder);

// Writes one bundle source per asset under <root>/<FISH_SCRIPT_LOAD><name>/:
// its bundle.json and <name>.asset.json.
engine::Result<void> WriteBundleSources(const SpawnAssets& assets, const std::filesystem::path& root);

}  // namespace rizoda1_spawn_pack
