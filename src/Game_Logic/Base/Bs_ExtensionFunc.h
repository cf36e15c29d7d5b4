#pragma once
// Extension operations on arrays and sequences: 64-bit sums, a space-joined
// text, an in-place shuffle by the engine's random source, a swap and a lazy
// distinct-by-key filter.
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Value.h"

class Bs_ExtensionFunc {
public:
    Bs_ExtensionFunc() = delete;

    // Wrapping 64-bit sums (overflow never happens in C++: the addition is
    // done unsigned).
    static int64_t sum(const engine::Array<int64_t>& values);
    // All but the last; 0 for fewer than two.
    static int64_t sumEnd(const engine::Array<int64_t>& values);

    // " a b c": a space before every element's text form.
    template <class T>
    static std::string Convert2String(const std::vector<T>& values) {
        std::ostringstream out;
        for (const T& v : values) out << ' ' << v;
        return out.str();
    }
    static std::string Convert2String(const engine::ValueArray& values);

    template <class T>
    static void sp(T& a, T& b) {
        std::swap(a, b);
    }

    // Every index i in order is exchanged with a uniformly drawn index.
    template <class T>
    static void RandArray(std::vector<T>& values) {
        const int n = static_cast<int>(values.size());
        for (int i = 0; i < n; ++i) {
            int j = engine::Random::range(0, n);
            sp(values[static_cast<size_t>(i)], values[static_cast<size_t>(j)]);
        }
    }

    // A lazy sequence of the elements whose key was not produced before;
    // each walk starts with an empty set of keys.
    template <class TSource, class TKey>
    class Distinct {
    public:
        Distinct(const std::vector<TSource>& source, std::function<TKey(const TSource&)> key)
            : source_(&source), key_(std::move(key)) {}
        template <class Fn>
        void forEach(Fn fn) const {
            std::unordered_set<TKey> seen;
            for (const TSource& item : *source_)
                if (seen.insert(key_(item)).second) fn(item);
        }
        std::vector<TSource> toVector() const {
            std::vector<TSource> out;
            forEach([&](const TSource& s) { out.push_back(s); });
            return out;
        }

    private:
        const std::vector<TSource>* source_;
        std::function<TKey(const TSource&)> key_;
    };
    template <class TSource, class KeyFn>
    static auto DistinctBy(const std::vector<TSource>& source, KeyFn key) {
        using TKey = std::decay_t<decltype(key(std::declval<const TSource&>()))>;
        return Distinct<TSource, TKey>(source, std::function<TKey(const TSource&)>(key));
    }
};
