#pragma once
// A list of items made from one template or several named templates: items
// come from an idle pool when one fits, are named "<template>_<uid+1000>",
// laid out as a grid, a centred grid or a flow of sized items, and the list
// reports its size as a layout element. In loop mode it is the item source of
// a loop scroll view, which keeps only the visible rows alive.
//
// Layout runs on the frame after a change (or at once through Reposition);
// an idle list disables itself so it costs nothing per frame. Removals destroy
// at once so the next layout never sees a dying item.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Game_Logic/Base/UIEventTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class SceneObject;
}

namespace UIExt {

class UIFastMask;
class UIGradientMask;
class UILoopScrollRect;

class UIList : public engine::Component, public engine::ILayoutElement {
public:
    enum class Arrangement : int32_t {
        Horizontal = 0,
        Vertical = 1,
        CellSnap = 2,
        HorizontalCenter = 3,
        VerticalCenter = 4,
        HorizontalAutoCellSize = 5,
        VerticalAutoCellSize = 6,
    };
    enum class Sorting : int32_t { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
    using OnLoopSetData = engine::Callback<void(engine::SceneObject*, int32_t)>;
    using CustomSort = engine::Callback<int(engine::RectTransform*, engine::RectTransform*)>;
    using ScriptSetData = engine::Callback<void(UIList*, engine::SceneObject*, int32_t)>;

    static constexpr char RecycledItemIdSeparator = '_';

    engine::Ref<engine::SceneObject> TemplateItem;
    std::vector<engine::Ref<engine::SceneObject>> MultiTemplateItem;
    std::vector<engine::Ref<engine::SceneObject>> listIdleItem;
    Arrangement arrangement = Arrangement::Horizontal;
    bool PerLineReverse = false;
    bool PerColReverse = false;
    int32_t SpaceWidth = 0;
    int32_t SpaceHeight = 0;
    Sorting sorting = Sorting::None;
    int32_t maxPerLine = 1;
    float cellWidth = 200;
    float cellHeight = 200;
    bool hideInactive = true;
    int32_t m_tryAddIndex = 0;
    CustomSort onCustomSort;
    bool RepositionAllChildren = false;
    bool IsLayoutElement = false;
    bool RepositionWithLayoutElement = false;
    bool mReposition = true;
    std::string FlyInAction;
    std::string FlyInEffectObj;
    float FlyInCD = 0.5f;
    float m_fStarTime = 0;
    int32_t m_iFlyIndex = 0;
    engine::Ref<engine::RectTransform> rectTrans;
    engine::Ref<UIFastMask> fastMask;
    engine::Ref<UIGradientMask> gradientMask;
    int32_t uid = 0;
    std::vector<engine::Ref<engine::RectTransform>> listItem;
    engine::Ref<UILoopScrollRect> parentLoopScrollRect;
    bool IsLoopMode = false;
    int32_t LoopModeCount = 0;
    OnLoopSetData onLoopSetData;
    ScriptSetData m_luaFunction;
    float m_preferredWidth = 0;
    float m_preferredHeight = 0;

    bool horizontalScroll() const;
    bool verticalScroll() const;

    // ---- item creation ----
    engine::SceneObject* AddUIListItem();
    engine::SceneObject* AddUIListItemFront();
    engine::SceneObject* AddMultiItem(const std::string& templateName);
    engine::SceneObject* AddMultiItemFront(const std::string& templateName);
    engine::SceneObject* TryAddUIListItem();
    engine::SceneObject* TryAddMultiItem(const std::string& templateName);
    void EndTryAddUIListItem();
    engine::SceneObject* GetMultiTemplateItem(const std::string& name) const;

    // ---- removal and query ----
    void IdleItemByIndex(int32_t index);
    void IdleAll();
    void RemoveItem(engine::SceneObject* obj);
    void RemoveItemByIndex(int32_t index);
    void RemoveAll();
    engine::SceneObject* GetItemByIndex(int32_t index) const;
    int32_t GetItemCount() const { return static_cast<int32_t>(listItem.size()); }
    std::vector<engine::RectTransform*> GetChildList() const;

    // ---- layout and display ----
    virtual void Reposition();
    virtual void ResetPosition(const std::vector<engine::RectTransform*>& items);
    virtual void Sort(std::vector<engine::RectTransform*>& /*items*/) {}
    void SetListReposition(bool immediately);
    void setRepositionNow(bool on);
    void SetItemWidth(const std::string& templateName, float width);
    void SetPos(float x, float y);
    float GetPosX() const;
    float GetPosY() const;
    int32_t SetListItemInMaskCenter(int32_t index);
    void SetListItemInMaskCenterHorizontal(int32_t index);
    void FlyIn(const std::string& action, const std::string& effectPath, float delay);
    void FlyInShow() { FlyIn(FlyInAction, FlyInEffectObj, FlyInCD); }
    void PlayFlyIn() { FlyInShow(); }
    void StopFlyIn();
    static void ReplayParticle(engine::SceneObject* obj);
    static void PlayAnimator(engine::SceneObject* obj, const std::string& state);
    static void StopAnimator(engine::SceneObject* obj);
    static void PlayAnimation(engine::SceneObject* obj, const std::string& clip, int32_t priority);
    static void StopAnimation(engine::SceneObject* obj, const std::string& clip, bool reset);
    static int SortByName(engine::RectTransform* a, engine::RectTransform* b);
    static int SortHorizontal(engine::RectTransform* a, engine::RectTransform* b);
    static int SortVertical(engine::RectTransform* a, engine::RectTransform* b);

    // The template a pooled item came from, read back from its name.
    static std::string GetRecycledItemTemplateName(const std::string& itemName);

    // ---- loop mode and script callbacks ----
    void RegListener(EventTriggerType kind, ScriptSetData fn);
    virtual void OnLoopSetItemData(engine::SceneObject* item, int32_t index);
    int32_t GetListLoopModeCount() const { return LoopModeCount; }
    void SetListLoopModeCount(int32_t count);
    void AddListLoopMode(int32_t count);
    void RemoveListLoopMode();
    bool IsListLoopMode() const { return IsLoopMode; }
    int32_t GetListLoopStartIndex() const;
    int32_t GetListLoopEndIndex() const;
    // The loop scroll view among the parents, linked both ways on first use.
    UILoopScrollRect* loopScrollRect();

    // ---- layout element ----
    void calculateLayoutInputHorizontal() override {}
    void calculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return m_preferredWidth; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return m_preferredHeight; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void registerType();

private:
    enum class Place { Back, Front };
    engine::SceneObject* addFrom(engine::SceneObject* tpl, Place place, bool anyIdle);
    engine::SceneObject* tryAdd(engine::SceneObject* tpl);
    engine::SceneObject* takeIdle(const std::string& templateName, bool anyTemplate);
    void prepareItem(engine::SceneObject* item, const std::string& templateName);
    void requestLayout();
    void hideTemplates();
    void advanceFlyIn();
    void markMaskStructure();
    std::vector<engine::RectTransform*> layoutList() const;
    void layoutFixed(const std::vector<engine::RectTransform*>& items);
    void layoutAuto(const std::vector<engine::RectTransform*>& items);
    void mirror(const std::vector<engine::RectTransform*>& items);
};

}  // namespace UIExt
