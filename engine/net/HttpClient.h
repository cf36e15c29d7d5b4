#pragma once
// Blocking HTTP(S) fetch over libcurl for callers on pool threads (the secure
// fetcher runs so). Thread-safe: every call has its own handle. Certificates
// are always checked; redirects are followed, at most kMaxRedirects.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

inline constexpr long kMaxRedirects = 5;

enum class ErrorKind {
    None,
    Connection,  // no HTTP answer: refused, name, TLS, time-out, too many redirects, cut reply
    Http         // an answer with an error status (400 and above)
};

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::string formBody;  // POST: sent as application/x-www-form-urlencoded
    HeaderList headers;
    std::string caFile;  // extra trusted CA (PEM), added to the system's
};

struct HttpResponse {
    long status = 0;
    std::string statusLine;  // "HTTP/1.1 200 OK"
    HeaderList headers;      // of the final answer
    std::string body;
    ErrorKind errorKind = ErrorKind::None;
    std::string error;  // empty on success; "HTTP/1.1 404 Not Found" for HTTP errors
    bool ok() const { return errorKind == ErrorKind::None; }
    // Case-insensitive; "" when missing.
    std::string header(std::string_view name) const;
};

class HttpClient {
public:
    static HttpResponse fetch(const HttpRequest& request, std::chrono::milliseconds totalTimeout);

    // A CA file every request trusts in addition to the system's (tests);
    // empty clears it.
    static void setExtraCaFile(std::string path);
    static std::string extraCaFile();
};

// The error text of an HTTP status: "HTTP/1.1 404 Not Found"; the reason comes
// from the status line when it has one.
std::string httpErrorText(long status, std::string_view statusLine);

}  // namespace engine::net
