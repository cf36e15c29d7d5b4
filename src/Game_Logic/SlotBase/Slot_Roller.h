/*
 * Declares a reel's settings, its running state and the calls that drive it. An owner creates it
 * with createRoller, fills in positions, sizes and symbols, then calls init and initPos. A spin is
 * driven by startRoll and by stopRoll or fastStop, which take the ids to land on, and its progress
 * goes to the listener first and then to the matching callback. Settings are public fields read
 * while the reel runs, but limits that init derives from them stay until they are computed again.
 */
#pragma once
// One reel of a slot grid: a strip of icons that scrolls down while spinning,
// shows symbols drawn from a reel strip or a pool, lands on its slice of the
// result with an overshoot and an eased bounce, and can slide by whole cells
// when resting. Cells count from the bottom: 0 is the hidden cell below the
// window, the last one the hidden cell above. Speed-ups count drawn frames; a
// frame moves the reel by at most one cell pitch. Icons are made once by init
// and only recycled afterwards.
//
// Result lists from scripts list rows from the top. Ids and positions from
// scripts and results that fall outside their arrays are logged and ignored.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/SlotBase/ISlotRollerListener.h"
#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBase/Slot_Icon.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"


using SlotGridDataPtr = std::shared_ptr<Slot_GridData>;
using SlotSpriteList = engine::Array<std::shared_ptr<engine::Sprite>>;

// Motion has two sources that must not overlap: onUpdate while m_bUtRolling is set, and the tween
// in m_pTweener for the pull-back and the bounce. Both go through moveBy, which shifts the lowest
// icon and restacks the rest.
class Slot_Roller : public GamePauseBaseBehaviour {
public:
    // Sprite ids run from 0 to 149, and the sprite lists are sized to hold them all.
    static constexpr int32_t MAX_ICON_COUNT = 150;
    static inline int32_t SLIDE_IGNORE_VALUE = 5;
    static inline engine::Array<engine::Ref<Slot_Roller>> m_lstSlotRollers;
    // The draws of every reel and controller (seeded by tests and scripts).
    static engine::SeededRandom& random();
    static void setRandomSeed(int32_t seed);

    // A raw pointer, tested for null but not owned, so the listener must outlive the reel or be
    // cleared here.
    ISlotRollerListener* slotRollerListener = nullptr;
    // Ordered from bottom to top. Recycling rotates the list, so an index names a place on the
    // reel, not a fixed object.
    std::vector<engine::Ref<Slot_Icon>> icons;
    engine::Ref<Slot_PrizeMain> slotPrizeMain;
    engine::Ref<engine::RectTransform> rectTransform;
    int32_t rollIndex = 0, colIndex = 0, rowIndex = 0;
    // gridSize is the distance between two rows of this reel in a flat result list; the first row
    // is read at iPos[0].
    int32_t gridInRoller = 0, gridSize = 1;
    SlotIntArray iPos;
    // The pitch between rows. init derives m_fMoveMax, m_fOutDistance and m_fMinY from it, so it
    // has to be set earlier.
    float gridInterval = 100;
    engine::Vector2 rollerOffsetLB, gridOffsetLB;
    engine::Rect rollerSizeAndInterval;
    float rollStartSpd = 0, rollMoveSpd = 0, rollSpdUp = 0;
    // Number of frames that add rollSpdUp before rollMoveSpd takes over. At the default of -1
    // neither happens and the reel keeps the speed it started with until another call sets it.
    int32_t rollSpdUpCount = -1;
    float rollStopSpd = 0;
    // The bounce distance counts pitches, so 0.2 is a fifth of a cell, while rollBackPullDist is
    // an absolute distance.
    float rollBounceDistance = 0, rollBounceSpd = 1;
    float rollBackPullDist = 0, rollBackPullTime = 0;
    // A number without a matching ease falls back to OutQuart in beginBounce.
    int32_t eBounceEase = 12;
    int32_t iWaitGridCount = 0;
    SlotIntArray iItemIdPools;
    bool bUseSpecialResult = false;
    SlotIntArray iReelConfigs;
    bool _bUseReelConfig = false;
    int32_t _iReelConfigLength = -1, _iReelConfigIndex = -1;
    int32_t iParam = 0;
    int32_t emptyIconId = -1, empty777IconId = -1, largeEmpty777IconId = -1;
    // Ids and sprites pair up by index, whereas fullItemGridCounts is indexed by the id itself.
    engine::Array<int32_t> fullItemIds;
    SlotSpriteList fullItemSprites;
    SlotIntArray fullItemGridCounts;
    bool bHaveFullItems = false, bLastRoundHaveFullItems = false;
    int32_t gridIdCount = 0;
    std::vector<std::shared_ptr<engine::Sprite>> m_sprIcons, m_pIconSpSprites, m_sprSubIcons;
    SlotIntArray iRandSpSpriteRates;
    // From 1 up, heights come from the two tables below and the size variants of the reset and
    // recycling steps run; otherwise the pitch rules.
    int32_t m_iSizeType = 0;
    engine::Array<float> m_fIconHeightSize;
    SlotIntArray m_iIdSizeType;
    SlotIntArray iconLayers;
    bool bSetGridSiblingEveryTime = false;
    int32_t m_iChangeLayer = 0;
    std::shared_ptr<engine::Material> grayMaterial, alphaMaterial;
    int32_t grayType = 0, newGrayType = 0;
    int32_t iControlVisible = 0;
    SlotIntArray iResult;
    std::vector<SlotGridDataPtr> m_pResultDatas;
    SlotIntArray m_pSubResultDatas;
    bool m_bUseCornerMark = false;
    int32_t m_iResultCount = 0, m_iTmpResultIndex = 0, m_iTmpPreIndex = 0;
    // 0 before the first spin, 2 spinning (including the pull-back), 3 scrolling to a stop, 4
    // overshooting, 5 bouncing back, 6 at rest after a spin.
    int32_t m_iRollerState = 0;
    bool m_bUtRolling = false;
    float m_fRealMoveSpd = 0;
    int32_t m_iSpdUpCount = 0;
    // m_fMoveValue is the travel since the last cell entered. With equal heights it drops by one
    // pitch per cell, and the bounce takes the overshoot out of it again.
    float m_fMoveValue = 0, m_fMoveMax = 0, m_fMinY = 0, m_fOutDistance = 0;
    // The tweens report total distances; the Last fields keep the previous total so that each step
    // moves the icons by the difference only.
    float m_fReDistance = 0, m_fReDistanceLast = 0, m_fRollBackPullDist = 0, m_fRollBackPullDistLast = 0;
    engine::TweenPtr m_pTweener;
    int32_t iFixedRollIndex = -1;
    bool canSetIconActive = true, canSetIconActive2 = true, canSetIconActive3 = true;
    float fastStopTime = 0;
    int32_t m_iShowGridCount = 0;
    // Hidden cells added to the shown ones. The lookups by row from the top count on exactly one
    // of them lying above the window.
    int32_t iExtraGridNum = 2;
    int32_t m_iGridCount = 0;
    // One record per cell from the bottom. Cells of a full item share an icon, so an index here
    // need not match one in icons.
    std::vector<SlotGridDataPtr> m_pCurrDatas;
    // Slides.
    int32_t m_iSlideDirection = 1, m_iSlideCount = 0;
    SlotIntArray m_iSlideIds;
    float m_iSlideDuration = 0.2f;
    int32_t m_iSlideIndex = 0;
    bool m_bSliding = false;
    bool m_bHasSlideIds = false;

