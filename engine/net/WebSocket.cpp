/*
 * Keeps a WebSocket connection on a strand of the network pool and hands its events to a polling
 * caller. Public calls post work to the strand, where Impl resolves, connects, does the TLS and
 * WebSocket handshakes and then runs a read loop and a write queue. Each attempt has its own
 * Session, and handlers hold shared pointers to it and to Impl, so neither dies under a pending
 * operation. A session is ended once, and handlers that arrive later see its ended flag and
 * return. Events go through a queue guarded by a mutex.
 */
#include "engine/net/WebSocket.h"

#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/core/Log.h"
#include "engine/net/NetPool.h"
#include "engine/net/Traffic.h"
#include "engine/text/Utf.h"

namespace engine::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Strand = asio::strand<asio::io_context::executor_type>;
using Kind = WebSocketEvent::Kind;
using State = WebSocket::State;

// When error is not empty, the other fields must not be used.
struct Address {
    bool secure = false;
    std::string host, port, target, hostHeader;
    std::string error;
};

Address parseUrl(const std::string& url) {
    Address a;
    std::string rest;
    if (url.rfind("ws://", 0) == 0) {
        rest = url.substr(5);
    } else if (url.rfind("wss://", 0) == 0) {
        a.secure = true;
        rest = url.substr(6);
    } else {
        a.error = "not a ws:// or wss:// address: " + url;
        return a;
    }
    size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    a.target = slash == std::string::npos ? "/" : rest.substr(slash);
    a.hostHeader = authority;
    size_t colon = authority.rfind(':');
    bool bracketed = !authority.empty() && authority.front() == '[';
    size_t close = authority.find(']');
    // An IPv6 literal has colons of its own, so a colon marks a port only after the closing
    // bracket. "[a::b]:90" has its last colon behind the bracket and gives port 90; "[a::b]" takes
    // the default.
    if (colon != std::string::npos && (!bracketed || colon > close)) {
        a.host = authority.substr(0, colon);
        a.port = authority.substr(colon + 1);
    } else {
        a.host = authority;
        a.port = a.secure ? "443" : "80";
    }
    // The resolver and the certificate check need the bare address; the Host header keeps the
    // brackets.
    if (bracketed && a.host.size() >= 2) a.host = a.host.substr(1, a.host.size() - 2);
    if (a.host.empty() || a.port.empty()) a.error = "bad WebSocket address: " + url;
    return a;
}

}  // namespace

struct WebSocket::Impl : std::enable_shared_from_this<WebSocket::Impl> {
    using Plain = websocket::stream<beast::tcp_stream>;
    using Secure = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    // One connection attempt and what follows it; its handlers keep it alive.
    struct Session {
        // Declared before the stream that uses it, so it is destroyed after it.
        std::unique_ptr<ssl::context> tls;
        // start() fills exactly one of plain and secure, before anything asks for the stream.
        std::unique_ptr<Plain> plain;
        std::unique_ptr<Secure> secure;
        tcp::resolver resolver;
        beast::flat_buffer buffer;
        struct Outgoing {
            std::string data;
            bool binary;
        };
        // While writing is true, the front element is being sent. A deque does not move its
        // elements on push_back, so the buffer handed to the write stays valid as more are queued.
        std::deque<Outgoing> outbox;
        bool writing = false;
        // Set once, by end() or by the destructor of WebSocket; from then on no handler of this
        // session reports anything.
        bool ended = false;
        std::chrono::milliseconds idleTimeout{0};  // as set when it opened
        std::string closeReason;
        explicit Session(Strand& s) : resolver(s) {}
        beast::tcp_stream& tcpLayer() { return secure ? beast::get_lowest_layer(*secure) : beast::get_lowest_layer(*plain); }
    };

    Impl(std::string u, NetPool& p) : url(std::move(u)), pool(p), strand(asio::make_strand(p.context())) {}

    std::string url;
    NetPool& pool;
    Strand strand;
    std::string caFile;  // strand
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds idleTimeout{WebSocket::kDefaultIdleTimeout};
    std::shared_ptr<Session> current;  // strand
    bool connectAfterClose = false;    // strand
    // Changed only on the strand; atomic because state() and the send calls read it from other
    // threads.
    std::atomic<State> state{State::Closed};
    // Guards events, which is filled from the strand and by sendText on the caller's thread.
    mutable std::mutex queueMutex;
    std::deque<WebSocketEvent> events;

