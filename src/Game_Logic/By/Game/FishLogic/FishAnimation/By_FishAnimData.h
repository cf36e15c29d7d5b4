#pragma once
// The baked vertex frames of one fish type of the first game and their packed
// stored form: each coordinate a sign bit and a magnitude in hundredths,
// 10/10/9 bits in one 32-bit value, or 21/21/19 bits in a 64-bit value kept as
// two 32-bit entries, low half first. Normals always use the 32-bit form.
// The asset is an engine data asset of kind "By_FishAnimData".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Utils/BakedFrames.h"
#include "engine/anim/AnimAssets.h"
#include "engine/core/Vector.h"

namespace engine {
class DataAsset;
}

class By_FishAnimData : public baked_frames::Record {
public:
    static constexpr const char* kKind = "By_FishAnimData";
    static inline bool useZipCompress = false;

    void Compression();
    // Counts the packed arrays cannot hold are logged; the frames stop there.
    void Decompression();

    static uint32_t Magnitude(float c);
    static int32_t PackShort(engine::Vector3 v);
    static int64_t PackLong(engine::Vector3 v);
    static engine::Vector3 UnpackShort(int32_t p);
    static engine::Vector3 UnpackLong(int64_t p);
    static bool NeedsLong(engine::Vector3 v);

    static std::vector<int32_t> ConvertLongToIntArray(const std::vector<int64_t>& in);
    static std::vector<int64_t> ConvertIntToLongArray(const std::vector<int32_t>& in);
    static std::vector<uint8_t> ConvertIntToByteArray(const std::vector<int32_t>& in);
    static std::vector<uint8_t> ConvertLongToByteArray(const std::vector<int64_t>& in);
    static std::vector<int32_t> ConvertByteToIntArray(const std::vector<uint8_t>& in);
    static std::vector<int64_t> ConvertByteToLongArray(const std::vector<uint8_t>& in);

    // The stored asset from a data asset's JSON; null with `error` set.
    static std::shared_ptr<By_FishAnimData> FromDataAsset(const engine::DataAsset& asset, std::string& error);
};
