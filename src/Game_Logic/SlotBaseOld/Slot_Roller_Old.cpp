/*
 * Runs one reel through its spin: set-up, a first fill, an optional upward pull, the roll, the
 * stop, and an overshoot with its bounce. onUpdate drives it by m_iRollerState and does nothing
 * until m_bUtRolling is set. Both stop paths share buildSequence, which turns one column of the
 * result into a bottom-to-top list; stopRoll lets _checkOutBound feed that list icon by icon,
 * while fastStop lays it out at once and joins the same overshoot. Call init first, since sizes,
 * limits and the icon ring come from it. Most methods return early when slotMain is null.
 */
#include "Game_Logic/SlotBaseOld/Slot_Roller_Old.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/SlotOldReelMotion.h"
#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace {
using RS = int32_t;
namespace S = RollerState_Old;
// Draws that must avoid full-size items give up after this many tries (a pool
// of only full-size ids would never end).
constexpr int kMaxRedraws = 100;
}  // namespace

// A negative gridInRoller counts as 0, and so does a reel without its main object, so loops over
// the rows simply do not run.
int32_t Slot_Roller_Old::rowCount() const {
    const Slot_Main_Old* m = slotMain.get();
    return m ? std::max(m->gridInRoller, 0) : 0;
}

float Slot_Roller_Old::gridInterval() const {
    const Slot_Main_Old* m = slotMain.get();
    return m ? m->gridInterval : 0.0f;
}

bool Slot_Roller_Old::isFullItem(int32_t id) const {
    const Slot_Main_Old* m = slotMain.get();
    return m && m->getFullItemIndex(id) >= 0;
}

int32_t Slot_Roller_Old::rowsOf(int32_t id) const {
    const Slot_Main_Old* m = slotMain.get();
    return m ? m->fullItemRows(id) : 1;
}

// ---- set-up ----

void Slot_Roller_Old::init(Slot_Main_Old* main, engine::SceneObject* gridRes, int32_t index) {
    // With m_bAnchorInit, anchors and pivot go to the lower left corner, so the position set in
    // initPos is measured from there.
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (main && main->m_bAnchorInit && rectTransform) {
        rectTransform->setAnchorMin({0, 0});
        rectTransform->setAnchorMax({0, 0});
        rectTransform->setPivot({0, 0});
    }
    sceneObject()->setName("roll_" + std::to_string(index));
    // slotMain has to be set before m_iGridCount is computed, because rowCount reads it. With a
    // null main the count is 0 and no icon is made.
    slotMain = main;
    rollIndex = index;
    m_iBottGridInArrIndex = 0;
    m_iGridCount = rowCount() + (main ? main->iExtraGridNum : 0);
    icons.assign(static_cast<size_t>(std::max(m_iGridCount, 0)), {});
    for (int32_t k = 0; k < m_iGridCount; ++k) {
        Slot_Icon_Old* icon = createIcon(gridRes, k);
        if (icon) icon->init(main, this, k);
        // A null icon still takes its slot, so the ring keeps m_iGridCount entries and the modulo
        // in getGridFromBottom stays in range. Users of the ring therefore test each icon for
        // null.
        icons[static_cast<size_t>(k)] = icon;
    }
    if (!main) return;
    // The overshoot is a fraction or multiple of one row: an interval of 100 with a bounce
    // distance of 0.3 gives 30.
    m_fOutDistance = main->gridInterval * main->rollBounceDistance;
    // Upper limit for the travel of one frame while rolling, so a long frame cannot carry the
    // strip more than half the reel's height.
    m_fMoveMax = main->rollerSizeAndInterval.height / 2;
    // Resting height of the bottom icon, below the window: with an interval of 100 and two extra
    // icons it is 100 * (1 - 2) = -100, which puts bottom order 1 at 0.
    m_fMinY = main->gridInterval * static_cast<float>(1 - main->iExtraGridNum);
}

Slot_Icon_Old* Slot_Roller_Old::createIcon(engine::SceneObject* gridRes, int32_t /*index*/) {
    if (!gridRes) {
        LogManager::getInst()->LogError("Slot_Roller_Old.createIcon: no icon template");
        return nullptr;
    }
    return engine::instantiate(*gridRes, transform(), false)->add<Slot_Icon_Old>();
}

void Slot_Roller_Old::initPos() {
    Slot_Main_Old* m = slotMain.get();
    if (m && rectTransform) {
        const float c = static_cast<float>(rollIndex);
        const auto& r = m->rollerSizeAndInterval;
        rectTransform->setAnchoredPosition({m->rollerOffsetLB.x + c * r.x, m->rollerOffsetLB.y + c * r.y});
        float h = r.height;
        const auto col = static_cast<size_t>(rollIndex);
        // A reel that shows fewer rows gets a proportionally lower rectangle: 4 shown of 5 at
        // height 500 gives 400. Reels past the end of showGridCounts keep the full height.
        if (!m->showGridCounts.empty() && col < m->showGridCounts.size() && m->gridInRoller > 0)
            h = r.height * static_cast<float>(m->showGridCounts[col]) / static_cast<float>(m->gridInRoller);
        rectTransform->setSizeDelta({r.width, h});
    }
    for (auto& icon : icons)
        if (icon) icon->initPos();
}

