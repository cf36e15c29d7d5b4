// Group fish, the shell fish (helmet, hermit crab, mussel), jelly mother,
// urchin and numb fish.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKinds.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GroupFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Helmet.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_HermitCrab.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_JellyMother.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Mejillon.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_NumbFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Urchins.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishCollision.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"

namespace {

using FS = FishStatus;

QARV_FishAnimManage* anims() { return QARV_FishContain::m_animManage.get(); }

// Without an animation manager the clip is dropped, but the callers' status changes still take
// place.
void play(QARV_FishBase* f, const std::string& clip) {
    if (QARV_FishAnimManage* m = anims()) m->Play(f, clip, "");
}

void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* s = o.get()) s->setActive(on);
}

// Turning the object off first gives it a new activation even when it is already on, as an effect
// on a reused body can be.
void restart(const engine::Ref<engine::SceneObject>& o) {
    show(o, false);
    show(o, true);
}

// Null when the body or the child is absent; callers keep the result in a Ref, and show() skips an
// empty one.
engine::SceneObject* childOf(engine::Transform* body, const std::string& name) {
    engine::Transform* t = body ? body->find(name) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

QARV_GameContain* game() { return QARV_GameContain::Instance(); }

// Prefers the fish's own table and otherwise takes the main logic's. The result can be null, so
// callers test it.
QARV_TableItem* table(QARV_FishBase* f) {
    if (f->tableItem) return f->tableItem;
    QARV_GameContain* g = game();
    return g && g->fishMainLogic ? g->fishMainLogic->getTableItem() : nullptr;
}

// Converting a NaN or an out-of-range value to an integer is undefined in C++, so those become 0.
// The limit 2e9 lies just under the int32_t maximum of 2147483647.
int32_t truncated(double v) { return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int32_t>(v) : 0; }

// Turns a clip length into whole updates and drops the remainder: 1.5 gives 1500 / 50 = 30, and
// 1.53 gives 30.6, cut to 30. Without a manager the length is 0.
int32_t clipUpdates(QARV_FishBase* f, const char* clip) {
    QARV_FishAnimManage* m = anims();
    return truncated(static_cast<double>(m ? m->GetAnimTime(f, clip) : 0.0f) * 1000.0 / 50.0);
}

// The screen width radii and board coordinates are measured in.
float boardScreenWidth() {
    float w = static_cast<float>(engine::Platform::current().screen.width());
    if (Bs_AgentConf::isWinAgent()) w = static_cast<float>(truncated(w * QARV_FishParam::m_fCameraRatio));
    return w;
}

// The material alpha of a fading floor fish.
struct Fade {
    // The material is fetched anew on each call. Without a renderer or material alpha() is 0 and
    // set() does nothing, so a fade-out that waits for alpha <= 0 ends at once instead of hanging.
    engine::Renderer* r;
    std::shared_ptr<engine::Material> mat() const { return r ? r->material() : nullptr; }
    float alpha() const {
        auto m = mat();
        return m ? m->color().a : 0.0f;
    }
    void set(float a) const {
        if (auto m = mat()) {
            // Changes a copy of the whole colour so that red, green and blue keep their values.
            engine::Color c = m->color();
            c.a = a;
            m->setColorMain(c);
        }
    }
};

// Without profiles each type is worth 0, which makes all members of a group equal when its leader
// is chosen.
int64_t goldWithoutTax(int32_t type) {
    return QARV_FishWorld::profiles ? QARV_FishWorld::profiles->GetFishGoldNumWithoutTax(type) : 0;
}

}  // namespace

// Tells whether this user has met the fish before. The marker is -1 while unknown, 0 at the first
// meeting and 1 afterwards; once it is 0 or 1 the preferences are not read again. The user id is
// part of the key, so accounts on one device are kept apart.
int32_t QARV_ShellFishNewSpeak(int32_t& marker, const std::string& key) {
    if (marker != -1) return marker;
    engine::Prefs& prefs = engine::appPrefs();
    const std::string full = key + std::to_string(AppInfo::iUserId);
    if (prefs.hasKey(full)) {
        marker = 1;
    } else {
        marker = 0;
        // Stored at once, while the marker stays 0: the current marker still reports a first
        // meeting, and a later lookup that starts from -1 finds the key and gives 1.
        prefs.setInt(full, 1);
        prefs.save();
    }
    return marker;
}

// ---------------------------------------------------------------- group

