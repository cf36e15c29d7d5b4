#pragma once
// The hall's static toolbox: the Lua support (error output, script text
// assets, the current game's Lua state). Callable from the scripts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine::lua {
class LuaHost;
}

class Bs_Tools {
public:
    Bs_Tools() = delete;

    static constexpr bool isEditor = false;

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
};
