#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"

#include <algorithm>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/Facades.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"

namespace QARV_PerformFishShow {

void HoldShots(bool hold) {
    if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("SetBullPause", hold);
}

bool GameRuns() { return QARV_GlobalData::iFishGameState == 1; }

PerformQueueManager* Queue() {
    QARV_GameContain* game = QARV_GameContain::Instance();
    if (!game) return nullptr;
    engine::SceneObject* o = game->sceneObject();
    auto* q = o->get<PerformQueueManager>();
    return q ? q : o->add<PerformQueueManager>();
}

engine::SceneObject* TakeUIMask(int32_t fishType) {
    const std::string type = std::to_string(fishType);
    QARV_GameContain* game = QARV_GameContain::Instance();
    engine::SceneObject* o =
        game ? game->GetGameObject(QARV_GlobalData::strGamePath + "/game/fish_panel/qarv_specfish_panel/BY_ui_" + type)
             : nullptr;
    if (!o) return nullptr;
    if (QARV_EffectManager::HasInstance())
        if (auto& parent = QARV_EffectManager::Instance()->fishEffectParent) o->transform()->setParent(parent.get(), false);
    o->setName("BY_ui_" + type);
    return o;
}

void FadeMask(engine::SceneObject* mask, bool show) {
    if (!mask) return;
    if (show && !mask->activeSelf()) mask->setActive(true);
    for (engine::Renderer* r : mask->getAllInChildren<engine::Renderer>(true)) {
        std::shared_ptr<engine::Material> m = r->material();
        if (!m) continue;
        engine::Color c = m->color();
        c.a = show ? 0.0f : c.a;
        m->setColorMain(c);
        engine::Ref<engine::Renderer> keep(r);
        engine::Tweens::to<float>(
            [m] { return m->color().a; },
            [m, keep](float a) {
                if (!keep) return;
                engine::Color cc = m->color();
                cc.a = a;
                m->setColorMain(cc);
            },
            show ? 1.0f : 0.0f, show ? 0.5f : 1.0f);
    }
    if (show) return;
    engine::Ref<engine::SceneObject> keep(mask);
    engine::Tweens::delayedCall(1.0f, [keep] {
        if (keep) keep->setActive(false);
    });
}

engine::Image* SkipOverlayImage(engine::Ref<engine::SceneObject>& root, const char* name) {
    if (!root) {
        engine::Transform* parent = QARV_PerformFishSkipHelper::GetSkipButtonUiRootParent();
        auto* o = engine::SceneObject::createWith<engine::RectTransform>(name, parent);
        auto* canvas = o->add<engine::Canvas>();
        canvas->setRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        canvas->setSortingOrder(32767);
        auto* scaler = o->add<engine::ScreenScaler>();
        scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
        scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
        scaler->matchWidthOrHeight = 1;
        scaler->referenceResolution = {1920, 1080};
        auto* imgObj = engine::SceneObject::createWith<engine::RectTransform>("FadeImage", o->transform());
        auto* rect = static_cast<engine::RectTransform*>(imgObj->transform());
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
        auto* img = imgObj->add<engine::Image>();
        img->raycastTarget = false;
        img->setColor({0, 0, 0, 0});
        root = engine::Ref<engine::SceneObject>(o);
    }
    return root->getInChildren<engine::Image>(true);
}

void DestroySkipOverlay(engine::Ref<engine::SceneObject>& root) {
    if (root) engine::destroy(root.get());
    root = {};
}

engine::Task FadeSkipOverlay(engine::Ref<engine::SceneObject>& root, const char* name, float duration, float start,
                             float end) {
    engine::Ref<engine::Image> img(SkipOverlayImage(root, name));
    if (!img) co_return;
    auto setAlpha = [&img](float a) {
        engine::Color c = img->color();
        c.a = a;
        img->setColor(c);
    };
    setAlpha(start);
    if (duration <= 0) {
        setAlpha(end);
        co_return;
    }
    float elapsed = 0;
    while (elapsed < duration && img) {
        elapsed += engine::Time::unscaledDeltaTime();
        setAlpha(start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    if (img) setAlpha(end);
}

engine::Component* SkipRunner() {
    auto runs = [](const engine::Component* c) { return c && c->isActiveAndEnabled(); };
    if (QARV_GameContain* game = QARV_GameContain::Instance(); runs(game)) return game;
    if (PlayableInstance* current = LevelStartor::Get(); runs(current)) return current;
    return nullptr;
}

}  // namespace QARV_PerformFishShow
