/*
 * Builds one seat's gun from pooled bodies and keeps it in step with the seat's player node. Init
 * resolves the player first, because the weapon path, the base path and the own-seat test depend
 * on it, then returns old bodies and builds new ones. Later barrel changes go through SwapBarrel,
 * which must rebind whatever pointed into the old body. Locks live in the player node, one slot
 * per barrel, and UtGun turns the body toward the locked fish. CheckAttackCondition answers with a
 * code, 0 meaning fire, and Fire turns the table's last base shot into a record for the game
 * container.
 */
#include "Game_Logic/By/Weapons/By_GunBase.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/FishShared/FishGunSteps.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Shared/By_GuideUI.h"
#include "Game_Logic/By/Tools/By_AutoDisappear.h"
#include "Game_Logic/By/Tools/By_SpriteAnim.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

using engine::Vector3;

namespace {
// Accepts a null root and returns null for a bone that is not found, so lookups can be chained:
// the glow is searched under gunInfo even when gunInfo itself was not found.
engine::SceneObject* bone(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    engine::Transform* t = By_Tools::GetBone(name, root->transform());
    return t ? t->sceneObject() : nullptr;
}

// Gives null when the asset does not load or is not a Template, so callers test the result. A null
// parent creates the object without one.
engine::SceneObject* instantiateAsset(const std::string& path, engine::SceneObject* parent) {
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(By_AssetLoader::Load(path));
    return tmpl ? engine::instantiateTemplate(*tmpl, parent ? parent->transform() : nullptr) : nullptr;
}

// Scales the direction to length 1; {300, 0, 400} has length 500 and gives {0.6, 0, 0.8}. A length
// of 1e-5 or less gives the zero vector, which avoids dividing by zero when the fish and the gun
// fall on the same pixel.
Vector3 yawLook(Vector3 d) {
    const float len = d.magnitude();
    return len > 1e-5f ? d / len : Vector3{};
}
}  // namespace

By_GameContain* By_GunBase::gameContainer() const { return gunContainer ? gunContainer->gameContainer : nullptr; }

std::optional<uint32_t> By_GunBase::FishWord(const By_FishBase& fish) {
    return By_UdpPacked::PackFish(uint32_t(fish.m_iMainID), uint32_t(fish.m_iSubID), uint32_t(fish.m_iFishType));
}

// An unknown slot or a gun without a container gives the origin, so a caller cannot tell that case
// from a seat placed at the origin.
Vector3 By_GunBase::SlotPosition(int32_t slot) const {
    if (!gunContainer || slot < 0 || slot >= By_GunContain::kSeats) return {};
    return gunContainer->m_arrGunPos[size_t(slot)];
}

void By_GunBase::SetAssetGunPool(engine::SceneObject* objPool) { m_poolOjb = engine::Ref<engine::SceneObject>(objPool); }

// gunContainer has to be set before this call: without it no player node is found and InitGunRes
// builds neither barrel nor base.
void By_GunBase::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    m_iServerPos = iPos;
    m_iDisplayPos = iDisplayPos;
    m_parentObj = engine::Ref<engine::SceneObject>(parentObj);
    By_FishMainLogic* main = gunContainer ? gunContainer->fishMainLogic : nullptr;
    playerNode = main ? std::dynamic_pointer_cast<By_PlayerNode>(main->getPlayerNodeByServerIndex(iPos)) : nullptr;
    m_bSelf = playerNode && playerNode->iUserID == AppInfo::iUserId;
    // The holder object is created once and then renamed and moved under the new parent on later
    // calls.
    if (!objParent) objParent = engine::Ref<engine::SceneObject>(engine::SceneObject::create("Gun"));
    objParent->setName("Gun_" + std::to_string(iPos));
    objParent->transform()->setParent(parentObj ? parentObj->transform() : nullptr, false);
    objParent->transform()->setLocalPosition({});
    // InitGunRes skips a body that is still held, so the old ones must go back first or the seat
    // would keep them.
    DestroyGunRes();
    m_iBetValue = iBetValue;
    InitGunRes();
    m_status = By_GunAnimStatus::ENTER;
    InitGunExtraRes();
    ChangeSeat(m_iDisplayPos);
}

