/*
 * Describes the button classes and a number of small components to the script layer. Each
 * registerType runs once under its own key; inside, reg::Class lists the members scripts can use,
 * and components are also registered by name with registerComponentType. Pointer events go through
 * the pointerHandler adapter so that they can be called by name as well. registerButtonBindings
 * runs the whole set, after the engine's UI and tween bindings. The quoted names are what scripts
 * and templates refer to, so changing one breaks its users even though the C++ still compiles.
 */
#include "Game_Logic/Utils/ButtonBindings.h"

#include "Game_Logic/Utils/AndroidScreenMask.h"
#include "Game_Logic/Utils/AniSpeedControl.h"
#include "Game_Logic/Utils/AniTranPosY.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "Game_Logic/Utils/BrokenFontChecker.h"
#include "Game_Logic/Utils/ButtonListener.h"
#include "Game_Logic/Utils/EffectAutoScale.h"
#include "Game_Logic/Utils/InputBindings.h"
#include "Game_Logic/Utils/LineInfo.h"
#include "Game_Logic/Utils/LongPress.h"
#include "Game_Logic/Utils/MyButton.h"
#include "Game_Logic/Utils/MyIconButton.h"
#include "Game_Logic/Utils/PageOpenCloseReceiver.h"
#include "Game_Logic/Utils/PrefabProperty.h"
#include "Game_Logic/Utils/RichButton.h"
#include "Game_Logic/Utils/ScriptPointerEvent.h"
#include "Game_Logic/Utils/ShakeScale.h"
#include "Game_Logic/Utils/UIButton.h"
#include "engine/assets/Asset.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

namespace {

// Templates place these; they have no script operations of their own.
void bindSmallComponents() {
    // This function has no guard of its own; registerButtonBindings wraps it in runOnce, and it
    // should be reached only that way.
    reg::Class<AniSpeedControl>("AniSpeedControl")
        .base<engine::Component>()
        .field("m_fAniSetSpeed", &AniSpeedControl::m_fAniSetSpeed, reg::serialized);
    reg::Class<AniTranPosY>("AniTranPosY")
        .base<engine::Component>()
        .field("JuLi", &AniTranPosY::JuLi, reg::serialized)
        .field("BianShu", &AniTranPosY::BianShu, reg::serialized)
        .field("PinLv", &AniTranPosY::PinLv, reg::serialized);
    // The serialized tag is given per field. A new field that templates are to fill in needs it
    // too, not just an entry in the list.
    reg::Class<AutoDestroy>("AutoDestroy").base<engine::Component>().field("fLife", &AutoDestroy::fLife, reg::serialized);
    reg::Class<ShakeScale>("ShakeScale").base<engine::Component>();
    reg::Class<EffectAutoScale>("EffectAutoScale")
        .base<engine::Component>()
        .field("iWidth", &EffectAutoScale::iWidth, reg::serialized)
        .field("iHeight", &EffectAutoScale::iHeight, reg::serialized)
        .field("bEditor", &EffectAutoScale::bEditor, reg::serialized)
        .method("GetPosScale", &EffectAutoScale::GetPosScale);
    // Calling StartChecking again from a script is harmless, since it returns at once while a
    // checker exists.
    reg::Class<BrokenFontChecker>("BrokenFontChecker")
        .base<engine::Component>()
        .staticMethod("StartChecking", [] { BrokenFontChecker::StartChecking(); });
    // Describing a class and registering it as a component are separate steps. A new component in
    // this group needs a line in both halves, with the same name.
    engine::registerComponentType<AniSpeedControl>("AniSpeedControl");
    engine::registerComponentType<AniTranPosY>("AniTranPosY");
    engine::registerComponentType<AutoDestroy>("AutoDestroy");
    engine::registerComponentType<ShakeScale>("ShakeScale");
    engine::registerComponentType<EffectAutoScale>("EffectAutoScale");
    engine::registerComponentType<BrokenFontChecker>("BrokenFontChecker");
}

}  // namespace

