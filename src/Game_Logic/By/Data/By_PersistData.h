#pragma once
// The profile data: one data asset holding the lists the profile classes
// take over (shared, not copied: a profile holds the very list of this
// object). Stored as the JSON of its members in this order (kind
// "By_PersistData"; a "base64" payload holds the same JSON text).
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "Game_Logic/By/Data/By_ProfileRecords.h"
#include "engine/assets/Asset.h"
#include "engine/core/Value.h"
#include "engine/text/Result.h"

template <class T>
using By_RecordList = engine::Array<std::shared_ptr<T>>;

class By_PersistData {
public:
    static constexpr const char* kKind = "By_PersistData";

    By_RecordList<By_FishAttribute> m_lisFishConfData;
    By_RecordList<By_PropDescription> m_lisPropConfData;
    By_RecordList<By_BetAttribute> m_listBetInfo;  // the position is the bet index
    By_RecordList<By_LevelAttribute> m_listLevelInfo;  // level 1 first
    By_RecordList<By_SysBuyAttribute> m_listSysBuyAttri;
    engine::Array<int32_t> m_lisPlayerLevelConf;        // carried, read by nothing
    engine::Array<std::string> m_lisMilitaryRankConf;   // carried, read by nothing
    By_RecordList<By_ActiveSkillAttribute> m_listActiveSkillAttri;
    By_RecordList<By_PackageAttribute> m_lisFirstPackageAttri;
    By_RecordList<By_LryAttribute> m_lisLryAttri;
    std::shared_ptr<By_LryLevelAttribute> m_tLryLevelAttri = std::make_shared<By_LryLevelAttribute>();
    engine::Array<int32_t> m_lisReliefTimes;  // by relief index from 1

    // Empties fish rows, props, shop articles, player-level values, lottery
    // levels and bets, in place (the profiles sharing them see it).
    void Clear();

    std::string ToJson() const;
    // Records listed as null are errors: every entry of a list is a record.
    static engine::Result<std::shared_ptr<By_PersistData>> FromJson(std::string_view json);
    // The profile data an asset holds; an error for any other asset.
    static engine::Result<std::shared_ptr<By_PersistData>> FromAsset(const engine::AssetPtr& asset);
    // The data of that asset, decoded once while the same asset (same text)
    // is handed in again, so every configuration step shares the same lists.
    static engine::Result<std::shared_ptr<By_PersistData>> Shared(const engine::DataAsset& asset);
    // The data asset of this data, for bundles and fixtures.
    std::shared_ptr<engine::DataAsset> ToAsset(std::string name) const;

    static constexpr auto fields() {
        using D = By_PersistData;
        return std::tuple{byField("m_lisFishConfData", &D::m_lisFishConfData),
                          byField("m_lisPropConfData", &D::m_lisPropConfData),
                          byField("m_listBetInfo", &D::m_listBetInfo),
                          byField("m_listLevelInfo", &D::m_listLevelInfo),
                          byField("m_listSysBuyAttri", &D::m_listSysBuyAttri),
                          byField("m_lisPlayerLevelConf", &D::m_lisPlayerLevelConf),
                          byField("m_lisMilitaryRankConf", &D::m_lisMilitaryRankConf),
                          byField("m_listActiveSkillAttri", &D::m_listActiveSkillAttri),
                          byField("m_lisFirstPackageAttri", &D::m_lisFirstPackageAttri),
                          byField("m_lisLryAttri", &D::m_lisLryAttri),
                          byField("m_tLryLevelAttri", &D::m_tLryLevelAttri),
                          byField("m_lisReliefTimes", &D::m_lisReliefTimes)};
    }
};
