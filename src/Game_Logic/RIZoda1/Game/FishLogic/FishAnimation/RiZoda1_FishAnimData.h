#pragma once
// The baked vertex frames of one fish type and their packed stored form:
// each coordinate a sign bit and a magnitude in hundredths, 10/10/9 bits in
// one 32-bit value (short) or 21/21/19 bits in a 64-bit value stored as two
// 32-bit entries, low half first (long). Normals always use the short form.
// The asset arrives as an engine data asset of kind "RiZoda1_FishAnimData"
// whose JSON names the fields below.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Utils/BakedFrames.h"
#include "engine/core/Vector.h"

namespace engine {
class DataAsset;
}

class RiZoda1_FishAnimData : public baked_frames::Record {
public:
    static constexpr const char* kKind = "RiZoda1_FishAnimData";
    static inline bool useZipCompress = false;
    static inline float min = 10.0f, max = 0.0f;

    void Compression();
    // Counts that the packed arrays cannot hold are logged and the unpacking
    // stops where it got (the packed arrays may be gone by then).
    void Decompression();

    // Magnitude in hundredths: trunc((|c| + 0.005) * 100) in single precision.
    static uint32_t Magnitude(float c);
    static int32_t PackShort(engine::Vector3 v);
    static int64_t PackLong(engine::Vector3 v);
    static engine::Vector3 UnpackShort(int32_t p);
    static engine::Vector3 UnpackLong(int64_t p);


    // The stored (packed) asset from a data asset's JSON; null with `error`
    // set when a field is missing or of the wrong type.
    static std::shared_ptr<RiZoda1_FishAnimData> FromDataAsset(const engine::DataAsset& asset, std::string& error);
    // The JSON of the stored fields (the baking side).
    std::string ToJson() const;
};