bool QARV_GroupFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    // Base set-up has to succeed first, because the code below works on the body it provides.
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    bGroupMainFish = true;
    m_lisFish.clear();
    m_lisReadyDeleteGo.clear();
    engine::Transform* body = BodyNode();
    // Gathers the children before any member is set up, so changes to the hierarchy during member
    // set-up cannot disturb this index loop.
    for (int i = 0; i < body->childCount(); ++i) {
        engine::Transform* c = body->getChild(i);
        const std::string& name = c->sceneObject()->name();
        // Only children named with 1 to 9 digits are members; other children, such as effects, are
        // passed over. The length limit keeps std::stoi from throwing, since 999999999 still fits
        // an int32_t.
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) ||
            name.size() > 9)
            continue;
        m_lisReadyDeleteGo.emplace_back(c->sceneObject());
    }
    for (size_t i = 0; i < m_lisReadyDeleteGo.size(); ++i) {
        engine::SceneObject* c = m_lisReadyDeleteGo[i].get();
        const int32_t type = QARV_GlobalData::GET_CLIENT_FISH_TYPE(std::stoi(c->name()));
        std::shared_ptr<QARV_FishBase> member = QARV_FishKinds::Select(type);
        QARV_FishGeneralInfo r;
        r.iFishType = type;
        r.bBigFish = true;
        r.iMainID = m_iMainID;
        // Derives member ids from the group's: sub id 3 gives 301, 302, 303 and so on. Groups with
        // the same main id but different sub ids do not overlap while a group has at most 100
        // members.
        r.iSubID = static_cast<int32_t>(i) + m_iSubID * 100 + 1;
        r.iTrackID = 0;
        r.fXMov = r.fZMov = 0;
        r.iNowFrameIndex = 0;
        r.bGroupSubFish = true;
        r.bCycle = m_bCycle;
        m_lisFish.push_back(member);
        member->SetFishInfo(r, c);
        c->transform()->setLocalScale({1, 1, 1});
        if (engine::Transform* root = member->GetRootNode()) {
            root->setLocalScale({1, 1, 1});
            root->setLocalPosition({0, 0, 0});
        }
        // Starts 100 above the group's count, so a member's own lifetime does not run out before
        // the group's.
        member->m_iExistFrames = m_iExistFrames + 100;
        member->m_fNormalUtCountNum = 0;
    }
    m_iLeaderFish = -1;
    if (!m_lisFish.empty()) {
        bool allSame = true;
        int64_t best = std::numeric_limits<int64_t>::min();
        for (size_t i = 0; i < m_lisFish.size(); ++i) {
            const int64_t g = goldWithoutTax(m_lisFish[i]->m_iFishType);
            if (i > 0 && g != goldWithoutTax(m_lisFish[0]->m_iFishType)) allSame = false;
            // The strict comparison keeps the first of equal values: 10, 30, 30 makes index 1 the
            // leader. An empty group keeps -1.
            if (g > best) {
                best = g;
                m_iLeaderFish = static_cast<int32_t>(i);
            }
        }
        // Equal values, which includes a group of one, are decided by local distance instead. Ties
        // go to the lower index, and a member without a root cannot win because its distance is
        // the float maximum.
        if (allSame) {
            float nearest = std::numeric_limits<float>::max();
            for (size_t i = 0; i < m_lisFish.size(); ++i) {
                engine::Transform* root = m_lisFish[i]->GetRootNode();
                const float d = root ? root->localPosition().magnitude() : std::numeric_limits<float>::max();
                if (d < nearest) {
                    nearest = d;
                    m_iLeaderFish = static_cast<int32_t>(i);
                }
            }
            // Covers the case where no member has a root, so a group that is not empty still ends
            // up with a valid index.
            if (m_iLeaderFish < 0) m_iLeaderFish = 0;
        }
    }
    return true;
}

// The group's own counter limits how often hits are passed on. A hit that comes too early is
// dropped for all members together.
void QARV_GroupFish::HandleHit() {
    if (m_iLastHitTime < m_iHitEffTime) return;
    m_iLastHitTime = 0;
    for (auto& m : m_lisFish) m->HandleHit();
}

void QARV_GroupFish::HandleSpecialHit() {
    // Special hits use a fixed gap of 5 instead of m_iHitEffTime, but share the counter with
    // normal hits, so either kind delays the other.
    if (m_iLastHitTime < 5) return;
    m_iLastHitTime = 0;
    for (auto& m : m_lisFish) m->HandleSpecialHit();
}

void QARV_GroupFish::HitUpdate() {
    for (auto& m : m_lisFish) {
        // Feeds the group's hit time into the member's update in place of the member's own count,
        // which keeps the members in step.
        m->m_iLastHitTime = m_iHitEffTime;
        m->HitUpdate();
    }
    // Members are hit together, so the first one's status stands for the whole group.
    if (!m_lisFish.empty() && m_lisFish[0]->m_fishStatus == FS::NORMAL_FISH_STATUS)
        doChangeStatus(FS::NORMAL_FISH_STATUS);
}

void QARV_GroupFish::HandlePauseUpdate() {
    for (auto& m : m_lisFish) m->HandlePauseUpdate();
}

void QARV_GroupFish::HandleAddFreezeStatus() {
    for (auto& m : m_lisFish) m->HandleAddFreezeStatus();
}

void QARV_GroupFish::HandleRemoveFreezeStatus() {
    for (auto& m : m_lisFish) m->HandleRemoveFreezeStatus();
}

void QARV_GroupFish::SetFishDepth(int32_t depth) {
    QARV_FishBase::SetFishDepth(depth);
    for (auto& m : m_lisFish) m->SetFishDepth(depth);
}

