/*
 * Shows the wins of a spin by turning the flags of the prize result into effect objects over the
 * cells. _initResult comes before the displays that read the per-cell records in m_pEffectInfos;
 * merged and large items then run ahead of the ordinary cells, because they can set win and shield
 * flags that showable() tests. Smart effects keep their own list, m_pSmartEffectInfos, and extend
 * effects a table by kind and position, so both can be shown and cleared apart from the win show.
 * Script callbacks see or adjust the objects along the way.
 */
#pragma once
// The newer win presentation: effect objects from the shared pool, this
// controller's name pool or fresh clones; pay lines drawn whole or as
// per-column segments, boxes, large frames and markers; an all-lines sequence
// followed by an endless one-line sequence; cells shielded from icon or remind
// effects; per-cell extend effects; and the special item effects (smart and
// sub-smart effects, large and merged items, per-position extend effects and
// the all-positions picture).
//
// Script input is checked: template paths must be logical asset keys, and
// positions, kinds, item ids and counts outside their arrays skip the effect
// with a log line. A failing script callback is logged and the show goes on.
// Graying the background uses the machine's gray material.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "Game_Logic/SlotBase/Slot_EffectInfo.h"
#include "Game_Logic/SlotBase/Slot_EffectMain.h"
#include "Game_Logic/SlotBase/Slot_EffectManager2.h"
#include "Game_Logic/SlotBase/Slot_Main.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

using SlotEffectInfoNewArray = engine::Array<SlotEffectInfoNewPtr>;
using SlotObjectTable = engine::Array<SlotObjectArray>;

// Cells are numbered column by column, position = column * rows + row, so with 3 rows position 7
// is column 2, row 1. The win flags, the effect records and the merge, large and shield arrays
// share this index. A change in the number of rows has to reach them together, or effects land on
// the wrong cells.
class Slot_EffectMainNew : public GamePauseBaseBehaviour {
public:
    using LineAction = engine::lua::Callback<void(Slot_EffectMainNew*, int32_t, int32_t)>;
    using MainAction = engine::lua::Callback<void(Slot_Main*)>;
    using ObjectAction = engine::lua::Callback<void(engine::SceneObject*, int32_t, int32_t)>;

