#include "operator/ProxyServers.h"

#include <sys/ioctl.h>

#include <algorithm>

#include "operator/Wait.h"

namespace localop {
namespace {

bool loopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost";
}

std::string headerValue(const std::string& head, std::string_view name) {
    size_t at = 0;
    while ((at = head.find("\r\n", at)) != std::string::npos) {
        at += 2;
        if (head.size() - at >= name.size() + 1 && head.compare(at, name.size(), name) == 0 &&
            head[at + name.size()] == ':') {
            size_t b = head.find_first_not_of(' ', at + name.size() + 1);
            size_t e = head.find("\r\n", at);
            return b < e ? head.substr(b, e - b) : "";
        }
    }
    return "";
}

}  // namespace

std::vector<ProxyHandshake> ProxyServer::handshakes() const {
    std::lock_guard lock(mutex_);
    return handshakes_;
}

size_t ProxyServer::tunnelCount() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (auto& h : handshakes_) n += h.tunnelled;
    return n;
}

bool ProxyServer::waitForHandshakes(size_t n, Ms timeout) const {
    return waitFor(
        [&] {
            std::lock_guard lock(mutex_);
            return handshakes_.size() >= n;
        },
        timeout);
}

bool ProxyServer::reply(Connection& c, const Bytes& bytes) {
    size_t piece = piece_;
    return piece == 0 ? c.write(bytes) : c.writeInPieces(bytes, piece);
}

void ProxyServer::record(const ProxyHandshake& h) {
    std::lock_guard lock(mutex_);
    handshakes_.push_back(h);
}

std::unique_ptr<Connection> ProxyServer::openTarget(const std::string& host, uint16_t port) {
    // Tests never leave the machine.
    if (!loopbackHost(host) || port == 0) return nullptr;
    return connectLoopback(port, Ms(1000));
}

void ProxyServer::relay(Connection& client, std::unique_ptr<Connection> target) {
    // Each way blocks in its read; the way that ends first interrupts the
    // other, and stop() interrupts the client's side.
    std::atomic<bool> done{false};
    std::thread back([&] {
        char buf[16384];
        while (!done && !stopping()) {
            // Nothing from the target for the idle limit ends the tunnel.
            long n = target->readSome(buf, sizeof buf, idleLimit);
            if (n <= 0) break;
            relaying_ += n;
            const bool written = client.write(buf, size_t(n));
            relaying_ -= n;
            if (!written) break;
        }
        done = true;
        client.interrupt();
    });
    char buf[16384];
    while (!done && !stopping()) {
        // One byte first: the rest stays visible to idle() until it is counted.
        long n = client.readSome(buf, 1, idleLimit);
        if (n == 0) break;
        if (n < 0) continue;
        relaying_ += n;
        int more = 0;
        if (::ioctl(client.fd(), FIONREAD, &more) == 0 && more > 0)
            if (long m = client.readSome(buf + 1, std::min(size_t(more), sizeof buf - 1), idleLimit); m > 0) {
                relaying_ += m;
                n += m;
            }
        const bool written = target->write(buf, size_t(n));
        relaying_ -= n;
        if (!written) break;
    }
    done = true;
    target->interrupt();
    back.join();
}

bool ProxyServer::idle() {
    if (relaying_.load() != 0 || knocking()) return false;
    bool unread = false;
    forEachOpen([&](Connection& c) {
        int n = 0;
        if (!c.closed() && ::ioctl(c.fd(), FIONREAD, &n) == 0 && n > 0) unread = true;
    });
    return !unread && relaying_.load() == 0;
}

ConnectProxy::ConnectProxy() { start(); }
ConnectProxy::~ConnectProxy() { stop(); }

void ConnectProxy::requireCredentials(std::string user, std::string password) {
    std::lock_guard lock(optMutex_);
    credentials_ = "Basic " + base64(user + ":" + password);
}

void ConnectProxy::forceStatus(int status) {
    std::lock_guard lock(optMutex_);
    forced_ = status;
}

void ConnectProxy::sendAfterReply(Bytes bytes) {
    std::lock_guard lock(optMutex_);
    after_ = std::move(bytes);
}

void ConnectProxy::serve(Connection& c) {
    // A 407 leaves the connection open for a second try with credentials.
    for (int attempt = 0; attempt < 8 && !stopping(); ++attempt) {
        std::string head;
        if (!c.readUntil(head, "\r\n\r\n", 2048, idleLimit)) return;
        ProxyHandshake h;
        h.received = bytesOf(head);
        bool isConnect = head.compare(0, 8, "CONNECT ") == 0;
        size_t end = head.find(' ', 8);
        std::string target = isConnect && end != std::string::npos ? head.substr(8, end - 8) : "";
        size_t colon = target.rfind(':');
        if (colon != std::string::npos) {
            h.host = target.substr(0, colon);
            h.port = uint16_t(std::strtoul(target.c_str() + colon + 1, nullptr, 10));
        }
        std::optional<std::string> wanted;
        int forced;
        Bytes after;
        {
            std::lock_guard lock(optMutex_);
            wanted = credentials_;
            forced = forced_;
            after = after_;
        }
        auto answer = [&](int status, const char* text, bool keep) {
            record(h);
            std::string r = "HTTP/1.1 " + std::to_string(status) + " " + text + "\r\n";
            if (status == 407) r += "Proxy-Authenticate: Basic realm=\"hall\"\r\n";
            r += "Content-Length: 0\r\n\r\n";
            return reply(c, bytesOf(r)) && keep;
        };
        if (!isConnect || h.host.empty()) return void(answer(400, "Bad Request", false));
        if (forced != 0) return void(answer(forced, "Scripted", false));
        if (wanted && headerValue(head, "Authorization") != *wanted && headerValue(head, "Py-Authorization") != *wanted) {
            if (answer(407, "Proxy Authentication Required", true)) continue;
            return;
        }
        auto dest = openTarget(h.host, h.port);
        if (!dest) return void(answer(502, "Bad Gateway", false));
        h.tunnelled = true;
        record(h);
        Bytes ok = bytesOf("HTTP/1.1 200 Connection established\r\n\r\n");
        ok.insert(ok.end(), after.begin(), after.end());
        if (!reply(c, ok)) return;
        relay(c, std::move(dest));
        return;
    }
}

