/*
 * Runs the chat connection on the main thread. Connect starts a task that connects directly or
 * works through the proxies; the connector's threads put events in msgQueue, and onUpdate takes
 * out one per frame and turns it into a script callback or a reconnect. onUpdate also sends the
 * heartbeat. localClose tells a wanted close from a drop, and only a drop starts reconnecting.
 */
#include "PexaBase5/NettyClient/NettyClient.h"

#include <charconv>
#include <exception>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/Json.h"

engine::Ref<NettyClient> NettyClient::_self;

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// A script callback that fails is logged; the event is still consumed.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logs().LogError(std::string("NettyClient ") + what + ": " + e.what());
    }
}

// The whole text must be one decimal number: "3128" gives 3128, while an empty text, "3128x" or a
// number too large for 32 bits gives 8080. The range is not checked here, so "70000" comes back as
// 70000 and connectTask deals with it.
int32_t portOrDefault(const std::string& text) {
    int32_t port = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return 8080;
    return port;
}

}  // namespace

void NettyMsgQueue::Enqueue(NettyMsgData msg) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(msg));
}

// Never waits: an empty queue gives nullopt at once, so the frame is held up only for the short
// time a worker holds the lock.
std::optional<NettyMsgData> NettyMsgQueue::TryDequeue() {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    NettyMsgData msg = std::move(queue_.front());
    queue_.pop_front();
    return msg;
}

size_t NettyMsgQueue::Count() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void NettyMsgQueue::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

// An object already marked for destruction counts as gone, so Instance can build a new client
// while the old one still waits to be removed.
NettyClient* NettyClient::Current() {
    NettyClient* self = _self.get();
    if (self && self->sceneObject() && self->sceneObject()->destroyPending()) return nullptr;
    return self;
}

NettyClient* NettyClient::Instance() {
    if (NettyClient* self = Current()) return self;
    auto* obj = engine::SceneObject::create("NettyClient");
    obj->keepAcrossScenes();
    _self = obj->add<NettyClient>();
    return _self.get();
}

// Uses Current, so clearing does not create a client. Messages that arrive afterwards are kept in
// msgMemory until a new onMessage is set and ProcessMsgMemory is called.
void NettyClient::ClearCallback() {
    NettyClient* self = Current();
    if (!self) return;
    self->onReconnect.reset();
    self->onConnect.reset();
    self->onClose.reset();
    self->onMessage.reset();
}

void NettyClient::Close() {
    if (NettyClient* self = Current()) engine::destroy(self->sceneObject());
}

// The chat address is read once, here; a later change of the route's answer does not reach this
// connector.
void NettyClient::onCreate() {
    auto [ip, port] = s_route.chatAddress ? s_route.chatAddress() : std::pair<std::string, int32_t>{};
    m_sConnector = std::make_unique<NettyConnector>(ip, port);
    logs().Log("Bs_GlobalData.current.ChatIP===" + ip + "  " + std::to_string(port));
    // The callback runs on worker threads and holds the queue only weakly, so an event that comes
    // after the client has gone is dropped.
    std::weak_ptr<NettyMsgQueue> queue = msgQueue;
    m_sConnector->onReceiveMsg = [queue](const NettyMsgData& msg) {
        if (auto q = queue.lock()) q->Enqueue(msg);
    };
    // Counting from now puts the first heartbeat one interval after creation instead of in the
    // first connected frame.
    lastSendHeartTime = engine::Time::realtimeSinceStartup();
    engine::Json beat;
    beat["type"] = HEART_BEAT_TYPE;
    beat["msg"] = "I'm heart beat!";
    strHeartBeat = engine::dumpJson(beat);
}

void NettyClient::Connect() {
    // A new connection is wanted: drops from now on reconnect again.
    localClose = false;
    // A task still waiting for a proxy is stopped first, so two attempts never compete for the
    // connector.
    if (isTaskRunning(m_connectTask)) stopTask(m_connectTask);
    m_connectTask = startTask(connectTask());
}

void NettyClient::callOnConnect(bool ok) {
    if (onConnect) guarded("onConnect", [&] { onConnect(ok); });
}

