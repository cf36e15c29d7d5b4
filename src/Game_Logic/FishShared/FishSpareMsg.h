/*
 * Plain data records that carry their own description. Beside its members, a described record
 * holds a static name and a fields() tuple pairing each member's name with a pointer to it, so
 * generic code can walk the record without knowing its type. The prefix parameter enters only the
 * name and makes each game's record a distinct type; the layout does not depend on it. A
 * static_assert after each described record pins the size XConvert computes, alignment gaps
 * included, so a changed size stops the build. The last two structs are bare in-memory data with
 * no name, tuple or size check.
 */
#pragma once
// Table records the fishing games lay out alike and the client neither sends
// nor handles today: their layouts only, so scripts can read and build them.
// Each game names them with its prefix (By_BrokeReq = fish_msg::BrokeReq<"By_">),
// which also names the record in logs and script errors.
#include "Game_Logic/FishShared/FishRecordName.h"
#include "PexaBase5/XConvert.h"

namespace fish_msg {

// The prefix is a non-type template parameter given as a string literal, which needs C++20. Two
// games' records are therefore unrelated types even though their bytes agree, and one does not
// convert to the other by itself.
template <FishRecordPrefix P>
struct BrokeReq {
    // The quoted text is separate from the struct's identifier, so renaming the struct leaves the
    // name in logs and scripts as it was; change both together. Being static, it adds nothing to
    // the object's size.
    static constexpr const char* recordName = fishRecordName<P, "BrokeReq">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    // Lists the members in declaration order. A member left out here still takes space in the
    // struct but stays invisible to code that walks the tuple, so a new member needs an entry at
    // the matching place. Inside the template BrokeReq means the instance for the current prefix,
    // so the pointers fit that game's type.
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &BrokeReq::cMsgType),
                          field("cPos", &BrokeReq::cPos)};
    }
};
// One check with an empty prefix covers every game, since no member's type depends on the prefix.
// It guards the size only: swapping the two bytes would still give 2 and pass, so the order has to
// be kept by hand.
static_assert(XConvert::GetObjectSize<BrokeReq<"">>() == 2);

// The four single bytes fill offsets 0 to 3 and the two 16-bit values follow at 4 and 6, which
// gives 8 without any gap.
template <FishRecordPrefix P>
struct BuyPropReq {
    static constexpr const char* recordName = fishRecordName<P, "BuyPropReq">;
    uint8_t cMsgType = 0;
    uint8_t cErrorType = 0;
    uint8_t cPos = 0;
    // One byte wide in spite of the us in its name, so it holds at most 255; widening it to 16
    // bits would shift what follows and change the size to 10.
    uint8_t usBuyPropNum = 0;
    uint16_t usBuyPropID = 0;
    uint16_t usCostMy = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &BuyPropReq::cMsgType),
                          field("cErrorType", &BuyPropReq::cErrorType),
                          field("cPos", &BuyPropReq::cPos),
                          field("usBuyPropNum", &BuyPropReq::usBuyPropNum),
                          field("usBuyPropID", &BuyPropReq::usBuyPropID),
                          field("usCostMy", &BuyPropReq::usCostMy)};
    }
};
static_assert(XConvert::GetObjectSize<BuyPropReq<"">>() == 8);

template <FishRecordPrefix P>
struct ChangeBetReq {
    static constexpr const char* recordName = fishRecordName<P, "ChangeBetReq">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    // Four bytes wide in spite of the c in its name. It must start on a multiple of 4, so offsets
    // 2 and 3 are a gap and the record takes 1 + 1 + 2 + 4 = 8 bytes, not 6.
    uint32_t cBetValue = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &ChangeBetReq::cMsgType),
                          field("cPos", &ChangeBetReq::cPos),
                          field("cBetValue", &ChangeBetReq::cBetValue)};
    }
};
static_assert(XConvert::GetObjectSize<ChangeBetReq<"">>() == 8);

