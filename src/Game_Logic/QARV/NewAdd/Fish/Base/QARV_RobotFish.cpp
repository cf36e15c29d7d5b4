/*
 * Drives a boss fish through entering, swimming, and then leaving or dying, with
 * m_fNormalUtCountNum as its age in updates. SetFishInfo uses that age to choose between a fresh
 * hidden start, joining partway through, and refusing the fish. NormalUpdate advances the age and
 * runs the batteries and clips until the life is used up. HandleOutBoard and HandleDead set up
 * countdowns that FishOutBoardUpdate and DeadUpdate run down, and both paths finish in Destory.
 * The slow motion of a death changes the global time scale, so every way out must end it.
 */
#include "Game_Logic/QARV/NewAdd/Fish/Base/QARV_RobotFish.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

using FS = FishStatus;

// Null when there is no animation manager; play and stopClip then do nothing.
QARV_FishAnimManage* anims() { return QARV_FishContain::m_animManage.get(); }

void play(QARV_FishBase* f, const std::string& clip) {
    if (QARV_FishAnimManage* m = anims()) m->Play(f, clip, "");
}

void stopClip(QARV_FishBase* f) {
    if (QARV_FishAnimManage* m = anims()) m->Stop(f, false);
}

void show(engine::Transform* t, bool on) {
    if (t) t->sceneObject()->setActive(on);
}

// Switching off first makes an object that is already active go through activation again.
void restart(engine::Transform* t) {
    if (!t) return;
    t->sceneObject()->setActive(false);
    t->sceneObject()->setActive(true);
}

void showG(engine::Transform* battery, bool on) {
    if (battery)
        if (engine::Transform* g = battery->find("g")) g->sceneObject()->setActive(on);
}

// Prefers the fish's own table and falls back to the main logic's; the result can be null, so
// callers check it.
QARV_TableItem* table(QARV_FishBase* f) {
    if (QARV_TableItem* t = f->tableItem) return t;
    QARV_GameContain* g = QARV_GameContain::Instance();
    return g && g->fishMainLogic ? g->fishMainLogic->getTableItem() : nullptr;
}

}  // namespace

// Covers a robot deleted in the middle of its slow motion, which would otherwise leave the game
// slowed.
QARV_RobotFish::~QARV_RobotFish() { EndSlowMotion(); }

void QARV_RobotFish::EndSlowMotion() {
    // Only the robot that slowed the game resets the scale, and repeated calls do nothing.
    if (!m_bSlowing) return;
    m_bSlowing = false;
    engine::Time::setTimeScale(1);
}

void QARV_RobotFish::SetSpecialBossStatusOff() {
    if (QARV_TableItem* t = table(this)) t->m_iSpecialBossStatus = 0;
}

void QARV_RobotFish::FindBatteries() {
    engine::Transform* body = BodyNode();
    // A missing body or node gives null, which show and showG accept.
    auto at = [&](const char* n) -> engine::Transform* { return body ? body->find(kBatteryPath + n) : nullptr; };
    batteryA = at("01");
    batteryB = at("02");
    batteryC = at("03");
    batteryD = at("04");
}

