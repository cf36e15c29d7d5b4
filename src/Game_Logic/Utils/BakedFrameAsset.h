#pragma once
// The stored (packed) baked frames of a fish type as an engine data asset of
// kind `T::kKind` whose JSON names the record's fields.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/text/Json.h"

namespace baked_frames {

// Null with `error` set when the asset is not one or a field is missing or
// of the wrong type.
template <class T>
std::shared_ptr<T> FromDataAsset(const engine::DataAsset& asset, std::string& error) {
    if (asset.kind() != T::kKind || !asset.isJson()) {
        error = "not a " + std::string(T::kKind) + " JSON asset";
        return nullptr;
    }
    auto parsed = engine::parseJson(asset.json());
    if (!parsed) {
        error = parsed.error();
        return nullptr;
    }
    const engine::Json& j = *parsed;
    try {
        auto d = std::make_shared<T>();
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

}  // namespace baked_frames
