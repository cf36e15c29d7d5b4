/*
 * Runs one fishing table: builds its parts, loads their data and drives them frame by frame. The
 * expected order is create, Initialize, and then GameStart, which opens the frame callbacks by
 * setting m_bStart. The fixed step moves fish and shots and advances the logic clocks, and Next
 * performs one logic frame across all parts. Creation records wait in m_queFishGenerals until the
 * fish container takes them in its Update. Parts reach each other through this object, and parts
 * or hooks that are absent are skipped by null checks.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/FishShared/FishBodyPool.h"
#include "Game_Logic/FishShared/FishLogicClock.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineupUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiInput.h"

// Hooks for the parts built elsewhere. The makers have to be set before create, which calls each
// of them once; a hook left empty is skipped where it would be used.
RiZoda1_GameContain::Services RiZoda1_GameContain::s_services;

namespace {

constexpr int64_t kFrameMs = RiZoda1_FishConfig::FRAME_TIME;
constexpr int64_t kFastFrameMs = RiZoda1_FishConfig::FAST_FRAME_TIME;
// Fish updates run in each fixed step while all fish are leaving.
constexpr int32_t kFishLeaveSteps = 6;

bool contains(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Counters of an idle table must not overflow.
void bump(int32_t& counter) {
    // Stops at the maximum instead of wrapping. With m_iThresholdFrame below 1, JudgeContainFish
    // does not reset the empty-table counter, so it climbs for as long as no fish appear.
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

// Null when the path does not exist or the object there has no camera.
engine::Camera* cameraAt(const char* path) {
    engine::SceneObject* go = engine::SceneObject::find(path);
    return go ? go->get<engine::Camera>() : nullptr;
}

}  // namespace

RiZoda1_GameContain::RiZoda1_GameContain() = default;
// Defined here because destroying the unique_ptr members needs the complete part types, which this
// file includes.
RiZoda1_GameContain::~RiZoda1_GameContain() = default;

RiZoda1_GameContain* RiZoda1_GameContain::create(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic) {
    auto* go = engine::SceneObject::create("game_container");
    auto* c = go->add<RiZoda1_GameContain>();
    c->fishMainLogic = mainLogic;
    c->fishUdpLogic = udpLogic;
    const Services& s = s_services;
    // Built before the makers run, so each of them receives a container that already has its fish
    // part.
    c->m_fishContain = std::make_unique<RiZoda1_FishContain>(mainLogic, udpLogic, c);
    // A part without a maker stays null. GameStart refuses to run without guns, shots, nets, stage
    // control, fish shots or support, but it does not ask for the collision operator.
    if (s.makeGunContain) c->m_gunContain = s.makeGunContain(*c);
    if (s.makeShotContain) c->m_shotContain = s.makeShotContain(*c);
    if (s.makeNetContain) c->m_netContain = s.makeNetContain(*c);
    if (s.makeTollGate) c->m_fishTollGate = s.makeTollGate(*c);
    if (s.makeFishShotContain) c->m_fishShotContain = s.makeFishShotContain(*c);
    if (s.makeSupportContain) c->m_supportContain = s.makeSupportContain(*c);
    RiZoda1_GlobalData::fFishDepth = RiZoda1_GlobalData::GAME_ID == 550 ? -98.0f : 0.0f;
    c->m_bgContain = std::make_unique<RiZoda1_BackGroundContain>(mainLogic, udpLogic, c);
    if (s.makeCollisionOperator) c->m_collisionOperator = s.makeCollisionOperator(*c);
    // Set last, so that the table is not published while its parts are still being built.
    _self = c;
    // Looks the table up on each call instead of capturing c, so the hook can outlive the table
    // and then answers 0.
    RiZoda1_TableCoreLink::godLampCount = [] {
        RiZoda1_GameContain* g = Instance();
        return g && g->m_fishContain ? g->m_fishContain->m_iGodLampCount : 0;
    };
    return c;
}

// Does nothing when no table is open, so closing twice is harmless.
void RiZoda1_GameContain::Close() {
    RiZoda1_GameContain* c = _self.get();
    if (!c) return;
    c->Clear();
    _self = nullptr;
}

void RiZoda1_GameContain::Clear() {
    // Comes first so that the frame callbacks return early from here on.
    m_bStart = false;
    m_fishContain.reset();
    m_shotContain.reset();
    if (m_gunContain) {
        // The guns get their own Clear before they are released; fish and shots are already gone
        // by then.
        m_gunContain->Clear();
        m_gunContain.reset();
    }
    // Parts not reset above go with this component.
    if (engine::SceneObject* go = sceneObject()) engine::destroy(go);
}

void RiZoda1_GameContain::onDestroy() {
    // Compares first, so that an old table destroyed late does not wipe the reference to a newer
    // one.
    if (_self.get() == this) _self = nullptr;
}

void RiZoda1_GameContain::Initialize(std::function<void()> initCallBack) {
    // Kept until LoadTask has finished; the callback is its last step.
    _initCallBack = std::move(initCallBack);
    startTask(LoadTask());
}

// Prepares everything in a fixed order and moves the loading bar along. Each co_await gives
// control back to the engine, so the game keeps drawing meanwhile.
engine::Task RiZoda1_GameContain::LoadTask() {
    const auto progress = [](int32_t v) { RiZoda1_LuaCall::showLoadingProgress(v, 100); };
    if (Bs_AgentConf::isWinAgent())
        if (engine::SceneObject* cams = engine::SceneObject::find("cameras"))
            for (engine::Camera* cam : cams->getAllInChildren<engine::Camera>(true)) UIHelper::ProcessLeftCamera(cam, true);
    m_gunCamera = cameraAt("cameras/FishGunCamera");
    // m_gunCamera is already looked up when the guns take their places.
    if (m_gunContain) m_gunContain->InitGunPos();
    progress(18);
    m_fishCamera = cameraAt("cameras/FishMainCamera");
    if (Bs_AgentConf::isDogAgent()) Bs_LoadUi::showByEnterGameTip(2);

    // A table whose data did not load tells the player once, naming the
    // asset; the wait goes on (the data may still come) until he leaves.
    const auto unloaded = [](const char* what) {
        const std::string asset = RiZoda1_EditorPath::FISH_SCRIPT_LOAD + what;
        LogManager::getInst()->LogError(std::string(TAG) + "spawn data not loaded: " + asset);
        std::string text = LocalizationHelper::GetFormatTip("fish.msgbox.data.missing", {asset});
        // An empty translation falls back to an English sentence, so the box always has text.
        CMsgBox::showWithMsg(text.empty() ? "The fishing table's data " + asset + " could not be loaded." : text);
        if (s_services.onDataMissing) s_services.onDataMissing(what);
    };
    // The five data sets follow one pattern: start the load, report once if it is not ready, then
    // poll each frame. A later set is not requested while an earlier one is outstanding, so the
    // bar rests at the last value reached, 21 while the scripts are awaited.
    RiZoda1_FishTrackUtil::LoadAllTrackData();
    if (!RiZoda1_FishTrackUtil::g_bLoadTrackOk) unloaded("track");
    while (!RiZoda1_FishTrackUtil::g_bLoadTrackOk) co_await engine::nextFrame();
    progress(21);
    RiZoda1_FishScriptUtil::LoadAllScriptData();
    if (!RiZoda1_FishScriptUtil::g_bLoadScriptOk) unloaded("group");
    while (!RiZoda1_FishScriptUtil::g_bLoadScriptOk) co_await engine::nextFrame();
    progress(24);
    RiZoda1_FishRandSwatchUtil::LoadAllRandSwatchData(RiZoda1_GlobalData::selectedRoomType);
    if (!RiZoda1_FishRandSwatchUtil::g_bLoadRandSwatchOk) unloaded("rand");
    while (!RiZoda1_FishRandSwatchUtil::g_bLoadRandSwatchOk) co_await engine::nextFrame();
    progress(27);
    if (s_services.loadAllTollGateData) s_services.loadAllTollGateData();
    // Without this hook the stage data counts as ready.
    if (s_services.tollGateDataLoaded && !s_services.tollGateDataLoaded()) unloaded("tollgate");
    while (s_services.tollGateDataLoaded && !s_services.tollGateDataLoaded()) co_await engine::nextFrame();
    progress(30);
    RiZoda1_FishLineupUtil::LoadAllFishLieupData(RiZoda1_GlobalData::selectedRoomType);
    if (!RiZoda1_FishLineupUtil::g_bLoadLieupOk) unloaded("lineup");
    while (!RiZoda1_FishLineupUtil::g_bLoadLieupOk) co_await engine::nextFrame();
    progress(33);
    co_await engine::seconds(0.05f);

    if (m_fishContain) {
        // Has to precede the next lines, because it creates the animation manager that they await.
        m_fishContain->Init();
        if (Bs_AgentConf::isDogAgent()) Bs_LoadUi::showByEnterGameTip(3);
        if (RiZoda1_FishAnimManage* anim = RiZoda1_FishContain::g_fishAnimManage.get()) co_await anim->StartInit();
        progress(56);
        co_await engine::seconds(0.05f);
        // Moves the bar on from 56 by itself while the models load, and ends before 80.
        co_await m_fishContain->StartInit();
    }
    progress(80);
    if (Bs_AgentConf::isDogAgent()) Bs_LoadUi::showByEnterGameTip(4);
    co_await engine::seconds(0.05f);

    if (m_shotContain) m_shotContain->Init();
    progress(85);
    if (m_netContain) m_netContain->Init();
    if (IRiZoda1_EffectManager* e = effectManager()) co_await e->PreInitEff();
    LogManager::getInst()->Log("preinit effect ok!!!");
    progress(90);
    if (Bs_AgentConf::isDogAgent()) Bs_LoadUi::showByEnterGameTip(5);
    // Reaching this point means all five data sets reported ready. The table still stands still
    // until GameStart.
    if (_initCallBack) _initCallBack();
}

// Returns false and changes nothing when a required part is missing.
bool RiZoda1_GameContain::GameStart() {
    if (!m_fishContain || !m_gunContain || !m_shotContain || !m_netContain || !m_fishTollGate || !m_fishShotContain ||
        !m_supportContain)
        return false;
    // Both clocks start at the present moment, so the time spent loading is not made up as logic
    // frames.
    m_iLastTime = m_iFastLastTime = GetNowTime();
    tableItem = fishMainLogic ? fishMainLogic->getTableItem() : nullptr;
    m_bStart = true;
    return true;
}

// Ticks are units of 100 nanoseconds, so dividing by 10,000 gives milliseconds: 25,000,000 ticks
// are 2,500 ms.
int64_t RiZoda1_GameContain::GetNowTime() { return engine::WallClock::utcTicks() / 10'000; }

bool RiZoda1_GameContain::IsPointerOverGameObject() { return engine::UiInput::current().isPointerOverUi(); }

IRiZoda1_EffectManager* RiZoda1_GameContain::effectManager() const {
    return s_services.effectManager ? s_services.effectManager() : nullptr;
}

// ---- frame ----

void RiZoda1_GameContain::onFixedStep() {
    if (!m_bStart) return;
    // While all fish leave, their updates run here, six per fixed step, and Next leaves them out.
    // The two conditions belong together: changing just one would step the fish twice or not at
    // all.
    if (tableItem && tableItem->m_screenStatus == RiZoda1_TollGateStatus::ALL_FISH_LEAVE && m_fishContain)
        for (int32_t i = 0; i < kFishLeaveSteps; ++i) m_fishContain->Update();
    UtPosition();
    // Positions move on each fixed step, whereas the logic runs on its own two intervals.
    fish_clock::StepLogicClocks(*this, GetNowTime(), kFastFrameMs, kFrameMs);
}

void RiZoda1_GameContain::onUpdate() {
    // Player control is read once per drawn frame, independent of the logic frames.
    if (m_bStart && m_gunContain) m_gunContain->CheckControl();
}

void RiZoda1_GameContain::UtPosition() {
    if (m_fishContain) m_fishContain->UtTrack();
    if (m_shotContain) m_shotContain->UtPosition();
}

void RiZoda1_GameContain::FastNext() {
    if (m_shotContain) m_shotContain->FastUt();
}

void RiZoda1_GameContain::Next() {
    const auto started = std::chrono::steady_clock::now();
    // The table goes first because the stage status is read below, so a change made here already
    // counts in this frame.
    if (tableItem) tableItem->Update();
    if (m_shotContain) m_shotContain->Update();
    if (m_netContain) m_netContain->Update();
    const bool leaving = tableItem && tableItem->m_screenStatus == RiZoda1_TollGateStatus::ALL_FISH_LEAVE;
    // Records queued after this point wait for the next fish update.
    if (m_fishContain && !leaving) m_fishContain->Update();
    if (m_gunContain) m_gunContain->Update();
    if (m_fishTollGate) m_fishTollGate->Update();
    if (m_fishShotContain) m_fishShotContain->Update();
    if (m_supportContain) m_supportContain->Update();
    if (m_bgContain) m_bgContain->Update();
    // Runs after shots, nets and fish have been updated, so hits are judged on this frame's state.
    if (m_collisionOperator) m_collisionOperator->UtCollisionOperate();
    if (IRiZoda1_EffectManager* e = effectManager()) e->Ut50Millic();
    JudgeContainFish();
    // Reports the cost of the frame in seconds, taken from a steady clock that changes to the
    // system time do not disturb.
    if (s_services.onLogicFrame)
        s_services.onLogicFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

// Catches up by running whole logic frames back to back, without the fast steps or position steps.
// The clocks are then set to now, so the skipped span is not played again. Zero or fewer frames
// just resets the clocks.
void RiZoda1_GameContain::SkipFrame(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) Next();
    m_iLastTime = m_iFastLastTime = GetNowTime();
}

// Watches for a table that has stopped producing fish. Two counters take turns: frames with fish
// clear the empty count, and an empty frame clears the normal one.
void RiZoda1_GameContain::JudgeContainFish() {
    const auto* fishs = GetFishs();
    if (!fishs) return;
    // Builds the stage id and frame for the log lines, with zeros when there is no stage control.
    const auto where = [this] {
        const int32_t id = m_fishTollGate ? m_fishTollGate->m_iNowTollGateID : 0;
        const int32_t frame = m_fishTollGate ? m_fishTollGate->GetNowTollGateFrameIndex() : 0;
        return ",关卡id:" + std::to_string(id) + ",帧数:" + std::to_string(frame);
    };
    if (!fishs->empty()) {
        m_iThresholdCounter = 0;
        bump(m_iNormalThresholdCounter);
        if (m_iNormalThresholdCounter >= m_iNormalThresholdFrame) {
            m_iNormalThresholdCounter = 0;
            LogManager::getInst()->Log(std::string(TAG) + "===Update() 当前显示鱼的数目=" +
                                       std::to_string(fishs->size()) + where());
        }
        return;
    }
    m_iNormalThresholdCounter = 0;
    bump(m_iThresholdCounter);
    // A threshold below 1 turns the alarm off. With 600, the 600th empty logic frame in a row
    // tells the player that the connection is lost.
    if (m_iThresholdFrame >= 1 && m_iThresholdCounter >= m_iThresholdFrame) {
        LogManager::getInst()->Log(std::string(TAG) + "===Update() 不出鱼持续了=" +
                                   std::to_string(m_iThresholdCounter) + where());
        // Starting over means the message returns only after another full stretch without fish.
        m_iThresholdCounter = 0;
        CMsgBox::showWithKey("base.msgbox.connect.off");
        if (s_services.callGameUI) s_services.callGameUI("onDisconnect", {});
    }
}

// ---- creation queues ----

void RiZoda1_GameContain::AddFishGeneral(std::shared_ptr<RiZoda1_FishGeneralInfo> info,
                                         RiZoda1_FishGeneralType generalType) {
    if (!info) return;
    RiZoda1_TableItem* table = fishMainLogic ? fishMainLogic->getTableItem() : nullptr;
    // Special records skip both filters, as do all records while there is no table.
    if (generalType != RiZoda1_FishGeneralType::SPECIAL && table) {
        const int32_t id = info->iMainID;
        // Thins out listed types by main id. With a coefficient of 3, id 9 is kept and id 10 is
        // dropped; with 0 only id 0 stays. Ids from 100000 up are exempt from this filter and the
        // next.
        if (contains(table->m_lisGlobalPlayerNumFishType, info->iFishType) && id <= 99999) {
            const int32_t c = table->m_iCurInfluenceCoefficient;
            // 0 and -1 are settled before the remainder (no division by 0, no INT_MIN % -1).
            const bool kept = c == 0 ? id == 0 : (c == -1 || id % c == 0);
            if (!kept) return;
        }
        if (contains(table->m_lisForbidRandSwitchFishType, info->iFishType) && id < 100000) return;
    }
    // Comes after the filters, so a dropped record announces nothing. Class 2 types are announced
    // when queued, before the fish itself exists. An unlisted type is logged but still queued.
    if (RiZoda1_GlobalData::GAME_ID == 56) {
        const auto it = RiZoda1_FishConfig::dictNewBonusFish.find(info->iFishType);
        if (it == RiZoda1_FishConfig::dictNewBonusFish.end())
            LogManager::getInst()->LogError("ShowFuncFishCome: type:" + std::to_string(info->iFishType) +
                                            " not exist!!!");
        else if (it->second == 2)
            if (IRiZoda1_EffectManager* e = effectManager()) e->ShowFuncFishCome(0, info->iFishType);
    }
    m_queFishGenerals.Add(std::move(info));
}

std::shared_ptr<RiZoda1_SupportGeneralInfo> RiZoda1_GameContain::GetSupportGeneralInfo() {
    // Hands out the oldest support record and gives up ownership of it; null means nothing is
    // waiting.
    if (m_queSupportGenerals.empty()) return nullptr;
    auto r = std::move(m_queSupportGenerals.front());
    m_queSupportGenerals.pop_front();
    return r;
}

// ---- table queries and commands ----

const std::vector<RiZoda1_FishBase*>* RiZoda1_GameContain::GetFishs() const {
    // Points at the live list, not a copy, so fish created or recycled later change what the
    // caller sees.
    return m_fishContain ? &m_fishContain->Fishs() : nullptr;
}

RiZoda1_FishBase* RiZoda1_GameContain::GetFishInfo(int32_t iFishType, int32_t iMainID, int32_t iSubID) const {
    // A fish is identified by type, main id and sub id together. The first match is returned,
    // whatever its status.
    if (const auto* fishs = GetFishs())
        for (RiZoda1_FishBase* f : *fishs)
            if (f->m_iFishType == iFishType && f->m_iMainID == iMainID && f->m_iSubID == iSubID) return f;
    return nullptr;
}

IRiZoda1_Gun* RiZoda1_GameContain::GetGunInfo(int32_t iPos) const {
    // Seats run from 0 to 3; others give null before the gun container is asked.
    if (!m_gunContain || iPos < 0 || iPos > 3) return nullptr;
    return m_gunContain->GetGun(iPos);
}

void RiZoda1_GameContain::setTollgateBossState(int32_t state) {
    if (m_fishTollGate) m_fishTollGate->m_iTollGateBossState = state;
}

int32_t RiZoda1_GameContain::hideAllContainBoss() {
    // Types 124 to 127 leave through BossDisappear, and types 8 to 11 are then ended through Dead
    // by the call below.
    if (m_fishContain)
        for (int32_t type : {124, 125, 126, 127}) m_fishContain->LeaveFishByType(type);
    return hideAllContainBuff();
}

int32_t RiZoda1_GameContain::hideAllContainBuff() {
    if (m_fishContain)
        for (int32_t type : {8, 9, 10, 11}) m_fishContain->DestoryFishByType(type);
    return 0;
}

void RiZoda1_GameContain::OnFishDead(const RiZoda1_FishDeadInfo& deadInfo, int32_t delay) {
    // The fish is marked dead before others hear of it. The effect manager gets the death report
    // even when the record carries no fish.
    if (deadInfo.fish) {
        deadInfo.fish->Dead(true, 0, delay);
        NotifyFishOutBoard(deadInfo.fish);
    }
    if (IRiZoda1_EffectManager* e = effectManager()) e->OnFishDead(deadInfo, delay);
}

void RiZoda1_GameContain::NotifyFishOutBoard(RiZoda1_FishBase* fish) {
    if (IRiZoda1_EffectManager* e = effectManager()) e->NotifyFishOutBoard(fish);
    DoChangeLockFish(fish);
}

// Releases a departing fish from each gun locked on it. The player's own gun moves to a new
// target, while the other seats just lose theirs.
void RiZoda1_GameContain::DoChangeLockFish(RiZoda1_FishBase* fish) {
    if (!fish || !fishMainLogic) return;
    for (int32_t seat = 0; seat < 4; ++seat) {
        auto node = fishMainLogic->getPlayerNodeByClientIndex(seat);
        // Empty seats and players with no lock time left have nothing to change.
        if (!node || node->lockRemainFrame == 0) continue;
        for (int32_t slot = 0; slot < 3; ++slot) {
            if (node->lockedFish[static_cast<size_t>(slot)].get() != fish) continue;
            // The loop counts client seats, but the gun is found by the table number stored in the
            // node.
            IRiZoda1_Gun* gun = GetGunInfo(node->cTableNumExtra);
            if (!gun) continue;
            if (node->IsSelf())
                gun->SetLockedFish(slot, m_fishContain ? m_fishContain->FindNewLockFish() : nullptr);
            else
                gun->ClearLockedFish(slot);
        }
    }
}

void RiZoda1_GameContain::FrozenTollGate(int32_t remainFrames) {
    // Stage and living fish receive the same number of frames. Fish created afterwards are not
    // covered by this call.
    if (m_fishTollGate) m_fishTollGate->frozenRemainFrames = remainFrames;
    if (const auto* fishs = GetFishs())
        for (RiZoda1_FishBase* f : *fishs) f->Frozen(remainFrames);
}

// ---- object pool ----

engine::SceneObject* RiZoda1_GameContain::GetGameObject(const std::string& key) {
    // One lookup both finds the shelf and creates it if needed. A new shelf is empty, so reuse is
    // not tried; when an old shelf yields nothing, a body is built from the asset.
    auto [it, isNew] = m_dicGOPool.try_emplace(key);
    if (!isNew)
        if (engine::SceneObject* pooled = fish_pool::ReuseBody(it->second)) return pooled;
    return fish_pool::NewBody(RiZoda1_AssetLoader::sharedInst()->Load(key), TAG, key, m_bodiesBuilt);
}

void RiZoda1_GameContain::ReturnGameObject(const std::string& key, engine::SceneObject* go, bool isHide) {
    // The key must be the one the body was fetched with, or GetGameObject would later hand it out
    // for a different asset. The shelf is created if it does not exist yet.
    fish_pool::ReturnBody(m_dicGOPool[key], go, isHide);
}

size_t RiZoda1_GameContain::PooledCount(const std::string& key) const {
    // Looks without inserting, so asking about an unused key leaves the pool unchanged.
    auto it = m_dicGOPool.find(key);
    return it == m_dicGOPool.end() ? 0 : it->second.size();
}
