/*
 * Pairs a table, which holds all the stepping state, with one component per item view, which
 * switches that view's marks. The public settings are filled in before init; then come startRun
 * and a result, and the two callbacks report each step and the end.
 */
#pragma once
// A bonus turntable: a marker jumps from item view to item view, speeding up
// through `begins` (frames per step), running full laps, then slowing through
// `ends` onto the target. Steps are counted in drawn frames.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"
#include "engine/ui/Image.h"

class Slot_TurnTable_Old;

// Added to each icon view by the table's init, which also hands it its id from itemIds.
class Slot_TurnItem_Old : public CustomBehaviour {
public:
    engine::Ref<Slot_TurnTable_Old> turnTable;
    int32_t gridIndex = 0;
    engine::Ref<engine::Image> gridIcon;
    std::vector<engine::Ref<engine::SceneObject>> goMarks;
    int32_t gridId = 0;
    bool m_bMark = true;

    void init(Slot_TurnTable_Old* table, int32_t index);
    void setMark(bool bMark);
    void setGridId(int32_t id) { gridId = id; }
    int32_t getGridId() const { return gridId; }
    engine::SceneObject* getGameObject() { return sceneObject(); }
    engine::Transform* getTransform() { return transform(); }
};

class Slot_TurnTable_Old : public CustomBehaviour {
public:
    engine::Array<engine::Ref<Slot_TurnItem_Old>> turnItems;
    SlotIntArray itemIds;
    std::string iconName;
    engine::Array<std::string> markNames;
    // When true the marker steps towards lower indices, and from 0 to the last one.
    bool bOverTurn = false;
    SlotIntArray begins, ends;
    int32_t baseTurnNum = 0;
    float delayAfterStop = 0;
    engine::lua::Callback<void(Slot_TurnTable_Old*, Slot_TurnItem_Old*, int32_t, int32_t)> onOneChanged;
    engine::lua::Callback<void(Slot_TurnTable_Old*, Slot_TurnItem_Old*)> onAllOver;
    int32_t _itemCount = 0;
    int32_t _speedUpIndex = 0, _speedUpCount = 0;
    int32_t _speedDownIndex = 0, _speedDownCount = 0;
    float _currInterval = 0;
    int32_t _currIndex = 0;
    // Position where the slow-down may begin: the target less the length of ends, wrapped into the
    // ring.
    int32_t _startSpeedDownIndex = 0;
    int32_t _targetIndex = 0;
    int32_t _turnItemCount = 0;
    bool _isUtTruning = false;
    bool _isReadyStop = false;
    int32_t _state = 0;
    int32_t _frameCount = 0;

    void init();
    void startRun();
    void setResultByItemId(int32_t itemId);
    void setResultByIndex(int32_t index);
    // Raises the flag alone; the target and the slow-down start stay as they are.
    void stopRun() { _isReadyStop = true; }
    void setItemMark();
    void _callAllOver();

    void onUpdate() override;

private:
    Slot_TurnItem_Old* itemAt(int32_t i) const;
};