// ---- icons ----

Slot_Icon_Old* Slot_Roller_Old::getGridFromBottom(int32_t order) const {
    if (m_iGridCount <= 0 || icons.empty()) return nullptr;
    const int64_t n = m_iGridCount;
    // The second "+ n) % n" is for negative orders, as % keeps the sign in C++. With 5 icons and
    // bottom index 3, order 2 gives slot 0 and order -4 gives (-1 + 5) % 5 = 4.
    const int64_t k = ((static_cast<int64_t>(order) + m_iBottGridInArrIndex) % n + n) % n;
    return icons[static_cast<size_t>(k)].get();
}

// The 2 skips the icon above the window and turns a count into an index. With 5 icons, top order 0
// is bottom order 3, and -1 is bottom order 4.
Slot_Icon_Old* Slot_Roller_Old::getGridFromTop(int32_t order) const {
    return getGridFromBottom(m_iGridCount - order - 2);
}

// start is the index of this reel's top cell in result, and the cells run downwards. Only the ids
// of the visible rows change; positions, the icon above the window and the stop sequence are left
// alone.
void Slot_Roller_Old::setGridId(const SlotIntArray& result, int32_t start) {
    for (int32_t r = 0; r < rowCount(); ++r) changeGridId(r, columnId(result, start + r));
}

void Slot_Roller_Old::changeGridId(int32_t rowIndex, int32_t id) {
    if (Slot_Icon_Old* icon = getGridFromTop(rowIndex)) icon->setGridId(id);
}

void Slot_Roller_Old::setAllGridImgVisible(bool visible) {
    for (auto& icon : icons)
        if (icon) icon->setVisible(visible);
}

std::shared_ptr<Slot_RollerData_Old> Slot_Roller_Old::getGridByResultDatas(int32_t row) {
    // Counts back from the end of the sequence, since lead-in entries make its front vary. With 6
    // entries, row 0 is entry 4 and entry 5 is the one above the window.
    const int32_t k = m_iResultCount - row - 2;
    if (k < 0 || static_cast<size_t>(k) >= m_pResultDatas.size() || static_cast<size_t>(k) >= m_pRollerDatas.size())
        return nullptr;
    if (!m_pResultDatas[static_cast<size_t>(k)] || !m_pRollerDatas[static_cast<size_t>(k)]) return nullptr;
    // The icon is copied at the time of the call, because feeding and fastLayOut assign grid only
    // after buildSequence has made the roller data. Callers get null for a row without an entry.
    m_pRollerDatas[static_cast<size_t>(k)]->grid = m_pResultDatas[static_cast<size_t>(k)]->grid;
    return m_pRollerDatas[static_cast<size_t>(k)];
}

// Orders the drawing from the top icon down to bottom order 1; order 0 is not touched. An icon
// whose layer is at least that of the icon above goes last among the siblings, otherwise first.
// Ids without a layer entry count as layer 0, and without any layers the order stays as it is.
void Slot_Roller_Old::setGridSiblingIndex() {
    const Slot_Main_Old* m = slotMain.get();
    if (!m || m->iconLayers.empty()) return;
    int32_t above = 0;
    for (int32_t o = m_iGridCount - 1; o >= 1; --o) {
        Slot_Icon_Old* icon = getGridFromBottom(o);
        if (!icon) continue;
        const int32_t id = icon->getGridId();
        const int32_t layer = id >= 0 && id < m->gridIdCount && static_cast<size_t>(id) < m->iconLayers.size()
                                  ? m->iconLayers[static_cast<size_t>(id)]
                                  : 0;
        if (o == m_iGridCount - 1)
            icon->transform()->setSiblingIndex(1);
        else if (layer >= above)
            icon->transform()->setAsLastSibling();
        else
            icon->transform()->setAsFirstSibling();
        above = layer;
    }
}

// ---- random data ----

Slot_Roller_Old::DataPtr Slot_Roller_Old::randGridDataByLastData(const DataPtr& lastData, bool includeFullItem) {
    // An unfinished full-size item is continued before anything is drawn, even when
    // includeFullItem is false. For an item of 3 rows, part 1 is followed by 2 and 3, and after
    // part 3 a new id is drawn.
    if (lastData && lastData->iType == 1 && lastData->iTypeIndex < rowsOf(lastData->iItemId))
        return Slot_GridData_Old::create(lastData->iItemId, 1, lastData->iTypeIndex + 1);
    Slot_Main_Old* m = slotMain.get();
    int32_t id = 0;
    for (int tries = 0;; ++tries) {
        // The parameter passed to randGridId alternates between 0 and 1 with every draw, rejected
        // draws included, so an extra redraw shifts the parameter of the draws that follow.
        _iParam = (_iParam + 1) % 2;
        id = m ? m->randGridId(rollIndex, _iParam) : 0;
        if (includeFullItem || !isFullItem(id)) break;
        if (tries + 1 >= kMaxRedraws) {
            LogManager::getInst()->LogError("Slot_Roller_Old: the pool gives only full-size items; " +
                                            std::to_string(id) + " shown as a normal item");
            // Type 0 makes the id count as a one-row item, so no later part is expected after it.
            return Slot_GridData_Old::create(id, 0, 0);
        }
    }
    return isFullItem(id) ? Slot_GridData_Old::create(id, 1, 1) : Slot_GridData_Old::create(id, 0, 0);
}

