/*
 * Serves HTTP/1.1 on loopback, one serve() call per connection, and keeps a record of the requests
 * it handled. For each request serve() runs readRequest(), dispatch() and sendReply() in turn, and
 * goes on with the same connection until a step fails or a close is due. Routes and records are
 * shared between connections and callers under mutex_, which is released before a handler runs or
 * a reply is written. A request that cannot be read is dropped without a reply or a record.
 */
#include "operator/HttpServer.h"

#include <algorithm>
#include <cctype>

#include "operator/TestCertificates.h"
#include "operator/Wait.h"

namespace localop {
namespace {

bool equalsNoCase(std::string_view a, std::string_view b) {
    // The cast to uint8_t is needed because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y));
           });
}

// A trailing \r goes too. For a lone "\r" the last search finds nothing, and npos - 0 + 1 wraps to
// 0, which gives "".
std::string trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

constexpr size_t kMaxHead = 64 * 1024;
constexpr size_t kMaxBody = 16 * 1024 * 1024;

}  // namespace

// The first header of that name wins; repeats are not joined. hasHeader() tells an empty value
// from a missing one.
std::string HttpRequestRecord::header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (equalsNoCase(k, name)) return v;
    return "";
}

bool HttpRequestRecord::hasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return equalsNoCase(h.first, name); });
}

HttpReply HttpReply::text(std::string body, int status, std::string contentType) {
    HttpReply r;
    r.status = status;
    r.body = std::move(body);
    r.headers.emplace_back("Content-Type", std::move(contentType));
    return r;
}

HttpReply HttpReply::redirect(std::string location, int status) {
    HttpReply r;
    r.status = status;
    r.headers.emplace_back("Location", std::move(location));
    return r;
}

// Unlike text(), sets no Content-Type.
HttpReply HttpReply::withStatus(int status, std::string body) {
    HttpReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

const char* HttpServer::reasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 206: return "Partial Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 307: return "Temporary Redirect";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 407: return "Proxy Authentication Required";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        default: return "Unknown";
    }
}

// `tls` is kept as a plain pointer, so the certificates must outlive the server. start() is called
// in the body, when the routes, records and mutex already exist.
HttpServer::HttpServer(const TestCertificates* tls) : tls_(tls) { start(); }

// Called here because this class's members and its serve() are gone by the time the base
// destructor runs.
HttpServer::~HttpServer() { stop(); }

// Routes are tried in the order they were added and the first match wins, so add an exact path
// before a prefix that covers it.
void HttpServer::route(std::string method, std::string path, HttpHandler handler) {
    std::lock_guard lock(mutex_);
    routes_.push_back({std::move(method), std::move(path), std::move(handler)});
}

// The reply is copied into the handler and again for each request, so later changes to the
// caller's object have no effect.
void HttpServer::route(std::string path, HttpReply reply) {
    route("*", std::move(path), [reply](const HttpRequestRecord&) { return reply; });
}

std::string HttpServer::url(std::string_view path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port()) + std::string(path);
}

std::vector<HttpRequestRecord> HttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t HttpServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

// More than n requests also satisfy the wait. Each check takes the lock only for the count, so
// connections can go on recording.
bool HttpServer::waitForRequests(size_t n, Ms timeout) const {
    return waitFor([&] { return requestCount() >= n; }, timeout);
}

void HttpServer::serve(Connection& c) {
    if (tls_ && !c.acceptTls(tls_->serverContext(), Ms(3000))) return;
    // Keep-alive: requests follow one another until a reply closes or the client goes.
    for (int served = 0; served < 1000 && !stopping(); ++served) {
        HttpRequestRecord req;
        if (!readRequest(c, req)) return;
        HttpReply reply = dispatch(req);
        {
            // Recorded after the handler ran and before the reply is sent: a client that has its
            // reply can rely on the request being counted, while a handler does not yet find its
            // own request in requests().
            std::lock_guard lock(mutex_);
            requests_.push_back(req);
        }
        if (!sendReply(c, req, reply)) return;
        // A close-delimited body has no other end mark than the close, so this connection cannot
        // be used again.
        if (reply.close || reply.framing == HttpReply::Framing::CloseDelimited ||
            equalsNoCase(req.header("Connection"), "close")) {
            c.shutdownWrite();
            return;
        }
    }
}

