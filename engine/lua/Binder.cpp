// Every lua_CFunction here raises errors with lua_error only after the C++
// objects of its frame are gone: Lua errors are longjmps.
#include "engine/lua/Binder.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include <fmt/format.h>

#include "engine/lua/CoreBindings.h"

namespace engine::lua {
namespace {

// Every program that binds classes for scripts links this file, so the core
// classes reach the registry as soon as an EngineHost starts, as they did when
// core registered them itself.
[[maybe_unused]] const bool kCoreRegisteredAtStart = reg::addStartupRegistration(&registerCoreBindings);

// Only the addresses of these three matter: each is a key in the Lua registry that cannot collide
// with another key. They lead to the cache of object boxes, the cache of borrowed boxes and the
// table of classes and enums already bound.
char kObjectCacheKey;
char kBorrowedCacheKey;
char kBoundKey;

// A function-local static is built on first use, so a maker can be registered during static
// initialisation in whatever order the files run. The transparent comparator lets engineArray
// search with a string_view, without building a std::string.
std::map<std::string, void (*)(lua_State*, int), std::less<>>& arrayMakers() {
    static std::map<std::string, void (*)(lua_State*, int), std::less<>> makers;
    return makers;
}

// The root class comes first and cls last. Callers write members into a table in this order, so a
// derived member replaces a base member of the same name.
std::vector<const reg::ClassInfo*> chainOf(const reg::ClassInfo* cls) {
    std::vector<const reg::ClassInfo*> chain;
    for (const reg::ClassInfo* c = cls; c; c = c->base) chain.insert(chain.begin(), c);
    return chain;
}

// The glue the builders made (null for members the script side does not reach).
const reg::ScriptMember* glue(const reg::Member* m) { return m->script.get(); }
const reg::ScriptClass* glue(const reg::ClassInfo* cls) { return cls->script.get(); }

bool isOverloadHead(const reg::Member* m) { return m->overloads.empty() || m->overloads.front() == m; }
// A later overload may have an empty list of its own and so pass isOverloadHead. If a->overloads
// is {a, b, c} and b's list is empty, both a and b look like heads; this scan finds b at index 1
// and reports it as part of a's group.
bool inOverloadTail(const reg::Member* m) {
    for (const auto& other : m->owner->members)
        if (!other->overloads.empty() && other->overloads.front() != m)
            for (size_t i = 1; i < other->overloads.size(); ++i)
                if (other->overloads[i] == m) return true;
    return false;
}

// Upvalues: 1 = head Member, 2 = first script argument index, 3.. = one closure per overload.
int overloadDispatch(lua_State* L) {
    auto* head = static_cast<const reg::Member*>(lua_touserdata(L, lua_upvalueindex(1)));
    int first = static_cast<int>(lua_tointeger(L, lua_upvalueindex(2)));
    // Constructors also have first == 2, with the class table or nil in slot 1, so the kind
    // decides whether slot 1 must be a live box that casts to the owner.
    if (first == 2 && head->kind == reg::MemberKind::Method) {
        Box* self = toBox(L, 1);
        if (!self || !self->alive() || !self->cls->castTo(self->ptr, head->owner))
            return luaL_error(L, "bad self for '%s.%s' (%s expected, got %s; call it with ':')",
                              head->owner->name.c_str(), head->name.c_str(), head->owner->name.c_str(),
                              typeNameAt(L, 1));
    }
    // For obj:f(a, b) the stack holds three values and first is 2, so nargs is 3 - 2 + 1 = 2. An
    // explicit nil argument counts as well.
    int nargs = lua_gettop(L) - first + 1;
    int pick = -1;
    int byCount = -1;
    // The first overload with the right count whose match accepts the arguments wins, so the order
    // of the list matters when several would accept the same call. byCount remembers the first one
    // that fits by count alone.
    for (size_t i = 0; i < head->overloads.size(); ++i) {
        const reg::Member* m = head->overloads[i];
        if (m->arity != nargs) continue;
        if (byCount < 0) byCount = static_cast<int>(i);
        const reg::ScriptMember* s = glue(m);
        if (s && s->match && s->match(L, first)) {
            pick = static_cast<int>(i);
            break;
        }
    }
    if (pick < 0 && byCount < 0)
        return luaL_error(L, "no overload of '%s.%s' takes %d arguments", head->owner->name.c_str(),
                          head->name.c_str(), nargs);
    if (pick < 0) pick = byCount;  // let the single candidate report which argument is wrong
    // pick starts at 0 and the closures start at upvalue 3. The closure goes below the arguments
    // and self goes along with them, so after the call the stack holds nothing but results and its
    // height is the result count.
    lua_pushvalue(L, lua_upvalueindex(3 + pick));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

int noScriptSide(lua_State* L) {
    const reg::Member& m = detail::upMember(L);
    return luaL_error(L, "%s cannot be called from scripts", m.fullName().c_str());
}

// The closure stores only the Member's address, so the Member must outlive each Lua state that
// holds it. A member without a call thunk still gets a closure, one that raises a clear error when
// called.
void pushMemberClosure(lua_State* L, const reg::Member* m) {
    const reg::ScriptMember* s = glue(m);
    lua_pushlightuserdata(L, const_cast<reg::Member*>(m));
    lua_pushcclosure(L, s && s->call ? s->call : noScriptSide, 1);
}

// A callable for a method, static method or constructor group.
void pushCallable(lua_State* L, const reg::Member* head, int firstArg) {
    // The closures all sit on the stack together with two more upvalues before they are packed,
    // which could pass the slots Lua guarantees a C function. Lua allows 255 upvalues in a
    // closure, so a group can hold 253 overloads.
    lua_checkstack(L, static_cast<int>(head->overloads.size()) + 4);
    if (head->overloads.size() <= 1) {
        pushMemberClosure(L, head);
        return;
    }
    lua_pushlightuserdata(L, const_cast<reg::Member*>(head));
    lua_pushinteger(L, firstArg);
    for (const reg::Member* m : head->overloads) pushMemberClosure(L, m);
    lua_pushcclosure(L, overloadDispatch, 2 + static_cast<int>(head->overloads.size()));
}

template <class V>
V loadAt(const char* at) {
    // memcpy reads the bytes without requiring alignment or a matching declared type at that
    // address, which a cast and dereference would.
    V v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// A number field read where the registry says it lies.
void pushScalar(lua_State* L, const char* at, reg::ScalarKind kind) {
    using K = reg::ScalarKind;
    switch (kind) {
        case K::I8: lua_pushinteger(L, loadAt<int8_t>(at)); return;
        case K::U8: lua_pushinteger(L, loadAt<uint8_t>(at)); return;
        case K::I16: lua_pushinteger(L, loadAt<int16_t>(at)); return;
        case K::U16: lua_pushinteger(L, loadAt<uint16_t>(at)); return;
        case K::I32: lua_pushinteger(L, loadAt<int32_t>(at)); return;
        case K::U32: lua_pushinteger(L, loadAt<uint32_t>(at)); return;
        case K::I64: lua_pushinteger(L, loadAt<int64_t>(at)); return;
        // Lua integers are signed 64-bit, so values above 2^63 - 1 come out negative:
        // 18446744073709551615 reads as -1.
        case K::U64: lua_pushinteger(L, static_cast<lua_Integer>(loadAt<uint64_t>(at))); return;
        case K::F32: lua_pushnumber(L, loadAt<float>(at)); return;
        case K::F64: lua_pushnumber(L, loadAt<double>(at)); return;
        case K::Bool: lua_pushboolean(L, loadAt<bool>(at)); return;
        case K::None: break;
    }
    lua_pushnil(L);
}

int raiseDestroyed(lua_State* L, const Box* b) {
    // The key is read only when it really is a string, because lua_tostring would turn a number in
    // the stack slot into a string in place.
    const char* key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : "?";
    return luaL_error(L, "%s.%s: object destroyed", b->cls->name.c_str(), key);
}

// Only boxes of the metatable's own class carry it, and scripts can neither
// reach nor replace it: the userdata at 1 is such a box.
int instanceIndex(lua_State* L) {
    // Methods first and unchecked: the method itself checks its self (destroyed
    // objects fail there), which keeps obj:Method() close to a table lookup.
    lua_pushvalue(L, 2);
    // Upvalue 1 is the members table from buildMetatable: a function is a method, a light userdata
    // is the Member of a field, property or event. The raw get replaces the pushed key with the
    // result, so a method can be returned at once.
    const int found = lua_rawget(L, lua_upvalueindex(1));
    if (found == LUA_TFUNCTION) return 1;
    auto* b = static_cast<Box*>(lua_touserdata(L, 1));
    if (!b->alive()) return raiseDestroyed(L, b);
    if (found == LUA_TLIGHTUSERDATA) {
        auto* m = static_cast<const reg::Member*>(lua_touserdata(L, -1));
        lua_pop(L, 1);
        const reg::ScriptMember* s = glue(m);
        if (!s || !s->get) return luaL_error(L, "%s is write-only", m->fullName().c_str());
        // Getters and scalar offsets expect a pointer to the class that declared the member. With
        // inheritance that may be a different address from the box's own, hence the cast when the
        // classes differ.
        void* self = b->cls == m->owner ? b->ptr : b->cls->castTo(b->ptr, m->owner);
        // Plain numbers and bools skip the getter and are read at their offset. The test for get
        // comes first, so a member without a getter is refused even if it has a scalar kind.
        if (s->scalar != reg::ScalarKind::None) {
            pushScalar(L, static_cast<const char*>(self) + s->scalarOffset, s->scalar);
            return 1;
        }
        const int n = s->get(L, self, *m, b);
        // A negative count means the hook left an error message on top of the stack. The error is
        // raised here, after the hook has returned and its C++ objects are destroyed; the same
        // convention holds for the other hooks.
        return n < 0 ? lua_error(L) : n;
    }
    // Keys and indexes are tried only after the members, so on a class with getKey a method called
    // "size" hides an entry with the key "size".
    if (found == LUA_TNIL) {
        const reg::ScriptClass* cs = glue(b->cls);
        if (cs && cs->getKey) {
            lua_pop(L, 1);
            const int n = cs->getKey(L, b->ptr, 2);
            return n < 0 ? lua_error(L) : n;
        }
        if (cs && cs->getItem && lua_type(L, 2) == LUA_TNUMBER) {
            int ok = 0;
            // The conversion accepts floats with an integral value: 2.0 reads element 2, while 2.5
            // fails and raises the error.
            lua_Integer i = lua_tointegerx(L, 2, &ok);
            if (!ok) return luaL_error(L, "array index must be an integer");
            int n = cs->getItem(L, b->ptr, i);
            return n < 0 ? lua_error(L) : n;
        }
    }
    return 1;  // nil
}

int instanceNewIndex(lua_State* L) {
    Box* b = toBox(L, 1);
    if (!b) return luaL_error(L, "bad self");
    if (!b->alive()) return raiseDestroyed(L, b);
    // A class with setKey sends every assignment there, so its member setters are never reached.
    // Reads go the other way round, members first.
    if (const reg::ScriptClass* cs = glue(b->cls); cs && cs->setKey) {
        const int n = cs->setKey(L, b->ptr, 2, 3);
        return n < 0 ? lua_error(L) : 0;
    }
    // Only numeric keys go to setItem; a string key goes on to the setters, so a class can have
    // both elements and writable members.
    if (const reg::ScriptClass* cs = glue(b->cls); cs && cs->setItem && lua_type(L, 2) == LUA_TNUMBER) {
        int ok = 0;
        lua_Integer i = lua_tointegerx(L, 2, &ok);
        if (!ok) return luaL_error(L, "array index must be an integer");
        int n = cs->setItem(L, b->ptr, i, 3);
        return n < 0 ? lua_error(L) : 0;
    }
    lua_pushvalue(L, 2);
    // The setters table has no methods in it, so assigning to a method name ends here just as an
    // unknown name does.
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA) {
        // A key that is not a string is reported by its type: x[true] = 1 complains about
        // 'boolean'.
        const char* key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : luaL_typename(L, 2);
        return luaL_error(L, "%s has no writable member '%s'", b->cls->name.c_str(), key);
    }
    auto* m = static_cast<const reg::Member*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    const reg::ScriptMember* s = glue(m);
    if (!s || !s->set) return luaL_error(L, "%s is read-only", m->fullName().c_str());
    void* self = b->cls == m->owner ? b->ptr : b->cls->castTo(b->ptr, m->owner);
    int n = s->set(L, self, *m, 3);
    return n < 0 ? lua_error(L) : 0;
}

int boxGc(lua_State* L) {
    if (Box* b = toBox(L, 1)) {
        // The value inside the userdata is destroyed before the Box, since the Box holds the
        // pointer to its destroy function. Lua frees the raw memory but knows nothing of C++
        // destructors, so both run by hand here. Boxes with the plain metatable never come this
        // way.
        if (b->inlined && b->inlined->destroy) b->inlined->destroy(b->ptr);
        b->~Box();
    }
    return 0;
}

int boxEq(lua_State* L) {
    Box* a = toBox(L, 1);
    Box* b = toBox(L, 2);
    // Two boxes are equal when they point to the same address, whatever their classes; otherwise
    // they must share one class and its equals must agree. Lua calls __eq only when the two
    // userdata are not already the same one.
    bool same = a && b && (a->ptr == b->ptr || (a->cls == b->cls && a->cls->equals && a->cls->equals(a->ptr, b->ptr)));
    lua_pushboolean(L, same);
    return 1;
}

int boxLen(lua_State* L) {
    Box* b = toBox(L, 1);
    if (!b || !b->alive()) return luaL_error(L, "object destroyed");
    const reg::ScriptClass* cs = glue(b->cls);
    if (!cs || !cs->length) return luaL_error(L, "%s has no length", b->cls->name.c_str());
    lua_pushinteger(L, cs->length(b->ptr));
    return 1;
}

// pairs(view): the view's own order (a map's key order), safe against
// writes during the loop (each step looks the last key up again).
int boxNext(lua_State* L) {
    Box* b = toBox(L, 1);
    if (!b || !b->alive()) return luaL_error(L, "object destroyed");
    const reg::ScriptClass* cs = glue(b->cls);
    // Exactly the box and the previous key stay on the stack, so whatever nextKey pushes lies on
    // top. The key is nil on the first step.
    lua_settop(L, 2);
    const int n = cs->nextKey(L, b->ptr, 2);
    if (n < 0) return lua_error(L);
    // Zero from nextKey means there are no more entries, and a nil first result is what ends a
    // generic for loop.
    if (n == 0) lua_pushnil(L);
    return n == 0 ? 1 : n;
}

int boxPairs(lua_State* L) {
    if (!toBox(L, 1)) return luaL_error(L, "bad self");
    // These are the three values a generic for expects: the iterator, the state passed to it on
    // every step and the starting key.
    lua_pushcfunction(L, boxNext);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
}

int boxToString(lua_State* L) {
    Box* b = toBox(L, 1);
    if (!b) return luaL_error(L, "bad self");
    if (b->anchor) {
        // A destroyed object is described by class name alone, without following its pointer. A
        // live one shows its instance id; boxes without an anchor show their address instead.
        if (!b->alive()) {
            lua_pushfstring(L, "%s (destroyed)", b->cls->name.c_str());
        } else {
            Object* o = b->cls->toObject(b->ptr);
            lua_pushfstring(L, "%s (%I)", b->cls->name.c_str(), static_cast<lua_Integer>(o->instanceId()));
        }
    } else {
        lua_pushfstring(L, "%s: %p", b->cls->name.c_str(), b->ptr);
    }
    return 1;
}

// 2 * v: Lua passes the number first; a commutative operator gets its self first.
int commutativeOp(lua_State* L) {
    // Lua passes exactly two operands, so rotating by one swaps them: (2, v) becomes (v, 2). If
    // both are boxes, the order stays as written.
    if (!toBox(L, 1) && toBox(L, 2)) lua_rotate(L, 1, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

void buildMetatable(lua_State* L, const reg::ClassInfo* cls) {
    lua_checkstack(L, 16);
    // The members of the whole chain are flattened into one table, so finding an inherited method
    // takes one lookup instead of a walk through the bases. It also means the metatable is a
    // snapshot: members added to a class afterwards do not appear in it.
    auto chain = chainOf(cls);
    lua_createtable(L, 0, 12);
    int mt = lua_gettop(L);
    lua_newtable(L);  // members: name -> function | light Member
    int members = lua_gettop(L);
    lua_newtable(L);  // setters: name -> light Member
    int setters = lua_gettop(L);
    bool hasLength = false;
    // Anything __index must work out in C.
    bool hasFields = glue(cls) && (glue(cls)->getItem || glue(cls)->getKey);
    for (const reg::ClassInfo* c : chain) {
        hasLength = hasLength || (glue(c) && glue(c)->length);
        for (const auto& up : c->members) {
            const reg::Member* m = up.get();
            // Members whose names begin with two underscores stay out of ordinary lookup;
            // operators are installed from the metamethods list further down.
            if (m->name.rfind("__", 0) == 0) continue;
            switch (m->kind) {
                case reg::MemberKind::Method:
                    // One callable serves a whole overload group, so only its head is bound.
                    // Without this, a later overload would replace the dispatcher under the same
                    // name.
                    if (!isOverloadHead(m) || inOverloadTail(m)) continue;
                    pushCallable(L, m, 2);
                    lua_setfield(L, members, m->name.c_str());
                    break;
                case reg::MemberKind::Field:
                case reg::MemberKind::Property:
                case reg::MemberKind::Event:
                    // A field is stored as a light userdata, which a script must never receive as
                    // a value. One such entry therefore forces __index to be instanceIndex, which
                    // turns it into the member's value.
                    hasFields = true;
                    lua_pushlightuserdata(L, const_cast<reg::Member*>(m));
                    lua_setfield(L, members, m->name.c_str());
                    // Members without a setter are listed too, so that writing to one reports
                    // "read-only" rather than an unknown member.
                    lua_pushlightuserdata(L, const_cast<reg::Member*>(m));
                    lua_setfield(L, setters, m->name.c_str());
                    break;
                default: break;
            }
        }
    }
    // Only methods: a plain table look-up, as fast as a hand-written binding.
    lua_pushvalue(L, members);
    if (hasFields) lua_pushcclosure(L, instanceIndex, 1);
    lua_setfield(L, mt, "__index");
    lua_pushvalue(L, setters);
    lua_pushcclosure(L, instanceNewIndex, 1);
    lua_setfield(L, mt, "__newindex");
    // The members and setters tables leave the stack but stay reachable through __index and
    // __newindex.
    lua_settop(L, mt);
    lua_pushcfunction(L, boxGc);
    lua_setfield(L, mt, "__gc");
    lua_pushcfunction(L, boxEq);
    lua_setfield(L, mt, "__eq");
    lua_pushcfunction(L, boxToString);
    lua_setfield(L, mt, "__tostring");
    if (hasLength) {
        lua_pushcfunction(L, boxLen);
        lua_setfield(L, mt, "__len");
    }
    if (glue(cls) && glue(cls)->nextKey) {
        lua_pushcfunction(L, boxPairs);
        lua_setfield(L, mt, "__pairs");
    }
    lua_pushstring(L, cls->name.c_str());
    lua_setfield(L, mt, "__name");
    // Operators declared by the classes come after the defaults, so a class can supply its own
    // __eq or __tostring, and a derived class overrides its base.
    for (const reg::ClassInfo* c : chain)
        for (const auto& [name, m] : c->metamethods) {
            pushMemberClosure(L, m);
            // The member closure becomes upvalue 1 of commutativeOp, which puts the operands in
            // order before calling it.
            if (name == "__mul" || name == "__add") lua_pushcclosure(L, commutativeOp, 1);
            lua_setfield(L, mt, name.c_str());
        }
    lua_pushboolean(L, 0);
    lua_setfield(L, mt, "__metatable");  // scripts cannot reach or replace it
    // A copy goes into the registry under the ClassInfo's address, where pushMetatable finds it
    // next time; the original stays on the stack as the result.
    lua_pushvalue(L, mt);
    lua_rawsetp(L, LUA_REGISTRYINDEX, cls);
}

// Class tables: upvalue 1 maps static property names to light Members.
int staticIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    // Lua calls this only for names absent from the class table. Unless the name is a static
    // property, the nil just fetched is returned.
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA) return 1;
    auto* m = static_cast<const reg::Member*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    const reg::ScriptMember* s = glue(m);
    if (!s || !s->get) return luaL_error(L, "%s is write-only", m->fullName().c_str());
    int n = s->get(L, nullptr, *m, nullptr);
    return n < 0 ? lua_error(L) : n;
}

int staticNewIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA) {
        lua_pop(L, 1);
        // With the lookup result popped, the stack is table, key, value, as lua_rawset needs. The
        // write has to be raw: an ordinary one would call this function again without end.
        lua_rawset(L, 1);  // scripts may extend class tables
        return 0;
    }
    auto* m = static_cast<const reg::Member*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    const reg::ScriptMember* s = glue(m);
    if (!s || !s->set) return luaL_error(L, "%s is read-only", m->fullName().c_str());
    int n = s->set(L, nullptr, *m, 3);
    return n < 0 ? lua_error(L) : 0;
}

// Name.New(args): the constructor thunks read arguments from 2, as for Name(args).
int ctorNew(lua_State* L) {
    // The nil takes the slot where __call would have put the class table. New(5) starts as (5),
    // becomes (nil, 5) and then (constructor, nil, 5), so the call passes two arguments and 5 lies
    // at index 2.
    lua_pushnil(L);
    lua_insert(L, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// Leaves the table at the dotted path (created when missing) on the stack.
void pushPathTable(lua_State* L, std::string_view path) {
    // For "a.b" the walk starts at the globals, enters a, then b. Existing tables are reused, so a
    // nested class may be bound before or after the one whose name it extends.
    lua_pushglobaltable(L);
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        lua_pushlstring(L, part.data(), part.size());
        // Whatever is found under the name and is not a table is replaced by a new table,
        // including a global a script has set.
        if (lua_rawget(L, -2) != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushlstring(L, part.data(), part.size());
            // The stack is now parent, new table, name, new table. The raw set stores the last
            // pair in the parent at -4 and leaves the new table on top.
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        }
        // Dropping the parent at each step keeps the net effect at one pushed value, however long
        // the path is.
        lua_remove(L, -2);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
}

void bindClass(lua_State* L, const reg::ClassInfo* cls) {
    pushPathTable(L, cls->name);
    int table = lua_gettop(L);
    lua_newtable(L);  // static properties
    int statics = lua_gettop(L);
    // Static members of the bases are copied into the derived class's table, so they can be
    // reached through it without a link between the tables. Constructors are not: only the class's
    // own are bound below.
    for (const reg::ClassInfo* c : chainOf(cls)) {
        for (const auto& up : c->members) {
            const reg::Member* m = up.get();
            if (m->kind == reg::MemberKind::StaticMethod && m->name != "New") {
                if (!isOverloadHead(m) || inOverloadTail(m)) continue;
                // Static calls have no self, so their arguments start at 1.
                pushCallable(L, m, 1);
                lua_setfield(L, table, m->name.c_str());
            } else if (m->kind == reg::MemberKind::Constant) {
                // A constant is converted once, at binding, and is from then on an ordinary table
                // entry.
                pushValue(L, m->constant);
                lua_setfield(L, table, m->name.c_str());
            } else if (m->kind == reg::MemberKind::StaticProperty) {
                // Static properties go into a separate table because Lua consults __index and
                // __newindex only for names missing from the class table. Stored there directly, a
                // property would be handed out as a raw pointer.
                lua_pushlightuserdata(L, const_cast<reg::Member*>(m));
                lua_setfield(L, statics, m->name.c_str());
            }
        }
    }
    lua_createtable(L, 0, 3);
    int mt = lua_gettop(L);
    lua_pushvalue(L, statics);
    lua_pushcclosure(L, staticIndex, 1);
    lua_setfield(L, mt, "__index");
    lua_pushvalue(L, statics);
    lua_pushcclosure(L, staticNewIndex, 1);
    lua_setfield(L, mt, "__newindex");
    if (!cls->constructors.empty()) {
        // Constructor overloads share one head for dispatch.
        const reg::Member* head = cls->constructors.front();
        auto* mutableHead = const_cast<reg::Member*>(head);
        // pushCallable looks only at the head's overload list, so the full set of constructors is
        // stored there. This changes the registry itself, which other Lua states share; the size
        // test makes later bindings skip it.
        if (cls->constructors.size() > 1 && head->overloads.size() != cls->constructors.size())
            mutableHead->overloads = cls->constructors;
        // The first argument is at 2 because __call passes the class table in front. The same
        // callable is used twice: directly for Name(...) and wrapped in ctorNew for Name.New(...).
        pushCallable(L, head, 2);
        lua_pushvalue(L, -1);
        lua_setfield(L, mt, "__call");
        lua_pushcclosure(L, ctorNew, 1);
        lua_setfield(L, table, "New");
    }
    // The metatable goes on last. With it in place, the lua_setfield calls above would be routed
    // through staticNewIndex for each new name.
    lua_setmetatable(L, table);
    lua_settop(L, table - 1);
}

void bindEnum(lua_State* L, const reg::EnumInfo* e) {
    pushPathTable(L, e->name);
    for (const auto& [name, v] : e->values) {
        lua_pushinteger(L, v);
        lua_setfield(L, -2, name.c_str());
    }
    lua_pop(L, 1);
}

int engineAlive(lua_State* L) {
    Box* b = toBox(L, 1);
    // For anything that is not a box the answer is whether a value was given at all, so numbers,
    // strings and even false count as alive; nil and a missing argument do not.
    lua_pushboolean(L, b ? b->alive() : !lua_isnoneornil(L, 1));
    return 1;
}

int engineArray(lua_State* L) {
    const char* type = luaL_checkstring(L, 1);
    auto& makers = arrayMakers();
    auto it = makers.find(std::string_view(type));
    if (it == makers.end()) return luaL_error(L, "engine.array: unknown element type '%s'", type);
    auto make = it->second;
    // The message is copied into a plain array that outlives the catch block. Longer messages are
    // cut to fit.
    char text[300];
    text[0] = 0;
    try {
        make(L, 2);
        return 1;
    } catch (const Mismatch& e) {
        std::snprintf(text, sizeof text, "bad argument #2 to 'engine.array' (%s expected, got %s)",
                      e.expected.c_str(), e.found.c_str());
    }
    // This runs after the handler has ended. Raising the error inside it would jump over the
    // destruction of the exception.
    lua_pushstring(L, text);
    return lua_error(L);
}

int engineBytes(lua_State* L) {
    char text[200];
    try {
        // The exact type is tested because lua_isstring also accepts numbers, and engine.bytes(16)
        // has to mean a length rather than the text "16".
        if (lua_type(L, 1) == LUA_TSTRING)
            Stack<Bytes>::push(L, Stack<Bytes>::check(L, 1));
        else
            Stack<Bytes>::push(L, Bytes(static_cast<size_t>(Stack<uint32_t>::check(L, 1))));
        return 1;
    } catch (const Mismatch& e) {
        std::snprintf(text, sizeof text, "bad argument #1 to 'engine.bytes' (%s expected, got %s)",
                      e.expected.c_str(), e.found.c_str());
    }
    lua_pushstring(L, text);
    return lua_error(L);
}

int engineTypeName(lua_State* L) {
    lua_pushstring(L, typeNameAt(L, 1));
    return 1;
}

// Bytes from scripts: b[i] 0-based, #b, b:sub(i [, j]) (0-based, j inclusive, as
// string.sub), b:tostring().
int bytesGet(lua_State* L, void* self, int64_t i) {
    auto& b = *static_cast<Bytes*>(self);
    // With size 4 the valid indexes are 0 to 3. The negative test has to stand beside the unsigned
    // comparison, which sees -1 only as a huge number. An error is returned as -1 with its
    // message, and instanceIndex raises it.
    if (i < 0 || static_cast<uint64_t>(i) >= b.size()) return detail::arrayIndexError(L, i, b.size());
    lua_pushinteger(L, b[static_cast<size_t>(i)]);
    return 1;
}

int bytesSet(lua_State* L, void* self, int64_t i, int valueIndex) {
    auto& b = *static_cast<Bytes*>(self);
    if (i < 0 || static_cast<uint64_t>(i) >= b.size()) return detail::arrayIndexError(L, i, b.size());
    int ok = 0;
    lua_Integer v = lua_tointegerx(L, valueIndex, &ok);
    // 255 is accepted, 256 and -1 are refused, and 3.0 passes because the conversion takes
    // integral floats. Nothing is written when the value is refused.
    if (!ok || v < 0 || v > 255) {
        lua_pushfstring(L, "bytes[%I]: uint8 expected, got %s", static_cast<lua_Integer>(i), typeNameAt(L, valueIndex));
        return -1;
    }
    b[static_cast<size_t>(i)] = static_cast<uint8_t>(v);
    return 0;
}

Bytes* bytesSelf(lua_State* L) {
    Box* b = toBox(L, 1);
    // The class pointer must match before ptr may be read as Bytes. A call such as b.sub(1) puts a
    // number in slot 1 and yields null, which the callers turn into an error.
    return b && b->cls == bytesClass() ? static_cast<Bytes*>(b->ptr) : nullptr;
}

int bytesSub(lua_State* L) {
    Bytes* b = bytesSelf(L);
    if (!b) return luaL_error(L, "Bytes.sub: call it with ':'");
    auto size = static_cast<lua_Integer>(b->size());
    lua_Integer from = luaL_optinteger(L, 2, 0);
    // For 5 bytes, b:sub(2) covers 2 to 4 and returns 3 bytes, and b:sub(-3, 9) is clamped to 0 to
    // 4. Negative positions do not count from the end, unlike in string.sub.
    lua_Integer to = luaL_optinteger(L, 3, size - 1);
    if (from < 0) from = 0;
    if (to >= size) to = size - 1;
    // Empty Bytes also arrive here, since the default end is then -1. Past this point to - from +
    // 1 is at least 1, so the cast to size_t cannot wrap.
    if (from > to) {
        lua_pushliteral(L, "");
        return 1;
    }
    lua_pushlstring(L, reinterpret_cast<const char*>(b->data()) + from, static_cast<size_t>(to - from + 1));
    return 1;
}

int bytesToString(lua_State* L) {
    Bytes* b = bytesSelf(L);
    if (!b) return luaL_error(L, "Bytes.tostring: call it with ':'");
    lua_pushlstring(L, reinterpret_cast<const char*>(b->data()), b->size());
    return 1;
}

void addBuiltinArrays() {
    static bool done = false;
    // bindRegistry runs for each Lua state, but the table of makers belongs to the process, so one
    // registration is enough.
    if (done) return;
    done = true;
    registerArrayType<int32_t>("int32");
    registerArrayType<int32_t>("int");
    registerArrayType<int64_t>("int64");
    registerArrayType<uint8_t>("byte");
    registerArrayType<float>("float");
    registerArrayType<double>("double");
    registerArrayType<bool>("bool");
    registerArrayType<std::string>("string");
    registerArrayType<Value>("object");
}

}  // namespace

const reg::ClassInfo* bytesClass() {
    // The class is built once and keeps one address, which bytesSelf and toValue compare against
    // to recognise Bytes.
    static const reg::ClassInfo* cls = [] {
        reg::Class<Bytes> c("Bytes", true);
        c.rawMethod("sub", bytesSub).rawMethod("tostring", bytesToString);
        reg::ScriptClass& s = scriptOf(c.info());
        // The presence of getItem is what makes buildMetatable choose instanceIndex, and length is
        // what adds __len. The hooks are set before the class is handed out because each state's
        // metatable is built once from what it finds.
        s.getItem = bytesGet;
        s.setItem = bytesSet;
        s.length = [](void* self) { return static_cast<int64_t>(static_cast<Bytes*>(self)->size()); };
        return &c.info();
    }();
    return cls;
}

reg::ScriptMember& scriptOf(reg::Member& m) {
    // The script part is created on first request, so members and classes that never ask for one
    // keep a null pointer; that is why glue's callers test for null.
    if (!m.script) m.script = std::make_shared<reg::ScriptMember>();
    return *m.script;
}

reg::ScriptClass& scriptOf(reg::ClassInfo& cls) {
    if (!cls.script) cls.script = std::make_shared<reg::ScriptClass>();
    return *cls.script;
}

void addArrayMaker(std::string name, void (*make)(lua_State* L, int sizeOrTable)) {
    // Registering a name again replaces the earlier maker.
    arrayMakers()[std::move(name)] = make;
}

const char* integerTypeName(size_t size, bool isSigned) {
    switch (size) {
        case 1: return isSigned ? "int8" : "uint8";
        case 2: return isSigned ? "int16" : "uint16";
        case 4: return isSigned ? "int32" : "uint32";
        // Size 8 ends up here, as does any size not listed above.
        default: return isSigned ? "int64" : "uint64";
    }
}

const char* typeNameAt(lua_State* L, int idx) {
    // A missing argument is told apart from nil, which luaL_typename reports as "nil". The pointer
    // returned belongs to the ClassInfo or to Lua's fixed type names, so it stays valid after the
    // stack changes.
    if (lua_isnone(L, idx)) return "no value";
    if (Box* b = toBox(L, idx)) return b->alive() ? b->cls->name.c_str() : "destroyed object";
    return luaL_typename(L, idx);
}

// This throws instead of raising a Lua error so that C++ frames unwind normally. A caller has to
// catch it before control returns to Lua.
void mismatch(lua_State* L, int idx, std::string expected) { throw Mismatch{std::move(expected), typeNameAt(L, idx)}; }

Box* newBox(lua_State* L, const reg::ClassInfo* cls) { return newBox(L, cls, sizeof(Box)); }

Box* newBox(lua_State* L, const reg::ClassInfo* cls, size_t bytes) {
    void* mem = lua_newuserdatauv(L, bytes, 0);
    // The Box is constructed and given its class before the metatable is attached, so __gc can
    // never meet raw memory. The finished box is left on top of the stack.
    Box* b = new (mem) Box();
    b->cls = cls;
    pushMetatable(L, cls);
    lua_setmetatable(L, -2);
    return b;
}

Box* newPlainBox(lua_State* L, const reg::ClassInfo* cls) { return newPlainBox(L, cls, sizeof(Box)); }

// Without __gc the Box's destructor never runs, so these boxes must hold nothing that needs
// releasing, such as an anchor or an owner. In return Lua can free them without a finalizer call.
Box* newPlainBox(lua_State* L, const reg::ClassInfo* cls, size_t bytes) {
    void* mem = lua_newuserdatauv(L, bytes, 0);
    Box* b = new (mem) Box();
    b->cls = cls;
    // The class's metatable without __gc, under the key one past the class:
    // no ClassInfo starts there.
    const void* key = reinterpret_cast<const char*>(cls) + 1;
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, key) != LUA_TTABLE) {
        lua_pop(L, 1);
        pushMetatable(L, cls);
        lua_createtable(L, 0, 12);
        lua_pushnil(L);
        while (lua_next(L, -3)) {
            // lua_next needs the key again for its next step. Duplicating it turns key, value into
            // key, key, value; the raw set at -4 uses up the last two and leaves one key behind.
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, -4);
        }
        lua_remove(L, -2);
        // The field must be gone before the metatable is attached: Lua decides at lua_setmetatable
        // whether a userdata will be finalized. The copy is otherwise identical, so both kinds of
        // box behave alike in scripts.
        lua_pushnil(L);
        lua_setfield(L, -2, "__gc");
        lua_pushvalue(L, -1);
        lua_rawsetp(L, LUA_REGISTRYINDEX, key);
    }
    lua_setmetatable(L, -2);
    return b;
}

