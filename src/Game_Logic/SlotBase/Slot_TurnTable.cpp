/*
 * Moves a highlight around a ring of items and brings it to rest on a chosen one. utTurn counts
 * frames and calls step when the current interval has passed; step advances one item and takes
 * _state from speeding up (0) through steady running (1) to slowing down (2). init has to run
 * first, as it caches the counts used later. A setResult call must follow startRun, which clears
 * the earlier request, or the ring keeps turning in state 1. finish reports the final item through
 * onAllOver after a delay.
 */
#include "Game_Logic/SlotBase/Slot_TurnTable.h"

#include <cmath>
#include <vector>

#include "Game_Logic/SlotBase/Slot_Roller.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
void logError(const std::string& text) { LogManager::getInst()->LogError(text); }
// The % operator keeps the sign of the dividend, so n is added to a negative remainder: -1 on a
// ring of 12 becomes 11. The 64-bit argument lets callers add or subtract before wrapping without
// overflow.
int32_t ringIndex(int64_t v, int32_t n) {
    if (n <= 0) return 0;
    int64_t m = v % n;
    return static_cast<int32_t>(m < 0 ? m + n : m);
}
}  // namespace

// ---- item ----

void Slot_TurnItem::init(Slot_TurnTable* table, int32_t index) {
    turnTable = table;
    gridIndex = index;
    if (engine::Transform* t = transform()->find(table ? table->iconName : std::string()))
        gridIcon = t->sceneObject()->get<engine::Image>();
    // Emptied before the null check, so a repeated init does not collect the same marks twice.
    goMarks = engine::Array<engine::Ref<engine::SceneObject>>();
    if (!table) return;
    for (const std::string& path : table->markNames) {
        if (engine::Transform* t = transform()->find(path)) goMarks.push_back(t->sceneObject());
        else logError("Slot_TurnItem: no mark " + path + " under " + name());
    }
}

void Slot_TurnItem::setMark(bool flag) {
    m_bMark = flag;
    for (auto& m : goMarks)
        if (m) m->setActive(flag);
}

engine::RectTransform* Slot_TurnItem::getRectTransform() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

// ---- turntable ----

void Slot_TurnTable::init() {
    // These counts are snapshots: after changing itemIds, begins or ends, init must run again.
    _itemCount = static_cast<int32_t>(itemIds.size());
    _speedUpCount = static_cast<int32_t>(begins.size());
    _speedDownCount = static_cast<int32_t>(ends.size());
    turnItems = engine::Array<engine::Ref<Slot_TurnItem>>(static_cast<size_t>(_itemCount));
    for (int32_t i = 0; i < _itemCount; ++i) {
        engine::Transform* t = transform()->find("icon" + std::to_string(i));
        if (!t) {
            logError("Slot_TurnTable: no child icon" + std::to_string(i));
            // The slot stays null but still counts as a place on the ring, which is why step tests
            // its items.
            continue;
        }
        auto* item = t->sceneObject()->get<Slot_TurnItem>();
        if (!item) item = t->sceneObject()->add<Slot_TurnItem>();
        item->init(this, i);
        item->setGridId(itemIds[static_cast<size_t>(i)]);
        turnItems[static_cast<size_t>(i)] = item;
    }
}

Slot_TurnItem* Slot_TurnTable::itemAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= turnItems.size()) return nullptr;
    return turnItems[static_cast<size_t>(index)].get();
}

void Slot_TurnTable::startRun() {
    if (begins.empty() || _itemCount <= 0) {
        logError("Slot_TurnTable.startRun: no speed-up intervals or no items");
        return;
    }
    // _currIndex is not reset here, so a new run continues from the item where the last one ended.
    _currInterval = static_cast<float>(begins[0]);
    _speedUpIndex = _speedDownIndex = 0;
    _targetIndex = _turnItemCount = _state = _frameCount = 0;
    _isUtTruning = true;
    _isReadyStop = false;
    intervalChecked_ = false;
}

void Slot_TurnTable::setResultByIndex(int32_t index) {
    if (index < 0 || index >= _itemCount) {
        logError("Slot_TurnTable.setResultByIndex: index " + std::to_string(index) + " outside the ring");
        return;
    }
    _targetIndex = index;
    // Slowing down takes one step per entry in ends, so it begins that many items before the
    // target. With 12 items, target 2 and three entries: 2 - 3 = -1 wraps to 11, and three steps
    // pass 0 and 1 and land on 2.
    _startSpeedDownIndex = ringIndex(static_cast<int64_t>(index) - _speedDownCount, _itemCount);
    _isReadyStop = true;
}

