/*
 * Describes the frame classes to the script layer: each class gets a script name, its base where
 * it has one, and the properties, fields and functions that scripts may use. Three local helpers
 * divide the work, and the function at the end runs them in a fixed order inside a run-once guard.
 * Component classes that also need to be found by name get a second call after their description,
 * with the same string in both places. Lambdas stand in where a value has to be converted or
 * checked between script and C++; elsewhere the member itself is registered.
 */
#include "FrameHelperBindings.h"

#include <string>

#include "Delay.h"
#include "DynamicFontTracker.h"
#include "EscapeListener.h"
#include "FPS.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "GlobalMono.h"
#include "MonoHelper.h"
#include "ProfileTool.h"
#include "SpineHelper.h"
#include "SpriteAtlas/SpriteAtlas.h"
#include "UIDepth.h"
#include "engine/assets/Asset.h"
#include "engine/core/Value.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"

namespace reg = engine::reg;

namespace {

// CustomBehaviour is described here, ahead of GlobalMono and Delay, which name it as their base in
// the next helper. Neither class here gets a component type name.
void registerViews() {
    // pause is a property over a getter and setter, so a script assignment runs setPause instead
    // of writing a field.
    reg::Class<CustomBehaviour>("CustomBehaviour")
        .base<engine::Component>()
        .prop("pause", [](const CustomBehaviour& c) { return c.pause(); },
              [](CustomBehaviour& c, bool v) { c.setPause(v); })
        .method("GetChild", [](CustomBehaviour& c, std::string path) { return c.GetChild(path); })
        .method("SetClickEvent", [](CustomBehaviour& c, std::string path, engine::lua::Callback<void()> cb) {
            // The callback arrives by value and is moved on, so SetClickEvent receives it without
            // a further copy.
            return c.SetClickEvent(path, std::move(cb));
        });
    reg::Class<GamePauseBaseBehaviour>("GamePauseBaseBehaviour").base<CustomBehaviour>();
}

void registerFrameHelpers() {
    reg::Class<GlobalMono>("GlobalMono")
        .base<CustomBehaviour>()
        .staticMethod("GetInst", &GlobalMono::GetInst)
        .staticMethod("onQuit", &GlobalMono::onQuit)
        .staticField("autoLogin", &GlobalMono::autoLogin)
        .staticField("quitFlag", &GlobalMono::quitFlag)
        .field("pauseRealTime", &GlobalMono::pauseRealTime);
    engine::registerComponentType<GlobalMono>("GlobalMono");

    // The script names onDestroy, onEnable and onBecameVisible belong to members that carry the
    // suffix Callback in C++. Scripts depend on the strings, so a member can be renamed freely but
    // a string cannot.
    reg::Class<MonoHelper>("MonoHelper")
        .base<engine::Component>()
        .prop("pause", [](const MonoHelper& m) { return m.pause(); }, [](MonoHelper& m, bool v) { m.setPause(v); })
        .field("onDestroy", &MonoHelper::onDestroyCallback)
        .field("onUt", &MonoHelper::onUt)
        .field("onLateUt", &MonoHelper::onLateUt)
        .field("onEnable", &MonoHelper::onEnableCallback)
        .field("onBecameVisible", &MonoHelper::onBecameVisibleCallback)
        .field("onApplicationQuit", &MonoHelper::onApplicationQuit)
        .field("onApplicationPause", &MonoHelper::onApplicationPause)
        .field("onApplicationFocus", &MonoHelper::onApplicationFocus)
        .field("onWebCallback", &MonoHelper::onWebCallback)
        .field("onBackPhoneHome", &MonoHelper::onBackPhoneHome)
        .method("WebToPexaMsg", &MonoHelper::WebToPexaMsg, reg::message)
        .method("BackPhoneHome", &MonoHelper::BackPhoneHome, reg::message);
    engine::registerComponentType<MonoHelper>("MonoHelper");

    // The name under which DelayShow is registered comes from the class's own constant, so class
    // and binding cannot drift apart. FPS and ProfileTool do the same below.
    reg::Class<Delay>("Delay")
        .base<CustomBehaviour>()
        .field("delayTime", &Delay::delayTime, reg::serialized)
        .field("iState", &Delay::iState, reg::readOnly)
        .method("InvokeDelayFunc", &Delay::InvokeDelayFunc)
        .method(Delay::kShowMethod, &Delay::DelayShow, reg::message);
    engine::registerComponentType<Delay>("Delay");

    reg::Class<DynamicFontTracker>("DynamicFontTracker")
        .base<engine::Component>()
        .staticMethod("StartTracking", &DynamicFontTracker::StartTracking);
    engine::registerComponentType<DynamicFontTracker>("DynamicFontTracker");

    reg::Class<EscapeListener>("EscapeListener")
        .base<engine::Component>()
        .field("onEscape", &EscapeListener::onEscape);
    engine::registerComponentType<EscapeListener>("EscapeListener");

    reg::Class<FPS>("FPS")
        .base<engine::Component>()
        .field("showing", &FPS::showing, reg::readOnly)
        .method(FPS::kReadoutMethod, &FPS::FpsReadout, reg::message);
    engine::registerComponentType<FPS>("FPS");
}

void registerTools() {
    // The script name differs from the C++ name. This SpriteAtlas is also a different type from
    // engine::SpriteAtlas, which fromAtlas takes as its source.
    reg::Class<SpriteAtlas>("SpriteAtlasAsset")
        .base<engine::Asset>()
        .method("getSpriteByName", [](SpriteAtlas& a, std::string n) { return a.getSpriteByName(n); })
        .method("contains", [](SpriteAtlas& a, std::string n) { return a.contains(n); })
        .prop("m_Sprites",
              [](const SpriteAtlas& a) {
                  // Each read builds a new array, so a script that edits the result changes the
                  // atlas only by assigning the array back.
                  engine::ValueArray out;
                  for (const auto& s : a.m_Sprites) out.push_back(engine::Value(s.get()));
                  return out;
              },
              [](SpriteAtlas& a, engine::ValueArray list) {
                  // Assignment replaces the whole list but keeps length and positions: sprite,
                  // number, sprite gives three entries with an empty one in the middle.
                  a.m_Sprites.clear();
                  for (const engine::Value& v : list) {
                      // A value that is no object, or an object that is no Sprite, ends as null
                      // here. The pointer made from an empty owner counts no references: the atlas
                      // neither deletes the sprite nor keeps it alive.
                      auto* s = dynamic_cast<engine::Sprite*>(v.isObject() ? v.asObject().get() : nullptr);
                      // Sprites belong to their bundles; an empty entry stays empty.
                      a.m_Sprites.push_back(s ? SpriteAtlas::SpritePtr(std::shared_ptr<void>(), s) : nullptr);
                  }
              })
        .staticMethod("fromAtlas", [](engine::SpriteAtlas* atlas) {
            // A null source answers an empty pointer, since the next line dereferences it.
            if (!atlas) return std::shared_ptr<SpriteAtlas>();
            return SpriteAtlas::fromAtlas(*atlas);
        });
    // Static functions alone: no base and no component type name.
    reg::Class<SpineHelper>("SpineHelper")
        .staticMethod("SetAnimation", &SpineHelper::SetAnimation)
        .staticMethod("SetEmptyAnimation", &SpineHelper::SetEmptyAnimation)
        .staticMethod("AddAnimation", &SpineHelper::AddAnimation)
        .staticMethod("AddEmptyAnimation", &SpineHelper::AddEmptyAnimation)
        .staticMethod("ClearAnimation", &SpineHelper::ClearAnimation)
        .staticMethod("ClearAnimations", &SpineHelper::ClearAnimations);
    reg::Class<UIDepth>("UIDepth")
        .base<engine::Component>()
        .field("order", &UIDepth::order, reg::serialized)
        .field("isUI", &UIDepth::isUI, reg::serialized);
    engine::registerComponentType<UIDepth>("UIDepth");
    reg::Class<ProfileTool>("ProfileTool")
        .base<engine::Component>()
        .staticMethod("FormatSize", &ProfileTool::FormatSize)
        .method(ProfileTool::kUpdateMethod, &ProfileTool::ProfileUpdate, reg::message);
    engine::registerComponentType<ProfileTool>("ProfileTool");
}

}  // namespace

void registerFrameHelperBindings() {
    reg::runOnce("PexaBase5.framehelpers", [] {
        registerViews();
        registerFrameHelpers();
        registerTools();
    });
}
