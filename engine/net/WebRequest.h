#pragma once
// Web requests over libcurl's multi interface on one worker thread. A request
// is made and read on the main thread; its progress and completion change only
// when the main-thread queue is pumped (the frame's network step), so a frame
// sees one consistent state. Certificates are always checked; at most
// kMaxRedirects redirects; file:// URLs are read too. Every request starts with
// the process-wide deadlines, so a peer that never answers or trickles cannot
// hold one for ever.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

namespace engine::net {

class WebRequest {
public:
    enum class Method { Get, Head, Post, Put };

    // What a request gives up on unless it sets its own. No total time-out:
    // a large download on a slow but moving link is fine.
    struct Deadlines {
        // Reaching the server, TLS handshake included.
        std::chrono::milliseconds connect{10000};
        // Stalled: fewer than lowSpeedBytes a second, either way, for
        // lowSpeedWindow on end. Above 1 so that a one-byte-a-second trickle fails.
        long lowSpeedBytes = 16;
        std::chrono::seconds lowSpeedWindow{30};
    };
    // Read when a request is made; thread-safe.
    static Deadlines defaultDeadlines();
    static void setDefaultDeadlines(const Deadlines& deadlines);

    WebRequest(Method method, std::string url);
    ~WebRequest();  // aborts a running transfer
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> get(std::string url);
    static std::unique_ptr<WebRequest> head(std::string url);
    static std::unique_ptr<WebRequest> postForm(std::string url, const HeaderList& fields);
    static std::unique_ptr<WebRequest> post(std::string url, std::string body, std::string contentType);
    static std::unique_ptr<WebRequest> put(std::string url, std::string body, std::string contentType);

    // Set-up, before send().
    void setHeader(std::string name, std::string value);
    void setBody(std::string body, std::string contentType);
    void setFormFields(const HeaderList& fields);  // url-encoded, "a=1&b=2"
    // The body goes to this file instead of memory: written to a temporary
    // beside it and renamed on success, so a failed transfer leaves no file.
    void setDownloadFile(std::string path);
    // 0: no deadline of ours (libcurl's own, 300 s, still holds).
    void setConnectTimeout(std::chrono::milliseconds t) { connectTimeout_ = t; }
    // Fails when fewer than `bytesPerSecond` move for `window` on end; 0 turns it off.
    void setLowSpeedTimeout(long bytesPerSecond, std::chrono::seconds window);
    void setTimeout(std::chrono::milliseconds total) { timeout_ = total; }
    // A body above this size ends the transfer as a connection error and is
    // dropped (0, the default: no limit).
    void setMaxBodyBytes(uint64_t bytes) { maxBodyBytes_ = bytes; }
    void setCaFile(std::string path) { caFile_ = std::move(path); }
    // Runs on the main thread when the request is done (after the fields are set).
    void onDone(std::function<void(WebRequest&)> fn) { onDone_ = std::move(fn); }

    void send();
    void abort();

    const std::string& url() const { return url_; }
    Method method() const { return method_; }
    bool isSent() const { return sent_; }
    bool isDone() const { return done_; }
    bool isAborted() const { return aborted_; }
    // 0..1; 0 while the size is unknown, 1 once done.
    float downloadProgress() const;
    float uploadProgress() const;
    uint64_t downloadedBytes() const { return downloaded_; }

    long responseCode() const { return status_; }
    const std::string& statusLine() const { return statusLine_; }
    const HeaderList& responseHeaders() const { return headers_; }
    std::string responseHeader(std::string_view name) const;
    // The body when it went to memory (error pages included).
    const std::string& text() const { return body_; }
    bool ok() const { return done_ && errorKind_ == ErrorKind::None; }
    ErrorKind errorKind() const { return errorKind_; }
    // "" on success; libcurl's text for connection errors; "HTTP/1.1 404 Not Found".
    const std::string& error() const { return error_; }

    struct Shared;

private:
    friend struct Shared;
    void applyProgress();
    void complete();

    Method method_;
    std::string url_;
    HeaderList requestHeaders_;
    std::string requestBody_;
    bool hasBody_ = false;
    std::string downloadFile_;
    std::chrono::milliseconds connectTimeout_;
    std::chrono::milliseconds timeout_{0};
    long lowSpeedLimit_;
    std::chrono::seconds lowSpeedWindow_;
    uint64_t maxBodyBytes_ = 0;
    std::string caFile_;
    std::function<void(WebRequest&)> onDone_;

    std::shared_ptr<Shared> shared_;
    bool sent_ = false, done_ = false, aborted_ = false;
    uint64_t downloaded_ = 0, downloadTotal_ = 0, uploaded_ = 0, uploadTotal_ = 0;
    long status_ = 0;
    std::string statusLine_;
    HeaderList headers_;
    std::string body_;
    ErrorKind errorKind_ = ErrorKind::None;
    std::string error_;
};

// Percent-encodes for a form body or query ("a b&c" -> "a%20b%26c").
std::string urlEncode(std::string_view text);

}  // namespace engine::net
