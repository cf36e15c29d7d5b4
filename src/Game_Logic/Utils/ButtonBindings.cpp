#include "Game_Logic/Utils/ButtonBindings.h"

#include "Game_Logic/Utils/AndroidScreenMask.h"
#include "Game_Logic/Utils/AniSpeedControl.h"
#include "Game_Logic/Utils/AniTranPosY.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "Game_Logic/Utils/BrokenFontChecker.h"
#include "Game_Logic/Utils/ButtonListener.h"
#include "Game_Logic/Utils/EffectAutoScale.h"
#include "Game_Logic/Utils/LineInfo.h"
#include "Game_Logic/Utils/LongPress.h"
#include "Game_Logic/Utils/MyIconButton.h"
#include "Game_Logic/Utils/PrefabProperty.h"
#include "Game_Logic/Utils/ShakeScale.h"
#include "Game_Logic/Utils/UIButton.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"

namespace reg = engine::reg;

namespace {

// Templates place these; they have no script operations of their own.
void bindSmallComponents() {
    reg::Class<AniSpeedControl>("AniSpeedControl")
        .base<engine::Component>()
        .field("m_fAniSetSpeed", &AniSpeedControl::m_fAniSetSpeed, reg::serialized);
    reg::Class<AniTranPosY>("AniTranPosY")
        .base<engine::Component>()
        .field("JuLi", &AniTranPosY::JuLi, reg::serialized)
        .field("BianShu", &AniTranPosY::BianShu, reg::serialized)
        .field("PinLv", &AniTranPosY::PinLv, reg::serialized);
    reg::Class<AutoDestroy>("AutoDestroy").base<engine::Component>().field("fLife", &AutoDestroy::fLife, reg::serialized);
    reg::Class<ShakeScale>("ShakeScale").base<engine::Component>();
    reg::Class<EffectAutoScale>("EffectAutoScale")
        .base<engine::Component>()
        .field("iWidth", &EffectAutoScale::iWidth, reg::serialized)
        .field("iHeight", &EffectAutoScale::iHeight, reg::serialized)
        .field("bEditor", &EffectAutoScale::bEditor, reg::serialized)
        .method("GetPosScale", &EffectAutoScale::GetPosScale);
    reg::Class<BrokenFontChecker>("BrokenFontChecker")
        .base<engine::Component>()
        .staticMethod("StartChecking", [] { BrokenFontChecker::StartChecking(); });
    engine::registerComponentType<AniSpeedControl>("AniSpeedControl");
    engine::registerComponentType<AniTranPosY>("AniTranPosY");
    engine::registerComponentType<AutoDestroy>("AutoDestroy");
    engine::registerComponentType<ShakeScale>("ShakeScale");
    engine::registerComponentType<EffectAutoScale>("EffectAutoScale");
    engine::registerComponentType<BrokenFontChecker>("BrokenFontChecker");
}

}  // namespace

void registerButtonBindings() {
    // Buttons live on canvases, and the scale shake runs as a tween.
    engine::registerUiBindings();
    engine::registerTweenBindings();
    Utilities::ButtonListener::registerType();
    Utilities::PrefabProperty::registerType();
    UIButton::registerType();
    MyIconButton::registerType();
    LongPress::registerType();
    AndroidScreenMask::registerType();
    LineInfo::registerType();
    reg::runOnce("Game_Logic.Utils.SmallComponents", bindSmallComponents);
}
