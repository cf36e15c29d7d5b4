/*
 * Builds and redraws a strip of task nodes in which a chest has one of three variants, each with a
 * closed and an open form. onCreate collects the parts and the chest atlas; initData stores the
 * counts, scrolls to the current page and books two delayed passes, one to redraw and one to lay
 * out again. Completing a task starts three timers: one finishes the current node, one brings in
 * the next, and one calls _onComplete. The numbered callbacks tell the script about stages along
 * the way.
 */
#include "Game_Logic/Ruvo2/Ruvo2_TaskListUI.h"

#include <exception>
#include <string>

#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/assets/Asset.h"

using Utilities::TransformUtils;

namespace {

// The parts of one chest variant (2, 3 or 4) of a node.
struct Chest {
    // The members are references into the node, so assigning through a Chest changes the node
    // itself. A Chest must not outlive its node.
    engine::Ref<engine::SceneObject>& open;
    engine::Ref<engine::SceneObject>& closed;
    engine::Ref<engine::Image>& imgClosed;
    engine::Ref<engine::Image>& imgOpen;
    engine::Ref<engine::ClipPlayer>& anim;
    engine::Color& colorClosed;
    engine::Color& colorOpen;
};

// Any variant other than 3 or 4 yields the parts of variant 2, so callers for whom that matters
// check the level first.
Chest chestOf(Ruvo2_TaskInfo& n, int variant) {
    if (variant == 3)
        return {n.goBoxOpen3, n.goBoxClose3, n.imgBox3, n.imgBoxOpen3, n.animBox3, n.colorBox3, n.colorBoxOpen3};
    if (variant == 4)
        return {n.goBoxOpen4, n.goBoxClose4, n.imgBox4, n.imgBoxOpen4, n.animBox4, n.colorBox4, n.colorBoxOpen4};
    return {n.goBoxOpen2, n.goBoxClose2, n.imgBox2, n.imgBoxOpen2, n.animBox2, n.colorBox2, n.colorBoxOpen2};
}

// Nodes may lack parts of the template, so a missing image is skipped.
void setColor(const engine::Ref<engine::Image>& img, engine::Color c) {
    if (img) img->setColor(c);
}

void play(const engine::Ref<engine::ClipPlayer>& anim, const std::string& clip) {
    if (anim) anim->play(clip);
}

template <class T>
engine::Ref<T> part(engine::SceneObject* copy, const char* path) {
    return TransformUtils::getComponent<T>(copy, path);
}

}  // namespace

Ruvo2_TaskListUI::Ruvo2_TaskListUI() {
    iShowNum = 5;
    iWidth = 923;
}

void Ruvo2_TaskListUI::onCreate() {
    goTemplete = TransformUtils::getChildObj(sceneObject(), "template");
    buildNodes([](Ruvo2_TaskInfo& n, engine::SceneObject* copy, int32_t i) {
        n.imgIcon = part<engine::Image>(copy, "icon");
        n.goChangeCurr = TransformUtils::getChildObj(copy, "icon/eff_dianji");
        n.goLight = TransformUtils::getChildObj(copy, "icon/eff_icon_daiji");
        n.goIconDisplay = TransformUtils::getChildObj(copy, "icon/eff_jinbi_daiji");
        n.goComplete = TransformUtils::getChildObj(copy, "complete");
        n.imgAnimComplete = part<engine::Image>(copy, "complete/icon");
        n.goBox = TransformUtils::getChildObj(copy, "icon_box");
        // Fills all three variants through the references: v = 3 reads "icon_box/icon_box_3" and
        // "icon_box/icon_box_open_3". The clip player is taken from the closed form.
        for (int v = 2; v <= 4; ++v) {
            Chest c = chestOf(n, v);
            const std::string closed = "icon_box/icon_box_" + std::to_string(v);
            const std::string open = "icon_box/icon_box_open_" + std::to_string(v);
            c.closed = TransformUtils::getChildObj(copy, closed);
            c.open = TransformUtils::getChildObj(copy, open);
            c.imgClosed = TransformUtils::getComponent<engine::Image>(copy, closed);
            c.imgOpen = TransformUtils::getComponent<engine::Image>(copy, open);
            c.anim = TransformUtils::getComponent<engine::ClipPlayer>(copy, closed);
            // Read before any redraw tints the images grey, so utInfo can restore them.
            if (c.imgClosed) c.colorClosed = c.imgClosed->color();
            if (c.imgOpen) c.colorOpen = c.imgOpen->color();
        }
        n.animBoxRoot = part<engine::ClipPlayer>(copy, "icon_box");
        n.goBoxLight = TransformUtils::getChildObj(copy, "icon_box/eff_box_daiji");
        n.goBoxGlow = TransformUtils::getChildObj(copy, "icon_box/eff_box_glow");
        n.imgLock = part<engine::Image>(copy, "lock");
        n.textIndex = part<engine::Label>(copy, "index");
        if (n.imgIcon) n.colorImgIcon = n.imgIcon->color();
        n.jiantou = TransformUtils::getChildObj(copy, "jiantou");
        n.jiantou2 = TransformUtils::getChildObj(copy, "jiantou2");
        n.jiantou3 = TransformUtils::getChildObj(copy, "jiantou3");
        n.animJiantou = part<engine::ClipPlayer>(copy, "jiantou");
        // Road segments alternate: 3 and 4 on even nodes, 1 and 2 on odd ones.
        for (int k = 1; k <= 4; ++k)
            if (auto* road = TransformUtils::getChildObj(copy, "road" + std::to_string(k)))
                road->setActive((i % 2 == 0) == (k >= 3));
    });
    if (goTemplete) goTemplete->setActive(false);
    // Without the atlas the strip still works; the scripts just get no chest sprites.
    // A bundle's atlas is the engine's: the strip takes it as its sprite table.
    try {
        engine::AssetPtr asset = AssetCache::Instance()->GetAssetSync(kBoxAtlasPath);
        // An asset of neither atlas type leaves the pointer null, the same outcome as a failed
        // load.
        pBoxSpriteAtlas = std::dynamic_pointer_cast<SpriteAtlas>(asset);
        if (auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(asset); atlas && !pBoxSpriteAtlas)
            pBoxSpriteAtlas = SpriteAtlas::fromAtlas(*atlas);
    } catch (const std::exception& e) {
        logError(std::string("no chest atlas: ") + e.what());
    }
}

