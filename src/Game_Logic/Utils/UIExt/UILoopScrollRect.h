#pragma once
// The loop scroll view of long data lists: its content carries a UIList in
// loop mode whose items are the live cells for the data rows
// itemTypeStart .. itemTypeEnd - 1. As the content moves, lines that come into
// sight are added at either end and lines beyond `threshold` go back to the
// list's idle pool, with the content shifted so the screen does not jump.
// Motion follows the engine's ScrollView (drag, wheel, inertia, elastic or
// clamped edges, on unscaled time); normalized positions count the rows that
// are not alive.
#include <array>
#include <cstdint>

#include "Game_Logic/Base/UIEventTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/DrivenRects.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace engine {
class Scrollbar;
}

namespace UIExt {

class UIList;

class UILoopScrollRect : public engine::Component,
                         public engine::IInitializePotentialDragHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IScrollHandler,
                         public engine::ILayoutElement,
                         public engine::ILayoutGroup,
                         public engine::CanvasElement {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility : int32_t { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    using ScriptFn = engine::Callback<void(UILoopScrollRect*)>;
    // Centre and half extents in the viewport's local space.
    struct Bounds {
        engine::Vector3 center, extents;
        engine::Vector3 min() const { return center - extents; }
        engine::Vector3 max() const { return center + extents; }
        engine::Vector3 size() const { return extents * 2.0f; }
    };

    float threshold = 100;
    bool reverseDirection = false;
    float rubberScale = 1;
    engine::Ref<UIList> uilist;
    int32_t itemTypeStart = 0;
    int32_t itemTypeEnd = 0;

    engine::Ref<engine::RectTransform> m_Content;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    engine::Ref<engine::RectTransform> m_Viewport;
    engine::Ref<engine::Scrollbar> m_HorizontalScrollbar, m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0, m_VerticalScrollbarSpacing = 0;
    engine::Event<engine::Vector2> m_OnValueChanged;
    engine::Vector2 m_PointerStartLocalCursor, m_ContentStartPosition;
    Bounds m_ContentBounds, m_ViewBounds;
    engine::Vector2 m_Velocity;
    bool m_Dragging = false;
    engine::Vector2 m_PrevPosition;
    Bounds m_PrevContentBounds, m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    bool m_HSliderExpand = false, m_VSliderExpand = false;
    float m_HSliderHeight = 0, m_VSliderWidth = 0;
    engine::DrivenRectTracker m_Tracker;
    float m_flexibleWidth = -1;
    std::array<engine::Vector3, 4> m_Corners{};
    ScriptFn m_luaFunction;

    // ---- settings ----
    engine::RectTransform* content() const { return m_Content.get(); }
    void setContent(engine::RectTransform* c) { m_Content = engine::Ref<engine::RectTransform>(c); }
    engine::RectTransform* viewport() const { return m_Viewport.get(); }
    void setViewport(engine::RectTransform* v);
    engine::Scrollbar* horizontalScrollbar() const { return m_HorizontalScrollbar.get(); }
    void setHorizontalScrollbar(engine::Scrollbar* s);
    engine::Scrollbar* verticalScrollbar() const { return m_VerticalScrollbar.get(); }
    void setVerticalScrollbar(engine::Scrollbar* s);
    // The viewport, or this object's rect without one.
    engine::RectTransform* viewRect() const;

    // ---- data ----
    int32_t totalCount() const;
    bool horizontal() const;
    bool vertical() const;
    UIList* list() const;

    int32_t RefillCells(int32_t startIndex);
    void RefreshCells();
    void ClearCells();
    void RegListener(EventTriggerType kind, ScriptFn fn);
    virtual void OnScrollRectValueChanged(engine::Vector2 position);
    virtual void StopMovement() { m_Velocity = {}; }

    engine::Vector2 velocity() const { return m_Velocity; }
    void setVelocity(engine::Vector2 v) { m_Velocity = v; }
    engine::Vector2 normalizedPosition() const;
    void setNormalizedPosition(engine::Vector2 v);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    // ---- line recycling ----
    // Line size of the arrangement, measuring `cell` where sizes vary.
    virtual float GetSize(engine::RectTransform* cell) const;
    virtual engine::Vector2 GetVector(float size) const;
    // Adds or removes one line at each end as the view needs; true when any changed.
    virtual bool UtItems(const Bounds& view, const Bounds& content);
    float NewItemAtEnd();
    float DeleteItemAtEnd();
    float NewItemAtStart();
    float DeleteItemAtStart();

    // ---- motion ----
    void onInitializePotentialDrag(engine::PointerEvent& e) override;
    void onBeginDrag(engine::PointerEvent& e) override;
    void onDrag(engine::PointerEvent& e) override;
    void onEndDrag(engine::PointerEvent& e) override;
    void onScroll(engine::PointerEvent& e) override;
    virtual void SetContentAnchoredPosition(engine::Vector2 position);
    static float RubberDelta(float overStretching, float viewSize);
    // Refreshes the view and content boxes; with `updateItems` also recycles lines.
    void UpdateBounds(bool updateItems);
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;

    // ---- layout ----
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return -1; }
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    // Before layout: re-caches the scrollbars; after layout: bounds, scrollbars, previous values.
    void rebuild(engine::CanvasStage stage) override;
    engine::Transform* elementTransform() const override { return transform(); }

    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    void shift(engine::Vector2 v);
    void setData(engine::SceneObject* cell, int32_t index);
    int32_t perLine() const;
    int32_t visibleLinesFor(float lineSize) const;
    void rebindLiveCells(bool checkNonNegative);
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(engine::Vector2 offset);
    void UpdateScrollbarVisibility();
    float elementSize() const;
    void ensureLayout();
    void UpdateCachedData();
    void UpdateScrollbarLayout();
    void refreshViewAndContent();
    bool hScrollingNeeded() const;
    bool vScrollingNeeded() const;
    engine::Callback<void(engine::Vector2)> scriptListener_;
    engine::Callback<void(float)> hListener_, vListener_;
};

}  // namespace UIExt
