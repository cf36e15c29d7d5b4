/*
 * Holds a fishing game's configuration as plain value records that can list their own members.
 * Values arrive either from a row of column texts, for the records that have a row reader, or from
 * stored JSON by way of the member lists. FishPersistData gathers many of these records behind
 * shared pointers, and profile classes such as FishLryProfiles then answer lookups from those same
 * objects, so a change to a shared record is seen by every holder. The records do little checking
 * of their own: ordering, numbering and matching list lengths are up to the data and the classes
 * that read it.
 */
#pragma once
// The records a fishing game's profiles hold: skills, bets, levels, gift
// packs, lottery, VIP, shop articles, purchasable items, fish rows and prop
// descriptions. Rows come in as column texts (tab-split, empty columns
// dropped); in a list column "|" separates pieces and "0" is the empty list.
// A column that is no number throws std::invalid_argument, a row too short
// for the columns read std::out_of_range; the record keeps what was read.
//
// Each game names the records with its traits (so that each game's script
// types stay its own):
//   Tools             splitStr and splitStrToIntArr of a list column
//   FishText          the type of a fish row's name key and head code
//   kPortalScale      the portal scale of a fish row without one
//   kZeroIconIsEmpty  whether a prop's icon column "0" reads as no icon
// The members defined out of line are in FishProfileRecordsImpl.h, instantiated
// by each game.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using FishProfileRow = std::optional<std::vector<std::string>>;

// One member of a record, by name: the list the stored form and the script
// surface both read.
template <class C, class M>
struct FishField {
    // Borrowed, not copied: the text must outlive the entry. The lists below pass string literals,
    // which last for the whole run.
    const char* name;
    M C::*member;
};
// Deduces the record and member types from the pointer, so callers write only the name and the
// address. Entries for members of different types are different types themselves, which is why the
// lists below are tuples and not arrays.
template <class C, class M>
constexpr FishField<C, M> fishField(const char* name, M C::*member) {
    return {name, member};
}

// Game is not used by any member here; it only makes the record a separate type for each game, so
// that two games can register their own script classes. The same holds for the other records that
// never mention Game in their members.
template <class Game>
struct FishActiveSkillAttribute {
    int32_t m_iSkillType = 0;
    std::string m_strSkillName;
    std::vector<std::string> m_listDes;
    std::vector<std::string> m_listEff;
    int32_t m_iCdTime = 0;
    // A seat counts its running skills in 50 ms frames, so 10 seconds here correspond to 200
    // frames there.
    int32_t m_iDuration = 0;  // seconds
    int32_t m_iPrice = 0;
    int32_t m_iPropId = 0;
    int32_t m_iPrice2 = 0;
    int32_t m_iCount2 = 0;
    int32_t m_iNeedVip = 0;

    // The text and the member pointer are independent: a member can be renamed in C++ while its
    // old text keeps stored data and scripts working. A member left out of this list is not
    // offered to scripts by fish_binding::record, and it is missing from the stored form. The
    // addresses can be taken here because the class counts as complete inside a member function's
    // body.
    static constexpr auto fields() {
        return std::tuple{fishField("m_iSkillType", &FishActiveSkillAttribute::m_iSkillType),
                          fishField("m_strSkillName", &FishActiveSkillAttribute::m_strSkillName),
                          fishField("m_listDes", &FishActiveSkillAttribute::m_listDes),
                          fishField("m_listEff", &FishActiveSkillAttribute::m_listEff),
                          fishField("m_iCdTime", &FishActiveSkillAttribute::m_iCdTime),
                          fishField("m_iDuration", &FishActiveSkillAttribute::m_iDuration),
                          fishField("m_iPrice", &FishActiveSkillAttribute::m_iPrice),
                          fishField("m_iPropId", &FishActiveSkillAttribute::m_iPropId),
                          fishField("m_iPrice2", &FishActiveSkillAttribute::m_iPrice2),
                          fishField("m_iCount2", &FishActiveSkillAttribute::m_iCount2),
                          fishField("m_iNeedVip", &FishActiveSkillAttribute::m_iNeedVip)};
    }
};

