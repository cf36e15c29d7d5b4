#include "Game_Logic/By/Game/FishLogic/FishAnimation/By_FishAnimData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Game_Logic/Utils/BakedVertexCodec.h"
#include "Game_Logic/Utils/PackedArrays.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/text/Json.h"

int32_t By_FishAnimData::IndexOf(const std::string& name) const {
    auto it = std::find(animNames.begin(), animNames.end(), name);
    return it == animNames.end() ? -1 : static_cast<int32_t>(it - animNames.begin());
}

bool By_FishAnimData::IsLoop(int32_t action) const {
    return action >= 0 && static_cast<size_t>(action) < wrapModes.size() &&
           wrapModes[static_cast<size_t>(action)] == engine::WrapMode::Loop;
}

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

void By_FishAnimData::Compression() {
    std::vector<engine::Vector3> all, allN;
    eachAnimCount.clear();
    for (size_t a = 0; a < verties.size(); ++a) {
        eachAnimCount.push_back(static_cast<int32_t>(verties[a].size()));
        for (size_t f = 0; f < verties[a].size(); ++f) {
            all.insert(all.end(), verties[a][f].begin(), verties[a][f].end());
            if (a < normals.size() && f < normals[a].size())
                allN.insert(allN.end(), normals[a][f].begin(), normals[a][f].end());
            eachFrameVertieCount = static_cast<int32_t>(verties[a][f].size());
        }
    }
    verties.clear();
    normals.clear();
    float mx = 0, my = 0, mz = 0;
    for (const engine::Vector3& v : all) {
        useLongCompress = useLongCompress || NeedsLong(v);
        if (std::fabs(v.x) * 100 > 512) mx = std::max(mx, std::fabs(v.x) * 100);
        if (std::fabs(v.y) * 100 > 512) my = std::max(my, std::fabs(v.y) * 100);
        if (std::fabs(v.z) * 100 > 512) mz = std::max(mz, std::fabs(v.z) * 100);
    }
    std::vector<int32_t> packed;
    if (useLongCompress) {
        LogManager::getInst()->Log("鱼" + std::to_string(iFishType) + "使用long压缩");
        LogManager::getInst()->Log(std::to_string(mx) + "," + std::to_string(my) + "," + std::to_string(mz));
        std::vector<int64_t> longs;
        longs.reserve(all.size());
        for (const engine::Vector3& v : all) longs.push_back(PackLong(v));
        packed = ConvertLongToIntArray(longs);
    } else {
        packed.reserve(all.size());
        for (const engine::Vector3& v : all) packed.push_back(PackShort(v));
    }
    allComVerties = std::move(packed);
    std::vector<int32_t> ns;
    ns.reserve(allN.size());
    for (const engine::Vector3& v : allN) ns.push_back(PackShort(v));
    allComNormals = std::move(ns);
}

void By_FishAnimData::Decompression() {
    if (!useZipCompress && (!allComVerties || allComVerties->empty())) {
        LogManager::getInst()->LogWarning("鱼" + std::to_string(iFishType) + "缺少压缩数据 ");
        return;
    }
    try {
        std::vector<engine::Vector3> all, allN;
        if (allComVerties) {
            if (useLongCompress) {
                for (int64_t p : ConvertIntToLongArray(*allComVerties)) all.push_back(UnpackLong(p));
            } else {
                all.reserve(allComVerties->size());
                for (int32_t p : *allComVerties) all.push_back(UnpackShort(p));
            }
        }
        allComVerties.reset();
        if (allComNormals) {
            allN.reserve(allComNormals->size());
            for (int32_t p : *allComNormals) allN.push_back(UnpackShort(p));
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
                if (per > all.size() - at) throw std::out_of_range("frames run past the packed positions");
                const auto from = static_cast<std::ptrdiff_t>(at), to = static_cast<std::ptrdiff_t>(at + per);
                verties.back().emplace_back(all.begin() + from, all.begin() + to);
                if (!allN.empty()) {
                    if (at > allN.size() || per > allN.size() - at)
                        throw std::out_of_range("normals shorter than the positions");
                    normals.back().emplace_back(allN.begin() + from, allN.begin() + to);
                }
                at += per;
            }
        }
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("鱼" + std::to_string(iFishType) + "异常错误=" + e.what());
    }
}

std::shared_ptr<By_FishAnimData> By_FishAnimData::FromDataAsset(const engine::DataAsset& asset, std::string& error) {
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
        auto d = std::make_shared<By_FishAnimData>();
        d->iFishType = j.at("iFishType").get<int32_t>();
        d->animNames = j.at("animNames").get<std::vector<std::string>>();
        for (int32_t w : j.value("wrapModes", std::vector<int32_t>{}))
            d->wrapModes.push_back(static_cast<engine::WrapMode>(w));
        d->time = j.value("time", std::vector<float>{});
        for (const auto& p : j.value("uv", engine::Json::array()))
            d->uv.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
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
