#include "Game_Logic/SlotBase/Slot_EffectMainNew.h"

#include <algorithm>

#include "Game_Logic/SlotBase/SlotEffectRecords.h"
#include "Game_Logic/SlotBase/Slot_EffectManager.h"
#include "PexaBase5/CallbackGuard.h"

using sloteffect::inRange;
using sloteffect::live;
using sloteffect::valueAt;
using Utilities::callLogged;

namespace {

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->setActive(on);
}

engine::SceneObject* childOf(engine::SceneObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform()->find(name);
    return t ? t->sceneObject() : nullptr;
}

// Children named prefix + 1 .. prefix + count, at indexes 0 .. count - 1.
SlotObjectArray numberedChildren(engine::SceneObject* parent, const std::string& prefix, int32_t count) {
    SlotObjectArray out(static_cast<size_t>(std::max(count, 0)));
    for (int32_t k = 1; k <= count; ++k) out[static_cast<size_t>(k - 1)] = childOf(parent, prefix + std::to_string(k));
    return out;
}

int32_t bounded(int32_t n, int32_t most, const char* what) {
    if (n >= 0 && n <= most) return n;
    sloteffect::skip(std::string("win effects: ") + what + " out of range: " + std::to_string(n));
    return std::clamp(n, 0, most);
}

}  // namespace

// ---- helpers ----

Slot_PrizeResult* Slot_EffectMainNew::result() const {
    return slotPrizeMain ? slotPrizeMain->m_pSlotPrizeResult.get() : nullptr;
}

int32_t Slot_EffectMainNew::rowCount() const { return slotPrizeMain ? slotPrizeMain->m_iRowCount : 0; }

int32_t Slot_EffectMainNew::gridCount() const {
    return slotPrizeMain ? std::clamp(slotPrizeMain->m_iGridCount, 0, Slot_GameConfig::PRIZE_MAX_GRID_NUM) : 0;
}

int32_t Slot_EffectMainNew::flagAt(const SlotIntArray& flags, int32_t p) const { return valueAt(flags, p, 0); }

bool Slot_EffectMainNew::showable(int32_t p) const { return valueAt(m_pEffectInfos, p, SlotEffectInfoNewPtr()) && paying(p); }

bool Slot_EffectMainNew::paying(int32_t p) const {
    const Slot_PrizeResult* R = result();
    if (!R) return false;
    if (inRange(m_iValidPrizePos, p) && m_iValidPrizePos[static_cast<size_t>(p)] == 0) return false;
    return flagAt(R->iPosFlags, p) != 0 && flagAt(R->iShieldFlags, p) != 1;
}

int32_t Slot_EffectMainNew::lineIndexOf(int32_t entry) const {
    if (!slotPrizeMain || slotPrizeMain->iLineIndexs.empty()) return -3;
    return valueAt(slotPrizeMain->iLineIndexs, entry, -3);
}

const SlotIntArray* Slot_EffectMainNew::entryFlags(int32_t entry) const {
    if (!slotPrizeMain || !inRange(slotPrizeMain->iPrizeLines, entry)) return nullptr;
    return &slotPrizeMain->iPrizeLines[static_cast<size_t>(entry)];
}

engine::Vector3 Slot_EffectMainNew::cellOrigin(int32_t col, int32_t row) const {
    const Slot_Main* M = slotMain.get();
    if (!M) return {};
    return {M->rollerSizeAndInterval.x * static_cast<float>(col),
            M->gridInterval * static_cast<float>(M->gridInRoller - 1 - row), 0};
}

engine::SceneObject* Slot_EffectMainNew::takeCorner(const SlotTemplate& t, engine::SceneObject* parent,
                                                    engine::Vector3 scale, engine::Vector3 anchored) {
    engine::SceneObject* obj = Effect_Instantiate(t);
    if (!obj) return nullptr;
    obj->setName(sloteffect::templateName(*t));
    obj->transform()->setParent(parent ? parent->transform() : nullptr, false);
    sloteffect::placeCorner(obj, scale, anchored);
    return obj;
}

