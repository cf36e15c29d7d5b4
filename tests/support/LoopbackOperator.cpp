/*
 * Wires the loopback servers together: the constructor installs the file route and the default
 * replies, then attaches the hall to the HTTP server and tells it the chat port. publishBundles
 * and openRoom later add a bundle server and a room, and each passes what it made on to the hall.
 * describe reports the ports of whatever exists by then.
 */
#include "support/LoopbackOperator.h"

#include <filesystem>
#include <fstream>

namespace testsupport {

namespace fs = std::filesystem;

std::optional<std::string> readBelow(const std::string& root, std::string_view relative) {
    fs::path rel(relative);
    if (rel.is_absolute()) return std::nullopt;
    // A trailing slash yields an empty last part, so "a/" is refused here.
    for (const auto& part : rel)
        if (part == ".." || part.empty()) return std::nullopt;
    std::error_code ec;
    fs::path full = fs::weakly_canonical(fs::path(root) / rel, ec);
    fs::path base = fs::weakly_canonical(fs::path(root), ec);
    if (ec || full.string().rfind(base.string(), 0) != 0 || !fs::is_regular_file(full, ec)) return std::nullopt;
    std::ifstream f(full, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

LoopbackOperator::LoopbackOperator(std::string contentRoot) : root_(std::move(contentRoot)) {
    http_.route("GET", "/files/*", [root = root_](const HttpRequestRecord& req) {
        // "/files/" is 7 characters, so "/files/a/b.txt" reads "a/b.txt".
        auto body = readBelow(root, req.path.substr(7));
        return body ? HttpReply::text(*body, 200, "application/octet-stream") : HttpReply::withStatus(404, "not found");
    });
    // Keep-alive (224) is taken silently; everything else is echoed back.
    game_.reply(224, {});
    game_.onAny([](const ReceivedFrame& f) { return PeerActions{FramedServer::frame(f.payload, f.encrypted)}; });
    chat_.on(0xE000, [](const ChatMessage&) { return PeerActions{}; });
    chat_.echo();
    hall_ = std::make_unique<HallEndpoints>(http_, (fs::path(root_) / "operator").string());
    hall_->setChat("127.0.0.1", chat_.port());
}

// The HTTP servers stop first: their handlers reach the peers below them.
LoopbackOperator::~LoopbackOperator() {
    // Members are destroyed in reverse order, so hall_ would go before http_, which it was built
    // on.
    http_.stop();
    if (bundles_) bundles_->http().stop();
}

bool LoopbackOperator::publishBundles(BundleServer::HeadFn head, int version, std::string* error) {
    // Later calls reuse the first server and ignore their `head`; only the packing is repeated.
    if (!bundles_) {
        bundles_ = std::make_unique<BundleServer>(std::move(head));
        hall_->setAssetsUrl(bundles_->assetsUrl());
        hall_->serveConfig(bundles_->http());
    }
    // On failure bundles_ stays set, so bundles() is no longer null.
    if (!bundles_->publishAll((fs::path(root_) / "bundles").string(), version, error)) return false;
    bundles_->setGameVersions({{0, version}});  // the lobby's entry
    return true;
}

LocalCentre& LoopbackOperator::openRoom(LocalCentre::Room room, LocalCentre::Fault fault) {
    // Replaces any earlier room, which ends references returned before.
    centre_ = std::make_unique<LocalCentre>(room, fault);
    const Bytes rooms = centre_->roomListReply();
    hall_->messages().setReplyFor(39, std::string(rooms.begin(), rooms.end()));
    return *centre_;
}

std::string LoopbackOperator::describe() const {
    return "{\"http\":" + std::to_string(http_.port()) + ",\"game\":" + std::to_string(game_.port()) +
           ",\"chat\":" + std::to_string(chat_.port()) + ",\"websocket\":" + std::to_string(ws_.port()) +
           (bundles_ ? ",\"bundles\":" + std::to_string(bundles_->http().port()) : std::string()) +
           (centre_ ? ",\"centre\":" + std::to_string(centre_->centre().port()) +
                          ",\"play\":" + std::to_string(centre_->play().port())
                    : std::string()) +
           "}";
}

}  // namespace testsupport
