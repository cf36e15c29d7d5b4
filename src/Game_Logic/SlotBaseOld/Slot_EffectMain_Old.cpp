/*
 * Plays the win effects of a slot grid: it steps through the evaluator's prizes, switches on their
 * line drawings, and clones and plays an icon or remind effect over the winning cells. The set-up
 * calls come first, because they supply the nodes, templates and drawings. startPlay then builds
 * one record per cell and starts a task that calls showEffect for each prize, waits, and ends in
 * showFinal. currPrizeIndex, currLineIndex and currInfo carry the present step from showEffect to
 * the methods that draw a single cell. Scripts can also trigger scatter, box, wild and per-cell
 * effects directly.
 */
#include "Game_Logic/SlotBaseOld/Slot_EffectMain_Old.h"

#include <algorithm>
#include <vector>

#include "Game_Logic/SlotBase/SlotEffectRecords.h"
#include "Game_Logic/SlotBaseOld/SlotEffectRecordsOld.h"
#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "engine/core/Time.h"

using sloteffect::inRange;
using sloteffect::live;
using sloteffect::valueAt;

namespace {
// Every wild cell shown holds the task for this long, so four of them take 4.4 seconds; skipped
// cells cost no time.
constexpr float kWildSecondsPerCell = 1.1f;

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->setActive(on);
}

engine::SceneObject* childNode(engine::Component& self, const std::string& name) {
    for (engine::Transform* c : self.transform()->children())
        if (c->sceneObject()->name() == name) {
            sloteffect::resetNode(c->sceneObject());
            return c->sceneObject();
        }
    sloteffect::skip("older win effects: child node missing: " + name);
    return nullptr;
}

