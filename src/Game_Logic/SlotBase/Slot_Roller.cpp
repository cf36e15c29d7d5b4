/*
 * Builds a reel's icons and runs its spins by moving a stack of icons down and feeding new symbols
 * in at the top. Two lists carry the state: m_pCurrDatas holds one record per cell, icons holds
 * the objects that show them, and mapRecordsToIcons joins the two after each new cell. A spin goes
 * from startRoll through realStartRoll to onUpdate, then to beginBounce and onRollStopped, with
 * m_iRollerState deciding what a frame does. Tweens move the reel during the pull-back and the
 * bounce, onUpdate in between.
 */
#include "Game_Logic/SlotBase/Slot_Roller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

// One generator, made on the first call with seed 0, serves all callers, so results depend on the
// order in which reels draw. A draw added in one reel shifts the numbers the others get.
engine::SeededRandom& Slot_Roller::random() {
    static engine::SeededRandom r(0);
    return r;
}

// Replaces the shared generator, so the sequence restarts for all reels at once, even for one in
// mid-spin.
void Slot_Roller::setRandomSeed(int32_t seed) { random() = engine::SeededRandom(seed); }

Slot_Roller::Slot_Roller() = default;
// Copies member by member, so the shared_ptr records point at the same objects as the source's.
// init gives the copy a record list of its own but keeps an iPos that is already filled.
Slot_Roller::Slot_Roller(const Slot_Roller& other) = default;

// The returned reel knows its shown row count but has no icons yet; grid positions and pitch are
// to be filled in before init, which derives its limits from them.
Slot_Roller* Slot_Roller::createRoller(engine::SceneObject* tmpl, int32_t showCount, engine::Transform* parent) {
    if (!tmpl) {
        LogManager::getInst()->LogError("createRoller: no roller template");
        return nullptr;
    }
    engine::SceneObject* copy = engine::instantiate(*tmpl, parent, false);
    auto* r = copy->add<Slot_Roller>();
    r->m_iShowGridCount = showCount;
    return r;
}

void Slot_Roller::init(ISlotRollerListener* listener, engine::SceneObject* iconTemplate, int32_t col, int32_t row,
                       bool anchorFlag, bool cornerMark) {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (anchorFlag && rectTransform) {
        rectTransform->setAnchorMin({0, 0});
        rectTransform->setAnchorMax({0, 0});
        rectTransform->setPivot({0, 0});
    }
    sceneObject()->setName("roll_" + std::to_string(col) + "_" + std::to_string(row));
    slotRollerListener = listener;
    rollIndex = colIndex = col;
    rowIndex = row;
    if (iPos.empty()) iPos = SlotIntArray(static_cast<size_t>(std::max(m_iShowGridCount, 0)));
    // The cell count follows iPos, which keeps its own length if it was filled earlier: 3
    // positions and 2 extra cells give 5 icons.
    m_iGridCount = static_cast<int32_t>(iPos.size()) + iExtraGridNum;
    m_bUseCornerMark = cornerMark;
    icons.assign(static_cast<size_t>(m_iGridCount), {});
    m_pCurrDatas.assign(static_cast<size_t>(m_iGridCount), nullptr);
    for (int32_t k = 0; k < m_iGridCount; ++k) {
        Slot_Icon* icon = createIcon(iconTemplate, k);
        if (icon) icon->init(listener, this, k, cornerMark);
        // A failed createIcon is stored as null to keep the indices aligned, which is why later
        // loops test each icon.
        icons[static_cast<size_t>(k)] = icon;
    }
    // With a pitch of 100, a bounce distance of 0.2 and 2 extra cells, a frame moves at most 100,
    // the overshoot is 20 and an icon is recycled once its top edge reaches -100.
    m_fMoveMax = gridInterval;
    m_fOutDistance = gridInterval * rollBounceDistance;
    m_fMinY = gridInterval * static_cast<float>(1 - iExtraGridNum);
}

Slot_Icon* Slot_Roller::createIcon(engine::SceneObject* tmpl, int32_t /*index*/) {
    if (!tmpl) {
        LogManager::getInst()->LogError("createIcon: no icon template");
        return nullptr;
    }
    engine::SceneObject* copy = engine::instantiate(*tmpl, transform(), false);
    return copy->add<Slot_Icon>();
}

