#pragma once
// The older reel grid: builds its reels and icons, lays the first picture,
// starts the reels one after another, hands each its column of the server's
// result, stops them in order (or all at once) and reports every step to the
// title's scripts through callback fields. It evaluates nothing.
//
// Cells are pos = column x rows + row, row 0 at the top. Timed steps are the
// start and stop tasks and two delayed calls, on game time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GameSwitches.h"
#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBaseOld/Slot_Icon_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_Roller_Old.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

class Slot_PrizeMain_Old;

namespace Slot_MainStatus_Old {
constexpr int32_t Idle = 0;
constexpr int32_t Starting = 1;
constexpr int32_t Running = 2;
constexpr int32_t Stopping = 3;
constexpr int32_t FastStopping = 4;
const char* name(int32_t status);
}  // namespace Slot_MainStatus_Old


class Slot_Main_Old : public CustomBehaviour {
public:
    static constexpr int32_t MAX_ICON_COUNT = 50;
    // Copied into each grid at init; set to 1 by every version-check reply.
    static inline int32_t& FAST_STOP_FLAG = Bs_GameSwitches::iSlotOldFastStop;
    // The random draws of every older grid and reel (tests seed it).
    static engine::SeededRandom& random();
    static void setRandomSeed(int32_t seed);

    engine::Ref<Slot_PrizeMain_Old> slotPrizeMain;
    int32_t rollerCount = 0;
    int32_t gridInRoller = 0;
    engine::Vector2 rollerOffsetLB;
    engine::Vector2 gridOffsetLB;
    float gridInterval = 0;
    engine::Rect rollerSizeAndInterval;
    float rollStartInterval = 0;
    engine::Array<float> rollStopInterval;
    float rollerDelayAfterStop = 0;
    float rollBaseTime = 0;
    float rollStartSpd = 0;
    float rollMoveSpd = 0;
    float rollSpdUp = 0;
    int32_t rollSpdUpCount = 0;
    float rollStopSpd = 0;
    float rollBounceSpd = 0;
    float rollBounceDistance = 0;
    bool fastStop = false;
    float fastStopTime = 0;
    float rollBackPullDist = 0;
    float rollBackPullTime = 0;
    int32_t gridIdCount = 0;
    std::shared_ptr<engine::Material> grayMaterial, alphaMaterial;
    int32_t grayType = 0;
    int32_t natureStopState = 0;
    SlotIntArray iResult;
    engine::Array<int32_t> fullItemIds;
    engine::Array<std::shared_ptr<engine::Sprite>> fullItemSprites;
    SlotIntArray fullItemGridCounts;
    bool bHaveFullItems = false;
    bool bLastRoundHaveFullItems = false;
    SlotIntTable iItemIdPools;
    SlotIntTable iMaxShowCounts;  // an empty entry: no limit on that reel
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Ref<Slot_Roller_Old>> rollers;
    engine::Array<float> realStopInterval;
    SlotIntArray scatterSoundMark;
    SlotIntArray iconLayers;  // empty: no drawing-order control
    int32_t layerFromSide = 0;
    SlotIntArray showGridCounts;  // empty: every reel shows all rows
    int32_t iExtraGridNum = 0;
    SlotIntArray iControlVisibles;
    int32_t fastStopFlag = -1;
    bool bAutoMode = false;
    bool bUseSpecialResult = false;
    int32_t iFixedRollIndex = -1;
    SlotIntTables iLoopRollGroups;

    using RollerAction = engine::lua::Callback<void(Slot_Roller_Old*)>;
    using GridAction = engine::lua::Callback<void(Slot_Main_Old*)>;
    using RollerQuery = engine::lua::Callback<int32_t(Slot_Roller_Old*)>;
    RollerAction onOneRollStart;
    GridAction onAllRollStart;
    RollerAction onOneRollRealStart;
    GridAction onAllRollRealStart;
    engine::lua::Callback<void()> onRollBaseTime;
    RollerAction onOneRollStop;
    RollerAction onOneRollReBound;
    engine::lua::Callback<float(Slot_Roller_Old*)> onOneRollOver;
    RollerQuery onOneRollRolling;
    GridAction onAllRollOver;
    RollerQuery onSetTopId;
    RollerQuery onSetBottomId;
    RollerAction onBackRollOver;
    engine::lua::Callback<void(Slot_Icon_Old*, int32_t)> onSetGridInfo;
    engine::lua::Callback<void(Slot_Icon_Old*, bool)> onSetGridVisible;

