// The end of a show: skip button and fade, the automatic skip of a
// spectator's show, the settlement, the audio block and the release.
#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "Game_Logic/Base/Bs_LuaCall.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Util/AddScreenMask.h"
#include "Game_Logic/QARV/Global/Util/Facades.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEventKinds.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableSegment.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4038.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4059.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"

namespace {

LogManager* logs() { return LogManager::getInst(); }

// A negative seat, such as an unresolved killer, is read as seat 0, so callers never look up a
// player below the first seat.
QARV_PlayerNode* playerAt(int32_t serverSeat) {
    return QARV_PerformFishSkipHelper::PlayerAtServerSeat(std::max(0, serverSeat));
}

bool runsHere(const engine::Component* c) { return c && c->isActiveAndEnabled(); }

}  // namespace

// ---------------------------------------------------------------- skip button

bool PlayableInstance::IsSelfPerform() {
    // A seat without a player node counts as someone else's show, so the guards in ShowSkipBtn and
    // SkipPerform let it be skipped.
    QARV_PlayerNode* node = playerAt(ResolveKillerServerSeatIndex());
    return node && node->IsSelf();
}

// Builds the button at most once per show; later calls return while the root is still held.
// ShowSkipBtn checks the root again afterwards because creation may yield nothing.
void PlayableInstance::ensureSkipButton() {
    if (m_RuntimeSkipButtonRoot) return;
    engine::SceneObject* root = QARV_PerformFishSkipHelper::InstantiateSkipButton(transform(), "PlayableInstance");
    if (!root) return;
    if (uiCamera && QARV_GlobalData::values.uiCamera) UIHelperForLua::setCanvasMode(root, QARV_GlobalData::values.uiCamera.get());
    // The click handler holds a checked reference instead of a bare this, so a click that arrives
    // after the show is destroyed does nothing.
    engine::Ref<PlayableInstance> self(this);
    QARV_PerformFishSkipHelper::BindSkipClick(root, [self] {
        if (self) self->SkipPerform(true);
    });
    m_RuntimeSkipButtonRoot = engine::Ref<engine::SceneObject>(root);
}

void PlayableInstance::ShowSkipBtn() {
    if (!canSkip || IsSelfPerform()) return;
    ensureSkipButton();
    if (m_RuntimeSkipButtonRoot) m_RuntimeSkipButtonRoot->setActive(true);
}

// Removes both possible buttons: the one created at run time and the one that belongs to the Main
// panel. Clearing the reference lets ensureSkipButton build a new one later.
void PlayableInstance::HideSkipBtn() {
    if (m_RuntimeSkipButtonRoot) engine::destroy(m_RuntimeSkipButtonRoot.get());
    m_RuntimeSkipButtonRoot = {};
    if (auto* main = dynamic_cast<PlayablePanelMain*>(GetPanel(PlayablePanel::EPanelType::Main))) main->HideSkipBtn();
}

// ---------------------------------------------------------------- skipping

void PlayableInstance::SkipPerform(bool playFadeMask) {
    // A show is skipped once at most, and never by the player whose kill it is. The flag is set
    // before any further work, so a second click during the fade stops here.
    if (!canSkip || isSkipped || IsSelfPerform()) return;
    isSkipped = true;
    HideSkipBtn();
    PerformFishInfo* record = performFishInfoRecord();
    // The fade needs both the caller's wish and a record that names a big boss fish; any other
    // skip settles at once through completeSkip.
    if (playFadeMask && record && QARV_GameGlobalParam::IsBigBossFish(record->fishType)) {
        // The fade covers the whole settlement switch, so it should run on a component that
        // outlives a deactivation of this one. The game container is preferred, then the current
        // show if it is a different one, and this object is the last resort.
        engine::Component* runner = this;
        if (QARV_GameContain* contain = QARV_GameContain::Instance(); runsHere(contain))
            runner = contain;
        else if (PlayableInstance* current = LevelStartor::Get(); current && current != this && runsHere(current))
            runner = current;
        // The runner is kept with the task handle because onDestroy has to stop the task on the
        // same component that started it.
        mSkipFadeCoroutineRunner = engine::Ref<engine::Component>(runner);
        mSkipFadeCoroutine = runner->startTask(skipFade());
        return;
    }
    completeSkip();
}