// The path is both the asset to load and the pool key for the return: weapon 7 gives a path ending
// in gun_barrel_7.
std::string By_GunBase::BarrelPath(int32_t weaponId) const {
    return "by/game/gun_info/prefab/gun_barrel_" + std::to_string(weaponId);
}

// Barrel and base are handled separately, and a part already held is left alone. A second call can
// therefore supply a part that was not found the first time.
void By_GunBase::InitGunRes() {
    By_GameContain* game = gameContainer();
    if (!gunBody && game && playerNode) {
        engine::SceneObject* body = game->GetGameObject(BarrelPath(playerNode->curWeaponId));
        gunBody = engine::Ref<engine::SceneObject>(body);
        if (body) {
            body->transform()->setParent(objParent->transform(), false);
            body->transform()->setLocalScale({1, 1, 1});
            body->transform()->setLocalPosition({});
            // The barrel is turned half round by server seat (2 and up), while the base below is
            // mirrored in z by display seat. The two numbers can differ, so they are not
            // interchangeable.
            body->transform()->setLocalRotation(m_iServerPos >= 2 ? engine::Quaternion::euler(0, 180, 0)
                                                                   : engine::Quaternion::identity());
            InitAniComponent();
            gunInfo = engine::Ref<engine::SceneObject>(bone(body, "gunInfo_plane"));
            if (engine::SceneObject* glow = bone(gunInfo.get(), "gunInfo_eff")) glow->setActive(true);
            AppointExtraView();
        }
    }
    if (!gunBaseBody && game && playerNode) {
        m_gunBaseBodyKey = "by/game/gun_base/prefab/gun_base_" + std::to_string(playerNode->m_iGunBasePropId);
        engine::SceneObject* base = game->GetGameObject(m_gunBaseBodyKey);
        gunBaseBody = engine::Ref<engine::SceneObject>(base);
        if (base) base->transform()->setParent(objParent->transform(), false);
    }
    // Outside the block above on purpose of reuse: a base that was already held also gets the
    // mirroring of the current display seat.
    if (gunBaseBody)
        gunBaseBody->transform()->setLocalScale(m_iDisplayPos >= 2 ? Vector3{1, 1, -1} : Vector3{1, 1, 1});
}

// Does nothing while an animation player is held, so whoever removes the body must also clear
// m_pAniInfo; otherwise the next barrel would be driven through the old body's player.
void By_GunBase::InitAniComponent() {
    if (m_pAniInfo || !gunBody) return;
    engine::Transform* t = gunBody->transform()->find("gun_scale/gunInfo_plane");
    if (!t) return;
    m_pAniInfo = engine::Ref<engine::ClipPlayer>(t->sceneObject()->get<engine::ClipPlayer>());
    t->sceneObject()->setActive(false);
    t->sceneObject()->setActive(true);
}

// The effects are children of the barrel body, so this must run again after a body change. It
// first overwrites the references, so a child missing from the new body leaves an empty reference
// and not one into the old body.
void By_GunBase::AppointExtraView() {
    auto bind = [this](const char* name, float life, engine::Ref<engine::SceneObject>& eff,
                       engine::Ref<By_AutoDisappear>& timer) {
        engine::SceneObject* go = bone(gunBody.get(), name);
        eff = engine::Ref<engine::SceneObject>(go);
        timer = {};
        if (!go) return;
        // Pooled bodies come back with the timer added earlier, so an existing one is reused and a
        // second is not stacked on the object.
        By_AutoDisappear* t = go->get<By_AutoDisappear>();
        if (!t) t = go->add<By_AutoDisappear>();
        t->fLife = life;
        timer = engine::Ref<By_AutoDisappear>(t);
        // The effects start hidden and are shown through Replay.
        go->setActive(false);
    };
    bind("m_fireEff", 0.1f, m_fireEff, m_autofireDisappear);
    m_fireEffAnim = {};
    if (engine::SceneObject* g = bone(m_fireEff.get(), "gunfire"))
        if (auto* anim = g->get<By_SpriteAnim>()) {
            anim->Rest();
            m_fireEffAnim = engine::Ref<By_SpriteAnim>(anim);
        }
    bind("m_changeGunEff", 0.5f, m_changeGunEff, m_autoDisappear);
    bind("m_ruzuoGunEff", 1.5f, m_ruzuoGunEff, m_autoruzuoDisappear);
    bind("eff_spare_2", 1.0f, m_effSpare2, m_autoEffSpare2);
    bind("eff_spare_3", 1.2f, m_effSpare3, m_autoEffSpare3);
    // The muzzle point: Fire starts the shot at its world position and falls back to the body's
    // position when the bone is missing.
    fire = engine::Ref<engine::SceneObject>(bone(gunBody.get(), "fire"));
}