template <class Game>
struct FishPassiveSkillAttribute {
    int32_t m_iSkillType = 0;
    std::string m_strSkillName;
    // The record does not tie the four per-level lists to one length, so an index has to be
    // checked against the very list it is used on.
    std::vector<int32_t> m_listAddMaxHp;  // one value per level, as the three below
    std::vector<int32_t> m_listAddSkillTime;
    std::vector<int32_t> m_listShotReboundAddSpeed;
    std::vector<int32_t> m_listAddImmuneRate;
    std::vector<std::string> m_listDes;
    std::vector<std::string> m_listEff;

    static constexpr auto fields() {
        return std::tuple{fishField("m_iSkillType", &FishPassiveSkillAttribute::m_iSkillType),
                          fishField("m_strSkillName", &FishPassiveSkillAttribute::m_strSkillName),
                          fishField("m_listAddMaxHp", &FishPassiveSkillAttribute::m_listAddMaxHp),
                          fishField("m_listAddSkillTime", &FishPassiveSkillAttribute::m_listAddSkillTime),
                          fishField("m_listShotReboundAddSpeed", &FishPassiveSkillAttribute::m_listShotReboundAddSpeed),
                          fishField("m_listAddImmuneRate", &FishPassiveSkillAttribute::m_listAddImmuneRate),
                          fishField("m_listDes", &FishPassiveSkillAttribute::m_listDes),
                          fishField("m_listEff", &FishPassiveSkillAttribute::m_listEff)};
    }
};

// The record does not know its own bet index: that is its position in m_listBetInfo. Reordering or
// inserting entries therefore changes which bet an index held by a seat refers to.
template <class Game>
struct FishBetAttribute {
    int32_t shotType = 0;
    // 64 bits wide, as the seat's bet values are; narrowing it to int32_t would cut off large
    // bets.
    int64_t goldValue = 0;
    int32_t unlockNeedDiamod = 0;
    int64_t unlockAwardGold = 0;
    int32_t unlockLevel = 0;

    static constexpr auto fields() {
        return std::tuple{fishField("shotType", &FishBetAttribute::shotType),
                          fishField("goldValue", &FishBetAttribute::goldValue),
                          fishField("unlockNeedDiamod", &FishBetAttribute::unlockNeedDiamod),
                          fishField("unlockAwardGold", &FishBetAttribute::unlockAwardGold),
                          fishField("unlockLevel", &FishBetAttribute::unlockLevel)};
    }
};

template <class Game>
struct FishLevelAttribute {
    // The level list starts at level 1, so level 5 is expected at position 4. The number is stored
    // here as well, and nothing in the record keeps the two in step.
    int32_t level = 0;
    int64_t exp = 0;
    int64_t totalExp = 0;

    static constexpr auto fields() {
        return std::tuple{fishField("level", &FishLevelAttribute::level),
                          fishField("exp", &FishLevelAttribute::exp),
                          fishField("totalExp", &FishLevelAttribute::totalExp)};
    }
};

// Also used by value inside FishLevelPackAttribute, so it has to be defined before that record.
template <class Game>
struct FishPackageAttribute {
    int32_t iPropID = 0;
    int32_t iPropNum = 0;

    static constexpr auto fields() {
        return std::tuple{fishField("iPropID", &FishPackageAttribute::iPropID),
                          fishField("iPropNum", &FishPackageAttribute::iPropNum)};
    }
};

template <class Game>
struct FishLevelPackAttribute {
    int32_t iLevel = 0;
    // Held by value, unlike the shared pointers of the first-package list: entries cannot be null,
    // and copying a level pack copies its props too.
    std::vector<FishPackageAttribute<Game>> listPackageAttri;

    static constexpr auto fields() {
        return std::tuple{fishField("iLevel", &FishLevelPackAttribute::iLevel),
                          fishField("listPackageAttri", &FishLevelPackAttribute::listPackageAttri)};
    }
};

template <class Game>
struct FishLryAttribute {
    // The key of the lottery ladder, which counts from 0 without gaps. A missing number cuts off
    // every level after it, and a repeated one either fails the hand-over or is skipped, depending
    // on the game's kRepeatFails.
    int32_t m_iLevl = 0;
    // Reaching the amount exactly is enough. With 100 for level 0 and 500 for level 1, 99 gold
    // gives -1, 499 gives 0 and 500 gives 1. The amounts must rise with the level, because the
    // search stops at the first one not covered: with 100, 500, 300, a player with 400 gold stays
    // at level 0.
    int32_t m_iNeedGoldNum = 0;
    // This list and the two after it are separate vectors, and nothing in the record checks that
    // they have the same length.
    std::vector<std::string> m_listPropsName;
    std::vector<int32_t> m_listPropsID;
    std::vector<int32_t> m_listPropsNum;