// Without a proxy this is one attempt and one onConnect. With proxies, each one that cannot be
// reached is given to pyFailed and the loop asks again, until one accepts the request or getPyInfo
// has none left, which ends in onConnect(false).
engine::Task NettyClient::connectTask() {
    for (;;) {
        if (!s_route.usePy || !s_route.usePy()) {
            m_sConnector->pyInfo.reset();
            callOnConnect(m_sConnector->Connect());
            co_return;
        }
        if (s_route.initPy) s_route.initPy();
        // The hook is tested again on each check because it may be removed during the wait; the
        // wait then ends.
        if (s_route.pyReady) co_await engine::until([] { return !s_route.pyReady || s_route.pyReady(); });
        auto proxy = s_route.getPyInfo ? s_route.getPyInfo() : std::nullopt;
        if (!proxy) {
            if (LogManager::DebugBuild) logs().Log("no py to connect: chat connect failed!!! ");
            callOnConnect(false);
            co_return;
        }
        int32_t port = portOrDefault(proxy->second);
        m_sConnector->pyInfo = PyInfo{CNetPy::PY_HTTP, proxy->first, uint16_t(port), std::string(), std::string()};
        // The cast above keeps 16 bits, so 70000 would turn into the valid port 4464. Zero makes
        // Connect fail, and the entry is dropped like an unreachable proxy.
        if (port < 1 || port > 65535) m_sConnector->pyInfo->mPyPort = 0;  // refused by the connect below
        if (!m_sConnector->Connect()) {
            if (s_route.pyFailed) s_route.pyFailed();
            continue;  // the task dies with the client
        }
        NettyConnector* connector = m_sConnector.get();
        // With a proxy, a successful Connect means only that the request was sent. The state is 1
        // until the receive thread has read the answer: 0 is accepted, another value refused.
        co_await engine::until([connector] { return connector->iPyState != 1; });
        callOnConnect(m_sConnector->iPyState == 0);
        co_return;
    }
}

void NettyClient::Disconnect() {
    // Set before closing, so that a drop event still in the queue does not start a reconnect.
    localClose = true;
    m_sConnector->Close();
}

// Puts the type in front of the text as four bytes, highest first: 0xE000 becomes 00 00 E0 00.
// Without a connection the text is silently dropped.
void NettyClient::Send(int32_t type, const std::string& text) {
    if (!IsConnected()) return;
    std::vector<uint8_t> payload;
    payload.reserve(text.size() + 4);
    uint32_t t = uint32_t(type);
    payload.push_back(uint8_t(t >> 24));
    payload.push_back(uint8_t(t >> 16));
    payload.push_back(uint8_t(t >> 8));
    payload.push_back(uint8_t(t));
    payload.insert(payload.end(), text.begin(), text.end());
    m_sConnector->Send(payload);
}

void NettyClient::Send(std::span<const uint8_t> bytes) {
    if (IsConnected()) m_sConnector->Send(bytes);
}

void NettyClient::HandleMsg(const std::string& text) {
    if (onMessage) {
        guarded("onMessage", [&] { onMessage(text); });
        return;
    }
    msgMemory.push_back(text);
}

void NettyClient::ProcessMsgMemory() {
    if (msgMemory.empty() || !onMessage) return;
    // The list is moved out before the calls, so a callback that enters here again finds it empty
    // and cannot disturb the loop.
    std::vector<std::string> kept = std::move(msgMemory);
    msgMemory.clear();
    for (const std::string& text : kept) guarded("onMessage", [&] { onMessage(text); });
}

bool NettyClient::IsConnected() const { return m_sConnector && m_sConnector->IsConnected(); }

// Codes up to 0 are messages, 1 to 199 a lost line, 200 a successful reconnect and anything higher
// a failed one.
void NettyClient::handleEvent(const NettyMsgData& msg) {
    if (msg.result <= 0) {
        HandleMsg(msg.data);
    } else if (msg.result < 200) {
        // A dropped line is the chat's ordinary life (the reconnect follows), not an error.
        logs().Log("msg result[" + std::to_string(msg.result) + "] : " + msg.data);
        if (onClose) guarded("onClose", [&] { onClose(msg.data); });
        // Tested after onClose has run, so a script that calls Disconnect in that callback
        // prevents the reconnect. Close comes first because it joins the old receive thread.
        if (!localClose) {
            m_sConnector->Close();
            m_sConnector->startReconnect();
        }
    } else {
        bool ok = msg.result == 200;
        if (onReconnect) guarded("onReconnect", [&] { onReconnect(ok); });
    }
}

void NettyClient::onUpdate() {
    if (auto msg = msgQueue->TryDequeue()) handleEvent(*msg);
    if (!m_sConnector || !IsConnected()) return;
    float now = engine::Time::realtimeSinceStartup();
    // lastSendHeartTime moves only when a heartbeat is sent. If the last went out at 100 s and the
    // line returns at 140 s, 40 is more than 30 and the next one goes at once.
    if (now - lastSendHeartTime > s_fHeartBeatInterval) {
        Send(HEART_BEAT_TYPE, strHeartBeat);
        lastSendHeartTime = now;
    }
}

void NettyClient::onDestroy() {
    // Instance may already have stored a successor, so the reference is cleared only if it still
    // points here.
    if (_self.get() == this) _self = nullptr;
    localClose = true;
    if (m_sConnector) m_sConnector->Close();
}