// Each member dies without money of its own and gets one prop record at its place on the board.
// Only the leader's record carries the coins, so the group is paid once.
void QARV_GroupFish::HandleDead(bool, int64_t iExtraMoney) {
    engine::Transform* body = BodyNode();
    engine::Camera* cam = QARV_GlobalData::values.uiMainCamera.get();
    const float w = boardScreenWidth();
    const auto h = static_cast<float>(engine::Platform::current().screen.height());
    QARV_GameContain* g = game();
    for (size_t i = 0; i < m_lisFish.size(); ++i) {
        QARV_FishBase& m = *m_lisFish[i];
        m.HandleDead(false, 0);
        engine::Transform* root = m.GetRootNode();
        // Moves the member out from under the shared body, which Destory gives back to the pool.
        if (root && body) root->setParent(body->parent(), true);
        if (!g) continue;
        auto r = g->GetIdlePropGeneral();
        r->iPropId = 0;
        r->iPropNum = 0;
        const engine::Vector3 s = cam && root ? cam->worldToScreenPoint(root->position()) : engine::Vector3{};
        // Maps screen pixels to a 1200 by 720 board centred on 0. On a 1920 by 1080 screen, pixel
        // (1440, 810) gives 900 - 600 = 300 and 540 - 360 = 180. Without a camera or root the
        // point falls on the corner (-600, -360).
        r->position = {w > 0 ? s.x * 1200.0f / w - 600.0f : -600.0f, h > 0 ? s.y * 720.0f / h - 360.0f : -360.0f, 0};
        r->iPos = m_iLastPos;
        r->iBetValue = m_iLastBetValue;
        r->m_bDisplayGoldNum = false;
        r->m_iExtraData = 0;
        r->iShotId = m_iShotID;
        r->m_iFishtype = m_iFishType;
        if (static_cast<int32_t>(i) == m_iLeaderFish) {
            r->iPropNum = m_iGold;
            r->m_bDisplayGoldNum = true;
            // The value comes from the group's own type, not from the leading member's type, with
            // the extra money added.
            r->m_iGlodNumWithoutTax = iExtraMoney + goldWithoutTax(m_iFishType);
        }
        r->bIsKilledBySpeFish = m_deadInfo.bIsKilledBySpeFish;
        r->iKillerID = m_deadInfo.uiNumbFishMainID;
        g->AddPropGeneralInfo(r);
    }
    if (!m_iTotalDeadTimes.count(m_iFishType)) m_iTotalDeadTimes[m_iFishType] = DEAD_TIME;
    m_iCurDeadTime = 0;
    // Leaves the dying group without stored collision points.
    m_lisCollsion3dPoint.clear();
    m_lisCollisionPoint.clear();
    HandleDrop(iExtraMoney);
}

// Waits for the members instead of a fixed time. Each is updated until it reaches the destroyed
// status, and the second test notices one that finished in this very update. An empty group is
// destroyed on the first call.
void QARV_GroupFish::DeadUpdate() {
    ++m_iCurDeadTime;
    bool allGone = true;
    for (auto& m : m_lisFish) {
        if (m->m_fishStatus != FS::FISH_DESTROY_STATUS) m->DeadUpdate();
        if (m->m_fishStatus != FS::FISH_DESTROY_STATUS) allGone = false;
    }
    if (!allGone) return;
    doChangeStatus(FS::FISH_DESTROY_STATUS);
    Destory();
}

void QARV_GroupFish::FishOutBoardUpdate() {
    engine::Transform* body = BodyNode();
    for (auto& m : m_lisFish) {
        // Roots leave the shared body before anything is destroyed, so a member is not cleaned up
        // as a child of the group's body.
        if (engine::Transform* root = m->GetRootNode(); root && body) root->setParent(body->parent(), true);
        m->doChangeStatus(FS::FISH_DESTROY_STATUS);
        m->Destory();
    }
    QARV_FishBase::FishOutBoardUpdate();
}

// Does its own clean-up and does not call the base version. The body goes back under m_key with
// its position zeroed, ready for its next user; with no game container it is only hidden.
void QARV_GroupFish::Destory() {
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        body->transform()->setLocalPosition({0, 0, 0});
        if (QARV_GameContain* g = game()) g->ReturnGameObject(m_key, body, true);
        else body->setActive(false);
    }
    m_pFishBodyInfo = nullptr;
    m_pAutoFirePos.clear();
    m_lisReadyDeleteGo.clear();
    // Drops the group's ownership; a member is freed here unless something else still holds it.
    m_lisFish.clear();
    UnregisterUpdateEvent();
}

// ---------------------------------------------------------------- helmet

bool QARV_Helmet::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    QARV_ShellFishNewSpeak(m_newPlayerSpeak, KEY_NEW_SPEAK);
    return true;
}

void QARV_Helmet::HandleAddDefenseStatus() {
    // The status change can be refused, and then the closing clip must not play. Removal below
    // sets the status without asking.
    if (ChangeFishStatus(FS::PROTECTION_FISH_STATUS)) play(this, "close0");
}

void QARV_Helmet::HandleRemoveDefenseStatus() {
    play(this, "swim0");
    doChangeStatus(FS::NORMAL_FISH_STATUS);
}

// ---------------------------------------------------------------- hermit crab