namespace {
// Where an inlined value starts: past the box, at the userdata's alignment.
constexpr size_t kInlineAt = (sizeof(Box) + kInlineAlign - 1) / kInlineAlign * kInlineAlign;
}  // namespace

Box* newInlineBox(lua_State* L, const reg::ClassInfo* cls, size_t size, const InlineOps* ops) {
    // A value with nothing to destroy needs no finalizer, which makes the box
    // cheaper to make and to collect.
    Box* b = ops->destroy ? newBox(L, cls, kInlineAt + size) : newPlainBox(L, cls, kInlineAt + size);
    // The offset rounds the Box size up to the alignment: a 72-byte Box with alignment 16 would
    // put the value at 87 / 16 * 16 = 80. The value itself is not constructed here; the caller
    // must do that before the box can be collected, since boxGc calls destroy on this address.
    b->ptr = reinterpret_cast<char*>(b) + kInlineAt;
    b->inlined = ops;
    return b;
}

void shareInline(lua_State* L, int idx, Box* b) {
    if (!b->inlined) return;
    // A relative index would point to another slot once the metatable is pushed, so it is made
    // absolute first.
    idx = lua_absindex(L, idx);
    std::shared_ptr<void> sp = b->inlined->share(b->ptr);
    // Clearing this stops boxGc from calling destroy and makes a second call do nothing. Because
    // ptr now leads to the shared value, addresses taken inside the old one are stale.
    b->inlined = nullptr;
    b->ptr = sp.get();
    b->owner = std::move(sp);
    // The owner is released when the box goes: the finalizing metatable.
    pushMetatable(L, b->cls);
    lua_setmetatable(L, idx);
}

