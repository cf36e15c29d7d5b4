/*
 * Defines the fixed byte records exchanged over the table socket as templates on a name prefix, so
 * the games share one layout while each gets distinct C++ types and record names. Each complete
 * record pairs its members with a compile-time fields() list of names and member pointers in
 * declaration order, and a size check on the empty-prefix instance stops the build when an edit
 * changes the padded size. The Head structs have no fields() of their own: a deriving record
 * passes itself to headFields() to get the list. Several integers pack two or more values, and the
 * bit split differs between messages, so decode each one by its own comment.
 */
#pragma once
// Records of the table socket that the fishing games lay out alike. Each
// message record starts with its id in byte 0 (the upper packer writes it) and
// is laid out as a naturally aligned little-endian C structure; the entries of
// one message follow its head, each at its own padded size (read them with
// the game's UdpMsgReader). Texts keep their zero padding when read.
// Each game names them with its prefix (By_UdpLoginReqDef =
// fish_msg::UdpLoginReqDef<"By_">), which also names the record in logs and
// script errors.
#include "Game_Logic/FishShared/FishBindOwn.h"
#include "Game_Logic/FishShared/FishRecordName.h"
#include "PexaBase5/XConvert.h"

namespace fish_msg {

// A player's data, nested in the login result (2) and the player notice (19).
// The largest game's record adds a tail to this head (R: the game's record).
struct UdpPlayerExtraInfoHead {
    // The first eight bytes, up to sVipDay, pack without gaps; inserting a byte among them shifts
    // everything that follows.
    uint8_t cSexType = 0;
    uint8_t iCurrentWeapon = 0;  // weapon id
    uint8_t iCurrentWeaponMaxLevel = 0;  // highest unlocked bet index
    uint8_t cUnused = 0;
    uint16_t sVipLevl = 0;
    uint16_t sVipDay = 0;
    int32_t iUserID = 0;
    // Needs 8-byte alignment, so it starts at byte 16 and bytes 12-15 after iUserID are padding.
    int64_t iUserMy = 0;  // gold
    int32_t iDiamond = 0;  // gems
    // Starts at byte 32: iDiamond ends at 28 and the next four bytes are padding.
    int64_t iExp = 0;
    FixedText<40> szNickName;
    FixedText<40> szUserName;
    // Each part can hold 0-1023 seconds and the three together use 30 of the 32 bits, so a reader
    // has to shift and then mask with 1023 to keep the neighbours out.
    uint32_t iSkillLeftTime = 0;  // seconds left, 10 bits each: rage, multiple shot (multi-barrel), lock
    template <class R>
    static constexpr auto headFields() {
        using fish_binding::own;
        // For an inherited member, &R::cSexType has the type of a pointer into the head, not into
        // R. Each pointer therefore goes through own<R>, so that the list belongs to the deriving
        // record. A new head member has to be added both above and here, at the same place in the
        // order.
        return std::tuple{field("cSexType", own<R>(&R::cSexType)),
                          field("iCurrentWeapon", own<R>(&R::iCurrentWeapon)),
                          field("iCurrentWeaponMaxLevel", own<R>(&R::iCurrentWeaponMaxLevel)),
                          field("cUnused", own<R>(&R::cUnused)),
                          field("sVipLevl", own<R>(&R::sVipLevl)),
                          field("sVipDay", own<R>(&R::sVipDay)),
                          field("iUserID", own<R>(&R::iUserID)),
                          field("iUserMy", own<R>(&R::iUserMy)),
                          field("iDiamond", own<R>(&R::iDiamond)),
                          field("iExp", own<R>(&R::iExp)),
                          field("szNickName", own<R>(&R::szNickName)),
                          field("szUserName", own<R>(&R::szUserName)),
                          field("iSkillLeftTime", own<R>(&R::iSkillLeftTime))};
    }
};

// Adds no members, so its layout is exactly the head's. Two prefixes give two unrelated C++ types,
// even though their bytes match.
template <FishRecordPrefix P>
struct UdpPlayerExtraInfoDef : UdpPlayerExtraInfoHead {
    static constexpr const char* recordName = fishRecordName<P, "UdpPlayerExtraInfoDef">;
    // Hands itself over as R; the list is then built for this record and not for the head it
    // inherits from.
    static constexpr auto fields() { return headFields<UdpPlayerExtraInfoDef>(); }
};
// The last member ends at byte 124, and the 64-bit members round the size up to a multiple of 8,
// giving 128. The prefix feeds only recordName, so checking the empty prefix covers the layout
// under every other prefix.
static_assert(XConvert::GetObjectSize<UdpPlayerExtraInfoDef<"">>() == 128);

// Table login (1). Never logged: it carries the account token. The largest
// game's record adds a tail to this head.
struct UdpLoginReqHead {
    uint8_t cMsgType = 0;
    // The default 0 does not mean "none"; with no stored weapon the sender has to write 255
    // explicitly.
    uint8_t cClientWeapon = 0;  // stored weapon id, 255 when none
    // Carries data in spite of its name, so it must be filled in and cannot be dropped as filler.
    uint16_t sUnused = 0;  // the app's version number
    int32_t iUserID = 0;
    FixedText<32> szUserToken;
    // Table 1 travels as 0 and table 8 as 7. An unset field therefore already names table 1.
    int32_t iTableID = 0;  // table number - 1
    FixedText<40> szOpenID;
    FixedText<64> szFaceBookName;
    // Takes bytes 148-403, well over half of the record.
    FixedText<256> szPictureUrl;
    template <class R>
    static constexpr auto headFields() {
        using fish_binding::own;
        // szUserToken is the one entry made with secretField instead of field, because it holds
        // the account token. Keep that call when editing the list; the other entries are ordinary
        // fields.
        return std::tuple{field("cMsgType", own<R>(&R::cMsgType)),
                          field("cClientWeapon", own<R>(&R::cClientWeapon)),
                          field("sUnused", own<R>(&R::sUnused)),
                          field("iUserID", own<R>(&R::iUserID)),
                          secretField("szUserToken", own<R>(&R::szUserToken)),
                          field("iTableID", own<R>(&R::iTableID)),
                          field("szOpenID", own<R>(&R::szOpenID)),
                          field("szFaceBookName", own<R>(&R::szFaceBookName)),
                          field("szPictureUrl", own<R>(&R::szPictureUrl))};
    }
};

template <FishRecordPrefix P>
struct UdpLoginReqDef : UdpLoginReqHead {
    static constexpr const char* recordName = fishRecordName<P, "UdpLoginReqDef">;
    // A game that adds a tail cannot use this list alone, since it names the head's members only.
    static constexpr auto fields() { return headFields<UdpLoginReqDef>(); }
};
// The texts start at bytes 8, 44, 84 and 148, and the last one ends at 404. Nothing here is wider
// than 4 bytes, so no padding is added.
static_assert(XConvert::GetObjectSize<UdpLoginReqDef<"">>() == 404);

// Login result (2), followed by the fish alive in the stage; Extra: the game's
// player record.
template <FishRecordPrefix P, class Extra = UdpPlayerExtraInfoDef<P>>
struct UdpLoginResDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpLoginResDef">;
    uint8_t cMsgType = 0;
    // The low two bits are the result, the upper six the toll gate (0-63). Example: 21 is 5 * 4 +
    // 1, so result 1 and toll gate 5. Mask with 3 before testing for refusal, because a refused
    // login may still have upper bits set.
    uint8_t cResutAndTGID = 0;  // result 0-1 (0 refused), toll gate 2-7
    // Low byte the swatch, high byte the line-up, each 0-255. Example: 773 is 3 * 256 + 5, so
    // swatch 5 and line-up 3.
    uint16_t cTGSwatchAndLineup = 0;  // random swatch 0-7, line-up 8-15
    uint16_t iTGNowFrameIndex = 0;  // server frame of the running stage
    uint16_t sFrozenFrameRemain = 0;
    // Starts at byte 8. Every member after it moves with the size of Extra: with the default
    // 128-byte record the next one is at byte 136, with a 136-byte record it would be at 144.
    Extra sExtraInfo;
    uint8_t cFreeMyRemainCtn = 0;
    uint8_t cPhoneAwardStepNeedCatch = 0;
    uint8_t cPhoneAwardStepCatched = 0;
    // Read as boss state by one game in spite of its name, so it has to stay in the record and in
    // the list.
    uint8_t cUnused1 = 0;  // boss state in game 56 of the second fishing game (1 = a boss is alive)
    uint32_t iPhoneAwardPool = 0;
    int64_t iTempCZMy = 0;
    uint32_t iTempCZDiamond = 0;
    // The low byte counts the fish, at most 255, and the other 24 bits give the message length in
    // bytes. Example with the default player record: three fish make 232 + 3 * 12 = 268 bytes, and
    // the field holds 268 * 256 + 3 = 68611.
    uint32_t iFishNumDataLen = 0;  // fish entries 0-7, whole message length 8-31
    int64_t iBonusMy = 0;
    int32_t iGetType = 0;
    // Starts at byte 176, after four bytes of padding behind iGetType. iAdviceBetValue gets the
    // same gap behind iJpGameOpenType.
    int64_t iTargetMy = 0;
    int64_t iGtMy = 0;
    int32_t iJpGameOpenType = 0;
    int64_t iAdviceBetValue = 0;
    int32_t iPropMaxNum = 0;
    int32_t iNowLevel = 0;
    int64_t iNowExp = 0;
    // This byte and the next are the last data, at 224 and 225; the remaining six bytes of the
    // record are padding.
    uint8_t iBetIndex = 0;  // bet index used with a special gun
    uint8_t iSpecialType = 0;  // 1 = through-shot gun
    static constexpr auto fields() {
        // The quoted name and the member pointer are independent, and the compiler does not check
        // that they agree. Names keep the member's exact spelling, cResutAndTGID included, so a
        // rename has to change both.
        return std::tuple{field("cMsgType", &UdpLoginResDef::cMsgType),
                          field("cResutAndTGID", &UdpLoginResDef::cResutAndTGID),
                          field("cTGSwatchAndLineup", &UdpLoginResDef::cTGSwatchAndLineup),
                          field("iTGNowFrameIndex", &UdpLoginResDef::iTGNowFrameIndex),
                          field("sFrozenFrameRemain", &UdpLoginResDef::sFrozenFrameRemain),
                          field("sExtraInfo", &UdpLoginResDef::sExtraInfo),
                          field("cFreeMyRemainCtn", &UdpLoginResDef::cFreeMyRemainCtn),
                          field("cPhoneAwardStepNeedCatch", &UdpLoginResDef::cPhoneAwardStepNeedCatch),
                          field("cPhoneAwardStepCatched", &UdpLoginResDef::cPhoneAwardStepCatched),
                          field("cUnused1", &UdpLoginResDef::cUnused1),
                          field("iPhoneAwardPool", &UdpLoginResDef::iPhoneAwardPool),
                          field("iTempCZMy", &UdpLoginResDef::iTempCZMy),
                          field("iTempCZDiamond", &UdpLoginResDef::iTempCZDiamond),
                          field("iFishNumDataLen", &UdpLoginResDef::iFishNumDataLen),
                          field("iBonusMy", &UdpLoginResDef::iBonusMy),
                          field("iGetType", &UdpLoginResDef::iGetType),
                          field("iTargetMy", &UdpLoginResDef::iTargetMy),
                          field("iGtMy", &UdpLoginResDef::iGtMy),
                          field("iJpGameOpenType", &UdpLoginResDef::iJpGameOpenType),
                          field("iAdviceBetValue", &UdpLoginResDef::iAdviceBetValue),
                          field("iPropMaxNum", &UdpLoginResDef::iPropMaxNum),
                          field("iNowLevel", &UdpLoginResDef::iNowLevel),
                          field("iNowExp", &UdpLoginResDef::iNowExp),
                          field("iBetIndex", &UdpLoginResDef::iBetIndex),
                          field("iSpecialType", &UdpLoginResDef::iSpecialType)};
    }
};
// Data ends at byte 226 and rounds up to 232. This checks the default Extra only; a game that
// passes a larger player record gets another size and needs a check of its own.
static_assert(XConvert::GetObjectSize<UdpLoginResDef<"">>() == 232);

