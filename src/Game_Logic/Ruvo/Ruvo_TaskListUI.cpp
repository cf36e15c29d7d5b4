/*
 * Builds and redraws a strip of task nodes whose look depends on a state number: 0 hidden, 1 done,
 * 2 current, 3 ahead, 4 locked. onCreate finds the parts of each template copy, and initData
 * stores the counts, lays the nodes out and books a delayed refresh that passes each node to
 * utInfo. Completing a task changes the current and next nodes directly and books _onComplete for
 * when the effects are over.
 */
#include "Game_Logic/Ruvo/Ruvo_TaskListUI.h"

#include <string>

#include "PexaBase5/TransformUtils.h"
#include "engine/anim/StateAnimator.h"
#include "engine/ui/Label.h"

using Utilities::TransformUtils;

namespace {

// A null source clears the target's sprite, while a missing target is ignored.
void copySprite(const engine::Ref<engine::Image>& to, const engine::Image* from, bool nativeSize) {
    if (!to) return;
    to->setSprite(from ? from->sprite() : nullptr);
    if (nativeSize) to->setNativeSize();
}

}  // namespace

void Ruvo_TaskListUI::onCreate() {
    imgBg = TransformUtils::getComponent<engine::Image>(this, "bg");
    imgIcon1 = TransformUtils::getComponent<engine::Image>(this, "icon1");
    imgIcon2 = TransformUtils::getComponent<engine::Image>(this, "icon2");
    imgIcon3 = TransformUtils::getComponent<engine::Image>(this, "icon3");
    imgIconBoxGray = TransformUtils::getComponent<engine::Image>(this, "icon_box_gray");
    goTemplete = TransformUtils::getChildObj(sceneObject(), "template");
    buildNodes([](TaskInfo& n, engine::SceneObject* copy, int32_t) {
        n.goArrow = TransformUtils::getChildObj(copy, "eff_jiantou");
        n.rtArrow = TransformUtils::getComponent<engine::RectTransform>(copy, "eff_jiantou");
        n.imgIcon = TransformUtils::getComponent<engine::Image>(copy, "icon");
        n.goChangeCurr = TransformUtils::getChildObj(copy, "icon/eff_icon");
        n.goLight = TransformUtils::getChildObj(copy, "icon/eff_icon_ct");
        n.goComplete = TransformUtils::getChildObj(copy, "complete");
        n.animComplete = TransformUtils::getComponent<engine::StateAnimator>(copy, "complete");
        n.imgAnimComplete = TransformUtils::getComponent<engine::Image>(copy, "complete/icon");
        n.goBox = TransformUtils::getChildObj(copy, "icon_box");
        n.imgBox = TransformUtils::getComponent<engine::Image>(copy, "icon_box/icon_box");
        n.animBox = TransformUtils::getComponent<engine::StateAnimator>(copy, "icon_box/icon_box");
        // Kept because done chests are tinted grey, and a node redrawn in another state needs its
        // own colour back.
        if (n.imgBox) n.colorBox = n.imgBox->color();
        n.goBoxLight = TransformUtils::getChildObj(copy, "icon_box/eff_box_ct");
        n.imgLock = TransformUtils::getComponent<engine::Image>(copy, "lock");
        n.textIndex = TransformUtils::getComponent<engine::Label>(copy, "index");
    });
}

void Ruvo_TaskListUI::initData(int32_t taskSpecialCount, int32_t taskLoopCount, int32_t taskDoneRound,
                               int32_t taskCurrentIndex, const std::vector<int32_t>& taskLevels) {
    // Rejected counts return before the chest images, positions or nodes are touched.
    if (!checkCounts(taskSpecialCount, taskLoopCount, taskDoneRound, taskCurrentIndex, taskLevels)) return;
    // Rebuilt from empty so that a second initData does not append. Entry k belongs to the image
    // named "icon_box" + k, the index boxImage relies on.
    imgIconBoxs.clear();
    for (int32_t k = 0; k < iBoxCount; ++k)
        imgIconBoxs.emplace_back(TransformUtils::getComponent<engine::Image>(this, "icon_box" + std::to_string(k)));
    storeCounts(taskSpecialCount, taskLoopCount, taskDoneRound, taskCurrentIndex, taskLevels);
    gotoNextTask(0);
    lstPosX.clear();
    for (size_t i = 0; i < lstTaskInfos.size(); ++i) {
        TaskInfo& node = *lstTaskInfos[i];
        // Node 0 sits one gap before the first full position. With iGap 100 and iHalfGap 50 the
        // nodes lie at -50, 50, 150 and so on.
        lstPosX.push_back(iHalfGap + iGap * (static_cast<float>(i) - 1));
        place(node, lstPosX[i], iPosY);
        node.iDoneIndex = static_cast<int32_t>(i) + iFirstDoneIndex;
        if (bShowText) showOf(node.textIndex, true);
        setInfoBaseData(&node);
    }
    invoke("_initRefresh", fDelayUtTime);
}

