#pragma once
// The largest fishing game's config text parsers (special guns, wings, score
// ladders, tips, the extra-config JSON) into ConfigManager's game data, and
// small number and time texts. A strict integer-list piece that is not an
// integer aborts the parse: the routine returns false and logs the reason.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Game_Logic/QARV/Global/Config/QARV_ConfFileReader.h"
#include "engine/text/NumberFormat.h"

namespace Common::Util {

class QARV_StringUtil {
public:
    QARV_StringUtil() = delete;

    static inline const std::vector<std::string> CN_NUM{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    static inline const std::vector<std::string> MATCH{"快速赛", "免费赛", "大奖赛"};
    static QARV_ConfFileReader& m_pConfReader();

    // False when the file's parse was aborted; other names are ignored (true).
    static bool parseStr(std::string_view fileName, std::string_view text);
    static bool parseGunInfo(std::string_view text);
    static bool parseWingInfo(std::string_view text);
    static bool parseFairyDragonScoreInfo(std::string_view text);
    static void parseTipsInfo(std::string_view text);
    static bool ParseGameExtraConfig(std::string_view text);

    // List routines over m_pConfReader.
    static void ParesSection(std::vector<std::string>& list, std::string_view section, std::string_view key);
    static bool ParesSection(std::vector<int32_t>& list, std::string_view section, std::string_view key);
    static std::vector<int32_t> ParesSection(std::string_view section, std::string_view key);
    static bool ParesSection1(std::vector<int32_t>& list, std::string_view value);
    static std::vector<std::string> ParesSectionStr(std::string_view section, std::string_view key);
    static void ParesSectionPassage(std::string& text, std::string_view section, std::string_view keyHead);

    static std::string intToTime(int32_t hour) { return std::to_string(hour) + ":00"; }
    static std::string getTimeStr(int32_t start, int32_t end);
    static std::string secondToStr(int32_t seconds);
    static std::string getSizeFullOfZero(int32_t number, int32_t size);
    static std::string getCNNum(int32_t n);
    static std::string getMatch(int32_t i);
    static std::string ArrayToStr(const std::vector<int32_t>& list);
    static std::string ArrayToStr(const std::vector<std::string>& list);
    static std::string ReduceSurplus(std::string_view text);
    static std::string deleteDes(std::string_view text);
    // Whole UTF-8 characters of at most byteLength bytes, then one U+0000.
    static std::string CutString(std::string_view text, int32_t byteLength);
    static std::string Long2Str(int64_t number, bool forceCn = false, bool bUsePoint = false);
    static std::string Int2Str(int64_t number) { return Long2Str(number, false, false); }

    // Comma list into a byte, int or long list; a piece that does not parse gives 0.
    template <class T>
    static int32_t ParseStr2Vector(std::string_view text, std::vector<T>& list);
};

template <class T>
int32_t QARV_StringUtil::ParseStr2Vector(std::string_view text, std::vector<T>& list) {
    list.clear();
    if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        size_t start = 0;
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != ',') continue;
            auto v = engine::parseInt64(text.substr(start, i - start));
            const bool fits = v && *v >= int64_t(std::numeric_limits<T>::min()) && *v <= int64_t(std::numeric_limits<T>::max());
            list.push_back(fits ? static_cast<T>(*v) : T(0));
            start = i + 1;
        }
    }
    return static_cast<int32_t>(list.size());
}

}  // namespace Common::Util
