/*
 * Declares the handler as a thin layer over the combo base: the counter and score events pass
 * fixed durations to base methods, while camera and music events have code of their own. The
 * parameterless signatures matter, since the event table stores pointers to methods of that one
 * shape.
 */
#pragma once
// Fish 4050's death show: combo and super-combo counters, the score, the
// camera switches and the awakening music.
#include <string>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator4050.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandlerCombo.h"

namespace engine {
class Camera;
}
class FishCameraController;

class TimelineHandler_4050 : public TimelineHandlerCombo {
public:
    engine::Ref<SegmentListGenerator4050> segmentListGenerator4050;
    engine::Ref<engine::Camera> camera1, camera2;
    engine::Ref<FishCameraController> _fishCameraController;
    bool _addCameraToStack = false;
    float _cameraOriginDepth = 0;
    float _cameraShowUIDepth = 1020;
    std::string _bgm1 = "bgm_fish_4050_dead_skill_1_F_99_44";
    std::string _bgm2 = "bgm_fish_4050_dead_skill_3_A_103_44";

    void onStart() override;
    void onDestroy() override { Dispose(); }

    // Stops the music, then ends the show through the base.
    void DoFinish();
    void SetLianJiText1() { RollLianJi("SetLianJiText1", "0", 3.6833f); }
    void SetChaoLianJiText() { RollChaoLianJi(3.7544f); }
    // This overload hides the base's method of the same name, so the call must be qualified.
    void AddScore() { TimelineHandlerCombo::AddScore(1.59f); }
    void AddExtraScore() { TimelineHandlerCombo::AddExtraScore(1.6833f); }
    void InitCameraInfo() { ToPerformDepth(); }
    // Does nothing, yet stays registered so that its event name has an entry.
    void SetCamera1Base() {}
    void SetCamera1Overlay() { ToPerformDepth(); }
    void SetCamera2Base() {}
    void SetCamera2Overlay() { ToPerformDepth(); }
    void SetCamera2CullingMask();
    void PlaySound1() { PlayOneShot("sfx_ui_common_down_01"); }
    void PlayMusicJueXing();
    void PlayMusic1();
    void Dispose();

protected:
    void RegisterEventMethods(Common::Util::Timeline::EventMethodTable& table) override;
    const std::vector<int32_t>* Scores() const override;
    int32_t ExtraScore() const override;

private:
    void ToPerformDepth();
};
