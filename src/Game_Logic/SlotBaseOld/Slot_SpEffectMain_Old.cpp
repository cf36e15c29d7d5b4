/*
 * Presents the wins of the special board by stepping through the prize entries, hiding or graying
 * board icons and playing cloned effects over the winning cells. initPos comes first, because the
 * rest works through the board, the prize data and the three effect nodes it stores; initRes and
 * initLine supply the templates and line objects. startPlay builds one record per cell and starts
 * a task that calls showEffect for each entry, then reports completion and shows a final state.
 * showEffect passes the current cell to its helpers through currInfo, and the clones stay in the
 * records for reuse. The playEffect family works apart from that show, with its own tables indexed
 * by cell position.
 */
#include "Game_Logic/SlotBaseOld/Slot_SpEffectMain_Old.h"

#include <algorithm>
#include <vector>

#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"

using sloteffect::inRange;
using sloteffect::live;
using sloteffect::valueAt;

namespace {
// Far above any board a title lays out (the board refuses more cells).
constexpr int32_t kMaxCells = 1000;

// Looks at direct children only and takes the first with the name, resetting it before use. A
// missing node is reported and gives null, which the callers accept as a parent that is not there.
engine::SceneObject* childNode(engine::Component& self, const std::string& name) {
    for (engine::Transform* c : self.transform()->children())
        if (c->sceneObject()->name() == name) {
            sloteffect::resetNode(c->sceneObject());
            return c->sceneObject();
        }
    sloteffect::skip("special board effects: child node missing: " + name);
    return nullptr;
}

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->setActive(on);
}

// The slot is cleared even when its object is already gone, so a table never keeps a reference to
// a destroyed effect.
void destroySlot(engine::Ref<engine::SceneObject>& slot) {
    if (engine::SceneObject* o = slot.get()) engine::destroy(o);
    slot = nullptr;
}
}  // namespace

// The prize data's count wins over the board's own. It is clamped because the per-cell tables are
// sized from it: a negative count gives 0 and 5000 gives 1000. With neither source the result is
// 0.
int32_t Slot_SpEffectMain_Old::gridCount() const {
    if (const Slot_PrizeMain_Old* P = slotPrizeMain.get()) return std::clamp(P->m_iGridCount, 0, kMaxCells);
    return slotMain ? slotMain->cellCount() : 0;
}

// Uses the same merge test as showEffect, so an index below this count refers to the list that
// showEffect will read when it is told to check for merging.
int32_t Slot_SpEffectMain_Old::prizeEntries(bool merged) const {
    const Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (!P) return 0;
    return static_cast<int32_t>(merged && P->m_iMergeLines == 1 ? P->iMergePrizeLines.size() : P->iPrizeLines.size());
}

// ---- set-up ----

void Slot_SpEffectMain_Old::initPos(Slot_SpMain_Old* main, Slot_PrizeMain_Old* prizeMain) {
    slotMain = main;
    slotPrizeMain = prizeMain;
    goRemindEffect = childNode(*this, "remind_effect");
    goIconEffect = childNode(*this, "icon_effect");
    goIconEffectFree = childNode(*this, "icon_effect_free");
}

void Slot_SpEffectMain_Old::initBgIcon(engine::SceneObject* go) {
    if (!go) return;
    // The two arrays run in parallel: each image's material is recorded at the same index, so that
    // setBgIconGray has the original to go back to. Calling this while the images are gray would
    // record the gray material as the original.
    slotBgIcons = SlotImageArray();
    slotBgIconsMat = SlotMaterialArray();
    for (engine::Image* img : go->getAllInChildren<engine::Image>(false)) {
        slotBgIcons.push_back(img);
        slotBgIconsMat.push_back(img->material());
    }
}

void Slot_SpEffectMain_Old::initLine(engine::SceneObject* go) {
    // A null object leaves the lines found earlier in place.
    if (go) lineObject = sloteffect::linesUnder(go, linePrefix);
}