    using RollerAction = engine::lua::Callback<void(Slot_Roller*)>;
    RollerAction onOneRollStart, onOneRollRealStart, onOneRollStop, onOneRollReBound, onOneRollStartOutBound,
        onBackOneRollOver;
    engine::lua::Callback<void(Slot_Roller*, int32_t)> onOneGridResultShow;
    // Called after the listener when a spin has ended; onRollStopped doesn't use the returned
    // number.
    engine::lua::Callback<float(Slot_Roller*)> onOneRollOver;

    Slot_Roller();
    Slot_Roller(const Slot_Roller& other);

    // ---- set-up ----
    static Slot_Roller* createRoller(engine::SceneObject* tmpl, int32_t showCount, engine::Transform* parent);
    void init(ISlotRollerListener* listener, engine::SceneObject* iconTemplate, int32_t col, int32_t row,
              bool anchorFlag, bool cornerMark);
    // Called by init once per cell, so an override can supply its own icon type. Null is accepted
    // and leaves that place without an icon.
    virtual Slot_Icon* createIcon(engine::SceneObject* tmpl, int32_t index);
    virtual void initPos();
    // To be called after gridInterval or rollBounceDistance changes, as init worked out the
    // overshoot from the earlier values.
    void setOutDistance() { m_fOutDistance = gridInterval * rollBounceDistance; }
    void SetPrizeMain(Slot_PrizeMain* prize);
    void setReelConfigs(const SlotIntArray& strip, bool on = true);
    void switchReelConfigOff() { _bUseReelConfig = false; }
    // A position outside the strip starts it from 0.
    void SetReelConfigIdx(int32_t p) { _iReelConfigIndex = p >= 0 && p < _iReelConfigLength ? p : 0; }
    int32_t GetReelConfigIdx() const { return _iReelConfigIndex; }
    // Both tests count: the length starts at -1, and switchReelConfigOff clears only the flag,
    // leaving the strip and its position in place.
    bool judgeUseReelConfig() const { return _bUseReelConfig && _iReelConfigLength >= 1; }
    int32_t randGridId(int32_t column, int32_t parity);
    int32_t randGridIdByReelConfig();
    void addLargeItem(int32_t id, const std::shared_ptr<engine::Sprite>& sprite, int32_t cells);
    void addFullItem(int32_t id, const std::shared_ptr<engine::Sprite>& sprite) { addLargeItem(id, sprite, m_iShowGridCount); }
    void removeFullItem(int32_t id);
    int32_t getFullItemIndex(int32_t id) const;
    void setGridSprite(int32_t id, const std::shared_ptr<engine::Sprite>& sprite);
    void setGridSpSprite(int32_t id, const std::shared_ptr<engine::Sprite>& sprite);
    void setSubGridSprite(int32_t id, const std::shared_ptr<engine::Sprite>& sprite);
    std::shared_ptr<engine::Sprite> getGridSprite(int32_t id, bool special) const;
    std::shared_ptr<engine::Sprite> getSubGridSprite(int32_t id) const;
    bool getRandSpSprite(int32_t id);
    float GetIdHeight(int32_t id) const;

