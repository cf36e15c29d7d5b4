/*
 * Ties the parts of a running fish table together and drives them frame by frame. create builds
 * the containers, GameStart opens the frame hooks, and Clear takes everything down again.
 * onFixedStep asks the frame clock whether a logic frame is due and runs it through Next, while
 * onUpdate does the work of each rendered frame: guns, hooks, shot motion and effects. Around that
 * sit the queues of creation records, a pool of scene objects by asset key, and look-ups for fish
 * and guns. Most entry points return early once FishGameStop reports true.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/Mediator/QARV_MusicMediator.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_NetContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionOperator.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Global/Util/AddScreenMask.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiInput.h"

// Functions supplied from outside; each may be empty and is tested before use. Without the fish,
// gun and toll gate makers, create still returns a container but GameStart refuses to run it.
QARV_GameContain::Services QARV_GameContain::s_services;

namespace {

// GetGameObject logs no error for a missing asset whose key starts with this.
constexpr const char* kQuietMissingPrefix = "fish/fishgame/game/fish_panel/";

bool contains(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Counters that run while a table is idle must not overflow.
void bump(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

}  // namespace

QARV_GameContain::QARV_GameContain() = default;
QARV_GameContain::~QARV_GameContain() = default;

QARV_GameContain* QARV_GameContain::create(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic) {
    auto* go = engine::SceneObject::create("game_container");
    auto* c = go->add<QARV_GameContain>();
    c->fishMainLogic = mainLogic;
    c->fishUdpLogic = udpLogic;
    const Services& s = s_services;
    if (s.makeFishContain) c->m_fishContain = s.makeFishContain(*c);
    if (s.makeGunContain) c->m_gunContain = s.makeGunContain(*c);
    c->m_shotContain = std::make_unique<QARV_ShotContain>(mainLogic, udpLogic, c);
    c->m_netContain = std::make_unique<QARV_NetContain>(mainLogic, udpLogic, c);
    if (s.makeTollGate) c->m_fishTollGate = s.makeTollGate(*c);
    c->m_fishShotContain = std::make_unique<QARV_FishShotContain>(mainLogic, udpLogic, c);
    if (s.makeBgContain) c->m_bgContain = s.makeBgContain(*c);
    // Built last because it is given raw pointers to four of the containers made above.
    c->m_collisionOperator = std::make_unique<QARV_CollisionOperator>(
        c->m_shotContain.get(), c->m_fishContain.get(), c->m_netContain.get(), c->m_fishShotContain.get());
    // From here on Close can find this container; a later create replaces the entry.
    _self = c;
    return c;
}

// Acts on the container registered by the latest create and does nothing once that one has been
// cleared.
void QARV_GameContain::Close() {
    if (QARV_GameContain* c = _self.get()) c->Clear();
}

// Needs the six containers tested here; the background and the collision operator are optional. On
// false nothing has been changed, so the frame hooks stay idle.
bool QARV_GameContain::GameStart() {
    if (!m_fishContain || !m_gunContain || !m_shotContain || !m_netContain || !m_fishTollGate || !m_fishShotContain)
        return false;
    // Counts frames from this moment, leaving out the time between create and the start.
    m_frameClock.Start(GetNowTime());
    tableItem = fishMainLogic ? fishMainLogic->getTableItem() : nullptr;
    m_musicMediator =
        std::make_shared<QARV_MusicMediator>(tableItem, fishMainLogic ? fishMainLogic->GetSelfNode() : nullptr);
    m_bStart = true;
    return true;
}

// Takes the parts down in the reverse of the order in create, so the collision operator goes
// before the containers it points to.
void QARV_GameContain::Clear() {
    // Comes first so that a frame hook called from here on returns at once.
    m_bStart = false;
    m_musicMediator.reset();
    m_collisionOperator.reset();
    m_bgContain.reset();
    m_fishShotContain.reset();
    m_fishTollGate.reset();
    m_netContain.reset();
    m_shotContain.reset();
    m_gunContain.reset();
    m_fishContain.reset();
    ClearFishGeneral();
    ClearShotGeneral();
    ClearNetGeneral();
    ClearFishShotGeneral();
    ClearPropGeneral();
    ClearSupportGeneralInfo();
    // Runs after the containers are gone, so an object that one of them returns to the pool while
    // closing is destroyed as well.
    ClearAllGameObjectPool();
    m_laserBeamEffects.fill(nullptr);
    m_coinBackEffects = engine::Array<engine::Ref<QARV_CoinBack>>(4);
    tableItem = nullptr;
    OnUpdate = nullptr;
    m_renderUpdates.clear();
    // Another container may have registered itself since, and its entry must survive this one's
    // end.
    if (_self.get() == this) _self = nullptr;
}

// After Close the entry is already empty, so the teardown is not run a second time; a container
// replaced by a later create is not cleared here either.
void QARV_GameContain::onDestroy() {
    if (_self.get() == this) Clear();
}

// Real time in whole milliseconds, with the fraction cut off: 1.2345 seconds gives 1234.
int64_t QARV_GameContain::GetNowTime() {
    return engine::truncToInt64(engine::Time::realtimeSinceStartupAsDouble() * 1000.0);
}

// Null when no service is set, so callers test the result.
IQARV_EffectManager* QARV_GameContain::effectManager() const {
    return s_services.effectManager ? s_services.effectManager() : nullptr;
}

void QARV_GameContain::callGameUI(const std::string& name, const std::vector<engine::Value>& args) const {
    if (s_services.callGameUI) s_services.callGameUI(name, args);
}

// ---- frame ----

void QARV_GameContain::onFixedStep() {
    // FishGameStop and m_bStart guard both frame hooks, so nothing moves before GameStart or after
    // Clear.
    if (FishGameStop() || !m_bStart) return;
    if (tableItem && tableItem->m_screenStatus == QARV_TollGateStatus::ALL_FISH_LEAVE && m_IsNeedFastUpdate &&
        m_fishContain) {
        // While the fish leave, Next does not update them; this loop moves them instead, several
        // steps per fixed step and without waiting for the frame clock. The lock flag is up only
        // for the length of the loop, and the fish's own locks are reset before it.
        m_iOneFrameLock = true;
        m_fishContain->ResetAllOneFrameLock();
        for (int32_t i = 0; i < kFastStepsPerFixedStep; ++i) m_fishContain->FastUpdate();
        m_iOneFrameLock = false;
    }
    // At most one logic frame runs per fixed step, and only when the clock says one is due.
    if (m_frameClock.Step(GetNowTime())) Next();
}

void QARV_GameContain::onUpdate() {
    if (FishGameStop() || !m_bStart) return;
    if (m_gunContain) {
        m_gunContain->Update();
        m_gunContain->CheckInput();
    }
    if (OnUpdate) {
        // A failing script hook must not stop the shots' motion.
        try {
            OnUpdate();
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("QARV_GameContain.OnUpdate failed: ") + e.what());
        }
    }
    if (!m_renderUpdates.empty()) {
        // Handlers may add or remove handlers: removed ones are blanked and
        // dropped after the walk; added ones run from the next frame.
        m_bWalkingRenderUpdates = true;
        const size_t n = m_renderUpdates.size();
        for (size_t i = 0; i < n; ++i) {
            // Calls a copy, because the handler may remove itself, which blanks the stored
            // function, or add another, which can reallocate the vector while it runs.
            std::function<void()> fn = m_renderUpdates[i].second;
            if (fn) fn();
        }
        m_bWalkingRenderUpdates = false;
        std::erase_if(m_renderUpdates, [](const auto& h) { return h.first == nullptr; });
    }
    // Shots move by the rendered frame's elapsed time here, in addition to their logic step in
    // Next.
    if (m_shotContain) m_shotContain->MonoUpdate(engine::Time::deltaTime());
    if (auto* e = effectManager()) e->Ut20Millic();
}

// Keeps one handler per owner, a new one replacing the old. The owner must not be null, since null
// marks a blanked entry that is dropped at the end of a walk.
void QARV_GameContain::AddRenderUpdate(const void* owner, std::function<void()> handler) {
    RemoveRenderUpdate(owner);
    m_renderUpdates.emplace_back(owner, std::move(handler));
}

void QARV_GameContain::RemoveRenderUpdate(const void* owner) {
    if (!owner) return;
    if (!m_bWalkingRenderUpdates) {
        std::erase_if(m_renderUpdates, [owner](const auto& h) { return h.first == owner; });
        return;
    }
    // Blanking instead of erasing keeps the positions and the count used by the walk in onUpdate
    // valid.
    for (auto& h : m_renderUpdates)
        if (h.first == owner) h = {nullptr, nullptr};
}

// Runs one logic frame. The order matters: the table goes first, since its status decides whether
// fish move, and collisions come after the containers have updated. It tests FishGameStop itself
// because SkipFrame calls it directly, and the stop may come between two skipped frames.
void QARV_GameContain::Next() {
    if (FishGameStop()) return;
    if (tableItem) tableItem->Update();
    if (m_shotContain) m_shotContain->Update();
    if (m_netContain) m_netContain->Update();
    // Read after the table's update, so a change to or from the leaving state takes effect in this
    // same frame.
    const bool fishLeave = tableItem && tableItem->m_screenStatus == QARV_TollGateStatus::ALL_FISH_LEAVE;
    if (m_fishContain && !fishLeave) m_fishContain->Update();
    if (m_fishTollGate) m_fishTollGate->Update();
    // Drains the fish-shot queue, so records added by the steps above become shots within this
    // frame.
    if (m_fishShotContain) m_fishShotContain->Update();
    if (m_bgContain) m_bgContain->Update();
    if (m_collisionOperator) m_collisionOperator->UtCollisionOperate();
    if (auto* e = effectManager()) e->Ut50Millic();
    JudgeContainFish();
}

// Catches up by running logic frames back to back. A negative count runs none, and one above
// kMaxSkipFrame is cut to it with a warning, which bounds the time spent in one call.
void QARV_GameContain::SkipFrame(int32_t iSkipFrame) {
    int32_t n = std::max(iSkipFrame, 0);
    if (n > kMaxSkipFrame) {
        LogManager::getInst()->LogWarning("QARV_GameContain.SkipFrame: " + std::to_string(iSkipFrame) +
                                          " frames asked, " + std::to_string(kMaxSkipFrame) + " run");
        n = kMaxSkipFrame;
    }
    for (int32_t i = 0; i < n; ++i) Next();
    // Times later steps from the end of the skip, so the time before it is not counted on top of
    // the frames just run.
    m_frameClock.Start(GetNowTime());
}

// Watches for a table that stays empty. Each branch clears the other's counter, so both count
// consecutive frames only. Without a fish list neither counter moves.
void QARV_GameContain::JudgeContainFish() {
    const auto* fishs = GetFishs();
    if (!fishs) return;
    const std::string where = m_fishTollGate ? " tollGate:" + std::to_string(m_fishTollGate->TollGateId()) +
                                                   " frame:" + std::to_string(m_fishTollGate->FrameIndex())
                                             : std::string(" no toll gate");
    if (fishs->empty()) {
        m_iNormalThresholdCounter = 0;
        bump(m_iThresholdCounter);
        // A threshold below 1 turns the check off. With 3, the third empty frame in a row reports
        // the disconnect; the counter then restarts, so a table that stays empty reports again
        // three frames later.
        if (m_iThresholdFrame >= 1 && m_iThresholdCounter >= m_iThresholdFrame) {
            m_iThresholdCounter = 0;
            LogManager::getInst()->LogError("QARV_GameContain: no fish for too long," + where);
            CMsgBox::showWithKey("base.msgbox.connect.off");
            SoundManager::UnmuteAllGroups();
            if (s_services.forceStopBossMusic) s_services.forceStopBossMusic();
            callGameUI("OnDisconnect", {});
        }
        return;
    }
    m_iThresholdCounter = 0;
    bump(m_iNormalThresholdCounter);
    // Writes a periodic status line: with a threshold of 200, one for every 200 frames in a row
    // that have fish.
    if (m_iNormalThresholdCounter >= m_iNormalThresholdFrame) {
        m_iNormalThresholdCounter = 0;
        LogManager::getInst()->Log("QARV_GameContain: fish " + std::to_string(fishs->size()) + "," + where);
    }
}

// ---- creation queues ----

void QARV_GameContain::AddFishGeneral(std::shared_ptr<QARV_FishGeneralInfo> info, QARV_FishGeneralType generalType) {
    if (!info || FishGameStop()) return;
    // Converted in place before the tests, so the type lists below are compared with client types
    // and the queued record carries one too.
    info->iFishType = QARV_GlobalMethod::GET_CLIENT_FISH_TYPE(info->iFishType);
    // Asked from fishMainLogic because the tableItem member is not filled until GameStart.
    QARV_TableItem* table = fishMainLogic ? fishMainLogic->getTableItem() : nullptr;
    if (generalType != QARV_FishGeneralType::SPECIAL && table) {
        const int32_t id = info->iMainID;
        // Listed types with a main id up to 99999 pass only if the id is a multiple of the
        // coefficient: with 3, id 6 is queued and id 7 dropped. A coefficient of 0 lets only id 0
        // through, which also avoids dividing by zero.
        if (contains(table->m_lisGlobalPlayerNumFishType, info->iFishType) && id <= 99999) {
            const int32_t coef = table->m_iCurInfluenceCoefficient;
            // -1 divides everything (and INT32_MIN % -1 must not be computed).
            const bool multiple = coef == 0 ? id == 0 : (coef == -1 || id % coef == 0);
            if (!multiple) return;
        }
        // Uses the same bound as above, so main ids from 100000 up escape both rules.
        if (contains(table->m_lisForbidRandSwitchFishType, info->iFishType) && id < 100000) return;
    }
    m_queFishGenerals.Add(std::move(info));
}

void QARV_GameContain::AddFishShotGeneralInfo(std::shared_ptr<QARV_FishShotGeneralInfo> r) {
    if (!r || FishGameStop()) return;
    LogManager::getInst()->Log("AddFishShotGeneralInfo fishType:" + std::to_string(r->iFishType) +
                               " mainId:" + std::to_string(r->iMainID) + " subId:" + std::to_string(r->iSubID));
    // Has to follow the log line, since r is empty after the move.
    m_queFishShotGenerals.Add(std::move(r));
}

// Queues the record of a child shot made by a split. The caller gives seat, angle, position, bet
// and locked fish; skill type and body type are fixed here.
void QARV_GameContain::AddSplitChildShotGeneral(int32_t iShotID, int32_t iLockedMainId, int32_t iLockedSubId,
                                                float fAngle, int32_t iPos, engine::Vector3 vPosition,
                                                int64_t iBetValue, int32_t iVirtualPos) {
    auto r = GetIdleShotGeneral();
    r->iShotID = iShotID;
    r->iPos = iPos;
    r->fAngle = fAngle;
    r->iBetValue = iBetValue;
    r->iVirtualPos = iVirtualPos;
    r->position = vPosition;
    r->iLockedMainId = iLockedMainId;
    r->iLockedSubId = iLockedSubId;
    // Written although zero, so the result does not depend on the state in which the idle record
    // was handed out.
    r->uiExtraData = 0;
    r->iLockedTarget = 0;
    r->shotSkillType = QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT2;
    r->iShotBodyType = 5;
    AddShotGeneral(std::move(r));
}

// ---- object pool ----

engine::SceneObject* QARV_GameContain::GetGameObject(const std::string& key) {
    auto& queue = m_dicGOPool[key];
    while (!queue.empty()) {
        engine::Ref<engine::SceneObject> pooled = queue.front();
        queue.pop_front();
        if (pooled) return pooled.get();  // one destroyed behind the pool's back is dropped
    }
    std::shared_ptr<engine::Asset> asset = s_services.loadAsset ? s_services.loadAsset(key) : nullptr;
    if (!asset) {
        if (!key.starts_with(kQuietMissingPrefix))
            LogManager::getInst()->LogError("QARV_GameContain.GetGameObject: no asset " + key);
        return nullptr;
    }
    // The asset may be of another kind; the cast then gives null and the key is reported as not
    // being a scene object.
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    engine::SceneObject* go = tmpl ? engine::instantiateTemplate(*tmpl) : nullptr;
    if (!go) {
        LogManager::getInst()->LogError("QARV_GameContain.GetGameObject: not a scene object " + key);
        return nullptr;
    }
    return go;
}

// Puts an object back under the key it was fetched with. Duplicates are not detected, so each
// object must be returned once, or two callers would be given the same one. A null object is
// ignored.
void QARV_GameContain::ReturnGameObject(const std::string& key, engine::SceneObject* go, bool isHide) {
    auto& queue = m_dicGOPool[key];
    if (!go) return;
    if (isHide) go->setActive(false);
    queue.emplace_back(go);
}

// Tests for emptiness as well, because a fetch leaves an empty queue behind for its key. An object
// destroyed while pooled still counts here.
bool QARV_GameContain::HasPooledObject(const std::string& key) const {
    auto it = m_dicGOPool.find(key);
    return it != m_dicGOPool.end() && !it->second.empty();
}

void QARV_GameContain::ClearGameObjectPoolByKey(const std::string& key, bool directDestroy) {
    auto it = m_dicGOPool.find(key);
    if (it == m_dicGOPool.end()) return;
    for (auto& ref : it->second) {
        if (!ref) continue;
        if (directDestroy)
            engine::destroyNow(ref.get());
        else
            engine::destroy(ref.get());
    }
    // Empties the queue but leaves the key, which lets ClearAllGameObjectPool call this while it
    // walks the map.
    it->second.clear();
}

void QARV_GameContain::ClearAllGameObjectPool() {
    for (auto& [key, queue] : m_dicGOPool) ClearGameObjectPoolByKey(key, false);
}

// ---- look-ups and seats ----

const std::vector<IQARV_TableFish*>* QARV_GameContain::GetFishs() {
    return m_fishContain ? m_fishContain->GetFishs() : nullptr;
}

// Searches the list in order and needs type, main id and sub id to match together. Null when there
// is no such fish or no fish container.
IQARV_TableFish* QARV_GameContain::GetFishInfo(int32_t iFishType, int32_t iMainID, int32_t iSubID) {
    const auto* fishs = GetFishs();
    if (!fishs) return nullptr;
    for (IQARV_TableFish* f : *fishs)
        if (f && f->GetFishType() == iFishType && f->GetFishMainID() == iMainID && f->GetFishSubID() == iSubID)
            return f;
    return nullptr;
}

// Seats run from 0 to 3; outside that range the gun container is not asked.
IQARV_Gun* QARV_GameContain::GetGunInfo(int32_t iPos) {
    if (!m_gunContain || iPos < 0 || iPos > 3) return nullptr;
    return m_gunContain->GetGun(iPos);
}

// Translates a place on screen into a server seat: if the node of seat 2 has displayPos 0, asking
// for 0 returns the gun of seat 2.
IQARV_Gun* QARV_GameContain::GetGunInfoByDisplayPos(int32_t displayPos) {
    if (!fishMainLogic) return nullptr;
    for (int32_t seat = 0; seat < 4; ++seat) {
        IQARV_Gun* gun = GetGunInfo(seat);
        QARV_PlayerNode* node = fishMainLogic->getPlayerNodeByServerIndex(seat);
        if (gun && node && node->displayPos == displayPos) return gun;
    }
    return nullptr;
}

void QARV_GameContain::SetGunVisible(int32_t iPos, bool visible) {
    if (IQARV_Gun* gun = GetGunInfo(iPos)) gun->SetVisible(visible);
}

// The zero vector stands in when there is no gun container; unlike GetGunInfo, the seat is passed
// on without a range test.
engine::Vector3 QARV_GameContain::GetGunPosition(int32_t iPos) {
    return m_gunContain ? m_gunContain->GetGunPosition(iPos) : engine::Vector3{};
}

// Without a gun container both outputs keep the caller's values, so set them beforehand.
void QARV_GameContain::GetGunFirePointInfo(int32_t iPos, float& fAngle, engine::Vector3& vPos) {
    if (m_gunContain) m_gunContain->GetGunFirePointInfo(iPos, fAngle, vPos);
}

void QARV_GameContain::SetChangeGunState(bool bCanChangeGunState) {
    QARV_PlayerNode* self = fishMainLogic ? fishMainLogic->GetSelfNode() : nullptr;
    if (self) self->bCanChangeGun = bCanChangeGunState;
}

// False also when the player's own node is not there.
bool QARV_GameContain::JudgeCanChangeGun() {
    QARV_PlayerNode* self = fishMainLogic ? fishMainLogic->GetSelfNode() : nullptr;
    return self && self->bCanChangeGun;
}

bool QARV_GameContain::IsPointerOverGameObject() { return engine::UiInput::current().isPointerOverUi(); }

// ---- fish death and table effects ----

void QARV_GameContain::OnFishDead(const QARV_FishDeadInfo& deadInfo, int32_t delay, int32_t deadPos) {
    if (FishGameStop()) return;
    if (IQARV_TableFish* fish = deadInfo.fish) {
        // A negative deadPos means that no position is given.
        if (deadPos >= 0) fish->SetDeadPos(deadPos);
        if (!QARV_GameGlobalParam::IsLdFish(fish->GetFishType())) {
            fish->Dead(true, 0, delay);
            NotifyFishOutBoard(fish);
        }
    } else {
        LogManager::getInst()->LogError("QARV_GameContain.OnFishDead: no fish");
    }
    if (auto* e = effectManager()) e->OnFishDead(deadInfo, delay);
}

// Differs from OnFishDead in that it kills without the IsLdFish test, does not call the effect
// manager and stops when the fish is missing.
void QARV_GameContain::OnBombFishDead(const QARV_FishDeadInfo& deadInfo, int32_t delay, int32_t deadPos) {
    if (FishGameStop()) return;
    IQARV_TableFish* fish = deadInfo.fish;
    if (!fish) {
        LogManager::getInst()->LogError("QARV_GameContain.OnBombFishDead: no fish");
        return;
    }
    fish->Dead(true, 0, delay);
    if (deadPos >= 0) fish->SetDeadPos(deadPos);
    NotifyFishOutBoard(fish);
}

// Releases the gun locks on a fish that is leaving play; the null tests here are what releaseLocks
// relies on.
void QARV_GameContain::NotifyFishOutBoard(IQARV_TableFish* fish) {
    if (FishGameStop() || !fish || !fishMainLogic) return;
    releaseLocks(fish);
}

// Walks four seats with three lock slots each, continuing after a match because several slots may
// hold the same fish. Other players' locks are just cleared; the player's own depend on auto fire.
void QARV_GameContain::releaseLocks(IQARV_TableFish* fish) {
    QARV_PlayerNode* self = fishMainLogic->GetSelfNode();
    for (int32_t seat = 0; seat < 4; ++seat) {
        QARV_PlayerNode* node = fishMainLogic->getPlayerNodeByClientIndex(seat);
        if (!node || node->IsNormalGun()) continue;
        for (int32_t slot = 0; slot < 3; ++slot) {
            if (node->lockedFish[static_cast<size_t>(slot)] != fish) continue;
            // The loop counts client seats while guns are looked up by cTableNumExtra, so the loop
            // index must not be used here.
            IQARV_Gun* gun = GetGunInfo(node->cTableNumExtra);
            if (node != self) {
                if (gun) gun->ClearLockedFish(slot);
            } else if (node->m_bAutoFire()) {
                // Auto fire moves on to another fish, and pauses when there is none to lock or no
                // gun.
                IQARV_TableFish* next = m_fishContain ? m_fishContain->FindNewLockFish() : nullptr;
                if (next && gun)
                    gun->SetLockedFish(slot, next);
                else
                    node->m_bIsPauseFire = true;
            } else {
                // Indexes the beam array directly from 0, unlike the argument of
                // StopLaserBeamEffect; the range test guards the access.
                const int32_t d = node->displayPos;
                if (node->IsLaserGun() && d >= 0 && d < 4 && m_laserBeamEffects[static_cast<size_t>(d)])
                    m_laserBeamEffects[static_cast<size_t>(d)]->Stop1(node, true);
                callGameUI("SetGunEffectShot", {engine::Value(false)});
                if (gun) gun->ClearLockedFish(slot);
            }
        }
    }
}

// Gives the toll gate and the fish now on the table the same number of frames, so both are held
// equally long.
void QARV_GameContain::FrozenTollGate(int32_t remainFrames) {
    if (FishGameStop()) return;
    if (m_fishTollGate) m_fishTollGate->SetFrozenFrame(remainFrames);
    if (const auto* fishs = GetFishs())
        for (IQARV_TableFish* f : *fishs)
            if (f) f->Frozen(remainFrames);
}

void QARV_GameContain::StopLaserBeamEffect(int32_t cPos) {
    // cPos counts from 1: 1 selects beam 0, while 0 gives -1 and is refused.
    const int32_t index = cPos - 1;
    if (index < 0 || index >= static_cast<int32_t>(m_laserBeamEffects.size())) return;
    IQARV_LaserBeamEffect* effect = m_laserBeamEffects[static_cast<size_t>(index)];
    if (!effect) return;
    effect->Stop2(index);
    callGameUI("SetLaserEffectShot", {});
}

void QARV_GameContain::ShowAddScreenMask() {
    if (FishGameStop()) return;
    if (Common::Util::AddScreenMask* mask = m_pAddScreenMask.get()) mask->Show();
}

// Has no FishGameStop test, unlike showing, so a mask still up when the game stops can be taken
// down.
void QARV_GameContain::HideAddScreenMask() {
    if (Common::Util::AddScreenMask* mask = m_pAddScreenMask.get()) mask->Hide();
}
