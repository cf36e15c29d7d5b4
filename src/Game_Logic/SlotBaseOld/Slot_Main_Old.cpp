/*
 * Runs a spin as a status machine: start goes from Idle to Starting, startRollTask ends in
 * Running, stop leads to Stopping or FastStopping, and the end of the last reel brings Idle back
 * after a delay. init comes first, since the counts it takes from the evaluator size the arrays
 * that the spin, strip and full-size item code index later. A result travels as one flat array; to
 * stop, a reel gets the whole array plus the index of its first cell. Scripts hear of the steps
 * through slotold, so a missing or failing callback does not halt the spin.
 */
#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game_Logic/Base/Bs_FileHelper.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/text/DateTime.h"

const char* Slot_MainStatus_Old::name(int32_t status) {
    switch (status) {
        case Idle: return "Idle";
        case Starting: return "Starting";
        case Running: return "Running";
        case Stopping: return "Stopping";
        case FastStopping: return "FastStopping";
        default: return "Unknown";
    }
}

// One generator serves every caller. It is created on first use with seed 0, so the draws repeat
// from run to run until setRandomSeed replaces it.
engine::SeededRandom& Slot_Main_Old::random() {
    static engine::SeededRandom r(0);
    return r;
}

void Slot_Main_Old::setRandomSeed(int32_t seed) { random() = engine::SeededRandom(seed); }

// The sprite table has its full size from the start, so setting and reading need only a range
// check on the id, and an entry not yet set reads as null.
Slot_Main_Old::Slot_Main_Old() : m_sprIcons(MAX_ICON_COUNT) {}
Slot_Main_Old::Slot_Main_Old(const Slot_Main_Old& other) = default;

// Null also stands for a column whose reel could not be created, so callers test the result even
// for an index in range.
Slot_Roller_Old* Slot_Main_Old::roller(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < rollers.size() ? rollers[static_cast<size_t>(index)].get() : nullptr;
}

int32_t Slot_Main_Old::resultRows() const {
    const Slot_PrizeMain_Old* p = slotPrizeMain.get();
    return p ? p->m_iRowCount : gridInRoller;
}

// ---- set-up ----

void Slot_Main_Old::init(Slot_PrizeMain_Old* prizeMain, engine::SceneObject* rollerRes, engine::SceneObject* gridRes) {
    // A flag already at 0 or more is kept; only a negative one takes the shared switch. Both
    // defaults are settled before the loop below, because each reel's init is handed this grid.
    if (fastStopFlag < 0) fastStopFlag = FAST_STOP_FLAG;
    if (iExtraGridNum == 0) iExtraGridNum = 2;
    slotPrizeMain = prizeMain;
    if (prizeMain) {
        rollerCount = prizeMain->m_iColCount;
        gridInRoller = prizeMain->m_iRowCount;
        gridIdCount = prizeMain->m_iItemCount;
    }
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    slotStatus = Slot_MainStatus_Old::Idle;
    if (!grayMaterial) grayMaterial = std::make_shared<engine::Material>("CustomUI/SlotGray");
    if (!alphaMaterial) alphaMaterial = std::make_shared<engine::Material>("Custom/SimpleAlpha");
    const auto count = static_cast<size_t>(std::max(rollerCount, 0));
    rollers.assign(count, {});
    iControlVisibles = SlotIntArray(std::vector<int32_t>(count, 1));
    for (int32_t i = 0; i < rollerCount; ++i) {
        Slot_Roller_Old* r = createRoller(rollerRes, gridRes, i);
        // The reel is stored before its init runs, so roller(i) already finds it from there. A
        // null reel keeps its slot, so the columns after it keep their index.
        rollers[static_cast<size_t>(i)] = r;
        if (r) r->init(this, gridRes, i);
    }
    // A zero-size child at the bottom-left corner. getItemCenterPoint moves it about and reads its
    // position, leaving the conversion of coordinates to the transform.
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
    // The number of steps from start speed to running speed, rounded up: from 10 to 30 by 6 is 20
    // / 6 = 3.33, so 4 steps. With no increment the count is -1 and the start speed becomes the
    // running speed.
    if (rollSpdUp != 0) {
        rollSpdUpCount = static_cast<int32_t>(std::ceil((rollMoveSpd - rollStartSpd) / rollSpdUp));
    } else {
        rollSpdUpCount = -1;
        rollStartSpd = rollMoveSpd;
    }
    // These resets mean that otherSetting and setHideIconEffId must be called after init, or their
    // values are lost.
    emptyIconId = -1;
    empty777IconId = -1;
    bUseSelfPivot = false;
    bHideIconEff = false;
}

