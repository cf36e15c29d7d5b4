/*
 * Sets up enough of the game to look at fish without the normal start. onStart builds the "show"
 * button, starts a script state and publishes the UI root and camera through RiZoda1_GlobalData.
 * Each press then runs Show, which holds some fish not picked before and remembers them in
 * effFishs. The remaining methods help scripts: one fits a background to its text, the other adds
 * a template object.
 */
#include "Game_Logic/RIZoda1/Dev/RiZoda1_Test.h"

#ifdef HALL_DEVELOPER_BUILD
#include <algorithm>

#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_UiKit.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void RiZoda1_Test::onStart() {
    // The immediate "show" button: 50 x 25 at (50, 100) from the top left.
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("show", transform());
    auto* rt = static_cast<engine::RectTransform*>(obj->transform());
    rt->setAnchorMin({0, 1});
    rt->setAnchorMax({0, 1});
    rt->setPivot({0, 1});
    // Anchor and pivot are both the top left corner and y grows upwards, so going down takes a
    // negative y.
    rt->setAnchoredPosition({50, -100});
    rt->setSizeDelta({50, 25});
    obj->add<engine::Image>();
    engine::SceneObject::createWith<engine::RectTransform>("Text", obj->transform())->add<engine::Label>()->setText("show");
    m_showButton = obj->add<engine::Button>();
    // Lets the click find the harness again, and do nothing once it has been destroyed.
    engine::Ref<RiZoda1_Test> self(this);
    m_showButton->onClick.add([self] {
        if (RiZoda1_Test* t = self.get()) t->Show();
    });
    startTask(StartUp());
    RiZoda1_GlobalData::uiParent = engine::SceneObject::find("uiroot");
    engine::SceneObject* cam = engine::SceneObject::find("uiroot/camera");
    // Without a camera object the global becomes null instead of keeping one from an earlier
    // scene.
    RiZoda1_GlobalData::uiCamera = cam ? cam->get<engine::Camera>() : nullptr;
}

engine::Task RiZoda1_Test::StartUp() {
    m_pHost = Bs_LuaManager::createState([](engine::lua::LuaHost& host) {
        // Plain text assets by chunk name, without the bit-width variant.
        host.setLoader([](const std::string& name) { return Bs_Tools::getTxtAsset(name); });
        Bs_Tools::AddLuaErrorDelegate(&host);
        // The global is a plain pointer, while m_pHost owns the host; onDestroy has to undo this
        // link.
        RiZoda1_GlobalData::gameSvr = &host;
    });
    while (!RiZoda1_GlobalData::gameSvr) co_await engine::nextFrame();
}

void RiZoda1_Test::onDestroy() {
    // Cleared before the host is freed, so the global never points at a dead one, and only if it
    // is still ours: another state may have replaced it.
    if (m_pHost && RiZoda1_GlobalData::gameSvr == m_pHost.get()) RiZoda1_GlobalData::gameSvr = nullptr;
    m_pHost.reset();
}

std::vector<RiZoda1_FishBase*> RiZoda1_Test::Show() {
    RiZoda1_GameContain* game = RiZoda1_GameContain::Instance();
    const std::vector<RiZoda1_FishBase*>* live = game ? game->GetFishs() : nullptr;
    std::vector<RiZoda1_FishBase*> fresh;
    // Candidates are the live fish not yet in effFishs. With no game running the list stays empty
    // and so does the result.
    if (live)
        std::copy_if(live->begin(), live->end(), std::back_inserter(fresh), [this](RiZoda1_FishBase* f) {
            return f && std::find(effFishs.begin(), effFishs.end(), f) == effFishs.end();
        });
    std::vector<RiZoda1_FishBase*> frozen;
    // Ends at five fish or when none are left: with eight new fish the first press takes five and
    // the second the other three.
    while (frozen.size() < kFreezeCount && !fresh.empty()) {
        const auto at = fresh.begin() + engine::Random::range(0, static_cast<int>(fresh.size()));
        RiZoda1_FishBase* f = *at;
        // Removed at once, so the next draw cannot pick the same fish again.
        fresh.erase(at);
        effFishs.push_back(f);
        // Set ahead of the status change, so the change already finds the long delay.
        f->m_iDeadDelay = kHoldDeadDelay;
        f->ChangeFishStatus(RiZoda1_FishBase::FishStatus::SPASTICITY_FISH_STATUS);
        frozen.push_back(f);
    }
    return frozen;
}

void RiZoda1_Test::setContent(const std::string& text) {
    engine::Label* l = label.get();
    if (!l) return;
    l->setText(text);
    // A missing background does not stop the text from being set; only the resizing is skipped.
    auto* bg = background ? dynamic_cast<engine::RectTransform*>(background->transform()) : nullptr;
    auto* own = dynamic_cast<engine::RectTransform*>(l->transform());
    if (!bg || !own) return;
    const engine::Vector3 scale = l->transform()->localScale();
    // Scales the text's preferred size and adds the margin, but goes no further than the label's
    // own box plus that margin. With a box 200 wide, scale 1 and margin 80, a preferred 100 gives
    // 180, while 300 would give 380 and is cut to 280.
    const auto fit = [](float preferred, float own, float s, float margin) {
        return engine::math::clamp(preferred * s + margin, 0.0f, own * s + margin);
    };
    bg->setSizeDelta({fit(l->preferredWidth(), own->sizeDelta().x, scale.x, 80),
                      fit(l->preferredHeight(), own->sizeDelta().y, scale.y, 40)});
}

engine::SceneObject* RiZoda1_Test::GenObject(const std::string& path, engine::Transform* tsParent) {
    // tsParent may be null; the template is then added with a null parent.
    return rizui::addTemplate(path, tsParent ? tsParent->sceneObject() : nullptr);
}
#endif