// Each class registers under its own key, so a class can register just itself
// where its calls by name must work before the whole set is bound.

namespace Utilities {

void ButtonListener::registerType() {
    // The key must be unique. If another class had already used it, this block would be skipped
    // and ButtonListener would stay unregistered.
    reg::runOnce("Game_Logic.Utils.ButtonListener", [] {
        using B = ButtonListener;
        // The callbacks are plain fields, so scripts can read them back as well as set them.
        // OnPointerClick is the C++ method onPointerClick behind the adapter; the exposed name
        // differs in its first letter.
        reg::Class<B>("ButtonListener")
            .base<engine::Component>()
            .field("onClick", &B::onClick)
            .field("javaCallback", &B::javaCallback)
            .staticMethod("Get", [](engine::SceneObject* go) { return B::Get(go); })
            .method("OnPointerClick", Utilities::pointerHandler<B>(&B::onPointerClick))
            .method("OnJavaCallback", &B::OnJavaCallback, reg::message);
        engine::registerComponentType<B>("ButtonListener");
    });
}

// Registers the enum and the three entry types together with the component, so that one call is
// enough to work with its list from a script.
void PrefabProperty::registerType() {
    reg::runOnce("Game_Logic.Utils.PrefabProperty", [] {
        using P = PrefabProperty;
        using T = PropertyType;
        // Scripts see only the names listed here, so a new PropertyType needs its own line before
        // they can use it.
        reg::Enum<T>("PrefabProperty.PropertyType")
            .value("GameObject", T::GameObject)
            .value("Image", T::Image)
            .value("RawImage", T::RawImage)
            .value("Animation", T::Animation)
            .value("Animator", T::Animator)
            .value("Text", T::Text)
            .value("RichText", T::RichText)
            .value("RichTextWorld", T::RichTextWorld)
            .value("ParticleSystem", T::ParticleSystem)
            .value("ScrollRect", T::ScrollRect)
            .value("UIList", T::UIList)
            .value("UILoopScrollRect", T::UILoopScrollRect)
            .value("Slider", T::Slider)
            .value("Button", T::Button)
            .value("RichButton", T::RichButton)
            .value("Toggle", T::Toggle)
            .value("InputField", T::InputField)
            .value("Camera", T::Camera)
            .value("Canvas", T::Canvas)
            .value("CanvasGroup", T::CanvasGroup)
            .value("AudioListener", T::AudioListener)
            .value("PrefabProperty", T::PrefabProperty)
            .value("UIGradientMask", T::UIGradientMask)
            .value("UIParticle", T::UIParticle);
        // The entry types have a constructor and no component registration: they are plain data
        // that a script can create by itself, not parts of a scene object.
        reg::Class<EntryV>("PrefabProperty.EntryV")
            .ctor<>()
            .field("propertyType", &EntryV::propertyType)
            .field("obj", &EntryV::obj);
        reg::Class<EntryArrayItem>("PrefabProperty.EntryArrayItem")
            .ctor<>()
            .field("index", &EntryArrayItem::index)
            .field("value", &EntryArrayItem::value);
        reg::Class<EntryKV>("PrefabProperty.EntryKV")
            .ctor<>()
            .field("name", &EntryKV::name)
            .field("bArray", &EntryKV::bArray)
            .field("value", &EntryKV::value)
            .field("arrItem", &EntryKV::arrItem);
        // lstObject is a property rather than a field because reading and writing differ. Reading
        // returns the stored list, while writing takes a ValueArray and goes through setEntries,
        // so code that fills the list by name does not bypass that method.
        reg::Class<P>("PrefabProperty")
            .base<engine::Component>()
            .prop("lstObject", [](const P& p) { return p.lstObject; },
                  [](P& p, engine::ValueArray entries) { p.setEntries(entries); }, reg::serialized)
            .method("GetGameObject", &P::GetGameObject)
            .method("GetComponent", &P::GetComponent)
            .method("GetArrayGameObject", &P::GetArrayGameObject)
            .method("GetArrayComponent", &P::GetArrayComponent);
        engine::registerComponentType<P>("PrefabProperty");
    });
}

}  // namespace Utilities