void Slot_Main_Old::initPos() {
    for (auto& r : rollers)
        if (r) r->initPos();
}

Slot_Roller_Old* Slot_Main_Old::createRoller(engine::SceneObject* rollerRes, engine::SceneObject* /*gridRes*/,
                                             int32_t index) {
    // A child already named roll_0, roll_1 and so on serves as the reel's object; only without one
    // is the template copied.
    if (engine::Transform* child = transform()->find("roll_" + std::to_string(index)))
        return child->sceneObject()->add<Slot_Roller_Old>();
    if (!rollerRes) {
        LogManager::getInst()->LogError("Slot_Main_Old.createRoller: no reel template");
        return nullptr;
    }
    return engine::instantiate(*rollerRes, transform(), false)->add<Slot_Roller_Old>();
}

void Slot_Main_Old::initGridId(const SlotIntArray& result) {
    if (iMaxShowCounts.empty())
        iMaxShowCounts = SlotIntTable(std::vector<SlotIntArray>(static_cast<size_t>(std::max(rollerCount, 0))));
    for (auto& r : rollers)
        if (r) r->initRollResult(result);
    if (result.empty()) return;
    const int32_t rows = resultRows();
    if (rows <= 0) return;
    for (int32_t c = 0; c < rollerCount; ++c) {
        Slot_Roller_Old* r = roller(c);
        if (!r) continue;
        for (int32_t j = 0; j < r->m_iGridCount; ++j) {
            // Slot j takes row j - 1, wrapped; adding rows before the modulo keeps j = 0 from
            // going negative. With 3 rows, j = 0 to 4 gives rows 2, 0, 1, 2, 0, so the icon above
            // the top repeats the bottom row and the one below repeats the top row.
            const int64_t cell = static_cast<int64_t>(c) * rows + (j + rows - 1) % rows;
            Slot_Icon_Old* icon = r->getGridFromTop(j - 1);
            if (!icon) continue;
            if (cell < 0 || static_cast<size_t>(cell) >= result.size()) {
                LogManager::getInst()->LogError("Slot_Main_Old.initGridId: result has no cell " + std::to_string(cell));
                continue;
            }
            icon->setGridId(result[static_cast<size_t>(cell)]);
        }
    }
}

// ---- spin ----

void Slot_Main_Old::start() {
    if (slotStatus != Slot_MainStatus_Old::Idle) {
        LogManager::getInst()->LogError(std::string("start roll with status = ") + Slot_MainStatus_Old::name(slotStatus) +
                                        " is disabled.");
        return;
    }
    // This spin works on its own copy of the waits, so changing one during the spin leaves the
    // configured rollStopInterval as it was.
    realStopInterval = engine::Array<float>(rollStopInterval.vec());
    scatterSoundMark = SlotIntArray(static_cast<size_t>(std::max(rollerCount, 0)));
    natureStopState = 0;
    invoke("_callRollBaseTime", rollBaseTime);
    stopTask(m_stopTask);
    // Set before the task starts, because the task itself moves the status on to Running and a
    // later write here could undo that.
    slotStatus = Slot_MainStatus_Old::Starting;
    m_startTask = startTask(startRollTask());
}

