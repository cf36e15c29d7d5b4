#pragma once
// The road of a script-driven game: its bundle's entry scene holds the runner
// (a Lua_LogicRunner or one derived from it), whose script "main_<id>" sets the global table `module` ("demo_game"):
// `started` once main ran, `centre` the room's centre it connects to, and a
// function `leave` that takes the game back to the lobby. The session's
// callbacks are watched from the start, so the kinds below count what the
// game sent and received and the trace gets every message.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameRoads.h"

class Lua_GameLogic;

namespace engine::lua {
class LuaHost;
}

namespace road {

class ScriptGameRoad : public GameRoad {
public:
    ScriptGameRoad(const RoadContext& context, std::string module);
    ~ScriptGameRoad() override;

    // "enter game", then the centre server, the play server's login and the sit-down.
    std::vector<RoadStep> enterSteps() override;
    GameLogicBase* session() const override;
    bool leave(std::string* why) override;
    bool gone() const override;

protected:
    // The game's own Lua state and session while its runner lives.
    static engine::lua::LuaHost* gameState();
    static Lua_GameLogic* scriptSession();
    // An integer of the game's table ("received"), 0 when it is not one.
    int64_t count(const std::string& field) const;

    // Every message the session handed the script ("recv": the whole message
    // with its inner head; "other": a type the base did not know, maybe from
    // the group channel) or the script sent ("send": type and body).
    virtual void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& bytes) {
        (void)way, (void)type, (void)bytes;
    }

    const int32_t gameId_;
    const std::string id_;
    const std::string module_;

private:
    bool started();
    void watch();

    Trace* trace_;
    bool watching_ = false;
    // What the session's wrapped callbacks reach; null once this road is gone
    // (the session may outlive it when the run ends early).
    std::shared_ptr<ScriptGameRoad*> self_;
};

}  // namespace road
