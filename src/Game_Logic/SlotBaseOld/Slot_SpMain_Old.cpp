/*
 * Runs a spin as a chain of timed steps and tells the scripts how it proceeds. start moves Idle to
 * Starting, and a task sets the free cells rolling column by column until the status is Running;
 * stop then begins a task that announces the stops and, after preRollStopInterval, one that makes
 * them. Cells report back through _notifyGridOver, and the report of stopRoller leads to
 * _callAllRollOver, which sets the locks for the next spin and returns to Idle. Targets must be in
 * iTargetResults before a cell is stopped.
 */
#include "Game_Logic/SlotBaseOld/Slot_SpMain_Old.h"

#include <cmath>
#include <string>

#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Transform.h"

namespace {
// Far above any board a title lays out; refuses sizes that would only exhaust memory.
constexpr int64_t kMaxCells = 1000;

// The index is 64-bit so that array sizes and a -1 for a missing id both fit; a negative or too
// large index gives the fallback.
int32_t valueOr(const SlotIntArray& a, int64_t i, int32_t fallback) {
    return i >= 0 && static_cast<uint64_t>(i) < a.size() ? a[static_cast<size_t>(i)] : fallback;
}

SlotIntArray copyOf(const SlotIntArray& a) { return SlotIntArray(a.vec()); }
}  // namespace

const char* Slot_SpMainStatus_Old::name(int32_t status) {
    switch (status) {
        case Idle: return "Idle";
        case Starting: return "Starting";
        case Running: return "Running";
        case Stopping: return "Stopping";
        default: return "Unknown";
    }
}

int32_t Slot_SpMain_Old::cellCount() const {
    // Multiplied in 64 bits so that huge sizes cannot overflow: 5 x 3 gives 15, while 2000 x 1
    // exceeds the limit and gives 0, which init treats as a board without cells.
    const int64_t n = int64_t{iCol} * iRow;
    return iCol > 0 && iRow > 0 && n <= kMaxCells ? static_cast<int32_t>(n) : 0;
}

// ---- set-up ----

void Slot_SpMain_Old::setGridSprite(int32_t iconId, const std::shared_ptr<engine::Sprite>& sprite) {
    if (iconId < 0 || iconId >= MAX_ICON_COUNT) {
        LogManager::getInst()->LogError("setGridSprite error iconId=" + std::to_string(iconId));
        return;
    }
    m_pIconSprites[static_cast<size_t>(iconId)] = sprite;
}

void Slot_SpMain_Old::setGridSpSprite(int32_t iconId, const std::shared_ptr<engine::Sprite>& sprite) {
    if (iconId < 0 || iconId >= MAX_ICON_COUNT) {
        LogManager::getInst()->LogError("setGridSpSprite error iconId=" + std::to_string(iconId));
        return;
    }
    m_pIconSpSprites[static_cast<size_t>(iconId)] = sprite;
}

// The board size, speeds, iGridHeight and rollBounceDistance must be set before this, because the
// cells and the speed ramp are computed from them here. A board without cells is logged and gets
// empty tables, so later loops find nothing to do.
void Slot_SpMain_Old::init(engine::SceneObject* rollerRes, engine::SceneObject* gridRes) {
    iExtraGridNum = 2;
    slotStatus = Slot_SpMainStatus_Old::Idle;
    if (!grayMaterial) grayMaterial = std::make_shared<engine::Material>("CustomUI/SlotGray");
    if (!alphaMaterial) alphaMaterial = std::make_shared<engine::Material>("Custom/SimpleAlpha");
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    const int32_t cells = cellCount();
    if (cells == 0)
        LogManager::getInst()->LogError("Slot_SpMain_Old.init: no cells for " + std::to_string(iCol) + " columns of " +
                                        std::to_string(iRow) + " rows");
    const int32_t cols = cells ? iCol : 0, rowsN = cells ? iRow : 0;
    rollers = RollerTable(static_cast<size_t>(cols));
    iControlVisibles = SlotIntArray(static_cast<size_t>(cells));
    for (int32_t c = 0; c < cols; ++c) {
        rollers[static_cast<size_t>(c)] = engine::Array<engine::Ref<Slot_SpRoller_Old>>(static_cast<size_t>(rowsN));
        for (int32_t r = 0; r < rowsN; ++r) {
            Slot_SpRoller_Old* cell = createRoller(rollerRes, c, r);
            if (cell) cell->init(this, gridRes, c, r);
            // A null cell is stored too, which keeps columns and rows in place; the loops over the
            // table skip it.
            rollers[static_cast<size_t>(c)][static_cast<size_t>(r)] = cell;
            iControlVisibles[static_cast<size_t>(c * rowsN + r)] = 1;
        }
    }
    engine::SceneObject* point = engine::SceneObject::createWith<engine::RectTransform>("point", transform());
    point->transform()->setLocalScale({1, 1, 1});
    auto* rt = static_cast<engine::RectTransform*>(point->transform());
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0, 0});
    rt->setAnchoredPosition({0, 0});
    rt->setSizeDelta({0, 0});
    goPoint = point;
    rtPoint = rt;
    if (rollSpdUp != 0) {
        // Steps needed to reach full speed, rounded up: from 200 to 1000 by 300 is 2.67, so 3.
        rollSpdUpCount = static_cast<int32_t>(std::ceil((rollMoveSpd - rollStartSpd) / rollSpdUp));
    } else {
        // Without a speed step there is no ramp, so the cells must begin at full speed.
        rollSpdUpCount = -1;
        rollStartSpd = rollMoveSpd;
    }
}

