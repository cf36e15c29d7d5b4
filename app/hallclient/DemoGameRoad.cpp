// The demo table of content/bundles/game_901: a script-driven game that trades
// pings (50) for pongs (51) with the play server. Its operator pushes a table
// news (52) behind the seating answer and a group notice (53) on the group
// channel, so the run sees the server speak on its own on both connections.
// Its script loads the game's bank folder through the hall's sound bridge and
// plays the table's music and a sound per ping and pong; the step fails when
// a bank is missing or the audio system did not hear what the script asked
// for, and the way back fails when the banks outlive the game.
#include <memory>

#include <fmt/format.h>

#include "PexaBase5/GameLogicBase.h"
#include "ScriptGameRoad.h"
#include "SoundRoad.h"
#include "operator/LocalCentre.h"

namespace road {

namespace {

constexpr uint8_t kNews = 52;
constexpr uint8_t kGroupNotice = 53;

class DemoTable : public ScriptGameRoad {
public:
    explicit DemoTable(const RoadContext& context)
        : ScriptGameRoad(context, "demo_game"),
          sounds_({"game_901/sounds/fmod",
                   {"DemoMusic", "DemoTable"},
                   "event:/demo/table_bgm",
                   {"event:/demo/ping", "event:/demo/pong"}}) {}

    std::string kind() const override { return "demo table"; }

    // The table plays until its time is up and an answer came.
    bool playDone(bool timeUp) override {
        noteKeepAlive();
        return timeUp && count("received") > 0 && count("sounds") > 0;
    }
    std::optional<std::string> playFailure() override {
        if (count("received") < 1) return "no answer from the play server (" + std::to_string(count("sent")) + " sent)";
        return sounds_.playFailure(int(count("sounds")));
    }
    std::string playDetail() override {
        return std::to_string(count("sent")) + " sent, " + std::to_string(count("received")) + " received, " +
               sounds_.detail();
    }
    bool leave(std::string* why) override {
        pongs_ = count("received");
        heard_ = sounds_.effectsHeard();
        return ScriptGameRoad::leave(why);
    }
    std::optional<std::string> leftFailure() override { return sounds_.leftFailure(); }
    std::string summary() const override {
        return fmt::format("{} pongs, {} table news, {} group notices, {} keep-alives, {} sounds", pongs_, news_,
                           notices_, keepAlives_, heard_);
    }

protected:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>&) override {
        const std::string_view w(way);
        if (w == "recv" && type == kNews) ++news_;
        // Group channel messages reach the script only as "other" messages.
        if (w == "other" && type == kGroupNotice) ++notices_;
    }

private:
    // A keep-alive moves the session's stamp of the last one.
    void noteKeepAlive() {
        GameLogicBase* s = session();
        if (!s) return;
        if (s->m_iLastKeepAliveTM != lastKeepAlive_ && s->m_iLastKeepAliveTM != 0) ++keepAlives_;
        lastKeepAlive_ = s->m_iLastKeepAliveTM;
    }

    SoundFolderWatch sounds_;
    int heard_ = 0;
    int64_t pongs_ = 0;
    int news_ = 0, notices_ = 0, keepAlives_ = 0;
    int32_t lastKeepAlive_ = 0;
};

void demoStandIn(localop::LocalCentre& room) {
    room.afterSitDown(kNews, localop::bytesOf("table news"));
    room.groupAfterSitDown(kGroupNotice, localop::bytesOf("group notice"));
}

[[maybe_unused]] const bool registered = GameRoads::add(
    {901, "game_901", [](const RoadContext& c) { return std::make_unique<DemoTable>(c); }, demoStandIn});

}  // namespace

}  // namespace road