engine::SceneObject* Slot_EffectMainNew::takeOverIcon(const SlotTemplate& t, engine::SceneObject* parent,
                                                      const Slot_Icon& icon, engine::Vector3 scale, float down) {
    engine::SceneObject* obj = Effect_Instantiate(t);
    if (!obj) return nullptr;
    obj->setName(sloteffect::templateName(*t));
    sloteffect::overIcon(obj, parent, icon.rectTransform.get(), icon.transform(), scale, down);
    return obj;
}

void Slot_EffectMainNew::activatePlay(const engine::Ref<engine::SceneObject>& obj,
                                      const engine::Ref<Utilities::EffectPlayer>& p, int32_t sibling) {
    engine::SceneObject* o = obj.get();
    if (!o) return;
    o->setActive(true);
    sloteffect::play(p.get());
    if (sibling >= 0) o->transform()->setSiblingIndex(sibling);
}

// ---- set-up ----

void Slot_EffectMainNew::init() {
    _initPos();
    _initBgIcon();
    _initLine();
    _initEffectRes();
    const Slot_Main* M = slotMain.get();
    if (effectIconMasks.empty() && M)
        effectIconMasks = SlotIntArray(static_cast<size_t>(bounded(M->gridIdCount, Slot_Main::MAX_ICON_COUNT, "item count")));
    const size_t cells = static_cast<size_t>(gridCount());
    if (m_pExtendEffectInfos.empty()) {
        const int32_t kinds = bounded(iEffectTypeCount, Slot_Main::MAX_ICON_COUNT, "extend effect kinds");
        for (int32_t k = 0; k < kinds; ++k) m_pExtendEffectInfos.push_back(engine::Array<SlotExtendEffectInfoPtr>(cells));
    }
    m_iShieldPrizeEffect = SlotIntArray(cells);
    m_pDicUsePool = std::make_shared<Slot_EffectNamePool>();
    m_pDicRecyclePool = std::make_shared<Slot_EffectNamePool>();
    m_pEffManager = std::make_shared<Slot_EffectManager2>();
}

void Slot_EffectMainNew::_initPos() {
    struct Node {
        const char* name;
        engine::Ref<engine::SceneObject>* slot;
    };
    for (const Node& n : {Node{"remind_effect", &m_pGoRemindNode}, Node{"icon_effect", &m_pGoIconNode},
                          Node{"icon_effect_free", &m_pGoIconFreeNode}, Node{"extend_effect", &m_pGoExtendNode},
                          Node{"scatter_effect", &m_pGoSmartNode}}) {
        *n.slot = childOf(sceneObject(), n.name);
        if (!*n.slot) sloteffect::skip(std::string("win effects: child node missing: ") + n.name);
        sloteffect::resetNode(n.slot->get());
    }
    if (engine::SceneObject* sub = childOf(sceneObject(), "subscatter_effect")) {
        m_pGoSubSmartNode = sub;
        if (engine::RectTransform* rt = sloteffect::rectOf(sub)) {
            rt->setAnchorMin({1, 0});
            rt->setAnchorMax({1, 0});
            rt->setPivot({0, 0});
            rt->setAnchoredPosition3D({-rt->rect().width, 0, 0});
        }
    }
    if (isPoolGenerate || isPoolGenerate2) {
        if (!m_pGoRecycleNode) m_pGoRecycleNode = childOf(sceneObject(), "recycle_effect");
        sloteffect::resetNode(m_pGoRecycleNode.get());
    }
}

void Slot_EffectMainNew::_initBgIcon() { sloteffect::saveImages(goIconBgNode.get(), m_pSlotBgIcons, m_pSlotBgIconsMat); }

void Slot_EffectMainNew::_initLine() {
    if (!goLineNode || !slotPrizeMain) return;
    if (m_iUseLineFrameType != 0) {
        initNewLine();
        return;
    }
    m_pGoLines = numberedChildren(goLineNode.get(), linePrefix,
                                  bounded(slotPrizeMain->m_iRuleCount, Slot_GameConfig::PRIZE_MAX_LINE_COUNT, "line count"));
}

