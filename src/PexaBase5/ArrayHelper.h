#pragma once
// Append and delete on arrays that callers keep as plain vectors (an empty one
// stands for an absent array).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

class ArrayHelper {
public:
    // Appends a default-made element; returns it, in the array.
    template <class T>
    static T& AddArrayElement(std::vector<T>& array) {
        return AddArrayElement(array, T{});
    }

    template <class T>
    static T& AddArrayElement(std::vector<T>& array, T elToAdd) {
        array.push_back(std::move(elToAdd));
        return array.back();
    }

    // An index outside the array logs a warning and changes nothing.
    template <class T>
    static void DeleteArrayElement(std::vector<T>& array, int index) {
        if (index < 0 || static_cast<size_t>(index) >= array.size()) {
            engine::log::write(engine::log::Level::Warning,
                               "invalid index in DeleteArrayElement: " + std::to_string(index), __FILE__,
                               __LINE__);
            return;
        }
        array.erase(array.begin() + index);
    }
};
