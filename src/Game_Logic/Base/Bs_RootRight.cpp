/*
 * Runs the side panel: it rotates adverts through three child panels and holds the interface
 * objects placed there. GetInst finds the scene object and attaches the component, and onCreate
 * looks up the camera and the panels. ShowAd and HideAd share nowAdIndex, the panel in use, while
 * m_iAdIndex counts through the advert pictures separately.
 */
#include "Game_Logic/Base/Bs_RootRight.h"

#include <filesystem>
#include <string>

#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SpriteUtils.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"

namespace {

// Bundles ending ".ab" under the folder, subfolders included; 0 without the folder.
int32_t countBundles(const std::filesystem::path& dir) {
    std::error_code ec;
    int32_t count = 0;
    // With the error_code forms a missing folder or a failed step ends the walk instead of
    // throwing.
    for (std::filesystem::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".ab") ++count;
    return count;
}

// The range check lets HideAd run before the first ShowAd, when nowAdIndex is still -1.
engine::SceneObject* panelAt(const std::vector<engine::Ref<engine::SceneObject>>& ads, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(ads.size()) ? ads[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

Bs_RootRight* Bs_RootRight::GetInst() {
    if (auto* panel = _instance.get()) return panel;
    auto* obj = engine::SceneObject::find("uiroot_right");
    if (!obj) {
        LogManager::getInst()->LogWarning("Bs_RootRight: no uiroot_right in the scene");
        return nullptr;
    }
    obj->keepAcrossScenes();
    _instance = obj->add<Bs_RootRight>();
    return _instance.get();
}

void Bs_RootRight::onCreate() {
    engine::Transform* cam = transform()->find("camera");
    mainCamera = cam ? cam->sceneObject()->get<engine::Camera>() : nullptr;
    if (HallServices::processRightCamera)
        HallServices::processRightCamera(mainCamera.get(),
                                         engine::isLandscape(engine::Platform::current().screen.orientation()));
    goAds.clear();
    for (const char* name : {"ad1", "ad2", "ad3"}) {
        engine::Transform* ad = transform()->find(name);
        // A missing panel still takes a null slot, so index 0 stays ad1 and index 2 stays ad3.
        goAds.emplace_back(ad ? ad->sceneObject() : nullptr);
        if (ad) ad->sceneObject()->setActive(false);
    }
}

void Bs_RootRight::ShowAd() {
    // Must come before nowAdIndex changes, or the earlier panel could stay visible.
    HideAd();
    std::string root = HallServices::assetBundlePath ? HallServices::assetBundlePath() : std::string();
    int32_t total = countBundles(root + "/lobby/pc_ad");
    LogManager::getInst()->Log("totalCount==" + std::to_string(total));
    if (total == 0) total = 1;
    nowAdIndex = engine::Random::range(0, 3);
    // With 3 bundles an index of 3 wraps to 0 and loads pc_ad1. Taking the modulo here also fits a
    // folder whose count changed since the last call.
    m_iAdIndex %= total;
    auto tex = HallServices::loadTexture("lobby/pc_ad/pc_ad" + std::to_string(m_iAdIndex + 1));
    engine::SceneObject* chosen = panelAt(goAds, nowAdIndex);
    if (tex && chosen) {
        engine::Transform* image = chosen->transform()->find("image");
        if (auto* img = image ? image->sceneObject()->get<engine::Image>() : nullptr)
            img->setSprite(SpriteUtils::WholeSprite(tex, 0.0f, 0.0f));
    }
    ++m_iAdIndex;
    if (chosen) chosen->setActive(true);
}

void Bs_RootRight::HideAd() {
    if (auto* shown = panelAt(goAds, nowAdIndex)) shown->setActive(false);
}

void Bs_RootRight::AddChildUI(engine::SceneObject* obj) {
    if (obj) uis.emplace_back(obj);
}

void Bs_RootRight::RemoveChildUI(engine::SceneObject* obj) {
    // Entries whose object is already gone are dropped in the same pass. The object itself is not
    // destroyed, unlike in ClearChildUI.
    std::erase_if(uis, [obj](const engine::Ref<engine::SceneObject>& r) { return !r || r.get() == obj; });
}

void Bs_RootRight::ClearChildUI() {
    for (auto& r : uis)
        if (r) engine::destroy(r.get());
    uis.clear();
}
