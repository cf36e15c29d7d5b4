/*
 * Runs the show's events: counters and score go through the combo base, while video, sounds, text
 * effects and canvas layer are handled here. Two orders matter: InitVideo has to come before
 * PlayVideo, and AddScore before the fire effect events, because each first step stores the object
 * the second one uses. Sounds started through PlayBossAudioItem are remembered by path so that a
 * skip can silence them.
 */
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4059.h"

#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/UILabelNumberAni.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoInstance.h"
#include "engine/ui/Canvas.h"

using Common::Util::Timeline::EventMethodTable;

// Event names and method names differ in places: "InitVideo" runs InitVideoPlayer, and
// "SoundJueXingSuccess" runs PlayAudioJueXingSuccess. Renaming a method is harmless, but changing
// a string breaks the lookup.
void TimelineHandler_4059::RegisterEventMethods(EventMethodTable& table) {
    TimelineHandlerCombo::RegisterEventMethods(table);
    const std::pair<const char*, void (TimelineHandler_4059::*)()> methods[] = {
        {"DoFinish", &TimelineHandler_4059::DoFinish},
        {"SetLianJiText1", &TimelineHandler_4059::SetLianJiText1},
        {"SetLianJiText2", &TimelineHandler_4059::SetLianJiText2},
        {"SetChaoLianJiText", &TimelineHandler_4059::SetChaoLianJiText},
        {"AddScore", &TimelineHandler_4059::AddScore},
        {"AddExtraScore", &TimelineHandler_4059::AddExtraScore},
        {"ShowSkipBtn", &TimelineHandler_4059::ShowSkipBtn},
        {"HideSkipBtn", &TimelineHandler_4059::HideSkipBtn},
        {"PlayVideo", &TimelineHandler_4059::PlayVideo},
        {"ChangeCanvasSortingLayerTemp3", &TimelineHandler_4059::ChangeCanvasSortingLayerTemp3},
        {"ChangeCanvasSortingLayerDefault", &TimelineHandler_4059::ChangeCanvasSortingLayerDefault},
        {"HideTextFireEff", &TimelineHandler_4059::HideTextFireEff},
        {"ShowTextFireEff", &TimelineHandler_4059::ShowTextFireEff},
        {"InitVideo", &TimelineHandler_4059::InitVideoPlayer},
        {"SoundJueXingSuccess", &TimelineHandler_4059::PlayAudioJueXingSuccess},
        {"SoundJueXingFail", &TimelineHandler_4059::PlayAudioJueXingFail},
    };
    for (auto [name, fn] : methods) table.add({name}, [this, fn = fn] { (this->*fn)(); });
}

const std::vector<int32_t>* TimelineHandler_4059::Scores() const {
    const SegmentListGenerator4059* g = segmentListGenerator4059.get();
    return g ? &g->scores : nullptr;
}

int32_t TimelineHandler_4059::ExtraScore() const {
    const SegmentListGenerator4059* g = segmentListGenerator4059.get();
    return g ? g->extraScore : 0;
}

// Keeps the label animation the base returns. Until this has run, ShowTextFireEff and
// HideTextFireEff find no target and do nothing.
void TimelineHandler_4059::AddScore() { _uiLabelNumberAni = TimelineHandlerCombo::AddScore(1.18f); }

void TimelineHandler_4059::ShowSkipBtn() {
    if (PlayableInstance* inst = Instance()) inst->ShowSkipBtn();
}

void TimelineHandler_4059::HideSkipBtn() {
    if (PlayableInstance* inst = Instance()) inst->HideSkipBtn();
}

// Builds the player without starting it. An earlier one is released first, so a repeated event
// does not leave two behind. Without a playable instance the canvas camera is passed as null.
void TimelineHandler_4059::InitVideoPlayer() {
    ReleaseVideo();
    PlayableInstance* inst = Instance();
    _videoInstance = VideoInstance::Builder()
                         .VideoClipName("video_perform_174")
                         .AudioPath(VideoPerformAudioPath)
                         .AutoRelease(true)
                         .CanSkip(false)
                         .CanClickWhenOpenFullScreenWindow(true)
                         .NeedStretchOnPad(true)
                         .SkipOnDrop(true)
                         .RenderCameraForCanvas(inst ? inst->uiCamera.get() : nullptr)
                         .Build();
}

// Without a prior InitVideo this just writes the log line.
void TimelineHandler_4059::PlayVideo() {
    LogManager::getInst()->Log("PlayVideo");
    if (_videoInstance) _videoInstance->Play();
}

void TimelineHandler_4059::ChangeCanvasSortingLayerTemp3() {
    if (engine::Canvas* c = canvas.get()) c->setSortingLayerName("Temp3");
}

// Puts the canvas on the "FishPerformUI" layer by name; the layer it had before "Temp3" is not
// remembered.
void TimelineHandler_4059::ChangeCanvasSortingLayerDefault() {
    if (engine::Canvas* c = canvas.get()) c->setSortingLayerName("FishPerformUI");
}

void TimelineHandler_4059::ShowTextFireEff() {
    if (UILabelNumberAni* a = _uiLabelNumberAni.get()) a->ShowFontLevelEff();
}

void TimelineHandler_4059::HideTextFireEff() {
    if (UILabelNumberAni* a = _uiLabelNumberAni.get()) a->HideFontLevelEff();
}

// The set holds a path once however often it is played, so StopAllPlayedAudio issues one stop per
// path.
void TimelineHandler_4059::PlayBossAudioItem(const std::string& path) {
    _playedAudioPaths.insert(path);
    QARV_SoundPlayerNew::PlayEffectWithGroup(path, ESoundGroup::FishBoss3);
}

void TimelineHandler_4059::StopAllPlayedAudio() {
    for (const std::string& path : _playedAudioPaths) QARV_SoundPlayerNew::StopEffect(path, 0);
    _playedAudioPaths.clear();
}

// Can be called repeatedly: after the reset, a second call finds nothing to release.
void TimelineHandler_4059::ReleaseVideo() {
    if (_videoInstance) _videoInstance->Release();
    _videoInstance.reset();
}

// Cuts the show short. Tasks are stopped first, so none of them can start something again after
// the cleanup below.
void TimelineHandler_4059::StopPerformEffectsOnSkip() {
    stopAllTasks();
    ReleaseVideo();
    StopAllPlayedAudio();
    // The video's sound is handed to the player's builder and does not enter _playedAudioPaths, so
    // it needs its own stop.
    QARV_SoundPlayerNew::StopEffect(VideoPerformAudioPath, 0);
    HideTextFireEff();
}

void TimelineHandler_4059::onDestroy() { ReleaseVideo(); }