    void report(WebSocketEvent e) {
        std::lock_guard lock(queueMutex);
        events.push_back(std::move(e));
    }
    void report(Kind kind, std::string text) { report({kind, std::move(text)}); }

    template <class Fn>
    void onStrand(Fn fn) {
        // Posted work runs in the order of the calls and one piece at a time, so Impl's strand
        // fields need no lock. The captured pointer keeps Impl alive even when the WebSocket is
        // destroyed first.
        asio::post(strand, [self = shared_from_this(), fn = std::move(fn)]() mutable { fn(*self); });
    }

    // The one end of a session: Error (when it was not a clean close) and/or Close.
    void end(const std::shared_ptr<Session>& s, bool wasOpen, const std::string& error, const std::string& reason,
             uint16_t code = WebSocketEvent::kNoCloseFrame) {
        if (s->ended) return;
        s->ended = true;
        // Cleared before any restart, so that start() can put a new session in its place.
        if (current == s) current.reset();
        // Read before the state is overwritten: it tells our own close from a lost connection.
        bool closing = state == State::Closing;
        state = State::Closed;
        // After our own close, whatever error ended the session is dropped and a single Close with
        // our reason is reported. Otherwise a failed attempt gives only Error, while an open
        // connection that breaks gives Error and then Close.
        if (closing) {
            report({Kind::Close, s->closeReason, false, uint16_t(websocket::close_code::normal)});
        } else {
            if (!error.empty()) report(Kind::Error, error);
            if (wasOpen) report({Kind::Close, reason, false, code});
        }
        // The flag is cleared before the new attempt, so one connect call made during the close
        // starts one attempt.
        if (std::exchange(connectAfterClose, false)) start();
    }

    template <class Ws>
    void afterConnect(const std::shared_ptr<Session>& s, Ws& ws, const Address& a) {
        ws.set_option(websocket::stream_base::decorator([](websocket::request_type& req) {
            req.set(beast::http::field::user_agent, "hallclient");
        }));
        // The stream is captured by reference, which is valid because s, captured beside it, owns
        // it.
        ws.async_handshake(a.hostHeader, a.target, asio::bind_executor(strand, [this, self = shared_from_this(), s, &ws](beast::error_code ec) {
            if (s->ended) return;
            if (ec) return end(s, false, "WebSocket handshake failed: " + ec.message(), "");
            // Ends the deadline set in start(), which would otherwise cut the open connection. The
            // WebSocket layer's own time-outs take over below.
            beast::get_lowest_layer(ws).expires_never();
            auto limits = websocket::stream_base::timeout::suggested(beast::role_type::client);
            limits.handshake_timeout = connectTimeout;  // also bounds the closing handshake
            // With 0 the suggested client settings stay. Otherwise Beast pings after half the time
            // without traffic: at 20000 ms, a ping after 10 s and a time-out after 20 s.
            if (idleTimeout.count() > 0) {
                limits.idle_timeout = idleTimeout;
                limits.keep_alive_pings = true;
            }
            ws.set_option(limits);
            s->idleTimeout = idleTimeout;
            state = State::Open;
            report(Kind::Open, "");
            read(s, ws);
        }));
    }

    // Reads one whole message and starts itself again, so one read is pending at a time. Any error
    // ends the session and with it the loop.
    template <class Ws>
    void read(const std::shared_ptr<Session>& s, Ws& ws) {
        ws.async_read(s->buffer, asio::bind_executor(strand, [this, self = shared_from_this(), s, &ws](beast::error_code ec, size_t n) {
            if (s->ended) return;
            if (!ec) countReceived(n, 1);
            // The closing handshake is complete, whichever side began it. A peer may close without
            // a code, which is reported as kNoCodeGiven.
            if (ec == websocket::error::closed) {
                const auto& got = ws.reason();
                const uint16_t code = got.code == websocket::close_code::none ? WebSocketEvent::kNoCodeGiven
                                                                               : uint16_t(got.code);
                return end(s, true, "", std::string(got.reason.c_str()), code);
            }
            if (ec == beast::error::timeout)
                return end(s, true, "WebSocket peer silent for " + std::to_string(s->idleTimeout.count()) +
                                        " ms, ping unanswered: closed", "");
            if (ec) return end(s, true, ec.message(), "");
            report({Kind::Message, beast::buffers_to_string(s->buffer.data()), ws.got_binary()});
            // Beast appends to the buffer, so without this the next message would begin with the
            // previous one.
            s->buffer.consume(s->buffer.size());
            read(s, ws);
        }));
    }

