#pragma once
// The records the game's profiles hold: skills, bets, levels, gift packs,
// lottery, VIP, shop articles, purchasable items, fish rows and prop
// descriptions. Rows come in as column texts (tab-split, empty columns
// dropped); in a list column "|" separates pieces and "0" is the empty list.
// A column that is no number throws std::invalid_argument, a row too short
// for the columns read std::out_of_range; the record keeps what was read.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using By_ProfileRow = std::optional<std::vector<std::string>>;

// One member of a record, by name: the list the stored form and the script
// surface both read.
template <class C, class M>
struct By_Field {
    const char* name;
    M C::*member;
};
template <class C, class M>
constexpr By_Field<C, M> byField(const char* name, M C::*member) {
    return {name, member};
}

struct By_ActiveSkillAttribute {
    int32_t m_iSkillType = 0;
    std::string m_strSkillName;
    std::vector<std::string> m_listDes;
    std::vector<std::string> m_listEff;
    int32_t m_iCdTime = 0;
    int32_t m_iDuration = 0;  // seconds
    int32_t m_iPrice = 0;
    int32_t m_iPropId = 0;
    int32_t m_iPrice2 = 0;
    int32_t m_iCount2 = 0;
    int32_t m_iNeedVip = 0;

    static constexpr auto fields() {
        return std::tuple{byField("m_iSkillType", &By_ActiveSkillAttribute::m_iSkillType),
                          byField("m_strSkillName", &By_ActiveSkillAttribute::m_strSkillName),
                          byField("m_listDes", &By_ActiveSkillAttribute::m_listDes),
                          byField("m_listEff", &By_ActiveSkillAttribute::m_listEff),
                          byField("m_iCdTime", &By_ActiveSkillAttribute::m_iCdTime),
                          byField("m_iDuration", &By_ActiveSkillAttribute::m_iDuration),
                          byField("m_iPrice", &By_ActiveSkillAttribute::m_iPrice),
                          byField("m_iPropId", &By_ActiveSkillAttribute::m_iPropId),
                          byField("m_iPrice2", &By_ActiveSkillAttribute::m_iPrice2),
                          byField("m_iCount2", &By_ActiveSkillAttribute::m_iCount2),
                          byField("m_iNeedVip", &By_ActiveSkillAttribute::m_iNeedVip)};
    }
};

struct By_PassiveSkillAttribute {
    int32_t m_iSkillType = 0;
    std::string m_strSkillName;
    std::vector<int32_t> m_listAddMaxHp;  // one value per level, as the three below
    std::vector<int32_t> m_listAddSkillTime;
    std::vector<int32_t> m_listShotReboundAddSpeed;
    std::vector<int32_t> m_listAddImmuneRate;
    std::vector<std::string> m_listDes;
    std::vector<std::string> m_listEff;

    static constexpr auto fields() {
        return std::tuple{byField("m_iSkillType", &By_PassiveSkillAttribute::m_iSkillType),
                          byField("m_strSkillName", &By_PassiveSkillAttribute::m_strSkillName),
                          byField("m_listAddMaxHp", &By_PassiveSkillAttribute::m_listAddMaxHp),
                          byField("m_listAddSkillTime", &By_PassiveSkillAttribute::m_listAddSkillTime),
                          byField("m_listShotReboundAddSpeed", &By_PassiveSkillAttribute::m_listShotReboundAddSpeed),
                          byField("m_listAddImmuneRate", &By_PassiveSkillAttribute::m_listAddImmuneRate),
                          byField("m_listDes", &By_PassiveSkillAttribute::m_listDes),
                          byField("m_listEff", &By_PassiveSkillAttribute::m_listEff)};
    }
};

struct By_BetAttribute {
    int32_t shotType = 0;
    int64_t goldValue = 0;
    int32_t unlockNeedDiamod = 0;
    int64_t unlockAwardGold = 0;
    int32_t unlockLevel = 0;

