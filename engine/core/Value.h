#pragma once
// Value: the variant that crosses the engine's boundaries by name (messages,
// delayed calls, fixture fields, script calls), plus the two shared containers
// scripts and C++ hold together: Bytes and Array<T>.
//
// Sharing rules: Bytes and Array<T> are handles; copies share one buffer, so a
// script writing into an array it was handed changes the C++ side too. A Value
// holding an object holds a weak Ref (null once destroyed). Script function and
// table handles keep their script value alive until released or the state closes.
#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Shared byte buffer (embedded zeros allowed).
class Bytes {
public:
    Bytes() : data_(std::make_shared<std::vector<uint8_t>>()) {}
    explicit Bytes(size_t size) : data_(std::make_shared<std::vector<uint8_t>>(size)) {}
    Bytes(std::vector<uint8_t> bytes) : data_(std::make_shared<std::vector<uint8_t>>(std::move(bytes))) {}  // NOLINT
    Bytes(const void* data, size_t size)
        : data_(std::make_shared<std::vector<uint8_t>>(static_cast<const uint8_t*>(data),
                                                        static_cast<const uint8_t*>(data) + size)) {}
    static Bytes fromString(std::string_view text) { return Bytes(text.data(), text.size()); }

    size_t size() const { return data_->size(); }
    bool empty() const { return data_->empty(); }
    uint8_t* data() { return data_->data(); }
    const uint8_t* data() const { return data_->data(); }
    uint8_t& operator[](size_t i) { return (*data_)[i]; }
    uint8_t operator[](size_t i) const { return (*data_)[i]; }
    std::vector<uint8_t>& vec() { return *data_; }
    const std::vector<uint8_t>& vec() const { return *data_; }
    std::string_view view() const { return {reinterpret_cast<const char*>(data_->data()), data_->size()}; }
    std::string str() const { return std::string(view()); }
    // True when both handles share one buffer.
    bool sameBuffer(const Bytes& other) const { return data_ == other.data_; }
    friend bool operator==(const Bytes& a, const Bytes& b) { return *a.data_ == *b.data_; }

private:
    std::shared_ptr<std::vector<uint8_t>> data_;
};

// Shared, 0-based array; at() is bounds-checked.
template <class T>
class Array {
public:
    using value_type = T;
    Array() : data_(std::make_shared<std::vector<T>>()) {}
    explicit Array(size_t size) : data_(std::make_shared<std::vector<T>>(size)) {}
    Array(std::vector<T> items) : data_(std::make_shared<std::vector<T>>(std::move(items))) {}  // NOLINT
    Array(std::initializer_list<T> items) : data_(std::make_shared<std::vector<T>>(items)) {}

    size_t size() const { return data_->size(); }
    bool empty() const { return data_->empty(); }
    // References as std::vector gives them (a proxy for bool).
    typename std::vector<T>::reference operator[](size_t i) { return (*data_)[i]; }
    typename std::vector<T>::const_reference operator[](size_t i) const { return (*data_)[i]; }
    typename std::vector<T>::reference at(size_t i) { return data_->at(i); }
    typename std::vector<T>::const_reference at(size_t i) const { return data_->at(i); }
    void push_back(T v) { data_->push_back(std::move(v)); }
    std::vector<T>& vec() { return *data_; }
    const std::vector<T>& vec() const { return *data_; }
    auto begin() { return data_->begin(); }
    auto end() { return data_->end(); }
    auto begin() const { return data_->begin(); }
    auto end() const { return data_->end(); }
    bool sameArray(const Array& other) const { return data_ == other.data_; }

private:
    std::shared_ptr<std::vector<T>> data_;
};

// A script function or table held from C++ (implemented by the script host).
class ScriptHandle {
public:
    enum class Kind { Function, Table };
    virtual ~ScriptHandle() = default;
    virtual Kind kind() const = 0;
    // False once released or once its state has closed.
    virtual bool valid() const = 0;
    // Same script value (function identity, table identity).
    virtual bool sameAs(const ScriptHandle& other) const = 0;
};

class Value;
using ValueArray = Array<Value>;

