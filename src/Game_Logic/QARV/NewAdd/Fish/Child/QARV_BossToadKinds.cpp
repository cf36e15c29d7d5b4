// The world boss, the black hole and the gold toad.
#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GameAssetPath.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/QARV_TransforUtil.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_BlackHole.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_GoldChanChuNew.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_WorldBoss.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"

namespace {

using FS = FishStatus;

QARV_FishAnimManage* anims() { return QARV_FishContain::m_animManage.get(); }

void play(QARV_FishBase* f, const std::string& clip) {
    if (QARV_FishAnimManage* m = anims()) m->Play(f, clip, "");
}

// An unset or already destroyed reference is skipped, so callers need not check whether an
// optional effect was found.
void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* s = o.get()) s->setActive(on);
}

QARV_GameContain* game() { return QARV_GameContain::Instance(); }

// NaN, infinities and magnitudes of 2e9 or more give 0, because casting them to int32_t would be
// undefined. Anything else loses its fraction: 61.9 gives 61.
int32_t truncated(double v) { return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int32_t>(v) : 0; }

int64_t goldWithoutTax(int32_t type) {
    return QARV_FishWorld::profiles ? QARV_FishWorld::profiles->GetFishGoldNumWithoutTax(type) : 0;
}

// fmod keeps the sign of its input, so a negative remainder is lifted by one turn: -30 gives 330
// and 725 gives 5.
float wrap360(float d) {
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

}  // namespace

// ---------------------------------------------------------------- world boss

bool QARV_WorldBoss::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    engine::Transform* holder = BodyNode()->find("eff_boss_hudun");
    QARV_GameContain* g = game();
    engine::SceneObject* pooled = g ? g->GetGameObject(std::string(QARV_GameAssetPath::s_eff_hudun_ct)) : nullptr;
    if (holder && pooled) {
        // The object from the game container serves only as a template. The boss hangs its own
        // copy under the holder bone and destroys that copy in Destory.
        engine::SceneObject* shield = engine::instantiate(*pooled, holder);
        shield->transform()->setLocalPosition({0, 0, 0});
        shield->transform()->setLocalScale({1, 1, 1});
        // Keeps the shield's clip from running until OnShieldDisappear enables the player and
        // starts it.
        if (auto* a = shield->get<engine::ClipPlayer>()) a->setEnabled(false);
        shield->setActive(false);
        eff_hudun_ct = shield;
        engine::Transform* st = shield->transform();
        engine::Transform* hit = st->find("eff_hudun_shouji");
        engine::Transform* burst = st->find("eff_hudun_baokai");
        eff_hudun_shouji = hit ? hit->sceneObject() : nullptr;
        eff_hudun_baokai = burst ? burst->sceneObject() : nullptr;
        show(eff_hudun_shouji, false);
        show(eff_hudun_baokai, false);
    }
    // The boss waits hidden in the enter status until EnterScreenUpdate calls OnShowUp, which
    // shows the body and moves on to the normal status.
    doChangeStatus(FS::ENTER_SCREEN_STATUS);
    SetFishBodyVisible(false);
    return true;
}

void QARV_WorldBoss::OnShowUp() {
    SetFishBodyVisible(true);
    doChangeStatus(FS::NORMAL_FISH_STATUS);
}

void QARV_WorldBoss::HitWithRotation(engine::Quaternion shotRotation) {
    // The pause test comes first, so a hit on a paused fish does not touch its status. A refused
    // change to the hit status also drops the hit.
    if (QARV_FishWorld::GetPause(m_iMainID, m_iSubID) || !ChangeFishStatus(FS::HIT_FISH_STATUS)) return;
    if (engine::SceneObject* flash = eff_hudun_shouji.get()) {
        const engine::Vector3 e = shotRotation.eulerAngles();
        flash->transform()->setEulerAngles({wrap360(e.x), wrap360(e.y) + 170, wrap360(e.z)});
    }
    HandleHit();
}

