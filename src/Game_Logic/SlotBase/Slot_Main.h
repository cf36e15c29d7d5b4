/*
 * Holds the settings and state of a spin together with the methods that act on them. The status
 * runs from Idle through Starting and Running to Stopping or FastStopping, and the all-over timer
 * brings it back to Idle. start() launches the first pass, while stop() leaves a request that
 * onUpdate takes up once the reels are running. Reels are stored by column and row, but the
 * per-reel lists for intervals, stop groups and skipped reels use the flat index column *
 * rollerRow + row. Layout and result data must be in place before a spin uses them.
 */
#pragma once
// The reel controller of a slot title: builds a grid of reels from the layout
// the scripts set, starts them one after another, hands each its slice of the
// server's result, stops them by column or in configured groups, normally or
// fast, and reports every step to the scripts through callbacks (an unset one
// is skipped; one that answers gives its default). It listens to all its reels
// and icons. The passes run as tasks of the controller and wait while it is
// paused; the base-time and all-over timers are held by the game-wide pause.
//
// Kept as the scripts expect: onAllRollOver follows the last reel started (not
// the last to stop), and speed-up values computed at set-up reach the reels
// only through a later SetRollerParams.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GameSwitches.h"
#include "Game_Logic/SlotBase/ISlotRollerListener.h"
#include "Game_Logic/SlotBase/Slot_EffectInfo.h"
#include "Game_Logic/SlotBase/Slot_Roller.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Task.h"

// start() is accepted only in Idle, and onUpdate takes up a stop only in Running or, for a fast
// one, in Stopping.
enum class Slot_MainStatus : int32_t { Idle = 0, Starting = 1, Running = 2, Stopping = 3, FastStopping = 4 };

const char* slotMainStatusName(Slot_MainStatus s);

// Slot_Icon keeps its listener as a plain pointer, so the controller has to outlive the icons that
// report to it.
class Slot_Main : public GamePauseBaseBehaviour, public ISlotRollerListener {
public:
    // Set to 1 by every version-check reply.
    static inline int32_t& FAST_STOP_FLAG = Bs_GameSwitches::iSlotFastStop;
    // Taken from the reel class, so that both share one limit.
    static constexpr int32_t MAX_ICON_COUNT = Slot_Roller::MAX_ICON_COUNT;

    using RollerAction = engine::lua::Callback<void(Slot_Roller*)>;
    using MainAction = engine::lua::Callback<void(Slot_Main*)>;
    using IconAction = engine::lua::Callback<void(Slot_Icon*, int32_t)>;
    using RollerTable = engine::Array<engine::Array<engine::Ref<Slot_Roller>>>;