    static constexpr auto fields() {
        return std::tuple{byField("shotType", &By_BetAttribute::shotType),
                          byField("goldValue", &By_BetAttribute::goldValue),
                          byField("unlockNeedDiamod", &By_BetAttribute::unlockNeedDiamod),
                          byField("unlockAwardGold", &By_BetAttribute::unlockAwardGold),
                          byField("unlockLevel", &By_BetAttribute::unlockLevel)};
    }
};

struct By_LevelAttribute {
    int32_t level = 0;
    int64_t exp = 0;
    int64_t totalExp = 0;

    static constexpr auto fields() {
        return std::tuple{byField("level", &By_LevelAttribute::level),
                          byField("exp", &By_LevelAttribute::exp),
                          byField("totalExp", &By_LevelAttribute::totalExp)};
    }
};

struct By_PackageAttribute {
    int32_t iPropID = 0;
    int32_t iPropNum = 0;

    static constexpr auto fields() {
        return std::tuple{byField("iPropID", &By_PackageAttribute::iPropID),
                          byField("iPropNum", &By_PackageAttribute::iPropNum)};
    }
};

struct By_LevelPackAttribute {
    int32_t iLevel = 0;
    std::vector<By_PackageAttribute> listPackageAttri;

    static constexpr auto fields() {
        return std::tuple{byField("iLevel", &By_LevelPackAttribute::iLevel),
                          byField("listPackageAttri", &By_LevelPackAttribute::listPackageAttri)};
    }
};

struct By_LryAttribute {
    int32_t m_iLevl = 0;
    int32_t m_iNeedGoldNum = 0;
    std::vector<std::string> m_listPropsName;
    std::vector<int32_t> m_listPropsID;
    std::vector<int32_t> m_listPropsNum;

    static constexpr auto fields() {
        return std::tuple{byField("m_iLevl", &By_LryAttribute::m_iLevl),
                          byField("m_iNeedGoldNum", &By_LryAttribute::m_iNeedGoldNum),
                          byField("m_listPropsName", &By_LryAttribute::m_listPropsName),
                          byField("m_listPropsID", &By_LryAttribute::m_listPropsID),
                          byField("m_listPropsNum", &By_LryAttribute::m_listPropsNum)};
    }
};

struct By_LryLevelAttribute {
    int32_t m_iFishNumNeedFirst = 0;
    int32_t m_iFishNumNeedMin = 0;
    int32_t m_iFishNumNeedMax = 0;
    int32_t m_iFishNumNeedAdd = 0;

    static constexpr auto fields() {
        return std::tuple{byField("m_iFishNumNeedFirst", &By_LryLevelAttribute::m_iFishNumNeedFirst),
                          byField("m_iFishNumNeedMin", &By_LryLevelAttribute::m_iFishNumNeedMin),
                          byField("m_iFishNumNeedMax", &By_LryLevelAttribute::m_iFishNumNeedMax),
                          byField("m_iFishNumNeedAdd", &By_LryLevelAttribute::m_iFishNumNeedAdd)};
    }
};

struct By_TimeIntervalAttribute {
    std::string szStartTime;
    std::string szEndTime;

    static constexpr auto fields() {
        return std::tuple{byField("szStartTime", &By_TimeIntervalAttribute::szStartTime),
                          byField("szEndTime", &By_TimeIntervalAttribute::szEndTime)};
    }
};

struct By_VipAttribute {
    int32_t iVipLevel = 0;
    int32_t iFuzhiNum = 0;
    int32_t iGunID = 0;
    int32_t iSkillId = 0;
    std::string szPrivilegeDes;
    std::string szMatchScoreDes;

    static constexpr auto fields() {
        return std::tuple{byField("iVipLevel", &By_VipAttribute::iVipLevel),
                          byField("iFuzhiNum", &By_VipAttribute::iFuzhiNum),
                          byField("iGunID", &By_VipAttribute::iGunID),
                          byField("iSkillId", &By_VipAttribute::iSkillId),
                          byField("szPrivilegeDes", &By_VipAttribute::szPrivilegeDes),
                          byField("szMatchScoreDes", &By_VipAttribute::szMatchScoreDes)};
    }
};

