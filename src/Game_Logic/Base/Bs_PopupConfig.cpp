#include "Game_Logic/Base/Bs_PopupConfig.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/HallJson.h"
#include "engine/core/Log.h"

namespace {

const engine::Json& member(const engine::Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) throw std::runtime_error(std::string("missing key \"") + key + "\"");
    return *it;
}

int32_t int32Of(const engine::Json& node, const char* key) {
    if (!node.is_number_integer()) throw std::runtime_error(std::string("key \"") + key + "\": expected an integer");
    return static_cast<int32_t>(jsonConvert(node, "int", false).asInt());
}

std::string textOf(const engine::Json& node, const char* key) {
    if (!node.is_string()) throw std::runtime_error(std::string("key \"") + key + "\": expected a text");
    return node.get<std::string>();
}

engine::Array<int32_t> intsOf(const engine::Json& node, const char* key) {
    return engine::Array<int32_t>(Bs_Tools::parseIntAry(textOf(node, key), ','));
}

}  // namespace

void Bs_PopupGroupItem::SortByPriority() {
    size_t n = m_arrPriority.size();
    if (n < 2 || m_arrPopupId.size() != n) return;
    std::vector<int32_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int32_t a, int32_t b) { return m_arrPriority[size_t(a)] > m_arrPriority[size_t(b)]; });
    ReorderArrayByIndices(m_arrPopupId, order);
    ReorderArrayByIndices(m_arrPriority, order);
    ReorderArrayByIndices(m_arrMaxDailyCount, order);
    ReorderArrayByIndices(m_arrCooldownDays, order);
    ReorderArrayByIndices(m_arrDayInterval, order);
}

void Bs_PopupGroupItem::ReorderArrayByIndices(engine::Array<int32_t>& array, const std::vector<int32_t>& indices) {
    if (array.size() != indices.size()) return;
    std::vector<int32_t> out;
    out.reserve(indices.size());
    for (int32_t i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= array.size()) return;
        out.push_back(array[static_cast<size_t>(i)]);
    }
    array = engine::Array<int32_t>(std::move(out));
}

void Bs_PopupConfig::InitPopupIndexConf(const engine::Json& data, PopupIndexList& lst) {
    lst.clear();
    if (!data.is_array()) throw std::runtime_error("popup index list: expected an array");
    for (const engine::Json& e : data) {
        if (!e.is_object()) throw std::runtime_error("popup index item: expected an object");
        auto item = std::make_shared<Bs_PopupIndexItem>();
        item->m_iGroupId = int32Of(member(e, "groupId"), "groupId");
        item->m_iMaxShowNum = int32Of(member(e, "maxShow"), "maxShow");
        lst.push_back(std::move(item));
    }
}

void Bs_PopupConfig::initFromConfig(const engine::Json* data) {
    if (!data) {
        ENGINE_LOG_ERROR("Bs_PopupConfig.initFromConfig: data is null");
        return;
    }
    try {
        const engine::Json& d = *data;
        if (!d.is_object()) throw std::runtime_error("popupConfig: expected an object");
        if (auto it = d.find("newbieConfig"); it != d.end()) {
            auto v = Bs_Tools::parseIntAry(textOf(*it, "newbieConfig"), ',');
            if (v.size() >= 2) {
                s_iNewbieMaxLevel = v[0];
                s_iNewbieMaxRegDay = v[1];
            }
        }
        s_iReturnConfig = int32Of(member(d, "returnConfig"), "returnConfig");
        if (auto it = d.find("ignoreWindow"); it != d.end()) {
            s_arrIgnoreWindow = intsOf(*it, "ignoreWindow");
            s_bHasIgnoreWindow = true;
        }
        s_iLoginMaxPop = int32Of(member(d, "loginMaxPop"), "loginMaxPop");
        s_iBackMaxPop = int32Of(member(d, "backMaxPop"), "backMaxPop");
        s_iBackPlayerDay = int32Of(member(d, "backPlayerDay"), "backPlayerDay");
        const std::pair<const char*, PopupIndexList*> lists[] = {
            {"backPopupIndex", &s_lstBackPopupIndex},
            {"newbieLoginPopupIndex", &s_lstNewbieLoginPopupIndex},
            {"returnLoginPopupIndex", &s_lstReturnLoginPopupIndex},
            {"normalLoginPopupIndex", &s_lstNormalLoginPopupIndex},
        };
        for (const auto& [key, list] : lists)
            if (auto it = d.find(key); it != d.end()) InitPopupIndexConf(*it, *list);
        if (auto it = d.find("popupFrameGroups"); it != d.end()) {
            if (!it->is_array()) throw std::runtime_error("popupFrameGroups: expected an array");
            for (const engine::Json& g : *it) {
                if (!g.is_object()) throw std::runtime_error("popup group: expected an object");
                auto group = std::make_shared<Bs_PopupGroupItem>();
                group->m_arrPopupId = intsOf(member(g, "popupId"), "popupId");
                group->m_arrPriority = intsOf(member(g, "priority"), "priority");
                group->m_arrMaxDailyCount = intsOf(member(g, "maxDailyCount"), "maxDailyCount");
                group->m_arrCooldownDays = intsOf(member(g, "cooldownDays"), "cooldownDays");
                group->m_arrDayInterval = intsOf(member(g, "dayInterval"), "dayInterval");
                group->SortByPriority();
                s_lstPopupGroups.push_back(std::move(group));
            }
        }
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("Bs_PopupConfig.initFromConfig: {}", e.what());
    }
}

void Bs_PopupConfig::reset() {
    s_iNewbieMaxLevel = s_iNewbieMaxRegDay = s_iReturnConfig = 0;
    s_arrIgnoreWindow = {};
    s_bHasIgnoreWindow = false;
    s_iLoginMaxPop = s_iBackMaxPop = s_iBackPlayerDay = 0;
    s_lstBackPopupIndex.clear();
    s_lstNewbieLoginPopupIndex.clear();
    s_lstReturnLoginPopupIndex.clear();
    s_lstNormalLoginPopupIndex.clear();
    s_lstPopupGroups = {};
}
