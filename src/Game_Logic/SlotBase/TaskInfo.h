#pragma once
// One item of a title's task strip: its numbers and the pieces of its copy of
// the strip's template. The strip fills and reads it.
#include <cstdint>

#include "engine/anim/StateAnimator.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

struct TaskInfo {
    int32_t iId = 0, iDoneIndex = 0, iLevel = 0, iState = 0;
    engine::Ref<engine::SceneObject> go;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::SceneObject> goArrow;
    engine::Ref<engine::RectTransform> rtArrow;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::SceneObject> goChangeCurr, goLight;
    engine::Ref<engine::SceneObject> goComplete;
    engine::Ref<engine::StateAnimator> animComplete;
    engine::Ref<engine::Image> imgAnimComplete;
    engine::Ref<engine::SceneObject> goBox;
    engine::Ref<engine::Image> imgBox;
    engine::Ref<engine::StateAnimator> animBox;
    engine::Ref<engine::SceneObject> goBoxLight;
    engine::Ref<engine::Image> imgLock;
    engine::Ref<engine::Label> textIndex;
    engine::Color colorBox;  // the box image's own colour, to restore it
};
