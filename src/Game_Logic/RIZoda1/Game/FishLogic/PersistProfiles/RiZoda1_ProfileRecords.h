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

using RiZoda1_ProfileRow = std::optional<std::vector<std::string>>;

// One member of a record, by name: the list the stored form and the script
// surface both read.
template <class C, class M>
struct RiZoda1_Field {
    const char* name;
    M C::*member;
};
template <class C, class M>
constexpr RiZoda1_Field<C, M> rizField(const char* name, M C::*member) {
    return {name, member};
}

struct RiZoda1_ActiveSkillAttribute {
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
        return std::tuple{rizField("m_iSkillType", &RiZoda1_ActiveSkillAttribute::m_iSkillType),
                          rizField("m_strSkillName", &RiZoda1_ActiveSkillAttribute::m_strSkillName),
                          rizField("m_listDes", &RiZoda1_ActiveSkillAttribute::m_listDes),
                          rizField("m_listEff", &RiZoda1_ActiveSkillAttribute::m_listEff),
                          rizField("m_iCdTime", &RiZoda1_ActiveSkillAttribute::m_iCdTime),
                          rizField("m_iDuration", &RiZoda1_ActiveSkillAttribute::m_iDuration),
                          rizField("m_iPrice", &RiZoda1_ActiveSkillAttribute::m_iPrice),
                          rizField("m_iPropId", &RiZoda1_ActiveSkillAttribute::m_iPropId),
                          rizField("m_iPrice2", &RiZoda1_ActiveSkillAttribute::m_iPrice2),
                          rizField("m_iCount2", &RiZoda1_ActiveSkillAttribute::m_iCount2),
                          rizField("m_iNeedVip", &RiZoda1_ActiveSkillAttribute::m_iNeedVip)};
    }
};

struct RiZoda1_PassiveSkillAttribute {
    int32_t m_iSkillType = 0;
    std::string m_strSkillName;
    std::vector<int32_t> m_listAddMaxHp;  // one value per level, as the three below
    std::vector<int32_t> m_listAddSkillTime;
    std::vector<int32_t> m_listShotReboundAddSpeed;
    std::vector<int32_t> m_listAddImmuneRate;
    std::vector<std::string> m_listDes;
    std::vector<std::string> m_listEff;

    static constexpr auto fields() {
        return std::tuple{rizField("m_iSkillType", &RiZoda1_PassiveSkillAttribute::m_iSkillType),
                          rizField("m_strSkillName", &RiZoda1_PassiveSkillAttribute::m_strSkillName),
                          rizField("m_listAddMaxHp", &RiZoda1_PassiveSkillAttribute::m_listAddMaxHp),
                          rizField("m_listAddSkillTime", &RiZoda1_PassiveSkillAttribute::m_listAddSkillTime),
                          rizField("m_listShotReboundAddSpeed", &RiZoda1_PassiveSkillAttribute::m_listShotReboundAddSpeed),
                          rizField("m_listAddImmuneRate", &RiZoda1_PassiveSkillAttribute::m_listAddImmuneRate),
                          rizField("m_listDes", &RiZoda1_PassiveSkillAttribute::m_listDes),
                          rizField("m_listEff", &RiZoda1_PassiveSkillAttribute::m_listEff)};
    }
};

struct RiZoda1_BetAttribute {
    int32_t shotType = 0;
    int64_t goldValue = 0;
    int32_t unlockNeedDiamod = 0;
    int64_t unlockAwardGold = 0;
    int32_t unlockLevel = 0;

    static constexpr auto fields() {
        return std::tuple{rizField("shotType", &RiZoda1_BetAttribute::shotType),
                          rizField("goldValue", &RiZoda1_BetAttribute::goldValue),
                          rizField("unlockNeedDiamod", &RiZoda1_BetAttribute::unlockNeedDiamod),
                          rizField("unlockAwardGold", &RiZoda1_BetAttribute::unlockAwardGold),
                          rizField("unlockLevel", &RiZoda1_BetAttribute::unlockLevel)};
    }
};

struct RiZoda1_LevelAttribute {
    int32_t level = 0;
    int64_t exp = 0;
    int64_t totalExp = 0;

    static constexpr auto fields() {
        return std::tuple{rizField("level", &RiZoda1_LevelAttribute::level),
                          rizField("exp", &RiZoda1_LevelAttribute::exp),
                          rizField("totalExp", &RiZoda1_LevelAttribute::totalExp)};
    }
};

struct RiZoda1_PackageAttribute {
    int32_t iPropID = 0;
    int32_t iPropNum = 0;

    static constexpr auto fields() {
        return std::tuple{rizField("iPropID", &RiZoda1_PackageAttribute::iPropID),
                          rizField("iPropNum", &RiZoda1_PackageAttribute::iPropNum)};
    }
};

struct RiZoda1_LevelPackAttribute {
    int32_t iLevel = 0;
    std::vector<RiZoda1_PackageAttribute> listPackageAttri;

    static constexpr auto fields() {
        return std::tuple{rizField("iLevel", &RiZoda1_LevelPackAttribute::iLevel),
                          rizField("listPackageAttri", &RiZoda1_LevelPackAttribute::listPackageAttri)};
    }
};

