#pragma once
// A serialized list of references: a `std::vector<Ref<T>>` member that a
// template fills from an array of {"ref": ...} values (way points, collision
// boxes). Registered as a property, since the plain field glue boxes vectors:
//
//   reg::Class<C>("C").prop("pWayPoints", referenceListGetter(&C::pWayPoints),
//                           referenceListSetter(&C::pWayPoints), reg::serialized);
//
// Every item must be an object of type T ({"ref": "a/b", "component": "Transform"}
// for a transform); anything else fails the whole write naming the item
// ("[2]: SceneObject, not a Transform"), and the member keeps what it had.
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {

namespace detail {

template <class T>
std::string referenceTypeName() {
    const reg::ClassInfo* c = reg::classOf<T>();
    return c && !c->name.empty() ? c->name : std::string(typeid(T).name());
}

}  // namespace detail

template <class T>
std::vector<Ref<T>> referencesFrom(const ValueArray& list) {
    std::vector<Ref<T>> out;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const Value& v = list[i];
        const std::string at = "[" + std::to_string(i) + "]: ";
        if (!v.isObject()) throw ValueError(at + Value::typeName(v.type()) + ", not a reference");
        Ref<Object> o = v.asObject();
        if (!o) throw ValueError(at + "the object is gone");
        auto* t = dynamic_cast<T*>(o.get());
        if (!t) throw ValueError(at + reg::typeName(*o) + ", not a " + detail::referenceTypeName<T>());
        out.emplace_back(t);
    }
    return out;
}

template <class T>
ValueArray referenceValues(const std::vector<Ref<T>>& list) {
    ValueArray out;
    for (const auto& r : list) out.push_back(Value(r.get()));
    return out;
}

template <class C, class T>
auto referenceListGetter(std::vector<Ref<T>> C::*member) {
    return [member](const C& c) { return referenceValues(c.*member); };
}

template <class C, class T>
auto referenceListSetter(std::vector<Ref<T>> C::*member) {
    return [member](C& c, ValueArray list) { c.*member = referencesFrom<T>(list); };
}

}  // namespace engine