    // Beast allows one write at a time, so a call during a write does nothing; the write's handler
    // calls this again until the outbox is empty.
    template <class Ws>
    void write(const std::shared_ptr<Session>& s, Ws& ws) {
        if (s->writing || s->outbox.empty() || s->ended) return;
        s->writing = true;
        ws.binary(s->outbox.front().binary);
        ws.async_write(asio::buffer(s->outbox.front().data),
                       asio::bind_executor(strand, [this, self = shared_from_this(), s, &ws](beast::error_code ec, size_t n) {
                           s->writing = false;
                           if (s->ended) return;
                           // Removed only now, because the operation was reading from this string.
                           s->outbox.pop_front();
                           if (ec) return end(s, true, "send failed: " + ec.message(), "");
                           countSent(n, 1);
                           write(s, ws);
                       }));
    }

    // Calls fn with the stream in use; fn must be generic, since the plain and TLS streams are
    // different types.
    template <class Fn>
    void withStream(const std::shared_ptr<Session>& s, Fn fn) {
        if (s->secure)
            fn(*s->secure);
        else
            fn(*s->plain);
    }

    void start() {
        // A connect during our own close would otherwise be lost.
        if (state == State::Closing) connectAfterClose = true;
        // Connecting and Open return here too, so a repeated connect changes nothing.
        if (state != State::Closed) return;
        Address a = parseUrl(url);
        if (!a.error.empty()) {
            report(Kind::Error, a.error);
            return;
        }
        state = State::Connecting;
        auto s = std::make_shared<Session>(strand);
        current = s;
        if (a.secure) {
            s->tls = std::make_unique<ssl::context>(ssl::context::tls_client);
            // The system's certificate authorities are loaded first; a CA file adds to them, and
            // if it cannot be read the attempt goes on without it.
            s->tls->set_default_verify_paths();
            boost::system::error_code ec;
            if (!caFile.empty()) s->tls->load_verify_file(caFile, ec);
            if (ec) ENGINE_LOG_ERROR("WebSocket: cannot read CA file {}: {}", caFile, ec.message());
            s->tls->set_verify_mode(ssl::verify_peer);
            s->secure = std::make_unique<Secure>(strand, *s->tls);
            // The certificate must match the host of the URL, not merely come from a known
            // authority.
            s->secure->next_layer().set_verify_callback(ssl::host_name_verification(a.host));
            // Tells the server which name is wanted, so it can choose its certificate. Server name
            // indication does not allow IP literals, so it is left out for them.
            if (!NetPool::parseLiteral(a.host)) SSL_set_tlsext_host_name(s->secure->next_layer().native_handle(), a.host.c_str());
        } else {
            s->plain = std::make_unique<Plain>(strand);
        }
        // Set once for the whole attempt, not for each step. With 5000 ms, 1 s of resolving and 2
        // s of connecting leave 2 s for both handshakes.
        s->tcpLayer().expires_after(connectTimeout);
        s->resolver.async_resolve(a.host, a.port, asio::bind_executor(strand, [this, self = shared_from_this(), s, a](beast::error_code ec, tcp::resolver::results_type results) {
            // Each step checks this, as a close or the destructor may have ended the session while
            // the operation was pending.
            if (s->ended) return;
            if (ec) return end(s, false, "cannot resolve " + a.host + ": " + ec.message(), "");
            s->tcpLayer().async_connect(results, asio::bind_executor(strand, [this, self, s, a](beast::error_code ec, const tcp::endpoint&) {
                if (s->ended) return;
                if (ec) return end(s, false, "cannot connect to " + a.host + ":" + a.port + ": " + ec.message(), "");
                if (!s->secure) return afterConnect(s, *s->plain, a);
                s->secure->next_layer().async_handshake(ssl::stream_base::client, asio::bind_executor(strand, [this, self, s, a](beast::error_code ec) {
                    if (s->ended) return;
                    if (ec) return end(s, false, "TLS handshake failed: " + ec.message(), "");
                    afterConnect(s, *s->secure, a);
                }));
            }));
        }));
    }

    void send(std::string data, bool binary) {
        auto s = current;
        // Checked again on the strand, because the connection may have ended since the caller's
        // check; the message is then dropped without an event.
        if (!s || state != State::Open) return;
        s->outbox.push_back({std::move(data), binary});
        withStream(s, [&](auto& ws) { write(s, ws); });
    }

