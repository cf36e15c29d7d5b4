#pragma once
// A title's rules panel on the older framework: a wrapping carousel of pages
// turned by buttons or drags, opened by a pop or a slide over a fading
// backdrop, closed by the return button or a downward drag; it fills the
// pay-table texts from the evaluator as multipliers or for the unit bet.
// Input is refused while an animation runs.
#include <cstdint>
#include <string>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

class Slot_ExplainHelper_Old : public CustomBehaviour, public engine::IDragHandler {
public:
    using Action = engine::lua::Callback<void()>;
    using Texts = engine::Array<engine::Ref<engine::Label>>;

    int32_t pageCount = 0;
    int32_t itemWidth = 0;
    float showDuration = 0, hideDuration = 0, moveDuration = 0;
    int32_t dragIgnoreDistance = 0;
    engine::Ref<engine::RectTransform> rectTransform;
    int32_t pageNum = 0;
    engine::Ref<engine::Image> imgMask;
    engine::Array<engine::Ref<engine::SceneObject>> items;
    engine::Ref<engine::Button> btnReturn, btnLeft, btnRight;
    int32_t leftIndex = 0, rightIndex = 0;
    bool canClick = false;
    int32_t direction = 0;
    int32_t showType = 0;
    Action onShowComplete, onHideComplete, onBtnReturnCallback, onBtnLeftCallback, onBtnRightCallback, onMoveEnd;
    bool bEnableTouchMove = true;
    bool bEnableTouchHide = true;
    int32_t iShowPrizeType = 0;
    int32_t iItemCount = 0, iMixGroupCount = 0;
    SlotIntArray iShowPrizeMarks;
    Texts pPrizeTexts, pMixGroupPrizeTexts;
    engine::Ref<Slot_PrizeMain_Old> pPrizeMain;
    int32_t iUnitBet = 0;
    int32_t iBetLine = 1;
    std::string sItemName = "item", sItemTextName = "text";
    std::string sMixGroupItemName = "group", sMixGroupItemTextName = "text";

    void onCreate() override;
    void init();
    void initPos();
    void show();
    void hide();
    void hide_2();
    void move(int32_t direct);
    void OnDrag(engine::Vector2 delta);
    void onDrag(engine::PointerEvent& e) override { OnDrag(e.delta); }
    void initPrizeTexts(engine::Transform* parentTrans, const std::string& pathItem);
    void showPrizeInfo();
    void callOnShowComplete();
    void callOnHideComplete();

    // "N2" for a remainder above 9, "N1" above 0, else "N0" (the remainder of v by rate x bet lines).
    std::string getFormat(double prize) const;

private:
    engine::TweenPtr m_pTweener;
    int32_t m_iLastMoveValue = 0;
    engine::TweenPtr m_pRootTween, m_pMaskTween;

    void onBtnReturn();
    void onBtnLeft(bool fromButton);
    void onBtnRight(bool fromButton);
    void fadeMask(float to, float seconds, std::function<void()> done);
    std::string prizeText(const std::function<int32_t(int32_t)>& basePrize) const;
    void appendLineTypePrefix(std::string& sb, int32_t i) const;
};
