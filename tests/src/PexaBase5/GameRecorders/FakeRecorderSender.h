#pragma once
// A recorder's HTTP sender that keeps what it was handed, as wire bytes, and
// hands a scripted answer to the handler of its type.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "PexaBase5/GameRecorders/GameRecorder.h"

namespace recordertest {

struct FakeSender : Utilities::IHttpSender {
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> sent;
    std::map<int32_t, Utilities::FunHttpHandler> handlers;
    void send(int32_t type, const PackInput& record) override {
        auto bytes = std::get<XRecordRef>(record).ToByte();
        ASSERT_TRUE(bytes);
        sent.emplace_back(type, std::vector<uint8_t>(bytes->begin(), bytes->end()));
    }
    void addHandler(int32_t type, Utilities::FunHttpHandler h) override { handlers[type] = std::move(h); }
    void dropHandler(int32_t type, const Utilities::FunHttpHandler&) override { handlers.erase(type); }
    void reply(int32_t type, std::optional<Utilities::RecordGameStateResDef> res) { (*handlers.at(type))(res); }
};

}  // namespace recordertest
