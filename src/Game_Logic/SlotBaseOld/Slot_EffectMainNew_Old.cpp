/*
 * Turns a prize result into one record per grid cell, then uses the records to light winning
 * cells, draw pay lines and hide or grey the icons beneath. The line phases and still pictures
 * call _initResult first, which builds the records once and then does nothing until stopEffect
 * clears its flag. Effect objects are cloned when a cell first needs them, then hidden and
 * replayed until removeEffect destroys them. Both timed phases share one task handle, so starting
 * either ends the other. Extend effects started by playExtendEffect sit in a separate table by
 * kind and position, which init has to size first.
 */
#include "Game_Logic/SlotBaseOld/Slot_EffectMainNew_Old.h"

#include <algorithm>
#include <vector>

#include "Game_Logic/SlotBase/SlotEffectRecords.h"
#include "Game_Logic/SlotBaseOld/SlotEffectRecordsOld.h"
#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "engine/assets/TemplateBuilder.h"

using sloteffect::inRange;
using sloteffect::live;
using sloteffect::valueAt;

namespace {
// In seconds: showAllInterval has to exceed this before _showAllHelper waits between lines; at or
// below it, the lines are all switched on in the same frame.
constexpr float kSameFrameInterval = 0.001f;

// Looks at direct children only and takes the first match. A missing node is logged and gives
// null, so set-up carries on and later clones are made without a parent.
engine::SceneObject* childNode(engine::Component& self, const std::string& name) {
    for (engine::Transform* c : self.transform()->children())
        if (c->sceneObject()->name() == name) {
            sloteffect::resetNode(c->sceneObject());
            return c->sceneObject();
        }
    sloteffect::skip("older line effects: child node missing: " + name);
    return nullptr;
}

// The object is hidden, not destroyed, so the record can replay it on its next turn without
// another clone. A cell that has had no effect passes null here.
void resetAndHide(Utilities::EffectPlayer* p) {
    if (!p) return;
    sloteffect::reset(p);
    p->sceneObject()->setActive(false);
}
}  // namespace

// ---- set-up ----

void Slot_EffectMainNew_Old::init() {
    _initPos();
    _initBgIcon();
    _initLine();
    _initEffectRes();
    Slot_Main_Old* M = slotMain.get();
    // Only an empty mask table is sized, so masks filled in beforehand, or by
    // changeSpEffectIconRes, survive a repeated init.
    if (effectIconMasks.empty() && M) effectIconMasks = SlotIntArray(static_cast<size_t>(std::max(M->gridIdCount, 0)));
    if (m_pExtendEffectInfos.empty()) {
        // The outer index is the effect kind, the inner one the grid position. slotPrizeMain and
        // iEffectTypeCount have to be set before init, because a table that already has kinds is
        // not sized again.
        const int32_t kinds = std::clamp(iEffectTypeCount, 0, Slot_Main_Old::MAX_ICON_COUNT);
        const size_t cells = static_cast<size_t>(
            slotPrizeMain ? std::clamp(slotPrizeMain->m_iGridCount, 0, Slot_GameConfig_Old::PRIZE_MAX_GRID_NUM) : 0);
        for (int32_t k = 0; k < kinds; ++k)
            m_pExtendEffectInfos.push_back(engine::Array<SlotExtendEffectInfoOldPtr>(cells));
    }
}

void Slot_EffectMainNew_Old::_initPos() {
    m_pGoRemindNode = childNode(*this, "remind_effect");
    m_pGoIconNode = childNode(*this, "icon_effect");
    m_pGoIconFreeNode = childNode(*this, "icon_effect_free");
    m_pGoExtendNode = childNode(*this, "extend_effect");
}

void Slot_EffectMainNew_Old::_initBgIcon() {
    engine::SceneObject* node = goIconBgNode.get();
    if (!node) return;
    // The two arrays run in parallel: the material at index i is the one image i had at set-up,
    // kept so that setBgIconGray can pass it along when greying is switched on or off.
    m_pSlotBgIcons = SlotImageArray();
    m_pSlotBgIconsMat = SlotMaterialArray();
    for (engine::Image* img : node->getAllInChildren<engine::Image>(false)) {
        m_pSlotBgIcons.push_back(img);
        m_pSlotBgIconsMat.push_back(img->material());
    }
}