// Has no gaps: 1 + 1 + 2 bytes, two arrays of 8 bytes each and a 4-byte value make 24.
template <FishRecordPrefix P>
struct CurrentPlayerLevel {
    static constexpr const char* recordName = fishRecordName<P, "CurrentPlayerLevel">;
    uint8_t cMsgType = 0;
    uint8_t cPlayerPos = 0;
    uint16_t iPlayerLevel = 0;
    // IDs and counts are two separate arrays, not an array of pairs: the four IDs lie at offsets 4
    // to 11 and the four counts at 12 to 19. Turning them into pairs would keep the size at 24, so
    // the assert would not notice the changed layout.
    FixedArray<uint16_t, 4> sPresentPropID;
    FixedArray<uint16_t, 4> sPresentPropNum;
    // Signed, unlike the other numbers of this record, so it can go below zero and tops out at
    // 2147483647.
    int32_t iPlayerExp = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &CurrentPlayerLevel::cMsgType),
                          field("cPlayerPos", &CurrentPlayerLevel::cPlayerPos),
                          field("iPlayerLevel", &CurrentPlayerLevel::iPlayerLevel),
                          field("sPresentPropID", &CurrentPlayerLevel::sPresentPropID),
                          field("sPresentPropNum", &CurrentPlayerLevel::sPresentPropNum),
                          field("iPlayerExp", &CurrentPlayerLevel::iPlayerExp)};
    }
};
static_assert(XConvert::GetObjectSize<CurrentPlayerLevel<"">>() == 24);

// Also the table's local fish-state data.
template <FishRecordPrefix P>
struct FishStatusAppearNoticeDef {
    static constexpr const char* recordName = fishRecordName<P, "FishStatusAppearNoticeDef">;
    uint8_t cMsgType = 0;
    // Mask with 0x7F to get the count and test 0x80 for the unit: 0x85 is 5 with the minutes bit
    // set, 0x05 is 5 without it. The count can't exceed 127, as 128 would set the unit bit and
    // leave a count of 0.
    uint8_t cContinuedTime = 0;  // bits 0-6 count, bit 7 minutes
    uint8_t cSubID = 0;
    // Aligned to 4, so one unused byte follows cSubID at offset 3: 3 + 1 + 4 + 4 = 12. Another
    // single byte placed there would not change the asserted size.
    uint32_t iMainID = 0;
    uint32_t iExtraData = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &FishStatusAppearNoticeDef::cMsgType),
                          field("cContinuedTime", &FishStatusAppearNoticeDef::cContinuedTime),
                          field("cSubID", &FishStatusAppearNoticeDef::cSubID),
                          field("iMainID", &FishStatusAppearNoticeDef::iMainID),
                          field("iExtraData", &FishStatusAppearNoticeDef::iExtraData)};
    }
};
static_assert(XConvert::GetObjectSize<FishStatusAppearNoticeDef<"">>() == 12);

// Not a shortened copy of the appear notice: the second byte has another meaning, and there is no
// iExtraData. Offsets of cSubID (2) and iMainID (4) do agree between the two.
template <FishRecordPrefix P>
struct FishStatusDisappearNoticeDef {
    static constexpr const char* recordName = fishRecordName<P, "FishStatusDisappearNoticeDef">;
    uint8_t cMsgType = 0;
    uint8_t cRemoveFishSpeStatus = 0;
    uint8_t cSubID = 0;
    uint32_t iMainID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &FishStatusDisappearNoticeDef::cMsgType),
                          field("cRemoveFishSpeStatus", &FishStatusDisappearNoticeDef::cRemoveFishSpeStatus),
                          field("cSubID", &FishStatusDisappearNoticeDef::cSubID),
                          field("iMainID", &FishStatusDisappearNoticeDef::iMainID)};
    }
};
static_assert(XConvert::GetObjectSize<FishStatusDisappearNoticeDef<"">>() == 8);

