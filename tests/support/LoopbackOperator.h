#pragma once
// A local stand-in for the operator's servers on loopback: file hosting over
// HTTP, a framed socket server, the chat server and a WebSocket server, each
// on its own free port. The main run and tools start one; tests script the
// single peers directly. The bundle server (packs and bundles of
// <content>/bundles) starts on demand, since packing needs the client's
// bundle head rule.
#include <memory>
#include <optional>
#include <string>

#include "support/BundleServer.h"
#include "support/ChatServer.h"
#include "support/FramedServer.h"
#include "support/HallEndpoints.h"
#include "support/HttpServer.h"
#include "support/LocalCentre.h"
#include "support/WebSocketServer.h"

namespace testsupport {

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
    // Opens the session servers of one room and lists it in the hall's room
    // list (message 39). Null until then.
    LocalCentre& openRoom(LocalCentre::Room room, LocalCentre::Fault fault = LocalCentre::Fault::None);
    LocalCentre* centre() { return centre_.get(); }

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
    std::unique_ptr<LocalCentre> centre_;
};

// Reads a file below root for a request path; none when the path leaves the
// root or names no regular file.
std::optional<std::string> readBelow(const std::string& root, std::string_view relative);

}  // namespace testsupport