void Slot_EffectMainNew_Old::_initLine() {
    engine::SceneObject* node = goLineNode.get();
    if (!node) return;
    const int32_t n = slotPrizeMain ? std::clamp(slotPrizeMain->m_iRuleCount, 0, Slot_GameConfig_Old::PRIZE_MAX_LINE_COUNT) : 0;
    // Drawings are numbered from 1 but stored from 0, so line index 0 shows the child named
    // linePrefix + "1" and index 4 the one ending in "5".
    m_pGoLines = SlotObjectArray(static_cast<size_t>(n));
    for (int32_t k = 1; k <= n; ++k) {
        const std::string name = linePrefix + std::to_string(k);
        for (engine::Transform* c : node->transform()->children())
            if (c->sceneObject()->name() == name) {
                m_pGoLines[static_cast<size_t>(k - 1)] = c->sceneObject();
                break;
            }
        // The slot stays empty and showRealLines later passes over it, so one missing drawing
        // doesn't stop the other lines.
        if (!m_pGoLines[static_cast<size_t>(k - 1)]) sloteffect::skip("older line effects: no line drawing " + name);
    }
}

void Slot_EffectMainNew_Old::_initEffectRes() {
    const int32_t n = slotMain ? std::clamp(slotMain->gridIdCount, 0, Slot_Main_Old::MAX_ICON_COUNT) : 0;
    m_pGoItemEffects = SlotTemplateArray(static_cast<size_t>(n));
    // The array index is the item id, and the id is appended to the path: item 3 loads
    // effectIconPath followed by "3".
    for (int32_t i = 0; i < n; ++i)
        m_pGoItemEffects[static_cast<size_t>(i)] = sloteffect::loadTemplate(effectIconPath + std::to_string(i));
}

// Reloads the whole table, so templates set singly by changeSpEffectIconRes are replaced and have
// to be set again; the masks stay. Effects already cloned keep their look until removeEffect.
void Slot_EffectMainNew_Old::changeEffectRes(const std::string& tmpEffectIconPath) {
    effectIconPath = tmpEffectIconPath;
    _initEffectRes();
}

void Slot_EffectMainNew_Old::changeSpEffectIconRes(int32_t iItemId, const std::string& prefix, int32_t iMask) {
    // Both tables need a slot for the item before either is written, so a template and its mask
    // change together or not at all.
    if (!inRange(m_pGoItemEffects, iItemId) || !inRange(effectIconMasks, iItemId)) {
        sloteffect::skip("older line effects: no icon template or mask slot for item " + std::to_string(iItemId));
        return;
    }
    // Here the prefix is the complete template path; no item id is appended as in _initEffectRes.
    m_pGoItemEffects[static_cast<size_t>(iItemId)] = sloteffect::loadTemplate(prefix);
    effectIconMasks[static_cast<size_t>(iItemId)] = iMask;
}

// ---- taking up a result ----

void Slot_EffectMainNew_Old::_initResult() {
    if (m_bInitResult) return;
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    // Set before the records are built, because setGridAttribute calls a script hook below and a
    // phase started from that hook would otherwise enter this set-up again.
    m_bInitResult = true;
    m_iPrizeCount = P ? static_cast<int32_t>(P->iPrizeLines.size()) : 0;
    m_iLoopCount = 0;
    m_bCallAllLineBegin = false;
    // Has to run before m_pEffectInfos is replaced: the old records hold the references through
    // which their effects are reset and destroyed.
    removeEffect();
    const size_t cells = static_cast<size_t>(P ? std::clamp(P->m_iGridCount, 0, Slot_GameConfig_Old::PRIZE_MAX_GRID_NUM) : 0);
    m_pEffectInfos = engine::Array<SlotEffectInfoNewOldPtr>(cells);
    // Icons and background start grey only if bGray is set and the result has at least one entry.
    const bool grey = bGray && m_iPrizeCount > 0;
    if (Slot_Main_Old* M = slotMain.get()) {
        sloteffectold::RecordSetup setup;
        setup.masks = &effectIconMasks;
        setup.bottomMask = bottomMask;
        setup.maskedParent = m_pGoIconNode.get();
        setup.freeParent = m_pGoIconFreeNode.get();
        // For each record handed to the callback, the icon is made visible again and given the
        // starting grey state, which undoes hiding left over from the previous presentation.
        sloteffectold::buildRecords<Slot_EffectInfoNew_Old>(*M, P, m_pEffectInfos, setup, [&](Slot_EffectInfoNew_Old& rec) {
            setGridAttribute(rec.grid.get(), true, grey, rec.iPos);
        });
    }
    setBgIconGray(grey);
    if (bSetLayer) setGridSiblingIndex();
}