template <FishRecordPrefix P>
struct ForbidRandSwatchCreateFish {
    static constexpr const char* recordName = fishRecordName<P, "ForbidRandSwatchCreateFish">;
    uint8_t cMsgType = 0;
    // All ten slots are present whatever the number of types in use, so a reader has to skip the
    // zeros, and 0 can't stand for a fish type here. The 16-bit entries start at offset 2 after
    // one gap byte, giving 1 + 1 + 20 = 22.
    FixedArray<uint16_t, 10> usFishType;  // 0 = empty slot
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &ForbidRandSwatchCreateFish::cMsgType),
                          field("usFishType", &ForbidRandSwatchCreateFish::usFishType)};
    }
};
static_assert(XConvert::GetObjectSize<ForbidRandSwatchCreateFish<"">>() == 22);

// Shares its first four bytes, names included, with UdpLryCdReq, but the two part after that: this
// one goes on with three unsigned 32-bit values and takes 16 bytes instead of 12.
template <FishRecordPrefix P>
struct LryChooseReq {
    static constexpr const char* recordName = fishRecordName<P, "LryChooseReq">;
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint8_t cLryResult = 0;
    uint8_t cNeedFish = 0;
    uint32_t uiCurPoolAwardNum = 0;
    uint32_t uiPropID = 0;
    uint32_t uiPropNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &LryChooseReq::cMsgType),
                          field("cPosResult", &LryChooseReq::cPosResult),
                          field("cLryResult", &LryChooseReq::cLryResult),
                          field("cNeedFish", &LryChooseReq::cNeedFish),
                          field("uiCurPoolAwardNum", &LryChooseReq::uiCurPoolAwardNum),
                          field("uiPropID", &LryChooseReq::uiPropID),
                          field("uiPropNum", &LryChooseReq::uiPropNum)};
    }
};
static_assert(XConvert::GetObjectSize<LryChooseReq<"">>() == 16);

template <FishRecordPrefix P>
struct LryReq {
    static constexpr const char* recordName = fishRecordName<P, "LryReq">;
    uint8_t cMsgType = 0;
    uint8_t cAwardLvl = 0;
    // Filler that is still part of the layout and of the tuple. Without it the record would shrink
    // from 4 bytes to 2 and scripts would lose the name.
    uint16_t usUnUsed = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &LryReq::cMsgType),
                          field("cAwardLvl", &LryReq::cAwardLvl),
                          field("usUnUsed", &LryReq::usUnUsed)};
    }
};
static_assert(XConvert::GetObjectSize<LryReq<"">>() == 4);

template <FishRecordPrefix P>
struct MissionFinishNotice {
    static constexpr const char* recordName = fishRecordName<P, "MissionFinishNotice">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint16_t iWeaponID = 0;
    // Unsigned here, while the field of the same name in MissionStartNotice is signed; a negative
    // value copied over from there turns into a very large one.
    uint32_t iRewardGoldNum = 0;
    uint32_t iRewardExpValue = 0;
    FixedArray<uint16_t, 2> sPropID;
    FixedArray<uint16_t, 2> sPropNum;
    // The last data byte sits at offset 20, so the data ends after 21 bytes, and the struct is
    // padded to 24 to keep its 4-byte alignment. Up to three more single bytes could follow
    // without tripping the size check.
    uint8_t cResultFlag = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &MissionFinishNotice::cMsgType),
                          field("cPos", &MissionFinishNotice::cPos),
                          field("iWeaponID", &MissionFinishNotice::iWeaponID),
                          field("iRewardGoldNum", &MissionFinishNotice::iRewardGoldNum),
                          field("iRewardExpValue", &MissionFinishNotice::iRewardExpValue),
                          field("sPropID", &MissionFinishNotice::sPropID),
                          field("sPropNum", &MissionFinishNotice::sPropNum),
                          field("cResultFlag", &MissionFinishNotice::cResultFlag)};
    }
};
static_assert(XConvert::GetObjectSize<MissionFinishNotice<"">>() == 24);

