// The spin cycle of the reel controller: status, start and stop passes, fast
// stop, timers and the callbacks in their order.
#include "Game_Logic/SlotBase/Slot_Main.h"

#include <algorithm>
#include <set>

#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"

// Used for log text; a value outside the enum gives "Unknown".
const char* slotMainStatusName(Slot_MainStatus s) {
    switch (s) {
        case Slot_MainStatus::Idle: return "Idle";
        case Slot_MainStatus::Starting: return "Starting";
        case Slot_MainStatus::Running: return "Running";
        case Slot_MainStatus::Stopping: return "Stopping";
        case Slot_MainStatus::FastStopping: return "FastStopping";
    }
    return "Unknown";
}

Slot_Main::Slot_Main() = default;
Slot_Main::Slot_Main(const Slot_Main& other) = default;

// A nonzero entry takes reel k out of the spin, whatever the list's name suggests. A k beyond the
// list, or the switch being off, leaves the reel in.
bool Slot_Main::skipped(int32_t k) const {
    return bUseRollerValids && k >= 0 && static_cast<size_t>(k) < iRollerValids.size() && iRollerValids[static_cast<size_t>(k)] != 0;
}

// Gives null for a position outside the table, an empty one and a skipped one alike, so the passes
// need a single check. The flat index is column * rollerRow + row: with 3 rows, column 2 row 1 is
// reel 7.
Slot_Roller* Slot_Main::rollerAt(int32_t c, int32_t r) const {
    if (c < 0 || r < 0 || static_cast<size_t>(c) >= rollers.size() || static_cast<size_t>(r) >= rollers[static_cast<size_t>(c)].size())
        return nullptr;
    Slot_Roller* roller = rollers[static_cast<size_t>(c)][static_cast<size_t>(r)].get();
    return roller && !skipped(c * rollerRow + r) ? roller : nullptr;
}

// True for the one reel that stands for its column, the last one startPass started there. This is
// what makes the per-column callbacks fire for one reel instead of for each reel of the column.
bool Slot_Main::isColumnEntry(Slot_Roller* roller) const {
    if (!roller) return false;
    // A negative colIndex turns into a huge size_t and fails the range check below.
    size_t c = static_cast<size_t>(roller->colIndex);
    return c < stopRollers.size() && stopRollers[c].get() == roller;
}

// A list shorter than the number of reels is allowed: the missing intervals count as 0.
float Slot_Main::intervalAt(const engine::Array<float>& list, int32_t k) const {
    if (k < 0 || static_cast<size_t>(k) >= list.size()) return 0.0f;
    return list[static_cast<size_t>(k)];
}

engine::Task Slot_Main::waitWhilePaused() {
    while (_pause) co_await engine::nextFrame();
}

// With bZeroSpaceTurn set, a zero interval returns without waiting, so neighbouring reels can go
// in the same step. Without it even a zero goes through engine::seconds.
engine::Task Slot_Main::waitInterval(float t) {
    if (!CheckWaitRollInterval(t)) co_return;
    co_await engine::seconds(t);
}

// Only for ids handed out by GamePauseHelper; m_iRealStopTimer comes from TimerHelper and is
// dropped there. Resetting the id to -1 makes a second call do nothing.
void Slot_Main::dropTimer(int32_t& id) {
    if (id > 0) Utilities::GamePauseHelper::dropCallback(id);
    id = -1;
}

// The flag holds the passes at their next waitWhilePaused and keeps onUpdate from taking up a
// stop; the reels and the two timers have to be told separately.
void Slot_Main::setPause(bool value) {
    _pause = value;
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->setPause(value); });
    Utilities::TimerHelper::setTimerPause(m_iBaseTimeTimer, value);
    Utilities::TimerHelper::setTimerPause(m_iAllOverTimer, value);
}