// Restarts the hit countdown and picks its length, which HitUpdate then counts up to. A missing
// table item counts as no shield. A new hit during the countdown starts it again from 0.
void QARV_WorldBoss::HandleHit() {
    m_iCurHitTime = 0;
    QARV_TableItem* t = tableItem;
    const int32_t shield = t ? t->m_iServerBossCurShield : 0;
    if (shield < 1) {
        m_hitTime = SHADER_CHANGE_TIME;
        if (m_iLastHitTime >= m_iHitEffTime) m_iLastHitTime = 0;
    } else {
        m_hitTime = SHIELD_SHOW_TIME;
        // Switched off first because activating an object that is still active from the last hit
        // would change nothing.
        show(eff_hudun_shouji, false);
        show(eff_hudun_shouji, true);
    }
    HandleSpeak(FishSpeakType::HIT);
}

void QARV_WorldBoss::HitUpdate() {
    // The count rises before the test, so a shield hit (length 3) returns to normal on the third
    // update and a plain hit (length 1) on the first.
    if (++m_iCurHitTime >= m_hitTime) doChangeStatus(FS::NORMAL_FISH_STATUS);
}

// Queues a prop record at the boss's place on the screen with bet, prop number and gold all 0.
// OnKilled queues the record that carries the payout.
void QARV_WorldBoss::OnHitShield() {
    QARV_GameContain* g = game();
    if (!g) return;
    auto r = g->GetIdlePropGeneral();
    engine::Camera* cam = g->m_fishCamera.get();
    engine::Transform* body = BodyNode();
    const engine::Vector3 s = cam && body ? cam->worldToScreenPoint(body->position()) : engine::Vector3{};
    const auto w = static_cast<float>(engine::Platform::current().screen.width());
    const auto h = static_cast<float>(engine::Platform::current().screen.height());
    // Maps screen pixels to a 1200 x 720 area centred on 0. On a 1920 x 1080 screen, pixel (480,
    // 810) becomes (-300, 180). A zero width or height gives the low edge instead of dividing by
    // zero.
    r->position = {w > 0 ? s.x * 1200.0f / w - 600.0f : -600.0f, h > 0 ? s.y * 720.0f / h - 360.0f : -360.0f, 0};
    r->iBetValue = 0;
    r->iShotId = r->iPos = r->iPropId = r->iPropNum = 0;
    r->m_bFountain = false;
    r->m_bDisplayGoldNum = true;
    r->m_iExtraData = 5;
    r->m_iGlodNumWithoutTax = 0;
    g->AddPropGeneralInfo(r);
}

void QARV_WorldBoss::OnShieldDisappear() {
    show(eff_hudun_baokai, true);
    show(eff_hudun_shouji, false);
    if (engine::SceneObject* shield = eff_hudun_ct.get())
        if (auto* a = shield->get<engine::ClipPlayer>()) {
            a->setEnabled(true);
            a->play();
        }
    QARV_SoundPlayerNew::PlayAudioItem("broken");
}

// A negative iKillerPos means the boss leaves unbeaten: it speaks its dead line and no payout is
// queued. Zero or more queues a payout for that position. Both cases then go through the same dead
// status, clip and music.
void QARV_WorldBoss::OnKilled(int32_t iKillerPos, int64_t iShotBet) {
    // Stored first because ShowBossDeadAni and DeadUpdate read it to tell an exit from a kill.
    m_iKillerPos = iKillerPos;
    if (iKillerPos < 0) {
        HandleSpeak(FishSpeakType::DEAD);
    } else if (QARV_GameContain* g = game()) {
        auto r = g->GetIdlePropGeneral();
        r->iPos = iKillerPos;
        r->iPropId = 0;
        r->position = {0, 0, 0};
        r->iBetValue = iShotBet;
        const int64_t gold = goldWithoutTax(m_iFishType);
        // iPropNum holds 32 bits, so larger gold is capped: 3,000,000,000 becomes 2,147,483,647.
        // The full amount still travels in m_iGlodNumWithoutTax.
        r->iPropNum = static_cast<int32_t>(std::clamp<int64_t>(gold, INT32_MIN, INT32_MAX));
        r->iShotId = 0;
        r->m_bFountain = false;
        r->m_bDisplayGoldNum = true;
        r->m_iExtraData = 4;
        r->m_iGlodNumWithoutTax = gold;
        g->AddPropGeneralInfo(r);
    }
    doChangeStatus(FS::DEAD_FISH_STATUS);
    // Leaves the boss without collision points while its end plays.
    m_lisCollsion3dPoint.clear();
    m_lisCollisionPoint.clear();
    m_iCurDeadTime = 0;
    ShowBossDeadAni();
    QARV_SoundPlayerNew::StopMusic(0);
    QARV_SoundPlayerNew::PlayMusic("world_victory", false);
}

