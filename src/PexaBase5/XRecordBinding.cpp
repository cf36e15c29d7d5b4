/*
 * Adds record classes to the script registry and answers the script calls made on them.
 * Registration stores a byte offset with each field and a RecordSurface for each class; at call
 * time the functions get back to these through the Member or the box they are handed, so one set
 * of functions serves all records. A class must pass through addRecordSurface before scripts can
 * create, print or encode its records.
 */
#include "PexaBase5/XRecordBinding.h"

#include <unordered_map>

namespace xconvert_detail {

namespace reg = engine::reg;
namespace lua = engine::lua;

namespace {

// info is borrowed, so the XRecordInfo given at registration must outlive the map. make returns a
// type-erased pointer that still destroys the record as its real type.
struct RecordSurface {
    const XRecordInfo* info;
    std::shared_ptr<void> (*make)();
};

// Filled at registration (main thread), read by the thunks.
std::unordered_map<const reg::ClassInfo*, RecordSurface>& surfaces() {
    static std::unordered_map<const reg::ClassInfo*, RecordSurface> map;
    return map;
}

// The pointer stays good while more classes are bound, since an unordered_map does not move its
// elements on a rehash.
const RecordSurface* surfaceOf(const reg::ClassInfo* cls) {
    auto it = surfaces().find(cls);
    return it == surfaces().end() ? nullptr : &it->second;
}

// The reference outlives later additions because the Member sits on the heap and the list holds
// only its pointer. The owner set here is what newRecordBody looks the surface up by.
reg::Member& addMember(reg::ClassInfo& cls, std::string name, reg::MemberKind kind) {
    auto m = std::make_unique<reg::Member>();
    m->name = std::move(name);
    m->kind = kind;
    m->owner = &cls;
    reg::Member& raw = *m;
    cls.members.push_back(std::move(m));
    reg::detail::touched();
    return raw;
}

// A value that is no box and a box of an unbound class both give null, so callers need one check
// before using the box and the surface.
const lua::Box* recordAt(lua_State* L, int idx, const RecordSurface*& surface) {
    const lua::Box* b = lua::toBox(L, idx);
    surface = b ? surfaceOf(b->cls) : nullptr;
    return surface ? b : nullptr;
}

// The bodies return -1 with a message pushed; the thunks raise it once no C++
// object is left on the stack.
int newRecordBody(lua_State* L) {
    const auto* m = static_cast<const reg::Member*>(lua_touserdata(L, lua_upvalueindex(1)));
    const RecordSurface* s = surfaceOf(m->owner);
    if (!s) {
        lua_pushfstring(L, "%s is not a bound record", m->owner->name.c_str());
        return -1;
    }
    lua::Box* b = lua::newBox(L, m->owner);
    // owner keeps the record alive; ptr is only a view of it.
    b->owner = s->make();
    b->ptr = b->owner.get();
    return 1;
}

int toStringBody(lua_State* L) {
    const RecordSurface* s = nullptr;
    const lua::Box* b = recordAt(L, 1, s);
    if (!b) {
        lua_pushstring(L, "record expected");
        return -1;
    }
    const std::string text = s->info->debugString(b->ptr);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int toByteBody(lua_State* L) {
    const RecordSurface* s = nullptr;
    const lua::Box* b = recordAt(L, 1, s);
    if (!b) {
        lua_pushfstring(L, "XConvert.ToByte: record expected, got %s", lua::typeNameAt(L, 1));
        return -1;
    }
    XConvert::Bytes out;
    std::string err;
    // A wrong argument raises an error, but a record that cannot be encoded returns nil, so
    // scripts must test the result.
    if (!XConvert::AppendBytes(b->ptr, *s->info, out, err)) {
        lua_pushnil(L);  // already logged; the caller sends nothing
        return 1;
    }
    lua::Stack<engine::Bytes>::push(L, engine::Bytes(std::move(out)));
    return 1;
}

int raiseOr(lua_State* L, int n) { return n < 0 ? lua_error(L) : n; }
int newRecord(lua_State* L) { return raiseOr(L, newRecordBody(L)); }
int toStringRecord(lua_State* L) { return raiseOr(L, toStringBody(L)); }
int toByte(lua_State* L) { return raiseOr(L, toByteBody(L)); }

}  // namespace

void addRecordMember(reg::ClassInfo& cls, std::string name, lua::GetThunk get, lua::SetThunk set, size_t offset,
                     size_t size) {
    reg::Member& m = addMember(cls, std::move(name), reg::MemberKind::Field);
    lua::scriptOf(m).get = get;
    lua::scriptOf(m).set = set;
    // The thunks cast data back to FieldSlot unchecked, so no other type may be stored here.
    m.data = std::make_shared<FieldSlot>(FieldSlot{offset, size});
}

void addRecordSurface(reg::ClassInfo& cls, const XRecordInfo& info, std::shared_ptr<void> (*make)()) {
    surfaces()[&cls] = RecordSurface{&info, make};
    reg::Member& ctor = addMember(cls, "New", reg::MemberKind::StaticMethod);
    lua::scriptOf(ctor).call = &newRecord;
    cls.constructors.push_back(&ctor);
    reg::Member& str = addMember(cls, "__tostring", reg::MemberKind::Method);
    lua::scriptOf(str).call = &toStringRecord;
    cls.metamethods.emplace_back("__tostring", &str);

    // A static initializer runs once, so ToByte is added with the first record bound and not again
    // for later ones.
    static const bool toByteBound = [] {
        reg::ClassInfo& xc = reg::Class<XConvert>("XConvert").info();
        reg::Member& m = addMember(xc, "ToByte", reg::MemberKind::StaticMethod);
        lua::scriptOf(m).call = &toByte;
        m.arity = 1;
        return true;
    }();
    (void)toByteBound;
}

int textGet(lua_State* L, void* self, const reg::Member& m, const lua::Box*) {
    const auto* slot = static_cast<const FieldSlot*>(m.data.get());
    const std::string text = decodeUtf8Lossy(static_cast<const uint8_t*>(at(self, m)), slot->size);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int textSet(lua_State* L, void* self, const reg::Member& m, int idx) {
    // lua_type is used because lua_isstring would also accept numbers. nil passes and clears the
    // field.
    if (lua_type(L, idx) != LUA_TSTRING && !lua_isnil(L, idx)) {
        lua_pushfstring(L, "%s: string expected, got %s", m.fullName().c_str(), lua::typeNameAt(L, idx));
        return -1;
    }
    const auto* slot = static_cast<const FieldSlot*>(m.data.get());
    size_t len = 0;
    const char* s = lua_isnil(L, idx) ? "" : lua_tolstring(L, idx, &len);
    auto* field = static_cast<uint8_t*>(at(self, m));
    // Clearing first removes the old tail: "xy" written over "abcdef" in an 8-byte field leaves x,
    // y and six zeros. A text that fills the field has no terminating NUL.
    std::memset(field, 0, slot->size);
    std::memcpy(field, s, std::min(len, slot->size));
    return 0;
}

}  // namespace xconvert_detail
