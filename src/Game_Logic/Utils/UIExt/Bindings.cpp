/*
 * Registers the list, the loop scroll rectangle and the two masks with the engine's type registry,
 * under the names that scripts and scenes use. All of it runs as one group:
 * UIFastMask::registerType holds the run-once block, and the other entry points lead to it. Inside
 * the block the engine's UI types come first, then the list, the scroll rectangle and the masks.
 * Each type is described by a reg::Class chain and then registered as a component under the same
 * name.
 */
#include "Game_Logic/Utils/UIExt/Bindings.h"

#include "Game_Logic/Base/UiScriptBindings.h"

#include "Game_Logic/Utils/UIExt/UIFastMask.h"
#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "Game_Logic/Utils/UIExt/UIList.h"
#include "Game_Logic/Utils/UIExt/UILoopScrollRect.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Controls.h"

namespace reg = engine::reg;

namespace UIExt {

namespace {

// Describes UIList in three layers: its enums, its own members, and a second set of wrapper names
// for scripts. The strings are what scripts look up, so changing one breaks its callers even
// though the C++ still compiles.
void bindList() {
    using L = UIList;
    // Registers a type that this file does not define, ahead of the UIList entries, so the list
    // does not depend on some other binding having run before it.
    registerEventTriggerTypeBinding();
    using A = L::Arrangement;
    // Each name is tied to an enumerator and not to a number, so reordering the C++ enum leaves
    // this table right. A new enumerator has no script name until it gets a line here.
    reg::Enum<A>("UIList.Arrangement")
        .value("Horizontal", A::Horizontal)
        .value("Vertical", A::Vertical)
        .value("CellSnap", A::CellSnap)
        .value("HorizontalCenter", A::HorizontalCenter)
        .value("VerticalCenter", A::VerticalCenter)
        .value("HorizontalAutoCellSize", A::HorizontalAutoCellSize)
        .value("VerticalAutoCellSize", A::VerticalAutoCellSize);
    using S = L::Sorting;
    // The enum's name carries the "UIList." prefix, which keeps Sorting and Arrangement apart from
    // enums of other types. Horizontal and Vertical occur in both enums and mean different values
    // in each.
    reg::Enum<S>("UIList.Sorting")
        .value("None", S::None)
        .value("Alphabetic", S::Alphabetic)
        .value("Horizontal", S::Horizontal)
        .value("Vertical", S::Vertical)
        .value("Custom", S::Custom);
    // Settings carry reg::serialized, while running state such as listItem, m_iFlyIndex or
    // LoopModeCount is registered without it; a new setting that scenes should keep needs the
    // flag. The layout sizes are getters only, so scripts can read but not assign them, and
    // repositionNow is the reverse, a setter with nothing to read. The separator is a single
    // character in C++ and is turned into a one-character string. The wrapper names exist twice,
    // called on a list or given one: list:GetListItemCount() and UIList.GetListItemCount(list)
    // reach the same GetItemCount, but only the second accepts no list and then returns 0. A new
    // wrapper needs both entries.
    reg::Class<L>("UIList")
        .base<engine::Component>()
        .field("TemplateItem", &L::TemplateItem, reg::serialized)
        .field("MultiTemplateItem", &L::MultiTemplateItem, reg::serialized)
        .field("listIdleItem", &L::listIdleItem)
        .field("arrangement", &L::arrangement, reg::serialized)
        .field("PerLineReverse", &L::PerLineReverse, reg::serialized)
        .field("PerColReverse", &L::PerColReverse, reg::serialized)
        .field("SpaceWidth", &L::SpaceWidth, reg::serialized)
        .field("SpaceHeight", &L::SpaceHeight, reg::serialized)
        .field("sorting", &L::sorting, reg::serialized)
        .field("maxPerLine", &L::maxPerLine, reg::serialized)
        .field("cellWidth", &L::cellWidth, reg::serialized)
        .field("cellHeight", &L::cellHeight, reg::serialized)
        .field("hideInactive", &L::hideInactive, reg::serialized)
        .field("m_tryAddIndex", &L::m_tryAddIndex)
        .field("onCustomSort", &L::onCustomSort)
        .field("RepositionAllChildren", &L::RepositionAllChildren, reg::serialized)
        .field("IsLayoutElement", &L::IsLayoutElement, reg::serialized)
        .field("RepositionWithLayoutElement", &L::RepositionWithLayoutElement, reg::serialized)
        .field("mReposition", &L::mReposition)
        .field("FlyInAction", &L::FlyInAction, reg::serialized)
        .field("FlyInEffectObj", &L::FlyInEffectObj, reg::serialized)
        .field("FlyInCD", &L::FlyInCD, reg::serialized)
        .field("m_fStarTime", &L::m_fStarTime)
        .field("m_iFlyIndex", &L::m_iFlyIndex)
        .field("rectTrans", &L::rectTrans)
        .field("fastMask", &L::fastMask)
        .field("gradientMask", &L::gradientMask)
        .field("uid", &L::uid)
        .field("listItem", &L::listItem)
        .constant("RecycledItemIdSeparator", engine::Value(std::string(1, L::RecycledItemIdSeparator)))
        .field("parentLoopScrollRect", &L::parentLoopScrollRect)
        .field("IsLoopMode", &L::IsLoopMode, reg::serialized)
        .field("LoopModeCount", &L::LoopModeCount)
        .field("onLoopSetData", &L::onLoopSetData)
        .field("m_luaFunction", &L::m_luaFunction)
        .prop("preferredWidth", [](const L& l) { return l.preferredWidth(); })
        .prop("preferredHeight", [](const L& l) { return l.preferredHeight(); })
        .prop("minWidth", [](const L& l) { return l.minWidth(); })
        .prop("minHeight", [](const L& l) { return l.minHeight(); })
        .prop("flexibleWidth", [](const L& l) { return l.flexibleWidth(); })
        .prop("flexibleHeight", [](const L& l) { return l.flexibleHeight(); })
        .prop("layoutPriority", [](const L& l) { return l.layoutPriority(); })
        .prop("horizontalScroll", &L::horizontalScroll)
        .prop("verticalScroll", &L::verticalScroll)
        .method("AddUIListItem", &L::AddUIListItem)
        .method("AddUIListItemFront", &L::AddUIListItemFront)
        .method("AddMultiItem", &L::AddMultiItem)
        .method("AddMultiItemFront", &L::AddMultiItemFront)
        .method("TryAddUIListItem", &L::TryAddUIListItem)
        .method("TryAddMultiItem", &L::TryAddMultiItem)
        .method("EndTryAddUIListItem", &L::EndTryAddUIListItem)
        .method("GetMultiTemplateItem", &L::GetMultiTemplateItem)
        .method("IdleItemByIndex", &L::IdleItemByIndex)
        .method("IdleAll", &L::IdleAll)
        .method("RemoveItem", &L::RemoveItem)
        .method("RemoveItemByIndex", &L::RemoveItemByIndex)
        .method("RemoveAll", &L::RemoveAll)
        .method("GetItemByIndex", &L::GetItemByIndex)
        .method("GetItemCount", &L::GetItemCount)
        .method("GetChildList", &L::GetChildList)
        .method("Reposition", &L::Reposition)
        .method("ResetPosition", &L::ResetPosition)
        .method("SetListReposition", &L::SetListReposition)
        .writeOnly("repositionNow", &L::setRepositionNow)
        .method("SetItemWidth", &L::SetItemWidth)
        .method("SetPos", &L::SetPos)
        .method("GetPosX", &L::GetPosX)
        .method("GetPosY", &L::GetPosY)
        .method("SetListItemInMaskCenter", &L::SetListItemInMaskCenter)
        .method("SetListItemInMaskCenterHorizontal", &L::SetListItemInMaskCenterHorizontal)
        .method("FlyIn", &L::FlyIn)
        .method("FlyInShow", &L::FlyInShow)
        .method("PlayFlyIn", &L::PlayFlyIn)
        .method("StopFlyIn", &L::StopFlyIn)
        .staticMethod("ReplayParticle", &L::ReplayParticle)
        .staticMethod("PlayAnimator", &L::PlayAnimator)
        .staticMethod("StopAnimator", &L::StopAnimator)
        .staticMethod("PlayAnimation", &L::PlayAnimation)
        .staticMethod("StopAnimation", &L::StopAnimation)
        .staticMethod("SortByName", &L::SortByName)
        .staticMethod("SortHorizontal", &L::SortHorizontal)
        .staticMethod("SortVertical", &L::SortVertical)
        .staticMethod("GetRecycledItemTemplateName", &L::GetRecycledItemTemplateName)
        .method("RegListener", &L::RegListener)
        .method("OnLoopSetItemData", &L::OnLoopSetItemData)
        .method("GetListLoopModeCount", &L::GetListLoopModeCount)
        .method("SetListLoopModeCount", &L::SetListLoopModeCount)
        .method("AddListLoopMode", &L::AddListLoopMode)
        .method("RemoveListLoopMode", &L::RemoveListLoopMode)
        .method("IsListLoopMode", &L::IsListLoopMode)
        .method("GetListLoopStartIndex", &L::GetListLoopStartIndex)
        .method("GetListLoopEndIndex", &L::GetListLoopEndIndex)
        // Script wrappers, called on the list (a destroyed one raises there).
        .method("AddListItem", &L::AddUIListItem)
        .method("AddListItemFront", &L::AddUIListItemFront)
        .method("AddListMultiItem", &L::AddMultiItem)
        .method("AddListMultiItemFront", &L::AddMultiItemFront)
        .method("TryAddListItem", &L::TryAddUIListItem)
        .method("TryAddListMultiItem", &L::TryAddMultiItem)
        .method("EndTryAddListItem", &L::EndTryAddUIListItem)
        .method("RemoveListItem", &L::RemoveItem)
        .method("RemoveListItemByIndex", &L::RemoveItemByIndex)
        .method("RemoveAllListItem", &L::RemoveAll)
        .method("IdleListItemByIndex", &L::IdleItemByIndex)
        .method("IdleAllListItem", &L::IdleAll)
        .method("GetListItemCount", &L::GetItemCount)
        .method("GetListItemByIndex", &L::GetItemByIndex)
        // The same wrappers given the list (UIList.GetListItemCount(list)): a list
        // that is gone, or none, gives nothing and 0 for the count.
        .staticMethod("AddListItem", [](L* l) { return l ? l->AddUIListItem() : nullptr; })
        .staticMethod("AddListItemFront", [](L* l) { return l ? l->AddUIListItemFront() : nullptr; })
        .staticMethod("AddListMultiItem", [](L* l, const std::string& n) { return l ? l->AddMultiItem(n) : nullptr; })
        .staticMethod("AddListMultiItemFront",
                      [](L* l, const std::string& n) { return l ? l->AddMultiItemFront(n) : nullptr; })
        .staticMethod("TryAddListItem", [](L* l) { return l ? l->TryAddUIListItem() : nullptr; })
        .staticMethod("TryAddListMultiItem",
                      [](L* l, const std::string& n) { return l ? l->TryAddMultiItem(n) : nullptr; })
        .staticMethod("EndTryAddListItem", [](L* l) { if (l) l->EndTryAddUIListItem(); })
        .staticMethod("RemoveListItem", [](L* l, engine::SceneObject* o) { if (l) l->RemoveItem(o); })
        .staticMethod("RemoveListItemByIndex", [](L* l, int32_t i) { if (l) l->RemoveItemByIndex(i); })
        .staticMethod("RemoveAllListItem", [](L* l) { if (l) l->RemoveAll(); })
        .staticMethod("IdleListItemByIndex", [](L* l, int32_t i) { if (l) l->IdleItemByIndex(i); })
        .staticMethod("IdleAllListItem", [](L* l) { if (l) l->IdleAll(); })
        .staticMethod("GetListItemCount", [](L* l) { return l ? l->GetItemCount() : 0; })
        .staticMethod("GetListItemByIndex", [](L* l, int32_t i) { return l ? l->GetItemByIndex(i) : nullptr; });
    // Comes after the class description and uses the same name, as for the other three components
    // here.
    engine::registerComponentType<L>("UIList");
}

// Describes the loop scroll rectangle. Members with a setter are bound as properties so that a
// write from a script or a scene goes through that setter; plain settings such as elasticity are
// bound straight to the field.
void bindLoopScrollRect() {
    using R = UILoopScrollRect;
    using M = R::MovementType;
    // As with the list's enums, the names are bound to enumerators, so a new movement type needs
    // its own line to be reachable by name.
    reg::Enum<M>("UILoopScrollRect.MovementType")
        .value("Unrestricted", M::Unrestricted)
        .value("Elastic", M::Elastic)
        .value("Clamped", M::Clamped);
    using V = R::ScrollbarVisibility;
    // Both scrollbars use this one enum, through horizontalScrollbarVisibility and
    // verticalScrollbarVisibility below.
    reg::Enum<V>("UILoopScrollRect.ScrollbarVisibility")
        .value("Permanent", V::Permanent)
        .value("AutoHide", V::AutoHide)
        .value("AutoHideAndExpandViewport", V::AutoHideAndExpandViewport);
    // Two members appear under two names. The content is serialized only as "m_Content"; "content"
    // reaches the same getter and setter without the flag, so the value is not kept twice. Both
    // event names lead to the same m_OnValueChanged, so a listener added under one is also there
    // under the other. horizontal, vertical and totalCount have no setter and are read-only to
    // scripts. flexibleWidth reads through the method but writes the m_flexibleWidth field. The
    // drag and scroll handlers get a capital first letter in scripts: OnDrag calls onDrag.
    reg::Class<R>("UILoopScrollRect")
        .base<engine::Component>()
        .prop("m_Content", &R::content, &R::setContent, reg::serialized)
        .prop("content", &R::content, &R::setContent)
        .event("m_OnValueChanged", &R::m_OnValueChanged)
        .event("onValueChanged", &R::m_OnValueChanged)
        .field("threshold", &R::threshold, reg::serialized)
        .field("reverseDirection", &R::reverseDirection, reg::serialized)
        .field("rubberScale", &R::rubberScale, reg::serialized)
        .field("uilist", &R::uilist)
        .field("itemTypeStart", &R::itemTypeStart)
        .field("itemTypeEnd", &R::itemTypeEnd)
        .field("movementType", &R::m_MovementType, reg::serialized)
        .field("elasticity", &R::m_Elasticity, reg::serialized)
        .field("inertia", &R::m_Inertia, reg::serialized)
        .field("decelerationRate", &R::m_DecelerationRate, reg::serialized)
        .field("scrollSensitivity", &R::m_ScrollSensitivity, reg::serialized)
        .prop("viewport", &R::viewport, &R::setViewport, reg::serialized)
        .prop("horizontalScrollbar", &R::horizontalScrollbar, &R::setHorizontalScrollbar, reg::serialized)
        .prop("verticalScrollbar", &R::verticalScrollbar, &R::setVerticalScrollbar, reg::serialized)
        .field("horizontalScrollbarVisibility", &R::m_HorizontalScrollbarVisibility, reg::serialized)
        .field("verticalScrollbarVisibility", &R::m_VerticalScrollbarVisibility, reg::serialized)
        .field("horizontalScrollbarSpacing", &R::m_HorizontalScrollbarSpacing, reg::serialized)
        .field("verticalScrollbarSpacing", &R::m_VerticalScrollbarSpacing, reg::serialized)
        .prop("velocity", &R::velocity, &R::setVelocity)
        .prop("normalizedPosition", &R::normalizedPosition, &R::setNormalizedPosition)
        .prop("horizontalNormalizedPosition", &R::horizontalNormalizedPosition, &R::setHorizontalNormalizedPosition)
        .prop("verticalNormalizedPosition", &R::verticalNormalizedPosition, &R::setVerticalNormalizedPosition)
        .prop("horizontal", &R::horizontal)
        .prop("vertical", &R::vertical)
        .prop("totalCount", &R::totalCount)
        .prop("flexibleWidth", [](const R& r) { return r.flexibleWidth(); },
              [](R& r, float v) { r.m_flexibleWidth = v; })
        .method("RefillCells", &R::RefillCells)
        .method("RefreshCells", &R::RefreshCells)
        .method("ClearCells", &R::ClearCells)
        .method("RegListener", &R::RegListener)
        .method("OnScrollRectValueChanged", &R::OnScrollRectValueChanged)
        .method("StopMovement", &R::StopMovement)
        .method("OnInitializePotentialDrag", &R::onInitializePotentialDrag)
        .method("OnBeginDrag", &R::onBeginDrag)
        .method("OnDrag", &R::onDrag)
        .method("OnEndDrag", &R::onEndDrag)
        .method("OnScroll", &R::onScroll);
    // Makes the described class available as a component, under the name given to reg::Class
    // above.
    engine::registerComponentType<R>("UILoopScrollRect");
}

}  // namespace

// Registers the whole group and not just this mask, so asking for any one of these types brings in
// the others.
void UIFastMask::registerType() {
    // The key names the group. Several entry points lead here, and runOnce lets the first call do
    // the work and the later ones pass, so callers need no order among themselves and no flag of
    // their own.
    reg::runOnce("Game_Logic.Utils.UIExt.UIFastMask", [] {
        // The engine's UI bindings go first because the classes below build on engine types, such
        // as RectClipper as the base of both masks.
        engine::registerUiBindings();
        bindList();
        bindLoopScrollRect();
        // The two scroll rectangles are bound through their setters, so a value loaded from a
        // scene takes the same path as one assigned by a script. UtCD is a plain field and is
        // written directly.
        reg::Class<UIFastMask>("UIFastMask")
            .base<engine::RectClipper>()
            .method("SetNeedUt", &UIFastMask::SetNeedUt)
            .method("onScrollrect", &UIFastMask::onScrollrect)
            .method("PerformClipping", &UIFastMask::PerformClipping)
            .prop("scrollrect", &UIFastMask::scrollrect, &UIFastMask::setScrollrect, reg::serialized)
            .prop("loopscrollrect", &UIFastMask::loopscrollrect, &UIFastMask::setLoopscrollrect, reg::serialized)
            .field("UtCD", &UIFastMask::UtCD, reg::serialized);
        // Done inside the run-once block, so the component is registered a single time however
        // many entry points are called.
        engine::registerComponentType<UIFastMask>("UIFastMask");
        // Scenes carry the gradient mask; scripts do not drive it, so only its settings are registered.
        using G = UIGradientMask;
        // The four stop lists share stopsOf and setStops and differ only in the edge constant.
        // Getter and setter of one property must name the same edge: with s_iEdgeLeft in one and
        // s_iEdgeRight in the other, a saved left list would come back on the right. The stops
        // cross as a ValueArray, so conversion to the mask's own form is left to setStops. No
        // methods are bound here, unlike on UIFastMask.
        reg::Class<G>("UIGradientMask")
            .base<engine::RectClipper>()
            .prop("m_pScrollRect", &G::m_pScrollRect, &G::setScrollRect, reg::serialized)
            .prop("m_pLoopScrollRect", &G::m_pLoopScrollRect, &G::setLoopScrollRect, reg::serialized)
            .field("m_fUtCd", &G::m_fUtCd, reg::serialized)
            .prop("m_lstLeft", [](const G& g) { return g.stopsOf(G::s_iEdgeLeft); },
                  [](G& g, engine::ValueArray v) { g.setStops(G::s_iEdgeLeft, v); }, reg::serialized)
            .prop("m_lstRight", [](const G& g) { return g.stopsOf(G::s_iEdgeRight); },
                  [](G& g, engine::ValueArray v) { g.setStops(G::s_iEdgeRight, v); }, reg::serialized)
            .prop("m_lstUp", [](const G& g) { return g.stopsOf(G::s_iEdgeUp); },
                  [](G& g, engine::ValueArray v) { g.setStops(G::s_iEdgeUp, v); }, reg::serialized)
            .prop("m_lstDown", [](const G& g) { return g.stopsOf(G::s_iEdgeDown); },
                  [](G& g, engine::ValueArray v) { g.setStops(G::s_iEdgeDown, v); }, reg::serialized);
        // The gradient mask has no entry point of its own in this file; it is registered only as
        // part of this group.
        engine::registerComponentType<G>("UIGradientMask");
    });
}

// UIList has no separate registration: bindList sits in an unnamed namespace and runs only from
// the shared block, after the engine's UI bindings.
void UIList::registerType() { UIFastMask::registerType(); }

}  // namespace UIExt

// An entry point outside the UIExt namespace for code that sets up all bindings. Calling it after
// either registerType changes nothing, since the run-once key is shared.
void registerUIExtBindings() { UIExt::UIFastMask::registerType(); }