void Slot_EffectMainNew_Old::setGridSiblingIndex() {
    Slot_Main_Old* M = slotMain.get();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    // Without icon layers or a prize result there is nothing to order by, and the records keep the
    // layers they already have.
    if (!M || !P || M->iconLayers.empty() || !P->m_pSlotPrizeResult) return;
    sloteffect::computeLayers(m_pEffectInfos, P->m_pSlotPrizeResult->iPosFlags, std::max(M->gridInRoller, 0),
                              M->rollerCount, M->layerFromSide != 0);
}

// ---- phases ----

int32_t Slot_EffectMainNew_Old::lineOf(int32_t entry) const {
    // The fallback -3 is no valid index into m_pGoLines, so showRealLines ignores an entry that
    // has no line.
    return slotPrizeMain ? valueAt(slotPrizeMain->iLineIndexs, entry, -3) : -3;
}

void Slot_EffectMainNew_Old::allIconsGrey() {
    for (const auto& rec : m_pEffectInfos)
        if (rec) setGridAttribute(rec->grid.get(), true, true, rec->iPos);
}

void Slot_EffectMainNew_Old::addLinesUpTo(int32_t lastEntry) {
    // Lines are added without hiding the earlier ones, so they pile up. A negative lastEntry, as
    // with an empty result, draws none.
    for (int32_t i = 0; i <= lastEntry; ++i) showRealLines(SlotIntArray{lineOf(i)}, false);
}

void Slot_EffectMainNew_Old::startPlayAllLine() {
    if (!slotPrizeMain) return;
    _initResult();
    stopCurrentCoroutine();
    // Comes after the stop, as this also makes visible the icons that the one-line cycle had
    // hidden under their effects. Greying here doesn't depend on bGray.
    allIconsGrey();
    m_pStartCoroutine = startTask(_showAllHelper());
}

engine::Task Slot_EffectMainNew_Old::_showAllHelper() {
    // The flag lets the begin hook run once per result, even if this phase is restarted or
    // quickShowResult follows; _initResult clears it for the next one.
    if (onAllLineBegin && !m_bCallAllLineBegin) {
        m_bCallAllLineBegin = true;
        slotold::call("Slot_EffectMainNew_Old.onAllLineBegin", onAllLineBegin, false);
    }
    const int32_t last = m_iPrizeCount - 2;
    for (int32_t i = 0; i <= last; ++i) {
        showRealLines(SlotIntArray{lineOf(i)}, false);
        if (i < last && showAllInterval > kSameFrameInterval) co_await engine::seconds(showAllInterval);
    }
    co_await engine::seconds(lastAllInterval);
    slotold::call("Slot_EffectMainNew_Old.onAllLineOver", onAllLineOver, false);
}

void Slot_EffectMainNew_Old::startPlayOneLine() {
    if (!slotPrizeMain) return;
    _initResult();
    // Ends the previous phase before the handle is reused. Effects left by a still picture may
    // survive this call and are then replayed by the cycle.
    stopCurrentCoroutine();
    m_pStartCoroutine = startTask(_showOneLineHelper());
}

engine::Task Slot_EffectMainNew_Old::_showOneLineHelper() {
    // One entry or none leaves nothing to cycle, since the last entry is not shown; without this
    // return the loop would light entry 0 regardless.
    if (m_iPrizeCount <= 1) co_return;
    for (int32_t k = 0;; ++k) {
        // With 4 entries k runs 0, 1, 2; at 3 the loop count goes up and k returns to 0 before
        // anything is shown. The cycle has no end of its own and runs until its task is stopped.
        if (k >= m_iPrizeCount - 1) {
            ++m_iLoopCount;
            k = 0;
        }
        slotold::call("Slot_EffectMainNew_Old.onPlayOneLine", onPlayOneLine, this, k, lineOf(k));
        _doShowOneLineEffect(k);
        co_await engine::seconds(showOneInterval);
    }
}

