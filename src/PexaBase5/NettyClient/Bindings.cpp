/*
 * Makes the chat connection usable from scripts: its event record, the connector and the client
 * component. Atomic members are exposed through getter and setter lambdas, and the whole
 * registration runs once under its own key.
 */
#include "PexaBase5/NettyClient/Bindings.h"

#include "PexaBase5/NettyClient/NettyClient.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerNettyClientBindings() {
    reg::runOnce("NettyClient", [] {
        // Scripts can build an event themselves; result carries the code that NettyClient sorts
        // events by, data the text.
        reg::Class<NettyMsgData>("NettyMsgData")
            .ctor<>()
            .field("result", &NettyMsgData::result)
            .field("data", &NettyMsgData::data);
        // There is no constructor, so a script gets a connector only from a client. reconnectFlag
        // and iPyState go through load because worker threads may touch them and an atomic cannot
        // be copied out as a plain field; iPyState has no setter.
        reg::Class<NettyConnector>("NettyConnector")
            .prop("reconnectFlag", [](const NettyConnector& c) { return c.reconnectFlag.load(); },
                  [](NettyConnector& c, bool on) { c.reconnectFlag = on; })
            .field("IP", &NettyConnector::IP, reg::readOnly)
            .field("PORT", &NettyConnector::PORT, reg::readOnly)
            .prop("iPyState", [](const NettyConnector& c) { return c.iPyState.load(); })
            .method("Connect", &NettyConnector::Connect)
            .method("Send", [](NettyConnector& c, const engine::Bytes& b) { c.Send(b.vec()); })
            .method("Close", &NettyConnector::Close)
            .method("startReconnect", &NettyConnector::startReconnect)
            .method("IsConnected", &NettyConnector::IsConnected);
        // Scripts obtain the component from Instance. The connector handed out by m_sConnector is
        // a raw pointer that the client owns, so it must not be used after the client is gone.
        // Send has two forms under one name: a type with text, or bytes sent as they are.
        reg::Class<NettyClient>("NettyClient")
            .base<engine::Component>()
            .staticMethod("Instance", &NettyClient::Instance)
            .staticMethod("ClearCallback", &NettyClient::ClearCallback)
            .staticMethod("Close", &NettyClient::Close)
            .prop("m_sConnector", [](const NettyClient& c) { return c.connector(); })
            .method("Connect", &NettyClient::Connect)
            .method("Disconnect", &NettyClient::Disconnect)
            .method("Send", [](NettyClient& c, int32_t type, const std::string& text) { c.Send(type, text); })
            .method("Send", [](NettyClient& c, const engine::Bytes& b) { c.Send(b.vec()); })
            .method("HandleMsg", &NettyClient::HandleMsg)
            .method("ProcessMsgMemory", &NettyClient::ProcessMsgMemory)
            .method("IsConnected", &NettyClient::IsConnected)
            .field("onReconnect", &NettyClient::onReconnect)
            .field("onConnect", &NettyClient::onConnect)
            .field("onClose", &NettyClient::onClose)
            .field("onMessage", &NettyClient::onMessage)
            .field("strHeartBeat", &NettyClient::strHeartBeat, reg::readOnly)
            .field("lastSendHeartTime", &NettyClient::lastSendHeartTime)
            .field("localClose", &NettyClient::localClose);
    });
}
