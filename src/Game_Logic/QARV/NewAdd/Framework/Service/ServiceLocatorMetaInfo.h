#pragma once
// The program's service declarations (in place of reading class attributes)
// and the per-scene lists collected from them at the first Initialize.
//
//   ServiceLocatorMetaInfo::Declare<StoryBoardService, IStoryBoard>({RegisterInScene::GAME_SCENE, true});
//
// A declaration lists every service interface the class implements; each one
// gives an entry in each of the declared scenes' lists, in declaration order.
// Declarations made after the first Initialize are not collected.
#include <string_view>
#include <type_traits>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Framework/Service/RegisterInScene.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceInfo.h"

namespace Framework::Service {

class ServiceLocatorMetaInfo {
public:
    ServiceLocatorMetaInfo() = delete;

    struct Declaration {
        const ServiceClass* concrete;
        ServiceConfigure configure;
        std::vector<std::string_view> interfaces;
    };

    template <class C, class... Interfaces>
    static void Declare(ServiceConfigure configure) {
        static_assert(sizeof...(Interfaces) > 0);
        static_assert((std::is_base_of_v<Interfaces, C> && ...), "the class implements each interface");
        static_assert(((std::is_base_of_v<IGameService, Interfaces> && !std::is_same_v<IGameService, Interfaces>)&&...),
                      "service interfaces extend IGameService");
        declarations().push_back({&serviceClassOf<C>(), configure, {Interfaces::SimpleName...}});
    }
    static std::vector<Declaration>& declarations();

    static inline std::vector<ServiceInfo> loginSceneServiceInfos;
    static inline std::vector<ServiceInfo> lobbySceneServiceInfos;
    static inline std::vector<ServiceInfo> gameSceneServiceInfos;
};

}  // namespace Framework::Service