// Ends the picture first and settles second: the director stops, the handlers end their own
// effects, fish arrival is unblocked, and then DoFinish starts the settlement.
void PlayableInstance::completeSkip() {
    if (engine::TimelinePlayer* d = director(); d && d->state() == engine::PlayState::Playing) d->stop();
    // The director stopped, but the handlers' own tasks, tweens and sounds run on.
    for (TimelineHandler_4038* h : sceneObject()->getAllInChildren<TimelineHandler_4038>(true))
        h->StopPerformEffectsOnSkip();
    for (TimelineHandler_4059* h : sceneObject()->getAllInChildren<TimelineHandler_4059>(true))
        h->StopPerformEffectsOnSkip();
    QARV_PerformFishSkipHelper::UnblockFishComingIfAny();
    // Unknown with no custom panel selects the direct branch of settlement, so a skipped show has
    // no score board flight and none of its waits.
    DoFinish(PlayablePanel::EPanelType::Unknown, nullptr, false, true, 0, 0);
}

// Fades to opaque, settles behind the overlay, then fades back. The instance can vanish during
// each wait, so self is tested after it before a member is touched.
engine::Task PlayableInstance::skipFade() {
    engine::Ref<PlayableInstance> self(this);
    // The guard runs on each way out of the task, early returns included, so the overlay and both
    // stored handles do not outlast the fade.
    auto finally = engine::scopeGuard([self] {
        if (!self) return;
        self->destroyFadeOverlay();
        self->mSkipFadeCoroutine = {};
        self->mSkipFadeCoroutineRunner = {};
    });
    co_await fadeStep(BigBossSkipFadeDuration, 0, 1);
    if (!self) co_return;
    // Forces full alpha whatever value the last fade step left, so that the change to the settled
    // scene is hidden completely.
    if (engine::Image* img = fadeOverlayImage()) {
        engine::Color c = img->color();
        c.a = 1;
        img->setColor(c);
    }
    // An exception is logged and not passed on, because the fade back must still run or the screen
    // would stay covered.
    try {
        completeSkip();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("PlayableInstance skip failed: {}", e.what());
    }
    // Settling calls into much other code, so the instance is tested again before the second fade.
    if (!self) co_return;
    co_await fadeStep(BigBossSkipFadeDuration, 1, 0);
}

engine::Task PlayableInstance::fadeStep(float duration, float startAlpha, float endAlpha) {
    return QARV_PerformFishShow::FadeSkipOverlay(mSkipFadeOverlayRoot, "BigBossSkipFadeOverlay", duration, startAlpha,
                                                 endAlpha, transform());
}

engine::Image* PlayableInstance::fadeOverlayImage() {
    return QARV_PerformFishShow::SkipOverlayImage(mSkipFadeOverlayRoot, "BigBossSkipFadeOverlay", transform());
}

// Can be called repeatedly: the fade's guard and onDestroy both come here, and the cleared
// reference makes the later call do nothing.
void PlayableInstance::destroyFadeOverlay() {
    if (mSkipFadeOverlayRoot) engine::destroy(mSkipFadeOverlayRoot.get());
    mSkipFadeOverlayRoot = {};
}

// ---------------------------------------------------------------- deferred start

void PlayableInstance::BeginPlayOrDeferredAutoSkip() {
    // With iSkipAni at 1 the choice between playing and skipping moves into a task, which can wait
    // for the kill record. Otherwise the show starts in this same call.
    if (canSkip && QARV_GlobalData::iSkipAni == 1) {
        startTask(deferredStart());
        return;
    }
    PlayCurrentSegment();
    if (autoShowSkipBtn && canSkip) ShowSkipBtn();
}

engine::Task PlayableInstance::deferredStart() {
    engine::Ref<PlayableInstance> self(this);
    if (!canSkip) {
        if (!isSkipped) PlayCurrentSegment();
        co_return;
    }
    if (isSkipped) co_return;
    // The automatic skip is decided once, before the wait, and only for a resolved seat. Here a
    // negative seat is not turned into seat 0, so an unknown killer does not trigger it.
    const int32_t seat = ResolveKillerServerSeatIndex();
    const bool autoSkip = seat >= 0 && QARV_PerformFishSkipHelper::ShouldAutoSkipSpectatorPerform(seat);
    float waited = 0;
    // Waits for the record because settle() pays nothing without it. The wait is bounded: at 0.05
    // s a frame it gives up after about 100 frames, and the show goes on without the record.
    while (!performFishInfoRecord() && waited < 5) {
        co_await engine::nextFrame();
        if (!self) co_return;
        waited += engine::Time::deltaTime();
    }
    if (autoSkip) {
        // Skips without a fade, since no segment has been started by this task and there is no
        // picture to cover.
        SkipPerform(false);
        co_return;
    }
    PlayCurrentSegment();
    if (autoShowSkipBtn) ShowSkipBtn();
}