struct RiZoda1_LryAttribute {
    int32_t m_iLevl = 0;
    int32_t m_iNeedGoldNum = 0;
    std::vector<std::string> m_listPropsName;
    std::vector<int32_t> m_listPropsID;
    std::vector<int32_t> m_listPropsNum;

    static constexpr auto fields() {
        return std::tuple{rizField("m_iLevl", &RiZoda1_LryAttribute::m_iLevl),
                          rizField("m_iNeedGoldNum", &RiZoda1_LryAttribute::m_iNeedGoldNum),
                          rizField("m_listPropsName", &RiZoda1_LryAttribute::m_listPropsName),
                          rizField("m_listPropsID", &RiZoda1_LryAttribute::m_listPropsID),
                          rizField("m_listPropsNum", &RiZoda1_LryAttribute::m_listPropsNum)};
    }
};

struct RiZoda1_LryLevelAttribute {
    int32_t m_iFishNumNeedFirst = 0;
    int32_t m_iFishNumNeedMin = 0;
    int32_t m_iFishNumNeedMax = 0;
    int32_t m_iFishNumNeedAdd = 0;

    static constexpr auto fields() {
        return std::tuple{rizField("m_iFishNumNeedFirst", &RiZoda1_LryLevelAttribute::m_iFishNumNeedFirst),
                          rizField("m_iFishNumNeedMin", &RiZoda1_LryLevelAttribute::m_iFishNumNeedMin),
                          rizField("m_iFishNumNeedMax", &RiZoda1_LryLevelAttribute::m_iFishNumNeedMax),
                          rizField("m_iFishNumNeedAdd", &RiZoda1_LryLevelAttribute::m_iFishNumNeedAdd)};
    }
};

struct RiZoda1_TimeIntervalAttribute {
    std::string szStartTime;
    std::string szEndTime;

    static constexpr auto fields() {
        return std::tuple{rizField("szStartTime", &RiZoda1_TimeIntervalAttribute::szStartTime),
                          rizField("szEndTime", &RiZoda1_TimeIntervalAttribute::szEndTime)};
    }
};

struct RiZoda1_VipAttribute {
    int32_t iVipLevel = 0;
    int32_t iFuzhiNum = 0;
    int32_t iGunID = 0;
    int32_t iSkillId = 0;
    std::string szPrivilegeDes;
    std::string szMatchScoreDes;

    static constexpr auto fields() {
        return std::tuple{rizField("iVipLevel", &RiZoda1_VipAttribute::iVipLevel),
                          rizField("iFuzhiNum", &RiZoda1_VipAttribute::iFuzhiNum),
                          rizField("iGunID", &RiZoda1_VipAttribute::iGunID),
                          rizField("iSkillId", &RiZoda1_VipAttribute::iSkillId),
                          rizField("szPrivilegeDes", &RiZoda1_VipAttribute::szPrivilegeDes),
                          rizField("szMatchScoreDes", &RiZoda1_VipAttribute::szMatchScoreDes)};
    }
};

struct RiZoda1_SysBuyAttribute {
    int32_t m_iGoodsID = 0;
    int32_t m_iBuyPrice = 0;
    int32_t m_iBuyGroupNum = 0;

    void InitByConfig(const RiZoda1_ProfileRow& row);

    static constexpr auto fields() {
        return std::tuple{rizField("m_iGoodsID", &RiZoda1_SysBuyAttribute::m_iGoodsID),
                          rizField("m_iBuyPrice", &RiZoda1_SysBuyAttribute::m_iBuyPrice),
                          rizField("m_iBuyGroupNum", &RiZoda1_SysBuyAttribute::m_iBuyGroupNum)};
    }
};

struct RiZoda1_TaxRedFishPercentData {
    int32_t fishNum = 0;
    int32_t per = 0;  // percent

    void Init(const RiZoda1_ProfileRow& row);

    static constexpr auto fields() {
        return std::tuple{rizField("fishNum", &RiZoda1_TaxRedFishPercentData::fishNum),
                          rizField("per", &RiZoda1_TaxRedFishPercentData::per)};
    }
};

struct RiZoda1_ConfInfoMy {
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

    void Init(const RiZoda1_ProfileRow& row);
    std::string GetName() const { return name + std::to_string(count_Get); }

    static constexpr auto fields() {
        return std::tuple{rizField("id", &RiZoda1_ConfInfoMy::id),
                          rizField("name", &RiZoda1_ConfInfoMy::name),
                          rizField("typeBuy", &RiZoda1_ConfInfoMy::typeBuy),
                          rizField("price", &RiZoda1_ConfInfoMy::price),
                          rizField("count_Get", &RiZoda1_ConfInfoMy::count_Get),
                          rizField("count_Ex", &RiZoda1_ConfInfoMy::count_Ex),
                          rizField("name_Icon", &RiZoda1_ConfInfoMy::name_Icon),
                          rizField("pId", &RiZoda1_ConfInfoMy::pId),
                          rizField("times_Buy", &RiZoda1_ConfInfoMy::times_Buy)};
    }
};

