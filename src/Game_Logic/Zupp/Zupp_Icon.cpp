/*
 * Finds the object's RectTransform on creation and overwrites its layout from the stored fields on
 * each enable.
 */
#include "Game_Logic/Zupp/Zupp_Icon.h"

#include "PexaBase5/CallbackGuard.h"

void Zupp_Icon::onCreate() { rect = dynamic_cast<engine::RectTransform*>(transform()); }

void Zupp_Icon::onEnable() {
    engine::RectTransform* rt = rect.get();
    // Without a RectTransform the script callback is skipped too, not just the layout.
    if (!rt) return;
    rt->setSizeDelta(size);
    rt->setAnchorMax(anchorMax);
    rt->setAnchorMin(anchorMin);
    rt->setPivot(pivot);
    rt->setLocalScale(localScale);
    rt->setAnchoredPosition(anchoredPosition);
    Utilities::callLogged("Zupp_Icon.onEnableCallback", onEnableCallback, sceneObject());
}
