#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/text/Json.h"

namespace {

// Field widths of the short and long forms (x, y, z).
constexpr uint32_t kShortMask[3] = {0x3FF, 0x3FF, 0x1FF};
constexpr uint64_t kLongMask[3] = {(1u << 21) - 1, (1u << 21) - 1, (1u << 19) - 1};

float signedValue(bool negative, uint64_t mag) {
    const float f = static_cast<float>(mag) / 100.0f;
    return negative ? -f : f;
}

}  // namespace

bool RiZoda1_FishAnimData::IsLoop(int32_t action) const {
    return action >= 0 && static_cast<size_t>(action) < wrapModes.size() &&
           wrapModes[static_cast<size_t>(action)] == engine::WrapMode::Loop;
}

uint32_t RiZoda1_FishAnimData::Magnitude(float c) {
    const float m = (std::fabs(c) + 0.005f) * 100.0f;
    if (!(m < 4294967040.0f)) return UINT32_MAX;  // beyond every field; NaN too
    return static_cast<uint32_t>(m);
}

int32_t RiZoda1_FishAnimData::PackShort(engine::Vector3 v) {
    uint32_t p = 0;
    if (std::signbit(v.x)) p |= 1u << 31;
    p |= (Magnitude(v.x) & kShortMask[0]) << 21;
    if (std::signbit(v.y)) p |= 1u << 20;
    p |= (Magnitude(v.y) & kShortMask[1]) << 10;
    if (std::signbit(v.z)) p |= 1u << 9;
    p |= Magnitude(v.z) & kShortMask[2];
    return static_cast<int32_t>(p);
}

int64_t RiZoda1_FishAnimData::PackLong(engine::Vector3 v) {
    uint64_t p = 0;
    if (std::signbit(v.x)) p |= uint64_t{1} << 63;
    p |= (Magnitude(v.x) & kLongMask[0]) << 42;
    if (std::signbit(v.y)) p |= uint64_t{1} << 41;
    p |= (Magnitude(v.y) & kLongMask[1]) << 20;
    if (std::signbit(v.z)) p |= uint64_t{1} << 19;
    p |= Magnitude(v.z) & kLongMask[2];
    return static_cast<int64_t>(p);
}

engine::Vector3 RiZoda1_FishAnimData::UnpackShort(int32_t packed) {
    const uint32_t p = static_cast<uint32_t>(packed);
    return {signedValue(p >> 31 & 1, p >> 21 & kShortMask[0]), signedValue(p >> 20 & 1, p >> 10 & kShortMask[1]),
            signedValue(p >> 9 & 1, p & kShortMask[2])};
}

engine::Vector3 RiZoda1_FishAnimData::UnpackLong(int64_t packed) {
    const uint64_t p = static_cast<uint64_t>(packed);
    return {signedValue(p >> 63 & 1, p >> 42 & kLongMask[0]), signedValue(p >> 41 & 1, p >> 20 & kLongMask[1]),
            signedValue(p >> 19 & 1, p & kLongMask[2])};
}

void RiZoda1_FishAnimData::Compression() {
    for (size_t a = 0; a < verties.size(); ++a) {
        eachAnimCount.push_back(static_cast<int32_t>(verties[a].size()));
        for (size_t f = 0; f < verties[a].size(); ++f) {
            const auto& frame = verties[a][f];
            allVerties.insert(allVerties.end(), frame.begin(), frame.end());
            if (a < normals.size() && f < normals[a].size())
                allNormals.insert(allNormals.end(), normals[a][f].begin(), normals[a][f].end());
            eachFrameVertieCount = static_cast<int32_t>(frame.size());
        }
    }
    verties.clear();
    normals.clear();
    baked_frames::PackFlat(*this, PackShort, PackLong);
}

void RiZoda1_FishAnimData::Decompression() {
    if (!useZipCompress && (!allComVerties || allComVerties->empty())) {
        LogManager::getInst()->LogWarning("鱼" + std::to_string(iFishType) + "缺少压缩数据 ");
        return;
    }
    try {
        baked_frames::UnpackPositions(*this, UnpackShort, UnpackLong);
        if (allComNormals) {
            allNormals.clear();
            allNormals.reserve(allComNormals->size());
            for (int32_t p : *allComNormals) allNormals.push_back(UnpackShort(p));
            allComNormals.reset();
        }
        if (eachFrameVertieCount < 0) throw std::out_of_range("negative vertex count per frame");
        const size_t per = static_cast<size_t>(eachFrameVertieCount);
        size_t at = 0;
        for (int32_t frames : eachAnimCount) {
            if (frames < 0) throw std::out_of_range("negative frame count");
            verties.emplace_back();
            normals.emplace_back();
            for (int32_t f = 0; f < frames; ++f) {
                if (per > allVerties.size() - at) throw std::out_of_range("frames run past the packed positions");
                const auto from = static_cast<std::ptrdiff_t>(at), to = static_cast<std::ptrdiff_t>(at + per);
                verties.back().emplace_back(allVerties.begin() + from, allVerties.begin() + to);
                // An asset without normals gives empty normal frames.
                if (!allNormals.empty()) {
                    if (per > allNormals.size() - std::min(at, allNormals.size()) || at > allNormals.size())
                        throw std::out_of_range("normals shorter than the positions");
                    normals.back().emplace_back(allNormals.begin() + from, allNormals.begin() + to);
                }
                at += per;
            }
        }
        allVerties.clear();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("鱼" + std::to_string(iFishType) + "异常错误=" + e.what());
    }
}

std::shared_ptr<RiZoda1_FishAnimData> RiZoda1_FishAnimData::FromDataAsset(const engine::DataAsset& asset,
                                                                          std::string& error) {
    if (asset.kind() != kKind || !asset.isJson()) {
        error = "not a " + std::string(kKind) + " JSON asset";
        return nullptr;
    }
    auto parsed = engine::parseJson(asset.json());
    if (!parsed) {
        error = parsed.error();
        return nullptr;
    }
    const engine::Json& j = *parsed;
    try {
        auto d = std::make_shared<RiZoda1_FishAnimData>();
        d->iFishType = j.at("iFishType").get<int32_t>();
        d->animNames = j.at("animNames").get<std::vector<std::string>>();
        for (int32_t w : j.value("wrapModes", std::vector<int32_t>{})) d->wrapModes.push_back(static_cast<engine::WrapMode>(w));
        d->time = j.value("time", std::vector<float>{});
        for (const auto& p : j.value("uv", engine::Json::array())) d->uv.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
        d->triangles = j.value("triangles", std::vector<int32_t>{});
        d->eachFrameVertieCount = j.at("eachFrameVertieCount").get<int32_t>();
        d->eachAnimCount = j.at("eachAnimCount").get<std::vector<int32_t>>();
        if (j.contains("allComVerties")) d->allComVerties = j.at("allComVerties").get<std::vector<int32_t>>();
        if (j.contains("allComNormals")) d->allComNormals = j.at("allComNormals").get<std::vector<int32_t>>();
        d->useLongCompress = j.value("useLongCompress", false);
        return d;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::string RiZoda1_FishAnimData::ToJson() const {
    engine::Json j;
    j["iFishType"] = iFishType;
    j["animNames"] = animNames;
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
    if (allComVerties) j["allComVerties"] = *allComVerties;
    if (allComNormals) j["allComNormals"] = *allComNormals;
    j["useLongCompress"] = useLongCompress;
    return j.dump();
}
