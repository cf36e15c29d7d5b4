/*
 * Declares the per-cell record and the component that turns prize entries into effects. Callers
 * set board, prize object, lines and templates, then begin with startPlay or startPlayNew;
 * quickShowResult and stopEffect cut a run short. The run's state sits in public members, so
 * showEffect takes its entry from currPrizeIndex and not from an argument. Records serve the
 * sequence, whereas the arrays m_pObjItemEffects, m_pObjRemindEffects and m_iItemEffectIds serve
 * playEffect and playEffectPlus.
 */
#pragma once
// Presents the special board's wins: the evaluator's prize entries one after
// another (plain or merged lists), lighting the entry's lines, graying the
// other cells and playing a remind and an icon effect on every winning cell,
// then the last entry as the final display; plus effects scripts play on
// single cells. An empty list completes once and shows nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "Game_Logic/SlotBase/Slot_SpMain.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

// Ties one cell's icon to its effect clones and their players. goRemind and goIcon stay empty
// until the effect is first shown; goParent is picked from iMask when the record is built.
struct Slot_SpEffectInfo {
    int32_t iCol = 0, iRow = 0, iPos = 0;
    engine::Ref<Slot_SpIcon> grid;
    bool bReal = true;
    engine::Ref<engine::SceneObject> goRemind;
    engine::Ref<Utilities::EffectPlayer> effectPlayerRemind;
    engine::Ref<engine::SceneObject> goIcon;
    engine::Ref<Utilities::EffectPlayer> effectPlayerIcon;
    int32_t iLayer = 0, iMask = 0;
    engine::Ref<engine::SceneObject> goParent;
    int32_t iSetLayer = 0;

    void setSiblingIndex();
};
using SlotSpEffectInfoPtr = std::shared_ptr<Slot_SpEffectInfo>;

class Slot_SpEffectMain : public GamePauseBaseBehaviour {
public:
    using CellCallback = engine::lua::Callback<void(engine::SceneObject*, int32_t, int32_t)>;

    engine::Ref<engine::SceneObject> goRemindEffect, goIconEffect, goIconEffectFree;
    engine::Ref<Slot_SpMain> slotMain;
    engine::Ref<Slot_PrizeMain> slotPrizeMain;
    // currLineIndex is a line number for plain lists and the entry index for merged ones; -3
    // stands for no line.
    int32_t currPrizeIndex = 0, currLineIndex = -3, prizeCount = 0, currPos = 0;
    SlotSpEffectInfoPtr currInfo;
    // The first two flags govern different phases: bShowIconEffect applies while the sequence
    // steps through entries, bShowRemindEffect to the final display.
    bool bShowIconEffect = false, bShowRemindEffect = true, bSetLayer = true, bGrayOther = false;
    // Seconds between two entries, and seconds after the last entry before onAllComplete.
    float showInterval = 0, lastInterval = 0;
    SlotTemplateArray effectIcons;
    SlotTemplate effectRemind;
    engine::Vector3 effectIconScale{1, 1, 1}, effectRemindScale{1, 1, 1};
    // Indexed by symbol, as are effectIcons and effectMarks. The code tests a mask just for zero
    // or nonzero, to choose the holder of the icon effect.
    SlotIntArray effectIconMasks;
    int32_t bottomMask = 0;
    SlotIntArray effectMarks;
    SlotObjectArray lineObject;
    std::string linePrefix = "line_";
    SlotImageArray slotBgIcons;
    SlotMaterialArray slotBgIconsMat;
    engine::Array<SlotSpEffectInfoPtr> effectInfos;
    SlotObjectArray m_pObjItemEffects, m_pObjRemindEffects;
    // One symbol per cell, -1 where no direct effect has been requested since the last
    // removeEffect.
    SlotIntArray m_iItemEffectIds;

    // During a full run the order is onOneComplete for each entry, then onAllComplete, then
    // onShowFinalEffect if it is set and there was at least one entry.
    engine::lua::Callback<void(Slot_SpEffectMain*)> onAllComplete;
    engine::lua::Callback<void(int32_t, int32_t)> onOneComplete;
    engine::lua::Callback<Utilities::EffectPlayer*(int32_t, int32_t)> onShowIcon;
    engine::lua::Callback<void()> onShowFinalEffect;
    engine::lua::Callback<void(int32_t, int32_t, engine::SceneObject*)> onBeforePlayEffect;

    void initPos(Slot_SpMain* board, Slot_PrizeMain* prize);
    void initBgIcon(engine::SceneObject* go);
    void setBgIconGray(bool gray);
    void setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void initLine(engine::SceneObject* go);
    void initRes(const std::string& iconPrefix, int32_t iconCount, const std::string& remindPath);
    void changeSpEffectIconRes(int32_t symbol, const std::string& path, int32_t mask);

    void startPlay(float interval, bool grayOther) { startPlayNew(interval, grayOther, true); }
    void startPlayNew(float interval, bool grayOther, bool removeFirst);
    void showEffect(bool showIcon, bool showRemind, bool useMerged);
    void showEffectByLineType(int32_t lineIndex, bool showIcon, bool showRemind);
    void hideAllEffect();
    void quickShowResult();
    void stopEffect();
    void removeEffect();
    void showRealLine(int32_t lineIndex);
    void showRealLines(const SlotIntArray& lineIndexs);

    void playEffect(int32_t pos, const std::string& iconPath, int32_t iconOffset, bool playIcon,
                    const std::string& remindPath, int32_t remindOffset) {
        // The trailing -1 makes playEffectPlus use the symbol currently on the cell.
        playEffectPlus(pos, iconPath, iconOffset, playIcon, remindPath, remindOffset, -1);
    }
    void playEffectPlus(int32_t pos, const std::string& iconPath, int32_t iconOffset, bool playIcon,
                        const std::string& remindPath, int32_t remindOffset, int32_t symbol);
    void stopEffectByIpos(int32_t pos, bool showCell);
    void setGridsVisible(bool winVisible, bool otherVisible, bool otherGray);
    void foreachItemEffect(const CellCallback& callback);
    void foreachRemindEffect(const CellCallback& callback);
    void freeEffect(Utilities::EffectPlayer* player);
    void setGridSiblingIndex() {}

    void setPause(bool value) override;

private:
    void buildRecords();
    engine::Task sequence();
    engine::Task waitSeconds(float s);
    void finalDisplay();
    void showRemind(Slot_SpEffectInfo& rec);
    void showIconEffect(Slot_SpEffectInfo& rec);
    int32_t symbolAt(int32_t pos) const;
    int32_t directCells() const;
    // sequence and quickShowResult both clear this before they call onAllComplete.
    engine::TaskHandle m_sequence;
};
