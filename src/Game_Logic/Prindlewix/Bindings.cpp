/*
 * Exposes the YORP line shows, animation players and jackpot counter to the scripts and registers
 * their component types under the same names. The base slot bindings go in first, because
 * YORP_EffectMain is declared with Slot_SpEffectMain_Old as its base. The title's own
 * registrations sit in one block keyed by name, so calling the function again does not repeat
 * them.
 */
#include "Game_Logic/Prindlewix/Bindings.h"

#include "Game_Logic/Prindlewix/YORP_Animation.h"
#include "Game_Logic/Prindlewix/YORP_EffectMain.h"
#include "Game_Logic/Prindlewix/YORP_NumMain.h"
#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerPrindlewixBindings() {
    registerSlotBaseOldBindings();
    reg::runOnce("Game_Logic.Prindlewix", [] {
        using Y = YORP_EffectMain;
        // onAllLineOver can be set but not read back by scripts. showRealLines goes through a
        // lambda because the class also pulls in the base's overloads of that name, which leaves a
        // plain member pointer ambiguous; the lambda settles on the form with hideOther.
        reg::Class<Y>("YORP_EffectMain")
            .base<Slot_SpEffectMain_Old>()
            .writeOnly("onAllLineOver", [](Y& o, decltype(Y::onAllLineOver) f) { o.onAllLineOver = std::move(f); })
            .method("beginPlayAllLine", &Y::beginPlayAllLine)
            .method("startPlayOneLine", &Y::startPlayOneLine)
            .method("stopAllEffect", &Y::stopAllEffect)
            .method("showRealLines", [](Y& y, const SlotIntArray& lines, bool hideOther) { y.showRealLines(lines, hideOther); });
        engine::registerComponentType<Y>("YORP_EffectMain");
        using A = YORP_Animation;
        reg::Class<A>("YORP_Animation")
            .base<engine::Component>()
            .field("skeletonAnimation", &A::skeletonAnimation)
            .method("Init", &A::Init)
            .method("PlayAnimation", &A::PlayAnimation)
            .method("SetColor", &A::SetColor);
        engine::registerComponentType<A>("YORP_Animation");
        using S = YORP_Ske_Animation;
        reg::Class<S>("YORP_Ske_Animation")
            .base<engine::Component>()
            .field("skeletonAnimation", &S::skeletonAnimation)
            .method("Init", &S::Init)
            .method("PlayAnimation", &S::PlayAnimation)
            .method("SetDefaultMix", &S::SetDefaultMix);
        engine::registerComponentType<S>("YORP_Ske_Animation");
        using N = YORP_NumMain;
        // The static fields are shared by the whole class, so a script that changes gridInterval
        // changes it for every user of the value, among them the height fallback in YORP_NumIcon.
        reg::Class<N>("YORP_NumMain")
            .base<engine::Component>()
            .staticField("gridInterval", &N::gridInterval)
            .staticField("rollSpeed", &N::rollSpeed)
            .staticField("initYPos", &N::initYPos)
            .staticField("atlasResourceName", &N::atlasResourceName)
            .staticMethod("getInstance", &N::getInstance)
            .field("m_NumJp", &N::m_NumJp)
            .field("m_iJpdata", &N::m_iJpdata)
            .method("InitLoadIcon", &N::InitLoadIcon)
            .method("getNumSprite", &N::getNumSprite)
            .method("getSpriteSize", &N::getSpriteSize)
            .method("AddJp", &N::AddJp)
            .method("ClearJp", &N::ClearJp)
            .method("RefreshJpData", &N::RefreshJpData)
            .method("ResetJpData", &N::ResetJpData);
        using J = YORP_NumJp;
        reg::Class<J>("YORP_NumJp")
            .base<engine::Component>()
            .field("JpIndex", &J::JpIndex)
            .method("Init", &J::Init)
            .method("StartRoll", &J::StartRoll)
            .method("OnRlloIntoA", &J::OnRlloIntoA)
            .method("Reset", &J::Reset);
        engine::registerComponentType<N>("YORP_NumMain");
        engine::registerComponentType<J>("YORP_NumJp");
        // The roller and the icon get a component type but no script class here, so this function
        // exposes none of their members.
        engine::registerComponentType<YORP_NumRoller>("YORP_NumRoller");
        engine::registerComponentType<YORP_NumIcon>("YORP_NumIcon");
    });
}