// Accepted only in Idle; in any other status it logs an error and leaves the running spin's status
// and tasks alone.
void Slot_Main::start() {
    m_bStopRequest = false;
    if (slotStatus != Slot_MainStatus::Idle) {
        LogManager::getInst()->LogError(std::string("0start roll with status = ") + slotMainStatusName(slotStatus) +
                                        " is disabled.");
        return;
    }
    // Refilled from the configured list at each start, so intervals changed during a spin last for
    // that spin only.
    realStopInterval = engine::Array<float>(rollStopInterval.vec());
    scatterSoundMark = SlotIntArray(static_cast<size_t>(std::max(iCol, 0)));
    if (bStopUseSortTime) {
        // The set sorts the group numbers and drops duplicates: an order of 2, 1, 2, 3 gives the
        // groups 1, 2, 3.
        std::set<int32_t> groups(rollStopOrder.begin(), rollStopOrder.end());
        lstRollStopOrder = engine::Array<int32_t>(std::vector<int32_t>(groups.begin(), groups.end()));
    }
    natureStopState = 0;
    dropTimer(m_iBaseTimeTimer);
    engine::Ref<Slot_Main> self(this);
    // Fires if no stop arrives within rollBaseTime; stop() drops it. The callback reaches the
    // controller through a Ref and does nothing when that gives null.
    m_iBaseTimeTimer = Utilities::GamePauseHelper::addCallback2(
        [self](engine::Value) {
            if (Slot_Main* m = self.get()) {
                // Cleared first, as the timer is spent and RollBaseTime runs script code that may
                // call back into the controller.
                m->m_iBaseTimeTimer = -1;
                ++m->natureStopState;
                m->RollBaseTime();
            }
        },
        rollBaseTime);
    // Passes left over from the previous spin must not go on calling reels during this one.
    stopTask(m_preStopTask);
    stopTask(m_stopTask);
    // Set before the task is started, because startPass itself moves the status on to Running.
    slotStatus = Slot_MainStatus::Starting;
    m_startTask = startTask(startPass());
}

// Walks in roller order and keeps the last reel that is not skipped. The callback comes
// afterwards, so a script can put another reel into stopRoller.
void Slot_Main::SetLastRoller() {
    stopRoller = nullptr;
    eachRoller([&](Slot_Roller* r, int32_t c, int32_t row) {
        if (!skipped(c * rollerRow + row)) stopRoller = r;
    });
    if (onSetLastRoller) onSetLastRoller(this);
}

engine::Task Slot_Main::startPass() {
    const size_t cells = static_cast<size_t>(std::max(iCol * iRow, 0));
    iNewShows = SlotIntArray(cells);
    iFirstShowPos = -1;
    iStartCount = iStopCount = 0;
    stopRollers = engine::Array<engine::Ref<Slot_Roller>>(static_cast<size_t>(std::max(iCol, 0)));
    stopRoller = nullptr;
    // Needed before the first reel moves, because SingleRollRealStart and SingleRollOver compare
    // their reel with stopRoller.
    SetLastRoller();
    const int32_t lastIndex = rollerCol * rollerRow - 1;
    for (int32_t c = 0; c < rollerCol; ++c) {
        co_await waitWhilePaused();
        Slot_Roller* last = nullptr;
        for (int32_t r = 0; r < rollerRow; ++r) {
            Slot_Roller* roller = rollerAt(c, r);
            if (!roller) continue;
            roller->startRoll();
            last = roller;
            SingleRollStart(roller);
            const int32_t k = c * rollerRow + r;
            // There is no wait after the final position: with 5 columns of one row, lastIndex is 4
            // and the waits follow reels 0 to 3.
            if (k < lastIndex) co_await waitInterval(intervalAt(rollStartInterval, k));
        }
        // Null when the whole column was skipped, in which case no reel passes isColumnEntry for
        // it.
        if (static_cast<size_t>(c) < stopRollers.size()) stopRollers[static_cast<size_t>(c)] = last;
        if (last && onOneRollStart) onOneRollStart(last);
        co_await waitWhilePaused();
    }
    // From here on onUpdate takes up a stop; one requested during Starting has been waiting for
    // this.
    slotStatus = Slot_MainStatus::Running;
    AllRollStart();
}

// Only records the request; onUpdate carries it out. The result must be stored before
// setRollerSiblingIndex, which takes its layers from it. fastStop acts at once on a pass already
// under way, as the passes read it before each wait.
void Slot_Main::stop(const SlotIntArray& result, bool bFast) {
    iResult = result;
    setRollerSiblingIndex();
    dropTimer(m_iBaseTimeTimer);
    natureStopState = 0;
    fastStop = bFast;
    m_bStopRequest = true;
}

// Ends a stop pass still in progress first, so that two never run side by side.
void Slot_Main::startStopPass() {
    stopTask(m_stopTask);
    m_stopTask = startTask(bStopUseSortTime ? stopPassSorted() : stopPass());
}