engine::Task Slot_Main_Old::startRollTask() {
    for (int32_t i = 0; i < rollerCount; ++i) {
        if (_bUseLoopRollGroup) {
            // A negative game type becomes a huge size_t and fails the bound check below. Each
            // spin draws a new start position in the strip: 0 to 19 for a strip of 20 ids, and 0
            // for an empty one.
            const auto g = static_cast<size_t>(_iGameType);
            if (g < _iLoopCounts.size() && static_cast<size_t>(i) < _iLoopCounts[g].size()) {
                const int32_t len = _iLoopCounts[g][static_cast<size_t>(i)];
                _iLoopIndexs[g][static_cast<size_t>(i)] = len > 0 ? random().next(0, len) : 0;
            }
        }
        // The fixed reel skips its start, its callback and the wait after it, though its strip
        // position has already been redrawn.
        if (iFixedRollIndex >= 0 && iFixedRollIndex == i) continue;
        if (Slot_Roller_Old* r = roller(i)) {
            r->startRoll();
            slotold::call("Slot_Main_Old.onOneRollStart", onOneRollStart, r);
        }
        if (i < rollerCount - 1 && rollStartInterval > 0.001f) co_await engine::seconds(rollStartInterval);
    }
    // Before this point stop() only logs an error, since it accepts Running or, for a fast stop,
    // Stopping.
    slotStatus = Slot_MainStatus_Old::Running;
    slotold::call("Slot_Main_Old.onAllRollStart", onAllRollStart, this);
}

void Slot_Main_Old::_callRollBaseTime() {
    // Reached only if no stop came within rollBaseTime, because stop cancels the delayed call and
    // sets the state back to 0.
    ++natureStopState;
    slotold::call("Slot_Main_Old.onRollBaseTime", onRollBaseTime);
}

void Slot_Main_Old::stop(const SlotIntArray& result, bool bFast) {
    // Stored first, because setRollerSiblingIndex and the stop task read iResult and not the
    // parameter.
    iResult = result;
    setRollerSiblingIndex();
    cancelInvoke("_callRollBaseTime");
    natureStopState = 0;
    fastStop = bFast;
    // A fast stop may overtake an ordinary one. The old task is ended and the new one begins again
    // at column 0, so a reel already told to stop gets a second stop call in the same spin.
    if (slotStatus == Slot_MainStatus_Old::Stopping && bFast) {
        stopTask(m_stopTask);
        slotStatus = Slot_MainStatus_Old::FastStopping;
        m_stopTask = startTask(stopRollTask());
    } else if (slotStatus == Slot_MainStatus_Old::Running) {
        stopTask(m_startTask);
        slotStatus = fastStop ? Slot_MainStatus_Old::FastStopping : Slot_MainStatus_Old::Stopping;
        m_stopTask = startTask(stopRollTask());
    } else {
        LogManager::getInst()->LogError(std::string("stop roll with status = ") + Slot_MainStatus_Old::name(slotStatus) +
                                        " is disabled.");
    }
}

engine::Task Slot_Main_Old::stopRollTask() {
    const int32_t R = gridInRoller;
    for (int32_t i = 0; i < rollerCount; ++i) {
        if (Slot_Roller_Old* r = roller(i)) {
            // The quick path needs both the grid's flag and this request. With the flag off, a
            // fast stop still uses stopRoll, only without waits between reels. Column i begins at
            // cell i * R: with 3 rows, column 2 begins at 6.
            if (fastStopFlag == 1 && fastStop)
                r->fastStop(iResult, i * R);
            else
                r->stopRoll(iResult, i * R);
            slotold::call("Slot_Main_Old.onOneRollStop", onOneRollStop, r);
        }
        // Each wait is read when its turn comes, so onOneRollStop can still change
        // realStopInterval for this reel or a later one. The task never sets Idle; that is left to
        // _callAllRollOver.
        if (i < rollerCount - 1 && !fastStop) {
            float wait = 0;
            if (static_cast<size_t>(i) < realStopInterval.size())
                wait = realStopInterval[static_cast<size_t>(i)];
            else
                LogManager::getInst()->LogError("Slot_Main_Old: realStopInterval has no entry " + std::to_string(i) +
                                                "; no wait");
            co_await engine::seconds(wait);
        }
    }
}

void Slot_Main_Old::stopRoll(int32_t rollIndex) {
    // Stops a single reel with the stored result, without touching the status or calling
    // onOneRollStop.
    if (Slot_Roller_Old* r = roller(rollIndex)) r->stopRoll(iResult, rollIndex * gridInRoller);
}

