/*
 * Runs a WebSocket endpoint on one background thread: accept() wraps each socket in a session,
 * which does the TLS handshake if certificates were given, then the HTTP upgrade, then loops over
 * reading a message, recording it and queueing the replies. Public methods that act on connections
 * post to that thread, while the counters and records are read under the mutex or from atomics. A
 * session has no fixed owner: the shared_ptr captured by its pending handler keeps it alive, and
 * `open` holds it too from the finished upgrade until finish().
 */
#include "operator/WebSocketServer.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "operator/TestCertificates.h"

namespace localop {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

}  // namespace

// Everything below runs on the server's one io_context thread, except the
// records and the script, which are guarded by `mutex`.
struct WebSocketServer::Impl {
    // Hides the stream type, so that `open` can hold plain and TLS sessions in one set.
    struct Session {
        virtual ~Session() = default;
        virtual void send(const std::string& data, bool binary) = 0;
        virtual void close(const std::string& reason, uint16_t code) = 0;
        virtual void drop() = 0;
    };

    template <class Ws>
    struct SessionOf : Session, std::enable_shared_from_this<SessionOf<Ws>> {
        // A plain reference is enough: handlers run only on the thread that ~WebSocketServer joins
        // before Impl goes.
        Impl& server;
        Ws ws;
        size_t index;
        beast::flat_buffer buffer;
        // A deque, because emplace_back leaves references to its elements valid while a write
        // reads from the front one.
        std::deque<std::pair<std::string, bool>> outbox;  // data, binary
        bool writing = false, done = false;
        beast::http::request<beast::http::string_body> request;

        template <class... A>
        SessionOf(Impl& s, size_t i, A&&... args) : server(s), ws(std::forward<A>(args)...), index(i) {}

        // Separate from the constructor because shared_from_this() needs a shared_ptr that already
        // owns the session.
        void begin() {
            auto self = this->shared_from_this();
            if constexpr (std::is_same_v<Ws, websocket::stream<beast::ssl_stream<beast::tcp_stream>>>) {
                beast::get_lowest_layer(ws).expires_after(std::chrono::seconds(5));
                ws.next_layer().async_handshake(ssl::stream_base::server, [self](beast::error_code ec) {
                    if (ec) return self->finish();
                    self->upgrade();
                });
            } else {
                upgrade();
            }
        }

        void upgrade() {
            auto self = this->shared_from_this();
            // Starts the deadline anew: a TLS client gets 5 s for its handshake and then another 5
            // s for the request.
            beast::get_lowest_layer(ws).expires_after(std::chrono::seconds(5));
            // The request is read here and not by async_accept, so that its target can still be
            // recorded once the handshake is through.
            beast::http::async_read(ws.next_layer(), buffer, request, [self](beast::error_code ec, size_t) {
                if (ec || !websocket::is_upgrade(self->request)) return self->finish();
                // From here the WebSocket stream's own timeouts apply; the deadline of the TCP
                // stream below must be off or it would cut the connection.
                beast::get_lowest_layer(self->ws).expires_never();
                self->ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
                // Captures a raw pointer: the callback is stored in `ws`, so a shared_ptr would
                // make the session own itself and never be freed. It runs during reads, so pings
                // are counted only while one is pending.
                self->ws.control_callback([s = self.get()](websocket::frame_type kind, beast::string_view) {
                    if (kind == websocket::frame_type::ping) ++s->server.pings;
                });
                self->ws.async_accept(self->request, [self](beast::error_code ec) {
                    if (ec) return self->finish();
                    // Registers before the first read, so a connection is counted as open before
                    // its first message is recorded.
                    self->server.opened(self, std::string(self->request.target()));
                    self->read();
                });
            });
        }

