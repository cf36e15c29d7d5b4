#include "Game_Logic/Utils/UIHelper.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenScaler.h"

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

float UIHelper::MainCameraWidth(bool landscape) {
    Bs_GlobalData* data = Bs_GlobalData::current();
    return landscape ? data->mainCameraWidth_h : data->mainCameraWidth;
}

void UIHelper::ProcessLeftCamera(engine::Camera* camera, bool landscape) {
    if (!camera) return;
    camera->rect = {0, 0, MainCameraWidth(landscape), 1};
}

void UIHelper::ProcessRightCamera(engine::Camera* camera, bool landscape) {
    if (!camera) return;
    float w = MainCameraWidth(landscape);
    camera->rect = {w, 0, 1 - w, 1};
}

void UIHelper::SetCanvasResolution(engine::SceneObject* ui, float x, float y) {
    if (!ui) return;
    if (auto* scaler = ui->get<engine::ScreenScaler>()) scaler->referenceResolution = {x, y};
}

void UIHelperForLua::setCanvasScaler(engine::SceneObject* ui, float low, float high) {
    if (!ui) return;
    auto* scaler = ui->get<engine::ScreenScaler>();
    if (!scaler || scaler->referenceResolution.x == 0) return;
    const auto& screen = engine::Platform::current().screen;
    bool landscape = engine::isLandscape(screen.orientation());
    float f = Bs_AgentConf::isWinAgent() ? UIHelper::MainCameraWidth(landscape) : 1.0f;
    float refAspect = scaler->referenceResolution.y / scaler->referenceResolution.x;
    float screenAspect = static_cast<float>(screen.height()) / (f * static_cast<float>(screen.width()));
    scaler->matchWidthOrHeight = refAspect >= screenAspect ? low : high;
}