void UIButton::registerType() {
    reg::runOnce("Game_Logic.Utils.UIButton", [] {
        using B = UIButton;
        using T = eBtnEffectTpye;
        // The spelling of eBtnEffectTpye is part of the exposed name, so correcting it here would
        // break scripts that use it.
        reg::Enum<T>("UIButton.eBtnEffectTpye")
            .value("None", T::None)
            .value("Light", T::Light)
            .value("Dark", T::Dark)
            .value("Gray", T::Gray);
        // Derives from Component directly, not from the engine's Button as MyButton, LongPress and
        // RichButton do, so none of Button's members come with it. Two names need care: the script
        // field onSelect is stored in onSelectCb, because onSelect in C++ is the event handler,
        // and that handler is exposed as OnSelect. Likewise OnUtSelected calls onUpdateSelected.
        // longPressTime is a property, so a write from a script runs setLongPressTime.
        reg::Class<B>("UIButton")
            .base<engine::Component>()
            .field("m_image", &B::m_image, reg::serialized)
            .field("m_text", &B::m_text, reg::serialized)
            .prop("longPressTime", &B::longPressTime, &B::setLongPressTime)
            .field("onClick", &B::onClick)
            .field("onDown", &B::onDown)
            .field("onEnter", &B::onEnter)
            .field("onExit", &B::onExit)
            .field("onUp", &B::onUp)
            .field("onSelect", &B::onSelectCb)
            .field("onUtSelect", &B::onUtSelect)
            .field("onLongPress", &B::onLongPress)
            .staticMethod("Get", [](engine::SceneObject* go) { return B::Get(go); })
            .method("SetText", &B::SetText)
            .method("SetFontSize", &B::SetFontSize)
            .method("setDisabled", &B::setDisabled)
            .method("SetShader", &B::SetShader)
            .method("OnPointerClick", Utilities::pointerHandler<B>(&B::onPointerClick))
            .method("OnPointerDown", Utilities::pointerHandler<B>(&B::onPointerDown))
            .method("OnPointerUp", Utilities::pointerHandler<B>(&B::onPointerUp))
            .method("OnPointerEnter", Utilities::pointerHandler<B>(&B::onPointerEnter))
            .method("OnPointerExit", Utilities::pointerHandler<B>(&B::onPointerExit))
            .method("OnSelect", Utilities::pointerHandler<B>(&B::onSelect))
            .method("OnUtSelected", Utilities::pointerHandler<B>(&B::onUpdateSelected))
            .method("OnLongPressTimer", &B::OnLongPressTimer, reg::message);
        engine::registerComponentType<B>("UIButton");
    });
}

void MyButton::registerType() {
    reg::runOnce("Game_Logic.Utils.MyButton", [] {
        using B = MyButton;
        // The four callbacks are write-only: a script can set a handler but not read it back, and
        // a new one replaces the one before, so two scripts cannot both listen on the same button.
        // Both times go through their setters, also when a template supplies the value.
        reg::Class<B>("MyButton")
            .base<engine::Button>()
            .prop("longPressTime", &B::longPressTime, &B::setLongPressTime, reg::serialized)
            .prop("doOneTime", &B::doOneTime, &B::setDoOneTime, reg::serialized)
            .writeOnly("onLongPress", [](B& b, LongPressDelegate f) { b.onLongPress = std::move(f); })
            .writeOnly("doOnLongPress", [](B& b, LongPressDelegate f) { b.doOnLongPress = std::move(f); })
            .writeOnly("onDown", [](B& b, VoidDelegate f) { b.onDown = std::move(f); })
            .writeOnly("onUp", [](B& b, VoidDelegate f) { b.onUp = std::move(f); })
            .method("OnPointerDown", Utilities::pointerHandler<B>(&B::onPointerDown))
            .method("OnPointerUp", Utilities::pointerHandler<B>(&B::onPointerUp))
            .method("OnLongPressCall", &B::OnLongPressCall, reg::message);
        engine::registerComponentType<B>("MyButton");
    });
}

