#pragma once
// An event from the chat connector to the client: a received text, a failure,
// a drop by the server or the end of a reconnect run.
#include <cstdint>
#include <string>

struct NettyMsgData {
    // 0 text received; 1 send or receive failure; 2 closed by the server;
    // 200 reconnected; 201 reconnecting gave up.
    int32_t result = 0;
    std::string data;
};