void Slot_Main_Old::preCheckResult() {
    for (int32_t i = 0; i < rollerCount; ++i)
        if (Slot_Roller_Old* r = roller(i)) r->preCheckResult(iResult, i * gridInRoller);
}

void Slot_Main_Old::_notifyRollReBound(Slot_Roller_Old* roll) {
    slotold::call("Slot_Main_Old.onOneRollReBound", onOneRollReBound, roll);
}

void Slot_Main_Old::_notifyRollOver(Slot_Roller_Old* roll) {
    slotold::ask<float>("Slot_Main_Old.onOneRollOver", onOneRollOver, 0.0f, roll);
    // The callback's answer is not used. The spin's end hangs on the reel with the highest index
    // alone: with 5 reels, only rollIndex 4 schedules _callAllRollOver.
    if (roll && static_cast<size_t>(roll->rollIndex) + 1 == rollers.size()) invoke("_callAllRollOver", rollerDelayAfterStop);
}

void Slot_Main_Old::_callAllRollOver() {
    // Idle is set before the callback, so a script may call start() from inside onAllRollOver.
    slotStatus = Slot_MainStatus_Old::Idle;
    slotold::call("Slot_Main_Old.onAllRollOver", onAllRollOver, this);
    bLastRoundHaveFullItems = bHaveFullItems;
    if (!sendLogFlag) return;
    // One log goes out per raised sendLogFlag: the ids the reels showed, an underscore, then the
    // ids they should have shown. The flag is cleared afterwards, so the next round logs only if
    // it is raised again.
    std::string shown, expected;
    for (auto& r : rollers) {
        if (!r) continue;
        shown += r->showIds;
        expected += r->resultIds;
    }
    if (HallServices::sendEventLog)
        HallServices::sendEventLog(AppInfo::iGameId, 316, shown + "_" + expected);
    else
        Lb_EventLog::sendEventLog(AppInfo::iGameId, 316, shown + "_" + expected);
    sendLogFlag = false;
#ifndef NDEBUG
    if (isActiveAndEnabled()) startTask(takePicture());
#endif
}

engine::Task Slot_Main_Old::takePicture() {
#ifndef NDEBUG
    co_await engine::endOfFrame();
    const std::string name =
        "img" + engine::DateTime::fromTicks(engine::WallClock::localTicks()).toString("yyyyMMddHHmmss") + ".jpg";
    // App-private storage: the screen may show the player's balance.
    const std::string path = (engine::Platform::current().app.persistentFolder() / "error_pics" / name).string();
    Bs_FileHelper::CreateFolder(path);
    engine::SceneObject* camObj = engine::SceneObject::find("uiroot/camera");
    engine::Camera* cam = camObj ? camObj->get<engine::Camera>() : nullptr;
    if (!cam) co_return;
    std::vector<engine::Camera*> cams{cam};
    const auto& screen = engine::Platform::current().screen;
    auto picture = Bs_Tools::TakePicture(&cams, screen.width(), screen.height(), 3);
    co_await engine::seconds(0.05f);
    if (picture) Bs_FileHelper::SavePicture(path, picture);
#else
    // Without the debug body, this statement is what keeps the function a coroutine that can
    // return a Task.
    co_return;
#endif
}

// ---- icons and cells ----

void Slot_Main_Old::setGridId(const SlotIntArray& result) {
    for (int32_t i = 0; i < rollerCount; ++i)
        if (Slot_Roller_Old* r = roller(i)) r->setGridId(result, i * gridInRoller);
}

void Slot_Main_Old::changeGridId(int32_t pos, int32_t id) {
    // Division truncates towards zero, so with 3 rows position -1 would become column 0, row -1,
    // the icon above the top. Position 7 is column 2, row 1.
    if (pos < 0) return;
    if (Slot_Roller_Old* r = roller(getColIndex(pos))) r->changeGridId(getRowIndex(pos), id);
}

Slot_Icon_Old* Slot_Main_Old::getItem(int32_t ipos) const {
    if (ipos < 0) return nullptr;
    Slot_Roller_Old* r = roller(getColIndex(ipos));
    return r ? r->getGridFromTop(getRowIndex(ipos)) : nullptr;
}