// Reuses a cell object already laid out under the row node, or makes one from the template. It is
// looked up by position: with 3 rows, column 1 and row 1 give roll_4 under mask_1; the cell's own
// init renames it afterwards.
Slot_SpRoller_Old* Slot_SpMain_Old::createRoller(engine::SceneObject* rollerRes, int32_t c, int32_t r) {
    const int32_t pos = c * iRow + r;
    engine::Transform* rowNode = transform()->find("mask_" + std::to_string(r));
    if (!rowNode) {
        LogManager::getInst()->LogError("Slot_SpMain_Old.createRoller: no row node mask_" + std::to_string(r));
        return nullptr;
    }
    engine::SceneObject* obj = nullptr;
    if (engine::Transform* existing = rowNode->find("roll_" + std::to_string(pos)))
        obj = existing->sceneObject();
    else if (rollerRes)
        obj = engine::instantiate(*rollerRes, rowNode, false);
    if (!obj) {
        LogManager::getInst()->LogError("Slot_SpMain_Old.createRoller: no cell template");
        return nullptr;
    }
    auto* cell = obj->add<Slot_SpRoller_Old>();
    cell->iPos = pos;
    return cell;
}

void Slot_SpMain_Old::initPos() {
    for (auto& col : rollers)
        for (auto& cell : col)
            if (cell) cell->initPos();
}

// Call this after iCurrentResults is filled and init has built the cells. The targets start as a
// copy of the current results because _startHelper copies the targets back into them.
void Slot_SpMain_Old::initGridResult() {
    const size_t cells = static_cast<size_t>(cellCount());
    iNewShows = SlotIntArray(cells);
    iTargetResults = copyOf(iCurrentResults);
    iGridValids = SlotIntArray(iCurrentResults.size());
    for (auto& col : rollers)
        for (auto& ref : col) {
            Slot_SpRoller_Old* cell = ref.get();
            if (!cell) continue;
            const int32_t pos = cell->iPos;
            // A cell's lock is its item's entry in iItemValids: item 7 with iItemValids[7] = 1
            // locks the cell, and a missing id or entry leaves it free.
            if (pos >= 0 && static_cast<size_t>(pos) < iGridValids.size())
                iGridValids[static_cast<size_t>(pos)] = valueOr(iItemValids, valueOr(iCurrentResults, pos, -1), 0);
            cell->initRollResult();
        }
}

// ---- a spin ----

void Slot_SpMain_Old::start() {
    if (slotStatus != Slot_SpMainStatus_Old::Idle) {
        LogManager::getInst()->LogError(std::string("start roll with status = ") + Slot_SpMainStatus_Old::name(slotStatus) +
                                        " is disabled.");
        return;
    }
    // A fresh copy per spin, so waits changed in realStopInterval last until the next start.
    realStopInterval = engine::Array<float>(rollStopInterval.vec());
    natureStopState = 0;
    invoke("_callRollBaseTime", rollBaseTime);
    stopTask(m_pTmpPreStopCoroutine);
    stopTask(m_pTmpStopCoroutine);
    slotStatus = Slot_SpMainStatus_Old::Starting;
    m_pTmpStartCoroutine = startTask(_startHelper());
}

