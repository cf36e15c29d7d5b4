/*
 * Converts records to JSON and back by compile-time recursion: toJson and fromJson pick a branch
 * from the type and call themselves for members, list items and shared records. Both directions
 * walk the same fields() tuple, whose entries pair a name with a member pointer. Reading carries a
 * path down the recursion, which bad() puts into the exception text.
 */
#pragma once
// The stored form of records (the games' profiles among them): a JSON object
// per record with its members under their own names (fields()), lists as
// arrays, a none text as null. Reading throws std::invalid_argument naming the member at fault; a
// member that is absent keeps its default.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"
#include "engine/text/Json.h"

namespace record_json {

using engine::Json;

template <class T>
concept Record = requires { T::fields(); };

// A wrong value deep inside reads like "profile.items[2].id: an integer expected".
[[noreturn]] inline void bad(const std::string& path, const char* wanted) {
    throw std::invalid_argument(path + ": " + wanted + " expected");
}

template <class T>
Json toJson(const T& v);
template <class T>
void fromJson(const Json& j, T& out, const std::string& path);

template <class T>
Json toJson(const T& v) {
    if constexpr (Record<T>) {
        Json o = Json::object();
        std::apply([&](const auto&... f) { ((o[f.name] = toJson(v.*(f.member))), ...); }, T::fields());
        return o;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(v);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
        // Text must be caught before the list branch, since a string can be iterated too and would
        // come out as an array of character codes.
        return v;
    } else {
        // Lists, optional texts and shared records.
        if constexpr (requires { v.has_value(); }) {
            return v ? Json(*v) : Json(nullptr);
        } else if constexpr (requires { v.get(); }) {
            return v ? toJson(*v) : Json(nullptr);
        } else {
            Json a = Json::array();
            for (const auto& item : v) a.push_back(toJson(item));
            return a;
        }
    }
}

template <class I>
I integer(const Json& j, const std::string& path) {
    if (!engine::jsonIsInteger(j)) bad(path, "an integer");
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) bad(path, "a smaller integer");
        return static_cast<I>(u);
    }
    const int64_t s = j.get<int64_t>();
    if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
        s > static_cast<int64_t>(std::numeric_limits<I>::max()))
        bad(path, "a smaller integer");
    return static_cast<I>(s);
}

template <class T>
void fromJson(const Json& j, T& out, const std::string& path) {
    if constexpr (Record<T>) {
        if (!j.is_object()) bad(path, "an object");
        // Unknown names are ignored. Members are written in place in fields() order, so when one
        // throws, those before it keep their new values.
        std::apply(
            [&](const auto&... f) {
                ((j.contains(f.name) ? fromJson(j.at(f.name), out.*(f.member), path + "." + f.name) : void()), ...);
            },
            T::fields());
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(integer<std::underlying_type_t<T>>(j, path));
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool is an integral type as well, so this branch has to come before the integer one; 0
        // and 1 are refused.
        if (!j.is_boolean()) bad(path, "true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        out = integer<T>(j, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) bad(path, "a number");
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) bad(path, "a text");
        out = j.get<std::string>();
    } else if constexpr (requires { out.has_value(); }) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type v{};
            fromJson(j, v, path);
            out = std::move(v);
        }
    } else if constexpr (requires { out.get(); }) {
        if (j.is_null()) {
            out = nullptr;
        } else {
            // A fresh record is filled, so other holders of the old pointer see no change and a
            // failed read leaves out as it was.
            auto v = std::make_shared<typename T::element_type>();
            fromJson(j, *v, path);
            out = std::move(v);
        }
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        // A shorter array is accepted: two items for three slots set the first two and leave the
        // third alone.
        if (!j.is_array() || j.size() > std::tuple_size<T>::value) bad(path, "a short list");
        for (size_t i = 0; i < j.size(); ++i) fromJson(j[i], out[i], path + "[" + std::to_string(i) + "]");
    } else {
        if (!j.is_array()) bad(path, "a list");
        // The auto& return type keeps this a reference; a copy would lose the items.
        auto& items = [&]() -> auto& {
            if constexpr (requires { out.vec(); })
                return out.vec();
            else
                return out;
        }();
        items.clear();
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            fromJson(j[i], item, path + "[" + std::to_string(i) + "]");
            items.push_back(std::move(item));
        }
    }
}

}  // namespace record_json
