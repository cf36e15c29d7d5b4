#pragma once
// The profile data: one data asset holding the lists the profile classes
// take over (shared, not copied: a profile holds the very list of this
// object). Stored as the JSON of its members in this order (kind
// "QARV_PersistData"; a "base64" payload holds the same JSON text).
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "Game_Logic/QARV/Global/PersistData/QARV_ProfileRecords.h"
#include "engine/assets/Asset.h"
#include "engine/core/Value.h"
#include "engine/text/Result.h"

template <class T>
using QARV_RecordList = engine::Array<std::shared_ptr<T>>;

class QARV_PersistData {
public:
    static constexpr const char* kKind = "QARV_PersistData";

    QARV_RecordList<QARV_FishAttribute> m_lisFishConfData;
    QARV_RecordList<QARV_PropDescription> m_lisPropConfData;
    QARV_RecordList<QARV_BetAttribute> m_listBetInfo;  // the position is the bet index
    QARV_RecordList<QARV_LevelAttribute> m_listLevelInfo;  // level 1 first
    QARV_RecordList<QARV_SysBuyAttribute> m_listSysBuyAttri;
    engine::Array<int32_t> m_lisPlayerLevelConf;        // carried, read by nothing
    engine::Array<std::string> m_lisMilitaryRankConf;   // carried, read by nothing
    QARV_RecordList<QARV_ActiveSkillAttribute> m_listActiveSkillAttri;
    QARV_RecordList<QARV_PackageAttribute> m_lisFirstPackageAttri;
    QARV_RecordList<QARV_LryAttribute> m_lisLryAttri;
    std::shared_ptr<QARV_LryLevelAttribute> m_tLryLevelAttri = std::make_shared<QARV_LryLevelAttribute>();
    engine::Array<int32_t> m_lisReliefTimes;  // by relief index from 1

    // Empties fish rows, props, shop articles, player-level values, lottery
    // levels and bets, in place (the profiles sharing them see it).
    void Clear();

    std::string ToJson() const;
    // Records listed as null are errors: every entry of a list is a record.
    static engine::Result<std::shared_ptr<QARV_PersistData>> FromJson(std::string_view json);
    // The profile data an asset holds; an error for any other asset.
    static engine::Result<std::shared_ptr<QARV_PersistData>> FromAsset(const engine::AssetPtr& asset);
    // The data asset of this data, for bundles and fixtures.
    std::shared_ptr<engine::DataAsset> ToAsset(std::string name) const;

    static constexpr auto fields() {
        using D = QARV_PersistData;
        return std::tuple{qarvField("m_lisFishConfData", &D::m_lisFishConfData),
                          qarvField("m_lisPropConfData", &D::m_lisPropConfData),
                          qarvField("m_listBetInfo", &D::m_listBetInfo),
                          qarvField("m_listLevelInfo", &D::m_listLevelInfo),
                          qarvField("m_listSysBuyAttri", &D::m_listSysBuyAttri),
                          qarvField("m_lisPlayerLevelConf", &D::m_lisPlayerLevelConf),
                          qarvField("m_lisMilitaryRankConf", &D::m_lisMilitaryRankConf),
                          qarvField("m_listActiveSkillAttri", &D::m_listActiveSkillAttri),
                          qarvField("m_lisFirstPackageAttri", &D::m_lisFirstPackageAttri),
                          qarvField("m_lisLryAttri", &D::m_lisLryAttri),
                          qarvField("m_tLryLevelAttri", &D::m_tLryLevelAttri),
                          qarvField("m_lisReliefTimes", &D::m_lisReliefTimes)};
    }
};