// Takes up a stop in two cases: Running begins the stop, and Stopping with fastStop set speeds up
// one already begun. In any other status the request stays pending.
void Slot_Main::onUpdate() {
    if (_pause || !m_bStopRequest) return;
    if (slotStatus == Slot_MainStatus::Running) {
        m_bStopRequest = false;
        stopTask(m_startTask);
        slotStatus = fastStop ? Slot_MainStatus::FastStopping : Slot_MainStatus::Stopping;
        stopTask(m_preStopTask);
        m_preStopTask = startTask(bStopUseSortTime ? preStopPassSorted() : preStopPass());
        if (m_iRealStopTimer > 0) Utilities::TimerHelper::dropCallback(m_iRealStopTimer);
        engine::Ref<Slot_Main> self(this);
        // The stop pass follows the pre-stop pass by this delay and waits the same intervals. With
        // a delay of 0.2 and a first interval of 0.3, the pre-stop calls for reels 0 and 1 come at
        // about 0 and 0.3, their stops at 0.2 and 0.5. If the timer fires during a pause, the pass
        // it starts waits first.
        m_iRealStopTimer = Utilities::TimerHelper::addCallback2(
            [self](engine::Value) {
                if (Slot_Main* m = self.get()) {
                    m->m_iRealStopTimer = -1;
                    m->startStopPass();
                }
            },
            fPreRollStopInterval);
    } else if (slotStatus == Slot_MainStatus::Stopping && fastStop) {
        // The delay still running is dropped and the stop pass begins again at the first reel, now
        // without intervals.
        m_bStopRequest = false;
        if (m_iRealStopTimer > 0) Utilities::TimerHelper::dropCallback(m_iRealStopTimer);
        m_iRealStopTimer = -1;
        slotStatus = Slot_MainStatus::FastStopping;
        startStopPass();
    }
}

// Same walk and intervals as stopPass, but it only announces: no reel is touched here.
engine::Task Slot_Main::preStopPass() {
    const int32_t lastIndex = rollerCol * rollerRow - 1;
    for (int32_t c = 0; c < rollerCol; ++c) {
        co_await waitWhilePaused();
        Slot_Roller* last = nullptr;
        for (int32_t r = 0; r < rollerRow; ++r) {
            Slot_Roller* roller = rollerAt(c, r);
            if (!roller) continue;
            last = roller;
            if (onPreSingleRollStop) onPreSingleRollStop(roller);
            const int32_t k = c * rollerRow + r;
            // fastStop is read anew for each reel, so a fast stop arriving midway cancels the
            // remaining intervals.
            if (!fastStop && k < lastIndex) co_await waitInterval(intervalAt(realStopInterval, k));
            co_await waitWhilePaused();
        }
        if (last && onPreOneRollStop) onPreOneRollStop(last);
    }
}

// Flag 2 turns a fast stop into a normal one with its own wait count, flag 1 uses the reel's
// fastStop, and with any other flag a fast stop differs only in the skipped intervals. The
// corner-mark result goes in before the reel is told to stop.
void Slot_Main::stopOne(Slot_Roller* roller) {
    SlotIntArray slice = GetRollerResult(roller, iResult);
    if (!iSubResult.empty() && roller->m_bUseCornerMark) roller->setSubResult(roller->GetSubRollerResult(iSubResult));
    if (fastStopFlag == 2) {
        if (fastStop) roller->iWaitGridCount = iWaitGridCount2;
        roller->stopRoll(slice);
    } else if (fastStopFlag == 1 && fastStop) {
        roller->fastStop(slice);
    } else {
        roller->stopRoll(slice);
    }
}

engine::Task Slot_Main::stopPass() {
    const int32_t lastIndex = rollerCol * rollerRow - 1;
    Slot_Roller* last = nullptr;
    for (int32_t c = 0; c < rollerCol; ++c) {
        co_await waitWhilePaused();
        // Reset for each column, so onAllRollStop receives the last reel of the final column, or
        // null if that column was skipped.
        last = nullptr;
        for (int32_t r = 0; r < rollerRow; ++r) {
            Slot_Roller* roller = rollerAt(c, r);
            if (!roller) continue;
            stopOne(roller);
            last = roller;
            if (onSingleRollStop) onSingleRollStop(roller);
            const int32_t k = c * rollerRow + r;
            if (!fastStop && k < lastIndex) co_await waitInterval(intervalAt(realStopInterval, k));
            co_await waitWhilePaused();
        }
        if (last && onOneRollStop) onOneRollStop(last);
    }
    // Means that the reels have been told to stop, not that they stand still; the status returns
    // to Idle later, through SingleRollOver and its timer.
    if (onAllRollStop) onAllRollStop(last);
}