// The lookup gives a raw pointer, so the list is searched for the shared pointer that owns it and
// the caller gets a share in the sprite. No atlas or an unknown name gives null.
std::shared_ptr<engine::Sprite> Ruvo2_TaskListUI::atlasSprite(const std::string& name) const {
    if (!pBoxSpriteAtlas) return nullptr;
    const engine::Sprite* s = pBoxSpriteAtlas->getSpriteByName(name);
    for (const auto& p : pBoxSpriteAtlas->m_Sprites)
        if (s && p.get() == s) return p;
    return nullptr;
}

void Ruvo2_TaskListUI::initData(int32_t taskSpecialCount, int32_t taskLoopCount, int32_t taskDoneRound,
                                int32_t taskCurrentIndex, const std::vector<int32_t>& taskLevels) {
    if (!checkCounts(taskSpecialCount, taskLoopCount, taskDoneRound, taskCurrentIndex, taskLevels)) return;
    if (!pBoxSpriteAtlas) logError(std::string("initData: no chest atlas ") + kBoxAtlasPath);
    // A negative count would turn into a huge size in the cast, hence the floor of zero.
    imgIconBoxs.assign(static_cast<size_t>(std::max(iBoxCount, 0)), nullptr);
    imgCompleteIconBoxs.assign(imgIconBoxs.size(), nullptr);
    for (size_t k = 0; k < imgIconBoxs.size(); ++k) {
        // Chest numbering starts at 2: index 0 takes "ruvo_task_baoxiang2", and its completed
        // picture has "_1" added.
        const std::string name = "ruvo_task_baoxiang" + std::to_string(k + 2);
        imgIconBoxs[k] = atlasSprite(name);
        imgCompleteIconBoxs[k] = atlasSprite(name + "_1");
    }
    storeCounts(taskSpecialCount, taskLoopCount, taskDoneRound, taskCurrentIndex, taskLevels);
    // A page advances by iShowNum - 1 nodes. With 5 shown and 9 tasks done, 9 / 4 gives page 2,
    // and the move below shifts the strip left by 8 gaps.
    initMove = static_cast<int32_t>(doneCountOf(taskSpecialCount, taskLoopCount, taskDoneRound, taskCurrentIndex) /
                                    (iShowNum - 1));
    gotoNextTask(0);
    lstPosX.clear();
    for (size_t i = 0; i < lstTaskInfos.size(); ++i) {
        // Node 3 lies at x 0 and node 0 three gaps to its left. delayInitOrder uses the same
        // formula, so the two must change together.
        lstPosX.push_back(iGap * (static_cast<float>(i) - 3));
        place(*lstTaskInfos[i], lstPosX[i], iPosY);
        lstTaskInfos[i]->iDoneIndex = static_cast<int32_t>(i) + iFirstDoneIndex;
    }
    move({-iGap * static_cast<float>(initMove) * static_cast<float>(iShowNum - 1), 0}, false);
    invoke("_initRefresh", fDelayUtTime);
    invoke("delayInitOrder", fDelayUtTime);
}