void Slot_EffectMainNew::initNewLine() {
    if (!slotPrizeMain) return;
    const int32_t lines = bounded(slotPrizeMain->m_iRuleCount, Slot_GameConfig::PRIZE_MAX_LINE_COUNT, "line count");
    const int32_t cols = bounded(slotPrizeMain->m_iColCount, Slot_GameConfig::PRIZE_MAX_COL, "column count");
    if (m_iArrPlayLargeFrame.empty()) m_iArrPlayLargeFrame = SlotIntArray(static_cast<size_t>(cols));
    if (engine::SceneObject* node = goLineNode.get()) {
        m_pGoLines = numberedChildren(node, linePrefix, lines);
        if (!m_strLineChildPrefix.empty()) {
            m_dicLineChildNodes = SlotObjectTable(static_cast<size_t>(lines));
            for (int32_t k = 0; k < lines; ++k)
                m_dicLineChildNodes[static_cast<size_t>(k)] =
                    numberedChildren(m_pGoLines[static_cast<size_t>(k)].get(), m_strLineChildPrefix, cols);
        }
    }
    if (engine::SceneObject* frames = m_pLineFrameParent.get()) {
        m_pLineFrameNodes = numberedChildren(frames, linePrefix, lines);
        m_dicLineBox = SlotObjectTable(static_cast<size_t>(lines));
        m_pDicLineLargeFrame = SlotObjectTable(static_cast<size_t>(lines));
        for (int32_t k = 0; k < lines; ++k) {
            engine::SceneObject* frame = m_pLineFrameNodes[static_cast<size_t>(k)].get();
            m_dicLineBox[static_cast<size_t>(k)] = numberedChildren(frame, m_strLineBoxPrefix, cols);
            if (m_iUseLineFrameType == 2)
                m_pDicLineLargeFrame[static_cast<size_t>(k)] = numberedChildren(frame, m_strLargesFramePrefix, cols);
        }
    }
    if (engine::SceneObject* markers = m_pLineMarkerParent.get())
        m_pLineMarker = numberedChildren(markers, m_strLineMarkerPrefix, lines);
}

void Slot_EffectMainNew::_initEffectRes() {
    const int32_t items = slotMain ? bounded(slotMain->gridIdCount, Slot_Main::MAX_ICON_COUNT, "item count") : 0;
    m_pGoItemEffects = SlotTemplateArray(static_cast<size_t>(items));
    for (int32_t i = 0; i < items; ++i)
        m_pGoItemEffects[static_cast<size_t>(i)] = sloteffect::loadTemplate(effectIconPath + std::to_string(i));
    if (mergeIconNum > 0) changeMergeItemEffect(mergeIconId, mergeIconNum);
    if (largeIconNum >= 1)
        m_pLargeItemEffects = sloteffect::loadTemplate(effectIconPath + std::to_string(largeIconId) + "_large");
}

void Slot_EffectMainNew::changeEffectRes(const std::string& path) {
    effectIconPath = path;
    _initEffectRes();
}

void Slot_EffectMainNew::changeSpEffectIconRes(int32_t iItemId, const std::string& prefix, int32_t iMask) {
    if (!inRange(m_pGoItemEffects, iItemId) || !inRange(effectIconMasks, iItemId)) {
        sloteffect::skip("win effects: item id out of range: " + std::to_string(iItemId));
        return;
    }
    m_pGoItemEffects[static_cast<size_t>(iItemId)] = sloteffect::loadTemplate(prefix);
    effectIconMasks[static_cast<size_t>(iItemId)] = iMask;
}

void Slot_EffectMainNew::resetEffectPool() {
    if (isPoolGenerate) Slot_EffectManager::GetInst()->clearPool();
}

// ---- effect objects ----