// Plays the exit or death clip and sets how long DeadUpdate runs. The entry for this fish type is
// rewritten at each end, since the two clips may differ in length.
void QARV_WorldBoss::ShowBossDeadAni() {
    const char* clip = m_iKillerPos < 0 ? "exit0" : "dead0";
    play(this, clip);
    QARV_FishAnimManage* m = anims();
    // Works out to 40 updates per second of clip, so 2.5 seconds gives 100. Without an animation
    // manager the result is 0 and DeadUpdate finishes on its first call.
    m_iTotalDeadTimes[m_iFishType] = truncated(2.0 * (m ? m->GetAnimTime(this, clip) : 0) * 1000.0 / 50.0);
}

void QARV_WorldBoss::DeadUpdate() {
    if (++m_iCurDeadTime >= m_iTotalDeadTimes[m_iFishType]) {
        doChangeStatus(FS::FISH_DESTROY_STATUS);
        Destory();
        return;
    }
    engine::Transform* body = BodyNode();
    // Only a killed boss shrinks, by 0.01 per update until its x scale is down to about 0.75. From
    // scale 1 that takes around 25 updates.
    if (m_iKillerPos >= 0 && body && body->localScale().x > 0.75f)
        body->setLocalScale(body->localScale() - engine::Vector3{0.01f, 0.01f, 0.01f});
}

void QARV_WorldBoss::Destory() {
    if (engine::SceneObject* s = eff_hudun_ct.get()) engine::destroy(s);
    eff_hudun_ct = nullptr;
    QARV_FishBase::Destory();
}

// ---------------------------------------------------------------- black hole

bool QARV_BlackHole::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    // DeadUpdate lowers curScale, so it must be back at 1 before this object plays another death.
    curScale = 1;
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    engine::Transform* eff = m_effFish.get();
    if (!eff) eff = QARV_TransforUtil::GetBone("eff_fish", BodyNode(), true);
    eff_black_hole_dead = eff ? eff->sceneObject() : nullptr;
    // Used when there is no effect or clip player. Since DeadUpdate opens the whirlpool at count
    // 1, hiding the body at 2 keeps the two steps on separate updates.
    blackHoleDotFrame = 2;
    if (engine::SceneObject* e = eff_black_hole_dead.get()) {
        e->setActive(true);
        if (auto* a = e->get<engine::ClipPlayer>()) {
            // Holds the death clip back until the first DeadUpdate enables the player.
            a->setEnabled(false);
            const engine::ClipState* s = a->state("eff_fish_66_dead");
            // The clip's length at 40 updates per second plus 2, so 1.5 seconds gives 62. A
            // missing clip gives 2 again.
            blackHoleDotFrame = truncated(2.0 * (s ? s->length() : 0) * 1000.0 / 50.0) + 2;
        }
    }
    return true;
}

void QARV_BlackHole::NormalUpdate() {
    QARV_FishBase::NormalUpdate();
    m_bExpolorId = false;
}

void QARV_BlackHole::HandleDead(bool bMan, int64_t iExtraMoney) {
    QARV_FishBase::HandleDead(bMan, iExtraMoney);
    if (QARV_TableItem* t = tableItem) m_iDeadPos = t->m_iLastPos;
}