void pushMetatable(lua_State* L, const reg::ClassInfo* cls) {
    // A metatable is built the first time a state needs it and reused afterwards; either way
    // exactly one value is pushed.
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, cls) == LUA_TTABLE) return;
    lua_pop(L, 1);
    buildMetatable(L, cls);
}

void pushObject(lua_State* L, Object* obj, const reg::ClassInfo* staticCls) {
    // A null or destroyed object becomes nil in scripts, so they can test for it in the usual way.
    if (!obj || !obj->alive()) {
        lua_pushnil(L);
        return;
    }
    const reg::ClassInfo* cls = reg::classOfObject(*obj, staticCls);
    void* ptr = cls && cls->fromObject ? cls->fromObject(obj) : nullptr;
    // No class, or one that cannot be reached from Object, is reported as a C++ exception before
    // anything has been pushed.
    if (!ptr) throw Mismatch{"registered type", reg::typeName(*obj)};
    // The cache comes with init: a state never initialised cannot hold objects.
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kObjectCacheKey) != LUA_TTABLE) {
        lua_pop(L, 1);
        throw Mismatch{"an initialised script host", "a " + cls->name + " for a host never initialised"};
    }
    auto id = static_cast<lua_Integer>(obj->instanceId());
    // Reusing the cached box gives a script the same userdata for the same object, so it also
    // works as a table key. A missing or dead box falls through to a new one, which takes over the
    // entry.
    if (lua_rawgeti(L, -1, id) == LUA_TUSERDATA) {
        Box* b = toBox(L, -1);
        if (b && b->alive()) {  // ids are never reused: a live box is this object's
            lua_remove(L, -2);
            return;
        }
    }
    lua_pop(L, 1);
    Box* b = newBox(L, cls);
    b->ptr = ptr;
    // A box with an anchor has to come from newBox, so that its destructor runs when it is
    // collected.
    b->anchor = obj->anchor();
    lua_pushvalue(L, -1);
    // The stack is cache, box, box: the copy goes into the cache at -3, then the cache is removed
    // and only the box remains.
    lua_rawseti(L, -3, id);
    lua_remove(L, -2);
}