    // ---- spin cycle ----
    int32_t fastStopFlag = -1;
    // Set by stop() and read live by the passes, so it can shorten a stop that is already running.
    bool fastStop = false;
    // 0 after start() and stop(), and raised when the base time runs out: 1 means that the reels
    // have rolled for rollBaseTime without a stop.
    int32_t natureStopState = 0;
    // Results for the whole grid; GetRollerResult and GetSubRollerResult cut out one reel's share.
    // An empty iSubResult leaves the corner marks alone.
    SlotIntArray iResult, iSubResult;
    // Delay from start() to RollBaseTime().
    float rollBaseTime = 0;
    // Entry k is the wait after reel k, and a missing entry counts as 0. The stop passes read
    // realStopInterval, which start() refills from rollStopInterval.
    engine::Array<float> rollStartInterval, rollStopInterval, realStopInterval;
    // How far the pre-stop callbacks run ahead of the stops themselves.
    float fPreRollStopInterval = 0;
    // Delay between the roll-over of stopRoller and the return to Idle.
    float rollerDelayAfterStop = 0;
    // Makes zero intervals skip the wait altogether; see CheckWaitRollInterval.
    bool bZeroSpaceTurn = false;
    // Chooses the passes that stop by group over those that stop by column.
    bool bStopUseSortTime = false;
    // Group number of each reel by flat index. Equal numbers stop together and lower ones first:
    // 1, 2, 1 stops reels 0 and 2, then reel 1.
    SlotIntArray rollStopOrder;
    // The distinct numbers of rollStopOrder in rising order. start() rebuilds it only while
    // bStopUseSortTime is on, so a new group number takes effect with the next spin.
    engine::Array<int32_t> lstRollStopOrder;
    // Nonzero leaves the reel out of the passes, and only while bUseRollerValids is on.
    SlotIntArray iRollerValids;
    bool bUseRollerValids = false;
    SlotIntArray iItemValids;
    // One entry per column, filled while the reels start: the reel whose reports also count for
    // its column.
    engine::Array<engine::Ref<Slot_Roller>> stopRollers;
    // The reel whose real start and roll-over count for the whole controller. Set anew at each
    // start, before any reel moves.
    engine::Ref<Slot_Roller> stopRoller;
    // Given to a reel as its iWaitGridCount on a fast stop with fastStopFlag 2.
    int32_t iWaitGridCount2 = 0;
    // One entry per result cell, iCol * iRow in all, made afresh by each start pass.
    SlotIntArray iNewShows;
    int32_t iFirstShowPos = -1, iStartCount = 0, iStopCount = 0;
    // One entry per column, made afresh by start().
    SlotIntArray scatterSoundMark;
    int32_t layerFromSide = 0;
    Slot_MainStatus slotStatus = Slot_MainStatus::Idle;

    // onSetLastRoller runs right after stopRoller is chosen and is the place to replace it.
    MainAction onSetLastRoller, onAllRollStart, onAllRollRealStart, onAllRollOver;
    engine::lua::Callback<void()> onRollBaseTime;
    // In these names Single means each reel, One a column through its entry reel, and All the
    // whole controller.
    RollerAction onSingleRollStart, onOneRollStart, onSingleRollRealStart, onOneRollRealStart, onPreSingleRollStop,
        onPreOneRollStop, onSingleRollStop, onOneRollStop, onAllRollStop, onSingleRollStartOutBound, onStartOutBound,
        onSingleRollReBound, onOneRollReBound, onOneRollOver, onBackSingleRollOver, onBackRollOver;
    engine::lua::Callback<void(Slot_Roller*, int32_t)> onGridResultShow;
    // SingleRollOver ignores the returned number.
    engine::lua::Callback<float(Slot_Roller*)> onSingleRollOver;
    // Unset, both answer 0.
    engine::lua::Callback<int32_t(Slot_Roller*)> onSetTopId, onSetBottomId;
    engine::lua::Callback<int32_t(Slot_Roller*, int32_t)> onSetLargeExtraId;
    // Unset, the id passed in is kept.
    engine::lua::Callback<int32_t(Slot_Roller*, int32_t, int32_t, int32_t)> onSetExtraId;
    IconAction onSetGridInfo, onSetSubGridInfo;
    engine::lua::Callback<void(Slot_Icon*, bool)> onSetGridVisible;
    // Lets a script replace an icon's item id before its sprite is chosen; a negative answer keeps
    // the id.
    engine::lua::Callback<int32_t(Slot_Icon*, int32_t)> onSetBallGridInfo;
    // Unset, the answer is -1.
    engine::lua::Callback<int32_t(int32_t, int32_t)> onRandGridId;
    // The newer win presentation's record of a cell, and the item id.
    engine::lua::Callback<void(std::shared_ptr<Slot_EffectInfoNew>, int32_t)> onSetSmartGridInfo, onSetSpiritGridInfo,
        onSetExtendSpiritGridInfo, onSetRemindGridInfo;