Slot_Roller_Old::DataPtr Slot_Roller_Old::randData(bool includeFullItem) {
    return randGridDataByLastData(nullptr, includeFullItem);
}

// ---- initial fill ----

void Slot_Roller_Old::initRollResult(const SlotIntArray& result) {
    Slot_Main_Old* m = slotMain.get();
    if (!m) return;
    m_iNextOrderFromBottom = 0;
    _iParam = Slot_Main_Old::random().next(0, 2);
    std::vector<int32_t> counts(static_cast<size_t>(std::max(m->gridIdCount, 0)), 0);
    const float gi = m->gridInterval, base = m->rollerOffsetLB.y;
    // Here result only selects the branch; its ids are not read. The icons get default data and
    // positions, and the last of the random draws stays as m_pTopData, from which the first
    // rolling feed continues.
    if (!result.empty()) {
        for (int32_t k = 0; k < m_iGridCount; ++k) m_pTopData = randGridDataByLastData(nullptr, false);
        m_pTopGrid = getGridFromBottom(0);
        for (int32_t k = 0; k < m_iGridCount; ++k) {
            if (Slot_Icon_Old* icon = getGridFromBottom(k)) {
                icon->setData(Slot_GridData_Old::DefaultData());
                icon->setPosY(base + gi * static_cast<float>(k - 1));
            }
        }
        setGridSiblingIndex();
        return;
    }
    const auto col = static_cast<size_t>(rollIndex);
    const SlotIntArray limits = col < m->iMaxShowCounts.size() ? m->iMaxShowCounts[col] : SlotIntArray();
    // Ids outside the limit list are unlimited. With a limit of 1, the first icon of an id passes
    // (0 < 1) and a second is drawn again (1 < 1 fails).
    auto underLimit = [&](int32_t id) {
        if (id < 0 || static_cast<size_t>(id) >= limits.size()) return true;
        const int32_t seen = static_cast<size_t>(id) < counts.size() ? counts[static_cast<size_t>(id)] : 0;
        return seen < limits[static_cast<size_t>(id)];
    };
    DataPtr prev;
    for (int32_t i = 0; i < m_iGridCount; ++i) {
        DataPtr data = randGridDataByLastData(prev, false);
        for (int tries = 1; !limits.empty() && !underLimit(data->iItemId); ++tries) {
            if (tries >= kMaxRedraws) {
                LogManager::getInst()->LogError("Slot_Roller_Old.initRollResult: the show limits of reel " +
                                                std::to_string(rollIndex) + " admit no id; " +
                                                std::to_string(data->iItemId) + " taken");
                break;
            }
            // prev is unchanged by a rejected draw, so the replacement is drawn as the successor
            // of the same entry.
            data = randGridDataByLastData(prev, false);
        }
        // Counted only once the entry is accepted, as rejected draws must not use up the limit.
        if (data->iItemId >= 0 && static_cast<size_t>(data->iItemId) < counts.size())
            ++counts[static_cast<size_t>(data->iItemId)];
        Slot_Icon_Old* icon = getGridFromBottom(m_iNextOrderFromBottom++);
        if (icon) {
            data->grid = icon;
            icon->setData(data);
            // With two extra icons the first lands one interval below the base line and the second
            // on it, so the extras end up one below and one above the window.
            icon->setPosY(base + gi * static_cast<float>(i - m->iExtraGridNum + 1));
        }
        m_pTopData = data;
        m_pTopGrid = icon;
        prev = data;
    }
    setGridSiblingIndex();
}

// ---- start ----

void Slot_Roller_Old::finishTween() { slotold::finishTween(m_pTweener); }

// Refused during a back roll, since both move the same icons. The state becomes ROLLING at once,
// but unless m_bUtRolling is already set the strip waits for realStartRoll, which runs directly or
// when the pull ends.
void Slot_Roller_Old::startRoll() {
    Slot_Main_Old* m = slotMain.get();
    if (m_bBackRolling || !m) return;
    // Any earlier tween is ended before the speed and state are set, so its callbacks cannot act
    // on the new spin.
    finishTween();
    m_iSpdUpCount = 0;
    m_iRollerState = S::ROLLING;
    m_fRealMoveSpd = m->rollStartSpd;
    _iParam = 0;
    if (m->rollBackPullDist > 0)
        startBackPull();
    else
        realStartRoll();
}

