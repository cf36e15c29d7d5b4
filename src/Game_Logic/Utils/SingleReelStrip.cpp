/*
 * Treats an array of views as a ring: m_iBottGridInArrIndex marks the lowest view and orders are
 * counted from it, so recycling or stepping back changes one view's y and that index, while no
 * array entry moves. makeViews must come first, with fItemHeight already set, since it places by
 * that pitch. _move shifts the bottom view and restack sets the others on it; the ramp, draw and
 * tween helpers are static and work only on what they are passed.
 */
#include "Game_Logic/Utils/SingleReelStrip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace {
float yOf(const engine::RectTransform* rt) { return rt ? rt->anchoredPosition().y : 0.0f; }
void setY(engine::RectTransform* rt, float y) {
    if (rt) rt->setAnchoredPosition({rt->anchoredPosition().x, y});
}
float heightOf(const engine::RectTransform* rt) { return rt ? rt->rect().height : 0.0f; }
}  // namespace

engine::SceneObject* SingleReelStrip::getGridFromBottom(int32_t order) const {
    const int64_t n = viewCount();
    if (n == 0) return nullptr;
    // The second modulo lets negative orders wrap too: with 5 views and index 3, order 4 gives
    // entry 2 and order -4 gives entry 4.
    return pItems[static_cast<size_t>(((order + static_cast<int64_t>(m_iBottGridInArrIndex)) % n + n) % n)].get();
}

engine::RectTransform* SingleReelStrip::getGridRectFromBottom(int32_t order) const {
    // The smaller of the two sizes keeps the index inside rtItems even if the public arrays differ
    // in length.
    const int64_t n = std::min<int64_t>(viewCount(), static_cast<int64_t>(rtItems.size()));
    if (n == 0) return nullptr;
    return rtItems[static_cast<size_t>(((order + static_cast<int64_t>(m_iBottGridInArrIndex)) % n + n) % n)].get();
}

engine::SceneObject* SingleReelStrip::getGridFromTop(int32_t order) const {
    // With 5 views, top order 0 is bottom order 3 and top order 3 is bottom order 0; order 4 wraps
    // to the spare view.
    return getGridFromBottom(viewCount() - order - 2);
}

engine::RectTransform* SingleReelStrip::getGridRectFromTop(int32_t order) const {
    return getGridRectFromBottom(viewCount() - order - 2);
}

void SingleReelStrip::makeViews(engine::Transform* reel, const engine::SceneObject* tmpl, int32_t count) {
    // Both arrays get their full size first, so a view that cannot be made leaves an empty slot
    // and the others keep their index.
    pItems.assign(static_cast<size_t>(std::max(count, 0)), {});
    rtItems.assign(pItems.size(), {});
    for (int32_t b = 0; b < count; ++b) {
        const std::string name = "item" + std::to_string(b);
        engine::SceneObject* view = nullptr;
        if (engine::Transform* child = reel ? reel->find(name) : nullptr)
            view = child->sceneObject();
        else if (tmpl)
            view = engine::instantiate(*tmpl, reel, false);
        if (!view) {
            LogManager::getInst()->LogError("single reel: no view " + name + " and no template");
            continue;
        }
        auto* rt = dynamic_cast<engine::RectTransform*>(view->transform());
        if (rt) {
            rt->setAnchorMin({0.5f, 0});
            rt->setAnchorMax({0.5f, 0});
            // With the pivot at the bottom, the anchored y is a view's lower edge and y plus
            // height its upper edge, which the stacking and bottomLeft rely on.
            rt->setPivot({0.5f, 0});
            // With a pitch of 100 the views start at -100, 0, 100 and so on, so view 0 lies one
            // pitch below the reel's bottom.
            rt->setAnchoredPosition({0, fItemHeight * static_cast<float>(b - 1)});
        }
        view->setName(name);
        view->setActive(true);
        pItems[static_cast<size_t>(b)] = view;
        rtItems[static_cast<size_t>(b)] = rt;
    }
    m_iBottGridInArrIndex = 0;
    m_pBottGrid = getGridFromBottom(0);
}

// Must run upwards, since each view is set on the one below after that one has its new y.
void SingleReelStrip::restack() {
    for (int32_t o = 1; o < viewCount(); ++o) {
        engine::RectTransform* below = getGridRectFromBottom(o - 1);
        setY(getGridRectFromBottom(o), yOf(below) + heightOf(below));
    }
}