// Runs the death by an update count up to D, the type's dead time plus 240. With a dead time of
// 60, D is 300: the whirlpool opens at 1, shrinks from 260, shows its closing effect at 280 and
// ends at 300. Only one branch runs per update, so their order decides which step wins when two
// counts coincide.
void QARV_BlackHole::DeadUpdate() {
    const int32_t D = m_iTotalDeadTimes[m_iFishType] + m_iExplosionEffTime;
    const int32_t c = ++m_iCurDeadTime;
    if (c >= D) {
        doChangeStatus(FS::FISH_DESTROY_STATUS);
        // Replaces the position that Explosion stored, so the target no longer points at this
        // black hole once it is gone.
        lastBlackHoleTarget = {1000, 1000, 1000};
        Destory();
    } else if (c == blackHoleDotFrame) {
        SetFishBodyVisible(false);
    } else if (c == 1) {
        QARV_SoundPlayerNew::PlayAudioItem("black_hole_appear");
        if (engine::SceneObject* e = eff_black_hole_dead.get())
            if (auto* a = e->get<engine::ClipPlayer>()) a->setEnabled(true);
        QARV_GameContain* g = game();
        engine::SceneObject* pool = g ? g->GetGameObject(std::string(QARV_GameAssetPath::s_eff_blackhole_bomb)) : nullptr;
        QARV_FishContain* fc = QARV_FishContain::m_instance;
        engine::Transform* body = BodyNode();
        if (pool) {
            const bool room3d = QARV_GlobalMethod::Is3DRoom();
            const size_t layer = room3d ? 7 : 1;
            // The layer list is checked for length first. If the layer is absent the effect gets
            // no parent.
            engine::SceneObject* parent = fc && fc->m_lisFishContains.size() > layer ? fc->m_lisFishContains[layer].get() : nullptr;
            pool->transform()->setParent(parent ? parent->transform() : nullptr, false);
            // The position is set before the object is activated, so the effect first appears in
            // the right place. 3D rooms use the body's own local position, other rooms the fish's
            // stored coordinates.
            pool->transform()->setLocalPosition(room3d && body ? body->localPosition() : engine::Vector3{m_fX, m_fY, m_fZ});
            pool->setActive(true);
            engine::Transform* xs = QARV_TransforUtil::GetBone("eff_heidong_xs", pool->transform(), true);
            eff_heidong_xs = xs ? xs->sceneObject() : nullptr;
            show(eff_heidong_xs, false);
            engine::Transform* xw = QARV_TransforUtil::GetBone("eff_xuanwo", pool->transform(), true);
            eff_xuanwo = xw ? xw->sceneObject() : nullptr;
            // Drops emitters kept from an earlier death, so the shrinking below touches only this
            // whirlpool.
            particles.clear();
            if (xw)
                for (engine::ParticleEmitter* p : xw->sceneObject()->getAllInChildren<engine::ParticleEmitter>(true))
                    particles.emplace_back(p);
        }
        m_explsionObj = pool;
        Explosion();
    } else if (c == D - 20) {
        show(eff_heidong_xs, true);
    } else if (c >= D - 40) {
        // The emitters are multiplied by the falling scale at each step, so their shrinking
        // compounds: 0.99, then 0.99 x 0.98 = 0.9702. The whirlpool node takes curScale directly.
        // At most 39 shrinking updates fit before D, which brings curScale from 1 to about 0.61.
        if (curScale > 0.04f) curScale -= 0.01f;
        for (auto& ref : particles)
            if (engine::ParticleEmitter* p = ref.get()) {
                p->startSize *= curScale;
                p->startSpeed *= curScale;
                p->startRotation *= curScale;
                p->transform()->setLocalScale(p->transform()->localScale() * curScale);
            }
        if (engine::SceneObject* v = eff_xuanwo.get()) v->transform()->setLocalScale({curScale, curScale, 1});
    }
}

// Without a body the target keeps its previous value.
void QARV_BlackHole::Explosion() {
    QARV_SoundPlayerNew::PlayAudioItem("sounds@fishdead_66");
    if (engine::Transform* body = BodyNode()) lastBlackHoleTarget = body->position();
}

