// bypack: builds the first fishing game's data assets.
//   bypack fish -s <sources> -o <folder> [--plain]
//     script.txt, track_big.txt, track_small.txt, track_grampus.txt,
//     track_extra.txt, lineup.txt, rand_swatch.txt (scrambled unless --plain;
//     a missing file gives an empty table) and toll_gate.json (a list of
//     {"id","back","time","next","swatch","lineup"}) become script, track,
//     lineup, rand_swatch and toll_gate ".data.json" assets.
//   bypack profiles -p <profiles> [-b <base.json>] -o <file.data.json>
//     bet.conf, fish.conf, level.conf, shop.conf and prop.conf (plus the
//     lists no text profile holds, from the base) become the persist data.
// The outputs go into a bundle folder (bundlepack) or the built-in resources.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Game_Logic/By/Data/By_FishLineUpData.h"
#include "Game_Logic/By/Data/By_FishRandSwatchData.h"
#include "Game_Logic/By/Data/By_FishScriptData.h"
#include "Game_Logic/By/Data/By_FishTollGateData.h"
#include "Game_Logic/By/Data/By_FishTrackData.h"
#include "Game_Logic/By/Data/By_ProfileConverter.h"
#include "Game_Logic/By/Data/By_SourceText.h"
#include "Game_Logic/By/Tools/By_AesOperation.h"
#include "engine/platform/AtomicFile.h"
#include "engine/text/Codec.h"

namespace fs = std::filesystem;