engine::SceneObject* Slot_EffectMainNew::Effect_Instantiate(const SlotTemplate& tmpl) {
    if (!tmpl) return nullptr;
    if (isPoolGenerate) return Slot_EffectManager::GetInst()->getEffItem(tmpl, 0);
    if (isPoolGenerate2) {
        if (!m_pEffManager) m_pEffManager = std::make_shared<Slot_EffectManager2>();
        return m_pEffManager->getEffItem(tmpl, m_pDicUsePool, m_pDicRecyclePool);
    }
    return sloteffect::cloneNamed(tmpl, nullptr);
}

void Slot_EffectMainNew::Effect_Destroy(engine::SceneObject* obj) {
    if (!live(obj)) return;
    if (isPoolGenerate)
        Slot_EffectManager::GetInst()->discdEffItem(obj, m_pGoRecycleNode.get());
    else if (isPoolGenerate2 && m_pEffManager)
        m_pEffManager->discdEffItem(obj, m_pGoRecycleNode.get(), m_iPoolLimitNum, m_pDicUsePool, m_pDicRecyclePool);
    else
        engine::destroy(obj);
}

void Slot_EffectMainNew::freeEffect(Utilities::EffectPlayer* player) {
    if (!player) return;
    sloteffect::reset(player);
    if (isPoolGenerate)
        Slot_EffectManager::GetInst()->discdEffItem(player->sceneObject(), m_pGoRecycleNode.get());
    else if (!isPoolGenerate2)
        engine::destroy(player->sceneObject());
}

void Slot_EffectMainNew::setGridAttribute(Slot_Icon* icon, bool visible, bool gray, int32_t pos) {
    if (!icon) return;
    icon->sceneObject()->setActive(visible);
    icon->setGray(gray);
    callLogged("Slot_EffectMainNew.onSetGridAttribute", onSetGridAttribute, icon, pos);
}

// ---- records ----

void Slot_EffectMainNew::_initResult() {
    if (m_bInitResult) return;
    m_bInitResult = true;
    m_iLoopCount = 0;
    m_bCallAllLineBegin = false;
    m_iPrizeCount = slotPrizeMain ? static_cast<int32_t>(slotPrizeMain->iPrizeLines.size()) : 0;
    removeEffect();
    m_pEffectInfos = SlotEffectInfoNewArray(static_cast<size_t>(gridCount()));
    if (Slot_Main* M = slotMain.get()) {
        sloteffect::RecordSetup setup;
        setup.masks = &effectIconMasks;
        setup.bottomMask = bottomMask;
        setup.maskedParent = m_pGoIconNode.get();
        setup.freeParent = m_pGoIconFreeNode.get();
        setup.fromRoller = true;
        sloteffect::buildRecords(*M, m_pEffectInfos, setup);
    }
    for (const auto& rec : m_pEffectInfos)
        if (rec && rec->grid) setGridAttribute(rec->grid.get(), true, false, rec->iPos);
    setBgIconGray(false);
    if (bSetLayer) setGridSiblingIndex();
}

void Slot_EffectMainNew::setGridSiblingIndex() {
    const Slot_Main* M = slotMain.get();
    const Slot_PrizeResult* R = result();
    if (!M || !R || M->iconLayers.empty()) return;
    sloteffect::computeLayers(m_pEffectInfos, R->iPosFlags, M->iRow, M->iCol, M->layerFromSide != 0);
}

// ---- sequences ----

void Slot_EffectMainNew::raiseAllLineBegin(bool quick) {
    if (!onAllLineBegin || m_bCallAllLineBegin) return;
    m_bCallAllLineBegin = true;
    callLogged("Slot_EffectMainNew.onAllLineBegin", onAllLineBegin, quick);
}

void Slot_EffectMainNew::startPlayAllLine() {
    _initResult();
    stopCurrentCoroutine();
    for (const auto& rec : m_pEffectInfos)
        if (rec && rec->grid) setGridAttribute(rec->grid.get(), true, false, rec->iPos);
    m_pStartCoroutine = startTask(allLineTask());
}