// The marker is made once and kept through later barrel changes. Its asset depends on m_bSelf, so
// Init sets that flag before calling here.
void By_GunBase::InitGunExtraRes() {
    if (m_weizhiEff) return;
    const char* path = m_bSelf ? "by/game/effect/gun/prefab/eff_guninfo_weizhi"
                               : "by/game/effect/gun/prefab/eff_guninfo_weizhi_other";
    // The marker hangs beside the barrel, under the barrel's parent. As a child of the barrel it
    // would turn with it and go back to the pool with it.
    engine::SceneObject* parent = gunBody && gunBody->transform()->parent() ? gunBody->transform()->parent()->sceneObject()
                                                                             : objParent.get();
    engine::SceneObject* marker = instantiateAsset(path, parent);
    if (!marker) return;
    marker->setName("m_weizhiEff");
    if (m_bSelf) {
        m_weizhiKbEff = engine::Ref<engine::SceneObject>(bone(marker, "weizhi_kb"));
        m_weizhiHyEff = engine::Ref<engine::SceneObject>(bone(marker, "weizhi_hy"));
        if (m_weizhiKbEff) m_weizhiKbEff->setActive(false);
        if (m_weizhiHyEff) m_weizhiHyEff->setActive(false);
    }
    marker->setActive(true);
    m_weizhiEff = engine::Ref<engine::SceneObject>(marker);
}

void By_GunBase::Replay(engine::SceneObject* eff, By_AutoDisappear* timer) { fish_gun::replay(eff, timer); }

void By_GunBase::PlaySpareEff(int32_t iSpareNum) { fish_gun::playSpareEff(*this, iSpareNum); }

void By_GunBase::DesplaySeatPos(int32_t iDisplayPos) { fish_gun::displaySeatPos(*this, iDisplayPos); }

// The body's position is read after DesplaySeatPos, so a move made there is included. The marker
// and the status effects share one point, shifted in z by -0.4 for server seats 0 and 1 and by
// -0.4 + 0.8 = +0.4 for seats 2 and up. A body at z 5 thus puts them at 4.6 or 5.4.
void By_GunBase::ChangeSeat(int32_t iDisplayPos) {
    DesplaySeatPos(iDisplayPos);
    Replay(m_ruzuoGunEff.get(), m_autoruzuoDisappear.get());
    if (!m_weizhiEff) return;
    Vector3 at = (gunBody ? gunBody->transform()->position() : Vector3{}) + Vector3{0, 0, -0.4f};
    if (m_iServerPos >= 2) at = at + Vector3{0, 0, 0.8f};
    m_weizhiEff->transform()->setPosition(at);
    for (auto& [status, eff] : m_dicStatus)
        if (eff) eff->transform()->setPosition(at);
}

bool By_GunBase::InStatus(int32_t iStatus) const { return m_dicStatus.count(iStatus) != 0; }

void By_GunBase::SetMarkerHighlight(int32_t iStatus, bool show) { fish_gun::showStatusMarker(*this, iStatus, show); }

