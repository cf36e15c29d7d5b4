#pragma once
// The script surface the jackpot counter templates give every title: the
// counter's bound members and the place and image component types.
#include <string>

#include "Game_Logic/Utils/JackpotOdometer.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace jackpot {

// A base member as a member of the title's class (what the binder reads).
template <class D, class M, class B>
M D::*memberOf(M B::*p) {
    return p;
}

struct NoMore {
    template <class C>
    void operator()(C&) const {}
};

// Registers the title's counter, place and image under `prefix` ("Tramvel_");
// the functors add a title's own members to the image, place and counter.
template <class K, class FI = NoMore, class FR = NoMore, class FJ = NoMore>
void bindCounter(const std::string& prefix, FI icon = {}, FR roller = {}, FJ jp = {}) {
    namespace reg = engine::reg;
    using J = typename K::Jp;
    using Base = JpNumJpT<K>;
    engine::registerComponentType<typename K::Roller>(prefix + "NumRoller");
    engine::registerComponentType<typename K::Icon>(prefix + "NumIcon");
    engine::registerComponentType<J>(prefix + "NumJp");
    reg::Class<typename K::Roller> r(prefix + "NumRoller");
    r.template base<engine::Component>();
    roller(r);
    reg::Class<typename K::Icon> i(prefix + "NumIcon");
    i.template base<engine::Component>();
    icon(i);
    reg::Class<J> c(prefix + "NumJp");
    c.template base<engine::Component>()
        .field("JpIndex", memberOf<J>(&Base::JpIndex))
        .field("m_lstRollers", memberOf<J>(&Base::m_lstRollers))
        .field("m_lstCommas", memberOf<J>(&Base::m_lstCommas))
        .method("Init", [](J& j, double value) { j.Init(value); })
        .method("StartRoll", [](J& j) { j.StartRoll(); })
        .method("OnRlloIntoA", [](J& j, int32_t digit) { j.OnRlloIntoA(digit); })
        .method("Reset", [](J& j, double value) { j.Reset(value); })
        .staticMethod("SortByNameDescending", [](engine::SceneObject* a, engine::SceneObject* b) {
            return Base::SortByNameDescending(a, b);
        });
    jp(c);
}

}  // namespace jackpot
