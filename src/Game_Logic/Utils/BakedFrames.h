#pragma once
// The baked vertex frames of one fish type, shared by the fishing games that
// bake their fish: the record's fields and the packing of the flattened
// positions and normals. Each coordinate is a sign bit and a magnitude in
// hundredths, 10/10/9 bits in one 32-bit value (short) or 21/21/19 bits in a
// 64-bit value stored as two 32-bit entries, low half first (long). Normals
// always use the short form. How a single vector packs (rounding, clamping,
// signed zero) stays with each game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/core/Vector.h"

namespace engine {
class Mesh;
}

namespace baked_frames {

struct Record {
    int32_t iFishType = 0;
    std::vector<std::string> animNames;
    std::vector<std::vector<std::vector<engine::Vector3>>> verties, normals;  // action, frame, vertex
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

    // Index of an animation name, -1 when missing.
    int32_t IndexOf(const std::string& name) const;
    bool IsLoop(int32_t action) const;

    static std::optional<std::vector<int32_t>> ConvertLongToIntArray(const std::optional<std::vector<int64_t>>& in);
    static std::optional<std::vector<int64_t>> ConvertIntToLongArray(const std::optional<std::vector<int32_t>>& in);
    static std::optional<std::vector<uint8_t>> ConvertIntToByteArray(const std::optional<std::vector<int32_t>>& in);
    static std::optional<std::vector<uint8_t>> ConvertLongToByteArray(const std::optional<std::vector<int64_t>>& in);
    static std::optional<std::vector<int32_t>> ConvertByteToIntArray(const std::optional<std::vector<uint8_t>>& in);
    static std::optional<std::vector<int64_t>> ConvertByteToLongArray(const std::optional<std::vector<uint8_t>>& in);
};

std::vector<int32_t> LongsToInts(const std::vector<int64_t>& in);
// A trailing odd entry is dropped.
std::vector<int64_t> IntsToLongs(const std::vector<int32_t>& in);

// Whether some coordinate does not fit the short form, and the largest
// magnitudes (hundredths) above 512 on each axis.
struct Range {
    bool needsLong = false;
    float mx = 0, my = 0, mz = 0;
};
Range ScanRange(const std::vector<engine::Vector3>& positions);
void LogLongForm(int32_t fishType, const Range& range);

// Appends every frame of `r.verties` (and `r.normals`) to the flat arrays and
// each action's frame count to `r.eachAnimCount`, then empties the frames.
void Flatten(Record& r);

// Packs `r.allVerties` into `r.allComVerties` (the long form when
// `r.useLongCompress` is set or the range asks for it) and `r.allNormals`
// into `r.allComNormals`, emptying both flat arrays.
template <class PackShort, class PackLong>
void PackFlat(Record& r, PackShort packShort, PackLong packLong) {
    const Range range = ScanRange(r.allVerties);
    if (range.needsLong) r.useLongCompress = true;
    std::vector<int32_t> packed;
    if (r.useLongCompress) {
        LogLongForm(r.iFishType, range);
        std::vector<int64_t> longs;
        longs.reserve(r.allVerties.size());
        for (const engine::Vector3& v : r.allVerties) longs.push_back(static_cast<int64_t>(packLong(v)));
        packed = LongsToInts(longs);
    } else {
        packed.reserve(r.allVerties.size());
        for (const engine::Vector3& v : r.allVerties) packed.push_back(static_cast<int32_t>(packShort(v)));
    }
    r.allComVerties = std::move(packed);
    r.allVerties.clear();
    std::vector<int32_t> ns;
    ns.reserve(r.allNormals.size());
    for (const engine::Vector3& v : r.allNormals) ns.push_back(static_cast<int32_t>(packShort(v)));
    r.allComNormals = std::move(ns);
    r.allNormals.clear();
}

// Area-weighted vertex normals of the mesh's triangles.
void RecalculateNormals(engine::Mesh& mesh);
// Gives the mesh the first frame of the first action, the texture coordinates
// and the triangles, normals recomputed; false (the mesh untouched) when the
// record has no frame or its triangles leave the vertices.
bool FillFirstFrame(engine::Mesh& mesh, const Record& r);

using Frames = std::vector<std::vector<std::vector<engine::Vector3>>>;  // action, frame, vertex
// Appends to `verties` (and `normals`, when `allN` is not empty) the actions
// of `eachAnimCount` frames of `eachFrameVertieCount` vertices cut from the
// flat arrays; std::out_of_range when the counts do not fit them.
void SplitFrames(int32_t eachFrameVertieCount, const std::vector<int32_t>& eachAnimCount,
                 const std::vector<engine::Vector3>& all, const std::vector<engine::Vector3>& allN, Frames& verties,
                 Frames& normals);

// Unpacks `r.allComVerties` into `r.allVerties` in the form
// `r.useLongCompress` names, then drops the packed positions.
template <class UnpackShort, class UnpackLong>
void UnpackPositions(Record& r, UnpackShort unpackShort, UnpackLong unpackLong) {
    r.allVerties.clear();
    if (r.allComVerties) {
        if (r.useLongCompress) {
            for (int64_t p : IntsToLongs(*r.allComVerties)) r.allVerties.push_back(unpackLong(p));
        } else {
            r.allVerties.reserve(r.allComVerties->size());
            for (int32_t p : *r.allComVerties) r.allVerties.push_back(unpackShort(p));
        }
    }
    r.allComVerties.reset();
}

// Unpacks the packed positions and normals into the frames (warned and left
// alone when there are none and `zipped` is off); counts that the packed
// arrays cannot hold are logged and the frames stop where they got.
void Decompress(Record& r, bool zipped, engine::Vector3 (*unpackShort)(int32_t),
                engine::Vector3 (*unpackLong)(int64_t));

}  // namespace baked_frames