Slot_SpRoller_Old* Slot_SpMain_Old::cellAt(int32_t col, int32_t row) const {
    if (col < 0 || row < 0 || static_cast<size_t>(col) >= rollers.size()) return nullptr;
    const auto& column = rollers[static_cast<size_t>(col)];
    return static_cast<size_t>(row) < column.size() ? column[static_cast<size_t>(row)].get() : nullptr;
}

bool Slot_SpMain_Old::isFree(const Slot_SpRoller_Old* cell) const {
    return cell && valueOr(iGridValids, cell->iPos, 0) == 0;
}

float Slot_SpMain_Old::stopWait(int32_t col) const {
    if (col >= 0 && static_cast<size_t>(col) < realStopInterval.size()) return realStopInterval[static_cast<size_t>(col)];
    LogManager::getInst()->LogError("Slot_SpMain_Old: realStopInterval has no entry " + std::to_string(col) + "; no wait");
    return 0;
}

engine::Task Slot_SpMain_Old::_startHelper() {
    iNewShows = SlotIntArray(static_cast<size_t>(cellCount()));
    iFirstShowPos = -1;
    // The previous spin's targets become the current results; iTargetResults stays as it is until
    // new targets are written.
    iCurrentResults = copyOf(iTargetResults);
    iStartCount = iStopCount = 0;
    stopRollers = engine::Array<engine::Ref<Slot_SpRoller_Old>>(static_cast<size_t>(iCol > 0 ? iCol : 0));
    stopRoller = nullptr;
    engine::Ref<Slot_SpRoller_Old> last;
    const int32_t cols = static_cast<int32_t>(rollers.size());
    for (int32_t c = 0; c < cols; ++c) {
        last = nullptr;
        for (int32_t r = 0; r < iRow; ++r) {
            Slot_SpRoller_Old* cell = cellAt(c, r);
            if (!isFree(cell)) continue;
            startRoll(cell);
            // Overwritten at each started cell, so stopRoller ends as the last one: position 14 on
            // a 5 x 3 board, or 13 if that one is locked.
            last = stopRoller = cell;
            slotold::call("Slot_SpMain_Old.onGridStart", onGridStart, cell);
        }
        if (static_cast<size_t>(c) < stopRollers.size()) stopRollers[static_cast<size_t>(c)] = last;
        if (!last) continue;
        slotold::call("Slot_SpMain_Old.onRollStart", onRollStart, last.get());
        if (rollStartInterval > 0.001f) co_await engine::seconds(rollStartInterval);
    }
    // Set after the last column's wait, so stop is refused until then, and before the callback, so
    // its handler finds the board running.
    slotStatus = Slot_SpMainStatus_Old::Running;
    slotold::call("Slot_SpMain_Old.onAllStart", onAllStart, last.get());
}

void Slot_SpMain_Old::stop() {
    cancelInvoke("_callRollBaseTime");
    natureStopState = 0;
    if (slotStatus != Slot_SpMainStatus_Old::Running) {
        LogManager::getInst()->LogError(std::string("stop roll with status = ") + Slot_SpMainStatus_Old::name(slotStatus) +
                                        " is disabled.");
        return;
    }
    stopTask(m_pTmpStartCoroutine);
    slotStatus = Slot_SpMainStatus_Old::Stopping;
    m_pTmpPreStopCoroutine = startTask(_preStopHelper());
    // Both tasks walk the columns with the same waits, so an announcement leads its stop by
    // preRollStopInterval: with 0.2 s and waits of 0.3 s, column 1 is announced at 0.3 s and
    // stopped at 0.5 s.
    invoke("_realStop", preRollStopInterval);
}

engine::Task Slot_SpMain_Old::_preStopHelper() {
    const int32_t cols = static_cast<int32_t>(rollers.size());
    for (int32_t c = 0; c < cols; ++c) {
        Slot_SpRoller_Old* lowest = nullptr;
        for (int32_t r = iRow - 1; r >= 0 && !lowest; --r)
            if (Slot_SpRoller_Old* cell = cellAt(c, r); isFree(cell)) lowest = cell;
        if (!lowest) continue;
        slotold::call("Slot_SpMain_Old.onPreRollStop", onPreRollStop, lowest);
        if (c < iCol - 1) co_await engine::seconds(stopWait(c));
    }
}