// A fish alive at login (no type byte).
template <FishRecordPrefix P>
struct UdpFishInTollGateDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpFishInTollGateDef">;
    // Three 32-bit values with no padding, so entry n begins 12 * n bytes after the first one.
    int32_t iMainIDAndFishType = 0;  // the fish's main id, as the stage scheduler reads it
    int32_t iMultiFishFlag = 0;
    int32_t iFishUtFrame = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMainIDAndFishType", &UdpFishInTollGateDef::iMainIDAndFishType),
                          field("iMultiFishFlag", &UdpFishInTollGateDef::iMultiFishFlag),
                          field("iFishUtFrame", &UdpFishInTollGateDef::iFishUtFrame)};
    }
};
static_assert(XConvert::GetObjectSize<UdpFishInTollGateDef<"">>() == 12);

// Heartbeat (3).
template <FishRecordPrefix P>
struct UdpHeartBeatNoticeDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpHeartBeatNoticeDef">;
    uint8_t cMsgType = 0;
    // Two-byte alignment puts it at byte 2, leaving byte 1 as padding. It holds 0-65535, the same
    // width as iTGNowFrameIndex in the login result.
    uint16_t iFrameInServer = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpHeartBeatNoticeDef::cMsgType),
                          field("iFrameInServer", &UdpHeartBeatNoticeDef::iFrameInServer)};
    }
};
// One id byte, one padding byte and two frame bytes.
static_assert(XConvert::GetObjectSize<UdpHeartBeatNoticeDef<"">>() == 4);

