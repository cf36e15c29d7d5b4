/*
 * Turns config texts into game data and formats small texts for display. The ini-style parsers
 * load their text into one shared reader and then pull values by section and key, so the
 * ParesSection routines depend on what was loaded before them. A bad integer in a strict list
 * throws BadListPiece, which guarded turns into a log entry and a false result; whatever was
 * stored before that point stays. The number and time formatters at the end do not touch the
 * reader.
 */
#include "Game_Logic/QARV/Global/Config/QARV_StringUtil.h"

#include <algorithm>
#include <stdexcept>

#include "Game_Logic/QARV/Global/Config/Data/ConfigManager.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_GameExtraConfig.h"
#include "PexaBase5/LogManager.h"
#include "engine/text/NumberFormat.h"

namespace Common::Util {
namespace {

// Stays inside this source: guarded catches this type alone, and other exceptions pass through to
// the caller.
struct BadListPiece : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits without copying, so the views are valid only while the text behind value lives. Empty
// pieces are dropped: "1||2|" split at '|' gives "1" and "2".
std::vector<std::string_view> pieces(std::string_view value, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // Runs one step past the end so that the last piece is closed without a trailing separator.
    for (size_t i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value[i] != sep) continue;
        if (i > start) out.push_back(value.substr(start, i - start));
        start = i + 1;
    }
    return out;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again. from must not be empty, or the loop would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string braces(std::string text) {
    for (char& c : text) {
        if (c == '{') c = '[';
        if (c == '}') c = ']';
    }
    return text;
}

std::vector<std::string> stringPieces(std::string_view value) {
    std::vector<std::string> out;
    // Splitting comes first; then a written backslash and n become a real line break and curly
    // braces become square ones, so "{a}|b" gives "[a]" and "b".
    for (auto p : pieces(value, '|')) out.push_back(braces(replaceAll(std::string(p), "\\n", "\n")));
    return out;
}

// Throws BadListPiece at a piece that is no integer.
void strictInts(std::vector<int32_t>& out, std::string_view value) {
    for (auto p : pieces(value, '|')) {
        auto v = engine::parseInt32(p);
        // Pieces before the bad one are already in out: "1|x|3" leaves 1 there and throws at x.
        if (!v) throw BadListPiece("not an integer: " + std::string(p));
        out.push_back(*v);
    }
}

std::vector<int32_t> strictInts(std::string_view value) {
    std::vector<int32_t> out;
    strictInts(out, value);
    return out;
}

QARV_ConfFileReader& reader() { return QARV_StringUtil::m_pConfReader(); }

std::string str(const std::string& section, const std::string& key) { return reader().GetString(section, key, ""); }
int32_t num(const std::string& section, const std::string& key, int32_t fallback = 0) {
    return reader().GetInt(section, key, fallback);
}
std::vector<int32_t> ints(const std::string& section, const std::string& key) { return strictInts(str(section, key)); }
std::vector<std::string> strs(const std::string& section, const std::string& key) {
    return stringPieces(str(section, key));
}

template <class Fn>
bool guarded(const char* what, Fn fn) {
    try {
        fn();
        return true;
    } catch (const BadListPiece& e) {
        LogManager::getInst()->LogError(std::string(what) + ": " + e.what());
        return false;
    }
}

SpecialGunAttribute buildGun(int32_t type, const std::string& s) {
    SpecialGunAttribute g;
    g.m_iGunType = type;
    g.m_szName = str(s, "GUN_NAME");
    g.m_iGunStar = num(s, "GUN_STAR");
    g.m_listActiveSkill = ints(s, "GUN_ACTIVE_SKILL");
    g.m_listActiveSkillLevel = ints(s, "GUN_ACTIVE_SKILL_LEVEL");
    g.m_listPassiveSkill = ints(s, "GUN_PASSIVE_SKILL");
    g.m_listPassiveSkillLevel = ints(s, "GUN_PASSIVE_SKILL_LEVEL");
    g.m_iGunSkill = num(s, "GUN_SKILL");
    // The fallback of 1 makes a gun renewable unless its section says otherwise.
    g.m_bCanRenew = num(s, "CAN_RENEW", 1) == 1;
    g.m_listGunSkillTitles = strs(s, "GUN_SKILL_TITLES");
    g.m_listGunSkillUpgrades = ints(s, "GUN_SKILL_UPGRADE");
    g.m_listGunSkillTypes = ints(s, "GUN_SKILL_TYPE");
    g.m_listGunSkillDescribes = strs(s, "GUN_SKILL_DESCRIBES");
    // The number of value lists follows GUN_SKILL_TYPE: three types read GUN_SKILL_1_VALUES to
    // GUN_SKILL_3_VALUES. A missing key still adds an empty list, which keeps positions in step
    // with the types.
    for (size_t k = 1; k <= g.m_listGunSkillTypes.size(); ++k)
        g.m_listGunSkillValues.push_back(ints(s, "GUN_SKILL_" + std::to_string(k) + "_VALUES"));
    // Counted by titles rather than types, so the titles must be read before this loop. The key is
    // looked up exactly as spelled here.
    for (size_t k = 1; k <= g.m_listGunSkillTitles.size(); ++k)
        g.m_listGunSkillUpgradeDescribes.push_back(strs(s, "GUN_SKILL_" + std::to_string(k) + "_UPGEADE_DESCRIBES"));
    g.m_szGunSkillDetail = str(s, "GUN_SKILL_DETAIL");
    g.m_szGetWay = str(s, "GET_WAY");
    g.m_iUnknownNum = num(s, "UNKNOWN_NUM");
    g.m_szGunDes = str(s, "GUN_DES");
    // Kept whole, with only the line breaks converted; '|' and braces stay as written.
    g.m_szGunDetail = replaceAll(str(s, "GUN_DETAIL"), "\\n", "\n");
    g.m_iIsHasSpecialZhuanPan = num(s, "SPECIAL_ZHUANPAN");
    g.m_iIsHasSpecialGunBase = num(s, "SPECIAL_GUNBASE");
    g.m_iIsHasSpecialKuangbao = num(s, "SPECIAL_KUANGBAO");
    g.m_iIsHasSound = num(s, "SPECIAL_SOUND");
    // This flag and the three after it are on when the key is missing, unlike the SPECIAL_ flags
    // above.
    g.m_iIsBPUseGunTex = num(s, "NORMAL_TEXTURE", 1);
    g.m_iIsShopUseGunTex = num(s, "SHOP_TEXTURE", 1);
    g.m_iIsHasGunBg = num(s, "NORMAL_BG_TEX", 1);
    g.m_iIsChangeGunTex = num(s, "CHANGE_GUN_TEX", 1);
    g.m_iIsLuaGun = num(s, "LUA_GUN");
    g.m_iIsOldAssetBundleGun = num(s, "USE_BY_GUN_RESOURCE");
    g.m_iHasKuangBaoNet = num(s, "KUANGBAO_NET");
    g.m_iIsSkeletalGun = num(s, "SPINE_GUN");
    g.m_iGunShowState = num(s, "GUN_SHOW_TYPE", 2);
    g.m_listSkeletalGunMessage = strs(s, "SPINE_GUN_MEG");
    for (int i = 2; i <= 42; ++i) {
        const std::string key = "GUN_STATUS_" + std::to_string(i);
        const int32_t v = num(s, key, -1);
        // -1 stands for an absent key, so the map holds only the statuses that are set, and a
        // configured -1 counts as unset.
        if (v != -1) g.m_dicSpeGunStatus[key] = v;
    }
    return g;
}

WingAttribute buildWing(int32_t type, const std::string& s) {
    WingAttribute w;
    w.m_iWingType = type;
    // A wing is shown unless its section sets IS_SHOW to something other than 1.
    w.m_bShow = num(s, "IS_SHOW", 1) == 1;
    w.m_szName = str(s, "WING_NAME");
    w.m_bIsLuaAsset = num(s, "IS_LUA", 0) == 1;
    w.m_bCanRenew = num(s, "CAN_RENEW", 1) == 1;
    w.m_iWingSkill = num(s, "WING_SKILL");
    w.m_listWingSkillTitles = strs(s, "WING_SKILL_TITLES");
    w.m_listWingSkillUpgrades = ints(s, "WING_SKILL_UPGRADE");
    w.m_listWingSkillTypes = ints(s, "WING_SKILL_TYPE");
    w.m_listWingSkillDescribes = strs(s, "WING_SKILL_DESCRIBES");
    // Same scheme as in buildGun: value lists follow the types, upgrade texts follow the titles.
    for (size_t k = 1; k <= w.m_listWingSkillTypes.size(); ++k)
        w.m_listWingSkillValues.push_back(ints(s, "WING_SKILL_" + std::to_string(k) + "_VALUES"));
    for (size_t k = 1; k <= w.m_listWingSkillTitles.size(); ++k)
        w.m_listWingSkillUpgradeDescribes.push_back(strs(s, "WING_SKILL_" + std::to_string(k) + "_UPGEADE_DESCRIBES"));
    w.m_szWingDetail = str(s, "WING_DETAIL");
    w.m_szWingSkillDetail = str(s, "WING_SKILL_DETAIL");
    w.m_szGetWay = str(s, "GET_WAY");
    return w;
}

// A reload replaces earlier entries instead of failing on a repeated key.
void scoreLadders(std::map<int32_t, std::vector<std::vector<int32_t>>>& into, const char* head, int32_t step,
                  int32_t count) {
    for (int32_t n = 1; n <= count; ++n) {
        // The section number is the map key: with step 10, n = 3 reads section "score_30" and
        // stores under 30.
        const int32_t k = n * step;
        const std::string value = str(head + std::to_string(k), "scores");
        if (value.empty()) continue;
        std::vector<std::vector<int32_t>> ladder;
        // '_' separates the rows and '|' the numbers within one: "1|2_3|4" becomes the rows 1, 2
        // and 3, 4.
        for (auto part : pieces(value, '_')) ladder.push_back(strictInts(part));
        // Reached only once all rows have parsed, so a bad piece never stores half a ladder.
        into.insert_or_assign(k, std::move(ladder));
    }
}

}  // namespace

QARV_ConfFileReader& QARV_StringUtil::m_pConfReader() {
    // Built on first use, so it does not depend on the initialisation order of other statics.
    static QARV_ConfFileReader shared;
    return shared;
}

// Names must match exactly, including case. Tips are not dispatched here; parseTipsInfo has to be
// called directly.
bool QARV_StringUtil::parseStr(std::string_view fileName, std::string_view text) {
    if (fileName == "specialGunInfo") return parseGunInfo(text);
    if (fileName == "WingInfo") return parseWingInfo(text);
    if (fileName == "fairyDragonScoreInfo") return parseFairyDragonScoreInfo(text);
    if (fileName == "gameExtraConfig") return ParseGameExtraConfig(text);
    return true;
}

bool QARV_StringUtil::parseGunInfo(std::string_view text) {
    reader().LoadStr(text);
    auto& guns = ConfigManager::Instance().Data().m_listSpecialGunAttri;
    return guarded("specialGunInfo", [&] {
        for (const char* head : {"GUN_TYPE_", "GUN_TYPE_SPE_"}) {
            // All 200 numbers are tried under both heads, so gaps in the numbering do no harm.
            for (int i = 1; i <= 200; ++i) {
                const std::string section = head + std::to_string(i);
                const int32_t type = num(section, "GUN_TYPE_ID");
                // A missing section reads as type 0 and is skipped, as is type 1403.
                if (type > 0 && type != 1403) guns.push_back(buildGun(type, section));
            }
        }
    });
}

bool QARV_StringUtil::parseWingInfo(std::string_view text) {
    reader().LoadStr(text);
    auto& wings = ConfigManager::Instance().Data().m_listWingAttri;
    return guarded("WingInfo", [&] {
        for (int i = 1; i <= 100; ++i) {
            const std::string section = "WING_" + std::to_string(i);
            const int32_t type = num(section, "WING_ID");
            // Unlike the gun scan, this stops at the first gap: with WING_1, WING_2 and WING_4
            // present, only two wings load.
            if (type < 1) break;
            wings.push_back(buildWing(type, section));
        }
    });
}

bool QARV_StringUtil::parseFairyDragonScoreInfo(std::string_view text) {
    reader().LoadStr(text);
    auto& data = ConfigManager::Instance().Data();
    // Outside guarded because GetIntList does not go through the strict list routines and so never
    // throws BadListPiece.
    for (int i = 0; i < 3; ++i)
        data.m_listAllScores.push_back(reader().GetIntList("scores", "scores_" + std::to_string(i), '|'));
    return guarded("fairyDragonScoreInfo", [&] {
        // Covers keys 10 to 30000 in steps of 10; the next call covers 50 to 15000 in steps of 50.
        scoreLadders(data.m_dicAllScores, "score_", 10, 3000);
        scoreLadders(data.m_dicBrakScores, "brakScore_", 50, 300);
    });
}

void QARV_StringUtil::parseTipsInfo(std::string_view text) {
    reader().LoadStr(text);
    auto& tips = ConfigManager::Instance().Data().m_listTips;
    for (int i = 1; i <= 100; ++i) {
        std::string tip = str("load_tips", "tips_" + std::to_string(i));
        // Numbering must be continuous from tips_1, as the first empty tip ends the list.
        if (tip.empty()) break;
        tips.push_back(std::move(tip));
    }
}

bool QARV_StringUtil::ParseGameExtraConfig(std::string_view text) {
    std::string error;
    auto config = QARV_GameExtraConfig::FromJson(text, &error);
    // On an error the parsed object is dropped before Init, so the configuration in use is not
    // replaced.
    if (!error.empty()) {
        LogManager::getInst()->LogError("gameExtraConfig: " + error);
        return false;
    }
    QARV_GameExtraConfig::Init(std::move(config));
    return true;
}

void QARV_StringUtil::ParesSection(std::vector<std::string>& list, std::string_view section, std::string_view key) {
    for (auto& s : stringPieces(reader().GetString(section, key, ""))) list.push_back(std::move(s));
}

bool QARV_StringUtil::ParesSection(std::vector<int32_t>& list, std::string_view section, std::string_view key) {
    // Appends to list; on failure the integers read before the bad piece remain in it.
    return guarded("ParesSection", [&] { strictInts(list, reader().GetString(section, key, "")); });
}

std::vector<int32_t> QARV_StringUtil::ParesSection(std::string_view section, std::string_view key) {
    std::vector<int32_t> list;
    // Drops the partial result, so the caller gets an empty list for a bad value as well as for a
    // missing key; only the log tells them apart.
    if (!ParesSection(list, section, key)) list.clear();
    return list;
}

bool QARV_StringUtil::ParesSection1(std::vector<int32_t>& list, std::string_view value) {
    return guarded("ParesSection1", [&] { strictInts(list, value); });
}

std::vector<std::string> QARV_StringUtil::ParesSectionStr(std::string_view section, std::string_view key) {
    return stringPieces(reader().GetString(section, key, ""));
}

// Joins keyHead_0 to keyHead_9 with line breaks, ending at the first empty value. text is
// overwritten, and becomes empty if keyHead_0 is missing.
void QARV_StringUtil::ParesSectionPassage(std::string& text, std::string_view section, std::string_view keyHead) {
    std::string joined;
    for (int i = 0; i <= 9; ++i) {
        std::string value = reader().GetString(section, std::string(keyHead) + "_" + std::to_string(i), "");
        if (value.empty()) break;
        if (i > 0) joined += '\n';
        joined += value;
    }
    text = braces(std::move(joined));
}

std::string QARV_StringUtil::getTimeStr(int32_t start, int32_t end) {
    // An end not later than the start falls on the next day: 22 and 6 give "22:00-次日6:00", and
    // equal hours are marked the same way.
    return intToTime(start) + "-" + (start >= end ? "次日" : "") + intToTime(end);
}

std::string QARV_StringUtil::secondToStr(int32_t seconds) {
    auto two = [](int32_t v) { return engine::formatNumber(v, "D2"); };
    // Hours do not wrap at a day: 3725 gives "01:02:05" and 90000 gives "25:00:00".
    return two(seconds / 3600) + ":" + two(seconds % 3600 / 60) + ":" + two(seconds % 60);
}

std::string QARV_StringUtil::getSizeFullOfZero(int32_t number, int32_t size) {
    std::string text = std::to_string(number);
    // Pads but never cuts: 7 at size 3 gives "007", while 1234 at size 3 stays whole.
    if (size > 0 && text.size() < static_cast<size_t>(size)) text.insert(0, static_cast<size_t>(size) - text.size(), '0');
    return text;
}

std::string QARV_StringUtil::getCNNum(int32_t n) {
    if (n > 10) return "暂未写超过10的";
    return n >= 1 ? CN_NUM[static_cast<size_t>(n - 1)] : std::string();
}

std::string QARV_StringUtil::getMatch(int32_t i) {
    // Counts from 1; outside 1 to 3 the result is empty.
    return i >= 1 && i <= 3 ? MATCH[static_cast<size_t>(i - 1)] : std::string();
}

std::string QARV_StringUtil::ArrayToStr(const std::vector<int32_t>& list) {
    std::string out;
    // Leaves a separator at the end, as in "1|2|", which the list routines here accept because
    // pieces drops the empty last piece.
    for (int32_t v : list) out += std::to_string(v) + "|";
    return out;
}

std::string QARV_StringUtil::ArrayToStr(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& v : list) out += v + "|";
    return out;
}