void Slot_EffectMainNew_Old::_hideAllEffect() {
    for (const auto& rec : m_pEffectInfos) {
        if (!rec) continue;
        resetAndHide(rec->effectPlayerRemind.get());
        if (Utilities::EffectPlayer* p = rec->effectPlayerIcon.get()) {
            resetAndHide(p);
            // An icon whose effect is now hidden has to show again, or the cell would be blank.
            // Its present grey state is passed back unchanged.
            if (Slot_Icon_Old* icon = rec->grid.get()) setGridAttribute(icon, true, icon->gray(), rec->iPos);
        }
        resetAndHide(rec->effectPlayerExtend.get());
    }
}

void Slot_EffectMainNew_Old::_doShowOneLineEffect(int32_t k) {
    _hideAllEffect();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (!P) return;
    const int32_t line = lineOf(k);
    if (bShowLine) showRealLines(SlotIntArray{line}, true);
    // A custom hook takes over the cell lighting completely. By then the old effects are hidden
    // and the line is drawn, so the hook only has to add its own.
    if (customShowOneLineEffect) {
        slotold::call("Slot_EffectMainNew_Old.customShowOneLineEffect", customShowOneLineEffect, this, k, line);
        return;
    }
    const SlotIntArray flags = valueAt(P->iPrizeLines, k, SlotIntArray());
    // Script hooks run inside the loop and may lead to a new m_pEffectInfos, so the loop works
    // from a local and not from the member.
    const auto infos = m_pEffectInfos;
    for (size_t p = 0; p < flags.size() && p < infos.size(); ++p) {
        const auto& rec = infos[p];
        if (!rec) continue;
        const int32_t pos = static_cast<int32_t>(p);
        // The icon effect stands in for the icon: a cell on the line has its icon hidden, and a
        // cell off the line has it shown again.
        if (Slot_Icon_Old* icon = rec->grid.get()) setGridAttribute(icon, flags[p] == 0, icon->gray(), pos);
        if (flags[p] == 0) continue;
        _doShowIconEffect(*rec);
        if (bShowRemindEffect) _doShowRemindEffect(*rec);
        if (onPlayOneGrid) {
            const std::string path =
                slotold::ask<std::string>("Slot_EffectMainNew_Old.onPlayOneGrid", onPlayOneGrid, std::string(), this, pos);
            // The hook's answer is a template path; an empty string means no extend effect for
            // this cell.
            if (!path.empty()) _doShowIconExtendEffect(*rec, path);
        }
    }
    // Ordering waits until the loop has cloned its effects, because a cell without an icon effect
    // object has nothing to place among its siblings.
    layerAll();
}

void Slot_EffectMainNew_Old::layerAll() {
    if (!bSetLayer) return;
    for (const auto& rec : m_pEffectInfos)
        if (rec) rec->setSiblingIndex();
}

// Shared by icon and extend effects: clones under the parent, takes the icon's anchors, then
// applies the scale and places the copy at the icon. The caller has to pass a non-null icon; a
// failed clone gives null.
engine::SceneObject* Slot_EffectMainNew_Old::overIconCopy(const SlotTemplate& t, engine::SceneObject* parent,
                                                          Slot_Icon_Old* icon) {
    engine::SceneObject* obj = sloteffect::cloneNamed(t, parent ? parent->transform() : nullptr);
    if (!obj) return nullptr;
    sloteffect::copyAnchors(obj, icon->rectTransform.get());
    obj->transform()->setLocalScale(effectIconScale);
    sloteffect::placeAt(obj, icon->transform(), 0);
    return obj;
}

void Slot_EffectMainNew_Old::_doShowIconEffect(Slot_EffectInfoNew_Old& rec, bool) {
    Slot_Icon_Old* icon = rec.grid.get();
    if (!icon) return;
    // The template is looked up only if the cell has no live object, so a new template takes
    // effect after the old copy is gone. Without a template the cell is logged and skipped.
    if (!live(rec.goIcon.get())) {
        const int32_t id = icon->getGridId();
        SlotTemplate t = valueAt(m_pGoItemEffects, id, SlotTemplate());
        if (!t) {
            sloteffect::skip("older line effects: no icon effect template for item " + std::to_string(id));
            return;
        }
        engine::SceneObject* obj = overIconCopy(t, rec.goParent.get(), icon);
        if (!obj) return;
        rec.goIcon = obj;
        rec.effectPlayerIcon = sloteffect::playerOf(obj, true);
    }
    rec.goIcon->setActive(true);
    sloteffect::play(rec.effectPlayerIcon.get());
}