void MyIconButton::registerType() {
    // MyIconButton names MyButton as its base, so MyButton is registered first. This is also the
    // only place where registerButtonBindings gets MyButton registered, as its own list does not
    // name it. Repeated calls do nothing because of the key inside.
    MyButton::registerType();
    reg::runOnce("Game_Logic.Utils.MyIconButton", [] {
        // Plain data with a constructor, created by scripts and handed over through shared
        // pointers. An icon that is still held by a script is therefore the same object the list
        // holds, not a copy.
        reg::Class<ImageField>("ImageField")
            .ctor<>()
            .field("imgIcon", &ImageField::imgIcon)
            .field("rtIcon", &ImageField::rtIcon)
            .field("normalSprite", &ImageField::normalSprite)
            .field("highlightedSprite", &ImageField::highlightedSprite)
            .field("pressedSprite", &ImageField::pressedSprite)
            .field("selectedSprite", &ImageField::selectedSprite)
            .field("disabledSprite", &ImageField::disabledSprite)
            .field("pressedOffsetY", &ImageField::pressedOffsetY)
            .field("normalPosition", &ImageField::normalPosition)
            .field("pressedPosition", &ImageField::pressedPosition);
        // The handlers here are bound directly, without the pointerHandler adapter that the button
        // classes use.
        reg::Class<ButtonImage>("ButtonImage")
            .base<engine::Component>()
            .field("imageFields", &ButtonImage::imageFields)
            .method("OnPointerDown", &ButtonImage::OnPointerDown)
            .method("OnPointerUp", &ButtonImage::OnPointerUp)
            .method("OnSelect", &ButtonImage::OnSelect)
            .method("setInteractable", &ButtonImage::setInteractable);
        using I = MyIconButton;
        // OnPointerDown and OnPointerUp are listed again although MyButton has them, so that these
        // names lead to the handlers of MyIconButton. What is not repeated, such as longPressTime
        // and the write-only callbacks, comes from the base.
        reg::Class<I>("MyIconButton")
            .base<MyButton>()
            .method("OnPointerDown", Utilities::pointerHandler<I>(&I::onPointerDown))
            .method("OnPointerUp", Utilities::pointerHandler<I>(&I::onPointerUp))
            .method("OnPointerEnter", Utilities::pointerHandler<I>(&I::onPointerEnter))
            .method("OnPointerExit", Utilities::pointerHandler<I>(&I::onPointerExit))
            .method("OnSelect", Utilities::pointerHandler<I>(&I::onSelect))
            .method("setInteractable", &I::setInteractable);
        // Scripts hand a ButtonImage its icons as engine.array("ImageField", {...}).
        engine::lua::registerArrayType<std::shared_ptr<ImageField>>("ImageField");
        // Only the two components are registered by name; ImageField is data and cannot be placed
        // on an object.
        engine::registerComponentType<ButtonImage>("ButtonImage");
        engine::registerComponentType<I>("MyIconButton");
    });
}