const SlotIntArray* entryOf(const SlotIntTable& list, int32_t index) {
    return inRange(list, index) ? &list[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

int32_t Slot_EffectMain_Old::rows() const { return slotMain ? std::max(slotMain->gridInRoller, 0) : 0; }

// The evaluator's own numbering wins when there is one. Otherwise cells are counted down each
// column: with 3 rows, column 2, row 1 is 2 * 3 + 1 = 7.
int32_t Slot_EffectMain_Old::posOf(int32_t col, int32_t row) const {
    if (Slot_PrizeMain_Old* P = slotPrizeMain.get()) return P->getPos(col, row);
    return col * rows() + row;
}

// ---- set-up ----

void Slot_EffectMain_Old::initPos(Slot_Main_Old* main, Slot_PrizeMain_Old* prizeMain) {
    slotMain = main;
    slotPrizeMain = prizeMain;
    goRemindEffect = childNode(*this, "remind_effect");
    goIconEffect = childNode(*this, "icon_effect");
    goIconEffectFree = childNode(*this, "icon_effect_free");
}

// Fills two parallel arrays: entry k of the materials is what image k carried at this moment. Call
// it before anything is grayed, since setBgIconGray hands both arrays on together. A null object
// keeps the former lists.
void Slot_EffectMain_Old::initBgIcon(engine::SceneObject* go) {
    if (!go) return;
    slotBgIcons = SlotImageArray();
    slotBgIconsMat = SlotMaterialArray();
    for (engine::Image* img : go->getAllInChildren<engine::Image>(false)) {
        slotBgIcons.push_back(img);
        slotBgIconsMat.push_back(img->material());
    }
}

// Drawings are named from 1 but stored from 0: the child linePrefix + "3" goes to entry 2. A
// number with no matching child stays null, which setActive passes over.
void Slot_EffectMain_Old::initLine(engine::SceneObject* go) {
    if (!go) return;
    const int n = go->transform()->childCount();
    lineObject = SlotObjectArray(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const std::string name = linePrefix + std::to_string(k);
        for (engine::Transform* c : go->transform()->children())
            if (c->sceneObject()->name() == name) {
                lineObject[static_cast<size_t>(k - 1)] = c->sceneObject();
                break;
            }
        if (!lineObject[static_cast<size_t>(k - 1)]) sloteffect::skip("older win effects: no line drawing " + name);
    }
}

void Slot_EffectMain_Old::initRes(const std::string& prefixIcon, int32_t iconCount, const std::string& pathRemind) {
    // The count is clamped before the cast to size_t, because a negative value would turn into a
    // huge array size.
    if (iconCount < 0 || iconCount > Slot_Main_Old::MAX_ICON_COUNT) {
        sloteffect::skip("older win effects: icon count out of range: " + std::to_string(iconCount));
        iconCount = std::clamp(iconCount, 0, Slot_Main_Old::MAX_ICON_COUNT);
    }
    effectIcons = SlotTemplateArray(static_cast<size_t>(iconCount));
    for (int32_t i = 0; i < iconCount; ++i)
        effectIcons[static_cast<size_t>(i)] = sloteffect::loadTemplate(prefixIcon + std::to_string(i));
    if (!pathRemind.empty()) effectRemind = sloteffect::loadTemplate(pathRemind);
}

// Swaps the effect template and mask of one item. Both tables are checked before either is
// written, so the pair changes together or not at all. A clone already held by a record stays in
// use until removeEffect drops it.
void Slot_EffectMain_Old::changeSpEffectIconRes(int32_t iItemId, const std::string& prefix, int32_t iMask) {
    if (!inRange(effectIcons, iItemId) || !inRange(effectIconMasks, iItemId)) {
        sloteffect::skip("older win effects: no icon template or mask slot for item " + std::to_string(iItemId));
        return;
    }
    effectIcons[static_cast<size_t>(iItemId)] = sloteffect::loadTemplate(prefix);
    effectIconMasks[static_cast<size_t>(iItemId)] = iMask;
}

// ---- cell records ----

void Slot_EffectMain_Old::initEffectInfos() {
    Slot_Main_Old* M = slotMain.get();
    if (!M) return;
    // Masks are created when the table is empty and kept over later builds, so a change made by
    // changeSpEffectIconRes survives the next startPlay.
    if (effectIconMasks.empty()) effectIconMasks = SlotIntArray(static_cast<size_t>(std::max(M->gridIdCount, 0)));
    // The product is formed in 64 bits so that it can't overflow before the clamp. 5 rollers with
    // 3 rows give 15 records.
    const int64_t cells = std::clamp<int64_t>(int64_t{std::max(M->rollerCount, 0)} * rows(), 0,
                                              Slot_GameConfig_Old::PRIZE_MAX_GRID_NUM);
    effectInfos = engine::Array<SlotEffectInfoOldPtr>(static_cast<size_t>(cells));
    sloteffectold::RecordSetup setup;
    setup.masks = &effectIconMasks;
    setup.bottomMask = bottomMask;
    setup.maskedParent = goIconEffect.get();
    setup.freeParent = goIconEffectFree.get();
    sloteffectold::buildRecords(*M, slotPrizeMain.get(), effectInfos, setup);
    if (bSetLayer) setGridSiblingIndex();
}

void Slot_EffectMain_Old::setGridSiblingIndex() {
    Slot_Main_Old* M = slotMain.get();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (!M || !P || M->iconLayers.empty() || !P->m_pSlotPrizeResult) return;
    sloteffect::computeLayers(effectInfos, P->m_pSlotPrizeResult->iPosFlags, rows(), M->rollerCount,
                              M->layerFromSide != 0);
}

// ---- the show ----

void Slot_EffectMain_Old::startPlay(float interval, bool grayOther) {
    initEffectInfos();
    removeEffect();
    showInterval = interval;
    bGrayOther = grayOther;
    currPrizeIndex = 0;
    currLineIndex = -3;
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    // The count comes from the same list that showEffect will read, merged or single.
    prizeCount = !P ? 0 : static_cast<int32_t>(P->m_iMergeLines == 1 ? P->iMergePrizeLines.size() : P->iPrizeLines.size());
    // A show still running is left to run: only the new one is remembered.
    m_tmpStartCoroutine = startTask(_showEffectHelper());
}

// Shows the prizes one after another. With 3 prizes it waits showInterval after the first and the
// second and lastInterval after the third. With none it still waits lastInterval, fires
// onAllComplete and goes on to the final step.
engine::Task Slot_EffectMain_Old::_showEffectHelper() {
    // A local count keeps the loop length fixed if a later startPlay changes prizeCount during a
    // wait.
    const int32_t count = prizeCount;
    for (int32_t i = 0; i < count; ++i) {
        currPrizeIndex = i;
        showEffect(bShowIconEffect, true, true);
        slotold::call("Slot_EffectMain_Old.onOneComplete", onOneComplete, i, currLineIndex);
        if (i < count - 1) co_await engine::seconds(showInterval);
    }
    co_await engine::seconds(lastInterval);
    slotold::call("Slot_EffectMain_Old.onAllComplete", onAllComplete, this);
    showFinal();
}

// The final step and its closing callback.
void Slot_EffectMain_Old::showFinal() {
    // A script handler replaces the default step. Without one the last prize is shown again with
    // its icon effects on; with no prizes the index is -1 and showEffect just hides what is there.
    // onAllCompleteFinal fires in both cases.
    if (onShowFinalEffect) {
        slotold::call("Slot_EffectMain_Old.onShowFinalEffect", onShowFinalEffect);
    } else {
        currPrizeIndex = prizeCount - 1;
        showEffect(true, bShowRemindEffect, true);
    }
    slotold::call("Slot_EffectMain_Old.onAllCompleteFinal", onAllCompleteFinal, this);
}

// Skips the rest of the show and goes straight to the final step. Stopping the task first keeps it
// from firing onAllComplete and running showFinal again later.
void Slot_EffectMain_Old::quickShowResult() {
    showRealLine(-1);
    stopTask(m_tmpStartCoroutine);
    m_tmpStartCoroutine = {};
    slotold::call("Slot_EffectMain_Old.onAllComplete", onAllComplete, this);
    currPrizeIndex = prizeCount - 1;
    showFinal();
}

// Ends the show without firing a completion callback, and undoes what showEffect and
// playEffectPlus did to the icons: each is ungrayed and made visible again.
void Slot_EffectMain_Old::stopEffect() {
    stopTask(m_tmpStartCoroutine);
    m_tmpStartCoroutine = {};
    showRealLine(-1);
    removeEffect();
    if (Slot_Main_Old* M = slotMain.get())
        for (const auto& r : M->rollers)
            if (Slot_Roller_Old* roller = r.get())
                for (const auto& icon : roller->icons)
                    if (Slot_Icon_Old* i = icon.get()) {
                        i->setGray(false);
                        i->setVisible(true);
                    }
    setBgIconGray(false);
}

// Shows the first prize whose line index equals lineType. With iLineIndexs of 4, 9, 2 a lineType
// of 9 gives prize 1. Merging is turned off because this position belongs to iPrizeLines, not to
// the merged list. If nothing matches, the effects are already hidden and stay so.
void Slot_EffectMain_Old::showEffectByLineType(int32_t lineType, bool bShowIcon, bool bShowRemind) {
    hideAllEffect();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (!P) return;
    const auto& idx = P->iLineIndexs.vec();
    auto it = std::find(idx.begin(), idx.end(), lineType);
    if (it == idx.end()) return;
    currPrizeIndex = static_cast<int32_t>(it - idx.begin());
    showEffect(bShowIcon, bShowRemind, false);
}

// Draws the prize at currPrizeIndex in place of the former one. Its entry holds one flag per cell,
// where a nonzero flag means the cell wins. A negative index or a missing evaluator leaves the
// effects hidden and the line drawings untouched.
void Slot_EffectMain_Old::showEffect(bool bShowIcon, bool bShowRemind, bool bCheckMerge) {
    hideAllEffect();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (currPrizeIndex < 0 || !P) return;
    const SlotIntArray* flags = nullptr;
    if (bCheckMerge && P->m_iMergeLines == 1) {
        currLineIndex = currPrizeIndex;
        showRealLines(valueAt(P->iMergeLineIndexs, currPrizeIndex, SlotIntArray()));
        flags = entryOf(P->iMergePrizeLines, currPrizeIndex);
    } else {
        currLineIndex = valueAt(P->iLineIndexs, currPrizeIndex, -3);
        showRealLine(currLineIndex);
        flags = entryOf(P->iPrizeLines, currPrizeIndex);
    }
    if (!flags) return;
    const SlotIntArray entry = *flags;  // a callback may replace the list
    Slot_Main_Old* M = slotMain.get();
    // All icons are grayed first and the loop below takes the gray off the winners again, so the
    // order matters.
    if (bGrayOther && M)
        for (size_t p = 0; p < entry.size(); ++p)
            if (Slot_Icon_Old* icon = M->getItem(static_cast<int32_t>(p))) icon->setGray(true);
    for (size_t p = 0; p < entry.size() && p < effectInfos.size(); ++p) {
        currPos = static_cast<int32_t>(p);
        currInfo = effectInfos[p];
        if (!currInfo) continue;
        const bool won = entry[p] != 0;
        Slot_Icon_Old* icon = currInfo->grid.get();
        // The icon effect stands in for the icon, so a winning icon is hidden only when that
        // effect is asked for.
        if (icon) icon->setVisible(!(bShowIcon && won));
        if (!won) continue;
        if (icon) icon->setGray(false);
        if (bShowRemind) showRemind();
        if (bShowIcon) showIcon();
    }
    // Comes after the loop, so that effects cloned in this pass are there to be ordered.
    if (bSetLayer)
        for (const auto& rec : effectInfos)
            if (rec) rec->setSiblingIndex();
}

// Effects are reset and switched off but not destroyed, so doShowEffect can use them again. Icons
// come back here for the cells that have an icon effect, since that effect was covering them.
void Slot_EffectMain_Old::hideAllEffect() {
    for (const auto& rec : effectInfos) {
        if (!rec) continue;
        if (Utilities::EffectPlayer* p = rec->effectPlayerRemind.get()) {
            sloteffect::reset(p);
            p->sceneObject()->setActive(false);
        }
        if (Utilities::EffectPlayer* p = rec->effectPlayerIcon.get()) {
            sloteffect::reset(p);
            p->sceneObject()->setActive(false);
            if (Slot_Icon_Old* icon = rec->grid.get()) icon->setVisible(true);
        }
    }
}

Utilities::EffectPlayer* Slot_EffectMain_Old::showRemind() {
    if (!currInfo) return nullptr;
    // A script handler takes over fully: its answer is returned and no built-in remind effect is
    // made.
    if (onShowIcon)
        return slotold::ask<Utilities::EffectPlayer*>("Slot_EffectMain_Old.onShowIcon", onShowIcon, nullptr,
                                                      currInfo->iCol, currInfo->iRow);
    if (live(currInfo->goRemind.get()) || effectRemind) return doShowEffect(true);
    return nullptr;
}

Utilities::EffectPlayer* Slot_EffectMain_Old::showIcon() {
    return currInfo && currInfo->grid ? doShowEffect(false) : nullptr;
}

// Clones a template and puts it at a cell by arithmetic, without looking at the icon there. Rows
// count from the top: with 3 rows and a gridInterval of 100, row 0 gets y 200 and row 2 gets y 0.
// A missing template, main object or clone gives null.
engine::SceneObject* Slot_EffectMain_Old::placeAtCell(const SlotTemplate& t, engine::SceneObject* parent, int32_t col,
                                                      int32_t row, engine::Vector3 scale) {
    Slot_Main_Old* M = slotMain.get();
    if (!t || !M) return nullptr;
    engine::SceneObject* obj = sloteffect::cloneNamed(t, parent ? parent->transform() : nullptr);
    if (!obj) return nullptr;
    const float x = M->rollerSizeAndInterval.x * static_cast<float>(col);
    const float y = M->gridInterval * static_cast<float>(rows() - 1 - row);
    sloteffect::placeCorner(obj, scale, {x, y, 0});
    obj->setActive(true);
    return obj;
}

// Plays the remind or icon effect of currInfo, cloning it on first use and keeping it in the
// record. The returned player is the one made by this call; a replay of an existing object returns
// null.
Utilities::EffectPlayer* Slot_EffectMain_Old::doShowEffect(bool bRemind) {
    Slot_EffectInfo_Old* rec = currInfo.get();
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
        Slot_Icon_Old* icon = rec->grid.get();
        if (!icon) return nullptr;
        if (!live(rec->goIcon.get())) {
            const int32_t id = icon->getGridId();
            SlotTemplate t = valueAt(effectIcons, id, SlotTemplate());
            if (!t) {
                sloteffect::skip("older win effects: no icon effect template for item " + std::to_string(id));
                return nullptr;
            }
            engine::SceneObject* parent = rec->goParent.get();
            engine::SceneObject* obj = sloteffect::cloneNamed(t, parent ? parent->transform() : nullptr);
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
    hideIconEffInTiger(bRemind);
    return made;
}

// At most one drawing stays on. The index is compared as a signed value, so -1 and -3 match
// nothing and turn all of them off.
void Slot_EffectMain_Old::showRealLine(int32_t lineIndex) {
    for (size_t k = 0; k < lineObject.size(); ++k) setActive(lineObject[k], static_cast<int64_t>(k) == lineIndex);
}

void Slot_EffectMain_Old::showRealLines(const SlotIntArray& lineIndexs) {
    for (auto& o : lineObject) setActive(o, false);
    for (int32_t k : lineIndexs)
        if (inRange(lineObject, k)) setActive(lineObject[static_cast<size_t>(k)], true);
}

// With bUseSelfPivot on, the horizontal pivot comes from the main object and the vertical one from
// the icon of currInfo, or stays as it is without an icon. currInfo must therefore be the cell
// being drawn.
void Slot_EffectMain_Old::setSelfPivot(engine::RectTransform* rt) {
    Slot_Main_Old* M = slotMain.get();
    if (!rt || !M || !M->bUseSelfPivot) return;
    const Slot_Icon_Old* icon = currInfo ? currInfo->grid.get() : nullptr;
    const engine::RectTransform* ir = icon ? icon->rectTransform.get() : nullptr;
    rt->setPivot({M->fPivotValue, ir ? ir->pivot().y : rt->pivot().y});
}

// A column is affected when its iHideIconEffId is above 9: 9 keeps the effect and 10 switches it
// off. Columns without an entry count as 0 and keep it.
void Slot_EffectMain_Old::hideIconEffInTiger(bool bRemind) {
    Slot_Main_Old* M = slotMain.get();
    if (!M || !currInfo || !M->bHideIconEff || valueAt(M->iHideIconEffId, currInfo->iCol, 0) <= 9) return;
    setActive(bRemind ? currInfo->goRemind : currInfo->goIcon, false);
}

// ---- background and clean-up ----

void Slot_EffectMain_Old::setBgIconGray(bool bGray) {
    sloteffect::grayImages(slotBgIcons, slotBgIconsMat, slotMain ? slotMain->grayMaterial : nullptr, bGray);
}

void Slot_EffectMain_Old::setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    sloteffect::spriteImages(slotBgIcons, sprite);
}

void Slot_EffectMain_Old::freeEffect(Utilities::EffectPlayer* player) {
    if (!player) return;
    sloteffect::reset(player);
    engine::destroy(player->sceneObject());
}

// -1 marks a cell for which playEffectPlus has not recorded an item.
void Slot_EffectMain_Old::_initItemEffectId() {
    const int32_t cells = slotPrizeMain ? std::clamp(slotPrizeMain->m_iGridCount, 0, Slot_GameConfig_Old::PRIZE_MAX_GRID_NUM) : 0;
    m_iItemEffectIds = SlotIntArray(std::vector<int32_t>(static_cast<size_t>(cells), -1));
}

void Slot_EffectMain_Old::removeEffect() {
    for (const auto& rec : effectInfos) {
        if (!rec) continue;
        freeEffect(rec->effectPlayerRemind.get());
        freeEffect(rec->effectPlayerIcon.get());
        // References are cleared right after the objects are destroyed, so the next showing clones
        // new ones.
        rec->goRemind = rec->goIcon = nullptr;
        rec->effectPlayerRemind = rec->effectPlayerIcon = nullptr;
    }
    for (auto* table : {&m_pObjItemEffects, &m_pObjRemindEffects})
        for (auto& o : *table) {
            if (engine::SceneObject* p = o.get()) engine::destroy(p);
            o = nullptr;
        }
    _initItemEffectId();
    // Scatter, box and item effects sit under the remind node and are held in no record or table,
    // so clearing the nodes is what removes them.
    for (auto* node : {goRemindEffect.get(), goIconEffect.get(), goIconEffectFree.get()})
        if (node) sloteffect::destroyChildren(node->transform());
}

// ---- effects the scripts trigger ----

void Slot_EffectMain_Old::playScatterEffect(int32_t col) {
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (!P || !P->m_pSlotPrizeResult) return;
    for (int32_t row = 0; row < rows(); ++row)
        if (valueAt(P->m_pSlotPrizeResult->iScatterPosFlags, posOf(col, row), 0) == 1)
            if (auto* obj = placeAtCell(effectScatter, goRemindEffect.get(), col, row, effectRemindScale))
                sloteffect::play(sloteffect::playerOf(obj, true));
}

// iBoxIndex is a cell position, so a call draws something only in the column that holds it. With
// the built-in numbering and 3 rows, index 7 is found in column 2 at row 1.
void Slot_EffectMain_Old::playBoxEffect(int32_t col, int32_t iBoxType, int32_t iBoxIndex) {
    if (iBoxType != 1 && iBoxType != 2) return;
    const SlotTemplate& t = iBoxType == 1 ? effectSilverBox : effectGoldBox;
    for (int32_t row = 0; row < rows(); ++row)
        if (posOf(col, row) == iBoxIndex)
            if (auto* obj = placeAtCell(t, goRemindEffect.get(), col, row, effectRemindScale))
                sloteffect::play(sloteffect::playerOf(obj, true));
}

void Slot_EffectMain_Old::playItemShowEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl) {
    Slot_Main_Old* M = slotMain.get();
    if (!M) return;
    for (int32_t row = 0; row < rows(); ++row) {
        const int32_t pos = posOf(col, row);
        if (!inRange(M->iResult, pos) || M->iResult[static_cast<size_t>(pos)] != itemId) continue;
        engine::SceneObject* obj = placeAtCell(tmpl, goRemindEffect.get(), col, row, effectRemindScale);
        if (!obj) continue;
        // The script may destroy the object during the callback; the reference lets the next step
        // notice and skip playing it.
        engine::Ref<engine::SceneObject> keep = obj;
        slotold::call("Slot_EffectMain_Old.onPlayItemShowEffect", onPlayItemShowEffect, col, pos, itemId);
        if (live(keep.get())) sloteffect::play(sloteffect::playerOf(keep.get(), true));
    }
}

void Slot_EffectMain_Old::playWildEffect(engine::SceneObject* goParent, engine::lua::Callback<void()> callback) {
    onWildShowComplete = std::move(callback);
    startTask(_showWhildEffect(goParent));
}

// Shows the wild cells one at a time, column by column, freezing each effect after its wait. At
// the end they are removed and the callback fires, also when no cell qualified. goParent is held
// as a reference because the task outlives the call and the node may go meanwhile.
engine::Task Slot_EffectMain_Old::_showWhildEffect(engine::Ref<engine::SceneObject> goParent) {
    const int32_t cols = slotMain && slotPrizeMain ? slotMain->rollerCount : 0;
    for (int32_t c = 0; c < cols; ++c)
        for (int32_t r = 0; r < rows(); ++r) {
            // Read again after every wait: the evaluator may be gone.
            Slot_PrizeMain_Old* P = slotPrizeMain.get();
            // This leaves one column; the later ones stop here as well without waiting, so the
            // clean-up and callback still run.
            if (!P) break;
            const int32_t pos = posOf(c, r);
            if (valueAt(P->m_iGridDisables, pos, 0) == 1 || valueAt(P->iWildMultiples, pos, 0) == 0) continue;
            const int32_t id = valueAt(P->iResult, pos, -1);
            SlotTemplate t = valueAt(effectIcons, id, SlotTemplate());
            if (!t) sloteffect::skip("older win effects: no wild effect template for item " + std::to_string(id));
            engine::Ref<engine::SceneObject> shown = placeAtCell(t, goParent.get(), c, r, effectRemindScale);
            if (shown) sloteffect::play(sloteffect::playerOf(shown.get(), true));
            co_await engine::seconds(kWildSecondsPerCell);
            sloteffect::freezeSkeletons(shown.get());
        }
    removeWildEffect(goParent.get());
    slotold::call("Slot_EffectMain_Old.onWildShowComplete", onWildShowComplete);
}

void Slot_EffectMain_Old::removeWildEffect(engine::SceneObject* goParent) {
    if (goParent) sloteffect::destroyChildren(goParent->transform());
}

void Slot_EffectMain_Old::playEffect(int32_t iPos, const std::string& pathIcon, int32_t iconNum, bool bPlayIconEffect,
                                     const std::string& pathRemind, int32_t remindNum) {
    playEffectPlus(iPos, pathIcon, iconNum, bPlayIconEffect, pathRemind, remindNum, 0);
}

// Plays effects on one cell outside the prize show and keeps them in tables by cell rather than in
// records. A live object from an earlier call is used again. The trailing id isn't read.
void Slot_EffectMain_Old::playEffectPlus(int32_t iPos, const std::string& pathIcon, int32_t iconNum,
                                         bool bPlayIconEffect, const std::string& pathRemind, int32_t remindNum,
                                         int32_t /*id*/) {
    Slot_Main_Old* M = slotMain.get();
    if (!M) return;
    const size_t cells = static_cast<size_t>(
        slotPrizeMain ? std::clamp(slotPrizeMain->m_iGridCount, 0, Slot_GameConfig_Old::PRIZE_MAX_GRID_NUM) : 0);
    // Tables are made on first use. Without an evaluator their size is 0 and each position is
    // refused below.
    if (m_pObjItemEffects.empty()) {
        m_pObjItemEffects = SlotObjectArray(cells);
        m_pObjRemindEffects = SlotObjectArray(cells);
        _initItemEffectId();
    }
    Slot_Icon_Old* icon = M->getItem(iPos);
    if (!icon || !inRange(m_pObjItemEffects, iPos) || !inRange(m_pObjRemindEffects, iPos) ||
        !inRange(m_iItemEffectIds, iPos)) {
        sloteffect::skip("older win effects: per-cell effect outside the grid: " + std::to_string(iPos));
        return;
    }
    const size_t at = static_cast<size_t>(iPos);
    const int32_t itemId = icon->getGridId();
    m_iItemEffectIds[at] = itemId;
    engine::Ref<Slot_Icon_Old> iconRef = icon;
    auto place = [&](engine::SceneObject* obj, const SlotTemplate& t, engine::SceneObject* parent,
                     engine::Vector3 scale, int32_t span) {
        if (t) obj->setName(sloteffect::templateName(*t));
        // An effect may cover several rows: with a gridInterval of 100, a span of 3 passes 200 and
        // a span of 1 passes 0.
        sloteffect::overIcon(obj, parent, icon->rectTransform.get(), icon->transform(), scale,
                             M->gridInterval * static_cast<float>(span - 1));
        Utilities::EffectPlayer* p = sloteffect::playerOf(obj, true);
        obj->setActive(true);
        sloteffect::play(p);
    };
    if (!pathRemind.empty()) {
        SlotTemplate t = sloteffect::loadTemplate(pathRemind);
        engine::SceneObject* obj = m_pObjRemindEffects[at].get();
        if (!live(obj)) obj = sloteffect::cloneNamed(t, nullptr);
        if (obj) place(obj, t, goRemindEffect.get(), {1, 1, 1}, remindNum);
        m_pObjRemindEffects[at] = obj;
    }
    if (bPlayIconEffect) {
        SlotTemplate t = pathIcon.empty() ? valueAt(effectIcons, itemId, SlotTemplate()) : sloteffect::loadTemplate(pathIcon);
        engine::Ref<engine::SceneObject> obj = m_pObjItemEffects[at];
        if (!live(obj.get())) obj = sloteffect::cloneNamed(t, nullptr);
        // The script sees the object before it is placed and played. The object, the icon and the
        // table are checked again afterwards, as the callback may have removed or replaced them.
        slotold::call("Slot_EffectMain_Old.onBeforePlayEffect", onBeforePlayEffect, iPos, itemId, obj.get());
        if (live(obj.get()) && iconRef) place(obj.get(), t, goIconEffectFree.get(), effectIconScale, iconNum);
        if (Slot_Icon_Old* i = iconRef.get()) i->setVisible(false);
        if (inRange(m_pObjItemEffects, iPos)) m_pObjItemEffects[at] = obj;
    }
}

// Switches the item effect off but keeps it in the table for the next playEffectPlus. The remind
// effect is left alone, and the icon's visibility is set even if the cell has no effect.
void Slot_EffectMain_Old::stopEffectByIpos(int32_t iPos, bool bShowGrid) {
    if (m_pObjItemEffects.empty())
        sloteffect::skip("older win effects: stopEffectByIpos before any per-cell effect");
    else if (inRange(m_pObjItemEffects, iPos))
        setActive(m_pObjItemEffects[static_cast<size_t>(iPos)], false);
    if (Slot_Main_Old* M = slotMain.get())
        if (Slot_Icon_Old* icon = M->getItem(iPos)) icon->setVisible(bShowGrid);
}

// Visits each cell of the table, including those without an effect, which give a null object.
// Walking a local table lets the callback replace the member without disturbing the loop.
void Slot_EffectMain_Old::foreachItemEffect(const CellVisitor& callback) {
    const SlotObjectArray table = m_pObjItemEffects;
    for (size_t p = 0; p < table.size(); ++p)
        slotold::call("Slot_EffectMain_Old.foreachItemEffect", callback, table[p].get(), static_cast<int32_t>(p),
                      valueAt(m_iItemEffectIds, static_cast<int64_t>(p), -1));
}

// The ids come from the same table as in foreachItemEffect, since playEffectPlus records one id
// per cell for both kinds.
void Slot_EffectMain_Old::foreachRemindEffect(const CellVisitor& callback) {
    const SlotObjectArray table = m_pObjRemindEffects;
    for (size_t p = 0; p < table.size(); ++p)
        slotold::call("Slot_EffectMain_Old.foreachRemindEffect", callback, table[p].get(), static_cast<int32_t>(p),
                      valueAt(m_iItemEffectIds, static_cast<int64_t>(p), -1));
}
