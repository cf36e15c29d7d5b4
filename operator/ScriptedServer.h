#pragma once
// Scripted stream peers: what a peer answers is a list of actions (bytes to
// write, pauses, close, reset), run on the connection, optionally with every
// write split into small pieces so a reader sees each split point.
#include <functional>
#include <map>
#include <vector>

#include "operator/PeerSocket.h"

namespace localop {

struct PeerAction {
    enum class Kind { Write, Pause, Close, Reset };
    Kind kind = Kind::Write;
    Bytes bytes;
    Ms pause{0};

    static PeerAction write(Bytes bytes) { return {Kind::Write, std::move(bytes), Ms(0)}; }
    static PeerAction wait(Ms duration) { return {Kind::Pause, {}, duration}; }
    static PeerAction close() { return {Kind::Close, {}, Ms(0)}; }
    static PeerAction reset() { return {Kind::Reset, {}, Ms(0)}; }
    // Bytes that start no valid frame of any layout here.
    static PeerAction garbage(size_t n = 16);
};
using PeerActions = std::vector<PeerAction>;

class ScriptedServer : public PeerServer {
public:
    // Actions run on every new connection before anything is read.
    void onConnect(PeerActions actions);
    // 0: each write whole; n: pieces of n bytes with `pause` between them.
    void setWritePieces(size_t piece, Ms pause = Ms(2));
    // Runs actions on a live connection (by accept order from 0; -1 = the
    // latest) from the calling thread. False when there is no such connection
    // (a push that closes or resets it still counts as delivered).
    bool push(PeerActions actions, int connection = -1);

protected:
    // Reads and answers until the connection ends; `index` is its accept order.
    virtual void converse(Connection& c, size_t index) = 0;
    // False once the connection is closed or reset by an action.
    bool run(Connection& c, const PeerActions& actions);

private:
    void serve(Connection& c) final;
    void accepted(Connection& c) final;
    std::mutex scriptMutex_;
    std::mutex pushMutex_;  // a push keeps its connection from ending under it
    PeerActions onConnect_;
    size_t piece_ = 0;
    Ms piecePause_{2};
    std::map<size_t, Connection*> live_;
    std::map<Connection*, size_t> indexOf_;  // accepted, its thread not yet started
    size_t next_ = 0;
};

}  // namespace localop