    static constexpr auto fields() {
        return std::tuple{fishField("m_iLevl", &FishLryAttribute::m_iLevl),
                          fishField("m_iNeedGoldNum", &FishLryAttribute::m_iNeedGoldNum),
                          fishField("m_listPropsName", &FishLryAttribute::m_listPropsName),
                          fishField("m_listPropsID", &FishLryAttribute::m_listPropsID),
                          fishField("m_listPropsNum", &FishLryAttribute::m_listPropsNum)};
    }
};

// FishLryProfiles copies this record whole when it takes the data over, so later changes to the
// original do not reach the ladder until ParseConf runs again.
template <class Game>
struct FishLryLevelAttribute {
    int32_t m_iFishNumNeedFirst = 0;
    int32_t m_iFishNumNeedMin = 0;
    int32_t m_iFishNumNeedMax = 0;
    int32_t m_iFishNumNeedAdd = 0;

    static constexpr auto fields() {
        return std::tuple{fishField("m_iFishNumNeedFirst", &FishLryLevelAttribute::m_iFishNumNeedFirst),
                          fishField("m_iFishNumNeedMin", &FishLryLevelAttribute::m_iFishNumNeedMin),
                          fishField("m_iFishNumNeedMax", &FishLryLevelAttribute::m_iFishNumNeedMax),
                          fishField("m_iFishNumNeedAdd", &FishLryLevelAttribute::m_iFishNumNeedAdd)};
    }
};

// Both times are kept as the texts they came in; the record neither parses them nor checks that
// the start lies before the end.
template <class Game>
struct FishTimeIntervalAttribute {
    std::string szStartTime;
    std::string szEndTime;

    static constexpr auto fields() {
        return std::tuple{fishField("szStartTime", &FishTimeIntervalAttribute::szStartTime),
                          fishField("szEndTime", &FishTimeIntervalAttribute::szEndTime)};
    }
};

// Has no row reader of its own, so its members are filled from outside, one by one or through
// fields().
template <class Game>
struct FishVipAttribute {
    int32_t iVipLevel = 0;
    int32_t iFuzhiNum = 0;
    int32_t iGunID = 0;
    int32_t iSkillId = 0;
    std::string szPrivilegeDes;
    std::string szMatchScoreDes;

    static constexpr auto fields() {
        return std::tuple{fishField("iVipLevel", &FishVipAttribute::iVipLevel),
                          fishField("iFuzhiNum", &FishVipAttribute::iFuzhiNum),
                          fishField("iGunID", &FishVipAttribute::iGunID),
                          fishField("iSkillId", &FishVipAttribute::iSkillId),
                          fishField("szPrivilegeDes", &FishVipAttribute::szPrivilegeDes),
                          fishField("szMatchScoreDes", &FishVipAttribute::szMatchScoreDes)};
    }
};

template <class Game>
struct FishSysBuyAttribute {
    int32_t m_iGoodsID = 0;
    int32_t m_iBuyPrice = 0;
    int32_t m_iBuyGroupNum = 0;

    // Empty columns are dropped before a row arrives, which moves the later ones forward: a line
    // with 7, an empty column and 5 comes in as two columns, with the 5 at index 1 and not 2. An
    // unused column in the source therefore needs a filler value.
    void InitByConfig(const FishProfileRow& row);

    static constexpr auto fields() {
        return std::tuple{fishField("m_iGoodsID", &FishSysBuyAttribute::m_iGoodsID),
                          fishField("m_iBuyPrice", &FishSysBuyAttribute::m_iBuyPrice),
                          fishField("m_iBuyGroupNum", &FishSysBuyAttribute::m_iBuyGroupNum)};
    }
};

template <class Game>
struct FishTaxRedFishPercentData {
    int32_t fishNum = 0;
    // A whole number of percent: 25 stands for a quarter, and fractions of a percent cannot be
    // stored.
    int32_t per = 0;  // percent

    void Init(const FishProfileRow& row);

    static constexpr auto fields() {
        return std::tuple{fishField("fishNum", &FishTaxRedFishPercentData::fishNum),
                          fishField("per", &FishTaxRedFishPercentData::per)};
    }
};

