/*
 * Turns the "gameTags" part of the hall configuration into a table looked up by game id, held by
 * one instance that is created on first use. ParseFromConfig has to run before GetGameTagItem can
 * find anything; until then, and for an unknown id, the lookup gives null. Data errors thrown
 * during the parse are caught and logged here, so the caller gets no sign of them.
 */
#include "Game_Logic/Base/Bs_GameTag.h"

#include <stdexcept>

#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/HallJson.h"
#include "PexaBase5/LogManager.h"

Bs_GameTag* Bs_GameTag::GetInst() {
    if (!m_pGameTag) m_pGameTag = std::make_shared<Bs_GameTag>();
    return m_pGameTag.get();
}

void Bs_GameTag::ParseFromConfig(const engine::Json* data) {
    if (!data || !data->is_object()) return;
    auto tags = data->find("gameTags");
    if (tags == data->end() || !tags->is_object()) return;
    try {
        if (auto names = tags->find("names"); names != tags->end()) {
            if (!names->is_string()) throw std::runtime_error("\"names\" is not a text");
            g_arrTagNames = engine::Array<std::string>(Bs_Tools::splitText(names->get<std::string>(), ','));
        }
        auto values = tags->find("value");
        if (values == tags->end()) return;
        // The new table replaces the old one before its entries are read. If an item throws, the
        // items before it stay and the rest are missing; the earlier table is not brought back.
        m_dicGameTag = std::make_shared<std::map<int32_t, std::shared_ptr<Bs_GameTagItem>>>();
        if (!values->is_array()) throw std::runtime_error("\"value\" is not an array");
        for (const engine::Json& e : *values) {
            if (!e.is_object()) throw std::runtime_error("a tag item is not an object");
            auto id = e.find("gameId");
            if (id == e.end()) throw std::runtime_error("missing key \"gameId\"");
            auto item = std::make_shared<Bs_GameTagItem>();
            int32_t gameId = static_cast<int32_t>(jsonConvert(*id, "int", false).asInt());
            if (auto name = e.find("name"); name != e.end()) item->g_strName = jsonConvert(*name, "string", false).asString();
            // Keys count from 1 and slots from 0, so "value1" fills slot 0 and "value5" slot 4.
            // All five must be present, or the parse ends at this item.
            for (int i = 0; i < MAX_TAGS; ++i) {
                std::string key = "value" + std::to_string(i + 1);
                auto v = e.find(key);
                if (v == e.end()) throw std::runtime_error("missing key \"" + key + "\"");
                item->g_arrTagValues[size_t(i)] = static_cast<int32_t>(jsonConvert(*v, "int", false).asInt());
            }
            // emplace does not overwrite, so the first item with an id stays and a second one ends
            // the parse.
            if (!m_dicGameTag->emplace(gameId, std::move(item)).second)
                throw std::runtime_error("game id " + std::to_string(gameId) + " given twice");
        }
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("===Bs_GameTag::ParseFromConfig===") + e.what());
    }
}

std::shared_ptr<Bs_GameTagItem> Bs_GameTag::GetGameTagItem(int32_t gameId) const {
    if (!m_dicGameTag) return nullptr;
    auto it = m_dicGameTag->find(gameId);
    return it == m_dicGameTag->end() ? nullptr : it->second;
}
