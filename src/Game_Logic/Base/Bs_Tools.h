#pragma once
// The hall's static toolbox: the Lua support (error output, script text
// assets, the current game's Lua state). Callable from the scripts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::lua {
class LuaHost;
}

class Bs_Tools {
public:
    Bs_Tools() = delete;

    static constexpr bool isEditor = false;
    // Build flags of the Android build; tests may switch the debug flags.
    static inline bool isDebugBuild = false;
    static inline bool isDevelopBuild = false;
    static constexpr bool isAndroid = true;
    static constexpr bool isAndroidAlone = true;
    static constexpr bool isIphone = false;
    static constexpr bool isIphoneAlone = false;
    static constexpr bool isWindows = false;
    static constexpr bool isWindowsAlone = false;

    // The text split at every delimiter (empty pieces kept), each piece
    // trimmed and read as a decimal integer; throws std::invalid_argument
    // naming the piece that is no number (std::out_of_range when too big).
    static std::vector<int32_t> parseIntAry(const std::string& text, char delimiter);
    static std::vector<int64_t> parseLongAry(const std::string& text, char delimiter);

    // Installs the script error output on the state: every error text holding
    // "traceback" goes out as event log (0, 234, text). Nothing for null.
    static void AddLuaErrorDelegate(engine::lua::LuaHost* state);
    // The text asset at the path, every "scripts" replaced by "uiqv"; none when
    // missing or refused (a downloaded bundle that failed its check).
    static std::optional<std::string> getTxtAsset(const std::string& path);
    // The current game's Lua state by AppInfo::iGameId: 0 the hall's, the
    // fishing games' their own, any other the script-driven runner's.
    static engine::lua::LuaHost* getLuaSvr();

    // The fishing games (550, 56, 57) keep their state in their global data;
    // they hand a reader of it here.
    static void setFishGameSvr(int32_t gameId, std::function<engine::lua::LuaHost*()> reader);

    // The first address the name lookup gives for the address's host, as
    // text; "" (with "parse url error: " logged) when the lookup fails.
    static std::string parseUrl(const std::string& url);
    // Below 1,024 the number and "B"; else K, M, G or T with two decimals.
    static std::string GetFileSize(int64_t bytes);
    // An attribution event named key with each member of the JSON object as a
    // text value: names with the kit's prefix "af_" go to the kit unchanged,
    // names starting "fb_" only to Facebook, any other to the kit as "af_" +
    // name and to Facebook as "fb_" + name. A text that is not a JSON object
    // is logged and dropped.
    static void appsFlyerEvent(const std::string& key, const std::string& json);
};