void Slot_Roller_Old::startBackPull() {
    Slot_Main_Old* m = slotMain.get();
    if (m_bBackRolling || !m) return;
    m_fRollBackPullDistLast = 0;
    engine::Ref<Slot_Roller_Old> self(this);
    m_pTweener = slotold::backPullTween(
        sceneObject(), m->rollBackPullDist, m->rollBackPullTime,
        [this](float v) {
            m_fRollBackPullDist = v;
            // The tween gives a total distance while moveAll takes a step, so the previous value
            // is subtracted: values 0, 4, 10 move the icons by 4 and then 6.
            moveAll(v - m_fRollBackPullDistLast);
            m_fRollBackPullDistLast = v;
        },
        [self] {
            if (Slot_Roller_Old* r = self.get()) {
                // The handle is dropped before realStartRoll runs its callbacks, so they find no
                // tween of this reel still held.
                r->m_pTweener.reset();
                r->realStartRoll();
            }
        });
}

void Slot_Roller_Old::realStartRoll() {
    Slot_Main_Old* m = slotMain.get();
    if (!m) return;
    slotold::call("Slot_Main_Old.onOneRollRealStart", m->onOneRollRealStart, this);
    // The reel with the highest index reports for all of them; starts are not counted, so this
    // relies on that reel being started last.
    if (rollIndex + 1 == m->rollerCount) slotold::call("Slot_Main_Old.onAllRollRealStart", m->onAllRollRealStart, m);
    // Set after the callbacks, so listeners run before the first movement of a normal start.
    m_bUtRolling = true;
}

// ---- motion ----

void Slot_Roller_Old::moveAll(float dy) {
    for (auto& icon : icons)
        if (icon) icon->setPosY(icon->posY() + dy);
}

// Works upwards, because each icon is placed on the position just given to the one below. Order 0
// is never moved, so the caller must have placed it; using height() lets icons of different
// heights stack without gaps.
void Slot_Roller_Old::restackFrom(int32_t order) {
    for (int32_t o = std::max(order, 1); o < m_iGridCount; ++o) {
        Slot_Icon_Old* below = getGridFromBottom(o - 1);
        Slot_Icon_Old* icon = getGridFromBottom(o);
        if (below && icon) icon->setPosY(below->posY() + below->height());
    }
}

void Slot_Roller_Old::onUpdate() {
    Slot_Main_Old* m = slotMain.get();
    if (!m_bUtRolling || !m) return;
    const float dt = engine::Time::deltaTime();
    if (m_iRollerState == S::ROLLING || m_iRollerState == S::STOPPING) {
        if (m_iRollerState == S::ROLLING && m_iSpdUpCount <= m->rollSpdUpCount) {
            // The ramp counts frames, not time. With rollSpdUpCount 3, three frames add rollSpdUp
            // and the fourth sets rollMoveSpd exactly. After that the speed is left alone, so a
            // value from setThreeRollSpeed lasts.
            m_fRealMoveSpd = m_iSpdUpCount == m->rollSpdUpCount ? m->rollMoveSpd : m_fRealMoveSpd + m->rollSpdUp;
            ++m_iSpdUpCount;
        }
        moveAll(-std::min(m_fRealMoveSpd * dt, m_fMoveMax));
        _checkOutBound();
    }
    // A separate if, not an else: when _checkOutBound has just fed the last entry, the overshoot
    // starts in the same frame.
    if (m_iRollerState == S::OUTBOUND) {
        if (_moveOutBound(m_fRealMoveSpd * dt)) {
            m_iRollerState = S::REBOUND;
            m->_notifyRollReBound(this);
            moveTime = 0;
            // The rebound works with steps from the last distance, so a value kept from the
            // previous spin would make the icons jump on its first step.
            m_fReDistanceLast = 0;
            moveDuration = slotold::Rebound::durationFor(m_fOutDistance, m->rollBounceSpd);
        }
    } else if (m_iRollerState == S::REBOUND) {
        slotold::Rebound b{moveTime, movex, m_fReDistance, m_fReDistanceLast};
        bool done = false;
        // step returns the movement for this frame, and its time, progress and distance are copied
        // back below because the Rebound object lives for one frame only.
        moveAll(b.step(dt, m_fOutDistance, moveDuration, done));
        moveTime = b.time;
        movex = b.progress;
        m_fReDistance = m_fReDistanceLast = b.distance;
        if (done) {
            m_bUtRolling = false;
            onRollStopped();
        }
    }
}

// Lowers the bottom icon to at most m_fOutDistance below its resting height and stacks the rest on
// it. With a target of -130, an icon at -120 and a delta of 15, -135 is clamped to -130 and true
// is returned. A missing bottom icon also returns true, so the reel cannot hang in this state.
bool Slot_Roller_Old::_moveOutBound(float delta) {
    Slot_Icon_Old* bottom = getGridFromBottom(0);
    if (!bottom) return true;
    const float a = bottom->posY();
    const float target = m_fMinY - m_fOutDistance;
    const bool reached = a - delta < target;
    bottom->setPosY(reached ? target : a - delta);
    restackFrom(1);
    return reached;
}

