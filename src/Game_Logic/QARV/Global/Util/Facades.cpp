/*
 * Supplies the working parts of the facades: object creation and removal, a locked list of panel
 * callbacks and camera lookups. Load yields null for every path, so Instantiate does too.
 */
#include "Game_Logic/QARV/Global/Util/Facades.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

engine::SceneObject* ResLoader::Load(std::string_view) { return nullptr; }

engine::SceneObject* ResLoader::Instantiate(std::string_view path) {
    engine::SceneObject* loaded = Load(path);
    return loaded ? engine::instantiate(*loaded) : nullptr;
}

void ResLoader::DestroyObject(engine::Object* obj) {
    // A scene object is tried first, then a component; null fails both casts and nothing happens.
    if (auto* o = dynamic_cast<engine::SceneObject*>(obj))
        engine::destroy(o);
    else if (auto* c = dynamic_cast<engine::Component*>(obj))
        engine::destroy(c);
}

uint64_t UIManagerStub::AddFullScreenPanelChange(PanelChange callback) {
    if (!callback) return 0;
    std::lock_guard lock(m_eventLock);
    // The increment comes first, so handles start at 1 and 0 stays free to mean that nothing was
    // added.
    FullScreenPanelChange.emplace_back(++m_nextHandle, std::move(callback));
    return m_nextHandle;
}

void UIManagerStub::RemoveFullScreenPanelChange(uint64_t handle) {
    std::lock_guard lock(m_eventLock);
    std::erase_if(FullScreenPanelChange, [&](const auto& e) { return e.first == handle; });
}

size_t UIManagerStub::FullScreenPanelChangeCount() const {
    std::lock_guard lock(m_eventLock);
    return FullScreenPanelChange.size();
}

engine::Camera* CameraSystemStub::GetBaseCamera() const { return engine::Camera::main(); }

engine::Camera* CameraSystemStub::GetUICamera() const {
    engine::SceneObject* obj = engine::SceneObject::find("UICamera");
    return obj ? obj->get<engine::Camera>() : nullptr;
}
