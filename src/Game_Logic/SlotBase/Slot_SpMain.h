/*
 * Models the board as three nested levels: the main object holds a table of rollers, each roller
 * holds its own icons, and both rollers and icons keep references back up. Settings, symbol pools
 * and results sit in public arrays of the main object, indexed by cell position or by symbol id.
 * Script code takes part through callback fields, which may stay empty. init or initNew receives
 * the templates for rollers and cells, so setup has to come before start. The classes share a
 * pausable base, and the roller and the main object override both its pause and its update hook.
 */
#pragma once
// A feature board in which every cell spins on its own: iCol x iRow cells, each
// a ring of three icons. Cells showing a held symbol (iItemValids) stay still
// through a cycle, so landed symbols can stay from one cycle to the next.
// start and stop run column by column as tasks of the board that wait while it
// is paused; the cycle ends rollerDelayAfterStop after the bounce of the cell
// started last (not the one that stopped last). Cell positions are column x
// iRow + row; sprite ids run 0..49.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace engine {
// Forward declarations are enough here, because this header only holds references to these two
// types and never looks inside them.
class Image;
class RectTransform;
}  // namespace engine

enum class Slot_SpMainStatus : int32_t { Idle = 0, Starting = 1, Running = 2, Stopping = 3 };
const char* slotSpMainStatusName(Slot_SpMainStatus s);

// Needed ahead of the icon class, which refers to both types before they are defined.
class Slot_SpMain;
class Slot_SpRoller;

class Slot_SpIcon : public GamePauseBaseBehaviour {
public:
    engine::Ref<Slot_SpMain> slotMain;
    engine::Ref<Slot_SpRoller> slotRoller;
    int32_t gridIndex = 0;
    engine::Ref<engine::Image> gridImage;
    engine::Ref<engine::RectTransform> rectTransform, rectTransformImg;
    std::shared_ptr<engine::Material> defaultMaterial;

    void init(Slot_SpMain* main, Slot_SpRoller* roller, int32_t index);
    virtual void initPos();
    void setGridId(int32_t id, bool special);
    void changeGridSprite(const std::shared_ptr<engine::Sprite>& sprite);
    int32_t getGridId() const { return gridId_; }
    void setBeAlpha(bool alpha);
    bool gray() const { return gray_; }
    void setGray(bool value);
    bool visible() const { return visible_; }
    void setVisible(bool value);
    float posY() const;
    void setPosY(float y);

private:
    // Starts at -1 because 0 is a real symbol id, so an icon that has not been given a symbol yet
    // can be told apart from one showing symbol 0.
    int32_t gridId_ = -1;
    bool gray_ = false, visible_ = true;
};

class Slot_SpRoller : public GamePauseBaseBehaviour {
public:
    // middle() relies on this count: with three icons the orders from the bottom are 0, 1 and 2,
    // so order 1 is the centre. Changing GRID_COUNT means changing middle() as well.
    static constexpr int32_t GRID_COUNT = 3, RESULT_COUNT = 2;

    engine::Ref<Slot_SpMain> slotMain;
    std::vector<engine::Ref<Slot_SpIcon>> icons;
    int32_t colIndex = 0, rowIndex = 0, iPos = 0;
    int32_t iStartIndex = 0, iStopIndex = 0;
    int32_t m_iRollerState = 0;
    bool m_bUtRolling = false;
    float m_fRealMoveSpd = 0;
    int32_t m_iSpdUpCount = 0;
    float m_fOutDistance = 0, m_fMoveValue = 0;
    int32_t m_iBottGridIndex = 0, m_iNextOrderFromBottom = 0;
    SlotIntArray m_pResultDatas;
    bool m_bHasResults = false;
    int32_t m_iTmpResultIndex = 0;
    engine::TweenPtr m_pTweener;
    bool m_bFirstStopIdSet = false;
    // Separate from the board's field of the same name; writing one does not change the other.
    int32_t iWaitGridCount = 0;
    engine::Ref<Slot_SpIcon> lastFilled;

