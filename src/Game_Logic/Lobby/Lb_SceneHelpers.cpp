#include "Game_Logic/Lobby/Lb_SceneHelpers.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

void Lb_Delay::onStart() {
    sceneObject()->setActive(false);
    invoke("DelayFunc", delayTime);
}

void Lb_Delay::DelayFunc() { sceneObject()->setActive(true); }

void Lb_ScrollMove::onUpdate() {
    engine::ScrollView* view = scrollRect.get();
    if (!view) return;
    float x = view->horizontalNormalizedPosition();
    if (x == lastx) return;
    lastx = x;
    for (size_t i = 0; i < background.size() && i < distance.size(); ++i)
        if (engine::RectTransform* rt = background[i].get()) rt->setAnchoredPosition({-x * distance[i], 0.0f});
}