namespace {
// Pushes the registry's table at `key`, made with weak values when missing:
// an entry goes with its box.
void pushBoxCache(lua_State* L, const void* key) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, key) == LUA_TTABLE) return;
    lua_pop(L, 1);
    lua_newtable(L);
    // Lua clears a finalizable object from weak values before it runs the finalizer, so a lookup
    // cannot return a box whose destructor has already run.
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, key);
}
}  // namespace

void pushBorrowed(lua_State* L, void* p, const reg::ClassInfo* cls) {
    // One entry per address; a box of another class at that address takes the entry over.
    pushBoxCache(L, &kBorrowedCacheKey);
    if (lua_rawgetp(L, -1, p) == LUA_TUSERDATA) {
        const Box* b = toBox(L, -1);
        // The class is compared as well because a struct and its first member share an address.
        // Reading the two in turn gives each a box of the right class, with the newer one holding
        // the entry.
        if (b && b->cls == cls && b->ptr == p) {
            lua_remove(L, -2);
            return;
        }
    }
    lua_pop(L, 1);
    // The box does not keep p alive, so whoever pushes it must make sure the memory outlasts the
    // script's use of it.
    newPlainBox(L, cls)->ptr = p;  // borrowed: nothing to release
    lua_pushvalue(L, -1);
    lua_rawsetp(L, -3, p);
    lua_remove(L, -2);
}