void By_GunBase::AddStatus(int32_t iStatus) {
    engine::SceneObject* parent = gunBody && gunBody->transform()->parent() ? gunBody->transform()->parent()->sceneObject()
                                                                             : objParent.get();
    // Status n loads gun_status_n. If that asset is missing nothing enters m_dicStatus, so
    // InStatus does not report the status, yet the marker highlight below is still requested.
    if (engine::SceneObject* eff = instantiateAsset("by/game/effect/gun_status/prefab/gun_status_" + std::to_string(iStatus), parent)) {
        // ChangeSeat moves just the effects that exist when it runs, so a new one copies the
        // marker's current place.
        if (m_weizhiEff) eff->transform()->setPosition(m_weizhiEff->transform()->position());
        eff->setActive(true);
        m_dicStatus[iStatus] = engine::Ref<engine::SceneObject>(eff);
    }
    SetMarkerHighlight(iStatus, true);
}

void By_GunBase::RemoveStatus(int32_t iStatus) { fish_gun::removeStatus(*this, iStatus); }

// Reads the lock from the player node by this gun's barrel index. An index outside 0 to kBarrels -
// 1 counts as no lock.
By_FishBase* By_GunBase::lockedFish() const {
    if (!playerNode || m_iVirtualPos < 0 || m_iVirtualPos >= By_PlayerNode::kBarrels) return nullptr;
    return playerNode->lockedFish[size_t(m_iVirtualPos)];
}

// A null fish clears the slot and is passed on to the effect manager, but sends no notice. A
// notice goes out just for the own seat and for a fish whose ids can be packed; when they cannot,
// the local lock still stands.
void By_GunBase::setLockedFish(By_FishBase* fish) {
    if (!playerNode || m_iVirtualPos < 0 || m_iVirtualPos >= By_PlayerNode::kBarrels) return;
    playerNode->lockedFish[size_t(m_iVirtualPos)] = fish;
    if (IBy_EffectManager* effects = By_GameContain::effectManager())
        effects->ShowLock(m_iServerPos, m_iVirtualPos, fish);
    if (!fish || !m_bSelf) return;
    if (const auto word = FishWord(*fish)) playerNode->SendLockFishNotice(int32_t(*word), m_iVirtualPos);
}

// The gun position argument is ignored here and in SetLockedFish: both act on this gun's own
// m_iVirtualPos.
void By_GunBase::ClearLockedFish(int32_t) { setLockedFish(nullptr); }
void By_GunBase::SetLockedFish(int32_t, By_FishBase* fish) { setLockedFish(fish); }

// Does nothing without a lock, so an unlocked barrel keeps the rotation it had.
void By_GunBase::UtGun() {
    By_FishBase* fish = lockedFish();
    if (!fish) return;
    By_GameContain* game = gameContainer();
    // The locked fish has lost its body, so there is nothing to aim at. The lock is cleared first,
    // which lets the effect manager drop the old target, and then given to whatever
    // FindNewLockFish returns, possibly null. Turning waits for the next call.
    if (!fish->m_pFishBodyInfo) {
        ClearLockedFish(m_iVirtualPos);
        By_FishBase* next = game && game->m_fishContain ? game->m_fishContain->FindNewLockFish() : nullptr;
        SetLockedFish(m_iVirtualPos, next);
        return;
    }
    if (!game || !game->m_fishCamera || !game->m_gunCamera || !gunBody || !playerNode) return;
    // Fish and gun are seen by different cameras, so their world positions cannot be compared
    // directly. Both are projected to screen pixels first.
    const Vector3 F = game->m_fishCamera->worldToScreenPoint(fish->m_pFishBodyInfo->transform()->position());
    Vector3 gp = SlotPosition(playerNode->cTableNumExtra);
    // Barrel 0 stands beside the slot by fLeftX. Barrel 1 stands on the slot itself unless
    // multiRemainFrame is above 0, when it is shifted by fNoumenonX.
    if (m_iVirtualPos == 0) gp.x += By_GlobalData::fLeftX;
    else if (m_iVirtualPos == 1 && playerNode->multiRemainFrame > 0) gp.x += By_GlobalData::fNoumenonX;
    const Vector3 G = game->m_gunCamera->worldToScreenPoint(gp);
    // Screen x and y become x and z of a flat direction, so the barrel turns about the up axis
    // alone. A fish at (800, 600) and a gun at (500, 200) give (300, 0, 400), about 37 degrees off
    // the z axis.
    engine::Quaternion rot = engine::Quaternion::lookRotation(yawLook({F.x - G.x, 0, F.y - G.y}), Vector3::up());
    const bool farSeat = playerNode->cTableNumExtra > 1;
    const bool farView = playerNode->displayPos > 1;
    // When the seat number and the displayed seat lie in different halves (0-1 against 2-3), the
    // view is reversed for this gun and the yaw needs half a turn more. Seat 2 shown at place 0
    // turns a yaw of 37 into 217; seat 2 shown at place 3 is left as it is.
    if (farSeat != farView) {
        Vector3 e = rot.eulerAngles();
        e.y += 180;
        rot = engine::Quaternion::euler(e);
    }
    gunBody->transform()->setLocalRotation(rot);
}