// ---------------------------------------------------------------- settlement

void PlayableInstance::DoFinish(PlayablePanel::EPanelType panelType, PlayablePanel* customPanel, bool useProgramHide,
                                bool enablePanelScale, float scaleToValue, float offsetY) {
    // Only a show in Playing can be finished. The move to Ending happens before the task starts,
    // so a second call, for example a skip just after the finish event, cannot start a second
    // settlement.
    if (mPlayState != EPlayState::Playing) return;
    mPlayState = EPlayState::Ending;
    if (panelType != PlayablePanel::EPanelType::Unknown || customPanel)
        logs()->Log(fmt::format("DoFinish->>>> {} {} {} {} {} {}", PlayablePanel::TypeName(panelType),
                                customPanel ? customPanel->name() : std::string("null"), useProgramHide,
                                enablePanelScale, scaleToValue, offsetY),
                    __FILE__, __LINE__);
    startTask(settlement(panelType, engine::Ref<PlayablePanel>(customPanel), enablePanelScale, scaleToValue, offsetY));
}

// Covers two sets that may overlap: score boards found in the hierarchy and panels registered in
// mPanelList. They are switched off at once, without the hide animation of PlayablePanel::Hide.
void PlayableInstance::HidePerformPanelsForDirectDial() {
    for (auto* b : sceneObject()->getAllInChildren<PlayablePanelScoreBoard>(true)) b->sceneObject()->setActive(false);
    for (auto& [type, panel] : mPanelList)
        if (panel) panel->sceneObject()->setActive(false);
}

// Runs the whole ending in order: audio block, score board flight or direct hiding, payment, a
// pause for the dial, the result panel for the own player, then the release.
engine::Task PlayableInstance::settlement(PlayablePanel::EPanelType panelType, engine::Ref<PlayablePanel> customPanel,
                                          bool enablePanelScale, float scaleToValue, float offsetY) {
    engine::Ref<PlayableInstance> self(this);
    BeginSettlementAudioBlock();
    auto disableMask = [this] {
        if (worldCamera)
            if (auto* mask = worldCamera->sceneObject()->get<Common::Util::AddScreenMask>()) mask->setEnabled(false);
    };
    // A custom panel takes precedence over panelType; either one is enough to choose the flight to
    // the player.
    if (panelType != PlayablePanel::EPanelType::Unknown || customPanel) {
        auto* move = CreateEvent<PlayableEventScoreBoardMoveToPlayer>(0.7);
        move->panel = customPanel ? customPanel : engine::Ref<PlayablePanel>(GetPanel(panelType));
        move->offsetWeight = 0.5f;
        move->enablePanelScale = enablePanelScale;
        move->scaleToValue = scaleToValue;
        move->offsetY = offsetY;
        move->cPos = std::max(0, ResolveKillerServerSeatIndex());
        move->onMoveEnd = [self](engine::Vector3 end) {
            if (!self) return;
            PlayablePanelScoreBoard* board = self->curScoreBoard();
            if (board && board->levelEffect2) board->levelEffect2->transform()->setLocalPosition(end);
        };
        move->Trigger();
        disableMask();
        // Matches the 0.7 given to the move event, so the sound and the hiding come when the
        // flight ends. With the 1.2 s below, payment follows 1.9 s after the start of this branch.
        co_await engine::seconds(0.7f);
        if (!self) co_return;
        QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@washout_end", ESoundGroup::FishBoss1);
        if (customPanel) customPanel->Hide();
        co_await engine::seconds(1.2f);
        if (!self) co_return;
    } else {
        logs()->Log("DoFinish direct dial (no scoreboard fly to player)", __FILE__, __LINE__);
        disableMask();
        HidePerformPanelsForDirectDial();
    }
    // The state test makes this harmless after a skip, where completeSkip has already stopped the
    // director.
    if (engine::TimelinePlayer* d = director(); d && d->state() == engine::PlayState::Playing) d->stop();
    if (skipPanel) skipPanel->sceneObject()->setActive(false);
    if (m_RuntimeSkipButtonRoot) engine::destroy(m_RuntimeSkipButtonRoot.get());
    m_RuntimeSkipButtonRoot = {};
    // Payment must come before the state becomes EndFinish: releaseTask waits for that state and
    // then tears the show down.
    settle();
    RemoveAllAttachToPlayerPanels();
    mPlayState = EPlayState::EndFinish;
    QARV_SoundPlayerNew::PlayNextBossMusic();
    mSoundList.clear();
    const int32_t seat = std::max(0, ResolveKillerServerSeatIndex());
    const bool own = seat == QARV_TableItem::g_iServerPos;
    // The own player needs just one frame here because the result panel below brings its own wait;
    // other seats get 4 s before the release.
    if (own)
        co_await engine::nextFrame();
    else
        co_await engine::seconds(4);
    if (!self) co_return;
    PerformFishInfo* record = performFishInfoRecord();
    // The result panel is for the own player's fully watched show. A skipped show goes straight on
    // to the release.
    if (own && !isSkipped && record) {
        // The cast widens the product to 64 bits before multiplying: 50,000 times 100,000 is
        // 5,000,000,000, which a 32-bit integer cannot hold.
        const int64_t win = static_cast<int64_t>(record->notice.iTotalBet) * record->notice.iShotBet;
        engine::lua::LuaHost* lua = engine::lua::LuaHost::current();
        const engine::Value shown =
            Bs_LuaCall::Call(lua, "torvekby1_fish_result_panel", "show",
                             {engine::Value(record->fishType), engine::Value(win), engine::Value(record->notice.iShotBet)});
        // Only a real boolean true counts as shown; any other result from Lua means no extra wait.
        // If the duration is not a number the default applies, and a negative one is raised to 0.
        if (shown.isBool() && shown.asBool()) {
            const engine::Value total = Bs_LuaCall::Call(lua, "torvekby1_fish_result_panel", "getTotalDuration", {});
            const float wait = total.isNumber() ? static_cast<float>(total.asDouble()) : kResultPanelDefaultDuration;
            co_await engine::seconds(std::max(0.0f, wait));
            if (!self) co_return;
        }
    }
    EndSettlementAudioBlock();
    _Release();
}

