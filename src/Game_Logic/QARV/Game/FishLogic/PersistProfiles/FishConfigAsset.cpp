/*
 * Turns the JSON of the fish config into a QARV_FishConfigs. FromAsset checks the asset's kind and
 * passes its text to FromJson, which parses it and runs readConfig on each list entry; member and
 * readSpeak fill the fields. A std::invalid_argument raised on the way becomes one error result
 * for the whole config, whereas an unusable speech line costs only that line.
 */
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/FishConfigAsset.h"

#include <stdexcept>
#include <tuple>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/RecordJson.h"

namespace {

using C = QARV_FishConfig;
using S = QARV_FishSpeakInfo;


// A line without its text, or with a weight below 0 that would take the
// chance from the lines after it, is dropped alone: the fish keeps the rest.
void readSpeak(const engine::Json& j, std::vector<S>& out, const std::string& path, std::string_view source) {
    if (!j.is_array()) record_json::bad(path, "a list");
    // The list in the JSON replaces what the record held before, it is not added to it.
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (!j[i].is_object()) record_json::bad(at, "an object");
        S s;
        if (j[i].contains("speakContent")) record_json::fromJson(j[i]["speakContent"], s.speakContent, at);
        if (j[i].contains("speakRate")) record_json::fromJson(j[i]["speakRate"], s.speakRate, at);
        // A weight of exactly 0 passes. For three lines of which the second has no text, the
        // result holds the first and third, and the log names index [1], the position in the JSON
        // and not in the result.
        if (s.speakContent.empty() || s.speakRate < 0) {
            LogManager::getInst()->LogError(std::string(source) + ": " + at +
                                            (s.speakContent.empty() ? " has no speakContent" : " has a speakRate below 0") +
                                            "; the line is dropped");
            continue;
        }
        out.push_back(std::move(s));
    }
}

// An absent key leaves `out` untouched, so the record's own default stands. The path grows with
// the name, so an error in the fourth fish points at "fish config[3].score".
template <class M>
void member(const engine::Json& j, const char* name, M& out, const std::string& path) {
    if (j.contains(name)) record_json::fromJson(j.at(name), out, path + "." + name);
}

C readConfig(const engine::Json& j, const std::string& path, std::string_view source) {
    if (!j.is_object()) record_json::bad(path, "an object");
    C c;
    member(j, "id", c.id, path);
    member(j, "name", c.name, path);
    member(j, "describe", c.describe, path);
    member(j, "convertAnimTime", c.convertAnimTime, path);
    member(j, "animSpeed", c.animSpeed, path);
    member(j, "score", c.score, path);
    member(j, "maxScore", c.maxScore, path);
    member(j, "orderLayer", c.orderLayer, path);
    member(j, "swimLayer", c.swimLayer, path);
    member(j, "performLayer", c.performLayer, path);
    member(j, "oldLayer", c.oldLayer, path);
    member(j, "isSpecial", c.isSpecial, path);
    member(j, "fishkind", c.fishkind, path);
    member(j, "isGroup", c.isGroup, path);
    member(j, "deadMusic", c.deadMusic, path);
    member(j, "deadMusicRate", c.deadMusicRate, path);
    member(j, "deadMusicDelay", c.deadMusicDelay, path);
    member(j, "showMusic", c.showMusic, path);
    member(j, "speakType", c.speakType, path);
    if (j.contains("hitSpeakInfo")) readSpeak(j["hitSpeakInfo"], c.hitSpeakInfo, path + ".hitSpeakInfo", source);
    if (j.contains("normalSpeakInfo")) readSpeak(j["normalSpeakInfo"], c.normalSpeakInfo, path + ".normalSpeakInfo", source);
    if (j.contains("deadSpeakInfo")) readSpeak(j["deadSpeakInfo"], c.deadSpeakInfo, path + ".deadSpeakInfo", source);
    return c;
}

}  // namespace

namespace qarv_fish_config_asset {

engine::Result<QARV_FishConfigs> FromJson(std::string_view json, std::string_view source) {
    auto parsed = engine::parseJson(json);
    if (!parsed) return engine::makeError("fish config: " + parsed.error());
    QARV_FishConfigs configs;
    try {
        if (!parsed->is_object()) record_json::bad("fish config", "an object");
        // Without this key the result is a success with no fish; only a key of the wrong type is
        // an error.
        if (parsed->contains("fishConfigList")) {
            const auto& list = (*parsed)["fishConfigList"];
            if (!list.is_array()) record_json::bad("fish config.fishConfigList", "a list");
            for (size_t i = 0; i < list.size(); ++i)
                configs.fishConfigList.push_back(readConfig(list[i], "fish config[" + std::to_string(i) + "]", source));
        }
    } catch (const std::invalid_argument& e) {
        // The fish read so far are discarded with `configs`, so a caller gets the complete list or
        // none of it.
        return engine::makeError(e.what());
    }
    return configs;
}

engine::Result<QARV_FishConfigs> FromAsset(const engine::AssetPtr& asset, std::string_view source) {
    // Must come first: the error text below already reads the asset's name and type.
    if (!asset) return engine::makeError("no fish config asset");
    auto data = std::dynamic_pointer_cast<engine::DataAsset>(asset);
    if (!data || data->kind() != kKind)
        return engine::makeError("\"" + asset->name() + "\" is a " + std::string(asset->typeName()) + ", not " + kKind);
    const std::string name = source.empty() ? asset->name() : std::string(source);
    if (data->isJson()) return FromJson(data->json(), name);
    // The view carries its own length, so the bytes need no terminator; `data` keeps them alive
    // until FromJson returns.
    const auto& bytes = data->binary();
    return FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
}

}  // namespace qarv_fish_config_asset
