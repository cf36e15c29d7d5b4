/*
 * Turns a folder of spawn source files into packed assets, and packed assets into the folders a
 * bundle is made from. Build fills one plain table per source file, hands it to the matching
 * asset's Compression and stops at the first error it gets back; WriteBundleSources later turns
 * those assets into bytes and text files. The JSON readers share one pattern: a missing file
 * leaves the table untouched, while a wrong shape or a repeated id fails with the path in the
 * message.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataPack.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineupUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/text/Json.h"

namespace rizoda1_spawn_pack {

namespace {

// The JSON of a source file; null when the file is absent.
engine::Result<engine::Json> readJson(const std::string& path) {
    const auto& files = engine::Platform::current().files();
    // Absence is not an error here: the null value tells the readers to return success and leave
    // their table as it is, whereas an unreadable or malformed file does fail.
    if (!files.exists(path)) return engine::Json();
    auto text = files.readText(path);
    if (!text) return engine::makeError(text.error());
    auto parsed = engine::parseJson(text.value());
    if (!parsed) return engine::makeError(path + ": " + parsed.error());
    return std::move(*parsed);
}

// Both bounds are included. The callers check here before they narrow with get, so a 16-bit field
// of 65536 is refused and not cut down to 0.
bool isInt(const engine::Json& j, int64_t lo, int64_t hi) {
    return j.is_number_integer() && j.get<int64_t>() >= lo && j.get<int64_t>() <= hi;
}

engine::Result<void> readScripts(const std::string& path, RiZoda1_ScriptTable& table) {
    auto j = readJson(path);
    if (!j) return engine::makeError(j.error());
    if (j->is_null()) return {};
    const auto bad = [&](const std::string& why) { return engine::makeError(path + ": " + why); };
    if (!j->contains("scripts") || !(*j)["scripts"].is_array()) return bad("no \"scripts\" list");
    for (const auto& s : (*j)["scripts"]) {
        // The type and key tests come first in the chain, so "id" and "frames" are read only once
        // they are known to exist.
        if (!s.is_object() || !s.contains("id") || !isInt(s["id"], INT32_MIN, INT32_MAX) || !s.contains("frames") ||
            !s["frames"].is_array())
            return bad("a script needs an \"id\" and a \"frames\" list");
        std::vector<RiZoda1_ScriptFrameDef> frames;
        // Frames need not be in rising act order, which is why CreatFishGroup searches for the
        // highest act frame and does not take the last entry.
        for (const auto& f : s["frames"]) {
            if (!f.is_array() || f.size() != 7 || !isInt(f[0], 0, 1) || !isInt(f[1], 0, 65535) ||
                !isInt(f[2], 0, 65535) || !isInt(f[3], 0, 65535) || !f[4].is_number() || !f[5].is_number() ||
                !f[6].is_number())
                return bad("a frame is [big 0|1, act, track, type, x, y, z] with 16-bit act, track and type");
            // The seven values go in by position, so this order has to match both the JSON layout
            // and the member order of RiZoda1_ScriptFrameDef.
            frames.push_back({f[0].get<int>() == 1, f[1].get<uint16_t>(), f[2].get<uint16_t>(), f[3].get<uint16_t>(),
                              f[4].get<float>(), f[5].get<float>(), f[6].get<float>()});
        }
        const int32_t id = s["id"].get<int32_t>();
        // A false from add is taken as a repeated id and ends the whole read.
        if (!table.add(id, std::move(frames))) return bad("script " + std::to_string(id) + " twice");
    }
    return {};
}

engine::Result<void> readTollGates(const std::string& path, RiZoda1_TollGateTable& table) {
    auto j = readJson(path);
    if (!j) return engine::makeError(j.error());
    if (j->is_null()) return {};
    const auto bad = [&](const std::string& why) { return engine::makeError(path + ": " + why); };
    if (!j->contains("tollgates") || !(*j)["tollgates"].is_array()) return bad("no \"tollgates\" list");
    for (const auto& g : (*j)["tollgates"]) {
        bool ok = g.is_array() && g.size() == 6;
        // ok guards each index: a row of the wrong length skips the loop and the first bad number
        // stops it, so g[5] is not touched on a five-value row.
        for (size_t i = 0; ok && i < 6; ++i) ok = isInt(g[i], INT32_MIN, INT32_MAX);
        if (!ok) return bad("a toll gate is [id, back, seconds, next, swatch, line-up]");
        // The id in g[0] is the key; the other five values fill the row by position, in file
        // order.
        RiZoda1_TollGateInfoDef d{g[1].get<int32_t>(), g[2].get<int32_t>(), g[3].get<int32_t>(), g[4].get<int32_t>(),
                                  g[5].get<int32_t>()};
        if (!table.add(g[0].get<int32_t>(), d)) return bad("toll gate " + std::to_string(g[0].get<int32_t>()) + " twice");
    }
    return {};
}

engine::Result<void> readTracks(const std::string& path, RiZoda1_TrackTable& table) {
    auto j = readJson(path);
    if (!j) return engine::makeError(j.error());
    if (j->is_null()) return {};
    const auto bad = [&](const std::string& why) { return engine::makeError(path + ": " + why); };
    if (!j->contains("tracks") || !(*j)["tracks"].is_array()) return bad("no \"tracks\" list");
    for (const auto& t : (*j)["tracks"]) {
        // A degree of 0 is refused, so a stored track has at least one frame per point. The points
        // list may be empty.
        if (!t.is_object() || !t.contains("id") || !isInt(t["id"], 0, 65535) || !t.contains("degree") ||
            !isInt(t["degree"], 1, 65535) || !t.contains("points") || !t["points"].is_array())
            return bad("a track needs a 16-bit \"id\", a \"degree\" of 1 to 65535 and a \"points\" list");
        RiZoda1_VectorTrackInfo track;
        track.iTrackDegree = t["degree"].get<int32_t>();
        for (const auto& p : t["points"]) {
            if (!p.is_array() || p.size() != 5 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number() ||
                !isInt(p[3], 0, 255) || !isInt(p[4], 0, 65535))
                return bad("a point is [x, y, z, show 0-255, speed 0-65535]");
            // The fourth value is a fixed 0 and not a column of the file, so p[3] and p[4] land
            // one member later in the point than their index suggests.
            track.vTrackPoint.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), 0.0f,
                                         p[3].get<uint8_t>(), p[4].get<uint16_t>()});
        }
        const int32_t id = t["id"].get<int32_t>();
        if (!table.add(id, std::move(track))) return bad("track " + std::to_string(id) + " twice");
    }
    return {};
}

}  // namespace

engine::Result<SpawnAssets> Build(const std::string& sourceFolder) {
    // An empty folder stays empty, so the file names remain relative; "spawn" becomes "spawn/",
    // and "spawn/" is left as it is.
    const std::string dir = sourceFolder.empty() || sourceFolder.back() == '/' ? sourceFolder : sourceFolder + "/";
    const auto& files = engine::Platform::current().files();
    SpawnAssets out;

    RiZoda1_ScriptTable scripts;
    if (auto r = readScripts(dir + "scripts.json", scripts); !r) return engine::makeError(r.error());
    // Reading and packing can fail separately: a table that passed the JSON checks may still
    // exceed what the packed form holds.
    if (!out.scripts->Compression(scripts)) return engine::makeError("a script id or frame count is too big");

    RiZoda1_SwatchTable swatches;
    // The two text files go through the game's own parsers and not through readJson, so the test
    // for a missing file has to be made here.
    if (files.exists(dir + "rand_swatch.txt"))
        RiZoda1_FishRandSwatchUtil::ParseFishRandSwatchFile(dir + "rand_swatch.txt", swatches);
    if (!out.swatches->Compression(swatches)) return engine::makeError("a swatch id or entry count is too big");

    RiZoda1_LineupTable lineups;
    if (files.exists(dir + "lineup.txt")) RiZoda1_FishLineupUtil::ParseFishLineUpFile(dir + "lineup.txt", lineups);
    out.lineups->Compression(lineups);

    RiZoda1_TollGateTable gates;
    if (auto r = readTollGates(dir + "tollgates.json", gates); !r) return engine::makeError(r.error());
    out.tollGates->Compression(gates);

    RiZoda1_TrackTable tracks;
    if (auto r = readTracks(dir + "tracks.json", tracks); !r) return engine::makeError(r.error());
    if (!out.tracks->Compression(tracks)) return engine::makeError("a track is too long");
    return out;
}

engine::Result<void> WriteBundleSources(const SpawnAssets& assets, const std::filesystem::path& root) {
    // All five assets are turned into bytes before the first file is written. The pairs borrow raw
    // pointers from assets, and each asset must be non-null because it is dereferenced here.
    const std::pair<const engine::Asset*, std::vector<uint8_t>> all[] = {
        {assets.scripts.get(), assets.scripts->ToBytes()},
        {assets.swatches.get(), assets.swatches->ToBytes()},
        {assets.lineups.get(), assets.lineups->ToBytes()},
        {assets.tollGates.get(), assets.tollGates->ToBytes()},
        {assets.tracks.get(), assets.tracks->ToBytes()}};
    // A failure ends the loop at once and nothing is rolled back: if the third asset fails, the
    // folders of the first two stay on disk.
    for (const auto& [asset, stored] : all) {
        const auto dir = root / (RiZoda1_EditorPath::FISH_SCRIPT_LOAD + asset->name());
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // The test is on ec and not on the return value, since create_directories also returns
        // false for a folder that already exists.
        if (ec) return engine::makeError(dir.string() + ": " + ec.message());
        if (auto r = engine::writeFileAtomic(dir / "bundle.json", "{ \"compression\": \"lz4\" }\n"); !r)
            return engine::makeError(r.error());
        const std::string text = rizoda1_spawn_form::FixtureText(asset->typeName(), stored);
        if (auto r = engine::writeFileAtomic(dir / (asset->name() + ".asset.json"), text); !r)
            return engine::makeError(r.error());
    }
    return {};
}

}  // namespace rizoda1_spawn_pack