engine::Ref<Slot_Icon_Old> Slot_Main_Old::getItemByResult(int32_t ipos) const {
    if (ipos < 0) return {};
    Slot_Roller_Old* r = roller(getColIndex(ipos));
    // Looks the icon up through the reel's result data, where getItem counts icons from the top.
    // No data for that row gives an empty reference.
    auto d = r ? r->getGridByResultDatas(getRowIndex(ipos)) : nullptr;
    return d ? d->grid : engine::Ref<Slot_Icon_Old>();
}

engine::Vector3 Slot_Main_Old::getItemCenterPoint(int32_t ipos) const {
    const int32_t rows = resultRows();
    if (rows <= 0 || !rtPoint) return {};
    const int32_t c = ipos / rows, r = ipos % rows;
    // Moves the shared point to the middle of the cell, with row 0 highest. With offset (10, 20),
    // column step 100, width 80, row step 50 and 3 rows, position 4 is column 1, row 1: x = 10 +
    // 100 + 40 = 150, y = 20 + 50 * 1.5 = 95.
    rtPoint->setAnchoredPosition(
        {rollerOffsetLB.x + rollerSizeAndInterval.x * static_cast<float>(c) + rollerSizeAndInterval.width / 2,
         rollerOffsetLB.y + gridInterval * (static_cast<float>(gridInRoller) - 0.5f - static_cast<float>(r))});
    return rtPoint->position();
}

void Slot_Main_Old::setAllGridImgVisible(bool visible) {
    for (auto& r : rollers)
        if (r) r->setAllGridImgVisible(visible);
}

void Slot_Main_Old::foreachAllGrids(const engine::lua::Callback<void(Slot_Icon_Old*)>& callback) {
    for (auto& r : rollers) {
        if (!r) continue;
        // This walks all of the reel's icons, including those outside the visible rows. The
        // callback must not add or remove icons while the loop runs.
        for (auto& icon : r->icons) slotold::call("Slot_Main_Old.foreachAllGrids", callback, icon.get());
    }
}

void Slot_Main_Old::foreachShowGrids(const engine::lua::Callback<void(Slot_Icon_Old*)>& callback) {
    for (auto& r : rollers) {
        if (!r) continue;
        for (int32_t k = 0; k < gridInRoller - 1; ++k)
            slotold::call("Slot_Main_Old.foreachShowGrids", callback, r->getGridFromTop(k));
    }
}

// ---- sprites and full-size items ----

void Slot_Main_Old::setGridSprite(int32_t iconId, const std::shared_ptr<engine::Sprite>& sprite) {
    if (iconId < 0 || iconId >= MAX_ICON_COUNT) {
        LogManager::getInst()->LogError("setIconImage error iconId=" + std::to_string(iconId));
        return;
    }
    m_sprIcons[static_cast<size_t>(iconId)] = sprite;
}

std::shared_ptr<engine::Sprite> Slot_Main_Old::getGridSprite(int32_t iconId) const {
    // Full-size items are looked up first, so their sprite wins over a table entry with the same
    // id, and their ids may lie beyond the table.
    const int32_t f = getFullItemIndex(iconId);
    if (f >= 0 && static_cast<size_t>(f) < fullItemSprites.size()) return fullItemSprites[static_cast<size_t>(f)];
    if (iconId < 0 || iconId >= MAX_ICON_COUNT) {
        LogManager::getInst()->LogError("Slot_Main_Old.getGridSprite: no icon id " + std::to_string(iconId));
        return nullptr;
    }
    return m_sprIcons[static_cast<size_t>(iconId)];
}

engine::Vector2 Slot_Main_Old::getSpriteSize(int32_t iconId) const {
    // Reads the ordinary table only; a full-size item's sprite does not count here. An unknown or
    // unset id gives a zero size.
    if (iconId < 0 || iconId >= MAX_ICON_COUNT || !m_sprIcons[static_cast<size_t>(iconId)]) return {};
    const auto& r = m_sprIcons[static_cast<size_t>(iconId)]->rect();
    return {r.width, r.height};
}

