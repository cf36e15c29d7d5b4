/*
 * Init finds the content's rect, its grid and the scroll view, subscribes to scrolling and takes a
 * snapshot of the cells' anchored positions. Each scroll then compares the view's edges with every
 * cell's edges in world space and passes the result to onShow. The snapshot changes only through
 * rebuild, so cells moved or added later count once that has run.
 */
#include "Game_Logic/Utils/AutoHideGridLayoutGroup.h"

#include <string_view>

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
// Null for a missing component as well as for one whose transform is not a RectTransform.
RectTransform* rectOf(engine::Component* c) { return c ? dynamic_cast<RectTransform*>(c->transform()) : nullptr; }
}  // namespace

// Replaces whatever onShow held before, so a custom handler has to be set after this has run.
void AutoHideGridLayoutGroup::onCreate() {
    if (defaultDisableSelf)
        onShow = &AutoHideGridLayoutGroup::defaultOnShowSelf;
    else
        onShow = &AutoHideGridLayoutGroup::defaultOnShow;
    if (autoInit) Init();
}

void AutoHideGridLayoutGroup::Init() {
    rectTransform = engine::Ref<RectTransform>(rectOf(this));
    gridLayoutGroup = engine::Ref<engine::GridLayoutGroup>(sceneObject()->get<engine::GridLayoutGroup>());
    if (!scrollRect) {
        engine::Transform* parent = transform()->parent();
        scrollRect = engine::Ref<engine::ScrollView>(parent ? parent->sceneObject()->get<engine::ScrollView>() : nullptr);
    }
    if (!scrollRect) {
        ENGINE_LOG_ERROR("AutoHideGridLayoutGroup on '{}': no scroll view to follow", name());
    } else {
        // A repeated Init would otherwise leave the earlier listener on the view and report every
        // cell twice.
        unsubscribe();
        engine::Ref<AutoHideGridLayoutGroup> self(this);
        // Holds a reference that is tested on each call, so a scroll after this component is gone
        // does nothing.
        listener_ = [self](Vector2 v) {
            if (self) self->ScrollCallback(v);
        };
        scrollRect->onValueChanged.add(listener_);
        // Remembered apart from scrollRect, which is public and may be changed: the listener is
        // removed from the view that got it.
        subscribed_ = scrollRect;
    }
    rebuild();
}

void AutoHideGridLayoutGroup::rebuild() {
    // A rect change before Init arrives here without a rectTransform and is ignored.
    if (!rectTransform) return;
    children.clear();
    childsAnchoredPosition.clear();
    for (engine::Transform* c : rectTransform->children()) {
        auto* cell = dynamic_cast<RectTransform*>(c);
        if (!cell) continue;
        childsAnchoredPosition[cell->instanceId()] = cell->anchoredPosition();
        children.emplace_back(cell);
    }
}

void AutoHideGridLayoutGroup::Clear() {
    if (scrollRect) scrollRect->onValueChanged.clear();
    subscribed_ = {};
    listener_.reset();
    childsAnchoredPosition.clear();
    children.clear();
    // Init does not set onShow again, so after Clear a handler must be assigned before cells are
    // reported.
    onShow.reset();
}

void AutoHideGridLayoutGroup::ScrollCallback2() {
    if (scrollRect) ScrollCallback(scrollRect->normalizedPosition());
}

// The position argument is unused; visibility comes from the current transforms.
void AutoHideGridLayoutGroup::ScrollCallback(Vector2) {
    RectTransform* view = rectOf(scrollRect.get());
    if (!view || !rectTransform || !gridLayoutGroup) return;
    const engine::Rect vr = view->rect();
    const float w = vr.width, h = vr.height;
    const Vector2 pivot = view->pivot();
    const Vector2 cellSize = gridLayoutGroup->cellSize(), spacing = gridLayoutGroup->spacing();
    const bool vertical = scrollRect->vertical;
    float viewA = 0, viewB = 0;  // top and bottom, or left and right
    if (vertical) {
        // With h 400, pivot.y 0.5 and spacing.y 10 the local edges are 200 and 200 - 400 - 10 =
        // -210, then converted to world space.
        viewA = view->transformPoint({0, h * (1 - pivot.y), 0}).y;
        viewB = view->transformPoint({0, h * (1 - pivot.y) - h - spacing.y, 0}).y;
    } else {
        viewA = view->transformPoint({-w * pivot.x, 0, 0}).x;
        viewB = view->transformPoint({w + spacing.x - w * pivot.x, 0, 0}).x;
    }
    // The handler may rebuild the list: walk a copy.
    const auto cells = children;
    for (const auto& ref : cells) {
        RectTransform* cell = ref.get();
        if (!cell) continue;
        auto it = childsAnchoredPosition.find(cell->instanceId());
        // A handler that rebuilds can drop a cell still in the copy; its live position is used
        // then.
        const Vector2 a = it != childsAnchoredPosition.end() ? it->second : cell->anchoredPosition();
        const engine::Rect cr = cell->rect();
        bool visible = false;
        if (vertical) {
            // With a.y -50, pivot.y 0.5 and height 100 the top is 0; a cellSize.y of 100 puts the
            // bottom at -100.
            const float topY = a.y + (1 - cell->pivot().y) * cr.height;
            const float cellTop = rectTransform->transformPoint({a.x, topY, 0}).y;
            const float cellBottom = rectTransform->transformPoint({a.x, topY - cellSize.y, 0}).y;
            // Two ranges overlap when each begins before the other ends; edges that merely touch
            // count as visible.
            visible = viewA >= cellBottom && viewB <= cellTop;
        } else {
            const float leftX = a.x - cell->pivot().x * cr.width;
            const float cellLeft = rectTransform->transformPoint({leftX, a.y, 0}).x;
            const float cellRight = rectTransform->transformPoint({leftX + cellSize.x, a.y, 0}).x;
            visible = viewA <= cellRight && viewB >= cellLeft;
        }
        // Tested for each cell, because a handler may call Clear and so empty onShow during the
        // walk.
        if (!onShow) return;
        Utilities::callLogged("AutoHideGridLayoutGroup.onShow", onShow, cell, visible);
    }
}

void AutoHideGridLayoutGroup::defaultOnShow(RectTransform* cell, bool visible) {
    if (!cell) return;
    for (engine::Transform* c : cell->children()) {
        engine::SceneObject* o = c->sceneObject();
        if (o && !std::string_view(o->name()).starts_with("merge")) o->setActive(visible);
    }
}

void AutoHideGridLayoutGroup::defaultOnShowSelf(RectTransform* cell, bool visible) {
    // A hidden cell stays in the children list, so a later scroll can show it again.
    if (cell && cell->sceneObject()) cell->sceneObject()->setActive(visible);
}

// Either may be missing: the view can be destroyed first, and listener_ is empty before Init and
// after Clear.
void AutoHideGridLayoutGroup::unsubscribe() {
    if (subscribed_ && listener_) subscribed_->onValueChanged.remove(listener_);
    subscribed_ = {};
}

void AutoHideGridLayoutGroup::onDestroy() { unsubscribe(); }
