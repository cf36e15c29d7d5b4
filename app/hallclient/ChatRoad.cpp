/*
 * Drives the hall's lobby chat through its Lua script and checks each stage by polling the
 * script's counters under lobby_main_logic.chat. The stages build on each other: open, a plain
 * line, a masked line, a forced reconnection, close, then the proxy count. The first stage that
 * fails ends the tour with its name and reason. Lines said and heard collect in one list, which
 * reaches the trace on whichever path the function leaves.
 */
#include "ChatRoad.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/Base/Bs_MaskWord.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "PexaBase5/SoundPlayer.h"
#include "Road.h"
#include "RunReport.h"
#include "Trace.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/lua/LuaHost.h"
#include "operator/ChatServer.h"
#include "operator/ProxyServers.h"

namespace road {

namespace {

constexpr const char* kPlain = "hello from the lobby";
// A word only the hall's served list has (content/operator/maskword.txt): the
// built-in list would let it through.
constexpr const char* kRudeWord = "swindle";
constexpr const char* kRude = "no swindle here";
// The whole word becomes two asterisks, whatever its length: the seven letters of the rude word
// shrink to "**".
constexpr const char* kMasked = "no ** here";
constexpr const char* kAfter = "back again";
// The clip of the hall's message sound (the lobby script names its path).
constexpr const char* kMessageSound = "sounds@chat_msg";

// A counter the script has not set yet reads as 0, so a wait on ">= 1" simply goes on instead of
// failing.
int64_t number(engine::lua::LuaHost* lua, const char* path) {
    const engine::Value v = lua->global(path);
    return v.isNil() ? 0 : v.asInt();
}

}  // namespace

// Returns nullopt when every stage that ran passed. Without a server the look at what it received,
// the forced reconnection and the proxy count are skipped; the proxy count needs both pointers.
std::optional<StepFailure> chatTour(engine::EngineHost& host, RunReport& report, localop::ChatServer* server,
                                    const localop::ProxyServer* proxy, double stepTimeout, double frameRate,
                                    Trace* trace) {
    engine::lua::LuaHost* lua = hallState();
    // What was said and heard, in order, for the trace once the chat is over (or stopped).
    std::vector<std::pair<std::string, std::string>> lines;
    // Writes the lines from its destructor, so a failed stage still leaves its chat in the trace.
    // It holds a reference to the list and must stay declared after it, so that it is destroyed
    // first.
    struct Flush {
        Trace* trace;
        std::vector<std::pair<std::string, std::string>>& lines;
        ~Flush() {
            if (trace)
                for (const auto& [way, text] : lines) trace->note(kChatTraceId, "chat", way + " " + text);
        }
    } flush{trace, lines};
    if (!lua) return StepFailure{"chat", "no hall Lua state"};
    std::string why;
    // An empty argument calls the function with none. The reason is never cleared, so after one
    // failure each later call would report false too; callers must return at the first false.
    const auto call = [&](const char* fn, const std::string& arg) {
        try {
            if (!(arg.empty() ? lua->tryCall(fn) : lua->tryCall(fn, arg))) why = std::string("the lobby script has no ") + fn;
        } catch (const std::exception& e) {
            why = std::string(fn) + " failed: " + e.what();
        }
        return why.empty();
    };
    const auto wait = [&](const std::function<bool()>& done) { return frameUntil(host, done, stepTimeout, frameRate); };
    const auto got = [lua] { return number(lua, "lobby_main_logic.chat.got"); };
    const auto last = [lua] { return lua->global("lobby_main_logic.chat.last").toString(); };
    // The hall's message sound sounding now, at the message volume.
    const auto messageSounding = [] {
        const SoundPlayer* player = SoundPlayer::g_pPlayer.get();
        if (!player) return false;
        // Clip and volume must both match: with the message volume at 0.5, a source at 0.5004
        // counts and one at 0.502 does not.
        for (const auto& source : player->m_pSoundEffect)
            if (source && source->isPlaying() && source->clip() && source->clip()->name() == kMessageSound &&
                std::abs(source->volume() - SoundManager::vol_msg()) < 1e-3f)
                return true;
        return false;
    };
    int64_t messageSounds = 0;
    // One line said and its echo waited for, its message sound heard; why not, else empty.
    const auto say = [&](const char* text, const char* echoed) -> std::string {
        // Read before the line is sent, so an echo that arrives during the call itself still
        // counts as new.
        const int64_t before = got();
        if (!call("lobby_main_logic.say", text)) return why;
        lines.emplace_back("said", text);
        if (!wait([&] { return got() > before; })) return timedOut(fmt::format("no echo of \"{}\"", echoed), stepTimeout);
        // Noted before the comparison, so a wrong echo shows in the trace as well.
        lines.emplace_back("heard", last());
        if (last() != echoed) return fmt::format("\"{}\" came back as \"{}\"", echoed, last());
        // Looked for as soon as the echo is in, because only a source still playing counts.
        if (!messageSounding()) return fmt::format("\"{}\" came back without the message sound", echoed);
        ++messageSounds;
        return {};
    };

    if (!call("lobby_main_logic.openChat", {})) return StepFailure{"chat connection", why};
    if (!wait([&] { return number(lua, "lobby_main_logic.chat.connects") >= 1; }))
        return StepFailure{"chat connection", timedOut("not connected", stepTimeout)};
    report.passed("chat connection");
    if (auto e = say(kPlain, kPlain); !e.empty()) return StepFailure{"chat", e};
    report.passed("chat", fmt::format("\"{}\" came back", kPlain));
    // The word list the chat opening asked for is in before the player says a word of it.
    if (!wait([] { return !Bs_MaskWord::regexs.empty(); }))
        return StepFailure{"chat mask words", timedOut("no word list loaded", stepTimeout)};
    if (auto e = say(kRude, kMasked); !e.empty()) return StepFailure{"chat mask words", e};
    if (server) {
        for (const auto& m : server->messages())
            if (m.text.find(kRudeWord) != std::string::npos)
                return StepFailure{"chat mask words", "the chat server saw the masked word"};
    }
    report.passed("chat mask words", fmt::format("\"{}\" went out as \"{}\"", kRude, kMasked));
    if (server) {
        // The server drops the line; the client comes back on its own.
        server->closeAll();
        if (!wait([&] { return number(lua, "lobby_main_logic.chat.reconnects") >= 1; }))
            return StepFailure{"chat reconnect", timedOut("no reconnection", stepTimeout)};
        lines.emplace_back("reconnected", std::to_string(number(lua, "lobby_main_logic.chat.reconnects")));
        if (auto e = say(kAfter, kAfter); !e.empty()) return StepFailure{"chat reconnect", e};
        report.passed("chat reconnect");
    }
    // The script's counters are read again below, so closing the chat must not reset them.
    if (!call("lobby_main_logic.closeChat", {})) return StepFailure{"chat close", why};
    std::string tunnels;
    // One first connection and one reconnection make 2 wanted tunnels. Only tunnelled handshakes
    // to the chat server's port count, and more than wanted is accepted.
    if (proxy && server) {
        // Every connection, the first and the reconnection, went through the hall's proxy to the chat server.
        const int64_t wanted = number(lua, "lobby_main_logic.chat.connects") + number(lua, "lobby_main_logic.chat.reconnects");
        int64_t toChat = 0;
        for (const auto& h : proxy->handshakes())
            if (h.tunnelled && h.port == server->port()) ++toChat;
        if (toChat < wanted)
            return StepFailure{"chat proxy", fmt::format("{} of {} chat connections went through the hall's proxy",
                                                         toChat, wanted)};
        tunnels = fmt::format(", {} through the hall's proxy", toChat);
        report.passed("chat proxy", fmt::format("{} tunnel(s) to the chat server", toChat));
    }
    // With a server three lines are said, so the tour's own sound count is 3 here; without one it
    // is 2.
    report.gameLine("chat", fmt::format("{} lines sent, {} came back, {} with the message sound, {} masked, {} "
                                        "connection(s), {} reconnection(s){}",
                                        number(lua, "lobby_main_logic.chat.sent"), got(), messageSounds,
                                        number(lua, "lobby_main_logic.chat.masked"),
                                        number(lua, "lobby_main_logic.chat.connects"),
                                        number(lua, "lobby_main_logic.chat.reconnects"), tunnels));
    return std::nullopt;
}

}  // namespace road