    // ---- results ----
    SlotIntArray GetRollerResult(const SlotIntArray& flat) const;
    SlotIntArray GetSubRollerResult(const SlotIntArray& flat) const;
    void setResult(const SlotIntArray& flat) { iResult = GetRollerResult(flat); }
    void SetRollerResult(const SlotIntArray& ids) { iResult = ids; }
    void setSubResult(const SlotIntArray& ids);
    SlotIntArray RandRollResult();
    void initRollResult(const SlotIntArray& ids) { preCheckResult(ids, true); }
    void preCheckResult(const SlotIntArray& ids, bool instant);

    // ---- motion ----
    void startRoll();
    void stopRoll(const SlotIntArray& ids);
    void fastStop(const SlotIntArray& ids);
    void setThreeRollSpeed(float speed) { m_fRealMoveSpd = speed; }
    void setSpeedControll(bool) {}
    void setPause(bool value) override;
    void onUpdate() override;

    // ---- cells and icons ----
    Slot_Icon* getGridFromBottom(int32_t order) const;
    Slot_Icon* getGridFromTop(int32_t order) const;
    Slot_Icon* getSlotGrid(int32_t index) const { return getGridFromBottom(index); }
    SlotGridDataPtr getGridByResultDatas(int32_t row) const;
    const std::vector<SlotGridDataPtr>& GetCurrData() const { return m_pCurrDatas; }
    const std::vector<SlotGridDataPtr>& GetResultData() const { return m_pResultDatas; }
    void setGridId(const SlotIntArray& ids, bool special);
    void changeGridId(int32_t row, int32_t id, bool special);
    void checkAndResetGrid();
    void checkAndResetGridSize();
    void setGridSiblingIndex();
    void checkAndResetSubGrid();
    void setSubSlotVisible(bool visible);
    void setAllGridImgVisible(bool visible);

    // ---- slides ----
    void setSlideData(int32_t direction, int32_t count, const SlotIntArray& ids, float seconds);
    // Clears the flag together with the ids, so the two can't disagree.
    void clearSlideIds() { m_bHasSlideIds = false; m_iSlideIds = SlotIntArray(); }
    void startCommonRoll();
    void startBackRoll(float seconds);

    // Cells per full item id (1 for others).
    int32_t fullCount(int32_t id) const;
    bool isFullItem(int32_t id) const { return getFullItemIndex(id) >= 0; }

private:
    SlotGridDataPtr plain(int32_t id) const { return Slot_GridData::create(id, 0, 0); }
    // Type 1 marks one cell of a full item, with t its place counted from 1 at the bottom. A plain
    // record has type 0 and takes an icon of its own.
    SlotGridDataPtr part(int32_t id, int32_t t) const { return Slot_GridData::create(id, 1, t); }
    int32_t poolEntryBelowLast();
    int32_t askRandGridId(int32_t column, int32_t id);
    int32_t askTwice(int32_t (ISlotRollerListener::*q)(Slot_Roller*));
    SlotGridDataPtr drawUp(const Slot_GridData* below, bool allowFull);
    SlotGridDataPtr drawDown(const Slot_GridData* above, bool allowFull);
    SlotGridDataPtr drawCell(const Slot_GridData* next, bool allowFull, bool fromBottom);
    int32_t stripIdNotFull(int32_t id, bool avoidB);
    SlotGridDataPtr nextCell(bool recycle);
    SlotGridDataPtr blankCorrections(SlotGridDataPtr cell, bool isResult);
    void shiftRecordsDown(SlotGridDataPtr top);
    int32_t mapRecordsToIcons();
    void moveBy(float d);
    void layFrom(int32_t k);
    void checkOutBound();
    void checkOutBoundSize();
    void rotateIcons(bool down);
    void enterCell(bool recycle);
    void finishTween();
    void realStartRoll();
    void beginBounce();
    void onRollStopped();
    void startSlide(float distance, float seconds, engine::Ease ease);
    void onSlideCompleted();
    SlotGridDataPtr slideRecord(int32_t index, bool up, const Slot_GridData* from, bool allowFull);
};
