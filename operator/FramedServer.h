#pragma once
// Stream server speaking the socket frame ([3][1 plain / 0 encrypted]
// [BE16 total length][payload]). By default a plain payload starts with the
// 8-byte inner head whose byte 1 is the message type; a server of a table
// whose frames carry their id elsewhere is given its own layout. Scripted per
// message type; records every frame.
#include <functional>
#include <map>
#include <optional>

#include "operator/PayloadCipher.h"
#include "operator/ScriptedServer.h"

namespace localop {

// Where a payload carries its message type, and whether an inner head comes first.
struct FrameLayout {
    size_t typeAt = 1;
    bool innerHead = true;

    // The 8-byte inner head, type at byte 1 (every session server).
    static FrameLayout inner() { return {}; }
    // No inner head: the type is byte `at` of the payload, the body the whole payload.
    static FrameLayout bare(size_t at = 0) { return {at, false}; }

    std::optional<uint8_t> typeOf(const Bytes& payload) const;
    Bytes bodyOf(const Bytes& payload) const;
    // A payload of this layout: behind an inner head, or the body with the type
    // written at its place (the body grows to reach it).
    Bytes message(uint8_t type, const Bytes& body) const;
};

struct ReceivedFrame {
    size_t connection = 0;  // accept order, from 0
    bool encrypted = false;
    bool decrypted = false;  // an encrypted payload opened with the server's cipher
    Bytes payload;  // after the 4-byte frame head (plain text once decrypted)
    FrameLayout layout;
    // The type of a plain (or decrypted) payload as the layout places it; none
    // for encrypted or short ones.
    std::optional<uint8_t> type() const;
    // The payload after the inner head (all of it without one).
    Bytes body() const;
};

class FramedServer : public ScriptedServer {
public:
    using Script = std::function<PeerActions(const ReceivedFrame&)>;

    FramedServer();
    // On a given port (a group channel beside a play server); throws when taken.
    explicit FramedServer(uint16_t port);
    ~FramedServer() override;

    // The layout of the frames read and written from now on.
    void setLayout(FrameLayout layout);
    FrameLayout layout() const;
    // Answer to plain frames of one type; `any` answers the rest (encrypted
    // frames included). Unscripted frames get no answer.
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
    std::shared_ptr<const PayloadCipher> cipher() const;
    // A message of the server's layout as an encrypted frame with the cipher, else a plain one.
    PeerAction sealed(uint8_t type, const Bytes& body = {}) const;
    // Whole payload (inner head included) the same way.
    PeerAction sealedPayload(const Bytes& payload) const;

    // Sends actions to the latest connection on the server's own initiative
    // (held like answers while holding); false when there is no connection.
    bool send(PeerActions actions);

    // ---- held answers, for a client whose frames must not race the network ----
    // While holding, answers and sends wait until release() instead of being written.
    void holdWrites(bool on);
    // Nothing read is waiting to be answered: no frame half-read or being
    // scripted, no unread bytes on any connection.
    bool idle();
    // No connection has bytes waiting to be read (a frame may be half-read):
    // a test playing a slow client waits for it between the pieces it writes.
    bool drained();
    // Writes the first held action (with the pauses before it); false when
    // none is held or its connection is gone.
    bool releaseOne();
    size_t heldCount() const;
    // Bytes of the frames read from every connection so far (a broken head
    // counts its four): a gate compares them with what its client wrote.
    uint64_t bytesRead() const;

    // Helpers for scripts (inner-head layout).
    static PeerAction frame(const Bytes& payload, bool encrypted = false);
    static PeerAction message(uint8_t type, const Bytes& body = {});

protected:
    void converse(Connection& c, size_t index) override;

private:
    struct Held {
        int connection;  // accept order; -1: the latest
        PeerAction action;
    };
    // Writes now, or keeps the actions for release().
    bool deliver(Connection* c, int connection, const PeerActions& actions);
    // drained() with the lock held.
    bool drainedLocked();

    mutable std::mutex mutex_;
    std::map<uint8_t, Script> scripts_;
    Script any_;
    std::shared_ptr<const PayloadCipher> cipher_;
    std::vector<ReceivedFrame> frames_;
    FrameLayout layout_;
    size_t bad_ = 0;
    uint64_t bytesRead_ = 0;
    bool hold_ = false;
    size_t busy_ = 0;  // frames being read or scripted
    std::vector<Held> held_;
};

}  // namespace localop
