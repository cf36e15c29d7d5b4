#pragma once
// Sends pictures and other data to the operator's file server. A picture goes
// over TCP with a short text head ("@name|uid|token|size;") in front of the
// bytes, and the server answers "code[:text]" and closes. The exchange runs on
// the engine's executor with a connect time-out and send/receive time-outs;
// the callback runs on the main thread, unless the client shuts down first. An "https://" address speaks TLS with the
// certificate checked; other addresses speak plain TCP, which is all the
// current servers offer, so the head's token there travels as the peer needs
// it. The head is never logged.
//
// Codes: 0 accepted; 1 larger than the limit (nothing sent); 4 a reply that is
// empty or not a number; 6 the name lookup, connection, send or receive failed,
// or a file name that would break the head; others are the server's own.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Texture;
}

class FileUploader : public engine::Component {
public:
    using UploadCallback = std::function<void(bool ok, int32_t code)>;
    using FinishCallback = std::function<void(bool ok)>;
    using ProgressCallback = std::function<void(int64_t sent, int64_t total, int64_t percent)>;

    static inline std::atomic<int32_t> iSocketTimeOut{10000};  // ms, send and receive
    static inline std::atomic<int32_t> iConnectTimeOut{10000};  // ms
    static inline int32_t iTryConnectCount = 3;  // for the scripts; uploads make one attempt
    // The picture limit in KiB (the photo helper's iMaxSize).
    static inline std::atomic<int32_t> iMaxSizeKb{10};
    static constexpr size_t kMaxReplyBytes = 64 * 1024;

    static inline engine::Ref<FileUploader> _self;
    // Made on first use on the persistent object "FileUploader".
    static FileUploader* Instance();

    static void uploadTextureByBytes(const std::string& rtUrl, const std::string& fileName, std::vector<uint8_t> bytes,
                                     UploadCallback callback);
    // The texture goes as JPEG at the encoder's default quality.
    static void uploadTexture(const std::string& rtUrl, const std::string& fileName, const engine::Texture& tex,
                              UploadCallback callback);
    // POSTs the bytes; the task ends after callback(ok).
    engine::Task startUploadDataAsync(std::string rtUrl, std::vector<uint8_t> uploadData, FinishCallback callback,
                                      ProgressCallback callProgress);

    // The head for a picture; empty when the file name holds "|", ";" or a
    // control character.
    static std::string buildHead(const std::string& fileName, int32_t userId, const std::string& token, size_t byteCount);
    // The code of a reply: the decimal number before the first ":"; 4 when none.
    static int32_t parseReplyCode(const std::string& reply);
    // Waits until no picture upload is running (tests, shutdown); false when
    // `timeoutMs` passed first.
    static bool waitIdle(int32_t timeoutMs);

private:
    static void upload(const char* logName, const std::string& rtUrl, const std::string& fileName,
                       std::vector<uint8_t> bytes, UploadCallback callback);
};