bool QARV_RobotFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_StandbyEffFish::SetFishInfo(info, parentObj)) return false;
    if (QARV_FishContain* c = QARV_FishContain::m_instance)
        for (QARV_FishBase* other : c->GetAllFishByType(1290))
            if (other != this && other->m_iMainID != m_iMainID && other->m_fishStatus != FS::DEAD_FISH_STATUS) {
                other->doChangeStatus(FS::FISH_DESTROY_STATUS);
                other->Destory();
            }
    ChangeSpeed(1);
    doChangeStatus(FS::ENTER_SCREEN_STATUS);
    // Integer division: a life of 4000 updates gives each battery 1000.
    m_iBatteryDuration = m_iExistFrames / 4;
    SetFishBodyVisible(false);
    engine::Transform* body = BodyNode();
    body->setLocalPosition({0, -90.3f, 7.6f});
    body->setLocalRotation(engine::Quaternion::euler({0, 180, 0}));
    auto find = [&](const char* path) { return body->find(path); };
    standByEff0 = find("eff_tx/eff_standby0");
    standByEff1 = find("eff_tx/eff_standby1");
    standByEff3 = find("eff_tx/eff_standby3");
    deadEff = find("eff_tx/eff_dead0");
    ctEff = find("eff_tx/eff_ct");
    batteryEff = find("eff_tx/eff_dc");
    m_iBatteryCounter = m_iCurBatteryIndex = m_iHitCounter = 0;
    show(standByEff0.get(), false);
    show(standByEff1.get(), false);
    show(standByEff3.get(), false);
    show(ctEff.get(), true);
    show(batteryEff.get(), true);
    show(deadEff.get(), false);
    auto obj = [&](const char* n) -> engine::SceneObject* {
        engine::Transform* t = find(n);
        return t ? t->sceneObject() : nullptr;
    };
    m_pAutoFirePos0 = obj("autofire_0");
    m_pAutoFirePos1 = obj("autofire_1");
    m_pAutoFirePos2 = obj("autofire_2");
    if (engine::Transform* model = find("1290")) m_pAnimation = model->sceneObject()->get<engine::ClipPlayer>();
    LogManager::getInst()->Log("m_fNormalUtCountNum ======================   " + std::to_string(m_fNormalUtCountNum));
    // An age below 20 counts as a fresh start: the age returns to 0 and the body stays hidden
    // until ShowUpPlayed.
    if (m_fNormalUtCountNum < 20) {
        doChangeStatus(FS::ENTER_SCREEN_STATUS);
        m_fNormalUtCountNum = 0;
        return true;
    }
    // The life is already over, so the table's boss status is cleared and the fish is refused.
    if (m_fNormalUtCountNum > static_cast<float>(m_iExistFrames)) {
        SetSpecialBossStatusOff();
        return false;
    }
    doChangeStatus(FS::ENTER_SCREEN_STATUS);
    SetFishBodyVisible(true);
    // Stays set beyond the entrance, because NormalUpdate uses it to catch the batteries up with
    // the age.
    m_bEnterRoomAfterBossShowUp = true;
    // Past the appearance time, the first EnterScreenUpdate goes straight to swimming; otherwise
    // the robot waits for the hundredth.
    if (m_fNormalUtCountNum > static_cast<float>(m_iBossEnterTimes)) m_bShowUpComplete = true;
    // With fewer than 120 updates left the robot starts leaving at once, yet setup still counts as
    // successful.
    if (m_fNormalUtCountNum > static_cast<float>(m_iExistFrames - 120)) {
        LogManager::getInst()->Log("leaving when enter.............");
        HandleOutBoard();
    }
    return true;
}

engine::SceneObject* QARV_RobotFish::GetAutoFirePos(int32_t pos) {
    // The numbers are rotated against the node names: 0 gives autofire_2, 1 gives autofire_0 and 2
    // gives autofire_1.
    switch (pos) {
        case 0: return m_pAutoFirePos2.get();
        case 1: return m_pAutoFirePos0.get();
        case 2: return m_pAutoFirePos1.get();
        default: return nullptr;
    }
}

engine::Vector3 QARV_RobotFish::GetFish3DPosition(int32_t iLockTarget) {
    engine::SceneObject* p = GetRealyAutoFirePos(iLockTarget);
    // An unknown lock target falls back to position 0, and a missing node to the default vector.
    if (!p) p = GetRealyAutoFirePos(0);
    return p ? p->transform()->position() : engine::Vector3{};
}

void QARV_RobotFish::EnterScreenUpdate() {
    // Keeps the value before the increment, so 99 means the hundredth update when counting from 0.
    const int32_t before = m_iCurAppearTime++;
    if (m_bShowUpComplete) {
        doChangeStatus(FS::NORMAL_FISH_STATUS);
        m_bShowUpComplete = false;
        // The age so far includes the appearance, which is taken off here: 1000 becomes 740 with
        // the default 260.
        m_fNormalUtCountNum -= static_cast<float>(m_iBossEnterTimes);
    } else if (before == 99 && m_bEnterRoomAfterBossShowUp) {
        doChangeStatus(FS::NORMAL_FISH_STATUS);
        m_fNormalUtCountNum -= static_cast<float>(m_iBossEnterTimes);
    }
}