// In rollerSizeAndInterval x and y are the step from one column to the next, width and height the
// reel's size. An x offset of 10 with a step of 120 puts column 2 at 250. The rect's own height
// serves only when the shown row count is 0.
void Slot_Roller::initPos() {
    if (auto* rt = rectTransform.get()) {
        const float c = static_cast<float>(colIndex);
        rt->setAnchoredPosition({rollerOffsetLB.x + rollerSizeAndInterval.x * c, rollerOffsetLB.y + rollerSizeAndInterval.y * c});
        float h = m_iShowGridCount == 0 ? rollerSizeAndInterval.height : gridInterval * static_cast<float>(m_iShowGridCount);
        rt->setSizeDelta({rollerSizeAndInterval.width, h});
    }
    for (auto& icon : icons)
        if (icon) icon->initPos();
}

void Slot_Roller::SetPrizeMain(Slot_PrizeMain* prize) { slotPrizeMain = prize; }

// ---- sprites and full items ----

void Slot_Roller::addLargeItem(int32_t id, const std::shared_ptr<engine::Sprite>& sprite, int32_t cells) {
    // The table takes its size from gridIdCount on first use, so that count must be set earlier;
    // at 0 the table stays empty and each id ends in the error branch.
    if (fullItemGridCounts.empty()) fullItemGridCounts = SlotIntArray(static_cast<size_t>(std::max(gridIdCount, 0)));
    // Dropping an earlier entry first turns a repeated id into a replacement.
    removeFullItem(id);
    fullItemIds.push_back(id);
    fullItemSprites.push_back(sprite);
    if (id >= 0 && static_cast<size_t>(id) < fullItemGridCounts.size())
        fullItemGridCounts[static_cast<size_t>(id)] = cells;
    else
        LogManager::getInst()->LogError("addLargeItem: id out of range " + std::to_string(id));
    bHaveFullItems = true;
}

// Ids and sprites are erased at the same index because getGridSprite finds one by the position of
// the other. The entry in fullItemGridCounts stays, so fullCount still answers for records of this
// id.
void Slot_Roller::removeFullItem(int32_t id) {
    int32_t i = getFullItemIndex(id);
    if (i < 0) return;
    fullItemIds.vec().erase(fullItemIds.begin() + i);
    if (static_cast<size_t>(i) < fullItemSprites.size()) fullItemSprites.vec().erase(fullItemSprites.begin() + i);
    bHaveFullItems = !fullItemIds.empty();
}

int32_t Slot_Roller::getFullItemIndex(int32_t id) const {
    if (!bHaveFullItems && fullItemIds.empty()) return -1;
    const auto& v = fullItemIds.vec();
    auto it = std::find(v.begin(), v.end(), id);
    return it == v.end() ? -1 : static_cast<int32_t>(it - v.begin());
}

// The answer is at least 1, because mapRecordsToIcons moves to the next icon when a part's index
// reaches it. An id without an entry, or with 0, thus takes one icon per part.
int32_t Slot_Roller::fullCount(int32_t id) const {
    if (id >= 0 && static_cast<size_t>(id) < fullItemGridCounts.size()) {
        int32_t n = fullItemGridCounts[static_cast<size_t>(id)];
        return n >= 1 ? n : 1;
    }
    return 1;
}

namespace {
bool storeSprite(std::vector<std::shared_ptr<engine::Sprite>>& list, int32_t id,
                 const std::shared_ptr<engine::Sprite>& s, const char* what) {
    if (id < 0 || id >= Slot_Roller::MAX_ICON_COUNT) {
        LogManager::getInst()->LogError(std::string(what) + std::to_string(id));
        return false;
    }
    // The list grows to full length at the first store, so ids may arrive in any order; places not
    // yet filled hold null.
    if (list.size() < static_cast<size_t>(Slot_Roller::MAX_ICON_COUNT)) list.resize(Slot_Roller::MAX_ICON_COUNT);
    list[static_cast<size_t>(id)] = s;
    return true;
}
std::shared_ptr<engine::Sprite> spriteAt(const std::vector<std::shared_ptr<engine::Sprite>>& list, int32_t id) {
    return id >= 0 && static_cast<size_t>(id) < list.size() ? list[static_cast<size_t>(id)] : nullptr;
}
}  // namespace

