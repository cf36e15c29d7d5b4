#include "Game_Logic/Utils/PanelWidgetBindings.h"

#include "Game_Logic/Utils/Base_ImgCd.h"
#include "Game_Logic/Utils/Base_ObjCd.h"
#include "Game_Logic/Utils/Base_ObjPokerHolder.h"
#include "Game_Logic/Utils/RunningLamp.h"
#include "Game_Logic/Utils/UIClipTool.h"
#include "Game_Logic/Utils/UIDepthExtention.h"
#include "Game_Logic/Utils/UIFadeEffect.h"
#include "Game_Logic/Utils/VipProcessor.h"
#include "engine/core/SceneObject.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/anim/StateAnimator.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

void registerPanelWidgetBindings() {
    reg::runOnce("Game_Logic.Utils.PanelWidgets", [] {
        using C = Base_ImgCd;
        reg::Class<C>("Base_ImgCd")
            .base<engine::Component>()
            .field("m_objSurface", &C::m_objSurface)
            .field("m_objBack", &C::m_objBack)
            .field("m_imgSuit1", &C::m_imgSuit1)
            .field("m_imgSuit2", &C::m_imgSuit2)
            .field("m_imgFace", &C::m_imgFace)
            .field("m_imgNum", &C::m_imgNum)
            .field("m_imgJokerFace", &C::m_imgJokerFace)
            .field("m_objJokerBig", &C::m_objJokerBig)
            .field("m_objJokerSmall", &C::m_objJokerSmall)
            .field("m_imgExImg", &C::m_imgExImg)
            .field("m_effCdHold", &C::m_effCdHold)
            .prop("m_pCanvasGroup", &C::canvasGroup, &C::setCanvasGroup)
            .field("m_iCdValue", &C::m_iCdValue)
            .field("m_iCdType", &C::m_iCdType)
            .field("m_bSurface", &C::m_bSurface)
            .field("m_bOverTurn", &C::m_bOverTurn)
            .field("m_bBackOverTurn", &C::m_bBackOverTurn)
            .field("m_bSurfaceOverTurn", &C::m_bSurfaceOverTurn)
            .field("m_bAllCdOverTurn", &C::m_bAllCdOverTurn)
            .field("m_objSurfaceInfo", &C::m_objSurfaceInfo)
            .field("m_pCdIcons", &C::m_pCdIcons)
            .field("onBackTurn", &C::onBackTurn)
            .field("onSurfaceTurn", &C::onSurfaceTurn)
            .field("onAllCdTurn", &C::onAllCdTurn)
            .field("m_fScale", &C::m_fScale)
            .field("m_cBlack", &C::m_cBlack)
            .field("m_cRed", &C::m_cRed)
            .method("LoadCdIcon", &C::LoadCdIcon)
            .method("setCdValue", &C::setCdValue)
            .method("setCdInfo", &C::setCdInfo)
            .method("getCdType", &C::getCdType)
            .method("getCdValue", &C::getCdValue)
            .method("ifSurface", &C::ifSurface)
            .method("setPos", &C::setPos)
            .method("setScale", &C::setScale)
            .method("showSurface", &C::showSurface)
            .method("show", &C::show)
            .method("showExImg", &C::showExImg)
            .method("setBackOverTurn", &C::setBackOverTurn)
            .method("setSurfaceOverTurn", &C::setSurfaceOverTurn)
            .method("setAllCdOverTurn", &C::setAllCdOverTurn)
            .method("overTurn", &C::overTurn)
            .method("OnScaleSmallFinish", &C::OnScaleSmallFinish, reg::message)
            .method("OnScaleBigFinish", &C::OnScaleBigFinish, reg::message);
        engine::registerComponentType<C>("Base_ImgCd");
        using O = Base_ObjCd;
        reg::Class<O>("Base_ObjCd")
            .base<engine::Component>()
            .field("m_objSurface", &O::m_objSurface)
            .field("m_objBack", &O::m_objBack)
            .field("m_iCdValue", &O::m_iCdValue)
            .field("m_iCdType", &O::m_iCdType)
            .field("m_bSurface", &O::m_bSurface)
            .field("m_bOverTurn", &O::m_bOverTurn)
            .field("m_objSurfaceInfo", &O::m_objSurfaceInfo, reg::readOnly)
            .method("setSurfaceInfo", &O::setSurfaceInfo)
            .method("setPos", &O::setPos)
            .method("setCdInfo", &O::setCdInfo)
            .method("getCdType", &O::getCdType)
            .method("getCdValue", &O::getCdValue)
            .method("ifSurface", &O::ifSurface)
            .method("showSurface", &O::showSurface)
            .method("show", &O::show)
            .method("overTurn", &O::overTurn);
        engine::registerComponentType<O>("Base_ObjCd");
        reg::Class<Base_ObjPokerHolder>("Base_ObjPokerHolder")
            .base<engine::Component>()
            .method("getCd", &Base_ObjPokerHolder::getCd);
        engine::registerComponentType<Base_ObjPokerHolder>("Base_ObjPokerHolder");
        reg::Class<LampRun>("LampRun")
            .base<engine::Component>()
            .field("m_objLamp", &LampRun::m_objLamp)
            .field("m_objItem", &LampRun::m_objItem)
            .field("m_iTotalTimes", &LampRun::m_iTotalTimes)
            .field("OnTurn_Item", &LampRun::OnTurn_Item);
        using RL = RunningLamp;
        reg::Class<RL>("RunningLamp")
            .base<LampRun>()
            .field("m_iScale", &RL::m_iScale)
            .field("OnTurn_Enter", &RL::OnTurn_Enter)
            .field("OnTurn_Exit", &RL::OnTurn_Exit)
            .method("Enter_Turn", &RL::Enter_Turn)
            .method("Exit_Turn", &RL::Exit_Turn);
        engine::registerComponentType<RL>("RunningLamp");
        using TL = TurnLamp;
        reg::Class<TL>("TurnLamp")
            .base<LampRun>()
            .prop("m_objMask", [](const TL& t) { return t.m_objMask; },
                  [](TL& t, std::vector<engine::Ref<engine::SceneObject>> v) { t.m_objMask = std::move(v); })
            .field("m_scale", &TL::m_scale)
            .field("m_defaultTime", &TL::m_defaultTime)
            .field("m_defaultSheaves", &TL::m_defaultSheaves)
            .field("m_reset", &TL::m_reset)
            .field("OnTurnEnter", &TL::OnTurnEnter)
            .field("OnTurnExit", &TL::OnTurnExit)
            .method("EnterTurn", &TL::EnterTurn)
            .method("ExitTurn", &TL::ExitTurn);
        engine::registerComponentType<TL>("TurnLamp");
        using V = VipProcessor;
        reg::Class<V>("VipProcessor")
            .base<engine::Component>()
            .field("speed", &V::speed)
            .field("onLevelup", &V::onLevelup)
            .field("onCompleted", &V::onCompleted)
            .method("ready", &V::ready)
            .method("show", &V::show)
            .method("next", &V::next);
        engine::registerComponentType<V>("VipProcessor");
        using F = UIFadeEffect;
        reg::Class<F>("UIFadeEffect")
            .base<engine::Component>()
            .field("canvasGroup", &F::canvasGroup)
            .field("goRoot", &F::goRoot)
            .field("rectRoot", &F::rectRoot)
            .field("normalScale", &F::normalScale)
            .field("normalAlpha", &F::normalAlpha)
            .field("enableFadeIn", &F::enableFadeIn)
            .field("enableFadeOut", &F::enableFadeOut)
            .field("enableScaleIn", &F::enableScaleIn)
            .field("enableScaleOut", &F::enableScaleOut)
            .field("onFadeIn", &F::onFadeIn)
            .field("onFadeOut", &F::onFadeOut)
            .field("startScaleIn", &F::startScaleIn)
            .field("startAlphaIn", &F::startAlphaIn)
            .field("durationIn", &F::durationIn)
            .field("durationOut", &F::durationOut)
            .field("endScaleOut", &F::endScaleOut)
            .field("endAlphaOut", &F::endAlphaOut)
            .method("init", &F::init)
            .method("fadeIn", &F::fadeIn)
            .method("fadeOut", &F::fadeOut);
        engine::registerComponentType<F>("UIFadeEffect");
        reg::Class<UIClipTool>("UIClipTool").base<engine::ClippableGraphic>();
        engine::registerComponentType<UIClipTool>("UIClipTool");
        reg::Class<UIDepthExtention>("UIDepthExtention")
            .base<engine::Component>()
            .method("SetDepth", &UIDepthExtention::SetDepth);
        engine::registerComponentType<UIDepthExtention>("UIDepthExtention");
    });
}
