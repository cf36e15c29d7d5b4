/*
 * Turns the baked vertex frames of a fish into packed integers and back, and reads them from a
 * data asset. The bit layout, the array conversions and the walk over the frames are left to
 * shared helpers, to which this class passes its own pack and unpack functions. The flat vertex
 * and normal arrays are working space between frames and packed data.
 */
#include "Game_Logic/By/Game/FishLogic/FishAnimation/By_FishAnimData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Game_Logic/Utils/BakedVertexCodec.h"
#include "Game_Logic/Utils/PackedArrays.h"
#include "Game_Logic/Utils/BakedFrameAsset.h"
#include "Game_Logic/Utils/BakedFrames.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/text/Json.h"

uint32_t By_FishAnimData::Magnitude(float c) { return baked_vertex::magnitude(c); }
int32_t By_FishAnimData::PackShort(engine::Vector3 v) { return baked_vertex::packShort(v); }
int64_t By_FishAnimData::PackLong(engine::Vector3 v) { return baked_vertex::packLong(v); }
engine::Vector3 By_FishAnimData::UnpackShort(int32_t p) { return baked_vertex::unpackShort(p); }
engine::Vector3 By_FishAnimData::UnpackLong(int64_t p) { return baked_vertex::unpackLong(p); }
bool By_FishAnimData::NeedsLong(engine::Vector3 v) { return baked_vertex::needsLong(v); }

std::vector<int32_t> By_FishAnimData::ConvertLongToIntArray(const std::vector<int64_t>& in) {
    return baked_vertex::splitLongs(in);
}
std::vector<int64_t> By_FishAnimData::ConvertIntToLongArray(const std::vector<int32_t>& in) {
    return baked_vertex::joinLongs(in);
}
std::vector<uint8_t> By_FishAnimData::ConvertIntToByteArray(const std::vector<int32_t>& in) {
    // Building the optional copies the vector, so the caller's array is untouched, and the
    // optional holds a value even when the vector is empty.
    return *packed_arrays::toBytes(std::optional(in));
}
std::vector<uint8_t> By_FishAnimData::ConvertLongToByteArray(const std::vector<int64_t>& in) {
    return *packed_arrays::toBytes(std::optional(in));
}
std::vector<int32_t> By_FishAnimData::ConvertByteToIntArray(const std::vector<uint8_t>& in) {
    return *packed_arrays::fromBytes<int32_t>(std::optional(in));
}
std::vector<int64_t> By_FishAnimData::ConvertByteToLongArray(const std::vector<uint8_t>& in) {
    return *packed_arrays::fromBytes<int64_t>(std::optional(in));
}

// PackFlat works on the flat arrays that Flatten fills from the frames, so the two calls cannot be
// swapped.
void By_FishAnimData::Compression() {
    // A second pass packs only the frames it is given.
    eachAnimCount.clear();
    allVerties.clear();
    allNormals.clear();
    baked_frames::Flatten(*this);
    baked_frames::PackFlat(*this, PackShort, PackLong);
}

// The zip flag is one static for all fish types and is read at the time of the call, so set it
// before unpacking.
void By_FishAnimData::Decompression() {
    baked_frames::Decompress(*this, useZipCompress, UnpackShort, UnpackLong);
    // Only the frames are read from here on.
    allVerties.clear();
    allNormals.clear();
}

// The record comes back still packed. By_FishAnimManage::Store runs Decompression on it before
// anyone reads its frames.
std::shared_ptr<By_FishAnimData> By_FishAnimData::FromDataAsset(const engine::DataAsset& asset, std::string& error) {
    return baked_frames::FromDataAsset<By_FishAnimData>(asset, error);
}