bool QARV_RobotFish::WaitsForShowUp() const {
    return m_fishStatus == FS::ENTER_SCREEN_STATUS && !m_bEnterRoomAfterBossShowUp && !m_bShowUpComplete;
}

void QARV_RobotFish::ShowUpPlayed() {
    // Ignores a robot that joined partway through, since EnterScreenUpdate ends its entrance.
    if (!WaitsForShowUp()) return;
    SetFishBodyVisible(true);
    doChangeStatus(FS::NORMAL_FISH_STATUS);
}

void QARV_RobotFish::NormalUpdate() {
    m_fNormalUtCountNum += 1;
    if (m_fNormalUtCountNum >= static_cast<float>(m_iExistFrames)) {
        HandleOutBoard();
        return;
    }
    if (m_bEnterRoomAfterBossShowUp) {
        m_bEnterRoomAfterBossShowUp = false;
        FindBatteries();
        if (!batteryA) {
            // The battery nodes were not found, so the flag goes back on and the next update tries
            // again.
            m_bEnterRoomAfterBossShowUp = true;
        } else {
            m_bFindBatteryObj = true;
            const int32_t q = m_iExistFrames / 4;
            // With a life of 4000 and an age of 2500, q is 1000, the counter becomes 500 and the
            // index 2, so batteries A and B are already out.
            const auto c = static_cast<int32_t>(m_fNormalUtCountNum);
            if (q > 0) {
                m_iBatteryCounter = c % q;
                m_iCurBatteryIndex = c / q;
            }
            if (m_iCurBatteryIndex >= 1) show(batteryA.get(), false);
            if (m_iCurBatteryIndex >= 2) show(batteryB.get(), false);
            if (m_iCurBatteryIndex >= 3) {
                show(batteryC.get(), false);
                showG(batteryD.get(), false);
            }
        }
    }
    animationUpdate();
}

// Runs the battery clock, then alternates between swimming and stand-by clips. m_bSwim is true
// while the swim clip plays and a stand-by clip is due next. A change comes when the current clip
// has stopped or when the time since the last change reaches a multiple of the interval.
void QARV_RobotFish::animationUpdate() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    const bool shown = body && body->activeSelf();
    if (shown && !m_bFindBatteryObj) {
        FindBatteries();
        m_bFindBatteryObj = true;
    }
    // Counting from 0, the test is never met when the duration is 0, so a life under four updates
    // puts out no battery.
    if (++m_iBatteryCounter == m_iBatteryDuration) {
        switch (m_iCurBatteryIndex) {
            case 0: show(batteryA.get(), false); break;
            case 1: show(batteryB.get(), false); break;
            // The third step also switches off the g child of battery D, while D itself stays on
            // until the next step.
            case 2:
                show(batteryC.get(), false);
                showG(batteryD.get(), false);
                break;
            case 3: show(batteryD.get(), false); break;
            default: break;
        }
        m_iBatteryCounter = 0;
        ++m_iCurBatteryIndex;
    }
    if (m_lisStandByAniName.empty()) return;
    const int32_t t = ++m_iCurAnimTime;
    engine::ClipPlayer* a = m_pAnimation.get();
    const bool playing = a && a->isPlaying();
    if (m_bSwim) {
        ++m_iSwimSoundCounter;
        // The zero test comes first because it guards the remainder against division by zero.
        if (playing && (m_iChangeTime == 0 || t % m_iChangeTime != 0)) return;
        if (!shown) return;
        // The index may be left over from a longer list, so it is brought back into range before
        // use.
        if (m_iCurAnimNum < 0 || m_iCurAnimNum >= static_cast<int32_t>(m_lisStandByAniName.size())) m_iCurAnimNum = 0;
        const auto i = static_cast<size_t>(m_iCurAnimNum);
        PlayAnim(m_lisStandByAniName[i]);
        // The time list is read with the same index and must be at least as long as the name list.
        m_iChangeNormalTime = m_lisStandByAniTime[i];
        if (++m_iCurAnimNum >= static_cast<int32_t>(m_lisStandByAniName.size())) m_iCurAnimNum = 0;
        m_iCurAnimTime = 0;
        m_iChangeTime = 20 * engine::Random::range(5, 8);
        // Changes even if PlayAnim refused the clip; the next change then plays swim0 again.
        m_bSwim = false;
        return;
    }
    if (playing && (m_iChangeNormalTime == 0 || t % m_iChangeNormalTime != 0)) return;
    play(this, "swim0");
    OnPlaySwimAnim();
    m_iCurAnimTime = 0;
    m_bSwim = true;
    m_iIdleSpeakCounter = m_iIdleSpeakCounter == 1 ? 2 : 1;
}