engine::Task Slot_Main::preStopPassSorted() {
    // A local copy, so the loop is not disturbed if the member list changes while the task is
    // suspended.
    const std::vector<int32_t> groups = lstRollStopOrder.vec();
    for (int32_t v : groups) {
        co_await waitWhilePaused();
        int32_t firstK = -1;
        std::vector<Slot_Roller*> lastInColumn(static_cast<size_t>(std::max(rollerCol, 0)), nullptr);
        eachRoller([&](Slot_Roller* roller, int32_t c, int32_t r) {
            const int32_t k = c * rollerRow + r;
            // A reel beyond the end of rollStopOrder belongs to no group and is passed over.
            if (skipped(k) || static_cast<size_t>(k) >= rollStopOrder.size() || rollStopOrder[static_cast<size_t>(k)] != v) return;
            if (firstK < 0) firstK = k;
            if (onPreSingleRollStop) onPreSingleRollStop(roller);
            if (static_cast<size_t>(c) < lastInColumn.size()) lastInColumn[static_cast<size_t>(c)] = roller;
        });
        for (Slot_Roller* last : lastInColumn)
            if (last && onPreOneRollStop) onPreOneRollStop(last);
        // A group waits the interval of its first reel. With the order 1, 2, 1, group 1 holds
        // reels 0 and 2 and waits interval 0; group 2 waits interval 1.
        if (!fastStop) co_await waitInterval(firstK < 0 ? 0.0f : intervalAt(realStopInterval, firstK));
        co_await waitWhilePaused();
    }
}

// Stops whole groups at a time. It reports single reels and the end, but makes no onOneRollStop
// call.
engine::Task Slot_Main::stopPassSorted() {
    const std::vector<int32_t> groups = lstRollStopOrder.vec();
    Slot_Roller* last = nullptr;
    for (int32_t v : groups) {
        co_await waitWhilePaused();
        int32_t firstK = -1;
        last = nullptr;
        // The group is collected before any reel is stopped, because stopping runs script
        // callbacks that should not happen in the middle of eachRoller. Each Ref is checked again
        // before use for the same reason.
        std::vector<engine::Ref<Slot_Roller>> taken;
        eachRoller([&](Slot_Roller* roller, int32_t c, int32_t r) {
            const int32_t k = c * rollerRow + r;
            if (skipped(k) || static_cast<size_t>(k) >= rollStopOrder.size() || rollStopOrder[static_cast<size_t>(k)] != v) return;
            if (firstK < 0) firstK = k;
            taken.emplace_back(roller);
        });
        for (auto& ref : taken) {
            Slot_Roller* roller = ref.get();
            if (!roller) continue;
            stopOne(roller);
            last = roller;
            if (onSingleRollStop) onSingleRollStop(roller);
        }
        if (!fastStop) co_await waitInterval(firstK < 0 ? 0.0f : intervalAt(realStopInterval, firstK));
        co_await waitWhilePaused();
    }
    if (onAllRollStop) onAllRollStop(last);
}

void Slot_Main::onAllOverTimer() {
    m_iAllOverTimer = -1;
    // Idle before the callback, so that a script may call start() from onAllRollOver without being
    // refused.
    slotStatus = Slot_MainStatus::Idle;
    AllRollOver();
    bLastRoundHaveFullItems = bHaveFullItems;
    eachRoller([&](Slot_Roller* r, int32_t c, int32_t row) {
        r->bLastRoundHaveFullItems = bHaveFullItems;
        utRollerValids(r, c * rollerRow + row);
    });
    if (bLogOpen) CheckShowCorrect(iResult, 0, 0);
}

// Orders the reels for drawing, as later siblings are drawn over earlier ones. Each reel takes the
// highest layer among its result icons and goes to the front if that is at least the previous
// reel's, else to the back. Layers 1, 3, 2 for reels 0, 1, 2 give the order 2, 0, 1 from back to
// front.
void Slot_Main::setRollerSiblingIndex() {
    if (iconLayers.empty()) return;
    int32_t prev = 100;
    bool first = true;
    for (int32_t i = 0; i < rollerCol; ++i) {
        // A nonzero layerFromSide walks from the last column: with 5 columns the order is 4, 3, 2,
        // 1, 0.
        int32_t c = layerFromSide != 0 ? iCol - 1 - i : i;
        if (c < 0 || static_cast<size_t>(c) >= rollers.size()) continue;
        for (size_t r = 0; r < rollers[static_cast<size_t>(c)].size(); ++r) {
            Slot_Roller* roller = rollers[static_cast<size_t>(c)][r].get();
            if (!roller) continue;
            SlotIntArray ids = GetRollerResult(roller, iResult);
            // 100 marks a reel without result icons; the reel after it is sent to the back
            // whatever its own layer.
            int32_t layer = ids.empty() ? 100 : 0;
            for (int32_t id : ids) {
                int32_t l = id >= 0 && id < gridIdCount && static_cast<size_t>(id) < iconLayers.size() ? iconLayers[static_cast<size_t>(id)] : 0;
                layer = std::max(layer, l);
            }
            if (first || !(prev != 100 && layer >= prev))
                roller->transform()->setAsFirstSibling();
            else
                roller->transform()->setAsLastSibling();
            first = false;
            prev = layer;
        }
    }
}

