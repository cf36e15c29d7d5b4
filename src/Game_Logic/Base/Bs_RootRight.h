#pragma once
// The right-hand side panel of the desktop layout, on the persistent object
// "uiroot_right": three advert panels of which one shows the next advert on
// each ShowAd (a random panel, the adverts in turn), and the interface objects
// placed beside the game.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

class Bs_RootRight : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<engine::SceneObject>> goAds;
    int32_t nowAdIndex = -1;
    int32_t m_iAdIndex = 0;
    std::vector<engine::Ref<engine::SceneObject>> uis;
    static inline engine::Ref<Bs_RootRight> _instance;

    // Null (logged) when the scene has no "uiroot_right".
    static Bs_RootRight* GetInst();

    void onCreate() override;
    void ShowAd();
    void HideAd();
    void AddChildUI(engine::SceneObject* obj);
    void RemoveChildUI(engine::SceneObject* obj);
    void ClearChildUI();
};
