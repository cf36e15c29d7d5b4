/*
 * Puts the show's operations under event names, so that a fired event becomes a call on this
 * handler, and carries out the camera and music steps. onStart must run first for the depth
 * switches to take effect, because it fetches the camera controller they use. The score list and
 * the extra score come from the segment generator and reach the combo base through two overrides.
 * Both music tracks end in Dispose, whether the show finishes or the handler is destroyed.
 */
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4050.h"

#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraController.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

using Common::Util::Timeline::EventMethodTable;

// The strings are the lookup keys and need not match the method names: "PlayBGM1" runs PlayMusic1.
// The base's entries go in first.
void TimelineHandler_4050::RegisterEventMethods(EventMethodTable& table) {
    TimelineHandlerCombo::RegisterEventMethods(table);
    const std::pair<const char*, void (TimelineHandler_4050::*)()> methods[] = {
        {"DoFinish", &TimelineHandler_4050::DoFinish},
        {"SetLianJiText1", &TimelineHandler_4050::SetLianJiText1},
        {"SetChaoLianJiText", &TimelineHandler_4050::SetChaoLianJiText},
        {"AddScore", &TimelineHandler_4050::AddScore},
        {"AddExtraScore", &TimelineHandler_4050::AddExtraScore},
        {"InitCameraInfo", &TimelineHandler_4050::InitCameraInfo},
        {"SetCamera1Base", &TimelineHandler_4050::SetCamera1Base},
        {"SetCamera1Overlay", &TimelineHandler_4050::SetCamera1Overlay},
        {"SetCamera2Base", &TimelineHandler_4050::SetCamera2Base},
        {"SetCamera2Overlay", &TimelineHandler_4050::SetCamera2Overlay},
        {"SetCamera2CullingMask", &TimelineHandler_4050::SetCamera2CullingMask},
        {"sfx_ui_common_down_01", &TimelineHandler_4050::PlaySound1},
        {"PlayMusicJueXing", &TimelineHandler_4050::PlayMusicJueXing},
        {"PlayBGM1", &TimelineHandler_4050::PlayMusic1},
    };
    // Each entry captures the bare handler pointer, so the table must not be invoked after the
    // handler is gone.
    for (auto [name, fn] : methods) table.add({name}, [this, fn = fn] { (this->*fn)(); });
}

// Null when no generator is set. Otherwise the pointer leads into the generator's own list and is
// valid no longer than the generator.
const std::vector<int32_t>* TimelineHandler_4050::Scores() const {
    const SegmentListGenerator4050* g = segmentListGenerator4050.get();
    return g ? &g->scores : nullptr;
}

int32_t TimelineHandler_4050::ExtraScore() const {
    const SegmentListGenerator4050* g = segmentListGenerator4050.get();
    return g ? g->extraScore : 0;
}

void TimelineHandler_4050::onStart() {
    TimelineHandlerCombo::onStart();
    PlayableInstance* inst = Instance();
    _fishCameraController = inst ? inst->sceneObject()->getInChildren<FishCameraController>(true) : nullptr;
}

void TimelineHandler_4050::ToPerformDepth() {
    if (FishCameraController* c = _fishCameraController.get()) c->SetPerformCameraDepth(false);
}

// Clears one layer bit and leaves the others. If the layer were 8, the mask 0x1FF would become
// 0x0FF. The check for a negative index comes first because shifting by it would be undefined.
void TimelineHandler_4050::SetCamera2CullingMask() {
    engine::Camera* cam = camera2.get();
    const int layer = engine::Layers::nameToLayer("GameScene");
    if (cam && layer >= 0) cam->cullingMask &= ~(1u << static_cast<uint32_t>(layer));
}

void TimelineHandler_4050::PlayMusicJueXing() {
    QARV_SoundPlayerNew::StopEffect(_bgm1, 0);
    QARV_SoundPlayerNew::PlayEffectWithGroup(_bgm2, ESoundGroup::FishBoss2);
}

// Stops its own track before starting it, so a repeated event restarts the music instead of
// layering it.
void TimelineHandler_4050::PlayMusic1() {
    QARV_SoundPlayerNew::StopEffect(_bgm1, 0);
    QARV_SoundPlayerNew::PlayEffectWithGroup(_bgm1, ESoundGroup::FishBoss2);
}

// Stops both tracks because either may be current. It can run twice, from DoFinish and then from
// onDestroy.
void TimelineHandler_4050::Dispose() {
    QARV_SoundPlayerNew::StopEffect(_bgm1, 0);
    QARV_SoundPlayerNew::StopEffect(_bgm2, 0);
}

void TimelineHandler_4050::DoFinish() {
    Dispose();
    FinishShow();
}