void Slot_Roller::setGridSprite(int32_t id, const std::shared_ptr<engine::Sprite>& s) {
    storeSprite(m_sprIcons, id, s, "setIconImage error iconId=");
}
void Slot_Roller::setGridSpSprite(int32_t id, const std::shared_ptr<engine::Sprite>& s) {
    storeSprite(m_pIconSpSprites, id, s, "setGridSpSprite error iconId=");
}
void Slot_Roller::setSubGridSprite(int32_t id, const std::shared_ptr<engine::Sprite>& s) {
    storeSprite(m_sprSubIcons, id, s, "setIconImage error iconId=");
}

// A full item's sprite wins over the special and plain ones, even if the stored pointer is null. A
// missing special sprite falls back to the plain one.
std::shared_ptr<engine::Sprite> Slot_Roller::getGridSprite(int32_t id, bool special) const {
    int32_t f = getFullItemIndex(id);
    if (f >= 0 && static_cast<size_t>(f) < fullItemSprites.size()) return fullItemSprites[static_cast<size_t>(f)];
    if (special)
        if (auto s = spriteAt(m_pIconSpSprites, id)) return s;
    return spriteAt(m_sprIcons, id);
}

std::shared_ptr<engine::Sprite> Slot_Roller::getSubGridSprite(int32_t id) const { return spriteAt(m_sprSubIcons, id); }

bool Slot_Roller::getRandSpSprite(int32_t id) {
    // An id without a rate returns before the draw, so it doesn't advance the shared random
    // sequence.
    if (id < 0 || static_cast<size_t>(id) >= iRandSpSpriteRates.size()) return false;
    // "below" the rate, so a rate of 0 never shows the special sprite.
    return random().next(0, 100) < iRandSpSpriteRates[static_cast<size_t>(id)];
}

// The id gives a size type and the type an index into the heights: with types {0, 1} and heights
// {100, 180}, id 1 is 180 high. A gap in either table falls back to the reel's configured height.
float Slot_Roller::GetIdHeight(int32_t id) const {
    if (id >= 0 && id < gridIdCount && !m_fIconHeightSize.empty() && static_cast<size_t>(id) < m_iIdSizeType.size()) {
        int32_t t = m_iIdSizeType[static_cast<size_t>(id)];
        if (t >= 0 && static_cast<size_t>(t) < m_fIconHeightSize.size()) return m_fIconHeightSize[static_cast<size_t>(t)];
    }
    return rollerSizeAndInterval.height;
}

// ---- results ----

SlotIntArray Slot_Roller::GetRollerResult(const SlotIntArray& flat) const {
    SlotIntArray out(static_cast<size_t>(std::max(m_iShowGridCount, 0)));
    const int64_t base = iPos.empty() ? 0 : iPos[0];
    for (int32_t i = 0; i < m_iShowGridCount; ++i) {
        // Rows lie gridSize entries apart: from 2 with a gridSize of 5, three rows read entries 2,
        // 7 and 12. The sum is made in 64 bits so that a large position fails the range test
        // instead of overflowing.
        int64_t p = base + static_cast<int64_t>(gridSize) * i;
        if (p < 0 || p >= static_cast<int64_t>(flat.size())) {
            LogManager::getInst()->LogError("GetRollerResult: position out of range " + std::to_string(p));
            continue;
        }
        out[static_cast<size_t>(i)] = flat[static_cast<size_t>(p)];
    }
    return out;
}

SlotIntArray Slot_Roller::GetSubRollerResult(const SlotIntArray& flat) const {
    // An empty list gives an empty array rather than one of default ids, and setSubResult ignores
    // an empty array.
    if (flat.empty()) return SlotIntArray();
    SlotIntArray out(static_cast<size_t>(std::max(m_iShowGridCount, 0)));
    const int64_t base = iPos.empty() ? 0 : iPos[0];
    for (int32_t i = 0; i < m_iShowGridCount; ++i) {
        int64_t p = base + i;
        if (p >= 0 && p < static_cast<int64_t>(flat.size())) out[static_cast<size_t>(i)] = flat[static_cast<size_t>(p)];
    }
    return out;
}

void Slot_Roller::setSubResult(const SlotIntArray& ids) {
    if (m_bUseCornerMark && !ids.empty()) m_pSubResultDatas = ids;
}

// ---- cells and icons ----

