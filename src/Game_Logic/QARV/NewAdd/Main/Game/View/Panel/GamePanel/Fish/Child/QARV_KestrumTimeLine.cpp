/*
 * Runs a timeline boss that follows a local track while alive and performs in two stages when it
 * dies. OnShowPanel plays a full-screen video, and its end or failure leads to OnShowPerform,
 * which prepares and starts the timeline, while a skip bypasses that. The video's end, error and
 * skip can compete, so _videoHandled lets the first one through. Custom events sent during the
 * performance open the fish panel and its music.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_KestrumTimeLine.h"

#include <algorithm>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoInstance.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Vellu_Qorb::Game {

using Vellu_Qorb::Events::Action;
using Vellu_Qorb::Events::EventTypes;
using Vellu_Qorb::Events::EventUtils;
using CustomEvent = EventTypes::TimeLineFishCustomEvent;
using QMXR::Fish::Video::VideoInstance;

QARV_KestrumTimeLine::QARV_KestrumTimeLine() = default;

// A listener bound to this object must not outlive it. Repeating the clean-up after
// RemoveEventListener does no harm to the video, as ReleaseVideo returns when there is none.
QARV_KestrumTimeLine::~QARV_KestrumTimeLine() {
    EventUtils::RemoveListener(Action<const CustomEvent&>(this, &QARV_KestrumTimeLine::OnReceiveCustomEvent));
    ReleaseVideo();
}

bool QARV_KestrumTimeLine::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_HeroTimeLineOldBase::SetFishInfo(info, parentObj)) return false;
    m_iChangeCount = 0;
    mCurExplosionTimes = 0;
    QARV_BossFishSupport::UseTrack(*this, arrStartPos, arrEndPos, arrRot, m_fOneTrackFrame);
    SetLocalTrackInfo(0, m_fSpeed);
    // A fish that fails the crossing check is refused before it is placed; the track must already
    // be set up, since the check uses its frame count.
    if (!QARV_BossFishSupport::HoldsOneCrossing(*this, m_fOneTrackFrame)) return false;
    // Places the fish at once, so it does not wait at a stale position for the first NormalUpdate.
    UpdateLocalTrack();
    SetPos();
    performCameraCache.clear();
    hasPlayVoice = false;
    hasPlayStandbyTime = 0;
    mTimeLineName = kTimeLineName;
    return true;
}

void QARV_KestrumTimeLine::NormalUpdate() {
    QARV_HeroTimeLineOldBase::NormalUpdate();
    UpdateLocalTrack();
    // Runs after the track update, because the depth placement works on the position of this
    // frame.
    SetPos();
}

void QARV_KestrumTimeLine::SetPos() {
    // Fish on the special layer are not placed by depth.
    if (IsSpecialLayerFish) return;
    QARV_BossFishSupport::PlaceByDepth(*this, DepthDir);
}

void QARV_KestrumTimeLine::SetStandbyEffShow(bool show) {
    QARV_HeroTimeLineOldBase::SetStandbyEffShow(show);
    if (!show || hasPlayVoice) return;
    ++hasPlayStandbyTime;
    // The voice plays once per spawn. The first two standby shows play it when the draw is 2 or
    // lower; the third plays it regardless.
    if (hasPlayStandbyTime > 2 || engine::Random::range(0, 10) <= 2) {
        QARV_BossFishSupport::PlaySound(kVoicePath + std::to_string(m_iCurAnimIndex), ESoundGroup::FishBoss4);
        hasPlayVoice = true;
    }
}

// The base's swim handling starts half a second late, and is tied to Alive() because the fish may
// go before then.
void QARV_KestrumTimeLine::OnPlaySwimAnim() {
    QARV_BossFishSupport::AfterGame(Alive(), 0.5f, [this] { QARV_HeroTimeLineOldBase::OnPlaySwimAnim(); });
}

// ---- death

void QARV_KestrumTimeLine::AddEventListener() {
    LogManager::getInst()->Log("QARV_KestrumTimeLine AddEventListener mainId:" + std::to_string(m_iMainID));
    QARV_HeroTimeLineOldBase::AddEventListener();
    EventUtils::AddListener(Action<const CustomEvent&>(this, &QARV_KestrumTimeLine::OnReceiveCustomEvent));
}

void QARV_KestrumTimeLine::RemoveEventListener() {
    // Set before anything is released, so a video callback arriving during or after the clean-up
    // is ignored.
    _videoHandled = true;
    QARV_HeroTimeLineOldBase::RemoveEventListener();
    EventUtils::RemoveListener(Action<const CustomEvent&>(this, &QARV_KestrumTimeLine::OnReceiveCustomEvent));
    ReleaseVideo();
}

void QARV_KestrumTimeLine::ReleaseVideo() {
    if (!_videoInstance) return;
    // The member is emptied before Release, so if Release calls back into this fish, it finds no
    // video and cannot release it twice.
    std::shared_ptr<VideoInstance> video = std::move(_videoInstance);
    _videoInstance = nullptr;
    video->Release();
}

void QARV_KestrumTimeLine::HideFishObj() {
    QARV_BossFishSupport::HideBodyLater(*this, true, [this] { PlayDeadGold(); });
}

void QARV_KestrumTimeLine::DelayShowPanel() {
    // The counter is remembered and compared 2 s later; if it has changed by then, the performance
    // this call belonged to is over and the panel stays closed.
    const int32_t generation = m_TimelineBgCleanupGeneration;
    Later(2.0f, [this, generation] {
        if (generation == m_TimelineBgCleanupGeneration) OnShowPanel();
    });
}

void QARV_KestrumTimeLine::OnShowPanel() {
    // Spectators who skip automatically get no video and go straight to the timeline.
    if (QARV_BossFishSupport::AutoSkipsSpectator(m_iDeadPos)) {
        OnShowPerform();
        return;
    }
    _videoHandled = false;
    // The video may call back after the fish is gone, so both callbacks test this before using the
    // fish.
    std::weak_ptr<void> alive = Alive();
    auto finished = [this, alive] {
        if (!alive.expired()) OnVideoNaturalFinished();
    };
    auto skipped = [this, alive] {
        if (!alive.expired()) OnVideoSkipClicked();
    };
    // The player whose seat made the kill cannot skip; others can. An error is handled like a
    // normal end, so a broken video still leads on to the timeline.
    _videoInstance = VideoInstance::Builder()
                         .VideoClipName("video_perform_1589")
                         .AudioPath("fish/1589/sounds@video_perform_1589")
                         .CanSkip(!QARV_BossFishSupport::IsSelfSeat(m_iDeadPos))
                         .CanClickWhenOpenFullScreenWindow(true)
                         .SkipOnDrop(true)
                         .AutoRelease(true)
                         .NeedStretchOnPad(true)
                         .RenderCameraForCanvas(QARV_GlobalData::values.uiCamera.get())
                         .OnVideoPlayFinished(finished)
                         .OnVideoError(finished)
                         .OnVideoSkipped(skipped)
                         .Build();
    if (!_videoInstance || !_videoInstance->player()) {
        // No player could be made: as a video error, the timeline starts.
        LogManager::getInst()->LogError("QARV_KestrumTimeLine: no video player for video_perform_1589");
        OnVideoNaturalFinished();
        return;
    }
    _videoInstance->Play();
}

void QARV_KestrumTimeLine::OnVideoNaturalFinished() {
    if (_videoHandled) return;
    // Marked first, so an error reported after the end, or a late skip, cannot start the
    // performance a second time.
    _videoHandled = true;
    _videoInstance = nullptr;
    OnShowPerform();
}

void QARV_KestrumTimeLine::OnVideoSkipClicked() {
    if (_videoHandled) return;
    _videoHandled = true;
    SkipVideoAndPerform();
}

// Unlike the natural end, a skip releases the video itself and calls OnSkipTimelinePerformClicked
// in place of OnShowPerform.
void QARV_KestrumTimeLine::SkipVideoAndPerform() {
    ReleaseVideo();
    OnSkipTimelinePerformClicked(false);
}

// The order matters: SetJumpFlow silently does nothing without a jump handler, and the flow must
// be in place before the timeline plays. The mask is shown even when the game state keeps the
// timeline from starting.
void QARV_KestrumTimeLine::OnShowPerform() {
    SetTimeLineHandler();
    SetFishInfoToTimeLine();
    SetTimeLineObj();
    SetJumpFlow();
    SetSendEvent();
    if (QARV_GlobalData::iFishGameState == 1) PlayTimeLine();
    ShowBgMaskPanel(true);
}

void QARV_KestrumTimeLine::LoadTimeLine() {
    performCameraCache.clear();
    QARV_HeroTimeLineOldBase::LoadTimeLine();
    // Remembers the cameras, inactive ones included, so that ShowBgMaskPanel(false) can still name
    // one after the timeline object has gone.
    if (engine::SceneObject* timeline = m_TimeLineObj.get())
        for (engine::Camera* camera : timeline->getAllInChildren<engine::Camera>(true)) performCameraCache.emplace_back(camera);
}

void QARV_KestrumTimeLine::SetTimeLineObj() {
    if (engine::SceneObject* timeline = m_TimeLineObj.get()) timeline->transform()->setPosition({100, 100, 100});
}

// Builds one dead segment per burst after the opening, alternating dead0 and dead1 and closing
// with dead2. Four bursts give appear, dead0, dead1, dead0, dead2; one or fewer give appear,
// dead2. The cap keeps a bad count from producing a huge list.
std::vector<std::string> QARV_KestrumTimeLine::JumpFlowNames(int32_t bombCount) {
    if (bombCount > kMaxJumpBursts) {
        LogManager::getInst()->LogError("QARV_KestrumTimeLine: burst count " + std::to_string(bombCount) +
                                        " out of range, using " + std::to_string(kMaxJumpBursts));
        bombCount = kMaxJumpBursts;
    }
    std::vector<std::string> names{"appear"};
    for (int32_t i = 0; i < bombCount - 1; ++i) names.push_back("dead" + std::to_string(i % 2));
    names.emplace_back("dead2");
    return names;
}

void QARV_KestrumTimeLine::SetJumpFlow() {
    Common::Util::Timeline::TimeLineJumpHandler* handler = m_TimeLineJumpHandler.get();
    if (!handler) return;
    // Entries are added one by one, so an earlier flow has to go first or the new one would be
    // appended to it.
    handler->ClearJumpData();
    for (const std::string& name : JumpFlowNames(performBombCount))
        handler->AddJumpData(name, {std::make_shared<Common::Util::Timeline::JumpCount>(0)});
}

void QARV_KestrumTimeLine::ShowBgMaskPanel(bool show) {
    engine::Camera* camera = nullptr;
    // Showing needs the live timeline; hiding falls back to the first cached camera, so the camera
    // that was added can be taken off again. With no camera the event is left out, but the screen
    // mask is still hidden.
    if (engine::SceneObject* timeline = m_TimeLineObj.get())
        camera = timeline->getInChildren<engine::Camera>(true);
    else if (!show && !performCameraCache.empty())
        camera = performCameraCache.front().get();
    if (camera) {
        EventTypes::FishCameraChangeEvent e;
        e.obj = camera;
        e.depth = 10;
        e.add = show;
        EventUtils::Dispatch(e);
        if (!m_CameraShakeObj) m_CameraShakeObj = camera->sceneObject();
    }
    if (!show)
        if (QARV_GameContain* game = QARV_GameContain::Instance()) game->HideAddScreenMask();
}

void QARV_KestrumTimeLine::OnReceiveCustomEvent(const CustomEvent& e) {
    // The event reaches the listeners of other fish too; the type and ids single out this one.
    if (!CheckData(e.fishType, e.mainId, e.subId)) return;
    OnCustomEvent(e.content);
}

void QARV_KestrumTimeLine::OnCustomEvent(const std::string& content) {
    // Other event contents are ignored. The music name is stored in mBgmName before it plays, and
    // the music is started only when bEffectFishMusic is set.
    if (content != "showSpecialUI") return;
    ShowFishPanel();
    ShowUIEff();
    if (bEffectFishMusic) {
        mBgmName = "common/sounds@showFishBgmStart";
        QARV_BossFishSupport::PlayMusic(mBgmName, false);
    }
}

}  // namespace Vellu_Qorb::Game
