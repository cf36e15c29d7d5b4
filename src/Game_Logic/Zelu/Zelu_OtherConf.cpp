/*
 * Reads the map settings from a text asset or a plain string and answers which stage a level
 * number plays. Both entry points end in parse, which reads the counts first, because they size
 * the coordinate lists and the stage cycle. The groups are then flattened into one list that
 * stageOf indexes cyclically. Two stateless Bezier helpers complete the class.
 */
#include "Game_Logic/Zelu/Zelu_OtherConf.h"

#include <charconv>
#include <stdexcept>

#include "PexaBase5/ConfFileReader.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/Asset.h"

std::shared_ptr<Zelu_OtherConf> Zelu_OtherConf::parseGameConfig(const std::string& path) {
    auto conf = std::make_shared<Zelu_OtherConf>();
    conf->_parseGameConfig(path);
    return conf;
}

void Zelu_OtherConf::_parseGameConfig(const std::string& path) {
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(path));
    // The cast yields null for a null pointer as well as for an asset of another type, so both end
    // in this exception.
    if (!text) throw std::runtime_error("Zelu_OtherConf._parseGameConfig: no text asset at " + path);
    ConfFileReader reader;
    reader.Load(text->bytes().copy());
    parse(reader);
}

void Zelu_OtherConf::parseText(std::string_view text) {
    ConfFileReader reader;
    reader.LoadStr(text);
    parse(reader);
}

void Zelu_OtherConf::parse(const ConfFileReader& r) {
    m_fEnterGameDeley = r.GetFloat(MAIN, "ENTER_GAME_DELEY", 0);
    m_iBossStage = r.GetInt(MAIN, "BOSS_STAGE", 0);
    m_iMapPointNum = r.GetInt(MAIN, "POINT_NUM", 0);
    m_iPointXArr = ParseRateStrInfo(r.GetString(MAIN, "POINT_POS_X", ""), m_iMapPointNum, 0);
    m_iPointYArr = ParseRateStrInfo(r.GetString(MAIN, "POINT_POS_Y", ""), m_iMapPointNum, 0);
    m_iLoopCount = r.GetInt(MAIN, "LOOP_COUNT", 0);
    // Without this, parsing again with a smaller loop count would leave groups from the earlier
    // text in place.
    for (auto& g : m_iLevelGroup) g.clear();
    // Only full groups are read, at most 20. A loop count of 25 gives 2 groups, so entries 20 to
    // 24 of the flat list stay 0.
    const int groups = m_iLoopCount / kGroupSize < kGroupCount ? m_iLoopCount / kGroupSize : kGroupCount;
    for (int g = 0; g < groups; ++g)
        m_iLevelGroup[g] = ParseRateStrInfo(r.GetString(MAIN, "LOOP_LIST" + std::to_string(g + 1), ""), kGroupSize, 0);
    // Entries without a group (a partial last group, or past 20 groups) read 0.
    m_iLoopList.assign(m_iLoopCount > 0 ? m_iLoopCount : 0, 0);
    for (size_t i = 0; i < m_iLoopList.size(); ++i) {
        const size_t g = i / kGroupSize;
        // Groups that were not read are empty, so the second size test keeps the copy from
        // indexing into them.
        if (g < m_iLevelGroup.size() && i % kGroupSize < m_iLevelGroup[g].size())
            m_iLoopList[i] = m_iLevelGroup[g][i % kGroupSize];
    }
}

// The result has exactly the requested length, or none if that is negative. With length 5 and
// default 7, "3, x,5" gives 3, 0, 5, 7, 7. Empty text still counts as one unreadable part, so the
// first slot becomes 0 and the rest keep the default.
std::vector<int> Zelu_OtherConf::ParseRateStrInfo(std::string_view text, int length, int dfValue) {
    std::vector<int> out(length > 0 ? length : 0, dfValue);
    size_t slot = 0;
    size_t start = 0;
    while (slot < out.size() && start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view part = text.substr(start, comma - start);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t' || part.back() == '\r')) part.remove_suffix(1);
        int v = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // from_chars stops at the first character it cannot use and still reports success, so the
        // end check is what turns "12a" into 0 instead of 12.
        out[slot++] = (ec == std::errc() && end == part.data() + part.size() && !part.empty()) ? v : 0;
        if (comma == text.size()) break;
        start = comma + 1;
    }
    return out;
}

// Despite the name this is the quadratic curve over three points: at t = 0.5 the weights are 0.25,
// 0.5 and 0.25.
engine::Vector3 Zelu_OtherConf::CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                          engine::Vector3 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

engine::Vector3 Zelu_OtherConf::CalculateCubicBezier4Point(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                           engine::Vector3 p2, engine::Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

bool Zelu_OtherConf::valid() const {
    // Beyond 200 entries there are no groups left to fill the cycle, hence the upper bound.
    return m_iMapPointNum >= 1 && m_iLoopCount >= 1 && m_iLoopCount <= kGroupCount * kGroupSize;
}

int Zelu_OtherConf::stageOf(int level) const {
    if (m_iLoopList.empty()) return 0;
    const int L = static_cast<int>(m_iLoopList.size());
    // Adding L before the second remainder keeps the index from going negative. With L = 25,
    // levels 1 and 26 both map to index 0, and level 0 maps to 24.
    const int i = ((level - 1) % L + L) % L;
    return m_iLoopList[i];
}