    std::vector<std::shared_ptr<engine::Sprite>> m_sprIcons;
    engine::TaskHandle m_startTask, m_stopTask;
    int32_t slotStatus = Slot_MainStatus_Old::Idle;
    engine::Ref<engine::SceneObject> goPoint;
    engine::Ref<engine::RectTransform> rtPoint;
    int32_t _iParam = 0;
    bool sendLogFlag = false;
    float rebonudSp = 24;
    bool bUseSelfPivot = false;
    float fPivotValue = 0;
    int32_t emptyIconId = -1, empty777IconId = -1;
    bool bHideIconEff = false;
    SlotIntArray iHideIconEffId;
    bool m_bAnchorInit = true;

    Slot_Main_Old();
    Slot_Main_Old(const Slot_Main_Old& other);

    int32_t iGameType() const { return _iGameType; }
    void setIGameType(int32_t type) { _iGameType = type; }

    // ---- set-up ----
    void init(Slot_PrizeMain_Old* prizeMain, engine::SceneObject* rollerRes, engine::SceneObject* gridRes);
    virtual void initPos();
    virtual void initGridId(const SlotIntArray& result);
    virtual Slot_Roller_Old* createRoller(engine::SceneObject* rollerRes, engine::SceneObject* gridRes, int32_t index);

    // ---- spin ----
    void start();
    void stop(const SlotIntArray& result, bool bFast);
    void setResult(const SlotIntArray& result) { iResult = result; }
    void stopRoll(int32_t rollIndex);
    void preCheckResult();
    void setSlotMainStatus(int32_t status) { slotStatus = status; }
    // Delayed calls (by name).
    void _callRollBaseTime();
    void _callAllRollOver();

    // ---- icons and cells ----
    void setGridId(const SlotIntArray& result);
    void changeGridId(int32_t pos, int32_t id);
    Slot_Icon_Old* getItem(int32_t ipos) const;
    engine::Ref<Slot_Icon_Old> getItemByResult(int32_t ipos) const;
    engine::Vector3 getItemCenterPoint(int32_t ipos) const;
    int32_t getColIndex(int32_t pos) const { return gridInRoller > 0 ? pos / gridInRoller : 0; }
    int32_t getRowIndex(int32_t pos) const { return gridInRoller > 0 ? pos % gridInRoller : 0; }
    void setAllGridImgVisible(bool visible);
    void foreachAllGrids(const engine::lua::Callback<void(Slot_Icon_Old*)>& callback);
    void foreachShowGrids(const engine::lua::Callback<void(Slot_Icon_Old*)>& callback);

    // ---- sprites and full-size items ----
    void setGridSprite(int32_t iconId, const std::shared_ptr<engine::Sprite>& sprite);
    std::shared_ptr<engine::Sprite> getGridSprite(int32_t iconId) const;
    engine::Vector2 getSpriteSize(int32_t iconId) const;
    void addFullItem(int32_t itemId, const std::shared_ptr<engine::Sprite>& sprite, int32_t gridCount = 3);
    void removeFullItem(int32_t itemId);
    int32_t getFullItemIndex(int32_t itemId) const;

    // ---- other settings ----
    void setLoopRollGroups(const SlotIntTables& groups);
    int32_t randGridId(int32_t rollIndex, int32_t param);
    void otherSetting(int32_t id, bool bUsePivot, float selfPivot);
    void setHideIconEffId(bool bHide, int32_t count, const SlotIntArray& arrId);
    void setRollerSiblingIndex();
    void _notifyRollReBound(Slot_Roller_Old* roll);
    void _notifyRollOver(Slot_Roller_Old* roll);

    // The reel of a column; null outside.
    Slot_Roller_Old* roller(int32_t index) const;
    // A row count per full-size id, 1 for others.
    int32_t fullItemRows(int32_t id) const;

private:
    int32_t _iGameType = 0;
    bool _bUseLoopRollGroup = false;
    SlotIntTable _iLoopCounts, _iLoopIndexs;

    engine::Task startRollTask();
    engine::Task stopRollTask();
    engine::Task takePicture();
    int32_t layerOf(int32_t id) const;
    // The evaluator's row count, else R.
    int32_t resultRows() const;
};
