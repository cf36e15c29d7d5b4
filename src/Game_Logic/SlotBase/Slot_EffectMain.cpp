/*
 * Runs the win presentation: it steps through the prize entries on a timed task, shows effects on
 * the winning cells of the current entry, and ends with a final view. startPlay rebuilds the cell
 * records, clears old effects and starts the task, which calls showEffect for one entry after
 * another. The current entry and cell travel in the members currPrizeIndex, currPos and currInfo,
 * so showRemind, showIcon and doShowEffect depend on showEffect having set them. Record effects
 * are made on first use, then hidden and shown again until removeEffect frees them. Reel-stop,
 * wild and script effects run beside this with their own bookkeeping. initPos has to come first,
 * because without slotMain no records are built.
 */
#include "Game_Logic/SlotBase/Slot_EffectMain.h"

#include <algorithm>

#include "Game_Logic/SlotBase/SlotEffectRecords.h"
#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Time.h"

using sloteffect::inRange;
using sloteffect::live;
using sloteffect::valueAt;
using Utilities::callLogged;

namespace {
// How long one wild cell plays before the next begins. Cells play in turn, so four wilds take at
// least 4.4 seconds.
constexpr float kWildShowSeconds = 1.1f;

// Finds a direct parent node for effects and resets it. A missing node is reported and gives null,
// which is why users of these parents test them before use.
engine::SceneObject* childNode(engine::Component& self, const char* name) {
    engine::Transform* t = self.transform()->find(name);
    if (!t) {
        sloteffect::skip(std::string("win effects: child node missing: ") + name);
        return nullptr;
    }
    sloteffect::resetNode(t->sceneObject());
    return t->sceneObject();
}

// Does nothing for an absent or destroyed object.
void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->setActive(on);
}