Slot_Icon* Slot_Roller::getGridFromBottom(int32_t order) const {
    if (order < 0 || static_cast<size_t>(order) >= icons.size()) return nullptr;
    return icons[static_cast<size_t>(order)].get();
}

// Row 0 is the icon just below the hidden top one: with 5 icons it is index 3, and row 2 is index
// 1. Icons are counted here, not cells, so rows shift when one icon shows a full item over several
// cells.
Slot_Icon* Slot_Roller::getGridFromTop(int32_t order) const { return getGridFromBottom(m_iGridCount - order - 2); }

// Counts records, one per cell, so the row matches the window even where a full item's cells share
// an icon.
SlotGridDataPtr Slot_Roller::getGridByResultDatas(int32_t row) const {
    int32_t k = m_iGridCount - row - 2;
    if (k < 0 || static_cast<size_t>(k) >= m_pCurrDatas.size()) return nullptr;
    return m_pCurrDatas[static_cast<size_t>(k)];
}

void Slot_Roller::setGridId(const SlotIntArray& ids, bool special) {
    for (int32_t i = 0; i < m_iShowGridCount && static_cast<size_t>(i) < ids.size(); ++i)
        changeGridId(i, ids[static_cast<size_t>(i)], special);
}

void Slot_Roller::changeGridId(int32_t row, int32_t id, bool special) {
    if (Slot_Icon* icon = getGridFromTop(row)) icon->SetGridId(id, special);
}

// Stacks each icon on the one beneath it, so only icon 0 has to be placed by the caller. A k below
// 1 starts at 1, since icon 0 has nothing below it to rest on.
void Slot_Roller::layFrom(int32_t k) {
    for (size_t i = static_cast<size_t>(std::max(k, 1)); i < icons.size(); ++i) {
        Slot_Icon* below = icons[i - 1].get();
        Slot_Icon* icon = icons[i].get();
        if (!below || !icon) continue;
        float h = m_iSizeType >= 1 ? GetIdHeight(below->getGridId()) : below->height();
        icon->setPosY(below->posY() + h);
    }
}

void Slot_Roller::checkAndResetGrid() {
    if (m_iSizeType >= 1) {
        checkAndResetGridSize();
        return;
    }
    m_fMoveValue = 0;
    if (icons.empty() || !icons[0]) return;
    const auto& d = icons[0]->getData();
    // When the lowest record is part t of a full item, t - 1 of its cells lie beneath the hidden
    // cell and the shared icon hangs lower: part 3 at a pitch of 100 puts its lower edge at -300.
    int32_t t = d && d->iType == 1 ? std::max(d->iTypeIndex, 1) : 1;
    icons[0]->setPosY(-gridInterval * static_cast<float>(t));
    layFrom(1);
}

void Slot_Roller::checkAndResetGridSize() {
    m_fMoveValue = 0;
    if (icons.empty() || !icons[0]) return;
    const auto& d = icons[0]->getData();
    icons[0]->setPosY(-GetIdHeight(d ? d->iItemId : icons[0]->getGridId()));
    layFrom(1);
}

// Walks from the top icon down and compares each layer with the one just above: a lower layer goes
// to the start of the sibling list, an equal or higher one to the end. The hidden bottom icon
// takes part only when bSetGridSiblingEveryTime is set.
void Slot_Roller::setGridSiblingIndex() {
    if (iconLayers.empty() || icons.empty()) return;
    auto layerOf = [&](Slot_Icon* icon) {
        int32_t id = icon->getGridId();
        if (id >= 0 && id < gridIdCount && static_cast<size_t>(id) < iconLayers.size()) return iconLayers[static_cast<size_t>(id)];
        return 0;
    };
    const int32_t last = bSetGridSiblingEveryTime ? 0 : 1;
    int32_t prev = 100;
    bool first = true;
    for (int32_t k = m_iGridCount - 1; k >= last; --k) {
        Slot_Icon* icon = getGridFromBottom(k);
        if (!icon) continue;
        int32_t layer = layerOf(icon);
        if (first)
            icon->transform()->setSiblingIndex(1);
        else if (layer < prev)
            icon->transform()->setAsFirstSibling();
        else
            icon->transform()->setAsLastSibling();
        first = false;
        prev = layer;
    }
}

void Slot_Roller::checkAndResetSubGrid() {
    for (auto& icon : icons)
        if (icon && icon->subGrid) icon->subGrid->setActive(false);
}

