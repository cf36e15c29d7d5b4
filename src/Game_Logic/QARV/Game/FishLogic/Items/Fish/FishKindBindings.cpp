/*
 * Publishes the fish kinds, their body parts and a set of visual helper components to scripts.
 * Each bind function covers one family and describes a type through reg::Class: its base, the
 * fields and methods scripts may reach, and conversions for lists of engine references. Fish kinds
 * get a script class alone, while the components that sit on body objects are also passed to
 * registerComponentType under the same name. registerQARVFishKindBindings is the entry point: it
 * registers the shared fish base first, then runs all the bind functions inside one run-once
 * block.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/FishKindBindings.h"

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/FishBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_AllScreenBomb.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_BossFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Bucket.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_CrownPufferKing.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Mermaid.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_MeleeAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Octopus.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_SmallOctopus.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishDianManHideAnim.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishEff.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishJumpAnim.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GardenEels.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GoldFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_HealthFloatFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_JellyFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_PufferKing.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_ViolentPufferKing.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FlySnakeFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GroupFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Helmet.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_HermitCrab.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_JellyMother.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Mejillon.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_NumbFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Urchins.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_ModelFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyEffFishNew.h"
#include "Game_Logic/QARV/NewAdd/Fish/Base/QARV_RobotFish.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_BlackHole.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_GoldChanChuNew.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_WorldBoss.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_SmallFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_TimeLinePerformFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/BY_LinLongBaoTaFish.h"
#include "Game_Logic/QARV/Shared/QARV_ScriptArgs.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BombCrab.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_JiuHuanDao.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_TimeLineUIFish.h"
#include "Game_Logic/QARV/Tools/BY_FishEffControl.h"
#include "Game_Logic/QARV/Tools/QARV_AutoDisappear.h"
#include "Game_Logic/QARV/Tools/QARV_CenterOnChild.h"
#include "Game_Logic/QARV/Tools/QARV_FishEffFollow.h"
#include "Game_Logic/QARV/Tools/QARV_FishFadeOut.h"
#include "Game_Logic/QARV/Tools/QARV_PanelHelpers.h"
#include "Game_Logic/QARV/Tools/QARV_SpriteAnim.h"
#include "engine/core/Transform.h"
#include "engine/lua/Callback.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Components found on parts of a fish rather than fish kinds, so their base is FishBehaviour and
// each one is registered twice: once for scripts, once as a component type.
void bindBodyParts() {
    reg::Class<QARV_FishEff>("QARV_FishEff")
        .base<FishBehaviour>()
        .prop(
            "objs",
            [](const QARV_FishEff& e) {
                // The getter fills a new array on every read, so a script that edits the returned
                // array leaves objs as it was; the array has to be assigned back. Null references
                // are not filtered out, which keeps each index equal to its index in objs.
                engine::ValueArray out;
                for (const auto& o : e.objs) out.push_back(engine::Value(o.get()));
                return out;
            },
            [](QARV_FishEff& e, engine::ValueArray list) {
                // Assignment replaces the list. Without the clear, giving 2 objects to a part that
                // holds 3 would leave 5 instead of 2. Assigning an empty array empties objs.
                e.objs.clear();
                for (const engine::Value& v : list) e.objs.emplace_back(engine::ValueConv<engine::SceneObject*>::from(v));
            },
            reg::serialized)
        .method("SetEffVisible", &QARV_FishEff::SetEffVisible);
    // The string repeats the script class name. Keep the two equal when renaming, since the type
    // is known by this name in both registrations.
    engine::registerComponentType<QARV_FishEff>("QARV_FishEff");
    reg::Class<QARV_FishJumpAnim>("QARV_FishJumpAnim").base<FishBehaviour>().method("Init", &QARV_FishJumpAnim::Init);
    engine::registerComponentType<QARV_FishJumpAnim>("QARV_FishJumpAnim");
    reg::Class<QARV_FishDianManHideAnim>("QARV_FishDianManHideAnim")
        .base<FishBehaviour>()
        .method("Init", &QARV_FishDianManHideAnim::Init);
    engine::registerComponentType<QARV_FishDianManHideAnim>("QARV_FishDianManHideAnim");
}

// Kinds that mostly add no script members of their own: the entry gives the type a name and a
// base, and through that base the members bound higher up. The exceptions are the static flag, the
// pagoda and the health float fish.
void bindSmallKinds() {
    reg::Class<QARV_GardenEels>("QARV_GardenEels").base<QARV_FishBase>();
    reg::Class<QARV_PufferKing>("QARV_PufferKing").base<QARV_FishBase>();
    reg::Class<QARV_JellyFish>("QARV_JellyFish").base<QARV_FishBase>();
    // m_bInitAppearOne is a static member, so it is bound through captureless lambdas instead of a
    // member pointer. There is one value for the whole process: a script that sets it through this
    // class changes it for every fish of the kind.
    reg::Class<QARV_ViolentPufferKing>("QARV_ViolentPufferKing")
        .base<QARV_FishBase>()
        .staticProp(
            "m_bInitAppearOne", [] { return QARV_ViolentPufferKing::m_bInitAppearOne; },
            [](bool v) { QARV_ViolentPufferKing::m_bInitAppearOne = v; });
    reg::Class<QARV_GoldFish>("QARV_GoldFish").base<QARV_FishBase>();
    // Root of the perform fish chain. The entries below build on it in steps, for example
    // QARV_JiuHuanDao to QARV_DeathEffectFish to QARV_SpecialAnimatedFish to QARV_PerformFishBase
    // to QARV_FishBase. A member bound at one step belongs to all the kinds under it, so check the
    // whole chain before adding a name that a lower kind already uses.
    reg::Class<QARV_PerformFishBase>("QARV_PerformFishBase").base<QARV_FishBase>();
    reg::Class<QARV_SpecialAnimatedFish>("QARV_SpecialAnimatedFish").base<QARV_PerformFishBase>();
    reg::Class<QARV_DeathEffectFish>("QARV_DeathEffectFish").base<QARV_SpecialAnimatedFish>();
    reg::Class<QARV_TimeLinePerformFishNew>("QARV_TimeLinePerformFishNew").base<QARV_SpecialAnimatedFish>();
    reg::Class<QARV_TimeLinePerformFish>("QARV_TimeLinePerformFish").base<QARV_SpecialAnimatedFish>();
    reg::Class<QARV_TimeLineUIFish>("QARV_TimeLineUIFish").base<QARV_SpecialAnimatedFish>();
    reg::Class<QARV_JiuHuanDao>("QARV_JiuHuanDao").base<QARV_DeathEffectFish>();
    reg::Class<QARV_BombCrab>("QARV_BombCrab").base<QARV_TimeLinePerformFishNew>();
    // The base named here, QARV_ModelFish, gets its own entry later, in bindStandbyKinds. Entries
    // are therefore not strictly ordered base first across the bind functions.
    reg::Class<QARV_SmallFish>("QARV_SmallFish").base<QARV_ModelFish>();
    using P = BY_LinLongBaoTaFish;
    // The two fields are bound by member pointer, so a script write changes the number alone;
    // RefreshInfo and the Set methods run when a script calls them.
    reg::Class<P>("BY_LinLongBaoTaFish")
        .base<QARV_DeathEffectFish>()
        .field("m_bInLevel", &P::m_bInLevel)
        .field("m_iNowLevel", &P::m_iNowLevel)
        .method("RefreshInfo", &P::RefreshInfo)
        .method("SetLdFishTaxCoin", &P::SetLdFishTaxCoin)
        .method("SetInBetLevel", &P::SetInBetLevel)
        .method("SetOccupyTime", &P::SetOccupyTime)
        .method("SetOccupyEventEnd", &P::SetOccupyEventEnd)
        .method("SetNewLdInfo", &P::SetNewLdInfo);
    // The pagoda as its appearance hands it to the game's screen.
    reg::Class<QARV_Borrowed<P>>("BY_LinLongBaoTaFishRef", true);
    // Sits on the perform chain through QARV_SpecialAnimatedFish, not directly on QARV_FishBase,
    // so it also carries what the perform bases bind.
    reg::Class<QARV_HealthFloatFish>("QARV_HealthFloatFish")
        .base<QARV_SpecialAnimatedFish>()
        .field("m_isHealthFloatFish", &QARV_HealthFloatFish::m_isHealthFloatFish);
}

void bindBombEggBoss() {
    // m_iExplosionEffTime is the number of death updates the fish stays alive after its blast.
    // DeadUpdate reads it on each pass, so a script may still change it while the fish is dying.
    // Explosion is also bound, and a direct call starts the blast without moving the death count.
    reg::Class<QARV_AllScreenBomb>("QARV_AllScreenBomb")
        .base<QARV_FishBase>()
        .field("m_iExplosionEffTime", &QARV_AllScreenBomb::m_iExplosionEffTime)
        .method("Explosion", &QARV_AllScreenBomb::Explosion);
    // These four fields reach QARV_Mermaid too, which is bound below with this class as its base
    // and adds nothing. Removing one here takes it away from both kinds.
    reg::Class<QARV_Egg>("QARV_Egg")
        .base<QARV_FishBase>()
        .field("m_iChangeTime", &QARV_Egg::m_iChangeTime)
        .field("m_iCurAnimNum", &QARV_Egg::m_iCurAnimNum)
        .field("m_bSwim", &QARV_Egg::m_bSwim)
        .field("fLastAngle", &QARV_Egg::fLastAngle);
    reg::Class<QARV_Mermaid>("QARV_Mermaid").base<QARV_Egg>();
    reg::Class<QARV_BossFish>("QARV_BossFish")
        .base<QARV_FishBase>()
        .field("m_iStoryId", &QARV_BossFish::m_iStoryId)
        .method("HandleBossSpeakFinal", &QARV_BossFish::HandleBossSpeakFinal);
    reg::Class<QARV_Bucket>("QARV_Bucket").base<QARV_FishBase>().field("m_iPos", &QARV_Bucket::m_iPos);
    reg::Class<QARV_CrownPufferKing>("QARV_CrownPufferKing").base<QARV_FishBase>();
}

// Three attack families, each directly on QARV_FishBase. The two octopus kinds add no members:
// QARV_Octopus takes the set of QARV_GaintAttackFish and QARV_SmallOctopus that of
// QARV_RemoteAttackFish.
void bindAttackers() {
    using G = QARV_GaintAttackFish;
    // The string is the name scripts look the class up by, so its spelling is part of the script
    // interface and must change together with the scripts.
    reg::Class<G>("QARV_GaintAttackFish")
        .base<QARV_FishBase>()
        .field("m_iAttackTimes", &G::m_iAttackTimes)
        .field("m_iShotAppearTime", &G::m_iShotAppearTime)
        .method("BecomeViolent", &G::BecomeViolent)
        .method("ShotBullet", &G::ShotBullet);
    reg::Class<QARV_Octopus>("QARV_Octopus").base<G>();
    using M = QARV_MeleeAttackFish;
    reg::Class<M>("QARV_MeleeAttackFish")
        .base<QARV_FishBase>()
        .field("m_iAttackPos", &M::m_iAttackPos)
        .field("m_iWaitMaxTimes", &M::m_iWaitMaxTimes)
        .method("JudgeAttackEff", &M::JudgeAttackEff)
        .method("PlayAttackMusic", &M::PlayAttackMusic);
    using R = QARV_RemoteAttackFish;
    // m_iAttackPos and PlayAttackMusic are bound here as well as on QARV_MeleeAttackFish because
    // the two classes are siblings; a change to one binding does not carry over to the other.
    reg::Class<R>("QARV_RemoteAttackFish")
        .base<QARV_FishBase>()
        .field("m_iAttackPos", &R::m_iAttackPos)
        .field("m_bDissolveAnim", &R::m_bDissolveAnim)
        .method("PlayAttackMusic", &R::PlayAttackMusic);
    reg::Class<QARV_SmallOctopus>("QARV_SmallOctopus").base<R>();
}

// Builds the getter and setter for one object list of BY_FishEffControl. The member pointer is a
// template argument, so neither lambda needs a capture and each list gets its own pair of
// functions at compile time. List must point to a container of references with get(), clear() and
// emplace_back().
template <auto List>
auto listProp() {
    // The order of the pair matters: first is the getter, second the setter, and bindEffectLists
    // unpacks them in that order.
    return std::pair{[](const BY_FishEffControl& c) {
                         engine::ValueArray out;
                         // Copies the references out one by one, null ones included, so positions
                         // in the script array match positions in the member list.
                         for (const auto& o : c.*List) out.push_back(engine::Value(o.get()));
                         return out;
                     },
                     [](BY_FishEffControl& c, engine::ValueArray list) {
                         (c.*List).clear();
                         // Runs on a list that was just cleared, so the new content is exactly the
                         // given array in the given order, duplicates included.
                         for (const engine::Value& v : list)
                             (c.*List).emplace_back(engine::ValueConv<engine::SceneObject*>::from(v));
                     }};
}

// Binds eight lists of the same shape through listProp, so their reading and replacing rules stay
// identical.
void bindEffectLists() {
    using C = BY_FishEffControl;
    // Held in a variable because the macro below adds one property per statement and cannot
    // continue a single call chain.
    auto cls = reg::Class<C>("BY_FishEffControl");
    cls.base<FishBehaviour>();
// The name is used twice: as the member pointer and, through #name, as the script property name.
// Renaming a member therefore renames the property as well, and scripts or saved data that use the
// old name no longer match. The inner braces give each use its own scope; without them the second
// use would declare get and set again and fail to compile.
#define QARV_EFF_LIST(name)                                 \
    {                                                       \
        auto [get, set] = listProp<&C::name>();             \
        cls.prop(#name, get, set, reg::serialized);         \
    }
    QARV_EFF_LIST(lisAppearEff)
    QARV_EFF_LIST(lisSwimEff)
    QARV_EFF_LIST(lisStandbyEff)
    QARV_EFF_LIST(lisStandby1Eff)
    QARV_EFF_LIST(lisStandby2Eff)
    QARV_EFF_LIST(lisLeaveEff)
    QARV_EFF_LIST(lisDeadEff)
    QARV_EFF_LIST(lisOtherEff)
#undef QARV_EFF_LIST
    engine::registerComponentType<C>("BY_FishEffControl");
}

// Mainly one chain: QARV_StandbyFish, then QARV_StandbyEffFish with the effect switches, then the
// three kinds built on that. QARV_ModelFish is bound here too but hangs directly on QARV_FishBase.
void bindStandbyKinds() {
    using S = QARV_StandbyFish;
    // m_iChangeTime and m_bSwim also exist on QARV_Egg. The classes are not related below
    // QARV_FishBase, so these are separate members with separate bindings.
    reg::Class<S>("QARV_StandbyFish")
        .base<QARV_FishBase>()
        .field("m_iChangeTime", &S::m_iChangeTime)
        .field("m_iShowStandbyRate", &S::m_iShowStandbyRate)
        .field("m_bSwim", &S::m_bSwim);
    using E = QARV_StandbyEffFish;
    // The four Set...EffShow methods are bound once here and inherited by QARV_StandbyEffFishNew,
    // QARV_FlySnakeFish and QARV_RobotFish.
    reg::Class<E>("QARV_StandbyEffFish")
        .base<S>()
        .method("SetAppearEffShow", &E::SetAppearEffShow)
        .method("SetSwimEffShow", &E::SetSwimEffShow)
        .method("SetStandbyEffShow", &E::SetStandbyEffShow)
        .method("SetDeadEffShow", &E::SetDeadEffShow);
    reg::Class<QARV_StandbyEffFishNew>("QARV_StandbyEffFishNew").base<E>();
    reg::Class<QARV_FlySnakeFish>("QARV_FlySnakeFish")
        .base<E>()
        .field("m_iAniStatus", &QARV_FlySnakeFish::m_iAniStatus)
        .method("ShowAppearAni", &QARV_FlySnakeFish::ShowAppearAni);
    reg::Class<QARV_ModelFish>("QARV_ModelFish").base<QARV_FishBase>();
    using R = QARV_RobotFish;
    // Reaches QARV_FishBase through two standby classes, so scripts see the battery members next
    // to the effect switches and the standby fields. DestoryObj is the exact script name; a
    // respelling on the C++ side alone would break callers.
    reg::Class<R>("QARV_RobotFish")
        .base<E>()
        .field("m_iCurBatteryIndex", &R::m_iCurBatteryIndex)
        .field("m_bIsRecycle", &R::m_bIsRecycle)
        .method("BatteryDry", &R::BatteryDry)
        .method("HideAllEff", &R::HideAllEff)
        .method("ResetBatteryColor", &R::ResetBatteryColor)
        .method("DestoryObj", &R::DestoryObj);
}

// Kinds that each stand directly on QARV_FishBase and share no members with one another through a
// common class. m_iPos on QARV_Mejillon is thus unrelated to the m_iPos that QARV_Bucket binds.
void bindGroupAndShellKinds() {
    reg::Class<QARV_GroupFish>("QARV_GroupFish").base<QARV_FishBase>().field("m_iLeaderFish", &QARV_GroupFish::m_iLeaderFish);
    reg::Class<QARV_Helmet>("QARV_Helmet").base<QARV_FishBase>();
    reg::Class<QARV_HermitCrab>("QARV_HermitCrab").base<QARV_FishBase>();
    reg::Class<QARV_Mejillon>("QARV_Mejillon").base<QARV_FishBase>().field("m_iPos", &QARV_Mejillon::m_iPos);
    reg::Class<QARV_JellyMother>("QARV_JellyMother")
        .base<QARV_FishBase>()
        .field("m_iEjectDirection", &QARV_JellyMother::m_iEjectDirection);
    using U = QARV_Urchins;
    // Explosion is bound against this class itself. QARV_AllScreenBomb and QARV_BlackHole bind a
    // method of the same name, but each entry points to its own class's function.
    reg::Class<U>("QARV_Urchins")
        .base<QARV_FishBase>()
        .method("HandleEjection", &U::HandleEjection)
        .method("HanleTrackTarget", &U::HanleTrackTarget)
        .method("Explosion", &U::Explosion);
    using N = QARV_NumbFish;
    reg::Class<N>("QARV_NumbFish")
        .base<QARV_FishBase>()
        .method("Electric", &N::Electric)
        .method("StopSpasticity", &N::StopSpasticity)
        .field("m_iNumFishNum", &N::m_iNumFishNum);
}

// QARV_WorldBoss and QARV_BlackHole extend the fish base directly, while QARV_GoldChanChuNew
// extends QARV_GoldFish, whose entry bindSmallKinds makes.
void bindSpecialKinds() {
    using W = QARV_WorldBoss;
    reg::Class<W>("QARV_WorldBoss")
        .base<QARV_FishBase>()
        .field("m_iKillerPos", &W::m_iKillerPos)
        .method("OnShowUp", &W::OnShowUp)
        .method("OnHitShield", &W::OnHitShield)
        .method("OnShieldDisappear", &W::OnShieldDisappear)
        .method("OnKilled", &W::OnKilled);
    reg::Class<QARV_BlackHole>("QARV_BlackHole").base<QARV_FishBase>().method("Explosion", &QARV_BlackHole::Explosion);
    reg::Class<QARV_GoldChanChuNew>("QARV_GoldChanChuNew")
        .base<QARV_GoldFish>()
        .method("PlayMoveAni", &QARV_GoldChanChuNew::PlayMoveAni);
}

// Helper components rather than fish. Fields marked serialized are declared as part of the
// component's stored data; those without the mark, such as currAlpha, centerIndex and FollowCount,
// are plain script access to running state. Keep that split when adding a field.
void bindVisualHelpers() {
    using A = QARV_SpriteAnim;
    reg::Class<A>("QARV_SpriteAnim")
        .base<FishBehaviour>()
        .field("interval", &A::interval, reg::serialized)
        .field("xTile", &A::xTile, reg::serialized)
        .field("yTile", &A::yTile, reg::serialized)
        .field("iLoopTimes", &A::iLoopTimes, reg::serialized)
        .field("animTime", &A::animTime, reg::serialized)
        .field("needHide", &A::needHide, reg::serialized)
        .method("GetPlayeStatus", &A::GetPlayeStatus)
        .method("Rest", &A::Rest)
        .method("replay", &A::replay);
    engine::registerComponentType<A>("QARV_SpriteAnim");
    using F = QARV_FishFadeOut;
    reg::Class<F>("QARV_FishFadeOut")
        .base<FishBehaviour>()
        .field("period", &F::period, reg::serialized)
        .field("interval", &F::interval, reg::serialized)
        .field("currAlpha", &F::currAlpha);
    engine::registerComponentType<F>("QARV_FishFadeOut");
    using D = QARV_AutoDisappear;
    // Extends engine::Component directly, unlike the FishBehaviour helpers around it, so nothing
    // bound on FishBehaviour is available through this class.
    reg::Class<D>("QARV_AutoDisappear")
        .base<engine::Component>()
        .field("fLife", &D::fLife, reg::serialized)
        .method("Rest", &D::Rest);
    engine::registerComponentType<D>("QARV_AutoDisappear");
    using C = QARV_CenterOnChild;
    // onFinished and onStart can be set but not read back. Each assignment moves the new callback
    // into the single member, replacing the earlier one, so two scripts cannot both listen through
    // it. The script name onStart maps to the member onStartCallback.
    reg::Class<C>("QARV_CenterOnChild")
        .base<FishBehaviour>()
        .field("centerIndex", &C::centerIndex)
        .method("OnDrag", [](C& c) {
            // Scripts call OnDrag without arguments, while the C++ handler takes a pointer event.
            // A default-built one fills the gap, so the handler sees default values and not the
            // position of a real pointer.
            engine::PointerEvent e;
            c.onDrag(e);
        })
        .method("OnEndDrag", [](C& c) {
            engine::PointerEvent e;
            c.onEndDrag(e);
        })
        .method("GetCurNextIndex", &C::GetCurNextIndex)
        .method("AbortMove", &C::AbortMove)
        .writeOnly("onFinished", [](C& c, engine::lua::Callback<void(int32_t)> cb) { c.onFinished = std::move(cb); })
        .writeOnly("onStart", [](C& c, engine::lua::Callback<void()> cb) { c.onStartCallback = std::move(cb); });
    engine::registerComponentType<C>("QARV_CenterOnChild");
    using E = QARV_FishEffFollow;
    reg::Class<E>("QARV_FishEffFollow")
        .base<FishBehaviour>()
        .field("FollowRoot", &E::FollowRoot, reg::serialized)
        .field("bMove", &E::bMove, reg::serialized)
        .field("bKeepPosSame", &E::bKeepPosSame, reg::serialized)
        .field("bResRotation", &E::bResRotation, reg::serialized);
    engine::registerComponentType<E>("QARV_FishEffFollow");
    // Adds no fields of its own to the script class; the four follow settings come from
    // QARV_FishEffFollow. The component type still needs its own registration below.
    reg::Class<QARV_FishEffFollowNew>("QARV_FishEffFollowNew").base<E>();
    engine::registerComponentType<QARV_FishEffFollowNew>("QARV_FishEffFollowNew");
    using M = QARV_FishEffFollowManager;
    // Does for Transform lists what listProp does for object lists, but takes the member pointer
    // as an ordinary argument. The inner lambdas capture it by value because they outlive this
    // call; a reference capture would dangle.
    auto transforms = [](std::vector<engine::Ref<engine::Transform>> M::*list) {
        return std::pair{[list](const M& m) {
                             engine::ValueArray out;
                             for (const auto& t : m.*list) out.push_back(engine::Value(t.get()));
                             return out;
                         },
                         [list](M& m, engine::ValueArray values) {
                             (m.*list).clear();
                             // As in the other list setters, the old entries are gone by now, so
                             // the array replaces the list and does not extend it.
                             for (const engine::Value& v : values)
                                 (m.*list).emplace_back(engine::ValueConv<engine::Transform*>::from(v));
                         }};
    };
    // Each call yields a getter and setter tied to one member, so FollowRoots and FollowTrans are
    // read and replaced independently.
    auto [rootsGet, rootsSet] = transforms(&M::FollowRoots);
    auto [transGet, transSet] = transforms(&M::FollowTrans);
    reg::Class<M>("QARV_FishEffFollowManager")
        .base<FishBehaviour>()
        .prop("FollowRoots", rootsGet, rootsSet, reg::serialized)
        .prop("FollowTrans", transGet, transSet, reg::serialized)
        .field("bMove", &M::bMove, reg::serialized)
        .field("bKeepPosSame", &M::bKeepPosSame, reg::serialized)
        .field("bResRotation", &M::bResRotation, reg::serialized)
        .field("FollowCount", &M::FollowCount)
        .method("Hide", &M::Hide)
        .method("Show", &M::Show);
    engine::registerComponentType<M>("QARV_FishEffFollowManager");
    reg::Class<ParticleChange>("ParticleChange")
        .base<FishBehaviour>()
        .field("changeRenderQ", &ParticleChange::changeRenderQ, reg::serialized);
    engine::registerComponentType<ParticleChange>("ParticleChange");
    // Has no script members, yet both registrations are made, so the type is known by name to
    // scripts and as a component.
    reg::Class<FishPerformPanelRaycasterControl>("FishPerformPanelRaycasterControl").base<engine::Component>();
    engine::registerComponentType<FishPerformPanelRaycasterControl>("FishPerformPanelRaycasterControl");
    using S = SetCanvasSortingLayer;
    // SetSortingLayer is a separate call: the two fields are bound by member pointer, and writing
    // them does not run it.
    reg::Class<S>("SetCanvasSortingLayer")
        .base<engine::Component>()
        .field("sortingOrder", &S::sortingOrder, reg::serialized)
        .field("sortingLayerName", &S::sortingLayerName, reg::serialized)
        .method("SetSortingLayer", &S::SetSortingLayer);
    engine::registerComponentType<S>("SetCanvasSortingLayer");
    reg::Class<FindUICamera>("FindUICamera").base<engine::Component>();
    engine::registerComponentType<FindUICamera>("FindUICamera");
}

}  // namespace

// The fish base comes first because nearly all the kinds name QARV_FishBase as an ancestor. That
// call stands outside the block below, so it is made on each call of this function and relies on
// its own once-per-process rule.
void registerQARVFishKindBindings() {
    registerQARVFishBindings();
    // The key identifies this block: a later call with the same key skips it, so repeated calls do
    // not register the kinds twice. Another block that reused the key would be skipped as well.
    reg::runOnce("Game_Logic.QARV.FishKinds", [] {
        bindBodyParts();
        bindSmallKinds();
        bindBombEggBoss();
        bindAttackers();
        bindEffectLists();
        bindStandbyKinds();
        bindGroupAndShellKinds();
        bindSpecialKinds();
        bindVisualHelpers();
    });
}