// Thrown when a Value does not convert to the requested type.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    enum class Type { Nil, Bool, Int, Double, String, Bytes, Object, Array, Script, Boxed };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Value(I v) : v_(static_cast<int64_t>(v)) {}
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    Value(E v) : v_(static_cast<int64_t>(v)) {}
    Value(double v) : v_(v) {}
    Value(float v) : v_(static_cast<double>(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(std::string_view v) : v_(std::string(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(engine::Bytes v) : v_(std::move(v)) {}
    Value(Ref<Object> v) : v_(std::move(v)) {}
    template <class T, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    Value(const Ref<T>& v) : v_(Ref<Object>(v)) {}
    template <class T, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    Value(T* v) : v_(Ref<Object>(v)) {}
    Value(ValueArray v) : v_(std::move(v)) {}
    Value(std::shared_ptr<ScriptHandle> v) : v_(std::move(v)) {}

    // Any other copyable type (vectors, colours, rects, records) travels boxed.
    template <class T>
    static Value boxed(T v) {
        Value out;
        out.v_ = Box{std::any(std::move(v))};
        return out;
    }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNil() const { return type() == Type::Nil; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isObject() const { return type() == Type::Object; }
    bool isArray() const { return type() == Type::Array; }
    bool isScript() const { return type() == Type::Script; }
    bool isBoxed() const { return type() == Type::Boxed; }

    // Checked reads: a wrong type throws ValueError naming both types.
    bool asBool() const;
    int64_t asInt() const;  // a double with an exact integer value is accepted
    double asDouble() const;
    const std::string& asString() const;
    const engine::Bytes& asBytes() const;
    Ref<Object> asObject() const;  // null for nil
    const ValueArray& asArray() const;
    const std::shared_ptr<ScriptHandle>& asScript() const;
    const std::any& asBoxed() const;
    template <class T>
    const T* boxedAs() const {
        return isBoxed() ? std::any_cast<T>(&std::get<Box>(v_).value) : nullptr;
    }

    // Truthiness as scripts read it: only nil and false are false.
    bool truthy() const { return !(isNil() || (isBool() && !std::get<bool>(v_))); }
    // Display text for log lines ("nil", "true", "12", "1.5", the string itself...).
    std::string toString() const;
    static const char* typeName(Type t);

    friend bool operator==(const Value& a, const Value& b);

private:
    struct Box {
        std::any value;
    };
    std::variant<std::monostate, bool, int64_t, double, std::string, engine::Bytes, Ref<Object>, ValueArray,
                 std::shared_ptr<ScriptHandle>, Box>
        v_;
};

using ValueList = std::vector<Value>;

// Conversions between Value and C++ types used by calls by name and fixture
// fields. Specialise ValueConv<T> for a type with its own rule (a vector read
// from a number array, for example); the default boxes and unboxes.
template <class T, class = void>
struct ValueConv {
    static T from(const Value& v) {
        if (const T* p = v.boxedAs<T>()) return *p;
        throw ValueError(std::string("cannot convert ") + Value::typeName(v.type()) + " to " + typeid(T).name());
    }
    static Value to(const T& v) { return Value::boxed(v); }
};

template <>
struct ValueConv<Value> {
    static Value from(const Value& v) { return v; }
    static Value to(const Value& v) { return v; }
};
template <>
struct ValueConv<bool> {
    static bool from(const Value& v) { return v.asBool(); }
    static Value to(bool v) { return v; }
};
// Integers are range-checked against the target type.
template <class I>
struct ValueConv<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static I from(const Value& v) {
        int64_t x = v.asInt();
        if constexpr (std::is_same_v<I, uint64_t>) {
            if (x < 0) throw ValueError("integer out of range");
        } else if constexpr (sizeof(I) < 8 || std::is_signed_v<I>) {
            if (x < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                x > static_cast<int64_t>(std::numeric_limits<I>::max()))
                throw ValueError("integer out of range: " + std::to_string(x));
        }
        return static_cast<I>(x);
    }
    static Value to(I v) { return Value(static_cast<int64_t>(v)); }
};
template <class E>
struct ValueConv<E, std::enable_if_t<std::is_enum_v<E>>> {
    static E from(const Value& v) { return static_cast<E>(ValueConv<std::underlying_type_t<E>>::from(v)); }
    static Value to(E v) { return Value(static_cast<int64_t>(v)); }
};
template <class F>
struct ValueConv<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static F from(const Value& v) { return static_cast<F>(v.asDouble()); }
    static Value to(F v) { return Value(static_cast<double>(v)); }
};
template <>
struct ValueConv<std::string> {
    static std::string from(const Value& v) { return v.asString(); }
    static Value to(const std::string& v) { return v; }
};
template <>
struct ValueConv<Bytes> {
    // A string is accepted where bytes are expected.
    static Bytes from(const Value& v) { return v.isString() ? Bytes::fromString(v.asString()) : v.asBytes(); }
    static Value to(const Bytes& v) { return v; }
};
template <>
struct ValueConv<ValueArray> {
    static ValueArray from(const Value& v) { return v.asArray(); }
    static Value to(const ValueArray& v) { return v; }
};
template <class T>
struct ValueConv<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static Ref<T> from(const Value& v) {
        Ref<Object> r = v.asObject();
        if (r && !dynamic_cast<T*>(r.get())) throw ValueError("object of another type");
        return r.template as<T>();
    }
    static Value to(const Ref<T>& v) { return Value(v); }
};
template <class T>
struct ValueConv<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static T* from(const Value& v) { return ValueConv<Ref<T>>::from(v).get(); }
    static Value to(T* v) { return Value(v); }
};