struct RiZoda1_FishAttribute {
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
    void InitByConfig(const RiZoda1_ProfileRow& row);
    // Empty for an index outside the names.
    std::string GetFishName(int32_t index) const;
    // The localised "fish.speak." text of that entry; empty outside the list.
    std::string GetHitSpeakInfo(int32_t index) const;
    std::string GetDeadSpeakInfo(int32_t index) const;
    std::string GetNormalSpeakInfo(int32_t index) const;
    std::string GetNotHitSpeakInfo(int32_t) const { return {}; }

    static constexpr auto fields() {
        return std::tuple{rizField("m_iFishType", &RiZoda1_FishAttribute::m_iFishType),
                          rizField("m_iGoldNum", &RiZoda1_FishAttribute::m_iGoldNum),
                          rizField("m_listFishName", &RiZoda1_FishAttribute::m_listFishName),
                          rizField("m_iMusicDead", &RiZoda1_FishAttribute::m_iMusicDead),
                          rizField("m_iLayer", &RiZoda1_FishAttribute::m_iLayer),
                          rizField("m_rateNoHitSpeak", &RiZoda1_FishAttribute::m_rateNoHitSpeak),
                          rizField("m_NotHitSpeakInfo", &RiZoda1_FishAttribute::m_NotHitSpeakInfo),
                          rizField("m_rateHitSpeak", &RiZoda1_FishAttribute::m_rateHitSpeak),
                          rizField("m_rateDeadSpeak", &RiZoda1_FishAttribute::m_rateDeadSpeak),
                          rizField("m_rateNormalSpeak", &RiZoda1_FishAttribute::m_rateNormalSpeak),
                          rizField("m_listShot", &RiZoda1_FishAttribute::m_listShot),
                          rizField("m_listNet", &RiZoda1_FishAttribute::m_listNet),
                          rizField("m_listMusicSkill", &RiZoda1_FishAttribute::m_listMusicSkill),
                          rizField("rotation", &RiZoda1_FishAttribute::rotation),
                          rizField("m_iFishNameStrNum", &RiZoda1_FishAttribute::m_iFishNameStrNum),
                          rizField("m_hitSpeakInfoStrNum", &RiZoda1_FishAttribute::m_hitSpeakInfoStrNum),
                          rizField("m_deadSpeakInfoStrNum", &RiZoda1_FishAttribute::m_deadSpeakInfoStrNum),
                          rizField("m_NotHitSpeakInfoStrNum", &RiZoda1_FishAttribute::m_NotHitSpeakInfoStrNum),
                          rizField("m_normalSpeakInfoStrNum", &RiZoda1_FishAttribute::m_normalSpeakInfoStrNum),
                          rizField("m_headCode", &RiZoda1_FishAttribute::m_headCode),
                          rizField("chuansong_Scale", &RiZoda1_FishAttribute::chuansong_Scale),
                          rizField("chuansong_OffX", &RiZoda1_FishAttribute::chuansong_OffX)};
    }
};

enum class RiZoda1_PropType : int32_t {
    Type_Common = 0,
    Type_Gun = 1,
    Type_ForgeMaterial = 2,
    Type_CrystalEssence = 3,
    Type_MatchTicket = 4,
    Type_FishCd = 5,
};

struct RiZoda1_PropDescription {
    int32_t iPropID = 0;
    RiZoda1_PropType iPropType = RiZoda1_PropType::Type_Common;
    int32_t iMaxNum = 0;
    int32_t iInPack = 0;
    int32_t iCanOpen = 0;
    int32_t iCanPrecent = 0;
    int32_t iUseCDTime = 0;  // ms
    int32_t iUseLevelLimit = 0;
    std::array<std::string, 5> strPropDepict;  // the name, then description lines
    std::string strPropPrompt;                 // shown when the prop is first received
    std::string iconName;

    void InitByConfig(const RiZoda1_ProfileRow& row);
    const std::string& GetPropName() const { return strPropDepict[0]; }
    // Empty outside 0..4.
    std::string GetNoteByIndex(int32_t index) const;
    std::string GetAllNote() const;
    const std::string& GetNote_FirstGet() const { return strPropPrompt; }

    static constexpr auto fields() {
        return std::tuple{rizField("iPropID", &RiZoda1_PropDescription::iPropID),
                          rizField("iPropType", &RiZoda1_PropDescription::iPropType),
                          rizField("iMaxNum", &RiZoda1_PropDescription::iMaxNum),
                          rizField("iInPack", &RiZoda1_PropDescription::iInPack),
                          rizField("iCanOpen", &RiZoda1_PropDescription::iCanOpen),
                          rizField("iCanPrecent", &RiZoda1_PropDescription::iCanPrecent),
                          rizField("iUseCDTime", &RiZoda1_PropDescription::iUseCDTime),
                          rizField("iUseLevelLimit", &RiZoda1_PropDescription::iUseLevelLimit),
                          rizField("strPropDepict", &RiZoda1_PropDescription::strPropDepict),
                          rizField("strPropPrompt", &RiZoda1_PropDescription::strPropPrompt),
                          rizField("iconName", &RiZoda1_PropDescription::iconName)};
    }
};
