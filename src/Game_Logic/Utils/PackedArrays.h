#pragma once
// Integer arrays kept as little-endian byte arrays (baked fish frames of both
// fishing games); a trailing partial element is dropped on the way back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace packed_arrays {

template <class T>
std::optional<std::vector<uint8_t>> toBytes(const std::optional<std::vector<T>>& in) {
    if (!in) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(in->size() * sizeof(T));
    for (T v : *in) {
        const auto u = static_cast<std::make_unsigned_t<T>>(v);
        for (size_t b = 0; b < sizeof(T); ++b) out.push_back(static_cast<uint8_t>(u >> (8 * b)));
    }
    return out;
}

template <class T>
std::optional<std::vector<T>> fromBytes(const std::optional<std::vector<uint8_t>>& in) {
    if (!in) return std::nullopt;
    std::vector<T> out;
    out.reserve(in->size() / sizeof(T));
    for (size_t i = 0; i + sizeof(T) <= in->size(); i += sizeof(T)) {
        std::make_unsigned_t<T> u = 0;
        for (size_t b = 0; b < sizeof(T); ++b) u |= static_cast<std::make_unsigned_t<T>>((*in)[i + b]) << (8 * b);
        out.push_back(static_cast<T>(u));
    }
    return out;
}

}  // namespace packed_arrays
