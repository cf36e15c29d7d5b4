#pragma once
// The registry through which the largest fishing game reaches its services,
// found by the simple name of their service interface. The scene container
// makes it while the game scene loads and registers that scene's declared
// services; clearing the scene unregisters the releasable ones.
//
//   ServiceLocator::Initialize();
//   ServiceLocator::Current->RegisterWithReflectionCache(RegisterInScene::GAME_SCENE);
//   if (auto* board = ServiceLocator::Current->Get<IStoryBoard>()) board->...;
//
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Framework/Service/RegisterInScene.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceBind.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceInfo.h"
#include "engine/core/Component.h"

namespace Framework::Service {

class ServiceLocator {
public:
    static constexpr std::string_view SimpleName = "ServiceLocator";

    // A new, empty locator becomes Current; the declarations are collected the first time.
    static void Initialize();
    static inline std::shared_ptr<ServiceLocator> Current;

    bool ContainsService(std::string_view key) const;

    // None when T's key is absent or its service is gone; std::bad_cast when the
    // service stored under it is not a T.
    template <class T>
    T* Get() const {
        IGameService* s = find(T::SimpleName);
        if (!s) return nullptr;
        T* t = dynamic_cast<T*>(s);
        if (!t) throw std::bad_cast();
        return t;
    }
    // For callers that hold the key as text: logs a missing key.
    IGameService* LuaGetByName(std::string_view key) const;

    template <class T>
    ServiceBind<T> Register() {
        return ServiceBind<T>([this](std::string_view key, const ServiceClass& c) { Resolve(key, c); });
    }
    template <class T>
    void Unregister() {
        unregister(T::SimpleName);
    }
    void Resolve(std::string_view key, const ServiceClass& concrete);

    void RegisterWithReflectionCache(RegisterInScene sceneEnum) { RegisterListOfService(sceneEnum); }
    void UnRegisterWithReflectionCache(RegisterInScene sceneEnum) { UnRegisterListOfService(sceneEnum); }
    // The value is exactly one scene; anything else throws std::out_of_range ("sceneEnum").
    void RegisterListOfService(RegisterInScene sceneEnum);
    void UnRegisterListOfService(RegisterInScene sceneEnum);
    void InternalRegister(const std::vector<ServiceInfo>& infos);
    void InternalUnregister(const std::vector<ServiceInfo>& infos);

private:
    static void InitServiceConfiguration();
    static const std::vector<ServiceInfo>& listOf(RegisterInScene sceneEnum);
    IGameService* find(std::string_view key) const;
    void unregister(std::string_view key);

    std::unordered_map<std::string, ServiceHandle, engine::detail::StringHash, std::equal_to<>> _services;
    static inline bool _haveGetServiceConfigure = false;
};

}  // namespace Framework::Service
