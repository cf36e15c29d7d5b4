#pragma once
// Types shared by the socket and HTTP clients: connection status values, and
// what packers take and give.
#include <cstdint>
#include <stdexcept>
#include <variant>
#include <vector>

#include "PexaBase5/XConvert.h"

using NetBytes = std::vector<uint8_t>;

// Reported to a listener as a message of type -1.
enum NetErrorStatus : int32_t {
    NES_CONNECT_OK = 0,
    NES_CONNECT_FAILED = 1,
    NES_DISCONNECT_RT = 2,       // closed by the remote side
    NES_DISCONNECT_LOCALLY = 3,  // closed by this side
};

// What a client sends: nothing (a missing record), bytes, or a record of any type.
using PackInput = std::variant<std::monostate, NetBytes, XRecordRef>;

// A byte stream that breaks the frame layout; the client closes the connection.
struct NetPackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
