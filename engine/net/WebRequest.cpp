/*
 * Runs web requests on one worker thread and brings their results back to the main thread. send()
 * copies the request into a Shared block and queues it for the Worker, which drives libcurl,
 * gathers the response and posts an Outcome that fills the request's fields and calls its
 * callback. Shared is held by shared_ptr on both sides, so a request may be destroyed while its
 * transfer runs. Aborts take the same inbox as starts, so for one request the start is handled
 * first.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/Curl.h"
#include "engine/net/Traffic.h"

namespace engine::net {

// What the worker and the main thread share. The worker owns the transfer
// fields; the main thread reads only through posted functions and `owner`
// is touched on the main thread alone.
struct WebRequest::Shared {
    // Copied from the request at send().
    Method method;
    std::string url, body, contentType, downloadFile, caFile;
    bool hasBody = false;
    HeaderList headers;
    long connectTimeoutMs = 0, timeoutMs = 0, lowSpeedLimit = 0, lowSpeedWindow = 0;
    uint64_t maxBodyBytes = 0;  // 0: no limit

    // Cleared by ~WebRequest, so a function still waiting in the main-thread queue finds null and
    // does nothing.
    WebRequest* owner = nullptr;  // main thread only
    // Weak, since a strong pointer to itself would keep the block alive for ever. The progress
    // callback gets only a raw pointer and locks this to post safely.
    std::weak_ptr<Shared> self;
    // Set on the main thread before the abort command is queued; the worker reads it when
    // starting, on each progress call and when finishing.
    std::atomic<bool> abortRequested{false};
    std::atomic<bool> progressPosted{false};
    // Written by the worker's progress callback and loaded by applyProgress on the main thread.
    std::atomic<uint64_t> dlNow{0}, dlTotal{0}, ulNow{0}, ulTotal{0};

    // Worker only.
    CURL* handle = nullptr;
    // libcurl keeps a pointer to this list instead of copying it, so it is freed only after the
    // handle.
    curl_slist* headerList = nullptr;
    FILE* file = nullptr;
    std::string tempPath;
    std::string received;
    // Bytes offered by libcurl so far, including the chunk that breaks the limit.
    uint64_t bodyBytes = 0;
    bool tooLarge = false;
    curl::HeaderCollector collector;
    char detail[CURL_ERROR_SIZE] = {0};

    // The result as plain data: built on the worker, then moved into the request's fields on the
    // main thread.
    struct Outcome {
        long status = 0;
        std::string statusLine, body, error;
        HeaderList headers;
        ErrorKind kind = ErrorKind::None;
        bool aborted = false;
    };

    // The posted function owns both the block and the outcome, so they live until it runs even
    // when the WebRequest is gone. The fields are all set before complete(), which comes last
    // because the user's callback may destroy the request.
    static void deliver(const std::shared_ptr<Shared>& self, Outcome out) {
        auto outcome = std::make_shared<Outcome>(std::move(out));
        MainThread::post([self, outcome] {
            WebRequest* r = self->owner;
            if (!r) return;
            r->status_ = outcome->status;
            r->statusLine_ = std::move(outcome->statusLine);
            r->headers_ = std::move(outcome->headers);
            r->body_ = std::move(outcome->body);
            r->errorKind_ = outcome->kind;
            r->error_ = std::move(outcome->error);
            r->aborted_ = outcome->aborted;
            r->complete();
        });
        // Lowered only after the post, so whoever sees no transfer in flight finds the completion
        // already queued.
        transferHandedOver();
    }

    static void postProgress(const std::shared_ptr<Shared>& self) {
        // At most one progress update waits in the queue. Three changes before the queue is pumped
        // give one post, and that one reads the newest numbers.
        if (self->progressPosted.exchange(true)) return;
        MainThread::post([self] {
            // Cleared before the numbers are read, so a change that arrives after the read posts
            // again.
            self->progressPosted = false;
            if (self->owner) self->owner->applyProgress();
        });
    }
};

namespace {

using Shared = WebRequest::Shared;
using SharedPtr = std::shared_ptr<Shared>;

// Returning anything but n makes libcurl end the transfer, so a short fwrite, as on a full disk,
// fails the request too.
size_t writeBody(char* data, size_t size, size_t count, void* p) {
    auto* s = static_cast<WebRequest::Shared*>(p);
    size_t n = size * count;
    s->bodyBytes += n;
    // With a limit of 1000 and two chunks of 600, the second brings the count to 1200 and is
    // refused whole. The flag lets finish() name the limit instead of libcurl's write error.
    if (s->maxBodyBytes > 0 && s->bodyBytes > s->maxBodyBytes) {
        s->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    if (s->file) return std::fwrite(data, 1, n, s->file);
    s->received.append(data, n);
    return n;
}

// The multi handle's thread. Requests come in through the inbox; the thread
// alone touches curl handles.
class Worker {
public:
    static Worker& instance() {
        static Worker w;
        return w;
    }

    void add(SharedPtr s) { command(std::move(s), false); }
    void abort(SharedPtr s) { command(std::move(s), true); }

    // The join comes before any handle is freed, since until then the thread may be using them.
    // Transfers still running end without an outcome, and their temporary files are removed.
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        for (auto& [h, s] : running_) release(*s, false);
        curl_multi_cleanup(multi_);
    }

private:
    Worker() {
        // The main-thread queue must outlive this worker's last post.
        (void)MainThread::isMainThread();
        curl::ensureInit();
        multi_ = curl_multi_init();
        // Started last: run() uses multi_ at once, and the members declared after thread_ are
        // already built by the time the constructor body runs.
        thread_ = std::thread([this] { run(); });
    }

    void command(SharedPtr s, bool abort) {
        {
            std::lock_guard lock(mutex_);
            inbox_.push_back({std::move(s), abort});
        }
        // Ends the worker's poll early; without it a command could wait up to a second. A wakeup
        // sent while the worker is not polling makes its next poll return at once.
        curl_multi_wakeup(multi_);
    }

    // One round takes the queued commands, moves every transfer forward, finishes those that are
    // done and sleeps until something happens.
    void run() {
        while (true) {
            std::deque<std::pair<SharedPtr, bool>> batch;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                // Swapping keeps the lock short: commands run without it, so the main thread is
                // not held up by a transfer being set up.
                batch.swap(inbox_);
            }
            for (auto& [s, abort] : batch) abort ? stopOne(s) : startOne(s);
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
                if (m->msg != CURLMSG_DONE) continue;
                auto it = running_.find(m->easy_handle);
                if (it == running_.end()) continue;
                // Copied, not referenced, because finish() erases this map entry. The result code
                // is read first as well, since removing the handle invalidates the message.
                SharedPtr s = it->second;
                CURLcode rc = m->data.result;
                finish(s, rc);
            }
            // Returns on socket activity, a libcurl timer or a wakeup; 1000 ms is only the upper
            // bound.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    void startOne(const SharedPtr& s) {
        // Aborted before the worker got to it: no handle is made, but an outcome is still
        // delivered so that the request completes and the in-flight count falls. The abort command
        // that follows finds a null handle and does nothing.
        if (s->abortRequested) {
            Shared::Outcome out;
            out.aborted = true;
            out.kind = ErrorKind::Connection;
            out.error = "Request aborted";
            deliver(s, std::move(out));
            return;
        }
        CURL* h = curl_easy_init();
        s->handle = h;
        curl::applyCommon(h, s->caFile, true);
        curl_easy_setopt(h, CURLOPT_URL, s->url.c_str());
        curl_easy_setopt(h, CURLOPT_PRIVATE, s.get());
        if (s->connectTimeoutMs > 0) curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, s->connectTimeoutMs);
        if (s->timeoutMs > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, s->timeoutMs);
        // Both values are needed; with either at 0 the stall check stays off.
        if (s->lowSpeedLimit > 0 && s->lowSpeedWindow > 0) {
            curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, s->lowSpeedLimit);
            curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, s->lowSpeedWindow);
        }
        using M = WebRequest::Method;
        if (s->method == M::Head) curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        // The POST option below makes libcurl send the body; this changes only the verb on the
        // request line.
        if (s->method == M::Put) curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, "PUT");
        if (s->method == M::Post || s->method == M::Put) {
            curl_easy_setopt(h, CURLOPT_POST, 1L);
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(s->body.size()));
            // libcurl does not copy the body, so it must stay unchanged in the block until the
            // handle is freed. The explicit size lets it contain zero bytes.
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, s->body.data());
            if (!s->contentType.empty())
                s->headerList = curl_slist_append(s->headerList, ("Content-Type: " + s->contentType).c_str());
            // An empty value removes the header, so libcurl does not hold back a larger body while
            // waiting for a "100 Continue".
            s->headerList = curl_slist_append(s->headerList, "Expect:");
        }
        for (const auto& [k, v] : s->headers) s->headerList = curl_slist_append(s->headerList, (k + ": " + v).c_str());
        if (s->headerList) curl_easy_setopt(h, CURLOPT_HTTPHEADER, s->headerList);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, curl::HeaderCollector::callback);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &s->collector);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, s.get());
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, s->detail);
        // Without this libcurl would not call the progress function, which also carries the abort
        // check.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, s.get());
        if (!s->downloadFile.empty() && s->method != M::Head) {
            std::error_code ec;
            auto parent = std::filesystem::path(s->downloadFile).parent_path();
            // The error is ignored on purpose: if the directory is missing, opening the file fails
            // just below and is reported there.
            if (!parent.empty()) std::filesystem::create_directories(parent, ec);
            s->tempPath = s->downloadFile + ".download";
            s->file = std::fopen(s->tempPath.c_str(), "wb");
            // The handle is not yet in running_, so finish() cannot be used; it is freed here and
            // the failure delivered directly.
            if (!s->file) {
                Shared::Outcome out;
                out.kind = ErrorKind::Connection;
                out.error = "cannot write " + s->tempPath;
                release(*s, true);
                deliver(s, std::move(out));
                return;
            }
        }
        // This entry keeps the block alive for as long as libcurl holds raw pointers into it.
        running_[h] = s;
        curl_multi_add_handle(multi_, h);
    }

    // Called by libcurl on the worker thread, also while nothing moves, so only changed numbers
    // are posted. A non-zero return ends the transfer as aborted by callback.
    static int progress(void* p, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
        auto* s = static_cast<WebRequest::Shared*>(p);
        bool changed = s->dlNow != uint64_t(dlNow) || s->ulNow != uint64_t(ulNow) ||
                       s->dlTotal != uint64_t(dlTotal) || s->ulTotal != uint64_t(ulTotal);
        s->dlTotal = uint64_t(dlTotal);
        s->dlNow = uint64_t(dlNow);
        s->ulTotal = uint64_t(ulTotal);
        s->ulNow = uint64_t(ulNow);
        if (changed)
            if (auto self = s->self.lock()) WebRequest::Shared::postProgress(self);
        return s->abortRequested ? 1 : 0;
    }

    // Does nothing for a request that has already finished, whose handle release() set to null.
    // Otherwise it ends the transfer at once instead of waiting for the next progress call.
    void stopOne(const SharedPtr& s) {
        auto it = running_.find(s->handle);
        if (!s->handle || it == running_.end()) return;
        finish(s, CURLE_ABORTED_BY_CALLBACK);
    }

    // Turns the end of a transfer into an Outcome, frees the transfer and delivers. The figures
    // are taken from the handle first, because release() destroys it.
    void finish(const SharedPtr& s, CURLcode rc) {
        Shared::Outcome out;
        curl_easy_getinfo(s->handle, CURLINFO_RESPONSE_CODE, &out.status);
        curl::countTransfer(s->handle);
        out.statusLine = s->collector.statusLine;
        out.headers = std::move(s->collector.headers);
        // The order decides which cause is reported. An abort or an oversized body also gives a
        // libcurl error code, so both are tested before rc; the HTTP status counts only when the
        // transfer itself worked.
        if (s->abortRequested) {
            out.aborted = true;
            out.kind = ErrorKind::Connection;
            out.error = "Request aborted";
        } else if (s->tooLarge) {
            out.kind = ErrorKind::Connection;
            out.error = "Response body larger than " + std::to_string(s->maxBodyBytes) + " bytes";
            s->received.clear();
        } else if (rc != CURLE_OK) {
            out.kind = ErrorKind::Connection;
            out.error = curl::connectionErrorText(rc, s->detail);
        } else if (out.status >= 400) {
            out.kind = ErrorKind::Http;
            out.error = httpErrorText(out.status, out.statusLine);
        }
        // A 404 that arrives whole still has an error kind, so its page, if written to the
        // temporary file, is deleted. A page held in memory is kept as the body.
        bool keepFile = out.kind == ErrorKind::None;
        out.body = std::move(s->received);
        // A handle must leave the multi handle before it is cleaned up, and the map entry must go
        // while s->handle still holds its key.
        curl_multi_remove_handle(multi_, s->handle);
        running_.erase(s->handle);
        // The transfer worked but its file could not be closed or renamed: the request fails
        // although its status may be 200.
        if (!release(*s, keepFile) && keepFile) {
            out.kind = ErrorKind::Connection;
            out.error = "cannot store " + s->downloadFile;
        }
        deliver(s, std::move(out));
    }

    // Frees the transfer; a download file is renamed into place only when kept.
    static bool release(WebRequest::Shared& s, bool keepFile) {
        bool stored = true;
        if (s.file) {
            // fclose writes out what is still buffered, so a full disk may show only here; such a
            // file is not renamed into place.
            stored = std::fclose(s.file) == 0;
            s.file = nullptr;
            std::error_code ec;
            if (keepFile && stored) {
                std::filesystem::rename(s.tempPath, s.downloadFile, ec);
                stored = !ec;
            }
            if (!keepFile || !stored) std::filesystem::remove(s.tempPath, ec);
        }
        if (s.handle) curl_easy_cleanup(s.handle);
        s.handle = nullptr;
        curl_slist_free_all(s.headerList);
        s.headerList = nullptr;
        return stored;
    }

    static void deliver(const SharedPtr& s, Shared::Outcome out) { Shared::deliver(s, std::move(out)); }

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    bool stopping_ = false;
    // Guarded by mutex_, as is stopping_. The bool is true for an abort and false for a start.
    std::deque<std::pair<SharedPtr, bool>> inbox_;
    // Transfers added to multi_. Only the worker thread touches the map until the destructor has
    // joined it.
    std::unordered_map<CURL*, SharedPtr> running_;
};

}  // namespace

namespace {

// Local statics are built at first use, so the defaults can be read or set while other static
// objects are still being built.
std::mutex& deadlinesMutex() {
    static std::mutex m;
    return m;
}

WebRequest::Deadlines& deadlines() {
    static WebRequest::Deadlines d;
    return d;
}

}  // namespace

WebRequest::Deadlines WebRequest::defaultDeadlines() {
    std::lock_guard lock(deadlinesMutex());
    return deadlines();
}

void WebRequest::setDefaultDeadlines(const Deadlines& d) {
    std::lock_guard lock(deadlinesMutex());
    deadlines() = d;
}

// Takes its own copy of the defaults; changing them later affects only requests made afterwards.
WebRequest::WebRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {
    const Deadlines d = defaultDeadlines();
    connectTimeout_ = d.connect;
    lowSpeedLimit_ = d.lowSpeedBytes;
    lowSpeedWindow_ = d.lowSpeedWindow;
}

// Belongs on the main thread, where owner is read. Clearing owner first means onDone does not run
// for a destroyed request, even when its completion is already queued.
WebRequest::~WebRequest() {
    if (shared_) {
        shared_->owner = nullptr;
        if (!done_) {
            shared_->abortRequested = true;
            Worker::instance().abort(shared_);
        }
    }
}

std::unique_ptr<WebRequest> WebRequest::get(std::string url) {
    return std::make_unique<WebRequest>(Method::Get, std::move(url));
}

std::unique_ptr<WebRequest> WebRequest::head(std::string url) {
    return std::make_unique<WebRequest>(Method::Head, std::move(url));
}

std::unique_ptr<WebRequest> WebRequest::postForm(std::string url, const HeaderList& fields) {
    auto r = std::make_unique<WebRequest>(Method::Post, std::move(url));
    r->setFormFields(fields);
    return r;
}

std::unique_ptr<WebRequest> WebRequest::post(std::string url, std::string body, std::string contentType) {
    auto r = std::make_unique<WebRequest>(Method::Post, std::move(url));
    r->setBody(std::move(body), std::move(contentType));
    return r;
}

std::unique_ptr<WebRequest> WebRequest::put(std::string url, std::string body, std::string contentType) {
    auto r = std::make_unique<WebRequest>(Method::Put, std::move(url));
    r->setBody(std::move(body), std::move(contentType));
    return r;
}

// Adds without replacing, so the same name given twice is sent twice.
void WebRequest::setHeader(std::string name, std::string value) {
    requestHeaders_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::setBody(std::string body, std::string contentType) {
    requestBody_ = std::move(body);
    hasBody_ = true;
    // Drops a Content-Type set earlier, so that the one given with the body is the only one at
    // this point.
    for (auto it = requestHeaders_.begin(); it != requestHeaders_.end();)
        it = curl::equalsNoCase(it->first, "Content-Type") ? requestHeaders_.erase(it) : it + 1;
    requestHeaders_.emplace_back("Content-Type", std::move(contentType));
}

void WebRequest::setFormFields(const HeaderList& fields) {
    std::string body;
    for (const auto& [k, v] : fields) {
        // Even an empty pair adds "=", so an empty body means the first field. Fields a=1 and b="x
        // y" give "a=1&b=x%20y".
        if (!body.empty()) body += '&';
        body += urlEncode(k) + "=" + urlEncode(v);
    }
    setBody(std::move(body), "application/x-www-form-urlencoded");
}

void WebRequest::setDownloadFile(std::string path) { downloadFile_ = std::move(path); }

void WebRequest::setLowSpeedTimeout(long bytesPerSecond, std::chrono::seconds window) {
    lowSpeedLimit_ = bytesPerSecond;
    lowSpeedWindow_ = window;
}

// Works once per request. Everything the worker needs is copied, so setters called afterwards do
// not reach the running transfer.
void WebRequest::send() {
    if (sent_) {
        ENGINE_LOG_WARN("web request to {} sent twice; ignored", url_);
        return;
    }
    sent_ = true;
    shared_ = std::make_shared<Shared>();
    auto& s = *shared_;
    s.method = method_;
    s.url = url_;
    s.body = requestBody_;
    s.hasBody = hasBody_;
    s.headers = requestHeaders_;
    s.downloadFile = downloadFile_;
    s.caFile = caFile_;
    s.connectTimeoutMs = long(connectTimeout_.count());
    s.timeoutMs = long(timeout_.count());
    s.lowSpeedLimit = lowSpeedLimit_;
    s.lowSpeedWindow = long(lowSpeedWindow_.count());
    s.maxBodyBytes = maxBodyBytes_;
    s.owner = this;
    s.self = shared_;
    // Counted before the worker can see the request; a fast failure could otherwise hand over
    // first and take the count below zero.
    transferStarted();
    Worker::instance().add(shared_);
}

// Only asks: the request becomes done when the posted outcome runs on the main thread, and onDone
// is called then as for any other end.
void WebRequest::abort() {
    if (!shared_ || done_) return;
    shared_->abortRequested = true;
    Worker::instance().abort(shared_);
}

float WebRequest::downloadProgress() const {
    if (done_) return 1.0f;
    // A total of 0 means the size is unknown. 250 of 1000 bytes gives 0.25.
    return downloadTotal_ == 0 ? 0.0f : float(double(downloaded_) / double(downloadTotal_));
}

float WebRequest::uploadProgress() const {
    if (done_) return 1.0f;
    return uploadTotal_ == 0 ? 0.0f : float(double(uploaded_) / double(uploadTotal_));
}

std::string WebRequest::responseHeader(std::string_view name) const { return curl::findHeader(headers_, name); }

void WebRequest::applyProgress() {
    if (done_) return;
    downloaded_ = shared_->dlNow;
    downloadTotal_ = shared_->dlTotal;
    uploaded_ = shared_->ulNow;
    uploadTotal_ = shared_->ulTotal;
}

void WebRequest::complete() {
    // Must come before done_ is set, because applyProgress returns early on a finished request and
    // the last byte counts would be lost.
    applyProgress();
    done_ = true;
    if (onDone_) {
        // The callback runs from a copy, so it may replace onDone_ or destroy this request;
        // nothing here touches the object afterwards.
        auto fn = onDone_;
        fn(*this);
    }
}

std::string urlEncode(std::string_view text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // The unsigned value keeps bytes above 127 valid for isalnum and for the shifts. Byte 0xC3
        // splits into 12 and 3 and becomes "%C3".
        auto c = uint8_t(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

}  // namespace engine::net