void Slot_SpMain_Old::_realStop() {
    cancelInvoke("_realStop");
    m_pTmpStopCoroutine = startTask(_stopHelper());
}

engine::Task Slot_SpMain_Old::_stopHelper() {
    engine::Ref<Slot_SpRoller_Old> last;
    const int32_t cols = static_cast<int32_t>(rollers.size());
    for (int32_t c = 0; c < cols; ++c) {
        last = nullptr;
        for (int32_t r = 0; r < iRow; ++r) {
            Slot_SpRoller_Old* cell = cellAt(c, r);
            if (!isFree(cell)) continue;
            stopRoll(cell);
            last = cell;
            slotold::call("Slot_SpMain_Old.onGridStop", onGridStop, cell);
        }
        if (!last) continue;
        slotold::call("Slot_SpMain_Old.onRollStop", onRollStop, last.get());
        // No wait follows the last column, and a fully locked column adds none.
        if (c < iCol - 1) co_await engine::seconds(stopWait(c));
    }
    slotold::call("Slot_SpMain_Old.onAllStop", onAllStop, last.get());
    // No cell was started, so none will settle: end the spin the way a settled one does.
    if (!stopRoller) invoke("_callAllRollOver", rollerDelayAfterStop);
}

// Positions marked 1 in iNewShows take their final result; the rest keep their target. It must run
// before the cells stop, since stopRoll reads iTargetResults.
void Slot_SpMain_Old::utTargetResults() {
    for (size_t p = 0; p < iNewShows.size() && p < iTargetResults.size(); ++p)
        if (iNewShows[p] == 1) iTargetResults[p] = valueOr(iFinalResults, static_cast<int64_t>(p), iTargetResults[p]);
}

void Slot_SpMain_Old::startRoll(Slot_SpRoller_Old* cell) {
    if (cell) cell->startRoll();
}

void Slot_SpMain_Old::stopRoll(Slot_SpRoller_Old* cell) {
    if (!cell) return;
    int32_t id = valueOr(iTargetResults, cell->iPos, -1);
    // A stored -1 and a missing entry look the same in id; the size check tells them apart. A
    // stored negative id is passed on, while a missing one falls back to the icon now in the cell,
    // or to 0.
    if (id < 0 && static_cast<size_t>(cell->iPos) >= iTargetResults.size()) {
        LogManager::getInst()->LogError("Slot_SpMain_Old.stopRoll: no target for cell " + std::to_string(cell->iPos));
        Slot_SpIcon_Old* shown = cell->getGridFromBottom(1);
        id = shown ? shown->getGridId() : 0;
    }
    cell->stopRoll(id);
}

void Slot_SpMain_Old::_notifyPreGridOver(Slot_SpRoller_Old* cell) {
    slotold::call("Slot_SpMain_Old.onPreGridOver", onPreGridOver, cell);
}

void Slot_SpMain_Old::_notifyGridOver(Slot_SpRoller_Old* cell) {
    if (!cell) return;
    // A handler may destroy the cell; the Ref then turns null and the later steps are skipped.
    engine::Ref<Slot_SpRoller_Old> self(cell);
    slotold::call("Slot_SpMain_Old.onGridOver", onGridOver, cell);
    const int32_t c = cell->colIndex;
    if (self && c >= 0 && static_cast<size_t>(c) < stopRollers.size() && stopRollers[static_cast<size_t>(c)].get() == cell)
        slotold::call("Slot_SpMain_Old.onRollOver", onRollOver, cell);
    if (self && stopRoller.get() == cell) invoke("_callAllRollOver", rollerDelayAfterStop);
}

void Slot_SpMain_Old::_callRollBaseTime() {
    ++natureStopState;
    slotold::call("Slot_SpMain_Old.onRollBaseTime", onRollBaseTime);
}

void Slot_SpMain_Old::_callAllRollOver() {
    // The status and the locks are updated before the callback, so a handler can start the next
    // spin at once with the new locks in force.
    slotStatus = Slot_SpMainStatus_Old::Idle;
    for (size_t p = 0; p < iGridValids.size(); ++p)
        iGridValids[p] = valueOr(iItemValids, valueOr(iTargetResults, static_cast<int64_t>(p), -1), 0);
    slotold::call("Slot_SpMain_Old.onAllRollOver", onAllRollOver, this);
}