void Slot_Roller_Old::_checkOutBound() {
    bool moved = false;
    // One frame can carry several icons past the limit, hence the loop; one round of the ring is
    // the most it does.
    for (int32_t pass = 0; pass < m_iGridCount; ++pass) {
        Slot_Icon_Old* b = getGridFromBottom(0);
        Slot_Icon_Old* top = getGridFromBottom(m_iGridCount - 1);
        if (!b || !top) break;
        // An icon is recycled once its upper edge is at or below m_fMinY: with a limit of -100 and
        // a height of 100, at -200. In OUTBOUND the last entry is already on top, and another turn
        // would push the result out of its rows.
        if (b->posY() + b->height() > m_fMinY || m_iRollerState == S::OUTBOUND) break;
        b->setData(Slot_GridData_Old::DefaultData());
        // top was looked up under the old index, so the icon must be placed before the ring turns.
        // Afterwards b is bottom order m_iGridCount - 1.
        b->setPosY(top->posY() + top->height());
        m_iBottGridInArrIndex = (m_iBottGridInArrIndex + 1) % m_iGridCount;
        m_pBottGrid = getGridFromBottom(0);
        moved = true;
        if (Slot_Main_Old* m = slotMain.get())
            slotold::ask<int32_t>("Slot_Main_Old.onOneRollRolling", m->onOneRollRolling, 0, this);
        DataPtr data = nextFeedData();
        // Kept even when null; the next draw then starts a new item instead of continuing one.
        m_pTopData = data;
        if (!data) continue;
        if (!data->isContinuation()) {
            data->grid = b;
            _lastGrid = b;
            b->setData(data);
        } else {
            // A later part of a full-size item belongs to the icon that shows its first part. The
            // recycled icon still fills a place in the ring and gets a random normal id.
            data->grid = _lastGrid;
            b->setGridId(randData(false)->iItemId);
        }
    }
    if (moved && m_iRollerState == S::STOPPING) setGridSiblingIndex();
}

// Chooses the entry for the icon just put on top: random while rolling, then, with full-size
// items, rowCount() lead-ins, then the prepared sequence. Taking the last entry switches to
// OUTBOUND, which ends the recycling in _checkOutBound.
Slot_Roller_Old::DataPtr Slot_Roller_Old::nextFeedData() {
    Slot_Main_Old* m = slotMain.get();
    if (m_iRollerState == S::ROLLING) return randGridDataByLastData(m_pTopData, true);
    // The lead-ins let an item cut by the stop finish its parts before the result begins. For 3
    // rows the index runs 0, 1, 2, so three entries are fed.
    if (m && m->bHaveFullItems && m_iTmpPreIndex <= rowCount() - 1) {
        ++m_iTmpPreIndex;
        return randGridDataByLastData(m_pTopData, false);
    }
    if (m_iTmpResultIndex < 0) m_iTmpResultIndex = 0;
    if (m_iTmpResultIndex >= m_iResultCount || static_cast<size_t>(m_iTmpResultIndex) >= m_pResultDatas.size()) {
        // Nothing left to feed (a sequence shorter than announced): end the feed.
        m_iRollerState = S::OUTBOUND;
        return randGridDataByLastData(m_pTopData, true);
    }
    DataPtr data = m_pResultDatas[static_cast<size_t>(m_iTmpResultIndex)];
    ++m_iTmpResultIndex;
    if (m_iTmpResultIndex == m_iResultCount) m_iRollerState = S::OUTBOUND;
    // At most one blank-rule insertion per feed, so the index never runs below the start.
    if (moveEmptyIcon() || moveEmptyIcon1()) feedRandomInstead(data);
    return data;
}

void Slot_Roller_Old::feedRandomInstead(DataPtr& data) {
    data = randGridDataByLastData(m_pTopData, true);
    // Steps back so that the replaced entry is not lost: taking entry 0 moved the index to 1, and
    // it returns to 0 for the next feed.
    m_iTmpResultIndex = std::max(m_iTmpResultIndex - 1, 0);
    if (m_iTmpResultIndex < m_iResultCount && m_iRollerState == S::OUTBOUND) m_iRollerState = S::STOPPING;
}

// Decides once per stop, at the first sequence entry fed, whether a random entry goes in ahead of
// it; the flag is rearmed with the last entry. It fires when the first entry is the blank id and
// the looked-up icon's "grid_icon" child is active, or when neither holds. A missing icon or child
// counts as inactive.
bool Slot_Roller_Old::moveEmptyIcon() {
    const Slot_Main_Old* m = slotMain.get();
    if (!m || m->emptyIconId < 0) return false;
    if (m_iRollerState == S::OUTBOUND) {
        canSetIconActive = true;
        return false;
    }
    if (!canSetIconActive) return false;
    canSetIconActive = false;
    Slot_Icon_Old* topGrid = m_pTopGrid.get();
    Slot_Icon_Old* icon = topGrid ? getGridFromBottom(topGrid->gridIndex) : nullptr;
    engine::Transform* child = icon ? icon->transform()->find("grid_icon") : nullptr;
    const bool childActive = child && child->sceneObject()->activeSelf();
    const bool firstIsEmpty = !m_pResultDatas.empty() && m_pResultDatas[0] && m_pResultDatas[0]->iItemId == m->emptyIconId;
    return firstIsEmpty == childActive;
}

