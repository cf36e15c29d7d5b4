/*
 * Moves board pieces by tweening a shared value and copying it to the target on each update.
 * Straight flights and vertical slides tween a position or a height, while a track travel tweens
 * progress from 0 to 1 and blends between points sampled from the curve. These all end in run,
 * which lists the tween, starts it and cleans up on completion. MoveBezObj is different: it stores
 * a walk that onUpdate advances. SetPos or initTrackPoint has to fill the track before a travel or
 * walk can move anything.
 */
#include "Game_Logic/Vyq/Vyq_Bonus_UI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Vector3;

void Vyq_Bonus_UI::ParseChildRayCast(engine::Transform* root, bool raycastFlag) {
    if (!root) return;
    for (auto* img : root->sceneObject()->getAllInChildren<engine::Image>(true)) img->raycastTarget = raycastFlag;
}

// Resamples at once, so the stored track matches the new control points unless pointCount is too
// small.
void Vyq_Bonus_UI::SetPos(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    myBezier.p0 = p0;
    myBezier.p1 = p1;
    myBezier.p2 = p2;
    myBezier.p3 = p3;
    initTrackPoint();
}

void Vyq_Bonus_UI::initTrackPoint() {
    if (pointCount < 2) {
        LogManager::getInst()->LogError("Vyq_Bonus_UI.initTrackPoint: pointCount " + std::to_string(pointCount) +
                                        " is below 2");
        return;
    }
    _trackPoint.clear();
    // Dividing by pointCount - 1 puts the first sample at 0 and the last exactly at 1. With 5
    // points the samples lie at 0, 0.25, 0.5, 0.75 and 1. A count of 1 would divide by zero, hence
    // the check above.
    for (int i = 0; i < pointCount; ++i)
        _trackPoint.push_back(myBezier.GetPointAtTime(static_cast<float>(i) / static_cast<float>(pointCount - 1)));
}

void Vyq_Bonus_UI::StopAllTween(bool clear) {
    // Entries can be empty because scripts may write this list too. With clear false the killed
    // tweens stay listed.
    for (auto& tw : playingTween)
        if (tw) tw->kill(false);
    if (clear) playingTween.clear();
}

void Vyq_Bonus_UI::run(const std::shared_ptr<engine::Tween>& tw, Done onDone, std::function<void()> beforeDone) {
    engine::Tweens::attachToHost();
    // The completion handler is stored in the tween, so a strong pointer in it would make the
    // tween own itself and never be freed.
    std::weak_ptr<engine::Tween> self = tw;
    tw->onComplete(engine::TweenCallback([this, self, onDone, beforeDone] {
        if (beforeDone) beforeDone();
        auto me = self.lock();
        auto it = std::find(playingTween.begin(), playingTween.end(), me);
        // The tween leaves the list before the script callback runs, so a callback that starts a
        // new move or stops all tweens no longer meets this one.
        if (it != playingTween.end()) playingTween.erase(it);
        Utilities::callLogged("Vyq_Bonus_UI.onComplete", onDone);
    }));
    // Listed before play, so the handler finds the entry even if the tween were to complete
    // immediately.
    playingTween.push_back(tw);
    tw->play();
}

void Vyq_Bonus_UI::moveToDestination(engine::Transform* obj, Vector3 startPos, Vector3 endPos, float duration,
                                     engine::Ease easeType, Done onComplete) {
    // Without an object no tween is made, and onComplete is not called.
    if (!obj) return;
    obj->setPosition(startPos);
    // The getter, setter and update handler share this value and keep it alive after the method
    // returns. The target is held as a Ref and tested on each update.
    auto value = std::make_shared<Vector3>(startPos);
    engine::Ref<engine::Transform> target = obj;
    auto tw = engine::Tweens::to<Vector3>([value] { return *value; }, [value](Vector3 v) { *value = v; }, endPos,
                                          duration);
    tw->setEase(easeType);
    tw->onUpdate(engine::TweenCallback([value, target] {
        if (target) target->setPosition(*value);
    }));
    run(tw, std::move(onComplete));
}

void Vyq_Bonus_UI::playRectMoveToDestination(engine::RectTransform* obj, Vector3 startPos, Vector3 endPos,
                                             float duration, engine::Ease easeType, Done onComplete) {
    // The rect is handled as a plain Transform, so start and end are positions for setPosition,
    // not anchored positions.
    moveToDestination(obj, startPos, endPos, duration, easeType, std::move(onComplete));
}

