/*
 * Keeps one gun for each of four server seats, with room for a temporary special gun that hides
 * the normal one, and turns the local player's pointer into shots. Per-seat calls look the gun up
 * through Gun, which gives null for a bad or empty seat, so such calls do nothing. Update ends
 * special guns by time and steps the normal guns; CheckInput asks the player's own gun for a
 * judgement, and react adjusts hold, lock and auto fire by the answer. InitGunPos has to run
 * before the gun positions mean anything, since they start as zero.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"

#include <exception>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_AdvanceGun.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_Mine.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_Nuclear.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_SeatSupport.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

using namespace qarv_seat;

namespace {
// The container that answers the attacking fish; the newest one made.
QARV_GunContain* s_kindHooksGuns = nullptr;
}  // namespace

namespace {

LogManager& logs() { return *LogManager::getInst(); }
// Guards the casts to size_t used for indexing: a seat of -1 would otherwise become a huge index.
bool seatOk(int32_t seat) { return seat >= 0 && seat < 4; }
constexpr int32_t kCannonGroup = 6;

// The primary pointer: touch 0 or the left mouse button.
bool pointerWentDown(const engine::Input& in) {
    return in.mouseDown(0) || (in.touchCount() > 0 && in.touch(0).phase == engine::TouchPhase::Began);
}
// A cancelled touch counts as a release too, otherwise a hold cut short by the system would go on
// firing. The touch count is tested before touch 0 is read.
bool pointerWentUp(const engine::Input& in) {
    if (in.mouseUp(0)) return true;
    if (in.touchCount() == 0) return false;
    const auto phase = in.touch(0).phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

}  // namespace

// The table holds its gun container by interface, so the cast also gives null when another
// implementation is installed.
QARV_GunContain* QARV_GunContain::Current() {
    QARV_GameContain* contain = QARV_GameContain::Instance();
    return contain ? dynamic_cast<QARV_GunContain*>(contain->m_gunContain.get()) : nullptr;
}

// The pool node is a child of the gun node. The attack hook is a static function with no container
// argument, so the newest container registers itself in the file-level pointer that the function
// reads.
QARV_GunContain::QARV_GunContain(QARV_FishMainLogic* mainLogic, QARV_FishUdpLogic* udpLogic, QARV_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    m_gunContain = engine::SceneObject::create("gunContain");
    m_gunPool = engine::SceneObject::create("gunPool", m_gunContain->transform());
    s_kindHooksGuns = this;
    QARV_FishKindHooks::attackedPos = &QARV_GunContain::GetAttackedPos;
}

QARV_GunContain::~QARV_GunContain() {
    Clear();
    // Only the registered container takes the hook down. If a second container is made before the
    // first one dies, the first leaves the second's registration in place.
    if (s_kindHooksGuns == this) {
        s_kindHooksGuns = nullptr;
        QARV_FishKindHooks::attackedPos = {};
    }
}

// May run more than once: guns and nodes are null after the first pass, so the destructor can
// follow an explicit call. Every normal gun gets Destroy while all of them still exist, and the
// scene nodes go last, the pool before its parent.
void QARV_GunContain::Clear() {
    for (auto& gun : m_arrGun)
        if (gun) gun->Destroy();
    for (auto& gun : m_arrGun) gun.reset();
    for (auto& gun : m_arrSpeGun) gun.reset();
    m_arrBSpeGun = {};
    m_endingSpeGuns.clear();
    if (m_gunPool) engine::destroy(m_gunPool.get());
    if (m_gunContain) engine::destroy(m_gunContain.get());
    m_gunPool = nullptr;
    m_gunContain = nullptr;
}

// With a camera missing, the positions stay as they were. Otherwise x and z come from the
// projection and only y is overwritten, which puts all four guns on one plane.
void QARV_GunContain::InitGunPos(engine::Camera* uiCamera, engine::Camera* gunCamera) {
    if (!uiCamera || !gunCamera) {
        logs().LogError("InitGunPos: camera missing");
        return;
    }
    m_gunCamera = gunCamera;
    const auto anchors = QARV_FishParam::g_vGunPos();
    for (size_t seat = 0; seat < 4; ++seat) {
        engine::Vector3 world = gunCamera->screenToWorldPoint(uiCamera->worldToScreenPoint(anchors[seat]));
        world.y = -97.5f;
        m_arrGunPos[seat] = world;
    }
}

QARV_PlayerNode* QARV_GunContain::GetSelfPlayer() {
    // The node is looked up until one is found and then kept; a null answer is simply asked for
    // again on the next call.
    if (!m_pSelfPlayer && fishMainLogic) m_pSelfPlayer = fishMainLogic->GetSelfNode();
    return m_pSelfPlayer;
}

IQARV_SeatGun* QARV_GunContain::Gun(int32_t seat) { return seatOk(seat) ? m_arrGun[size_t(seat)].get() : nullptr; }

IQARV_SeatGun* QARV_GunContain::OwnGun() { return Gun(QARV_TableItem::g_iServerPos); }

engine::Vector3 QARV_GunContain::GetAttackedPos(int32_t seat) {
    return s_kindHooksGuns ? s_kindHooksGuns->GetGunPosition(seat) : engine::Vector3{};
}

engine::Vector3 QARV_GunContain::GetGunPosition(int32_t iPos) {
    return seatOk(iPos) ? m_arrGunPos[size_t(iPos)] : engine::Vector3{};
}

// With no gun at the seat, angle and position are left untouched, so the caller should set them
// beforehand.
void QARV_GunContain::GetGunFirePointInfo(int32_t seat, float& angle, engine::Vector3& position) {
    if (IQARV_SeatGun* gun = Gun(seat)) gun->GetGunFirePointInfo(angle, position);
}

// Replaces whatever gun the seat had. The new gun enters the array only after Init and the pool
// hand-over succeed, so a throw leaves the seat empty, with the old gun already gone, and never
// holding a half-built one.
void QARV_GunContain::AddGun(int64_t betValue, int32_t serverSeat, int32_t displaySeat) {
    if (!seatOk(serverSeat)) {
        logs().LogError("AddGun: iServerPos=" + std::to_string(serverSeat) + " iDisplayPos=" +
                        std::to_string(displaySeat) + " error:iServerPos is out of range");
        return;
    }
    try {
        RemoveGun(serverSeat);
        std::unique_ptr<IQARV_SeatGun> gun = s_makeGun ? s_makeGun() : std::make_unique<QARV_AdvanceGun>();
        if (!gun) throw std::runtime_error("no gun made");
        // Set before Init, so the gun can already reach its container while it initialises.
        gun->gunContainer = this;
        gun->Init(betValue, serverSeat, displaySeat, m_gunContain.get());
        gun->SetAssetGunPool(m_gunPool.get());
        m_arrGun[size_t(serverSeat)] = std::move(gun);
    } catch (const std::exception& e) {
        logs().LogError("AddGun: iBetValue=" + std::to_string(betValue) + " iServerPos=" + std::to_string(serverSeat) +
                        " iDisplayPos=" + std::to_string(displaySeat) + " error:" + e.what());
    }
}

void QARV_GunContain::RemoveGun(int32_t seat) {
    IQARV_SeatGun* gun = Gun(seat);
    if (!gun) return;
    gun->Destroy();
    m_arrGun[size_t(seat)].reset();
}

void QARV_GunContain::AddGunStatus(int32_t seat, int32_t status) {
    IQARV_SeatGun* gun = Gun(seat);
    // A status the gun is already in is not added again.
    if (!gun || gun->InStatus(status)) return;
    gun->AddStatus(status);
}

void QARV_GunContain::RemoveGunStatus(int32_t seat, int32_t status) {
    if (IQARV_SeatGun* gun = Gun(seat)) gun->RemoveStatus(status);
}

// An exception from firing is logged and stops here, so it does not reach the caller.
void QARV_GunContain::GunShot(int32_t seat, bool special, int32_t virtualPos, uint8_t betMultiply) {
    IQARV_SeatGun* gun = Gun(seat);
    if (!gun) return;
    try {
        gun->Fire(special, virtualPos, betMultiply);
    } catch (const std::exception& e) {
        logs().LogError("GunShot: iPos=" + std::to_string(seat) + " bSpe=" + (special ? "True" : "False") +
                        " iVirtualPos=" + std::to_string(virtualPos) + " cBetMultiply=" + std::to_string(betMultiply) +
                        " error:" + e.what());
    }
}

// The sound and laser steps apply to the local player's seat only; the gun body is rebuilt for any
// seat. They come first because they need the outgoing weapon id, read from the player node before
// the change.
void QARV_GunContain::ChangeGun(int32_t seat, int32_t toWeaponId) {
    try {
        if (seat == QARV_TableItem::g_iServerPos) {
            IQARV_SeatGun* own = Gun(seat);
            QARV_PlayerNode* node = own ? own->playerNode() : nullptr;
            const int32_t weapon = node ? node->curWeaponId : 0;
            // The sound table has no entry past weapon 4 (the super wind
            // weapon is 5): such a weapon has no shot sound to stop.
            if (effects() && weapon >= 0 && weapon < int32_t(shotSoundNames.size()))
                effects()->StopEffect(shotSoundNames[size_t(weapon)], 0);
            // The weapon tested is the one being left, not toWeaponId: leaving weapon 1 keeps the
            // flag, leaving another clears it.
            if (node && weapon != 1) node->m_bPlayLaser = false;
            if (effects()) effects()->PlayEffectWithGroup("sounds@gun_change", kCannonGroup, false);
        }
        if (IQARV_SeatGun* gun = Gun(seat)) gun->ReInitGunBody(toWeaponId);
    } catch (const std::exception& e) {
        logs().LogError("ChangeGun: iPos=" + std::to_string(seat) + " toWeaponId=" + std::to_string(toWeaponId) +
                        " error:" + e.what());
    }
}

void QARV_GunContain::ChangeBet(int32_t seat, int64_t betValue) {
    if (IQARV_SeatGun* gun = Gun(seat)) gun->ChangeBet(betValue);
}

void QARV_GunContain::Update() {
    const int64_t now = IQARV_GunWorld::Get().NowMs();
    for (int32_t seat = 0; seat < 4; ++seat) {
        const size_t s = size_t(seat);
        // The stored time may lie in the future. A special gun taken at 0 ms stores 20000 and ends
        // once the clock passes 21500; one thrown at 5000 stores 5000 and ends after 6500.
        if (m_arrBSpeGun[s] && now - m_speGunTime[s] > kSpeGunEndMs) ChangeToNormalGun(seat);
        if (m_arrGun[s]) m_arrGun[s]->UtGun();
    }
    // Ended special guns are owned by this list alone, so erasing one here frees it.
    std::erase_if(m_endingSpeGuns, [](const auto& g) { return g->CurGunStatus() == QARV_GunBase::kStatusDestroyed; });
}

void QARV_GunContain::SetPauseFire(bool bIsPause) {
    // The cast skips empty seats and guns of other kinds.
    for (auto& gun : m_arrGun)
        if (auto* advance = dynamic_cast<QARV_AdvanceGun*>(gun.get())) advance->SetPauseFire(bIsPause);
}

// Puts a mine or nuclear gun in front of a seat's normal gun, which must exist. The normal gun is
// hidden rather than removed, so it keeps its state for ChangeToNormalGun. An unknown prop or a
// failed Init leaves it showing and the special flag false.
void QARV_GunContain::ChangeToSpeGun(int64_t iBetValue, bool, int32_t iPos, int32_t iDisplayPos, int32_t iPropId) {
    if (!Gun(iPos)) return;
    const size_t s = size_t(iPos);
    // Written before the occupancy check, so a second request is refused but still renews the time
    // of the special gun already there.
    m_speGunTime[s] = IQARV_GunWorld::Get().NowMs() + kSpeGunLifeMs;
    if (m_arrSpeGun[s]) {
        logs().LogError("m_arrSpeGun[iPos] != null");
        return;
    }
    std::unique_ptr<QARV_GunBase> spe;
    if (iPropId == kNuclearProp) spe = std::make_unique<QARV_Nuclear>();
    if (iPropId == kMineProp) spe = std::make_unique<QARV_Mine>();
    if (!spe) return;
    try {
        spe->gunContainer = this;
        spe->Init(iBetValue, iPos, iDisplayPos, m_gunContain.get());
        spe->SetAssetGunPool(m_gunPool.get());
    } catch (const std::exception& e) {
        logs().LogError("ChangeToSpeGun: iPos=" + std::to_string(iPos) + " error:" + e.what());
        return;
    }
    m_arrSpeGun[s] = std::move(spe);
    m_arrBSpeGun[s] = true;
    // Not null here: the first line of the method returned if the seat had no gun.
    m_arrGun[s]->Hide();
}

// Moving the special gun to the ending list empties its slot at once, so the seat can take a new
// one while the old is still leaving.
void QARV_GunContain::ChangeToNormalGun(int32_t iPos) {
    if (!seatOk(iPos)) return;
    const size_t s = size_t(iPos);
    if (m_arrSpeGun[s]) {
        m_arrSpeGun[s]->Destroy();
        // It finishes its slide before it goes.
        m_endingSpeGuns.push_back(std::move(m_arrSpeGun[s]));
    }
    if (m_arrGun[s]) m_arrGun[s]->Show();
    m_arrBSpeGun[s] = false;
}

void QARV_GunContain::ThrowMine(int32_t iPos) {
    if (!seatOk(iPos)) return;
    // The cast gives null both for an empty slot and for a special gun of another kind, so either
    // is ignored.
    auto* mine = dynamic_cast<QARV_Mine*>(m_arrSpeGun[size_t(iPos)].get());
    if (!mine) return;
    // Replaces the long life with the present time, so Update brings the normal gun back a little
    // over 1500 ms after the throw.
    m_speGunTime[size_t(iPos)] = IQARV_GunWorld::Get().NowMs();
    mine->DestroyGunBody();
    mine->PlayAni();
}

void QARV_GunContain::ThrowNuclear(int32_t iPos) {
    if (!seatOk(iPos)) return;
    auto* bomb = dynamic_cast<QARV_Nuclear*>(m_arrSpeGun[size_t(iPos)].get());
    if (!bomb) return;
    m_speGunTime[size_t(iPos)] = IQARV_GunWorld::Get().NowMs();
    // The bomb flies off first; it goes back to the pool when it has.
    bomb->LaunchCallBack({});
}

// BetLowered changes nothing, so m_bAutoChangeNearestBet, if set, stays and CheckInput judges
// again next frame. Other codes clear that flag. NoBet and FishLeaving also drop the locked fish,
// and the hold if input caused the judgement; only NoBet goes on to stop auto fire through the UI.
void QARV_GunContain::react(IQARV_SeatGun& gun, int32_t code, bool fromInput) {
    QARV_PlayerNode* node = gun.playerNode();
    if (code == QARV_AttackCode::BetLowered) return;
    if (node) node->m_bAutoChangeNearestBet = false;
    if (code != QARV_AttackCode::NoBet && code != QARV_AttackCode::FishLeaving) return;
    if (fromInput) m_bMouseHold = false;
    gun.ClearLockedFish(-1);
    if (code != QARV_AttackCode::NoBet) return;
    if (fromInput)
        callUI("CancelAuto", node, true);
    else
        callUI("SetAutoFire", node, false, 1);
}

void QARV_GunContain::CheckInput() {
    IQARV_SeatGun* gun = OwnGun();
    if (!gun) return;
    QARV_PlayerNode* node = gun->playerNode();
    const engine::Input& in = engine::Platform::current().input;
    if (pointerWentDown(in)) {
        callUI("OnMouseButtonDown");
        // A press on the UI starts no hold and skips the rest of this frame. The flag lasts until
        // release, so that release is not taken for a click on the table.
        if (s_pointerOverUi ? s_pointerOverUi() : QARV_GameContain::IsPointerOverGameObject()) {
            bPointerOver = true;
            return;
        }
        if (node) {
            if (node->bBlockBrokeUI) {
                logs().Log("CheckInput: bBlockBrokeUI cleared");
                node->bBlockBrokeUI = false;
            }
            node->m_bAutoFireFirst = false;
        }
        // No hold begins while the gun is waiting for a lock, so that press does not start
        // continuous fire.
        m_bMouseHold = !gun->CheckWaitForLock();
    }
    if (pointerWentUp(in)) {
        callUI("OnMouseButtonUp");
        m_bMouseHold = false;
        if (!bPointerOver) {
            // Mark 1 is set by every release that began on the table, mark 0 only while
            // multiRemainFrame is above zero.
            m_arrClickAttackMark[1] = true;
            if (node && node->multiRemainFrame > 0) m_arrClickAttackMark[0] = true;
        }
        bPointerOver = false;
    }
    // Checked after the pointer handling, so presses and releases are still tracked during a pause
    // and no stale hold remains when it ends.
    if (node && node->m_bIsPauseFire) return;
    const bool autoFire = node && node->m_bAutoFire();
    const bool lowered = node && node->m_bAutoChangeNearestBet;
    // A judgement needs at least one reason: a locked fish, a held pointer, auto fire, or a bet
    // change still pending from an earlier judgement.
    if (!gun->HasLockedFish() && !m_bMouseHold && !autoFire && !lowered) return;
    react(*gun, gun->JudgeAttack(), true);
}

// Judges one attack without needing a hold, lock or auto fire, though a pause still blocks it.
// Passing false to react leaves a pointer hold alone and makes NoBet call SetAutoFire instead of
// CancelAuto.
void QARV_GunContain::ExecSendOneShot() {
    logs().Log("ExecSendOneShot");
    IQARV_SeatGun* gun = OwnGun();
    if (!gun) return;
    QARV_PlayerNode* node = gun->playerNode();
    if (node && node->m_bIsPauseFire) return;
    react(*gun, gun->JudgeAttack(), false);
}
