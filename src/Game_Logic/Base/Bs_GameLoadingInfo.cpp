/*
 * Turns a game's localized JSON text into a loading-screen layout and caches it by game id.
 * GetGameLoadingItem answers from the cache or calls ParseFromConfig and looks again. Two maps
 * work together: m_dicGameInfo holds only layouts that parsed in full, and m_dicGameInfoLoaded
 * holds the outcome of the last attempt, where false blocks further tries. The helpers throw on a
 * bad layout and ParseFromConfig catches, so the caller just gets null.
 */
#include "Game_Logic/Base/Bs_GameLoadingInfo.h"

#include <charconv>
#include <stdexcept>

#include "PexaBase5/LocalizationHelper.h"
#include "engine/core/HtmlColor.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/StringUtils.h"

namespace {

constexpr const char* kGetTag = "===Bs_GameLoadingInfo::GetGameLoadingItem===";
constexpr const char* kParseTag = "===Bs_GameLoadingInfo::ParseFromConfig===";

LogManager& logs() { return *LogManager::getInst(); }

// The reference points into obj, so it is good only while the parsed document lives.
const engine::Json& member(const engine::Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) throw std::runtime_error(std::string("missing member \"") + key + "\"");
    return *it;
}

const engine::Json& element(const engine::Json& array, size_t i, const char* key) {
    if (!array.is_array() || i >= array.size())
        throw std::runtime_error(std::string("\"") + key + "\" has too few elements");
    return array[i];
}

// Reads two neighbouring elements starting at first. With anchorMinAndMax as [0.1, 0.2, 0.9, 0.8],
// first 0 gives the minimum (0.1, 0.2) and first 2 the maximum (0.9, 0.8).
engine::Vector2 vec2(const engine::Json& obj, const char* key, size_t first = 0) {
    const engine::Json& a = member(obj, key);
    return {Bs_GameLoadingInfo::ConvertJsonToFloat(element(a, first, key)),
            Bs_GameLoadingInfo::ConvertJsonToFloat(element(a, first + 1, key))};
}

int32_t int32Of(const engine::Json& obj, const char* key) {
    const engine::Json& v = member(obj, key);
    // Stricter than ConvertJsonToFloat: 20.0 and "20" are refused here, and 2147483648 fails the
    // range check below instead of wrapping.
    if (!v.is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
    int64_t n = v.is_number_unsigned() ? static_cast<int64_t>(v.get<uint64_t>()) : v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) throw std::runtime_error(std::string("\"") + key + "\" out of range");
    return static_cast<int32_t>(n);
}

// A missing key or a value that is not a string fails the whole layout, but a string that is no
// valid colour just leaves out at its default.
void colorOf(const engine::Json& obj, const char* key, engine::Color& out) {
    const engine::Json& v = member(obj, key);
    if (!v.is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a text");
    if (auto c = engine::parseHtmlColor(v.get<std::string>())) out = *c;
}

const char* kindName(const engine::Json& v) {
    if (v.is_boolean()) return "Boolean";
    if (v.is_object()) return "Object";
    if (v.is_array()) return "Array";
    return "None";
}

}  // namespace

// m_sGameInfo keeps ownership; callers get a plain pointer they must not delete.
Bs_GameLoadingInfo* Bs_GameLoadingInfo::GetInst() {
    if (!m_sGameInfo) m_sGameInfo = std::make_shared<Bs_GameLoadingInfo>();
    return m_sGameInfo.get();
}

std::shared_ptr<Bs_GameLoadingItem> Bs_GameLoadingInfo::GetGameLoadingItem(int32_t gameId) {
    if (gameId <= 0) return nullptr;
    if (!m_dicGameInfo) {
        m_dicGameInfo = std::make_shared<std::map<int32_t, std::shared_ptr<Bs_GameLoadingItem>>>();
        logs().Log(kGetTag + std::to_string(gameId) + " init!!!");
    }
    // Only a stored false stops here. An id with no entry has not been tried yet and goes on to
    // the lookup and the parse.
    if (auto it = m_dicGameInfoLoaded.find(gameId); it != m_dicGameInfoLoaded.end() && !it->second) {
        logs().Log(kGetTag + std::to_string(gameId) + " not loaded success!!!");
        return nullptr;
    }
    auto it = m_dicGameInfo->find(gameId);
    if (it == m_dicGameInfo->end()) {
        ParseFromConfig(gameId);
        // ParseFromConfig returns nothing and adds no entry on failure, so a second lookup tells
        // whether it worked.
        it = m_dicGameInfo->find(gameId);
        if (it == m_dicGameInfo->end()) return nullptr;
    }
    return it->second;
}