void LongPress::registerType() {
    reg::runOnce("Game_Logic.Utils.LongPress", [] {
        using L = LongPress;
        // Built on the engine's Button, not on MyButton, so it shares none of MyButton's callbacks
        // even where the names are equal: onLongPress here is a member of its own, with the type
        // Action instead of LongPressDelegate.
        reg::Class<L>("LongPress")
            .base<engine::Button>()
            .prop("longPressTime", &L::longPressTime, &L::setLongPressTime, reg::serialized)
            .writeOnly("onLongPress", [](L& b, Action f) { b.onLongPress = std::move(f); })
            .writeOnly("onLongClick", [](L& b, Action f) { b.onLongClick = std::move(f); })
            .writeOnly("onKeepLongPress", [](L& b, Action f) { b.onKeepLongPress = std::move(f); })
            .method("OnPointerDown", Utilities::pointerHandler<L>(&L::onPointerDown))
            .method("OnPointerUp", Utilities::pointerHandler<L>(&L::onPointerUp))
            .method("OnPointerExit", Utilities::pointerHandler<L>(&L::onPointerExit))
            .method("onLongPressTimer", &L::onLongPressTimer);
        engine::registerComponentType<L>("LongPress");
    });
}

void RichButton::registerType() {
    reg::runOnce("Game_Logic.Utils.RichButton", [] {
        using B = RichButton;
        // As with UIButton's onSelect, the script name onDrag stores into onDragCb, while OnDrag
        // is the event handler. The drag callbacks come in two types: onDrag takes a MoveAction,
        // and the four directions and the start and end of a drag take a DragAction. The vector
        // fields can be read and written by scripts but lack the serialized tag that the settings
        // below them carry, apart from the callbacks.
        reg::Class<B>("RichButton")
            .base<engine::Button>()
            .field("vectorStart", &B::vectorStart)
            .field("vectorEnd", &B::vectorEnd)
            .field("vectorCurrent0", &B::vectorCurrent0)
            .field("vectorCurrent", &B::vectorCurrent)
            .field("EventRepeatAvoid", &B::EventRepeatAvoid, reg::serialized)
            .field("mScrollRect", &B::mScrollRect, reg::serialized)
            .field("disableScroll", &B::disableScroll, reg::serialized)
            .field("canvasRect", &B::canvasRect, reg::serialized)
            .field("mLoopScroll", &B::mLoopScroll, reg::serialized)
            .field("tweenTarget", &B::tweenTarget, reg::serialized)
            .field("pressed", &B::pressed, reg::serialized)
            .field("duration", &B::duration, reg::serialized)
            .prop("longPressTime", &B::longPressTime, &B::setLongPressTime, reg::serialized)
            .writeOnly("onPress", [](B& b, Action f) { b.onPress = std::move(f); })
            .writeOnly("onPoint", [](B& b, Action f) { b.onPoint = std::move(f); })
            .writeOnly("onPointUp", [](B& b, Action f) { b.onPointUp = std::move(f); })
            .writeOnly("onPointDown", [](B& b, Action f) { b.onPointDown = std::move(f); })
            .writeOnly("onDrag", [](B& b, MoveAction f) { b.onDragCb = std::move(f); })
            .writeOnly("onDragRight", [](B& b, DragAction f) { b.onDragRight = std::move(f); })
            .writeOnly("onDragLeft", [](B& b, DragAction f) { b.onDragLeft = std::move(f); })
            .writeOnly("onDragUp", [](B& b, DragAction f) { b.onDragUp = std::move(f); })
            .writeOnly("onDragDown", [](B& b, DragAction f) { b.onDragDown = std::move(f); })
            .writeOnly("onDragStart", [](B& b, DragAction f) { b.onDragStart = std::move(f); })
            .writeOnly("onDragEnd", [](B& b, DragAction f) { b.onDragEnd = std::move(f); })
            .method("SetUserDataNumber", &B::SetUserDataNumber)
            .method("GetUserDataNumber", &B::GetUserDataNumber)
            .method("OnPointerDown", Utilities::pointerHandler<B>(&B::onPointerDown))
            .method("OnPointerUp", Utilities::pointerHandler<B>(&B::onPointerUp))
            .method("OnPointerExit", Utilities::pointerHandler<B>(&B::onPointerExit))
            .method("OnBeginDrag", Utilities::pointerHandler<B>(&B::onBeginDrag))
            .method("OnDrag", Utilities::pointerHandler<B>(&B::onDrag))
            .method("OnEndDrag", Utilities::pointerHandler<B>(&B::onEndDrag));
        engine::registerComponentType<B>("RichButton");
    });
}