void Vyq_Bonus_UI::playTransformMoveToDestination(engine::Transform* obj, Vector3 startPos, Vector3 endPos,
                                                  float duration, engine::Ease easeType, Done onComplete) {
    moveToDestination(obj, startPos, endPos, duration, easeType, std::move(onComplete));
}

void Vyq_Bonus_UI::playVecticalMoveTransform(engine::Transform* obj, float start, float end, float duration,
                                             Done onComplete) {
    if (!obj) return;
    Vector3 p = obj->position();
    obj->setPosition({p.x, start, p.z});
    auto value = std::make_shared<float>(start);
    engine::Ref<engine::Transform> target = obj;
    auto tw = engine::Tweens::to<float>([value] { return *value; }, [value](float v) { *value = v; }, end, duration);
    tw->setEase(easetype);
    tw->onUpdate(engine::TweenCallback([value, target] {
        if (!target) return;
        // x and z are read afresh on each update, so a sideways move made by other code during the
        // slide is kept.
        const Vector3 now = target->position();
        target->setPosition({now.x, *value, now.z});
    }));
    run(tw, std::move(onComplete));
}

void Vyq_Bonus_UI::playVecticalMoveAnimation(engine::RectTransform* obj, float start, float end, float duration,
                                             Done onComplete) {
    if (!obj) return;
    // Works on the anchored position, unlike the Transform version, and again leaves x as it finds
    // it.
    obj->setAnchoredPosition({obj->anchoredPosition().x, start});
    auto value = std::make_shared<float>(start);
    engine::Ref<engine::RectTransform> target = obj;
    auto tw = engine::Tweens::to<float>([value] { return *value; }, [value](float v) { *value = v; }, end, duration);
    tw->setEase(easetype);
    tw->onUpdate(engine::TweenCallback([value, target] {
        if (target) target->setAnchoredPosition({target->anchoredPosition().x, *value});
    }));
    run(tw, std::move(onComplete));
}

// Finds the two track points around progress s and how far s lies between them. For s 0.3 on 5
// points, q is 1.2, the indices are 1 and 2, their ratios 0.25 and 0.5, and ratio is 0.2. Needs n
// of at least 2.
Vyq_Bonus_UI::TrackStep Vyq_Bonus_UI::trackStep(float s, int n) {
    TrackStep r;
    const int m = n - 1;
    r.q = s * static_cast<float>(m);
    r.lastIndex = static_cast<int>(std::floor(r.q));
    r.nextIndex = static_cast<int>(std::ceil(r.q));
    if (r.lastIndex < 0) r.lastIndex = 0;
    // An ease far below 0 would leave nextIndex negative; it stays one past lastIndex.
    if (r.nextIndex <= r.lastIndex) r.nextIndex = r.lastIndex + 1;
    // At s = 1 on 5 points both indices start as 4 and nextIndex becomes 5. This pulls them back
    // to 3 and 4, giving ratio 1, so the last segment serves the end and any overshoot.
    if (r.nextIndex > m) {
        r.nextIndex = m;
        r.lastIndex = n - 2;
    }
    r.lastRatio = static_cast<float>(r.lastIndex) / static_cast<float>(m);
    r.nextRatio = static_cast<float>(r.nextIndex) / static_cast<float>(m);
    // nextIndex is above lastIndex by now, so the divisor cannot be zero.
    r.ratio = (s - r.lastRatio) / (r.nextRatio - r.lastRatio);
    return r;
}

void Vyq_Bonus_UI::beginMoveBez(engine::Transform* target, engine::Ease ease, float duration, Done onFinish) {
    // The travel keeps its own copy of the track, so a later SetPos does not bend a move in
    // progress.
    auto track = std::make_shared<const std::vector<Vector3>>(_trackPoint);
    // A travel needs two points to blend between; without a track it only ends.
    const bool canMove = target && track->size() >= 2;
    if (canMove) target->setPosition(track->front());
    LogManager::getInst()->Log("start:" + std::to_string(0) + " time:" + std::to_string(engine::Time::time()));
    auto s = std::make_shared<float>(0.0f);
    engine::Ref<engine::Transform> ref = target;
    // The tween is made even when nothing can move, so onFinish still comes after the duration.
    auto tw = engine::Tweens::to<float>([s] { return *s; }, [s](float v) { *s = v; }, 1.0f, duration);
    tw->setEase(ease);
    tw->onUpdate(engine::TweenCallback([this, s, track, ref, canMove] {
        if (!canMove || !ref) return;
        const int n = static_cast<int>(track->size());
        const TrackStep st = trackStep(*s, n);
        if (st.ratio >= 1) {
            auto* log = LogManager::getInst();
            log->Log("start:" + std::to_string(*s) + " time:" + std::to_string(engine::Time::time()) +
                     " count:" + std::to_string(++overCount_));
            log->Log("currentProgress:" + std::to_string(st.q) + " lastIndex:" + std::to_string(st.lastIndex) +
                     " nextIndex:" + std::to_string(st.nextIndex));
            log->Log("lastRatio:" + std::to_string(st.lastRatio));
            log->Log("nextRatio:" + std::to_string(st.nextRatio));
            log->Log("ratio:" + std::to_string(st.ratio));
        }
        // Eases may overshoot 0 or 1; the clamp holds the piece at the ends of the track instead
        // of flying past them.
        const float k = std::clamp(st.ratio, 0.0f, 1.0f);
        const Vector3 a = (*track)[st.lastIndex];
        const Vector3 b = (*track)[st.nextIndex];
        ref->setPosition(a + (b - a) * k);
    }));
    // Puts the piece exactly on the last point before onFinish is called.
    run(tw, std::move(onFinish), [track, ref, canMove] {
        if (canMove && ref) ref->setPosition(track->back());
    });
}