// Every member falls on its natural alignment, so there is no gap: 4 single bytes, 4 for the time
// limit, 4 + 8 for the two goal arrays, 4 for gold, 4 + 4 for the prop arrays and 4 for the frame
// index make 36.
template <FishRecordPrefix P>
struct MissionStartNotice {
    static constexpr const char* recordName = fishRecordName<P, "MissionStartNotice">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cMissionType = 0;
    uint8_t cMissionID = 0;
    uint32_t iTimeLimit = 0;
    // Byte-sized entries beside the 16-bit entries of the next array: both have four elements, but
    // a number here can't exceed 255.
    FixedArray<uint8_t, 4> cKillNumOrCollectNum;
    FixedArray<uint16_t, 4> sKillTypeOrCollectPropID;
    int32_t iRewardGoldNum = 0;
    FixedArray<uint16_t, 2> iPropID;
    FixedArray<uint16_t, 2> iPropNum;
    int32_t iStartTaskTollFrameIndex = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &MissionStartNotice::cMsgType),
                          field("cPos", &MissionStartNotice::cPos),
                          field("cMissionType", &MissionStartNotice::cMissionType),
                          field("cMissionID", &MissionStartNotice::cMissionID),
                          field("iTimeLimit", &MissionStartNotice::iTimeLimit),
                          field("cKillNumOrCollectNum", &MissionStartNotice::cKillNumOrCollectNum),
                          field("sKillTypeOrCollectPropID", &MissionStartNotice::sKillTypeOrCollectPropID),
                          field("iRewardGoldNum", &MissionStartNotice::iRewardGoldNum),
                          field("iPropID", &MissionStartNotice::iPropID),
                          field("iPropNum", &MissionStartNotice::iPropNum),
                          field("iStartTaskTollFrameIndex", &MissionStartNotice::iStartTaskTollFrameIndex)};
    }
};
static_assert(XConvert::GetObjectSize<MissionStartNotice<"">>() == 36);

