#pragma once
// The vertex-animation data of one fish type and its packed form: each
// coordinate a sign bit and a magnitude in hundredths, 10/10/9 bits in a
// 32-bit value or 21/21/19 bits in a 64-bit one (stored as two 32-bit entries,
// low half first). Normals always use the 32-bit form.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Utils/BakedFrames.h"
#include "engine/core/Vector.h"

class QARV_FishAnimData : public baked_frames::Record {
public:
    static inline bool useZipCompress = false;
    static inline float min = 10.0f, max = 0.0f;

    void Compression();
    void Decompression();

    // Magnitude of one coordinate in hundredths (rounded half away from zero).
    static uint64_t Magnitude(float v);
    static uint32_t Pack32(engine::Vector3 v);
    static engine::Vector3 Unpack32(uint32_t p);

private:
    static uint64_t Pack64(engine::Vector3 v);
    static engine::Vector3 Unpack64(uint64_t p);
};