// Credits the win and shows the dial, or hands both to the delayed skip path. It is reached from
// settlement and from releaseTask, so it has to tolerate a kill that was paid already.
void PlayableInstance::settle() {
    const int32_t seat = std::max(0, ResolveKillerServerSeatIndex());
    QARV_PlayerNode* node = playerAt(seat);
    PerformFishInfo* record = performFishInfoRecord();
    // This test comes before MarkSettled on purpose: a kill that lacks a player or record is not
    // marked, so it stays open for another caller to settle.
    if (!node || !record) {
        logs()->LogError(fmt::format("PlayableInstance.CoDoFinish: 无法弹转盘/加币 playerNode={} PerformFishInfo={}",
                                     node ? "ok" : "null", record ? "ok" : "null"),
                         __FILE__, __LINE__);
        return;
    }
    const bool own = seat == QARV_TableItem::g_iServerPos;
    const int64_t shotBet = record->notice.iShotBet;
    const int64_t win = static_cast<int64_t>(record->notice.iTotalBet) * shotBet;
    // Whoever settles a kill first owns its credit and dial.
    if (!QARV_PerformFishSkipHelper::MarkSettled(record->fishType, record->notice.iMainID)) {
        logs()->Log(fmt::format("PlayableInstance: kill {} of fish {} already settled", record->notice.iMainID,
                                record->fishType),
                    __FILE__, __LINE__);
        return;
    }
    // After a skip the credit is not made here; seat, win and bet go to the scheduler, with a
    // delay that depends on the fish type.
    if (isSkipped) {
        QARV_PerformFishSkipHelper::ScheduleDelayedSkipDialSettlement(
            seat, QARV_PerformFishSkipHelper::GetSkipSettlementDialDelaySecondsForFishType(record->fishType),
            record->fishType, win, shotBet);
        return;
    }
    logs()->Log("DoFinish direct dial (show dial)", __FILE__, __LINE__);
    // Lifts one of the mutes set by BeginSettlementAudioBlock before the dial appears; the rest of
    // the block lasts until EndSettlementAudioBlock.
    SoundManager::MuteGroup(ESoundGroup::FishCommon, false);
    QARV_UserInfo::AddCoin(node, win, true, QARV_AddCoinType::Add);
    // The own player's dial is requested through the score event, while other seats call the
    // effect manager directly, and only if it exists.
    if (own) {
        QARV_FishScoreEventInfo info;
        info.fishType = record->fishType;
        info.mainID = record->notice.iMainID;
        info.playerPos = seat;
        info.scoreAmount = win;
        info.shotBet = shotBet;
        info.fishKind = 3;
        QARV_EffectManager::FireFishScoreShown(info);
    } else if (QARV_EffectManager::HasInstance()) {
        QARV_EffectManager::Instance()->ShowDial(node, record->fishType, win, shotBet);
    }
}

