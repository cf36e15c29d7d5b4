/*
 * Moves a marker round a ring of item views, through state 0 (speeding up), 1 (laps) and 2
 * (slowing onto the target). onUpdate counts frames and calls setItemMark when an interval is
 * over; that moves the marker, notifies the script and then picks the next interval or state. init
 * comes first because it caches the list sizes. A result is set after startRun, since startRun
 * clears the target and the ready flag.
 */
#include "Game_Logic/SlotBaseOld/Slot_TurnTable_Old.h"

#include <cmath>

#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Transform.h"

void Slot_TurnItem_Old::init(Slot_TurnTable_Old* table, int32_t index) {
    turnTable = table;
    gridIndex = index;
    if (!table) return;
    if (engine::Transform* icon = transform()->find(table->iconName)) gridIcon = icon->sceneObject()->get<engine::Image>();
    goMarks.clear();
    for (const std::string& name : table->markNames)
        if (engine::Transform* mark = transform()->find(name)) goMarks.push_back(mark->sceneObject());
}

void Slot_TurnItem_Old::setMark(bool bMark) {
    m_bMark = bMark;
    for (auto& mark : goMarks)
        if (engine::SceneObject* m = mark.get()) m->setActive(bMark);
}

Slot_TurnItem_Old* Slot_TurnTable_Old::itemAt(int32_t i) const {
    return i >= 0 && static_cast<size_t>(i) < turnItems.size() ? turnItems[static_cast<size_t>(i)].get() : nullptr;
}

void Slot_TurnTable_Old::init() {
    _itemCount = static_cast<int32_t>(itemIds.size());
    _speedUpCount = static_cast<int32_t>(begins.size());
    _speedDownCount = static_cast<int32_t>(ends.size());
    LogManager::getInst()->Log("transform=" + sceneObject()->name() + " (Transform)");
    turnItems = engine::Array<engine::Ref<Slot_TurnItem_Old>>(static_cast<size_t>(_itemCount));
    for (int32_t i = 0; i < _itemCount; ++i) {
        engine::Transform* child = transform()->find("icon" + std::to_string(i));
        // A position without a view keeps an empty entry: it still takes its step in the ring, and
        // the callbacks get a null item for it.
        if (!child) {
            LogManager::getInst()->LogError("Slot_TurnTable_Old.init: no item view icon" + std::to_string(i));
            continue;
        }
        auto* item = child->sceneObject()->add<Slot_TurnItem_Old>();
        item->init(this, i);
        item->setGridId(itemIds[static_cast<size_t>(i)]);
        turnItems[static_cast<size_t>(i)] = item;
    }
}

void Slot_TurnTable_Old::startRun() {
    if (begins.empty()) {
        LogManager::getInst()->LogError("Slot_TurnTable_Old.startRun: no speed-up intervals");
        return;
    }
    _currInterval = static_cast<float>(begins[0]);
    // _currIndex is left alone, so a new run goes on from where the marker last stood.
    _speedUpIndex = _speedDownIndex = _targetIndex = _turnItemCount = _state = _frameCount = 0;
    _isUtTruning = true;
    _isReadyStop = false;
}

void Slot_TurnTable_Old::setResultByItemId(int32_t itemId) {
    std::vector<int32_t> at;
    for (size_t i = 0; i < itemIds.size(); ++i)
        if (itemIds[i] == itemId) at.push_back(static_cast<int32_t>(i));
    if (at.empty()) {
        LogManager::getInst()->LogError("Slot_TurnTable_Old.setResultByItemId: item " + std::to_string(itemId) +
                                        " is on no position; ignored");
        return;
    }
    setResultByIndex(at[static_cast<size_t>(Slot_Main_Old::random().next(0, static_cast<int>(at.size())))]);
}

// The index must lie in 0 to _itemCount - 1, since the run ends only when _currIndex equals it.
// With 8 items, 4 slow-down steps, target 2 and the marker stepping upwards, the start is 2 - 4 =
// -2, wrapped to 6; the steps 7, 0, 1, 2 then end on the target.
void Slot_TurnTable_Old::setResultByIndex(int32_t index) {
    _targetIndex = index;
    _startSpeedDownIndex = index - _speedDownCount;
    if (_itemCount > 0)
        while (_startSpeedDownIndex < 0) _startSpeedDownIndex += _itemCount;
    _isReadyStop = true;
}

void Slot_TurnTable_Old::onUpdate() {
    if (!_isUtTruning) return;
    ++_frameCount;
    // An interval of 0 would make fmod return NaN, which never equals 0, and the marker would
    // stand still.
    const float interval = _currInterval >= 1 ? _currInterval : 1.0f;  // a step at most once a frame
    if (std::fmod(static_cast<float>(_frameCount), interval) != 0) return;
    setItemMark();
}

void Slot_TurnTable_Old::setItemMark() {
    if (_itemCount <= 0) return;
    int32_t next = _currIndex + 1;
    const int32_t last = _speedDownIndex + 1 >= _speedDownCount && next == _targetIndex ? 1 : 0;
    // Backwards by one on a ring of any size.
    if (bOverTurn) next = ((_currIndex - 1) % _itemCount + _itemCount) % _itemCount;
    if (next >= _itemCount) next = 0;
    Slot_TurnItem_Old* item = itemAt(next);
    if (item) item->setMark(true);
    // With a single item, old and new are the same view, and switching the old one off would leave
    // it unmarked.
    if (Slot_TurnItem_Old* old = itemAt(_currIndex); old && old != item) old->setMark(false);
    _currIndex = next;
    slotold::call("Slot_TurnTable_Old.onOneChanged", onOneChanged, this, item, _state, last);
    if (_state == 0) {
        ++_speedUpIndex;
        // Counting restarts with the step, else the new interval would be out of phase: after a
        // step at frame 10, an interval of 6 would fire at frame 12, only two frames later.
        _frameCount = 0;
        if (_speedUpIndex >= _speedUpCount)
            _state = 1;
        else
            _currInterval = static_cast<float>(begins[static_cast<size_t>(_speedUpIndex)]);
    } else if (_state == 1) {
        ++_turnItemCount;
        // Integer division counts whole laps: 8 items and baseTurnNum 2 need 16 steps in this
        // state, after which the marker goes on to the slow-down start. Until the ready flag is
        // set it keeps circling.
        if (_turnItemCount / _itemCount >= baseTurnNum && _currIndex == _startSpeedDownIndex && _isReadyStop) {
            _state = 2;
            _frameCount = 0;
        }
    } else if (_state == 2) {
        _frameCount = 0;
        ++_speedDownIndex;
        if (_speedDownIndex < _speedDownCount) {
            _currInterval = static_cast<float>(ends[static_cast<size_t>(_speedDownIndex)]);
        } else if (_currIndex == _targetIndex) {
            // If the slow steps are used up away from the target, the marker keeps stepping at the
            // last interval until it gets there.
            _isUtTruning = false;
            invoke("_callAllOver", delayAfterStop);
        }
    }
}

void Slot_TurnTable_Old::_callAllOver() {
    slotold::call("Slot_TurnTable_Old.onAllOver", onAllOver, this, itemAt(_currIndex));
}
