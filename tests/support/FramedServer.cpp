/*
 * Runs the receiving side of a framed stream protocol and answers from scripts. converse() reads
 * one frame at a time, opens it if a cipher is set, records it, and picks the script for its inner
 * type or the fallback. One mutex guards the scripts, cipher, records and bad-frame count, which
 * tests may change or read during a conversation. Scripts run outside that mutex.
 */
#include "support/FramedServer.h"

#include "support/Wait.h"

namespace testsupport {

std::optional<uint8_t> ReceivedFrame::type() const {
    if ((encrypted && !decrypted) || payload.size() < kInnerHeadSize) return std::nullopt;
    return payload[1];
}

Bytes ReceivedFrame::body() const {
    if (payload.size() < kInnerHeadSize) return {};
    return Bytes(payload.begin() + kInnerHeadSize, payload.end());
}

FramedServer::FramedServer() { start(); }

FramedServer::FramedServer(uint16_t port) { start(port); }

// Stops while the members still exist, because converse() uses them.
FramedServer::~FramedServer() { stop(); }

void FramedServer::on(uint8_t type, Script script) {
    std::lock_guard lock(mutex_);
    scripts_[type] = std::move(script);
}

void FramedServer::reply(uint8_t type, PeerActions actions) {
    // The actions are held by value, so each matching frame gets the same answer.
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
    // Filters a copy from frames(), which takes the lock itself; the mutex is not recursive, so it
    // must not be held here.
    for (auto& f : frames())
        if (f.type() == type) out.push_back(f);
    return out;
}

size_t FramedServer::frameCount() const {
    std::lock_guard lock(mutex_);
    return frames_.size();
}

bool FramedServer::waitForFrames(size_t n, Ms timeout) const {
    // Each check locks only briefly, leaving converse() free to add frames. Unscripted and
    // unopened frames count as well, those with a bad head do not.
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

PeerAction FramedServer::sealedPayload(const Bytes& payload) const {
    std::shared_ptr<const PayloadCipher> cipher;
    {
        std::lock_guard lock(mutex_);
        // Sharing ownership lets encryption run unlocked, even if useCipher() swaps the cipher
        // meanwhile.
        cipher = cipher_;
    }
    if (!cipher) return PeerAction::write(outerFrame(payload));
    return PeerAction::write(outerFrame(cipher->encrypt(payload), true));
}

PeerAction FramedServer::sealed(uint8_t type, const Bytes& body) const {
    return sealedPayload(testsupport::message(type, body));
}

PeerAction FramedServer::frame(const Bytes& payload, bool encrypted) {
    return PeerAction::write(outerFrame(payload, encrypted));
}

PeerAction FramedServer::message(uint8_t type, const Bytes& body) {
    return PeerAction::write(outerFrame(testsupport::message(type, body)));
}

void FramedServer::converse(Connection& c, size_t index) {
    while (!stopping()) {
        uint8_t head[kFrameHeadSize];
        long first = c.readSome(head, 1, idleLimit);
        // A connection that ends here or partway through a frame is not counted in bad_.
        if (first <= 0) return;
        if (!c.readExact(head + 1, kFrameHeadSize - 1, idleLimit)) return;
        // The length includes the 4-byte head, so 00 0C means 8 payload bytes. Read as signed,
        // 0x8000 and above turn negative and fail the check below.
        auto length = int16_t(be16(head + 2));
        if (head[0] != kFrameVersion || length < int(kFrameHeadSize)) {
            std::lock_guard lock(mutex_);
            ++bad_;
            return;
        }
        ReceivedFrame f;
        f.connection = index;
        f.encrypted = head[1] == 0;
        if (!c.readExact(f.payload, size_t(length) - kFrameHeadSize, idleLimit)) return;
        Script script;
        {
            std::lock_guard lock(mutex_);
            if (f.encrypted && cipher_) {
                // On failure the payload stays as received and type() gives none, so the frame
                // goes to the `any` script.
                if (auto plain = cipher_->decrypt(f.payload)) {
                    f.payload = std::move(*plain);
                    f.decrypted = true;
                }
            }
            // Recorded before the script runs, so waitForFrames() can return before the answer is
            // written.
            frames_.push_back(f);
            auto type = f.type();
            auto it = type ? scripts_.find(*type) : scripts_.end();
            // Copied under the lock and run after it, so a script may itself call on(), frames()
            // or sealed(), which lock the same mutex.
            script = it != scripts_.end() ? it->second : any_;
        }
        if (script && !run(c, script(f))) return;
    }
}

}  // namespace testsupport
