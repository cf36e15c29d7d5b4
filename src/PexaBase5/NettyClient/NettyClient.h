#pragma once
// The scripts' side of the chat connection: one component on the persistent
// object "NettyClient". It connects (directly or through the hall's current
// HTTP proxy), sends typed JSON texts, sends the heartbeat every 30 s, and
// hands the connector's events to the script callbacks, one per drawn frame.
// Worker threads only append to msgQueue; callbacks run on the main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "PexaBase5/NettyClient/NettyConnector.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"
#include "engine/core/Hook.h"

// Synchronised first-in first-out queue of connector events.
class NettyMsgQueue {
public:
    void Enqueue(NettyMsgData msg);
    std::optional<NettyMsgData> TryDequeue();
    size_t Count() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<NettyMsgData> queue_;
};

// Where the chat connection learns the chat address and the hall's proxy list.
// The hall's global data and proxy logic install these; unset, the address is
// empty and no proxy is used.
struct NettyRoute {
    engine::Hook<std::pair<std::string, int32_t>()> chatAddress{"NettyClient::s_route.chatAddress", "hall"};  // ChatIP, ChatPORT
    engine::Hook<bool()> usePy{"NettyClient::s_route.usePy", "hall"};  // the proxy switch
    engine::Hook<void()> initPy{"NettyClient::s_route.initPy", "hall"};  // asks for a proxy list (game id 0)
    engine::Hook<bool()> pyReady{"NettyClient::s_route.pyReady", "hall"};  // the list's answer came
    engine::Hook<std::optional<std::pair<std::string, std::string>>()> getPyInfo{"NettyClient::s_route.getPyInfo", "hall"};  // first proxy
    engine::Hook<void()> pyFailed{"NettyClient::s_route.pyFailed", "hall"};  // drops the first proxy
};

class NettyClient : public engine::Component {
public:
    static constexpr int32_t HEART_BEAT_TYPE = 0xE000;
    // Seconds between heartbeats; a setting so tests can shorten it.
    static inline float s_fHeartBeatInterval = 30.0f;
    static inline NettyRoute s_route;

    static NettyClient* Instance();
    static void ClearCallback();
    static void Close();
    // The live instance, or null (never creates one).
    static NettyClient* Current();

    void Connect();
    void Disconnect();
    void Send(int32_t type, const std::string& text);
    void Send(std::span<const uint8_t> bytes);
    void HandleMsg(const std::string& text);
    void ProcessMsgMemory();
    bool IsConnected() const;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    NettyConnector* connector() const { return m_sConnector.get(); }
    size_t pendingEvents() const { return msgQueue->Count(); }

    std::unique_ptr<NettyConnector> m_sConnector;
    static engine::Ref<NettyClient> _self;
    engine::lua::Callback<void(bool)> onReconnect;
    engine::lua::Callback<void(bool)> onConnect;
    engine::lua::Callback<void(std::string)> onClose;
    engine::lua::Callback<void(std::string)> onMessage;
    std::string strHeartBeat;
    float lastSendHeartTime = 0;
    // Shared with the connector's threads, so a late report never outlives it.
    std::shared_ptr<NettyMsgQueue> msgQueue = std::make_shared<NettyMsgQueue>();
    bool localClose = false;
    std::vector<std::string> msgMemory;

private:
    engine::Task connectTask();
    void handleEvent(const NettyMsgData& msg);
    void callOnConnect(bool ok);
    engine::TaskHandle m_connectTask;
};
