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

using QARV_ProfileRow = std::optional<std::vector<std::string>>;

// One member of a record, by name: the list the stored form and the script
// surface both read.
template <class C, class M>
struct QARV_Field {
    const char* name;
    M C::*member;
};
template <class C, class M>
constexpr QARV_Field<C, M> qarvField(const char* name, M C::*member) {
    return {name, member};
}

struct QARV_ActiveSkillAttribute {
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
        return std::tuple{qarvField("m_iSkillType", &QARV_ActiveSkillAttribute::m_iSkillType),
                          qarvField("m_strSkillName", &QARV_ActiveSkillAttribute::m_strSkillName),
                          qarvField("m_listDes", &QARV_ActiveSkillAttribute::m_listDes),
                          qarvField("m_listEff", &QARV_ActiveSkillAttribute::m_listEff),
                          qarvField("m_iCdTime", &QARV_ActiveSkillAttribute::m_iCdTime),
                          qarvField("m_iDuration", &QARV_ActiveSkillAttribute::m_iDuration),
                          qarvField("m_iPrice", &QARV_ActiveSkillAttribute::m_iPrice),
                          qarvField("m_iPropId", &QARV_ActiveSkillAttribute::m_iPropId),
                          qarvField("m_iPrice2", &QARV_ActiveSkillAttribute::m_iPrice2),
                          qarvField("m_iCount2", &QARV_ActiveSkillAttribute::m_iCount2),
                          qarvField("m_iNeedVip", &QARV_ActiveSkillAttribute::m_iNeedVip)};
    }
};

struct QARV_PassiveSkillAttribute {
    int32_t m_iSkillType = 0;
    std::string m_strSkillName;
    std::vector<int32_t> m_listAddMaxHp;  // one value per level, as the three below
    std::vector<int32_t> m_listAddSkillTime;
    std::vector<int32_t> m_listShotReboundAddSpeed;
    std::vector<int32_t> m_listAddImmuneRate;
    std::vector<std::string> m_listDes;
    std::vector<std::string> m_listEff;

    static constexpr auto fields() {
        return std::tuple{qarvField("m_iSkillType", &QARV_PassiveSkillAttribute::m_iSkillType),
                          qarvField("m_strSkillName", &QARV_PassiveSkillAttribute::m_strSkillName),
                          qarvField("m_listAddMaxHp", &QARV_PassiveSkillAttribute::m_listAddMaxHp),
                          qarvField("m_listAddSkillTime", &QARV_PassiveSkillAttribute::m_listAddSkillTime),
                          qarvField("m_listShotReboundAddSpeed", &QARV_PassiveSkillAttribute::m_listShotReboundAddSpeed),
                          qarvField("m_listAddImmuneRate", &QARV_PassiveSkillAttribute::m_listAddImmuneRate),
                          qarvField("m_listDes", &QARV_PassiveSkillAttribute::m_listDes),
                          qarvField("m_listEff", &QARV_PassiveSkillAttribute::m_listEff)};
    }
};

struct QARV_BetAttribute {
    int32_t shotType = 0;
    int64_t goldValue = 0;
    int32_t unlockNeedDiamod = 0;
    int64_t unlockAwardGold = 0;
    int32_t unlockLevel = 0;

    static constexpr auto fields() {
        return std::tuple{qarvField("shotType", &QARV_BetAttribute::shotType),
                          qarvField("goldValue", &QARV_BetAttribute::goldValue),
                          qarvField("unlockNeedDiamod", &QARV_BetAttribute::unlockNeedDiamod),
                          qarvField("unlockAwardGold", &QARV_BetAttribute::unlockAwardGold),
                          qarvField("unlockLevel", &QARV_BetAttribute::unlockLevel)};
    }
};

struct QARV_LevelAttribute {
    int32_t level = 0;
    int64_t exp = 0;
    int64_t totalExp = 0;

    static constexpr auto fields() {
        return std::tuple{qarvField("level", &QARV_LevelAttribute::level),
                          qarvField("exp", &QARV_LevelAttribute::exp),
                          qarvField("totalExp", &QARV_LevelAttribute::totalExp)};
    }
};

struct QARV_PackageAttribute {
    int32_t iPropID = 0;
    int32_t iPropNum = 0;

    static constexpr auto fields() {
        return std::tuple{qarvField("iPropID", &QARV_PackageAttribute::iPropID),
                          qarvField("iPropNum", &QARV_PackageAttribute::iPropNum)};
    }
};

struct QARV_LevelPackAttribute {
    int32_t iLevel = 0;
    std::vector<QARV_PackageAttribute> listPackageAttri;

    static constexpr auto fields() {
        return std::tuple{qarvField("iLevel", &QARV_LevelPackAttribute::iLevel),
                          qarvField("listPackageAttri", &QARV_LevelPackAttribute::listPackageAttri)};
    }
};

struct QARV_LryAttribute {
    int32_t m_iLevl = 0;
    int32_t m_iNeedGoldNum = 0;
    std::vector<std::string> m_listPropsName;
    std::vector<int32_t> m_listPropsID;
    std::vector<int32_t> m_listPropsNum;

