/*
 * Adds death, hit and set-up behaviour to the plain fish logic for four kinds of fish. The bomb
 * has the longest path: HandleDead stores the seat, DeadUt counts frames up to the blast, and
 * Explosion gathers the fish in range and sends them as one message. The electric fish owns a
 * lightning object that ShowLighting switches on and DeadUt switches off again. The other two
 * mostly wrap base calls, adding a UI call, a timed hit action or the hiding of an effect.
 */
#include "Game_Logic/By/Fish/By_BombElectricKinds.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Fish/By_FishKindHooks.h"
#include "Game_Logic/By/Game/FishLogic/Collision/By_FishCollision.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

using Status = By_FishBase::FishStatus;

// A reference that yields no object is skipped, so callers need not test whether the effect was
// ever set.
void hide(const engine::Ref<engine::SceneObject>& go) {
    if (engine::SceneObject* o = go.get()) o->setActive(false);
}

}  // namespace

// ---- whole-screen bomb ----

By_AllScreenBomb::~By_AllScreenBomb() = default;

bool By_AllScreenBomb::SetFishInfo(const By_FishGeneralInfo& info) {
    const bool ok = By_FishBase::SetFishInfo(info);
    // The tilt depends on the local seat: seats 2 and up get -13 degrees, seats 0 and 1 get 13.
    rot = {0, 96, By_TableItem::g_iServerPos > 1 ? -13.0f : 13.0f};
    return ok;
}

void By_AllScreenBomb::NormalUt() {
    By_FishBase::NormalUt();
    // Written after the base update, so this rotation is the one that stands whatever the base did
    // to the body.
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->transform()->setRotation(engine::Quaternion::euler(rot));
}

void By_AllScreenBomb::HandleDead(bool, int64_t iExtraMy) {
    By_FishBase::HandleDead(false, iExtraMy);
    // Kept for Explosion, which runs frames later and compares it with the local seat; -1 means no
    // table item was there to name one.
    m_iDeadPos = tableItem ? tableItem->m_iLastPos : -1;
}

// Runs the death by frame count, in place of the base version. With a configured dead time of 40
// the end is 40 + 60 = 100: the animation starts at frame 1, shake and blast come at 15, and the
// fish is destroyed at 100. A type without an entry counts as 0 and ends at 60. The end is tested
// first, so a total of 15 or less would skip the blast.
void By_AllScreenBomb::DeadUt() {
    ++m_iCurDeadTime;
    const auto& deadTimes = m_iTotalDeadTimes();
    const auto it = deadTimes.find(m_iFishType);
    const int32_t end = (it == deadTimes.end() ? 0 : it->second) + m_iExplosionEffTime;
    if (m_iCurDeadTime >= end) {
        m_fishStatus = Status::FISH_DESTROY_STATUS;
        Destory(true);
    } else if (m_iCurDeadTime == kShakeFrame) {
        if (IBy_EffectManager* effects = effectManager()) effects->ShakeCamera();
        Explosion();
    } else if (m_iCurDeadTime == 1) {
        PlayBombAnimToUI();
    }
}

void By_AllScreenBomb::Destory(bool isHide) {
    if (engine::SceneObject* o = m_explsionObj.get()) engine::destroy(o);
    // Emptied so that a second call finds nothing left to destroy.
    m_explsionObj = {};
    By_FishBase::Destory(isHide);
}

void By_AllScreenBomb::PlayBombAnimToUI() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    IBy_EffectManager* effects = effectManager();
    if (body && effects) effects->ShowExplosion(body->transform()->position());
}

int32_t By_AllScreenBomb::BlastRadius(int32_t radius, int32_t screenWidth) {
    // Multiplies in 64 bits before dividing, so the product cannot overflow and the fraction is
    // dropped only once: 300 on a 1200 board and a 1334 pixel screen gives 333.
    return static_cast<int32_t>(int64_t{radius} * screenWidth / By_FishParam::g_iFishBoardW);
}