void Slot_Roller::setSubSlotVisible(bool visible) {
    if (!m_bUseCornerMark) return;
    for (auto& icon : icons)
        if (icon) icon->setSubGridVisible(visible);
}

void Slot_Roller::setAllGridImgVisible(bool visible) {
    for (auto& icon : icons)
        if (icon) icon->setVisible(visible);
}

// ---- motion ----

void Slot_Roller::setPause(bool value) {
    _pause = value;
    // The flag stops onUpdate, but a running tween moves the icons on its own and has to be paused
    // with it.
    if (m_pTweener) Utilities::DoTweenHelper::setTweenerPause(m_pTweener, value);
}

void Slot_Roller::finishTween() {
    if (!m_pTweener) return;
    // Completing may run a handler that clears m_pTweener or stores another tween. The local
    // pointer keeps the old one alive, and the comparison below leaves a new one in place.
    engine::TweenPtr t = m_pTweener;
    if (t->isActive()) t->complete(true);
    if (m_pTweener == t) m_pTweener.reset();
}

// A positive d moves the reel down, a negative one up.
void Slot_Roller::moveBy(float d) {
    if (icons.empty() || !icons[0]) return;
    icons[0]->setPosY(icons[0]->posY() - d);
    layFrom(1);
}

void Slot_Roller::startRoll() {
    m_iTmpPreIndex = m_iTmpResultIndex = 0;
    if (m_bSliding) return;
    // Has to come before the state is set: completing a leftover bounce can run onRollStopped,
    // whose state 6 would otherwise overwrite the 2 below.
    finishTween();
    m_iSpdUpCount = 0;
    m_fRealMoveSpd = rollStartSpd;
    checkAndResetSubGrid();
    checkAndResetGrid();
    m_iRollerState = 2;
    iParam = 0;
    if (onOneRollStart) onOneRollStart(this);
    if (rollBackPullDist > 0) {
        m_fRollBackPullDistLast = 0;
        m_pTweener = Utilities::DoTweenHelper::Tof(0, rollBackPullDist, rollBackPullTime, [this](float v) {
            // v is the total pull so far, so the difference is negative and lifts the reel: going
            // from 5 to 12 moves it up by 7.
            float d = std::min(m_fMoveMax, m_fRollBackPullDistLast - v);
            m_fRollBackPullDistLast = v;
            m_fRollBackPullDist = v;
            m_fMoveValue += d;
            moveBy(d);
        });
        m_pTweener->setEase(engine::Ease::OutQuad);
        if (_pause) m_pTweener->pause();
        engine::Ref<Slot_Roller> self(this);
        m_pTweener->onComplete([self] {
            if (Slot_Roller* r = self.get()) {
                // Cleared before realStartRoll reports, so that a tween stored by a handler isn't
                // dropped.
                r->m_pTweener.reset();
                r->realStartRoll();
            }
        });
        return;
    }
    realStartRoll();
}

void Slot_Roller::realStartRoll() {
    if (slotRollerListener) slotRollerListener->SingleRollRealStart(this);
    if (onOneRollRealStart) onOneRollRealStart(this);
    m_bUtRolling = true;
}

// Only state 2 takes the normal landing, where state 3 keeps the reel scrolling at rollStopSpd. In
// other states the call does nothing, except that a reel with iFixedRollIndex set gets its result
// at once.
void Slot_Roller::stopRoll(const SlotIntArray& ids) {
    if (m_iRollerState == 2) {
        preCheckResult(ids, false);
        m_iRollerState = 3;
        m_fRealMoveSpd = rollStopSpd;
        m_bUtRolling = true;
        if (onOneRollStop) onOneRollStop(this);
    } else if (iFixedRollIndex != -1) {
        preCheckResult(ids, true);
    }
}

void Slot_Roller::fastStop(const SlotIntArray& ids) {
    // Outside states 2 and 3 there is no scrolling to cut short, and stopRoll then serves only the
    // fixed-reel case.
    if (m_iRollerState != 2 && m_iRollerState != 3) {
        stopRoll(ids);
        return;
    }
    finishTween();  // a pull-back still running ends here
    preCheckResult(ids, true);
    // State 3 is skipped: the overshoot runs at whatever speed the reel had.
    m_iRollerState = 4;
    if (slotRollerListener) slotRollerListener->SingleRollStartOutBound(this);
    if (onOneRollStartOutBound) onOneRollStartOutBound(this);
    m_bUtRolling = true;
}

