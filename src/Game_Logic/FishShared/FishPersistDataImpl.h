/*
 * Turns a game's profile data into JSON text or a data asset and back. The work is done by free
 * templates over the concrete data type, and the class members at the end only forward to them.
 * Loading runs from the asset to its text, then through parsing and a check for null records; each
 * expected failure comes back as an error text, and a half-read object is not handed out. Saving
 * has no failure result of its own.
 */
#pragma once
// The members of FishPersistData, defined once for the games whose data holds
// the same lists; included by the one file of each game that instantiates its
// data (the game's Self must be complete there). An asset of another kind than
// Self::kKind ("By_PersistData") is refused by that name.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Game_Logic/FishShared/FishPersistData.h"
#include "PexaBase5/RecordJson.h"
#include "engine/assets/Asset.h"
#include "engine/text/Json.h"
#include "engine/text/Result.h"

namespace fish_persist {

// For lists of pointers. An empty list has no null entry and passes.
template <class List>
bool hasNull(const List& list) {
    for (const auto& item : list)
        if (!item) return true;
    return false;
}

// Levels, active skills, first-package entries, rank names, relief times and the lottery's fish
// counts are not touched, so a cleared object is not the same as a new one.
template <class D>
void clear(D& d) {
    d.m_lisFishConfData.vec().clear();
    d.m_lisPropConfData.vec().clear();
    d.m_listSysBuyAttri.vec().clear();
    d.m_lisPlayerLevelConf.vec().clear();
    d.m_lisLryAttri.vec().clear();
    d.m_listBetInfo.vec().clear();
}

// Indented with one tab per level for people to read; toAsset writes the same content without
// indentation.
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
        // A member of the wrong shape is reported by std::invalid_argument, which becomes an error
        // result here. Exceptions of other types pass through to the caller.
        record_json::fromJson(*parsed, *data, "profile data");
    } catch (const std::invalid_argument& e) {
        return engine::makeError(e.what());
    }
    const auto& d = *data;
    // The lists missing from this check (player levels, rank names, relief times) hold plain
    // numbers or texts, which cannot be null.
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
    // The cast gives null for an asset of another class, so it must be tested before kind() is
    // called. Both mismatches share one message.
    if (!data || data->kind() != D::kKind)
        return engine::makeError("\"" + asset->name() + "\" is a " + std::string(asset->typeName()) + ", not " +
                                 D::kKind);
    if (data->isJson()) return D::FromJson(data->json());
    const auto& bytes = data->binary();
    // The view borrows the asset's bytes without copying them; data keeps the asset alive until
    // the parse has returned.
    return D::FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

template <class D>
std::shared_ptr<engine::DataAsset> toAsset(const D& d, std::string name) {
    // The payload goes in as text, so the binary part is left empty.
    return std::make_shared<engine::DataAsset>(std::move(name), D::kKind, record_json::toJson(d).dump(),
                                               engine::ByteBuffer());
}

}  // namespace fish_persist

template <class Game, class Self>
void FishPersistData<Game, Self>::Clear() {
    fish_persist::clear(*this);
}

template <class Game, class Self>
std::string FishPersistData<Game, Self>::ToJson() const {
    return fish_persist::toJson(*this);
}

template <class Game, class Self>
engine::Result<std::shared_ptr<Self>> FishPersistData<Game, Self>::FromJson(std::string_view json) {
    return fish_persist::fromJson<Self>(json);
}

template <class Game, class Self>
engine::Result<std::shared_ptr<Self>> FishPersistData<Game, Self>::FromAsset(const engine::AssetPtr& asset) {
    return fish_persist::fromAsset<Self>(asset);
}

template <class Game, class Self>
std::shared_ptr<engine::DataAsset> FishPersistData<Game, Self>::ToAsset(std::string name) const {
    // The kind name belongs to Self, so the helper has to be given the derived type. The cast is
    // unchecked and relies on this object really being the base of a Self.
    return fish_persist::toAsset(static_cast<const Self&>(*this), std::move(name));
}
