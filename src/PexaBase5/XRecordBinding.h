#pragma once
// The script surface of a record, made from its one field list:
//
//   bindRecord<SitDownReqDef>("CTcpBaseMsg.SitDownReqDef");
//
// gives scripts `CTcpBaseMsg.SitDownReqDef()` (or `.New()`), every wire field
// by its name, tostring() through XConvert::ToDebugString, and
// `XConvert.ToByte(record)` (bytes, or nil when the record cannot be encoded).
// Numbers are range-checked. Texts read as the whole field (NULs included, as
// decoded) and take any string, cut to the field. A nested record reads as a
// handle onto the parent's field, so `req.msgHeadInfo.cMsgType = 3` changes
// `req`; the handle keeps the parent alive. Arrays read as a copy and are
// written whole: assigning a table of another length makes the record fail to
// encode ("not match array length !").
//
// Fields are reached by their byte offset through thunks shared by every
// record, so binding the whole catalogue stays cheap to compile.
#include <memory>
#include <string>
#include <tuple>

#include "PexaBase5/XConvert.h"
#include "engine/lua/Bind.h"
#include "engine/lua/Marshal.h"

namespace xconvert_detail {

// What the shared thunks need of one field.
struct FieldSlot {
    size_t offset = 0;
    size_t size = 0;  // text bytes
};

void addRecordMember(engine::reg::ClassInfo& cls, std::string name, engine::lua::GetThunk get, engine::lua::SetThunk set,
                     size_t offset, size_t size);
void addRecordSurface(engine::reg::ClassInfo& cls, const XRecordInfo& info, std::shared_ptr<void> (*make)());

int textGet(lua_State* L, void* self, const engine::reg::Member& m, const engine::lua::Box*);
int textSet(lua_State* L, void* self, const engine::reg::Member& m, int idx);

inline void* at(void* self, const engine::reg::Member& m) {
    return static_cast<char*>(self) + static_cast<const FieldSlot*>(m.data.get())->offset;
}

template <class M>
int scalarGet(lua_State* L, void* self, const engine::reg::Member& m, const engine::lua::Box*) {
    engine::lua::Stack<M>::push(L, *static_cast<const M*>(at(self, m)));
    return 1;
}

template <class M>
int scalarSet(lua_State* L, void* self, const engine::reg::Member& m, int idx) {
    return engine::lua::detail::guarded(L, m, [&] {
        *static_cast<M*>(at(self, m)) = engine::lua::Stack<M>::check(L, idx);
        return 0;
    });
}

template <class A>
int arrayGet(lua_State* L, void* self, const engine::reg::Member& m, const engine::lua::Box*) {
    return engine::lua::detail::guarded(L, m, [&] {
        using E = typename A::value_type;
        const A& a = *static_cast<const A*>(at(self, m));
        engine::lua::Stack<engine::Array<E>>::push(L, engine::Array<E>(std::vector<E>(a.begin(), a.end())));
        return 1;
    });
}

template <class A>
int arraySet(lua_State* L, void* self, const engine::reg::Member& m, int idx) {
    return engine::lua::detail::guarded(L, m, [&] {
        using E = typename A::value_type;
        static_cast<A*>(at(self, m))->assign(engine::lua::Stack<engine::Array<E>>::check(L, idx).vec());
        return 0;
    });
}

template <class M>
int nestedGet(lua_State* L, void* self, const engine::reg::Member& m, const engine::lua::Box* holder) {
    const engine::reg::ClassInfo* cls = engine::reg::classOf<M>();
    if (!cls) {
        lua_pushfstring(L, "%s: %s is not bound", m.name.c_str(), M::recordName);
        return -1;
    }
    M* child = static_cast<M*>(at(self, m));
    engine::lua::Box* b = engine::lua::newBox(L, cls);
    b->ptr = child;
    if (holder) b->owner = std::shared_ptr<void>(holder->owner, child);
    return 1;
}

template <class M>
int nestedSet(lua_State* L, void* self, const engine::reg::Member& m, int idx) {
    return engine::lua::detail::guarded(L, m, [&] {
        *static_cast<M*>(at(self, m)) = engine::lua::Stack<M>::check(L, idx);
        return 0;
    });
}

template <class T, class M>
void bindField(engine::reg::ClassInfo& cls, const T& probe, const XField<T, M>& f) {
    const size_t offset = size_t(reinterpret_cast<const char*>(&(probe.*(f.member))) -
                                 reinterpret_cast<const char*>(&probe));
    std::string name(f.name);
    if constexpr (isScalar<M>) {
        addRecordMember(cls, std::move(name), &scalarGet<M>, &scalarSet<M>, offset, 0);
    } else if constexpr (IsFixedText<M>::value) {
        static_assert(sizeof(M) == M::SizeConst, "a text field is its bytes alone");
        addRecordMember(cls, std::move(name), &textGet, &textSet, offset, M::SizeConst);
    } else if constexpr (IsFixedArray<M>::value) {
        addRecordMember(cls, std::move(name), &arrayGet<M>, &arraySet<M>, offset, 0);
    } else {
        addRecordMember(cls, std::move(name), &nestedGet<M>, &nestedSet<M>, offset, 0);
    }
}

}  // namespace xconvert_detail

template <XRecord T>
void bindRecord(const std::string& scriptName) {
    engine::reg::Class<T> cls(scriptName);
    const T probe{};
    std::apply([&](const auto&... f) { (xconvert_detail::bindField(cls.info(), probe, f), ...); },
               xconvert_detail::fieldsOf<T>);
    xconvert_detail::addRecordSurface(cls.info(), XConvert::Info<T>(),
                                      []() -> std::shared_ptr<void> { return std::make_shared<T>(); });
}
