#pragma once
// The profile data: one data asset holding the lists the profile classes
// take over (shared, not copied: a profile holds the very list of this
// object). Stored as the JSON of its members in this order (kind Self::kKind,
// e.g. "By_PersistData"; a "base64" payload holds the same JSON text).
// Game is the game's profile traits (its record names); Self is the game's
// own data class, which names the kind. The members are defined in
// FishPersistDataImpl.h, instantiated by each game.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "Game_Logic/FishShared/FishProfileRecords.h"
#include "engine/assets/Asset.h"
#include "engine/core/Value.h"
#include "engine/text/Result.h"

template <class T>
using FishRecordList = engine::Array<std::shared_ptr<T>>;

template <class Game, class Self>
class FishPersistData {
public:
    FishRecordList<FishKindAttribute<Game>> m_lisFishConfData;
    FishRecordList<FishPropDescription<Game>> m_lisPropConfData;
    FishRecordList<FishBetAttribute<Game>> m_listBetInfo;  // the position is the bet index
    FishRecordList<FishLevelAttribute<Game>> m_listLevelInfo;  // level 1 first
    FishRecordList<FishSysBuyAttribute<Game>> m_listSysBuyAttri;
    engine::Array<int32_t> m_lisPlayerLevelConf;        // carried, read by nothing
    engine::Array<std::string> m_lisMilitaryRankConf;   // carried, read by nothing
    FishRecordList<FishActiveSkillAttribute<Game>> m_listActiveSkillAttri;
    FishRecordList<FishPackageAttribute<Game>> m_lisFirstPackageAttri;
    FishRecordList<FishLryAttribute<Game>> m_lisLryAttri;
    std::shared_ptr<FishLryLevelAttribute<Game>> m_tLryLevelAttri = std::make_shared<FishLryLevelAttribute<Game>>();
    engine::Array<int32_t> m_lisReliefTimes;  // by relief index from 1

    // Empties fish rows, props, shop articles, player-level values, lottery
    // levels and bets, in place (the profiles sharing them see it).
    void Clear();

    std::string ToJson() const;
    // Records listed as null are errors: every entry of a list is a record.
    static engine::Result<std::shared_ptr<Self>> FromJson(std::string_view json);
    // The profile data an asset holds; an error for any other asset.
    static engine::Result<std::shared_ptr<Self>> FromAsset(const engine::AssetPtr& asset);
    // The data asset of this data, for bundles and fixtures.
    std::shared_ptr<engine::DataAsset> ToAsset(std::string name) const;

    static constexpr auto fields() {
        using D = FishPersistData;
        return std::tuple{fishField("m_lisFishConfData", &D::m_lisFishConfData),
                          fishField("m_lisPropConfData", &D::m_lisPropConfData),
                          fishField("m_listBetInfo", &D::m_listBetInfo),
                          fishField("m_listLevelInfo", &D::m_listLevelInfo),
                          fishField("m_listSysBuyAttri", &D::m_listSysBuyAttri),
                          fishField("m_lisPlayerLevelConf", &D::m_lisPlayerLevelConf),
                          fishField("m_lisMilitaryRankConf", &D::m_lisMilitaryRankConf),
                          fishField("m_listActiveSkillAttri", &D::m_listActiveSkillAttri),
                          fishField("m_lisFirstPackageAttri", &D::m_lisFirstPackageAttri),
                          fishField("m_lisLryAttri", &D::m_lisLryAttri),
                          fishField("m_tLryLevelAttri", &D::m_tLryLevelAttri),
                          fishField("m_lisReliefTimes", &D::m_lisReliefTimes)};
    }
};