void Slot_EffectMainNew_Old::_doShowRemindEffect(Slot_EffectInfoNew_Old& rec, bool) {
    if (!goEffectRemind) return;
    Slot_Main_Old* M = slotMain.get();
    if (!live(rec.goRemind.get())) {
        engine::SceneObject* parent = m_pGoRemindNode.get();
        engine::SceneObject* obj = sloteffect::cloneNamed(goEffectRemind, parent ? parent->transform() : nullptr);
        if (!obj || !M) return;
        const float x = M->rollerSizeAndInterval.x * static_cast<float>(rec.iCol);
        // Rows count down from the top while y grows upward. With 3 rows and a gridInterval of
        // 100, row 0 lands at y 200, row 1 at 100 and row 2 at 0.
        const float y = M->gridInterval * static_cast<float>(std::max(M->gridInRoller, 0) - 1 - rec.iRow);
        sloteffect::placeCorner(obj, effectRemindScale, {x, y, 0});
        rec.goRemind = obj;
        rec.effectPlayerRemind = sloteffect::playerOf(obj, true);
    }
    rec.goRemind->setActive(true);
    sloteffect::play(rec.effectPlayerRemind.get());
}

void Slot_EffectMainNew_Old::_doShowIconExtendEffect(Slot_EffectInfoNew_Old& rec, const std::string& path) {
    Slot_Icon_Old* icon = rec.grid.get();
    if (!icon) return;
    // The path matters only when the cell has no live extend effect. Until removeEffect clears it,
    // a different path from the hook replays the existing object.
    if (!live(rec.goExtend.get())) {
        SlotTemplate t = sloteffect::loadTemplate(path);
        if (!t) {
            sloteffect::skip("older line effects: no extend effect template at " + path);
            return;
        }
        engine::SceneObject* obj = overIconCopy(t, rec.goParent.get(), icon);
        if (!obj) return;
        rec.goExtend = obj;
        rec.effectPlayerExtend = sloteffect::playerOf(obj, true);
    }
    rec.goExtend->setActive(true);
    // The hook below receives the object and may destroy it, so the player is held as a Ref and
    // read again only afterwards.
    engine::Ref<Utilities::EffectPlayer> player = rec.effectPlayerExtend;
    slotold::call("Slot_EffectMainNew_Old.onPlayOneGridExtend", onPlayOneGridExtend, this, rec.iPos, rec.goExtend.get());
    sloteffect::play(player.get());
}

// Reaches the end state of the all-lines phase without waiting. Both hooks get true here and false
// from _showAllHelper, which lets scripts tell a skipped presentation from a timed one.
void Slot_EffectMainNew_Old::quickShowResult() {
    _initResult();
    stopCurrentCoroutine();
    if (onAllLineBegin && !m_bCallAllLineBegin) {
        m_bCallAllLineBegin = true;
        slotold::call("Slot_EffectMainNew_Old.onAllLineBegin", onAllLineBegin, true);
    }
    allIconsGrey();
    addLinesUpTo(m_iPrizeCount - 2);
    slotold::call("Slot_EffectMainNew_Old.onAllLineOver", onAllLineOver, true);
}

void Slot_EffectMainNew_Old::stopCurrentCoroutine() {
    stopTask(m_pStartCoroutine);
    m_pStartCoroutine = {};
    // After a still picture the effects are kept, so the next phase can take them over without a
    // gap. Otherwise stopping also destroys them and hides the lines.
    if (!m_bPlayBeforePlayOneLine) removeEffect();
}

void Slot_EffectMainNew_Old::stopEffect() {
    m_bInitResult = false;
    // Must be cleared before stopCurrentCoroutine, which would otherwise leave a still picture's
    // effects in place.
    m_bPlayBeforePlayOneLine = false;
    stopCurrentCoroutine();
    hideAllLines();
    // The records outlive the stop so that each recorded icon can be made visible and ungreyed;
    // the next _initResult replaces them.
    for (const auto& rec : m_pEffectInfos)
        if (rec) setGridAttribute(rec->grid.get(), true, false, rec->iPos);
    setBgIconGray(false);
}

// ---- single entries and still pictures ----

