#include "Game_Logic/QARV/Game/UI/QARV_Test.h"

#include <algorithm>

#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

std::vector<IQARV_TableFish*> QARV_Test::Show(const std::vector<IQARV_TableFish*>& live) {
    std::vector<IQARV_TableFish*> open;
    for (IQARV_TableFish* f : live)
        if (f && std::find(effFishs.begin(), effFishs.end(), f) == effFishs.end()) open.push_back(f);
    std::vector<IQARV_TableFish*> picked;
    while (picked.size() < kShowCount && !open.empty()) {
        const int i = engine::Random::range(0, int(open.size()));
        IQARV_TableFish* f = open[size_t(i)];
        open.erase(open.begin() + i);
        if (s_holdFish) s_holdFish(f);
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
    const float w = s.x * l->preferredWidth() + 80, h = s.y * l->preferredHeight() + 40;
    rt->setSizeDelta(engine::Vector2(engine::math::clamp(w, 0.0f, s.x * size.x + 80),
                                     engine::math::clamp(h, 0.0f, s.y * size.y + 40)));
}

engine::SceneObject* QARV_Test::GenObject(const std::string& path, engine::SceneObject* parent) {
    auto* tmpl = dynamic_cast<engine::Template*>(QARV_AssetLoader::sharedInst()->Load(path).get());
    if (!tmpl) return nullptr;
    engine::SceneObject* obj = engine::instantiateTemplate(*tmpl, parent ? parent->transform() : nullptr);
    obj->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    obj->transform()->setLocalRotation(engine::Quaternion::identity());
    obj->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    return obj;
}
