#pragma once
// The vertex-animation data of one fish type and its packed form: each
// coordinate a sign bit and a magnitude in hundredths, 10/10/9 bits in a
// 32-bit value or 21/21/19 bits in a 64-bit one (stored as two 32-bit entries,
// low half first). Normals always use the 32-bit form.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/core/Vector.h"

class QARV_FishAnimData {
public:
    static inline bool useZipCompress = false;
    static inline float min = 10.0f, max = 0.0f;

    int32_t iFishType = 0;
    std::vector<std::string> animNames;
    std::vector<std::vector<std::vector<engine::Vector3>>> verties, normals;  // animation, frame, vertex
    std::vector<engine::WrapMode> wrapModes;
    std::vector<float> time;
    std::vector<engine::Vector2> uv;
    std::vector<int32_t> triangles;
    std::vector<engine::Vector3> allVerties, allNormals;
    int32_t eachFrameVertieCount = 0;
    std::vector<int32_t> eachAnimCount;
    std::optional<std::vector<int32_t>> allComVerties, allComNormals;
    std::vector<uint8_t> allZipCompressByteVerties, allZipCompressByteNormals;
    bool useLongCompress = false;

    void Compression();
    void Decompression();
    // Index of an animation name, -1 when missing.
    int32_t IndexOf(const std::string& name) const;

    // Magnitude of one coordinate in hundredths (rounded half away from zero).
    static uint64_t Magnitude(float v);
    static uint32_t Pack32(engine::Vector3 v);
    static uint64_t Pack64(engine::Vector3 v);
    static engine::Vector3 Unpack32(uint32_t p);
    static engine::Vector3 Unpack64(uint64_t p);

    static std::optional<std::vector<int32_t>> ConvertLongToIntArray(const std::optional<std::vector<int64_t>>& in);
    static std::optional<std::vector<int64_t>> ConvertIntToLongArray(const std::optional<std::vector<int32_t>>& in);
    static std::optional<std::vector<uint8_t>> ConvertIntToByteArray(const std::optional<std::vector<int32_t>>& in);
    static std::optional<std::vector<uint8_t>> ConvertLongToByteArray(const std::optional<std::vector<int64_t>>& in);
    static std::optional<std::vector<int32_t>> ConvertByteToIntArray(const std::optional<std::vector<uint8_t>>& in);
    static std::optional<std::vector<int64_t>> ConvertByteToLongArray(const std::optional<std::vector<uint8_t>>& in);
};
