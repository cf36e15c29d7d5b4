/*
 * Builds, loads, runs and tears down one fishing table. The parts are made in create, Initialize
 * starts the loading task that ends in the callback, and the fixed step does nothing until
 * GameStart has set m_bStart. Wall-clock time then paces the fast step for shots and the full
 * logic frame in Next, which updates the parts in a fixed order and ends with the check for an
 * empty table. Clear and Close end the run and free the shared instance slot.
 */
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"

#include <algorithm>
#include <chrono>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/By/Data/By_DataLoad.h"
#include "Game_Logic/By/Data/By_FishLineupUtil.h"
#include "Game_Logic/By/Data/By_FishRandSwatchUtil.h"
#include "Game_Logic/By/Data/By_FishScriptUtil.h"
#include "Game_Logic/By/Data/By_FishTollGateUtil.h"
#include "Game_Logic/By/Data/By_FishTrackUtil.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/Collision/By_CollisionOperator.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishShotContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_NetContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_ShotContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_SupportContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameFishData.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/FishShared/FishBodyPool.h"
#include "Game_Logic/FishShared/FishLogicClock.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiInput.h"

By_GameContain::Services By_GameContain::s_services;

// The default has nothing to prepare and waits for nothing, so _loadRes can await it on an effect
// manager that does not override it.
engine::Task IBy_EffectManager::PreInitEff() { co_return; }