// A refused shot (4).
template <FishRecordPrefix P>
struct UdpShotFailedNotice {
    static constexpr const char* recordName = fishRecordName<P, "UdpShotFailedNotice">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cFailType = 0;
    uint8_t cFailShotType = 0;
    // Separate from cPos: one byte names the seat, this one the gun slot.
    uint8_t cVirtualPos = 0;  // gun slot of the failed request
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpShotFailedNotice::cMsgType),
                          field("cPos", &UdpShotFailedNotice::cPos),
                          field("cFailType", &UdpShotFailedNotice::cFailType),
                          field("cFailShotType", &UdpShotFailedNotice::cFailShotType),
                          field("cVirtualPos", &UdpShotFailedNotice::cVirtualPos)};
    }
};
// All members are single bytes, so alignment is 1 and the odd size 5 stays as it is.
static_assert(XConvert::GetObjectSize<UdpShotFailedNotice<"">>() == 5);

// The drops of a fish (no type byte).
template <FishRecordPrefix P>
struct DeadFishExtraInfoDef {
    static constexpr const char* recordName = fishRecordName<P, "DeadFishExtraInfoDef">;
    // Two drop slots: sPropID1 goes with cPropNum1 and sPropID2 with cPropNum2. Look at the number
    // before using the id, since an id next to a zero number describes no drop.
    uint16_t sPropID1 = 0;
    uint16_t sPropID2 = 0;
    uint8_t cPropNum1 = 0;  // 0: no drop
    uint8_t cPropNum2 = 0;
    uint8_t cAvoidGold = 0;
    // Not filler in spite of its name. The default 0 is the ordinary case, in which the settlement
    // kills the fish, so a record that is reused must have this reset along with the drops.
    uint8_t cUnused = 0;  // 1 = the settlement does not kill the fish (type 192 dies all the same)
    // Assigns a freshly built record, so every member returns to its default, which is zero
    // throughout. A member added with another default would be reset to that default instead.
    void Clear() { *this = DeadFishExtraInfoDef{}; }
    // Copies every member by value, so later changes to either record do not reach the other.
    // Copying a record onto itself changes nothing.
    void CopyFrom(const DeadFishExtraInfoDef& other) { *this = other; }
    static constexpr auto fields() {
        return std::tuple{field("sPropID1", &DeadFishExtraInfoDef::sPropID1),
                          field("sPropID2", &DeadFishExtraInfoDef::sPropID2),
                          field("cPropNum1", &DeadFishExtraInfoDef::cPropNum1),
                          field("cPropNum2", &DeadFishExtraInfoDef::cPropNum2),
                          field("cAvoidGold", &DeadFishExtraInfoDef::cAvoidGold),
                          field("cUnused", &DeadFishExtraInfoDef::cUnused)};
    }
};
// With the two 16-bit ids in front, the four bytes follow without padding.
static_assert(XConvert::GetObjectSize<DeadFishExtraInfoDef<"">>() == 8);