// Same one-shot scheme with its own flag, but it compares data instead of scene objects: it fires
// when exactly one of the first sequence entry and the entry now on top is empty777IconId.
bool Slot_Roller_Old::moveEmptyIcon1() {
    const Slot_Main_Old* m = slotMain.get();
    if (!m || m->empty777IconId < 0) return false;
    if (m_iRollerState == S::OUTBOUND) {
        canSetIconActive2 = true;
        return false;
    }
    if (!canSetIconActive2) return false;
    canSetIconActive2 = false;
    const bool first = !m_pResultDatas.empty() && m_pResultDatas[0] && m_pResultDatas[0]->iItemId == m->empty777IconId;
    const bool top = m_pTopData && m_pTopData->iItemId == m->empty777IconId;
    return first != top;
}

// ---- stop sequence ----

int32_t Slot_Roller_Old::columnId(const SlotIntArray& result, int32_t index) const {
    // A result too short for the grid is logged and shows id 0 in the absent cells, so the stop
    // still completes.
    if (index < 0 || static_cast<size_t>(index) >= result.size()) {
        LogManager::getInst()->LogError("Slot_Roller_Old: result has no cell " + std::to_string(index));
        return 0;
    }
    return result[static_cast<size_t>(index)];
}

void Slot_Roller_Old::buildSequence(const SlotIntArray& result, int32_t start, int32_t& runLength, int32_t& runRows) {
    Slot_Main_Old* m = slotMain.get();
    const int32_t R = rowCount();
    std::vector<int32_t> col(static_cast<size_t>(R));
    // Reverses the column, as the strip is fed from the bottom row up. With 3 rows and start 3,
    // col holds result cells 5, 4, 3.
    for (int32_t j = 0; j < R; ++j) col[static_cast<size_t>(j)] = columnId(result, start + R - 1 - j);
    int32_t i = 0, F = -1;
    // Measures the run of one full-size id that begins in the bottom row. Such an item may have
    // its lower parts below the window, so it is built from part 1 rather than from the first
    // visible cell.
    while (i < R && isFullItem(col[static_cast<size_t>(i)]) && (i == 0 || col[static_cast<size_t>(i)] == F))
        F = col[static_cast<size_t>(i++)];
    runLength = i;
    runRows = i > 0 ? rowsOf(F) : 0;
    m_pResultDatas.clear();
    bool continued = false;
    if (!m || !m->bHaveFullItems) {
        for (int32_t j = 0; j < R; ++j) {
            DataPtr d = Slot_GridData_Old::create(col[static_cast<size_t>(j)], 0, 0);
            d->grid = getGridFromBottom(j);
            m_pResultDatas.push_back(d);
        }
    } else {
        const int32_t c = runRows;
        // Fills the space under the run. On 3 rows with an item of 3, a run of 2 gives 1 random, 3
        // parts, 1 cell and the top entry: 6 entries, with parts 2 and 3 in the two lowest rows.
        const int32_t randoms = i == 0 ? R - 1 : std::max(0, i + 2 - c);
        for (int32_t k = 0; k < randoms; ++k) m_pResultDatas.push_back(randData(false));
        for (int32_t p = 1; i > 0 && p <= c; ++p) m_pResultDatas.push_back(Slot_GridData_Old::create(F, 1, p));
        DataPtr before;  // the entry made before in this loop
        for (int32_t l = i; l < R; ++l) {
            const int32_t id = col[static_cast<size_t>(l)];
            DataPtr d;
            // While an item is unfinished its next part is used whatever id the cell holds; the
            // column is trusted for where an item starts, not for its length.
            if (before && before->iType == 1 && before->iTypeIndex < rowsOf(before->iItemId))
                d = Slot_GridData_Old::create(before->iItemId, 1, before->iTypeIndex + 1);
            else
                d = isFullItem(id) ? Slot_GridData_Old::create(id, 1, 1) : Slot_GridData_Old::create(id, 0, 0);
            m_pResultDatas.push_back(d);
            before = d;
        }
        // An item not ending inside the window: its next part takes the top entry's place.
        if (before && before->iType == 1 && before->iTypeIndex < rowsOf(before->iItemId)) {
            m_pResultDatas.push_back(Slot_GridData_Old::create(before->iItemId, 1, before->iTypeIndex + 1));
            continued = true;
        }
    }
    if (!continued && m && m->onSetTopId)
        m_pResultDatas.push_back(Slot_GridData_Old::create(
            slotold::ask<int32_t>("Slot_Main_Old.onSetTopId", m->onSetTopId, 0, this), 0, 0));
    else if (!continued)
        m_pResultDatas.push_back(randData(true));
    // Entries made, not 2R: a bottom run on a reel of more than three rows makes fewer.
    m_iResultCount = static_cast<int32_t>(m_pResultDatas.size());
    m_pRollerDatas.clear();
    // Kept parallel to m_pResultDatas, one entry for each, because getGridByResultDatas uses one
    // index for both.
    for (const auto& d : m_pResultDatas) m_pRollerDatas.push_back(Slot_RollerData_Old::createByGridData(*d));
}