void Slot_SpEffectMain_Old::initRes(const std::string& prefixIcon, int32_t iconCount, const std::string& pathRemind) {
    // The count is clamped before it sizes the array, so a bad value still leaves a usable table.
    // Templates are then loaded by appending the index: a count of 3 loads the prefix followed by
    // 0, 1 and 2.
    if (iconCount < 0 || iconCount > Slot_SpMain_Old::MAX_ICON_COUNT) {
        sloteffect::skip("special board effects: icon count out of range: " + std::to_string(iconCount));
        iconCount = std::clamp(iconCount, 0, Slot_SpMain_Old::MAX_ICON_COUNT);
    }
    effectIcons = SlotTemplateArray(static_cast<size_t>(iconCount));
    for (int32_t i = 0; i < iconCount; ++i)
        effectIcons[static_cast<size_t>(i)] = sloteffect::loadTemplate(prefixIcon + std::to_string(i));
    // An empty path keeps the remind template that is already set.
    if (!pathRemind.empty()) effectRemind = sloteffect::loadTemplate(pathRemind);
}

void Slot_SpEffectMain_Old::changeSpEffectIconRes(int32_t iItemId, const std::string& prefix, int32_t iMask) {
    // Both arrays must already reach this item, since neither is grown here. The masks get their
    // default size in initEffectInfos, so a call before that needs masks set from elsewhere.
    if (!inRange(effectIcons, iItemId) || !inRange(effectIconMasks, iItemId)) {
        sloteffect::skip("special board effects: no icon template or mask slot for item " + std::to_string(iItemId));
        return;
    }
    effectIcons[static_cast<size_t>(iItemId)] = sloteffect::loadTemplate(prefix);
    // The new mask picks the parent node only when the records are next built; existing records
    // keep the parent they have.
    effectIconMasks[static_cast<size_t>(iItemId)] = iMask;
}

// ---- cell records ----

void Slot_SpEffectMain_Old::initEffectInfos() {
    Slot_SpMain_Old* M = slotMain.get();
    if (!M) return;
    // Masks that were never set start as one zero per item, which puts those items' effects under
    // goIconEffectFree.
    if (effectIconMasks.empty() && slotPrizeMain)
        effectIconMasks = SlotIntArray(static_cast<size_t>(std::clamp(slotPrizeMain->m_iItemCount, 0, kMaxCells)));
    const int32_t cells = M->cellCount();
    effectInfos = engine::Array<SlotSpEffectInfoOldPtr>(static_cast<size_t>(cells));
    if (cells == 0) return;
    for (int32_t c = 0; c < M->iCol; ++c)
        for (int32_t r = M->iRow - 1; r >= 0; --r) {
            auto rec = std::make_shared<Slot_SpEffectInfo_Old>();
            rec->iCol = c;
            rec->iRow = r;
            // Positions run down a column and then on to the next: with 3 rows, column 2 and row 1
            // give 2 * 3 + 1 = 7. showEffect relies on this to match a prize entry's flags with
            // the records.
            rec->iPos = c * M->iRow + r;
            rec->grid = M->getItem(rec->iPos);
            rec->bReal = true;
            const int32_t id = rec->grid ? rec->grid->getGridId() : -1;
            // The last row takes bottomMask whatever its item is. Elsewhere the item's own mask
            // applies, and an item without one is reported and keeps 0.
            if (r == M->iRow - 1)
                rec->iMask = bottomMask;
            else if (inRange(effectIconMasks, id))
                rec->iMask = effectIconMasks[static_cast<size_t>(id)];
            else
                sloteffect::skip("special board effects: no mask value for item " + std::to_string(id));
            rec->goParent = rec->iMask != 0 ? goIconEffect : goIconEffectFree;
            rec->iSetLayer = M->iconLayers.empty() ? 0 : valueAt(M->iconLayers, id, 0);
            effectInfos[static_cast<size_t>(rec->iPos)] = rec;
        }
}

// ---- the show ----

void Slot_SpEffectMain_Old::startPlay(float interval, bool grayOther) {
    // The records are replaced before the clean-up, so removeEffect meets fresh ones without
    // clones; clones from the previous show go when it empties the effect nodes.
    initEffectInfos();
    removeEffect();
    showInterval = interval;
    bGrayOther = grayOther;
    currPrizeIndex = 0;
    // -3 stands for no line chosen yet, the same value showEffect falls back to when an entry has
    // no line index.
    currLineIndex = -3;
    prizeCount = prizeEntries(true);
    // A show still running is left to run: only the new one is remembered.
    m_tmpStartCoroutine = startTask(_showEffectHelper());
}