    static constexpr auto fields() {
        return std::tuple{qarvField("m_iLevl", &QARV_LryAttribute::m_iLevl),
                          qarvField("m_iNeedGoldNum", &QARV_LryAttribute::m_iNeedGoldNum),
                          qarvField("m_listPropsName", &QARV_LryAttribute::m_listPropsName),
                          qarvField("m_listPropsID", &QARV_LryAttribute::m_listPropsID),
                          qarvField("m_listPropsNum", &QARV_LryAttribute::m_listPropsNum)};
    }
};

struct QARV_LryLevelAttribute {
    int32_t m_iFishNumNeedFirst = 0;
    int32_t m_iFishNumNeedMin = 0;
    int32_t m_iFishNumNeedMax = 0;
    int32_t m_iFishNumNeedAdd = 0;

    static constexpr auto fields() {
        return std::tuple{qarvField("m_iFishNumNeedFirst", &QARV_LryLevelAttribute::m_iFishNumNeedFirst),
                          qarvField("m_iFishNumNeedMin", &QARV_LryLevelAttribute::m_iFishNumNeedMin),
                          qarvField("m_iFishNumNeedMax", &QARV_LryLevelAttribute::m_iFishNumNeedMax),
                          qarvField("m_iFishNumNeedAdd", &QARV_LryLevelAttribute::m_iFishNumNeedAdd)};
    }
};

struct QARV_TimeIntervalAttribute {
    std::string szStartTime;
    std::string szEndTime;

    static constexpr auto fields() {
        return std::tuple{qarvField("szStartTime", &QARV_TimeIntervalAttribute::szStartTime),
                          qarvField("szEndTime", &QARV_TimeIntervalAttribute::szEndTime)};
    }
};

struct QARV_VipAttribute {
    int32_t iVipLevel = 0;
    int32_t iFuzhiNum = 0;
    int32_t iGunID = 0;
    int32_t iSkillId = 0;
    std::string szPrivilegeDes;
    std::string szMatchScoreDes;

    static constexpr auto fields() {
        return std::tuple{qarvField("iVipLevel", &QARV_VipAttribute::iVipLevel),
                          qarvField("iFuzhiNum", &QARV_VipAttribute::iFuzhiNum),
                          qarvField("iGunID", &QARV_VipAttribute::iGunID),
                          qarvField("iSkillId", &QARV_VipAttribute::iSkillId),
                          qarvField("szPrivilegeDes", &QARV_VipAttribute::szPrivilegeDes),
                          qarvField("szMatchScoreDes", &QARV_VipAttribute::szMatchScoreDes)};
    }
};

struct QARV_SysBuyAttribute {
    int32_t m_iGoodsID = 0;
    int32_t m_iBuyPrice = 0;
    int32_t m_iBuyGroupNum = 0;

    void InitByConfig(const QARV_ProfileRow& row);

    static constexpr auto fields() {
        return std::tuple{qarvField("m_iGoodsID", &QARV_SysBuyAttribute::m_iGoodsID),
                          qarvField("m_iBuyPrice", &QARV_SysBuyAttribute::m_iBuyPrice),
                          qarvField("m_iBuyGroupNum", &QARV_SysBuyAttribute::m_iBuyGroupNum)};
    }
};

struct QARV_TaxRedFishPercentData {
    int32_t fishNum = 0;
    int32_t per = 0;  // percent

    void Init(const QARV_ProfileRow& row);

    static constexpr auto fields() {
        return std::tuple{qarvField("fishNum", &QARV_TaxRedFishPercentData::fishNum),
                          qarvField("per", &QARV_TaxRedFishPercentData::per)};
    }
};

struct QARV_ConfInfoMy {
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

    void Init(const QARV_ProfileRow& row);
    std::string GetName() const { return name + std::to_string(count_Get); }

    static constexpr auto fields() {
        return std::tuple{qarvField("id", &QARV_ConfInfoMy::id),
                          qarvField("name", &QARV_ConfInfoMy::name),
                          qarvField("typeBuy", &QARV_ConfInfoMy::typeBuy),
                          qarvField("price", &QARV_ConfInfoMy::price),
                          qarvField("count_Get", &QARV_ConfInfoMy::count_Get),
                          qarvField("count_Ex", &QARV_ConfInfoMy::count_Ex),
                          qarvField("name_Icon", &QARV_ConfInfoMy::name_Icon),
                          qarvField("pId", &QARV_ConfInfoMy::pId),
                          qarvField("times_Buy", &QARV_ConfInfoMy::times_Buy)};
    }
};

struct QARV_FishAttribute {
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
    std::optional<std::string> m_iFishNameStrNum;
    std::vector<std::string> m_hitSpeakInfoStrNum;
    std::vector<std::string> m_deadSpeakInfoStrNum;
    std::vector<std::string> m_NotHitSpeakInfoStrNum;
    std::vector<std::string> m_normalSpeakInfoStrNum;
    std::optional<std::string> m_headCode;
    float chuansong_Scale = 1.0f;
    float chuansong_OffX = 0.0f;