// Stage notice (8).
template <FishRecordPrefix P>
struct UdpTollGateNoticeDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpTollGateNoticeDef">;
    uint8_t cMsgType = 0;
    // Same split as cResutAndTGID at login: 21 means effect 1 with toll gate 5, and 20 means
    // effect 0 with the same toll gate. Compare the masked low bits, not the whole byte.
    uint8_t cShowEffect = 0;  // effect 0-1 (0 all leave, 1 new stage, 2 boss), toll gate 2-7
    uint16_t cTGSwatchAndLineup = 0;
    // Four 64-bit amounts. The first starts at byte 8, so bytes 4-7 are padding.
    FixedArray<int64_t, 4> iPlayerGoldNum;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpTollGateNoticeDef::cMsgType),
                          field("cShowEffect", &UdpTollGateNoticeDef::cShowEffect),
                          field("cTGSwatchAndLineup", &UdpTollGateNoticeDef::cTGSwatchAndLineup),
                          field("iPlayerGoldNum", &UdpTollGateNoticeDef::iPlayerGoldNum)};
    }
};
// 8 bytes of head and padding plus 4 * 8 bytes of gold. Changing the array length changes the
// message size.
static_assert(XConvert::GetObjectSize<UdpTollGateNoticeDef<"">>() == 40);

// Change gun (9), both ways.
template <FishRecordPrefix P>
struct UdpChangeGunReq {
    static constexpr const char* recordName = fishRecordName<P, "UdpChangeGunReq">;
    uint8_t cMsgType = 0;
    // Seat 2 with bet index 3 is 2 * 64 + 3 = 131. Six bits limit the index to 0-63 and two bits
    // limit the seat to 0-3; a larger index would spill into the seat.
    uint8_t cChangGunInfo = 0;  // bet index 0-5, seat 6-7
    // 16 bits wide here, while iCurrentWeapon in the player record has 8.
    uint16_t sWeaponId = 0;
    uint16_t sWeaponMaxLevel = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpChangeGunReq::cMsgType),
                          field("cChangGunInfo", &UdpChangeGunReq::cChangGunInfo),
                          field("sWeaponId", &UdpChangeGunReq::sWeaponId),
                          field("sWeaponMaxLevel", &UdpChangeGunReq::sWeaponMaxLevel),
                          field("sUnused", &UdpChangeGunReq::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<UdpChangeGunReq<"">>() == 8);

// A player leaves (10).
template <FishRecordPrefix P>
struct UdpPlayerLeaveNoticeDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpPlayerLeaveNoticeDef">;
    uint8_t cMsgType = 0;
    // Spells out the three bytes that would otherwise be alignment padding, which keeps
    // iLeaveUserID at byte 4.
    FixedArray<uint8_t, 3> cUnused;
    int32_t iLeaveUserID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpPlayerLeaveNoticeDef::cMsgType),
                          field("cUnused", &UdpPlayerLeaveNoticeDef::cUnused),
                          field("iLeaveUserID", &UdpPlayerLeaveNoticeDef::iLeaveUserID)};
    }
};
static_assert(XConvert::GetObjectSize<UdpPlayerLeaveNoticeDef<"">>() == 8);