bool Slot_EffectMainNew_Old::showOneLineEffectByLineType(int32_t lineType, bool showLine, bool showIcon, bool showRemind,
                                                         bool showGrid) {
    _initResult();
    // The line is switched before the lookup, so it is drawn even when the method then returns
    // false.
    if (showLine)
        showRealLines(SlotIntArray{lineType}, true);
    else
        hideAllLines();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (m_iPrizeCount < 1 || !P) return false;
    const auto& idx = P->iLineIndexs.vec();
    // iLineIndexs and iPrizeLines share their index, so the place of the line type gives the cell
    // flags. The first match wins, and a type that is not in the result gives false.
    auto it = std::find(idx.begin(), idx.end(), lineType);
    if (it == idx.end()) return false;
    const SlotIntArray flags = valueAt(P->iPrizeLines, static_cast<int32_t>(it - idx.begin()), SlotIntArray());
    const auto infos = m_pEffectInfos;
    for (size_t p = 0; p < flags.size() && p < infos.size(); ++p) {
        const auto& rec = infos[p];
        if (!rec) continue;
        Slot_Icon_Old* icon = rec->grid.get();
        // With showGrid true the icons are left exactly as they are; with false, those under the
        // entry are hidden and the others shown.
        if (icon && !showGrid) setGridAttribute(icon, flags[p] == 0, icon->gray(), static_cast<int32_t>(p));
        if (flags[p] == 0) continue;
        if (showIcon) _doShowIconEffect(*rec);
        if (showRemind) _doShowRemindEffect(*rec);
    }
    layerAll();
    return true;
}

bool Slot_EffectMainNew_Old::passesFilter(int32_t pos) const {
    // A position beyond the filter list passes, so an empty list lets every cell through; only a
    // stored 0 blocks one.
    return !inRange(m_iValidPrizePos, pos) || m_iValidPrizePos[static_cast<size_t>(pos)] != 0;
}

void Slot_EffectMainNew_Old::showWholeFrame(bool showLine, bool showAllRemind) {
    // Makes the next stopCurrentCoroutine keep the effects, so this picture stays up until the
    // following phase takes over.
    m_bPlayBeforePlayOneLine = true;
    _initResult();
    if (!showLine) hideAllLines();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (!showAllRemind || !P || !P->m_pSlotPrizeResult) return;
    const SlotIntArray flags = P->m_pSlotPrizeResult->iPosFlags;
    const auto infos = m_pEffectInfos;
    for (size_t p = 0; p < flags.size() && p < infos.size(); ++p)
        if (flags[p] != 0 && infos[p] && passesFilter(static_cast<int32_t>(p))) _doShowRemindEffect(*infos[p]);
}

void Slot_EffectMainNew_Old::showAllPrizePosEffect(bool showLine, bool showIcon, bool showScatter, bool showScatterRemind,
                                                   bool showBonus, bool showBonusRemind, bool showAllRemind) {
    m_bPlayBeforePlayOneLine = true;
    _initResult();
    if (!showLine) hideAllLines();
    Slot_PrizeMain_Old* P = slotPrizeMain.get();
    if (!P || !P->m_pSlotPrizeResult) return;
    const Slot_PrizeResult_Old& R = *P->m_pSlotPrizeResult;
    const SlotIntArray flags = R.iPosFlags;
    const auto infos = m_pEffectInfos;
    for (size_t p = 0; p < flags.size() && p < infos.size(); ++p) {
        const int32_t pos = static_cast<int32_t>(p);
        if (flags[p] == 0 || !infos[p] || !passesFilter(pos)) continue;
        // A cell missing from the scatter or bonus flags counts as neither.
        const bool s = valueAt(R.iScatterPosFlags, pos, 0) != 0;
        const bool b = valueAt(R.iBonusPosFlags, pos, 0) != 0;
        // A cell that is both scatter and bonus needs both switches: with showScatter true and
        // showBonus false it is still skipped.
        if ((s && !showScatter) || (b && !showBonus)) continue;
        Slot_EffectInfoNew_Old& rec = *infos[p];
        if (Slot_Icon_Old* icon = rec.grid.get()) setGridAttribute(icon, false, icon->gray(), pos);
        if (showIcon) _doShowIconEffect(rec);
        if ((s && showScatterRemind) || (b && showBonusRemind) || showAllRemind) _doShowRemindEffect(rec);
    }
    layerAll();
}

// ---- grid and clean-up ----

void Slot_EffectMainNew_Old::setGridAttribute(Slot_Icon_Old* icon, bool visible, bool gray, int32_t pos) {
    if (!icon) return;
    icon->sceneObject()->setActive(visible);
    icon->setGray(gray);
    // Runs after the icon has changed, so the hook sees the new state and can adjust it.
    slotold::call("Slot_EffectMainNew_Old.onSetGridAttribute", onSetGridAttribute, icon, pos);
}

