#pragma once
// Components whose operations a performance timeline's signals and animation
// events call: looping particles, a clip chosen by the multiplier, and a
// count-up label with queued steps.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class ClipPlayer;
class Font;
class Label;
class ParticleEmitter;
class SceneObject;
class UiGroup;
}  // namespace engine

class PlayableCtrlLoopParticle : public FishBehaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> openList;
    std::vector<engine::Ref<engine::ParticleEmitter>> particleList;
    std::vector<engine::Ref<engine::SceneObject>> closeList;

    void SetLoop(bool f);
    void Close();
};

class PlayableCtrlPlayAnimationByMulti : public FishBehaviour {
public:
    engine::Ref<engine::ClipPlayer> anim;
    std::string successClip;
    std::string failedClip;

    void onEnable() override;
};

class PlayableCtrlShowHide : public FishBehaviour {
public:
    engine::Ref<engine::UiGroup> canvasGroup;
    float showTime = 0.5f;
    float hideTime = 0.5f;

    // Pops in (to 1.1, then 1) while fading in over 0.5 s.
    void Show();
    void Hide();
};

class PlayableCtrlTextInc : public FishBehaviour {
public:
    engine::Ref<engine::Label> text;
    engine::Ref<engine::SceneObject> effectSlot;
    engine::Ref<engine::SceneObject> effectPrefab;
    bool isHigh = false;
    std::shared_ptr<engine::Font> stepTwoFont;
    int32_t mFromValue = 0;
    int32_t mToValue = 0;
    int32_t mCurValue = 0;
    std::deque<int32_t> mValueList;

    void onCreate() override;
    void SetValue(int32_t v);
    void AddValue(int32_t v) { mValueList.push_back(v); }
    void AddTail(int32_t v);
    // Counts the first queued step up over `duration` seconds, on the current performance.
    void StartInc(float duration);

private:
    engine::Task countUp(int32_t target, float duration);
    void show(int32_t v);
};
