#pragma once
// Presents the wins of one spin on the special board: the evaluator's prize
// entries one after another (pay line, greying, a remind effect on each winning
// cell and an icon effect over its icon), then the union of all wins as the
// resting picture; plus per-cell effects that the scripts trigger themselves.
//
// Missing templates, drawings, records or cells skip their effect (logged);
// failing script callbacks are logged.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_SpEffectInfo_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_SpMain_Old.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

class Slot_SpEffectMain_Old : public engine::Component {
public:
    using SelfAction = engine::lua::Callback<void(Slot_SpEffectMain_Old*)>;
    using CellVisitor = engine::lua::Callback<void(engine::SceneObject*, int32_t, int32_t)>;

    engine::Ref<engine::SceneObject> goRemindEffect;
    engine::Ref<engine::SceneObject> goIconEffect;
    engine::Ref<engine::SceneObject> goIconEffectFree;
    engine::Ref<Slot_SpMain_Old> slotMain;
    engine::Ref<Slot_PrizeMain_Old> slotPrizeMain;
    int32_t currPrizeIndex = 0;
    bool bShowIconEffect = false;
    bool bShowRemindEffect = true;
    int32_t currLineIndex = 0;
    int32_t prizeCount = 0;
    engine::Array<SlotSpEffectInfoOldPtr> effectInfos;
    float lastInterval = 0;
    SelfAction onAllComplete;
    engine::lua::Callback<void(int32_t, int32_t)> onOneComplete;
    engine::lua::Callback<Utilities::EffectPlayer*(int32_t, int32_t)> onShowIcon;
    engine::lua::Callback<void()> onShowFinalEffect;
    engine::lua::Callback<void(int32_t, int32_t, engine::SceneObject*)> onBeforePlayEffect;
    SlotObjectArray lineObject;
    SlotTemplateArray effectIcons;
    SlotImageArray slotBgIcons;
    SlotMaterialArray slotBgIconsMat;
    SlotTemplate effectRemind;
    engine::Vector3 effectRemindScale{1, 1, 1};
    engine::Vector3 effectIconScale{1, 1, 1};
    std::string linePrefix;
    float showInterval = 0;
    bool bGrayOther = false;
    SlotIntArray effectIconMasks;
    int32_t bottomMask = 0;
    bool bSetLayer = true;
    int32_t currPos = 0;
    SlotSpEffectInfoOldPtr currInfo;
    SlotIntArray effectMarks;

    // ---- set-up ----
    void initPos(Slot_SpMain_Old* main, Slot_PrizeMain_Old* prizeMain);
    void initBgIcon(engine::SceneObject* go);
    void initLine(engine::SceneObject* go);
    void initRes(const std::string& prefixIcon, int32_t iconCount, const std::string& pathRemind);
    void changeSpEffectIconRes(int32_t iItemId, const std::string& prefix, int32_t iMask);

    // ---- the show ----
    void startPlay(float interval, bool grayOther);
    void quickShowResult();
    void stopEffect();
    void showEffect(bool bShowIcon, bool bShowRemind, bool bCheckMerge);
    void showEffectByLineType(int32_t lineType, bool bShowIcon, bool bShowRemind);
    void hideAllEffect();
    Utilities::EffectPlayer* showRemind();
    Utilities::EffectPlayer* showIcon();
    Utilities::EffectPlayer* doShowEffect(bool bRemind);
    void showRealLine(int32_t lineIndex);
    void showRealLines(const SlotIntArray& lineIndexs);
    void setGridSiblingIndex() {}

    // ---- background and clean-up ----
    void setBgIconGray(bool bGray);
    void setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void removeEffect();
    void freeEffect(Utilities::EffectPlayer* player);

    // ---- per-cell effects ----
    void playEffect(int32_t iPos, const std::string& pathIcon, int32_t iconNum, bool bPlayIconEffect,
                    const std::string& pathRemind, int32_t remindNum);
    void playEffectPlus(int32_t iPos, const std::string& pathIcon, int32_t iconNum, bool bPlayIconEffect,
                        const std::string& pathRemind, int32_t remindNum, int32_t id);
    void stopEffectByIpos(int32_t iPos, bool bShowGrid);
    void setGridsVisible(bool prizeVisible, bool otherVisible, bool otherGray);
    void foreachItemEffect(const CellVisitor& callback);
    void foreachRemindEffect(const CellVisitor& callback);

protected:
    // The cell records, built anew for each show.
    void initEffectInfos();
    int32_t prizeEntries(bool merged) const;
    int32_t gridCount() const;

private:
    engine::TaskHandle m_tmpStartCoroutine;
    SlotObjectArray m_pObjItemEffects;
    SlotObjectArray m_pObjRemindEffects;
    SlotIntArray m_iItemEffectIds;

    engine::Task _showEffectHelper();
    void _initItemEffectId();
    void showFinal();
};