// The argument is not used: the text and the guide take their value from the player node, which
// must hold the new bet before this is called.
void By_GunBase::ChangeBet(int64_t) {
    if (!playerNode) return;
    By_GameUI::Call("UtBetValue", {By_GameUI::PlayerArg(playerNode.get())});
    if (playerNode->IsSelf())
        if (By_GuideUI* guide = By_GuideUI::Live()) guide->changeBetValue(playerNode->curBetValue());
}

int32_t By_GunBase::JudgeAttack() { return CheckAttackCondition(); }

// The first matching refusal wins. The balance test stands last because it can send a bet change
// request, which must not happen when the shot would have been refused for another reason.
int32_t By_GunBase::CheckAttackCondition() {
    if (!playerNode) return 4;
    // Clamped so that the index into the per-barrel arrays is valid; a negative barrel is treated
    // as barrel 0.
    const size_t v = size_t(std::clamp(m_iVirtualPos, 0, By_PlayerNode::kBarrels - 1));
    if (playerNode->waitForLockFish[v]) return 7;
    if (playerNode->changingGunRequested) return 6;
    if (playerNode->shotBeingRequested[v]) return 5;
    By_GameContain* game = gameContainer();
    By_TableItem* table = game ? game->tableItem : nullptr;
    const auto& cfg = By_FishParam::fishConfig;
    // The seat range is tested before the seat is used as an index. The limit itself is refused:
    // with a maximum of 20, a count of 19 passes and 20 answers 4.
    if (!table || m_iServerPos < 0 || m_iServerPos >= By_TableItem::kSeats ||
        table->m_playerShotNumArr[size_t(m_iServerPos)] >= cfg.m_iShotMaxNum)
        return 4;
    if (table->m_screenStatus == By_TollGateStatus::ALL_FISH_LEAVE) return 3;
    const int64_t last = playerNode->lastShotTime[v];
    const int32_t interval = playerNode->rageRemainFrame >= 1 ? cfg.m_iFireSpeedRage : cfg.m_iFireSpeed;
    // A last time of 0 means no shot yet and skips the wait. With an interval of 200 and a last
    // shot at 1000, a check at 1150 answers 2 and one at 1200 passes.
    if (last != 0 && FireClockMs() - last < interval) return 2;
    if (playerNode->bThrough) return 9;
    // Special type 1 may fire whatever the balance is.
    if (playerNode->iMy >= playerNode->curBetValue() || playerNode->iSpecialType == 1) return 0;
    const int32_t nearest = playerNode->GetNearestCDBetIndex();
    // The balance is too low and the nearest bet is the one already set, so a change would not
    // help.
    if (nearest == playerNode->curBetIndex) return 1;
    // Further checks can arrive while the request is open. The flag keeps them from sending it
    // again; they just answer 8.
    if (!playerNode->m_bAlreadyChangeBetReq) {
        playerNode->m_bAutoChangeNearestBet = true;
        // Pending until the server's change answer clears it.
        playerNode->m_bAlreadyChangeBetReq = true;
        playerNode->ChangeBetReq(By_FishParam::GetBetValue(nearest));
    }
    return 8;
}