engine::Task Slot_SpEffectMain_Old::_showEffectHelper() {
    // The count is fixed for the whole run, so a callback that changes prizeCount does not alter
    // how many steps this task takes.
    const int32_t count = prizeCount;
    for (int32_t i = 0; i < count; ++i) {
        currPrizeIndex = i;
        showEffect(bShowIconEffect, true, true);
        slotold::call("Slot_SpEffectMain_Old.onOneComplete", onOneComplete, i, currLineIndex);
        // The pause falls between entries only, and lastInterval follows the last one: three
        // entries take two showInterval waits and one lastInterval. With no entries the task still
        // waits lastInterval and reports completion.
        if (i < count - 1) co_await engine::seconds(showInterval);
    }
    co_await engine::seconds(lastInterval);
    slotold::call("Slot_SpEffectMain_Old.onAllComplete", onAllComplete, this);
    showFinal();
}

void Slot_SpEffectMain_Old::showFinal() {
    // A script handler replaces the built-in final state altogether.
    if (onShowFinalEffect) {
        slotold::call("Slot_SpEffectMain_Old.onShowFinalEffect", onShowFinalEffect);
        return;
    }
    // Leaves the last entry on show. With no prizes the index becomes -1, and showEffect then
    // hides the effects and stops there.
    currPrizeIndex = prizeCount - 1;
    showEffect(true, bShowRemindEffect, true);
}

void Slot_SpEffectMain_Old::quickShowResult() {
    showRealLine(-1);
    // The task is stopped before completion is reported; otherwise it would run on and report it a
    // second time.
    stopTask(m_tmpStartCoroutine);
    m_tmpStartCoroutine = {};
    slotold::call("Slot_SpEffectMain_Old.onAllComplete", onAllComplete, this);
    showFinal();
}

void Slot_SpEffectMain_Old::stopEffect() {
    // Stopping the task comes first, so it cannot bring up another entry after the effects are
    // removed. The loop below then undoes what showEffect did to the icons, making each one
    // visible and no longer gray.
    stopTask(m_tmpStartCoroutine);
    m_tmpStartCoroutine = {};
    showRealLine(-1);
    removeEffect();
    if (Slot_SpMain_Old* M = slotMain.get())
        for (const auto& column : M->rollers)
            for (const auto& cell : column)
                if (Slot_SpRoller_Old* r = cell.get())
                    for (const auto& icon : r->icons)
                        if (Slot_SpIcon_Old* i = icon.get()) {
                            i->setGray(false);
                            i->setVisible(true);
                        }
    setBgIconGray(false);
}

void Slot_SpEffectMain_Old::showEffectByLineType(int32_t lineType, bool bShowIcon, bool bShowRemind) {
    hideAllEffect();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (!P) return;
    // Finds the first entry with this line index. The position found belongs to the unmerged list,
    // which is why showEffect is called with merging off. When there is no match, the effects stay
    // hidden and currPrizeIndex is unchanged.
    const auto& idx = P->iLineIndexs.vec();
    auto it = std::find(idx.begin(), idx.end(), lineType);
    if (it == idx.end()) return;
    currPrizeIndex = static_cast<int32_t>(it - idx.begin());
    showEffect(bShowIcon, bShowRemind, false);
}

void Slot_SpEffectMain_Old::showEffect(bool bShowIcon, bool bShowRemind, bool bCheckMerge) {
    hideAllEffect();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (currPrizeIndex < 0 || !P) return;
    SlotIntArray flags;
    if (bCheckMerge && P->m_iMergeLines == 1) {
        // For merged entries currLineIndex holds the entry's own index, not a line number, because
        // one entry can light several lines. onOneComplete receives this value.
        currLineIndex = currPrizeIndex;
        showRealLines(valueAt(P->iMergeLineIndexs, currPrizeIndex, SlotIntArray()));
        flags = valueAt(P->iMergePrizeLines, currPrizeIndex, SlotIntArray());
    } else {
        currLineIndex = valueAt(P->iLineIndexs, currPrizeIndex, -3);
        showRealLine(currLineIndex);
        flags = valueAt(P->iPrizeLines, currPrizeIndex, SlotIntArray());
    }
    const std::vector<int32_t> entry = flags.vec();  // a callback may replace the list
    Slot_SpMain_Old* M = slotMain.get();
    // All cells of the entry are grayed first and the winners cleared in the loop below. With
    // flags 1, 0, 1 and both graying and icon effects on, cells 0 and 2 hide their icons behind
    // effects while cell 1 stays visible and gray.
    if (bGrayOther && M)
        for (size_t p = 0; p < entry.size(); ++p)
            if (Slot_SpIcon_Old* icon = M->getItem(static_cast<int32_t>(p))) icon->setGray(true);
    for (size_t p = 0; p < entry.size() && p < effectInfos.size(); ++p) {
        // showRemind and showIcon take no arguments and read the cell from currInfo, so it must be
        // set before either is called.
        currPos = static_cast<int32_t>(p);
        currInfo = effectInfos[p];
        if (!currInfo) continue;
        const bool won = entry[p] != 0;
        Slot_SpIcon_Old* icon = currInfo->grid.get();
        if (icon) icon->setVisible(!(bShowIcon && won));
        if (!won) continue;
        if (icon) icon->setGray(false);
        if (bShowRemind) showRemind();
        if (bShowIcon) showIcon();
    }
    if (bSetLayer)
        for (const auto& rec : effectInfos)
            if (rec) rec->setSiblingIndex();
}

