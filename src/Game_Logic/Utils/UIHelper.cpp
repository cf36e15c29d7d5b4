#include "Game_Logic/Utils/UIHelper.h"

#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

engine::SceneObject* UIHelper::AddCanvasChild(engine::Camera* camera, const engine::AssetPtr& asset) {
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(asset);
    if (!tmpl) {
        ENGINE_LOG_ERROR("UIHelper.AddCanvasChild: no UI asset");
        return nullptr;
    }
    engine::Transform* parent = nullptr;
    if (camera) {
        for (auto* canvas : engine::findAll<engine::Canvas>()) {
            if (canvas->worldCamera() == camera) {
                parent = canvas->transform();
                break;
            }
        }
        if (!parent) parent = camera->transform();
    }
    return engine::instantiateTemplate(*tmpl, parent);
}

void UIHelperForLua::setCanvasNew(engine::SceneObject* obj, engine::Camera* camera) {
    if (!obj) return;
    auto* canvas = obj->get<engine::Canvas>();
    if (!canvas) canvas = obj->add<engine::Canvas>();
    canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(camera);
}
