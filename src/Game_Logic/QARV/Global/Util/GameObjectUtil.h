#pragma once
// Scene-hierarchy helpers: search by name, layers, self-destruction, particle
// and legacy-animation playback.
#include <string>
#include <string_view>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Common::Util {

class GameObjectUtil {
public:
    static engine::Transform* GetRootTransform(engine::Transform* trans);
    // Depth-first over the active subtree, the start itself first; none when
    // the start has no children (even when its own name matches).
    static engine::Transform* FindObjByName(engine::Transform* trans, std::string_view name);

    template <class T>
    static T* FindComponent(engine::Transform* trans, std::string_view name) {
        engine::Transform* found = FindObjByName(trans, name);
        return found ? found->sceneObject()->get<T>() : nullptr;
    }
    template <class T>
    static T* FindComponentSingle(engine::Transform* trans, bool includeInactive) {
        return trans ? trans->sceneObject()->getInChildren<T>(includeInactive) : nullptr;
    }

    // An unknown layer name is logged and changes nothing.
    static void SetLayer(engine::Transform* trans, std::string_view layerName);
    static void SetLayer(engine::Transform* trans, int layer);
    static void SetLayer(engine::Transform* trans, engine::Transform* parent);

    // Destroys the object delay real seconds after it starts.
    static void AddAutoDestroy(engine::SceneObject* obj, float delay);
    // Every particle system below, inactive ones too: looping set, played.
    static void PlayParticalSystem(engine::SceneObject* obj, bool loop);

    static void PlayAni(engine::ClipPlayer* ani, const std::string& strClipName, float speed, bool forward);
    static void PlayAniForward(engine::ClipPlayer* ani, const std::string& strClipName);
    static void PlayAniReverse(engine::ClipPlayer* ani, const std::string& strClipName);
};

}  // namespace Common::Util
