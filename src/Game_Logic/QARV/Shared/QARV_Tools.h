#pragma once
// Text splitting and parsing, small array helpers and a few scene helpers of
// the fishing game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {
class Camera;
class ClipPlayer;
class SceneObject;
class Transform;
}  // namespace engine

class QARV_Tools {
public:
    QARV_Tools() = delete;

    // The non-empty pieces between separators; none for an empty source, for
    // "0" with zeroToNull, or when no piece is left.
    static std::optional<std::vector<std::string>> splitStr(std::string_view source, std::string_view separator,
                                                            bool zeroToNull);
    static std::optional<std::vector<int32_t>> splitStrToIntArr(std::string_view source, std::string_view separator,
                                                                bool zeroToNull);
    // "0x" hex, a decimal integer, or a decimal fraction cut toward zero; 0
    // (logged) when the text reads as none of them.
    static int32_t str2int(std::string_view text);
    // Pieces between any of the separator characters, empty ones dropped, each
    // backslash-n a line break; none for an empty line.
    static std::optional<std::vector<std::string>> SplitToStrArr(std::string_view line, std::string_view separators);

    static std::vector<int32_t> addToIntArr(const std::optional<std::vector<int32_t>>& arr, int32_t value) {
        return AddOrMake(arr, value);
    }
    template <class T>
    static std::vector<T> AddOrMake(const std::optional<std::vector<T>>& arr, T item) {
        std::vector<T> out = arr.value_or(std::vector<T>{});
        out.push_back(std::move(item));
        return out;
    }
    template <class T>
    static void ArrToList(const std::optional<std::vector<T>>& arr, std::optional<std::vector<T>>& list) {
        if (!arr) return;
        if (!list) list.emplace();
        list->insert(list->end(), arr->begin(), arr->end());
    }
    static engine::Vector3 GetVector3(float x, float y, float z) { return engine::Vector3(x, y, z); }

    // Forward from 0 with speed > 0, or backward from the clip's end with speed < 0.
    static void PlayAni(engine::ClipPlayer* ani, const std::string& strClipName, float speed, bool forward);
    // The first direct child of that name, else the same search in each child.
    static engine::Transform* GetBone(std::string_view name, engine::Transform* trans);
    static void SetLayer(engine::Transform* trans, int32_t layer);
    // A copy of the template (an empty object when none) at the parent's origin.
    static engine::SceneObject* AddChild(engine::SceneObject* parent, const engine::SceneObject* prefab);
    static bool IsThePointInsideTheScreen(engine::Transform* trans, engine::Camera* camera);
};
