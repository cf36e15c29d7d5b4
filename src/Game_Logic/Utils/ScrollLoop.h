#pragma once
// An endless row: a fixed row of child cells under a horizontal lobby scroll
// view; as the content moves, the cell leaving one end is moved to the other
// end and reported with the row's new first logical position. Starts itself.
// It reads only what every scroll view has (velocity, value changes), so it
// holds the lobby's view as the engine's.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

class ScrollLoop : public engine::Component {
public:
    // Moves of one value change beyond this mean the content jumped absurdly far
    // (or lost float precision); the rest waits for the next change.
    static constexpr int kMaxMovesPerChange = 1000;

    int32_t ceilWidth = 0;
    int32_t ceilHeight = 0;
    int32_t count = 0;  // logical cells
    float showPos = 0;  // starting position as a share of the total width
    engine::lua::Callback<void(int32_t, int32_t)> onShow;  // (logical position, child index)

    // Read-only views for hosts and tests.
    int32_t totalWidthOf() const { return totalWidth; }
    int32_t firstCeilPosOf() const { return firstCeilPos; }
    int32_t firstIndexOf() const { return firstIndex; }
    int32_t lastIndexOf() const { return lastIndex; }
    float leftxOf() const { return leftx; }
    float rightxOf() const { return rightx; }

    void onStart() override;
    void onDestroy() override;

    static void registerType();

private:
    void onValueChanged();
    void place(int32_t child, float x);
    void refreshEnds();
    void report(int32_t child);

    engine::Ref<engine::RectTransform> rectTrans;
    engine::Ref<engine::RectTransform> scrollRTrans;
    engine::Ref<engine::ScrollView> scroll;  // the lobby scroll view (Lb_ScrollRect) on the parent
    float halfCeilWidth = 0, ceilEdge = 0, posy = 0;
    std::vector<engine::Ref<engine::RectTransform>> childTras;
    int32_t totalWidth = 0, firstCeilPos = 0, firstIndex = 0, lastIndex = 0;
    float leftx = 0, rightx = 0;
    engine::lua::Callback<void(engine::Vector2)> listener_;
};