void QARV_RobotFish::PlayAnim(const std::string& animName) {
    // With a life of 4000, clips are refused from age 3801 on, and m_bWaitForLeave records it.
    if (static_cast<float>(m_iExistFrames) - m_fNormalUtCountNum < 200) {
        m_bWaitForLeave = true;
        return;
    }
    stopClip(this);
    play(this, animName);
    if (animName == "standby0") restart(standByEff0.get());
    else if (animName == "standby1") restart(standByEff1.get());
    else if (animName == "standby3") restart(standByEff3.get());
}

void QARV_RobotFish::HandleHit() {
    QARV_StandbyEffFish::HandleHit();
    if (++m_iHitCounter >= 300) {
        m_iHitCounter = 0;
        m_iRateHitMusicRand = engine::Random::range(1, 100);
    }
}

// The argument only decides whose clip is stopped; hiding, delays and point lists are those of
// this object.
void QARV_RobotFish::LeaveSteps(QARV_RobotFish* robot) {
    stopClip(robot);
    SetFishBodyVisible(false);
    BatteryDry();
    HideAllEff();
    m_iDelayFishOutBoard = 80;
    m_bWaitForLeave = false;
    m_lisCollsion3dPoint.clear();
    m_lisCollisionPoint.clear();
}

void QARV_RobotFish::HandleOutBoard() {
    // Keeps a second call, or one during a death, from starting the countdown again.
    if (IsDyingOrGone()) return;
    doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
    LeaveSteps(this);
}

// Unlike HandleOutBoard this does not check for a dying robot; null stands for this one.
void QARV_RobotFish::HandleFishTideLeave(QARV_RobotFish* robotFish) {
    doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
    LeaveSteps(robotFish ? robotFish : this);
}

void QARV_RobotFish::FishOutBoardUpdate() {
    // The update that brings 80 to 0 also sets 20 and goes on to lower it to 19, so the end comes
    // after 80 + 19 = 99 updates.
    if (m_iDelayFishOutBoard > 0 && --m_iDelayFishOutBoard == 0) m_iDelayOutBoardBg = 20;
    if (m_iDelayFishOutBoard > 0) return;
    // At or below 0 also ends it: a body sent out without the leaving steps has no delay left.
    if (--m_iDelayOutBoardBg > 0) return;
    m_bIsRecycle = true;
    SetSpecialBossStatusOff();
    doChangeStatus(FS::FISH_DESTROY_STATUS);
    show(standByEff0.get(), false);
    show(standByEff1.get(), false);
    show(standByEff3.get(), false);
    // Undoes BatteryDry, so the batteries are switched on again before the body is given up.
    ResetBatteryColor();
    Destory();
}

void QARV_RobotFish::HandleDead(bool, int64_t) {
    // The length is worked out once per fish type and then reused. A clip of 3 seconds gives 3 *
    // 1000 / 50 = 60, plus 190 makes 250 updates; without an animation manager it is 190.
    if (!m_iTotalDeadTimes.count(m_iFishType)) {
        QARV_FishAnimManage* m = anims();
        const double v = static_cast<double>(m ? m->GetAnimTime(this, "dead0") : 0.0f) * 1000.0 / 50.0;
        // The range check comes before the cast, since converting a NaN or a value too large for
        // the integer is undefined.
        m_iTotalDeadTimes[m_iFishType] = (std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int32_t>(v) : 0) + 190;
    }
    m_iCurDeadTime = 0;
    HideAllEff();
    doChangeStatus(FS::DEAD_FISH_STATUS);
    stopClip(this);
    play(this, "dead0");
    show(standByEff0.get(), false);
    show(standByEff1.get(), false);
    show(standByEff3.get(), false);
    show(ctEff.get(), false);
    // The batteries sit below this node, so they vanish with it; HandleRealDead switches it on
    // again.
    if (engine::Transform* body = BodyNode()) show(body->find(kBodyEffPath), false);
    show(batteryEff.get(), false);
    restart(deadEff.get());
    m_lisCollsion3dPoint.clear();
    m_lisCollisionPoint.clear();
    m_iDelayScreenEff = 100;
    m_bIsRecycle = true;
}

