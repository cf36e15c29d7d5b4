/*
 * Holds the settings, result arrays and callbacks through which a game drives the board, next to
 * the cell table and the timers of the running spin. Callers fill the settings, item pools and
 * sprites, then call init, initPos and initGridResult, and after that start and stop once per
 * spin. Cells and icons read their sizes, speeds and sprites back from here, so these values are
 * shared by the whole board.
 */
#pragma once
// The older framework's special board: iCol x iRow cells, each a little reel of
// its own. Columns start and stop together, left to right, paced by the start
// and stop intervals; a cell whose item holds (iItemValids) is locked for the
// next spin. The spin ends rollerDelayAfterStop after the cell started last
// settled. Positions are col x iRow + row, row 0 at the top; item ids 0..49.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBaseOld/Slot_SpIcon_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_SpRoller_Old.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace Slot_SpMainStatus_Old {
constexpr int32_t Idle = 0;
constexpr int32_t Starting = 1;
constexpr int32_t Running = 2;
constexpr int32_t Stopping = 3;
const char* name(int32_t status);
}  // namespace Slot_SpMainStatus_Old

class Slot_SpMain_Old : public CustomBehaviour {
public:
    static constexpr int32_t MAX_ICON_COUNT = 50;
    using CellAction = engine::lua::Callback<void(Slot_SpRoller_Old*)>;
    using BoardAction = engine::lua::Callback<void(Slot_SpMain_Old*)>;
    using CellQuery = engine::lua::Callback<int32_t(Slot_SpRoller_Old*)>;
    using RollerTable = engine::Array<engine::Array<engine::Ref<Slot_SpRoller_Old>>>;

    int32_t iCol = 0, iRow = 0;
    float iGridWidth = 0, iGridHeight = 0, iGridHGap = 0;
    float rollStartInterval = 0;
    engine::Array<float> rollStopInterval;
    float preRollStopInterval = 0;
    float rollerDelayAfterStop = 0;
    float rollBaseTime = 0;
    float rollStartSpd = 0, rollMoveSpd = 0;
    // Zero means no ramp: init then sets rollStartSpd to rollMoveSpd.
    float rollSpdUp = 0;
    int32_t rollSpdUpCount = 0;
    float rollStopSpd = 0;
    float rollBounceSpd = 0;
    // A fraction of iGridHeight: 0.2 with a height of 100 overshoots by 20 before the rebound.
    float rollBounceDistance = 0;
    // Zero or less skips the upward pull before the roll.
    float rollBackPullDist = 0;
    float rollBackPullTime = 0;
    std::shared_ptr<engine::Material> grayMaterial, alphaMaterial;
    // 0 greys with grayMaterial, 1 with alphaMaterial; other values leave the icon's material
    // unchanged.
    int32_t grayType = 0;
    // Back to 0 at start and stop; goes up by one when rollBaseTime runs out first.
    int32_t natureStopState = 0;
    // Indexed by cell position, except iItemValids, which is indexed by item id. A nonzero
    // iGridValids entry locks its cell, and a 1 in iNewShows lets utTargetResults take the final
    // result.
    SlotIntArray iFinalResults, iCurrentResults, iTargetResults, iNewShows, iItemValids, iGridValids;
    int32_t iFirstShowPos = -1;
    // One pool per column; an empty or missing one makes randGridId log an error and return 0.
    SlotIntTable iItemIdPools;
    engine::Ref<engine::RectTransform> rectTransform;
    RollerTable rollers;
    // The last cell started in each column, null where the column is fully locked; its settling
    // triggers onRollOver.
    engine::Array<engine::Ref<Slot_SpRoller_Old>> stopRollers;
    engine::Ref<Slot_SpRoller_Old> stopRoller;
    // This spin's copy of rollStopInterval, made by start; a missing entry means no wait.
    engine::Array<float> realStopInterval;
    SlotIntArray iconLayers;
    // Percent chance per item id of showing the special sprite while rolling.
    SlotIntArray iRandSpSpriteRates;
    int32_t layerFromSide = 0;
    // init resets this to 2, which puts the icon of order 1 at height 0.
    int32_t iExtraGridNum = 2;
    SlotIntArray iControlVisibles;
    // Give the cells their start and stop numbers, counted from 1 in each spin.
    int32_t iStartCount = 0, iStopCount = 0;