// The largest record here, kept free of gaps by grouping: small members come in blocks that end on
// a multiple of 4 (offsets 12 and 32) before 32-bit values begin. A lone byte added within a block
// would push the later members along or open a gap.
template <FishRecordPrefix P>
struct MyselfExtraRes {
    static constexpr const char* recordName = fishRecordName<P, "MyselfExtraRes">;
    uint8_t cMsgType = 0;
    uint8_t cMoveSpeed = 0;
    // 16 bits wide, while ChangeBetReq carries its bet in 32. A value above 65535 does not fit:
    // 70000 would be stored as 4464.
    uint16_t usCurMaxBetValue = 0;
    uint16_t usNextBetValue = 0;
    uint16_t usFireSpeed = 0;
    uint8_t cShotMoveMaxSpeed = 0;
    uint8_t cShotHitFrameAddSpeed = 0;
    uint8_t cShotMaxNum = 0;
    uint8_t cCanReliefCount = 0;
    uint32_t uiNextBetRedGem = 0;
    uint32_t uiLockFishGold = 0;
    uint32_t uiCurPower = 0;
    uint32_t uiPowerMax = 0;
    // These four bytes fill offsets 28 to 31, so uiPhoneAwardPool starts at 32. From there seven
    // 32-bit values take 28 bytes and bring the record to 60.
    uint8_t cBuyFrenzySecondMy = 0;
    uint8_t cBuyShoutSecondMy = 0;
    uint8_t cPhoneAwardStepNeedCatch = 0;
    uint8_t cPhoneAwardStepCatched = 0;
    uint32_t uiPhoneAwardPool = 0;
    uint32_t uiNextBetAwardGold = 0;
    uint32_t uiTotalIlNum = 0;
    uint32_t uiMatchLeftShotNum = 0;
    uint32_t uiMatchCurPoint = 0;
    uint32_t uiMatchSignupCount = 0;
    uint32_t uiMaxMatchPoint = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &MyselfExtraRes::cMsgType),
                          field("cMoveSpeed", &MyselfExtraRes::cMoveSpeed),
                          field("usCurMaxBetValue", &MyselfExtraRes::usCurMaxBetValue),
                          field("usNextBetValue", &MyselfExtraRes::usNextBetValue),
                          field("usFireSpeed", &MyselfExtraRes::usFireSpeed),
                          field("cShotMoveMaxSpeed", &MyselfExtraRes::cShotMoveMaxSpeed),
                          field("cShotHitFrameAddSpeed", &MyselfExtraRes::cShotHitFrameAddSpeed),
                          field("cShotMaxNum", &MyselfExtraRes::cShotMaxNum),
                          field("cCanReliefCount", &MyselfExtraRes::cCanReliefCount),
                          field("uiNextBetRedGem", &MyselfExtraRes::uiNextBetRedGem),
                          field("uiLockFishGold", &MyselfExtraRes::uiLockFishGold),
                          field("uiCurPower", &MyselfExtraRes::uiCurPower),
                          field("uiPowerMax", &MyselfExtraRes::uiPowerMax),
                          field("cBuyFrenzySecondMy", &MyselfExtraRes::cBuyFrenzySecondMy),
                          field("cBuyShoutSecondMy", &MyselfExtraRes::cBuyShoutSecondMy),
                          field("cPhoneAwardStepNeedCatch", &MyselfExtraRes::cPhoneAwardStepNeedCatch),
                          field("cPhoneAwardStepCatched", &MyselfExtraRes::cPhoneAwardStepCatched),
                          field("uiPhoneAwardPool", &MyselfExtraRes::uiPhoneAwardPool),
                          field("uiNextBetAwardGold", &MyselfExtraRes::uiNextBetAwardGold),
                          field("uiTotalIlNum", &MyselfExtraRes::uiTotalIlNum),
                          field("uiMatchLeftShotNum", &MyselfExtraRes::uiMatchLeftShotNum),
                          field("uiMatchCurPoint", &MyselfExtraRes::uiMatchCurPoint),
                          field("uiMatchSignupCount", &MyselfExtraRes::uiMatchSignupCount),
                          field("uiMaxMatchPoint", &MyselfExtraRes::uiMaxMatchPoint)};
    }
};
static_assert(XConvert::GetObjectSize<MyselfExtraRes<"">>() == 60);

template <FishRecordPrefix P>
struct PickPropReq {
    static constexpr const char* recordName = fishRecordName<P, "PickPropReq">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    // Signed 16-bit, so IDs from 32768 up read back as negative: 40000 becomes -25536.
    int16_t iClickId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &PickPropReq::cMsgType),
                          field("cPos", &PickPropReq::cPos),
                          field("iClickId", &PickPropReq::iClickId)};
    }
};
static_assert(XConvert::GetObjectSize<PickPropReq<"">>() == 4);

template <FishRecordPrefix P>
struct ReleaseFishReq {
    static constexpr const char* recordName = fishRecordName<P, "ReleaseFishReq">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cErrorType = 0;
    uint8_t cUseType = 0;
    uint16_t usUseID = 0;
    // Ends at offset 6, and one byte of tail padding rounds the 7 bytes up to 8, because usUseID
    // gives the struct an alignment of 2. The size check would therefore miss one more byte
    // appended here.
    uint8_t cThrowPoint = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &ReleaseFishReq::cMsgType),
                          field("cPos", &ReleaseFishReq::cPos),
                          field("cErrorType", &ReleaseFishReq::cErrorType),
                          field("cUseType", &ReleaseFishReq::cUseType),
                          field("usUseID", &ReleaseFishReq::usUseID),
                          field("cThrowPoint", &ReleaseFishReq::cThrowPoint)};
    }
};
static_assert(XConvert::GetObjectSize<ReleaseFishReq<"">>() == 8);