Socks5Proxy::Socks5Proxy() { start(); }
Socks5Proxy::~Socks5Proxy() { stop(); }

void Socks5Proxy::requireCredentials(std::string user, std::string password) {
    std::lock_guard lock(optMutex_);
    credentials_ = std::make_pair(std::move(user), std::move(password));
}

void Socks5Proxy::refuseConnect(uint8_t code) {
    std::lock_guard lock(optMutex_);
    refuse_ = code;
}

void Socks5Proxy::serve(Connection& c) {
    std::optional<std::pair<std::string, std::string>> wanted;
    uint8_t refuse;
    {
        std::lock_guard lock(optMutex_);
        wanted = credentials_;
        refuse = refuse_;
    }
    ProxyHandshake h;
    auto take = [&](Bytes& out, size_t n) {
        if (!c.readExact(out, n, idleLimit)) return false;
        h.received.insert(h.received.end(), out.begin(), out.end());
        return true;
    };
    auto fail = [&](Bytes answer) {
        record(h);
        reply(c, answer);
    };
    Bytes b;
    if (!take(b, 2) || b[0] != 5) return record(h);
    uint8_t methods = b[1];
    if (!take(b, methods)) return record(h);
    uint8_t want = wanted ? 2 : 0;
    if (std::find(b.begin(), b.end(), want) == b.end()) return fail({5, 0xFF});
    if (!reply(c, {5, want})) return record(h);
    if (wanted) {
        if (!take(b, 2) || b[0] != 1) return record(h);
        Bytes user, lenP, pass;
        if (!take(user, b[1]) || !take(lenP, 1) || !take(pass, lenP[0])) return record(h);
        h.user = textOf(user);
        h.password = textOf(pass);
        if (h.user != wanted->first || h.password != wanted->second) return fail({1, 1});
        if (!reply(c, {1, 0})) return record(h);
    }
    if (!take(b, 4) || b[0] != 5 || b[1] != 1) return fail({5, 7, 0, 1, 0, 0, 0, 0, 0, 0});
    uint8_t atyp = b[3];
    if (atyp == 1) {
        if (!take(b, 4)) return record(h);
        h.host = std::to_string(b[0]) + "." + std::to_string(b[1]) + "." + std::to_string(b[2]) + "." +
                 std::to_string(b[3]);
    } else if (atyp == 3) {
        if (!take(b, 1)) return record(h);
        Bytes name;
        if (!take(name, b[0])) return record(h);
        h.host = textOf(name);
    } else {
        return fail({5, 8, 0, 1, 0, 0, 0, 0, 0, 0});
    }
    if (!take(b, 2)) return record(h);
    h.port = be16(b.data());
    if (refuse != 0) return fail({5, refuse, 0, 1, 0, 0, 0, 0, 0, 0});
    auto dest = openTarget(h.host, h.port);
    if (!dest) return fail({5, 5, 0, 1, 0, 0, 0, 0, 0, 0});
    h.tunnelled = true;
    record(h);
    Bytes ok{5, 0, 0, 1, 127, 0, 0, 1};
    putBe16(ok, h.port);
    if (!reply(c, ok)) return;
    relay(c, std::move(dest));
}

Socks4Proxy::Socks4Proxy() { start(); }
Socks4Proxy::~Socks4Proxy() { stop(); }

void Socks4Proxy::refuseWith(uint8_t code) { refuse_ = code; }

void Socks4Proxy::serve(Connection& c) {
    ProxyHandshake h;
    Bytes head;
    auto readText = [&](std::string& out) {
        for (int i = 0; i < 256; ++i) {
            uint8_t ch;
            if (!c.readExact(&ch, 1, idleLimit)) return false;
            h.received.push_back(ch);
            if (ch == 0) return true;
            out += char(ch);
        }
        return false;
    };
    if (!c.readExact(head, 8, idleLimit)) return record(h);
    h.received = head;
    h.port = be16(head.data() + 2);
    if (head[0] != 4 || head[1] != 1 || !readText(h.user)) return record(h);
    // 0.0.0.x with x != 0 announces a host name after the user id (4a).
    bool named = head[4] == 0 && head[5] == 0 && head[6] == 0 && head[7] != 0;
    if (named) {
        if (!readText(h.host)) return record(h);
    } else {
        h.host = std::to_string(head[4]) + "." + std::to_string(head[5]) + "." + std::to_string(head[6]) + "." +
                 std::to_string(head[7]);
    }
    Bytes answer{0, 90, head[2], head[3], head[4], head[5], head[6], head[7]};
    uint8_t refuse = refuse_;
    std::unique_ptr<Connection> dest = refuse == 0 ? openTarget(h.host, h.port) : nullptr;
    if (!dest) {
        answer[1] = refuse != 0 ? refuse : 91;
        record(h);
        reply(c, answer);
        return;
    }
    h.tunnelled = true;
    record(h);
    if (!reply(c, answer)) return;
    relay(c, std::move(dest));
}

}  // namespace localop