void Slot_Main_Old::addFullItem(int32_t itemId, const std::shared_ptr<engine::Sprite>& sprite, int32_t gridCount) {
    // Sized by gridIdCount on the first call, so init must have run for the item's row count to
    // find a place.
    if (fullItemGridCounts.empty()) fullItemGridCounts = SlotIntArray(static_cast<size_t>(std::max(gridIdCount, 0)));
    auto& ids = fullItemIds.vec();
    // fullItemIds and fullItemSprites run in parallel, so both lose the entry at the same index.
    // Adding an id again replaces it and moves it to the end: {7, 9} plus 7 gives {9, 7}.
    if (auto it = std::find(ids.begin(), ids.end(), itemId); it != ids.end()) {
        const auto k = static_cast<size_t>(it - ids.begin());
        ids.erase(it);
        if (k < fullItemSprites.size()) fullItemSprites.vec().erase(fullItemSprites.vec().begin() + static_cast<long>(k));
    }
    ids.push_back(itemId);
    fullItemSprites.push_back(sprite);
    if (itemId >= 0 && static_cast<size_t>(itemId) < fullItemGridCounts.size())
        fullItemGridCounts[static_cast<size_t>(itemId)] = gridCount;
    else
        LogManager::getInst()->LogError("Slot_Main_Old.addFullItem: no item id " + std::to_string(itemId));
    bHaveFullItems = true;
}

void Slot_Main_Old::removeFullItem(int32_t itemId) {
    auto& ids = fullItemIds.vec();
    if (auto it = std::find(ids.begin(), ids.end(), itemId); it != ids.end()) {
        const auto k = static_cast<size_t>(it - ids.begin());
        ids.erase(it);
        if (k < fullItemSprites.size()) fullItemSprites.vec().erase(fullItemSprites.vec().begin() + static_cast<long>(k));
    }
    // Kept in step with the list, because getFullItemIndex trusts this flag and skips the search
    // when it is false.
    bHaveFullItems = !ids.empty();
}

int32_t Slot_Main_Old::getFullItemIndex(int32_t itemId) const {
    if (!bHaveFullItems) return -1;
    const auto& ids = fullItemIds.vec();
    auto it = std::find(ids.begin(), ids.end(), itemId);
    return it == ids.end() ? -1 : static_cast<int32_t>(it - ids.begin());
}

int32_t Slot_Main_Old::fullItemRows(int32_t id) const {
    if (id >= 0 && static_cast<size_t>(id) < fullItemGridCounts.size()) return fullItemGridCounts[static_cast<size_t>(id)];
    return 1;
}

// ---- other settings ----

void Slot_Main_Old::setLoopRollGroups(const SlotIntTables& groups) {
    // An empty argument only switches the strips off; the stored groups stay but are no longer
    // drawn from.
    if (groups.empty()) {
        _bUseLoopRollGroup = false;
        return;
    }
    iLoopRollGroups = groups;
    _bUseLoopRollGroup = true;
    std::vector<SlotIntArray> counts, indexes;
    for (const SlotIntTable& g : groups) {
        // One length per reel, so init must have set rollerCount. A reel the group does not cover
        // keeps length 0.
        SlotIntArray len(static_cast<size_t>(std::max(rollerCount, 0)));
        for (size_t c = 0; c < len.size() && c < g.size(); ++c) len[c] = static_cast<int32_t>(g[c].size());
        counts.push_back(len);
        indexes.push_back(SlotIntArray(len.size()));
    }
    _iLoopCounts = SlotIntTable(counts);
    _iLoopIndexs = SlotIntTable(indexes);
}

