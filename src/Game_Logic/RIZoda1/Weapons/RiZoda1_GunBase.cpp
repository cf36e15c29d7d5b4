/*
 * Drives one seat's gun: it borrows barrel and base models from the game container, aims at a
 * locked fish, decides whether a shot may go and queues the bullet record. Init has to come first,
 * since it finds the player node that supplies the weapon, the bet and the lock slots. Changing a
 * barrel always releases the old one, then rebinds the animation, the muzzle point and the effects
 * to the new one. Fire reads the shot data from the table's m_lastBaseShot, so that must be filled
 * beforehand. Several display steps are handed to fish_gun functions that work on this object.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunBase.h"

#include <algorithm>

#include "Game_Logic/FishShared/FishGunSteps.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_AutoDisappear.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_SpriteAnim.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunContain.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"

using engine::Vector3;

namespace {
// Gives null when the path does not load as a template, so callers test the result. Without a
// parent the instance is created unparented.
engine::SceneObject* instantiateAsset(const std::string& path, engine::SceneObject* parent) {
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(RiZoda1_AssetLoader::sharedInst()->Load(path));
    return tmpl ? engine::instantiateTemplate(*tmpl, parent ? parent->transform() : nullptr) : nullptr;
}

// Vectors no longer than 1e-5 become zero, which avoids dividing by almost nothing when two points
// coincide.
Vector3 unitOrZero(Vector3 d) {
    const float len = d.magnitude();
    return len > 1e-5f ? d / len : Vector3{};
}

bool bigGame() { return RiZoda1_GlobalData::GAME_ID == RiZoda1_GlobalData::BY; }
}  // namespace

// Accepts a null root, so lookups can be chained on a part that may be absent.
engine::SceneObject* RiZoda1_GunBase::Part(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    engine::Transform* t = RiZoda1_Tools::GetBone(name, root->transform());
    return t ? t->sceneObject() : nullptr;
}

RiZoda1_GameContain* RiZoda1_GunBase::gameContainer() const {
    return gunContainer ? gunContainer->gameContainer : nullptr;
}

// CheckAttackCondition subtracts lastShotTime from this clock, so that field must be stamped in
// the same milliseconds.
int64_t RiZoda1_GunBase::FireClockMs() { return RiZoda1_GameContain::GetNowTime(); }

// Under BY_PLUS1 the packed word leaves out the fish type; otherwise the type is packed in. The
// final cast keeps the bits, so a word with its top bit set reads as negative.
int32_t RiZoda1_GunBase::LockFishInfo(const RiZoda1_FishBase& fish) {
    const uint32_t main = uint32_t(fish.m_iMainID), sub = uint32_t(fish.m_iSubID);
    const uint32_t word = RiZoda1_GlobalData::GAME_ID == RiZoda1_GlobalData::BY_PLUS1
                              ? RiZoda1_UdpPacked::PackFish(main, sub)
                              : RiZoda1_UdpPacked::PackFishWithType(main, sub, uint32_t(fish.m_iFishType));
    return int32_t(word);
}

// An index outside the seats yields the origin instead of reading past the array.
Vector3 RiZoda1_GunBase::SlotPosition(int32_t slot) const {
    if (!gunContainer || slot < 0 || slot >= RiZoda1_GunContain::kSeats) return {};
    return gunContainer->m_arrGunPos[size_t(slot)];
}

void RiZoda1_GunBase::SetAssetGunPool(engine::SceneObject* objPool) { m_poolOjb = objPool; }

// Can run again on the same gun: objParent is kept and renamed, while the barrel and base are
// returned and fetched anew for the given seat.
void RiZoda1_GunBase::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    m_iServerPos = iPos;
    m_iDisplayPos = iDisplayPos;
    m_parentObj = parentObj;
    if (m_pLastTargetPosition == Vector3{})
        m_pLastTargetPosition = {float(RiZoda1_FishParam::w_Screen()) / 2, float(RiZoda1_FishParam::h_Screen()) / 2, 0};
    // Without a main logic or a node for the seat, playerNode is null, m_bSelf is false and
    // InitGunRes fetches no models.
    RiZoda1_FishMainLogic* main = gunContainer ? gunContainer->fishMainLogic : nullptr;
    playerNode = main ? main->getPlayerNodeByServerIndex(iPos) : nullptr;
    m_bSelf = playerNode && playerNode->iUserID == AppInfo::iUserId;
    if (!objParent) objParent = engine::SceneObject::create("Gun");
    objParent->setName("Gun_" + std::to_string(iPos));
    objParent->transform()->setParent(parentObj ? parentObj->transform() : nullptr, false);
    objParent->transform()->setLocalPosition({});
    // Has to precede InitGunRes, which fills only empty body slots and would otherwise keep the
    // previous models.
    DestroyGunRes();
    m_iBetValue = iBetValue;
    InitGunRes();
    m_status = RiZoda1_GunAnimStatus::ENTER;
    InitGunExtraRes();
    // Comes last because it places the marker from InitGunExtraRes at the position of the barrel
    // from InitGunRes.
    ChangeSeat(m_iDisplayPos);
}

// Weapon 3, for example, gives the model path followed by gun_barrel_3.
std::string RiZoda1_GunBase::BarrelKey(int32_t weaponId) const {
    return RiZoda1_EditorPath::GUN_MODEL_PATH + "gun_barrel_" + std::to_string(weaponId);
}

// The cross gun is told apart by the object name SwapBarrel gave it, since its key does not depend
// on the weapon id.
std::string RiZoda1_GunBase::ReturnKeyOf(const engine::SceneObject& body) const {
    if (body.name() == kCrossGun) return RiZoda1_EditorPath::GUN_MODEL_PATH + kCrossGun;
    return BarrelKey(playerNode ? playerNode->curWeaponId : 0);
}

void RiZoda1_GunBase::InitGunRes() {
    RiZoda1_GameContain* game = gameContainer();
    // A barrel already held is left as it is, so a repeated call does not fetch a second one.
    if (!gunBody && game && playerNode) {
        engine::SceneObject* body = game->GetGameObject(BarrelKey(playerNode->curWeaponId));
        gunBody = body;
        if (body) {
            body->transform()->setParent(objParent->transform(), false);
            body->transform()->setLocalScale({1, 1, 1});
            body->transform()->setLocalPosition({});
            // Server seats 2 and 3 face the other way under this game id, so their barrel starts
            // with a half turn.
            const bool turn = m_iServerPos >= 2 && bigGame();
            body->transform()->setLocalRotation(turn ? engine::Quaternion::euler(0, 180, 0)
                                                     : engine::Quaternion::identity());
            InitAniComponent();
            gunInfo = Part(body, "gunInfo_plane");
            if (engine::SceneObject* glow = Part(gunInfo.get(), "gunInfo_eff")) glow->setActive(true);
            AppointExtraView();
        }
    }
    if (!gunBaseBody && game && playerNode) {
        // The key is stored because the player's prop id may have changed by the time
        // DestroyGunRes returns the base.
        m_gunBaseBodyKey = RiZoda1_EditorPath::GUN_BASE_PATH + "_" + std::to_string(playerNode->m_iGunBasePropId);
        gunBaseBody = game->GetGameObject(m_gunBaseBodyKey);
        if (gunBaseBody) gunBaseBody->transform()->setParent(objParent->transform(), false);
    }
    // The mirroring follows the display seat, unlike the barrel's turn, which follows the server
    // seat. It is applied again even when the base was already loaded.
    if (gunBaseBody)
        gunBaseBody->transform()->setLocalScale(bigGame() && m_iDisplayPos >= 2 ? Vector3{1, 1, -1} : Vector3{1, 1, 1});
}

void RiZoda1_GunBase::InitAniComponent() {
    // An existing player is kept, so ReleaseGameObject has to clear m_pAniInfo before a new barrel
    // can bind its own.
    if (m_pAniInfo || !gunBody) return;
    engine::Transform* t = gunBody->transform()->find("gun_scale/gunInfo_plane");
    if (!t) return;
    m_pAniInfo = t->sceneObject()->get<engine::ClipPlayer>();
    t->sceneObject()->setActive(false);
    t->sceneObject()->setActive(true);
}

// Has to run for each new barrel, because the effects and timers are children of the barrel and
// the old references point into the released one.
void RiZoda1_GunBase::AppointExtraView() {
    auto bind = [this](const char* name, float life, engine::Ref<engine::SceneObject>& eff,
                       engine::Ref<RiZoda1_AutoDisappear>& timer) {
        engine::SceneObject* go = Part(gunBody.get(), name);
        eff = go;
        // Cleared before the lookup so that a barrel lacking this part does not keep the timer of
        // the previous barrel.
        timer = {};
        if (!go) return;
        RiZoda1_AutoDisappear* t = go->get<RiZoda1_AutoDisappear>();
        // Pooled barrels come back with their timer still attached; adding one only when absent
        // keeps them from collecting a timer per reuse.
        if (!t) t = go->add<RiZoda1_AutoDisappear>();
        t->fLife = life;
        t->Rest();
        timer = t;
        // The effect stays hidden until it is replayed.
        go->setActive(false);
    };
    fire = Part(gunBody.get(), "fire");
    bind("m_fireEff", 0.1f, m_fireEff, m_autofireDisappear);
    // Reset first, since a barrel may have no flash animation and Fire tests this reference.
    m_fireEffAnim = {};
    if (engine::SceneObject* g = Part(m_fireEff.get(), "gunfire"))
        if (auto* anim = g->get<RiZoda1_SpriteAnim>()) {
            anim->Rest();
            m_fireEffAnim = anim;
        }
    bind("m_changeGunEff", 0.5f, m_changeGunEff, m_autoDisappear);
    bind("m_ruzuoGunEff", 1.5f, m_ruzuoGunEff, m_autoruzuoDisappear);
    bind("eff_spare_2", 1.0f, m_effSpare2, m_autoEffSpare2);
    bind("eff_spare_3", 1.2f, m_effSpare3, m_autoEffSpare3);
}

void RiZoda1_GunBase::InitGunExtraRes() {
    // An existing marker survives a further Init, so the choice between the own and the other
    // variant is made when it is created.
    if (m_weizhiEff) return;
    const std::string path = RiZoda1_GlobalData::strGamePath +
                             (m_bSelf ? "/game/effect/gun/prefab/eff_guninfo_weizhi"
                                      : "/game/effect/gun/prefab/eff_guninfo_weizhi_other");
    engine::SceneObject* marker = instantiateAsset(path, objParent.get());
    if (!marker) return;
    marker->setName("m_weizhiEff");
    // These two parts are looked up for the user's own gun only and start hidden.
    if (m_bSelf) {
        m_weizhiKbEff = Part(marker, "weizhi_kb");
        m_weizhiHyEff = Part(marker, "weizhi_hy");
        if (m_weizhiKbEff) m_weizhiKbEff->setActive(false);
        if (m_weizhiHyEff) m_weizhiHyEff->setActive(false);
    }
    marker->setActive(true);
    m_weizhiEff = marker;
}

void RiZoda1_GunBase::Replay(engine::SceneObject* eff, RiZoda1_AutoDisappear* timer) { fish_gun::replay(eff, timer); }

void RiZoda1_GunBase::PlaySpareEff(int32_t iSpareNum) { fish_gun::playSpareEff(*this, iSpareNum); }

void RiZoda1_GunBase::DesplaySeatPos(int32_t iDisplayPos) { fish_gun::displaySeatPos(*this, iDisplayPos); }

// Used after Init and after each barrel swap, as it moves the marker and the status effects to
// wherever the barrel now stands.
void RiZoda1_GunBase::ChangeSeat(int32_t iDisplayPos) {
    DesplaySeatPos(iDisplayPos);
    Replay(m_ruzuoGunEff.get(), m_autoruzuoDisappear.get());
    if (!m_weizhiEff) return;
    Vector3 at = (gunBody ? gunBody->transform()->position() : Vector3{}) + Vector3{0, 0, -0.4f};
    // The two offsets add up to +0.4 for the far seats: a barrel at z 5 puts the marker at 4.6
    // normally and at 5.4 here.
    if (bigGame() && m_iServerPos >= 2) at = at + Vector3{0, 0, 0.8f};
    m_weizhiEff->transform()->setPosition(at);
    for (auto& [status, eff] : m_dicStatus)
        if (eff) eff->transform()->setPosition(at);
}

// An entry exists only if AddStatus could load the effect, so a status whose asset is missing
// reads as not set.
bool RiZoda1_GunBase::InStatus(int32_t iStatus) const { return m_dicStatus.count(iStatus) != 0; }

void RiZoda1_GunBase::SetMarkerPart(int32_t iStatus, bool show) { fish_gun::showStatusMarker(*this, iStatus, show); }

void RiZoda1_GunBase::AddStatus(int32_t iStatus) {
    const std::string path =
        RiZoda1_GlobalData::strGamePath + "/game/effect/gun_status/prefab/gun_status_" + std::to_string(iStatus);
    if (engine::SceneObject* eff = instantiateAsset(path, objParent.get())) {
        // Starts at the marker's place; later seat changes move both together in ChangeSeat.
        if (m_weizhiEff) eff->transform()->setPosition(m_weizhiEff->transform()->position());
        eff->setActive(true);
        m_dicStatus[iStatus] = eff;
    }
    // Runs even when no effect was loaded, so the marker part does not depend on that asset.
    SetMarkerPart(iStatus, true);
}

void RiZoda1_GunBase::RemoveStatus(int32_t iStatus) { fish_gun::removeStatus(*this, iStatus); }

// A node holds three lock slots, 0 to 2, and the gun's virtual position picks one. An outside
// index, an empty slot or an object that is not a fish gives null.
RiZoda1_FishBase* RiZoda1_GunBase::lockedFish() const {
    if (!playerNode || m_iVirtualPos < 0 || m_iVirtualPos > 2) return nullptr;
    return dynamic_cast<RiZoda1_FishBase*>(playerNode->lockedFish[size_t(m_iVirtualPos)].get());
}

void RiZoda1_GunBase::setLockedFish(RiZoda1_FishBase* fish) {
    if (!playerNode || m_iVirtualPos < 0 || m_iVirtualPos > 2) return;
    playerNode->lockedFish[size_t(m_iVirtualPos)] = static_cast<engine::Component*>(fish);
    // Also called with a null fish, so the effect manager learns of a released lock.
    if (RiZoda1_EffectManager::HasInstance())
        RiZoda1_EffectManager::Instance()->ShowLock(playerNode.get(), fish, m_iVirtualPos);
    // Only the user's own gun reports a lock, and releasing one sends no notice.
    if (fish && m_bSelf) playerNode->SendLockFishNotice(LockFishInfo(*fish), m_iVirtualPos, fish->m_iFishType);
}

// The slot argument is ignored here and in SetLockedFish; both act on this gun's own
// m_iVirtualPos.
void RiZoda1_GunBase::ClearLockedFish(int32_t) { setLockedFish(nullptr); }
void RiZoda1_GunBase::SetLockedFish(int32_t, RiZoda1_FishBase* fish) { setLockedFish(fish); }

// Turns the barrel toward the locked fish. Fish and gun are seen by different cameras, so both
// points are brought to screen space before they are compared.
void RiZoda1_GunBase::UtGun() {
    RiZoda1_FishBase* fish = lockedFish();
    if (!fish) return;
    RiZoda1_GameContain* game = gameContainer();
    // A fish without a body can no longer be aimed at. The lock is released first, then passed to
    // a newly found fish, or left empty if there is none; the barrel turns on a later call.
    if (!fish->m_pFishBodyInfo) {
        ClearLockedFish(m_iVirtualPos);
        RiZoda1_FishBase* next = game && game->m_fishContain ? game->m_fishContain->FindNewLockFish() : nullptr;
        SetLockedFish(m_iVirtualPos, next);
        return;
    }
    if (!game || !game->m_fishCamera || !game->m_gunCamera || !gunBody || !playerNode) return;
    const Vector3 f = game->m_fishCamera->worldToScreenPoint(fish->m_pFishBodyInfo->transform()->position());
    Vector3 gp = SlotPosition(playerNode->cTableNumExtra);
    // Split guns stand beside the seat point: position 1 is shifted only while multiRemainFrame
    // runs, position 0 always, and position 2 stays at the seat point.
    if (m_iVirtualPos == 1 && playerNode->multiRemainFrame > 0) gp.x += RiZoda1_GlobalData::fNoumenonX;
    else if (m_iVirtualPos == 0) gp.x += RiZoda1_GlobalData::fLeftX;
    const Vector3 g = game->m_gunCamera->worldToScreenPoint(gp);
    // Screen x and y become x and z, so the result is a turn about the vertical axis. With the
    // fish at (700, 500) and the gun at (600, 100), the direction (100, 0, 400) lies about 14
    // degrees from straight ahead.
    engine::Quaternion rot = engine::Quaternion::lookRotation(unitOrZero({f.x - g.x, 0, f.y - g.y}), Vector3::up());
    const bool farSeat = playerNode->cTableNumExtra >= 2;
    const bool farView = playerNode->displayPos >= 2;
    // A half turn is added when the seat's side and the displayed side differ: seat 3 shown at
    // position 1 gets it, seat 3 shown at position 2 does not.
    if (farSeat != farView) rot = engine::Quaternion::euler(0, 180, 0) * rot;
    gunBody->transform()->setLocalRotation(rot);
}

// The argument is unused: the interface and the guide read the bet from the player node, so the
// node must hold the new value before this call.
void RiZoda1_GunBase::ChangeBet(int64_t) {
    if (!playerNode) return;
    RiZoda1_HandlerHooks::ui("UtBetValue", {RiZoda1_HandlerHooks::player(playerNode.get())});
    if (playerNode->IsSelf() && RiZoda1_HandlerHooks::callGuide)
        RiZoda1_HandlerHooks::callGuide("changeBetValue", {engine::Value(playerNode->curBetValue())});
}

int32_t RiZoda1_GunBase::JudgeAttack() { return CheckAttackCondition(); }

// Returns 0 when a shot may go, otherwise the code of the first obstacle. The order matters
// because a later test is reached only if the earlier ones pass, and the last one may send a bet
// request.
int32_t RiZoda1_GunBase::CheckAttackCondition() {
    if (!playerNode) return 4;
    // Clamped so that an odd virtual position still indexes the three-element arrays.
    const size_t v = size_t(std::clamp(m_iVirtualPos, 0, 2));
    if (playerNode->waitForLockFish[v]) return 7;
    if (playerNode->changingGunRequested) return 6;
    if (playerNode->shotBeingRequested[v]) return 5;
    RiZoda1_GameContain* game = gameContainer();
    RiZoda1_TableItem* table = game ? game->tableItem : nullptr;
    const auto& cfg = RiZoda1_FishParam::fishConfig;
    // A missing table, a bad seat and a full shot count share code 4 with a missing player.
    // Testing the seat before the array read keeps the index within 0 to 3.
    if (!table || m_iServerPos < 0 || m_iServerPos > 3 ||
        table->m_playerShotNumArr[size_t(m_iServerPos)] >= cfg.m_iShotMaxNum)
        return 4;
    if (table->m_screenStatus == RiZoda1_TollGateStatus::ALL_FISH_LEAVE) return 3;
    const bool rage = playerNode->rageRemainFrame > 0;
    const int32_t bless = playerNode->m_lWindBuffState;
    int32_t interval = rage ? cfg.m_iFireSpeedRage : cfg.m_iFireSpeed;
    // Bless states 1 and 2 replace the interval chosen above, each with its own rage and normal
    // value; other states keep it.
    if (bless == 1) interval = rage ? cfg.m_iFireSpeedRageBless1 : cfg.m_iFireSpeedBless1;
    else if (bless == 2) interval = rage ? cfg.m_iFireSpeedRageBless2 : cfg.m_iFireSpeedBless2;
    // The timer is kept per virtual position, so split guns wait independently. Exactly one
    // interval after the last shot is enough to fire.
    if (FireClockMs() - playerNode->lastShotTime[v] < interval) return 2;
    // Placed after the interval test and before the money test, so this state obeys the fire rate
    // but needs no funds here.
    if (playerNode->bThrough) return 9;
    // A buff state below 1 costs one bet and state n costs n + 1. In state 2 a balance of 1000
    // gives 1000 / 3 = 333, so a bet of 333 passes and 334 does not.
    const int64_t multiple = playerNode->m_iFireBuffState < 1 ? 1 : int64_t(playerNode->m_iFireBuffState) + 1;
    const int64_t bet = playerNode->curBetValue();
    // Compared by division so a large bet cannot overflow the product.
    const bool affordable = bet <= 0 || playerNode->iMy / multiple >= bet;
    if (affordable || playerNode->iSpecialType == 1) return 0;
    const int32_t nearest = playerNode->GetNearestCDBetIndex();
    // Already at the nearest bet, so there is nothing to switch to and the shot is refused for
    // lack of money.
    if (nearest == playerNode->curBetIndex) return 1;
    // Asks for the nearest bet only when no change is marked as requested, so repeated attempts do
    // not repeat the request. Code 8 is returned either way.
    if (!playerNode->m_bAlreadyChangeBetReq) {
        playerNode->m_bAutoChangeNearestBet = true;
        playerNode->ChangeBetReq(RiZoda1_FishParam::GetBetValue(nearest));
    }
    return 8;
}

// Relative to the gun's parent object, not a world position.
Vector3 RiZoda1_GunBase::GetGun3DPosition() const { return gunBody ? gunBody->transform()->localPosition() : Vector3{}; }

void RiZoda1_GunBase::PlayGunActionTake() {
    if (!m_pAniInfo) return;
    m_pAniInfo->playAutomatically = true;
    m_pAniInfo->play("Take 001");
}

// Turns the barrel, plays the muzzle effects and copies the table's last shot into a pooled
// record. Only the multiplier comes from the arguments; the first two are unused.
void RiZoda1_GunBase::Fire(bool, int32_t, uint8_t cBetMultiply) {
    RiZoda1_GameContain* game = gameContainer();
    RiZoda1_TableItem* table = game ? game->tableItem : nullptr;
    if (!table) return;
    const RiZoda1_ShotInfo& base = table->m_lastBaseShot;
    float angle = base.fAngleValue;
    // With a locked fish or a freeze shot the barrel's present yaw replaces the angle in the shot
    // data, so the bullet leaves the way the barrel points.
    if (gunBody && (base.iShotType == RiZoda1_ShotClassType::SHOT_FREEZE || lockedFish()))
        angle = gunBody->transform()->localEulerAngles().y;
    if (gunBody) gunBody->transform()->setLocalRotation(engine::Quaternion::euler(0, angle, 0));
    // In other states, such as ENTER, the animation and flash are skipped, but the bullet is still
    // queued below.
    if (m_status == RiZoda1_GunAnimStatus::NORMAL || m_status == RiZoda1_GunAnimStatus::ATTACK) {
        m_status = RiZoda1_GunAnimStatus::ATTACK;
        PlayGunActionTake();
        Replay(m_fireEff.get(), m_autofireDisappear.get());
        if (m_fireEffAnim) m_fireEffAnim->Rest();
        if (gunBody) gunBody->transform()->setLocalScale({1, 1, 1});
    }
    std::shared_ptr<RiZoda1_ShotGeneralInfo> shot = game->GetIdleShotGeneral();
    // Without a free record no bullet is queued, although the barrel has turned and the flash may
    // have played.
    if (!shot) return;
    // Read after the turn above, because the muzzle point moves with the barrel. A barrel without
    // one falls back to its own position, and no barrel at all to the origin.
    shot->position = fire ? fire->transform()->position() : (gunBody ? gunBody->transform()->position() : Vector3{});
    shot->fAngle = angle;
    shot->iPos = base.iPos;
    shot->iBetValue = base.iBetValue;
    shot->iShotID = base.iShotID;
    shot->iPenetrateNum = base.iPenetrateNum;
    shot->uiExtraData = base.iExtraData;
    shot->iShotLevel = base.iShotLevel;
    shot->iShotBodyType = base.iShotBodyType;
    shot->shotType = base.iShotType;
    shot->iVirtualPos = m_iVirtualPos;
    shot->cBetMultiply = cBetMultiply;
    game->AddShotGeneral(shot);
}

// Hands the barrel back to the pool and drops the references into it. Calling it with no barrel
// does nothing.
void RiZoda1_GunBase::ReleaseGameObject() {
    if (!gunBody) return;
    engine::SceneObject* body = gunBody.get();
    // The scale is restored first so that the next borrower does not inherit a changed one.
    body->transform()->setLocalScale({1, 1, 1});
    body->transform()->setParent(m_poolOjb ? m_poolOjb->transform() : nullptr, false);
    const std::string key = ReturnKeyOf(*body);
    if (RiZoda1_GameContain* game = gameContainer()) game->ReturnGameObject(key, body, true);
    gunBody = {};
    // Left set, this would make InitAniComponent skip the next barrel and keep animating the
    // returned one.
    m_pAniInfo = {};
    gunInfo = {};
}

// Exchanges the barrel while keeping its aim. A non-null name is written on the new body, which is
// how ReturnKeyOf later recognises the cross gun.
void RiZoda1_GunBase::SwapBarrel(const std::string& key, const char* name) {
    if (!gunBody) return;
    // Saved before the release, which clears gunBody.
    const engine::Quaternion rot = gunBody->transform()->localRotation();
    ReleaseGameObject();
    RiZoda1_GameContain* game = gameContainer();
    engine::SceneObject* body = game ? game->GetGameObject(key) : nullptr;
    // The old barrel is already returned, so an unavailable key leaves the gun without one until
    // the next InitGunRes.
    if (!body) return;
    if (name) body->setName(name);
    gunBody = body;
    body->transform()->setParent(objParent ? objParent->transform() : nullptr, false);
    body->transform()->setLocalScale({1, 1, 1});
    body->transform()->setLocalPosition({});
    body->setActive(true);
    body->transform()->setLocalRotation(rot);
    InitAniComponent();
    gunInfo = Part(body, "gunInfo_plane");
    if (engine::SceneObject* glow = Part(gunInfo.get(), "gunInfo_eff")) glow->setActive(true);
    AppointExtraView();
    // Moves the marker and the status effects to the new barrel, and also replays the seating
    // effect.
    ChangeSeat(playerNode ? playerNode->cTableNumExtra : m_iDisplayPos);
}

void RiZoda1_GunBase::ReInitGunBody(int32_t toWeaponId) {
    // Either special state overrides the requested weapon and equips the cross gun.
    if (playerNode && (playerNode->iSpecialType == 1 || playerNode->bThrough)) {
        ChangeThroughGunBody();
        return;
    }
    SwapBarrel(BarrelKey(toWeaponId), nullptr);
}

void RiZoda1_GunBase::ChangeThroughGunBody() {
    // Without a barrel there is nothing to exchange, and the equip sound stays silent too.
    if (!gunBody) return;
    SwapBarrel(RiZoda1_EditorPath::GUN_MODEL_PATH + kCrossGun, kCrossGun);
    if (SoundManager* sound = SoundManager::getInst())
        sound->playEffect(RiZoda1_GlobalData::strGamePath + "/music/throughshot/sounds@throughshot_equip", {}, 1.0f);
}

void RiZoda1_GunBase::ChangeNormalGunBody() { SwapBarrel(BarrelKey(playerNode ? playerNode->curWeaponId : 0), nullptr); }

void RiZoda1_GunBase::SetThroughGunEffectShow(bool bShow) {
    // Acts on the cross gun alone; a normal barrel keeps its glow as it was set.
    if (!gunBody || gunBody->name() != kCrossGun) return;
    if (engine::SceneObject* glow = Part(gunInfo.get(), "gunInfo_eff")) glow->setActive(bShow);
}

// Returns both models but keeps objParent and the marker, which Init goes on using.
void RiZoda1_GunBase::DestroyGunRes() {
    ReleaseGameObject();
    if (gunBaseBody) {
        gunBaseBody->transform()->setParent(m_poolOjb ? m_poolOjb->transform() : nullptr, false);
        // Uses the key saved when the base was fetched, whatever prop id the player has now.
        if (RiZoda1_GameContain* game = gameContainer())
            game->ReturnGameObject(m_gunBaseBodyKey, gunBaseBody.get(), true);
        gunBaseBody = {};
    }
}

void RiZoda1_GunBase::Hide() { fish_gun::hide(*this); }

void RiZoda1_GunBase::ShowGun() { fish_gun::showGun(*this); }

void RiZoda1_GunBase::Show() { ShowGun(); }

void RiZoda1_GunBase::Destroy() { fish_gun::destroy(*this); }
