#pragma once
// Counts the UI text on its own object from startValue to endValue, after a
// delay, grouped by threes ("###,###": 0 shows as an empty text). Set up in
// the scene; set _bReset to run the count again from the next frame.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class NumberRoller : public engine::Component {
public:
    float delay = 0;     // seconds before the count starts
    float duration = 1;  // seconds of the count
    int32_t startValue = 0;
    int32_t endValue = 0;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::SceneObject> goParent;  // kept for the scenes; nothing reads it
    engine::TweenPtr _tweener;
    bool _bReset = false;
    bool _bCompleted = false;
    bool _bStart = false;  // kept for the scenes; nothing reads it

    void onCreate() override;
    void onStart() override { restart(); }
    void onUpdate() override;
    void onDestroy() override;

private:
    void restart();
    void count();
    void show(int32_t value);

    int32_t timerId_ = -1;
};