    void shut(std::string reason) {
        auto s = current;
        if (!s || s->ended) return;
        State was = state;
        if (was == State::Closing) {
            connectAfterClose = false;  // the later close wins
            return;
        }
        state = State::Closing;
        s->closeReason = std::move(reason);
        // end() sees the Closing state set above, so it reports Close with our reason although the
        // connection was never open.
        if (was == State::Connecting) {
            // Nothing to say goodbye to: drop the socket and report the close.
            beast::error_code ignored;
            s->tcpLayer().socket().close(ignored);
            end(s, false, "", "");
            return;
        }
        withStream(s, [&](auto& ws) {
            ws.async_close(websocket::close_reason(websocket::close_code::normal, s->closeReason),
                           asio::bind_executor(strand, [this, self = shared_from_this(), s](beast::error_code) {
                               // The read loop often sees the close first and ends the session;
                               // this covers the case where it has not.
                               if (!s->ended) end(s, true, "", s->closeReason);
                           }));
        });
    }
};

WebSocket::WebSocket(std::string url) : WebSocket(std::move(url), NetPool::shared()) {}

WebSocket::WebSocket(std::string url, NetPool& pool) : impl_(std::make_shared<Impl>(std::move(url), pool)) {}

// Drops the connection without a closing handshake and without an event. The posted work holds
// Impl, so this returns at once and the socket is closed later on the strand.
WebSocket::~WebSocket() {
    impl_->onStrand([](Impl& i) {
        if (auto s = i.current) {
            s->ended = true;
            i.current.reset();
            beast::error_code ignored;
            s->tcpLayer().socket().close(ignored);
        }
    });
}

// Needs no lock, since the url is not changed after construction.
const std::string& WebSocket::url() const { return impl_->url; }

// Read when an attempt starts, so it must be set before connect().
void WebSocket::setCaFile(std::string path) {
    impl_->onStrand([path = std::move(path)](Impl& i) { i.caFile = path; });
}

void WebSocket::setConnectTimeout(std::chrono::milliseconds t) {
    impl_->onStrand([t](Impl& i) { i.connectTimeout = t; });
}

void WebSocket::connect() {
    impl_->onStrand([](Impl& i) { i.start(); });
}

// Takes effect at the next handshake; an open connection keeps the value it started with.
void WebSocket::setIdleTimeout(std::chrono::milliseconds t) {
    impl_->onStrand([t](Impl& i) { i.idleTimeout = t; });
}

// True means the message was handed to the strand, not that it was sent. Invalid text also adds an
// Error event but leaves the connection open.
bool WebSocket::sendText(std::string text) {
    // A peer must close on a text message that is not UTF-8; say why here instead.
    if (!isValidUtf8(text)) {
        ENGINE_LOG_ERROR("WebSocket: text message of {} bytes is not UTF-8; not sent", text.size());
        impl_->report(Kind::Error, "text message is not valid UTF-8; not sent");
        return false;
    }
    if (impl_->state != State::Open) return false;
    impl_->onStrand([text = std::move(text)](Impl& i) mutable { i.send(std::move(text), false); });
    return true;
}

bool WebSocket::sendBinary(std::string bytes) {
    if (impl_->state != State::Open) return false;
    impl_->onStrand([bytes = std::move(bytes)](Impl& i) mutable { i.send(std::move(bytes), true); });
    return true;
}

// Before the handshake is done this drops the attempt. While a close is already running, it only
// cancels a connect waiting for that close to end.
void WebSocket::close(std::string reason) {
    impl_->onStrand([reason = std::move(reason)](Impl& i) mutable { i.shut(std::move(reason)); });
}

WebSocket::State WebSocket::state() const { return impl_->state; }

// Events come out in the order they were reported, and each is given out once. Those queued before
// a connection ended can still be read.
std::optional<WebSocketEvent> WebSocket::pollEvent() {
    std::lock_guard lock(impl_->queueMutex);
    if (impl_->events.empty()) return std::nullopt;
    auto e = std::move(impl_->events.front());
    impl_->events.pop_front();
    return e;
}

// A snapshot: the strand may add events as soon as the lock is released.
size_t WebSocket::pendingEvents() const {
    std::lock_guard lock(impl_->queueMutex);
    return impl_->events.size();
}

}  // namespace engine::net