template <class Game>
struct FishConfInfoMy {
    // The values are written out because the number itself is the data; renumbering would change
    // the meaning of existing rows. One byte can also hold numbers above 3, which a cast would let
    // through without matching any enumerator.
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

    void Init(const FishProfileRow& row);
    // Joins name and amount with no space between: "Gold" with a count_Get of 50 gives "Gold50",
    // and a count of 0 still shows as "Gold0". The stored name stays as it is.
    std::string GetName() const { return name + std::to_string(count_Get); }

    static constexpr auto fields() {
        return std::tuple{fishField("id", &FishConfInfoMy::id),
                          fishField("name", &FishConfInfoMy::name),
                          fishField("typeBuy", &FishConfInfoMy::typeBuy),
                          fishField("price", &FishConfInfoMy::price),
                          fishField("count_Get", &FishConfInfoMy::count_Get),
                          fishField("count_Ex", &FishConfInfoMy::count_Ex),
                          fishField("name_Icon", &FishConfInfoMy::name_Icon),
                          fishField("pId", &FishConfInfoMy::pId),
                          fishField("times_Buy", &FishConfInfoMy::times_Buy)};
    }
};

template <class Game>
struct FishKindAttribute {
    int32_t m_iFishType = 0;
    int32_t m_iGoldNum = 0;
    // GetFishName answers with an empty text for an index past the end, so a row with fewer
    // languages than the game does not fail the lookup.
    std::vector<std::string> m_listFishName;  // by language index
    // Absent and empty are different states: scripts read an absent text as nil, and assigning nil
    // makes it absent again.
    std::optional<std::string> m_iMusicDead;
    int32_t m_iLayer = 0;
    // In a list column "3|5" adds 3 and 5, while "0" adds nothing. A list holding just the number
    // 0 therefore cannot be written in a row.
    std::vector<int32_t> m_rateNoHitSpeak;
    std::vector<std::string> m_NotHitSpeakInfo;
    std::vector<int32_t> m_rateHitSpeak;
    std::vector<int32_t> m_rateDeadSpeak;
    std::vector<int32_t> m_rateNormalSpeak;
    std::vector<int32_t> m_listShot;
    std::vector<int32_t> m_listNet;
    std::vector<int32_t> m_listMusicSkill;
    // Starts at 1, not 0 like the other whole numbers here, so a record that no row has filled
    // already reads as 1.
    int32_t rotation = 1;
    // The game chooses this type and that of m_headCode, so shared code must not assume a plain
    // string. With std::optional, the script binding switches to its nil handling by itself.
    typename Game::FishText m_iFishNameStrNum;
    std::vector<std::string> m_hitSpeakInfoStrNum;
    std::vector<std::string> m_deadSpeakInfoStrNum;
    std::vector<std::string> m_NotHitSpeakInfoStrNum;
    std::vector<std::string> m_normalSpeakInfoStrNum;
    typename Game::FishText m_headCode;
    // Scale and x offset of the portal effect; the game's default unless the row
    // has 21 columns.
    float chuansong_Scale = Game::kPortalScale;
    // Zero in every game; only the scale above has a default that differs from game to game.
    float chuansong_OffX = 0.0f;

    // List columns append: a row read twice into one record doubles them.
    void InitByConfig(const FishProfileRow& row);
    // Empty for an index outside the names.
    std::string GetFishName(int32_t index) const;
    // The localised "fish.speak." text of that entry; empty outside the list.
    std::string GetHitSpeakInfo(int32_t index) const;
    std::string GetDeadSpeakInfo(int32_t index) const;
    std::string GetNormalSpeakInfo(int32_t index) const;
    std::string GetNotHitSpeakInfo(int32_t) const { return {}; }

