#include "PexaBase5/BundleDd/FileUploader.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/core/Executor.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"

namespace {

constexpr int32_t kAccepted = 0, kTooLarge = 1, kBadReply = 4, kNetError = 6;

// Picture uploads in flight, so that waitIdle can tell when all have ended.
std::mutex runningLock;
std::condition_variable runningDone;
int running = 0;

// Ends one counted upload, however its job ends.
struct RunningUpload {
    RunningUpload() = default;
    RunningUpload(const RunningUpload&) = delete;
    RunningUpload& operator=(const RunningUpload&) = delete;
    ~RunningUpload() {
        std::lock_guard lock(runningLock);
        --running;
        runningDone.notify_all();
    }
};

struct Target {
    std::string host;
    uint16_t port = 0;
    bool tls = false;
};

// scheme://host[:port][/path]; the scheme's default port when none is written.
std::optional<Target> parseTarget(const std::string& url, std::string& error) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos) {
        error = "no scheme in the address";
        return std::nullopt;
    }
    std::string scheme = url.substr(0, sep);
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    Target t;
    t.tls = scheme == "https" || scheme == "wss";
    const bool plain = scheme == "http" || scheme == "ws" || scheme == "tcp";
    if (!t.tls && !plain) {
        error = "unsupported scheme " + scheme;
        return std::nullopt;
    }
    std::string authority = url.substr(sep + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) authority = authority.substr(at + 1);
    const size_t colon = authority.rfind(':');
    t.port = t.tls ? 443 : 80;
    t.host = authority;
    if (colon != std::string::npos) {
        t.host = authority.substr(0, colon);
        const std::string port = authority.substr(colon + 1);
        unsigned value = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (ec != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535) {
            error = "bad port " + port;
            return std::nullopt;
        }
        t.port = uint16_t(value);
    }
    if (t.host.empty()) {
        error = "no host in the address";
        return std::nullopt;
    }
    return t;
}

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool connectWithTimeout(const Target& t, Fd& sock, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int rc = ::getaddrinfo(t.host.c_str(), nullptr, &hints, &found); rc != 0 || !found) {
        error = std::string("cannot resolve ") + t.host + ": " + ::gai_strerror(rc);
        return false;
    }
    sockaddr_in addr = *reinterpret_cast<sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);
    addr.sin_port = htons(t.port);

    sock.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock.fd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const int flags = ::fcntl(sock.fd, F_GETFL, 0);
    ::fcntl(sock.fd, F_SETFL, flags | O_NONBLOCK);
    if (::connect(sock.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS) {
            error = std::string("connect: ") + std::strerror(errno);
            return false;
        }
        pollfd p{sock.fd, POLLOUT, 0};
        int rc = ::poll(&p, 1, FileUploader::iConnectTimeOut.load());
        if (rc <= 0) {
            error = rc == 0 ? "connect timed out" : std::string("connect: ") + std::strerror(errno);
            return false;
        }
        int soError = 0;
        socklen_t len = sizeof soError;
        ::getsockopt(sock.fd, SOL_SOCKET, SO_ERROR, &soError, &len);
        if (soError != 0) {
            error = std::string("connect: ") + std::strerror(soError);
            return false;
        }
    }
    ::fcntl(sock.fd, F_SETFL, flags);
    const int32_t ms = FileUploader::iSocketTimeOut.load();
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(sock.fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    ::setsockopt(sock.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    return true;
}

// One byte stream over the socket, plain or TLS.
class Stream {
public:
    explicit Stream(int fd) : fd_(fd) {}
    ~Stream() {
        if (ssl_) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        if (ctx_) SSL_CTX_free(ctx_);
    }
    bool startTls(const std::string& host, std::string& error) {
        ctx_ = SSL_CTX_new(TLS_client_method());
        if (!ctx_) return fail("TLS set-up failed", error);
        SSL_CTX_set_default_verify_paths(ctx_);
        const std::string extra = engine::net::HttpClient::extraCaFile();
        if (!extra.empty()) SSL_CTX_load_verify_locations(ctx_, extra.c_str(), nullptr);
        SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER, nullptr);
        SSL_CTX_set_options(ctx_, SSL_OP_IGNORE_UNEXPECTED_EOF);  // the reply ends when the server closes
        ssl_ = SSL_new(ctx_);
        if (!ssl_) return fail("TLS set-up failed", error);
        SSL_set_tlsext_host_name(ssl_, host.c_str());
        SSL_set1_host(ssl_, host.c_str());
        SSL_set_fd(ssl_, fd_);
        if (SSL_connect(ssl_) != 1) {
            char buf[256];
            ERR_error_string_n(ERR_get_error(), buf, sizeof buf);
            return fail(std::string("TLS handshake failed: ") + buf, error);
        }
        return true;
    }
    bool writeAll(const std::string& data, std::string& error) {
        size_t at = 0;
        while (at < data.size()) {
            long n = ssl_ ? SSL_write(ssl_, data.data() + at, int(std::min<size_t>(data.size() - at, 1 << 20)))
                          : ::send(fd_, data.data() + at, data.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return fail(n == 0 || errno == EAGAIN ? "send timed out" : std::string("send: ") + std::strerror(errno), error);
            at += size_t(n);
        }
        return true;
    }
    // Reads until the server closes; false on an error or time-out.
    bool readToClose(std::string& out, std::string& error) {
        char buf[1024];
        for (;;) {
            long n = ssl_ ? SSL_read(ssl_, buf, sizeof buf) : ::recv(fd_, buf, sizeof buf, 0);
            if (n == 0) return true;
            if (n < 0) {
                if (ssl_ && SSL_get_error(ssl_, int(n)) == SSL_ERROR_ZERO_RETURN) return true;
                return fail(errno == EAGAIN || errno == EWOULDBLOCK ? "receive timed out" : std::string("receive: ") + std::strerror(errno), error);
            }
            out.append(buf, size_t(n));
            if (out.size() > FileUploader::kMaxReplyBytes) return fail("reply too long", error);
        }
    }

private:
    static bool fail(std::string text, std::string& error) {
        error = std::move(text);
        return false;
    }
    int fd_;
    SSL_CTX* ctx_ = nullptr;
    SSL* ssl_ = nullptr;
};

// The whole exchange; the code, or kNetError with `error` set.
int32_t exchange(const std::string& rtUrl, const std::string& message, std::string& error) {
    auto target = parseTarget(rtUrl, error);
    if (!target) return kNetError;
    Fd sock;
    if (!connectWithTimeout(*target, sock, error)) return kNetError;
    Stream stream(sock.fd);
    if (target->tls && !stream.startTls(target->host, error)) return kNetError;
    std::string reply;
    if (!stream.writeAll(message, error) || !stream.readToClose(reply, error)) return kNetError;
    return FileUploader::parseReplyCode(reply);
}

void finishOnMain(FileUploader::UploadCallback callback, int32_t code) {
    engine::MainThread::post([callback = std::move(callback), code] {
        if (callback) callback(code == kAccepted, code);
    });
}

}  // namespace

