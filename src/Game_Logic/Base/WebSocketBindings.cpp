#include "Game_Logic/Base/WebSocketBindings.h"

#include "Game_Logic/Base/WebSocketConnector.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;
using engine::net::WebSocket;

void registerWebSocketConnectorBindings() {
    reg::runOnce("WebSocketConnector", [] {
        reg::Class<WebSocket>("WebSocket")
            .method("Connect", &WebSocket::connect)
            .method("Send", [](WebSocket& w, const std::string& text) { w.sendText(text); })
            .method("Close", [](WebSocket& w, const std::string& reason) { w.close(reason); })
            .method("Close", [](WebSocket& w) { w.close(); })
            .prop("Url", [](const WebSocket& w) { return w.url(); })
            .prop("IsOpen", [](const WebSocket& w) { return w.state() == WebSocket::State::Open; });
        reg::Class<SocketMsg>("SocketMsg").ctor<>().field("code", &SocketMsg::code).field("msg", &SocketMsg::msg);
        reg::Class<WebSocketConnector>("WebSocketConnector")
            .base<engine::Component>()
            .staticMethod("genConnector", &WebSocketConnector::genConnector)
            .staticMethod("clear", &WebSocketConnector::clear)
            .field("webSocket", &WebSocketConnector::webSocket)
            .method("ConnectWithUrl", &WebSocketConnector::ConnectWithUrl)
            .method("Connect", &WebSocketConnector::Connect)
            .method("SendMsg", &WebSocketConnector::SendMsg)
            .method("Close", &WebSocketConnector::Close)
            .field("onUt", &WebSocketConnector::onUt)
            .field("onApplicationPause", &WebSocketConnector::onApplicationPause)
            .field("onOpen", &WebSocketConnector::onOpen)
            .field("onClose", &WebSocketConnector::onClose)
            .field("onError", &WebSocketConnector::onError)
            .field("onMessage", &WebSocketConnector::onMessage);
    });
}
