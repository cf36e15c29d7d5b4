/*
 * Pairs the key of T with the description of a chosen class and hands both to the resolver, which
 * alone decides what registering does.
 */
#pragma once
// What ServiceLocator::Register<T> gives: With<C>() registers a C under T's key.
#include <functional>
#include <string_view>

#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceInfo.h"

namespace Framework::Service {

template <class T>
class ServiceBind {
public:
    using Resolver = std::function<void(std::string_view key, const ServiceClass& concrete)>;

    explicit ServiceBind(Resolver resolver) : _resolver(std::move(resolver)) {}

    template <class C>
    void With() {
        // A class that does not derive from T fails to compile here.
        static_assert(std::is_base_of_v<T, C>);
        // With an empty resolver the call does nothing.
        if (_resolver) _resolver(T::SimpleName, serviceClassOf<C>());
    }

private:
    Resolver _resolver;
};

}  // namespace Framework::Service