// ---------------------------------------------------------------- audio block

void PlayableInstance::BeginSettlementAudioBlock() {
    // These groups must match the list in EndSettlementAudioBlock, or a group stays muted after
    // the show. FishBoss1 is not among them, so the flight's closing sound is not muted here.
    for (ESoundGroup g : {ESoundGroup::FishCommon, ESoundGroup::Cannon, ESoundGroup::UI}) SoundManager::MuteGroup(g, true);
    QARV_SoundPlayerNew::ForceStopBossMusic(true);
    QARV_SoundPlayerNew::PlayBossMusic(0, true);
    QARV_SoundPlayerNew::LockPerformBgm();
}

// Runs in settlement and again in _Release, so it must bear being repeated. _Release calls it
// without asking whether a block was begun, which means the default music is requested at each
// release.
void PlayableInstance::EndSettlementAudioBlock() {
    for (ESoundGroup g : {ESoundGroup::FishCommon, ESoundGroup::Cannon, ESoundGroup::UI})
        SoundManager::MuteGroup(g, false);
    QARV_SoundPlayerNew::UnlockPerformBgm();
    QARV_SoundPlayerNew::PlayMusic(QARV_SoundPlayerNew::strDefaultBGMName, true);
}

bool PlayableInstance::NeedSettlementAudioBlock(int32_t fishType) {
    return fishType == 161 || fishType == 174 || fishType == 1581 || fishType == 1589;
}

// Climbs to the highest ancestor whose subtree holds this show and no other. If a holder contains
// only this show and its parent contains two, the holder is returned.
engine::Transform* PlayableInstance::GetSettlementAudioWhitelistRoot() {
    engine::Transform* root = transform();
    for (engine::Transform* p = root->parent(); p; p = p->parent()) {
        auto all = p->sceneObject()->getAllInChildren<PlayableInstance>(true);
        if (all.size() != 1 || all[0] != this) break;
        root = p;
    }
    return root;
}

void PlayableInstance::OnStopAudio() { mSoundList.clear(); }

// ---------------------------------------------------------------- release

void PlayableInstance::Release() {
    // The current show is preferred as runner so that this object can be deactivated while its
    // release task is still waiting.
    PlayableInstance* current = LevelStartor::Get();
    engine::Component* runner = current && current->isActiveAndEnabled() ? static_cast<engine::Component*>(current)
                                                                          : this;
    mCoReleaseRunner = engine::Ref<engine::Component>(runner);
    mCoRelease = runner->startTask(releaseTask(runner == this));
}

// Gives the settlement up to 10 s to reach EndFinish, then releases whatever the state. A show
// still in Ending is only logged, since its settlement task has already started; one still in
// Playing is settled here.
engine::Task PlayableInstance::releaseTask(bool ownRunner) {
    engine::Ref<PlayableInstance> self(this);
    float waited = 0;
    while (mPlayState != EPlayState::EndFinish && waited < 10) {
        co_await engine::nextFrame();
        if (!self) co_return;
        waited += engine::Time::deltaTime();
    }
    if (mPlayState != EPlayState::EndFinish && mPlayState == EPlayState::Ending)
        logs()->LogError("PlayableInstance: released before the settlement was shown: " + name(), __FILE__, __LINE__);
    if (mPlayState == EPlayState::Playing) {
        // Nothing finished the show: settle it here rather than lose the win.
        logs()->LogError("PlayableInstance: released without DoFinish, settling: " + name(), __FILE__, __LINE__);
        mSettledOnRelease = true;
        // Leaving Playing first makes a late DoFinish return without effect.
        mPlayState = EPlayState::Ending;
        settle();
        RemoveAllAttachToPlayerPanels();
        mPlayState = EPlayState::EndFinish;
    }
    // A task on this object dies with its deactivation: deactivate last then.
    if (!ownRunner) sceneObject()->setActive(false);
    // Keeps the turntable up for at least 4 s of real time: if it appeared 1.5 s ago, the task
    // waits another 2.5 s. The value means something only when mTurntableShown is set.
    const double since = engine::Time::realtimeSinceStartupAsDouble() - mShowTurntableTime;
    if (mTurntableShown && since < 4) {
        co_await engine::realSeconds(static_cast<float>(4 - since));
        if (!self) co_return;
    }
    mCoRelease = {};
    mCoReleaseRunner = {};
    _Release();
    // _Release may have destroyed the object, so self is tested before it is used again.
    if (ownRunner && self) sceneObject()->setActive(false);
}