    void init(Slot_SpMain* main, engine::SceneObject* cellTemplate, int32_t col, int32_t row);
    virtual void initPos();
    // Virtual so that a derived roller can supply its own icon type, as long as it derives from
    // Slot_SpIcon.
    virtual Slot_SpIcon* createIcon(engine::SceneObject* cellTemplate, int32_t index);
    void initRollResult();
    void startRoll();
    void stopRoll(int32_t id);
    void setGridId(int32_t id, bool special);
    Slot_SpIcon* getGridFromBottom(int32_t order) const;
    Slot_SpIcon* getGridFromTop(int32_t order) const;
    Slot_SpIcon* middle() const { return getGridFromBottom(1); }
    void setOutDistance();
    // Has no effect: a call leaves the icons' order as it is.
    void setGridSiblingIndex() {}
    void setPause(bool value) override;
    void onUpdate() override;

private:
    float height() const;
    void realStart();
    void moveBy(float d);
    void wrap();
    void runOut(float dt);
    void fill(Slot_SpIcon* icon);
    engine::TweenPtr upTween(float to, float seconds, engine::Ease ease);
    float m_fTweenLast = 0;
};

class Slot_SpMain : public GamePauseBaseBehaviour {
public:
    static constexpr int32_t MAX_ICON_COUNT = 50;
    using CellAction = engine::lua::Callback<void(Slot_SpRoller*)>;
    using BoardAction = engine::lua::Callback<void(Slot_SpMain*)>;
    using RollerTable = engine::Array<engine::Array<engine::Ref<Slot_SpRoller>>>;

    int32_t iCol = 0, iRow = 0;
    float iGridWidth = 0, iGridHeight = 0, iGridHGap = 0;
    int32_t iExtraGridNum = 2;
    float rollStartInterval = 0;
    engine::Array<float> rollStopInterval, realStopInterval;
    float preRollStopInterval = 0, rollerDelayAfterStop = 0, rollBaseTime = 0, rollBackPullTime = 0;
    float rollStartSpd = 0, rollMoveSpd = 0, rollSpdUp = 0;
    int32_t rollSpdUpCount = -1;
    float rollStopSpd = 0, rollBounceSpd = 1, rollBounceDistance = 0, rollBackPullDist = 0;
    std::shared_ptr<engine::Material> grayMaterial, alphaMaterial;
    int32_t newGrayType = 0, grayType = 0, layerFromSide = 0;
    std::vector<std::shared_ptr<engine::Sprite>> m_pIconSprites, m_pIconSpSprites;
    SlotIntTable iItemIdPools, iReelConfigs;
    SlotIntArray iReelConfigLengths, iReelConfigIndexs;
    bool bUseReelConfigs = false;
    SlotIntArray iRandSpSpriteRates, iconLayers;
    // These arrays do not share one kind of index. iGridValids is read by cell position (see
    // holds), iItemValids by symbol id (see itemHolds), so the same number means different things
    // in the two.
    SlotIntArray iCurrentResults, iTargetResults, iFinalResults, iNewShows, iGridValids, iItemValids;
    // Starts at -1, a value no cell has, since 0 is the position of the first cell.
    int32_t iFirstShowPos = -1;
    SlotIntArray iControlVisibles;
    Slot_SpMainStatus slotStatus = Slot_SpMainStatus::Idle;
    int32_t natureStopState = 0, iStartCount = 0, iStopCount = 0;
    RollerTable rollers;
    engine::Array<engine::Ref<Slot_SpRoller>> stopRollers;
    engine::Ref<Slot_SpRoller> stopRoller;
    int32_t iWaitGridCount = 0;
    engine::Ref<Slot_PrizeMain> slotPrizeMain;
    engine::Ref<engine::RectTransform> rtPoint;

    // An unset callback tests as false, and it has to be tested before it is called, as the inline
    // _notify methods below do.
    CellAction onGridStart, onRollStart, onAllStart, onRollRealStart, onGridStop, onPreRollStop, onRollStop, onAllStop,
        onPreGridOver, onStartOutBound, onGridOver, onRollOver;
    BoardAction onAllRealStart, onAllRollOver;
    engine::lua::Callback<void()> onRollBaseTime;
    engine::lua::Callback<void(Slot_SpRoller*, int32_t)> onGridResultShow;
    // Unlike the plain notifications, this callback type hands a number back to the board, so
    // script code can influence a value here and not just observe an event.
    engine::lua::Callback<int32_t(Slot_SpRoller*)> onSetTopId, onSetBottomId;
    engine::lua::Callback<void(Slot_SpIcon*, int32_t)> onSetGridInfo;
    engine::lua::Callback<void(Slot_SpIcon*, bool)> onSetGridVisible;
    engine::lua::Callback<int32_t(int32_t, int32_t)> onRandGridId;

    // Sets up a board without a prize evaluator by passing null for it; itemScale then has its
    // fallback of 1 to rely on.
    void init(engine::SceneObject* rollerTemplate, engine::SceneObject* cellTemplate) {
        initNew(rollerTemplate, cellTemplate, nullptr);
    }
    void initNew(engine::SceneObject* rollerTemplate, engine::SceneObject* cellTemplate, Slot_PrizeMain* prize);
    virtual void initPos();
    virtual void initGridResult();
    virtual Slot_SpRoller* createRoller(engine::SceneObject* rollerTemplate, int32_t col, int32_t row);

