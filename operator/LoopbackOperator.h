#pragma once
// A local stand-in for the operator's servers on loopback: file hosting over
// HTTP, a framed socket server, the chat server and a WebSocket server, each
// on its own free port, and the session servers of one room per game. The
// main run and tools start one; tests script the single peers directly. The
// bundle server (packs and bundles of <content>/bundles) starts on demand,
// since packing needs the client's bundle head rule.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "operator/BundleServer.h"
#include "operator/ChatServer.h"
#include "operator/FramedServer.h"
#include "operator/HallEndpoints.h"
#include "operator/HttpServer.h"
#include "operator/LocalCentre.h"
#include "operator/WebSocketServer.h"

namespace localop {

class LoopbackOperator {
public:
    // Files under `contentRoot` are served at "/files/<relative path>".
    explicit LoopbackOperator(std::string contentRoot);
    ~LoopbackOperator();

    HttpServer& http() { return http_; }
    FramedServer& game() { return game_; }
    ChatServer& chat() { return chat_; }
    WebSocketServer& webSocket() { return ws_; }
    // The hall (version check, events, remote configuration, replies of other
    // message types) on http(); its files come from <content>/operator.
    HallEndpoints& hall() { return *hall_; }

    // Packs every folder of <content>/bundles as `version` and serves them;
    // false (with the reason) when packing fails. Null until then.
    bool publishBundles(BundleServer::HeadFn head, int version, std::string* error = nullptr);
    BundleServer* bundles() { return bundles_.get(); }

    // The address clients give the hall's message endpoint ("/hall").
    std::string hallUrl() const { return hall_->messageUrl(); }

    // What a game's servers say beyond the plain room (its message set, pushes,
    // extra peers kept with the room); run once on each room of the game opened.
    using StandIn = std::function<void(LocalCentre&)>;
    void registerGame(int32_t gameId, StandIn standIn);
    // Opens the session servers of one room (the game's stand-in scripts them)
    // and lists it in the hall's room list (message 39), which answers each
    // request with the rooms of the game it asks for. A game's room replaces
    // the one it had.
    LocalCentre& openRoom(LocalCentre::Room room, LocalCentre::Fault fault = LocalCentre::Fault::None);
    // The room of a game, or the first room opened; null when none.
    LocalCentre* centre(int32_t gameId);
    LocalCentre* centre();
    // Every room opened so far and every later one speaks this cipher.
    void useSessionCipher(std::shared_ptr<const PayloadCipher> cipher);
    // Every room's servers hold their writes (see LocalCentre::holdWrites).
    void holdSessionWrites(bool on);
    // Answer of message 39 for a game: its room, or result 0 with none.
    Bytes roomListReplyFor(int32_t gameId);

    // One JSON object naming every port.
    std::string describe() const;

private:
    std::string root_;
    HttpServer http_;
    FramedServer game_;
    ChatServer chat_;
    WebSocketServer ws_;
    std::unique_ptr<BundleServer> bundles_;
    std::unique_ptr<HallEndpoints> hall_;
    mutable std::mutex mutex_;  // the rooms: the hall's thread reads them
    std::map<int32_t, StandIn> standIns_;
    std::map<int32_t, std::unique_ptr<LocalCentre>> rooms_;
    std::vector<int32_t> opened_;  // game ids in opening order
    std::shared_ptr<const PayloadCipher> cipher_;
    bool hold_ = false;
};

// Reads a file below root for a request path; none when the path leaves the
// root or names no regular file.
std::optional<std::string> readBelow(const std::string& root, std::string_view relative);

}  // namespace localop