void Vyq_Bonus_UI::BeginMoveBezTrans(engine::Transform* fromTarget, engine::Ease bezEaseType, float duration,
                                     Done onFinish) {
    beginMoveBez(fromTarget, bezEaseType, duration, std::move(onFinish));
}

void Vyq_Bonus_UI::BeginMoveBezRect(engine::RectTransform* fromTarget, engine::Ease bezEaseType, float duration,
                                    Done onFinish) {
    beginMoveBez(fromTarget, bezEaseType, duration, std::move(onFinish));
}

void Vyq_Bonus_UI::MoveBezObj(engine::Transform* target, Done onFinish) {
    auto w = std::make_unique<Walk>();
    w->target = target;
    w->onFinish = std::move(onFinish);
    w->track = _trackPoint;
    w->interval = moveInterval1;
    // interval counts from the start of the walk, not from the previous point. With intervals 0.1
    // and 0.6 and 50 points, step is 0.01, so points fall due at 0.1, 0.11, 0.12 seconds and so
    // on.
    w->step = pointCount != 0 ? (moveInterval2 - moveInterval1) / static_cast<float>(pointCount) : 0;
    w->start = engine::Time::time();
    if (target && !w->track.empty()) target->setPosition(w->track.front());
    // Replaces a walk still under way, whose onFinish is then never called.
    walk_ = std::move(w);
}

void Vyq_Bonus_UI::onUpdate() {
    if (!walk_) return;
    Walk& w = *walk_;
    if (w.used >= w.track.size()) {
        // The callback is moved out and the walk dropped before the call, so the callback can
        // start another walk without it being reset here. An empty track arrives here on the first
        // update.
        Done done = std::move(w.onFinish);
        walk_.reset();
        Utilities::callLogged("Vyq_Bonus_UI.MoveBezObj", done);
        return;
    }
    if (engine::Time::time() - w.start >= w.interval) {
        w.interval += w.step;
        if (w.target) w.target->setPosition(w.track[w.used]);
        ++w.used;
    }
}

// Starting layout for all icons: 140 by 140, centred on the parent, unscaled.
engine::Vector2 Vyq_Icon::size{140, 140};
engine::Vector2 Vyq_Icon::anchorMax{0.5f, 0.5f};
engine::Vector2 Vyq_Icon::anchorMin{0.5f, 0.5f};
engine::Vector2 Vyq_Icon::pivot{0.5f, 0.5f};
engine::Vector3 Vyq_Icon::localScale{1, 1, 1};
engine::Vector2 Vyq_Icon::anchoredPosition{0, 0};
Vyq_Icon::EnableCallback Vyq_Icon::onEnableCallback;

// On an object whose transform is not a RectTransform, rect stays empty; onEnable then applies no
// layout and skips the callback.
void Vyq_Icon::onCreate() { rect = dynamic_cast<engine::RectTransform*>(sceneObject()->transform()); }

void Vyq_Icon::onEnable() {
    if (!rect) return;
    rect->setSizeDelta(size);
    rect->setAnchorMax(anchorMax);
    rect->setAnchorMin(anchorMin);
    rect->setPivot(pivot);
    rect->setLocalScale(localScale);
    rect->setAnchoredPosition(anchoredPosition);
    // Called after the layout is set, so the callback can override it for this one icon.
    Utilities::callLogged("Vyq_Icon.onEnableCallback", onEnableCallback, sceneObject());
}