    // ---- grid and members ----
    RollerTable rollers;
    SlotIntArray rollerShowGridCount;
    SlotIntTable rollerPos;
    SlotIntArray gridSize;
    // iCol and iRow measure the result grid, in cells.
    int32_t iCol = 0, iRow = 0, rollerCount = 0, gridInRoller = 0;
    // These measure the grid of reels, which can differ from the result grid. With the default of
    // one row, a reel's flat index is simply its column.
    int32_t rollerCol = 0, rollerRow = 1;
    engine::Vector2 rollerOffsetLB, gridOffsetLB;
    float gridInterval = 100;
    engine::Rect rollerSizeAndInterval;
    int32_t iExtraGridNum = 0;
    int32_t gridIdCount = 0;
    SlotIntTable iItemIdPools;
    // Drawing layer by icon id; an id without an entry counts as layer 0, and an empty list turns
    // the reordering off.
    SlotIntArray iconLayers;
    float rollStartSpd = 0, rollMoveSpd = 0, rollSpdUp = 0;
    int32_t rollSpdUpCount = -1;
    float rollStopSpd = 0, rollBounceSpd = 1, rollBounceDistance = 0, rollBackPullDist = 0, rollBackPullTime = 0;
    int32_t eBounceEase = 12;
    float fastStopTime = 0;
    bool bUseSpecialResult = false;
    int32_t m_iSizeType = 0;
    engine::Array<float> m_fIconHeightSize;
    SlotIntArray m_iIdSizeType;
    SlotIntArray iRandSpSpriteRates;
    int32_t emptyIconId = -1, empty777IconId = -1, empty777IconIdDefault = -1, largeEmpty777IconId = -1;
    std::vector<std::shared_ptr<engine::Sprite>> m_sprIcons, m_sprSubIcons;
    engine::Array<int32_t> fullItemIds;
    SlotSpriteList fullItemSprites;
    SlotIntArray fullItemGridCounts;
    // The first is copied to the second, here and in each reel, after onAllRollOver has run, so
    // that callback still sees the value of the round before.
    bool bHaveFullItems = false, bLastRoundHaveFullItems = false;
    std::shared_ptr<engine::Material> grayMaterial, alphaMaterial;
    bool m_bUseCornerMark = false;
    SlotIntArray iControlVisibles;
    SlotIntArray iTargetResults, iFinalResults;
    SlotIntArray defaultSubResult;
    SlotIntTable iReelConfigs;
    int32_t iGameType = 0, iWaitGridCount = 0;
    SlotIntArray showGridCounts, iMaxShowCounts;
    bool m_bAnchorInit = true;
    bool bUseSelfPivot = false;
    float fPivotValue = 0;
    bool bHideIconEff = false;
    SlotIntArray iHideIconEffId;
    // bLogOpen makes the end of each spin run CheckShowCorrect on the result.
    bool bLogOpen = false, bSendLogFlag = false;
    std::string szShowIds, szResultIds, szResultInfo;
    bool bSetGridSiblingEveryTime = false;
    engine::Ref<Slot_PrizeMain> slotPrizeMain;
    engine::Ref<engine::RectTransform> point;

    Slot_Main();
    Slot_Main(const Slot_Main& other);

    // ---- spin cycle ----
    void start();
    // Returns before any reel stops; the work begins in a later onUpdate.
    void stop(const SlotIntArray& result, bool bFast);
    // Replaces the result without asking for a stop. stop() overwrites it with its own argument.
    void setResult(const SlotIntArray& result) { iResult = result; }
    void setSubResult(const SlotIntArray& result) { iSubResult = result; }
    void stopRoll(int32_t c, int32_t r);
    void SetLastRoller();
    // Reads iResult, so the result has to be set first.
    void setRollerSiblingIndex();
    // Changes the status only: no task or timer is started or stopped with it.
    void setSlotMainStatus(Slot_MainStatus s) { slotStatus = s; }
    Slot_MainStatus getSlotMainStatus() const { return slotStatus; }
    void AllRollStart() { if (onAllRollStart) onAllRollStart(this); }
    void AllRollRealStart() { if (onAllRollRealStart) onAllRollRealStart(this); }
    void RollBaseTime() { if (onRollBaseTime) onRollBaseTime(); }
    void AllRollOver() { if (onAllRollOver) onAllRollOver(this); }
    // False only for a zero time with bZeroSpaceTurn on.
    bool CheckWaitRollInterval(float time) const { return !bZeroSpaceTurn || time != 0; }
    void setPause(bool value) override;
    void onUpdate() override;

