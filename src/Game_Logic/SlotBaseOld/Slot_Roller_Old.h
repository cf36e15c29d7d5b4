#pragma once
// One reel of the older grid: a circular strip of icons moved down each drawn
// frame; the icon that leaves at the bottom is put on top and given the next
// random id or stop entry. A stop feeds the prepared sequence (lead-in entries
// first when full-size items exist), overshoots and eases back.
//
// Bottom order k is icons[(k + m_iBottGridInArrIndex) mod n]; top order 0 is
// the top visible icon and top order -1 the icon above the window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBaseOld/Slot_GridData_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_Icon_Old.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class Slot_Main_Old;

namespace RollerState_Old {
constexpr int32_t NORMAL = 0;
constexpr int32_t BACKPULL = 1;  // declared; the wind-up runs in ROLLING with motion off
constexpr int32_t ROLLING = 2;
constexpr int32_t STOPPING = 3;
constexpr int32_t OUTBOUND = 4;
constexpr int32_t REBOUND = 5;
constexpr int32_t STOPPED = 6;
}  // namespace RollerState_Old

class Slot_Roller_Old : public engine::Component {
public:
    using DataPtr = std::shared_ptr<Slot_GridData_Old>;

    engine::Ref<Slot_Main_Old> slotMain;
    std::vector<engine::Ref<Slot_Icon_Old>> icons;
    int32_t rollIndex = 0;
    engine::Ref<engine::RectTransform> rectTransform;
    int32_t m_iGridCount = 0;
    int32_t m_iRollerState = RollerState_Old::NORMAL;
    bool m_bUtRolling = false;
    float m_fRealMoveSpd = 0;
    int32_t m_iSpdUpCount = 0;
    float m_fOutDistance = 0;
    float m_fReDistance = 0, m_fReDistanceLast = 0;
    float m_fMoveValue = 0;
    int32_t m_iNextOrderFromBottom = 0;
    DataPtr m_pTopData;
    engine::Ref<Slot_Icon_Old> m_pTopGrid;
    engine::Ref<Slot_Icon_Old> m_pBottGrid;
    int32_t m_iBottGridInArrIndex = 0;
    std::vector<DataPtr> m_pResultDatas;
    int32_t m_iResultCount = 0;
    int32_t m_iTmpResultIndex = 0;
    int32_t m_iTmpPreIndex = 0;
    std::vector<std::shared_ptr<Slot_RollerData_Old>> m_pRollerDatas;
    engine::TweenPtr m_pTweener;
    float m_fRollBackPullDistLast = 0, m_fRollBackPullDist = 0;
    int32_t _iParam = 0;
    float m_fMoveMax = 0;
    float m_fMinY = 0;
    float moveDuration = 0, moveTime = 0, movex = 0;
    bool _bMoveEmpty = true;
    engine::Ref<Slot_Icon_Old> _lastGrid;
    std::string showIds, resultIds;
    bool m_bBackRolling = false;
    bool canSetIconActive2 = true, canSetIconActive = true;
    int32_t _fastStopValidIndex = -1;

    void init(Slot_Main_Old* main, engine::SceneObject* gridRes, int32_t index);
    virtual void initPos();
    virtual Slot_Icon_Old* createIcon(engine::SceneObject* gridRes, int32_t index);

    void initRollResult(const SlotIntArray& result);
    void startRoll();
    void startBackPull();
    void stopRoll(const SlotIntArray& result, int32_t start);
    void fastStop(const SlotIntArray& result, int32_t start);
    void preCheckResult(const SlotIntArray& result, int32_t start);
    void _preCheckResult(const SlotIntArray& result, int32_t start) { preCheckResult(result, start); }
    void startBackRoll(float duration);

    void setGridId(const SlotIntArray& result, int32_t start);
    void changeGridId(int32_t rowIndex, int32_t id);
    void setAllGridImgVisible(bool visible);
    Slot_Icon_Old* getGridFromBottom(int32_t order) const;
    Slot_Icon_Old* getGridFromTop(int32_t order) const;
    std::shared_ptr<Slot_RollerData_Old> getGridByResultDatas(int32_t row);
    void setGridSiblingIndex();
    void setThreeRollSpeed(float fSpeed) { m_fRealMoveSpd = fSpeed; }
    void setSpeedControll(bool) {}

    DataPtr randData(bool includeFullItem);
    DataPtr randGridDataByLastData(const DataPtr& lastData, bool includeFullItem);

    void onUpdate() override;

    bool isFullItem(int32_t id) const;

protected:
    int32_t rowCount() const;  // R, the grid's visible rows
    float gridInterval() const;

private:
    // Rows covered by a registered full-size item (1 otherwise); ids from scripts
    // and results outside the tables count as normal.
    int32_t rowsOf(int32_t id) const;
    void realStartRoll();
    void moveAll(float dy);
    void restackFrom(int32_t order);
    void _checkOutBound();
    DataPtr nextFeedData();
    bool moveEmptyIcon();
    bool moveEmptyIcon1();
    void feedRandomInstead(DataPtr& data);
    bool _moveOutBound(float delta);
    void onRollStopped();
    void checkResultShown();
    void fastLayOut(const SlotIntArray& result, int32_t start);
    // Builds the sequence; the bottom run's length and the row count of its item.
    void buildSequence(const SlotIntArray& result, int32_t start, int32_t& runLength, int32_t& runRows);
    int32_t columnId(const SlotIntArray& result, int32_t index) const;
    void finishTween();
};
