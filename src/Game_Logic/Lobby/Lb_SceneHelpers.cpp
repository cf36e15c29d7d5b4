/*
 * Holds three components that share no state: one acts on a timer, one polls a scroll view on each
 * update, and one does its work once at start.
 */
#include "Game_Logic/Lobby/Lb_SceneHelpers.h"

#include "PexaBase5/LogManager.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

void Lb_Delay::onStart() {
    sceneObject()->setActive(false);
    // The pending call has to fire while the object is inactive, since DelayFunc is what shows it
    // again.
    invoke("DelayFunc", delayTime);
}

void Lb_Delay::DelayFunc() { sceneObject()->setActive(true); }

void Lb_ScrollMove::onUpdate() {
    engine::ScrollView* view = scrollRect.get();
    if (!view) return;
    float x = view->horizontalNormalizedPosition();
    if (x == lastx) return;
    lastx = x;
    // The shorter list sets the bound, and empty references are skipped. With x = 0.5 and a
    // distance of 200 the background goes to -100.
    for (size_t i = 0; i < background.size() && i < distance.size(); ++i)
        if (engine::RectTransform* rt = background[i].get()) rt->setAnchoredPosition({-x * distance[i], 0.0f});
}

void Lb_ResourceLoader::onStart() {
    auto path = engine::Platform::current().app.streamingFolder() / kBundleFile;
    auto bundle = engine::Bundle::openFile(path.string());
    auto manifest = bundle ? bundle->load<engine::BundleManifest>(kManifest) : nullptr;
    if (!manifest) {
        LogManager::getInst()->LogError("Lb_ResourceLoader: no manifest in " + path.string());
        return;
    }
    for (const auto& dep : manifest->allDependencies("models")) LogManager::getInst()->Log(dep);
}
