#pragma once
// A text label inside a mask that slides back and forth when it is wider than
// the mask (a 2 s pause at each end), or sits centred when it fits. Checking
// goes on while started, so a text that grows later starts to move.
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

class Bs_SlideText : public CustomBehaviour {
public:
    float fMaskWidth = 0;
    float fMoveSpeed = 50;  // units per second
    float fIntervalTime = 2;
    engine::Ease eEase = engine::Ease::OutQuad;
    bool bCenterWhenNotMove = true;

    engine::Ref<engine::Label> m_pText;
    engine::TweenPtr m_pTweener;
    bool m_bLeft = false;
    float m_fDelta = 0;
    bool m_bCheck = false;

    // Takes its own rectangle and label.
    void onStart() override;
    void onDestroy() override;
    void startCheck();
    void stopCheck();

private:
    void Move();
    void KillTween();
    bool m_bKilling = false;
};
