// A second script-driven game for the main run's own checks (game 990, the
// "test table"): its content lives with the tests, so `--game all` skips it
// wherever that content is missing. Unlike the demo it asks nothing of the
// play server: it says hello on the group channel and waits for the server's
// answer there and for the pushes the play server sends on its own timer.
#include <memory>

#include <fmt/format.h>

#include "ScriptGameRoad.h"
#include "operator/LocalCentre.h"

namespace road {

namespace {

constexpr uint8_t kTick = 60;        // the play server's own push
constexpr uint8_t kGroupHello = 54;  // the script's group message
constexpr uint8_t kGroupAnswer = 55;

class TestTable : public ScriptGameRoad {
public:
    explicit TestTable(const RoadContext& context) : ScriptGameRoad(context, "test_table") {}

    std::string kind() const override { return "test table"; }
    bool playDone(bool timeUp) override { return timeUp && ticks_ > 0 && answers_ > 0; }
    std::optional<std::string> playFailure() override {
        if (ticks_ == 0) return std::string("no push from the play server");
        if (answers_ == 0) return std::string("no answer on the group channel");
        return std::nullopt;
    }
    std::string playDetail() override { return summary(); }
    std::string summary() const override { return fmt::format("{} pushes, {} group answers", ticks_, answers_); }

protected:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>&) override {
        const std::string_view w(way);
        if (w == "recv" && type == kTick) ++ticks_;
        if (w == "other" && type == kGroupAnswer) ++answers_;
    }

private:
    int ticks_ = 0, answers_ = 0;
};

void testTableStandIn(localop::LocalCentre& room) {
    room.pushEvery(localop::Ms(100), kTick, localop::bytesOf("tick"), 1000);
    localop::FramedServer& group = room.group();
    group.on(kGroupHello, [&group](const localop::ReceivedFrame& f) {
        return localop::PeerActions{group.sealed(kGroupAnswer, f.body())};
    });
}

[[maybe_unused]] const bool registered = GameRoads::add(
    {990, "game_990", [](const RoadContext& c) { return std::make_unique<TestTable>(c); }, testTableStandIn});

}  // namespace

}  // namespace road