bool QARV_HermitCrab::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    engine::Transform* body = BodyNode();
    m_effect = childOf(body, "eff");
    show(m_effect, true);
    // The path starts with the fish type: for type 1003 it is "1003/78_yinying".
    m_yiying = childOf(body, std::to_string(m_iFishType) + "/78_yinying");
    if (engine::Renderer* r = m_fishRender.get())
        if (auto m = r->material()) m->setColorMain({1, 1, 1, 0});
    m_appearEffect = childOf(body, "eff_chuxian");
    restart(m_appearEffect);
    // Shown again here because FishOutBoardUpdate hides it and the body may have been used before.
    show(m_yiying, true);
    m_defenseEffect = childOf(body, "hudun");
    show(m_defenseEffect, false);
    QARV_ShellFishNewSpeak(m_newPlayerSpeak, KEY_NEW_SPEAK);
    return true;
}

// The base step runs first and may move or turn the body. Height and heading are then pinned, so
// the crab stays on the floor at y = -101 and keeps facing one way.
void QARV_HermitCrab::NormalUpdate() {
    QARV_FishBase::NormalUpdate();
    if (engine::Transform* body = BodyNode()) {
        engine::Vector3 p = body->localPosition();
        p.y = -101;
        body->setLocalPosition(p);
        body->setLocalEulerAngles({0, 270, 0});
    }
    Fade f{m_fishRender.get()};
    // Set-up starts the alpha at 0, so the crab is fully visible after about ten updates.
    if (f.alpha() < 1) f.set(f.alpha() + 0.1f);
}

void QARV_HermitCrab::HandleAddDefenseStatus() {
    if (!ChangeFishStatus(FS::PROTECTION_FISH_STATUS)) return;
    show(m_defenseEffect, true);
    play(this, "close0");
}

void QARV_HermitCrab::HandleRemoveDefenseStatus() {
    show(m_defenseEffect, false);
    play(this, "swim0");
    doChangeStatus(FS::NORMAL_FISH_STATUS);
}

void QARV_HermitCrab::HandleDead(bool bMan, int64_t iExtraMoney) {
    QARV_FishBase::HandleDead(bMan, iExtraMoney);
    if (engine::Transform* body = BodyNode()) body->setLocalPosition(body->localPosition() - engine::Vector3{0, 0, 0.7f});
    show(m_effect, false);
    show(m_appearEffect, false);
}

void QARV_HermitCrab::DeadUpdate() {
    QARV_FishBase::DeadUpdate();
    // Applied after the base step in each update, so a scale set there does not last.
    if (engine::Transform* body = BodyNode()) body->setLocalScale({1, 1, 1});
}

void QARV_HermitCrab::FishOutBoardUpdate() {
    show(m_effect, false);
    show(m_appearEffect, false);
    show(m_yiying, false);
    Fade f{m_fishRender.get()};
    // Base leaving starts only once the alpha has reached 0, about ten updates after a fully
    // visible crab begins to leave.
    f.set(f.alpha() - 0.1f);
    if (f.alpha() <= 0) QARV_FishBase::FishOutBoardUpdate();
}

// ---------------------------------------------------------------- mussel

bool QARV_Mejillon::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    // Read before the base call, which receives info by non-const reference and could change it.
    m_iPos = info.iTrackID;
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    // Makes the ALL_FISH_LEAVE test in NormalUpdate apply to this fish.
    m_bCycle = true;
    engine::Transform* body = BodyNode();
    // Track ids 1 to 4 name the places; another id keeps the first one.
    const size_t slot = m_iPos >= 1 && m_iPos <= 4 ? static_cast<size_t>(m_iPos - 1) : 0;
    body->setLocalPosition(m_position[slot]);
    body->setRotation(engine::Quaternion::identity());
    // Replaces the lifetime from base set-up; NormalUpdate takes one off per call, so the mussel
    // leaves on the 200th.
    m_iExistFrames = 200;
    m_effect = childOf(body, "eff");
    show(m_effect, true);
    if (engine::Renderer* r = m_fishRender.get())
        if (auto m = r->material()) m->setColorMain({1, 1, 1, 0});
    m_appearEffect = childOf(body, "eff_chuxian");
    restart(m_appearEffect);
    m_defenseEffect = childOf(body, "hudun");
    show(m_defenseEffect, false);
    QARV_ShellFishNewSpeak(m_newPlayerSpeak, KEY_NEW_SPEAK);
    return true;
}

// Does not call the base version, so the mussel stays at its place and only its lifetime and fade
// advance. It leaves when the count ends or when the table sends all fish away, whichever comes
// first.
void QARV_Mejillon::NormalUpdate() {
    --m_iExistFrames;
    QARV_TableItem* t = table(this);
    if (m_iExistFrames <= 0 || (m_bCycle && t && t->m_screenStatus == QARV_TollGateStatus::ALL_FISH_LEAVE)) {
        doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
        return;
    }
    Fade f{m_fishRender.get()};
    if (f.alpha() < 1) f.set(f.alpha() + 0.1f);
}

void QARV_Mejillon::HandleAddDefenseStatus() {
    if (!ChangeFishStatus(FS::PROTECTION_FISH_STATUS)) return;
    play(this, "close0");
    show(m_defenseEffect, true);
}

void QARV_Mejillon::HandleRemoveDefenseStatus() {
    play(this, "open0");
    doChangeStatus(FS::NORMAL_FISH_STATUS);
    show(m_defenseEffect, false);
}

