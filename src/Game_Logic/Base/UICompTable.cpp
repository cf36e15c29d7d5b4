#include "Game_Logic/Base/UICompTable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// The first component of the object whose registered type is `type`.
engine::Component* byTypeName(const engine::SceneObject* obj, const char* type) {
    for (auto* c : obj->getAll<engine::Component>())
        if (c->typeName() == type) return c;
    return nullptr;
}

}  // namespace

engine::Component* UICompTable::GetCompByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= aryComps.size()) return nullptr;
    engine::Transform* t = aryComps[static_cast<size_t>(index)].get();
    if (!t) return nullptr;
    engine::SceneObject* obj = t->sceneObject();
    if (auto* c = obj->get<engine::Button>()) return c;
    if (auto* c = obj->get<engine::Toggle>()) return c;
    if (auto* c = obj->get<engine::TextInput>()) return c;
    if (auto* c = obj->get<engine::Scrollbar>()) return c;
    if (auto* c = obj->get<engine::Slider>()) return c;
    if (auto* c = obj->get<engine::Image>()) return c;
    if (auto* c = obj->get<engine::TextureImage>()) return c;
    if (auto* c = obj->get<engine::Label>()) return c;
    if (auto* c = byTypeName(obj, "UIList")) return c;  // the list view sits with the shared widgets
    if (auto* c = obj->get<engine::RectTransform>()) return c;
    return t;
}

void UICompTable::InitDic() {
    if (m_bDicBuilt) return;
    m_bDicBuilt = true;
    for (size_t i = 0; i < aryComps.size(); ++i)
        if (engine::Transform* t = aryComps[i].get()) dicNameToIndex.emplace(t->sceneObject()->name(), static_cast<int>(i));
}

engine::Component* UICompTable::GetCompByName(const std::string& name) {
    InitDic();
    const std::string key = name.substr(0, name.find('\0'));
    auto it = dicNameToIndex.find(key);
    return it == dicNameToIndex.end() ? nullptr : GetCompByIndex(it->second);
}
