#pragma once
// The fishing table server: the socket frame with payloads that are a table
// message alone (id in byte 0, no inner head), scripted per message id. With
// a cipher it opens encrypted frames and seals its answers.
#include "operator/FramedServer.h"
#include "operator/TableLayouts.h"

namespace localop {

class TableServer : public FramedServer {
public:
    TableServer() { setLayout(FrameLayout::bare(0)); }
    // On the port the client computes from the room's table ports.
    explicit TableServer(uint16_t port) : FramedServer(port) { setLayout(FrameLayout::bare(0)); }
    // Its connections' threads call into this object: they end before any part of it goes.
    ~TableServer() override { stop(); }
    // A table message as a frame: encrypted with the cipher when one is set.
    PeerAction tableMessage(const Bytes& message) const { return sealedPayload(message); }
};

}  // namespace localop
