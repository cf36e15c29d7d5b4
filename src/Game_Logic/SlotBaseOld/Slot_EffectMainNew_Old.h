/*
 * Declares a component that scripts drive through its public methods and follow through its
 * callbacks. The references, paths and counts are filled in first, then init builds the tables of
 * lines, templates and extend effects from them. A result is taken up by the first phase or still
 * picture that needs it, and stopEffect has to come before the next result, or the old records
 * stay in use. The private helpers share those records and a single task handle.
 */
#pragma once
// The older grid's line-by-line win presentation: every pay line drawn one by
// one over a greyed grid, then the single wins lit in an endless cycle until
// stopped; per-cell extend effects of several kinds; script hooks for an
// entry's and a cell's lighting; and two still pictures of all winning cells.
// Icons change only through setGridAttribute, which tells the scripts.
//
// Content and script faults (missing templates, kinds beyond the count,
// positions outside the grid) skip the effect with a rate-limited log line.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "Game_Logic/SlotBaseOld/Slot_EffectInfo_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

class Slot_EffectMainNew_Old : public engine::Component {
public:
    using SelfCall = engine::lua::Callback<void(Slot_EffectMainNew_Old*, int32_t, int32_t)>;
    using Visitor = engine::lua::Callback<void(engine::SceneObject*, int32_t, int32_t)>;

    engine::Ref<Slot_Main_Old> slotMain;
    engine::Ref<Slot_PrizeMain_Old> slotPrizeMain;
    engine::Ref<engine::SceneObject> goLineNode;
    std::string linePrefix;
    std::string effectIconPath;
    engine::Vector3 effectIconScale{1, 1, 1};
    SlotTemplate goEffectRemind;
    engine::Vector3 effectRemindScale{1, 1, 1};
    engine::Ref<engine::SceneObject> goIconBgNode;
    // Pause in seconds between two lines of the all-lines phase; lastAllInterval is the pause
    // after the last one, before onAllLineOver.
    float showAllInterval = 0;
    float lastAllInterval = 0;
    float showOneInterval = 0;
    bool bGray = false;
    bool bShowLine = false;
    bool bShowIconEffect = false;
    bool bShowRemindEffect = false;
    // Indexed by item id. Together with bottomMask it goes into the record set-up, along with the
    // masked and the free parent node.
    SlotIntArray effectIconMasks;
    int32_t bottomMask = 0;
    // When off, neither the layers are computed nor the sibling order applied.
    bool bSetLayer = true;
    // Read by init, so it has to be set before that; kinds from 0 up to this count, less one, are
    // then valid for the extend effects.
    int32_t iEffectTypeCount = 0;
    // Indexed by kind, then by position. A slot stays null until an effect of that kind is played
    // there, and removeEffect empties it again.
    engine::Array<engine::Array<SlotExtendEffectInfoOldPtr>> m_pExtendEffectInfos;
    engine::lua::Callback<void(int32_t, int32_t, int32_t)> onPlayItemShowEffect;
    engine::lua::Callback<void(bool)> onAllLineBegin;
    engine::lua::Callback<void(bool)> onAllLineOver;
    SelfCall onPlayOneLine;
    // If set, replaces the built-in lighting of cells in the one-line cycle; hiding the old
    // effects and drawing the line still happen first.
    SelfCall customShowOneLineEffect;
    engine::lua::Callback<std::string(Slot_EffectMainNew_Old*, int32_t)> onPlayOneGrid;
    engine::lua::Callback<void(Slot_EffectMainNew_Old*, int32_t, engine::SceneObject*)> onPlayOneGridExtend;
    engine::lua::Callback<void(int32_t, int32_t, engine::SceneObject*)> onPlayExtendEffect;
    engine::lua::Callback<void(Slot_Icon_Old*, int32_t)> onSetGridAttribute;
    engine::Ref<engine::SceneObject> m_pGoRemindNode, m_pGoIconNode, m_pGoIconFreeNode, m_pGoExtendNode;
    SlotObjectArray m_pGoLines;
    SlotTemplateArray m_pGoItemEffects;
    SlotImageArray m_pSlotBgIcons;
    SlotMaterialArray m_pSlotBgIconsMat;
    // True while the records match the result in hand; stopEffect clears it so that the next phase
    // builds new ones.
    bool m_bInitResult = false;
    // Size of iPrizeLines. The line phases show one entry fewer, as they leave out the last.
    int32_t m_iPrizeCount = 0;
    engine::Array<SlotEffectInfoNewOldPtr> m_pEffectInfos;
    bool m_bCompleted = false;
    // Full rounds of the one-line cycle, raised on each wrap back to entry 0.
    int32_t m_iLoopCount = 0;
    // Filter by grid position for the two still pictures; the line phases don't consult it.
    SlotIntArray m_iValidPrizePos;