void QARV_Mejillon::HandleDead(bool bMan, int64_t iExtraMoney) {
    QARV_FishBase::HandleDead(bMan, iExtraMoney);
    show(m_effect, false);
    engine::Transform* body = BodyNode();
    QARV_GameContain* g = game();
    engine::SceneObject* eff = g ? g->GetGameObject(m_dead_effect_key) : nullptr;
    if (eff && body) {
        // Hung beside the body, under the same parent, because the body itself is made invisible
        // below.
        eff->transform()->setParent(body->parent(), false);
        eff->transform()->setLocalPosition(body->localPosition());
        eff->setActive(true);
    }
    m_deadEffect = eff;
    // Written after the base death handling, so 40 replaces any time stored for type 1002 by then.
    m_iTotalDeadTimes[1002] = 40;
    SetFishBodyVisible(false);
    show(m_appearEffect, false);
    // Shifted only after the effect has copied the position, so the effect keeps the unshifted
    // place.
    if (body) body->setLocalPosition(body->localPosition() - engine::Vector3{0, 0, 0.7f});
}

void QARV_Mejillon::DeadUpdate() {
    if (++m_iCurDeadTime < m_iTotalDeadTimes[m_iFishType]) return;
    doChangeStatus(FS::FISH_DESTROY_STATUS);
    Destory();
}

void QARV_Mejillon::FishOutBoardUpdate() {
    show(m_effect, false);
    Fade f{m_fishRender.get()};
    f.set(f.alpha() - 0.1f);
    if (f.alpha() <= 0) QARV_FishBase::FishOutBoardUpdate();
    show(m_appearEffect, false);
}

void QARV_Mejillon::Destory() {
    if (engine::SceneObject* d = m_deadEffect.get()) {
        // Goes back under the same key it was taken with in HandleDead.
        if (QARV_GameContain* g = game()) g->ReturnGameObject(m_dead_effect_key, d, true);
        m_deadEffect = nullptr;
    }
    // Undoes the hiding done at death while the body is still held; otherwise its next user could
    // get an invisible one.
    SetFishBodyVisible(true);
    QARV_FishBase::Destory();
}

// ---------------------------------------------------------------- jelly mother

bool QARV_JellyMother::Shotted(int32_t id) const {
    // Looks through the shot ids that AttackUt recorded when their urchin was due.
    return std::find(m_lisShottedID.begin(), m_lisShottedID.end(), id) != m_lisShottedID.end();
}

bool QARV_JellyMother::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    ChangeSpeed(1);
    engine::Transform* body = BodyNode();
    if (!m_oEjectionEffect)
        if (QARV_GameContain* g = game())
            if (engine::SceneObject* pooled = g->GetGameObject(m_strEjectionKey)) {
                // Clones the pooled effect under the body once and keeps the copy, so a later
                // set-up of this object finds it and skips the block.
                engine::SceneObject* eff = engine::instantiate(*pooled, body);
                eff->transform()->setLocalPosition({0, 0, 0});
                eff->setActive(true);
                m_lisParticles.clear();
                for (engine::ParticleEmitter* p : eff->getAllInChildren<engine::ParticleEmitter>(true)) m_lisParticles.emplace_back(p);
                eff->setActive(false);
                m_oEjectionEffect = eff;
            }
    m_iMaxExistFrames = m_iExistFrames = 400;
    m_iEjectMaxTime = clipUpdates(this, "attack0");
    // The urchin is due at 60 percent of the clip, rounded down: a clip of 40 updates gives 24,
    // one of 33 gives 19.
    m_iUrchinTime = static_cast<int32_t>(static_cast<double>(m_iEjectMaxTime) * 0.6);
    m_lisShottedID.clear();
    if (engine::Renderer* r = m_fishRender.get())
        if (auto m = r->material()) m->setColorMain({1, 1, 1, 0});
    return true;
}

// Takes one update off the lifetime without calling the base version, so the fish does not swim.
// The value 400 marks the first update after set-up, when the fish is put at the place its track
// id names; ids outside 1 to 4 use the first place.
void QARV_JellyMother::NormalUpdate() {
    const int32_t before = m_iExistFrames--;
    if (before == 400)
        if (engine::Transform* body = BodyNode()) {
            const size_t slot = m_iTrackID >= 1 && m_iTrackID <= 4 ? static_cast<size_t>(m_iTrackID - 1) : 0;
            body->setLocalPosition(m_v3AppearPosition[slot]);
        }
    if (m_iExistFrames <= 0) {
        doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
        return;
    }
    Fade f{m_fishRender.get()};
    if (f.alpha() < 1) f.set(f.alpha() + 0.1f);
}

// Lets a new attack interrupt a running one, but only after the current urchin is due and if the
// last shot is not a tracking one. With m_iUrchinTime 24, a request at update 10 is refused and
// one at 24 accepted. The status stays on attack, and true tells the caller to go on.
bool QARV_JellyMother::ChangeFishStatus(FishStatus s) {
    if (s == FS::ATTACK_FISH_STATUS && m_fishStatus == FS::ATTACK_FISH_STATUS) {
        if (QARV_FishKindHooks::LastFishShotTrackAttack() || m_iNowEjectTime < m_iUrchinTime) return false;
        show(m_oEjectionEffect, false);
        return true;
    }
    return QARV_FishBase::ChangeFishStatus(s);
}