engine::Task Slot_EffectMainNew::allLineTask() {
    raiseAllLineBegin(false);
    for (int32_t i = 0; i <= m_iPrizeCount - 2; ++i) {
        while (_pause) co_await engine::nextFrame();
        showRealLines(SlotIntArray({lineIndexOf(i)}), false);
        if (i < m_iPrizeCount - 2 && showAllInterval > 0.001f) co_await engine::seconds(showAllInterval);
        while (_pause) co_await engine::nextFrame();
    }
    co_await engine::seconds(lastAllInterval);
    while (_pause) co_await engine::nextFrame();
    callLogged("Slot_EffectMainNew.onAllLineOver", onAllLineOver, false);
}

void Slot_EffectMainNew::quickShowResult() {
    _initResult();
    stopCurrentCoroutine();
    raiseAllLineBegin(true);
    for (const auto& rec : m_pEffectInfos)
        if (rec && rec->grid) setGridAttribute(rec->grid.get(), true, false, rec->iPos);
    SlotIntArray lines;
    for (int32_t i = 0; i <= m_iPrizeCount - 2; ++i) lines.push_back(lineIndexOf(i));
    showRealLines(lines, false);
    callLogged("Slot_EffectMainNew.onAllLineOver", onAllLineOver, true);
}

void Slot_EffectMainNew::startPlayOneLine() {
    _initResult();
    m_pStartCoroutine = startTask(oneLineTask());
}

engine::Task Slot_EffectMainNew::oneLineTask() {
    if (m_iPrizeCount <= 1) co_return;
    for (;;) {
        for (int32_t i = 0; i <= m_iPrizeCount - 2; ++i) {
            while (_pause) co_await engine::nextFrame();
            callLogged("Slot_EffectMainNew.onPlayOneLine", onPlayOneLine, this, i, lineIndexOf(i));
            _doShowOneLineEffect(i);
            co_await engine::seconds(showOneInterval);
            while (_pause) co_await engine::nextFrame();
        }
        ++m_iLoopCount;
    }
}

void Slot_EffectMainNew::stopCurrentCoroutine() {
    stopTask(m_pStartCoroutine);
    m_pStartCoroutine = {};
    if (!m_bPlayBeforePlayOneLine) removeEffect();
}

void Slot_EffectMainNew::stopEffect() {
    m_bInitResult = false;
    m_bPlayBeforePlayOneLine = false;
    stopCurrentCoroutine();
    showRealLines(SlotIntArray({-1}), true);
    for (const auto& rec : m_pEffectInfos)
        if (rec && rec->grid) setGridAttribute(rec->grid.get(), true, false, rec->iPos);
    setBgIconGray(false);
}

// ---- one entry ----

void Slot_EffectMainNew::_doShowOneLineEffect(int32_t i) {
    Slot_PrizeMain* P = slotPrizeMain.get();
    const Slot_PrizeResult* R = result();
    const bool newPlay = P && P->m_iUseNewPlayEffect != 0;
    if (newPlay)
        _hideAllRemindEffect();
    else
        _hideAllEffect();
    const int32_t line = lineIndexOf(i);
    if (bShowLine) showRealLines(SlotIntArray({line}), true);
    if (customShowOneLineEffect) {
        callLogged("Slot_EffectMainNew.customShowOneLineEffect", customShowOneLineEffect, this, i, line);
        return;
    }
    const SlotIntArray* found = entryFlags(i);
    if (!found || !R) return;
    const SlotIntArray flags = *found;
    for (int32_t p = 0; p < static_cast<int32_t>(flags.size()); ++p) {
        if (!showable(p)) continue;
        const SlotEffectInfoNewPtr rec = m_pEffectInfos[static_cast<size_t>(p)];
        const int32_t s = valueAt(m_iShieldPrizeEffect, p, 0);
        const bool inEntry = flags[static_cast<size_t>(p)] == 1;
        if (!(s & 2) && rec->grid) {
            const bool hide = newPlay ? flagAt(R->iPosFlags, p) == 1 : inEntry;
            setGridAttribute(rec->grid.get(), !hide, rec->grid->gray(), p);
        }
        if (!inEntry) continue;
        if (!(s & 2)) _doShowIconEffect(rec);
        if (bShowRemindEffect && !(s & 1)) _doShowRemindEffect(rec);
        if (onPlayOneGrid) {
            std::string path;
            callLogged("Slot_EffectMainNew.onPlayOneGrid", [&] { path = onPlayOneGrid(this, rec->iPos); });
            if (!path.empty()) _doShowIconExtendEffect(rec, path);
        }
    }
    if (bSetLayer)
        for (int32_t p = 0; p < static_cast<int32_t>(flags.size()); ++p)
            if (const auto& rec = valueAt(m_pEffectInfos, p, SlotEffectInfoNewPtr()))
                if (flags[static_cast<size_t>(p)] == 1 && valueAt(mergePrizeEffect, p, 0) < 1) rec->setSiblingIndex();
}

