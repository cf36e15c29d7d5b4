/*
 * Forwards this object's drag events to the enclosing scroll view and, on each move, enables only
 * the view that matches the move's direction. onStart looks up both views, and onEndDrag enables
 * both again for the next drag.
 */
#include "Game_Logic/Utils/ChildScrollView.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

bool ChildScrollView::isHorizontal(engine::Vector2 d) {
    // Compared on the components, so an exact 45 degrees stays vertical.
    return std::fabs(d.x) > std::fabs(d.y);
}

void ChildScrollView::onStart() {
    thisScrollRect = engine::Ref<engine::ScrollView>(sceneObject()->get<engine::ScrollView>());
    if (anotherScrollRect) return;
    // The search starts at the parent, so this object's own view is not taken for the enclosing
    // one.
    for (engine::Transform* t = transform()->parent(); t; t = t->parent()) {
        if (auto* v = t->sceneObject()->get<engine::ScrollView>()) {
            anotherScrollRect = engine::Ref<engine::ScrollView>(v);
            return;
        }
    }
}

void ChildScrollView::onBeginDrag(engine::PointerEvent& e) {
    if (anotherScrollRect) anotherScrollRect->onBeginDrag(e);
}

void ChildScrollView::onDrag(engine::PointerEvent& e) {
    engine::ScrollView* outer = anotherScrollRect.get();
    if (!outer) return;
    outer->onDrag(e);
    // Decided anew for each move: a delta of (5, 3) enables the inner view, (3, 3) the outer.
    const bool inner = isHorizontal(e.delta);
    outer->setEnabled(!inner);
    if (thisScrollRect) thisScrollRect->setEnabled(inner);
}

void ChildScrollView::onEndDrag(engine::PointerEvent& e) {
    engine::ScrollView* outer = anotherScrollRect.get();
    if (!outer) return;
    outer->onEndDrag(e);
    outer->setEnabled(true);
    if (thisScrollRect) thisScrollRect->setEnabled(true);
}
