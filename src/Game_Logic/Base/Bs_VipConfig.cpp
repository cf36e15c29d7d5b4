#include "Game_Logic/Base/Bs_VipConfig.h"

#include <stdexcept>

#include "Game_Logic/Base/Bs_Tools.h"

namespace {

constexpr int kLevels = 6;  // levels 0 to 5

std::string textOf(const engine::Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string())
        throw std::runtime_error(std::string("vip configuration: text \"") + key + "\" missing");
    return it->get<std::string>();
}

std::vector<int64_t> perLevel(const std::string& text, const char* what) {
    std::vector<int64_t> v = Bs_Tools::parseLongAry(text, ',');
    if (v.size() < kLevels) throw std::runtime_error(std::string("vip configuration: ") + what + " has fewer than 6 values");
    return v;
}

int64_t times10k(int64_t v) {
    int64_t out = 0;
    if (__builtin_mul_overflow(v, int64_t(10000), &out)) throw std::runtime_error("vip configuration: value too large");
    return out;
}

int64_t diff(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_sub_overflow(a, b, &out)) throw std::runtime_error("vip configuration: value too large");
    return out;
}

float ratioOf(int64_t current, int64_t step) {
    if (step == 0) return 1.0f;
    float r = static_cast<float>(current) / static_cast<float>(step);
    return r > 1.0f ? 1.0f : r;
}

}  // namespace

Bs_VipConfig* Bs_VipConfig::getInst() {
    if (!g_pVipConfig) g_pVipConfig = std::make_shared<Bs_VipConfig>();
    return g_pVipConfig.get();
}

void Bs_VipConfig::initFromConfig(const engine::Json& data) {
    if (!data.is_object()) throw std::runtime_error("vip configuration: expected an object");
    std::vector<std::string> names = Bs_Tools::splitText(textOf(data, "names"), ',');
    std::vector<int32_t> basic = Bs_Tools::parseIntAry(textOf(data, "basic"), ',');
    if (basic.size() < 3) throw std::runtime_error("vip configuration: \"basic\" needs three values");
    std::vector<int64_t> count = perLevel(textOf(data, "count"), "\"count\"");
    auto detail = data.find("detail");
    if (detail == data.end() || !detail->is_array() || detail->size() < 6)
        throw std::runtime_error("vip configuration: \"detail\" needs six texts");
    std::vector<std::vector<int64_t>> rows;
    for (size_t i = 0; i < 6; ++i) {
        const engine::Json& row = (*detail)[i];
        if (!row.is_string()) throw std::runtime_error("vip configuration: \"detail\" element is not a text");
        rows.push_back(perLevel(row.get<std::string>(), "\"detail\" element"));
    }
    std::vector<std::shared_ptr<Bs_VipConfigItem>> list;
    for (int level = 0; level < kLevels; ++level) {
        auto item = std::make_shared<Bs_VipConfigItem>();
        size_t l = static_cast<size_t>(level);
        item->vip = level;
        item->sName = l < names.size() ? names[l] : std::string();
        item->pointFuzhi = rows[0][l];
        item->pointBet = times10k(rows[1][l]);
        item->freeMy = rows[2][l];
        item->keepMinute = rows[3][l];
        item->gtCount = rows[4][l];
        item->gtMy = times10k(rows[5][l]);
        item->freeCount = count[l];
        list.push_back(std::move(item));
    }
    for (int level = 0; level + 1 < kLevels; ++level) {
        auto& cur = *list[size_t(level)];
        const auto& next = *list[size_t(level) + 1];
        cur.pointBetInc = diff(next.pointBet, cur.pointBet);
        cur.pointFuzhiInc = diff(next.pointFuzhi, cur.pointFuzhi);
    }
    m_iMaxVip = 5;
    s_iBasicVip = basic[0];
    s_iKeepDif = basic[1];
    s_iKeepPoint = basic[2];
    m_listVipConfig = std::move(list);
}

Bs_VipConfig::VipProgress32 Bs_VipConfig::getVipByPoint2(int64_t points) const {
    VipProgress32 out;
    if (m_listVipConfig.empty()) {
        out.ratio = 1.0f;
        return out;
    }
    size_t level = 0;
    for (size_t l = m_listVipConfig.size(); l-- > 0;) {
        int64_t need = m_listVipConfig[l]->pointFuzhi;
        if (need != 0 && need <= points) {
            level = l;
            break;
        }
    }
    const auto& item = *m_listVipConfig[level];
    out.level = static_cast<int32_t>(level);
    // 32-bit outputs as the scripts expect them; wider values wrap.
    out.current = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(points) - static_cast<uint64_t>(item.pointFuzhi)));
    out.step = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(item.pointFuzhiInc)));
    out.ratio = ratioOf(out.current, out.step);
    return out;
}

Bs_VipConfig::VipProgress64 Bs_VipConfig::getVipByBet2(int64_t bet) const {
    VipProgress64 out;
    if (m_listVipConfig.empty()) {
        out.ratio = 1.0f;
        return out;
    }
    size_t level = 0;
    for (size_t l = m_listVipConfig.size(); l-- > 0;) {
        int64_t need = m_listVipConfig[l]->pointBet;
        if (need != 0 && need <= bet) {
            level = l;
            break;
        }
    }
    const auto& item = *m_listVipConfig[level];
    out.level = static_cast<int32_t>(level);
    out.current = static_cast<int64_t>(static_cast<uint64_t>(bet) - static_cast<uint64_t>(item.pointBet));
    out.step = item.pointBetInc;
    out.ratio = ratioOf(out.current, out.step);
    return out;
}

int32_t Bs_VipConfig::getVipLevel(int64_t points, int64_t bet) const {
    return std::max(getVipByPoint(points), getVipByBet(bet));
}

int32_t Bs_VipConfig::getMinVip(int32_t highestLevel) const {
    if (s_iKeepDif < 1) return s_iBasicVip;
    int64_t kept = int64_t(highestLevel) - s_iKeepDif;
    return kept < s_iBasicVip ? s_iBasicVip : static_cast<int32_t>(kept);
}

std::shared_ptr<Bs_VipConfigItem> Bs_VipConfig::getByVipLevel(int32_t level) const {
    if (level < 0 || level > m_iMaxVip || static_cast<size_t>(level) >= m_listVipConfig.size()) return nullptr;
    return m_listVipConfig[static_cast<size_t>(level)];
}

std::string Bs_VipConfig::getVipName(int32_t level) const {
    auto item = getByVipLevel(level);
    return item ? item->sName : std::string();
}