void Bs_GameLoadingInfo::ParseFromConfig(int32_t gameId) {
    if (!m_dicGameInfo) m_dicGameInfo = std::make_shared<std::map<int32_t, std::shared_ptr<Bs_GameLoadingItem>>>();
    const std::string key = kKeyPrefix + std::to_string(gameId);
    const std::string text = LocalizationHelper::GetTip(key);
    if (text.empty()) {
        m_dicGameInfoLoaded[gameId] = false;
        logs().Log(kParseTag + key + " not found!!!");
        return;
    }
    auto json = engine::parseJson(text);
    if (!json || json->is_null()) {
        m_dicGameInfoLoaded[gameId] = false;
        logs().Log(kParseTag + text + " parse error!!!");
        return;
    }
    try {
        const engine::Json& d = *json;
        if (!d.is_object()) throw std::runtime_error("the layout is not an object");
        // The item stays local until every field has been read. An exception halfway discards it,
        // so no half-filled layout reaches the map.
        auto item = std::make_shared<Bs_GameLoadingItem>();
        item->g_vecGameNamePosition = vec2(d, "gameNamePos");
        item->g_vecAnchorMin = vec2(d, "anchorMinAndMax", 0);
        item->g_vecAnchorMax = vec2(d, "anchorMinAndMax", 2);
        item->g_vecAnchoredPosition = vec2(d, "anchoredPos");
        item->g_iFontSize = int32Of(d, "fontSize");
        item->g_fLineSpacing = ConvertJsonToFloat(member(d, "lineSpacing"));
        colorOf(d, "color", item->g_colorTips);
        const engine::Json& outline = member(d, "showOutline");
        if (!outline.is_boolean()) throw std::runtime_error("\"showOutline\" is not a boolean");
        item->g_bShowOutline = outline.get<bool>();
        colorOf(d, "colorOutline", item->g_colorTipsOutline);
        item->g_iSpotCount = int32Of(d, "spotCount");
        item->g_vecSpotAnchoredPosition = vec2(d, "spotAnchoredPos");
        const engine::Json& offsets = member(d, "spotOffsetY");
        // spotCount decides how many offsets are read: with 3, a list of two throws at index 2,
        // and a fourth entry is ignored. With 0 nothing is read, yet the spotOffsetY key must
        // still exist.
        for (int32_t i = 0; i < item->g_iSpotCount; ++i)
            item->g_lstSpotOffsetY.push_back(ConvertJsonToFloat(element(offsets, static_cast<size_t>(i), "spotOffsetY")));
        item->g_fBgOffsetX = ConvertJsonToFloat(member(d, "bgOffsetX"));
        (*m_dicGameInfo)[gameId] = item;
        m_dicGameInfoLoaded[gameId] = true;
        logs().Log(kParseTag + text + " loaded!!!");
    } catch (const std::exception& e) {
        // Also hides a layout cached by an earlier successful parse, since GetGameLoadingItem
        // tests this flag before it looks in the map.
        m_dicGameInfoLoaded[gameId] = false;
        logs().LogError(std::string(kParseTag) + "error:" + e.what());
    }
}

// Forgets failures as well as layouts, so the next request for any game reads its text again.
// Items already handed out live on through their shared pointers.
void Bs_GameLoadingInfo::ClearGameInfo() {
    if (m_dicGameInfo) {
        m_dicGameInfo.reset();
        logs().Log("===Bs_GameLoadingInfo::ClearGameInfo===");
    }
    m_dicGameInfoLoaded.clear();
    logs().Log("===Bs_GameLoadingInfo::ClearGameInfoLoaded===");
}

float Bs_GameLoadingInfo::ConvertJsonToFloat(const engine::Json& value) {
    if (value.is_number_integer()) {
        uint64_t bits = value.is_number_unsigned() ? value.get<uint64_t>() : static_cast<uint64_t>(value.get<int64_t>());
        // Integers pass through a signed 32-bit value first, so 4294967295 becomes -1.0.
        return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(bits)));
    }
    if (value.is_number_float()) return static_cast<float>(value.get<double>());
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        std::string_view t = StringUtils::Trim(text);
        float f = 0;
        // The number must fill the whole trimmed text: " 1.5 " gives 1.5, while "1.5px" stops
        // before the p and throws. from_chars ignores the locale, so the decimal sign is a point,
        // and it takes no leading plus.
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), f);
        if (t.empty() || ec != std::errc() || p != t.data() + t.size())
            throw std::runtime_error("===Bs_GameLoadingInfo::ConvertJsonToFloat===can not parse string '" + text +
                                     "' to float");
        return f;
    }
    throw std::runtime_error(std::string("===Bs_GameLoadingInfo::ConvertJsonToFloat===unsupported json type: ") +
                             kindName(value));
}
