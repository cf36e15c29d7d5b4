/*
 * Drives boss fish 186 from spawn to clean-up. While alive it swims back and forth, and the frame
 * count since spawn gives the lap, the facing and the clip time, so a late joiner lands in the
 * right place. On death, SetTimeFrame lays out the schedule, ToCenter brings up a pooled dragon
 * head, PlayLoopEff and PlayFinalEff queue its charge and performance, and PlayGoldEff scatters
 * coins where GenDeadPos recorded the body. Most steps run on delays, so they check
 * m_jinLongPerformCancelled, which a skip sets and the next SetFishInfo clears.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_GoldDragonPlus.h"

#include <cmath>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Global/Util/OldGameObjectPool.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Vellu_Qorb::Game {

namespace {

LogManager& logs() { return *LogManager::getInst(); }

void show(engine::SceneObject* obj, bool visible) {
    if (obj) obj->setActive(visible);
}

// Switching off and on again makes an effect that is already active start from its beginning;
// setActive(true) alone would leave it as it is.
void restart(engine::SceneObject* obj) {
    if (!obj) return;
    obj->setActive(false);
    obj->setActive(true);
}

// Tweens may be registered on the transform or on the object itself, so both targets are cleared.
void killTweens(engine::SceneObject* obj) {
    if (!obj) return;
    engine::Tweens::kill(obj->transform(), true);
    engine::Tweens::kill(obj, true);
}

engine::ClipPlayer* clipsOf(engine::SceneObject* obj) { return obj ? obj->get<engine::ClipPlayer>() : nullptr; }

// Rebuilt on each call so that it follows strGamePath. The reference is to one shared string that
// the next call rewrites, so copy it if it must be kept.
const std::string& burstKey() {
    static std::string key;
    key = QARV_GlobalData::strGamePath + "/game/effect/newcoin/eff_jinbi_baochu_dead_jinlong";
    return key;
}

}  // namespace

// Gives null when the UI object or the path is missing. Callers pass the result on to show, which
// accepts null, so a missing child just leaves that effect out.
engine::SceneObject* QARV_GoldDragonPlus::UiChild(const char* path) const {
    engine::SceneObject* ui = UIEff.get();
    engine::Transform* t = ui ? ui->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

std::string QARV_GoldDragonPlus::SoundOf(const char* name) const {
    return "fish/" + std::to_string(m_iFishType) + "/" + name;
}

// ---- spawn and swimming

bool QARV_GoldDragonPlus::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    // The per-spawn fields below are reset even if the base refuses the fish, so a reused object
    // does not start with a cancelled show or with old timer ids.
    const bool ok = QARV_GoldDragonBase::SetFishInfo(info, parentObj);
    m_jinLongPerformCancelled = false;
    m_playBiaoYan1TimerId = m_playBiaoYan2TimerId = m_hideJinLongKuangTimerId = m_iXuliSTimerId = m_iXuliLTimerId = 0;
    if (!ok || !m_pFishBodyInfo) return false;  // no body: nothing to swim with
    if (engine::ClipPlayer* legacy = m_pAnimation.get()) {
        // A lap lasts twice the clip length because the clip plays at half speed. A 7 s clip gives
        // a 14 s lap, or 280 logic frames of 50 ms. Without a usable length the current lap values
        // stay, which also keeps loopFrame above zero for the divisions below.
        const engine::ClipState* swim = legacy->state("swim0");
        const float a = swim ? swim->length() : 0;
        if (a > 0) {
            loopTime = 2 * a;
            loopFrame = 2 * a * 1000 / 50;
        } else {
            logs().LogError("QARV_GoldDragonPlus: no swim0 length, laps kept at " + std::to_string(loopTime) + " s");
        }
    }
    // The part of the life after the last whole lap is fmod(exist, loopFrame). With 1000 frames
    // and laps of 280 that is 160, so a fish joined at frame 900 has 100 left and is refused.
    const float exist = static_cast<float>(m_iExistFrames);
    const float remaining = exist - m_fNormalUtCountNum;
    // Whole laps only: a fish joined after its last whole lap is not shown.
    if (remaining < std::fmod(exist, loopFrame)) return false;
    SpeedRate = 1;
    // The UI object is shared by name: the first dragon creates it and later ones find it.
    UIEff = engine::SceneObject::find(kUiEffName);
    if (!UIEff) {
        QARV_GameContain* game = QARV_GameContain::Instance();
        engine::SceneObject* made =
            game ? game->GetGameObject(QARV_GlobalData::strGamePath + "/game/fish/prefab/" + kUiEffName) : nullptr;
        if (made) {
            // The name must be set here, or the find above would miss the object for the next
            // dragon and a second one would be made.
            made->setName(kUiEffName);
            UIEff = made;
            // Registers the head as a pool prefab under its own name; ToCenter later asks the pool
            // for kHeadKey.
            if (engine::Transform* head = made->transform()->find(kHeadKey)) OldGameObjectPool::AddPrefab(head->sceneObject());
        }
    }
    if (!eff_jinlong_kong) eff_jinlong_kong = UiChild("eff_186_show/eff_fenwei");
    if (!eff_jinlong_cx) eff_jinlong_cx = UiChild("eff_jinlong_cx");
    // Catches up with a fish already under way. At frame 300 with laps of 280, loopCount is 1, so
    // it faces the other way; 15 s into a 14 s cycle leaves 1 s, halved to 0.5 s of clip time.
    loopCount = static_cast<int32_t>(m_fNormalUtCountNum / loopFrame);
    SetTime(std::fmod(m_fNormalUtCountNum * 50 / 1000, loopTime) / 2);
    SetSide();
    return true;
}

void QARV_GoldDragonPlus::SetTime(float seconds) {
    engine::ClipPlayer* legacy = m_pAnimation.get();
    if (engine::ClipState* swim = legacy ? legacy->state("swim0") : nullptr) swim->time = seconds;
}

// Turns the body for the current lap and starts the swim clip again. Even laps face forward and
// odd laps are turned 180 degrees about y, so loopCount must be up to date before the call.
void QARV_GoldDragonPlus::SetSide() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    engine::Transform* root = body->transform()->find("root");
    if (loopCount % 2 == 0) {
        body->transform()->setLocalScale({1, 1, 1});
        if (root) root->setLocalEulerAngles({0, 0, 0});
    } else if (root) {
        root->setLocalEulerAngles({0, 180, 0});
    }
    // Puts the body back on its parent's origin, so that the movement of a lap comes from the clip
    // alone.
    body->transform()->setLocalPosition({0, 0, 0});
    QARV_BossFishSupport::StopFishClips(*this);
    QARV_BossFishSupport::PlayFishClip(*this, "swim0");
}

void QARV_GoldDragonPlus::NormalUpdate() {
    QARV_GoldDragonBase::NormalUpdate();
    const float exist = static_cast<float>(m_iExistFrames);
    // The same whole-lap test as at spawn. With 1000 frames and laps of 280, three laps end at 840
    // and the fish leaves at frame 841, when 159 frames remain against a tail of 160.
    if (exist - m_fNormalUtCountNum < std::fmod(exist, loopFrame)) {
        HandleOutBoard();
        return;
    }
    // Still inside the current lap. The comparison lets the exact last frame through, so with laps
    // of 280 the first turn comes at frame 281.
    if (m_fNormalUtCountNum - loopFrame * static_cast<float>(loopCount) <= loopFrame) return;
    // At normal speed the fish turns and swims on. After FastAni it does not turn again: loopCount
    // stands still, so this point is reached on the following frames too, until the clip has
    // stopped and the fish can leave.
    if (SpeedRate < 2) {
        ++loopCount;
        SetSide();
    } else if (!m_pAnimation || !m_pAnimation->isPlaying()) {
        HandleOutBoard();
        SetFishBodyVisible(false);
    }
}

void QARV_GoldDragonPlus::SetSwimSpeed(float speed) {
    // The animation manager takes the speed change when there is one; otherwise the clip state is
    // set directly. A missing player or clip is ignored.
    if (QARV_FishAnimManage* anims = QARV_FishContain::m_animManage.get())
        anims->ChangeSpeed(this, speed);
    else if (engine::ClipPlayer* legacy = m_pAnimation.get())
        if (engine::ClipState* swim = legacy->state("swim0")) swim->speed = speed;
}

// The swim clip runs at half speed: one playback is one lap.
void QARV_GoldDragonPlus::ContinueAni() {
    bPause = false;
    SetSwimSpeed(static_cast<float>(SpeedRate) * 0.5f * GetSpeed());
}

// bPause is what keeps ice changes and FastAni from setting the clip moving again. They still
// update their own state, and ContinueAni works out the speed afresh from SpeedRate and GetSpeed.
void QARV_GoldDragonPlus::PauseAnim() {
    bPause = true;
    SetSwimSpeed(0);
}

// The base goes first, so GetSpeed is read after it has dealt with the ice. A paused fish keeps
// speed 0.
void QARV_GoldDragonPlus::HandleAddIceStatus() {
    QARV_GoldDragonBase::HandleAddIceStatus();
    if (!bPause) SetSwimSpeed(static_cast<float>(SpeedRate) * 0.5f * GetSpeed());
}

void QARV_GoldDragonPlus::HandleRemoveIceStatus() {
    QARV_GoldDragonBase::HandleRemoveIceStatus();
    if (!bPause) SetSwimSpeed(static_cast<float>(SpeedRate) * 0.5f * GetSpeed());
}

// Ignores the argument and uses a fixed rate of 6. The 3 is that rate times the usual half speed,
// so it must change together with SpeedRate. A rate of 2 or more also ends the turning in
// NormalUpdate.
void QARV_GoldDragonPlus::FastAni(float) {
    SpeedRate = 6;
    if (!bPause) SetSwimSpeed(3 * GetSpeed());
}

// ---- placement and targets

void QARV_GoldDragonPlus::SetFishTransform() {
    QARV_GoldDragonBase::SetFishTransform();
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->transform()->setLocalPosition(pos);
}

// Collects root/autofire_0 to root/autofire_5. A missing node is logged and skipped, so the list
// can be shorter than AUTO_FIRE_COUNT and an index in it need not match the number in the node's
// name.
void QARV_GoldDragonPlus::InitAutoFire() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) {
        logs().LogError("QARV_GoldDragonPlus InitAutoFire m_pFishBodyInfo is null");
        return;
    }
    m_pAutoFirePos.clear();
    for (int32_t i = 0; i < AUTO_FIRE_COUNT; ++i) {
        engine::Transform* t = body->transform()->find("root/autofire_" + std::to_string(i));
        if (!t) {
            logs().LogError("QARV_GoldDragonPlus InitAutoFire autoFireTrans is null");
            continue;
        }
        m_pAutoFirePos.emplace_back(t->sceneObject());
    }
}

// Falls back to a default vector when there is no target node, so callers cannot tell that case
// from a real position with the same value.
engine::Vector3 QARV_GoldDragonPlus::GetAutoFirePosition() {
    engine::Transform* t = GetAutoFireTrans();
    return t ? t->position() : engine::Vector3{};
}

void QARV_GoldDragonPlus::InitCollsion3dPoint() {
    QARV_GoldDragonBase::InitCollsion3dPoint();
    engine::SceneObject* body = m_pFishBodyInfo.get();
    FishPrefabInfo* prefab = mPrefabInfo.get();
    if (!body || !prefab) return;
    // Nodes must be numbered without gaps from 1: the search stops at the first missing one, so
    // later nodes would be left out.
    for (int32_t i = 1; i <= 10; ++i) {
        engine::Transform* t = body->transform()->find("root/Collsion" + std::to_string(i) + "_1");
        if (!t) break;
        auto& list = prefab->collisionList;
        bool known = false;  // a pooled body keeps its list from the last spawn
        for (const auto& o : list) known = known || o.get() == t->sceneObject();
        if (!known) list.emplace_back(t->sceneObject());
    }
}

// Stores world positions as values, not nodes, so PlayGoldEff can use them after the body has been
// hidden. Missing nodes are left out, which gives at most five positions and possibly none.
void QARV_GoldDragonPlus::GenDeadPos() {
    m_lisDeadPosition.clear();
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    for (const char* name : {"root/Collision1", "root/Collision3", "root/Collision5", "root/Collision7", "root/Collision9"})
        if (engine::Transform* t = body->transform()->find(name)) m_lisDeadPosition.push_back(t->position());
}

// ---- the death show

void QARV_GoldDragonPlus::SetTimeFrame() {
    // The count is held between 2 and kMaxBursts: two leaves at least one loop charge before the
    // final one, and the upper limit bounds the lists built below.
    int32_t n = m_iRandomBombCount;
    if (n < 2) {
        logs().LogError("GoldDragonPlus SetTimeFrame: m_iRandomBombCount=" + std::to_string(n) + " < 2，已修正为 2");
        n = 2;
    } else if (n > kMaxBursts) {
        logs().LogError("GoldDragonPlus SetTimeFrame: m_iRandomBombCount=" + std::to_string(n) + " out of range, using " +
                        std::to_string(kMaxBursts));
        n = kMaxBursts;
    }
    // The corrected count is written back because PlayLoopEff divides it to choose the voice.
    m_iRandomBombCount = n;
    m_arrBombTempFrameIndex.clear();
    // Charges are 80 frames apart and each gold burst follows its charge by 45. For n = 3 the loop
    // charges fall on 60 and 140, the final charge on 220, the bursts on 105, 185 and 265, and the
    // panel hides at 335, 70 frames after the last burst.
    for (int32_t i = 0; i <= n - 2; ++i) m_arrBombTempFrameIndex.push_back(60 + 80 * i);
    m_arrFishDeadTempFrameIndex.clear();
    for (int32_t i = 0; i <= n - 1; ++i) m_arrFishDeadTempFrameIndex.push_back(105 + 80 * i);
    finalBombFrame = 60 + 80 * (n - 1);
    HidePanelFram = 175 + 80 * (n - 1);
    ShowPanelFrame = 1;
    ShowModelFrame = GoldDragonBossComeCutFrames;
}

// Each id field has at most one pending event, so a charge that begins early replaces the previous
// step rather than running beside it. The id must be a member of this fish, since its address is
// kept until the event runs.
void QARV_GoldDragonPlus::Replace(int64_t& id, float seconds, void (QARV_GoldDragonPlus::*step)()) {
    QARV_TimerManager* timers = QARV_TimerManager::GetInstance();
    if (id != 0) timers->CancelEvent(id);
    std::weak_ptr<void> alive = Alive();
    int64_t* slot = &id;
    id = timers->AddEvent(
        [this, alive, slot, step] {
            // Checked before the slot or this is touched, as both belong to a fish that may be
            // gone. The slot is then cleared ahead of the step, so the step may schedule a new
            // event in it.
            if (alive.expired()) return;
            *slot = 0;
            (this->*step)();
        },
        seconds, 1, false);
}

void QARV_GoldDragonPlus::PlayVoiceLater(const char* name) {
    // The path is built now and captured by value, so the delayed sound needs nothing from the
    // fish.
    const std::string path = SoundOf(name);
    QARV_BossFishSupport::AfterGame(Alive(), 1.1f,
                                    [path] { QARV_BossFishSupport::PlaySound(path, ESoundGroup::FishBoss6); });
}

// Shows the entrance effect at once and, a second later, swaps it for the head and looks up the
// effects used by the charges. They start hidden, except eff_appear. A skip during that second
// means no head is taken from the pool.
void QARV_GoldDragonPlus::ToCenter() {
    show(eff_jinlong_cx.get(), true);
    QARV_BossFishSupport::PlaySound(SoundOf("goldDragon_dragonhead_1"), ESoundGroup::FishBoss6);
    QARV_BossFishSupport::AfterGame(Alive(), 1.0f, [this] {
        if (m_jinLongPerformCancelled) return;
        engine::SceneObject* ui = UIEff.get();
        engine::SceneObject* head = OldGameObjectPool::GetGameObject(kHeadKey, ui ? ui->transform() : nullptr);
        longtou = head;
        if (head) {
            head->setActive(true);
            if (engine::ClipPlayer* clips = clipsOf(head)) clips->play("eff_longtou_cx");
            head->transform()->setParent(ui ? ui->transform() : nullptr, false);
            head->transform()->setLocalPosition({0, 0, 333});
            head->transform()->setLocalScale({1, 1, 1});
            engine::Transform* at = head->transform()->find("longtou/longtou");
            // longtou_ani is the player on the inner node, which performs; the player on the
            // head's own object runs the entrance and exit clips.
            longtou_ani = at ? at->sceneObject()->get<engine::ClipPlayer>() : nullptr;
            if (longtou_ani) longtou_ani->play("idle");
        }
        effLoop = UiChild("eff_186_show/eff_bd_1");
        show(effLoop.get(), false);
        eff_final_extra = UiChild("eff_186_show/eff_bd_2");
        show(eff_final_extra.get(), false);
        eff_appear = UiChild("eff_186_show/eff_cx");
        show(eff_appear.get(), true);
        m_pEffXuliS = UiChild("eff_186_show/eff_xuli_s");
        show(m_pEffXuliS.get(), false);
        m_pEffXuliL = UiChild("eff_186_show/eff_xuli_l");
        show(m_pEffXuliL.get(), false);
        show(eff_jinlong_cx.get(), false);
    });
}

// Queues one charge: the small charge effect at 1.07 s, the voice at 1.1 s, the head's performance
// at 1.65 s and effLoop at 2.15 s. Indices below half the burst count use the first voice; with 4
// bursts those are 0 and 1, with 3 only 0.
void QARV_GoldDragonPlus::PlayLoopEff(int32_t index) {
    Replace(m_playBiaoYan1TimerId, 1.65f, &QARV_GoldDragonPlus::PlayBiaoYan1);
    Replace(m_iXuliSTimerId, 1.07f, &QARV_GoldDragonPlus::ShowXuliS);
    show(m_pEffXuliS.get(), false);
    if (index < m_iRandomBombCount / 2)
        PlayEff1();
    else
        PlayEff2();
}

void QARV_GoldDragonPlus::PlayEff1() { PlayVoiceLater("goldDragon_OS_11"); }
void QARV_GoldDragonPlus::PlayEff2() { PlayVoiceLater("goldDragon_OS_22"); }
void QARV_GoldDragonPlus::PlayEff3() { PlayVoiceLater("goldDragon_OS_33"); }

void QARV_GoldDragonPlus::ShowXuliS() {
    if (m_jinLongPerformCancelled) return;
    restart(m_pEffXuliS.get());
}

void QARV_GoldDragonPlus::PlayBiaoYan1() {
    if (m_jinLongPerformCancelled) return;
    // The loop effect goes off now and on half a second later, so it plays from its start for each
    // charge, just as the charge effect disappears.
    if (effLoop) {
        show(effLoop.get(), false);
        Later(0.5f, [this] {
            if (m_jinLongPerformCancelled) return;
            show(m_pEffXuliS.get(), false);
            show(effLoop.get(), true);
        });
    }
    if (longtou_ani) {
        longtou_ani->play("biaoyan");
        // Queued behind the performance, so the head returns to idle by itself.
        longtou_ani->playQueued("idle");
    }
}

// The last charge has its own voice, clip and effects: the large charge effect at 0.67 s, the
// performance at 0.75 s, eff_final_extra at 1.75 s, and the charge effect hidden at 2.25 s, so the
// two overlap for half a second.
void QARV_GoldDragonPlus::PlayFinalEff() {
    PlayEff3();
    Replace(m_playBiaoYan2TimerId, 0.75f, &QARV_GoldDragonPlus::PlayBiaoYan2);
    Replace(m_iXuliLTimerId, 0.67f, &QARV_GoldDragonPlus::ShowXuliL);
    show(m_pEffXuliL.get(), false);
}

void QARV_GoldDragonPlus::ShowXuliL() {
    // Without the effect object the sound is left out as well.
    if (m_jinLongPerformCancelled || !m_pEffXuliL) return;
    restart(m_pEffXuliL.get());
    QARV_BossFishSupport::PlaySound(SoundOf("goldDragon_dragonhead_2"), ESoundGroup::FishBoss6);
}

void QARV_GoldDragonPlus::PlayBiaoYan2() {
    if (m_jinLongPerformCancelled) return;
    if (eff_final_extra) {
        Later(1.5f, [this] {
            if (!m_jinLongPerformCancelled) show(m_pEffXuliL.get(), false);
        });
        Later(1.0f, [this] {
            if (!m_jinLongPerformCancelled) show(eff_final_extra.get(), true);
        });
    }
    if (longtou_ani) {
        longtou_ani->play("biaoyan2");
        longtou_ani->playQueued("idle");
    }
}

void QARV_GoldDragonPlus::PlayGoldEff() {
    // In another game state nothing is scheduled, so OnGoldEffOver is not reached from here
    // either.
    if (QARV_GlobalData::iFishGameState != 1) return;
    SetFishBodyVisible(false);
    if (QARV_BossFishSupport::IsSelfSeat(m_iLastPos))
        if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("PlayBossDeadVibration");
    QARV_GameContain* game = QARV_GameContain::Instance();
    engine::Camera* fishCamera = game ? game->m_fishCamera.get() : nullptr;
    engine::Camera* uiCamera = QARV_GlobalData::values.uiCamera.get();
    const size_t count = m_lisDeadPosition.size();
    for (size_t i = 0; i < count; ++i) {
        engine::Vector3 at = m_lisDeadPosition[i];
        // The recorded points belong to the fish camera's world. Going through screen coordinates
        // finds the point that the UI camera shows at the same place on screen; z is then
        // flattened to 0.
        if (fishCamera && uiCamera) at = uiCamera->screenToWorldPoint(fishCamera->worldToScreenPoint(at));
        at.z = 0;
        // Bursts start 0.1 s apart, in the order of the recorded positions. Each one is listed as
        // it appears, so that the collecting step below can find it.
        Later(static_cast<float>(i) * 0.1f, [this, at] {
            QARV_GameContain* g = QARV_GameContain::Instance();
            engine::SceneObject* burst = g ? g->GetGameObject(burstKey()) : nullptr;
            if (!burst) return;
            engine::Transform* parent =
                QARV_EffectManager::HasInstance() ? QARV_EffectManager::Instance()->fishEffectParent.get() : nullptr;
            burst->transform()->setParent(parent, false);
            burst->transform()->setPosition(at);
            burst->setActive(true);
            m_lisEffGoldBurst.emplace_back(burst);
        });
    }
    QARV_BossFishSupport::PlaySound("sounds@boss_dead_expo", ESoundGroup::FishCommon);
    // Runs 2 s after the last slot: five positions start at 0 to 0.4 s and are collected at 2.5 s.
    // With no positions it still runs after 2 s, so OnGoldEffOver is reached. Bursts go back under
    // the key they were taken with.
    Later(static_cast<float>(count) * 0.1f + 2, [this] {
        QARV_GameContain* g = QARV_GameContain::Instance();
        for (auto& burst : m_lisEffGoldBurst)
            if (burst && g) g->ReturnGameObject(burstKey(), burst.get(), true);
        m_lisEffGoldBurst.clear();
        OnGoldEffOver();
    });
}

// ---- panel and clean-up

void QARV_GoldDragonPlus::HideFishPanel() {
    QARV_GoldDragonBase::HideFishPanel();
    if (!longtou) return;
    // Checks both objects again, because with a panel open this runs a second later, when the head
    // may already have been given up.
    auto reparent = [this] {
        if (longtou && UIEff) longtou->transform()->setParent(UIEff->transform(), false);
    };
    // With an account panel the head stays where it is for 1 s, then moves under the UI and
    // leaves. Without one it moves at once and leaves 1 s later.
    if (QARV_FishAccountPanelManager::GetPanel<QARV_BombFishAccountPanel>(m_iFishType, m_iMainID, true)) {
        Later(1.0f, [this, reparent] {
            reparent();
            HideLongtouWithXsAnim();
        });
    } else {
        reparent();
        Later(1.0f, [this] { HideLongtouWithXsAnim(); });
    }
}

void QARV_GoldDragonPlus::HideLongtouWithXsAnim() {
    engine::Ref<engine::SceneObject> head = longtou;
    if (!head) return;
    // Forgotten at once: a second call (skip after the panel) must not pool it twice.
    longtou = nullptr;
    longtou_ani = nullptr;
    if (engine::ClipPlayer* clips = clipsOf(head.get())) clips->play("eff_longtou_xs");
    FishTimerHelper::addCallback2(
        [head](engine::Value) {
            if (!head) return;
            head->setActive(false);
            OldGameObjectPool::ReturnGameObject(head->name(), head.get());
        },
        1.0f);
}

void QARV_GoldDragonPlus::FinishEff() {
    QARV_GoldDragonBase::FinishEff();
    // Hides the shared UI children and drops the references; ToCenter looks them up again for the
    // next show.
    for (engine::Ref<engine::SceneObject>* eff : {&eff_final_extra, &m_pEffXuliS, &m_pEffXuliL, &eff_appear}) {
        show(eff->get(), false);
        *eff = nullptr;
    }
}

void QARV_GoldDragonPlus::Destory() {
    QARV_GoldDragonBase::Destory();
    if (!eff_jinlong_kong) return;
    QARV_TimerManager* timers = QARV_TimerManager::GetInstance();
    if (m_hideJinLongKuangTimerId != 0) timers->CancelEvent(m_hideJinLongKuangTimerId);
    // The fish may be gone by then: the event holds the effect, not the fish.
    engine::Ref<engine::SceneObject> kong = eff_jinlong_kong;
    m_hideJinLongKuangTimerId = timers->AddEvent([kong] { show(kong.get(), false); }, 1.0f, 1, false);
}

void QARV_GoldDragonPlus::HideJinLongKuang() { show(eff_jinlong_kong.get(), false); }

void QARV_GoldDragonPlus::OnDeathEffectPerformSkipCleanup() {
    // Set first: steps queued through Later or AfterGame have no id here to cancel, and this flag
    // is what stops the head and charge steps among them.
    m_jinLongPerformCancelled = true;
    QARV_TimerManager* timers = QARV_TimerManager::GetInstance();
    for (int64_t* id :
         {&m_playBiaoYan1TimerId, &m_playBiaoYan2TimerId, &m_hideJinLongKuangTimerId, &m_iXuliSTimerId, &m_iXuliLTimerId}) {
        if (*id != 0) timers->CancelEvent(*id);
        *id = 0;
    }
    show(m_pEffXuliS.get(), false);
    show(m_pEffXuliL.get(), false);
    if (engine::SceneObject* head = longtou.get()) {
        // Tweens and clips stop before the head is sent off, since HideLongtouWithXsAnim clears
        // longtou_ani and starts the exit clip on the head's own player; stopping afterwards would
        // cut that clip short.
        engine::Tweens::kill(head->transform(), true);
        if (longtou_ani) longtou_ani->stop();
        if (engine::ClipPlayer* clips = clipsOf(head)) clips->stop();
        HideLongtouWithXsAnim();
    }
    killTweens(effLoop.get());
    show(effLoop.get(), false);
    killTweens(eff_final_extra.get());
    show(eff_final_extra.get(), false);
    show(eff_appear.get(), false);
    show(eff_jinlong_kong.get(), false);
}

// Plays or stops the "show" clip on the object and its children, inactive ones included. Before
// playing, the clip is rewound and set to normal speed.
void QARV_GoldDragonPlus::PlayAni(engine::SceneObject* obj, bool play) {
    if (!obj) return;
    for (engine::ClipPlayer* clips : obj->getAllInChildren<engine::ClipPlayer>(true)) {
        if (!play) {
            clips->stop();
            continue;
        }
        if (engine::ClipState* state = clips->state("show")) {
            state->time = 0;
            state->speed = 1;
        }
        clips->stop();
        clips->play("show");
        for (engine::TrailRenderer* trail : clips->sceneObject()->getAllInChildren<engine::TrailRenderer>(true)) {
            // Trails stay off for the first second of the clip. After a skip they are not switched
            // on again.
            trail->setEnabled(false);
            engine::Ref<engine::TrailRenderer> again = trail;
            Later(1.0f, [this, again] {
                if (!m_jinLongPerformCancelled && again) again->setEnabled(true);
            });
        }
    }
}

}  // namespace Vellu_Qorb::Game