int32_t Slot_Main_Old::randGridId(int32_t rollIndex, int32_t param) {
    const auto col = static_cast<size_t>(rollIndex);
    const SlotIntArray pool = col < iItemIdPools.size() ? iItemIdPools[col] : SlotIntArray();
    auto fromStrip = [&]() -> int32_t {
        const auto g = static_cast<size_t>(_iGameType);
        // The position table is checked by column but not by group, so iLoopRollGroups has to be
        // filled through setLoopRollGroups, which builds both with the same groups. The empty test
        // also guards the clamp and modulo below.
        if (g >= iLoopRollGroups.size() || col >= iLoopRollGroups[g].size() || col >= _iLoopIndexs[g].size() ||
            iLoopRollGroups[g][col].empty()) {
            LogManager::getInst()->LogError("Slot_Main_Old.randGridId: no strip for reel " + std::to_string(rollIndex));
            return 0;
        }
        const SlotIntArray& strip = iLoopRollGroups[g][col];
        const int32_t len = static_cast<int32_t>(strip.size());
        const int32_t k = std::clamp(_iLoopIndexs[g][col], 0, len - 1);
        // Successive calls walk the strip in order and wrap: with 5 ids, position 4 is followed by
        // 0.
        _iLoopIndexs[g][col] = (k + 1) % len;
        return strip[static_cast<size_t>(k)];
    };
    if (bUseSpecialResult) _iParam = param % 2;
    // With special results on, an even param bypasses the strip and takes the pool's last entry;
    // an odd one uses the strip if there is one.
    if (_bUseLoopRollGroup && !(bUseSpecialResult && param % 2 == 0)) return fromStrip();
    if (pool.empty()) {
        LogManager::getInst()->LogError("Slot_Main_Old.randGridId: reel " + std::to_string(rollIndex) + " has no pool");
        return 0;
    }
    const int32_t n = static_cast<int32_t>(pool.size());
    if (!bUseSpecialResult) return pool[static_cast<size_t>(random().next(0, n))];
    if (param % 2 == 0) return pool[static_cast<size_t>(n - 1)];
    // An odd param draws from all but the last entry: pool {4, 7, 9, 0} gives 4, 7 or 9, and an
    // even one gives 0. A pool of one has to keep its only entry, or the range would be empty.
    return pool[static_cast<size_t>(random().next(0, n == 1 ? 1 : n - 1))];
}

void Slot_Main_Old::otherSetting(int32_t id, bool bUsePivot, float selfPivot) {
    emptyIconId = id;
    bUseSelfPivot = bUsePivot;
    fPivotValue = selfPivot;
}

void Slot_Main_Old::setHideIconEffId(bool bHide, int32_t count, const SlotIntArray& arrId) {
    bHideIconEff = bHide;
    if (!bHide) return;
    // The count is held to the ids really passed: 5 with 3 ids takes 3, and a negative count takes
    // none. Turning the option off leaves the old list in place.
    const size_t n = static_cast<size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(arrId.size())));
    iHideIconEffId = SlotIntArray(std::vector<int32_t>(arrId.vec().begin(), arrId.vec().begin() + static_cast<long>(n)));
}

int32_t Slot_Main_Old::layerOf(int32_t id) const {
    if (id >= 0 && id < gridIdCount && static_cast<size_t>(id) < iconLayers.size()) return iconLayers[static_cast<size_t>(id)];
    return 0;
}

void Slot_Main_Old::setRollerSiblingIndex() {
    if (iconLayers.empty()) return;
    const int32_t R = gridInRoller;
    // 100 marks "no value yet" both here and in b, so real layers must stay below it.
    int32_t prev = 100;
    for (int32_t i = 0; i < rollerCount; ++i) {
        const int32_t c = layerFromSide != 0 ? rollerCount - 1 - i : i;
        int32_t b = 100;
        for (int32_t r = 0; r < R; ++r) {
            const int64_t cell = static_cast<int64_t>(c) * R + r;
            const int32_t id = cell < static_cast<int64_t>(iResult.size()) ? iResult[static_cast<size_t>(cell)] : -1;
            const int32_t layer = layerOf(id);
            // A column counts with its highest layer. Cells without a result, or ids without a
            // layer, count as 0.
            if (b < layer || b == 100) b = layer;
        }
        if (Slot_Roller_Old* reel = roller(c)) {
            // Each reel is compared with the one before it only, so this is no full sort. Layers
            // 0, 2, 1 put column 0 first, column 1 last, then column 2 first: the order is 2, 0,
            // 1. Equal layers keep the order of the walk.
            if (prev != 100 && b >= prev)
                reel->transform()->setAsLastSibling();
            else
                reel->transform()->setAsFirstSibling();
        }
        prev = b;
    }
}
