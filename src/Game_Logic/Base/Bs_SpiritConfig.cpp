/*
 * Keeps the promotion items and their sales period in one shared object, made on the first getInst
 * call. initFromConfig and SetSalesPromotionTime fill the two parts independently and throw on bad
 * input, leaving the part they fill as it was. getSpiritConfigItem and isInActiveTime then answer
 * from what is stored.
 */
#include "Game_Logic/Base/Bs_SpiritConfig.h"

#include <stdexcept>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/HallJson.h"

namespace {

int64_t int64Of(const engine::Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) throw std::runtime_error(std::string("spirit item: missing key \"") + key + "\"");
    return jsonConvert(*it, "long", false).asInt();
}

}  // namespace

Bs_SpiritConfig* Bs_SpiritConfig::getInst() {
    if (!g_pSpiritConfig) g_pSpiritConfig = std::make_shared<Bs_SpiritConfig>();
    return g_pSpiritConfig.get();
}

void Bs_SpiritConfig::initFromConfig(const engine::Json& data) {
    if (!data.is_object()) throw std::runtime_error("spirit configuration: expected an object");
    auto items = data.find("items");
    if (items == data.end() || !items->is_array()) throw std::runtime_error("spirit configuration: \"items\" array missing");
    // Items are gathered in a local list, so an exception at any of them keeps the earlier table
    // whole.
    std::vector<std::shared_ptr<Bs_SpiritConfigItem>> list;
    for (const engine::Json& e : *items) {
        if (!e.is_object()) throw std::runtime_error("spirit item: expected an object");
        auto item = std::make_shared<Bs_SpiritConfigItem>();
        auto id = e.find("id");
        if (id == e.end()) throw std::runtime_error("spirit item: missing key \"id\"");
        item->id = static_cast<int32_t>(jsonConvert(*id, "int", false).asInt());
        item->gold = int64Of(e, "gold");
        item->price_o = int64Of(e, "price_o");
        item->price = int64Of(e, "price");
        item->point = int64Of(e, "point");
        item->spAdd = int64Of(e, "spAdd");
        item->tab = int64Of(e, "tab");
        list.push_back(std::move(item));
    }
    m_listSpiritConfig = std::move(list);
}

std::shared_ptr<Bs_SpiritConfigItem> Bs_SpiritConfig::getSpiritConfigItem(int32_t id) const {
    // A linear search in which the first of several equal ids wins. The returned pointer keeps its
    // item alive even after the table is replaced.
    for (const auto& item : m_listSpiritConfig)
        if (item->id == id) return item;
    return nullptr;
}

void Bs_SpiritConfig::SetSalesPromotionTime(const std::string& start, const std::string& end) {
    auto s = engine::DateTime::parseExact(start, "yyyy-MM-dd HH:mm:ss");
    auto e = engine::DateTime::parseExact(end, "yyyy-MM-dd HH:mm:ss");
    // Both texts are parsed before either is stored, so a bad end does not leave a new start
    // behind.
    if (!s) throw std::invalid_argument("promotion start: " + s.error());
    if (!e) throw std::invalid_argument("promotion end: " + e.error());
    m_spStart = *s;
    m_spEnd = *e;
}

bool Bs_SpiritConfig::isInActiveTime() const {
    int64_t now = Bs_GlobalData::current()->getServerTime().ticks();
    // Equal start and end give a period that is never active.
    return now >= m_spStart.ticks() && now < m_spEnd.ticks();
}
