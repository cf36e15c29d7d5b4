#pragma once
// One node of the Ruvo2 task strip: its numbers, the parts of its copy of the
// template, and the colours those parts had when it was made.
#include <cstdint>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

struct Ruvo2_TaskInfo {
    int32_t iId = 0, iDoneIndex = 0, iLevel = 0, iState = 0;
    engine::Ref<engine::SceneObject> go;
    engine::Ref<engine::RectTransform> rt;  // its x is the scroll position
    engine::Ref<engine::SceneObject> goArrow;
    engine::Ref<engine::RectTransform> rtArrow;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::SceneObject> goChangeCurr, goLight, goIconDisplay;
    engine::Ref<engine::SceneObject> goComplete;
    engine::Ref<engine::StateAnimator> animComplete;
    engine::Ref<engine::Image> imgAnimComplete;
    engine::Ref<engine::SceneObject> goBox;
    engine::Ref<engine::SceneObject> goBoxOpen2, goBoxClose2, goBoxOpen3, goBoxClose3, goBoxOpen4, goBoxClose4;
    engine::Ref<engine::Image> imgBox2, imgBoxOpen2, imgBox3, imgBoxOpen3, imgBox4, imgBoxOpen4;
    engine::Ref<engine::ClipPlayer> animBox2, animBox3, animBox4;
    engine::Ref<engine::ClipPlayer> animBoxRoot;
    engine::Ref<engine::SceneObject> goBoxLight, goBoxGlow;
    engine::Ref<engine::Image> imgLock;
    engine::Ref<engine::Label> textIndex;
    engine::Color colorImgIcon;
    engine::Color colorBox2, colorBox3, colorBox4;
    engine::Color colorBoxOpen2, colorBoxOpen3, colorBoxOpen4;
    engine::Ref<engine::SceneObject> light;
    engine::Ref<engine::SceneObject> jiantou, jiantou2, jiantou3;
    engine::Ref<engine::ClipPlayer> animJiantou;
};
