#pragma once
// Stream server speaking the socket frame ([3][1 plain / 0 encrypted]
// [BE16 total length][payload]) whose plain payloads start with the 8-byte
// inner head. Scripted per inner message type; records every frame.
#include <functional>
#include <map>
#include <optional>

#include "support/PayloadCipher.h"
#include "support/ScriptedServer.h"

namespace testsupport {

struct ReceivedFrame {
    size_t connection = 0;  // accept order, from 0
    bool encrypted = false;
    bool decrypted = false;  // an encrypted payload opened with the server's cipher
    Bytes payload;  // after the 4-byte frame head (plain text once decrypted)
    // The inner head's type byte of a plain (or decrypted) payload; none for
    // encrypted or short ones.
    std::optional<uint8_t> type() const;
    // The payload after the inner head.
    Bytes body() const;
};

class FramedServer : public ScriptedServer {
public:
    using Script = std::function<PeerActions(const ReceivedFrame&)>;

    FramedServer();
    // On a given port (a group channel beside a play server); throws when taken.
    explicit FramedServer(uint16_t port);
    ~FramedServer() override;

    // Answer to plain frames of one inner type; `any` answers the rest
    // (encrypted frames included). Unscripted frames get no answer.
    void on(uint8_t type, Script script);
    void reply(uint8_t type, PeerActions actions);
    void onAny(Script script);

    std::vector<ReceivedFrame> frames() const;
    std::vector<ReceivedFrame> framesOfType(uint8_t type) const;
    size_t frameCount() const;
    bool waitForFrames(size_t n, Ms timeout = Ms(3000)) const;
    // Frames whose head broke the layout (bad flag or length); the peer
    // closed those connections.
    size_t badFrames() const;

    // With a cipher, encrypted frames are decrypted before scripts see them
    // (a frame that does not open stays encrypted) and sealed() encrypts.
    void useCipher(std::shared_ptr<const PayloadCipher> cipher);
    // A message as an encrypted frame with the cipher, else a plain one.
    PeerAction sealed(uint8_t type, const Bytes& body = {}) const;
    // Whole payload (inner head included) the same way.
    PeerAction sealedPayload(const Bytes& payload) const;

    // Helpers for scripts.
    static PeerAction frame(const Bytes& payload, bool encrypted = false);
    static PeerAction message(uint8_t type, const Bytes& body = {});

protected:
    void converse(Connection& c, size_t index) override;

private:
    mutable std::mutex mutex_;
    std::map<uint8_t, Script> scripts_;
    Script any_;
    std::shared_ptr<const PayloadCipher> cipher_;
    std::vector<ReceivedFrame> frames_;
    size_t bad_ = 0;
};

}  // namespace testsupport