    // ---- grid ----
    void init(Slot_PrizeMain* prizeMain, engine::SceneObject* rollerRes, engine::SceneObject* gridRes);
    void initSp(Slot_PrizeMain* prizeMain, engine::SceneObject* rollerRes, engine::SceneObject* gridRes, int32_t col,
                int32_t row);
    virtual Slot_Roller* createRoller(engine::SceneObject* rollerRes, int32_t size, engine::Transform* parent);
    void SetRollerParams(Slot_Roller* roller, int32_t col, int32_t row);
    virtual void initPos();
    void setRollersOutDistance();
    void initGridId(const SlotIntArray& result) { initSpGridId(result, iCol, iRow); }
    virtual void initSpGridId(const SlotIntArray& result, int32_t col, int32_t row);

    SlotIntArray GetRollerResult(Slot_Roller* roller, const SlotIntArray& result) const;
    Slot_Roller* getColRowIndex(int32_t pos, int32_t& col, int32_t& row, int32_t& index) const;
    Slot_Icon* getItem(int32_t ipos) const;
    Slot_Icon* getItemByResult(int32_t ipos) const;
    engine::Vector3 getItemCenterPoint(int32_t ipos);
    Slot_Roller* GetSlotRoller(int32_t col, int32_t row) const;
    void preCheckResult();
    void setGridId(const SlotIntArray& result);
    void changeGridId(int32_t pos, int32_t id);
    void utTargetResults();
    void utRollerValids(Slot_Roller* roller, int32_t rollerIndex);
    void foreachAllGrids(const engine::lua::Callback<void(Slot_Icon*)>& callback) const;
    void foreachShowGrids(const engine::lua::Callback<void(Slot_Icon*)>& callback) const;
    float GetIdHeight(int32_t id) const;
    // Cells are numbered column by column: with iRow 3, position 7 is column 2, row 1. Before iRow
    // is set the answer is 0 instead of a division by zero.
    int32_t getColIndex(int32_t pos) const { return iRow > 0 ? pos / iRow : 0; }
    int32_t getRowIndex(int32_t pos) const { return iRow > 0 ? pos % iRow : 0; }

    int32_t randGridId(int32_t rollIndex, int32_t param);
    // A constant no, whatever the argument; randGridIdByReelConfig draws through randGridId with
    // the parameter 1.
    bool judgeUseReelConfig(int32_t) const { return false; }
    int32_t randGridIdByReelConfig(int32_t rollIndex) { return randGridId(rollIndex, 1); }
    void setGridSprite(int32_t iconId, const std::shared_ptr<engine::Sprite>& sprite);
    void setSubGridSprite(int32_t iconId, const std::shared_ptr<engine::Sprite>& sprite);
    std::shared_ptr<engine::Sprite> getGridSprite(int32_t iconId) const;
    engine::Vector2 getSpriteSize(int32_t iconId) const;
    int32_t getFullItemIndex(int32_t itemId) const;
    void setFullItemParam(int32_t itemId, const std::shared_ptr<engine::Sprite>& sprite, int32_t gridCount);
    void addFullItem(int32_t itemId, const std::shared_ptr<engine::Sprite>& sprite);
    void addLargeItem(int32_t itemId, const std::shared_ptr<engine::Sprite>& sprite, int32_t gridCount);
    void removeFullItem(int32_t itemId);
    void setRandSpSpriteRates(const SlotIntArray& rates);
    void setReelConfigs(const SlotIntTable& reelConfigs);
    int32_t grayType() const { return grayType_; }
    void setGrayType(int32_t v);
    int32_t newGrayType() const { return newGrayType_; }
    void setNewGrayType(int32_t v);
    int32_t iFixedRollIndex() const { return iFixedRollIndex_; }
    void setFixedRollIndex(int32_t v);
    void otherSetting(int32_t id, bool bUsePivot, float selfPivot);
    void setHideIconEffId(bool bHide, int32_t count, const SlotIntArray& arrId);
    void setSubRollerVisible(bool visible, int32_t index);
    void setAllSubRollerVisible(bool visible);
    void setSubResultAndRollerInvisible();
    void setAllGridImgVisible(bool visible);
    void CheckShowCorrect(const SlotIntArray& iResult, int32_t iNudgeId, int32_t iNudgeDis);