struct By_SysBuyAttribute {
    int32_t m_iGoodsID = 0;
    int32_t m_iBuyPrice = 0;
    int32_t m_iBuyGroupNum = 0;

    void InitByConfig(const By_ProfileRow& row);

    static constexpr auto fields() {
        return std::tuple{byField("m_iGoodsID", &By_SysBuyAttribute::m_iGoodsID),
                          byField("m_iBuyPrice", &By_SysBuyAttribute::m_iBuyPrice),
                          byField("m_iBuyGroupNum", &By_SysBuyAttribute::m_iBuyGroupNum)};
    }
};

struct By_TaxRedFishPercentData {
    int32_t fishNum = 0;
    int32_t per = 0;  // percent

    void Init(const By_ProfileRow& row);

    static constexpr auto fields() {
        return std::tuple{byField("fishNum", &By_TaxRedFishPercentData::fishNum),
                          byField("per", &By_TaxRedFishPercentData::per)};
    }
};

struct By_ConfInfoMy {
    enum class Type_Buy : uint8_t { Type_0 = 0, Type_1 = 1, Type_2 = 2, Type_3 = 3 };

    int32_t id = 0;
    std::string name;
    Type_Buy typeBuy = Type_Buy::Type_0;
    int32_t price = 0;
    int32_t count_Get = 0;
    int32_t count_Ex = 0;
    std::string name_Icon;
    std::string pId;
    int32_t times_Buy = 0;

    void Init(const By_ProfileRow& row);
    std::string GetName() const { return name + std::to_string(count_Get); }

    static constexpr auto fields() {
        return std::tuple{byField("id", &By_ConfInfoMy::id),
                          byField("name", &By_ConfInfoMy::name),
                          byField("typeBuy", &By_ConfInfoMy::typeBuy),
                          byField("price", &By_ConfInfoMy::price),
                          byField("count_Get", &By_ConfInfoMy::count_Get),
                          byField("count_Ex", &By_ConfInfoMy::count_Ex),
                          byField("name_Icon", &By_ConfInfoMy::name_Icon),
                          byField("pId", &By_ConfInfoMy::pId),
                          byField("times_Buy", &By_ConfInfoMy::times_Buy)};
    }
};

struct By_FishAttribute {
    int32_t m_iFishType = 0;
    int32_t m_iGoldNum = 0;
    std::vector<std::string> m_listFishName;  // by language index
    std::optional<std::string> m_iMusicDead;
    int32_t m_iLayer = 0;
    std::vector<int32_t> m_rateNoHitSpeak;
    std::vector<std::string> m_NotHitSpeakInfo;
    std::vector<int32_t> m_rateHitSpeak;
    std::vector<int32_t> m_rateDeadSpeak;
    std::vector<int32_t> m_rateNormalSpeak;
    std::vector<int32_t> m_listShot;
    std::vector<int32_t> m_listNet;
    std::vector<int32_t> m_listMusicSkill;
    int32_t rotation = 1;
    std::string m_iFishNameStrNum;
    std::vector<std::string> m_hitSpeakInfoStrNum;
    std::vector<std::string> m_deadSpeakInfoStrNum;
    std::vector<std::string> m_NotHitSpeakInfoStrNum;
    std::vector<std::string> m_normalSpeakInfoStrNum;
    std::string m_headCode;
    // Scale and x offset of the portal effect; 0 unless the row has 21 columns.
    float chuansong_Scale = 0.0f;
    float chuansong_OffX = 0.0f;

    // List columns append: a row read twice into one record doubles them.
    void InitByConfig(const By_ProfileRow& row);
    // Empty for an index outside the names.
    std::string GetFishName(int32_t index) const;
    // The localised "fish.speak." text of that entry; empty outside the list.
    std::string GetHitSpeakInfo(int32_t index) const;
    std::string GetDeadSpeakInfo(int32_t index) const;
    std::string GetNormalSpeakInfo(int32_t index) const;
    std::string GetNotHitSpeakInfo(int32_t) const { return {}; }

