/*
 * Exposes the two loop views to the scripts and registers them as component types. Members common
 * to both are bound once on LoopRing, and each view names that class as its base and adds the
 * rest, so scripts reach the paging and movement members through either view. Settings such as
 * sizes, durations and the template carry reg::serialized, while running state such as pageNum,
 * items and canClick is bound without it.
 */
#include "Game_Logic/Utils/LoopViewBindings.h"

#include "Game_Logic/Utils/UILoopItemView.h"
#include "Game_Logic/Utils/UILoopPageView.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"

namespace reg = engine::reg;

void registerLoopViewBindings() {
    // Guarded by this key, so calling the function again does not register the types a second
    // time.
    reg::runOnce("Game_Logic.Utils.LoopViews", [] {
        // pagerText is a UI label and m_pTweener a tween, so the UI and tween bindings are put in
        // place before the classes that hold them.
        engine::registerUiBindings();
        engine::registerTweenBindings();
        using A = UIExt::LoopRing::Arrangement;
        // One C++ enum is bound under two script names, one per view; a value added to Arrangement
        // has to be listed in both lines to be visible under both.
        reg::Enum<A>("UILoopItemView.Arrangement").value("Horizontal", A::Horizontal).value("Vertical", A::Vertical);
        reg::Enum<A>("UILoopPageView.Arrangement").value("Horizontal", A::Horizontal).value("Vertical", A::Vertical);
        using R = UIExt::LoopRing;
        // The members both views share; no script global of its own.
        reg::Class<R>("LoopRing", true)
            .base<engine::Component>()
            .field("itemWidth", &R::itemWidth, reg::serialized)
            .field("itemHeight", &R::itemHeight, reg::serialized)
            .field("moveDuration", &R::moveDuration, reg::serialized)
            .field("dragIgnoreDistance", &R::dragIgnoreDistance, reg::serialized)
            .field("m_pTweener", &R::m_pTweener)
            .field("pageNum", &R::pageNum)
            .field("pageMaxNum", &R::pageMaxNum, reg::serialized)
            .field("TemplateItem", &R::TemplateItem, reg::serialized)
            .field("pagerText", &R::pagerText, reg::serialized)
            .field("items", &R::items)
            .field("leftIndex", &R::leftIndex)
            .field("rightIndex", &R::rightIndex)
            .field("canClick", &R::canClick)
            .field("direction", &R::direction)
            .field("loop", &R::loop, reg::serialized)
            .field("onAddPageCallback", &R::onAddPageCallback)
            .field("onMinusPageCallback", &R::onMinusPageCallback)
            .field("m_iLastMoveValue", &R::m_iLastMoveValue)
            .field("m_currPageObj", &R::m_currPageObj)
            .field("arrangement", &R::arrangement, reg::serialized)
            .field("showDuration", &R::showDuration, reg::serialized)
            .field("hideDuration", &R::hideDuration, reg::serialized)
            .field("itemOffset", &R::itemOffset, reg::serialized)
            .method("show", &R::show)
            .method("hide", &R::hide)
            .method("onAddPage", &R::onAddPage)
            .method("onMinusPage", &R::onMinusPage)
            .method("move", &R::move)
            .method("OnDrag", &R::onDrag);
        using I = UIExt::UILoopItemView;
        // Comes after LoopRing because it names that class as its base. Only the two counts are
        // serialized here; the callbacks, page objects and indexes belong to the running view.
        reg::Class<I>("UILoopItemView")
            .base<R>()
            .field("itemCount", &I::itemCount, reg::serialized)
            .field("showCount", &I::showCount, reg::serialized)
            .field("onPageMoveStart", &I::onPageMoveStart)
            .field("onPageMoveComplete", &I::onPageMoveComplete)
            .field("onPageInit", &I::onPageInit)
            .field("m_middlePageObj", &I::m_middlePageObj)
            .field("m_lastMiddlePageObj", &I::m_lastMiddlePageObj)
            .field("m_iNextItemIndex", &I::m_iNextItemIndex)
            .field("m_iMiddleItemIndex", &I::m_iMiddleItemIndex)
            .method("init", &I::init)
            .method("removeAllItems", &I::removeAllItems);
        // A second registration of the same C++ type, this time as a component; it carries the
        // same name as the class binding, so a rename has to touch both.
        engine::registerComponentType<I>("UILoopItemView");
        using P = UIExt::UILoopPageView;
        // onPageMoveStart and onPageMoveComplete are not members of LoopRing, so each view binds
        // its own pair, although the script names are the same.
        reg::Class<P>("UILoopPageView")
            .base<R>()
            .field("pageCount", &P::pageCount, reg::serialized)
            .field("onPageMoveStart", &P::onPageMoveStart)
            .field("onPageMoveComplete", &P::onPageMoveComplete)
            .field("m_iCurrItemIndex", &P::m_iCurrItemIndex)
            .method("init", &P::init);
        engine::registerComponentType<P>("UILoopPageView");
    });
}
