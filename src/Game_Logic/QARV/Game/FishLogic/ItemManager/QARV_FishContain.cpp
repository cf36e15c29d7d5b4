/*
 * Turns queued creation records into fish, steps them every logic frame and answers searches over
 * the live ones. Update and FastUpdate take records from the game container, Create filters them,
 * and AddFishBase reuses an idle fish or makes a new one. Live fish sit in m_lisFishs in depth
 * order, which also decides which match a search returns. When a fish reaches FISH_DESTROY_STATUS,
 * StepLive removes it and TakeBack may keep it for reuse. Init must come before the first
 * creation, because it builds the layers that fish are attached to.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"

#include <algorithm>
#include <limits>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKinds.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishCollision.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraLayerManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_InvokeHelper.h"
#include "Game_Logic/QARV/Global/Util/QARV_ScreenProjection.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/RenderTexturePool.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace {

using FS = FishStatus;

LogManager& logs() { return *LogManager::getInst(); }
bool gameRunning() { return QARV_GlobalData::iFishGameState == 1; }

// Status alone decides: a fish that is dead, off the board or destroyed may still be in m_lisFishs
// until StepLive removes it.
bool alive(const QARV_FishBase* f) {
    const FS s = f->m_fishStatus;
    return s != FS::DEAD_FISH_STATUS && s != FS::FISH_OUT_BOARD_STATUS && s != FS::FISH_DESTROY_STATUS;
}

}  // namespace

QARV_FishContain::QARV_FishContain(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic,
                                   QARV_GameContain* gameContain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(gameContain) {
    m_fishContainObj = engine::SceneObject::create("fishContain");
    m_fishEffContainObj = engine::SceneObject::create("fishEffContainer");
    m_throwPoints = {engine::Vector3{0, -97.5f, 0.35f}, engine::Vector3{-1.25f, -97.5f, 1.35f},
                     engine::Vector3{1.25f, -97.5f, 1.35f}, engine::Vector3{1.25f, -97.5f, -1.35f},
                     engine::Vector3{-1.25f, -97.5f, -1.35f}};
    // The newest container wins. The hooks below go through m_instance instead of capturing this,
    // so they follow whichever container is current and give null when there is none.
    m_instance = this;
    QARV_FishBase::resMap.clear();
    // Death performances read the kill details of the container alive now.
    PlayableInstance::s_records.GetPerformFishInfo = [](int32_t mainId) {
        return m_instance ? m_instance->SharePerformFishInfo(mainId) : nullptr;
    };
    PlayableInstance::s_records.PopSpecialFishInfo = [](int32_t mainId) -> std::shared_ptr<SpecialFishInfo> {
        if (!m_instance) return nullptr;
        auto info = m_instance->PopSpecialFishInfo(mainId);
        return info ? std::make_shared<SpecialFishInfo>(std::move(*info)) : nullptr;
    };
}

QARV_FishContain::~QARV_FishContain() {
    // If a newer container has already taken over, its instance pointer and hooks must survive the
    // end of this one.
    if (m_instance == this) {
        m_instance = nullptr;
        PlayableInstance::s_records = {};
    }
    m_lisFishShouldOut.clear();
    for (auto& f : m_lisFishs)
        if (f) f->Destory();
    m_lisFishs.clear();
    m_dicIdleFishBase.clear();
    if (m_fishContainObj) engine::destroy(m_fishContainObj.get());
    if (m_fishEffContainObj) engine::destroy(m_fishEffContainObj.get());
}

void QARV_FishContain::Init() {
    fishCameraLayerManager = std::make_unique<FishCameraLayerManager>();
    m_lisFishContains.clear();
    // The order matters, as the layers are used by index: 0 carries the animation manager, 1 is
    // the parent of new fish, and AdjustPosition shifts each by its index.
    for (const char* name : {"Layer_Top", "Layer_Middle", "Layer_Bottom"}) {
        engine::SceneObject* layer = engine::SceneObject::create(name, m_fishContainObj->transform());
        layer->transform()->setLocalPosition({});
        m_lisFishContains.emplace_back(layer);
    }
    m_animManage = m_lisFishContains[0]->add<QARV_FishAnimManage>();
    m_animManage->Init();
    RenderTexturePool::Recreate();
}

engine::Task QARV_FishContain::StartInit() { co_await engine::nextFrame(); }

void QARV_FishContain::AdjustPosition() {
    // The offset grows with the index: the top layer stays at the origin, the middle one goes to
    // (0, -0.5, 0.3) and the bottom one to (0, -1, 0.6).
    for (size_t i = 0; i < m_lisFishContains.size(); ++i)
        if (engine::SceneObject* o = m_lisFishContains[i].get())
            o->transform()->setLocalPosition({0, -0.5f * static_cast<float>(i), 0.3f * static_cast<float>(i)});
}

// Empties the lists without calling Destory on the fish, which the destructor does for those still
// listed. The two root scene objects stay until then.
void QARV_FishContain::Dispose() {
    m_lisFishs.clear();
    m_dicIdleFishBase.clear();
    m_lisFishShouldOut.clear();
    m_lisFishContains.clear();
    defaultRotationDict.clear();
}

QARV_PlayerNode* QARV_FishContain::GetSelfPlayer() {
    // Looked up until a node is found, then kept for the life of this container.
    if (!m_pSelfPlayer && fishMainLogic) m_pSelfPlayer = fishMainLogic->GetSelfNode();
    return m_pSelfPlayer;
}

// The returned list is a member rebuilt on each call, so the next call overwrites what an earlier
// caller still holds. Its pointers do not keep the fish alive.
const std::vector<IQARV_TableFish*>* QARV_FishContain::GetFishs() {
    m_tableFishs.clear();
    m_tableFishs.reserve(m_lisFishs.size());
    for (const auto& f : m_lisFishs) m_tableFishs.push_back(f.get());
    return &m_tableFishs;
}

// ---------------------------------------------------------------- frame

void QARV_FishContain::Update() {
    if (m_bIsPauseUpdate) return;
    // Held to the end of the method so that creation and stepping run inside one projection frame.
    const QARV_ScreenProjection::Frame projections;
    if (gameContainer) {
        int32_t budget = 0;
        while (budget < 3) {
            std::shared_ptr<QARV_FishGeneralInfo> r = gameContainer->GetFishGeneral();
            if (!r) break;
            // Only types whose resMap entry is not 1 use up the budget of 3. With entries 1, 0, 0,
            // 1, 0, 0 in the queue, five records are taken and the sixth waits for the next frame.
            // A record that Create then refuses has still been charged.
            if (QARV_FishBase::resMap[r->iFishType] != 1) ++budget;
            Create(r);
        }
    }
    StepShouldOut();
    StepLive(false);
}

// Catches up without the creation budget and without regard to m_bIsPauseUpdate: the whole queue
// is emptied at once. Types for which IsOutFastUpdate holds are not stepped here.
void QARV_FishContain::FastUpdate() {
    const QARV_ScreenProjection::Frame projections;
    if (gameContainer)
        while (std::shared_ptr<QARV_FishGeneralInfo> r = gameContainer->GetFishGeneral()) Create(r);
    StepShouldOut();
    StepLive(true);
}

void QARV_FishContain::ResetAllOneFrameLock() {
    for (const auto& f : m_lisFishShouldOut)
        if (f) f->ResetAllOneFrameLock();
}

void QARV_FishContain::StepShouldOut() {
    for (size_t i = 0; i < m_lisFishShouldOut.size();) {
        FishPtr f = m_lisFishShouldOut[i];
        // Fish on their way out run several updates per frame, so they leave faster than the live
        // ones move. The status is looked at only after the whole batch.
        for (int32_t k = 0; k < QARV_GameGlobalParam::FAST_UPDATE_COUNT; ++k) f->Update();
        if (f->m_fishStatus == FS::FISH_DESTROY_STATUS)
            m_lisFishShouldOut.erase(m_lisFishShouldOut.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void QARV_FishContain::StepLive(bool fast) {
    for (size_t i = 0; i < m_lisFishs.size();) {
        // This copy keeps the fish alive while it is updated and taken out of the list.
        FishPtr f = m_lisFishs[i];
        if (fast && QARV_GameGlobalParam::IsOutFastUpdate(f->m_iFishType)) {
            ++i;
            continue;
        }
        f->Update();
        if (f->m_fishStatus == FS::FISH_DESTROY_STATUS) {
            TakeBack(f);
            m_lisFishs.erase(m_lisFishs.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void QARV_FishContain::TakeBack(const FishPtr& f) {
    // Only fish with guider type 0 are kept for reuse; others are released with their last
    // reference.
    if (f->m_iGuiderType == 0) m_dicIdleFishBase[f->m_iFishType].push_back(f);
}

// ---------------------------------------------------------------- creating

void QARV_FishContain::Create(const std::shared_ptr<QARV_FishGeneralInfo>& record) {
    if (!record) return;
    switch (record->iFishType) {
        // These types never become fish through a record, whatever the state of the game.
        case 16: case 32: case 82: case 120: case 2016: case 2032: case 2082: case 2120: return;
        default: break;
    }
    if (m_bShieldFish && IsShieldFish(record->iFishType)) return;
    AddFishBase(*record);
    // Handed back only after AddFishBase has finished reading it, because a returned record may be
    // filled again for another fish. This happens even when AddFishBase refused the fish.
    if (gameContainer) gameContainer->ReturnFishGeneral(record);
}

bool QARV_FishContain::HasLiveType(int32_t fishType) const {
    // Any status counts, so a dead fish that has not yet left the list still holds its type.
    return std::any_of(m_lisFishs.begin(), m_lisFishs.end(),
                       [fishType](const FishPtr& f) { return f->m_iFishType == fishType; });
}

// Null means that the request was refused up front. A non-null result does not prove that the fish
// is on the table: if SetFishInfo fails, the fish goes back to the idle list and is returned all
// the same.
QARV_FishBase* QARV_FishContain::AddFishBase(QARV_FishGeneralInfo& record) {
    if (!gameRunning() || m_bNeedStopFishCreate) return nullptr;
    const int32_t type = record.iFishType;
    // A 690 is refused while a 691 is listed, or when it would start too late in its course: frame
    // 1700 is still accepted, 1701 is not. The limits for 691 and 284 below work the same way.
    if (type == 690 && (HasLiveType(691) || record.iNowFrameIndex > 1700)) return nullptr;
    if (type == 691) {
        logs().LogError("BigSnakeNowFrame:" + std::to_string(record.iNowFrameIndex));
        if (record.iNowFrameIndex > 2200) return nullptr;
    }
    if (type == 284 && record.iNowFrameIndex > 1499) return nullptr;
    auto& idle = m_dicIdleFishBase[type];
    FishPtr fish;
    if (!idle.empty()) {
        // The fish that has been idle longest is reused first.
        fish = idle.front();
        idle.erase(idle.begin());
    } else {
        fish = GetFishClass(type);
    }
    engine::SceneObject* parent = m_lisFishContains.size() > 1 ? m_lisFishContains[1].get() : nullptr;
    if (fish->SetFishInfo(record, parent)) {
        m_lisFishs.push_back(fish);
        ReorderAndDepth();
        // Scaled only after SetFishInfo has succeeded, when the fish has been set up with its
        // body.
        if (QARV_GameGlobalParam::CheckIsMachineSpeFish(type))
            if (engine::Transform* body = fish->GetRootNode()) body->setLocalScale({0.8f, 0.8f, 0.8f});
    } else {
        if (engine::SceneObject* body = fish->m_pFishBodyInfo.get()) {
            if (gameContainer) gameContainer->ReturnGameObject(QARV_FishBase::GetFishPath(type), body, true);
            // The body now belongs to the game container again, so the idle fish must not keep
            // pointing at it.
            fish->m_pFishBodyInfo = nullptr;
        }
        m_dicIdleFishBase[type].push_back(fish);
    }
    return fish.get();
}

QARV_FishContain::FishPtr QARV_FishContain::GetFishClass(int32_t fishType) {
    return QARV_FishKinds::Select(fishType);
}

int32_t QARV_FishContain::GetFishOldLayer(int32_t fishType) {
    return QARV_FishWorld::profiles ? QARV_FishWorld::profiles->GetFishOldLayer(fishType) : 0;
}

int32_t QARV_FishContain::FishLayerCompKeySelect(QARV_FishBase* fish) {
    if (!fish) return 0;
    switch (fish->GetSwimLayer()) {
        // The extreme keys put Bottom and Top fish outside the usual range of order layers, so the
        // layer outweighs the order. A null fish sorts as order 0.
        case QARV_FishBase::FishLayer::Bottom: return -2147483647;
        case QARV_FishBase::FishLayer::Top: return 2147483646;
        default: return fish->GetFishOrderLayer();
    }
}

// Sorts by falling key and numbers the fish from 1. A Bottom fish, one of order 5 and a Top fish
// get depths 3, 2 and 1. This reorders m_lisFishs itself, so it must not run while a loop is
// walking that list.
void QARV_FishContain::ReorderAndDepth() {
    std::vector<std::pair<int32_t, FishPtr>> keyed;
    keyed.reserve(m_lisFishs.size());
    for (auto& f : m_lisFishs) keyed.emplace_back(FishLayerCompKeySelect(f.get()), f);
    // A stable sort keeps fish with equal keys in their present order, so they do not swap depths
    // whenever a new fish arrives.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        m_lisFishs[i] = keyed[i].second;
        m_lisFishs[i]->SetFishDepth(static_cast<int32_t>(i) + 1);
    }
}

// ---------------------------------------------------------------- finding

int32_t QARV_FishContain::getKeyId(const QARV_FishBase* fish) { return getKeyId(fish->m_iMainID, fish->m_iSubID); }

QARV_FishBase* QARV_FishContain::FindFish(int32_t mainId, int32_t subId) {
    QARV_FishBase* found = nullptr;
    for (auto& f : m_lisFishs)
        if (f->m_iMainID == mainId && f->m_iSubID == subId && f->IsNormalStatus()) found = f.get();
    return found;
}

// Searches by type, despite its name, and returns the last match.
QARV_FishBase* QARV_FishContain::FindFishById(int32_t fishType) {
    QARV_FishBase* found = nullptr;
    for (auto& f : m_lisFishs)
        if (f->m_iFishType == fishType && f->IsNormalStatus() &&
            static_cast<int64_t>(static_cast<float>(f->m_iExistFrames) - f->m_fNormalUtCountNum) > 20)
            found = f.get();
    return found;
}

QARV_FishBase* QARV_FishContain::GetFishByTypeOne(int32_t fishType) {
    // Takes the first match in depth order and ignores status, unlike FindFishById.
    for (auto& f : m_lisFishs)
        if (f->m_iFishType == fishType) return f.get();
    return nullptr;
}

std::vector<QARV_FishBase*> QARV_FishContain::GetFishByType(int32_t fishType) {
    std::vector<QARV_FishBase*> out;
    for (auto& f : m_lisFishs)
        if (f->m_iFishType == fishType) out.push_back(f.get());
    return out;
}

QARV_FishBase* QARV_FishContain::GetFishByMainIDAndType(int32_t mainId, int32_t fishType) {
    for (auto& f : m_lisFishs)
        if (f->m_iMainID == mainId && (fishType < 1 || f->m_iFishType == fishType)) return f.get();
    return nullptr;
}

std::vector<QARV_FishBase*> QARV_FishContain::GetAwardFishInScreenNoBoss() {
    std::vector<QARV_FishBase*> out;
    if (!QARV_FishWorld::profiles) return out;
    for (auto& f : m_lisFishs)
        if (QARV_FishWorld::profiles->IsAwardFish(f->m_iFishType)) out.push_back(f.get());
    return out;
}

std::vector<QARV_FishBase*> QARV_FishContain::GetGunBaseFish() {
    std::vector<QARV_FishBase*> out;
    for (auto& f : m_lisFishs)
        if (QARV_GameGlobalParam::IsGunBaseFish(f->m_iFishType)) out.push_back(f.get());
    return out;
}

std::vector<QARV_FishBase*> QARV_FishContain::GetPveSelectFish(int32_t skillId) {
    std::vector<QARV_FishBase*> out;
    for (auto& f : m_lisFishs)
        if (QARV_FishProfiles::IsPveSkillSelect(f->m_iFishType, skillId)) out.push_back(f.get());
    return out;
}

std::vector<QARV_FishBase*> QARV_FishContain::GetFishInScreenPointCircle(engine::Vector2 p) {
    std::vector<QARV_FishBase*> out;
    // Coordinates are cut to whole pixels, so 99.9 becomes 99.
    const QARV_CollisionPoint c{static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)};
    for (auto& f : m_lisFishs)
        if (QARV_FishCollision::PtInCircle(f->GetCollision(), c, 50)) out.push_back(f.get());
    return out;
}

int32_t QARV_FishContain::GetAliveFishCount() {
    return static_cast<int32_t>(std::count_if(m_lisFishs.begin(), m_lisFishs.end(), [](const FishPtr& f) { return alive(f.get()); }));
}

bool QARV_FishContain::checkHaveCanLockedFish() {
    return std::any_of(m_lisFishs.begin(), m_lisFishs.end(),
                       [](const FishPtr& f) { return QARV_GlobalMethod::checkCanLock(f->m_iFishType); });
}

bool QARV_FishContain::NotValidFishStatus(const QARV_FishBase* fish) { return !alive(fish); }

QARV_FishBase* QARV_FishContain::getFishUnderMouse() {
    // A side effect of the search: the player's fire pause is lifted even when no fish is found.
    if (QARV_PlayerNode* self = GetSelfPlayer()) self->m_bIsPauseFire = false;
    m_collisionFishsCache.clear();
    const QARV_ScreenProjection::Frame projections;
    const engine::Vector2 touch =
        QARV_FishContainHooks::pointerPosition ? QARV_FishContainHooks::pointerPosition() : engine::Vector2{};
    engine::Camera* fishCam = gameContainer ? gameContainer->m_fishCamera.get() : nullptr;
    engine::Camera* uiCam = QARV_GlobalData::values.uiMainCamera.get();
    // Scales with the screen width ratio: 60 pixels at a ratio of 1, 90 at 1.5.
    const float radius = 60 * QARV_FishParam::screenRatio().x;
    for (auto& f : m_lisFishs) {
        if (!f->IsNormalStatus()) continue;
        // Common fish are hit by distance from their projected aiming point; the others go through
        // the cheap box test before the exact bounds test. Without a fish camera, common fish
        // cannot be picked.
        if (QARV_GlobalMethod::IsCommonFish(f->m_iFishType)) {
            if (!fishCam) continue;
            const engine::Vector3 s = QARV_ScreenProjection::Project(*fishCam, f->GetAutoFirePosition());
            const float dx = s.x - touch.x, dy = s.y - touch.y;
            if (std::sqrt(dx * dx + dy * dy) < radius) m_collisionFishsCache.push_back(f.get());
        } else if (FarFromTouch(*f, touch, uiCam)) {
            continue;
        } else if (f->IsMouseInScreenBounds(uiCam, touch)) {
            m_collisionFishsCache.push_back(f.get());
        }
    }
    QARV_FishBase* best = nullptr;
    int32_t bestValue = 0;
    for (QARV_FishBase* f : m_collisionFishsCache) {
        int32_t v = GetExtraGold(f->m_iFishType);
        if (v < 1) v = f->m_iGold;
        // The most valuable fish under the pointer wins. On equal values the first stays, which is
        // the one with the smaller depth number.
        if (!best || v > bestValue) {
            best = f;
            bestValue = v;
        }
    }
    return best;
}

// True only when the fish is surely out of reach. False means undecided, so the caller must go on
// to the exact test.
bool QARV_FishContain::FarFromTouch(QARV_FishBase& f, engine::Vector2 touch, engine::Camera* uiCam) {
    // The outline of this logic frame went through the same camera; bodies move
    // far less than the slack between frames. Other statuses keep older outlines.
    if (!uiCam || uiCam != QARV_GlobalData::values.uiMainCamera.get()) return false;
    if (f.m_fishStatus != FS::NORMAL_FISH_STATUS && f.m_fishStatus != FS::ATTACK_FISH_STATUS) return false;
    const QARV_CollisionBox b = f.GetCollisionBox();
    if (b.empty()) return false;
    constexpr int32_t kSlack = 200;
    const int32_t x = static_cast<int32_t>(touch.x), y = static_cast<int32_t>(touch.y);
    // With minX 400, a touch at x 200 is still undecided and one at 199 is far.
    return x < b.minX - kSlack || x > b.maxX + kSlack || y < b.minY - kSlack || y > b.maxY + kSlack;
}

IQARV_TableFish* QARV_FishContain::FindNewLockFish() {
    if (!QARV_FishContainHooks::lockableTypes) return nullptr;
    // The order of the hook's list is the priority: the first type with a suitable fish wins,
    // whatever its value.
    for (int32_t type : QARV_FishContainHooks::lockableTypes())
        if (QARV_FishBase* f = FindFishById(type)) return f;
    return nullptr;
}

QARV_FishBase* QARV_FishContain::DefaultFindNewLockFish() {
    QARV_PlayerNode* self = GetSelfPlayer();
    QARV_FishBase* best = nullptr;
    // Starts far below zero so that a fish worth 0 can still be chosen.
    int32_t bestValue = -10000;
    for (auto& f : m_lisFishs) {
        const FS s = f->m_fishStatus;
        // Besides fish that are gone, those still entering the screen or in spasticity are left
        // out, as are those the player has already locked.
        if (!alive(f.get()) || s == FS::ENTER_SCREEN_STATUS || s == FS::SPASTICITY_FISH_STATUS) continue;
        if (self && std::find(self->lockedFish.begin(), self->lockedFish.end(), f.get()) != self->lockedFish.end())
            continue;
        const int32_t v = GetExtraGold(f->m_iFishType);
        // Equal values go to the later fish, the reverse of getFishUnderMouse.
        if (v >= bestValue) {
            bestValue = v;
            best = f.get();
        }
    }
    return best;
}

int32_t QARV_FishContain::GetExtraGold(int32_t fishType) {
    const int32_t hall = Bs_GlobalData::GetFishValueInfoByFishId(fishType, QARV_GlobalData::GAME_ID);
    int32_t result = 0;
    // A hall value of at least 1 wins. Otherwise the profile decides: maxScore 200 and score 30
    // give 200, maxScore 0 and score 30 give 30. With neither source the result is 0.
    if (hall >= 1) {
        result = hall;
    } else if (QARV_FishWorld::profiles) {
        QARV_FishConfig cfg;
        if (QARV_FishWorld::profiles->TryGetFishConfig(fishType, cfg)) result = cfg.maxScore >= 1 ? cfg.maxScore : cfg.score;
    }
    logs().Log("GetExtraGold type:" + std::to_string(fishType) + " hall:" + std::to_string(hall) +
               " value:" + std::to_string(result));
    return result;
}

int32_t QARV_FishContain::GetFishLockGold(int32_t fishType, int32_t gold, bool taskFlag) {
    const int32_t hall = Bs_GlobalData::GetFishValueInfoByFishId(fishType, QARV_GlobalData::GAME_ID);
    logs().Log("GetFishLockGold type:" + std::to_string(fishType) + " gold:" + std::to_string(gold) +
               " task:" + std::to_string(taskFlag) + " hall:" + std::to_string(hall));
    // Only the hall value counts, with 0 in place of anything below 1; gold and taskFlag go to the
    // log alone. Unlike GetExtraGold, it does not fall back on the profile.
    return hall >= 1 ? hall : 0;
}

void QARV_FishContain::SetDefaultRotationOfFishType(int32_t fishType, engine::Quaternion rotation) {
    // The first rotation stored for a type stays; later calls change nothing until Dispose empties
    // the table.
    defaultRotationDict.try_emplace(fishType, rotation);
}

engine::Quaternion QARV_FishContain::GetDefaultRotationOfFishType(int32_t fishType) const {
    auto it = defaultRotationDict.find(fishType);
    return it == defaultRotationDict.end() ? engine::Quaternion::identity() : it->second;
}