namespace {

// Falls back to a plain T when the maker is unset and also when it returns null, so create leaves
// no part pointer empty. T itself must therefore be default-constructible, not abstract.
template <class T>
std::unique_ptr<T> make(const engine::Hook<std::unique_ptr<T>(By_GameContain&)>& maker, By_GameContain& c) {
    std::unique_ptr<T> part = maker ? maker(c) : nullptr;
    return part ? std::move(part) : std::make_unique<T>();
}

bool contains(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Null when no object has this path or the object has no camera; the camera reference is then
// simply empty.
engine::Camera* cameraAt(const char* path) {
    engine::SceneObject* go = engine::SceneObject::find(path);
    return go ? go->get<engine::Camera>() : nullptr;
}

}  // namespace

By_GameContain::By_GameContain() = default;

By_GameContain::~By_GameContain() {
    // The slot is freed only if it still points here, so the late destruction of an old table
    // cannot unregister a newer one.
    if (_self.get() == this) _self = {};
}

// A tick is 100 ns, so 10,000 of them make one millisecond.
int64_t By_GameContain::GetNowTime() { return engine::WallClock::utcTicks() / 10000; }

IBy_EffectManager* By_GameContain::effectManager() {
    return s_services.effectManager ? s_services.effectManager() : nullptr;
}

By_GameContain* By_GameContain::create(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic) {
    auto* go = engine::SceneObject::create("game_container");
    auto* self = go->add<By_GameContain>();
    self->fishMainLogic = mainLogic;
    self->fishUdpLogic = udpLogic;
    // The parts are built one after another, so a constructor that looks into the container finds
    // the later ones still null.
    self->m_fishContain = std::make_unique<By_FishContain>(mainLogic, udpLogic, self);
    self->m_gunContain = make(s_services.makeGunContain, *self);
    self->m_shotContain = make(s_services.makeShotContain, *self);
    self->m_netContain = make(s_services.makeNetContain, *self);
    self->m_fishTollGate = std::make_unique<By_FishTollGate>(mainLogic, udpLogic, self);
    self->m_fishShotContain = make(s_services.makeFishShotContain, *self);
    self->m_supportContain = make(s_services.makeSupportContain, *self);
    self->m_bgContain = make(s_services.makeBgContain, *self);
    self->m_collisionOperator = make(s_services.makeCollisionOperator, *self);
    // Registered last: a part that calls Instance() while it is being built gets the previous
    // table or null, and has to use the container passed to it.
    _self = engine::Ref<By_GameContain>(self);
    return self;
}

void By_GameContain::Close() {
    // Clear empties the slot itself when the live table is the registered one; without a live
    // table only the assignment below has work to do.
    if (By_GameContain* live = _self.get()) live->Clear();
    _self = {};
}

void By_GameContain::Clear() {
    // The frozen-sea overlay is this table's: the next one starts without a freeze shown.
    By_GameFishData::ResetOverlay();
    // Fish, shots and guns are dropped here in this order, with Release and Clear called while
    // their containers still exist. The remaining parts are owned members and go when this
    // component is destroyed.
    m_fishContain.reset();
    if (m_shotContain) m_shotContain->Release();
    m_shotContain.reset();
    if (m_gunContain) m_gunContain->Clear();
    m_gunContain.reset();
    // With the flag down, a further onFixedStep or onUpdate returns before it reaches the parts
    // released above.
    m_bStart = false;
    if (_self.get() == this) _self = {};
    engine::destroy(sceneObject());
}

// The callback runs at the very end of _loadRes, and not at all when a data set fails to load.
void By_GameContain::Initialize(std::function<void()> callBack) {
    _initCallBack = std::move(callBack);
    startTask(_loadRes());
}

bool By_GameContain::GameStart() {
    // Seven parts are required, so a start after Clear is refused. The background and the
    // collision pass are not tested, and Next skips them when they are null.
    if (!m_fishContain || !m_gunContain || !m_shotContain || !m_netContain || !m_fishShotContain ||
        !m_supportContain || !m_fishTollGate)
        return false;
    // Both clocks start from now, so the time spent on loading does not count as logic time to
    // catch up with.
    m_iLastTime = m_iFastLastTime = GetNowTime();
    // Borrowed, not owned. It is null when there is no main logic or the table item is of another
    // type; the fish filters are then off and the table never counts as being left by its fish.
    tableItem = fishMainLogic ? dynamic_cast<By_TableItem*>(fishMainLogic->getTableItem().get()) : nullptr;
    m_bStart = true;
    return true;
}

bool By_GameContain::allFishLeave() const {
    return tableItem && tableItem->m_screenStatus == By_TollGateStatus::ALL_FISH_LEAVE;
}

void By_GameContain::onFixedStep() {
    if (!m_bStart) return;
    // While the fish leave, they are updated here and skipped in Next, so their pace follows the
    // fixed step and not the logic frame. Ten fixed steps give 60 fish updates, however many logic
    // frames run in them, and guns, shots and the stage keep their normal speed.
    if (allFishLeave() && m_fishContain)
        for (int32_t i = 0; i < kLeaveUpdatesPerStep; ++i) m_fishContain->Update();
    fish_clock::StepLogicClocks(*this, GetNowTime(), kFastMs, kFrameMs);
}

void By_GameContain::onUpdate() {
    if (m_bStart && m_gunContain) m_gunContain->CheckControl();
}

void By_GameContain::FastNext() {
    if (m_shotContain) m_shotContain->FastUpdate();
}

// The order of the parts matters. Fish and stage run before the fish shots, so a fish-shot record
// they queue is picked up in the same frame by By_FishShotContain. The collision pass follows the
// updates of shots, nets and fish, and so works on this frame's state.
void By_GameContain::Next() {
    // A steady clock measures the duration, since the wall clock used for pacing can be set back
    // or forward.
    const auto started = std::chrono::steady_clock::now();
    if (tableItem) tableItem->Update();
    if (m_shotContain) m_shotContain->Update();
    if (m_netContain) m_netContain->Update();
    if (m_fishContain && !allFishLeave()) m_fishContain->Update();
    if (m_gunContain) m_gunContain->Update();
    if (m_fishTollGate) m_fishTollGate->Update();
    if (m_fishShotContain) m_fishShotContain->Update();
    if (m_bgContain) m_bgContain->Update();
    if (m_collisionOperator) m_collisionOperator->UtCollisionOperate();
    if (IBy_EffectManager* effects = effectManager()) effects->Ut50Millic();
    JudgeContainFish();
    if (s_services.onLogicFrame)
        s_services.onLogicFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

// Runs missed frames back to back: 40 frames advance the logic by 2 seconds at 50 ms each.
// FastNext is not called for them. Resetting both clocks afterwards keeps the same time from being
// run again by the next fixed step; a count of zero or less only resets the clocks.
void By_GameContain::SkipFrame(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) Next();
    m_iLastTime = m_iFastLastTime = GetNowTime();
}

bool By_GameContain::AddFishGeneral(std::shared_ptr<By_FishGeneralInfo> record, By_GeneralType origin) {
    if (!record) return false;
    if (origin != By_GeneralType::SPECIAL && tableItem) {
        const int32_t type = record->iFishType;
        const int32_t mainId = record->iMainID;
        // Thins out the listed types by main id. With a coefficient of 3, ids 3, 6 and 9 pass
        // while 4 and 5 are dropped. Ids from 100000 up are not thinned.
        if (contains(tableItem->m_lisGlobalPlayerNumFishType, type) && mainId <= 99999) {
            const int32_t c = tableItem->m_iCurInfluenceCoefficient;
            // 0 and -1 are decided before any modulo: 0 keeps only main id 0.
            const bool keep = c == 0 ? mainId == 0 : (c == 1 || c == -1 || mainId % c == 0);
            if (!keep) return false;
        }
        // This list blocks line-up fish as well as swatch fish, and again only for ids below
        // 100000.
        if (contains(tableItem->m_lisForbidRandSwitchFishType, type) && mainId < 100000) return false;
    }
    m_queFishGenerals.Add(std::move(record));
    return true;
}

// The first use of a key creates its empty pool; the template is loaded only when the pool gives
// nothing back. The body must be returned under the same key, or it would later come out as a body
// of another kind. Callers have to be ready for null.
engine::SceneObject* By_GameContain::GetGameObject(const std::string& key) {
    if (engine::SceneObject* pooled = fish_pool::ReuseBody(m_dicGOPool[key])) return pooled;
    return fish_pool::NewBody(By_AssetLoader::Load(key), TAG, key, m_bodiesBuilt);
}

void By_GameContain::ReturnGameObject(const std::string& key, engine::SceneObject* go, bool hide) {
    fish_pool::ReturnBody(m_dicGOPool[key], go, hide);
}

const std::vector<By_FishBase*>* By_GameContain::GetFishs() const {
    // This is the container's own list, not a copy: it changes as fish come and go, and the
    // pointer is dead once Clear has dropped the container.
    return m_fishContain ? &m_fishContain->m_lisFishs : nullptr;
}

By_FishBase* By_GameContain::GetFishInfo(int32_t iFishType, int32_t iMainID, int32_t iSubID) const {
    if (!m_fishContain) return nullptr;
    // All three ids must match, and the first match wins. The search is linear over the fish on
    // the table.
    for (By_FishBase* f : m_fishContain->m_lisFishs)
        if (f->m_iFishType == iFishType && f->m_iMainID == iMainID && f->m_iSubID == iSubID) return f;
    return nullptr;
}

IBy_Gun* By_GameContain::GetGunInfo(int32_t iPos) const {
    // Seats outside 0 to kSeats - 1 are turned away here, so the gun container is not asked for
    // them.
    if (iPos < 0 || iPos >= By_TableItem::kSeats || !m_gunContain) return nullptr;
    return m_gunContain->GetGun(iPos);
}

void By_GameContain::OnFishDead(const By_FishDeadInfo& deadInfo, int32_t delay) {
    // A record without a fish skips the death and the release of locks, but the effect manager is
    // still told of it.
    if (deadInfo.fish) {
        deadInfo.fish->Dead(true, 0, delay);
        NotifyFishOutBoard(deadInfo.fish);
    }
    if (IBy_EffectManager* effects = effectManager()) effects->OnFishDead(deadInfo, delay);
}

// Frees each barrel that is locked on the leaving fish. The player's own gun moves on to the
// target FindNewLockFish gives, or to none, while the guns of other seats are only cleared.
// Players with no lock time left are passed over.
void By_GameContain::NotifyFishOutBoard(By_FishBase* fish) {
    if (IBy_EffectManager* effects = effectManager()) effects->NotifyFishOutBoard(fish);
    // A null fish must stop here, as it would compare equal to barrels that have no target.
    if (!fishMainLogic || !fish) return;
    for (int32_t client = 0; client < By_TableItem::kSeats; ++client) {
        auto node = std::dynamic_pointer_cast<By_PlayerNode>(fishMainLogic->getPlayerNodeByClientIndex(client));
        if (!node || node->lockRemainFrame == 0) continue;
        for (int32_t slot = 0; slot < By_PlayerNode::kBarrels; ++slot) {
            if (node->lockedFish[static_cast<size_t>(slot)] != fish) continue;
            // The loop counts client indexes, but guns are found by the node's own table number,
            // so the two must not be exchanged.
            IBy_Gun* gun = GetGunInfo(node->cTableNumExtra);
            if (!gun) continue;
            if (node->IsSelf())
                gun->SetLockedFish(slot, m_fishContain ? m_fishContain->FindNewLockFish() : nullptr);
            else
                gun->ClearLockedFish(slot);
        }
    }
}

// The stage and the fish get the same number of frames, so they stand still together. Only fish
// already in the list are reached; one created later is not frozen by this call.
void By_GameContain::FrozenTollGate(int32_t frames) {
    if (m_fishTollGate) m_fishTollGate->frozenRemainFrames = frames;
    if (!m_fishContain) return;
    for (By_FishBase* f : m_fishContain->m_lisFishs) f->Frozen(frames);
}

// Two counters run against each other, and each is reset when the other one counts. With fish
// present, a line is logged every 12000 frames, which is ten minutes at 50 ms. Without fish, the
// frames must be empty in a row: at a threshold of 200 the alarm comes after ten seconds, and a
// single frame with fish starts the count again.
void By_GameContain::JudgeContainFish() {
    const std::vector<By_FishBase*>* fishs = GetFishs();
    if (!fishs) return;
    const auto where = [this] {
        const int32_t id = m_fishTollGate ? m_fishTollGate->GetNowTollGateID() : 0;
        const int32_t frame = m_fishTollGate ? m_fishTollGate->GetNowTollGateFrameIndex() : 0;
        return ",关卡id:" + std::to_string(id) + ",帧数:" + std::to_string(frame);
    };
    if (!fishs->empty()) {
        m_iThresholdCounter = 0;
        if (++m_iNormalThresholdCounter >= m_iNormalThresholdFrame) {
            m_iNormalThresholdCounter = 0;
            LogManager::getInst()->Log(std::string(TAG) + "===Update() 当前显示鱼的数目=" +
                                       std::to_string(fishs->size()) + where());
        }
        return;
    }
    m_iNormalThresholdCounter = 0;
    ++m_iThresholdCounter;
    if (m_iThresholdFrame >= 1 && m_iThresholdCounter >= m_iThresholdFrame) {
        LogManager::getInst()->Log(std::string(TAG) + "===Update() 不出鱼持续了=" +
                                   std::to_string(m_iThresholdCounter) + where());
        // Starting over keeps the box from being shown on every further empty frame; it comes
        // again only after another full threshold.
        m_iThresholdCounter = 0;
        CMsgBox::showWithKey("base.msgbox.connect.off");
        By_GameUI::Call("onDisconnect");
    }
}

bool By_GameContain::IsPointerOverGameObject() { return engine::UiInput::current().isPointerOverUi(); }

// The wait ends when the data is ready, when a loader has named a failure, or when the time is
// over. It does not tell which, so LoadStepFailed has to be asked afterwards. Real time is used,
// so a changed time scale does not stretch the limit.
bool By_GameContain::LoadStepWaiting(bool ready, double since) {
    if (ready) return false;
    if (!By_DataLoad::lastFailure.empty()) return false;
    return engine::Time::realtimeSinceStartupAsDouble() - since <= double(s_fLoadStepSeconds);
}

bool By_GameContain::LoadStepFailed(bool ready, const char* what) {
    // Readiness decides alone: a set that did load passes even if a failure name is recorded.
    if (ready) return false;
    const std::string why = By_DataLoad::lastFailure.empty()
                                ? "not loaded in " + std::to_string(int(s_fLoadStepSeconds)) + " s"
                                : By_DataLoad::lastFailure + " could not be read";
    LogManager::getInst()->LogError(std::string(TAG) + "loading stopped: the " + what + " " + why);
    // The table login is never sent: the player leaves through the box, which
    // names the data that failed.
    const std::string data = By_DataLoad::lastFailure.empty() ? std::string(what) : By_DataLoad::lastFailure;
    const std::string text = LocalizationHelper::GetFormatTip(kLoadFailedKey, {data});
    // When the lookup gives no text, a plain English sentence is shown, so the box is never empty.
    CMsgBox::showWithMsg(text.empty() ? "The fishing table's data " + data + " could not be loaded." : text);
    return true;
}

// Loads in stages: cameras, the data sets one by one, then fish, animations, shots, nets and
// effects. Clear can drop containers during a wait, so they are tested again where they are used.
engine::Task By_GameContain::_loadRes() {
    // A failure reported before this table's loading is not this table's.
    By_DataLoad::lastFailure.clear();
    if (Bs_AgentConf::isWinAgent())
        if (engine::SceneObject* cams = engine::SceneObject::find("cameras"))
            for (engine::Camera* cam : cams->getAllInChildren<engine::Camera>(true)) UIHelper::ProcessLeftCamera(cam, true);
    m_gunCamera = engine::Ref<engine::Camera>(cameraAt("cameras/FishGunCamera"));
    if (m_gunContain) m_gunContain->InitGunPos();
    By_LuaCall::showLoadingProgress(18, 100);
    m_fishCamera = engine::Ref<engine::Camera>(cameraAt("cameras/FishMainCamera"));
    if (Bs_AgentConf::isDogAgent()) Bs_LoadUi::showByEnterGameTip(2);
    // Each data set gets its own time; one that fails or never comes ends the loading.
    struct Step {
        const char* what;
        void (*load)();
        // Points at the loader's own flag, so each poll reads its present value and not a copy
        // from when the table was made.
        const bool* ready;
        int32_t progress;
    };
    // Being static, the table outlives every suspension, so the reference captured by the wait
    // stays good. The lambdas capture nothing, which lets them become plain function pointers.
    static const Step steps[] = {
        {"tracks", [] { By_FishTrackUtil::LoadAllTrackData(); }, &By_FishTrackUtil::g_bLoadTrackOk, 21},
        {"fish scripts", [] { By_FishScriptUtil::LoadAllScriptData(); }, &By_FishScriptUtil::g_bLoadScriptOk, 24},
        {"random swatches", [] { By_FishRandSwatchUtil::LoadAllRandSwatchData(By_GlobalData::selectedRoomType); },
         &By_FishRandSwatchUtil::g_bLoadRandSwatchOk, 27},
        {"stages", [] { By_FishTollGateUtil::LoadAllTollGateData(); }, &By_FishTollGateUtil::g_bLoadTollGateOk, 30},
        {"line-ups", [] { By_FishLineupUtil::LoadAllFishLieupData(By_GlobalData::selectedRoomType); },
         &By_FishLineupUtil::g_bLoadLieupOk, 33},
    };
    for (const Step& step : steps) {
        step.load();
        // Taken after load() returns, so work done inside that call does not use up the step's
        // time.
        const double since = engine::Time::realtimeSinceStartupAsDouble();
        co_await engine::until([&step, since] { return !LoadStepWaiting(*step.ready, since); });
        // The first failure ends the task: later sets are not requested and the callback is not
        // run.
        if (LoadStepFailed(*step.ready, step.what)) co_return;
        By_LuaCall::showLoadingProgress(step.progress, 100);
    }
    co_await engine::seconds(0.05f);
    if (m_fishContain) m_fishContain->Init();
    if (Bs_AgentConf::isDogAgent()) Bs_LoadUi::showByEnterGameTip(3);
    if (s_services.fishAnimStartInit) co_await s_services.fishAnimStartInit();
    By_LuaCall::showLoadingProgress(56, 100);
    co_await engine::seconds(0.05f);
    if (m_fishContain) co_await m_fishContain->StartInit();
    By_LuaCall::showLoadingProgress(80, 100);
    if (Bs_AgentConf::isDogAgent()) Bs_LoadUi::showByEnterGameTip(4);
    co_await engine::seconds(0.05f);
    if (m_shotContain) m_shotContain->Init();
    By_LuaCall::showLoadingProgress(85, 100);
    if (m_netContain) m_netContain->Init();
    if (IBy_EffectManager* effects = effectManager()) co_await effects->PreInitEff();
    LogManager::getInst()->Log("preinit effect ok!!!");
    By_LuaCall::showLoadingProgress(90, 100);
    if (Bs_AgentConf::isDogAgent()) Bs_LoadUi::showByEnterGameTip(5);
    if (_initCallBack) _initCallBack();
}
