#pragma once
// A slot title's rules popup: opens and closes with a pop or slide animation
// while registered as a game-pausing popup, pages through its items, and
// fills the paytable texts of the symbols and mixed groups from the title's
// evaluator. Slot_ExplainHelper pages as a wrapping carousel (buttons and
// drags); Slot_ExplainHelper1 pages by tabs. Input is refused while animating.
// Paytable values show as many decimals as the remainder's non-zero digits
// need (raw 2505 at rate 100 is "25.05"), never a rounded-away hundredth.
#include <cstdint>
#include <string>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiInput.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

// The fields and steps both rules pages share.
class SlotExplainPages : public CustomBehaviour, public engine::IDragHandler {
public:
    using Action = engine::lua::Callback<void()>;
    using Texts = engine::Array<engine::Ref<engine::Label>>;

    int32_t pageCount = 0, itemWidth = 0;
    float showDuration = 0, hideDuration = 0, moveDuration = 0;
    int32_t dragIgnoreDistance = 0;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::TweenPtr m_pTweener;
    int32_t pageNum = 0;
    engine::Ref<engine::Image> imgMask;
    engine::Array<engine::Ref<engine::SceneObject>> items;
    engine::Ref<engine::Button> btnReturn;
    int32_t leftIndex = 0, rightIndex = 0;
    bool canClick = false;
    int32_t direction = 0;
    int32_t showType = 2;
    Action onShowComplete, onHideComplete, onBtnReturnCallback, onBtnLeftCallback, onBtnRightCallback, onMoveEnd,
        onDragLeftCallback, onDragRightCallback;
    bool bEnableTouchMove = true, bEnableTouchHide = true;
    float fRootScale = 1;
    int32_t m_iLastMoveValue = 0;
    int32_t iShowPrizeType = 0, iItemCount = 0, iMixGroupCount = 0;
    SlotIntArray iShowPrizeMarks;
    Texts pPrizeTexts, pMixGroupPrizeTexts;
    engine::Ref<Slot_PrizeMain> pPrizeMain;
    int32_t iUnitBet = 0, iBetLine = 1;
    std::string sItemName = "item", sItemTextName = "text", sMixGroupItemName = "group", sMixGroupItemTextName = "text";
    bool bShowLineNum = false;
    std::string szPrefix;

    void onCreate() override;
    virtual void init();
    void initPos();
    void show();
    void hide();
    void hide_2();
    void move(int32_t direct);
    void onBtnReturn();
    void callOnShowComplete() { if (onShowComplete) onShowComplete(); }
    void callOnHideComplete();
    void initPrizeTexts(engine::Transform* parent, const std::string& path);
    void showPrizeInfo();
    void onDrag(engine::PointerEvent& e) override { OnDrag(e.delta); }
    virtual void OnDrag(engine::Vector2 delta) = 0;

    // One paytable value: raw / divisor with the decimals its remainder needs.
    static std::string prizeValueText(int64_t raw, int64_t divisor);

protected:
    virtual void placePages() = 0;
    engine::Button* wire(const std::string& path, std::function<void()> onClick);

private:
    std::string prizeLines(const std::function<int32_t(int32_t)>& basePrize, bool showCount) const;
    void fadeMask(float to, float seconds);
    void endHide();
    engine::TweenPtr m_pRootTween, m_pMaskTween;
};

class Slot_ExplainHelper : public SlotExplainPages {
public:
    engine::Ref<engine::Button> btnLeft, btnRight;

    void init() override;
    void onBtnLeft();
    void onBtnRight();
    void OnDrag(engine::Vector2 delta) override;

protected:
    void placePages() override;

private:
    void previousPage();
    void nextPage();
};

class Slot_ExplainHelper1 : public SlotExplainPages {
public:
    enum class RuleDirection : int32_t { DEFALUT = 0, LEFT = 1, RIGHT = 2 };

    engine::Array<engine::Ref<engine::SceneObject>> btnActiveObj, btnInactiveObj;
    engine::Ref<engine::Button> btnPage1, btnPage2, btnPage3;
    engine::Array<engine::Ref<engine::Button>> btnPage;
    Action onBtnMidCallback;

    void init() override;
    void onBtnPage(RuleDirection dir, int32_t page);
    void onBtnPage1() { onBtnPage(RuleDirection::LEFT, 0); }
    void onBtnPage2() { onBtnPage(RuleDirection::RIGHT, 1); }
    void onBtnPage3() { onBtnPage(RuleDirection::RIGHT, 2); }
    void OnDrag(engine::Vector2) override {}

protected:
    void placePages() override;

private:
    void selectPage(int32_t page);
};