// Use skill (12), both ways.
template <FishRecordPrefix P>
struct UdpUseSkillMsgDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpUseSkillMsgDef">;
    uint8_t cMsgType = 0;
    // Success cannot be tested on the whole byte: success for seat 3 is 3 * 64 + 0 = 192. Take the
    // low six bits for the result and shift right by 6 for the seat.
    uint8_t cResultAndPos = 0;  // result 0-5 (0 success), seat 6-7
    uint8_t cSkillType = 0;
    // The default 0 is neither of the two costs, so a request has to set this explicitly.
    uint8_t cCostType = 0;  // 1 gems, 2 the skill's prop
    uint32_t iGodLampTrackId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpUseSkillMsgDef::cMsgType),
                          field("cResultAndPos", &UdpUseSkillMsgDef::cResultAndPos),
                          field("cSkillType", &UdpUseSkillMsgDef::cSkillType),
                          field("cCostType", &UdpUseSkillMsgDef::cCostType),
                          field("iGodLampTrackId", &UdpUseSkillMsgDef::iGodLampTrackId)};
    }
};
static_assert(XConvert::GetObjectSize<UdpUseSkillMsgDef<"">>() == 8);

// A player's data (19).
template <FishRecordPrefix P>
struct PlayerExtraInfoNoticeDef {
    static constexpr const char* recordName = fishRecordName<P, "PlayerExtraInfoNoticeDef">;
    uint8_t cMsgType = 0;
    // The index sits in the upper six bits here, unlike cChangGunInfo, which keeps it in the lower
    // six. Bet index 3 is 3 * 4 = 12 in this byte.
    uint8_t cUseGunType = 0;  // bet index 2-7
    uint8_t cTaskInfo = 0;
    uint8_t cTaskRunInfo = 0;
    // Holds a seat although the name speaks of a task; do not use it as a task index.
    uint16_t sTaskIndexPos = 0;  // the player's seat
    uint16_t sUnused = 0;
    // Fixed to the plain player record. Unlike the login result, this template has no Extra
    // parameter, so a player record with a tail cannot be plugged in here.
    UdpPlayerExtraInfoDef<P> sExtraInfo;
    int32_t iNowLevel = 0;
    int64_t iNowExp = 0;
    uint8_t iSpecialType = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &PlayerExtraInfoNoticeDef::cMsgType),
                          field("cUseGunType", &PlayerExtraInfoNoticeDef::cUseGunType),
                          field("cTaskInfo", &PlayerExtraInfoNoticeDef::cTaskInfo),
                          field("cTaskRunInfo", &PlayerExtraInfoNoticeDef::cTaskRunInfo),
                          field("sTaskIndexPos", &PlayerExtraInfoNoticeDef::sTaskIndexPos),
                          field("sUnused", &PlayerExtraInfoNoticeDef::sUnused),
                          field("sExtraInfo", &PlayerExtraInfoNoticeDef::sExtraInfo),
                          field("iNowLevel", &PlayerExtraInfoNoticeDef::iNowLevel),
                          field("iNowExp", &PlayerExtraInfoNoticeDef::iNowExp),
                          field("iSpecialType", &PlayerExtraInfoNoticeDef::iSpecialType)};
    }
};
// The nested record fills bytes 8-135, iNowLevel follows at 136, and iNowExp moves to 144 to be
// aligned. iSpecialType at 152 leaves seven bytes of padding at the end.
static_assert(XConvert::GetObjectSize<PlayerExtraInfoNoticeDef<"">>() == 160);

// Boss arrival (64); game 56 of the second fishing game sends its own layout.
template <FishRecordPrefix P>
struct UdpBossAppearNoticeDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpBossAppearNoticeDef">;
    uint8_t cMsgType = 0;
    // One byte, so types up to 255 fit; usFishType in the melee record has two.
    uint8_t cFishType = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpBossAppearNoticeDef::cMsgType),
                          field("cFishType", &UdpBossAppearNoticeDef::cFishType),
                          field("sUnused", &UdpBossAppearNoticeDef::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<UdpBossAppearNoticeDef<"">>() == 4);

// Skill status (77), both ways.
template <FishRecordPrefix P>
struct UdpSkillStatusDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpSkillStatusDef">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cSkillId = 0;
    // A record that has only been default-built therefore reads as an ended skill until this is
    // set.
    uint8_t cSkillFlag = 0;  // 0 = ended
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpSkillStatusDef::cMsgType),
                          field("cPos", &UdpSkillStatusDef::cPos),
                          field("cSkillId", &UdpSkillStatusDef::cSkillId),
                          field("cSkillFlag", &UdpSkillStatusDef::cSkillFlag)};
    }
};
static_assert(XConvert::GetObjectSize<UdpSkillStatusDef<"">>() == 4);

