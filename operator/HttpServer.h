#pragma once
// HTTP/1.1 (and HTTPS) loopback server with scripted routes. It records every
// request; replies can be sized, chunked, close-delimited, slow or cut short.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "operator/PeerSocket.h"

namespace localop {

class TestCertificates;

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestRecord {
    std::string method, target, path, query, version;
    HeaderList headers;
    std::string body;
    std::string rawHead;  // request line and headers as received
    // Case-insensitive; "" when missing.
    std::string header(std::string_view name) const;
    bool hasHeader(std::string_view name) const;
};

struct HttpReply {
    enum class Framing {
        ContentLength,  // "Content-Length" with the body's size
        Chunked,        // "Transfer-Encoding: chunked", one chunk per piece
        CloseDelimited  // no length; the body ends when the server closes
    };
    int status = 200;
    std::string reason;  // standard phrase when empty
    HeaderList headers;
    std::string body;
    Framing framing = Framing::ContentLength;
    size_t cutAfter = std::string::npos;  // body bytes sent before closing (length still announced)
    Ms delayBeforeHead{0};
    size_t pieceSize = 0;  // 0: body in one write
    Ms delayPerPiece{0};
    bool close = false;  // close the connection after this reply

    static HttpReply text(std::string body, int status = 200, std::string contentType = "text/plain");
    static HttpReply redirect(std::string location, int status = 302);
    static HttpReply withStatus(int status, std::string body = "");
};

using HttpHandler = std::function<HttpReply(const HttpRequestRecord&)>;

class HttpServer : public PeerServer {
public:
    // With certificates the server speaks HTTPS.
    explicit HttpServer(const TestCertificates* tls = nullptr);
    ~HttpServer() override;

    // Method "*" matches any; a path ending in "*" matches by prefix. HEAD
    // falls back to the GET route. Unrouted requests get 404.
    void route(std::string method, std::string path, HttpHandler handler);
    void route(std::string path, HttpReply reply);

    // "http://127.0.0.1:<port>" + path (https for the TLS variant).
    std::string url(std::string_view path = "/") const;
    std::vector<HttpRequestRecord> requests() const;
    size_t requestCount() const;
    bool waitForRequests(size_t n, Ms timeout = Ms(3000)) const;

    static const char* reasonPhrase(int status);

protected:
    void serve(Connection& c) override;

private:
    bool readRequest(Connection& c, HttpRequestRecord& out);
    bool sendReply(Connection& c, const HttpRequestRecord& req, const HttpReply& reply);
    HttpReply dispatch(const HttpRequestRecord& req);

    const TestCertificates* tls_;
    mutable std::mutex mutex_;
    struct Route {
        std::string method, path;
        HttpHandler handler;
    };
    std::vector<Route> routes_;
    std::vector<HttpRequestRecord> requests_;
};

}  // namespace localop