    static constexpr auto fields() {
        return std::tuple{fishField("m_iFishType", &FishKindAttribute::m_iFishType),
                          fishField("m_iGoldNum", &FishKindAttribute::m_iGoldNum),
                          fishField("m_listFishName", &FishKindAttribute::m_listFishName),
                          fishField("m_iMusicDead", &FishKindAttribute::m_iMusicDead),
                          fishField("m_iLayer", &FishKindAttribute::m_iLayer),
                          fishField("m_rateNoHitSpeak", &FishKindAttribute::m_rateNoHitSpeak),
                          fishField("m_NotHitSpeakInfo", &FishKindAttribute::m_NotHitSpeakInfo),
                          fishField("m_rateHitSpeak", &FishKindAttribute::m_rateHitSpeak),
                          fishField("m_rateDeadSpeak", &FishKindAttribute::m_rateDeadSpeak),
                          fishField("m_rateNormalSpeak", &FishKindAttribute::m_rateNormalSpeak),
                          fishField("m_listShot", &FishKindAttribute::m_listShot),
                          fishField("m_listNet", &FishKindAttribute::m_listNet),
                          fishField("m_listMusicSkill", &FishKindAttribute::m_listMusicSkill),
                          fishField("rotation", &FishKindAttribute::rotation),
                          fishField("m_iFishNameStrNum", &FishKindAttribute::m_iFishNameStrNum),
                          fishField("m_hitSpeakInfoStrNum", &FishKindAttribute::m_hitSpeakInfoStrNum),
                          fishField("m_deadSpeakInfoStrNum", &FishKindAttribute::m_deadSpeakInfoStrNum),
                          fishField("m_NotHitSpeakInfoStrNum", &FishKindAttribute::m_NotHitSpeakInfoStrNum),
                          fishField("m_normalSpeakInfoStrNum", &FishKindAttribute::m_normalSpeakInfoStrNum),
                          fishField("m_headCode", &FishKindAttribute::m_headCode),
                          fishField("chuansong_Scale", &FishKindAttribute::chuansong_Scale),
                          fishField("chuansong_OffX", &FishKindAttribute::chuansong_OffX)};
    }
};

// Wraps the enum in a template so that each game gets a distinct type: a prop type of one game
// cannot be assigned to that of another without a cast.
template <class Game>
struct FishPropTypes {
    enum class Type : int32_t {
        Type_Common = 0,
        Type_Gun = 1,
        Type_ForgeMaterial = 2,
        Type_CrystalEssence = 3,
        Type_MatchTicket = 4,
        Type_FishCd = 5,
        };
};
// The compiler cannot deduce Game from a parameter written as FishPropType<Game>, so a function
// template taking one needs the game named explicitly or deduced from another argument.
template <class Game>
using FishPropType = typename FishPropTypes<Game>::Type;

template <class Game>
struct FishPropDescription {
    int32_t iPropID = 0;
    FishPropType<Game> iPropType = FishPropType<Game>::Type_Common;
    int32_t iMaxNum = 0;
    int32_t iInPack = 0;
    int32_t iCanOpen = 0;
    int32_t iCanPrecent = 0;
    // Milliseconds, whereas the duration of an active skill is in seconds: 3000 here is as long as
    // 3 there.
    int32_t iUseCDTime = 0;  // ms
    int32_t iUseLevelLimit = 0;
    // All five slots exist even when a row fills fewer; the rest are empty texts. Scripts get a
    // copy of them as a list and cannot write to it.
    std::array<std::string, 5> strPropDepict;  // the name, then description lines
    std::string strPropPrompt;                 // shown when the prop is first received
    std::string iconName;

    void InitByConfig(const FishProfileRow& row);
    // Slot 0 exists in every record, so this needs no check and gives an empty text before a row
    // is read. The reference is good only as long as the record lives.
    const std::string& GetPropName() const { return strPropDepict[0]; }
    // Empty outside 0..4.
    std::string GetNoteByIndex(int32_t index) const;
    std::string GetAllNote() const;
    const std::string& GetNote_FirstGet() const { return strPropPrompt; }

    // Order matters for the stored form, which follows this list; the getters above are not part
    // of it.
    static constexpr auto fields() {
        return std::tuple{fishField("iPropID", &FishPropDescription::iPropID),
                          fishField("iPropType", &FishPropDescription::iPropType),
                          fishField("iMaxNum", &FishPropDescription::iMaxNum),
                          fishField("iInPack", &FishPropDescription::iInPack),
                          fishField("iCanOpen", &FishPropDescription::iCanOpen),
                          fishField("iCanPrecent", &FishPropDescription::iCanPrecent),
                          fishField("iUseCDTime", &FishPropDescription::iUseCDTime),
                          fishField("iUseLevelLimit", &FishPropDescription::iUseLevelLimit),
                          fishField("strPropDepict", &FishPropDescription::strPropDepict),
                          fishField("strPropPrompt", &FishPropDescription::strPropPrompt),
                          fishField("iconName", &FishPropDescription::iconName)};
    }
};