void Ruvo2_TaskListUI::_initRefresh() {
    for (const auto& node : lstTaskInfos) utInfo(node.get());
}

// Repeats the placement after the delay and only then calls setInfoBaseData, which initData does
// not do itself. The loop stops at the shorter list because it writes into lstPosX.
void Ruvo2_TaskListUI::delayInitOrder() {
    for (size_t i = 0; i < lstTaskInfos.size() && i < lstPosX.size(); ++i) {
        Ruvo2_TaskInfo& node = *lstTaskInfos[i];
        lstPosX[i] = iGap * (static_cast<float>(i) - 3);
        place(node, lstPosX[i], iPosY);
        node.iDoneIndex = static_cast<int32_t>(i) + iFirstDoneIndex;
        if (bShowText) showOf(node.textIndex, true);
        setInfoBaseData(&node);
    }
}

// LOCKED is not returned here: with done mark 4 and current mark 5, number 3 is FINISHED, 5 is
// CURRENT and 9 is UNLOCKED.
int32_t Ruvo2_TaskListUI::stateOf(int32_t d) const {
    if (d <= iMarkInvalid) return 0;
    if (d <= iMarkDone) return FINISHED;
    if (d == iMarkCurrent) return CURRENT;
    return UNLOCKED;
}

void Ruvo2_TaskListUI::utInfo(Ruvo2_TaskInfo* node) {
    if (!node) return;
    Ruvo2_TaskInfo& n = *node;
    const int32_t state = n.iState;
    const bool box = isBox(&n);
    const int32_t k = getBoxIndex(&n);
    // Chest index 1 means variant 3 and index 2 means variant 4. Index 0 and nodes without a chest
    // use 2.
    const int variant = k == 1 ? 3 : k == 2 ? 4 : 2;
    // All six forms are hidden first, so a node whose chest variant changes leaves nothing of the
    // old one on screen.
    for (auto* o : {&n.goBoxOpen2, &n.goBoxClose2, &n.goBoxOpen3, &n.goBoxClose3, &n.goBoxOpen4, &n.goBoxClose4})
        show(*o, false);
    if (state == 0) {
        show(n.go, false);
    } else {
        show(n.go, true);
        show(n.goBoxGlow, false);
        show(n.goLight, false);
        show(n.goIconDisplay, state == CURRENT && !box);
        show(n.goBoxLight, state == CURRENT && box);
        showOf(n.imgIcon, !box);
        // Nodes are redrawn in place, so an unfinished icon has to be given its saved colour again
        // after having been grey.
        if (!box) setColor(n.imgIcon, state == FINISHED ? grayColor : n.colorImgIcon);
        show(n.goBox, box);
        if (box) {
            Chest c = chestOf(n, variant);
            show(c.open, state == FINISHED);
            show(c.closed, state != FINISHED);
            if (state == FINISHED) {
                setColor(c.imgOpen, grayColor);
                enable(c.anim, false);
            } else {
                setColor(c.imgClosed, c.colorClosed);
                setColor(c.imgOpen, c.colorOpen);
                // The player is switched on before play, since a finished state may have left it
                // disabled.
                enable(c.anim, true);
                if (state == UNLOCKED) play(c.anim, "eff_ts_bx_yaohuang");
            }
        }
        if (state != UNLOCKED && n.imgAnimComplete) {
            n.imgAnimComplete->setNativeSize();
            n.imgAnimComplete->setEnabled(state == FINISHED);
        }
        show(n.goComplete, state == FINISHED);
        // The current node keeps this effect as it is, so a redraw does not cut it off there.
        if (state != CURRENT) show(n.goChangeCurr, false);
        showOf(n.imgLock, false);
        show(n.jiantou, false);
        show(n.jiantou3, state == CURRENT);
    }
    if (n.imgIcon) n.imgIcon->setNativeSize();
    if (n.textIndex) n.textIndex->setText(std::to_string(n.iDoneIndex));
}

void Ruvo2_TaskListUI::playCurrentCompleteAnimator() {
    LogManager::getInst()->Log("Enter playCurrentCompleteAnimator");
    Utilities::callLogged(where("onCallbackComplete4"), onCallbackComplete4);
    const auto [current, next] = completingNodes();
    // Cleared first so that the delayed steps cannot act on nodes from an earlier run.
    // completingNodes gives plain pointers, and the loop finds the matching list entries to keep
    // until the timers fire.
    pCurrTaskInfo = pNextTaskInfo = nullptr;
    for (const auto& p : lstTaskInfos) {
        if (p.get() == current) pCurrTaskInfo = p;
        if (p.get() == next) pNextTaskInfo = p;
    }
    if (current) {
        if (!isBox(current)) {
            show(current->goChangeCurr, true);
        } else {
            enable(current->animBoxRoot, true);
            // The clip number follows the chest variant: with iBoxLevel 6, a level 7 node plays
            // "eff_ts_bx_open_3".
            play(current->animBoxRoot, "eff_ts_bx_open_" + std::to_string(current->iLevel - iBoxLevel + 2));
        }
        show(current->jiantou, false);
        show(current->jiantou3, false);
        show(current->jiantou2, true);
        enable(current->imgAnimComplete, true);
        show(current->goBoxLight, false);
        show(current->goIconDisplay, false);
    }
    // The three delays all count from this point, not from one another. _onComplete is booked even
    // when a node is missing, then after 0.5.
    invoke("_playDoneEff", currentCompleteDelay);
    invoke("_playNextNodeEff", nextShowDelay);
    invoke("_onComplete", current && next ? durationComplete + durationNext - durationNextDelay : 0.5f);
}