void Ruvo_TaskListUI::_initRefresh() {
    for (const auto& node : lstTaskInfos) utInfo(node.get());
}

// The tests run from the lowest mark upward, so their order matters. With marks invalid 0, done 4,
// current 5 and unlock 8, the numbers 0, 4, 5, 8 and 9 give states 0, 1, 2, 3 and 4.
int32_t Ruvo_TaskListUI::stateOf(int32_t d) const {
    if (d <= iMarkInvalid) return 0;
    if (d <= iMarkDone) return 1;
    if (d == iMarkCurrent) return 2;
    if (d < iMarkCurrent || d > iMarkUnlock) return 4;
    return 3;
}

// Returns null when the node has no chest index or the index has no image. copySprite then clears
// the sprite.
engine::Image* Ruvo_TaskListUI::boxImage(const TaskInfo& node) const {
    const int32_t k = getBoxIndex(&node);
    if (k < 0 || static_cast<size_t>(k) >= imgIconBoxs.size()) return nullptr;
    return imgIconBoxs[static_cast<size_t>(k)].get();
}

void Ruvo_TaskListUI::utInfo(TaskInfo* node) {
    if (!node) return;
    TaskInfo& n = *node;
    const int32_t state = n.iState;
    const bool box = isBox(&n);
    if (state == 0) {
        show(n.go, false);
    } else {
        show(n.go, true);
        show(n.goArrow, state == 2);
        if (state == 2 && n.rtArrow) {
            // Only the height differs between chests and plain icons, so x is carried over.
            const engine::Vector2 at = n.rtArrow->anchoredPosition();
            n.rtArrow->setAnchoredPosition({at.x, static_cast<float>(box ? iBoxArrowY : iArrowY)});
        }
        show(n.goLight, state == 2 && !box);
        show(n.goBoxLight, state == 2 && box);
        const engine::Image* iconSource = state == 1 ? imgIcon1.get() : state == 2 ? imgIcon2.get() : imgIcon3.get();
        // Chests and locked nodes show no plain icon, so their icon sprite is left as it was.
        if (state != 4 && !box) copySprite(n.imgIcon, iconSource, false);
        showOf(n.imgIcon, state != 4 && !box);
        const bool boxShown = box && state != 4;
        show(n.goBox, boxShown);
        if (boxShown) {
            copySprite(n.imgBox, boxImage(n), state == 1);
            if (n.imgBox) n.imgBox->setColor(state == 1 ? grayColor : n.colorBox);
            // Only chests still ahead play the jumping clip; the other visible ones are put back
            // to "default" in case they played it earlier.
            if (n.animBox) n.animBox->play(state == 3 ? "eff_ts_bx_tiaodong" : "default");
        }
        // The completion picture is also prepared for the current node, so it is in place when
        // playCurrentCompleteAnimator shows goComplete. A current chest gets the grey chest
        // picture, a finished one its own.
        if (state == 1 || state == 2) {
            const engine::Image* done = !box ? imgIcon1.get() : state == 1 ? boxImage(n) : imgIconBoxGray.get();
            copySprite(n.imgAnimComplete, done, true);
            enable(n.imgAnimComplete, false);
        }
        show(n.goComplete, state == 1);
        show(n.goChangeCurr, false);
        // Off during a redraw, so a node that is already done does not replay its completion.
        // playCurrentCompleteAnimator switches it on.
        enable(n.animComplete, false);
        showOf(n.imgLock, state == 4);
    }
    // Runs after the sprite may have changed, since the three icon sources can differ in size.
    if (n.imgIcon) n.imgIcon->setNativeSize();
    if (n.textIndex) n.textIndex->setText(std::to_string(n.iDoneIndex));
}

void Ruvo_TaskListUI::playCurrentCompleteAnimator() {
    const auto [current, next] = completingNodes();
    // Without both nodes there is nothing to animate, yet _onComplete is still booked so the strip
    // moves on.
    if (!current || !next) {
        invoke("_onComplete", 0.5f);
        return;
    }
    show(current->goArrow, false);
    show(current->goLight, false);
    show(current->goBoxLight, false);
    enable(current->animComplete, true);
    show(current->goComplete, true);
    if (current->imgBox) current->imgBox->setColor(grayColor);
    show(next->goChangeCurr, true);
    // The next node's effect overlaps the current one by durationNextDelay. Durations of 1 and 0.8
    // with a delay of 0.3 give 1.5.
    invoke("_onComplete", durationComplete + durationNext - durationNextDelay);
}

// Notifies the script at once, exactly as pageTurned does, so the script cannot tell from this
// callback whether the page moved.
void Ruvo_TaskListUI::pageGoesOn() {
    Utilities::callLogged(where("onCallbackComplete"), onCallbackComplete);
}

void Ruvo_TaskListUI::pageTurned() {
    Utilities::callLogged(where("onCallbackComplete"), onCallbackComplete);
}