    // List columns append: a row read twice into one record doubles them.
    void InitByConfig(const QARV_ProfileRow& row);
    // Empty for an index outside the names.
    std::string GetFishName(int32_t index) const;
    // The localised "fish.speak." text of that entry; empty outside the list.
    std::string GetHitSpeakInfo(int32_t index) const;
    std::string GetDeadSpeakInfo(int32_t index) const;
    std::string GetNormalSpeakInfo(int32_t index) const;
    std::string GetNotHitSpeakInfo(int32_t) const { return {}; }

    static constexpr auto fields() {
        return std::tuple{qarvField("m_iFishType", &QARV_FishAttribute::m_iFishType),
                          qarvField("m_iGoldNum", &QARV_FishAttribute::m_iGoldNum),
                          qarvField("m_listFishName", &QARV_FishAttribute::m_listFishName),
                          qarvField("m_iMusicDead", &QARV_FishAttribute::m_iMusicDead),
                          qarvField("m_iLayer", &QARV_FishAttribute::m_iLayer),
                          qarvField("m_rateNoHitSpeak", &QARV_FishAttribute::m_rateNoHitSpeak),
                          qarvField("m_NotHitSpeakInfo", &QARV_FishAttribute::m_NotHitSpeakInfo),
                          qarvField("m_rateHitSpeak", &QARV_FishAttribute::m_rateHitSpeak),
                          qarvField("m_rateDeadSpeak", &QARV_FishAttribute::m_rateDeadSpeak),
                          qarvField("m_rateNormalSpeak", &QARV_FishAttribute::m_rateNormalSpeak),
                          qarvField("m_listShot", &QARV_FishAttribute::m_listShot),
                          qarvField("m_listNet", &QARV_FishAttribute::m_listNet),
                          qarvField("m_listMusicSkill", &QARV_FishAttribute::m_listMusicSkill),
                          qarvField("rotation", &QARV_FishAttribute::rotation),
                          qarvField("m_iFishNameStrNum", &QARV_FishAttribute::m_iFishNameStrNum),
                          qarvField("m_hitSpeakInfoStrNum", &QARV_FishAttribute::m_hitSpeakInfoStrNum),
                          qarvField("m_deadSpeakInfoStrNum", &QARV_FishAttribute::m_deadSpeakInfoStrNum),
                          qarvField("m_NotHitSpeakInfoStrNum", &QARV_FishAttribute::m_NotHitSpeakInfoStrNum),
                          qarvField("m_normalSpeakInfoStrNum", &QARV_FishAttribute::m_normalSpeakInfoStrNum),
                          qarvField("m_headCode", &QARV_FishAttribute::m_headCode),
                          qarvField("chuansong_Scale", &QARV_FishAttribute::chuansong_Scale),
                          qarvField("chuansong_OffX", &QARV_FishAttribute::chuansong_OffX)};
    }
};

enum class QARV_PropType : int32_t {
    Type_Common = 0,
    Type_Gun = 1,
    Type_ForgeMaterial = 2,
    Type_CrystalEssence = 3,
    Type_MatchTicket = 4,
    Type_FishCd = 5,
};

struct QARV_PropDescription {
    int32_t iPropID = 0;
    QARV_PropType iPropType = QARV_PropType::Type_Common;
    int32_t iMaxNum = 0;
    int32_t iInPack = 0;
    int32_t iCanOpen = 0;
    int32_t iCanPrecent = 0;
    int32_t iUseCDTime = 0;  // ms
    int32_t iUseLevelLimit = 0;
    std::array<std::string, 5> strPropDepict;  // the name, then description lines
    std::string strPropPrompt;                 // shown when the prop is first received
    std::string iconName;

    void InitByConfig(const QARV_ProfileRow& row);
    const std::string& GetPropName() const { return strPropDepict[0]; }
    // Empty outside 0..4.
    std::string GetNoteByIndex(int32_t index) const;
    std::string GetAllNote() const;
    const std::string& GetNote_FirstGet() const { return strPropPrompt; }

    static constexpr auto fields() {
        return std::tuple{qarvField("iPropID", &QARV_PropDescription::iPropID),
                          qarvField("iPropType", &QARV_PropDescription::iPropType),
                          qarvField("iMaxNum", &QARV_PropDescription::iMaxNum),
                          qarvField("iInPack", &QARV_PropDescription::iInPack),
                          qarvField("iCanOpen", &QARV_PropDescription::iCanOpen),
                          qarvField("iCanPrecent", &QARV_PropDescription::iCanPrecent),
                          qarvField("iUseCDTime", &QARV_PropDescription::iUseCDTime),
                          qarvField("iUseLevelLimit", &QARV_PropDescription::iUseLevelLimit),
                          qarvField("strPropDepict", &QARV_PropDescription::strPropDepict),
                          qarvField("strPropPrompt", &QARV_PropDescription::strPropPrompt),
                          qarvField("iconName", &QARV_PropDescription::iconName)};
    }
};
