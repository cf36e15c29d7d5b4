/*
 * Describes the UI component types to the script layer: a class entry lists the fields and methods
 * under a string name, and a component registration follows under that same name. Everything sits
 * in one runOnce block with a fixed key, so calling the function again adds nothing. Where a base
 * and its derived class are both registered here, the base comes first. The strings are the names
 * scripts and templates use, so renaming a C++ member must leave its string alone.
 */
#include "Game_Logic/QARV/Global/Util/UIToolBindings.h"

#include "Game_Logic/QARV/Global/Util/BasePadScale.h"
#include "Game_Logic/QARV/Global/Util/BasePanel.h"
#include "Game_Logic/QARV/Global/Util/FishTextAnimation.h"
#include "Game_Logic/QARV/Global/Util/TextAnimation.h"
#include "Game_Logic/QARV/Global/Util/UILabelNumberAni.h"
#include "Game_Logic/QARV/Global/Util/UIPadScale.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Label.h"

namespace reg = engine::reg;

void registerUIToolBindings() {
    reg::runOnce("Game_Logic.QARV.UITool", [] {
        using N = Common::UITool::UILabelNumberAni;
        // Only the members listed here are bound: numberText and onUpdate are not among them, so a
        // script starts, continues or stops a count but does not step it. The fields carry no
        // readOnly mark, the running state such as m_runTime and m_tarNum included.
        reg::Class<N>("UILabelNumberAni")
            .base<engine::Component>()
            .field("m_bShowComma", &N::m_bShowComma)
            .field("m_sStartSplice", &N::m_sStartSplice)
            .field("m_sEndSplice", &N::m_sEndSplice)
            .field("m_staNum", &N::m_staNum)
            .field("m_tarNum", &N::m_tarNum)
            .field("m_runTime", &N::m_runTime)
            .field("m_totalTime", &N::m_totalTime)
            .field("m_bDone", &N::m_bDone)
            .field("m_bReset", &N::m_bReset)
            .field("m_lab", &N::m_lab)
            .field("onFinish", &N::onFinish)
            .field("m_levelEff2", &N::m_levelEff2)
            .field("m_levelEff3", &N::m_levelEff3)
            .staticMethod("Add", &N::Add)
            .staticMethod("ChangeNumberTo", &N::ChangeNumberTo)
            .staticMethod("ContinueAdd", &N::ContinueAdd)
            .staticMethod("Stop", &N::Stop)
            .method("ChangeToNumber", &N::ChangeToNumber)
            .method("ShowFontLevelEff", &N::ShowFontLevelEff)
            .method("HideFontLevelEff", &N::HideFontLevelEff)
            .method("SetLevel", &N::SetLevel);
        engine::registerComponentType<N>("UILabelNumberAni");

        using S = Common::UITool::PanelStatus;
        // The value names repeat the enumerators letter for letter, LEAVEING_SCREEN included; a
        // script that uses one depends on that exact spelling.
        reg::Enum<S>("PanelStatus")
            .value("ENTERING_SCREEN", S::ENTERING_SCREEN)
            .value("ALREADY_ENTER_SCREEN", S::ALREADY_ENTER_SCREEN)
            .value("LEAVEING_SCREEN", S::LEAVEING_SCREEN)
            .value("ALREADY_LEAVE_SCREEN", S::ALREADY_LEAVE_SCREEN);
        using P = Common::UITool::BasePanel;
        // mBaseStarted and bShow are readOnly, so scripts can look at them but leave changes to
        // the native panel code. m_status has no such mark and can be written from a script.
        reg::Class<P>("BasePanel")
            .base<engine::Component>()
            .field("m_initCallBack", &P::m_initCallBack)
            .field("m_status", &P::m_status)
            .field("m_moveFinal", &P::m_moveFinal)
            .field("m_alphaFinal", &P::m_alphaFinal)
            .field("m_scaleFinal", &P::m_scaleFinal)
            .field("m_bAutoRefleact", &P::m_bAutoRefleact)
            .field("m_bIncludeInactive", &P::m_bIncludeInactive)
            .field("mBaseStarted", &P::mBaseStarted, reg::readOnly)
            .field("bShow", &P::bShow, reg::readOnly)
            .method("registerStartFinal", &P::registerStartFinal)
            .method("Show", &P::Show)
            .method("Hide", &P::Hide)
            .method("EnterScene", &P::EnterScene)
            .method("LeaveScene", &P::LeaveScene)
            .method("CheckFinal", &P::CheckFinal)
            .method("EventClick", &P::EventClick)
            .method("InPanelAction", &P::InPanelAction);
        engine::registerComponentType<P>("BasePanel");
        // No members are listed for this type: it gets its own name for scripts and templates and
        // takes BasePanel's members through the base entry.
        reg::Class<Common::UITool::BasePanelNew>("BasePanelNew").base<P>();
        engine::registerComponentType<Common::UITool::BasePanelNew>("BasePanelNew");

        // OnScreenChange is virtual, and a call through a pointer to a virtual member still picks
        // the object's own override. Binding it once here therefore also serves UIPadCanvasScale,
        // whose entry below lists no method and yet runs the canvas set-up.
        reg::Class<QMXR::UIPadScale>("UIPadScale")
            .base<engine::Component>()
            .method("OnScreenChange", &QMXR::UIPadScale::OnScreenChange);
        engine::registerComponentType<QMXR::UIPadScale>("UIPadScale");
        reg::Class<QMXR::UIPadCanvasScale>("UIPadCanvasScale").base<QMXR::UIPadScale>();
        engine::registerComponentType<QMXR::UIPadCanvasScale>("UIPadCanvasScale");
        using B = QMXR::BasePadScale;
        reg::Enum<QMXR::BasePadScaleType>("BasePadScaleType")
            .value("Bg", QMXR::BasePadScaleType::Bg)
            .value("Canvas", QMXR::BasePadScaleType::Canvas);
        // ScaleType is marked serialized as the setting that comes with the component, while
        // m_originalScale is readOnly: scripts may read it but not replace it.
        reg::Class<B>("BasePadScale")
            .base<engine::Component>()
            .field("ScaleType", &B::ScaleType, reg::serialized)
            .field("m_originalScale", &B::m_originalScale, reg::readOnly)
            .method("OnScreenChange", &B::OnScreenChange);
        engine::registerComponentType<B>("BasePadScale");
        using T = QMXR::TextAnimation;
        // The serialized mark is on the plain values (the three switches, num and bet); text and
        // mChangeUI are bound for scripts without it. A new setting that must be stored with the
        // component needs the mark too.
        reg::Class<T>("TextAnimation")
            .base<engine::Component>()
            .field("isNotScores", &T::isNotScores, reg::serialized)
            .field("showBet", &T::showBet, reg::serialized)
            .field("inverse", &T::inverse, reg::serialized)
            .field("text", &T::text)
            .field("num", &T::num, reg::serialized)
            .field("bet", &T::bet, reg::serialized)
            .field("mChangeUI", &T::mChangeUI)
            .method("SetChangeUI", &T::SetChangeUI);
        engine::registerComponentType<T>("TextAnimation");
        // The fishing game's number text: its own script name beside the
        // bet-text label's "TextAnimation".
        using F = FishPresentation::TextAnimation;
        reg::Class<F>("FishTextAnimation")
            .base<FishBehaviour>()
            .field("text", &F::text)
            .field("num", &F::num, reg::serialized)
            .field("isNotScores", &F::isNotScores, reg::serialized)
            .method("SetChangeUI", &F::SetChangeUI);
        engine::registerComponentType<F>("FishTextAnimation");
    });
}