// Nanoseconds are cut to whole milliseconds: 3,500,000 gives 3, while 999,999 would give 0 and is
// raised to 1.
int64_t By_GunBase::FireClockMs() {
    // Monotonic: a wall clock set back would hold fire. Never 0, which marks "no shot yet".
    return std::max<int64_t>(1, engine::Time::realtimeNs() / 1'000'000);
}

// Relative to the parent object, not a world position; zero when there is no body.
Vector3 By_GunBase::GetGun3DPosition() const { return gunBody ? gunBody->transform()->localPosition() : Vector3{}; }

void By_GunBase::PlayGunActionTake() {
    if (!m_pAniInfo) return;
    m_pAniInfo->playAutomatically = true;
    m_pAniInfo->play("Take 001");
}

// Neither argument is read. The shot comes from the table's m_lastBaseShot, so the caller must
// have stored it there first.
void By_GunBase::Fire(bool, int32_t) {
    By_GameContain* game = gameContainer();
    By_TableItem* table = game ? game->tableItem : nullptr;
    if (!table) return;
    const By_ShotInfo& base = table->m_lastBaseShot;
    float angle = base.fAngleValue;
    // With a freeze shot or a locked fish the barrel's present yaw replaces the recorded angle, so
    // the barrel does not jump away from where it points and the shot leaves along it.
    if (gunBody && (base.iShotType == int32_t(By_ShotClassType::SHOT_FREEZE) || lockedFish()))
        angle = gunBody->transform()->localEulerAngles().y;
    if (gunBody) gunBody->transform()->setLocalRotation(engine::Quaternion::euler(0, angle, 0));
    // In the other states, such as ENTER or CHANGE_GUN, the recoil and flash are skipped, but the
    // shot record below is still made.
    if (m_status == By_GunAnimStatus::NORMAL || m_status == By_GunAnimStatus::ATTACK) {
        m_status = By_GunAnimStatus::ATTACK;
        PlayGunActionTake();
        Replay(m_fireEff.get(), m_autofireDisappear.get());
        if (m_fireEffAnim) m_fireEffAnim->Rest();
        if (gunBody) gunBody->transform()->setLocalScale({1, 1, 1});
    }
    std::shared_ptr<By_ShotGeneralInfo> shot = game->GetIdleShotGeneral();
    if (!shot) return;
    shot->position = fire ? fire->transform()->position() : (gunBody ? gunBody->transform()->position() : Vector3{});
    shot->fAngle = angle;
    shot->iPos = base.iPos;
    shot->iBetValue = base.iBetValue;
    shot->iShotID = base.iShotID;
    shot->shotType = By_ShotClassType(base.iShotType);
    shot->iPenetrateNum = base.iPenetrateNum;
    shot->uiExtraData = base.iExtraData;
    shot->iShotLevel = base.iShotLevel;
    shot->iShotBodyType = base.iShotBodyType;
    // Taken from this gun, not from the base shot, so the shot belongs to the barrel that shows
    // it.
    shot->iVirtualPos = m_iVirtualPos;
    game->AddShotGeneral(shot);
}

// Returns the barrel alone and leaves the base in place. The path is chosen while the body is
// still held, because the cross gun is recognised by the body's name.
void By_GunBase::ReleaseGameObject() {
    if (!gunBody) return;
    engine::SceneObject* body = gunBody.get();
    body->transform()->setLocalScale({1, 1, 1});
    body->transform()->setParent(m_poolOjb ? m_poolOjb->transform() : nullptr, false);
    const bool cross = body->name() == kCrossGun;
    const std::string path = cross ? std::string(kCrossGunPath) : BarrelPath(playerNode ? playerNode->curWeaponId : 0);
    if (By_GameContain* game = gameContainer()) game->ReturnGameObject(path, body, true);
    gunBody = {};
    // Cleared so that InitAniComponent binds to the next body.
    m_pAniInfo = {};
    gunInfo = {};
}