void Slot_EffectMainNew_Old::hideAllLines() {
    for (auto& o : m_pGoLines)
        if (engine::SceneObject* l = o.get()) l->setActive(false);
}

void Slot_EffectMainNew_Old::showRealLines(const SlotIntArray& lineIndexs, bool hideOther) {
    if (hideOther) hideAllLines();
    // Indexes outside the array, such as the -3 from lineOf, and lines without a drawing are
    // passed over.
    for (int32_t k : lineIndexs)
        if (inRange(m_pGoLines, k))
            if (engine::SceneObject* l = m_pGoLines[static_cast<size_t>(k)].get()) l->setActive(true);
}

void Slot_EffectMainNew_Old::freeEffect(Utilities::EffectPlayer* player) {
    if (!player) return;
    sloteffect::reset(player);
    engine::destroy(player->sceneObject());
}

void Slot_EffectMainNew_Old::removeEffect() {
    hideAllLines();
    for (const auto& rec : m_pEffectInfos) {
        if (!rec) continue;
        freeEffect(rec->effectPlayerRemind.get());
        freeEffect(rec->effectPlayerIcon.get());
        freeEffect(rec->effectPlayerExtend.get());
        // Cleared at once so that the next showing makes fresh clones and no record refers to a
        // destroyed object.
        rec->goRemind = rec->goIcon = rec->goExtend = nullptr;
        rec->effectPlayerRemind = rec->effectPlayerIcon = rec->effectPlayerExtend = nullptr;
    }
    for (auto& kind : m_pExtendEffectInfos)
        for (auto& slot : kind) {
            // These effects sit under the extend node, which is not among the nodes emptied below,
            // so each is destroyed through its slot.
            if (slot && slot->go) engine::destroy(slot->go.get());
            slot = nullptr;
        }
    // Also catches objects that no record knows, such as those playItemShowEffect puts under the
    // remind node.
    for (auto* node : {m_pGoRemindNode.get(), m_pGoIconNode.get(), m_pGoIconFreeNode.get()})
        if (node) sloteffect::destroyChildren(node->transform());
}

void Slot_EffectMainNew_Old::setBgIconGray(bool gray) {
    sloteffect::grayImages(m_pSlotBgIcons, m_pSlotBgIconsMat, slotMain ? slotMain->grayMaterial : nullptr, gray);
}

void Slot_EffectMainNew_Old::setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    sloteffect::spriteImages(m_pSlotBgIcons, sprite);
}

// ---- effects the scripts trigger ----

void Slot_EffectMainNew_Old::playItemShowEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl) {
    Slot_Main_Old* M = slotMain.get();
    if (!M || !tmpl) return;
    const int32_t R = std::max(M->gridInRoller, 0);
    for (int32_t row = 0; row < R; ++row) {
        // Without a prize main, positions run down each column: column 2, row 1 with 3 rows is 2 x
        // 3 + 1 = 7. Each matching row gets its own effect.
        const int32_t pos = slotPrizeMain ? slotPrizeMain->getPos(col, row) : col * R + row;
        if (!inRange(M->iResult, pos) || M->iResult[static_cast<size_t>(pos)] != itemId) continue;
        engine::Ref<engine::SceneObject> obj = engine::instantiateTemplate(*tmpl, nullptr);
        if (!obj) continue;
        slotold::call("Slot_EffectMainNew_Old.onPlayItemShowEffect", onPlayItemShowEffect, col, pos, itemId);
        // The hook just called may have destroyed the new object, so it is checked before use.
        if (!live(obj.get())) continue;
        obj->setName(sloteffect::templateName(*tmpl));
        if (engine::SceneObject* parent = m_pGoRemindNode.get()) obj->transform()->setParent(parent->transform(), false);
        const float x = M->rollerSizeAndInterval.x * static_cast<float>(col);
        const float y = M->gridInterval * static_cast<float>(R - 1 - row);
        sloteffect::placeCorner(obj.get(), effectIconScale, {x, y, 0});
        obj->setActive(true);
        sloteffect::play(sloteffect::playerOf(obj.get(), true));
    }
}