// An ejection starts only for a shot that is not tracking and whose id is not yet recorded. For a
// recorded id just the target is refreshed. Whenever nothing starts, the fish goes back to normal
// so that it does not stay in the attack status.
void QARV_JellyMother::HandleAttack(int32_t iTarget, int32_t iShotId, int32_t) {
    bool started = false;
    if (!QARV_FishKindHooks::LastFishShotTrackAttack() || Shotted(iShotId)) {
        QARV_GameContain* g = game();
        QARV_PlayerNode* node = g && g->fishMainLogic ? g->fishMainLogic->getPlayerNodeByServerIndex(iTarget) : nullptr;
        // Turns the server's seat index into the table's own seat number; -1 means that no player
        // node was found.
        m_iTarget = node ? node->cTableNumExtra : -1;
        if (!Shotted(iShotId)) {
            m_iNowEjectTime = 0;
            m_iShotID = iShotId;
            play(this, "attack0");
            restart(m_oEjectionEffect);
            for (auto& p : m_lisParticles)
                if (engine::ParticleEmitter* e = p.get()) e->clear();
            started = true;
        }
    }
    if (!started) doChangeStatus(FS::NORMAL_FISH_STATUS);
}

void QARV_JellyMother::AttackUt() {
    ++m_iNowEjectTime;
    // The equality test makes this happen once per attack. Recording the id here, and not at the
    // start, is what lets HandleAttack recognise the shot later. With a clip length of 0 the
    // counter is already 1 at the first test, so nothing is recorded and the attack ends at once.
    if (m_iNowEjectTime == m_iUrchinTime) {
        ++m_iEjectDirection;
        m_lisShottedID.push_back(m_iShotID);
    }
    if (m_iNowEjectTime >= m_iEjectMaxTime) {
        doChangeStatus(FS::NORMAL_FISH_STATUS);
        play(this, "swim0");
        show(m_oEjectionEffect, false);
    }
}

// ---------------------------------------------------------------- urchin

bool QARV_Urchins::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    ChangeSpeed(1);
    m_iExplorTime = -1;
    engine::Transform* body = BodyNode();
    QARV_GameContain* g = game();
    engine::SceneObject* eff = g ? g->GetGameObject(m_strExplorKey) : nullptr;
    if (eff) {
        // Placed beside the body, not under it, so the explosion can show while the body is
        // hidden.
        eff->transform()->setParent(body->parent(), false);
        eff->transform()->setRotation(engine::Quaternion::identity());
        eff->setActive(false);
    }
    m_oExplorEffect = eff;
    // The urchin exists unseen until HandleEjection places it and shows it.
    SetFishBodyVisible(false);
    m_eNowStatus = UrchinsStatus::EJECTION;
    m_iExistFrames = 200;
    m_iShotID = -1;
    m_iAttackTarget = -1;
    return true;
}

// Starts the flight at one of the jelly mother's four places, raised by 1.8, and sets the attack
// status so that AttackUt drives it from the first step.
void QARV_Urchins::HandleEjection(int32_t iShotID, int32_t iTarget, int32_t iEjectPos, int32_t iDrection) {
    doChangeStatus(FS::ATTACK_FISH_STATUS);
    m_eNowStatus = UrchinsStatus::EJECTION;
    m_iEjectionTime = 0;
    m_iShotID = iShotID;
    m_iAttackTarget = iTarget;
    const size_t slot = iEjectPos >= 0 && iEjectPos < 4 ? static_cast<size_t>(iEjectPos) : 0;
    if (engine::Transform* body = BodyNode())
        body->setLocalPosition(QARV_JellyMother::m_v3AppearPosition[slot] + engine::Vector3{0, 1.8f, 0});
    SetFishBodyVisible(true);
    m_iEjectDirection = iDrection;
    // Stores the checked slot, not the raw argument, because AttackUt uses it as an index.
    m_iEjectDirectionPos = static_cast<int32_t>(slot);
}

// Stores the start point and the flat distance that the approach in AttackUt is measured by.
// Without a body or a valid target the earlier values stay.
void QARV_Urchins::AimAtTarget() {
    engine::Transform* body = BodyNode();
    if (!body || !ValidTarget()) return;
    m_vecAttackStart = body->position();
    engine::Vector3 target = m_AttackGunPos[static_cast<size_t>(m_iAttackTarget)];
    const float dx = target.x - m_vecAttackStart.x, dz = target.z - m_vecAttackStart.z;
    m_fTargetDis = std::sqrt(dx * dx + dz * dz);
    // Levels the target with the urchin so that lookAt turns it without tilting it up or down.
    target.y = m_vecAttackStart.y;
    body->lookAt(target);
}

void QARV_Urchins::HandleAttack(int32_t iTarget, int32_t iShotId, int32_t) {
    m_iAttackTarget = iTarget;
    m_iShotID = iShotId;
    // During ejection the new target is only stored and AttackUt aims when the arc ends. In the
    // approach the urchin aims again from where it is, which restarts its distance count.
    if (m_eNowStatus == UrchinsStatus::ATTACK_MOVE) AimAtTarget();
}