// Resets both feed indexes, so the next feeds start with the lead-ins and then entry 0. The run
// length and row count are needed only by fastLayOut and are dropped here.
void Slot_Roller_Old::preCheckResult(const SlotIntArray& result, int32_t start) {
    m_iTmpResultIndex = 0;
    m_iTmpPreIndex = 0;
    int32_t run = 0, rows = 0;
    buildSequence(result, start, run, rows);
}

// ---- stop ----

void Slot_Roller_Old::stopRoll(const SlotIntArray& result, int32_t start) {
    Slot_Main_Old* m = slotMain.get();
    if (!m) return;
    // Only a rolling reel takes the animated stop. In other states the result is laid out in place
    // without a state change when iFixedRollIndex is set, and otherwise the call has no effect.
    if (m_iRollerState == S::ROLLING) {
        preCheckResult(result, start);
        m_fRealMoveSpd = m->rollStopSpd;
        m_iRollerState = S::STOPPING;
        m_bUtRolling = true;
    } else if (m->iFixedRollIndex != -1) {
        fastLayOut(result, start);
    }
}

void Slot_Roller_Old::fastStop(const SlotIntArray& result, int32_t start) {
    Slot_Main_Old* m = slotMain.get();
    if (!m) return;
    if (m_iRollerState == S::ROLLING || m_iRollerState == S::STOPPING) {
        fastLayOut(result, start);
        // The layout already holds the whole result, so feeding is skipped, but overshoot, bounce
        // and onRollStopped still follow as in a normal stop.
        m_iRollerState = S::OUTBOUND;
        m_bUtRolling = true;
    } else if (m->iFixedRollIndex != -1) {
        fastLayOut(result, start);
    }
}

void Slot_Roller_Old::fastLayOut(const SlotIntArray& result, int32_t start) {
    Slot_Main_Old* m = slotMain.get();
    if (!m) return;
    // Puts the icons back in gridIndex order so that, with the bottom index set to 0 below, array
    // index and bottom order are the same. The layout loops index icons directly and depend on
    // this.
    std::stable_sort(icons.begin(), icons.end(), [](const auto& a, const auto& b) {
        return (a ? a->gridIndex : 0) < (b ? b->gridIndex : 0);
    });
    m_fMoveValue = 0;
    m_iNextOrderFromBottom = 0;
    m_iBottGridInArrIndex = 0;
    const int32_t R = rowCount();
    int32_t run = 0, c = 0;
    buildSequence(result, start, run, c);
    // Both indexes are set to their end values, marking lead-ins and sequence as used up.
    m_iTmpResultIndex = m_iResultCount;
    m_iTmpPreIndex = R;
    const float gi = m->gridInterval;
    _lastGrid = nullptr;
    DataPtr last;
    if (!m->bHaveFullItems) {
        _fastStopValidIndex = R - 2;
        // The sequence has no entry for the place below the window here, so a random icon fills
        // it. Its initPos also gives the base on which the loop stacks the others.
        if (Slot_Icon_Old* first = getGridFromBottom(0)) {
            first->setData(randData(false));
            first->initPos();
        }
        for (int32_t e = 0; e < m_iResultCount && e + 1 < m_iGridCount; ++e) {
            Slot_Icon_Old* icon = icons[static_cast<size_t>(e + 1)].get();
            Slot_Icon_Old* below = icons[static_cast<size_t>(e)].get();
            last = m_pResultDatas[static_cast<size_t>(e)];
            if (!icon) continue;
            last->grid = icon;
            _lastGrid = icon;
            icon->setData(last);
            if (below) icon->setPosY(below->posY() + below->height());
        }
    } else {
        // The first laid entry rests at the bottom line, so that the overshoot
        // and bounce end on the rows: with a bottom run that is the entry just
        // under the item's lowest part (or that part when none is made).
        const int32_t lead = run == 0 ? R - 1 : std::max(0, run + 2 - c);
        // Entries before this one get no icon. On 3 rows without a bottom run it is 1: of 6
        // entries, entry 1 lies below the window, 2 to 4 fill the rows and 5 lies above.
        const int32_t valid = run == 0 ? R - 2 : std::min(1, lead);
        const float firstY = m->rollerOffsetLB.y - gi;
        _fastStopValidIndex = valid;
        size_t next = 0;
        Slot_Icon_Old* prev = nullptr;
        for (int32_t e = std::max(valid, 0); e < m_iResultCount; ++e) {
            last = m_pResultDatas[static_cast<size_t>(e)];
            // Later parts take no icon and share that of part 1, so next moves more slowly than e;
            // the following icon is placed by the height of the one before.
            if (last->isContinuation()) {
                last->grid = _lastGrid;
                continue;
            }
            if (next >= icons.size()) break;
            Slot_Icon_Old* icon = icons[next++].get();
            if (!icon) continue;
            last->grid = icon;
            _lastGrid = icon;
            icon->setData(last);
            icon->setPosY(prev ? prev->posY() + prev->height() : firstY);
            prev = icon;
        }
    }
    setGridSiblingIndex();
    // The next spin draws its first random entry after this one, so an item cut off at the top is
    // continued.
    if (last) m_pTopData = last;
}