// Room configuration (107).
template <FishRecordPrefix P>
struct UdpGameConfSer {
    static constexpr const char* recordName = fishRecordName<P, "UdpGameConfSer">;
    uint8_t cMsgType = 0;
    uint8_t cRoomMinGunLev = 0;
    uint8_t cRoomMaxGunLev = 0;
    uint8_t cEnergyGoldRate = 0;
    // Starts at byte 4, already aligned, so the four bytes in front need no padding after them.
    uint16_t sKillEffectMin = 0;
    uint16_t sReliedLimit = 0;
    uint8_t cIfRelief = 0;
    uint8_t cMinCritFish = 0;
    uint8_t cMaxNetFish = 0;
    uint8_t cMinExpFish = 0;
    uint8_t cSkillConUse = 0;
    // Six tables of five bytes run from here without gaps: this one covers bytes 13-17 and the
    // last, cSkillSubmarineShotNum, bytes 38-42. Being byte arrays, they may start at odd offsets;
    // a wider element type would shift all that follows.
    FixedArray<uint8_t, 5> cSkillRangeAdd;
    FixedArray<uint8_t, 5> cSkillFlexpeedRate;
    FixedArray<uint8_t, 5> cSkillRagePower;
    FixedArray<uint8_t, 5> cSkillRageLast;
    FixedArray<uint8_t, 5> cSkillDefenseLast;
    FixedArray<uint8_t, 5> cSkillSubmarineShotNum;
    uint8_t cSkillExpAdd = 0;
    uint8_t cIfAwardFishOn = 0;
    // Brings the data from 45 bytes to the full 48. A new one-byte setting placed just before it
    // can take one of these three bytes and leave the size unchanged.
    FixedArray<uint8_t, 3> cUnused;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpGameConfSer::cMsgType),
                          field("cRoomMinGunLev", &UdpGameConfSer::cRoomMinGunLev),
                          field("cRoomMaxGunLev", &UdpGameConfSer::cRoomMaxGunLev),
                          field("cEnergyGoldRate", &UdpGameConfSer::cEnergyGoldRate),
                          field("sKillEffectMin", &UdpGameConfSer::sKillEffectMin),
                          field("sReliedLimit", &UdpGameConfSer::sReliedLimit),
                          field("cIfRelief", &UdpGameConfSer::cIfRelief),
                          field("cMinCritFish", &UdpGameConfSer::cMinCritFish),
                          field("cMaxNetFish", &UdpGameConfSer::cMaxNetFish),
                          field("cMinExpFish", &UdpGameConfSer::cMinExpFish),
                          field("cSkillConUse", &UdpGameConfSer::cSkillConUse),
                          field("cSkillRangeAdd", &UdpGameConfSer::cSkillRangeAdd),
                          field("cSkillFlexpeedRate", &UdpGameConfSer::cSkillFlexpeedRate),
                          field("cSkillRagePower", &UdpGameConfSer::cSkillRagePower),
                          field("cSkillRageLast", &UdpGameConfSer::cSkillRageLast),
                          field("cSkillDefenseLast", &UdpGameConfSer::cSkillDefenseLast),
                          field("cSkillSubmarineShotNum", &UdpGameConfSer::cSkillSubmarineShotNum),
                          field("cSkillExpAdd", &UdpGameConfSer::cSkillExpAdd),
                          field("cIfAwardFishOn", &UdpGameConfSer::cIfAwardFishOn),
                          field("cUnused", &UdpGameConfSer::cUnused)};
    }
};
// The size check alone does not notice two members of equal size being swapped, so their order has
// to be kept by hand here as in the other records.
static_assert(XConvert::GetObjectSize<UdpGameConfSer<"">>() == 48);

// Prop list (116), followed by sPropTypeNum PropInfoMDef records.
template <FishRecordPrefix P>
struct UdpUserPropMsgDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpUserPropMsgDef">;
    uint8_t cMsgType = 0;
    uint8_t cUnused = 0;
    // The number of records that follow, not the number of props owned. Zero means that the
    // message ends after these four bytes.
    uint16_t sPropTypeNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpUserPropMsgDef::cMsgType),
                          field("cUnused", &UdpUserPropMsgDef::cUnused),
                          field("sPropTypeNum", &UdpUserPropMsgDef::sPropTypeNum)};
    }
};
static_assert(XConvert::GetObjectSize<UdpUserPropMsgDef<"">>() == 4);

// A through-shot ends (117).
template <FishRecordPrefix P>
struct UdpThroughShotOverNotice {
    static constexpr const char* recordName = fishRecordName<P, "UdpThroughShotOverNotice">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    // One byte, as in the shot and shot net heads, so ids run from 0 to 255 and a longer count has
    // to wrap and reuse them.
    uint8_t cShotID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpThroughShotOverNotice::cMsgType),
                          field("cPos", &UdpThroughShotOverNotice::cPos),
                          field("cShotID", &UdpThroughShotOverNotice::cShotID)};
    }
};
// Three single bytes, not rounded up to four.
static_assert(XConvert::GetObjectSize<UdpThroughShotOverNotice<"">>() == 3);