void Slot_EffectMainNew::_doShowIconEffect(const SlotEffectInfoNewPtr& rec) {
    Slot_Icon* icon = rec ? rec->grid.get() : nullptr;
    if (!icon) return;
    const int32_t id = icon->getGridId();
    const bool special = id == mergeIconId || id == largeIconId;
    if (!live(rec->goIcon.get()) && !special) {
        SlotTemplate t = valueAt(m_pGoItemEffects, id, SlotTemplate());
        engine::SceneObject* obj = takeOverIcon(t, rec->goParent.get(), *icon, effectIconScale, 0);
        if (!obj) return;
        rec->goIcon = obj;
        rec->effectPlayerIcon = sloteffect::playerOf(obj, true);
        if (slotMain) callLogged("Slot_Main.onSetSpiritGridInfo", slotMain->onSetSpiritGridInfo, rec, id);
    }
    if (!special) activatePlay(rec->goIcon, rec->effectPlayerIcon, -1);
}

void Slot_EffectMainNew::_doShowRemindEffect(const SlotEffectInfoNewPtr& rec) {
    if (!rec) return;
    const Slot_PrizeMain* P = slotPrizeMain.get();
    const int32_t id = rec->grid ? rec->grid->getGridId() : -1;
    if (P && P->m_iUseNewPlayEffect == 1 && valueAt(P->m_iRemindEffect, id, 0) == 0) return;
    if (!goEffectRemind) return;
    if (!live(rec->goRemind.get())) {
        engine::SceneObject* obj = takeCorner(goEffectRemind, m_pGoRemindNode.get(), effectRemindScale, cellOrigin(rec->iCol, rec->iRow));
        if (!obj) return;
        rec->goRemind = obj;
        rec->effectPlayerRemind = sloteffect::playerOf(obj, true);
        if (slotMain) callLogged("Slot_Main.onSetRemindGridInfo", slotMain->onSetRemindGridInfo, rec, id);
    }
    activatePlay(rec->goRemind, rec->effectPlayerRemind, -1);
}

void Slot_EffectMainNew::_doShowIconExtendEffect(const SlotEffectInfoNewPtr& rec, const std::string& path) {
    Slot_Icon* icon = rec ? rec->grid.get() : nullptr;
    if (!icon) return;
    if (!live(rec->goExtend.get())) {
        engine::SceneObject* obj = takeOverIcon(sloteffect::loadTemplate(path), rec->goParent.get(), *icon, effectIconScale, 0);
        if (!obj) return;
        rec->goExtend = obj;
        rec->effectPlayerExtend = sloteffect::playerOf(obj, true);
        if (slotMain)
            callLogged("Slot_Main.onSetExtendSpiritGridInfo", slotMain->onSetExtendSpiritGridInfo, rec, icon->getGridId());
    }
    rec->goExtend->setActive(true);
    callLogged("Slot_EffectMainNew.onPlayOneGridExtend", onPlayOneGridExtend, this, rec->iPos, rec->goExtend.get());
    sloteffect::play(rec->effectPlayerExtend.get());
}