FileUploader* FileUploader::Instance() {
    if (FileUploader* self = _self.get()) return self;
    engine::SceneObject* obj = engine::SceneObject::create("FileUploader");
    obj->keepAcrossScenes();
    _self = obj->add<FileUploader>();
    return _self.get();
}

std::string FileUploader::buildHead(const std::string& fileName, int32_t userId, const std::string& token,
                                    size_t byteCount) {
    for (unsigned char c : fileName) {
        if (c == '|' || c == ';' || c < 0x20 || c == 0x7F) return "";
    }
    return "@" + fileName + "|" + std::to_string(userId) + "|" + token + "|" + std::to_string(byteCount) + ";";
}

int32_t FileUploader::parseReplyCode(const std::string& reply) {
    const std::string first = reply.substr(0, reply.find(':'));
    int32_t code = 0;
    auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), code);
    if (first.empty() || ec != std::errc() || end != first.data() + first.size()) return kBadReply;
    return code;
}

void FileUploader::upload(const char* logName, const std::string& rtUrl, const std::string& fileName,
                          std::vector<uint8_t> bytes, UploadCallback callback) {
    const int64_t limit = int64_t(iMaxSizeKb.load()) * 1024;
    if (int64_t(bytes.size()) > limit) {
        LogManager::getInst()->Log(std::string(logName) + std::to_string(bytes.size()));
        finishOnMain(std::move(callback), kTooLarge);
        return;
    }
    std::string message = buildHead(fileName, AppInfo::iUserId, AppInfo::strToken, bytes.size());
    if (message.empty()) {
        LogManager::getInst()->Log("upload tex error: the file name holds a separator or control character");
        finishOnMain(std::move(callback), kNetError);
        return;
    }
    message.append(bytes.begin(), bytes.end());
    {
        std::lock_guard lock(runningLock);
        ++running;
    }
    auto job = [rtUrl, message = std::move(message)] {
        RunningUpload counted;
        std::string error;
        int32_t code = kNetError;
        try {
            code = exchange(rtUrl, message, error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (code == kNetError) LogManager::getInst()->Log("upload tex error: " + error);
        return code;
    };
    auto done = [callback](std::optional<int32_t> code) {
        const int32_t c = code.value_or(kNetError);
        if (callback) callback(c == kAccepted, c);
    };
    if (!engine::Executor::shared().submit(engine::Owner(), std::move(job), std::move(done))) {
        RunningUpload counted;
        LogManager::getInst()->Log("upload tex error: the client is shutting down");
        finishOnMain(std::move(callback), kNetError);
    }
}

void FileUploader::uploadTextureByBytes(const std::string& rtUrl, const std::string& fileName,
                                        std::vector<uint8_t> bytes, UploadCallback callback) {
    upload("FileUploader.uploadTextureByBytes: ", rtUrl, fileName, std::move(bytes), std::move(callback));
}

void FileUploader::uploadTexture(const std::string& rtUrl, const std::string& fileName, const engine::Texture& tex,
                                 UploadCallback callback) {
    upload("FileUploader.uploadTexture: ", rtUrl, fileName, tex.encodeJpg(), std::move(callback));
}

bool FileUploader::waitIdle(int32_t timeoutMs) {
    std::unique_lock lock(runningLock);
    return runningDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return running == 0; });
}

engine::Task FileUploader::startUploadDataAsync(std::string rtUrl, std::vector<uint8_t> uploadData,
                                                FinishCallback callback, ProgressCallback callProgress) {
    const int64_t total = int64_t(uploadData.size());
    auto req = engine::net::WebRequest::post(rtUrl, std::string(uploadData.begin(), uploadData.end()),
                                             "application/octet-stream");
    req->setConnectTimeout(std::chrono::milliseconds(iConnectTimeOut.load()));
    req->send();
    int32_t result = -1;
    while (result == -1) {
        if (callProgress) {
            const float p = req->uploadProgress();
            callProgress(int64_t(double(p) * double(total)), total, int64_t(p * 100.0f));
        }
        if (req->isDone()) {
            LogManager::getInst()->Log("upload completed");
            if (req->isAborted()) {
                LogManager::getInst()->LogWarning("start: upload cancelled!!!!!");
                result = 1;
            } else if (!req->ok()) {
                LogManager::getInst()->LogError("start: upload over cancel=False error=" + req->error());
                result = 2;
            } else {
                result = 0;
            }
            break;
        }
        co_await engine::nextFrame();
    }
    LogManager::getInst()->Log("receive upload result " + std::to_string(result));
    if (callback) callback(result == 0);
}