// Lists: a field holding Array<T> or std::vector<T> takes a value array (what a
// scene file's JSON array becomes), each item converted as a single T would be;
// an already boxed list of the same type still passes as it is. Reading such a
// field by name still gives the boxed list, so what scripts see is unchanged.
// The first item that does not convert fails the whole list, naming the item
// ("[2]: cannot convert string to ..."); the target keeps what it had.
namespace detail {

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<Array<T>> = true;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

// Small plain records built from 2 to 4 numbers (vectors, colours, rects): a list
// of them is written as a list of number lists, [[1, 2], [3, 4]].
template <class T>
inline constexpr bool kFromNumbers =
    std::is_class_v<T> && std::is_trivially_copyable_v<T> && !kIsList<T> &&
    (std::is_constructible_v<T, float, float> || std::is_constructible_v<T, float, float, float> ||
     std::is_constructible_v<T, float, float, float, float>);

template <class T>
T fromNumbers(const ValueArray& n) {
    auto f = [&](size_t i) { return static_cast<float>(n[i].asDouble()); };
    for (const Value& x : n)
        if (!x.isNumber()) throw ValueError(std::string("a number list holds ") + Value::typeName(x.type()));
    if constexpr (std::is_constructible_v<T, float, float>)
        if (n.size() == 2) return T(f(0), f(1));
    if constexpr (std::is_constructible_v<T, float, float, float>)
        if (n.size() == 3) return T(f(0), f(1), f(2));
    if constexpr (std::is_constructible_v<T, float, float, float, float>)
        if (n.size() == 4) return T(f(0), f(1), f(2), f(3));
    throw ValueError("a list of " + std::to_string(n.size()) + " numbers does not make a " + typeid(T).name());
}

template <class T>
T listItem(const Value& v);

template <class L>
L listFrom(const Value& v) {
    if (const L* p = v.boxedAs<L>()) return *p;
    if (!v.isArray())
        throw ValueError(std::string("cannot convert ") + Value::typeName(v.type()) + " to a list " + typeid(L).name());
    const ValueArray& items = v.asArray();
    std::vector<typename L::value_type> out;
    out.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            out.push_back(listItem<typename L::value_type>(items[i]));
        } catch (const ValueError& e) {
            throw ValueError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
    return L(std::move(out));
}

}  // namespace detail

template <class T>
struct ValueConv<Array<T>> {
    static Array<T> from(const Value& v) { return detail::listFrom<Array<T>>(v); }
    static Value to(const Array<T>& v) { return Value::boxed(v); }
};
template <class T>
struct ValueConv<std::vector<T>> {
    static std::vector<T> from(const Value& v) { return detail::listFrom<std::vector<T>>(v); }
    static Value to(const std::vector<T>& v) { return Value::boxed(v); }
};

template <class T>
T detail::listItem(const Value& v) {
    if constexpr (kFromNumbers<T>)
        if (v.isArray()) return fromNumbers<T>(v.asArray());
    return ValueConv<T>::from(v);
}

}  // namespace engine
