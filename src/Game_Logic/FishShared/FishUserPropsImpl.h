/*
 * Keeps two running counts for each prop, received and used, and works out the number left from
 * them. Amount changes, whole records and the JSON import all end in s_mapProps, the import by way
 * of the record form of AddProp. A held record is changed in place, so a pointer got earlier from
 * GetPropInfo shows the new counts.
 */
#pragma once
// The members of FishUserProps; included by the one source of each game that
// instantiates it.
#include <cstdint>
#include <optional>
#include <string>

#include "Game_Logic/FishShared/FishUserProps.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/text/Json.h"
#include "engine/text/NumberFormat.h"

template <class Game>
std::shared_ptr<typename FishUserProps<Game>::PropInfoMDef> FishUserProps<Game>::GetPropInfo(int32_t iPropId) {
    auto it = s_mapProps.find(iPropId);
    return it == s_mapProps.end() ? nullptr : it->second;
}

template <class Game>
int32_t FishUserProps<Game>::GetPropNum(int32_t iPropId) {
    auto prop = GetPropInfo(iPropId);
    // 10 received and 3 used leave 7. The result is not clamped, so it is negative when more is
    // used than received.
    return prop ? engine::wrapSub32(prop->iPropNum, prop->iPropUsed) : 0;
}

template <class Game>
void FishUserProps<Game>::AddProp(int32_t iPropId, int32_t iPropNum) {
    auto prop = GetPropInfo(iPropId);
    if (!prop) {
        // There is nothing to use up, so no record is made. An amount of 0 does make one.
        if (iPropNum < 0) return;
        auto made = std::make_shared<PropInfoMDef>();
        made->iPropID = iPropId;
        made->iPropNum = iPropNum;
        s_mapProps[iPropId] = made;
        return;
    }
    if (iPropNum < 0) {
        // Subtracting the negative amount raises the used count: 3 used and a change of -2 give 5,
        // while iPropNum stays.
        prop->iPropUsed = engine::wrapSub32(prop->iPropUsed, iPropNum);
    } else {
        prop->iPropNum = engine::wrapAdd32(prop->iPropNum, iPropNum);
    }
}

template <class Game>
void FishUserProps<Game>::AddProp(const PropInfoMDef& prop) {
    auto held = GetPropInfo(prop.iPropID);
    if (!held) {
        // Stores a copy, so the caller's record may be a local, as it is in the import.
        s_mapProps[prop.iPropID] = std::make_shared<PropInfoMDef>(prop);
        return;
    }
    // The counts are replaced, not added, so taking the same record twice changes nothing.
    held->iPropNum = prop.iPropNum;
    held->iPropUsed = prop.iPropUsed;
}

namespace fish_user_props {

// A 32-bit decimal number written as a number or as text.
inline std::optional<int32_t> readInt(const engine::Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    if (it->is_number_integer()) {
        const auto v = it->get<int64_t>();
        // Tested before narrowing, so 2147483648 is refused and does not turn negative.
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (it->is_number_unsigned()) return std::nullopt;  // above int64 range
    if (it->is_string()) return engine::parseInt32(it->get<std::string>());
    return std::nullopt;
}

}  // namespace fish_user_props

template <class Game>
engine::Result<void> FishUserProps<Game>::AddPropFromJson(std::string_view json) {
    auto noProps = [] {
        LogManager::getInst()->Log("no prop found!!!");
        return engine::Result<void>{};
    };
    // Empty text, like an empty object below, is a logged success and not an error.
    if (json.empty()) return noProps();
    auto parsed = engine::parseJson(json);
    if (!parsed) return engine::makeError("AddPropFromJson: " + parsed.error());
    const engine::Json& doc = parsed.value();
    if (!doc.is_object()) return engine::makeError("AddPropFromJson: not a JSON object");
    if (doc.empty()) return noProps();
    for (const auto& [name, member] : doc.items()) {
        if (!member.is_object()) return engine::makeError("AddPropFromJson: member " + name + " is not an object");
        using fish_user_props::readInt;
        auto id = readInt(member, "id");
        auto num = readInt(member, "num");
        auto time = readInt(member, "time");
        auto used = readInt(member, "used");
        // All four values are needed before anything is stored, so a bad member leaves no
        // half-filled record.
        if (!id || !num || !time || !used) {
            return engine::makeError("AddPropFromJson: member " + name + " lacks a 32-bit id, num, time or used");
        }
        PropInfoMDef prop;
        prop.iPropID = *id;
        prop.iPropNum = *num;
        prop.iLastTime = *time;
        prop.iPropUsed = *used;
        // If two members share an id, the later counts win but the time already held stays.
        AddProp(prop);
    }
    return {};
}
