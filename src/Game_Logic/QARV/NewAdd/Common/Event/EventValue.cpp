#include "Game_Logic/QARV/NewAdd/Common/Event/EventValue.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/text/NumberFormat.h"

namespace Vellu_Qorb::Events::detail {

namespace {

std::string typeText(const std::type_info* t) {
    if (!t) return "nothing";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t->name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(t->name());
}

// A number, text or bool value read for conversion.
struct Source {
    enum Kind { Signed, Unsigned, Real, Bool, Text } kind = Bool;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    bool b = false;
    std::string_view text;
};

template <class T>
bool readAs(const EventValue& v, Source& s, Source::Kind kind) {
    const T* p = v.As<T>();
    if (!p) return false;
    s.kind = kind;
    if constexpr (std::is_same_v<T, bool>)
        s.b = *p;
    else if constexpr (std::is_same_v<T, std::string>)
        s.text = *p;
    else if constexpr (std::is_floating_point_v<T>)
        s.d = *p;
    else if constexpr (std::is_signed_v<T>)
        s.i = *p;
    else
        s.u = *p;
    return true;
}

std::optional<Source> sourceOf(const EventValue& v) {
    Source s;
    if (readAs<int64_t>(v, s, Source::Signed) || readAs<int32_t>(v, s, Source::Signed) ||
        readAs<int16_t>(v, s, Source::Signed) || readAs<int8_t>(v, s, Source::Signed) ||
        readAs<uint64_t>(v, s, Source::Unsigned) || readAs<uint32_t>(v, s, Source::Unsigned) ||
        readAs<uint16_t>(v, s, Source::Unsigned) || readAs<uint8_t>(v, s, Source::Unsigned) ||
        readAs<double>(v, s, Source::Real) || readAs<float>(v, s, Source::Real) || readAs<bool>(v, s, Source::Bool) ||
        readAs<std::string>(v, s, Source::Text))
        return s;
    return std::nullopt;
}

[[noreturn]] void overflow(const EventValue& v, const std::type_info& to) {
    throw EventArgError("value was either too large or too small for " + typeText(&to) + " (from " +
                        typeText(v.actual()) + ")");
}

std::string_view trimmed(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}

template <class T>
T toInteger(const EventValue& v, const Source& s) {
    using L = std::numeric_limits<T>;
    switch (s.kind) {
        case Source::Bool:
            return static_cast<T>(s.b ? 1 : 0);
        case Source::Signed:
            if (std::is_signed_v<T> ? (s.i < static_cast<int64_t>(L::min()) || s.i > static_cast<int64_t>(L::max()))
                                    : (s.i < 0 || static_cast<uint64_t>(s.i) > static_cast<uint64_t>(L::max())))
                overflow(v, typeid(T));
            return static_cast<T>(s.i);
        case Source::Unsigned:
            if (s.u > static_cast<uint64_t>(L::max())) overflow(v, typeid(T));
            return static_cast<T>(s.u);
        case Source::Real: {
            // Half to even, as the runtime's conversion rounds.
            double r = std::nearbyint(s.d);
            if (!(r >= static_cast<double>(L::min()) && r < std::ldexp(1.0, L::digits))) overflow(v, typeid(T));
            return static_cast<T>(r);
        }
        case Source::Text: {
            std::string_view t = trimmed(s.text);
            if (!t.empty() && t.front() == '+') t.remove_prefix(1);
            T out{};
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
            if (ec == std::errc::result_out_of_range) overflow(v, typeid(T));
            if (t.empty() || ec != std::errc() || end != t.data() + t.size())
                throw EventArgError("input string \"" + std::string(s.text) + "\" was not in a correct format");
            return out;
        }
    }
    return T{};
}

template <class T>
T toReal(const Source& s) {
    switch (s.kind) {
        case Source::Bool:
            return s.b ? T(1) : T(0);
        case Source::Signed:
            return static_cast<T>(s.i);
        case Source::Unsigned:
            return static_cast<T>(s.u);
        case Source::Real:
            return static_cast<T>(s.d);
        case Source::Text: {
            auto d = engine::parseDouble(s.text);
            if (!d) throw EventArgError("input string \"" + std::string(s.text) + "\" was not in a correct format");
            return static_cast<T>(*d);
        }
    }
    return T{};
}

bool toBool(const Source& s) {
    switch (s.kind) {
        case Source::Bool:
            return s.b;
        case Source::Signed:
            return s.i != 0;
        case Source::Unsigned:
            return s.u != 0;
        case Source::Real:
            return s.d != 0;
        case Source::Text: {
            auto b = engine::parseBool(trimmed(s.text));
            if (!b) throw EventArgError("string \"" + std::string(s.text) + "\" was not recognized as a valid Boolean");
            return *b;
        }
    }
    return false;
}

std::string toText(const EventValue& v, const Source& s) {
    switch (s.kind) {
        case Source::Bool:
            return engine::formatBool(s.b);
        case Source::Signed:
            return engine::formatNumber(s.i);
        case Source::Unsigned:
            return engine::formatNumber(s.u);
        case Source::Real:
            return v.As<float>() ? engine::formatNumber(static_cast<float>(s.d)) : engine::formatNumber(s.d);
        case Source::Text:
            return std::string(s.text);
    }
    return {};
}

}  // namespace

void argMismatch(const EventValue& v, const std::type_info& param) {
    throw EventArgError("a value of type " + typeText(v.present() ? v.actual() : nullptr) + " cannot be passed as " +
                        typeText(&param));
}

template <class T>
const T* convertArg(const EventValue& v, ArgBuffer& buf) {
    T& out = buf.emplace<T>();
    if (!v.present()) return &out;
    std::optional<Source> s = sourceOf(v);
    if (!s)
        throw EventArgError("a value of type " + typeText(v.actual()) + " has no conversion to " +
                            typeText(&typeid(T)));
    if constexpr (std::is_same_v<T, std::string>)
        out = toText(v, *s);
    else if constexpr (std::is_same_v<T, bool>)
        out = toBool(*s);
    else if constexpr (std::is_floating_point_v<T>)
        out = toReal<T>(*s);
    else
        out = toInteger<T>(v, *s);
    return &out;
}

template const int64_t* convertArg<int64_t>(const EventValue&, ArgBuffer&);
template const int32_t* convertArg<int32_t>(const EventValue&, ArgBuffer&);
template const std::string* convertArg<std::string>(const EventValue&, ArgBuffer&);
template const bool* convertArg<bool>(const EventValue&, ArgBuffer&);
template const float* convertArg<float>(const EventValue&, ArgBuffer&);
template const int16_t* convertArg<int16_t>(const EventValue&, ArgBuffer&);
template const uint32_t* convertArg<uint32_t>(const EventValue&, ArgBuffer&);
template const double* convertArg<double>(const EventValue&, ArgBuffer&);
template const uint16_t* convertArg<uint16_t>(const EventValue&, ArgBuffer&);
template const uint64_t* convertArg<uint64_t>(const EventValue&, ArgBuffer&);
template const uint8_t* convertArg<uint8_t>(const EventValue&, ArgBuffer&);
template const int8_t* convertArg<int8_t>(const EventValue&, ArgBuffer&);

}  // namespace Vellu_Qorb::Events::detail