namespace {

struct Sources {
    fs::path dir;
    bool plain = false;
    // The source's bytes as the readers take them (scrambled); none when absent.
    std::optional<std::vector<uint8_t>> read(const std::string& name) const {
        const fs::path p = dir / name;
        if (!fs::exists(p)) return std::nullopt;
        std::ifstream in(p, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        if (plain) by_sourcetext::Scramble(bytes);
        return bytes;
    }
};

bool writeText(const fs::path& path, const std::string& text) {
    auto done = engine::writeFileAtomic(path, text);
    if (!done) std::cerr << "bypack: " << done.error() << "\n";
    return static_cast<bool>(done);
}

bool writeAsset(const fs::path& out, const std::string& name, const std::string& kind,
                const std::vector<uint8_t>& bytes) {
    const nlohmann::json j = {{"type", kind}, {"base64", engine::base64Encode(bytes)}};
    if (!writeText(out / (name + ".data.json"), j.dump(1) + "\n")) return false;
    std::cout << name << "\t" << bytes.size() << " bytes\n";
    return true;
}

// The readers log and stop at the first bad token; that fails the build.
template <class Table, class Parse>
bool readTable(const Sources& src, const std::string& name, Table& table, Parse parse) {
    auto bytes = src.read(name);
    if (!bytes || bytes->empty()) return true;
    if (parse(std::move(*bytes), table)) return true;
    std::cerr << "bypack: " << name << " does not read\n";
    return false;
}

bool readGates(const fs::path& file, By_TollGateTable& gates) {
    if (!fs::exists(file)) return true;
    std::ifstream in(file);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_array()) {
        std::cerr << "bypack: " << file.string() << ": a list of stages expected\n";
        return false;
    }
    for (const auto& g : j) {
        if (!g.is_object() || !g.value("id", nlohmann::json()).is_number_integer()) {
            std::cerr << "bypack: " << file.string() << ": a stage needs an integer \"id\"\n";
            return false;
        }
        By_TollGateInfoDef info;
        info.iTollGateBackID = g.value("back", 0);
        info.iTollGateConTime = g.value("time", 0);
        info.iNextTollGateID = g.value("next", 0);
        info.iFishRandSwatchID = g.value("swatch", 0);
        info.iFishFixedLinupID = g.value("lineup", 0);
        if (!gates.emplace(g["id"].get<int32_t>(), info).second) {
            std::cerr << "bypack: repeated stage id " << g["id"] << "\n";
            return false;
        }
    }
    return true;
}

int packFish(const Sources& src, const fs::path& out) {
    std::error_code ec;
    fs::create_directories(out, ec);
    By_TrackTable big, small, grampus, special;
    By_ScriptTable scripts;
    By_LineupTable lineups;
    By_SwatchTable swatches;
    By_TollGateTable gates;
    const bool read = readTable(src, "track_big.txt", big, By_FishTrackUtil::ParseFishTrackText) &&
                      readTable(src, "track_small.txt", small, By_FishTrackUtil::ParseFishTrackText) &&
                      readTable(src, "track_grampus.txt", grampus, By_FishTrackUtil::ParseFishTrackText) &&
                      readTable(src, "track_extra.txt", special, By_FishTrackUtil::ParseFishTrackText) &&
                      readTable(src, "script.txt", scripts, By_FishScriptUtil::ParseFishScriptText) &&
                      readTable(src, "lineup.txt", lineups, By_FishLineupUtil::ParseFishLineUpText) &&
                      readTable(src, "rand_swatch.txt", swatches, By_FishRandSwatchUtil::ParseFishRandSwatchText) &&
                      readGates(src.dir / "toll_gate.json", gates);
    if (!read) return 1;

    By_FishTrackData tracks;
    By_FishScriptData script;
    By_FishLineUpData lineup;
    By_FishRandSwatchData swatch;
    By_FishTollGateData gate;
    const bool packed = tracks.Compression(big, small, grampus, special) && script.Compression(scripts) &&
                        lineup.Compression(lineups) && swatch.Compression(swatches) && gate.Compression(gates);
    if (!packed) {
        std::cerr << "bypack: a table does not fit its packed form\n";
        return 1;
    }
    const bool written = writeAsset(out, "track", By_FishTrackData::kKind, tracks.ToBytes()) &&
                         writeAsset(out, "script", By_FishScriptData::kKind, script.ToBytes()) &&
                         writeAsset(out, "lineup", By_FishLineUpData::kKind, lineup.ToBytes()) &&
                         writeAsset(out, "rand_swatch", By_FishRandSwatchData::kKind, swatch.ToBytes()) &&
                         writeAsset(out, "toll_gate", By_FishTollGateData::kKind, gate.ToBytes());
    return written ? 0 : 1;
}

int packProfiles(const std::string& profiles, const std::string& base, const std::string& out) {
    std::optional<std::string> baseText;
    if (!base.empty()) {
        std::ifstream in(base, std::ios::binary);
        if (!in) {
            std::cerr << "bypack: cannot read " << base << "\n";
            return 1;
        }
        std::ostringstream s;
        s << in.rdbuf();
        baseText = s.str();
    }
    auto data = by_profile_converter::Build(profiles, baseText);
    if (!data) {
        std::cerr << "bypack: " << data.error() << "\n";
        return 1;
    }
    return writeText(out, by_profile_converter::FixtureText(**data)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds the first fishing game's data assets."};
    app.require_subcommand(1);
    Sources src;
    std::string source, fishOut, profiles, base, profileOut;
    auto* fish = app.add_subcommand("fish", "Fish scripts, tracks, line-ups, swatches and stages");
    fish->add_option("-s,--source", source, "Folder of the sources")->required();
    fish->add_option("-o,--out", fishOut, "Folder the .data.json assets are written to")->required();
    fish->add_flag("--plain", src.plain, "The text sources are plain, not scrambled");
    std::string key;
    fish->add_option("-k,--key", key, "A 256-byte key table (default: the game's own)");
    auto* prof = app.add_subcommand("profiles", "The persist data from the text profiles");
    prof->add_option("-p,--profiles", profiles, "Folder of the text profiles")->required();
    prof->add_option("-b,--base", base, "Persist data JSON with the lists no text profile holds");
    prof->add_option("-o,--out", profileOut, "The .data.json file to write")->required();
    CLI11_PARSE(app, argc, argv);
    if (*fish) {
        src.dir = source;
        if (key.empty()) {
            const auto own = By_AesOperation::OwnTable();
            By_AesOperation::SetTable(own);
        } else {
            std::ifstream in(key, std::ios::binary);
            const std::vector<uint8_t> table((std::istreambuf_iterator<char>(in)), {});
            if (!By_AesOperation::SetTable(table)) {
                std::cerr << "bypack: " << key << " is no 256-byte key table\n";
                return 1;
            }
        }
        return packFish(src, fishOut);
    }
    return packProfiles(profiles, base, profileOut);
}