void Slot_SpEffectMain_Old::hideAllEffect() { sloteffect::hideRecordEffects(effectInfos, true); }

Utilities::EffectPlayer* Slot_SpEffectMain_Old::showRemind() {
    if (!currInfo) return nullptr;
    // A script handler takes over the remind effect and is given the column and row; the template
    // is then not used.
    if (onShowIcon)
        return slotold::ask<Utilities::EffectPlayer*>("Slot_SpEffectMain_Old.onShowIcon", onShowIcon, nullptr,
                                                      currInfo->iCol, currInfo->iRow);
    if (live(currInfo->goRemind.get()) || effectRemind) return doShowEffect(true);
    return nullptr;
}

Utilities::EffectPlayer* Slot_SpEffectMain_Old::showIcon() {
    return currInfo && currInfo->grid ? doShowEffect(false) : nullptr;
}

Utilities::EffectPlayer* Slot_SpEffectMain_Old::doShowEffect(bool bRemind) {
    Slot_SpEffectInfo_Old* rec = currInfo.get();
    Slot_SpMain_Old* M = slotMain.get();
    if (!rec || !M) return nullptr;
    // Stays null unless this call makes a clone, so a caller gets the player on first use only; a
    // replay of an existing clone returns null.
    Utilities::EffectPlayer* made = nullptr;
    if (bRemind) {
        if (!live(rec->goRemind.get())) {
            engine::SceneObject* parent = goRemindEffect.get();
            engine::SceneObject* obj = sloteffect::cloneNamed(effectRemind, parent ? parent->transform() : nullptr);
            if (!obj) return nullptr;
            // The horizontal step includes the gap and the vertical one does not: with width 100,
            // gap 10 and height 90, column 2 and row 1 land at (220, -90).
            const float x = (M->iGridWidth + M->iGridHGap) * static_cast<float>(rec->iCol);
            const float y = -M->iGridHeight * static_cast<float>(rec->iRow);
            sloteffect::placeCorner(obj, effectRemindScale, {x, y, 0});
            rec->goRemind = obj;
            rec->effectPlayerRemind = made = sloteffect::playerOf(obj, false);
        }
        rec->goRemind->setActive(true);
        sloteffect::play(rec->effectPlayerRemind.get());
        return made;
    }
    Slot_SpIcon_Old* icon = rec->grid.get();
    if (!icon) return nullptr;
    if (!live(rec->goIcon.get())) {
        // The icon's id is read only when a clone has to be made. While the clone lives it is
        // shown again even if the cell's icon has changed since.
        const int32_t id = icon->getGridId();
        SlotTemplate t = valueAt(effectIcons, id, SlotTemplate());
        if (!t) {
            sloteffect::skip("special board effects: no icon effect template for item " + std::to_string(id));
            return nullptr;
        }
        engine::SceneObject* parent = rec->goParent.get();
        engine::SceneObject* obj = sloteffect::cloneNamed(t, parent ? parent->transform() : nullptr);
        if (!obj) return nullptr;
        sloteffect::copyAnchors(obj, icon->rectTransform.get());
        obj->transform()->setLocalScale(effectIconScale);
        sloteffect::placeAt(obj, icon->transform(), 0);
        rec->goIcon = obj;
        rec->effectPlayerIcon = made = sloteffect::playerOf(obj, false);
    }
    rec->goIcon->setActive(true);
    sloteffect::play(rec->effectPlayerIcon.get());
    return made;
}

