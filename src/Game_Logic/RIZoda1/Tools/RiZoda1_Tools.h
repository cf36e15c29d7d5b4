#pragma once
// String, array and scene-tree helpers of the second fishing game. A "null"
// result of a helper is an empty optional here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class ClipPlayer;
class SceneObject;
class Transform;
}  // namespace engine

class RiZoda1_Tools {
public:
    RiZoda1_Tools() = delete;

    // A copy of the template (an empty object when null) under `parent`, at
    // local zero, identity rotation and unit scale.
    static engine::SceneObject* AddChild(engine::SceneObject* parent, const engine::SceneObject* prefab);
    // Direct children first, then each child's whole subtree in order.
    static engine::Transform* GetBone(const std::string& name, engine::Transform* tr);
    static void SetLayer(engine::Transform* tr, int32_t layer);
    // Forwards from 0 needs a positive speed, backwards from the end a negative one.
    static void PlayAni(engine::ClipPlayer* ani, const std::string& strClipName, float fSpeed, bool bForward);
    // "0x.." hexadecimal, text with "." truncated toward zero; unreadable text gives 0 (logged).
    static int32_t str2int(std::string_view str);
    static std::optional<std::vector<std::string>> splitStr(std::string_view source, std::string_view splitStr,
                                                            bool zeroToNull);
    static std::optional<std::vector<int32_t>> splitStrToIntArr(std::string_view source, std::string_view splitStr,
                                                                bool zeroToNull);
    // Split at any of the characters; the two characters "\n" become a line break.
    static std::optional<std::vector<std::string>> SplitToStrArr(std::string_view strLine,
                                                                 std::string_view splitChar);
    static std::vector<int32_t> addToIntArr(const std::optional<std::vector<int32_t>>& strArr, int32_t addInt) {
        return AddOrMake(strArr, addInt);
    }
    static engine::Vector3 GetVector3(float x, float y, float z) { return {x, y, z}; }

    template <class T>
    static std::vector<T> AddOrMake(const std::optional<std::vector<T>>& inArray, const T& item) {
        std::vector<T> out = inArray ? *inArray : std::vector<T>{};
        out.push_back(item);
        return out;
    }
    template <class T>
    static void ArrToList(const std::optional<std::vector<T>>& arr, std::optional<std::vector<T>>& list) {
        if (!arr) return;
        if (!list) list.emplace();
        list->insert(list->end(), arr->begin(), arr->end());
    }
};