    // Every roller in roller order (empty positions skipped).
    template <class F>
    void eachRoller(F&& f) const {
        // Reels marked in iRollerValids are visited too, so a caller that must leave them out has
        // to ask skipped(). The callback must not resize the tables, because the loops are still
        // walking them.
        for (size_t c = 0; c < rollers.size(); ++c)
            for (size_t r = 0; r < rollers[c].size(); ++r)
                if (Slot_Roller* roller = rollers[c][r].get()) f(roller, static_cast<int32_t>(c), static_cast<int32_t>(r));
    }

    // ---- listener ----
    void SingleRollStart(Slot_Roller* roller) override;
    void SingleRollRealStart(Slot_Roller* roller) override;
    void SingleRollReBound(Slot_Roller* roller) override;
    void OneGridResultShow(Slot_Roller* roller, int32_t index) override;
    void SingleRollStartOutBound(Slot_Roller* roller) override;
    void SingleRollOver(Slot_Roller* roller) override;
    int32_t SetTopId(Slot_Roller* roller) override;
    int32_t SetBottomId(Slot_Roller* roller) override;
    void BackRollOver(Slot_Roller* roller) override;
    void SetGridInfo(Slot_Icon* icon, int32_t id) override;
    void SetGridVisible(Slot_Icon* icon, bool visible) override;
    int32_t RandGridId(int32_t colIndex, int32_t id) override;
    void SetSubGridInfo(Slot_Icon* icon, int32_t id) override;
    int32_t SetBallGridInfo(Slot_Icon* icon, int32_t id) override;
    int32_t SetLargeExtraId(Slot_Roller* roller, int32_t index) override;
    int32_t SetExtraId(Slot_Roller* roller, int32_t index, int32_t id, int32_t idBelow) override;

private:
    // Takes the flat index, not a column.
    bool skipped(int32_t k) const;
    // The lookup used by the column passes; unlike eachRoller it hides skipped reels.
    Slot_Roller* rollerAt(int32_t c, int32_t r) const;
    bool isColumnEntry(Slot_Roller* roller) const;
    engine::Task waitInterval(float t);
    engine::Task waitWhilePaused();
    engine::Task startPass();
    engine::Task preStopPass();
    engine::Task stopPass();
    engine::Task preStopPassSorted();
    engine::Task stopPassSorted();
    void stopOne(Slot_Roller* roller);
    void startStopPass();
    // Takes the id by reference in order to reset it to -1.
    void dropTimer(int32_t& id);
    void onAllOverTimer();
    float intervalAt(const engine::Array<float>& list, int32_t k) const;

    int32_t grayType_ = 0, newGrayType_ = 0, iFixedRollIndex_ = -1;
    // Kept so that a new spin or stop can end the pass of the one before.
    engine::TaskHandle m_startTask, m_preStopTask, m_stopTask;
    // -1 means that no timer is pending. The base-time and all-over ids belong to GamePauseHelper
    // and the real-stop id to TimerHelper; each must be dropped through its own helper.
    int32_t m_iBaseTimeTimer = -1, m_iRealStopTimer = -1, m_iAllOverTimer = -1;
    // Raised by stop() and cleared when onUpdate takes it up or start() is called.
    bool m_bStopRequest = false;
};
