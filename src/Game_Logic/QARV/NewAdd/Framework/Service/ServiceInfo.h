#pragma once
// A class the locator can make, and one registration entry of a scene.
#include <memory>
#include <string_view>
#include <type_traits>

#include "Game_Logic/QARV/NewAdd/Framework/Service/IGameService.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Framework::Service {

// A made service: owned by the locator, or a component owned by its scene
// object (it then reads as none once that object is destroyed).
struct ServiceHandle {
    std::shared_ptr<IGameService> owned;
    engine::Ref<engine::Component> component;
    IGameService* service = nullptr;

    IGameService* get() const { return owned ? owned.get() : (component ? service : nullptr); }
};

struct ServiceClass {
    std::string_view name;  // the class's simple name
    bool isComponent = false;
    ServiceHandle (*create)() = nullptr;
};

// C names itself with SimpleName; a component class is made on a new scene
// object of that name.
template <class C>
const ServiceClass& serviceClassOf() {
    static_assert(std::is_base_of_v<IGameService, C>, "a service class implements IGameService");
    static const ServiceClass cls{
        C::SimpleName, std::is_base_of_v<engine::Component, C>, []() -> ServiceHandle {
            if constexpr (std::is_base_of_v<engine::Component, C>) {
                C* c = engine::SceneObject::create(std::string(C::SimpleName))->template add<C>();
                return {nullptr, engine::Ref<engine::Component>(c), c};
            } else {
                auto s = std::make_shared<C>();
                return {s, nullptr, s.get()};
            }
        }};
    return cls;
}

struct ServiceInfo {
    ServiceInfo(const ServiceClass* concrete, std::string_view interfaceName, bool release)
        : ConcreteClassType(concrete), InterFaceType(interfaceName), ReleaseOnSceneChange(release) {}

    const ServiceClass* ConcreteClassType;
    std::string_view InterFaceType;  // the service interface's simple name, the key
    bool ReleaseOnSceneChange;
};

}  // namespace Framework::Service
