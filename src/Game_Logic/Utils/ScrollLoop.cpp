/*
 * Makes a few cells look like a long row by moving them from end to end as the view scrolls.
 * onStart checks the set-up, sizes and fills the row, then listens to the view; onValueChanged
 * turns the ring, in which firstIndex and lastIndex name the end cells and leftx and rightx hold
 * their x. After a move refreshEnds must run before the loop test is made again.
 */
#include "Game_Logic/Utils/ScrollLoop.h"

#include <cmath>
#include <limits>

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

using engine::RectTransform;
using engine::Vector2;

void ScrollLoop::onStart() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    engine::Transform* parent = transform()->parent();
    auto* view = parent ? parent->sceneObject()->get<engine::ScrollView>() : nullptr;
    // Worked in 64 bits so that the range check below sees a too large product instead of a
    // wrapped one. Width 100 and count 20 give 2030.
    const int64_t total = int64_t{ceilWidth} * count + 30;
    if (!own || !view || transform()->childCount() == 0) {
        ENGINE_LOG_ERROR("ScrollLoop on '{}': needs child cells and a scroll view on its parent", name());
        return;
    }
    // A width below 1 would never move a cell past the edge it is compared with.
    if (ceilWidth < 1 || count < 0 || total > std::numeric_limits<int32_t>::max()) {
        ENGINE_LOG_ERROR("ScrollLoop on '{}': cell width {} and count {} make no row", name(), ceilWidth, count);
        return;
    }
    rectTrans = engine::Ref<RectTransform>(own);
    totalWidth = static_cast<int32_t>(total);
    own->setSizeDelta({static_cast<float>(totalWidth), static_cast<float>(ceilHeight)});
    childTras.clear();
    for (engine::Transform* c : transform()->children())
        if (auto* cell = dynamic_cast<RectTransform*>(c)) childTras.emplace_back(cell);
    if (childTras.empty()) {
        ENGINE_LOG_ERROR("ScrollLoop on '{}': its children are no UI cells", name());
        return;
    }
    halfCeilWidth = static_cast<float>(ceilWidth / 2);
    // With width 100 this is 65: the x of logical cell 0, and also the distance from cell 19's x
    // of 1965 to the row's end at 2030.
    ceilEdge = static_cast<float>(ceilWidth / 2 + 15);
    posy = static_cast<float>(-(ceilHeight / 2));
    const float a = showPos * static_cast<float>(totalWidth);
    own->setAnchoredPosition({-a, 0});
    firstCeilPos = engine::truncToInt32(static_cast<double>(a / static_cast<float>(ceilWidth)));
    // With showPos 0.5, a is 1015 and firstCeilPos 10, so x0 is 1065 and the next cells stand at
    // 1165, 1265 and so on.
    const int32_t x0 = engine::truncToInt32(
        static_cast<double>(ceilEdge + static_cast<float>(int64_t{ceilWidth} * firstCeilPos)));
    for (size_t i = 0; i < childTras.size(); ++i) {
        const int32_t ci = static_cast<int32_t>(i);
        place(ci, static_cast<float>(int64_t{x0} + int64_t{ci} * ceilWidth));
        Utilities::callLogged("ScrollLoop.onShow", onShow, engine::wrapAdd32(ci, firstCeilPos), ci);
    }
    firstIndex = 0;
    lastIndex = static_cast<int32_t>(childTras.size()) - 1;
    refreshEnds();
    // Set only after the checks have passed, so a start that failed leaves scroll null and
    // onDestroy has nothing to remove.
    scroll = engine::Ref<engine::ScrollView>(view);
    scrollRTrans = engine::Ref<RectTransform>(dynamic_cast<RectTransform*>(view->transform()));
    engine::Ref<ScrollLoop> self(this);
    listener_ = [self](Vector2) {
        if (self) self->onValueChanged();
    };
    view->onValueChanged.add(listener_);
}

void ScrollLoop::onValueChanged() {
    if (!rectTrans || !scroll || !scrollRTrans) return;
    const float p = rectTrans->anchoredPosition().x;
    const float a = std::fabs(p);
    const float width = static_cast<float>(ceilWidth);
    const int32_t cells = static_cast<int32_t>(childTras.size());
    int moves = 0;
    if (scroll->velocity().x > 0) {
        // Pulled past the left end with cell 0 already in place: a has lost its sign here and must
        // not be read as a scroll position.
        if (p > 0 && leftx <= ceilEdge) return;
        // From the start above, leftx is 1065: once a drops below 1000 the last cell goes to 965
        // and firstCeilPos to 9.
        while (a < leftx - ceilEdge && moves++ < kMaxMovesPerChange) {
            place(lastIndex, leftx - width);
            firstIndex = lastIndex;
            lastIndex = lastIndex == 0 ? cells - 1 : lastIndex - 1;
            refreshEnds();
            firstCeilPos = engine::wrapSub32(firstCeilPos, 1);
            report(firstIndex);
        }
    } else {
        const float viewWidth = scrollRTrans->rect().width;
        const float total = static_cast<float>(totalWidth);
        // The last logical cell is in place and the row is pulled past its right end; without this
        // return the loop would move cells beyond the row.
        if (ceilEdge >= total - rightx && a > total - viewWidth) return;
        // With six cells of width 100 and a view 400 wide, rightx starts at 1565, so the first
        // cell moves to 1665 once a exceeds 1230.
        while (a > ceilEdge + (rightx - viewWidth) && moves++ < kMaxMovesPerChange) {
            place(firstIndex, rightx + width);
            lastIndex = firstIndex;
            firstIndex = firstIndex == cells - 1 ? 0 : firstIndex + 1;
            refreshEnds();
            firstCeilPos = engine::wrapAdd32(firstCeilPos, 1);
            // The moved cell is reported with the row's new first position, not its own.
            report(lastIndex);
        }
    }
    // The counter passes the cap only when one more move was still wanted, so exactly 1000 moves
    // log nothing.
    if (moves > kMaxMovesPerChange) ENGINE_LOG_WARN("ScrollLoop on '{}': content jumped too far; moves capped", name());
}

void ScrollLoop::place(int32_t child, float x) {
    if (RectTransform* cell = childTras[static_cast<size_t>(child)].get()) cell->setAnchoredPosition({x, posy});
}

// A destroyed cell keeps its turn in the ring; leftx or rightx then stays at its last value.
void ScrollLoop::refreshEnds() {
    if (RectTransform* first = childTras[static_cast<size_t>(firstIndex)].get()) leftx = first->anchoredPosition().x;
    if (RectTransform* last = childTras[static_cast<size_t>(lastIndex)].get()) rightx = last->anchoredPosition().x;
}

void ScrollLoop::report(int32_t child) {
    Utilities::callLogged("ScrollLoop.onShow", onShow, firstCeilPos, child);
}

void ScrollLoop::onDestroy() {
    if (scroll && listener_) scroll->onValueChanged.remove(listener_);
}