void pushValue(lua_State* L, const Value& v) {
    switch (v.type()) {
        case Value::Type::Nil: lua_pushnil(L); return;
        case Value::Type::Bool: lua_pushboolean(L, v.asBool()); return;
        case Value::Type::Int: lua_pushinteger(L, v.asInt()); return;
        case Value::Type::Double: lua_pushnumber(L, v.asDouble()); return;
        // The length is passed along, so strings containing zero bytes arrive whole.
        case Value::Type::String: lua_pushlstring(L, v.asString().data(), v.asString().size()); return;
        case Value::Type::Bytes: Stack<Bytes>::push(L, v.asBytes()); return;
        case Value::Type::Object: pushObject(L, v.asObject().get(), nullptr); return;
        case Value::Type::Array: Stack<ValueArray>::push(L, v.asArray()); return;
        case Value::Type::Script: {
            auto ref = std::dynamic_pointer_cast<LuaRef>(v.asScript());
            // A handle that is not a LuaRef, or one whose push fails, becomes nil instead of an
            // error.
            if (!ref || !ref->push(L)) lua_pushnil(L);
            return;
        }
        case Value::Type::Boxed: {
            // The class is looked up by the C++ type of the stored value. A type that is not
            // registered, or has no pushValue hook, reads as nil.
            const reg::ClassInfo* cls = reg::findByType(v.asBoxed().type());
            const reg::ScriptClass* cs = cls ? glue(cls) : nullptr;
            if (cs && cs->pushValue)
                cs->pushValue(L, v);
            else
                lua_pushnil(L);
            return;
        }
    }
    lua_pushnil(L);
}