void Slot_EffectMainNew::_hideAllRemindEffect() {
    for (const auto& rec : m_pEffectInfos) {
        if (!rec) continue;
        sloteffect::reset(rec->effectPlayerRemind.get());
        setActive(rec->goRemind, false);
    }
}

void Slot_EffectMainNew::_hideAllEffect() {
    _hideAllRemindEffect();
    for (const auto& rec : m_pEffectInfos) {
        if (!rec) continue;
        if (Utilities::EffectPlayer* p = rec->effectPlayerIcon.get()) {
            sloteffect::reset(p);
            setActive(rec->goIcon, false);
            if (Slot_Icon* icon = rec->grid.get()) setGridAttribute(icon, true, icon->gray(), rec->iPos);
        }
        sloteffect::reset(rec->effectPlayerExtend.get());
        setActive(rec->goExtend, false);
    }
}

bool Slot_EffectMainNew::showOneLineEffectByLineType(int32_t lineType, bool showLine, bool showIcon, bool showRemind,
                                                     bool showGrid) {
    _initResult();
    showRealLines(SlotIntArray({showLine ? lineType : -1}), true);
    if (m_iPrizeCount <= 0) return false;
    for (int32_t i = 0; i < m_iPrizeCount; ++i) {
        if (lineIndexOf(i) != lineType) continue;
        const SlotIntArray* found = entryFlags(i);
        if (!found) return true;
        const SlotIntArray flags = *found;
        for (int32_t p = 0; p < static_cast<int32_t>(flags.size()); ++p) {
            if (!showable(p)) continue;
            const SlotEffectInfoNewPtr rec = m_pEffectInfos[static_cast<size_t>(p)];
            const bool inEntry = flags[static_cast<size_t>(p)] == 1;
            if (rec->grid && !showGrid) setGridAttribute(rec->grid.get(), !inEntry, rec->grid->gray(), p);
            if (!inEntry) continue;
            if (showIcon) _doShowIconEffect(rec);
            if (showRemind) _doShowRemindEffect(rec);
        }
        if (bSetLayer)
            for (int32_t p = 0; p < static_cast<int32_t>(flags.size()); ++p)
                if (const auto& rec = valueAt(m_pEffectInfos, p, SlotEffectInfoNewPtr()))
                    if (flags[static_cast<size_t>(p)] == 1) rec->setSiblingIndex();
        return true;
    }
    return false;
}

// ---- lines ----

void Slot_EffectMainNew::showRealLines(const SlotIntArray& lineIndexs, bool hideOther) {
    if (m_iUseLineFrameType > 0) {
        showNewRealLines(lineIndexs, hideOther);
        return;
    }
    if (hideOther)
        for (auto& l : m_pGoLines) setActive(l, false);
    for (int32_t k : lineIndexs)
        if (inRange(m_pGoLines, k)) setActive(m_pGoLines[static_cast<size_t>(k)], true);
}