void Slot_SpEffectMain_Old::showRealLine(int32_t lineIndex) { sloteffect::showLine(lineObject, lineIndex); }

void Slot_SpEffectMain_Old::showRealLines(const SlotIntArray& lineIndexs) { sloteffect::showLines(lineObject, lineIndexs); }

// ---- background and clean-up ----

void Slot_SpEffectMain_Old::setBgIconGray(bool bGray) {
    sloteffect::grayImages(slotBgIcons, slotBgIconsMat, slotMain ? slotMain->grayMaterial : nullptr, bGray);
}

void Slot_SpEffectMain_Old::setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    sloteffect::spriteImages(slotBgIcons, sprite);
}

void Slot_SpEffectMain_Old::freeEffect(Utilities::EffectPlayer* player) { sloteffect::freeEffect(player); }

// One id per cell, with -1 for a cell that has had no effect played.
void Slot_SpEffectMain_Old::_initItemEffectId() {
    m_iItemEffectIds = SlotIntArray(std::vector<int32_t>(static_cast<size_t>(gridCount()), -1));
}

void Slot_SpEffectMain_Old::removeEffect() {
    sloteffect::freeRecordEffects(effectInfos);
    // Slots are emptied but the tables keep their length, so playEffectPlus does not allocate them
    // again. Emptying the nodes afterwards also takes clones that no record or table refers to.
    for (auto* table : {&m_pObjItemEffects, &m_pObjRemindEffects})
        for (auto& o : *table) destroySlot(o);
    _initItemEffectId();
    for (auto* node : {goRemindEffect.get(), goIconEffect.get(), goIconEffectFree.get()})
        if (node) sloteffect::destroyChildren(node->transform());
}

// ---- per-cell effects ----

void Slot_SpEffectMain_Old::playEffect(int32_t iPos, const std::string& pathIcon, int32_t iconNum,
                                       bool bPlayIconEffect, const std::string& pathRemind, int32_t remindNum) {
    // An id of -1 makes playEffectPlus use the id of the icon now in the cell.
    playEffectPlus(iPos, pathIcon, iconNum, bPlayIconEffect, pathRemind, remindNum, -1);
}

void Slot_SpEffectMain_Old::playEffectPlus(int32_t iPos, const std::string& pathIcon, int32_t iconNum,
                                           bool bPlayIconEffect, const std::string& pathRemind, int32_t remindNum,
                                           int32_t id) {
    Slot_SpMain_Old* M = slotMain.get();
    if (!M) return;
    // The tables are made on first use. An empty item table is the sign for this, so the three are
    // always sized together here.
    if (m_pObjItemEffects.empty()) {
        m_pObjItemEffects = SlotObjectArray(static_cast<size_t>(gridCount()));
        m_pObjRemindEffects = SlotObjectArray(static_cast<size_t>(gridCount()));
        _initItemEffectId();
    }
    engine::Ref<Slot_SpIcon_Old> icon = M->getItem(iPos);
    if (!icon || !inRange(m_pObjItemEffects, iPos) || !inRange(m_pObjRemindEffects, iPos) ||
        !inRange(m_iItemEffectIds, iPos)) {
        sloteffect::skip("special board effects: per-cell effect outside the board: " + std::to_string(iPos));
        return;
    }
    const auto at = static_cast<size_t>(iPos);
    if (id == -1) id = icon->getGridId();
    m_iItemEffectIds[at] = id;
    const float H = M->iGridHeight;
    // A span above 1 shifts the effect by the extra cells: with a height of 100, a span of 3
    // passes 200 and a span of 1 passes 0.
    auto place = [&](engine::SceneObject* obj, engine::SceneObject* parent, engine::Vector3 scale, int32_t span) {
        sloteffect::overIcon(obj, parent, icon->rectTransform.get(), icon->transform(), scale,
                             H * static_cast<float>(span - 1));
        Utilities::EffectPlayer* p = sloteffect::playerOf(obj, true);
        obj->setActive(true);
        sloteffect::play(p);
    };
    if (!pathRemind.empty()) {
        // A copy left by an earlier call is replaced, not piled up.
        destroySlot(m_pObjRemindEffects[at]);
        SlotTemplate t = sloteffect::loadTemplate(pathRemind);
        if (engine::SceneObject* obj = t ? sloteffect::cloneNamed(t, nullptr) : nullptr) {
            place(obj, goRemindEffect.get(), {1, 1, 1}, remindNum);
            m_pObjRemindEffects[at] = obj;
        }
    }
    if (!bPlayIconEffect) return;
    // An empty path falls back to the item's own template, so an id passed in selects the effect
    // even when the cell shows another icon.
    SlotTemplate t = pathIcon.empty() ? valueAt(effectIcons, id, SlotTemplate()) : sloteffect::loadTemplate(pathIcon);
    engine::Ref<engine::SceneObject> obj = t ? sloteffect::cloneNamed(t, nullptr) : nullptr;
    // The script sees the clone before it is placed and played, and is called with null when there
    // is no template. It may destroy the clone, the icon or the tables, so all of them are checked
    // again below.
    slotold::call("Slot_SpEffectMain_Old.onBeforePlayEffect", onBeforePlayEffect, iPos, id, obj.get());
    if (live(obj.get()) && icon) place(obj.get(), goIconEffectFree.get(), effectIconScale, iconNum);
    // An effect mark of 1 hides the board icon beneath the effect; any other value, or no mark,
    // leaves it visible.
    if (icon) icon->setVisible(valueAt(effectMarks, id, 0) != 1);
    if (!inRange(m_pObjItemEffects, iPos)) return;
    // The earlier effect is destroyed only if it is a different object, so the one just placed is
    // never removed by its own storing.
    if (m_pObjItemEffects[at].get() != obj.get()) destroySlot(m_pObjItemEffects[at]);
    m_pObjItemEffects[at] = obj;
}

