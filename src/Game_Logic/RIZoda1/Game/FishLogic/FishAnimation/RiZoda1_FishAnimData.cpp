/*
 * Binds the shared baked-frame helpers to this record type and writes the record out as JSON.
 * Packing, unpacking and reading an asset are delegated, with the record's own coordinate
 * functions handed in as the codec. ToJson writes the packed arrays, not the unpacked frames, so
 * the frames reach the JSON only while those arrays are present.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "Game_Logic/Utils/BakedFrameAsset.h"
#include "Game_Logic/Utils/BakedFrames.h"
#include "Game_Logic/Utils/BakedVertexCodec.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/text/Json.h"

uint32_t RiZoda1_FishAnimData::Magnitude(float c) { return baked_vertex::magnitude(c); }
int32_t RiZoda1_FishAnimData::PackShort(engine::Vector3 v) { return baked_vertex::packShort(v); }
int64_t RiZoda1_FishAnimData::PackLong(engine::Vector3 v) { return baked_vertex::packLong(v); }
engine::Vector3 RiZoda1_FishAnimData::UnpackShort(int32_t p) { return baked_vertex::unpackShort(p); }
engine::Vector3 RiZoda1_FishAnimData::UnpackLong(int64_t p) { return baked_vertex::unpackLong(p); }

void RiZoda1_FishAnimData::Compression() {
    baked_frames::Flatten(*this);
    baked_frames::PackFlat(*this, PackShort, PackLong);
}

void RiZoda1_FishAnimData::Decompression() {
    // useZipCompress is static, so one setting applies to all records of this type, not to a
    // single asset.
    baked_frames::Decompress(*this, useZipCompress, UnpackShort, UnpackLong);
}

std::shared_ptr<RiZoda1_FishAnimData> RiZoda1_FishAnimData::FromDataAsset(const engine::DataAsset& asset, std::string& error) {
    return baked_frames::FromDataAsset<RiZoda1_FishAnimData>(asset, error);
}

std::string RiZoda1_FishAnimData::ToJson() const {
    engine::Json j;
    j["iFishType"] = iFishType;
    j["animNames"] = animNames;
    // Wrap modes go out as their integer enum values, so renumbering engine::WrapMode would change
    // what stored assets mean.
    std::vector<int32_t> modes;
    for (engine::WrapMode w : wrapModes) modes.push_back(static_cast<int32_t>(w));
    j["wrapModes"] = modes;
    j["time"] = time;
    engine::Json uvs = engine::Json::array();
    for (const engine::Vector2& p : uv) uvs.push_back({p.x, p.y});
    j["uv"] = uvs;
    j["triangles"] = triangles;
    j["eachFrameVertieCount"] = eachFrameVertieCount;
    j["eachAnimCount"] = eachAnimCount;
    // An absent packed array leaves its key out altogether instead of writing null or an empty
    // list.
    if (allComVerties) j["allComVerties"] = *allComVerties;
    if (allComNormals) j["allComNormals"] = *allComNormals;
    j["useLongCompress"] = useLongCompress;
    return j.dump();
}
