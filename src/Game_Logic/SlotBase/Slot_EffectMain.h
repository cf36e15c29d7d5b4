#pragma once
// Presents the wins of one spin on the reel grid: the evaluator's prize
// entries one after another (pay line, a remind frame on each winning cell and
// an icon effect in place of each winning icon), then the last entry again as
// the lasting picture; plus the effects scripts trigger while reels stop, the
// wild reveal, script effects on single positions and the background graying.
//
// Script input is checked: template paths must be logical asset keys, and
// positions, item ids and indexes outside their arrays skip the effect with a
// log line. A failing script callback is logged and the show goes on.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "Game_Logic/SlotBase/Slot_EffectInfo.h"
#include "Game_Logic/SlotBase/Slot_Main.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"


class Slot_EffectMain : public GamePauseBaseBehaviour {
public:
    using SelfAction = engine::lua::Callback<void(Slot_EffectMain*)>;

    engine::Ref<engine::SceneObject> goRemindEffect;
    engine::Ref<engine::SceneObject> goIconEffect;
    engine::Ref<engine::SceneObject> goIconEffectFree;
    engine::Ref<Slot_Main> slotMain;
    engine::Ref<Slot_PrizeMain> slotPrizeMain;
    int32_t currPrizeIndex = 0;
    bool bShowIconEffect = false;
    bool bShowRemindEffect = true;
    int32_t currLineIndex = -3;
    int32_t prizeCount = 0;
    engine::Array<SlotEffectInfoPtr> effectInfos;
    float lastInterval = 0;
    engine::lua::Callback<void(int32_t, int32_t, int32_t)> onPlayItemShowEffect;
    SelfAction onAllComplete;
    SelfAction onAllCompleteFinal;
    engine::lua::Callback<void(int32_t, int32_t)> onOneComplete;
    engine::lua::Callback<void()> onWildShowComplete;
    engine::lua::Callback<Utilities::EffectPlayer*(int32_t, int32_t)> onShowIcon;
    engine::lua::Callback<void()> onShowFinalEffect;
    engine::lua::Callback<void(int32_t, int32_t, engine::SceneObject*)> onBeforePlayEffect;
    SlotObjectArray lineObject;
    SlotTemplateArray effectIcons;
    SlotTemplate effectScatter, effectSilverBox, effectGoldBox;
    float scatterDuration = 0;
    engine::TaskHandle m_tmpStartCoroutine;
    SlotImageArray slotBgIcons;
    SlotMaterialArray slotBgIconsMat;
    SlotTemplate effectRemind;
    engine::Vector3 effectRemindScale{1, 1, 1};
    engine::Vector3 effectIconScale{1, 1, 1};
    std::string linePrefix = "line_";
    float showInterval = 0;
    bool bGrayOther = false;
    SlotIntArray effectIconMasks;
    int32_t bottomMask = 0;
    bool bSetLayer = true;
    int32_t currPos = 0;
    SlotEffectInfoPtr currInfo;
    SlotObjectArray m_pObjItemEffects;
    SlotObjectArray m_pObjRemindEffects;
    SlotIntArray m_iItemEffectIds;

    // ---- set-up ----
    void initPos(Slot_Main* main, Slot_PrizeMain* prizeMain);
    void initBgIcon(engine::SceneObject* go);
    void initLine(engine::SceneObject* go);
    void initRes(const std::string& prefixIcon, int32_t iconCount, const std::string& pathRemind);
    void changeSpEffectIconRes(int32_t iItemId, const std::string& prefix, int32_t iMask);

    // ---- presentation ----
    void startPlay(float interval, bool grayOther);
    void quickShowResult();
    void stopEffect();
    void showEffectByLineType(int32_t lineType, bool bShowIcon, bool bShowRemind);
    void showEffect(bool bShowIcon, bool bShowRemind, bool bCheckMerge);
    Utilities::EffectPlayer* showRemind();
    Utilities::EffectPlayer* showIcon();
    Utilities::EffectPlayer* doShowEffect(bool bRemind);
    void hideAllEffect();
    void removeEffect();
    void showRealLine(int32_t lineIndex);
    void showRealLines(const SlotIntArray& lineIndexs);
    void setGridSiblingIndex();
    void setSelfPivot(engine::RectTransform* rt);
    void hideIconEffInTiger(bool bRemind);
    void freeEffect(Utilities::EffectPlayer* player);

    // ---- reel-stop and wild effects ----
    void playScatterEffect(int32_t col);
    void playBoxEffect(int32_t col, int32_t iBoxType, int32_t iBoxIndex);
    void playItemShowEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl);
    void playWildEffect(engine::SceneObject* goParent, engine::lua::Callback<void()> callback);
    void removeWildEffect(engine::SceneObject* goParent);

    // ---- script effects ----
    void playEffect(int32_t iPos, const std::string& pathIcon, int32_t iconNum, bool bPlayIconEffect,
                    const std::string& pathRemind, int32_t remindNum);
    void playEffectPlus(int32_t iPos, const std::string& pathIcon, int32_t iconNum, bool bPlayIconEffect,
                        const std::string& pathRemind, int32_t remindNum, int32_t id);
    void stopEffectByIpos(int32_t iPos, bool bShowGrid);
    void foreachItemEffect(const engine::lua::Callback<void(engine::SceneObject*, int32_t, int32_t)>& callback);
    void foreachRemindEffect(const engine::lua::Callback<void(engine::SceneObject*, int32_t, int32_t)>& callback);

    // ---- background ----
    void setBgIconGray(bool bGray);
    void setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite);

    void setPause(bool value) override;

    // Started by name as "_showWhildEffect".
    engine::Task _showWhildEffect();
    static void registerTasks();

private:
    void initEffectInfos();
    engine::Task presentation();
    engine::Task waitWhilePaused();
    void showFinal();
    engine::SceneObject* placeAtCell(const SlotTemplate& t, engine::SceneObject* parent, int32_t col, int32_t row,
                                     engine::Vector3 scale);
    int32_t itemIdAt(int32_t pos) const;

    engine::Ref<engine::SceneObject> m_pWildParent;
};