void Slot_Roller::onUpdate() {
    if (_pause || !m_bUtRolling) return;
    const float dt = engine::Time::deltaTime();
    if (m_iRollerState == 2) {
        // With a start speed of 100, a rollSpdUp of 50 and a count of 2, the first frames run at
        // 150 and 200 and the third switches to rollMoveSpd. After that the speed is left alone,
        // so a value from setThreeRollSpeed holds.
        if (m_iSpdUpCount <= rollSpdUpCount) {
            m_fRealMoveSpd = m_iSpdUpCount == rollSpdUpCount ? rollMoveSpd : m_fRealMoveSpd + rollSpdUp;
            ++m_iSpdUpCount;
        }
    }
    if (m_iRollerState == 2 || m_iRollerState == 3) {
        float step = std::min(m_fMoveMax, m_fRealMoveSpd * dt);
        m_fMoveValue += step;
        moveBy(step);
        if (m_iSizeType >= 1)
            checkOutBoundSize();
        else
            checkOutBound();
        return;
    }
    if (m_iRollerState == 4) {
        float s = m_fRealMoveSpd * dt;
        bool done = false;
        // With mixed heights the bottom icon's place measures the overshoot, not the move value;
        // at rest it stands at -h. For h 100, overshoot 20 and p -110, a step of 15 is cut to 10
        // and ends at -120.
        if (m_iSizeType >= 1 && !icons.empty() && icons[0]) {
            float p = icons[0]->posY();
            float h = icons[0]->height();
            if (-(p - s) >= m_fOutDistance + h) {
                s = m_fOutDistance + h + p;
                done = true;
            }
        } else if (m_fMoveValue + s >= m_fOutDistance) {
            // Cut to end exactly on the overshoot, which the bounce takes back in full: with 15 of
            // 20 covered, 5 remain.
            s = m_fOutDistance - m_fMoveValue;
            done = true;
        }
        m_fMoveValue += s;
        moveBy(s);
        if (done) beginBounce();
    }
}

void Slot_Roller::beginBounce() {
    // Turned off so that onUpdate leaves the icons to the bounce tween.
    m_iRollerState = 5;
    m_bUtRolling = false;
    if (slotRollerListener) slotRollerListener->SingleRollReBound(this);
    if (onOneRollReBound) onOneRollReBound(this);
    if (m_iRollerState != 5) return;  // a report started the reel again
    m_fReDistanceLast = 0;
    // An overshoot of 20 at a bounce speed of 100 gives a duration of 0.2; the test keeps a speed
    // of 0 out of the division.
    float duration = rollBounceSpd > 0 ? m_fOutDistance / rollBounceSpd : 0.0f;
    m_pTweener = Utilities::DoTweenHelper::Tof(0, m_fOutDistance, duration, [this](float v) {
        float d = std::min(m_fMoveMax, m_fReDistanceLast - v);
        m_fReDistanceLast = v;
        m_fReDistance = v;
        m_fMoveValue += d;
        moveBy(d);
    });
    m_pTweener->setEase(engine::easeFromNumber(eBounceEase).value_or(engine::Ease::OutQuart));
    if (_pause) m_pTweener->pause();
    engine::Ref<Slot_Roller> self(this);
    m_pTweener->onComplete([self] {
        if (Slot_Roller* r = self.get()) r->onRollStopped();
    });
}

void Slot_Roller::onRollStopped() {
    m_iTmpPreIndex = m_iTmpResultIndex = 0;
    m_iRollerState = 6;
    m_bUtRolling = false;
    // Cleared before the reports, because a handler may call startRoll at once: finishTween must
    // find no old tween, and a new one must not be wiped afterwards.
    m_pTweener.reset();
    if (slotRollerListener) slotRollerListener->SingleRollOver(this);
    if (onOneRollOver) onOneRollOver(this);
}

// Down sends the first icon to the end, up brings the last to the front. Only the list order
// changes; positions are left to the caller.
void Slot_Roller::rotateIcons(bool down) {
    if (icons.size() < 2) return;
    if (down)
        std::rotate(icons.begin(), icons.begin() + 1, icons.end());
    else
        std::rotate(icons.rbegin(), icons.rbegin() + 1, icons.rend());
}

