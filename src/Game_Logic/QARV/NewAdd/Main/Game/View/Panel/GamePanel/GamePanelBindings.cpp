/*
 * Registers the fish renderers and the fish-coming panels with the script layer and adds their
 * component types under the same names. Base classes are registered before the classes that build
 * on them here, and list properties are converted between script arrays and the components' own
 * vectors. It is one function with no state of its own.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/GamePanelBindings.h"

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/DefaultFishComingPanel.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/FixedTimeFishComingPanel.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/CustomFishRenderer.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerFishRenderingBindings() {
    // Render states cross into script as plain integers. They are cast back without a range check,
    // so a script has to pass a value that exists in FishRendererStates.
    reg::Class<FishRenderer>("FishRenderer")
        .base<FishBehaviour>()
        .method("SetHitState", &FishRenderer::SetHitState)
        .method("SetRenderState", [](FishRenderer& r, int32_t s) { r.SetRenderState(FishRendererStates(s)); })
        .method("GetCurrentState", [](FishRenderer& r) { return static_cast<int32_t>(r.GetCurrentState()); })
        .method("CheckSetRenderState",
                [](FishRenderer& r, int32_t s) { return r.CheckSetRenderState(FishRendererStates(s)); });
    // Adds nothing of its own; scripts reach its state methods through the FishRenderer base
    // registered above.
    reg::Class<DefaultFishRenderer>("DefaultFishRenderer").base<FishRenderer>();
    engine::registerComponentType<DefaultFishRenderer>("DefaultFishRenderer");

    // Based on Component and not on FishRenderer, so the state and hit methods are not offered for
    // it. HasGrabScreenParticle is given a getter alone and cannot be set from script.
    reg::Class<CustomFishRenderer>("CustomFishRenderer")
        .base<engine::Component>()
        .field("SortDistance", &CustomFishRenderer::SortDistance, reg::serialized)
        .prop(
            "_renderCameraList",
            [](const CustomFishRenderer& r) {
                // Builds a new array on each read, so changing it in script has no effect until it
                // is assigned back.
                engine::ValueArray out;
                for (const auto& c : r._renderCameraList) out.push_back(engine::Value(c.RenderCamera.get()));
                return out;
            },
            // A camera's own pipeline settings are on the camera.
            [](CustomFishRenderer& r, engine::ValueArray list) {
                // Assignment replaces the list: without the clear, loading serialized data twice
                // would double the cameras.
                r._renderCameraList.clear();
                for (const engine::Value& v : list) {
                    engine::Camera* cam = engine::ValueConv<engine::Camera*>::from(v);
                    // A script value carries just the camera, so the entry's other parts are
                    // filled in here: the camera again and an empty third member.
                    r._renderCameraList.push_back({cam, cam, nullptr});
                }
            },
            reg::serialized)
        .prop(
            "_particleSystemRenderers",
            [](const CustomFishRenderer& r) {
                engine::ValueArray out;
                for (const auto& p : r._particleSystemRenderers) out.push_back(engine::Value(p.get()));
                return out;
            },
            [](CustomFishRenderer& r, engine::ValueArray list) {
                // Cleared for the same reason as the camera list; the array's order is kept.
                r._particleSystemRenderers.clear();
                for (const engine::Value& v : list)
                    r._particleSystemRenderers.emplace_back(engine::ValueConv<engine::ParticleEmitter*>::from(v));
            },
            reg::serialized)
        .prop("HasGrabScreenParticle", [](const CustomFishRenderer& r) { return r.HasGrabScreenParticle; });
    engine::registerComponentType<CustomFishRenderer>("CustomFishRenderer");
    // No members are exposed; scripts can merely name the type.
    reg::Class<CustomRenderAttachment>("CustomRenderAttachment").base<engine::Component>();
    engine::registerComponentType<CustomRenderAttachment>("CustomRenderAttachment");

    // The one panel here with a ClosePanel method and a serialized delay; the two fixed-time
    // panels offer neither to scripts.
    reg::Class<DefaultFishComingPanel>("DefaultFishComingPanel")
        .base<FishBehaviour>()
        .field("_delayHideTime", &DefaultFishComingPanel::_delayHideTime, reg::serialized)
        .method("SetPanelInfo", &DefaultFishComingPanel::SetPanelInfo)
        .method("ShowPanel", &DefaultFishComingPanel::ShowPanel)
        .method("IsClosed", &DefaultFishComingPanel::IsClosed)
        .method("ClosePanel", &DefaultFishComingPanel::ClosePanel);
    engine::registerComponentType<DefaultFishComingPanel>("DefaultFishComingPanel");
    reg::Class<FixedTimeFishComingPanel>("FixedTimeFishComingPanel")
        .base<FishBehaviour>()
        .method("SetPanelInfo", &FixedTimeFishComingPanel::SetPanelInfo)
        .method("ShowPanel", &FixedTimeFishComingPanel::ShowPanel)
        .method("IsClosed", &FixedTimeFishComingPanel::IsClosed);
    engine::registerComponentType<FixedTimeFishComingPanel>("FixedTimeFishComingPanel");
    // Registered separately with its own method pointers, so a method added to
    // FixedTimeFishComingPanel above does not appear here by itself.
    reg::Class<FixedTimeSmallFishComingPanel>("FixedTimeSmallFishComingPanel")
        .base<FishBehaviour>()
        .method("SetPanelInfo", &FixedTimeSmallFishComingPanel::SetPanelInfo)
        .method("ShowPanel", &FixedTimeSmallFishComingPanel::ShowPanel)
        .method("IsClosed", &FixedTimeSmallFishComingPanel::IsClosed);
    engine::registerComponentType<FixedTimeSmallFishComingPanel>("FixedTimeSmallFishComingPanel");
}