void QARV_RobotFish::DeadUpdate() {
    const int32_t d = m_iCurDeadTime;
    // The assignment at 1 discards what update 0 added, so the sum covers the nine updates from 1
    // to 9.
    if (d == 1) {
        m_deltaTime = engine::Time::deltaTime();
    } else if (d < 10) {
        m_deltaTime += engine::Time::deltaTime();
    } else if (d == 10) {
        // Nine updates over their summed time give the update rate. At 20 per second the sum is
        // 0.45 and the scale 6 / 20 = 0.3; 10 per second is capped at 0.5 and 60 per second raised
        // to 0.2. With no measured time the scale is 0.5.
        const float rate = m_deltaTime > 0 ? 9.0f / m_deltaTime : 0.0f;
        const float scale = rate > 0 ? std::clamp(6.0f / rate, 0.2f, 0.5f) : 0.5f;
        engine::Time::setTimeScale(scale);
        m_bSlowing = true;
        LogManager::getInst()->Log("DeadUpdate：" + std::to_string(d) + "|" + std::to_string(rate) + "|" +
                                   std::to_string(scale) + "|");
    } else if (d == 50) {
        EndSlowMotion();
    }
    // The second countdown starts in the update that ends the first, so with 100 and 25 the body
    // is hidden on update 124, before the shortest death of 190 ends.
    if (m_iDelayScreenEff > 0 && --m_iDelayScreenEff == 0) m_iDelayBgChange = 25;
    if (m_iDelayScreenEff == 0 && m_iDelayBgChange > 0 && --m_iDelayBgChange == 0) {
        SetFishBodyVisible(false);
        ResetBatteryColor();
    }
    if (++m_iCurDeadTime < m_iTotalDeadTimes[m_iFishType]) return;
    doChangeStatus(FS::FISH_DESTROY_STATUS);
    // Must come before Destory, as it still works on the body node and the table.
    HandleRealDead();
    Destory();
}

void QARV_RobotFish::HandleRealDead() {
    QARV_StandbyEffFish::HandleRealDead();
    SetSpecialBossStatusOff();
    if (engine::Transform* body = BodyNode()) show(body->find(kBodyEffPath), true);
}

void QARV_RobotFish::Destory() {
    // Runs before the base class cleanup, so a robot removed early does not leave the game slowed.
    EndSlowMotion();
    HideAllEff();
    QARV_StandbyEffFish::Destory();
}

void QARV_RobotFish::DestoryObj() {
    // A dying robot is left alone, because DeadUpdate destroys it when its time is up.
    if (m_fishStatus == FS::DEAD_FISH_STATUS) return;
    doChangeStatus(FS::FISH_DESTROY_STATUS);
    Destory();
}

void QARV_RobotFish::BatteryDry() {
    // Until the batteries have been looked up there is nothing to switch.
    if (!m_bFindBatteryObj) return;
    for (engine::Transform* b : {batteryA.get(), batteryB.get(), batteryC.get(), batteryD.get()}) show(b, false);
}

void QARV_RobotFish::ResetBatteryColor() {
    if (!m_bFindBatteryObj) return;
    for (engine::Transform* b : {batteryA.get(), batteryB.get(), batteryC.get(), batteryD.get()}) {
        show(b, true);
        // The g child is handled separately, since the third battery step switches it off on its
        // own.
        showG(b, true);
    }
}

void QARV_RobotFish::HideAllEff() {
    SetAppearEffShow(false);
    SetSwimEffShow(false);
    SetStandbyEffShow(false);
    SetDeadEffShow(false);
}