void Slot_TurnTable::setResultByItemId(int32_t id) {
    // An id may occur several times on the ring; for ids 5, 7, 5 and a request for 5, hits holds 0
    // and 2 and one of them is drawn at random.
    std::vector<int32_t> hits;
    for (int32_t i = 0; i < _itemCount && static_cast<size_t>(i) < itemIds.size(); ++i)
        if (itemIds[static_cast<size_t>(i)] == id) hits.push_back(i);
    if (hits.empty()) {
        logError("Slot_TurnTable.setResultByItemId: id " + std::to_string(id) + " is not on the ring");
        return;
    }
    setResultByIndex(hits[static_cast<size_t>(Slot_Roller::random().next(0, static_cast<int>(hits.size())))]);
}

void Slot_TurnTable::utTurn() {
    if (!_isUtTruning || _pause) return;
    ++_frameCount;
    // An interval below one frame would never step (and divide by zero): one frame.
    if (_currInterval < 1) {
        // Logged once per run, since startRun clears the flag.
        if (!intervalChecked_) logError("Slot_TurnTable: interval " + std::to_string(_currInterval) + " read as 1");
        intervalChecked_ = true;
        _currInterval = 1;
    }
    if (std::fmod(static_cast<float>(_frameCount), _currInterval) != 0) return;
    step();
}

void Slot_TurnTable::step() {
    Slot_TurnItem* old = itemAt(_currIndex);
    _currIndex = ringIndex(static_cast<int64_t>(_currIndex) + 1, _itemCount);
    Slot_TurnItem* now = itemAt(_currIndex);
    // Runs before the marks change, and receives null if the new place has no item.
    if (onOneChanged) onOneChanged(this, now);
    if (now) now->setMark(true);
    // On a ring of one item old and now are the same, and clearing the mark would undo the line
    // above.
    if (old && old != now) old->setMark(false);
    switch (_state) {
        case 0:
            ++_speedUpIndex;
            _frameCount = 0;
            // Once begins is used up, its last interval stays in force for state 1.
            if (_speedUpIndex < _speedUpCount) _currInterval = static_cast<float>(begins[static_cast<size_t>(_speedUpIndex)]);
            else _state = 1;
            break;
        case 1:
            ++_turnItemCount;
            // The integer division counts full laps: with 12 items and baseTurnNum 2, step 23
            // gives 1 and step 24 gives 2. All three conditions must hold on the same step, so a
            // late result waits until the start index comes round again.
            if (_turnItemCount / _itemCount >= baseTurnNum && _currIndex == _startSpeedDownIndex && _isReadyStop) {
                _state = 2;
                _frameCount = 0;
            }
            break;
        case 2:
            _frameCount = 0;
            ++_speedDownIndex;
            if (_speedDownIndex < _speedDownCount) _currInterval = static_cast<float>(ends[static_cast<size_t>(_speedDownIndex)]);
            else if (_currIndex == _targetIndex) finish();
            break;
        default:
            break;
    }
}

void Slot_TurnTable::finish() {
    _isUtTruning = false;
    dropTimer();
    engine::Ref<Slot_TurnTable> self(this);
    _timerIdCallAllOver = Utilities::TimerHelper::addCallback2(
        [self](engine::Value) {
            auto* t = self.get();
            if (!t) return;
            // Cleared before the callback, so that a handler which destroys or pauses the table
            // does not act on a timer that has already fired.
            t->_timerIdCallAllOver = -1;
            if (t->onAllOver) t->onAllOver(t, t->itemAt(t->_currIndex));
        },
        delayAfterStop);
    // utTurn does nothing while paused, but onOneChanged may have paused the table during this
    // very step; the new timer then has to start paused.
    if (_pause) Utilities::TimerHelper::setTimerPause(_timerIdCallAllOver, true);
}

void Slot_TurnTable::dropTimer() {
    if (_timerIdCallAllOver > 0) Utilities::TimerHelper::dropCallback(_timerIdCallAllOver);
    _timerIdCallAllOver = -1;
}

void Slot_TurnTable::setPause(bool value) {
    _pause = value;
    if (_timerIdCallAllOver > 0) Utilities::TimerHelper::setTimerPause(_timerIdCallAllOver, value);
}

void Slot_TurnTable::onDestroy() { dropTimer(); }
