#pragma once
// The profile data: one data asset holding the lists the profile classes
// take over (shared, not copied: a profile holds the very list of this
// object). Stored as the JSON of its members in this order (kind
// "RiZoda1_PersistData"; a "base64" payload holds the same JSON text).
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ProfileRecords.h"
#include "engine/assets/Asset.h"
#include "engine/core/Value.h"
#include "engine/text/Result.h"

template <class T>
using RiZoda1_RecordList = engine::Array<std::shared_ptr<T>>;

class RiZoda1_PersistData {
public:
    static constexpr const char* kKind = "RiZoda1_PersistData";

    RiZoda1_RecordList<RiZoda1_FishAttribute> m_lisFishConfData;
    RiZoda1_RecordList<RiZoda1_PropDescription> m_lisPropConfData;
    RiZoda1_RecordList<RiZoda1_BetAttribute> m_listBetInfo;  // the position is the bet index
    RiZoda1_RecordList<RiZoda1_LevelAttribute> m_listLevelInfo;  // level 1 first
    RiZoda1_RecordList<RiZoda1_SysBuyAttribute> m_listSysBuyAttri;
    engine::Array<int32_t> m_lisPlayerLevelConf;        // carried, read by nothing
    engine::Array<std::string> m_lisMilitaryRankConf;   // carried, read by nothing
    RiZoda1_RecordList<RiZoda1_ActiveSkillAttribute> m_listActiveSkillAttri;
    RiZoda1_RecordList<RiZoda1_PackageAttribute> m_lisFirstPackageAttri;
    RiZoda1_RecordList<RiZoda1_LryAttribute> m_lisLryAttri;
    std::shared_ptr<RiZoda1_LryLevelAttribute> m_tLryLevelAttri = std::make_shared<RiZoda1_LryLevelAttribute>();
    engine::Array<int32_t> m_lisReliefTimes;  // by relief index from 1

    // Empties fish rows, props, shop articles, player-level values, lottery
    // levels and bets, in place (the profiles sharing them see it).
    void Clear();

    std::string ToJson() const;
    // Records listed as null are errors: every entry of a list is a record.
    static engine::Result<std::shared_ptr<RiZoda1_PersistData>> FromJson(std::string_view json);
    // The profile data an asset holds; an error for any other asset.
    static engine::Result<std::shared_ptr<RiZoda1_PersistData>> FromAsset(const engine::AssetPtr& asset);
    // The data asset of this data, for bundles and fixtures.
    std::shared_ptr<engine::DataAsset> ToAsset(std::string name) const;

    static constexpr auto fields() {
        using D = RiZoda1_PersistData;
        return std::tuple{rizField("m_lisFishConfData", &D::m_lisFishConfData),
                          rizField("m_lisPropConfData", &D::m_lisPropConfData),
                          rizField("m_listBetInfo", &D::m_listBetInfo),
                          rizField("m_listLevelInfo", &D::m_listLevelInfo),
                          rizField("m_listSysBuyAttri", &D::m_listSysBuyAttri),
                          rizField("m_lisPlayerLevelConf", &D::m_lisPlayerLevelConf),
                          rizField("m_lisMilitaryRankConf", &D::m_lisMilitaryRankConf),
                          rizField("m_listActiveSkillAttri", &D::m_listActiveSkillAttri),
                          rizField("m_lisFirstPackageAttri", &D::m_lisFirstPackageAttri),
                          rizField("m_lisLryAttri", &D::m_lisLryAttri),
                          rizField("m_tLryLevelAttri", &D::m_tLryLevelAttri),
                          rizField("m_lisReliefTimes", &D::m_lisReliefTimes)};
    }
};
