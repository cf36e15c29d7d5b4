/*
 * Registers the members that the games' seat classes have in common on a script class builder.
 * Each function takes the builder by reference, adds its entries and returns the same builder, so
 * a game's binding file can go on chaining its own. seatFields runs the two core functions and
 * adds the rest for a FishPlayerSeat; a seat of another kind can take the core functions alone. As
 * templates they ask P only for members of the right names, and a seat class that lacks one fails
 * to compile where the function is instantiated.
 */
#pragma once
// The script surface of the shared seat fields, registered under each game's
// own seat class (the scripts know only the game's names). Included by the
// games' binding files alone.
#include <cstdint>

#include "Game_Logic/FishShared/FishBindOwn.h"
#include "engine/lua/Bind.h"

namespace fish_binding {

// The fields every game's seat shares.
template <class P>
engine::reg::Class<P>& seatCoreFields(engine::reg::Class<P>& c) {
    // The quoted names are what scripts look up at run time, while the compiler checks only the
    // member pointers. Renaming a member in C++ therefore has to leave its string as it is, or
    // scripts lose the field. Where P inherits a member, &P::name has the base class's pointer
    // type, which is why each one is passed through own<P> rather than given to the builder bare.
    return c.field("curWeaponId", own<P>(&P::curWeaponId))
        .field("curBetIndex", own<P>(&P::curBetIndex))
        .field("maxBetIndex", own<P>(&P::maxBetIndex))
        .field("faceBookOpenID", own<P>(&P::faceBookOpenID))
        .field("faceBookName", own<P>(&P::faceBookName))
        .field("faceBookPictureUrl", own<P>(&P::faceBookPictureUrl))
        .field("lockRemainFrame", own<P>(&P::lockRemainFrame))
        .field("rageRemainFrame", own<P>(&P::rageRemainFrame))
        .field("multiRemainFrame", own<P>(&P::multiRemainFrame))
        .field("rageType", own<P>(&P::rageType))
        .field("multiType", own<P>(&P::multiType))
        .field("flyMy", own<P>(&P::flyMy))
        .field("m_iCurExpValue", own<P>(&P::m_iCurExpValue))
        .field("m_iGunBasePropId", own<P>(&P::m_iGunBasePropId))
        .field("m_iNowShotMainID", own<P>(&P::m_iNowShotMainID))
        .field("m_iEnterTime", own<P>(&P::m_iEnterTime))
        .field("m_lLastLevelTime", own<P>(&P::m_lLastLevelTime))
        .field("m_bUdpLoginSuccess", own<P>(&P::m_bUdpLoginSuccess))
        .field("m_iCanReliefCount", own<P>(&P::m_iCanReliefCount))
        .field("changingGunRequested", own<P>(&P::changingGunRequested))
        .field("m_bAlreadyChangeBetReq", own<P>(&P::m_bAlreadyChangeBetReq))
        .field("m_iCurExistsShot", own<P>(&P::m_iCurExistsShot))
        .field("m_bAlreadySitedown", own<P>(&P::m_bAlreadySitedown))
        .field("waitForLockGunIndex", own<P>(&P::waitForLockGunIndex))
        .field("iTotalShotNum", own<P>(&P::iTotalShotNum))
        .field("iTotalErrorNum", own<P>(&P::iTotalErrorNum))
        .field("m_iShotReqConfirCount", own<P>(&P::m_iShotReqConfirCount))
        .field("m_iNoFireFrame", own<P>(&P::m_iNoFireFrame))
        .field("m_iVipLev", own<P>(&P::m_iVipLev))
        .field("m_iCurAwardFishNum", own<P>(&P::m_iCurAwardFishNum))
        .field("m_iNeedAwardFishNum", own<P>(&P::m_iNeedAwardFishNum))
        .field("m_iCurAwardPoolGoldNum", own<P>(&P::m_iCurAwardPoolGoldNum))
        .field("m_iIlCount", own<P>(&P::m_iIlCount))
        .field("m_iIlCountWithPoint", own<P>(&P::m_iIlCountWithPoint))
        .field("m_iBlueDiamondType", own<P>(&P::m_iBlueDiamondType))
        .field("m_iBlueDiamondLev", own<P>(&P::m_iBlueDiamondLev))
        .field("m_bIsPauseFire", own<P>(&P::m_bIsPauseFire))
        .field("m_iRequestShotNum", own<P>(&P::m_iRequestShotNum))
        .field("m_iResponseShotNum", own<P>(&P::m_iResponseShotNum))
        .field("displayPos", own<P>(&P::displayPos))
        .field("m_bAutoChangeNearestBet", own<P>(&P::m_bAutoChangeNearestBet))
        .field("m_bAutoFireFirst", own<P>(&P::m_bAutoFireFirst))
        .field("m_iNowLevel", own<P>(&P::m_iNowLevel))
        .field("m_iNowExp", own<P>(&P::m_iNowExp))
        .field("iSpecialType", own<P>(&P::iSpecialType))
        .field("bRemindThroughShot", own<P>(&P::bRemindThroughShot))
        .field("skillDelayTimer", own<P>(&P::skillDelayTimer));
}

// The rules every game's seat shares.
template <class P>
engine::reg::Class<P>& seatCoreRules(engine::reg::Class<P>& c) {
    // Bet values go through the seat's own functions, so a script that assigns curBetValue runs
    // setCurBetValue, whereas assigning the curBetIndex field above reaches the member directly.
    // usingSkill and rageTimes are registered with a getter alone, as the seat works them out. The
    // getters take a const P&, so the seat's functions behind them must be const.
    return c.prop("curBetValue", [](const P& p) { return p.curBetValue(); }, [](P& p, int64_t v) { p.setCurBetValue(v); })
        .prop("maxBetValue", [](const P& p) { return p.maxBetValue(); }, [](P& p, int64_t v) { p.setMaxBetValue(v); })
        .prop("usingSkill", [](const P& p) { return p.usingSkill(); })
        .prop("rageTimes", [](const P& p) { return p.rageTimes(); })
        .method("GetMinBetIndex", own<P>(&P::GetMinBetIndex))
        .method("GetMinBetValue", own<P>(&P::GetMinBetValue))
        .method("GetNearestCDBetIndex", own<P>(&P::GetNearestCDBetIndex))
        .method("SuperWindWeapon", own<P>(&P::SuperWindWeapon))
        .method("SetPauseFire", own<P>(&P::SetPauseFire));
}

// The fields and rules of a `FishPlayerSeat`.
template <class P>
engine::reg::Class<P>& seatFields(engine::reg::Class<P>& c) {
    // The returned reference can be dropped, because both calls have added their entries to c
    // itself.
    seatCoreRules(seatCoreFields(c));
    // These members are kept out of the core functions because they are not asked of every game's
    // seat. changeGunEnable is a const function of the seat but reads as a property in scripts,
    // without a call.
    return c.field("m_bAutoFire", own<P>(&P::m_bAutoFire))
        .field("bThrough", own<P>(&P::bThrough))
        .prop("changeGunEnable", [](const P& p) { return p.changeGunEnable(); })
        .method("GetShotMainID", own<P>(&P::GetShotMainID))
        .method("CheckIsNewer", own<P>(&P::CheckIsNewer))
        .method("CheckNewerLeaveDirct", own<P>(&P::CheckNewerLeaveDirct));
}

}  // namespace fish_binding