        void read() {
            auto self = this->shared_from_this();
            // async_read appends to the buffer, so the previous message must go first or it would
            // be joined to the next.
            buffer.consume(buffer.size());
            ws.async_read(buffer, [self](beast::error_code ec, size_t) {
                if (ec) return self->finish();
                WebSocketText got{self->index, beast::buffers_to_string(self->buffer.data()), self->ws.got_binary()};
                auto replies = self->server.received(got);
                // Tested after received(), so the message that arrives during a freeze is still
                // recorded and given to the script; only its replies are discarded. With no read
                // pending, `open` keeps the session alive until it is dropped.
                if (self->server.frozen()) {
                    self->outbox.clear();
                    return;  // no read pending: nothing answers the client's pings
                }
                for (auto& [data, binary] : replies) self->send(data, binary);
                self->read();
            });
        }

        void send(const std::string& data, bool binary) override {
            if (done || server.frozen()) return;
            outbox.emplace_back(data, binary);
            pump();
        }

        // Allows one write at a time, as the stream requires. If three messages are sent in a row,
        // the first starts a write and the other two wait; each completion calls pump() again, so
        // they leave in order.
        void pump() {
            if (writing || outbox.empty() || done || server.frozen()) return;
            writing = true;
            auto self = this->shared_from_this();
            // The message type is a setting of the stream, so it has to be set before each write.
            ws.binary(outbox.front().second);
            ws.async_write(asio::buffer(outbox.front().first), [self](beast::error_code ec, size_t) {
                self->writing = false;
                self->outbox.pop_front();
                if (ec) return self->finish();
                self->pump();
            });
        }

        void close(const std::string& reason, uint16_t code) override {
            if (done) return;
            auto self = this->shared_from_this();
            // The pending read also ends with an error when the connection closes, so finish() can
            // be reached twice.
            ws.async_close(websocket::close_reason(websocket::close_code(code), reason),
                           [self](beast::error_code) { self->finish(); });
        }

        void drop() override {
            beast::error_code ignored;
            beast::get_lowest_layer(ws).socket().close(ignored);
            finish();
        }

        // Can be called from a failed read, write or close and from drop(); `done` lets only the
        // first call unregister the session.
        void finish() {
            if (done) return;
            done = true;
            server.closed(this);
        }
    };

    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::unique_ptr<ssl::context> tls;
    std::thread thread;
    std::set<std::shared_ptr<Session>> open;  // io thread

    mutable std::mutex mutex;
    Script script;
    std::vector<WebSocketText> texts;
    std::vector<std::string> targets;
    // `live` follows the size of `open`, so other threads can ask for it without touching the set.
    // nextIndex is used on the io thread alone.
    size_t accepted = 0, live = 0, nextIndex = 0;
    std::atomic<bool> isFrozen{false};
    std::atomic<size_t> pings{0};

    bool frozen() const { return isFrozen; }

    void opened(const std::shared_ptr<Session>& s, std::string target) {
        open.insert(s);
        std::lock_guard lock(mutex);
        ++accepted;
        ++live;
        targets.push_back(std::move(target));
    }

    void closed(Session* s) {
        // A session that failed before opened() is not in the set, so `live` is left as it is.
        // Erasing is fine while the session's method still runs, since the calling handler or a
        // copied set holds another reference.
        for (auto it = open.begin(); it != open.end(); ++it)
            if (it->get() == s) {
                open.erase(it);
                std::lock_guard lock(mutex);
                --live;
                break;
            }
    }

    // The replies to a message: (data, binary) each.
    std::vector<std::pair<std::string, bool>> received(const WebSocketText& got) {
        Script fn;
        {
            std::lock_guard lock(mutex);
            texts.push_back(got);
            // The script is copied and then called without the lock, so it may itself call
            // onText() or received(), which would deadlock on this mutex otherwise.
            fn = script;
        }
        if (!fn) return {{got.text, got.binary}};
        std::vector<std::pair<std::string, bool>> out;
        // Script replies go out as text even when the message was binary; only the echo keeps the
        // type.
        for (auto& text : fn(got)) out.emplace_back(std::move(text), false);
        return out;
    }

    void accept() {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            // An error ends the accept loop, since no further accept is started.
            if (ec) return;
            // Numbered before the handshake: if the first client fails its upgrade, the next one
            // has index 1 though its target is the first in targets().
            size_t index = nextIndex++;
            if (tls) {
                using Ws = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
                std::make_shared<SessionOf<Ws>>(*this, index, std::move(socket), *tls)->begin();
            } else {
                using Ws = websocket::stream<beast::tcp_stream>;
                std::make_shared<SessionOf<Ws>>(*this, index, std::move(socket))->begin();
            }
            accept();
        });
    }
};