// ---- cells and icons ----

Slot_SpIcon_Old* Slot_SpMain_Old::getItem(int32_t pos) const {
    if (pos < 0 || iRow <= 0) return nullptr;
    Slot_SpRoller_Old* cell = cellAt(getColIndex(pos), getRowIndex(pos));
    // Order 1 is the icon standing in the cell; 0 lies below it and 2 above.
    return cell ? cell->getGridFromBottom(1) : nullptr;
}

void Slot_SpMain_Old::setGridId(const SlotIntArray& result) {
    for (size_t p = 0; p < result.size(); ++p)
        if (Slot_SpIcon_Old* icon = getItem(static_cast<int32_t>(p))) icon->setGridId(result[p], false);
}

void Slot_SpMain_Old::changeGridId(int32_t pos, int32_t id) {
    if (pos < 0) return;
    // Written to all three arrays, because the next start copies the targets into the current
    // results and utTargetResults copies final results into the targets; an old id left in one of
    // them could come back.
    for (SlotIntArray* a : {&iCurrentResults, &iTargetResults, &iFinalResults})
        if (static_cast<size_t>(pos) < a->size()) (*a)[static_cast<size_t>(pos)] = id;
    if (Slot_SpIcon_Old* icon = getItem(pos)) icon->setGridId(id, false);
}

std::shared_ptr<engine::Sprite> Slot_SpMain_Old::getGridSprite(int32_t iconId, bool special) const {
    if (iconId < 0 || iconId >= MAX_ICON_COUNT) {
        LogManager::getInst()->LogError("Slot_SpMain_Old.getGridSprite: no icon id " + std::to_string(iconId));
        return nullptr;
    }
    const auto i = static_cast<size_t>(iconId);
    // An item without a special sprite falls back to its normal one, which may itself be null if
    // none was set.
    if (special && m_pIconSpSprites[i]) return m_pIconSpSprites[i];
    return m_pIconSprites[i];
}

engine::Vector2 Slot_SpMain_Old::getSpriteSize(int32_t iconId) const {
    std::shared_ptr<engine::Sprite> s = getGridSprite(iconId, false);
    return s ? engine::Vector2{s->rect().width, s->rect().height} : engine::Vector2{};
}

int32_t Slot_SpMain_Old::randGridId(int32_t colIndex) const {
    if (colIndex < 0 || static_cast<size_t>(colIndex) >= iItemIdPools.size() ||
        iItemIdPools[static_cast<size_t>(colIndex)].empty()) {
        LogManager::getInst()->LogError("Slot_SpMain_Old.randGridId: no id pool for column " + std::to_string(colIndex));
        return 0;
    }
    const SlotIntArray& pool = iItemIdPools[static_cast<size_t>(colIndex)];
    // The upper bound is exclusive, so the draw is a valid index; an id listed twice in the pool
    // gets two chances.
    return pool[static_cast<size_t>(Slot_Main_Old::random().next(0, static_cast<int>(pool.size())))];
}

bool Slot_SpMain_Old::getRandSpSprite(int32_t itemId) const {
    // Drawn before the item is checked, so a rejected item uses up a random number too. A rate of
    // 30 succeeds for draws 0 to 29.
    const int draw = Slot_Main_Old::random().next(0, 100);
    if (itemId < 0 || itemId >= MAX_ICON_COUNT || static_cast<size_t>(itemId) >= iRandSpSpriteRates.size()) {
        LogManager::getInst()->LogError("Slot_SpMain_Old.getRandSpSprite: no rate for item " + std::to_string(itemId));
        return false;
    }
    // A rate is a percentage: 0 never, 100 always.
    return draw < iRandSpSpriteRates[static_cast<size_t>(itemId)];
}

engine::Vector3 Slot_SpMain_Old::getItemCenterPoint(int32_t /*ipos*/) {
    engine::RectTransform* rt = rtPoint.get();
    if (!rt) return {};
    rt->setAnchoredPosition({iGridWidth * 0.5f, iGridHeight * 0.5f});
    return rt->position();
}
