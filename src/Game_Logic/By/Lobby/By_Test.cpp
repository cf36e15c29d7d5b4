#include "Game_Logic/By/Lobby/By_Test.h"

#ifndef NDEBUG
#include <algorithm>

#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

using engine::lua::LuaHost;

By_Test::By_Test() = default;
By_Test::~By_Test() = default;

void By_Test::onStart() {
    startTask(startHost());
    engine::SceneObject* root = engine::SceneObject::find("uiroot");
    By_GlobalData::uiParent = engine::Ref<engine::SceneObject>(root);
    engine::SceneObject* cam = engine::SceneObject::find("uiroot/camera");
    By_GlobalData::uiCamera = engine::Ref<engine::Camera>(cam ? cam->get<engine::Camera>() : nullptr);
}

engine::Task By_Test::startHost() {
    auto host = LuaHost::create();
    LuaHost* raw = host.get();
    m_pHost = std::move(host);
    auto ready = std::make_shared<bool>(false);
    raw->initAsync(true, [ready](LuaHost&) { *ready = true; });
    raw->setBundleMode(false);
    // Text assets only, through the hall's reader (which refuses unchecked bundles).
    raw->setLoader([](const std::string& name) { return Bs_Tools::getTxtAsset(name); });
    Bs_Tools::AddLuaErrorDelegate(raw);
    while (!*ready) co_await engine::nextFrame();
    By_GlobalData::gameSvr = raw;
}

void By_Test::onDestroy() {
    if (m_pHost && By_GlobalData::gameSvr == m_pHost.get()) By_GlobalData::gameSvr = nullptr;
    if (m_pHost) m_pHost->close();
    m_pHost.reset();
}

void By_Test::OnShowButton() {
    if (!livingFish) return;
    std::erase_if(effFishs, [](const engine::Ref<engine::Object>& f) { return !f.get(); });
    std::vector<LiveFish> open;
    for (auto& f : livingFish()) {
        if (!f.fish.get()) continue;
        bool frozen = std::any_of(effFishs.begin(), effFishs.end(), [&](const auto& e) { return e.get() == f.fish.get(); });
        if (!frozen) open.push_back(std::move(f));
    }
    for (int n = 0; n < 5 && !open.empty(); ++n) {
        size_t i = static_cast<size_t>(engine::Random::range(0, static_cast<int>(open.size())));
        LiveFish pick = std::move(open[i]);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        effFishs.push_back(pick.fish);
        if (pick.freeze) pick.freeze(kFrozenDeadDelay, SPASTICITY_FISH_STATUS);
    }
}

void By_Test::setContent(const std::string& text) {
    engine::Label* l = label.get();
    engine::Image* bg = background.get();
    if (!l) return;
    l->setText(text);
    auto* lrt = dynamic_cast<engine::RectTransform*>(l->transform());
    auto* brt = bg ? dynamic_cast<engine::RectTransform*>(bg->transform()) : nullptr;
    if (!lrt || !brt) return;
    const engine::Vector3 s = lrt->localScale();
    const engine::Rect r = lrt->rect();
    float w = std::clamp(s.x * l->preferredWidth() + 80, 0.0f, std::max(0.0f, s.x * r.width + 80));
    float h = std::clamp(s.y * l->preferredHeight() + 40, 0.0f, std::max(0.0f, s.y * r.height + 40));
    brt->setSizeDelta({w, h});
}

engine::SceneObject* By_Test::GenObject(const std::string& assetPath, engine::Transform* parent) {
    auto tpl = By_AssetLoader::LoadAs<engine::Template>(assetPath);
    if (!tpl) return nullptr;
    engine::SceneObject* obj = engine::instantiateTemplate(*tpl, parent);
    if (!obj) return nullptr;
    obj->transform()->setLocalPosition({0, 0, 0});
    obj->transform()->setLocalRotation(engine::Quaternion::identity());
    obj->transform()->setLocalScale({1, 1, 1});
    return obj;
}
#endif
