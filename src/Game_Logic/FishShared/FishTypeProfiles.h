#pragma once
// The fish rows of a barrel fishing game by fish type, and the look-ups both
// games answer alike (a missing type gives null, 0, "" or an empty list). Each
// game names it with its traits and keeps its own hand-over, name list and
// head code:
//   Attribute     its fish row (InitByConfig(pieces), GetFishName(language), ...)
//   PersistData   its stored profiles (m_lisFishConfData)
//   ProfileText   Load(reader, file) and Row(reader, i) of its profile texts
//   Tools         SplitToStrArr(text, separator)
// LoadConfig is defined in FishTypeProfilesImpl.h, instantiated by each game.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

template <class Game>
class FishTypeProfiles {
public:
    using Attribute = typename Game::Attribute;
    using PersistData = typename Game::PersistData;
    using FishMap = std::map<int32_t, std::shared_ptr<Attribute>>;

    static inline FishMap m_dicFishAttri;

    // Rows "index_1" .. "index_2000" of "fish.conf" (empty ones skipped),
    // appended to the data's fish rows; a bad row fails the build, the rows
    // before it stay.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, PersistData& data);

    static const FishMap& GetAllFishAttri() { return m_dicFishAttri; }
    static std::shared_ptr<Attribute> GetFishAttri(int32_t iFishType) {
        auto it = m_dicFishAttri.find(iFishType);
        return it == m_dicFishAttri.end() ? nullptr : it->second;
    }
    static int32_t GetFishGoldNum(int32_t iFishType) { return read(iFishType, &Attribute::m_iGoldNum); }
    static int32_t GetFishGoldNumWithoutTax(int32_t iFishType) { return GetFishGoldNum(iFishType); }
    static std::string GetFishName(int32_t iFishType, int32_t iLanguage) {
        auto fish = GetFishAttri(iFishType);
        return fish ? fish->GetFishName(iLanguage) : std::string();
    }
    static std::vector<int32_t> GetFishShot(int32_t iFishType) { return read(iFishType, &Attribute::m_listShot); }
    static std::vector<int32_t> GetFishNet(int32_t iFishType) { return read(iFishType, &Attribute::m_listNet); }
    static std::vector<int32_t> GetFishMusicSkill(int32_t iFishType) {
        return read(iFishType, &Attribute::m_listMusicSkill);
    }
    static std::optional<std::string> GetFishMusicDead(int32_t iFishType) {
        return read(iFishType, &Attribute::m_iMusicDead);
    }
    static float GetFishChuansong_Scale(int32_t iFishType) { return read(iFishType, &Attribute::chuansong_Scale); }
    static float GetFishChuansong_OffX(int32_t iFishType) { return read(iFishType, &Attribute::chuansong_OffX); }

private:
    // The row's field, or the field's empty value for a missing type.
    template <class M, class Row>
    static M read(int32_t iFishType, M Row::*member) {
        auto fish = GetFishAttri(iFishType);
        return fish ? (*fish).*member : M{};
    }
};
