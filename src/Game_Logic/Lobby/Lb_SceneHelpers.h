#pragma once
// Small scene components of the lobby: a delayed appearance, a parallax of
// backgrounds following a scroll view, and a bundle-dependency diagnostic.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ScrollView;
class RectTransform;
}  // namespace engine

// Hides its object when it starts and shows it again delayTime seconds later.
class Lb_Delay : public engine::Component {
public:
    float delayTime = 1.0f;

    void onStart() override;
    void DelayFunc();
};

// A diagnostic: when it starts it logs every bundle that the bundle "models"
// depends on, from the manifest of the bundle file "ab/win32/win32" in the
// streaming folder. Nothing per frame.
class Lb_ResourceLoader : public engine::Component {
public:
    static constexpr const char* kBundleFile = "ab/win32/win32";
    static constexpr const char* kManifest = "AssetBundleManifest";

    void onStart() override;
};

// Each background i sits at (-x * distance[i], 0), x being the scroll view's
// horizontal normalised position; nothing moves while x is unchanged.
class Lb_ScrollMove : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<engine::RectTransform>> background;
    std::vector<float> distance;
    float lastx = 0.0f;

    void onUpdate() override;
};