void QARV_Urchins::AttackUt() {
    engine::Transform* body = BodyNode();
    switch (m_eNowStatus) {
        case UrchinsStatus::EJECTION: {
            const int32_t t = ++m_iEjectionTime;
            // Direction 0 drifts along +x, 1 along -x, and any other value along -z.
            const float drift = m_iEjectDirection == 0 ? 0.06f : -0.06f;
            const bool alongX = m_iEjectDirection == 0 || m_iEjectDirection == 1;
            if (!body) break;
            if (t <= 4) {
                // Updates 1 to 4 are computed from the fixed start place, so the curve values are
                // offsets from it: at t = 3 the drift is 0.18 and the third value is added to the
                // height.
                engine::Vector3 p = QARV_JellyMother::m_v3AppearPosition[static_cast<size_t>(m_iEjectDirectionPos)];
                (alongX ? p.x : p.z) += drift * static_cast<float>(t);
                p.y += m_fMoveCurveParamter1[static_cast<size_t>(t - 1)];
                body->setLocalPosition(p);
            } else if (t <= 18) {
                // Updates 5 to 18 build on the current position, so these 14 curve values are
                // drops per update, not offsets.
                engine::Vector3 p = body->localPosition();
                (alongX ? p.x : p.z) += drift;
                p.y -= m_fMoveCurveParamter2[static_cast<size_t>(t - 5)];
                body->setLocalPosition(p);
            } else {
                // From update 19 on the urchin flies at its target; aiming comes before the first
                // step forward so that the step goes the right way.
                m_eNowStatus = UrchinsStatus::ATTACK_MOVE;
                AimAtTarget();
                body->translate({0, 0, 0.15f});
            }
            break;
        }
        case UrchinsStatus::ATTACK_MOVE: {
            if (!body) break;
            const float d = (body->position() - m_vecAttackStart).magnitude();
            // Speeds up with the distance covered: 0.17 per update at the start, about 0.34
            // halfway and about 0.50 at the target. The test avoids a division by zero when no
            // distance has been set.
            body->translate({0, 0, (m_fTargetDis > 0 ? d / m_fTargetDis / 3 : 0) + 0.17f});
            QARV_TableItem* tbl = table(this);
            // ValidTarget comes first because the target is used as an array index. The urchin
            // bursts within 1.5 of the full distance, and only if the seat is taken; at an empty
            // seat it flies on to the bounds below.
            if (ValidTarget() && d >= m_fTargetDis - 1.5f && tbl &&
                tbl->m_arrPlayerSIndex[static_cast<size_t>(m_iAttackTarget)] != -1) {
                Explosion(m_iAttackTarget, tbl->m_arrPlayerSIndex[static_cast<size_t>(m_iAttackTarget)]);
                m_eNowStatus = UrchinsStatus::EXPLOR;
                m_iExplorTime = 0;
            }
            const engine::Vector3 w = body->position();
            if (w.x < -10 || w.x > 10 || w.z < -10 || w.z > 8) doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
            break;
        }
        case UrchinsStatus::EXPLOR:
            if (++m_iExplorTime >= m_iExplorMaxTime) doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
            break;
    }
    // Runs in each phase, so the lifetime of 200 updates also ends an urchin that never reaches a
    // seat.
    NormalUpdate();
}

// Only counts the lifetime; movement comes from AttackUt, and the base step is left out.
void QARV_Urchins::NormalUpdate() {
    if (--m_iExistFrames <= 0) doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
}

void QARV_Urchins::Explosion(int32_t iExplorPos, int32_t) {
    if (engine::SceneObject* eff = m_oExplorEffect.get()) {
        if (iExplorPos >= 0 && iExplorPos < 4)
            eff->transform()->setLocalPosition(m_AttackGunPos[static_cast<size_t>(iExplorPos)]);
        eff->setActive(true);
    }
    SetFishBodyVisible(false);
    QARV_GameContain* g = game();
    QARV_PlayerNode* self = g && g->fishMainLogic ? g->fishMainLogic->GetSelfNode() : nullptr;
    // When the struck seat is the player's own, the hit record is filled before Dead runs. The
    // cast keeps the low 8 bits of the shot id, so 300 is stored as 44.
    if (self && iExplorPos == self->cTableNumExtra) {
        m_lastHitGunReport = {};
        m_lastHitGunReport.cIndex = 0;
        m_lastHitGunReport.cShotID = static_cast<uint8_t>(m_iShotID);
    }
    QARV_FishBase::Dead(false, int64_t{0}, 0);
}

void QARV_Urchins::HandleDead(bool bMan, int64_t iExtraMoney) {
    if (engine::SceneObject* eff = m_oExplorEffect.get()) {
        // Puts the effect at the body's world position, replacing the seat position that Explosion
        // gave it.
        if (engine::Transform* body = BodyNode()) eff->transform()->setPosition(body->position());
        eff->setActive(true);
    }
    SetFishBodyVisible(false);
    // Used only when no time is stored for the type yet; an existing entry is kept.
    if (!m_iTotalDeadTimes.count(m_iFishType)) m_iTotalDeadTimes[m_iFishType] = 15;
    m_iCurDeadTime = 0;
    m_lisCollsion3dPoint.clear();
    m_lisCollisionPoint.clear();
    if (bMan) HandleDrop(iExtraMoney);
}