    // ---- set-up ----
    void init();
    void changeEffectRes(const std::string& tmpEffectIconPath);
    void changeSpEffectIconRes(int32_t iItemId, const std::string& prefix, int32_t iMask);

    // ---- phases ----
    void startPlayAllLine();
    void startPlayOneLine();
    void quickShowResult();
    void stopEffect();
    void stopCurrentCoroutine();

    // ---- single entries and still pictures ----
    bool showOneLineEffectByLineType(int32_t lineType, bool showLine, bool showIcon, bool showRemind, bool showGrid);
    void showWholeFrame(bool showLine, bool showAllRemind);
    void showAllPrizePosEffect(bool showLine, bool showIcon, bool showScatter, bool showScatterRemind, bool showBonus,
                               bool showBonusRemind, bool showAllRemind);

    // ---- grid and clean-up ----
    void setGridAttribute(Slot_Icon_Old* icon, bool visible, bool gray, int32_t pos);
    void showRealLines(const SlotIntArray& lineIndexs, bool hideOther);
    void removeEffect();
    // Resets the player, then destroys the object it sits on. The caller's references are not
    // cleared here, which removeEffect does itself.
    void freeEffect(Utilities::EffectPlayer* player);
    void setBgIconGray(bool bGray);
    void setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void setGridSiblingIndex();

    // ---- effects the scripts trigger ----
    void playItemShowEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl);
    void playExtendEffect(int32_t effectType, int32_t pos, const std::string& effectPath, int32_t gridNum, bool showGrid);
    void playExtendEffectPlus(int32_t effectType, int32_t pos, const std::string& effectPath, int32_t gridNum,
                              bool showGrid, int32_t itemId);
    void stopEffectByIpos(int32_t effectType, int32_t iPos, bool bShowGrid);
    void foreachItemEffect(int32_t effectType, const Visitor& callback);

private:
    // Holds whichever timed phase is running; it is stopped before a new one is stored.
    engine::TaskHandle m_pStartCoroutine;
    bool m_bCallAllLineBegin = false;
    // Set by the still pictures so that a following phase keeps their effects; only stopEffect
    // clears it.
    bool m_bPlayBeforePlayOneLine = false;

    void _initPos();
    void _initBgIcon();
    void _initLine();
    void _initEffectRes();
    void _initResult();
    void _hideAllEffect();
    void _doShowOneLineEffect(int32_t k);
    void _doShowIconEffect(Slot_EffectInfoNew_Old& rec, bool bMain = false);
    void _doShowRemindEffect(Slot_EffectInfoNew_Old& rec, bool bMain = false);
    void _doShowIconExtendEffect(Slot_EffectInfoNew_Old& rec, const std::string& path);
    engine::Task _showAllHelper();
    engine::Task _showOneLineHelper();

    void hideAllLines();
    void allIconsGrey();
    void addLinesUpTo(int32_t lastEntry);
    int32_t lineOf(int32_t entry) const;
    bool passesFilter(int32_t pos) const;
    void layerAll();
    engine::SceneObject* overIconCopy(const SlotTemplate& t, engine::SceneObject* parent, Slot_Icon_Old* icon);
};