void By_GunBase::SwapBarrel(const std::string& path, const char* name) {
    if (!gunBody) return;
    // Saved before the release empties gunBody and put back on the new body, so the gun keeps its
    // aim through the change.
    const engine::Quaternion rot = gunBody->transform()->localRotation();
    // A body missing from the bundle leaves the gun its old one: released
    // first, the seat would be left with no gun to fire or split.
    By_GameContain* game = gameContainer();
    engine::SceneObject* body = game ? game->GetGameObject(path) : nullptr;
    if (!body) return;
    ReleaseGameObject();
    // The cross gun needs its name set, because the release code and SetThroughGunEffectShow
    // recognise it by that name. A null name leaves the body's own.
    if (name) body->setName(name);
    gunBody = engine::Ref<engine::SceneObject>(body);
    body->transform()->setParent(objParent ? objParent->transform() : nullptr, false);
    body->transform()->setLocalScale({1, 1, 1});
    body->transform()->setLocalPosition({});
    body->setActive(true);
    body->transform()->setLocalRotation(rot);
    InitAniComponent();
    gunInfo = engine::Ref<engine::SceneObject>(bone(body, "gunInfo_plane"));
    if (engine::SceneObject* glow = bone(gunInfo.get(), "gunInfo_eff")) glow->setActive(true);
    AppointExtraView();
    // Puts the marker and status effects at the new body and replays its seat effect.
    ChangeSeat(playerNode ? playerNode->cTableNumExtra : m_iDisplayPos);
}

void By_GunBase::ReInitGunBody(int32_t toWeaponId) {
    if (!gunBody) return;
    // Special type 1 or a through shot takes precedence: the cross gun is fitted and toWeaponId is
    // ignored.
    if (playerNode && (playerNode->iSpecialType == 1 || playerNode->bThrough)) {
        ChangeThroughGunBody();
        return;
    }
    SwapBarrel(BarrelPath(toWeaponId), nullptr);
}

void By_GunBase::ChangeThroughGunBody() {
    if (!gunBody) return;
    SwapBarrel(kCrossGunPath, kCrossGun);
    SoundManager::getInst()->playEffect("by/music/throughshot/sounds@throughshot_equip", {}, 1.0f);
}

// Unlike ReInitGunBody this does not look at iSpecialType or bThrough, so it brings the normal
// barrel back even while they are still set.
void By_GunBase::ChangeNormalGunBody() {
    if (!gunBody) return;
    SwapBarrel(BarrelPath(playerNode ? playerNode->curWeaponId : 0), nullptr);
}

// Limited to the cross gun; a normal barrel's glow, switched on when it is fitted, is not touched.
void By_GunBase::SetThroughGunEffectShow(bool bShow) {
    if (!gunBody || gunBody->name() != kCrossGun) return;
    if (engine::SceneObject* glow = bone(gunInfo.get(), "gunInfo_eff")) glow->setActive(bShow);
}

// Returns both barrel and base. The references are emptied afterwards, so a repeated call returns
// nothing twice and InitGunRes will take new bodies.
void By_GunBase::DestroyGunRes() {
    if (gunBody) {
        engine::SceneObject* body = gunBody.get();
        const std::string path = body->name() == kCrossGun ? std::string(kCrossGunPath)
                                                            : BarrelPath(playerNode ? playerNode->curWeaponId : 0);
        body->transform()->setLocalScale({1, 1, 1});
        body->transform()->setParent(m_poolOjb ? m_poolOjb->transform() : nullptr, false);
        if (By_GameContain* game = gameContainer()) game->ReturnGameObject(path, body, true);
        gunBody = {};
        m_pAniInfo = {};
    }
    if (gunBaseBody) {
        // Uses the key saved when the base was taken, since the player's base prop may have
        // changed in the meantime.
        if (By_GameContain* game = gameContainer()) game->ReturnGameObject(m_gunBaseBodyKey, gunBaseBody.get(), true);
        gunBaseBody = {};
    }
}

void By_GunBase::Hide() { fish_gun::hide(*this); }

void By_GunBase::ShowGun() { fish_gun::showGun(*this); }

void By_GunBase::Show() { ShowGun(); }

void By_GunBase::Destroy() { fish_gun::destroy(*this); }
