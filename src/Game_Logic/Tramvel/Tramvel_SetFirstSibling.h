#pragma once
// Keeps its node drawn behind its siblings: after each frame's other work it
// moves the node to the first place among them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

class Tramvel_SetFirstSibling : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _rectTransform;

    void onCreate() override { _rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }
    void onLateUpdate() override { transform()->setAsFirstSibling(); }
};
