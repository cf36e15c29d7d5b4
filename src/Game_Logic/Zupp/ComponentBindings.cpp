/*
 * Publishes four components to scripts by pairing each script name with a member pointer, then
 * registers the same four as component types under their class names. Scripts thus read and write
 * the live C++ fields, and a written value takes effect only when the component next uses it.
 * There is no run-once guard in here; registerZuppBindings calls it from inside its own.
 */
#include "Game_Logic/Zupp/ComponentBindings.h"

#include "Game_Logic/Zupp/Zupp_AniHelper.h"
#include "Game_Logic/Zupp/Zupp_Icon.h"
#include "Game_Logic/Zupp/Zupp_MaidAnimation.h"
#include "Game_Logic/Zupp/Zupp_Wheel.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerZuppComponentBindings() {
    using I = Zupp_Icon;
    // The callback is a static field, so one handler serves all icons and assigning a new one
    // replaces it for all of them. Layout values written from a script reach the transform at the
    // icon's next enable.
    reg::Class<I>("Zupp_Icon")
        .base<engine::Component>()
        .staticField("onEnableCallback", &I::onEnableCallback)
        .field("size", &I::size)
        .field("anchorMax", &I::anchorMax)
        .field("anchorMin", &I::anchorMin)
        .field("pivot", &I::pivot)
        .field("localScale", &I::localScale)
        .field("anchoredPosition", &I::anchoredPosition)
        .field("rect", &I::rect);
    using H = Zupp_AniHelper;
    reg::Class<H>("Zupp_AniHelper")
        .base<engine::Component>()
        .field("enableTrigger", &H::enableTrigger)
        .field("animator", &H::animator);
    using A = Zupp_MaidAnimation;
    // Writing mixValue only changes the stored number; SetMix is what also passes it on to the
    // skeleton data.
    reg::Class<A>("Zupp_MaidAnimation")
        .base<engine::Component>()
        .field("skeletonAnimation", &A::skeletonAnimation)
        .field("idleAnimationName", &A::idleAnimationName)
        .field("mixValue", &A::mixValue)
        .method("SetMix", &A::SetMix)
        .method("PlayAnimationList", &A::PlayAnimationList)
        .method("PlayAnimation", &A::PlayAnimation)
        .method("PlayIdleAnimation", &A::PlayIdleAnimation);
    using W = Zupp_Wheel;
    // A script sets the speeds and targetIndex, calls StartSpin and is told of the end through
    // spinComplete. After changing maxSpeed or deceleration it must call refreshSlowDownTime, as
    // the stored slow-down time is otherwise computed only at start. The spin itself overwrites v,
    // targetDegree and IsSpining.
    reg::Class<W>("Zupp_Wheel")
        .base<engine::Component>()
        .field("spinTable", &W::spinTable)
        .field("currentSpinIdx", &W::currentSpinIdx)
        .field("v", &W::v)
        .field("targetDegree", &W::targetDegree)
        .field("loopInterval", &W::loopInterval)
        .field("a", &W::a)
        .field("deceleration", &W::deceleration)
        .field("maxSpeed", &W::maxSpeed)
        .field("speedUpTime", &W::speedUpTime)
        .field("rollTime", &W::rollTime)
        .field("slowDownTime", &W::slowDownTime)
        .field("additionalDegree", &W::additionalDegree)
        .field("additionalFallbackTime", &W::additionalFallbackTime)
        .field("singleItemDegree", &W::singleItemDegree)
        .field("targetIndex", &W::targetIndex)
        .field("spinComplete", &W::spinComplete)
        .field("IsSpining", &W::IsSpining)
        .method("StartSpin", &W::StartSpin)
        .method("refreshSlowDownTime", &W::refreshSlowDownTime)
        .method("getDistance", &W::getDistance)
        .method("getSlowdownDegree", &W::getSlowdownDegree)
        .staticMethod("getDegreeDistance", &W::getDegreeDistance);
    engine::registerComponentType<I>("Zupp_Icon");
    engine::registerComponentType<H>("Zupp_AniHelper");
    engine::registerComponentType<A>("Zupp_MaidAnimation");
    engine::registerComponentType<W>("Zupp_Wheel");
}