By_AllScreenBomb::Report By_AllScreenBomb::MakeReport(int32_t seat, int32_t shotId,
                                                      const std::vector<By_FishBase*>& taken) {
    Report r;
    for (const By_FishBase* f : taken) {
        const auto word = By_UdpPacked::PackFish(static_cast<uint32_t>(f->m_iMainID), static_cast<uint32_t>(f->m_iSubID),
                                                 static_cast<uint32_t>(f->m_iFishType));
        if (!word) continue;  // logged by the packer
        By_UdpShotDeadFishInfoDef d;
        d.iFishInfo = *word;
        r.fish.push_back(d);
    }
    r.head.cMsgType = kMsgType;
    // The count is read after the loop, from the packed words: five fish taken with one refused
    // gives 4.
    r.head.cPosAndcNum = By_UdpPacked::BombPosAndNum(static_cast<uint32_t>(seat), static_cast<uint32_t>(r.fish.size()));
    r.head.sPropId = kPropId;
    // Only the low 8 bits travel: shot id 300 goes out as 44.
    r.head.cShotId = static_cast<uint8_t>(shotId);
    r.head.cBombType = kBombType;
    return r;
}

XConvert::Bytes By_AllScreenBomb::Report::Bytes() const {
    XConvert::Bytes out;
    if (auto b = XConvert::ToByte(head)) out = *b;
    for (const By_UdpShotDeadFishInfoDef& d : fish)
        if (auto b = XConvert::ToByte(d)) out.insert(out.end(), b->begin(), b->end());
    return out;
}

void By_AllScreenBomb::Explosion() {
    // Played before the seat test, so the sound does not depend on who made the kill.
    By_SoundPlayer::PlaySound("fish/sounds@fishdead_" + std::to_string(m_iFishType), false);
    // Only the killer's client reports the catch; the server settles it.
    if (m_iDeadPos != By_TableItem::g_iServerPos) return;
    std::shared_ptr<By_PlayerNode> self = By_TableItem::SelfNode();
    // The container's own session comes first; the global one serves a bomb that has no container
    // or whose container has no session.
    By_FishMainLogic* main = m_pFishContain && m_pFishContain->fishMainLogic ? m_pFishContain->fishMainLogic
                                                                           : By_FishMainLogic::instanceIfAny();
    if (!self || !main) {
        LogManager::getInst()->LogError("By_AllScreenBomb Explosion: no own seat or session, no report");
        return;
    }
    std::vector<By_FishBase*> taken;
    By_GameContain* c = gameContainer();
    engine::Camera* cam = c ? c->m_gunCamera.get() : nullptr;
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (cam && body && m_pFishContain) {
        // The centre is in screen pixels, which is why the radius is scaled to the screen as well
        // before the circle test.
        const engine::Vector3 s = cam->worldToScreenPoint(body->transform()->position());
        const By_CollisionPoint centre{engine::truncToInt32(s.x), engine::truncToInt32(s.y)};
        const int32_t r = BlastRadius(m_iRadius, By_FishParam::w_Screen);
        for (By_FishBase* f : m_pFishContain->m_lisFishs) {
            // The cap keeps the first 31 hits in list order, not the nearest ones.
            if (static_cast<int32_t>(taken.size()) >= kMaxFish) break;
            if (By_FishConfig::IsOutAOE(f->m_iFishType)) continue;
            const auto& outline = f->GetCollision();
            if (!outline.empty() && By_FishCollision::PtInCircle(outline, centre, r)) taken.push_back(f);
        }
    } else {
        LogManager::getInst()->LogError("By_AllScreenBomb Explosion: no gun camera or body, no fish taken");
    }
    const Report report = MakeReport(By_TableItem::g_iServerPos, self->GetShotMainID(), taken);
    const XConvert::Bytes bytes = report.Bytes();
    // Sent even when nothing was taken; the head then carries a count of 0.
    main->SendTableMsg(kMsgType, NetBytes(bytes.begin(), bytes.end()));
}