void Slot_EffectMainNew_Old::playExtendEffect(int32_t effectType, int32_t pos, const std::string& effectPath,
                                              int32_t gridNum, bool showGrid) {
    // Passing -1 has the item id read from the icon at that position.
    playExtendEffectPlus(effectType, pos, effectPath, gridNum, showGrid, -1);
}

void Slot_EffectMainNew_Old::playExtendEffectPlus(int32_t effectType, int32_t pos, const std::string& effectPath,
                                                  int32_t gridNum, bool showGrid, int32_t itemId) {
    Slot_Main_Old* M = slotMain.get();
    Slot_Icon_Old* icon = M ? M->getItem(pos) : nullptr;
    if (icon && itemId == -1) itemId = icon->getGridId();
    if (effectPath.empty()) return;
    if (!inRange(m_pExtendEffectInfos, effectType) || !inRange(m_pExtendEffectInfos[static_cast<size_t>(effectType)], pos) ||
        !icon) {
        sloteffect::skip("older line effects: extend effect kind " + std::to_string(effectType) + " at " +
                         std::to_string(pos) + " is outside the tables");
        return;
    }
    auto& slot = m_pExtendEffectInfos[static_cast<size_t>(effectType)][static_cast<size_t>(pos)];
    if (!slot) slot = Slot_ExtendEffectInfo_Old::create();
    // The hook below may lead to removeEffect, which empties the slot; this shared pointer keeps
    // the record usable until the method ends.
    SlotExtendEffectInfoOldPtr rec = slot;
    // A live object is replayed as it is: its path, grid number and item id stay those of the
    // first call, while the placement below uses the new gridNum.
    if (!live(rec->go.get())) {
        rec->init(pos, effectType, gridNum, itemId);
        rec->go = sloteffect::cloneNamed(sloteffect::loadTemplate(effectPath), nullptr);
    }
    slotold::call("Slot_EffectMainNew_Old.onPlayExtendEffect", onPlayExtendEffect, pos, itemId, rec->go.get());
    engine::Ref<Slot_Icon_Old> iconRef = icon;
    if (live(rec->go.get()) && iconRef) {
        engine::SceneObject* obj = rec->go.get();
        // The last argument is an offset for tall icons: gridNum 1 gives 0, and gridNum 3 with a
        // gridInterval of 100 gives 200.
        sloteffect::overIcon(obj, m_pGoExtendNode.get(), icon->rectTransform.get(), icon->transform(), effectIconScale,
                             M->gridInterval * static_cast<float>(gridNum - 1));
        Utilities::EffectPlayer* p = sloteffect::playerOf(obj, true);
        obj->setActive(true);
        sloteffect::play(p);
    }
    if (Slot_Icon_Old* i = iconRef.get()) setGridAttribute(i, showGrid, i->gray(), pos);
}

// Hides the effect but keeps its object, so playing the same kind at this position reuses it. The
// icon's visibility is set even if the kind or the record doesn't exist.
void Slot_EffectMainNew_Old::stopEffectByIpos(int32_t effectType, int32_t iPos, bool bShowGrid) {
    if (inRange(m_pExtendEffectInfos, effectType)) {
        const auto& kind = m_pExtendEffectInfos[static_cast<size_t>(effectType)];
        if (inRange(kind, iPos))
            if (const auto& rec = kind[static_cast<size_t>(iPos)]; rec && rec->go) rec->go->setActive(false);
    } else {
        sloteffect::skip("older line effects: no extend effect kind " + std::to_string(effectType));
    }
    if (Slot_Main_Old* M = slotMain.get())
        if (Slot_Icon_Old* icon = M->getItem(iPos)) setGridAttribute(icon, bShowGrid, icon->gray(), iPos);
}

void Slot_EffectMainNew_Old::foreachItemEffect(int32_t effectType, const Visitor& callback) {
    if (!inRange(m_pExtendEffectInfos, effectType)) {
        sloteffect::skip("older line effects: no extend effect kind " + std::to_string(effectType));
        return;
    }
    // Held in a local because the callback is script code and may change the table. Hidden effects
    // are visited too, and the object passed may be null if it has been destroyed.
    const auto kind = m_pExtendEffectInfos[static_cast<size_t>(effectType)];
    for (size_t p = 0; p < kind.size(); ++p)
        if (const auto& rec = kind[p])
            slotold::call("Slot_EffectMainNew_Old.foreachItemEffect", callback, rec->go.get(), static_cast<int32_t>(p),
                          rec->iItemId);
}
