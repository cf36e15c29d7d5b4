/*
 * Holds everything a seat's gun shows and plays. The barrel and base body are borrowed from the
 * game container and must go back to it, while the seat marker and status effects are fresh copies
 * that the gun destroys itself. Init hangs the parts under objParent and ends in ChangeSeat, which
 * places them. A barrel swap always runs releaseBarrel, then takeBarrel, then ChangeSeat, since
 * pointers into the old barrel are useless after it leaves. One idle timer follows the appear and
 * attack animations, and starting another animation drops it first.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunBase.h"

#include <stdexcept>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_SeatSupport.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "Game_Logic/QARV/Tools/QARV_AutoDisappear.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace qarv_seat;

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// An empty reference becomes a null transform, so callers can pass the result on as a parent or a
// search root.
engine::Transform* tf(const engine::Ref<engine::SceneObject>& o) { return o ? o->transform() : nullptr; }

engine::SceneObject* bone(std::string_view name, engine::Transform* under) {
    engine::Transform* t = under ? QARV_Tools::GetBone(name, under) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}

// A fresh (not pooled) copy of a game asset; none when the asset is missing.
engine::SceneObject* instantiateAsset(const std::string& path) {
    engine::AssetPtr asset = QARV_AssetLoader::sharedInst()->Load(path);
    // An asset of another type fails the cast and also gives null.
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    return tmpl ? engine::instantiateTemplate(*tmpl) : nullptr;
}

}  // namespace

QARV_GunBase::QARV_GunBase() = default;

// Timer callbacks test this flag before they use the gun. After Destroy the holder is already
// cleared, so the last step finds nothing to do.
QARV_GunBase::~QARV_GunBase() {
    *m_alive = false;
    dropIdleTimer();
    // A set-up that failed leaves its holder behind.
    if (objParent) engine::destroy(objParent.get());
}

QARV_GameContain* QARV_GunBase::gameContain() const {
    if (gunContainer && gunContainer->gameContainer) return gunContainer->gameContainer;
    return QARV_GameContain::Instance();
}

// The node is looked up on each call instead of being stored, so a change of player at the seat is
// seen at once. It can be null, which callers must check.
QARV_PlayerNode* QARV_GunBase::playerNode() {
    QARV_FishMainLogic* m = mainLogic();
    return m ? m->getPlayerNodeByServerIndex(m_iServerPos) : nullptr;
}

int32_t QARV_GunBase::seatNumber() {
    QARV_PlayerNode* node = playerNode();
    return node ? node->cTableNumExtra : m_iServerPos;
}

// ---- set-up ----

void QARV_GunBase::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    // The seat number has to be set before playerNode, which searches by it.
    m_iServerPos = iPos;
    m_iDisplayPos = iDisplayPos;
    m_parentObj = parentObj;
    QARV_PlayerNode* node = playerNode();
    m_bSelf = node && node->iUserID == AppInfo::iUserId;
    if (!node)
        logs().LogError("Init: player is not me! iPos=" + std::to_string(iPos) +
                        " iDisplayPos=" + std::to_string(iDisplayPos));
    if (!objParent) objParent = engine::SceneObject::create("Gun");
    objParent->setName("Gun_" + std::to_string(iPos));
    objParent->transform()->setParent(parentObj ? parentObj->transform() : nullptr, false);
    objParent->transform()->setLocalPosition({});
    // On a repeated Init the old parts go back first; InitGunRes fills only empty slots and would
    // otherwise keep them.
    DestroyGunRes();
    m_iBetValue = iBetValue;
    m_bPauseFire = false;
    m_bEnabled = true;
    InitGunRes();
    m_status = kStatusInit;
    InitGunExtraRes();
    // Placement comes last because it also moves the marker created one step earlier.
    ChangeSeat(m_iDisplayPos);
}

// The barrel slot must be empty on entry, as it is overwritten without handing anything back. If
// the container has no such barrel, the slot and m_curGunType stay unchanged.
void QARV_GunBase::takeBarrel(int32_t weaponId) {
    QARV_GameContain* gc = gameContain();
    engine::SceneObject* barrel =
        gc ? gc->GetGameObject(std::string(kBarrelRoot) + "gun_barrel_" + std::to_string(weaponId)) : nullptr;
    if (!barrel) return;
    gunBody = barrel;
    engine::Transform* t = barrel->transform();
    t->setParent(tf(objParent), false);
    // A pooled barrel can still carry the scale, position and rotation of its last use, so all
    // three are set again.
    t->setLocalScale({1, 1, 1});
    t->setLocalPosition({});
    // Seats 2 and up are turned by 180 degrees and pushed by -0.25 in z, the others by +0.25. The
    // push is kept in m_gunPosBias because DesplaySeatPos overwrites the position and has to add
    // it again.
    const bool far = m_iServerPos >= 2;
    t->setLocalRotation(far ? engine::Quaternion::euler(0, 180, 0) : engine::Quaternion::identity());
    m_gunPosBias = far ? engine::Vector3(0, 0, -0.25f) : engine::Vector3(0, 0, 0.25f);
    t->setPosition(t->position() + m_gunPosBias);
    barrel->setActive(true);
    // The kind must be stored before the next calls: InitAniComponent and AppointExtraView read it
    // to decide on the skeleton and its animation.
    m_curGunType = weaponId;
    InitAniComponent();
    gunInfo = bone("gunInfo_plane", t);
    if (engine::SceneObject* eff = bone("gunInfo_eff", tf(gunInfo))) eff->setActive(true);
    AppointExtraView();
}

void QARV_GunBase::InitGunRes() {
    QARV_PlayerNode* node = playerNode();
    // The exception leaves Init before the status is set, with no barrel taken.
    if (!node) throw std::runtime_error("no player at seat " + std::to_string(m_iServerPos));
    if (!gunBody) takeBarrel(node->curWeaponId);
    if (!gunBaseBody) {
        m_gunBaseBodyKey = std::string(kBaseRoot) + std::to_string(node->m_iGunBasePropId);
        QARV_GameContain* gc = gameContain();
        gunBaseBody = gc ? gc->GetGameObject(m_gunBaseBodyKey) : nullptr;
        if (gunBaseBody) gunBaseBody->transform()->setParent(tf(objParent), false);
    }
    // Display seats 0 and 1 keep the normal scale; any other seat mirrors the base body in z.
    if (gunBaseBody)
        gunBaseBody->transform()->setLocalScale(m_iDisplayPos == 0 || m_iDisplayPos == 1 ? engine::Vector3(1, 1, 1)
                                                                                            : engine::Vector3(1, 1, -1));
}

void QARV_GunBase::InitGunExtraRes() {
    // The marker is made once and lives until Destroy, so barrel swaps and a repeated Init keep
    // it.
    if (m_weizhiEff) return;
    const std::string root = QARV_GlobalData::strGamePath + "/game/effect/gun/prefab/";
    engine::SceneObject* marker = instantiateAsset(root + (m_bSelf ? "eff_guninfo_weizhi" : "eff_guninfo_weizhi_other"));
    if (!marker) {
        logs().LogError("InitGunExtraRes: no seat marker for seat " + std::to_string(m_iServerPos));
        return;
    }
    m_weizhiEff = marker;
    if (m_bSelf) {
        m_weizhiKbEff = bone("weizhi_kb", marker->transform());
        m_weizhiHyEff = bone("weizhi_hy", marker->transform());
        setActive(m_weizhiKbEff, false);
        setActive(m_weizhiHyEff, false);
    }
    // The marker hangs beside the barrel and not under it, so it stays at the seat when the barrel
    // turns or goes back to the pool.
    engine::Transform* parent = gunBody ? gunBody->transform()->parent() : tf(objParent);
    marker->transform()->setParent(parent, false);
    marker->setName("m_weizhiEff");
    marker->setActive(true);
}

void QARV_GunBase::AppointExtraView() {
    engine::Transform* t = tf(gunBody);
    fire = bone("fire", t);
    struct Eff {
        const char* name;
        float life;
        engine::Ref<engine::SceneObject>* obj;
        engine::Ref<QARV_AutoDisappear>* hide;
    };
    // The table points at the members themselves, so one loop can refresh them all. A barrel
    // without one of these effects gets null in both slots, which leaves no pointer to the
    // previous barrel.
    const Eff effs[] = {{"m_fireEff", 0.1f, &m_fireEff, &m_autofireDisappear},
                        {"m_changeGunEff", 0.5f, &m_changeGunEff, &m_autoDisappear},
                        {"m_ruzuoGunEff", 1.5f, &m_ruzuoGunEff, &m_autoruzuoDisappear},
                        {"eff_spare_2", 1.0f, &m_effSpare2, &m_autoEffSpare2},
                        {"eff_spare_3", 1.2f, &m_effSpare3, &m_autoEffSpare3}};
    for (const Eff& e : effs) {
        engine::SceneObject* o = bone(e.name, t);
        *e.obj = o;
        *e.hide = nullptr;
        if (!o) continue;
        // A pooled barrel may already have this component from earlier use; reusing it keeps them
        // from piling up.
        QARV_AutoDisappear* hide = o->get<QARV_AutoDisappear>();
        if (!hide) hide = o->add<QARV_AutoDisappear>();
        hide->fLife = e.life;
        hide->Rest();
        *e.hide = hide;
        o->setActive(false);
    }
    // A timer left from the previous barrel would cut the new appear animation short with idle.
    dropIdleTimer();
    if (m_curGunType == 0) return;
    // Kind 2 plays cx, kinds 4 and up play appear_1, and the rest, such as 1 and 3, play appear.
    const char* appear = m_curGunType == 2 ? "cx" : (m_curGunType >= 4 ? "appear_1" : "appear");
    engine::Transform* skel = t ? t->find(kSkeletonPath) : nullptr;
    m_specialGunAnimation = skel ? skel->sceneObject()->get<engine::SkeletonPlayer>() : nullptr;
    if (!m_specialGunAnimation) return;
    m_specialGunAnimation->clearTrack(0);
    m_specialGunAnimation->setToSetupPose();
    m_specialGunAnimation->setAnimation(0, appear, false);
    scheduleIdle(0.85f);
}

void QARV_GunBase::InitAniComponent() {
    engine::Transform* t = tf(gunBody);
    if (!t) return;
    // Just the missing pointers are looked up, so Show can call this again at little cost. It
    // finds the parts of a new barrel because releaseBarrel clears both pointers.
    if (!m_pAniInfo) {
        engine::Transform* a = t->find(kAniPath);
        m_pAniInfo = a ? a->sceneObject()->get<engine::ClipPlayer>() : nullptr;
        if (m_pAniInfo) {
            m_pAniInfo->sceneObject()->setActive(false);
            m_pAniInfo->sceneObject()->setActive(true);
        }
    }
    if (m_curGunType >= 1 && !m_specialGunAnimation) {
        engine::Transform* s = t->find(kSkeletonPath);
        m_specialGunAnimation = s ? s->sceneObject()->get<engine::SkeletonPlayer>() : nullptr;
    }
}

// ---- seat display ----

void QARV_GunBase::DesplaySeatPos(int32_t iDisplayPos) {
    if (gunBody && gunContainer) {
        engine::Transform* t = gunBody->transform();
        t->setLocalPosition(gunContainer->GetGunPosition(iDisplayPos));
        // Setting the local position has wiped the push from takeBarrel, so it is added back in
        // world space.
        t->setPosition(t->position() + m_gunPosBias);
        if (gunBaseBody) gunBaseBody->transform()->setLocalPosition(t->localPosition() + m_gunBaseOffset);
        m_gunPos = t->position();
    }
    m_iDisplayPos = iDisplayPos;
    setActive(gunBody, true);
    setActive(gunBaseBody, false);
}

// Needed after each barrel change, because takeBarrel leaves the barrel at the holder's origin
// plus its push.
void QARV_GunBase::ChangeSeat(int32_t iDisplayPos) {
    DesplaySeatPos(iDisplayPos);
    restartEffect(m_ruzuoGunEff.get(), m_autoruzuoDisappear.get());
    if (!m_weizhiEff) return;
    engine::Vector3 mark = (gunBody ? gunBody->transform()->position() : m_gunPos) + engine::Vector3(0, 0, -0.4f);
    // The marker ends up 0.4 below the barrel in z for seats 0 and 1, and 0.4 above it for seats 2
    // and up, since -0.4 + 0.8 = 0.4.
    if (m_iServerPos >= 2) mark = mark + engine::Vector3(0, 0, 0.8f);
    m_weizhiEff->transform()->setPosition(mark);
    for (auto& [status, obj] : m_dicStatus)
        if (obj) obj->transform()->setPosition(mark);
}

void QARV_GunBase::Show() {
    // A destroyed gun cannot be shown again until Init gives it a new status.
    if (m_status == kStatusDestroyed) return;
    m_bEnabled = true;
    setActive(gunBody, true);
    setActive(gunBaseBody, false);
    setActive(m_weizhiEff, true);
    InitAniComponent();
    m_status = kStatusShown;
}

void QARV_GunBase::Hide() {
    setActive(gunBody, false);
    setActive(gunBaseBody, false);
    setActive(m_weizhiEff, false);
    if (m_status != kStatusDestroyed) m_status = kStatusHidden;
    m_bEnabled = false;
}

// Unlike Hide, this leaves m_status and m_bEnabled alone, so the gun counts as shown and enabled
// as before.
void QARV_GunBase::SetVisible(bool visible) {
    setActive(gunBody, visible);
    setActive(m_weizhiEff, visible);
}

// ---- barrels and tear-down ----

std::string QARV_GunBase::barrelKey() {
    // The cross gun has a key of its own and is recognised by its object name. Other barrels use
    // the node's weapon number, or m_curGunType when the seat has no player.
    if (gunBody && gunBody->name() == "gun_crossgun") return std::string(kBarrelRoot) + "gun_crossgun";
    QARV_PlayerNode* node = playerNode();
    return std::string(kBarrelRoot) + "gun_barrel_" + std::to_string(node ? node->curWeaponId : m_curGunType);
}

void QARV_GunBase::releaseBarrel() {
    if (!gunBody) return;
    // The key is worked out while gunBody is still set, as barrelKey reads its name.
    const std::string key = barrelKey();
    engine::SceneObject* barrel = gunBody.get();
    barrel->transform()->setLocalScale({1, 1, 1});
    barrel->transform()->setParent(tf(m_poolOjb), false);
    if (QARV_GameContain* gc = gameContain()) gc->ReturnGameObject(key, barrel, true);
    gunBody = nullptr;
    // These point into the barrel that just left; clearing them makes the next look-up search the
    // new one.
    m_pAniInfo = nullptr;
    gunInfo = nullptr;
    // The skeleton belongs to the barrel that went back.
    m_specialGunAnimation = nullptr;
}

// This swaps an existing barrel and does not create a first one. If the new barrel cannot be
// taken, the gun stays without one and later calls return at the first line.
void QARV_GunBase::ReInitGunBody(int32_t toWeaponId) {
    if (!gunBody) return;
    releaseBarrel();
    takeBarrel(toWeaponId);
    ChangeSeat(m_iDisplayPos);
}

void QARV_GunBase::ChangeNormalGunBody() {
    if (!gunBody) return;
    QARV_PlayerNode* node = playerNode();
    const int32_t kind = m_curGunType;
    releaseBarrel();
    takeBarrel(node ? node->curWeaponId : kind);
    // takeBarrel has set the kind to the weapon number, so the earlier kind is put back. A gun of
    // kind 3 whose player holds weapon 1 gets barrel 1 but stays kind 3.
    m_curGunType = kind;
    ChangeSeat(m_iDisplayPos);
}

void QARV_GunBase::DestroyGunRes() {
    releaseBarrel();
    if (gunBaseBody) {
        gunBaseBody->transform()->setParent(tf(m_poolOjb), false);
        // The key stored when the body was taken is used here, because the node's prop id may have
        // changed since.
        if (QARV_GameContain* gc = gameContain()) gc->ReturnGameObject(m_gunBaseBodyKey, gunBaseBody.get(), true);
        gunBaseBody = nullptr;
    }
}

void QARV_GunBase::Destroy() {
    for (auto& [status, obj] : m_dicStatus)
        if (obj) engine::destroy(obj.get());
    m_dicStatus.clear();
    // Borrowed parts must leave before objParent is destroyed below, or they would be destroyed
    // with it as its children. The references are cleared along the way, so a second call finds
    // nothing left.
    DestroyGunRes();
    if (m_weizhiEff) engine::destroy(m_weizhiEff.get());
    m_weizhiEff = nullptr;
    dropIdleTimer();
    m_status = kStatusDestroyed;
    m_bEnabled = false;
    if (objParent) engine::destroy(objParent.get());
    objParent = nullptr;
}

// The amount is ignored and m_iBetValue is not touched; this just has the UI refresh the bet from
// the player node.
void QARV_GunBase::ChangeBet(int64_t) { callUI("UtBetValue", playerNode()); }

// ---- status effects ----

bool QARV_GunBase::InStatus(int32_t iStatus) {
    auto it = m_dicStatus.find(iStatus);
    // An entry whose reference is empty counts as not being in the status.
    return it != m_dicStatus.end() && it->second;
}

void QARV_GunBase::AddStatus(int32_t iStatus) {
    engine::SceneObject* obj =
        instantiateAsset(QARV_GlobalData::strGamePath + "/game/effect/gun_status/prefab/gun_status_" +
                         std::to_string(iStatus));
    if (obj) {
        // The old effect is destroyed only once its replacement has loaded, so a missing asset
        // leaves the current one running.
        if (auto old = m_dicStatus.find(iStatus); old != m_dicStatus.end() && old->second)
            engine::destroy(old->second.get());
        engine::Transform* parent = gunBody ? gunBody->transform()->parent() : tf(objParent);
        obj->transform()->setParent(parent, false);
        if (m_weizhiEff) obj->transform()->setPosition(m_weizhiEff->transform()->position());
        obj->setActive(true);
        m_dicStatus[iStatus] = obj;
    }
    if (!m_bSelf) return;
    // Odd statuses 1, 3 and 5 light one part of the marker, 2 and 4 the other. Both parts exist
    // for the local player's marker alone, and they light up even if the effect asset was missing.
    if (iStatus == 1 || iStatus == 3 || iStatus == 5) setActive(m_weizhiKbEff, true);
    if (iStatus == 2 || iStatus == 4) setActive(m_weizhiHyEff, true);
}

void QARV_GunBase::RemoveStatus(int32_t iStatus) {
    if (m_bSelf) {
        if (iStatus == 1 || iStatus == 3 || iStatus == 5) setActive(m_weizhiKbEff, false);
        if (iStatus == 2 || iStatus == 4) setActive(m_weizhiHyEff, false);
    }
    auto it = m_dicStatus.find(iStatus);
    if (it == m_dicStatus.end()) return;
    if (it->second) engine::destroy(it->second.get());
    m_dicStatus.erase(it);
}

// ---- fire point ----

void QARV_GunBase::GetGunFirePointInfo(float& fAngle, engine::Vector3& vPos) {
    float yaw = gunBody ? gunBody->transform()->localEulerAngles().y : 0;
    // A negative yaw is moved up by one turn, so -90 becomes 270 before it goes into the shot
    // request.
    if (yaw < 0) yaw += 360;
    fAngle = yaw;
    vPos = GetFirePoint();
}

engine::Vector3 QARV_GunBase::GetFirePoint() {
    // The muzzle is preferred, then the barrel, then the origin, so callers get a point even with
    // no barrel loaded.
    if (fire) return fire->transform()->position();
    return gunBody ? gunBody->transform()->position() : engine::Vector3{};
}

engine::Vector3 QARV_GunBase::GetGun3DPosition() {
    return gunBody ? gunBody->transform()->localPosition() : engine::Vector3{};
}

// ---- animations, effects, sounds ----

void QARV_GunBase::dropIdleTimer() {
    if (m_iIdleAnimTimer != 0) FishTimerHelper::dropCallback(m_iIdleAnimTimer - 1);
    m_iIdleAnimTimer = 0;
}

// The caller must drop the old timer first: this overwrites the stored id, and a timer still
// running could then no longer be cancelled.
void QARV_GunBase::scheduleIdle(float seconds) {
    std::weak_ptr<bool> alive = m_alive;
    // Timer ids count from 0, so the field keeps id + 1 (0: none).
    m_iIdleAnimTimer = 1 + FishTimerHelper::addCallback2(
                               [this, alive](engine::Value) {
                                   if (alive.expired() || !*alive.lock()) return;
                                   // The timer has fired, so its id is forgotten before a later
                                   // dropIdleTimer could try to cancel it.
                                   m_iIdleAnimTimer = 0;
                                   if (m_specialGunAnimation) m_specialGunAnimation->setAnimation(0, "idle", true);
                               },
                               seconds);
}

void QARV_GunBase::PlaySpecialGunAnimation() {
    dropIdleTimer();
    if (!m_specialGunAnimation) return;
    const bool cg = m_curGunType == int32_t(QARV_ChangeGunType::Cg);
    const bool multi = m_curGunType == int32_t(QARV_ChangeGunType::Multi);
    m_specialGunAnimation->setAnimation(0, cg ? "gj" : multi ? "attack_1" : "attack", false);
    // The Cg gun returns to idle after the same interval FireSendMsg waits before sending, so the
    // animation covers the whole charge.
    scheduleIdle(cg ? QARV_FishParam::m_fCgInterval2 : 0.8f);
}

// Cuts off a charge or attack at once, without waiting for the idle timer; FireSendMsg uses it
// when the locked fish is not valid.
void QARV_GunBase::ForceResetGunAnimation() {
    dropIdleTimer();
    if (!m_specialGunAnimation) return;
    m_specialGunAnimation->clearTrack(0);
    m_specialGunAnimation->setToSetupPose();
    m_specialGunAnimation->setAnimation(0, "idle", true);
}

void QARV_GunBase::PlayAnimationSafe(const std::string& animationName) {
    if (!m_pAniInfo) return;
    m_pAniInfo->stop();
    m_pAniInfo->play(animationName);
}

void QARV_GunBase::PlayGunActionTake() {
    using T = QARV_ChangeGunType;
    switch (T(m_curGunType)) {
        case T::Laser:
        case T::Multi:
        case T::Split:
        case T::Split2: PlaySpecialGunAnimation(); break;
        case T::Cg:
            PlaySpecialGunAnimation();
            // The charge sound is limited to the local player's own gun, while the animations run
            // for every seat.
            if (m_bSelf && effects()) effects()->PlayEffectWithGroup("sounds@xl_cg", kCannonGroup, false);
            PlayAnimationSafe("eff_ani_gun_barrel_2_default");
            PlayAnimationSafe("eff_ani_gun_barrel_2_xuli");
            break;
        case T::Normal:
            if (m_pAniInfo) m_pAniInfo->play();
            break;
    }
}

void QARV_GunBase::restartEffect(engine::SceneObject* eff, QARV_AutoDisappear* hide) {
    if (!eff) return;
    // Switching off first makes an effect that is still showing start over, and Rest gives it its
    // full display time again.
    eff->setActive(false);
    eff->setActive(true);
    if (hide) {
        hide->Rest();
        hide->setEnabled(true);
    }
}

void QARV_GunBase::PlayFireEffect() {
    QARV_PlayerNode* node = playerNode();
    const int32_t weapon = node ? node->curWeaponId : -1;
    // The range test guards the index into shotSoundNames and also drops the -1 used when there is
    // no node. Weapon 2 plays no sound here.
    if (m_bSelf && weapon != 2 && weapon >= 0 && weapon <= 4 && effects()) {
        // The previous shot's sound is stopped first, so quick fire restarts it instead of
        // layering copies.
        effects()->StopEffect(shotSoundNames[size_t(weapon)], 0);
        effects()->PlayEffectWithGroup(shotSoundNames[size_t(weapon)], kCannonGroup, false);
    }
    restartEffect(m_fireEff.get(), m_autofireDisappear.get());
    if (gunBody) gunBody->transform()->setLocalScale({1, 1, 1});
}

void QARV_GunBase::PlaySpareEff(int32_t iSpareNum) {
    if (iSpareNum == 2) restartEffect(m_effSpare2.get(), m_autoEffSpare2.get());
    if (iSpareNum == 3) restartEffect(m_effSpare3.get(), m_autoEffSpare3.get());
}

void QARV_GunBase::SetThroughGunEffectShow(bool bShow) {
    // Other barrels keep the effect that takeBarrel switched on.
    if (!gunBody || gunBody->name() != "gun_crossgun") return;
    if (engine::SceneObject* eff = bone("gunInfo_eff", tf(gunInfo))) eff->setActive(bShow);
}

void QARV_GunBase::SetLaserEffState1(engine::Transform* trans, bool visible) {
    if (trans) trans->sceneObject()->setActive(visible);
}

void QARV_GunBase::PlayCgGunAnimator() {
    if (!m_cgGunAnimator) return;
    // Rebinding and a zero-length update put the animator back in its start pose, so a repeated
    // play does not begin from the middle of the last one.
    m_cgGunAnimator->rebind();
    m_cgGunAnimator->update(0);
    m_cgGunAnimator->play("gj", -1, 0);
}