Value toValue(lua_State* L, int idx) {
    switch (lua_type(L, idx)) {
        case LUA_TBOOLEAN: return Value(lua_toboolean(L, idx) != 0);
        case LUA_TNUMBER:
            // The two number subtypes are kept apart: 3 becomes an Int and 3.0 a Double, and
            // pushValue returns each as the same subtype.
            if (lua_isinteger(L, idx)) return Value(static_cast<int64_t>(lua_tointeger(L, idx)));
            return Value(static_cast<double>(lua_tonumber(L, idx)));
        case LUA_TSTRING: {
            size_t n = 0;
            const char* s = lua_tolstring(L, idx, &n);
            return Value(std::string(s, n));
        }
        case LUA_TTABLE:
        // Tables and functions are held by reference, so later changes to the table are seen
        // through the Value.
        case LUA_TFUNCTION: return Value(std::shared_ptr<ScriptHandle>(makeRef(L, idx)));
        case LUA_TUSERDATA: {
            Box* b = toBox(L, idx);
            // Userdata that is not a box, and boxes of destroyed objects, give an empty Value; the
            // tests below may then read ptr.
            if (!b || !b->alive()) return Value();
            if (b->cls == bytesClass()) return Value(*static_cast<Bytes*>(b->ptr));
            if (b->cls == arrayClass<Value>()) return Value(*static_cast<ValueArray*>(b->ptr));
            if (b->cls->isObject) return Value(Ref<Object>(b->cls->toObject(b->ptr)));
            if (b->cls->toValue) return b->cls->toValue(b->ptr);
            return Value();
        }
        default: return Value();
    }
}