    engine::Ref<Slot_Main> slotMain;
    engine::Ref<Slot_PrizeMain> slotPrizeMain;
    engine::Ref<engine::SceneObject> goLineNode;
    std::string linePrefix = "line_";
    // Icon ids are joined on directly, so a separator has to be part of this string. Merged items
    // add an underscore and the height: id 12 at height 2 ends in 12_2.
    std::string effectIconPath;
    // Applies to smart, large, merged and extend effects too, not just to plain icon effects.
    engine::Vector3 effectIconScale{1, 1, 1};
    SlotTemplate goEffectRemind;
    engine::Vector3 effectRemindScale{1, 1, 1};
    engine::Ref<engine::SceneObject> goIconBgNode;
    float showAllInterval = 0, lastAllInterval = 0, showOneInterval = 0;
    bool bGray = false;
    bool bShowLine = true;
    bool bShowIconEffect = true;
    bool bShowRemindEffect = false;
    SlotIntArray effectIconMasks;
    int32_t bottomMask = 0;
    // When set, showAllPrizePosEffect reorders the objects record by record once they exist,
    // leaving out the start cells of merged items.
    bool bSetLayer = true;
    int32_t iEffectTypeCount = 0;
    // The first index is the effect kind, the second the cell position. Records are made on first
    // play and keep their object after stopEffectByIpos, so the same cell can be played again
    // without a new one.
    engine::Array<engine::Array<SlotExtendEffectInfoPtr>> m_pExtendEffectInfos;
    engine::lua::Callback<void(int32_t, int32_t, int32_t)> onPlayItemShowEffect;
    engine::lua::Callback<void(bool)> onAllLineBegin, onAllLineOver;
    LineAction onPlayOneLine;
    LineAction customShowOneLineEffect;
    engine::lua::Callback<std::string(Slot_EffectMainNew*, int32_t)> onPlayOneGrid;
    engine::lua::Callback<void(Slot_EffectMainNew*, int32_t, engine::SceneObject*)> onPlayOneGridExtend;
    // Gets the position, the item id and the object, which is null when none could be made.
    engine::lua::Callback<void(int32_t, int32_t, engine::SceneObject*)> onPlayExtendEffect;
    engine::lua::Callback<void(Slot_Icon*, int32_t)> onSetGridAttribute;
    MainAction onPlayLargeItemBegin, onPlayLargeItemOver;
    // m_pGoRemindNode is also the parent for smart effects whose caller gives none.
    // removeSmartEffect destroys the children of m_pGoSmartNode, so an object that has to outlive
    // that call belongs under another node.
    engine::Ref<engine::SceneObject> m_pGoRemindNode, m_pGoIconNode, m_pGoIconFreeNode, m_pGoExtendNode, m_pGoSmartNode,
        m_pGoSubSmartNode, m_pGoRecycleNode;
    SlotObjectArray m_pGoLines;
    SlotTemplateArray m_pGoItemEffects;
    // Entry 0 is the picture one cell high, so a merged run of n cells uses entry n - 1.
    SlotTemplateArray m_pMergeItemEffects;
    SlotTemplate m_pLargeItemEffects;
    SlotImageArray m_pSlotBgIcons;
    SlotMaterialArray m_pSlotBgIconsMat;
    bool m_bInitResult = false;
    int32_t m_iPrizeCount = 0;
    // Indexed by cell position; entries can be null, so test them before use.
    SlotEffectInfoNewArray m_pEffectInfos;
    engine::TaskHandle m_pStartCoroutine;
    bool m_bCompleted = false;
    int32_t m_iLoopCount = 0;
    bool m_bCallAllLineBegin = false;
    SlotIntArray m_iValidPrizePos;
    bool m_bPlayBeforePlayOneLine = false;
    // Objects for bulk removal. The first list takes only effects on winning cells, the second
    // takes sub-smart effects regardless of the win flags.
    SlotObjectArray m_pGoSmartEffects, m_pGoSubSmartEffects;
    bool isPoolGenerate = false;
    bool isPoolGenerate2 = false;
    // Kept in the order of playing. A large item adds one record per covered cell, with one object
    // shared among them.
    SlotEffectInfoNewArray m_pSmartEffectInfos;
    SlotEffectNamePoolPtr m_pDicUsePool, m_pDicRecyclePool;
    std::shared_ptr<Slot_EffectManager2> m_pEffManager;
    int32_t m_iPoolLimitNum = 0;
    int32_t mergeIconNum = 0, largeIconNum = 0;
    // A mergeIconId of -1 switches merged items off. largeIconId is looked up in iChangeResult to
    // place a large item.
    int32_t mergeIconId = -1, largeIconId = -1;
    // Indexed by position: a value above 0 means that a picture starts at that cell and covers
    // that many consecutive positions. An empty array switches the feature off.
    SlotIntArray mergePrizeEffect, largePrizeEffect;
    // Searched for largeIconId to find which part of a large item is visible in its column.
    SlotIntArray iChangeResult;
    // The bits add up: 1 still allows the icon effect, 2 still allows the remind effect, and 3
    // allows neither.
    SlotIntArray m_iShieldPrizeEffect;  // bit 1: no remind effect; bit 2: no icon effect, icon left alone
    int32_t m_iUseLineFrameType = 0;    // 0 plain lines, 1 line frames, 2 with large frames
    std::string m_strLineChildPrefix, m_strLineBoxPrefix, m_strLargesFramePrefix, m_strLineMarkerPrefix;
    engine::Ref<engine::SceneObject> m_pLineFrameParent, m_pLineMarkerParent;
    SlotIntArray m_iArrPlayLargeFrame;
    bool m_bAllLineByFrame = false;
    // Per line index: per column.
    SlotObjectTable m_dicLineChildNodes;
    SlotObjectArray m_pLineFrameNodes;
    SlotObjectTable m_dicLineBox, m_pDicLineLargeFrame;
    SlotObjectArray m_pLineMarker;
    // Indexed by position and sized on the first playEffectPlus call that gets a usable cell.
    SlotObjectArray m_pObjRemindEffects;

    // ---- set-up ----
    void init();
    void changeEffectRes(const std::string& path);
    void changeSpEffectIconRes(int32_t iItemId, const std::string& prefix, int32_t iMask);
    void setRecycleNode(engine::SceneObject* node) { m_pGoRecycleNode = node; }
    void resetEffectPool();

    // ---- sequences ----
    void startPlayAllLine();
    void startPlayOneLine();
    void quickShowResult();
    void stopCurrentCoroutine();
    void stopEffect();

    // ---- single displays ----
    bool showOneLineEffectByLineType(int32_t lineType, bool showLine, bool showIcon, bool showRemind, bool showGrid);
    void showRealLines(const SlotIntArray& lineIndexs, bool hideOther);
    void showNewRealLines(const SlotIntArray& lineIndexs, bool bHideOther);
    void removeEffect();
    void setGridSiblingIndex();
    void setBgIconGray(bool flag);
    void setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void freeEffect(Utilities::EffectPlayer* player);
    engine::SceneObject* Effect_Instantiate(const SlotTemplate& tmpl);
    void Effect_Destroy(engine::SceneObject* obj);