// Fills `req` from the connection; false tells serve() to give the connection up.
bool HttpServer::readRequest(Connection& c, HttpRequestRecord& req) {
    std::string head;
    if (!c.readUntil(head, "\r\n\r\n", kMaxHead, idleLimit)) return false;
    req.rawHead = head;
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    // Splits at the first and last space, so a target may contain spaces; a line with fewer than
    // two is rejected.
    size_t s1 = first.find(' '), s2 = first.rfind(' ');
    if (s1 == std::string::npos || s2 == s1) return false;
    req.method = first.substr(0, s1);
    req.target = first.substr(s1 + 1, s2 - s1 - 1);
    req.version = first.substr(s2 + 1);
    // "/hall?d=0a" gives path "/hall" and query "d=0a". Nothing is percent-decoded, and routes are
    // compared with the path alone.
    size_t q = req.target.find('?');
    req.path = req.target.substr(0, q);
    if (q != std::string::npos) req.query = req.target.substr(q + 1);
    size_t at = lineEnd + 2;
    while (at < head.size()) {
        size_t e = head.find("\r\n", at);
        if (e == std::string::npos || e == at) break;
        std::string line = head.substr(at, e - at);
        at = e + 2;
        size_t colon = line.find(':');
        // A line without a colon is skipped and the rest of the head is still read.
        if (colon == std::string::npos) continue;
        req.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    // The client may hold its body back until it sees this answer, so it must go out before the
    // body is read; otherwise both sides would wait.
    if (equalsNoCase(req.header("Expect"), "100-continue") && !c.write(std::string_view("HTTP/1.1 100 Continue\r\n\r\n")))
        return false;
    // Chunked is tested first and returns from its loop, so a Content-Length beside it is ignored.
    if (equalsNoCase(req.header("Transfer-Encoding"), "chunked")) {
        while (true) {
            std::string sizeLine;
            if (!c.readUntil(sizeLine, "\r\n", 64, idleLimit)) return false;
            size_t n = std::strtoul(sizeLine.c_str(), nullptr, 16);
            if (req.body.size() + n > kMaxBody) return false;
            Bytes chunk;
            // The two extra bytes are the line end after the data: "5" is followed by 7 bytes, of
            // which 5 are kept. After the size 0 they are the blank line that closes the body.
            if (!c.readExact(chunk, n + 2, idleLimit)) return false;
            if (n == 0) return true;
            req.body.append(chunk.begin(), chunk.end() - 2);
        }
    }
    std::string length = req.header("Content-Length");
    if (!length.empty()) {
        size_t n = std::strtoul(length.c_str(), nullptr, 10);
        // Tested before reading, so an announced length over the limit is refused without waiting
        // for the data.
        if (n > kMaxBody) return false;
        Bytes body;
        if (!c.readExact(body, n, idleLimit)) return false;
        req.body.assign(body.begin(), body.end());
    }
    return true;
}

HttpReply HttpServer::dispatch(const HttpRequestRecord& req) {
    // The handler is copied out under the lock and called after it is released. It may therefore
    // call route() or requests() on this server, which would deadlock otherwise, and a slow one
    // does not hold up other connections.
    HttpHandler handler;
    {
        std::lock_guard lock(mutex_);
        auto matches = [&](const Route& r, std::string_view method) {
            bool pathOk = !r.path.empty() && r.path.back() == '*'
                              ? req.path.compare(0, r.path.size() - 1, r.path, 0, r.path.size() - 1) == 0
                              : req.path == r.path;
            return pathOk && (r.method == "*" || r.method == method);
        };
        for (const auto& r : routes_)
            if (matches(r, req.method)) {
                handler = r.handler;
                break;
            }
        // Reached only when no route took HEAD itself, "*" routes included. sendReply() then
        // leaves the body out.
        if (!handler && req.method == "HEAD")
            for (const auto& r : routes_)
                if (matches(r, "GET")) {
                    handler = r.handler;
                    break;
                }
    }
    if (!handler) return HttpReply::text("not found", 404);
    return handler(req);
}

// True means the whole reply went out and the connection can carry another request; false makes
// serve() give it up.
bool HttpServer::sendReply(Connection& c, const HttpRequestRecord& req, const HttpReply& reply) {
    if (reply.delayBeforeHead.count() > 0 && !c.pause(reply.delayBeforeHead)) return false;
    bool head = req.method == "HEAD";
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                      (reply.reason.empty() ? reasonPhrase(reply.status) : reply.reason) + "\r\n";
    for (const auto& [k, v] : reply.headers) out += k + ": " + v + "\r\n";
    using F = HttpReply::Framing;
    if (reply.framing == F::ContentLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (reply.framing == F::Chunked) out += "Transfer-Encoding: chunked\r\n";
    if (reply.framing == F::CloseDelimited || reply.close) out += "Connection: close\r\n";
    out += "\r\n";
    if (!c.write(out)) return false;
    // The head above still announces the length of the body a GET would get.
    if (head) return true;

    // cutAfter is npos by default, so the minimum is then the whole body.
    size_t total = std::min(reply.body.size(), reply.cutAfter);
    // Size 0 means one piece; the maximum keeps the loop's step above zero. Ten bytes with
    // pieceSize 4 go out as 4, 4 and 2, with the delay before the second and third.
    size_t piece = reply.pieceSize == 0 ? std::max<size_t>(total, 1) : reply.pieceSize;
    for (size_t at = 0; at < total; at += piece) {
        if (at > 0 && reply.delayPerPiece.count() > 0 && !c.pause(reply.delayPerPiece)) return false;
        std::string_view part(reply.body.data() + at, std::min(piece, total - at));
        if (reply.framing == F::Chunked) {
            char size[20];
            // Chunk sizes are hexadecimal: 26 bytes are announced as "1a". The buffer holds 16
            // digits, the line end and the final zero.
            std::snprintf(size, sizeof size, "%zx\r\n", part.size());
            if (!c.write(std::string(size) + std::string(part) + "\r\n")) return false;
        } else if (!c.write(part)) {
            return false;
        }
    }
    // The announced length stays that of the full body, or the closing chunk is missing, so the
    // client can tell that the body was cut short.
    if (reply.cutAfter < reply.body.size()) {
        c.shutdownWrite();
        return false;
    }
    // This chunk ends the body. For an empty body the loop sends nothing and this is all that
    // follows the head.
    if (reply.framing == F::Chunked && !c.write(std::string_view("0\r\n\r\n"))) return false;
    return true;
}

}  // namespace localop