// Does its own teardown and does not call the base Destory, so any cleanup this fish needs has to
// be listed here.
void QARV_BlackHole::Destory() {
    if (engine::SceneObject* w = m_explsionObj.get()) engine::destroy(w);
    m_explsionObj = nullptr;
    m_curSpeakType = FishSpeakType::NONE;
    m_iSpeakTime = 0;
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        body->transform()->setLocalPosition({0, 0, 0});
        engine::destroy(body);
    }
    m_pFishBodyInfo = nullptr;
    if (m_pAutoFirePos.size() > 0) m_pAutoFirePos[0] = nullptr;
    if (m_pAutoFirePos.size() > 1) m_pAutoFirePos[1] = nullptr;
    if (QARV_FishAnimManage* m = anims()) m->Clear(this);
    UnregisterUpdateEvent();
}

// ---------------------------------------------------------------- gold toad

bool QARV_GoldChanChuNew::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_GoldFish::SetFishInfo(info, parentObj)) return false;
    m_iChangeCount = 0;
    SpeedRate = 1;
    // This class's fields hide base fields of the same names. Base code reads its own, so the
    // toad's routes have to be copied across before SetLocalTrackInfo is called.
    QARV_FishBase::arrStartPos = arrStartPos;
    QARV_FishBase::arrEndPos = arrEndPos;
    QARV_FishBase::arrRot = arrRot;
    QARV_FishBase::m_fOneTrackFrame = m_fOneTrackFrame;
    jump = lastJump = 0;
    SetLocalTrackInfo(0, 0.08f);
    // Refuses the toad unless more than 455 updates of its life remain, the length of one full
    // crossing. With 1000 updates in total and 600 already counted, 400 are left and the result is
    // false.
    return static_cast<float>(m_iExistFrames) - m_fNormalUtCountNum > 455;
}

engine::SceneObject* QARV_GoldChanChuNew::GetFishBody() {
    QARV_GameContain* g = game();
    return g ? g->GetGameObject(m_key) : nullptr;
}

// Asks for the layer of type 78 whatever the toad's own type is. None, or a missing profile table,
// falls back to Middle, and a value outside the enum is logged first.
QARV_FishBase::FishLayer QARV_GoldChanChuNew::GetSwimLayer() {
    const FishLayer l = QARV_FishWorld::profiles ? QARV_FishWorld::profiles->GetFishSwimLayer(78) : FishLayer::Middle;
    switch (l) {
        case FishLayer::Middle:
        case FishLayer::Bottom:
        case FishLayer::Top: return l;
        case FishLayer::None: return FishLayer::Middle;
    }
    LogManager::getInst()->LogError("FishBase中未处理的Layer枚举" + std::to_string(static_cast<int32_t>(l)));
    return FishLayer::Middle;
}

// Maps 2078 to 78 and sets a flag that RevertFishType needs to undo it. A type outside 2000 to
// 2999 is left alone, so a second call in a row changes nothing.
void QARV_GoldChanChuNew::ChangeFishType() {
    if (m_iFishType < 2000 || m_iFishType > 2999) return;
    m_iFishType -= 2000;
    m_isHealthFloatFish = true;
}

void QARV_GoldChanChuNew::RevertFishType() {
    if (!m_isHealthFloatFish) return;
    m_iFishType += 2000;
    m_isHealthFloatFish = false;
}

// Types 78 and 2078 share one asset path. The type is reduced only for the look-up and m_iFishType
// stays as it is.
std::string QARV_GoldChanChuNew::GetKey() {
    return GetFishPath(m_iFishType >= 2000 && m_iFishType <= 2999 ? m_iFishType - 2000 : m_iFishType);
}

void QARV_GoldChanChuNew::SetAnimSpeed() {
    if (QARV_FishAnimManage* m = anims())
        m->ChangeSpeed(this, static_cast<float>(SpeedRate) * 0.5f * GetSpeed());
}