// The effect is switched off but stays in its table until playEffectPlus replaces it or
// removeEffect destroys it. The cell's remind effect is left as it is.
void Slot_SpEffectMain_Old::stopEffectByIpos(int32_t iPos, bool bShowGrid) {
    if (m_pObjItemEffects.empty())
        sloteffect::skip("special board effects: stopEffectByIpos before any per-cell effect");
    else if (inRange(m_pObjItemEffects, iPos))
        setActive(m_pObjItemEffects[static_cast<size_t>(iPos)], false);
    if (Slot_SpMain_Old* M = slotMain.get())
        if (Slot_SpIcon_Old* icon = M->getItem(iPos)) icon->setVisible(bShowGrid);
}

void Slot_SpEffectMain_Old::setGridsVisible(bool prizeVisible, bool otherVisible, bool otherGray) {
    Slot_SpMain_Old* M = slotMain.get();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (!M || !P || !P->m_pSlotPrizeResult) return;
    const SlotIntArray flags = P->m_pSlotPrizeResult->iPosFlags;
    for (int32_t pos = 0; pos < gridCount(); ++pos) {
        Slot_SpIcon_Old* icon = M->getItem(pos);
        if (!icon) continue;
        // prizeVisible applies only to winning icons whose effect mark is 1; other winners are
        // shown regardless. Gray is changed on the losing cells alone, and a position beyond the
        // flags counts as losing.
        if (valueAt(flags, pos, 0) == 1) {
            icon->setVisible(valueAt(effectMarks, icon->getGridId(), 0) == 1 ? prizeVisible : true);
        } else {
            icon->setVisible(otherVisible);
            icon->setGray(otherGray);
        }
    }
}

void Slot_SpEffectMain_Old::foreachItemEffect(const CellVisitor& callback) {
    // The loop holds its own copy of the table variable, so a callback that assigns a new table
    // does not disturb it. Empty cells are visited too, with a null object, so the visitor must
    // allow for that.
    const SlotObjectArray table = m_pObjItemEffects;
    for (size_t p = 0; p < table.size(); ++p)
        slotold::call("Slot_SpEffectMain_Old.foreachItemEffect", callback, table[p].get(), static_cast<int32_t>(p),
                      valueAt(m_iItemEffectIds, static_cast<int64_t>(p), -1));
}

void Slot_SpEffectMain_Old::foreachRemindEffect(const CellVisitor& callback) {
    // The ids come from the table shared with the item effects, so a cell reports the id of its
    // latest playEffectPlus call, even if that call made no remind effect.
    const SlotObjectArray table = m_pObjRemindEffects;
    for (size_t p = 0; p < table.size(); ++p)
        slotold::call("Slot_SpEffectMain_Old.foreachRemindEffect", callback, table[p].get(), static_cast<int32_t>(p),
                      valueAt(m_iItemEffectIds, static_cast<int64_t>(p), -1));
}