template <FishRecordPrefix P>
struct SelectSeatReq {
    static constexpr const char* recordName = fishRecordName<P, "SelectSeatReq">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    // Both this and cCostMy are signed bytes with a range of -128 to 127, unlike the two before
    // them; 200 stored here would read back as -56.
    int8_t cSelectSeat = 0;
    int8_t cCostMy = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &SelectSeatReq::cMsgType),
                          field("cPos", &SelectSeatReq::cPos),
                          field("cSelectSeat", &SelectSeatReq::cSelectSeat),
                          field("cCostMy", &SelectSeatReq::cCostMy)};
    }
};
static_assert(XConvert::GetObjectSize<SelectSeatReq<"">>() == 4);

template <FishRecordPrefix P>
struct ShoutReq {
    static constexpr const char* recordName = fishRecordName<P, "ShoutReq">;
    uint8_t cMsgType = 0;
    uint8_t cResult = 0;
    uint8_t cPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &ShoutReq::cMsgType),
                          field("cResult", &ShoutReq::cResult),
                          field("cPos", &ShoutReq::cPos)};
    }
};
// Three single bytes need no padding, so the odd size is right. Appending a 16-bit member would
// make it 6, not 5, because that member has to start at offset 4.
static_assert(XConvert::GetObjectSize<ShoutReq<"">>() == 3);

template <FishRecordPrefix P>
struct SlowDownFishReq {
    static constexpr const char* recordName = fishRecordName<P, "SlowDownFishReq">;
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    // A single byte like the positions in the other records, although its name starts with i;
    // widening it to a 32-bit integer would break the 4-byte layout.
    uint8_t iPos = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &SlowDownFishReq::cMsgType),
                          field("cShotID", &SlowDownFishReq::cShotID),
                          field("iPos", &SlowDownFishReq::iPos),
                          field("cFishNum", &SlowDownFishReq::cFishNum)};
    }
};
static_assert(XConvert::GetObjectSize<SlowDownFishReq<"">>() == 4);

template <FishRecordPrefix P>
struct UdpBuyShotReqDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpBuyShotReqDef">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    // Signed, and aligned to offset 4, which leaves two gap bytes after cPos.
    int32_t iGoldNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpBuyShotReqDef::cMsgType),
                          field("cPos", &UdpBuyShotReqDef::cPos),
                          field("iGoldNum", &UdpBuyShotReqDef::iGoldNum)};
    }
};
static_assert(XConvert::GetObjectSize<UdpBuyShotReqDef<"">>() == 8);

template <FishRecordPrefix P>
struct UdpFreezeReqDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpFreezeReqDef">;
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t cPos = 0;
    // Starts at offset 4 after one gap byte, so the three leading bytes and this value make 8.
    uint32_t uiSpeShotExtraInfo = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpFreezeReqDef::cMsgType),
                          field("cShotID", &UdpFreezeReqDef::cShotID),
                          field("cPos", &UdpFreezeReqDef::cPos),
                          field("uiSpeShotExtraInfo", &UdpFreezeReqDef::uiSpeShotExtraInfo)};
    }
};
static_assert(XConvert::GetObjectSize<UdpFreezeReqDef<"">>() == 8);

template <FishRecordPrefix P>
struct UdpLryCdReq {
    static constexpr const char* recordName = fishRecordName<P, "UdpLryCdReq">;
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint8_t cLryResult = 0;
    uint8_t cNeedFish = 0;
    // Signed, while the value at the same offset in LryChooseReq is unsigned, so the two agree
    // only for values from 0 to 2147483647.
    int32_t iNowPool = 0;
    uint8_t cAwardLv = 0;
    // With sUnused this fills offsets 9 to 11. Tail padding would keep the size at 12 even if both
    // were removed, so the assert does not protect them; their names in the tuple would be gone
    // all the same.
    uint8_t cUnused = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpLryCdReq::cMsgType),
                          field("cPosResult", &UdpLryCdReq::cPosResult),
                          field("cLryResult", &UdpLryCdReq::cLryResult),
                          field("cNeedFish", &UdpLryCdReq::cNeedFish),
                          field("iNowPool", &UdpLryCdReq::iNowPool),
                          field("cAwardLv", &UdpLryCdReq::cAwardLv),
                          field("cUnused", &UdpLryCdReq::cUnused),
                          field("sUnused", &UdpLryCdReq::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<UdpLryCdReq<"">>() == 12);

