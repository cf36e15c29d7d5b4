/*
 * Turns vertex frames, nested by animation and frame, into flat packed lists and back. Compression
 * flattens them, notes the frame count of each animation and leaves the packing to baked_frames;
 * Decompression unpacks and cuts the flat list up again by those counts. Values return rounded to
 * hundredths and limited to their bit field, so a round trip is not exact.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimData.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "PexaBase5/LogManager.h"

namespace {

// Largest magnitudes of each field, in hundredths.
constexpr uint64_t kMax32[3] = {1023, 1023, 511};
constexpr uint64_t kMax64[3] = {(1u << 21) - 1, (1u << 21) - 1, (1u << 19) - 1};

// Too large a value is held at the field's limit and cannot spill into its neighbour's bits: an x
// of 12.5 packs as 1023 in the 32-bit form and returns as 10.23.
uint64_t field(float v, uint64_t maxMag) { return std::min(QARV_FishAnimData::Magnitude(v), maxMag); }

float signedValue(bool negative, uint64_t mag) {
    const float f = static_cast<float>(mag) / 100.0f;
    return negative ? -f : f;
}

}  // namespace

// The same rounding for both signs: trunc((|v| + 0.005) * 100).
uint64_t QARV_FishAnimData::Magnitude(float v) {
    // For -1.236 this gives 124.1, cut to 124; the sign is packed apart from it.
    const double m = (std::fabs(static_cast<double>(v)) + 0.005) * 100.0;
    // NaN, infinity and huge values must not reach the integer cast, which is undefined for them.
    // They become the maximum and field then limits them.
    if (!std::isfinite(m) || m >= 9.0e18) return UINT64_MAX;
    return static_cast<uint64_t>(m);
}

// From the top bit down: x sign and 10 bits, y sign and 10 bits, z sign and 9 bits. {1, -2, 0.5}
// stores 100, 200 and 50 with only bit 20 set as a sign.
uint32_t QARV_FishAnimData::Pack32(engine::Vector3 v) {
    uint32_t p = 0;
    if (v.x < 0) p |= 1u << 31;
    p |= static_cast<uint32_t>(field(v.x, kMax32[0])) << 21;
    if (v.y < 0) p |= 1u << 20;
    p |= static_cast<uint32_t>(field(v.y, kMax32[1])) << 10;
    if (v.z < 0) p |= 1u << 9;
    p |= static_cast<uint32_t>(field(v.z, kMax32[2]));
    return p;
}

// The same order with 21, 21 and 19 bits, which reaches 20971.51 for x and y and 5242.87 for z.
uint64_t QARV_FishAnimData::Pack64(engine::Vector3 v) {
    uint64_t p = 0;
    if (v.x < 0) p |= uint64_t{1} << 63;
    p |= field(v.x, kMax64[0]) << 42;
    if (v.y < 0) p |= uint64_t{1} << 41;
    p |= field(v.y, kMax64[1]) << 20;
    if (v.z < 0) p |= uint64_t{1} << 19;
    p |= field(v.z, kMax64[2]);
    return p;
}

engine::Vector3 QARV_FishAnimData::Unpack32(uint32_t p) {
    return {signedValue(p >> 31 & 1, p >> 21 & 0x3FF), signedValue(p >> 20 & 1, p >> 10 & 0x3FF),
            signedValue(p >> 9 & 1, p & 0x1FF)};
}

engine::Vector3 QARV_FishAnimData::Unpack64(uint64_t p) {
    return {signedValue(p >> 63 & 1, p >> 42 & kMax64[0]), signedValue(p >> 41 & 1, p >> 20 & kMax64[1]),
            signedValue(p >> 19 & 1, p & kMax64[2])};
}

void QARV_FishAnimData::Compression() {
    eachAnimCount.clear();
    allVerties.clear();
    allNormals.clear();
    for (size_t a = 0; a < verties.size(); ++a) {
        eachAnimCount.push_back(static_cast<int32_t>(verties[a].size()));
        for (const auto& frame : verties[a]) {
            allVerties.insert(allVerties.end(), frame.begin(), frame.end());
            // One vertex count serves the whole record, so all frames need the same size; the last
            // one read is kept.
            eachFrameVertieCount = static_cast<int32_t>(frame.size());
        }
        if (a < normals.size())
            for (const auto& frame : normals[a]) allNormals.insert(allNormals.end(), frame.begin(), frame.end());
    }
    verties.clear();
    normals.clear();
    useLongCompress = false;
    baked_frames::PackFlat(*this, Pack32, Pack64);
}

void QARV_FishAnimData::Decompression() {
    // Without zip compression a record that has no packed positions is left as it is.
    if (!useZipCompress && (!allComVerties || allComVerties->empty())) {
        LogManager::getInst()->LogWarning("鱼" + std::to_string(iFishType) + "缺少压缩数据 ");
        return;
    }
    try {
        baked_frames::UnpackPositions(
            *this, [](int32_t p) { return Unpack32(static_cast<uint32_t>(p)); },
            [](int64_t p) { return Unpack64(static_cast<uint64_t>(p)); });
        allNormals.clear();
        if (allComNormals) {
            for (int32_t p : *allComNormals) allNormals.push_back(Unpack32(static_cast<uint32_t>(p)));
            allComNormals.reset();
        }
        verties.clear();
        normals.clear();
        const size_t per = static_cast<size_t>(std::max(eachFrameVertieCount, 0));
        size_t at = 0;
        // With counts {2, 3} and 100 vertices per frame, the first animation takes entries 0 to
        // 199 and the second 200 to 499. Normals are cut at the same offsets, so they must be
        // stored in step with the vertices.
        for (int32_t frames : eachAnimCount) {
            verties.emplace_back();
            normals.emplace_back();
            for (int32_t f = 0; f < frames; ++f) {
                // The throw ends in the catch below, which logs it; the frames cut so far remain.
                if (at + per > allVerties.size()) throw std::out_of_range("frames beyond the packed vertices");
                verties.back().emplace_back(allVerties.begin() + static_cast<std::ptrdiff_t>(at),
                                            allVerties.begin() + static_cast<std::ptrdiff_t>(at + per));
                if (at + per <= allNormals.size())
                    normals.back().emplace_back(allNormals.begin() + static_cast<std::ptrdiff_t>(at),
                                                allNormals.begin() + static_cast<std::ptrdiff_t>(at + per));
                at += per;
            }
        }
        allVerties.clear();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("鱼" + std::to_string(iFishType) + "异常错误=" + e.what());
    }
}

