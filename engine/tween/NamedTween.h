#pragma once
// Named-argument tweens: a target object, a destination and a bag of named
// settings, over the same tween engine. The completion method is called by
// name (a registered message) on the completion target, the moved object by
// default, with the completion argument when one is given.
//
// Keys of TweenArgs::fromPairs (alternating key, value; keys are
// case-insensitive): "time", "delay", "islocal", "easetype" (ease number or
// name), "looptype" ("none", "loop", "pingpong"), "oncomplete",
// "oncompletetarget", "oncompleteparams", "id". An unknown key or a value of
// the wrong kind is logged and skipped.
#include <string>

#include "engine/core/Value.h"
#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;

struct TweenArgs {
    float time = 1;
    float delay = 0;
    bool isLocal = false;
    Ease ease = Ease::Unset;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::string onComplete;
    Ref<SceneObject> onCompleteTarget;
    Value onCompleteParams;
    std::string id;

    static TweenArgs fromPairs(const ValueArray& pairs);
};

namespace tween {
// Null (logged) without an object.
std::shared_ptr<Tweener> moveTo(SceneObject* obj, Vector3 to, const TweenArgs& args);
std::shared_ptr<Tweener> moveBy(SceneObject* obj, Vector3 by, const TweenArgs& args);
std::shared_ptr<Tweener> scaleTo(SceneObject* obj, Vector3 to, const TweenArgs& args);
std::shared_ptr<Tweener> rotateTo(SceneObject* obj, Vector3 euler, const TweenArgs& args);
std::shared_ptr<Tweener> rotateBy(SceneObject* obj, Vector3 euler, const TweenArgs& args);
}  // namespace tween

}  // namespace engine