// Unlock the next bet (120), both ways.
template <FishRecordPrefix P>
struct UdpUnlockBetDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpUnlockBetDef">;
    uint8_t cMsgType = 0;
    // Same split as cResultAndPos of the skill message: 64 is success for seat 1, and 65 is result
    // 1 for seat 1.
    uint8_t cPosResult = 0;  // result 0-5 (0 success), seat 6-7
    uint8_t cUnlockType = 0;
    uint8_t cWeaponMaxLv = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpUnlockBetDef::cMsgType),
                          field("cPosResult", &UdpUnlockBetDef::cPosResult),
                          field("cUnlockType", &UdpUnlockBetDef::cUnlockType),
                          field("cWeaponMaxLv", &UdpUnlockBetDef::cWeaponMaxLv)};
    }
};
static_assert(XConvert::GetObjectSize<UdpUnlockBetDef<"">>() == 4);

// A fish shot hit the gun (32).
template <FishRecordPrefix P>
struct FishShotHitGunDef {
    static constexpr const char* recordName = fishRecordName<P, "FishShotHitGunDef">;
    uint8_t cMsgType = 0;
    // Followed by cIndex and no seat: unlike most shot messages here, this one has no cPos.
    uint8_t cShotID = 0;
    uint8_t cIndex = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &FishShotHitGunDef::cMsgType),
                          field("cShotID", &FishShotHitGunDef::cShotID),
                          field("cIndex", &FishShotHitGunDef::cIndex)};
    }
};
static_assert(XConvert::GetObjectSize<FishShotHitGunDef<"">>() == 3);

// A fish attacks a seat (35).
template <FishRecordPrefix P>
struct UdpMeleeAttackDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpMeleeAttackDef">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint16_t usFishType = 0;
    // Four bytes wide although its name starts with s, which marks 16-bit members in most other
    // places. Go by the declared type; usBetValue in the shot heads is likewise wider than its
    // name suggests.
    uint32_t sMainID = 0;
    uint8_t cIntervalTime = 0;
    uint8_t cChangeNum = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpMeleeAttackDef::cMsgType),
                          field("cPos", &UdpMeleeAttackDef::cPos),
                          field("usFishType", &UdpMeleeAttackDef::usFishType),
                          field("sMainID", &UdpMeleeAttackDef::sMainID),
                          field("cIntervalTime", &UdpMeleeAttackDef::cIntervalTime),
                          field("cChangeNum", &UdpMeleeAttackDef::cChangeNum),
                          field("cFishNum", &UdpMeleeAttackDef::cFishNum)};
    }
};
// Data ends at byte 11, and sMainID forces a multiple of 4, so one byte of padding closes the
// record.
static_assert(XConvert::GetObjectSize<UdpMeleeAttackDef<"">>() == 12);

// Bomb (39), followed by one dead-fish entry per fish (type in bits 2-8 of iFishInfo).
template <FishRecordPrefix P>
struct UdpBombFishReq {
    static constexpr const char* recordName = fishRecordName<P, "UdpBombFishReq">;
    uint8_t cMsgType = 0;
    // Another split: five bits of count and three of seat. Seat 2 with 6 fish is 2 * 32 + 6 = 70.
    // The count cannot exceed 31, which also bounds the entries that one bomb message can
    // announce.
    uint8_t cPosAndcNum = 0;  // fish count 0-4, seat 5-7
    uint16_t sPropId = 0;  // 321: the all-screen bomb
    uint32_t iGoldNum = 0;
    uint8_t cShotId = 0;
    uint8_t cBombType = 0;
    uint16_t sBetValue = 0;
    uint32_t iNumbFishMain = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpBombFishReq::cMsgType),
                          field("cPosAndcNum", &UdpBombFishReq::cPosAndcNum),
                          field("sPropId", &UdpBombFishReq::sPropId),
                          field("iGoldNum", &UdpBombFishReq::iGoldNum),
                          field("cShotId", &UdpBombFishReq::cShotId),
                          field("cBombType", &UdpBombFishReq::cBombType),
                          field("sBetValue", &UdpBombFishReq::sBetValue),
                          field("iNumbFishMain", &UdpBombFishReq::iNumbFishMain)};
    }
};
// The members fall on their natural boundaries without padding, so the first dead-fish entry comes
// 16 bytes after the start.
static_assert(XConvert::GetObjectSize<UdpBombFishReq<"">>() == 16);

// Force account (65).
template <FishRecordPrefix P>
struct ForceAccountReq {
    static constexpr const char* recordName = fishRecordName<P, "ForceAccountReq">;
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &ForceAccountReq::cMsgType),
                          field("cPos", &ForceAccountReq::cPos)};
    }
};
// The id and one more byte are the whole message.
static_assert(XConvert::GetObjectSize<ForceAccountReq<"">>() == 2);