template <FishRecordPrefix P>
struct UdpPhoneAwardReq {
    static constexpr const char* recordName = fishRecordName<P, "UdpPhoneAwardReq">;
    uint8_t cMsgType = 0;
    uint8_t cAwardLv = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpPhoneAwardReq::cMsgType),
                          field("cAwardLv", &UdpPhoneAwardReq::cAwardLv),
                          field("sUnused", &UdpPhoneAwardReq::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<UdpPhoneAwardReq<"">>() == 4);

template <FishRecordPrefix P>
struct UdpPhoneAwardRes {
    static constexpr const char* recordName = fishRecordName<P, "UdpPhoneAwardRes">;
    uint8_t cMsgType = 0;
    uint8_t cResult = 0;
    // At offset 2, whereas UdpPhoneAwardReq has its cAwardLv at offset 1. Both records are 4 bytes
    // long, so a size comparison can't tell them apart, and reading one through the other's layout
    // gives the wrong byte.
    uint8_t cAwardLv = 0;
    uint8_t cNeedAndCatched = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpPhoneAwardRes::cMsgType),
                          field("cResult", &UdpPhoneAwardRes::cResult),
                          field("cAwardLv", &UdpPhoneAwardRes::cAwardLv),
                          field("cNeedAndCatched", &UdpPhoneAwardRes::cNeedAndCatched)};
    }
};
static_assert(XConvert::GetObjectSize<UdpPhoneAwardRes<"">>() == 4);

template <FishRecordPrefix P>
struct UdpUpgradeAwardRes {
    static constexpr const char* recordName = fishRecordName<P, "UdpUpgradeAwardRes">;
    uint8_t cMsgType = 0;
    uint8_t cResult = 0;
    uint8_t type = 0;
    uint8_t weaponIds = 0;
    uint8_t weaponLevel = 0;
    uint8_t cPos = 0;
    uint16_t propIds = 0;
    // Ends the small members after 9 bytes. The 64-bit values that follow need a multiple of 8, so
    // seven gap bytes come first: 9 + 7 + 8 + 8 = 32.
    uint8_t propNums = 0;
    int64_t my = 0;
    int64_t sDiamond = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpUpgradeAwardRes::cMsgType),
                          field("cResult", &UdpUpgradeAwardRes::cResult),
                          field("type", &UdpUpgradeAwardRes::type),
                          field("weaponIds", &UdpUpgradeAwardRes::weaponIds),
                          field("weaponLevel", &UdpUpgradeAwardRes::weaponLevel),
                          field("cPos", &UdpUpgradeAwardRes::cPos),
                          field("propIds", &UdpUpgradeAwardRes::propIds),
                          field("propNums", &UdpUpgradeAwardRes::propNums),
                          field("my", &UdpUpgradeAwardRes::my),
                          field("sDiamond", &UdpUpgradeAwardRes::sDiamond)};
    }
};
static_assert(XConvert::GetObjectSize<UdpUpgradeAwardRes<"">>() == 32);

template <FishRecordPrefix P>
struct UseEquipmentNotice {
    static constexpr const char* recordName = fishRecordName<P, "UseEquipmentNotice">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint32_t iUserID = 0;
    // Coming after the 32-bit member costs four bytes of padding: two before iUserID and two at
    // the end, for 12 in all. Moved in front of iUserID it would fill the first gap and the record
    // would shrink to 8, a different layout.
    uint16_t usEquipmentNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UseEquipmentNotice::cMsgType),
                          field("cPos", &UseEquipmentNotice::cPos),
                          field("iUserID", &UseEquipmentNotice::iUserID),
                          field("usEquipmentNum", &UseEquipmentNotice::usEquipmentNum)};
    }
};
static_assert(XConvert::GetObjectSize<UseEquipmentNotice<"">>() == 12);

