/*
 * Plays scripted actions on peer connections, either as a greeting when a connection starts or
 * pushed later from another thread. A connection must pass through accepted, which numbers and
 * registers it, before serve looks that number up, greets and hands over to converse. Where both
 * locks are held, pushMutex_ is taken before scriptMutex_.
 */
#include "operator/ScriptedServer.h"

namespace localop {

PeerAction PeerAction::garbage(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(0xA5 ^ (i * 37));
    // Without this the first byte would be 0xA5 from the pattern; for n = 0 there is no first byte
    // and the write is empty.
    if (!b.empty()) b[0] = 0xFF;
    return write(std::move(b));
}

void ScriptedServer::onConnect(PeerActions actions) {
    std::lock_guard lock(scriptMutex_);
    onConnect_ = std::move(actions);
}

void ScriptedServer::setWritePieces(size_t piece, Ms pause) {
    std::lock_guard lock(scriptMutex_);
    piece_ = piece;
    piecePause_ = pause;
}

bool ScriptedServer::run(Connection& c, const PeerActions& actions) {
    size_t piece;
    Ms gap;
    {
        // Settings are copied so the lock is not held through writes and pauses; a change made
        // meanwhile applies from the next run.
        std::lock_guard lock(scriptMutex_);
        piece = piece_;
        gap = piecePause_;
    }
    for (const auto& a : actions) {
        switch (a.kind) {
            case PeerAction::Kind::Write:
                if (!(piece == 0 ? c.write(a.bytes) : c.writeInPieces(a.bytes, piece, gap))) return false;
                break;
            case PeerAction::Kind::Pause:
                if (!c.pause(a.pause)) return false;
                break;
            case PeerAction::Kind::Close:
                c.shutdownWrite();
                c.interrupt();
                return false;
            case PeerAction::Kind::Reset:
                c.reset();
                return false;
        }
    }
    return true;
}

bool ScriptedServer::push(PeerActions actions, int connection) {
    Connection* target = nullptr;
    {
        std::lock_guard lock(scriptMutex_);
        if (live_.empty()) return false;
        // Indexes only grow, so the last map entry is the latest accepted connection still live.
        auto it = connection < 0 ? std::prev(live_.end()) : live_.find(size_t(connection));
        if (it == live_.end()) return false;
        target = it->second;
    }
    // The connection stays registered (and alive) until its thread unregisters
    // it, which waits for this lock; hold the thread off by pushing under it.
    std::lock_guard lock(pushMutex_);
    {
        std::lock_guard check(scriptMutex_);
        bool still = false;
        for (auto& [i, c] : live_) still = still || c == target;
        if (!still) return false;
    }
    run(*target, actions);
    return true;
}

void ScriptedServer::accepted(Connection& c) {
    std::lock_guard lock(scriptMutex_);
    const size_t index = next_++;
    live_[index] = &c;
    indexOf_[&c] = index;
}

void ScriptedServer::serve(Connection& c) {
    size_t index;
    PeerActions greeting;
    {
        std::lock_guard lock(scriptMutex_);
        auto it = indexOf_.find(&c);
        index = it->second;
        indexOf_.erase(it);
        greeting = onConnect_;
    }
    if (run(c, greeting)) converse(c, index);
    // Waits for a running push to finish before the entry goes, so push never keeps using a
    // connection that serve has returned from.
    std::lock_guard push(pushMutex_);
    std::lock_guard lock(scriptMutex_);
    live_.erase(index);
}

}  // namespace localop
