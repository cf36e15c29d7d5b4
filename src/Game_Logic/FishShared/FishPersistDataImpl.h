#pragma once
// The stored form of a fishing game's profile data, shared by the games
// whose data holds the same lists (the fish rows, props, shop articles,
// levels, lottery, bets, skills and first packages). A game's own
// <Game>_PersistData defines its members with these, in its .cpp alone.
// The data type names itself with kKind ("By_PersistData"): an asset of
// another kind is refused by that name.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "PexaBase5/RecordJson.h"
#include "engine/assets/Asset.h"
#include "engine/text/Json.h"
#include "engine/text/Result.h"

namespace fish_persist {

template <class List>
bool hasNull(const List& list) {
    for (const auto& item : list)
        if (!item) return true;
    return false;
}

template <class D>
void clear(D& d) {
    d.m_lisFishConfData.vec().clear();
    d.m_lisPropConfData.vec().clear();
    d.m_listSysBuyAttri.vec().clear();
    d.m_lisPlayerLevelConf.vec().clear();
    d.m_lisLryAttri.vec().clear();
    d.m_listBetInfo.vec().clear();
}

template <class D>
std::string toJson(const D& d) {
    return record_json::toJson(d).dump(1, '\t');
}

// A record left null in the text is refused: the readers index every list.
template <class D>
engine::Result<std::shared_ptr<D>> fromJson(std::string_view json) {
    auto parsed = engine::parseJson(json);
    if (!parsed) return engine::makeError("profile data: " + parsed.error());
    auto data = std::make_shared<D>();
    try {
        record_json::fromJson(*parsed, *data, "profile data");
    } catch (const std::invalid_argument& e) {
        return engine::makeError(e.what());
    }
    const auto& d = *data;
    const bool nulls = !d.m_tLryLevelAttri || hasNull(d.m_lisFishConfData) || hasNull(d.m_lisPropConfData) ||
                       hasNull(d.m_listBetInfo) || hasNull(d.m_listLevelInfo) || hasNull(d.m_listSysBuyAttri) ||
                       hasNull(d.m_listActiveSkillAttri) || hasNull(d.m_lisFirstPackageAttri) ||
                       hasNull(d.m_lisLryAttri);
    if (nulls) return engine::makeError("profile data: a record is null");
    return data;
}

template <class D>
engine::Result<std::shared_ptr<D>> fromAsset(const engine::AssetPtr& asset) {
    if (!asset) return engine::makeError("no profile data asset");
    auto data = std::dynamic_pointer_cast<engine::DataAsset>(asset);
    if (!data || data->kind() != D::kKind)
        return engine::makeError("\"" + asset->name() + "\" is a " + std::string(asset->typeName()) + ", not " +
                                 D::kKind);
    if (data->isJson()) return D::FromJson(data->json());
    const auto& bytes = data->binary();
    return D::FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

template <class D>
std::shared_ptr<engine::DataAsset> toAsset(const D& d, std::string name) {
    return std::make_shared<engine::DataAsset>(std::move(name), D::kKind, record_json::toJson(d).dump(),
                                               engine::ByteBuffer());
}

}  // namespace fish_persist
