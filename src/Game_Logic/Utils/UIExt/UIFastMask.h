#pragma once
// A rectangle clipping mask for lists whose clipping pass runs only after a
// change (on the next UtCOUNT passes) or once the skipped time passes UtCD.
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/ui/RectClipper.h"
#include "engine/ui/RectTransform.h"
#include "Game_Logic/Utils/UIExt/UILoopScrollRect.h"
#include "engine/ui/ScrollView.h"

namespace UIExt {

// One step of the clipping throttle shared by the masks: true when the pass
// must clip now. Time only accumulates over skipped passes.
bool ThrottleClipStep(int& needCount, float& passedTime, float interval, float frameTime);

class UIFastMask : public engine::RectClipper {
public:
    static constexpr int UtCOUNT = 3;

    engine::ScrollView* scrollrect() const { return scrollrect_.get(); }
    void setScrollrect(engine::ScrollView* v) { scrollrect_ = engine::Ref<engine::ScrollView>(v); }
    UILoopScrollRect* loopscrollrect() const { return loopscrollrect_.get(); }
    void setLoopscrollrect(UILoopScrollRect* v) { loopscrollrect_ = engine::Ref<UILoopScrollRect>(v); }
    float UtCD = 0.04f;
    int NeedUtCount = UtCOUNT;
    float fPassedTime = 0;

    void SetNeedUt() { NeedUtCount = UtCOUNT; }
    void onScrollrect(engine::Vector2 /*pos*/) { NeedUtCount = UtCOUNT; }
    void PerformClipping();
    void performClipping() override { PerformClipping(); }

    void onStart() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void onRectChanged() override;
    void onParentChanged() override;
    void onCanvasChanged() override;

    static void registerType();

private:
    engine::Ref<engine::ScrollView> scrollrect_;
    engine::Ref<UILoopScrollRect> loopscrollrect_;
    engine::Callback<void(engine::Vector2)> listener_;
};

}  // namespace UIExt