std::string QARV_StringUtil::ReduceSurplus(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\0') out += c;
    return out;
}

std::string QARV_StringUtil::deleteDes(std::string_view text) {
    auto parts = pieces(text, '\n');
    // A single piece may mean that the text breaks its lines with carriage returns alone, so it is
    // split again on those.
    if (parts.size() == 1) parts = pieces(text, '\r');
    std::string out;
    for (auto part : parts) {
        std::string line;
        for (char c : part)
            if (c != '\r' && c != '\n') line += c;
        // Only a '#' in the first column marks a line for removal; after leading spaces it is
        // kept. Kept lines all end in "\r\n".
        if (!line.empty() && line.front() == '#') continue;
        out += line + "\r\n";
    }
    return out;
}

std::string QARV_StringUtil::CutString(std::string_view text, int32_t byteLength) {
    // Empty input returns without the closing U+0000 that other input gets.
    if (text.empty()) return {};
    size_t used = 0;
    while (used < text.size()) {
        const auto lead = static_cast<uint8_t>(text[used]);
        // The lead byte gives the character's length. A four-byte lead or a stray continuation
        // byte gives 0, which ends the text there.
        const size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
        // A negative limit is raised to 0 before the cast, which would otherwise make it huge.
        // With limit 3, "a中" keeps only "a", since both need 4 bytes.
        if (n == 0 || used + n > text.size() || used + n > static_cast<size_t>(std::max(byteLength, 0))) break;
        used += n;
    }
    std::string out(text.substr(0, used));
    out += '\0';
    return out;
}

std::string QARV_StringUtil::Long2Str(int64_t number, bool forceCn, bool bUsePoint) {
    constexpr int64_t yi = 100000000, wan = 10000;
    auto trimZeros = [](int64_t v) {
        std::string s = std::to_string(v);
        while (!s.empty() && s.back() == '0') s.pop_back();
        return s;
    };
    // Must come first: 0 is a multiple of every unit and would otherwise come out as "0亿".
    if (number < 1) return "0";
    // Tested before 万 because multiples of 亿 are also multiples of 万: 200000000 gives "2亿", not
    // "20000万". forceCn cuts the remainder off, so 250000000 also gives "2亿".
    if (number % yi == 0 || (forceCn && number > 99999999)) return std::to_string(number / yi) + "亿";
    if (number > yi && bUsePoint) return std::to_string(number / yi) + "." + trimZeros(number % yi) + "亿";
    if (number % wan == 0 || (forceCn && number > 9999)) return std::to_string(number / wan) + "万";
    if (number < 10001 || !bUsePoint) return std::to_string(number);
    return std::to_string(number / wan) + "." + trimZeros(number % wan) + "万";
}

}  // namespace Common::Util