namespace detail {

std::string badArgument(const reg::Member& m, int position, const Mismatch& e) {
    return fmt::format("bad argument #{} to '{}' ({} expected, got {})", position, m.fullName(), e.expected, e.found);
}

void* selfArg(lua_State* L, const reg::Member& m) {
    Box* b = toBox(L, 1);
    // This comes before the cast so that a destroyed object's pointer is not followed, and so that
    // the script hears of the destruction rather than of a wrong type.
    if (b && !b->alive()) throw ThunkError{m.fullName() + ": object destroyed"};
    void* p = b ? b->cls->castTo(b->ptr, m.owner) : nullptr;
    if (!p)
        throw ThunkError{fmt::format("bad self for '{}' ({} expected, got {}; call it with ':')", m.fullName(),
                                     m.owner->name, typeNameAt(L, 1))};
    // The pointer has been adjusted to the class that declared the member, so a thunk can cast it
    // to that type directly.
    return p;
}

const char* describeFailure(const reg::Member& m) noexcept {
    thread_local char text[600];
    text[0] = 0;
    try {
        // This rethrows the exception being handled, so the function may only be called from
        // inside a catch block; with no active exception the program would terminate. A ThunkError
        // already carries its full text, while the others get the member's name in front.
        throw;
    } catch (const ThunkError& e) {
        std::snprintf(text, sizeof text, "%s", e.text.c_str());
    } catch (const Mismatch& e) {
        std::snprintf(text, sizeof text, "%s: %s expected, got %s", m.fullName().c_str(), e.expected.c_str(),
                      e.found.c_str());
    } catch (const std::exception& e) {
        std::snprintf(text, sizeof text, "%s: %s", m.fullName().c_str(), e.what());
    } catch (...) {
        std::snprintf(text, sizeof text, "%s: unknown exception", m.fullName().c_str());
    }
    // The buffer belongs to the thread and outlives the exception, so the caller can leave its
    // handler before raising the Lua error. The next call on the same thread overwrites it.
    return text;
}

const char* mapFailure(const char* what) noexcept {
    thread_local char text[400];
    text[0] = 0;
    try {
        // As in describeFailure, an exception must be in flight. The prefix is the caller's text
        // instead of a member name, and the buffer is a separate one.
        throw;
    } catch (const Mismatch& e) {
        std::snprintf(text, sizeof text, "%s: %s expected, got %s", what, e.expected.c_str(), e.found.c_str());
    } catch (const std::exception& e) {
        std::snprintf(text, sizeof text, "%s: %s", what, e.what());
    } catch (...) {
        std::snprintf(text, sizeof text, "%s: unknown exception", what);
    }
    return text;
}

int arrayIndexError(lua_State* L, int64_t index, size_t size) {
    lua_pushfstring(L, "index %I out of range (size %I)", static_cast<lua_Integer>(index),
                    static_cast<lua_Integer>(size));
    return -1;
}

}  // namespace detail