    CellAction onGridStart, onRollStart, onAllStart, onRollRealStart;
    BoardAction onAllRealStart;
    CellAction onGridStop, onPreRollStop, onRollStop, onAllStop;
    engine::lua::Callback<void()> onRollBaseTime;
    CellAction onPreGridOver, onGridOver, onRollOver;
    BoardAction onAllRollOver;
    // If unset, a random id from the column's pool is used.
    CellQuery onSetTopId, onSetBottomId;
    engine::lua::Callback<void(Slot_SpIcon_Old*, int32_t)> onSetGridInfo;
    engine::lua::Callback<void(Slot_SpIcon_Old*, bool)> onSetGridVisible;

    int32_t slotStatus = Slot_SpMainStatus_Old::Idle;
    engine::Ref<engine::SceneObject> goPoint;
    engine::Ref<engine::RectTransform> rtPoint;

    // ---- set-up ----
    void setGridSprite(int32_t iconId, const std::shared_ptr<engine::Sprite>& sprite);
    void setGridSpSprite(int32_t iconId, const std::shared_ptr<engine::Sprite>& sprite);
    void init(engine::SceneObject* rollerRes, engine::SceneObject* gridRes);
    virtual void initPos();
    virtual void initGridResult();
    virtual Slot_SpRoller_Old* createRoller(engine::SceneObject* rollerRes, int32_t c, int32_t r);

    // ---- a spin ----
    void start();
    void stop();
    void utTargetResults();
    void startRoll(Slot_SpRoller_Old* cell);
    void stopRoll(Slot_SpRoller_Old* cell);
    void _notifyPreGridOver(Slot_SpRoller_Old* cell);
    void _notifyGridOver(Slot_SpRoller_Old* cell);
    // Delayed operations, scheduled and cancelled by name.
    void _realStop();
    void _callRollBaseTime();
    void _callAllRollOver();

    // ---- cells and icons ----
    Slot_SpIcon_Old* getItem(int32_t pos) const;
    void setGridId(const SlotIntArray& result);
    void changeGridId(int32_t pos, int32_t id);
    std::shared_ptr<engine::Sprite> getGridSprite(int32_t iconId, bool special) const;
    engine::Vector2 getSpriteSize(int32_t iconId) const;
    int32_t randGridId(int32_t colIndex) const;
    bool getRandSpSprite(int32_t itemId) const;
    engine::Vector3 getItemCenterPoint(int32_t ipos);
    int32_t getColIndex(int32_t pos) const { return iRow > 0 ? pos / iRow : 0; }
    int32_t getRowIndex(int32_t pos) const { return iRow > 0 ? pos % iRow : 0; }
    int32_t cellCount() const;

private:
    Slot_SpRoller_Old* cellAt(int32_t col, int32_t row) const;
    // Sized once to MAX_ICON_COUNT, so an item id that passed the range check is a valid index.
    std::vector<std::shared_ptr<engine::Sprite>> m_pIconSprites =
        std::vector<std::shared_ptr<engine::Sprite>>(MAX_ICON_COUNT);
    std::vector<std::shared_ptr<engine::Sprite>> m_pIconSpSprites =
        std::vector<std::shared_ptr<engine::Sprite>>(MAX_ICON_COUNT);
    engine::TaskHandle m_pTmpStartCoroutine, m_pTmpPreStopCoroutine, m_pTmpStopCoroutine;
    bool m_bStartedNone = false;  // the start task started no cell

    engine::Task _startHelper();
    engine::Task _preStopHelper();
    engine::Task _stopHelper();
    bool isFree(const Slot_SpRoller_Old* cell) const;
    float stopWait(int32_t col) const;
};
