#pragma once
// One value of a dispatch as the listener stores pass it on: absent, a plain
// value (with the type the dispatcher declared and its actual type), or an
// event payload (its actual type is its most-derived one). A view: it points at
// the dispatcher's value and lives only as long as the dispatch.
//
// A listener parameter of type EventValue is the untyped kind: it receives any
// value as it is. ReadArg gives a listener parameter its value:
//   - the declared type, or the untyped kind: the value itself;
//   - for a one-parameter listener only: a number, text, bool, date-time,
//     decimal or character parameter gets the value converted (an absent value
//     gives 0, false, "" or the earliest date); a vector or
//     matrix parameter needs a value of exactly that type;
//   - otherwise the value when it is of the parameter's type or derives from it,
//     and a default value when it is absent.
// A value that fits none of these throws EventArgError.
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "Game_Logic/QARV/NewAdd/Common/Event/IGameEvent.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"

namespace Vellu_Qorb::Events {

class EventArgError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EventValue {
public:
    EventValue() = default;  // absent

    // A value dispatched as a T.
    template <class T>
    static EventValue Of(const T& v) {
        if constexpr (std::is_same_v<T, EventValue>) {
            EventValue u = v;
            u.declared_ = nullptr;  // dispatched untyped
            return u;
        } else {
            EventValue e;
            e.declared_ = &typeid(T);
            if constexpr (std::is_base_of_v<IGameEvent, T>) {
                e.event_ = &v;
                e.actual_ = &typeid(v);
            } else {
                e.actual_ = &typeid(T);
            }
            e.ptr_ = &v;
            return e;
        }
    }

    bool present() const { return ptr_ != nullptr; }
    // Null for untyped or absent values.
    const std::type_info* declared() const { return declared_; }
    const std::type_info* actual() const { return actual_; }
    const IGameEvent* event() const { return event_; }

    // The value when its actual type is T or derives from T (payloads); else null.
    template <class T>
    const T* As() const {
        if (!ptr_) return nullptr;
        if constexpr (std::is_base_of_v<IGameEvent, T>) {
            return event_ ? dynamic_cast<const T*>(event_) : nullptr;
        } else {
            return *actual_ == typeid(T) ? static_cast<const T*>(ptr_) : nullptr;
        }
    }
    // The value as the declared type.
    const void* raw() const { return ptr_; }

private:
    const void* ptr_ = nullptr;
    const std::type_info* declared_ = nullptr;
    const std::type_info* actual_ = nullptr;
    const IGameEvent* event_ = nullptr;
};

// The date-time, decimal and character kinds of a dispatched value: a UTC
// point in microseconds (absent: 0001-01-01 00:00), the widest floating type
// (as exact as a decimal for the money and score values dispatched), and one
// UTF-16 code unit.
using EventDateTime = std::chrono::sys_time<std::chrono::microseconds>;
using EventDecimal = long double;
using EventChar = char16_t;
inline constexpr EventDateTime kEarliestDate{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

// Room for a converted value while the listener runs.
using ArgBuffer = std::variant<std::monostate, int64_t, int32_t, std::string, bool, float, int16_t, uint32_t, double,
                               uint16_t, uint64_t, uint8_t, int8_t, EventDateTime, EventDecimal, EventChar>;

template <class T>
inline constexpr bool kConvertibleArg =
    std::is_same_v<T, int64_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint32_t> ||
    std::is_same_v<T, double> || std::is_same_v<T, uint16_t> || std::is_same_v<T, uint64_t> ||
    std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t> || std::is_same_v<T, EventDateTime> ||
    std::is_same_v<T, EventDecimal> || std::is_same_v<T, EventChar>;

template <class T>
inline constexpr bool kExactArg =
    std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3Int> ||
    std::is_same_v<T, engine::Vector2Int> || std::is_same_v<T, engine::Vector4> || std::is_same_v<T, engine::Matrix4x4>;

namespace detail {
// The standard conversion of a number, text or bool value into T's slot of `buf`; throws EventArgError.
template <class T>
const T* convertArg(const EventValue& v, ArgBuffer& buf);
[[noreturn]] void argMismatch(const EventValue& v, const std::type_info& param);
}  // namespace detail

// `oneParam`: the value goes to a one-parameter listener (conversions apply).
template <class T>
const void* ReadArg(const EventValue& v, ArgBuffer& buf, bool oneParam) {
    if constexpr (std::is_same_v<T, EventValue>) {
        (void)buf;
        (void)oneParam;
        return &v;
    } else {
        if (v.present() && v.declared() && *v.declared() == typeid(T)) return v.raw();
        if constexpr (kConvertibleArg<T>) {
            if (oneParam) return detail::convertArg<T>(v, buf);
        } else if constexpr (kExactArg<T>) {
            if (oneParam) {
                if (const T* p = v.As<T>()) return p;
                detail::argMismatch(v, typeid(T));
            }
        }
        if (!v.present()) {
            if constexpr (std::is_default_constructible_v<T>) {
                static const T none{};
                return &none;
            } else {
                detail::argMismatch(v, typeid(T));
            }
        }
        if (const T* p = v.As<T>()) return p;
        detail::argMismatch(v, typeid(T));
    }
}

using ArgReader = const void* (*)(const EventValue& v, ArgBuffer& buf, bool oneParam);

}  // namespace Vellu_Qorb::Events
