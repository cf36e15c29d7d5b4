#pragma once
// Culling for a scroll view whose content a grid layout places: on every
// scroll it tells, per child cell, whether the cell overlaps the visible area
// (which reaches one spacing beyond the view's far edge); the default handler
// hides the cell's contents and leaves the cell, and so the layout, in place.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class ScrollView;
}  // namespace engine

class AutoHideGridLayoutGroup : public engine::Component {
public:
    using ShowCallback = engine::lua::Callback<void(engine::RectTransform*, bool)>;

    ShowCallback onShow;  // set when it wakes
    bool autoInit = true;
    bool defaultDisableSelf = false;             // the default handler hides the cell itself
    engine::Ref<engine::ScrollView> scrollRect;  // missing: the parent's

    void Init();
    // Rebuilds the cell list.
    void SomethingChange() { rebuild(); }
    void Clear();
    void ScrollCallback(engine::Vector2 position);
    // The same with the view's current normalised position.
    void ScrollCallback2();

    // Shows or hides each child of the cell whose name does not start with "merge".
    static void defaultOnShow(engine::RectTransform* cell, bool visible);
    // Shows or hides the cell itself.
    static void defaultOnShowSelf(engine::RectTransform* cell, bool visible);

    size_t cellCount() const { return children.size(); }

    void onCreate() override;
    void onRectChanged() override { rebuild(); }
    void onDestroy() override;

    static void registerType();

private:
    void rebuild();
    void unsubscribe();

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    std::vector<engine::Ref<engine::RectTransform>> children;
    std::map<int64_t, engine::Vector2> childsAnchoredPosition;  // by the cell's instance id
    engine::lua::Callback<void(engine::Vector2)> listener_;
    engine::Ref<engine::ScrollView> subscribed_;
};
