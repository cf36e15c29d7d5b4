/*
 * Speaks the framed socket protocol: converse reads each frame off a connection, opens it if it
 * can, records it, picks the script for its type and hands the script's actions to deliver.
 * deliver either writes them or, while holding, queues them for releaseOne. One non-recursive
 * mutex_ guards the scripts, layout, cipher, records, counters and queue, so scripts and network
 * writes run with it released. Accepting connections and playing out actions is left to the
 * ScriptedServer base.
 */
#include "operator/FramedServer.h"

#include <sys/ioctl.h>

#include "operator/Wait.h"

namespace localop {

std::optional<uint8_t> FrameLayout::typeOf(const Bytes& payload) const {
    // With an inner head the whole head must be there, even though the type sits near its start; a
    // bare layout with typeAt 0 needs just one byte.
    if (payload.size() < (innerHead ? kInnerHeadSize : typeAt + 1)) return std::nullopt;
    return payload[typeAt];
}

Bytes FrameLayout::bodyOf(const Bytes& payload) const {
    if (!innerHead) return payload;
    if (payload.size() < kInnerHeadSize) return {};
    return Bytes(payload.begin() + kInnerHeadSize, payload.end());
}

Bytes FrameLayout::message(uint8_t type, const Bytes& body) const {
    if (innerHead) return localop::message(type, body);
    Bytes out = body;
    // Bare layout with typeAt 2 and a one-byte body: the body grows to three bytes, byte 1 is zero
    // and byte 2 takes the type. A longer body has its byte at that place overwritten.
    if (out.size() <= typeAt) out.resize(typeAt + 1, 0);
    out[typeAt] = type;
    return out;
}

std::optional<uint8_t> ReceivedFrame::type() const {
    // A byte of cipher text must not be taken for a type.
    if (encrypted && !decrypted) return std::nullopt;
    return layout.typeOf(payload);
}

Bytes ReceivedFrame::body() const { return layout.bodyOf(payload); }

FramedServer::FramedServer() { start(); }

FramedServer::FramedServer(uint16_t port) { start(port); }

// Stopped here, while the scripts and the mutex that converse uses still exist, not later from the
// base's destructor.
FramedServer::~FramedServer() { stop(); }

void FramedServer::setLayout(FrameLayout layout) {
    std::lock_guard lock(mutex_);
    layout_ = layout;
}

FrameLayout FramedServer::layout() const {
    std::lock_guard lock(mutex_);
    return layout_;
}

void FramedServer::on(uint8_t type, Script script) {
    std::lock_guard lock(mutex_);
    scripts_[type] = std::move(script);
}

void FramedServer::reply(uint8_t type, PeerActions actions) {
    // The script keeps its own copy of the actions and returns them afresh for each matching
    // frame.
    on(type, [actions](const ReceivedFrame&) { return actions; });
}

void FramedServer::onAny(Script script) {
    std::lock_guard lock(mutex_);
    any_ = std::move(script);
}

std::vector<ReceivedFrame> FramedServer::frames() const {
    std::lock_guard lock(mutex_);
    return frames_;
}

std::vector<ReceivedFrame> FramedServer::framesOfType(uint8_t type) const {
    std::vector<ReceivedFrame> out;
    // Goes through a copy taken under the lock. Each frame is typed by the layout stored in it, so
    // a later setLayout does not reclassify it.
    for (auto& f : frames())
        if (f.type() == type) out.push_back(f);
    return out;
}

size_t FramedServer::frameCount() const {
    std::lock_guard lock(mutex_);
    return frames_.size();
}

bool FramedServer::waitForFrames(size_t n, Ms timeout) const {
    return waitFor([&] { return frameCount() >= n; }, timeout);
}

size_t FramedServer::badFrames() const {
    std::lock_guard lock(mutex_);
    return bad_;
}

void FramedServer::useCipher(std::shared_ptr<const PayloadCipher> cipher) {
    std::lock_guard lock(mutex_);
    cipher_ = std::move(cipher);
}

std::shared_ptr<const PayloadCipher> FramedServer::cipher() const {
    std::lock_guard lock(mutex_);
    return cipher_;
}

PeerAction FramedServer::sealedPayload(const Bytes& payload) const {
    std::shared_ptr<const PayloadCipher> cipher;
    {
        std::lock_guard lock(mutex_);
        // The copied pointer keeps the cipher alive if useCipher replaces it while encrypt runs
        // outside the lock.
        cipher = cipher_;
    }
    if (!cipher) return PeerAction::write(outerFrame(payload));
    return PeerAction::write(outerFrame(cipher->encrypt(payload), true));
}

PeerAction FramedServer::sealed(uint8_t type, const Bytes& body) const {
    // layout() has released mutex_ again before sealedPayload takes it.
    return sealedPayload(layout().message(type, body));
}

PeerAction FramedServer::frame(const Bytes& payload, bool encrypted) {
    return PeerAction::write(outerFrame(payload, encrypted));
}

PeerAction FramedServer::message(uint8_t type, const Bytes& body) {
    return PeerAction::write(outerFrame(localop::message(type, body)));
}

bool FramedServer::send(PeerActions actions) { return deliver(nullptr, -1, actions); }

void FramedServer::holdWrites(bool on) {
    std::lock_guard lock(mutex_);
    hold_ = on;
}

bool FramedServer::deliver(Connection* c, int connection, const PeerActions& actions) {
    {
        std::lock_guard lock(mutex_);
        if (hold_) {
            // Held actions count as delivered: true keeps converse reading on the connection
            // although nothing has been written yet.
            for (const auto& a : actions) held_.push_back({connection, a});
            return true;
        }
    }
    return c ? run(*c, actions) : push(actions, connection);
}

bool FramedServer::idle() {
    std::lock_guard lock(mutex_);
    return busy_ == 0 && drainedLocked();
}

bool FramedServer::drained() {
    std::lock_guard lock(mutex_);
    return drainedLocked();
}

bool FramedServer::drainedLocked() {
    if (knocking()) return false;
    bool unread = false;
    forEachOpen([&](Connection& c) {
        int n = 0;
        // A failed ioctl counts as nothing unread.
        if (!c.closed() && ::ioctl(c.fd(), FIONREAD, &n) == 0 && n > 0) unread = true;
    });
    return !unread;
}

bool FramedServer::releaseOne() {
    PeerActions actions;
    int connection = -1;
    {
        std::lock_guard lock(mutex_);
        if (held_.empty()) return false;
        // Pauses go out with the action behind them.
        size_t n = 0;
        while (n + 1 < held_.size() && held_[n].action.kind == PeerAction::Kind::Pause) ++n;
        // n counted the leading pauses; this adds the action they lead to. Pause, Pause, Write,
        // Write gives n = 3 and leaves the last Write held. The loop stops one short of the end,
        // so a queue of pauses alone goes out whole.
        ++n;
        connection = held_.front().connection;
        for (size_t i = 0; i < n; ++i) actions.push_back(std::move(held_[i].action));
        held_.erase(held_.begin(), held_.begin() + std::ptrdiff_t(n));
    }
    return push(actions, connection);
}

uint64_t FramedServer::bytesRead() const {
    std::lock_guard lock(mutex_);
    return bytesRead_;
}

size_t FramedServer::heldCount() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

void FramedServer::converse(Connection& c, size_t index) {
    auto done = [this] {
        std::lock_guard lock(mutex_);
        --busy_;
    };
    while (!stopping()) {
        uint8_t head[kFrameHeadSize];
        // Reading a single byte first lets a connection wait between frames without counting as
        // busy; busy_ rises once a frame has begun, and from there each way out must lower it
        // again.
        long first = c.readSome(head, 1, idleLimit);
        if (first <= 0) return;
        {
            std::lock_guard lock(mutex_);
            ++busy_;
        }
        if (!c.readExact(head + 1, kFrameHeadSize - 1, idleLimit)) return done();
        // The length is signed and includes the head: 12 means 8 payload bytes, 4 an empty
        // payload, and 0x8000 or more turns negative and is refused.
        auto length = int16_t(be16(head + 2));
        if (head[0] != kFrameVersion || length < int(kFrameHeadSize)) {
            std::lock_guard lock(mutex_);
            ++bad_;
            bytesRead_ += kFrameHeadSize;
            // Lowered directly, as done() would lock the mutex already held here.
            --busy_;
            return;
        }
        ReceivedFrame f;
        f.connection = index;
        f.encrypted = head[1] == 0;
        if (!c.readExact(f.payload, size_t(length) - kFrameHeadSize, idleLimit)) return done();
        Script script;
        {
            std::lock_guard lock(mutex_);
            bytesRead_ += size_t(length);
            if (f.encrypted && cipher_) {
                if (auto plain = cipher_->decrypt(f.payload)) {
                    f.payload = std::move(*plain);
                    f.decrypted = true;
                }
            }
            // Layout, payload and decrypted flag must be set before type() is asked below. A frame
            // that stayed encrypted has no type and falls to any_.
            f.layout = layout_;
            frames_.push_back(f);
            auto type = f.type();
            auto it = type ? scripts_.find(*type) : scripts_.end();
            script = it != scripts_.end() ? it->second : any_;
        }
        // The script is a copy run without the lock, since it may call sealed(), which takes it.
        // done() comes after deliver, so idle() stays false until the answer is written or held.
        const bool open = !script || deliver(&c, int(index), script(f));
        done();
        if (!open) return;
    }
}

}  // namespace localop
