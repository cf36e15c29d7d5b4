/*
 * Declares the handler's event operations and the state that links them: the video player, the
 * score label's animation and the paths of played sounds. Short operations are defined inline and
 * mostly hand a fixed duration to the combo base; those that touch the stored state live in the
 * source file.
 */
#pragma once
// Fish 4059's death show: combo and super-combo counters, the score with its
// level effects, the awakening video, the skip button and the canvas layer.
#include <memory>
#include <set>
#include <string>

#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandlerCombo.h"
#include "Game_Logic/QARV/Shared/SegmentListGenerator4059.h"

namespace engine {
class Canvas;
}
namespace QMXR::Fish::Video {
class VideoInstance;
}
using QMXR::Fish::Video::VideoInstance;

class TimelineHandler_4059 : public TimelineHandlerCombo {
public:
    static constexpr const char* VideoPerformAudioPath = "fish/174/sounds@video_perform_174";
    static constexpr const char* AwakenAudioPath = "sounds@awaken";

    engine::Ref<SegmentListGenerator4059> segmentListGenerator4059;
    engine::Ref<engine::Canvas> canvas;
    // Empty until InitVideoPlayer builds it and again after ReleaseVideo, so users test it first.
    std::shared_ptr<VideoInstance> _videoInstance;
    // Set by AddScore and read by the two text fire methods.
    engine::Ref<UILabelNumberAni> _uiLabelNumberAni;
    std::set<std::string> _playedAudioPaths;

    void onDestroy() override;

    void DoFinish() { FinishShow(); }
    // The first argument repeats the event's own name, and SetLianJiText2 does the same with its
    // name.
    void SetLianJiText1() { RollLianJi("SetLianJiText1", "1", 2.5167f); }
    void SetLianJiText2() { RollLianJi("SetLianJiText2", "1", 2.5667f); }
    void SetChaoLianJiText() { RollChaoLianJi(3.666f); }
    void AddScore();
    void AddExtraScore() { TimelineHandlerCombo::AddExtraScore(1.5167f); }
    void ShowSkipBtn();
    void HideSkipBtn() {}
    void InitVideoPlayer();
    void PlayVideo();
    void ChangeCanvasSortingLayerTemp3();
    void ChangeCanvasSortingLayerDefault();
    void ShowTextFireEff();
    void HideTextFireEff();
    void PlayAudioJueXingSuccess() { PlayBossAudioItem(AwakenAudioPath); }
    // Registered like the success sound, but plays nothing.
    void PlayAudioJueXingFail() {}
    void PlayBossAudioItem(const std::string& path);
    void StopAllPlayedAudio();
    void StopPerformEffectsOnSkip();

protected:
    void RegisterEventMethods(Common::Util::Timeline::EventMethodTable& table) override;
    const std::vector<int32_t>* Scores() const override;
    int32_t ExtraScore() const override;

private:
    void ReleaseVideo();
};
