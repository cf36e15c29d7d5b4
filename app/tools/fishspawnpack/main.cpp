// fishspawnpack: turns the fish-spawning text sources (tracks, fish scripts,
// line-ups, random swatches) into the binary data assets the table loads from
// "torvekby1/game/fish_script/", and writes the toll-gate cycle beside them.
//
// Source folder: track_big.txt, track_small.txt, track_grampus.txt (and the
// same with track_old_ for the second track asset), script.txt, lineup.txt,
// rand_swatch.txt; missing files give empty tables. The texts are scrambled
// unless --plain says they are not (they are then scrambled in memory first).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_AesOperation.h"
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptData.h"
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_SpawnText.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackData.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineupUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatchUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGateUtil.h"
#include "engine/text/Codec.h"

namespace fs = std::filesystem;

namespace {

struct Source {
    fs::path dir;
    bool plain = false;
    // The scrambled bytes of one source, none when the file is absent.
    std::optional<std::vector<uint8_t>> read(const std::string& name) const {
        const fs::path p = dir / name;
        if (!fs::exists(p)) return std::nullopt;
        auto bytes = qarv_spawntext::ReadFile(p.string());
        if (!bytes) return std::vector<uint8_t>{};
        return plain ? QARV_AesOperation::Scramble(std::move(*bytes)) : std::move(*bytes);
    }
};

bool writeAsset(const fs::path& out, const std::string& name, const std::string& kind, const std::vector<uint8_t>& bytes) {
    const nlohmann::json j = {{"type", kind}, {"base64", engine::base64Encode(bytes)}};
    std::ofstream f(out / (name + ".data.json"), std::ios::trunc);
    f << j.dump(2) << "\n";
    if (!f) {
        std::cerr << "fishspawnpack: cannot write " << (out / name).string() << "\n";
        return false;
    }
    std::cout << name << "\t" << bytes.size() << " bytes\n";
    return true;
}

bool packTracks(const Source& src, const fs::path& out, const std::string& prefix, const std::string& name) {
    QARV_TrackTable tables[3];
    const char* kinds[3] = {"big", "small", "grampus"};
    for (int i = 0; i < 3; ++i)
        if (auto bytes = src.read(prefix + kinds[i] + ".txt")) QARV_FishTrackUtil::ParseFishTrackText(*bytes, tables[i]);
    QARV_FishTrackData record;
    if (!record.Compression(tables[0], tables[1], tables[2])) return false;
    return writeAsset(out, name, QARV_FishTrackData::kKind, record.ToBytes());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Packs fish-spawning text sources into the table's data assets."};
    Source src;
    std::string source, out;
    app.add_option("-s,--source", source, "Folder of the text sources")->required();
    app.add_option("-o,--out", out, "Folder the .data.json assets are written to")->required();
    app.add_flag("--plain", src.plain, "The sources are plain text, not scrambled");
    CLI11_PARSE(app, argc, argv);
    src.dir = source;
    const fs::path outDir = out;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "fishspawnpack: " << out << ": " << ec.message() << "\n";
        return 1;
    }

    if (!packTracks(src, outDir, "track_", "track") || !packTracks(src, outDir, "track_old_", "track_old")) return 1;

    QARV_ScriptTable scripts;
    if (auto bytes = src.read("script.txt")) QARV_FishScriptUtil::ParseFishScriptText(*bytes, scripts);
    QARV_FishScriptData scriptRecord;
    if (!scriptRecord.Compression(scripts, false) ||
        !writeAsset(outDir, "script", QARV_FishScriptData::kKind, scriptRecord.ToBytes()))
        return 1;

    QARV_LineupTable lineups;
    if (auto bytes = src.read("lineup.txt")) QARV_FishLineupUtil::ParseFishLineUpText(*bytes, lineups);
    QARV_FishLineUpData lineupRecord;
    if (!lineupRecord.Compression(lineups) ||
        !writeAsset(outDir, "lineup", QARV_FishLineUpData::kKind, lineupRecord.ToBytes()))
        return 1;

    QARV_SwatchTable swatches;
    if (auto bytes = src.read("rand_swatch.txt")) QARV_FishRandSwatchUtil::ParseFishRandSwatchText(*bytes, swatches);
    QARV_FishRandSwatchData swatchRecord;
    if (!swatchRecord.Compression(swatches) ||
        !writeAsset(outDir, "rand_swatch", QARV_FishRandSwatchData::kKind, swatchRecord.ToBytes()))
        return 1;

    QARV_TollGateTable gates;
    QARV_FishTollGateUtil::ParseAllTollGateData(gates);
    QARV_FishTollGateData gateRecord;
    if (!gateRecord.Compression(gates) ||
        !writeAsset(outDir, "toll_gate", QARV_FishTollGateData::kKind, gateRecord.ToBytes()))
        return 1;
    return 0;
}