    // ---- special item effects ----
    void playItemShowEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl);
    void playItemSmartEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl, engine::SceneObject* parent,
                             bool bSmart, bool showGrid);
    void playItemSmartEffectByPos(int32_t col, int32_t itemId, const SlotTemplate& tmpl, engine::SceneObject* parent,
                                  bool bSmart, bool showGrid, engine::Vector3 customPos);
    void playItemSmartEffectGrid(int32_t pos, int32_t itemId, const SlotTemplate& tmpl, engine::SceneObject* parent,
                                 bool bSmart, bool showGrid);
    void playItemSmartEffectGridPos(int32_t pos, int32_t itemId, const SlotTemplate& tmpl, engine::SceneObject* parent,
                                    bool bSmart, bool showGrid, engine::Vector3 customPos);
    void playSubItemSmartEffectGrid(int32_t pos, int32_t itemId, const SlotTemplate& tmpl, engine::SceneObject* parent,
                                    bool bSmart, bool showGrid);
    void playSubItemSmartEffectGridPos(int32_t pos, int32_t itemId, const SlotTemplate& tmpl,
                                       engine::SceneObject* parent, bool bSmart, bool showGrid,
                                       engine::Vector3 customPos);
    void playLargeItemSmartEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl, bool showGrid);
    void playLargeItemEffect(int32_t col);
    // Loads templates only; the members of the same names, which _doShowMergeIconEffect checks,
    // have to be set separately.
    void changeMergeItemEffect(int32_t mergeIconId, int32_t mergeIconNum);
    void resetMergePrizeEffect();
    void showAllPrizePosEffect(bool showLine, bool showIcon, bool showScatter, bool showScatterRemind, bool showBonus,
                               bool showBonusRemind, bool showAllRemind);
    void playFrameEffectByPos(int32_t iPos);
    SlotEffectInfoNewArray getEffItemByiCol(int32_t iCol) const;
    SlotEffectInfoNewPtr getEffItemByiPos(int32_t iPos) const;
    void removeSmartEffect();
    void removeSmartPrizeEffect();
    void removeSubSmartPrizeEffect();
    void resetShieldPrizeEffect();
    void playExtendEffect(int32_t effectType, int32_t pos, const std::string& effectPath, int32_t gridNum, bool showGrid);
    void playExtendEffectPlus(int32_t effectType, int32_t pos, const std::string& effectPath, int32_t gridNum,
                              bool showGrid, int32_t itemId);
    void playEffectPlus(int32_t effectType, int32_t pos, const std::string& effectPath, int32_t gridNum,
                        bool bPlayIconEffect, const std::string& pathRemind, int32_t remindNum, int32_t itemId,
                        bool showGrid);
    void stopEffectByIpos(int32_t effectType, int32_t iPos, bool bShowGrid);
    void foreachItemEffect(int32_t effectType, const ObjectAction& callback);

    void setPause(bool value) override;

    // Internal steps, open to the scripts as they were.
    void _initPos();
    void _initBgIcon();
    void _initLine();
    void initNewLine();
    void _initEffectRes();
    void _initResult();
    void setGridAttribute(Slot_Icon* icon, bool visible, bool gray, int32_t pos);
    void _doShowOneLineEffect(int32_t i);
    void _hideAllEffect();
    void _hideAllRemindEffect();
    void _doShowIconEffect(const SlotEffectInfoNewPtr& rec);
    void _doShowRemindEffect(const SlotEffectInfoNewPtr& rec);
    void _doShowIconExtendEffect(const SlotEffectInfoNewPtr& rec, const std::string& path);
    void _doShowMergeIconEffect();

private:
    engine::Task allLineTask();
    engine::Task oneLineTask();
    void raiseAllLineBegin(bool quick);
    int32_t lineIndexOf(int32_t entry) const;
    const SlotIntArray* entryFlags(int32_t entry) const;
    // Winning, not shielded, valid, with a record.
    bool showable(int32_t p) const;
    // Winning, not shielded, valid.
    bool paying(int32_t p) const;
    int32_t flagAt(const SlotIntArray& flags, int32_t p) const;
    Slot_PrizeResult* result() const;
    engine::Vector3 cellOrigin(int32_t col, int32_t row) const;
    // Here first and last are the visible positions of the item and n is its full height in cells.
    // The result is an anchor that also suits a picture only partly inside the column.
    engine::Vector3 largeItemPlace(int32_t col, int32_t first, int32_t last, int32_t n, int32_t rows) const;
    // An object for the template under the parent, named like it, with the scale and anchors (0, 0).
    engine::SceneObject* takeCorner(const SlotTemplate& t, engine::SceneObject* parent, engine::Vector3 scale,
                                    engine::Vector3 anchored);
    // An object for the template set up like an icon effect over `icon`.
    engine::SceneObject* takeOverIcon(const SlotTemplate& t, engine::SceneObject* parent, const Slot_Icon& icon,
                                      engine::Vector3 scale, float down);
    void hideIcons(int32_t from, int32_t count);
    void playSmartCell(int32_t pos, int32_t itemId, const SlotTemplate& tmpl, engine::SceneObject* parent, bool bSmart,
                       bool showGrid, engine::Vector3 customPos, bool sub);
    void activatePlay(const engine::Ref<engine::SceneObject>& obj, const engine::Ref<Utilities::EffectPlayer>& p,
                      int32_t sibling);
    int32_t rowCount() const;
    int32_t gridCount() const;
};
