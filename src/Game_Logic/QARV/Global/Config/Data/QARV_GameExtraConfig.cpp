/*
 * Turns JSON text into a config object through a family of read overloads, picked by the type of
 * the field being filled. FromJson parses the text and calls field for each top-level member;
 * field looks the name up and hands the value to the matching read, which goes on into records,
 * lists and maps. Absent and null members leave the defaults in place. A value of the wrong kind
 * throws BadMember, which FromJson catches, so the caller gets either a complete object or null.
 */
#include "Game_Logic/QARV/Global/Config/Data/QARV_GameExtraConfig.h"

#include <stdexcept>

#include "engine/text/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf.h"

namespace {

using engine::Json;

// Carries the error text out of nested reads, however deep, to the one catch in FromJson.
struct BadMember : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The member of that name, exact first, else ignoring case; null when absent.
const Json* member(const Json& obj, std::string_view name) {
    // A null value has no members, so every field of a record written as null counts as absent.
    // This is what lets readRecord accept null.
    if (!obj.is_object()) return nullptr;
    if (auto it = obj.find(std::string(name)); it != obj.end()) return &*it;
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (engine::equalsIgnoreCase(it.key(), name)) return &*it;
    return nullptr;
}

void read(const Json& j, int32_t& out, std::string_view name) {
    if (j.is_null()) return;
    if (!engine::jsonIsInteger(j)) throw BadMember(std::string(name) + " is not an integer");
    const int64_t v = j.get<int64_t>();
    // Tested in 64 bits before narrowing, so 2147483648 is an error instead of turning into a
    // negative number.
    if (v < INT32_MIN || v > INT32_MAX) throw BadMember(std::string(name) + " is out of range");
    out = static_cast<int32_t>(v);
}

void read(const Json& j, float& out, std::string_view name) {
    if (j.is_null()) return;
    if (!j.is_number()) throw BadMember(std::string(name) + " is not a number");
    out = j.get<float>();
}

void read(const Json& j, std::string& out, std::string_view name) {
    if (j.is_null()) return;
    if (!j.is_string()) throw BadMember(std::string(name) + " is not a text");
    out = j.get<std::string>();
}

// Declared ahead of the templates, whose calls to read must see the overload for the element type;
// the map of ZhuGeLiangFish values depends on this.
void read(const Json& j, ZhuanPanFishConfig& c, std::string_view name);
void read(const Json& j, EgMythicalAnimals& c, std::string_view name);
void read(const Json& j, ShowComingPanelFishId& c, std::string_view name);
void read(const Json& j, SeasonCouponConfigs& c, std::string_view name);
void read(const Json& j, ZhuGeLiangFish& c, std::string_view name);
void read(const Json& j, FishWaveConfig& c, std::string_view name);
void read(const Json& j, SunWuKongConfig& c, std::string_view name);

// A present list replaces the old content. Each element is read into a freshly appended default,
// so a null element keeps its place: [5, null, 7] gives 5, 0, 7 for integers. Errors name the
// list, not the position in it.
template <class T>
void read(const Json& j, std::vector<T>& out, std::string_view name) {
    if (j.is_null()) return;
    if (!j.is_array()) throw BadMember(std::string(name) + " is not a list");
    out.clear();
    for (const Json& e : j) read(e, out.emplace_back(), name);
}

// JSON keys are text, so each must parse as a 32-bit integer: {"3": 10} gives entry 3 with the
// value 10. A null value still creates its entry, holding the default.
template <class V>
void read(const Json& j, std::map<int32_t, V>& out, std::string_view name) {
    if (j.is_null()) return;
    if (!j.is_object()) throw BadMember(std::string(name) + " is not a map");
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto key = engine::parseInt32(it.key());
        if (!key) throw BadMember(std::string(name) + " has the key " + it.key());
        read(it.value(), out[*key], name);
    }
}

// When the name is not found, out is not touched, so the default set in the config type stands.
template <class T>
void field(const Json& obj, std::string_view name, T& out) {
    if (const Json* j = member(obj, name)) read(*j, out, name);
}

// Lets null through so that it acts like an absent record; a number, text or list in its place is
// an error.
void readRecord(const Json& j, std::string_view name) {
    if (!j.is_null() && !j.is_object()) throw BadMember(std::string(name) + " is not an object");
}

void read(const Json& j, ZhuanPanFishConfig& c, std::string_view name) {
    readRecord(j, name);
    field(j, "baseScore", c.baseScore);
    field(j, "multiplier", c.multiplier);
}

void read(const Json& j, EgMythicalAnimals& c, std::string_view name) {
    readRecord(j, name);
    field(j, "MA_QL", c.MA_QL);
    field(j, "MA_ZQ", c.MA_ZQ);
    field(j, "MA_XW", c.MA_XW);
    field(j, "MA_BH", c.MA_BH);
}

void read(const Json& j, ShowComingPanelFishId& c, std::string_view name) {
    readRecord(j, name);
    field(j, "ID", c.ID);
    field(j, "MaxValue", c.MaxValue);
    field(j, "DelayHide", c.DelayHide);
}

void read(const Json& j, SeasonCouponConfigs& c, std::string_view name) {
    readRecord(j, name);
    field(j, "configs", c.configs);
}

void read(const Json& j, ZhuGeLiangFish& c, std::string_view name) {
    readRecord(j, name);
    field(j, "values", c.values);
    field(j, "configs", c.configs);
}

void read(const Json& j, FishWaveConfig& c, std::string_view name) {
    readRecord(j, name);
    field(j, "duration", c.duration);
}

void read(const Json& j, SunWuKongConfig& c, std::string_view name) {
    readRecord(j, name);
    field(j, "superComboThreshold", c.superComboThreshold);
    field(j, "criticalHitThreshold", c.criticalHitThreshold);
    field(j, "awakeningThreshold", c.awakeningThreshold);
    field(j, "probability", c.probability);
    field(j, "criticalHitAdd", c.criticalHitAdd);
    field(j, "awakeningAdd", c.awakeningAdd);
    field(j, "loopTimes", c.loopTimes);
    field(j, "maxBaseBet", c.maxBaseBet);
}

}  // namespace

// Blank text and the JSON value null return null without writing error. A caller that passes in an
// empty error text can therefore tell "no config" from "bad config" by looking at it afterwards.
std::shared_ptr<QARV_GameExtraConfig> QARV_GameExtraConfig::FromJson(std::string_view text, std::string* error) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t i = 0;
    while (i < text.size() && blank(text[i])) ++i;
    if (i == text.size()) return nullptr;
    auto parsed = engine::parseJson(text);
    if (!parsed) {
        if (error) *error = parsed.error();
        return nullptr;
    }
    const Json& j = *parsed;
    if (j.is_null()) return nullptr;
    if (!j.is_object()) {
        if (error) *error = "gameExtraConfig is not an object";
        return nullptr;
    }
    auto config = std::make_shared<QARV_GameExtraConfig>();
    // The fields go into an object that nobody else holds yet, so a throw halfway discards the
    // partly filled one. Instance is not changed here; publishing the result is a separate call to
    // Init.
    try {
        field(j, "zhuanPanFish", config->ZhuanPanFishConfig);
        field(j, "egMythicalAnimals", config->ExMaConfig);
        field(j, "showComingFishID", config->ShowComingFishId);
        field(j, "seasonCouponsConfig", config->SeasonCouponConfigs);
        field(j, "zhuGeLiangFish", config->ZhuGeLiangFish);
        field(j, "fishWaveConfig", config->FishWaveConfig);
        field(j, "sunWuKongConfig", config->SunWuKongConfig);
    } catch (const BadMember& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return config;
}
