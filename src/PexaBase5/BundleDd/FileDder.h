#pragma once
// Downloads one file from an HTTP address to a local path. `startDd` is the
// download the rest of the client uses: a main-thread task that polls one web
// request per frame, tries again after a 1 s wait, and never tries again a file
// the server calls missing (" 404 ").
//
//   runner->startTask(FileDder::startDd(url, path, [](bool ok) { ... }, nullptr, 3));
//
// A download replaces the file at the local path only once a complete body has
// arrived and been written beside it (temporary file, then rename): a failed
// try or a failed save leaves the old file as it was. Bodies go straight to the
// temporary file, never whole into memory, and a body growing past its cap
// (the caller's maxBytes, else s_iMaxDownloadBytes) is aborted and fails the
// download at once.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Executor.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"

class FileDder {
public:
    using FinishCallback = std::function<void(bool ok)>;
    // (difSize, totalSizeOfFile, percentOfFile, request): always 0, 1, 0..100.
    using DdProgressCallback =
        std::function<void(int64_t difSize, int64_t totalSizeOfFile, int64_t percentOfFile, engine::net::WebRequest& request)>;
    using BytesCallback = std::function<void(int64_t bytes)>;
    using SizeCallback = std::function<void(int64_t size)>;

    // State of one asynchronous download of `DdByWebRequest`.
    struct RequestState {
        static constexpr int BUFFER_SIZE = 262144;
        std::vector<uint8_t> BufferRead = std::vector<uint8_t>(BUFFER_SIZE);
        std::string SavePath;
        std::string Request;  // the trimmed address
    };

    // Without these a stalled server would hold a download for ever: a try that
    // cannot connect in time, or that receives less than kLowSpeedBytes per
    // second for the window, fails like any other network error.
    static inline std::atomic<long> s_iConnectTimeoutMs{10000};
    static inline std::atomic<long> s_iLowSpeedSeconds{30};
    static constexpr long kLowSpeedBytes = 1;
    // Setting: the most bytes a download may bring when its caller names no size.
    static inline std::atomic<int64_t> s_iMaxDownloadBytes{int64_t(1) << 30};

    // tryCount is the total number of tries (at least one is made). Either
    // callback may be empty. maxBytes > 0 caps the body (the size announced for it).
    static engine::Task startDd(std::string rtUrl, std::string localPath, FinishCallback callback,
                                DdProgressCallback callProgress, int tryCount, int64_t maxBytes = 0);
    // One try; progress gets the bytes received so far.
    static engine::Task DdByWebClient(std::string rtUrl, std::string localPath, FinishCallback callback,
                                      BytesCallback progress);
    // HEAD: the "Content-Length" (0 when missing or not a number), -1 on failure.
    static engine::Task getFileSize(std::string rtUrl, SizeCallback callback);
    // Blocks the calling thread until the download ends.
    static bool dd(const std::string& rtUrl, const std::string& localPath);

    // The transfer runs on the engine's executor; the task calls dded(ddedSize)
    // each frame until it ends, then finished(ok). A transfer whose task was
    // stopped still raises ddOk when it ends, while this object lives.
    engine::Task DdByWebRequest(std::string rtUrl, std::string localPath, FinishCallback finished, BytesCallback dded);

    std::atomic<bool> ddOk{false};     // the asynchronous download has ended
    std::atomic<int64_t> ddedSize{0};  // bytes written by it so far; never reset

private:
    // Writes the body beside localPath and renames it over; the error text on failure.
    static bool saveFile(const std::string& localPath, std::string_view body, std::string& error);
    // A GET whose body streams to "<localPath>.dd".
    static std::unique_ptr<engine::net::WebRequest> makeGet(const std::string& rtUrl, const std::string& localPath);
    enum class Outcome { Saved, Missing, TooLarge, SaveFailed, Failed };
    // One try on the main thread, polled per frame; progress runs each frame.
    static engine::Task tryOnce(std::string rtUrl, std::string localPath, int64_t maxBytes,
                                std::function<void(engine::net::WebRequest&)> progress, Outcome& outcome);

    engine::Lifetime m_life;  // owns the completions of DdByWebRequest
};