void Slot_Roller::checkOutBound() {
    bool recycled = false;
    for (int32_t pass = 0; pass < m_iGridCount; ++pass) {
        Slot_Icon* bottom = icons.empty() ? nullptr : icons[0].get();
        Slot_Icon* top = icons.empty() ? nullptr : icons.back().get();
        if (!bottom || !top) break;
        if (bottom->posY() + bottom->height() <= m_fMinY) {
            bottom->setData(Slot_GridData::DefaultData(), false);
            bottom->setPosY(top->posY() + top->height());
            rotateIcons(true);
            recycled = true;
            // Rounding up keeps float error from losing a cell: 99.6 counts as a pitch of 100 and
            // leaves -0.4 to carry over.
            if (std::ceil(m_fMoveValue) >= gridInterval) {
                m_fMoveValue -= gridInterval;
                enterCell(true);
            }
            continue;
        }
        // A full item's icon can stay at the bottom while several of its cells pass, so records
        // advance by one per pitch here without an icon being recycled.
        if ((bHaveFullItems || bLastRoundHaveFullItems) && m_fMoveValue >= gridInterval) {
            m_fMoveValue -= gridInterval;
            enterCell(false);
        }
        break;
    }
    if (recycled && (m_iChangeLayer == 1 || m_iRollerState == 3 || (bSetGridSiblingEveryTime && m_iRollerState == 2)))
        setGridSiblingIndex();
}

void Slot_Roller::checkOutBoundSize() {
    Slot_Icon* bottom = icons.empty() ? nullptr : icons[0].get();
    Slot_Icon* top = icons.empty() ? nullptr : icons.back().get();
    if (!bottom || !top || icons.size() < 2 || !icons[1]) return;
    // The limit follows the next icon: when the bottom one's top edge is down at this value,
    // icons[1] lies just under the window and takes over as the hidden cell.
    m_fMinY = -icons[1]->height();
    if (bottom->posY() + bottom->height() > m_fMinY) return;
    bottom->setData(Slot_GridData::DefaultData(), false);
    bottom->setPosY(top->posY() + GetIdHeight(top->getGridId()));
    rotateIcons(true);
    // Icon heights can differ from the pitch, so the result is held at 0: 80 - 100 would go
    // negative.
    m_fMoveValue = std::max(0.0f, m_fMoveValue - gridInterval);
    enterCell(true);
    if (m_iChangeLayer == 1 || m_iRollerState == 3) setGridSiblingIndex();
}

void Slot_Roller::enterCell(bool recycle) {
    SlotGridDataPtr cell = nextCell(recycle);
    // Without a new record the old ones stay, since dropping the lowest would leave no entry for
    // the top.
    if (!cell) return;
    shiftRecordsDown(cell);
}

void Slot_Roller::shiftRecordsDown(SlotGridDataPtr top) {
    if (m_pCurrDatas.empty()) return;
    std::rotate(m_pCurrDatas.begin(), m_pCurrDatas.begin() + 1, m_pCurrDatas.end());
    m_pCurrDatas.back() = std::move(top);
    // At rest the result records shift along with the cells; in other states they are left as they
    // are.
    if (m_iRollerState == 6 && !m_pResultDatas.empty()) {
        std::rotate(m_pResultDatas.begin(), m_pResultDatas.begin() + 1, m_pResultDatas.end());
        m_pResultDatas.back() = m_pCurrDatas.back();
    }
    mapRecordsToIcons();
}

// Consecutive parts of a full item share an icon: the first of them hands over its data, and the
// index advances at the last part. Parts 1, 2 and 3 of a three-cell id followed by a plain record
// fill icons 0 and 1 and return 2. Null records are skipped and take no icon.
int32_t Slot_Roller::mapRecordsToIcons() {
    int32_t order = 0;
    const Slot_GridData* prev = nullptr;
    int32_t prevOrder = -1;
    for (auto& rec : m_pCurrDatas) {
        if (!rec) continue;
        if (order >= m_iGridCount) break;
        rec->iGridIndex = order;
        if (order != prevOrder) {
            if (Slot_Icon* icon = getGridFromBottom(order)) icon->setData(rec, false);
        }
        prev = rec.get();
        prevOrder = order;
        if (prev->iType != 1 || prev->iTypeIndex >= fullCount(prev->iItemId)) ++order;
    }
    return order;
}
