#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"

#include <stdexcept>

#include "PexaBase5/RecordJson.h"

namespace {

template <class T>
bool hasNull(const RiZoda1_RecordList<T>& list) {
    for (const auto& item : list)
        if (!item) return true;
    return false;
}

}  // namespace

void RiZoda1_PersistData::Clear() {
    m_lisFishConfData.vec().clear();
    m_lisPropConfData.vec().clear();
    m_listSysBuyAttri.vec().clear();
    m_lisPlayerLevelConf.vec().clear();
    m_lisLryAttri.vec().clear();
    m_listBetInfo.vec().clear();
}

std::string RiZoda1_PersistData::ToJson() const { return record_json::toJson(*this).dump(1, '\t'); }

engine::Result<std::shared_ptr<RiZoda1_PersistData>> RiZoda1_PersistData::FromJson(std::string_view json) {
    auto parsed = engine::parseJson(json);
    if (!parsed) return engine::makeError("profile data: " + parsed.error());
    auto data = std::make_shared<RiZoda1_PersistData>();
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

engine::Result<std::shared_ptr<RiZoda1_PersistData>> RiZoda1_PersistData::FromAsset(const engine::AssetPtr& asset) {
    if (!asset) return engine::makeError("no profile data asset");
    auto data = std::dynamic_pointer_cast<engine::DataAsset>(asset);
    if (!data || data->kind() != kKind)
        return engine::makeError("\"" + asset->name() + "\" is a " + std::string(asset->typeName()) + ", not " + kKind);
    if (data->isJson()) return FromJson(data->json());
    const auto& bytes = data->binary();
    return FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::shared_ptr<engine::DataAsset> RiZoda1_PersistData::ToAsset(std::string name) const {
    return std::make_shared<engine::DataAsset>(std::move(name), kKind, record_json::toJson(*this).dump(),
                                               engine::ByteBuffer());
}
