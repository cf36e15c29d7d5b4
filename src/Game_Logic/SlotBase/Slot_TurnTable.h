#pragma once
// A lamp-chase turntable: one item of a ring is marked at a time, and the mark
// steps on after a number of drawn frames from the speed-up list, then at the
// last of them for the full turns, then along the slow-down list, landing on
// the target with the last slow-down step; onAllOver follows after a pausable
// one-shot timer.
#include <cstdint>
#include <string>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class Slot_TurnTable;

class Slot_TurnItem : public GamePauseBaseBehaviour {
public:
    engine::Ref<Slot_TurnTable> turnTable;
    int32_t gridIndex = 0;
    engine::Ref<engine::Image> gridIcon;
    engine::Array<engine::Ref<engine::SceneObject>> goMarks;
    int32_t gridId = 0;
    bool m_bMark = true;

    void init(Slot_TurnTable* table, int32_t index);
    void setMark(bool flag);
    void setGridId(int32_t id) { gridId = id; }
    int32_t getGridId() const { return gridId; }
    engine::SceneObject* getGameObject() const { return sceneObject(); }
    engine::RectTransform* getRectTransform() const;
};

class Slot_TurnTable : public GamePauseBaseBehaviour {
public:
    using ItemAction = engine::lua::Callback<void(Slot_TurnTable*, Slot_TurnItem*)>;

    engine::Array<engine::Ref<Slot_TurnItem>> turnItems;
    SlotIntArray itemIds;
    std::string iconName;
    engine::Array<std::string> markNames;
    SlotIntArray begins, ends;
    int32_t baseTurnNum = 0;
    float delayAfterStop = 0;
    ItemAction onOneChanged, onAllOver;
    bool _isReadyStop = false;

    // Running state, open to the scripts and tests.
    int32_t _itemCount = 0, _speedUpIndex = 0, _speedUpCount = 0, _speedDownIndex = 0, _speedDownCount = 0;
    float _currInterval = 0;
    int32_t _currIndex = 0, _startSpeedDownIndex = 0, _targetIndex = 0, _turnItemCount = 0;
    bool _isUtTruning = false;
    int32_t _state = 0, _frameCount = 0;
    int32_t _timerIdCallAllOver = -1;

    void init();
    void startRun();
    void setResultByIndex(int32_t index);
    void setResultByItemId(int32_t id);
    void stopRun() { _isReadyStop = true; }
    // One drawn frame's step (the scripts may call it themselves).
    void utTurn();
    void setPause(bool value) override;
    void onUpdate() override { utTurn(); }
    void onDestroy() override;

    Slot_TurnItem* itemAt(int32_t index) const;

private:
    void step();
    void finish();
    void dropTimer();
    bool intervalChecked_ = false;
};
