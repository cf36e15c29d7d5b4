/*
 * Builds move, scale and rotate tweens from a scene object, a destination and a TweenArgs bundle.
 * fromPairs fills such a bundle from a flat key and value list, reporting bad pairs and going on.
 * Each builder checks the object, creates the tween through a shortcut function and passes it to
 * finish, which applies the common settings and the completion message. The "by" builders then
 * mark the result as relative.
 */
#include "engine/tween/NamedTween.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace engine {

namespace {

// The unsigned char parameter matters, because std::tolower is undefined for negative char values
// other than EOF.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Tries the plain names first, then the same names with "ease" in front, ignoring case:
// "easeOutQuad" becomes "easeoutquad", misses in the first pass and matches "ease" + "outquad" in
// the second.
std::optional<Ease> easeByName(const std::string& name) {
    const std::string want = lower(name);
    for (int i = 0; i < kEaseCount; ++i)
        if (lower(easeName(static_cast<Ease>(i))) == want) return static_cast<Ease>(i);
    // The short spellings ("easeOutQuad", "linear").
    for (int i = 0; i < kEaseCount; ++i)
        if ("ease" + lower(easeName(static_cast<Ease>(i))) == want) return static_cast<Ease>(i);
    return std::nullopt;
}

std::shared_ptr<Tweener> finish(std::shared_ptr<Tweener> t, SceneObject* obj, const TweenArgs& a) {
    // A null tween is passed through, so the builders can forward a shortcut's result without
    // testing it.
    if (!t) return t;
    // An ease left Unset is given to the tween as OutQuad explicitly.
    t->setDelay(a.delay).setLoops(a.loops, a.loopType).setEase(a.ease == Ease::Unset ? Ease::OutQuad : a.ease);
    if (!a.id.empty()) t->setId(a.id);
    if (!a.onComplete.empty()) {
        // The lambda holds its own copies because the arguments may be a temporary that is gone by
        // the time the tween completes. The object is fetched from the reference at completion,
        // and when that yields null the message is dropped.
        Ref<SceneObject> target = a.onCompleteTarget ? a.onCompleteTarget : Ref<SceneObject>(obj);
        const std::string method = a.onComplete;
        const Value params = a.onCompleteParams;
        t->onComplete([target, method, params] {
            if (SceneObject* o = target.get()) sendMessage(*o, method, params);
        });
    }
    return t;
}

}  // namespace

TweenArgs TweenArgs::fromPairs(const ValueArray& pairs) {
    TweenArgs a;
    // Steps over whole pairs, so a trailing key without a value is ignored: {"time", 2, "delay"}
    // sets only the time. When a key is repeated, the later pair overwrites the earlier one.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!pairs[i].isString()) {
            ENGINE_LOG_ERROR("tween arguments: key {} is not a name", i);
            continue;
        }
        const std::string key = lower(pairs[i].asString());
        const Value& v = pairs[i + 1];
        // The try block wraps a single pair, so a value that cannot be converted is logged and its
        // field keeps what it had, while the remaining pairs are still read.
        try {
            if (key == "time") a.time = static_cast<float>(v.asDouble());
            else if (key == "delay") a.delay = static_cast<float>(v.asDouble());
            else if (key == "islocal") a.isLocal = v.asBool();
            else if (key == "easetype") {
                // Accepts a name or a number, so 6 and "OutQuad" select the same ease. An unknown
                // one leaves the field unchanged.
                std::optional<Ease> e = v.isString() ? easeByName(v.asString()) : easeFromNumber(static_cast<int>(v.asInt()));
                if (e) a.ease = *e;
                else ENGINE_LOG_ERROR("tween arguments: unknown ease");
            } else if (key == "looptype") {
                const std::string l = lower(v.asString());
                // Text other than "loop" and "pingpong", including "none", means a single loop and
                // leaves loopType untouched.
                if (l == "loop") a.loops = -1, a.loopType = LoopType::Restart;
                else if (l == "pingpong") a.loops = -1, a.loopType = LoopType::Yoyo;
                else a.loops = 1;
            } else if (key == "oncomplete") a.onComplete = v.asString();
            else if (key == "oncompletetarget") a.onCompleteTarget = Ref<SceneObject>(dynamic_cast<SceneObject*>(v.asObject().get()));
            else if (key == "oncompleteparams") a.onCompleteParams = v;
            else if (key == "id") a.id = v.asString();
            else ENGINE_LOG_ERROR("tween arguments: unknown key '{}'", key);
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("tween arguments: '{}': {}", key, e.what());
        }
    }
    return a;
}

namespace tween {

std::shared_ptr<Tweener> moveTo(SceneObject* obj, Vector3 to, const TweenArgs& a) {
    if (!obj) {
        ENGINE_LOG_ERROR("tween: moveTo on a null object");
        return nullptr;
    }
    return finish(a.isLocal ? localMove(obj->transform(), to, a.time) : move(obj->transform(), to, a.time), obj, a);
}

// Relies on moveTo for the null check and its log line, then makes the vector an offset instead of
// a destination.
std::shared_ptr<Tweener> moveBy(SceneObject* obj, Vector3 by, const TweenArgs& a) {
    auto t = moveTo(obj, by, a);
    if (t) t->setRelative(true);
    return t;
}

// isLocal is not consulted here; the same scale shortcut is used either way.
std::shared_ptr<Tweener> scaleTo(SceneObject* obj, Vector3 to, const TweenArgs& a) {
    if (!obj) {
        ENGINE_LOG_ERROR("tween: scaleTo on a null object");
        return nullptr;
    }
    return finish(scale(obj->transform(), to, a.time), obj, a);
}

std::shared_ptr<Tweener> rotateTo(SceneObject* obj, Vector3 euler, const TweenArgs& a) {
    if (!obj) {
        ENGINE_LOG_ERROR("tween: rotateTo on a null object");
        return nullptr;
    }
    return finish(a.isLocal ? localRotate(obj->transform(), euler, a.time) : rotate(obj->transform(), euler, a.time),
                  obj, a);
}

// Differs from rotateTo in two ways: it asks for RotateMode::Beyond360, and it marks the tween
// relative so the angles are added to the starting rotation.
std::shared_ptr<Tweener> rotateBy(SceneObject* obj, Vector3 euler, const TweenArgs& a) {
    if (!obj) {
        ENGINE_LOG_ERROR("tween: rotateBy on a null object");
        return nullptr;
    }
    auto t = finish(a.isLocal ? localRotate(obj->transform(), euler, a.time, RotateMode::Beyond360)
                              : rotate(obj->transform(), euler, a.time, RotateMode::Beyond360),
                    obj, a);
    if (t) t->setRelative(true);
    return t;
}

}  // namespace tween
}  // namespace engine