void AndroidScreenMask::registerType() {
    reg::runOnce("Game_Logic.Utils.AndroidScreenMask", [] {
        // Instance has a getter and no setter, so scripts can reach the mask through the class but
        // cannot replace it. The getter asks AndroidScreenMask::Instance() instead of keeping a
        // pointer from the time of registration.
        reg::Class<AndroidScreenMask>("AndroidScreenMask")
            .base<engine::Component>()
            .staticProp("Instance", [] { return AndroidScreenMask::Instance(); })
            .method("ShowMask", &AndroidScreenMask::ShowMask)
            .method("HideMask", &AndroidScreenMask::HideMask);
        engine::registerComponentType<AndroidScreenMask>("AndroidScreenMask");
    });
}

void LineInfo::registerType() {
    reg::runOnce("Game_Logic.Utils.LineInfo", [] {
        using L = LineInfo;
        // Not a component: it has no base and is not registered by name, and scripts create it
        // with the constructor. The data fields are readable and writable, and only fnCallback is
        // write-only. getLineOpenIdPicCacheKey is static, so a cache key can be had from an id
        // without creating an object.
        reg::Class<L>("LineInfo")
            .ctor<>()
            .writeOnly("fnCallback", [](L& l, LoadCallback f) { l.fnCallback = std::move(f); })
            .field("lineName", &L::lineName)
            .field("lineHeadIcon", &L::lineHeadIcon)
            .field("lineHeadSprite", &L::lineHeadSprite)
            .field("lineLargeHeadUrl", &L::lineLargeHeadUrl)
            .field("lineSmallHeadUrl", &L::lineSmallHeadUrl)
            .field("lineOpenId", &L::lineOpenId)
            .field("expireSeconds", &L::expireSeconds)
            .field("iLoadState", &L::iLoadState)
            .field("isLogin", &L::isLogin)
            .field("accessToken", &L::accessToken)
            .method("loadLineIcon", &L::loadLineIcon)
            .method("reLoadLineIcon", &L::reLoadLineIcon)
            .method("getShowName", &L::getShowName)
            .staticMethod("getLineOpenIdPicCacheKey", [](const std::string& id) { return L::getLineOpenIdPicCacheKey(id); });
    });
}

void PageOpenCloseReceiver::registerType() {
    reg::runOnce("Game_Logic.Utils.PageOpenCloseReceiver", [] {
        // Offers scripts a single message method and no fields, so there is nothing for a template
        // to set on it.
        reg::Class<PageOpenCloseReceiver>("PageOpenCloseReceiver")
            .base<engine::Component>()
            .method("OnPageClose", &PageOpenCloseReceiver::OnPageClose, reg::message);
        engine::registerComponentType<PageOpenCloseReceiver>("PageOpenCloseReceiver");
    });
}

// Can be called more than once, and after single classes have registered themselves: the classes
// bound in this file are each behind a runOnce key, so only those still missing are added.
void registerButtonBindings() {
    // Buttons live on canvases, and the scale shake runs as a tween.
    engine::registerUiBindings();
    engine::registerTweenBindings();
    Utilities::ButtonListener::registerType();
    Utilities::PrefabProperty::registerType();
    UIButton::registerType();
    // Registers MyButton too, through its own first line.
    MyIconButton::registerType();
    LongPress::registerType();
    RichButton::registerType();
    registerInputBindings();
    AndroidScreenMask::registerType();
    LineInfo::registerType();
    PageOpenCloseReceiver::registerType();
    // These six components share one key, so unlike the classes above they can only be registered
    // together.
    reg::runOnce("Game_Logic.Utils.SmallComponents", bindSmallComponents);
}
