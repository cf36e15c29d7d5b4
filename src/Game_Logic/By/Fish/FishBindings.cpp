/*
 * Publishes the fish object, its two enums and two body components to scripts through engine::reg.
 * One call does it all: the fish kinds are registered first, then the enums, then By_FishBase,
 * then the components. Enum values cross the border as plain int32_t numbers in both directions,
 * and pointer members are handed out as raw pointers while the fish keeps the owning ones.
 */
#include "Game_Logic/By/Fish/FishBindings.h"

#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Fish/By_FishDianManHideAnim.h"
#include "Game_Logic/By/Fish/By_FishJumpAnim.h"
#include "Game_Logic/By/Fish/By_FishKinds.h"
#include "engine/core/Value.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerByFishBindings() {
    registerByFishKinds();
    using B = By_FishBase;
    using S = B::FishStatus;
    using K = B::FishSpeakType;
    // The strings are the names scripts use and the numbers come from the C++ enum. Renaming an
    // enumerator does not affect scripts while its string stays, but reordering the enum changes
    // the number that m_fishStatus hands out.
    reg::Enum<S>("FishStatus")
        .value("NORMAL_FISH_STATUS", S::NORMAL_FISH_STATUS)
        .value("ATTACK_FISH_STATUS", S::ATTACK_FISH_STATUS)
        .value("DEAD_FISH_STATUS", S::DEAD_FISH_STATUS)
        .value("FISH_OUT_BOARD_STATUS", S::FISH_OUT_BOARD_STATUS)
        .value("FISH_DESTROY_STATUS", S::FISH_DESTROY_STATUS)
        .value("ENTER_SCREEN_STATUS", S::ENTER_SCREEN_STATUS)
        .value("CALL_FISH_STATUS", S::CALL_FISH_STATUS)
        .value("PROTECTION_FISH_STATUS", S::PROTECTION_FISH_STATUS)
        .value("HIT_FISH_STATUS", S::HIT_FISH_STATUS)
        .value("VIOLENT_FISH_STATUS", S::VIOLENT_FISH_STATUS)
        .value("SPASTICITY_FISH_STATUS", S::SPASTICITY_FISH_STATUS)
        .value("TRANSMIT_STATUS", S::TRANSMIT_STATUS);
    // HandleSpeak takes one of these as a number and m_curSpeakType returns one, so scripts should
    // use these names and not literal numbers.
    reg::Enum<K>("FishSpeakType")
        .value("NONE", K::NONE)
        .value("NOT_HIT", K::NOT_HIT)
        .value("HIT", K::HIT)
        .value("NORMAL", K::NORMAL)
        .value("DEAD", K::DEAD);
    // Plain members are bound by member pointer, and lambdas adapt the rest. A lambda turns an
    // enum into a number for reading, casts a number back to the enum for a call, or fixes the
    // exact argument list, which a member pointer cannot do when a function is overloaded or has
    // defaults. The casts do no range check, so scripts must pass a value of the matching enum. A
    // prop such as IsBoss is worked out anew at each read.
    reg::Class<B>("By_FishBase")
        .constant("HIT_TIME", B::HIT_TIME)
        .field("m_iMainID", &B::m_iMainID)
        .field("m_iSubID", &B::m_iSubID)
        .field("m_iFishType", &B::m_iFishType)
        .field("m_iTrackID", &B::m_iTrackID)
        .field("m_iGold", &B::m_iGold)
        .field("m_iX", &B::m_iX)
        .field("m_iY", &B::m_iY)
        .field("m_fFishDepth", &B::m_fFishDepth)
        .field("m_iExistFrames", &B::m_iExistFrames)
        .field("m_fNormalUtCountNum", &B::m_fNormalUtCountNum)
        .field("m_iDeadPos", &B::m_iDeadPos)
        .field("m_dAngleValue", &B::m_dAngleValue)
        .field("m_bGoldFountain", &B::m_bGoldFountain)
        .field("m_bCycle", &B::m_bCycle)
        .field("m_bGroupSubFish", &B::m_bGroupSubFish)
        .field("m_iSpeakTime", &B::m_iSpeakTime)
        .field("m_iDeadDelay", &B::m_iDeadDelay)
        .field("m_iShotID", &B::m_iShotID)
        .field("m_key", &B::m_key)
        .field("frozenRemainFrames", &B::frozenRemainFrames)
        .field("iGodLamp", &B::iGodLamp)
        .prop("m_fishStatus", [](const B& b) { return static_cast<int32_t>(b.m_fishStatus); })
        .prop("m_curSpeakType", [](const B& b) { return static_cast<int32_t>(b.m_curSpeakType); })
        .prop("IsBoss", [](const B& b) { return b.IsBoss(); })
        .prop("m_pFishBodyInfo", [](const B& b) { return b.m_pFishBodyInfo.get(); })
        .prop("m_pAutoFirePos", [](const B& b) { return b.m_pAutoFirePos.get(); })
        .prop("m_pRealyAutoFirePos", [](const B& b) { return b.m_pRealyAutoFirePos.get(); })
        .method("IsNormalStatus", &B::IsNormalStatus)
        .method("Frozen", &B::Frozen)
        .method("Hit", [](B& b) { b.Hit(); })
        .method("Dead", [](B& b, bool man, int64_t extra, int32_t delay) { b.Dead(man, extra, delay); })
        .method("HandleOutBoard", [](B& b) { b.HandleOutBoard(); })
        .method("ChangeFishStatus", [](B& b, int32_t s) { return b.ChangeFishStatus(static_cast<S>(s)); })
        .method("HandleSpeak", [](B& b, int32_t t) { b.HandleSpeak(static_cast<K>(t)); })
        .method("AddSpeStatus", [](B& b, int32_t s) { b.AddSpeStatus(static_cast<By_FishSpeStatus>(s)); })
        .method("RemoveSpeStatus", [](B& b, int32_t s) { b.RemoveSpeStatus(static_cast<By_FishSpeStatus>(s)); })
        .method("GetSpeakPos", [](B& b) { return b.GetSpeakPos(); })
        .method("GetFish2DPosition", &B::GetFish2DPosition)
        .method("IsFourCameraLook", &B::IsFourCameraLook)
        .method("GetDiffDepth", &B::GetDiffDepth)
        .method("getChuansongNext40FrameTrack", &B::getChuansongNext40FrameTrack)
        .method("SetByWheelEffect", &B::SetByWheelEffect)
        .method("ChangeSpeed", &B::ChangeSpeed);
    using D = By_FishDianManHideAnim;
    reg::Class<D>("By_FishDianManHideAnim").base<engine::Component>().field("eff_special", &D::eff_special);
    // Each component is registered twice under one string: the class entry above describes its
    // fields to scripts, and this call enters the type in the engine's component registry. Change
    // both strings together.
    engine::registerComponentType<D>("By_FishDianManHideAnim");
    using J = By_FishJumpAnim;
    reg::Class<J>("By_FishJumpAnim")
        .base<engine::Component>()
        .field("anim_beHit", &J::anim_beHit)
        .field("tm_child", &J::tm_child)
        .field("eff_fish_bingdong", &J::eff_fish_bingdong);
    // Same pairing as for By_FishDianManHideAnim above.
    engine::registerComponentType<J>("By_FishJumpAnim");
}