// The flags row of an entry, or none.
const SlotIntArray* entryFlags(const SlotIntTable& list, int32_t index) {
    // The pointer leads into the list itself, so it holds only while the list is unchanged;
    // showEffect copies the row before it runs callbacks.
    return inRange(list, index) ? &list[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

void Slot_EffectMain::registerTasks() {
    // playWildEffect starts the task by this string, so the two spellings must stay equal.
    engine::registerTaskByName<Slot_EffectMain>("_showWhildEffect", &Slot_EffectMain::_showWhildEffect);
}

// ---- set-up ----

void Slot_EffectMain::initPos(Slot_Main* main, Slot_PrizeMain* prizeMain) {
    slotMain = main;
    slotPrizeMain = prizeMain;
    goRemindEffect = childNode(*this, "remind_effect");
    goIconEffect = childNode(*this, "icon_effect");
    goIconEffectFree = childNode(*this, "icon_effect_free");
}

void Slot_EffectMain::initBgIcon(engine::SceneObject* go) { sloteffect::saveImages(go, slotBgIcons, slotBgIconsMat); }

void Slot_EffectMain::initLine(engine::SceneObject* go) {
    // A null node keeps the lines collected before.
    if (go) lineObject = sloteffect::linesUnder(go, linePrefix);
}

void Slot_EffectMain::initRes(const std::string& prefixIcon, int32_t iconCount, const std::string& pathRemind) {
    // A bad count is reported and clamped instead of refused: -2 becomes 0 and leaves no icon
    // templates, a count above the limit loads up to the limit.
    if (iconCount < 0 || iconCount > Slot_Main::MAX_ICON_COUNT) {
        sloteffect::skip("win effects: icon count out of range: " + std::to_string(iconCount));
        iconCount = std::clamp(iconCount, 0, Slot_Main::MAX_ICON_COUNT);
    }
    effectIcons = SlotTemplateArray(static_cast<size_t>(iconCount));
    // The array index is the item id, and the id is also the end of the resource name: id 7 loads
    // the prefix followed by 7.
    for (int32_t i = 0; i < iconCount; ++i)
        effectIcons[static_cast<size_t>(i)] = sloteffect::loadTemplate(prefixIcon + std::to_string(i));
    // An empty path keeps the remind template that is already set.
    if (!pathRemind.empty()) effectRemind = sloteffect::loadTemplate(pathRemind);
}

// Swaps the icon effect of one item id. Here prefix is the whole resource path, with no id added.
// initRes must run first, since an empty template list refuses any id, and a later initRes
// replaces the template again but leaves the mask. The mask takes effect when records are next
// built, and effect objects that already exist keep the old look.
void Slot_EffectMain::changeSpEffectIconRes(int32_t iItemId, const std::string& prefix, int32_t iMask) {
    // The mask table may be needed before the first initEffectInfos, so whichever of the two runs
    // first creates it.
    if (effectIconMasks.empty() && slotMain)
        effectIconMasks = SlotIntArray(static_cast<size_t>(std::max(slotMain->gridIdCount, 0)));
    if (!inRange(effectIcons, iItemId) || !inRange(effectIconMasks, iItemId)) {
        sloteffect::skip("win effects: item id out of range: " + std::to_string(iItemId));
        return;
    }
    effectIcons[static_cast<size_t>(iItemId)] = sloteffect::loadTemplate(prefix);
    effectIconMasks[static_cast<size_t>(iItemId)] = iMask;
}

// ---- records ----

int32_t Slot_EffectMain::itemIdAt(int32_t pos) const {
    // Gives -1 when the position has no record or the record has no icon. The id is read from the
    // icon at the time of the call, not stored.
    const Slot_EffectInfo* rec = valueAt(effectInfos, pos, SlotEffectInfoPtr()).get();
    const Slot_Icon* icon = rec ? rec->grid.get() : nullptr;
    return icon ? icon->getGridId() : -1;
}

void Slot_EffectMain::initEffectInfos() {
    Slot_Main* M = slotMain.get();
    if (!M) return;
    if (effectIconMasks.empty()) effectIconMasks = SlotIntArray(static_cast<size_t>(std::max(M->gridIdCount, 0)));
    // The product is taken in 64 bits so that it cannot overflow before the clamp. Five rollers of
    // 3 cells ask for 15 records; a negative product gives none.
    const int64_t slots = std::clamp<int64_t>(int64_t{M->rollerCount} * M->gridInRoller, 0, Slot_GameConfig::PRIZE_MAX_GRID_NUM);
    effectInfos = engine::Array<SlotEffectInfoPtr>(static_cast<size_t>(slots));
    sloteffect::RecordSetup setup;
    // Passed by address, so the table must exist before buildRecords runs.
    setup.masks = &effectIconMasks;
    setup.bottomMask = bottomMask;
    setup.maskedParent = goIconEffect.get();
    setup.freeParent = goIconEffectFree.get();
    sloteffect::buildRecords(*M, effectInfos, setup);
    if (bSetLayer) setGridSiblingIndex();
}

// Only works out iLayer; showEffect applies it to the objects later. For example, three winners
// with mask 0 and iSetLayer 1, 0, 1 in scan order get iLayer 1, 0, 2: the lower layer is numbered
// first, and scan order decides within a layer.
void Slot_EffectMain::setGridSiblingIndex() {
    Slot_Main* M = slotMain.get();
    Slot_PrizeMain* P = slotPrizeMain.get();
    if (!M || !P || M->iconLayers.empty() || !P->m_pSlotPrizeResult) return;
    sloteffect::computeLayers(effectInfos, P->m_pSlotPrizeResult->iPosFlags, M->iRow, M->iCol, M->layerFromSide != 0);
}

// ---- presentation ----

void Slot_EffectMain::startPlay(float interval, bool /*grayOther*/) {
    // The new records hold no effect objects, so those of the previous run can no longer be
    // reached through them. They go when removeEffect destroys the children of the parent nodes.
    initEffectInfos();
    removeEffect();
    showInterval = interval;
    currPrizeIndex = 0;
    // The same value stands in showEffect for an entry that has no line index.
    currLineIndex = -3;
    Slot_PrizeMain* P = slotPrizeMain.get();
    // The count must come from the list that showEffect reads when bCheckMerge is true. Without a
    // prize main it is 0, and the task goes straight to the last wait and showFinal.
    prizeCount = !P ? 0 : static_cast<int32_t>(P->m_iMergeLines == 1 ? P->iMergePrizeLines.size() : P->iPrizeLines.size());
    // Two running tasks would both move currPrizeIndex, so the old one is stopped first.
    stopTask(m_tmpStartCoroutine);
    m_tmpStartCoroutine = startTask(presentation());
}

// Three entries mean two waits of showInterval between them and one of lastInterval at the end. A
// pause is tested only between steps, so it holds back the next step and does not cut a wait
// short.
engine::Task Slot_EffectMain::presentation() {
    for (int32_t i = 0; i < prizeCount; ++i) {
        while (_pause) co_await engine::nextFrame();
        currPrizeIndex = i;
        showEffect(bShowIconEffect, true, true);
        // The second argument is the line index that showEffect has just set; in merge mode it is
        // the entry index.
        callLogged("Slot_EffectMain.onOneComplete", onOneComplete, i, currLineIndex);
        if (i != prizeCount - 1) {
            co_await engine::seconds(showInterval);
            while (_pause) co_await engine::nextFrame();
        }
    }
    co_await engine::seconds(lastInterval);
    while (_pause) co_await engine::nextFrame();
    // Cleared before showFinal because its callbacks may call startPlay or stopEffect. They then
    // do not stop the task they run in, and the handle of a newly started task is not wiped
    // afterwards.
    m_tmpStartCoroutine = {};
    showFinal();
}

// onAllComplete runs before the final view is drawn and onAllCompleteFinal after it. A set
// onShowFinalEffect replaces the default view.
void Slot_EffectMain::showFinal() {
    callLogged("Slot_EffectMain.onAllComplete", onAllComplete, this);
    if (prizeCount >= 0) {
        // The last entry stays on display: 3 entries give index 2. With none the index is -1, and
        // showEffect only hides what is shown.
        currPrizeIndex = prizeCount - 1;
        if (onShowFinalEffect)
            callLogged("Slot_EffectMain.onShowFinalEffect", onShowFinalEffect);
        else
            showEffect(true, bShowRemindEffect, true);
    }
    callLogged("Slot_EffectMain.onAllCompleteFinal", onAllCompleteFinal, this);
}

// Jumps to the end of the presentation. The completion callbacks in showFinal still run, but
// onOneComplete is not called for the skipped entries.
void Slot_EffectMain::quickShowResult() {
    showRealLine(-1);
    stopTask(m_tmpStartCoroutine);
    m_tmpStartCoroutine = {};
    showFinal();
}

// Ends the presentation without any completion callback and puts the board back to its normal
// look.
void Slot_EffectMain::stopEffect() {
    stopTask(m_tmpStartCoroutine);
    m_tmpStartCoroutine = {};
    showRealLine(-1);
    removeEffect();
    // Goes through the rollers and not the records, so icons hidden for script effects come back
    // as well as those hidden by showEffect.
    if (Slot_Main* M = slotMain.get())
        M->eachRoller([](Slot_Roller* r, int32_t, int32_t) {
            for (auto& icon : r->icons)
                if (Slot_Icon* i = icon.get()) {
                    i->setGray(false);
                    i->setVisible(true);
                }
        });
    setBgIconGray(false);
}

// Shows the first entry whose line index equals lineType: with indexes 4, 9, 2 and lineType 9 that
// is entry 1. Everything is hidden even if nothing matches. The index comes from the unmerged
// list, so showEffect must be told not to look at merged entries.
void Slot_EffectMain::showEffectByLineType(int32_t lineType, bool bShowIcon, bool bShowRemind) {
    hideAllEffect();
    Slot_PrizeMain* P = slotPrizeMain.get();
    if (!P) return;
    const auto& idx = P->iLineIndexs.vec();
    auto it = std::find(idx.begin(), idx.end(), lineType);
    if (it == idx.end()) return;
    currPrizeIndex = static_cast<int32_t>(it - idx.begin());
    showEffect(bShowIcon, bShowRemind, false);
}

void Slot_EffectMain::showEffect(bool bShowIcon, bool bShowRemind, bool bCheckMerge) {
    hideAllEffect();
    Slot_PrizeMain* P = slotPrizeMain.get();
    if (currPrizeIndex < 0 || !P) return;
    const SlotIntArray* flags = nullptr;
    if (bCheckMerge && P->m_iMergeLines == 1) {
        // A merged entry can cover several lines, so the entry index takes the place of a line
        // index.
        currLineIndex = currPrizeIndex;
        if (inRange(P->iMergeLineIndexs, currPrizeIndex)) showRealLines(P->iMergeLineIndexs[static_cast<size_t>(currPrizeIndex)]);
        flags = entryFlags(P->iMergePrizeLines, currPrizeIndex);
    } else {
        currLineIndex = valueAt(P->iLineIndexs, currPrizeIndex, -3);
        showRealLine(currLineIndex);
        flags = entryFlags(P->iPrizeLines, currPrizeIndex);
    }
    if (!flags) return;
    // A copy, because onShowIcon runs inside the loop and script code may change the prize lists
    // there.
    const SlotIntArray entry = *flags;
    for (size_t i = 0; i < entry.size() && i < effectInfos.size(); ++i) {
        currPos = static_cast<int32_t>(i);
        currInfo = effectInfos[i];
        Slot_Icon* icon = currInfo ? currInfo->grid.get() : nullptr;
        if (!icon) continue;
        const bool won = entry[i] == 1;
        // The icon gives way only where an icon effect is to replace it. Cells that did not win
        // become visible again, which undoes the hiding done for the previous entry.
        icon->setVisible(!(bShowIcon && won));
        if (!won) continue;
        icon->setGray(false);
        if (bShowRemind) showRemind();
        if (bShowIcon) showIcon();
    }
    // A second pass, so that the icon effects of the whole entry exist before they are ordered
    // among their siblings.
    if (bSetLayer)
        for (size_t i = 0; i < entry.size() && i < effectInfos.size(); ++i)
            if (entry[i] == 1 && effectInfos[i]) effectInfos[i]->setSiblingIndex();
}

// A set onShowIcon takes over completely: no remind object is made here, and the result is null
// unless the callback returns a player.
Utilities::EffectPlayer* Slot_EffectMain::showRemind() {
    if (!currInfo) return nullptr;
    if (onShowIcon) {
        Utilities::EffectPlayer* out = nullptr;
        callLogged("Slot_EffectMain.onShowIcon", [&] { out = onShowIcon(currInfo->iCol, currInfo->iRow); });
        return out;
    }
    // An object made earlier is enough, even if no template is set any more.
    if (live(currInfo->goRemind.get()) || effectRemind) return doShowEffect(true);
    return nullptr;
}

Utilities::EffectPlayer* Slot_EffectMain::showIcon() {
    return currInfo && currInfo->grid ? doShowEffect(false) : nullptr;
}

// Makes a new clone at a cell on each successful call and keeps no reference to it. Row 0 is the
// top row while y counts up from the bottom: with 3 cells per roller and an interval of 100, row 0
// gets y 200 and row 2 gets y 0.
engine::SceneObject* Slot_EffectMain::placeAtCell(const SlotTemplate& t, engine::SceneObject* parent, int32_t col,
                                                  int32_t row, engine::Vector3 scale) {
    Slot_Main* M = slotMain.get();
    if (!t || !M) return nullptr;
    engine::SceneObject* obj = sloteffect::cloneNamed(t, parent ? parent->transform() : nullptr);
    if (!obj) return nullptr;
    const float x = M->rollerSizeAndInterval.x * static_cast<float>(col);
    const float y = M->gridInterval * static_cast<float>(M->gridInRoller - 1 - row);
    sloteffect::placeCorner(obj, scale, {x, y, 0});
    obj->setActive(true);
    return obj;
}

// Returns the player only when this call created the object. Null can therefore mean that an
// existing effect was shown again, not just that nothing could be shown.
Utilities::EffectPlayer* Slot_EffectMain::doShowEffect(bool bRemind) {
    Slot_EffectInfo* rec = currInfo.get();
    if (!rec) return nullptr;
    Utilities::EffectPlayer* made = nullptr;
    if (bRemind) {
        if (!live(rec->goRemind.get())) {
            engine::SceneObject* obj = placeAtCell(effectRemind, goRemindEffect.get(), rec->iCol, rec->iRow, effectRemindScale);
            if (!obj) return nullptr;
            rec->goRemind = obj;
            rec->effectPlayerRemind = made = sloteffect::playerOf(obj, true);
        }
        rec->goRemind->setActive(true);
        sloteffect::play(rec->effectPlayerRemind.get());
    } else {
        Slot_Icon* icon = rec->grid.get();
        if (!icon) return nullptr;
        // The template is chosen by the icon's id only when the object is made. If the id changes
        // later, the old effect is reused until it is freed or the records are rebuilt.
        if (!live(rec->goIcon.get())) {
            const int32_t id = icon->getGridId();
            SlotTemplate t = valueAt(effectIcons, id, SlotTemplate());
            engine::SceneObject* parent = rec->goParent.get();
            engine::SceneObject* obj = t ? sloteffect::cloneNamed(t, parent ? parent->transform() : nullptr) : nullptr;
            if (!obj) return nullptr;
            sloteffect::copyAnchors(obj, icon->rectTransform.get());
            setSelfPivot(sloteffect::rectOf(obj));
            obj->transform()->setLocalScale(effectIconScale);
            sloteffect::placeAt(obj, icon->transform(), 0);
            rec->goIcon = obj;
            rec->effectPlayerIcon = made = sloteffect::playerOf(obj, true);
        }
        rec->goIcon->setActive(true);
        sloteffect::play(rec->effectPlayerIcon.get());
    }
    // Must come after the object is activated, since it may switch the same object off again.
    hideIconEffInTiger(bRemind);
    return made;
}

void Slot_EffectMain::hideIconEffInTiger(bool bRemind) {
    Slot_Main* M = slotMain.get();
    // Hides the effect only for columns whose id is 10 or more; a column missing from the list
    // reads as 0 and stays shown.
    if (!M || !currInfo || !M->bHideIconEff || valueAt(M->iHideIconEffId, currInfo->iCol, 0) <= 9) return;
    setActive(bRemind ? currInfo->goRemind : currInfo->goIcon, false);
}

void Slot_EffectMain::setSelfPivot(engine::RectTransform* rt) {
    Slot_Main* M = slotMain.get();
    if (!rt || !M || !M->bUseSelfPivot) return;
    const Slot_Icon* icon = currInfo ? currInfo->grid.get() : nullptr;
    const engine::RectTransform* ir = icon ? icon->rectTransform.get() : nullptr;
    // The horizontal pivot comes from the setting, the vertical one from the cell's icon, or stays
    // as it is when there is no icon.
    rt->setPivot({M->fPivotValue, ir ? ir->pivot().y : rt->pivot().y});
}

// Hidden objects stay in their records, so doShowEffect can show them again without cloning.
void Slot_EffectMain::hideAllEffect() { sloteffect::hideRecordEffects(effectInfos, false); }

void Slot_EffectMain::freeEffect(Utilities::EffectPlayer* player) { sloteffect::freeEffect(player); }

// Frees the effects of the records and of scripts, then empties the parent nodes. The script lists
// keep their length with null entries, while the id list is rebuilt for the current grid count.
void Slot_EffectMain::removeEffect() {
    sloteffect::freeRecordEffects(effectInfos);
    for (auto* list : {&m_pObjItemEffects, &m_pObjRemindEffects})
        for (auto& o : *list) {
            if (engine::SceneObject* p = o.get()) engine::destroy(p);
            o = nullptr;
        }
    const int32_t cells = slotPrizeMain ? std::max(slotPrizeMain->m_iGridCount, 0) : 0;
    m_iItemEffectIds = SlotIntArray(std::vector<int32_t>(static_cast<size_t>(cells), -1));
    // This also catches scatter, box and item-show effects, which sit under the remind node and
    // are not recorded in any list.
    for (auto* node : {goRemindEffect.get(), goIconEffect.get(), goIconEffectFree.get()})
        if (node) sloteffect::destroyChildren(node->transform());
}

void Slot_EffectMain::showRealLine(int32_t lineIndex) { sloteffect::showLine(lineObject, lineIndex); }

void Slot_EffectMain::showRealLines(const SlotIntArray& lineIndexs) { sloteffect::showLines(lineObject, lineIndexs); }

// ---- reel-stop and wild effects ----

void Slot_EffectMain::playScatterEffect(int32_t col) {
    Slot_PrizeMain* P = slotPrizeMain.get();
    // The scatter flags belong to a prize result, so nothing is shown before there is one.
    if (!P || !P->m_pSlotPrizeResult) return;
    for (int32_t row = 0; row < P->m_iRowCount; ++row)
        if (valueAt(P->m_pSlotPrizeResult->iScatterPosFlags, P->getPos(col, row), 0) == 1)
            if (auto* obj = placeAtCell(effectScatter, goRemindEffect.get(), col, row, effectRemindScale))
                sloteffect::play(sloteffect::playerOf(obj, true));
}

void Slot_EffectMain::playBoxEffect(int32_t col, int32_t iBoxType, int32_t iBoxIndex) {
    Slot_PrizeMain* P = slotPrizeMain.get();
    // Type 1 is silver and type 2 is gold; others are ignored.
    if (!P || (iBoxType != 1 && iBoxType != 2)) return;
    const SlotTemplate& t = iBoxType == 1 ? effectSilverBox : effectGoldBox;
    for (int32_t row = 0; row < P->m_iRowCount; ++row)
        if (P->getPos(col, row) == iBoxIndex)
            if (auto* obj = placeAtCell(t, goRemindEffect.get(), col, row, effectRemindScale))
                sloteffect::play(sloteffect::playerOf(obj, true));
}

void Slot_EffectMain::playItemShowEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl) {
    Slot_PrizeMain* P = slotPrizeMain.get();
    Slot_Main* M = slotMain.get();
    if (!P || !M) return;
    for (int32_t row = 0; row < P->m_iRowCount; ++row) {
        const int32_t pos = P->getPos(col, row);
        // A position outside the result reads as -2, which keeps a search for item -1 from
        // matching it.
        if (valueAt(M->iResult, pos, -2) != itemId) continue;
        engine::SceneObject* obj = placeAtCell(tmpl, goRemindEffect.get(), col, row, effectRemindScale);
        if (!obj) continue;
        // Runs when the object is placed and active but before its player is started.
        callLogged("Slot_EffectMain.onPlayItemShowEffect", onPlayItemShowEffect, col, pos, itemId);
        sloteffect::play(sloteffect::playerOf(obj, true));
    }
}

// The task takes no arguments, so parent and callback wait in members and a new call replaces
// them. The handle is not kept, so stopEffect does not stop this task.
void Slot_EffectMain::playWildEffect(engine::SceneObject* goParent, engine::lua::Callback<void()> callback) {
    onWildShowComplete = std::move(callback);
    m_pWildParent = goParent;
    startTask("_showWhildEffect");
}

// Plays the wild cells one at a time, column by column from the top. Without a main or prize main
// there are no cells, and the completion callback comes at once.
engine::Task Slot_EffectMain::_showWhildEffect() {
    Slot_Main* M = slotMain.get();
    Slot_PrizeMain* P = slotPrizeMain.get();
    const int32_t cols = M ? M->rollerCount : 0, rows = M ? M->gridInRoller : 0;
    for (int32_t c = 0; c < cols && P; ++c)
        for (int32_t r = 0; r < rows; ++r) {
            const int32_t pos = P->getPos(c, r);
            // Skips disabled cells and those whose wild multiple is 0, which is also what a
            // missing entry reads as.
            if (valueAt(P->m_iGridDisables, pos, 0) == 1 || valueAt(P->iWildMultiples, pos, 0) == 0) continue;
            while (_pause) co_await engine::nextFrame();
            SlotTemplate t = valueAt(effectIcons, valueAt(P->iResult, pos, -1), SlotTemplate());
            // Held as a Ref across the waits, so an object destroyed in the meantime reads as null
            // instead of leaving a dangling pointer.
            engine::Ref<engine::SceneObject> shown = placeAtCell(t, m_pWildParent.get(), c, r, effectRemindScale);
            if (shown) sloteffect::play(sloteffect::playerOf(shown.get(), true));
            co_await engine::seconds(kWildShowSeconds);
            while (_pause) co_await engine::nextFrame();
            sloteffect::freezeSkeletons(shown.get());
        }
    // Cells that have played stay on display until here and are removed together, before the
    // callback runs. Every child of the parent goes, including any not made by this task.
    removeWildEffect(m_pWildParent.get());
    callLogged("Slot_EffectMain.onWildShowComplete", onWildShowComplete);
}

void Slot_EffectMain::removeWildEffect(engine::SceneObject* goParent) {
    if (goParent) sloteffect::destroyChildren(goParent->transform());
}

// ---- script effects ----

void Slot_EffectMain::playEffect(int32_t iPos, const std::string& pathIcon, int32_t iconNum, bool bPlayIconEffect,
                                 const std::string& pathRemind, int32_t remindNum) {
    playEffectPlus(iPos, pathIcon, iconNum, bPlayIconEffect, pathRemind, remindNum, 0);
}

// Script effects are kept by position in lists of their own, so hideAllEffect leaves them alone
// between entries. One position holds at most one remind and one icon effect.
void Slot_EffectMain::playEffectPlus(int32_t iPos, const std::string& pathIcon, int32_t iconNum, bool bPlayIconEffect,
                                     const std::string& pathRemind, int32_t remindNum, int32_t /*id*/) {
    Slot_Main* M = slotMain.get();
    Slot_PrizeMain* P = slotPrizeMain.get();
    if (!M || !P) return;
    const size_t cells = static_cast<size_t>(std::max(P->m_iGridCount, 0));
    if (m_pObjItemEffects.empty()) m_pObjItemEffects = SlotObjectArray(cells);
    if (m_pObjRemindEffects.empty()) m_pObjRemindEffects = SlotObjectArray(cells);
    if (m_iItemEffectIds.empty()) m_iItemEffectIds = SlotIntArray(std::vector<int32_t>(cells, -1));
    Slot_Icon* icon = M->getItem(iPos);
    // The three lists can be created at different times and so differ in length; the position must
    // fit all of them.
    if (!icon || !inRange(m_pObjItemEffects, iPos) || !inRange(m_pObjRemindEffects, iPos) || !inRange(m_iItemEffectIds, iPos)) {
        sloteffect::skip("win effects: script effect position out of range: " + std::to_string(iPos));
        return;
    }
    const size_t at = static_cast<size_t>(iPos);
    const int32_t itemId = icon->getGridId();
    m_iItemEffectIds[at] = itemId;
    auto place = [&](engine::SceneObject* obj, engine::SceneObject* parent, engine::Vector3 scale, int32_t span) {
        // The last argument is the distance for the extra cells: a span of 1 gives 0, a span of 3
        // with an interval of 100 gives 200.
        sloteffect::overIcon(obj, parent, icon->rectTransform.get(), icon->transform(), scale,
                             M->gridInterval * static_cast<float>(span - 1));
        Utilities::EffectPlayer* p = sloteffect::playerOf(obj, true);
        obj->setActive(true);
        sloteffect::play(p);
    };
    if (!pathRemind.empty()) {
        engine::SceneObject* obj = m_pObjRemindEffects[at].get();
        // A live object is placed and played again as it is; pathRemind matters only when a new
        // one has to be made.
        if (!live(obj)) obj = sloteffect::cloneNamed(sloteffect::loadTemplate(pathRemind), nullptr);
        if (obj) {
            place(obj, goRemindEffect.get(), {1, 1, 1}, remindNum);
            m_pObjRemindEffects[at] = obj;
        }
    }
    if (bPlayIconEffect) {
        // With no path given, the template loaded for the icon's own item id is used.
        SlotTemplate t = pathIcon.empty() ? valueAt(effectIcons, itemId, SlotTemplate()) : sloteffect::loadTemplate(pathIcon);
        engine::SceneObject* obj = m_pObjItemEffects[at].get();
        if (!live(obj)) obj = sloteffect::cloneNamed(t, nullptr);
        // Called before placing, so changes to position or scale made here can be overwritten. The
        // object is null when there was no template to clone.
        callLogged("Slot_EffectMain.onBeforePlayEffect", onBeforePlayEffect, iPos, itemId, obj);
        if (obj) {
            place(obj, goIconEffectFree.get(), effectIconScale, iconNum);
            // The icon is hidden only once an effect stands in for it; stopEffectByIpos or
            // stopEffect can bring it back.
            icon->setVisible(false);
            m_pObjItemEffects[at] = obj;
        }
    }
}

// The icon effect is only switched off and keeps its place in the list, so the next playEffect at
// this position reuses it. The remind effect is not touched.
void Slot_EffectMain::stopEffectByIpos(int32_t iPos, bool bShowGrid) {
    if (inRange(m_pObjItemEffects, iPos)) setActive(m_pObjItemEffects[static_cast<size_t>(iPos)], false);
    if (Slot_Main* M = slotMain.get())
        if (Slot_Icon* icon = M->getItem(iPos)) icon->setVisible(bShowGrid);
}

// Visits empty positions too, with a null object. The id is -1 where nothing was played, but it is
// set even if only a remind effect was played there.
void Slot_EffectMain::foreachItemEffect(const engine::lua::Callback<void(engine::SceneObject*, int32_t, int32_t)>& callback) {
    for (size_t p = 0; p < m_pObjItemEffects.size(); ++p)
        callLogged("Slot_EffectMain.foreachItemEffect", callback, m_pObjItemEffects[p].get(), static_cast<int32_t>(p),
                   valueAt(m_iItemEffectIds, static_cast<int64_t>(p), -1));
}

// Ids come from the same list that the item effects use, as both kinds share one id per position.
void Slot_EffectMain::foreachRemindEffect(const engine::lua::Callback<void(engine::SceneObject*, int32_t, int32_t)>& callback) {
    for (size_t p = 0; p < m_pObjRemindEffects.size(); ++p)
        callLogged("Slot_EffectMain.foreachRemindEffect", callback, m_pObjRemindEffects[p].get(), static_cast<int32_t>(p),
                   valueAt(m_iItemEffectIds, static_cast<int64_t>(p), -1));
}

// ---- background ----

void Slot_EffectMain::setBgIconGray(bool bGray) {
    sloteffect::grayImages(slotBgIcons, slotBgIconsMat, slotMain ? slotMain->grayMaterial : nullptr, bGray);
}

void Slot_EffectMain::setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    sloteffect::spriteImages(slotBgIcons, sprite);
}

// Holds the presentation and wild tasks at their next check and passes the value to the players in
// the records. Players of script, reel-stop and wild effects are not in the records, so this does
// not reach them.
void Slot_EffectMain::setPause(bool value) {
    _pause = value;
    for (const auto& rec : effectInfos) {
        if (!rec) continue;
        if (auto* p = rec->effectPlayerRemind.get()) p->setPause(value);
        if (auto* p = rec->effectPlayerIcon.get()) p->setPause(value);
    }
}