    static constexpr auto fields() {
        return std::tuple{byField("m_iFishType", &By_FishAttribute::m_iFishType),
                          byField("m_iGoldNum", &By_FishAttribute::m_iGoldNum),
                          byField("m_listFishName", &By_FishAttribute::m_listFishName),
                          byField("m_iMusicDead", &By_FishAttribute::m_iMusicDead),
                          byField("m_iLayer", &By_FishAttribute::m_iLayer),
                          byField("m_rateNoHitSpeak", &By_FishAttribute::m_rateNoHitSpeak),
                          byField("m_NotHitSpeakInfo", &By_FishAttribute::m_NotHitSpeakInfo),
                          byField("m_rateHitSpeak", &By_FishAttribute::m_rateHitSpeak),
                          byField("m_rateDeadSpeak", &By_FishAttribute::m_rateDeadSpeak),
                          byField("m_rateNormalSpeak", &By_FishAttribute::m_rateNormalSpeak),
                          byField("m_listShot", &By_FishAttribute::m_listShot),
                          byField("m_listNet", &By_FishAttribute::m_listNet),
                          byField("m_listMusicSkill", &By_FishAttribute::m_listMusicSkill),
                          byField("rotation", &By_FishAttribute::rotation),
                          byField("m_iFishNameStrNum", &By_FishAttribute::m_iFishNameStrNum),
                          byField("m_hitSpeakInfoStrNum", &By_FishAttribute::m_hitSpeakInfoStrNum),
                          byField("m_deadSpeakInfoStrNum", &By_FishAttribute::m_deadSpeakInfoStrNum),
                          byField("m_NotHitSpeakInfoStrNum", &By_FishAttribute::m_NotHitSpeakInfoStrNum),
                          byField("m_normalSpeakInfoStrNum", &By_FishAttribute::m_normalSpeakInfoStrNum),
                          byField("m_headCode", &By_FishAttribute::m_headCode),
                          byField("chuansong_Scale", &By_FishAttribute::chuansong_Scale),
                          byField("chuansong_OffX", &By_FishAttribute::chuansong_OffX)};
    }
};

enum class By_PropType : int32_t {
    Type_Common = 0,
    Type_Gun = 1,
    Type_ForgeMaterial = 2,
    Type_CrystalEssence = 3,
    Type_MatchTicket = 4,
    Type_FishCd = 5,
};

struct By_PropDescription {
    int32_t iPropID = 0;
    By_PropType iPropType = By_PropType::Type_Common;
    int32_t iMaxNum = 0;
    int32_t iInPack = 0;
    int32_t iCanOpen = 0;
    int32_t iCanPrecent = 0;
    int32_t iUseCDTime = 0;  // ms
    int32_t iUseLevelLimit = 0;
    std::array<std::string, 5> strPropDepict;  // the name, then description lines
    std::string strPropPrompt;                 // shown when the prop is first received
    std::string iconName;

    void InitByConfig(const By_ProfileRow& row);
    const std::string& GetPropName() const { return strPropDepict[0]; }
    // Empty outside 0..4.
    std::string GetNoteByIndex(int32_t index) const;
    std::string GetAllNote() const;
    const std::string& GetNote_FirstGet() const { return strPropPrompt; }

    static constexpr auto fields() {
        return std::tuple{byField("iPropID", &By_PropDescription::iPropID),
                          byField("iPropType", &By_PropDescription::iPropType),
                          byField("iMaxNum", &By_PropDescription::iMaxNum),
                          byField("iInPack", &By_PropDescription::iInPack),
                          byField("iCanOpen", &By_PropDescription::iCanOpen),
                          byField("iCanPrecent", &By_PropDescription::iCanPrecent),
                          byField("iUseCDTime", &By_PropDescription::iUseCDTime),
                          byField("iUseLevelLimit", &By_PropDescription::iUseLevelLimit),
                          byField("strPropDepict", &By_PropDescription::strPropDepict),
                          byField("strPropPrompt", &By_PropDescription::strPropPrompt),
                          byField("iconName", &By_PropDescription::iconName)};
    }
};