void SingleReelStrip::_move(float d) {
    // With a pitch of 100, a d of 130 both moves and counts as 100.
    d = std::min(d, fItemHeight);
    m_fMoveValue += d;
    m_pBottGrid = getGridFromBottom(0);
    engine::RectTransform* bottom = getGridRectFromBottom(0);
    if (!bottom) return;
    setY(bottom, yOf(bottom) - d);
    restack();
}

void SingleReelStrip::moveViewsUp(float d) {
    for (auto& rt : rtItems) setY(rt.get(), yOf(rt.get()) + d);
}

bool SingleReelStrip::bottomLeft(float line) const {
    const engine::RectTransform* bottom = getGridRectFromBottom(0);
    return bottom && yOf(bottom) + heightOf(bottom) <= line;
}

engine::SceneObject* SingleReelStrip::recycleBottom() {
    const int32_t n = viewCount();
    if (n == 0) return nullptr;
    engine::SceneObject* view = getGridFromBottom(0);
    engine::RectTransform* top = getGridRectFromBottom(n - 1);
    // The y is set before the index advances, because that step renumbers the orders. The view
    // returned is then the highest one.
    setY(getGridRectFromBottom(0), yOf(top) + heightOf(top));
    m_iBottGridInArrIndex = (m_iBottGridInArrIndex + 1) % n;
    m_pBottGrid = getGridFromBottom(0);
    return view;
}

void SingleReelStrip::stepBack() {
    const int32_t n = viewCount();
    if (n == 0) return;
    engine::RectTransform* bottom = getGridRectFromBottom(0);
    engine::RectTransform* top = getGridRectFromBottom(n - 1);
    setY(top, yOf(bottom) - heightOf(top));
    // Adding n keeps index 0 from going negative: with 5 views it becomes 4.
    m_iBottGridInArrIndex = (m_iBottGridInArrIndex - 1 + n) % n;
    m_pBottGrid = getGridFromBottom(0);
}

// The delta carries the sign, negative for slowing down. From speed 0 to target 10 with delta 4,
// steps is 3; a count starting at 1 gives 4, 8, 10, and from count 4 on the speed stays. With
// steps at -1 a count of 0 changes nothing.
float SingleReelStrip::rampStep(float speed, int32_t& count, int32_t steps, float delta, float target) {
    if (count > steps) return speed;
    const float next = count == steps ? target : speed + delta;
    ++count;
    return next;
}

// The caller rules out a perFrame of 0. Both values need the same sign to give a positive count.
int32_t SingleReelStrip::rampSteps(float span, float perFrame) {
    return engine::truncToInt32(std::ceil(static_cast<double>(span / perFrame)));
}

void SingleReelStrip::setUpRamps(float& startSpd, float normalSpd, float stopSpd, float spdUp, bool spdDown,
                                 float spdDownStep, int32_t& upCount, int32_t& downCount) {
    if (spdUp != 0) {
        upCount = rampSteps(normalSpd - startSpd, spdUp);
    } else {
        upCount = -1;
        startSpd = normalSpd;
    }
    if (spdDown && spdDownStep != 0) downCount = rampSteps(normalSpd - stopSpd, spdDownStep);
}

int32_t SingleReelStrip::arrayIndexRand(const engine::Array<int32_t>& weights, engine::SeededRandom& random) {
    int64_t total = 0;
    for (int32_t w : weights) total += w;
    if (weights.empty() || total <= 0) return 0;
    // Weights 2, 0, 3 total 5: r of 0 or 1 draws index 0, and 2 to 4 draw index 2, so a weight of
    // 0 is never drawn. The 64-bit total is cut to what next can take.
    int64_t r = random.next(0, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
    for (size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) return static_cast<int32_t>(i);
        r -= weights[i];
    }
    return static_cast<int32_t>(weights.size()) - 1;
}

engine::TweenPtr SingleReelStrip::pullTween(engine::SceneObject* target, float distance, float seconds,
                                            std::function<void(float)> onValue, std::function<void()> onDone) {
    engine::TweenPtr t = Utilities::DoTweenHelper::Tof(0, distance, seconds, std::move(onValue));
    t->setEase(engine::Ease::OutQuad);
    if (target) t->setTarget(target);
    t->onComplete(std::move(onDone));
    return t;
}

void SingleReelStrip::finishTween(engine::TweenPtr& tween) {
    if (!tween) return;
    // The completion may reset or replace the caller's pointer, so a second reference keeps this
    // tween alive, and the last test spares a new tween started meanwhile.
    engine::TweenPtr t = tween;
    if (t->isActive()) t->complete(true);
    if (tween == t) tween.reset();
}
