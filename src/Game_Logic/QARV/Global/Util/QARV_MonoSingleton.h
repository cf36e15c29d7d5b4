#pragma once
// The fishing game's scene-component singleton: GetInstance finds the one live
// T on the active objects (destroying extra ones at once) or makes it on a new
// object "[T]" kept across scenes. A destroyed instance counts as absent.
//
//   class QARV_TimerManager : public QARV_MonoSingleton<QARV_TimerManager> { ... };
//   QARV_TimerManager::GetInstance()->AddEvent(fn, 1.5f, 1, false);
//
// Main thread only.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// T's simple name (no namespaces, no template arguments' namespaces kept).
template <class T>
std::string QARV_SimpleTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string name = status == 0 && text ? std::string(text.get()) : std::string(typeid(T).name());
    if (auto lt = name.find('<'); lt != std::string::npos) {
        auto colon = name.rfind("::", lt);
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

template <class T>
class QARV_MonoSingleton : public FishBehaviour {
public:
    static inline engine::Ref<T> s_ist;

    static T* GetInstance() {
        if (T* live = s_ist.get()) return live;
        std::vector<T*> found = engine::findAll<T>();
        if (!found.empty()) {
            s_ist = found.front();
            if (found.size() > 1) {
                LogManager::getInst()->LogWarning("There is more than one instance of Singleton of type \"" +
                                                      QARV_SimpleTypeName<T>() +
                                                      "\". Keeping the first. Destroying the others.",
                                                  __FILE__, __LINE__);
                for (size_t i = 1; i < found.size(); ++i) engine::destroyNow(found[i]->sceneObject());
            }
            return s_ist.get();
        }
        auto* obj = engine::SceneObject::create("[" + QARV_SimpleTypeName<T>() + "]");
        obj->keepAcrossScenes();
        s_ist = obj->template add<T>();
        return s_ist.get();
    }

    static bool CheckInstance() { return static_cast<bool>(s_ist); }

    static void ReleaseInstance() {
        T* inst = s_ist.get();
        if (!inst) return;
        if constexpr (requires(T& t) { t.Clean(); }) inst->Clean();
        if (inst) engine::destroyNow(inst->sceneObject());
        for (T* other : engine::findAll<T>()) engine::destroyNow(other->sceneObject());
        s_ist = nullptr;
    }
};
