/*
 * Collects the declared services into one list per scene, then creates and drops services by
 * walking those lists. The lists are static and shared by every locator, while the services
 * themselves live in the map of one locator. Initialize has to run first, since it both fills the
 * lists and sets Current. Registering goes through Resolve and removing through unregister, and
 * these two are where the map changes and the services get their callbacks.
 */
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocator.h"

#include <stdexcept>

#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocatorMetaInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"

namespace Framework::Service {

using Meta = ServiceLocatorMetaInfo;

std::vector<ServiceLocatorMetaInfo::Declaration>& ServiceLocatorMetaInfo::declarations() {
    // Built on the first call, so a declaration made during static initialisation finds the vector
    // ready whatever order the source files are initialised in.
    static std::vector<Declaration> all;
    return all;
}

void ServiceLocator::Initialize() {
    Current = std::make_shared<ServiceLocator>();
    InitServiceConfiguration();
}

void ServiceLocator::InitServiceConfiguration() {
    // Collecting appends, so a second pass would enter each service twice and add the reset hook
    // again.
    if (_haveGetServiceConfigure) return;
    _haveGetServiceConfigure = true;
    // A host that ends takes the locator back to before the first Initialize.
    engine::EngineHost::addResetHook("QARV.ServiceLocator", [] {
        // The flag and the lists go back together: clearing only the flag would make the next
        // Initialize append to the old entries. The declarations stay and are collected again.
        Current.reset();
        _haveGetServiceConfigure = false;
        Meta::loginSceneServiceInfos.clear();
        Meta::lobbySceneServiceInfos.clear();
        Meta::gameSceneServiceInfos.clear();
    });
    for (const auto& d : Meta::declarations()) {
        // The scenes are tested independently, so one declaration can reach several lists. Two
        // interfaces declared for the lobby and the game give four entries, two in each list.
        for (std::string_view key : d.interfaces) {
            ServiceInfo info(d.concrete, key, d.configure.releaseOnSceneChange);
            if (hasScene(d.configure.registerInScene, RegisterInScene::LOGIN_SCENE))
                Meta::loginSceneServiceInfos.push_back(info);
            if (hasScene(d.configure.registerInScene, RegisterInScene::LOBBY_SCENE))
                Meta::lobbySceneServiceInfos.push_back(info);
            if (hasScene(d.configure.registerInScene, RegisterInScene::GAME_SCENE))
                Meta::gameSceneServiceInfos.push_back(info);
        }
    }
}

bool ServiceLocator::ContainsService(std::string_view key) const { return _services.find(key) != _services.end(); }

IGameService* ServiceLocator::find(std::string_view key) const {
    auto it = _services.find(key);
    return it == _services.end() ? nullptr : it->second.get();
}

IGameService* ServiceLocator::LuaGetByName(std::string_view key) const {
    auto it = _services.find(key);
    // Only an absent key is logged. A key whose handle no longer yields an object returns null
    // silently.
    if (it == _services.end()) {
        LogManager::getInst()->LogError(std::string(key) + " not registered in service locator ...");
        return nullptr;
    }
    return it->second.get();
}

void ServiceLocator::Resolve(std::string_view key, const ServiceClass& concrete) {
    // The first registration under a key wins, and a later one is refused before its object is
    // created.
    if (ContainsService(key)) {
        LogManager::getInst()->LogError("Attempted to register service of type " + std::string(key) +
                                        " which is already registered with the " + std::string(SimpleName) + ".");
        return;
    }
    ServiceHandle made = concrete.create();
    // Read before the move below, which hands the handle over to the map.
    IGameService* s = made.get();
    // Stored before OnRegister runs, so the service can already be found under its key from inside
    // that callback.
    _services.emplace(std::string(key), std::move(made));
    if (s) s->OnRegister();
}

void ServiceLocator::unregister(std::string_view key) {
    auto it = _services.find(key);
    if (it == _services.end()) {
        LogManager::getInst()->LogError("Attempted to unregister service of type " + std::string(key) +
                                        " which is not registered with the " + std::string(SimpleName) + ".");
        return;
    }
    // A copy of the handle, so the callback below does not depend on the map entry staying in
    // place.
    ServiceHandle gone = it->second;
    // A component service whose object went with its scene hears nothing.
    if (IGameService* s = gone.get()) s->OnUnregister();
    // Looked up again because OnUnregister may itself change the map, which could leave the first
    // iterator invalid.
    if (auto again = _services.find(key); again != _services.end()) _services.erase(again);
}

const std::vector<ServiceInfo>& ServiceLocator::listOf(RegisterInScene sceneEnum) {
    switch (sceneEnum) {
        case RegisterInScene::GAME_SCENE:
            return Meta::gameSceneServiceInfos;
        case RegisterInScene::LOBBY_SCENE:
            return Meta::lobbySceneServiceInfos;
        case RegisterInScene::LOGIN_SCENE:
            return Meta::loginSceneServiceInfos;
    }
    // Reached by a value that matches no single scene, such as a combination of scenes.
    throw std::out_of_range("sceneEnum");
}

void ServiceLocator::RegisterListOfService(RegisterInScene sceneEnum) { InternalRegister(listOf(sceneEnum)); }
void ServiceLocator::UnRegisterListOfService(RegisterInScene sceneEnum) { InternalUnregister(listOf(sceneEnum)); }

void ServiceLocator::InternalRegister(const std::vector<ServiceInfo>& infos) {
    for (const ServiceInfo& info : infos) {
        if (ContainsService(info.InterFaceType)) {
            LogManager::getInst()->LogError("duplicate service register -> " + std::string(info.InterFaceType));
            // A duplicate skips just its own entry; the rest of the list is still registered, in
            // list order.
            continue;
        }
        Resolve(info.InterFaceType, *info.ConcreteClassType);
    }
}

void ServiceLocator::InternalUnregister(const std::vector<ServiceInfo>& infos) {
    for (const ServiceInfo& info : infos) {
        // An entry that is not releasable stays in the map, so registering the same list again on
        // this locator takes the duplicate branch and keeps the existing service.
        if (!info.ReleaseOnSceneChange || !ContainsService(info.InterFaceType)) continue;
        unregister(info.InterFaceType);
    }
}

}  // namespace Framework::Service
