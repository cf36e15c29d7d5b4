#pragma once
// A scripted hall HTTP messaging: keeps the handlers and what was sent, and
// hands a reply to the handler of its type.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Game_Logic/Base/IHallHttpMessaging.h"

namespace halltest {

struct FakeHallHttp : IHallHttpMessaging {
    std::map<int32_t, Handler> handlers;
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> sent;
    void RegHandler(int32_t type, Handler h) override { handlers[type] = std::move(h); }
    void DropHandler(int32_t type) override { handlers.erase(type); }
    void SendUnsigned(int32_t type, const std::vector<uint8_t>& body) override { sent.emplace_back(type, body); }
    void deliver(int32_t type, HallHttpReply reply) {
        auto it = handlers.find(type);
        ASSERT_NE(it, handlers.end()) << "no handler for " << type;
        Handler h = it->second;
        h(reply);
    }
};

}  // namespace halltest
