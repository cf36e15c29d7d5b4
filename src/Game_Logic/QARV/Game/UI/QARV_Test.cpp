/*
 * Sets up a development scene with its own Lua host and a button that holds fish in place. onStart
 * builds the button and starts StartUp, which creates the host, waits until it is published in the
 * global data and then fills in the UI parent and cameras. Each press passes the live fish to
 * Show, which remembers its picks in effFishs so that later presses take others. onDestroy
 * withdraws the host from the global data before freeing it.
 */
#include "Game_Logic/QARV/Game/UI/QARV_Test.h"

#include <algorithm>

#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

void holdFish(IQARV_TableFish* fish) {
    // A set hook replaces the default entirely. Without one, a fish that is not a QARV_FishBase is
    // left as it is, though Show still counts it as picked.
    if (QARV_Test::s_holdFish) {
        QARV_Test::s_holdFish(fish);
    } else if (auto* f = dynamic_cast<QARV_FishBase*>(fish)) {
        // The delay is set before the status change, so it is already in place for whatever that
        // change starts.
        f->m_iDeadDelay = QARV_Test::kHoldDeadDelay;
        f->doChangeStatus(FishStatus::SPASTICITY_FISH_STATUS);
    }
}

engine::Camera* cameraAt(const char* path) {
    engine::SceneObject* obj = engine::SceneObject::find(path);
    return obj ? obj->get<engine::Camera>() : nullptr;
}

}  // namespace

void QARV_Test::onStart() {
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("show", transform());
    auto* rt = static_cast<engine::RectTransform*>(obj->transform());
    // Anchors and pivot share the top-left corner, so the position is an offset from there and a
    // negative y goes down.
    rt->setAnchorMin({0, 1});
    rt->setAnchorMax({0, 1});
    rt->setPivot({0, 1});
    rt->setAnchoredPosition({50, -100});
    rt->setSizeDelta({50, 25});
    obj->add<engine::Image>();
    auto* button = obj->add<engine::Button>();
    auto* text = engine::SceneObject::createWith<engine::RectTransform>("Text", obj->transform())->add<engine::Label>();
    text->setText("show");
    engine::Ref<QARV_Test> self(this);
    // The live list is fetched at each press, as the container may not exist yet when the button
    // is made.
    button->onClick.add(engine::Callback<void()>([self] {
        QARV_Test* t = self.get();
        QARV_GameContain* c = QARV_GameContain::Instance();
        const std::vector<IQARV_TableFish*>* live = c ? c->GetFishs() : nullptr;
        if (t && live) t->Show(*live);
    }));
    m_showButton = button;
    startTask(StartUp());
}

engine::Task QARV_Test::StartUp() {
    // The hall's loader finds nothing from here on, so scripts are not loaded into that state by
    // mistake.
    if (engine::lua::LuaHost* hall = Bs_LuaManager::getLuaSvr())
        hall->setLoader([](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    auto& g = QARV_GlobalData::values;
    // The callback may run later than this call, which is why the loop below yields a frame at a
    // time until gameSvr is set.
    m_pHost = Bs_LuaManager::createState([](engine::lua::LuaHost& host) { QARV_GlobalData::values.gameSvr = &host; });
    while (!g.gameSvr) co_await engine::nextFrame();
    g.uiParent = engine::SceneObject::find("uiroot");
    g.uiCamera = cameraAt("uiroot/camera");
    g.uiCameraLow = cameraAt("uiroot/camera_low");
}

void QARV_Test::onDestroy() {
    auto& g = QARV_GlobalData::values;
    // Only this component's own host is withdrawn; one set by someone else stays. It comes before
    // the reset so that gameSvr never points at a freed host.
    if (m_pHost && g.gameSvr == m_pHost.get()) g.gameSvr = nullptr;
    m_pHost.reset();
}

std::vector<IQARV_TableFish*> QARV_Test::Show(const std::vector<IQARV_TableFish*>& live) {
    std::vector<IQARV_TableFish*> open;
    // Earlier picks are matched by address and not read through, so entries for fish that are gone
    // do no harm here.
    for (IQARV_TableFish* f : live)
        if (f && std::find(effFishs.begin(), effFishs.end(), f) == effFishs.end()) open.push_back(f);
    std::vector<IQARV_TableFish*> picked;
    // Each pick leaves the open list, so it cannot be drawn again. With seven live fish, the first
    // press holds five, the second the other two and the third none.
    while (picked.size() < kShowCount && !open.empty()) {
        const int i = engine::Random::range(0, int(open.size()));
        IQARV_TableFish* f = open[size_t(i)];
        open.erase(open.begin() + i);
        holdFish(f);
        effFishs.push_back(f);
        picked.push_back(f);
    }
    return picked;
}

void QARV_Test::setContent(const std::string& text) {
    engine::Label* l = label.get();
    if (!l) return;
    l->setText(text);
    engine::Image* bg = background.get();
    auto* rt = bg ? dynamic_cast<engine::RectTransform*>(bg->transform()) : nullptr;
    auto* lrt = dynamic_cast<engine::RectTransform*>(l->transform());
    if (!rt || !lrt) return;
    const engine::Vector3 s = l->transform()->localScale();
    const engine::Vector2 size = lrt->sizeDelta();
    // The background follows the text plus a margin, up to the label's own box. At scale 1 and a
    // label width of 400, text 300 wide gives 380, while text 600 wide is cut from 680 to 480.
    const float w = s.x * l->preferredWidth() + 80, h = s.y * l->preferredHeight() + 40;
    rt->setSizeDelta(engine::Vector2(engine::math::clamp(w, 0.0f, s.x * size.x + 80),
                                     engine::math::clamp(h, 0.0f, s.y * size.y + 40)));
}

engine::SceneObject* QARV_Test::GenObject(const std::string& path, engine::SceneObject* parent) {
    auto* tmpl = dynamic_cast<engine::Template*>(QARV_AssetLoader::sharedInst()->Load(path).get());
    // A path that loads nothing, or something other than a template, gives null, so callers must
    // test the result.
    if (!tmpl) return nullptr;
    engine::SceneObject* obj = engine::instantiateTemplate(*tmpl, parent ? parent->transform() : nullptr);
    obj->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    obj->transform()->setLocalRotation(engine::Quaternion::identity());
    obj->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    return obj;
}