// Keep-alive (69).
template <FishRecordPrefix P>
struct UdpKeepAliveReqDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpKeepAliveReqDef">;
    uint8_t cMsgType = 0;
    // A single byte although its name starts with s; widening it to 16 bits would double the
    // message from 2 bytes to 4.
    uint8_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpKeepAliveReqDef::cMsgType),
                          field("sUnused", &UdpKeepAliveReqDef::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<UdpKeepAliveReqDef<"">>() == 2);

// Freeze net (85), followed by one dead-fish entry per fish.
template <FishRecordPrefix P>
struct UdpFreezeNetReqDef {
    static constexpr const char* recordName = fishRecordName<P, "UdpFreezeNetReqDef">;
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t cPos = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &UdpFreezeNetReqDef::cMsgType),
                          field("cShotID", &UdpFreezeNetReqDef::cShotID),
                          field("cPos", &UdpFreezeNetReqDef::cPos),
                          field("cFishNum", &UdpFreezeNetReqDef::cFishNum)};
    }
};
// The entries begin right behind these four bytes.
static_assert(XConvert::GetObjectSize<UdpFreezeNetReqDef<"">>() == 4);

// The heads of the shot (5) and shot net (6, 7) records that the games lay out
// alike (the shot's: the first two; the shot net's: all three); each game's
// record derives from one and lists its own tail after the head's fields
// (R: the game's record).
struct UdpShotReqHead {
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    // Signed, so negative angles are possible. Fractions of a degree cannot be carried, and both
    // ends have to work with the rounded value if their shots are to follow the same line.
    int16_t sAngleValue = 0;  // whole degrees
    uint8_t cVirtualPos = 0;
    uint8_t cPos = 0;
    // Starts at byte 8, with bytes 6 and 7 as padding after cPos.
    int64_t usBetValue = 0;
    uint8_t cSpShotType = 0;  // 0 normal, 1 through-shot
    template <class R>
    static constexpr auto headFields() {
        using fish_binding::own;
        // Returns only the shared part. The game's record has to put its own fields after these,
        // in the order of its members, because the tail follows the head in the message.
        return std::tuple{field("cMsgType", own<R>(&R::cMsgType)),       field("cShotID", own<R>(&R::cShotID)),
                          field("sAngleValue", own<R>(&R::sAngleValue)), field("cVirtualPos", own<R>(&R::cVirtualPos)),
                          field("cPos", own<R>(&R::cPos)),               field("usBetValue", own<R>(&R::usBetValue)),
                          field("cSpShotType", own<R>(&R::cSpShotType))};
    }
};

// Has neither recordName nor fields(), so it is not a complete record by itself; the deriving
// record supplies both.
struct UdpShotNetReqHead {
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    // Bit 3 is assigned to nothing. Seat 2, client flag set and 5 entries give 2 + 4 + 5 * 16 =
    // 86. Shift right by 4 for the count, which can reach 4095.
    uint16_t iPosAndFishNum = 0;  // seat 0-1, client flag 2, entry count 4-15
    uint32_t iNowGoldNum = 0;
    uint32_t iNowDiamond = 0;
    uint16_t sExpAdd = 0;
    // Starts at byte 16; bytes 14 and 15 after sExpAdd are padding.
    int64_t usBetValue = 0;
    uint8_t cNetMark = 0;
    uint8_t cExtendInfo = 0;
    // Multiply by usBetValue to get the amount: 3 at a bet of 100 adds 300 to the pool.
    uint16_t sPhoneAwardPoolAdd = 0;  // in units of the bet value
    uint8_t cPhoneAwardFishNumAdd = 0;
    template <class R>
    static constexpr auto headFields() {
        using fish_binding::own;
        // As in the other heads, own<R> turns pointers to inherited members into pointers for the
        // game's record, which lets its tail be listed in the same tuple type.
        return std::tuple{field("cMsgType", own<R>(&R::cMsgType)),
                          field("cShotID", own<R>(&R::cShotID)),
                          field("iPosAndFishNum", own<R>(&R::iPosAndFishNum)),
                          field("iNowGoldNum", own<R>(&R::iNowGoldNum)),
                          field("iNowDiamond", own<R>(&R::iNowDiamond)),
                          field("sExpAdd", own<R>(&R::sExpAdd)),
                          field("usBetValue", own<R>(&R::usBetValue)),
                          field("cNetMark", own<R>(&R::cNetMark)),
                          field("cExtendInfo", own<R>(&R::cExtendInfo)),
                          field("sPhoneAwardPoolAdd", own<R>(&R::sPhoneAwardPoolAdd)),
                          field("cPhoneAwardFishNumAdd", own<R>(&R::cPhoneAwardFishNumAdd))};
    }
};

}  // namespace fish_msg