void Ruvo2_TaskListUI::_playDoneEff() {
    Ruvo2_TaskInfo* n = pCurrTaskInfo.get();
    if (!n) return;
    Utilities::callLogged(where("onCallbackComplete1"), onCallbackComplete1);
    show(n->goComplete, true);
    show(n->goLight, false);
    show(n->goBoxGlow, false);
    show(n->jiantou2, false);
    if (!isBox(n)) {
        setColor(n->imgIcon, grayColor);
        return;
    }
    enable(n->animBoxRoot, false);
    // Levels 6, 7 and 8 map to variants 2, 3 and 4. The range check matters because chestOf would
    // treat any other level as variant 2.
    if (n->iLevel >= 6 && n->iLevel <= 8) setColor(chestOf(*n, n->iLevel - 4).imgOpen, grayColor);
}

void Ruvo2_TaskListUI::_playNextNodeEff() {
    Ruvo2_TaskInfo* n = pNextTaskInfo.get();
    if (!n) return;
    Utilities::callLogged(where("onCallbackComplete2"), onCallbackComplete2);
    show(n->jiantou, true);
    play(n->animJiantou, "eff_jiantou_cx");
    // Only a plain icon books _delayNextThings, so onCallbackComplete3 is not raised when the next
    // node is a chest. A chest starts its shaking clip instead.
    if (!isBox(n)) {
        invoke("_delayNextThings", idelayCloseIconDisplay);
        return;
    }
    if (n->iLevel >= 6 && n->iLevel <= 8) play(chestOf(*n, n->iLevel - 4).anim, "eff_ts_bx_yaohuang");
}

void Ruvo2_TaskListUI::_delayNextThings() {
    Utilities::callLogged(where("onCallbackComplete3"), onCallbackComplete3);
}

void Ruvo2_TaskListUI::delayExecCallback() {
    Utilities::callLogged(where("onCallbackComplete"), onCallbackComplete);
}

// The two page outcomes differ only in their delay; both reach onCallbackComplete through
// delayExecCallback.
void Ruvo2_TaskListUI::pageGoesOn() { invoke("delayExecCallback", iNoneedMoveDelay); }

void Ruvo2_TaskListUI::pageTurned() { invoke("delayExecCallback", iNeedMoveDelay); }

// With len 6, index 0 goes to -1 and -1 goes to 4.
int32_t Ruvo2_TaskListUI::lpLeftUnitMove(int32_t nowIdx, int32_t len) { return nowIdx < 0 ? len - 2 : nowIdx - 1; }

int32_t Ruvo2_TaskListUI::lpLeftMove(int32_t nowIdx, int32_t moveNum, int32_t len) {
    // Fewer than two entries leave no cycle to walk. This also keeps the remainder below from
    // dividing by zero.
    if (len < 2) return 0;
    // The unit step walks down to -1 and wraps to len - 2: a cycle of len
    // values, so whole cycles are skipped rather than walked.
    if (moveNum > 0 && nowIdx < -1) {
        // Any index below -1 wraps to len - 2 in a single step, after which it is inside the
        // cycle.
        nowIdx = len - 2;
        --moveNum;
    }
    // Above the cycle each step just goes down by one, so these steps are taken together. With len
    // 6, index 10 and 8 moves, 6 moves reach 4 and the last 2 end at 2.
    if (moveNum > 0 && nowIdx > len - 2) {
        const int64_t down = std::min<int64_t>(moveNum, int64_t{nowIdx} - (len - 2));
        nowIdx = static_cast<int32_t>(nowIdx - down);
        moveNum = static_cast<int32_t>(moveNum - down);
    }
    // Valid only now that the index lies between -1 and len - 2: with len 6, 14 moves equal 2. A
    // zero or negative moveNum leaves the index unchanged.
    if (moveNum > 0) moveNum %= len;
    for (int32_t k = 0; k < moveNum; ++k) nowIdx = lpLeftUnitMove(nowIdx, len);
    return nowIdx;
}
