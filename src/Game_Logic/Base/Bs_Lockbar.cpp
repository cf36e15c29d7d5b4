/*
 * Shows and hides a lock layer with an optional tip, built from a template that fits the current
 * game's orientation. DoLock, UnLock and SetCanvasRenderMode get the one bar from GetInst, which
 * loads it when needed and replaces it after a change of orientation. The tip text, mask flag and
 * silent flag are shared state that must be set before DoLock reads them.
 */
#include "Game_Logic/Base/Bs_Lockbar.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"

namespace {

int32_t gameOrientation() { return Bs_GlobalData::current()->gameInfo()->getScreenOrientation(); }

template <class T>
T* under(engine::Transform* root, const std::string& path) {
    return Utilities::TransformUtils::getComponent<T>(root ? root->sceneObject() : nullptr, path);
}

}  // namespace

void Bs_Lockbar::LoadUI(const std::optional<std::string>& path) {
    if (_instance) return;
    orientation = gameOrientation();
    bool landscape = orientation == LANDSCAPE;
    // The caller's path counts only in portrait; landscape uses its own template regardless.
    const std::string& assetPath = landscape ? kLandscapePath : (path ? *path : kPortraitPath);
    auto tpl = std::dynamic_pointer_cast<engine::Template>(HallServices::loadAsset(assetPath));
    engine::SceneObject* obj = tpl ? engine::instantiateTemplate(*tpl) : nullptr;
    // A missing asset and one that is not a template both end here with _instance still empty, so
    // the next GetInst tries the load again.
    if (!obj) {
        LogManager::getInst()->LogError("Bs_Lockbar.LoadUI: no lock bar template at " + assetPath);
        return;
    }
    _instance = obj->add<Bs_Lockbar>();
    obj->setName("lockBar");
    if (Bs_AgentConf::isWinAgent()) {
        if (HallServices::processLeftCamera)
            HallServices::processLeftCamera(under<engine::Camera>(obj->transform(), "camera"), landscape);
        if (landscape) {
            engine::Vector2 res = Bs_GlobalData::pResolution;
            if (auto* scaler = under<engine::ScreenScaler>(obj->transform(), "lock_bar")) scaler->referenceResolution = res;
        }
    }
    _instance->Init();
}

void Bs_Lockbar::Init() {
    engine::Transform* root = transform()->find("lock_bar/root");
    rootObject = root ? root->sceneObject() : nullptr;
    imageRoll = under<engine::Image>(root, "roll");
    txtRollTip = under<engine::Label>(root, "info");
    imgTipMask = under<engine::Image>(root, "tip_bg");
    // The bar starts hidden; DoLock switches this root on and UnLock switches it off.
    if (rootObject) rootObject->setActive(false);
}

Bs_Lockbar* Bs_Lockbar::GetInst() {
    // A bar already marked for destruction or built for the other orientation is not reused.
    if (auto* bar = _instance.get(); bar && !bar->destroyPending() && orientation == gameOrientation()) return bar;
    DestroyUI();
    LoadUI();
    return _instance.get();
}

void Bs_Lockbar::DestroyUI() {
    if (auto* bar = _instance.get()) engine::destroy(bar->sceneObject());
    // Must be emptied here, because LoadUI returns at once while it is set.
    _instance.reset();
}

void Bs_Lockbar::onDestroy() { showEnterTip.clear(); }

void Bs_Lockbar::SetCanvasRenderMode(engine::RenderMode renderMode) {
    Bs_Lockbar* bar = GetInst();
    if (!bar) return;
    // Applies to the current bar only; LoadUI does not set the mode again on a bar built later.
    if (auto* canvas = under<engine::Canvas>(bar->transform(), "lock_bar")) canvas->setRenderMode(renderMode);
}

void Bs_Lockbar::DoLock() {
    // Swallows exactly one lock, before GetInst could build a bar.
    if (s_bSilentOnce) {
        s_bSilentOnce = false;
        return;
    }
    LogManager::getInst()->Log("lock now");
    Bs_Lockbar* bar = GetInst();
    if (!bar) return;
    if (bar->rootObject) bar->rootObject->setActive(true);
    if (bar->txtRollTip) bar->txtRollTip->setText(showEnterTip);
    if (auto* mask = bar->imgTipMask.get()) {
        bool on = showTipMask && !showEnterTip.empty();
        mask->setEnabled(on);
        auto* rect = dynamic_cast<engine::RectTransform*>(mask->transform());
        // The text has to be set before this, as the mask is sized from it: a 200 by 30 tip gives
        // 250 by 40.
        if (on && rect && bar->txtRollTip)
            rect->setSizeDelta({bar->txtRollTip->preferredWidth() + 50, bar->txtRollTip->preferredHeight() + 10});
    }
}

void Bs_Lockbar::UnLock() {
    Bs_Lockbar* bar = GetInst();
    if (bar && bar->rootObject) bar->rootObject->setActive(false);
    // Tip and mask last for one lock and must be set again before the next. Locks are not counted,
    // so one call ends several DoLock calls.
    showEnterTip.clear();
    showTipMask = false;
}