// Stops a single reel directly: status, fast-stop choice and the stop callbacks of the passes are
// not involved.
void Slot_Main::stopRoll(int32_t c, int32_t r) {
    Slot_Roller* roller = GetSlotRoller(c, r);
    if (!roller) return;
    if (!iSubResult.empty() && roller->m_bUseCornerMark) roller->setSubResult(roller->GetSubRollerResult(iSubResult));
    roller->stopRoll(GetRollerResult(roller, iResult));
}

// ---- listener ----

void Slot_Main::SingleRollStart(Slot_Roller* roller) {
    if (onSingleRollStart) onSingleRollStart(roller);
}

// Reports from narrow to wide: the reel, then its column, then all reels.
void Slot_Main::SingleRollRealStart(Slot_Roller* roller) {
    if (onSingleRollRealStart) onSingleRollRealStart(roller);
    if (isColumnEntry(roller) && onOneRollRealStart) onOneRollRealStart(roller);
    if (roller == stopRoller.get()) AllRollRealStart();
}

void Slot_Main::SingleRollReBound(Slot_Roller* roller) {
    if (onSingleRollReBound) onSingleRollReBound(roller);
    if (isColumnEntry(roller) && onOneRollReBound) onOneRollReBound(roller);
}

void Slot_Main::OneGridResultShow(Slot_Roller* roller, int32_t index) {
    if (onGridResultShow) onGridResultShow(roller, index);
}

void Slot_Main::SingleRollStartOutBound(Slot_Roller* roller) {
    if (onSingleRollStartOutBound) onSingleRollStartOutBound(roller);
    if (isColumnEntry(roller) && onStartOutBound) onStartOutBound(roller);
}

void Slot_Main::SingleRollOver(Slot_Roller* roller) {
    if (onSingleRollOver) (void)onSingleRollOver(roller);
    if (isColumnEntry(roller) && onOneRollOver) onOneRollOver(roller);
    if (roller != stopRoller.get()) return;
    // If the reel reports again before the delay is over, the delay starts afresh and AllRollOver
    // still comes once.
    dropTimer(m_iAllOverTimer);
    engine::Ref<Slot_Main> self(this);
    m_iAllOverTimer = Utilities::GamePauseHelper::addCallback2(
        [self](engine::Value) {
            if (Slot_Main* m = self.get()) m->onAllOverTimer();
        },
        rollerDelayAfterStop);
}

void Slot_Main::BackRollOver(Slot_Roller* roller) {
    if (onBackSingleRollOver) onBackSingleRollOver(roller);
    if (isColumnEntry(roller) && onBackRollOver) onBackRollOver(roller);
}

int32_t Slot_Main::SetTopId(Slot_Roller* roller) { return onSetTopId ? onSetTopId(roller) : 0; }
int32_t Slot_Main::SetBottomId(Slot_Roller* roller) { return onSetBottomId ? onSetBottomId(roller) : 0; }
void Slot_Main::SetGridInfo(Slot_Icon* icon, int32_t id) {
    if (onSetGridInfo) onSetGridInfo(icon, id);
}
void Slot_Main::SetGridVisible(Slot_Icon* icon, bool visible) {
    if (onSetGridVisible) onSetGridVisible(icon, visible);
}
int32_t Slot_Main::RandGridId(int32_t colIndex, int32_t id) { return onRandGridId ? onRandGridId(colIndex, id) : -1; }
void Slot_Main::SetSubGridInfo(Slot_Icon* icon, int32_t id) {
    if (onSetSubGridInfo) onSetSubGridInfo(icon, id);
}
// Returning the id unchanged tells Slot_Icon::setData to leave the record as it is.
int32_t Slot_Main::SetBallGridInfo(Slot_Icon* icon, int32_t id) { return onSetBallGridInfo ? onSetBallGridInfo(icon, id) : id; }
int32_t Slot_Main::SetLargeExtraId(Slot_Roller* roller, int32_t index) {
    return onSetLargeExtraId ? onSetLargeExtraId(roller, index) : 0;
}
int32_t Slot_Main::SetExtraId(Slot_Roller* roller, int32_t index, int32_t id, int32_t idBelow) {
    return onSetExtraId ? onSetExtraId(roller, index, id, idBelow) : id;
}