template <FishRecordPrefix P>
struct UsePropReq {
    static constexpr const char* recordName = fishRecordName<P, "UsePropReq">;
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint16_t iPropID = 0;
    // The first two extra values are signed 16-bit and the third is signed 32-bit, so a number
    // outside -32768 to 32767 fits only in iExtraDataC.
    int16_t sExtraDataA = 0;
    int16_t sExtraDataB = 0;
    int32_t iExtraDataC = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UsePropReq::cMsgType),
                          field("cPosResult", &UsePropReq::cPosResult),
                          field("iPropID", &UsePropReq::iPropID),
                          field("sExtraDataA", &UsePropReq::sExtraDataA),
                          field("sExtraDataB", &UsePropReq::sExtraDataB),
                          field("iExtraDataC", &UsePropReq::iExtraDataC)};
    }
};
static_assert(XConvert::GetObjectSize<UsePropReq<"">>() == 12);

template <FishRecordPrefix P>
struct UseSkillNoticeDef {
    static constexpr const char* recordName = fishRecordName<P, "UseSkillNoticeDef">;
    uint8_t cMsgType = 0;
    uint8_t cMsgInfo = 0;
    uint8_t cPos = 0;
    // The tuple entry uses this exact spelling, with no type letter in front, and scripts looking
    // the field up by name depend on it.
    uint8_t SkillId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UseSkillNoticeDef::cMsgType),
                          field("cMsgInfo", &UseSkillNoticeDef::cMsgInfo),
                          field("cPos", &UseSkillNoticeDef::cPos),
                          field("SkillId", &UseSkillNoticeDef::SkillId)};
    }
};
static_assert(XConvert::GetObjectSize<UseSkillNoticeDef<"">>() == 4);

template <FishRecordPrefix P>
struct VirtualNetReq {
    static constexpr const char* recordName = fishRecordName<P, "VirtualNetReq">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    // A coordinate of 12.34 is stored as 1234. The signed 16-bit range limits each axis to -327.68
    // to 327.67 scene units, so larger positions have to be clamped or rejected before they are
    // stored.
    int16_t usNetX = 0;  // hundredths of a scene unit
    int16_t usNetY = 0;
    int16_t usNetZ = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &VirtualNetReq::cMsgType),
                          field("cPos", &VirtualNetReq::cPos),
                          field("usNetX", &VirtualNetReq::usNetX),
                          field("usNetY", &VirtualNetReq::usNetY),
                          field("usNetZ", &VirtualNetReq::usNetZ)};
    }
};
static_assert(XConvert::GetObjectSize<VirtualNetReq<"">>() == 8);
// Kept in memory by the toll gate, never sent.
template <FishRecordPrefix P>
struct RestorionFishFrameInfoDef {
    // With no recordName and no fields(), this struct can't be walked by name like the records
    // above. The prefix is not used inside; it only keeps the games' types apart.
    uint8_t cFishType = 0;
    uint8_t cSubID = 0;
    uint32_t iMainID = 0;
    // A 16-bit frame number wraps to 0 after 65535, so compare frames with that in mind.
    uint16_t iNowUtFrame = 0;
    uint8_t cFishSkillStatus = 0;
    uint16_t sEnterSpeFrame = 0;
    uint16_t sSpeLastFrame = 0;
};

// Declared by the game, used by nothing.
template <FishRecordPrefix P>
struct PreAggresiveFishDef {
    // Members of this struct can be reordered without a build error, as no size check follows it.
    uint8_t cNowStatus = 0;
    uint8_t cNowAttackPos = 0;
    uint8_t cNowAttackFrame = 0;
    uint8_t cFishShotID = 0;
    uint16_t iNowUtFrame = 0;
    uint8_t cFishType = 0;
    uint8_t cSubID = 0;
    // cSubID and iMainID have the same widths here as in the two fish status notices, so values
    // can be copied between them without loss.
    uint32_t iMainID = 0;
};

}  // namespace fish_msg