// ---- settling ----

void Slot_Roller_Old::onRollStopped() {
    m_fMoveValue = 0;
    m_iTmpResultIndex = 0;
    m_iTmpPreIndex = 0;
    m_iRollerState = S::STOPPED;
    m_bUtRolling = false;
    // State, indexes and the motion flag are settled before this call, so the handler sees a
    // stopped reel.
    if (Slot_Main_Old* m = slotMain.get()) m->_notifyRollOver(this);
    m_pTweener.reset();
    if (Bs_GlobalData::current()->logFlag != 0 && AppInfo::iGameId != 125) checkResultShown();
}

// Compares the icons in the rows with the main object's iResult and raises sendLogFlag on a
// difference; the flag is not cleared here. Both id strings are built for the log, with each new
// id put in front so that the upper rows come first.
void Slot_Roller_Old::checkResultShown() {
    Slot_Main_Old* m = slotMain.get();
    if (!m) return;
    try {
        showIds.clear();
        resultIds.clear();
        const int32_t R = rowCount();
        for (int32_t o = 1; o <= R; ++o) {
            Slot_Icon_Old* icon = getGridFromBottom(o);
            if (!icon) continue;
            const int32_t shown = icon->getGridId();
            // Bottom order 1 is the column's last cell: for reel 1 with 3 rows, order 1 is cell 1
            // * 3 + 3 - 1 = 5 and order 3 is cell 3. A cell outside the result is expected as -1.
            const int64_t cell = static_cast<int64_t>(rollIndex) * R + R - o;
            const int32_t expected =
                cell >= 0 && static_cast<size_t>(cell) < m->iResult.size() ? m->iResult[static_cast<size_t>(cell)] : -1;
            if (shown != expected) m->sendLogFlag = true;
            showIds = std::to_string(shown) + ":" + showIds;
            resultIds = std::to_string(expected) + ":" + resultIds;
            if (icon->getData() && icon->getData()->iType >= 1) {
                showIds += std::to_string(shown) + ":" + std::to_string(shown) + ":";
                resultIds += std::to_string(expected) + ":" + std::to_string(expected) + ":";
                // One icon stands for several rows here, so bottom orders no longer match cells
                // above it and the comparison ends.
                break;
            }
        }
        if (!m->sendLogFlag) {
            Slot_Icon_Old* bottom = getGridFromBottom(0);
            // At rest the upper edge of the bottom icon is expected near 0. With an interval of
            // 100, an edge at 60 is more than half a row off and sets the flag even though the ids
            // agree.
            if (bottom && std::abs(bottom->posY() + bottom->height()) > m->gridInterval / 2) m->sendLogFlag = true;
        }
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("日志出异常了的话， 就不处理了! ") + e.what());
    }
}

// ---- back roll ----

void Slot_Roller_Old::startBackRoll(float duration) {
    Slot_Main_Old* m = slotMain.get();
    if (m_bBackRolling || !m) return;
    m_bBackRolling = true;
    m_fRollBackPullDistLast = 0;
    m_pTweener = Utilities::DoTweenHelper::Tof(0, m->gridInterval, duration, [this](float v) {
        m_fRollBackPullDist = v;
        const float d = v - m_fRollBackPullDistLast;
        m_fRollBackPullDistLast = v;
        m_pBottGrid = getGridFromBottom(0);
        // Only the bottom icon takes the step; restackFrom then carries the others along, so the
        // heights stay consistent.
        if (Slot_Icon_Old* b = m_pBottGrid.get()) b->setPosY(b->posY() + d);
        restackFrom(1);
    });
    m_pTweener->setEase(engine::Ease::OutQuad);
    m_pTweener->setTarget(sceneObject());
    engine::Ref<Slot_Roller_Old> self(this);
    m_pTweener->onComplete([self] {
        Slot_Roller_Old* r = self.get();
        if (!r || r->m_iGridCount <= 0) return;
        Slot_Icon_Old* bottom = r->getGridFromBottom(0);
        Slot_Icon_Old* top = r->getGridFromBottom(r->m_iGridCount - 1);
        // The top icon has left the window and becomes the new bottom. Both icons were looked up
        // under the old index, so this comes before the index changes.
        if (bottom && top) top->setPosY(bottom->posY() - bottom->height());
        // Adding the count keeps the index from going negative: with 5 icons, 0 becomes 4.
        r->m_iBottGridInArrIndex = (r->m_iBottGridInArrIndex - 1 + r->m_iGridCount) % r->m_iGridCount;
        r->m_pTweener.reset();
        // Cleared before onBackRollOver, so the listener can start the next roll from within the
        // callback.
        r->m_bBackRolling = false;
        if (Slot_Main_Old* main = r->slotMain.get())
            slotold::call("Slot_Main_Old.onBackRollOver", main->onBackRollOver, r);
    });
}
