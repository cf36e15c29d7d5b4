#pragma once
// The hall scripts' WebSocket connection: one component on the object
// "WebSocketConnector". The client's events (on its own threads) wait in
// msgQueue; each drawn frame hands at most one to its script callback.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/net/WebSocket.h"

struct SocketMsg {
    // 0 text received, 1 opened, 2 closed (msg: reason), 3 error (msg: message).
    int32_t code = 0;
    std::string msg;
};

class WebSocketConnector : public engine::Component {
public:
    // Extra trusted CA (PEM file) for wss addresses, beside the system's; empty: none.
    static inline std::string s_strCaFile;

    static WebSocketConnector* genConnector();
    static void clear();
    // The live instance, or null (never creates one).
    static WebSocketConnector* Current();

    void ConnectWithUrl(const std::string& url);
    void Connect();
    void SendMsg(const std::string& text);
    void Close();

    void onUpdate() override;
    void onAppPause(bool paused) override;
    void onDestroy() override;

    size_t pendingEvents();

    std::shared_ptr<engine::net::WebSocket> webSocket;
    static engine::Ref<WebSocketConnector> _self;
    engine::lua::Callback<void()> onUt;
    engine::lua::Callback<void(bool)> onApplicationPause;
    engine::lua::Callback<void()> onOpen;
    engine::lua::Callback<void(std::string)> onClose;
    engine::lua::Callback<void(std::string)> onError;
    engine::lua::Callback<void(std::string)> onMessage;

private:
    // Moves what the client reported into msgQueue.
    void collect();
    std::optional<SocketMsg> take();
    void dispatch(const SocketMsg& msg);

    std::mutex m_queueLock;  // held for one append, one take or one clearing
    std::deque<SocketMsg> msgQueue;
};