// Both settlement and releaseTask end here, so a second call must be harmless: the callback is
// taken out before anything else, and mHasPlayed lets the teardown run once.
void PlayableInstance::_Release() {
    auto callback = std::move(onReleaseCallback);
    onReleaseCallback = nullptr;
    EndSettlementAudioBlock();
    if (mHasPlayed) {
        mHasPlayed = false;
        if (engine::TimelinePlayer* d = director(); d && d->state() == engine::PlayState::Playing) d->stop();
        ClearPlayingSegment();
        // The object is destroyed here only if there is no gameplay process to close and no
        // callback to hand over to.
        if (FishGameplayProcess* process = mGameplayProcess.get())
            process->CloseGameplayProcess();
        else if (!callback)
            ResLoader::DestroyObject(sceneObject());
        if (mDebugTurntableSlot) mDebugTurntableSlot->sceneObject()->setActive(false);
    }
    // Called last, from a local variable, so it sees the finished teardown and does not depend on
    // members of this object.
    if (callback) callback();
}

// Releases in the same call, without the waits of releaseTask. Setting EndFinish also turns any
// later DoFinish into a no-op.
void PlayableInstance::ReleaseImmediate() {
    if (!isSkipped) ShowTurntable();
    RemoveAllAttachToPlayerPanels();
    if (engine::TimelinePlayer* d = director(); d && d->state() == engine::PlayState::Playing) d->stop();
    mPlayState = EPlayState::EndFinish;
    curBGMName.clear();
    mSoundList.clear();
    EndSettlementAudioBlock();
    // A release task that is still waiting has to be stopped on its own runner before the handles
    // are cleared, or it would go on to call _Release later.
    if (mCoReleaseRunner && mCoRelease) mCoReleaseRunner->stopTask(mCoRelease);
    mCoRelease = {};
    mCoReleaseRunner = {};
    _Release();
}

// Takes effect once. The time stored here starts the 4 s minimum in releaseTask, and EndFinish
// ends that task's first wait.
void PlayableInstance::ShowTurntable() {
    if (mTurntableShown) return;
    mTurntableShown = true;
    mShowTurntableTime = engine::Time::realtimeSinceStartupAsDouble();
    mPlayState = EPlayState::EndFinish;
    if (mDebugTurntableSlot) mDebugTurntableSlot->sceneObject()->setActive(true);
}

void PlayableInstance::onDestroy() {
    // The fade may run on another component, which does not end with this object, so it is stopped
    // explicitly.
    if (mSkipFadeCoroutineRunner && mSkipFadeCoroutine)
        mSkipFadeCoroutineRunner->stopTask(mSkipFadeCoroutine);
    destroyFadeOverlay();
    RemoveAllAttachToPlayerPanels();
}

// ---------------------------------------------------------------- finish event

PlayableEventFinish* PlayableInstance::finishEvent() {
    PlayableSegment* end = FindPlayingSegment(static_cast<int32_t>(PlayableSegment::EType::End));
    if (!end) return nullptr;
    for (const auto& clip : mClipList) {
        if (clip->parentSegment.get() != end) continue;
        for (const auto& e : clip->eventList)
            if (auto* f = dynamic_cast<PlayableEventFinish*>(e.get())) return f;
    }
    return end->sceneObject()->getInChildren<PlayableEventFinish>(true);
}

void PlayableInstance::FixFinishEventBeginTime() {
    engine::TimelinePlayer* d = director();
    // Puts the finish event 2 s after the current position: at 12.5 it begins at 14.5.
    if (PlayableEventFinish* f = finishEvent(); f && d) f->setBeginTime(d->time() + 2);
}

// Works only while the End segment is current; in any other segment the playhead stays where it
// is.
void PlayableInstance::JumpToFinishEvent() {
    PlayableSegment* cur = GetCurrentSegment();
    if (!cur || cur->segmentType != PlayableSegment::EType::End) return;
    engine::TimelinePlayer* d = director();
    if (PlayableEventFinish* f = finishEvent(); f && d) d->setTime(f->beginTime());
}