void QARV_Urchins::Destory() {
    if (engine::SceneObject* eff = m_oExplorEffect.get())
        if (QARV_GameContain* g = game()) g->ReturnGameObject(m_strExplorKey, eff, true);
    m_oExplorEffect = nullptr;
    QARV_FishBase::Destory();
}

// ---------------------------------------------------------------- numb fish

QARV_NumbFish::~QARV_NumbFish() { LeaveNumbList(); }

// Does nothing when the fish is not listed, so Destory and the destructor can both call it.
void QARV_NumbFish::LeaveNumbList() {
    auto& l = QARV_FishKindHooks::m_listNumbFishInfo;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// Passes its own electric time to the base in place of the delay argument, which is ignored. The
// fish then twitches, and SpasticityUpdate brings the real death later.
void QARV_NumbFish::Dead(bool bMan, int64_t iExtraMoney, int32_t) {
    QARV_FishBase::Dead(bMan, iExtraMoney, m_iElectricAniTime);
    auto& l = QARV_FishKindHooks::m_listNumbFishInfo;
    // A repeated call must not list the fish twice.
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
    Electric();
    play(this, "jitter");
    ChangeSpeed(1);
}

// Checks whether the discharge reaches any fish. The count stops at m_iMaxElectricNum and serves
// only to tell none from some; with none there is nothing to wait for, and StopSpasticity is
// called at once.
void QARV_NumbFish::Electric() {
    engine::Camera* cam = QARV_FishWorld::FishCamera();
    if (QARV_GameContain* g = game(); !cam && g) cam = g->m_fishCamera.get();
    engine::Transform* body = BodyNode();
    // Without a camera or body the circle is centred on screen point (0, 0).
    const engine::Vector3 s = cam && body ? cam->worldToScreenPoint(body->position()) : engine::Vector3{};
    const QARV_CollisionPoint centre{truncated(s.x), truncated(s.y)};
    // The radius is given for a board 1200 wide and scaled to the screen: 200 on a screen 1920
    // wide becomes 320 pixels.
    const int32_t radius = truncated(static_cast<double>(m_iRadius) * static_cast<double>(truncated(boardScreenWidth())) / 1200.0);
    int32_t collected = 0;
    if (QARV_FishContain* c = QARV_FishContain::m_instance)
        for (const auto& f : c->m_lisFishs) {
            if (collected >= m_iMaxElectricNum) break;
            if (QARV_GameGlobalParam::IsOutAOE(f->m_iFishType) || f->m_iGold <= 0) continue;
            if (QARV_FishCollision::PtInCircle(f->GetCollision(), centre, radius)) ++collected;
        }
    if (collected == 0) StopSpasticity(0, false);
}

void QARV_NumbFish::StopSpasticity(int32_t iNumFishNum, bool bIsDeadNow) {
    m_iNumFishNum = iNumFishNum;
    m_bIsAlreadyElectric = true;
    // A delay of 0 lets the next SpasticityUpdate finish the fish; otherwise the full electric
    // time runs first.
    m_iDeadDelay = bIsDeadNow ? 0 : m_iElectricAniTime;
    QARV_SoundPlayerNew::PlayAudioItem("hit_lightning");
}

// Orders by coins from low to high. Comparing instead of subtracting avoids overflow with large
// values.
int32_t QARV_NumbFish::Compare(const QARV_FishBase* a, const QARV_FishBase* b) {
    if (a->m_iGold > b->m_iGold) return 1;
    if (a->m_iGold < b->m_iGold) return -1;
    return 0;
}

void QARV_NumbFish::SpasticityUpdate() {
    --m_iDeadDelay;
    // The fish dies when its delay is over and StopSpasticity has been called, or without that
    // call once the count falls below -m_iLeaveTime; with a leave time of 20 that is at -21.
    // ChangeFishStatus stands last so that the status is not touched before the time has come.
    if (((m_iDeadDelay <= 0 && m_bIsAlreadyElectric) || m_iDeadDelay < -m_iLeaveTime) &&
        ChangeFishStatus(FS::DEAD_FISH_STATUS)) {
        HandleDead(m_bMan, m_iExtraMoney);
        ChangeSpeed(0.5f);
    }
}

void QARV_NumbFish::NormalUpdate() {
    QARV_FishBase::NormalUpdate();
    m_bExpolorId = false;
}

void QARV_NumbFish::DeadUpdate() {
    QARV_FishBase::DeadUpdate();
    if (m_iCurDeadTime > 0)
        if (QARV_GameContain* g = game())
            if (QARV_ShotContain* s = g->m_shotContain.get()) s->ClearElectric(m_iNumFishNum);
}

void QARV_NumbFish::Destory() {
    // Leaves the shared list before the base clean-up, so the list never points to a fish that has
    // been given up.
    LeaveNumbList();
    QARV_FishBase::Destory();
}