    void start();
    void stop();
    void startRoll(Slot_SpRoller* roller);
    void stopRoll(Slot_SpRoller* roller);
    void setGridId(const SlotIntArray& ids);
    void changeGridId(int32_t pos, int32_t id);
    void utTargetResults();

    int32_t randGridId(int32_t column);
    bool getRandSpSprite(int32_t id);
    void setGridSprite(int32_t id, const std::shared_ptr<engine::Sprite>& sprite);
    void setGridSpSprite(int32_t id, const std::shared_ptr<engine::Sprite>& sprite);
    std::shared_ptr<engine::Sprite> getGridSprite(int32_t id, bool special) const;
    engine::Vector2 getSpriteSize(int32_t id) const;
    // The symbol's scale from the evaluator's table (1 when unset or below 1).
    float itemScale(int32_t id) const;

    Slot_SpIcon* getItem(int32_t pos) const;
    Slot_SpRoller* rollerAtPos(int32_t pos) const;
    Slot_SpRoller* rollerAt(int32_t col, int32_t row) const;
    // Undoes column x iRow + row: with iRow = 4, position 9 gives column 9 / 4 = 2 and row 9 % 4 =
    // 1. The test avoids a division by zero before the board has rows. The position itself is not
    // checked: -1 gives row -1, and one past the end gives a column of iCol or more, so compare it
    // with cellCount() first.
    int32_t getColIndex(int32_t pos) const { return iRow > 0 ? pos / iRow : 0; }
    int32_t getRowIndex(int32_t pos) const { return iRow > 0 ? pos % iRow : 0; }
    engine::Vector3 getItemCenterPoint(int32_t pos);
    void setReelConfigs(const SlotIntTable& configs);
    // Clears only the flag; the stored reel tables, lengths and indexes keep their contents.
    void switchReelConfigsOff() { bUseReelConfigs = false; }

    // This and the next two methods forward to their callback only if one is set, so a caller can
    // raise the event without testing for it.
    void _notifyPreGridOver(Slot_SpRoller* r) { if (onPreGridOver) onPreGridOver(r); }
    void _notifyGridResultShow(Slot_SpRoller* r, int32_t i) { if (onGridResultShow) onGridResultShow(r, i); }
    void _notifyStartOutBound(Slot_SpRoller* r) { if (onStartOutBound) onStartOutBound(r); }
    void _notifyGridOver(Slot_SpRoller* r);

    // One past the last valid cell position; 0 until both dimensions are set.
    int32_t cellCount() const { return iCol * iRow; }
    int32_t valueAt(const SlotIntArray& a, int32_t pos) const;
    // Any non-zero entry counts as held, while controlsVisible accepts exactly 1: an entry of 2
    // would pass here and fail there.
    bool holds(int32_t pos) const { return valueAt(iGridValids, pos) != 0; }
    bool controlsVisible(int32_t pos) const { return valueAt(iControlVisibles, pos) == 1; }

    void setPause(bool value) override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // Takes a symbol id, not a cell position like the public holds(); mixing them up compiles
    // without complaint.
    bool itemHolds(int32_t id) const { return valueAt(iItemValids, id) != 0; }
    engine::Task startPass();
    engine::Task preStopPass();
    engine::Task stopPass();
    engine::Task waitWhilePaused();
    // This method and the two after it return nothing and take no arguments, the shape startTimer
    // demands of the function it fires.
    void _realStop();
    void endCycle();
    void baseTimeReached();
    // A one-shot game timer held in that field (replacing the one there) that calls `fire`.
    void startTimer(int32_t Slot_SpMain::*idField, float seconds, void (Slot_SpMain::*fire)());
    // Takes the id by reference so that it can change the field itself, whereas pauseTimer gets a
    // copy and leaves the field alone.
    void dropTimer(int32_t& id);
    void pauseTimer(int32_t id, bool value);
    float stopIntervalAt(int32_t c) const;

    // One handle per pass, so each task can be addressed without touching the other two.
    engine::TaskHandle m_startTask, m_preStopTask, m_stopTask;
    // -1 means that no timer is held. Each field belongs to one purpose, because startTimer
    // replaces whatever timer its field already holds.
    int32_t m_iBaseTimeTimer = -1, m_iPreStopTimer = -1, m_iAllOverTimer = -1;
    bool m_bStopRequest = false;
};
