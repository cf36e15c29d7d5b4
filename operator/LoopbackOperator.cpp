#include "operator/LoopbackOperator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace localop {

namespace fs = std::filesystem;

std::optional<std::string> readBelow(const std::string& root, std::string_view relative) {
    fs::path rel(relative);
    if (rel.is_absolute()) return std::nullopt;
    // A trailing slash yields an empty last part, so "a/" is refused here. An empty path has no
    // parts at all and goes on to the regular-file test.
    for (const auto& part : rel)
        if (part == ".." || part.empty()) return std::nullopt;
    std::error_code ec;
    // The weak form resolves symbolic links in the part that exists and accepts a missing tail, so
    // an unknown file gives a path to test, not an error.
    fs::path full = fs::weakly_canonical(fs::path(root) / rel, ec);
    fs::path base = fs::weakly_canonical(fs::path(root), ec);
    if (ec || full.string().rfind(base.string(), 0) != 0 || !fs::is_regular_file(full, ec)) return std::nullopt;
    std::ifstream f(full, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

LoopbackOperator::LoopbackOperator(std::string contentRoot) : root_(std::move(contentRoot)) {
    http_.route("GET", "/files/*", [root = root_](const HttpRequestRecord& req) {
        // 7 is the length of "/files/": "/files/a/b.png" asks for "a/b.png".
        auto body = readBelow(root, req.path.substr(7));
        return body ? HttpReply::text(*body, 200, "application/octet-stream") : HttpReply::withStatus(404, "not found");
    });
    // Keep-alive (224) is taken silently; everything else is echoed back.
    game_.reply(224, {});
    game_.onAny([](const ReceivedFrame& f) { return PeerActions{FramedServer::frame(f.payload, f.encrypted)}; });
    // The hall's chat line beats every 30 s and may say nothing else for long.
    chat_.setIdleLimit(LocalCentre::kSessionIdleLimit);
    chat_.on(0xE000, [](const ChatMessage&) { return PeerActions{}; });
    chat_.echo();
    hall_ = std::make_unique<HallEndpoints>(http_, (fs::path(root_) / "operator").string());
    // The chat's host as a web address, as the hall gives it: the client looks its host up.
    hall_->setChat("http://127.0.0.1:" + std::to_string(chat_.port()) + "/", chat_.port());
    hall_->setWebSocketUrl(ws_.url());
    // 39 names the game first: [head 16][game id LE32]...
    hall_->messages().answerFor(39, [this](const HallMessage& m) {
        // A body too short for an id becomes game -1, which gets the empty list unless a room has
        // that id. Bytes 0A 00 00 00 ask for game 10.
        const int32_t game = m.body.size() >= 4 ? int32_t(le32(reinterpret_cast<const uint8_t*>(m.body.data()))) : -1;
        const Bytes reply = roomListReplyFor(game);
        return std::string(reply.begin(), reply.end());
    });
}

// The HTTP servers stop first: their handlers reach the peers below them.
LoopbackOperator::~LoopbackOperator() {
    // Members die in reverse order of declaration, so rooms_, mutex_ and hall_ go before http_; a
    // request still being handled then would use destroyed objects.
    http_.stop();
    if (bundles_) bundles_->http().stop();
}

// The head rule counts on the first call only; later calls pack again on the same server and drop
// theirs. A failed pack leaves that server in place.
bool LoopbackOperator::publishBundles(BundleServer::HeadFn head, int version, std::string* error) {
    if (!bundles_) {
        bundles_ = std::make_unique<BundleServer>(std::move(head));
        hall_->setAssetsUrl(bundles_->assetsUrl());
        hall_->serveConfig(bundles_->http());
    }
    const fs::path source = fs::path(root_) / "bundles";
    if (!bundles_->publishAll(source.string(), version, error)) return false;
    // The lobby (0) and each game folder "game_<id>".
    std::vector<std::pair<int, int>> versions{{0, version}};
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(source, ec)) {
        const std::string name = e.path().filename().string();
        // At most 14 characters means at most nine digits after "game_", so std::stoi cannot
        // overflow an int. "game_12" gives 12; a bare "game_" has no id.
        if (!e.is_directory() || name.rfind("game_", 0) != 0 || name.size() == 5 || name.size() > 14) continue;
        if (name.find_first_not_of("0123456789", 5) != std::string::npos) continue;
        versions.emplace_back(std::stoi(name.substr(5)), version);
    }
    // Directory order is unspecified; sorting puts the ids in ascending order.
    std::sort(versions.begin(), versions.end());
    bundles_->setGameVersions(versions);
    return true;
}

void LoopbackOperator::registerGame(int32_t gameId, StandIn standIn) {
    std::lock_guard lock(mutex_);
    standIns_[gameId] = std::move(standIn);
}

LocalCentre& LoopbackOperator::openRoom(LocalCentre::Room room, LocalCentre::Fault fault) {
    auto centre = std::make_unique<LocalCentre>(room, fault);
    // The room's sessions may come through the proxy the hall's list names;
    // they go quiet through it for up to their keep-alive.
    if (auto proxy = hall_->sharedProxy()) {
        proxy->setIdleLimit(LocalCentre::kSessionIdleLimit);
        centre->useProxy(std::move(proxy));
    }
    StandIn standIn;
    {
        std::lock_guard lock(mutex_);
        if (cipher_) centre->useCipher(cipher_);
        if (auto it = standIns_.find(room.gameId); it != standIns_.end()) standIn = it->second;
    }
    if (standIn) standIn(*centre);
    std::lock_guard lock(mutex_);
    centre->holdWrites(hold_);
    auto& slot = rooms_[room.gameId];
    // Only a new game is appended, so each id stands once and a replaced room keeps its place.
    if (!slot) opened_.push_back(room.gameId);
    // A replaced room goes once the new one is listed (its servers stop then).
    slot.swap(centre);
    // The lock, declared after centre, is released before the old room is destroyed, so its
    // shutdown does not hold up other threads. Pointers and references to the old room end here.
    return *slot;
}

LocalCentre* LoopbackOperator::centre(int32_t gameId) {
    std::lock_guard lock(mutex_);
    auto it = rooms_.find(gameId);
    return it != rooms_.end() ? it->second.get() : nullptr;
}

LocalCentre* LoopbackOperator::centre() {
    std::lock_guard lock(mutex_);
    return opened_.empty() ? nullptr : rooms_.at(opened_.front()).get();
}

void LoopbackOperator::useSessionCipher(std::shared_ptr<const PayloadCipher> cipher) {
    std::lock_guard lock(mutex_);
    cipher_ = cipher;
    for (auto& [id, room] : rooms_) room->useCipher(cipher);
}

void LoopbackOperator::holdSessionWrites(bool on) {
    std::lock_guard lock(mutex_);
    hold_ = on;
    for (auto& [id, room] : rooms_) room->holdWrites(on);
}

Bytes LoopbackOperator::roomListReplyFor(int32_t gameId) {
    std::lock_guard lock(mutex_);
    // The lock is held while the reply is built, so openRoom cannot replace the room meanwhile.
    if (auto it = rooms_.find(gameId); it != rooms_.end()) return it->second->roomListReply();
    return Bytes(8, 0);  // result 0, no room
}

std::string LoopbackOperator::describe() const {
    std::string rooms;
    {
        std::lock_guard lock(mutex_);
        for (int32_t id : opened_) {
            LocalCentre& c = *rooms_.at(id);
            rooms += std::string(rooms.empty() ? "" : ",") + "\"" + std::to_string(id) + "\":{\"centre\":" +
                     std::to_string(c.centre().port()) + ",\"play\":" + std::to_string(c.play().port()) +
                     ",\"group\":" + std::to_string(c.group().port()) + "}";
        }
    }
    return "{\"http\":" + std::to_string(http_.port()) + ",\"game\":" + std::to_string(game_.port()) +
           ",\"chat\":" + std::to_string(chat_.port()) + ",\"websocket\":" + std::to_string(ws_.port()) +
           (bundles_ ? ",\"bundles\":" + std::to_string(bundles_->http().port()) : std::string()) +
           (rooms.empty() ? std::string() : ",\"rooms\":{" + rooms + "}") + "}";
}

}  // namespace localop