WebSocketServer::WebSocketServer(const TestCertificates* tls) : impl_(std::make_shared<Impl>()) {
    auto& i = *impl_;
    if (tls) {
        i.tls = std::make_unique<ssl::context>(ssl::context::tls_server);
        i.tls->use_certificate_chain_file(tls->certFile());
        i.tls->use_private_key_file(tls->keyFile(), ssl::context::pem);
    }
    // Port 0 lets the system pick a free port, which port() reads back from the acceptor.
    tcp::endpoint at(asio::ip::make_address("127.0.0.1"), 0);
    i.acceptor.open(at.protocol());
    i.acceptor.set_option(tcp::acceptor::reuse_address(true));
    i.acceptor.bind(at);
    i.acceptor.listen();
    // Must come before the thread starts: io.run() returns at once when there is no work, and this
    // pending accept is what keeps it running.
    i.accept();
    i.thread = std::thread([&i] { i.io.run(); });
}

WebSocketServer::~WebSocketServer() {
    auto& i = *impl_;
    // Sockets are closed on the io thread, where their handlers run. stop() makes run() return
    // even if operations are pending, and the join keeps Impl alive until then.
    asio::post(i.io, [&i] {
        beast::error_code ignored;
        i.acceptor.close(ignored);
        // A copy, because drop() erases the session from `open` and would invalidate the loop's
        // iterator.
        auto sessions = i.open;
        for (auto& s : sessions) s->drop();
        i.io.stop();
    });
    i.thread.join();
}

uint16_t WebSocketServer::port() const { return impl_->acceptor.local_endpoint().port(); }

std::string WebSocketServer::url(const std::string& path) const {
    return std::string(impl_->tls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port()) + path;
}

// Applies from the next message on; one being answered keeps the script it copied. An empty script
// brings back the echo.
void WebSocketServer::onText(Script script) {
    std::lock_guard lock(impl_->mutex);
    impl_->script = std::move(script);
}

void WebSocketServer::sendToAll(const std::string& text) {
    auto* i = impl_.get();
    asio::post(i->io, [i, text] {
        // No copy is needed here: writes complete in later handlers, so `open` does not change
        // during the loop.
        for (auto& s : i->open) s->send(text, false);
    });
}

void WebSocketServer::closeAll(const std::string& reason, uint16_t code) {
    auto* i = impl_.get();
    asio::post(i->io, [i, reason, code] {
        auto sessions = i->open;
        for (auto& s : sessions) s->close(reason, code);
    });
}

// Cannot be undone. A connection waiting in a read stops only after its next message, and new
// clients can still connect and deliver one message each.
void WebSocketServer::freeze() { impl_->isFrozen = true; }

void WebSocketServer::dropAll() {
    auto* i = impl_.get();
    asio::post(i->io, [i] {
        auto sessions = i->open;
        for (auto& s : sessions) s->drop();
    });
}

std::vector<WebSocketText> WebSocketServer::received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->texts;
}

size_t WebSocketServer::receivedCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->texts.size();
}

// Counts from the server's start: after two messories, waiting for one more takes n = 3.
bool WebSocketServer::waitForTexts(size_t n, Ms timeout) const {
    return waitFor([&] { return receivedCount() >= n; }, timeout);
}

size_t WebSocketServer::acceptedCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->accepted;
}

size_t WebSocketServer::openCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->live;
}

bool WebSocketServer::waitForOpen(size_t n, Ms timeout) const {
    return waitFor([&] { return openCount() >= n; }, timeout);
}

size_t WebSocketServer::pingCount() const { return impl_->pings; }

bool WebSocketServer::waitForPings(size_t n, Ms timeout) const {
    return waitFor([&] { return pingCount() >= n; }, timeout);
}

std::vector<std::string> WebSocketServer::targets() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->targets;
}

}  // namespace localop