void bindRegistry(lua_State* L, bool extended) {
    addBuiltinArrays();
    bytesClass();
    // The object cache has to exist before the classes are bound: bindClass pushes constants, and
    // pushObject throws in a state without the cache.
    pushBoxCache(L, &kObjectCacheKey);
    lua_pop(L, 1);
    // Classes bound in this state already (by ClassInfo), so a second call adds only new ones.
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kBoundKey) != LUA_TTABLE) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_rawsetp(L, LUA_REGISTRYINDEX, &kBoundKey);
    }
    int bound = lua_gettop(L);
    for (const reg::ClassInfo* cls : reg::classes()) {
        // The class is marked only after bindClass has returned. The pop below removes the
        // looked-up value in either case, so the stack stays level through the loop.
        if (lua_rawgetp(L, bound, cls) == LUA_TNIL) {
            bindClass(L, cls);
            lua_pushboolean(L, 1);
            lua_rawsetp(L, bound, cls);
        }
        lua_pop(L, 1);
    }
    for (const reg::EnumInfo* e : reg::enums()) {
        // Enums share the table with classes; the keys are addresses, so they do not clash.
        if (lua_rawgetp(L, bound, e) == LUA_TNIL) {
            bindEnum(L, e);
            lua_pushboolean(L, 1);
            lua_rawsetp(L, bound, e);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);

    // An existing engine table is kept and its functions are set again on each call. A later call
    // with extended adds typeName, and one without it does not take it away.
    pushPathTable(L, "engine");
    lua_pushcfunction(L, engineAlive);
    lua_setfield(L, -2, "alive");
    lua_pushcfunction(L, engineArray);
    lua_setfield(L, -2, "array");
    lua_pushcfunction(L, engineBytes);
    lua_setfield(L, -2, "bytes");
    if (extended) {
        lua_pushcfunction(L, engineTypeName);
        lua_setfield(L, -2, "typeName");
    }
    lua_pop(L, 1);
}

namespace detail {

int pushInner(lua_State* L, void* inner, const reg::ClassInfo* cls, const Box* holder) {
    if (holder && holder->inlined) {
        // The inner box keeps its holder's value alive through the owner: the
        // value moves out to a shared copy first.
        for (int i = 1, top = lua_gettop(L); i <= top; ++i) {
            if (lua_touserdata(L, i) != holder) continue;
            auto* h = const_cast<Box*>(holder);
            // The offset is taken before the value moves. If inner lies 8 bytes into the value, it
            // lies 8 bytes into the shared copy too; computed after shareInline, the difference
            // would mix old and new addresses.
            const ptrdiff_t at = static_cast<char*>(inner) - static_cast<char*>(h->ptr);
            shareInline(L, i, h);
            inner = static_cast<char*>(h->ptr) + at;
            break;
        }
    }
    Box* b = newBox(L, cls);
    b->ptr = inner;
    if (holder) {  // the value lives inside its holder: same lifetime rules
        // With the same anchor the inner box counts as destroyed together with its holder, and
        // with the same owner it keeps the shared value alive after the holder is collected.
        // Without a holder the caller must answer for the lifetime of inner.
        b->anchor = holder->anchor;
        b->owner = holder->owner;
    }
    return 1;
}

// Only `x.ev = x.ev + f` style writes (the event itself) are accepted.
int eventSet(lua_State* L, void*, const reg::Member& m, int valueIndex) {
    Box* b = toBox(L, valueIndex);
    // The assignment is accepted but stores nothing, since the listener was already added when +
    // ran. The hidden flag is tested too, so a visible class that happens to be called Event is
    // refused.
    if (b && b->cls->hidden && b->cls->name == "Event") return 0;
    lua_pushfstring(L, "%s is an Event: use AddListener/RemoveListener or + and -", m.fullName().c_str());
    return -1;
}

}  // namespace detail
}  // namespace engine::lua