// ---- electric fish ----

By_NumbFish::By_NumbFish(By_FishContain* contain) : By_FishBase(contain) {
    m_lightingObj = engine::Ref<engine::SceneObject>(engine::SceneObject::create(kLightingName));
    // Without a hook lighting stays null, and ShowLighting then does nothing.
    if (By_FishKindHooks::makeLighting) lighting = By_FishKindHooks::makeLighting(m_lightingObj.get());
    m_lightingObj->setActive(false);
}

By_NumbFish::~By_NumbFish() {
    // DeadUt merely hides the object, so the same one serves again until the fish itself is
    // deleted.
    if (engine::SceneObject* o = m_lightingObj.get()) engine::destroy(o);
}

void By_NumbFish::NormalUt() {
    By_FishBase::NormalUt();
    // Reset on each normal update, so a value set elsewhere lasts no longer than the next one.
    m_bExpolorId = false;
}

void By_NumbFish::DeadUt() {
    By_FishBase::DeadUt();
    // An equality test, so the chain is cleared on the one matching frame and not again on later
    // ones.
    if (m_iCurDeadTime != By_GlobalData::iLightDelayClearTime) return;
    engine::SceneObject* o = m_lightingObj.get();
    if (!o) return;
    if (lighting) lighting->ClearLighting();
    o->setActive(false);
}

void By_NumbFish::ShowLighting(const std::vector<engine::Vector3>& positions) {
    engine::SceneObject* o = m_lightingObj.get();
    if (!o || !lighting) return;
    o->setActive(true);
    lighting->ShowLighting(positions);
    By_SoundPlayer::PlaySound("fish/sounds@hit_lightning", false);
}

// Use the sign of the result; given to std::sort as it is, -1 would count as true.
int32_t By_NumbFish::Compare(const By_FishBase* fish1, const By_FishBase* fish2) {
    if (fish1->m_iGold > fish2->m_iGold) return 1;
    return fish1->m_iGold == fish2->m_iGold ? 0 : -1;
}

// ---- bonus fish ----

bool By_BonusFish::SetFishInfo(const By_FishGeneralInfo& info) {
    const bool ok = By_FishBase::SetFishInfo(info);
    // Only a fish that was set up is announced, so the UI is not handed the body of a failed one.
    if (ok) By_GameUI::Call("onSetFishInfo", {engine::Value(m_pFishBodyInfo.get())});
    return ok;
}

void By_BonusFish::PlayHit() {
    if (IsHeld()) return;
    ChangeFishStatus(Status::HIT_FISH_STATUS);  // shown whether or not the change was made
    auto& hitTimes = m_iTotalHitTimes();
    // Without the action the fixed HIT_TIME is used. With it the hit lasts as long as the clip,
    // and a further hit while it plays changes neither clip nor counter, so rapid hits do not keep
    // restarting it.
    if (!HasAct("Beaten0")) {
        m_iCurHitTime = 0;
        hitTimes[m_iFishType] = HIT_TIME;
    } else if (CurAnimName() != "Beaten0") {
        hitTimes[m_iFishType] = SecondsToFrames(AnimTime("Beaten0"));
        m_iCurHitTime = 0;
        PlayAct("Beaten0");
    }
}

// ---- golden fish ----

bool By_GoldFish::SetFishInfo(const By_FishGeneralInfo& info) {
    // The base result is not used; having a body decides.
    By_FishBase::SetFishInfo(info);
    // A golden fish without a body would fail on its next update.
    return m_pFishBodyInfo.get() != nullptr;
}

void By_GoldFish::HandleDead(bool bMan, int64_t iExtraMy) {
    By_FishBase::HandleDead(bMan, iExtraMy);
    hide(m_effect);
}

void By_GoldFish::FishOutBoardUt() {
    By_FishBase::FishOutBoardUt();
    hide(m_effect);
}
