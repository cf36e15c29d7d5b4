#include "Game_Logic/Base/WebSocketConnector.h"

#include <exception>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

engine::Ref<WebSocketConnector> WebSocketConnector::_self;

namespace {

template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("WebSocketConnector ") + what + ": " + e.what());
    }
}

SocketMsg toSocketMsg(const engine::net::WebSocketEvent& e) {
    using Kind = engine::net::WebSocketEvent::Kind;
    switch (e.kind) {
        case Kind::Message: return {0, e.text};
        case Kind::Open: return {1, ""};
        case Kind::Close: return {2, e.text};
        case Kind::Error: return {3, e.text};
    }
    return {3, e.text};
}

}  // namespace

WebSocketConnector* WebSocketConnector::Current() {
    WebSocketConnector* self = _self.get();
    if (self && self->sceneObject() && self->sceneObject()->destroyPending()) return nullptr;
    return self;
}

WebSocketConnector* WebSocketConnector::genConnector() {
    if (WebSocketConnector* self = Current()) return self;
    auto* obj = engine::SceneObject::create("WebSocketConnector");
    _self = obj->add<WebSocketConnector>();
    return _self.get();
}

void WebSocketConnector::clear() {
    WebSocketConnector* self = Current();
    if (!self) return;
    if (self->webSocket) {
        while (self->webSocket->pollEvent()) {
        }
    }
    {
        std::lock_guard lock(self->m_queueLock);
        self->msgQueue.clear();
    }
    self->Close();
}

void WebSocketConnector::ConnectWithUrl(const std::string& url) {
    // A client once made keeps its first address.
    if (!webSocket) {
        webSocket = std::make_shared<engine::net::WebSocket>(url);
        if (!s_strCaFile.empty()) webSocket->setCaFile(s_strCaFile);
    }
    webSocket->connect();
}

void WebSocketConnector::Connect() {
    if (webSocket) webSocket->connect();
}

void WebSocketConnector::SendMsg(const std::string& text) {
    if (webSocket) webSocket->sendText(text);
}

void WebSocketConnector::Close() {
    if (webSocket) webSocket->close();
}

size_t WebSocketConnector::pendingEvents() {
    collect();
    std::lock_guard lock(m_queueLock);
    return msgQueue.size();
}

void WebSocketConnector::collect() {
    if (!webSocket) return;
    while (auto e = webSocket->pollEvent()) {
        std::lock_guard lock(m_queueLock);
        msgQueue.push_back(toSocketMsg(*e));
    }
}

std::optional<SocketMsg> WebSocketConnector::take() {
    std::lock_guard lock(m_queueLock);
    if (msgQueue.empty()) return std::nullopt;
    SocketMsg msg = std::move(msgQueue.front());
    msgQueue.pop_front();
    return msg;
}

void WebSocketConnector::dispatch(const SocketMsg& msg) {
    switch (msg.code) {
        case 0:
            if (onMessage) guarded("onMessage", [&] { onMessage(msg.msg); });
            break;
        case 1:
            if (onOpen) guarded("onOpen", [&] { onOpen(); });
            break;
        case 2:
            if (onClose) guarded("onClose", [&] { onClose(msg.msg); });
            break;
        case 3:
            if (onError) guarded("onError", [&] { onError(msg.msg); });
            break;
        default: break;
    }
}

void WebSocketConnector::onUpdate() {
    collect();
    if (auto msg = take()) dispatch(*msg);
    if (onUt) guarded("onUt", [&] { onUt(); });
}

void WebSocketConnector::onAppPause(bool paused) {
    if (onApplicationPause) guarded("onApplicationPause", [&] { onApplicationPause(paused); });
}

void WebSocketConnector::onDestroy() {
    if (_self.get() == this) _self = nullptr;
    Close();
    onUt.reset();
    onApplicationPause.reset();
    onOpen.reset();
    onClose.reset();
    onError.reset();
    onMessage.reset();
}
