/*
 * Flattens the experience rows into one list of steps and a running sum, then finds a player's
 * level by searching the sums. initFromConfig has to run first; until then getLevelByExp2 reports
 * its defaults.
 */
#include "Game_Logic/Base/Bs_LevelConfig.h"

#include <stdexcept>

#include "Game_Logic/Base/Bs_Tools.h"

void Bs_LevelConfig::initFromConfig(const engine::Json& data) {
    if (!data.is_array()) throw std::runtime_error("exp: expected an array");
    size_t rows = data.size();
    int64_t m = static_cast<int64_t>(rows) * 10;
    engine::Array<int64_t> e(static_cast<size_t>(m));
    engine::Array<int64_t> t(static_cast<size_t>(m));
    size_t k = 0;
    int64_t sum = 0;
    for (const engine::Json& row : data) {
        if (!row.is_string()) throw std::runtime_error("exp: an element is not a text");
        for (int64_t value : Bs_Tools::parseLongAry(row.get<std::string>(), ',')) {
            if (k >= e.size()) throw std::runtime_error("exp: more than 10 values per element");
            // The limits are tested by subtraction before adding, because the sum itself would
            // already overflow, which is undefined for signed integers.
            if ((value > 0 && sum > INT64_MAX - value) || (value < 0 && sum < INT64_MIN - value))
                throw std::runtime_error("exp: total experience overflows");
            e[k] = value;
            sum += value;
            t[k] = sum;
            ++k;
        }
    }
    // The shared tables change only after the whole input has passed, so a throw leaves the
    // earlier ones in use.
    m_iMaxLevel = m;
    level_exp = e;
    m_iLevelTotalExps = t;
}

Bs_LevelConfig::LevelInfo Bs_LevelConfig::getLevelByExp2(int64_t total) {
    LevelInfo out;
    const size_t m = m_iLevelTotalExps.size();
    // Without rows there is no level to read: level 1, nothing gained.
    if (m == 0 || level_exp.size() != m) return out;
    const auto& t = m_iLevelTotalExps;
    const auto& e = level_exp;
    if (total < t[m - 1]) {
        size_t level = m - 1;
        // With sums 0, 100, 300 at the start and total 150, the first larger sum is at index 2:
        // level 2, 50 gained of 200, ratio 0.25.
        for (size_t j = 1; j < m; ++j) {
            if (t[j] > total) {
                level = j;
                break;
            }
        }
        out.level = static_cast<int64_t>(level);
        out.iExp = total - t[level - 1];
        out.iUpExp = e[level];
    } else {
        int64_t r = total - t[m - 1];
        int64_t s = e[m - 1];
        // Past the table the last step repeats: with 10 entries, a last step of 500 and 1200 to
        // spare, the level is 12 with 200 gained. A zero step would divide by zero.
        if (s == 0) {
            out.level = static_cast<int64_t>(m);
            out.iExp = r;
        } else {
            out.level = static_cast<int64_t>(m) + r / s;
            out.iExp = r % s;
        }
        out.iUpExp = s;
    }
    if (out.iUpExp == 0) {
        out.fRatio = 1.0f;
    } else {
        float ratio = static_cast<float>(out.iExp) / static_cast<float>(out.iUpExp);
        out.fRatio = ratio > 1.0f ? 1.0f : ratio;
    }
    return out;
}
