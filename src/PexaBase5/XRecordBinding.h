#pragma once
// The script surface of a record, made from its one field list:
//
//   bindRecord<SitDownReqDef>("CTcpBaseMsg.SitDownReqDef");
//
// gives scripts `CTcpBaseMsg.SitDownReqDef()` (or `.New()`), every wire field
// by its name, tostring() through XConvert::ToDebugString, and an overload of
// `XConvert.ToByte(record)` (bytes, or nil when the record cannot be encoded).
// Numbers are range-checked by the binder. Texts read as the whole field
// (NULs included, as decoded) and take any string, cut to the field. A nested
// record reads as a handle onto the parent's field, so
// `req.msgHeadInfo.cMsgType = 3` changes `req`; it keeps the parent alive.
// Arrays read as a copy and are written whole: assigning a table of another
// length makes the record fail to encode ("not match array length !").
#include <string>
#include <tuple>
#include <vector>

#include "PexaBase5/XConvert.h"
#include "engine/core/Registry.h"
#include "engine/lua/Marshal.h"

namespace xconvert_detail {

template <class T, class M>
void bindField(engine::reg::Class<T>& cls, const XField<T, M>& f) {
    const std::string name(f.name);
    M T::*pm = f.member;
    if constexpr (isScalar<M>) {
        cls.field(name, pm);
    } else if constexpr (IsFixedText<M>::value) {
        cls.prop(name, [pm](const T& r) { return (r.*pm).str(); }, [pm](T& r, std::string v) { r.*pm = v; });
    } else if constexpr (IsFixedArray<M>::value) {
        using E = typename M::value_type;
        cls.prop(
            name, [pm](const T& r) { return engine::Array<E>(std::vector<E>((r.*pm).begin(), (r.*pm).end())); },
            [pm](T& r, engine::Array<E> v) { (r.*pm).assign(v.vec()); });
    } else {
        cls.field(name, pm);
        cls.info().members.back()->luaGet = [](lua_State* L, void* self, const engine::reg::Member& m,
                                                const engine::lua::Box* holder) -> int {
            M T::*member = *static_cast<M T::* const*>(m.data.get());
            M* child = &(static_cast<T*>(self)->*member);
            const engine::reg::ClassInfo* cls = engine::reg::classOf<M>();
            if (!cls) return luaL_error(L, "%s: %s is not bound", m.name.c_str(), M::recordName);
            engine::lua::Box* b = engine::lua::newBox(L, cls);
            b->ptr = child;
            if (holder) b->owner = std::shared_ptr<void>(holder->owner, child);
            return 1;
        };
    }
}

}  // namespace xconvert_detail

template <XRecord T>
engine::reg::Class<T> bindRecord(const std::string& scriptName) {
    engine::reg::Class<T> cls(scriptName);
    cls.template ctor<>();
    std::apply([&](const auto&... f) { (xconvert_detail::bindField(cls, f), ...); }, xconvert_detail::fieldsOf<T>);
    cls.tostring([](const T& r) { return XConvert::ToDebugString(r); });
    engine::reg::Class<XConvert>("XConvert").staticMethod("ToByte", [](const T& r) -> engine::Value {
        auto bytes = XConvert::ToByte(r);
        if (!bytes) return engine::Value();
        return engine::Value(engine::Bytes(std::move(*bytes)));
    });
    return cls;
}
