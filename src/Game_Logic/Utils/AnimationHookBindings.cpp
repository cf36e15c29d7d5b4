/*
 * Registers the small animation, follow and shake helpers with the engine, so that scenes can fill
 * their fields and scripts can reach the parts meant for them. The marks on each entry decide its
 * use: serialized for scene data, readOnly for state that may be looked at but not set, message
 * for a method called by name. The component classes are also passed to registerComponentType;
 * MegaTorvo_StateMachineAction, a state behaviour, is not.
 */
#include "Game_Logic/Utils/AnimationHookBindings.h"

#include "Game_Logic/Utils/AnimationDelay.h"
#include "Game_Logic/Utils/ArtKitCameraShake.h"
#include "Game_Logic/Utils/ImageAnimation.h"
#include "Game_Logic/Utils/MegaTorvo_AniEvent.h"
#include "Game_Logic/Utils/MegaTorvo_StateMachineAction.h"
#include "Game_Logic/Utils/Y8_EffectFollow1.h"
#include "Game_Logic/Utils/Y8_TrackPointByScale.h"
#include "engine/assets/ReferenceList.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerAnimationHookBindings() {
    // All classes share this one key, so they are registered together and only once. A class added
    // here needs no key of its own.
    reg::runOnce("Game_Logic.Utils.AnimationHooks", [] {
        // Scene data only: no script surface.
        reg::Class<AnimationDelay>("AnimationDelay")
            .base<engine::Component>()
            .field("_ObjAnimation", &AnimationDelay::_ObjAnimation, reg::serialized)
            .field("_DelayTime", &AnimationDelay::_DelayTime, reg::serialized)
            .field("_IsLoop", &AnimationDelay::_IsLoop, reg::serialized);
        // The name is given a second time here, apart from the one in reg::Class. Renaming a
        // component means changing both strings.
        engine::registerComponentType<AnimationDelay>("AnimationDelay");
        using I = ImageAnimation;
        // Each entry pairs a quoted name with a member pointer, and the two are independent:
        // renaming a member in C++ leaves the registered name as it was, while changing the string
        // changes the name that scenes and scripts use.
        reg::Class<I>("ImageAnimation")
            .base<engine::Component>()
            .field("MainTex", &I::MainTex, reg::serialized)
            .field("Tiling", &I::Tiling, reg::serialized)
            .field("Offset", &I::Offset, reg::serialized)
            .field("Tex2", &I::Tex2, reg::serialized)
            .field("Tex2_Tiling", &I::Tex2_Tiling, reg::serialized)
            .field("Tex2_Offset", &I::Tex2_Offset, reg::serialized)
            .field("Properties_Name_1", &I::Properties_Name_1, reg::serialized)
            .field("Properties_Name_2", &I::Properties_Name_2, reg::serialized)
            .field("Properties_Name_3", &I::Properties_Name_3, reg::serialized)
            .field("Properties_Set_1", &I::Properties_Set_1, reg::serialized)
            .field("Properties_Set_2", &I::Properties_Set_2, reg::serialized)
            .field("Properties_Set_3", &I::Properties_Set_3, reg::serialized);
        engine::registerComponentType<I>("ImageAnimation");

        using E = MegaTorvo_AniEvent;
        // The two fields carry no serialized mark, so unlike the ImageAnimation fields they are
        // open to scripts without being declared as scene data. TriggerEvent alone is marked as a
        // message; SetEventCallback is an ordinary script method.
        reg::Class<E>("MegaTorvo_AniEvent")
            .base<engine::Component>()
            .field("m_pOnTriggerEvent", &E::m_pOnTriggerEvent)
            .field("m_strStateName", &E::m_strStateName)
            .method("SetEventCallback", &E::SetEventCallback)
            .method("TriggerEvent", &E::TriggerEvent, reg::message);
        engine::registerComponentType<E>("MegaTorvo_AniEvent");
        using A = MegaTorvo_StateMachineAction;
        // Both actions are static: a single pair serves every instance, and a script that sets one
        // replaces it for all state machines using this behaviour. A handler has to tell the
        // states apart itself.
        reg::Class<A>("MegaTorvo_StateMachineAction")
            .base<engine::StateBehaviour>()
            .staticField("m_pOnStateEnterAction", &A::m_pOnStateEnterAction)
            .staticField("m_pOnStateExitAction", &A::m_pOnStateExitAction)
            .method("OnStateEnter", [](A& a, engine::StateAnimator* animator, engine::AnimatorStateInfo info, int layer) {
                // The C++ method takes the animator by reference, so a null from a script must be
                // stopped here before it is dereferenced; such a call does nothing.
                if (animator) a.onStateEnter(*animator, info, layer);
            })
            .method("OnStateExit", [](A& a, engine::StateAnimator* animator, engine::AnimatorStateInfo info, int layer) {
                // The same null check as on entering, since either method can be called on its
                // own.
                if (animator) a.onStateExit(*animator, info, layer);
            });

        using F = Y8_EffectFollow1;
        // The target and the three switches are scene data, while temp is exposed for reading
        // only, so a script cannot disturb the value the component works with.
        reg::Class<F>("Y8_EffectFollow1")
            .base<engine::Component>()
            .field("FollowTarget", &F::FollowTarget, reg::serialized)
            .field("bMove", &F::bMove, reg::serialized)
            .field("bKeepPosSame", &F::bKeepPosSame, reg::serialized)
            .field("bResRotation", &F::bResRotation, reg::serialized)
            .field("temp", &F::temp, reg::readOnly);
        engine::registerComponentType<F>("Y8_EffectFollow1");
        using T = Y8_TrackPointByScale;
        // _defaultScale has neither mark: scripts may read and change it, but it is not declared
        // as scene data as the three fields before it are.
        reg::Class<T>("Y8_TrackPointByScale")
            .base<engine::Component>()
            .field("Target", &T::Target, reg::serialized)
            .field("Length", &T::Length, reg::serialized)
            .field("LookAxis", &T::LookAxis, reg::serialized)
            .field("_defaultScale", &T::_defaultScale);
        engine::registerComponentType<T>("Y8_TrackPointByScale");

        // The art kit's shakes act on being woken, enabled and disabled: scene data only.
        namespace kit = Y8_ArtToolKit;
        // Registered ahead of the two shake classes. The names are spelled out by hand while the
        // numbers come from the C++ enum, so a mode added there stays unknown here until it gets
        // its own line.
        reg::Enum<Y8_ShakeMode>("Y8_ShakeMode")
            .value("NoCamera_3D", Y8_ShakeMode::NoCamera_3D)
            .value("Camera_3D", Y8_ShakeMode::Camera_3D)
            .value("UI", Y8_ShakeMode::UI)
            .value("None", Y8_ShakeMode::None);
        using U = kit::Y8_CameraShakeUIX;
        // The object list goes through a getter and a setter built from the same member, where the
        // other entries use a plain field pointer; both have to name the same list. mIsShaking is
        // read-only, so a script can see that a shake is running but cannot start or stop one by
        // writing the flag.
        reg::Class<U>("Y8_CameraShakeUIX")
            .base<engine::Component>()
            .field("y8_ShakeMode", &U::y8_ShakeMode, reg::serialized)
            .field("targetCamera", &U::targetCamera, reg::serialized)
            .prop("targetObjList", engine::referenceListGetter(&U::targetObjList),
                  engine::referenceListSetter(&U::targetObjList), reg::serialized)
            .field("Duration", &U::Duration, reg::serialized)
            .field("Speed", &U::Speed, reg::serialized)
            .field("Magnitude", &U::Magnitude, reg::serialized)
            .field("DistanceForce", &U::DistanceForce, reg::serialized)
            .field("RotationDamper", &U::RotationDamper, reg::serialized)
            .field("maximumTranslationShake", &U::maximumTranslationShake, reg::serialized)
            .field("ForceZero", &U::ForceZero, reg::serialized)
            .field("forceInit", &U::forceInit, reg::serialized)
            .field("isNeedSystemCamraShake", &U::isNeedSystemCamraShake, reg::serialized)
            .field("sysMagnitude", &U::sysMagnitude, reg::serialized)
            .field("delayTimes", &U::delayTimes, reg::serialized)
            .field("mIsShaking", &U::mIsShaking, reg::readOnly);
        engine::registerComponentType<U>("Y8_CameraShakeUIX");
        using R = kit::Y8_CameraShake;
        // Here the list holds cameras and takes the same getter and setter route. Only this list
        // and the two force settings are scene data; the duration, speed and magnitude entries of
        // Y8_CameraShakeUIX have no counterpart in this registration.
        reg::Class<R>("Y8_CameraShake")
            .base<engine::Component>()
            .prop("targetCameraList", engine::referenceListGetter(&R::targetCameraList),
                  engine::referenceListSetter(&R::targetCameraList), reg::serialized)
            .field("forceInit", &R::forceInit, reg::serialized)
            .field("ForceZero", &R::ForceZero, reg::serialized)
            .field("mIsShaking", &R::mIsShaking, reg::readOnly);
        engine::registerComponentType<R>("Y8_CameraShake");
    });
}