void Slot_EffectMainNew::showNewRealLines(const SlotIntArray& lineIndexs, bool bHideOther) {
    if (m_pGoLines.empty()) return;
    if (bHideOther)
        for (size_t k = 0; k < m_pGoLines.size(); ++k) {
            setActive(m_pGoLines[k], false);
            setActive(valueAt(m_pLineFrameNodes, static_cast<int64_t>(k), engine::Ref<engine::SceneObject>()), false);
            setActive(valueAt(m_pLineMarker, static_cast<int64_t>(k), engine::Ref<engine::SceneObject>()), false);
        }
    const Slot_PrizeResult* R = result();
    const int32_t rows = rowCount();
    using ObjRef = engine::Ref<engine::SceneObject>;
    for (int32_t k : lineIndexs) {
        if (!inRange(m_pGoLines, k)) continue;
        setActive(m_pGoLines[static_cast<size_t>(k)], true);
        setActive(valueAt(m_pLineFrameNodes, k, ObjRef()), bHideOther || m_bAllLineByFrame);
        setActive(valueAt(m_pLineMarker, k, ObjRef()), true);
        std::vector<bool> marked(static_cast<size_t>(std::max(slotPrizeMain ? slotPrizeMain->m_iColCount : 0, 0)));
        for (int32_t i = 0; i < m_iPrizeCount && R && rows > 0; ++i) {
            if (lineIndexOf(i) != k) continue;
            if (const SlotIntArray* flags = entryFlags(i))
                for (int32_t p = 0; p < static_cast<int32_t>(flags->size()); ++p) {
                    const size_t c = static_cast<size_t>(p / rows);
                    if ((*flags)[static_cast<size_t>(p)] == 1 && paying(p) && c < marked.size()) marked[c] = true;
                }
            break;
        }
        const SlotObjectArray segs = valueAt(m_dicLineChildNodes, k, SlotObjectArray());
        const SlotObjectArray boxes = valueAt(m_dicLineBox, k, SlotObjectArray());
        const SlotObjectArray large = valueAt(m_pDicLineLargeFrame, k, SlotObjectArray());
        for (size_t c = 0; c < marked.size(); ++c) {
            const int64_t ci = static_cast<int64_t>(c);
            setActive(valueAt(segs, ci, ObjRef()), (!bHideOther && !m_bAllLineByFrame) || !marked[c]);
            setActive(valueAt(boxes, ci, ObjRef()), marked[c]);
            if (m_iUseLineFrameType == 2) {
                setActive(valueAt(large, ci, ObjRef()), false);
                if (valueAt(m_iArrPlayLargeFrame, ci, 0) == 1) {
                    setActive(valueAt(large, ci, ObjRef()), marked[c]);
                    setActive(valueAt(boxes, ci, ObjRef()), false);
                }
            }
        }
    }
}

// ---- clearing ----

void Slot_EffectMainNew::removeEffect() {
    showRealLines(SlotIntArray({-1}), true);
    for (const auto& rec : m_pEffectInfos) {
        if (!rec) continue;
        freeEffect(rec->effectPlayerRemind.get());
        freeEffect(rec->effectPlayerIcon.get());
        freeEffect(rec->effectPlayerExtend.get());
    }
    for (auto& kind : m_pExtendEffectInfos)
        for (auto& slot : kind) {
            if (slot) Effect_Destroy(slot->go.get());
            slot = nullptr;
        }
    for (auto* node : {m_pGoRemindNode.get(), m_pGoIconNode.get(), m_pGoIconFreeNode.get()}) {
        if (!node) continue;
        engine::Transform* t = node->transform();
        for (int i = t->childCount() - 1; i >= 0; --i)
            if (engine::Transform* c = t->getChild(i)) Effect_Destroy(c->sceneObject());
    }
    for (size_t p = m_pObjRemindEffects.size(); p-- > 0;) {
        Effect_Destroy(m_pObjRemindEffects[p].get());
        m_pObjRemindEffects[p] = nullptr;
    }
    // Records no longer own what went back to a pool.
    for (const auto& rec : m_pEffectInfos)
        if (rec) {
            rec->goRemind = rec->goIcon = rec->goExtend = nullptr;
            rec->effectPlayerRemind = rec->effectPlayerIcon = rec->effectPlayerExtend = nullptr;
        }
}

// ---- background and pause ----

void Slot_EffectMainNew::setBgIconGray(bool flag) {
    sloteffect::grayImages(m_pSlotBgIcons, m_pSlotBgIconsMat, slotMain ? slotMain->grayMaterial : nullptr, flag);
}

void Slot_EffectMainNew::setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    sloteffect::spriteImages(m_pSlotBgIcons, sprite);
}

void Slot_EffectMainNew::setPause(bool value) {
    _pause = value;
    for (const auto& rec : m_pEffectInfos) {
        if (!rec) continue;
        for (auto* p : {rec->effectPlayerRemind.get(), rec->effectPlayerIcon.get(), rec->effectPlayerExtend.get()})
            if (p) p->setPause(value);
    }
}