// The base runs first, then the speed is applied again. A paused toad is skipped, as this would
// set its stopped animation moving.
void QARV_GoldChanChuNew::HandleAddIceStatus() {
    QARV_GoldFish::HandleAddIceStatus();
    if (!bPause) SetAnimSpeed();
}

void QARV_GoldChanChuNew::HandleRemoveIceStatus() {
    QARV_GoldFish::HandleRemoveIceStatus();
    if (!bPause) SetAnimSpeed();
}

void QARV_GoldChanChuNew::PauseAnim() {
    bPause = true;
    if (QARV_FishAnimManage* m = anims()) m->ChangeSpeed(this, 0.0f);
}

void QARV_GoldChanChuNew::ContinueAni() {
    bPause = false;
    SetAnimSpeed();
}

// Ignores its argument. SpeedRate is stored even while paused, so ContinueAni resumes at the fast
// speed: 6 x 0.5 equals the factor 3 used here.
void QARV_GoldChanChuNew::FastAni(float) {
    SpeedRate = 6;
    if (!bPause)
        if (QARV_FishAnimManage* m = anims()) m->ChangeSpeed(this, GetSpeed() * 3);
}

// Stops the current clip first so that each jump begins swim0 anew.
void QARV_GoldChanChuNew::PlayMoveAni() {
    if (QARV_FishAnimManage* m = anims()) m->Stop(this, false);
    play(this, "swim0");
}

void QARV_GoldChanChuNew::NormalUpdate() {
    QARV_FishBase::NormalUpdate();
    UpdateLocalTrack();
    engine::Camera* four = nullptr;
    // The depth offset has to follow UpdateLocalTrack, which sets the body's position and would
    // overwrite it.
    if (!QARV_GlobalMethod::Is3DRoom() && LayerOrderCamera(four))
        if (engine::Transform* body = BodyNode()) body->setPosition(ApplyDepthOffset(four, body));
}

// Computes the position from the total update count instead of adding steps. Rest updates are
// taken out of the count, so the toad stands still between hops. Reaching the end of a route
// starts another crossing or sends the toad off the board.
void QARV_GoldChanChuNew::UpdateLocalTrack() {
    const int32_t n = truncated(m_fNormalUtCountNum);
    const int32_t j = oneJumpFram > 0 ? n / oneJumpFram : 0;
    jump = j;
    if (j != lastJump) {
        lastJump = j;
        PlayMoveAni();
    }
    const int32_t rest = oneJumpFram - moveFrame;
    // With jumps of 91 and 55 moving updates, count 200 is 18 into jump 2, so t is 200 - 2 x 36 =
    // 128. Count 160 is 69 into jump 1, at rest, so t holds at 55 x 2 = 110. m_fCutUpdate is then
    // subtracted. The max avoids a modulo by zero.
    const float t = n % std::max(oneJumpFram, 1) < moveFrame
                        ? static_cast<float>(n - j * rest) - m_fCutUpdate
                        : static_cast<float>(moveFrame * (j + 1)) - m_fCutUpdate;
    const float dir = m_StartPos.x > m_EndPos.x ? -1.0f : 1.0f;
    const float dx = m_fSpeed * dir * t;
    m_fMoveX = dx;
    m_fMoveZ = dx * m_fMoveAngle;
    if (engine::Transform* body = BodyNode()) {
        body->setLocalPosition(m_StartPos + engine::Vector3{dx, 0, m_fMoveZ});
        body->setLocalEulerAngles(m_Rot);
    }
    // At speed 0.08 with nothing cut, 275 moving updates cover 22 units, just the route's length,
    // and the 276th passes it. Another crossing starts only if at least 455 updates of life
    // remain.
    if (std::fabs(dx) > std::fabs(m_EndPos.x - m_StartPos.x)) {
        if (455 <= m_iExistFrames - n)
            SetLocalTrackInfo(static_cast<float>(n - j * rest), m_fSpeed);
        else
            HandleOutBoard();
    }
}
