#pragma once
// The column of equal-pitch item views that the single reels move (a slot
// title's side reel, the second fishing game's roll): views by order from the
// bottom, a downward step of at most one pitch that restacks every view on
// the bottom one, the bottom view recycled to the top, the one-view step back
// that ends a back roll, the frame-counted speed ramps and the weighted draw.
// View order k from the bottom is pItems[(k + m_iBottGridInArrIndex) mod G];
// top order 0 is the second-highest view (the highest is the spare above).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class SingleReelStrip {
public:
    std::vector<engine::Ref<engine::SceneObject>> pItems;
    std::vector<engine::Ref<engine::RectTransform>> rtItems;
    float fItemHeight = 0;
    int32_t m_iBottGridInArrIndex = 0;
    float m_fMoveValue = 0;  // distance moved down, for the caller to reset
    engine::Ref<engine::SceneObject> m_pBottGrid;

    engine::SceneObject* getGridFromBottom(int32_t order) const;
    engine::RectTransform* getGridRectFromBottom(int32_t order) const;
    engine::SceneObject* getGridFromTop(int32_t order) const;
    engine::RectTransform* getGridRectFromTop(int32_t order) const;
    int32_t viewCount() const { return static_cast<int32_t>(pItems.size()); }

    // View b is the reel's child "item" + b, or else a copy of the template under
    // the reel; anchors and pivot at the bottom centre, placed at (0, pitch x
    // (b - 1)), named, shown. A view that cannot be made stays empty (logged).
    void makeViews(engine::Transform* reel, const engine::SceneObject* tmpl, int32_t count);
    // Down by d, at most one pitch (an upward step is not cut), counted in m_fMoveValue.
    void _move(float d);
    // Every view up by d; m_fMoveValue is left alone.
    void moveViewsUp(float d);
    // The bottom view's top edge is at or below the line.
    bool bottomLeft(float line) const;
    // The bottom view goes on top of the highest one; the next becomes the bottom.
    engine::SceneObject* recycleBottom();
    // The top view goes directly under the bottom one and becomes the bottom.
    void stepBack();

    // One frame of a speed ramp: while count <= steps the speed moves by delta,
    // landing exactly on target at the last step; count grows by 1.
    static float rampStep(float speed, int32_t& count, int32_t steps, float delta, float target);
    // The ramps' frame counts at set-up: without a speed-up (-1 frames) the
    // roll starts at full speed; the slow-down's count is set only when asked for.
    static void setUpRamps(float& startSpd, float normalSpd, float stopSpd, float spdUp, bool spdDown,
                           float spdDownStep, int32_t& upCount, int32_t& downCount);
    // A weighted random index: r uniform in [0, total), the first index where r
    // falls below that weight after taking off those before; 0 for no weights
    // or a total of 0 or less.
    static int32_t arrayIndexRand(const engine::Array<int32_t>& weights, engine::SeededRandom& random);

    // The eased pulls of the reels: a float tween from 0 to `distance` over
    // `seconds` with out-quad easing, bound to `target`; `onValue` gets each
    // value, `onDone` runs when it completes.
    static engine::TweenPtr pullTween(engine::SceneObject* target, float distance, float seconds,
                                      std::function<void(float)> onValue, std::function<void()> onDone);
    // A running tween is completed (its completion runs) and forgotten.
    static void finishTween(engine::TweenPtr& tween);

private:
    // The frames of a ramp covering `span` by `perFrame` a frame (rounded up).
    static int32_t rampSteps(float span, float perFrame);
    void restack();
};
