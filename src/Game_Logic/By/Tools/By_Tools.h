#pragma once
// The first fishing game's static toolbox: splitting and number parsing for
// profile texts, clip playback, bone lookup, layers and instantiation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {
class ClipPlayer;
class SceneObject;
class Transform;
}  // namespace engine

class By_Tools {
public:
    By_Tools() = delete;

    using StrArr = std::optional<std::vector<std::string>>;
    using IntArr = std::optional<std::vector<int32_t>>;

    template <class T>
    static std::vector<T> AddOrMake(const std::optional<std::vector<T>>& array, const T& item) {
        std::vector<T> out = array ? *array : std::vector<T>{};
        out.push_back(item);
        return out;
    }
    static std::vector<int32_t> addToIntArr(const IntArr& array, int32_t item) { return AddOrMake(array, item); }
    static engine::Vector3 GetVector3(float x, float y, float z) { return {x, y, z}; }

    // Non-empty pieces between separators; null when there are none, for an
    // empty source, or for "0" with zeroToNull.
    static StrArr splitStr(const std::string& source, const std::string& separator, bool zeroToNull);
    static IntArr splitStrToIntArr(const std::string& source, const std::string& separator, bool zeroToNull);
    // "0x.." hexadecimal, decimal, or a real truncated toward zero; 0 (logged) otherwise.
    static int32_t str2int(const std::string& text);
    // Split at any of the characters, empty pieces dropped, "\n" escapes made line breaks.
    static StrArr SplitToStrArr(const std::string& line, const std::string& separators);

    // Forward needs a speed above 0, backward one below 0 (starting at the end).
    static void PlayAni(engine::ClipPlayer* animation, const std::string& clipName, float speed, bool forward);
    // A direct child of that name first, then depth-first through the children.
    static engine::Transform* GetBone(const std::string& name, engine::Transform* transform);
    static void SetLayer(engine::Transform* transform, int32_t layer);
    // A copy of the template (an empty object for none) under the parent, at
    // the parent's origin with no rotation and unit scale.
    static engine::SceneObject* AddChild(engine::SceneObject* parent, const engine::SceneObject* original);
};
