#include "Game_Logic/By/Data/By_PersistData.h"

#include <stdexcept>

#include "PexaBase5/RecordJson.h"

namespace {

template <class T>
bool hasNull(const By_RecordList<T>& list) {
    for (const auto& item : list)
        if (!item) return true;
    return false;
}

}  // namespace

void By_PersistData::Clear() {
    m_lisFishConfData.vec().clear();
    m_lisPropConfData.vec().clear();
    m_listSysBuyAttri.vec().clear();
    m_lisPlayerLevelConf.vec().clear();
    m_lisLryAttri.vec().clear();
    m_listBetInfo.vec().clear();
}

std::string By_PersistData::ToJson() const { return record_json::toJson(*this).dump(1, '\t'); }

engine::Result<std::shared_ptr<By_PersistData>> By_PersistData::FromJson(std::string_view json) {
    auto parsed = engine::parseJson(json);
    if (!parsed) return engine::makeError("profile data: " + parsed.error());
    auto data = std::make_shared<By_PersistData>();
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

engine::Result<std::shared_ptr<By_PersistData>> By_PersistData::FromAsset(const engine::AssetPtr& asset) {
    if (!asset) return engine::makeError("no profile data asset");
    auto data = std::dynamic_pointer_cast<engine::DataAsset>(asset);
    if (!data || data->kind() != kKind)
        return engine::makeError("\"" + asset->name() + "\" is a " + std::string(asset->typeName()) + ", not " + kKind);
    if (data->isJson()) return FromJson(data->json());
    const auto& bytes = data->binary();
    return FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::shared_ptr<engine::DataAsset> By_PersistData::ToAsset(std::string name) const {
    return std::make_shared<engine::DataAsset>(std::move(name), kKind, record_json::toJson(*this).dump(),
                                               engine::ByteBuffer());
}

engine::Result<std::shared_ptr<By_PersistData>> By_PersistData::Shared(const engine::DataAsset& asset) {
    static const engine::DataAsset* s_asset = nullptr;
    static std::string s_text;
    static std::shared_ptr<By_PersistData> s_data;
    std::string text = asset.isJson() ? asset.json()
                                      : std::string(reinterpret_cast<const char*>(asset.binary().data()),
                                                    asset.binary().size());
    if (s_data && s_asset == &asset && s_text == text) return s_data;
    if (asset.kind() != kKind) return engine::makeError("\"" + asset.name() + "\" is no " + kKind);
    auto parsed = FromJson(text);
    if (!parsed) return parsed;
    s_asset = &asset;
    s_text = std::move(text);
    s_data = *parsed;
    return s_data;
}
