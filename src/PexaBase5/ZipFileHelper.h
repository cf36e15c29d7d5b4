#pragma once
// Unpacks a zip archive into a folder on a worker thread; a per-frame task on
// the main thread reports progress and the end state to onExtractProgress:
// one call per frame while extracting, then exactly one with 2 (done) or 3.
//
//   auto* zip = ZipFileHelper::create(archive);
//   zip->onExtractProgress = [](int64_t done, int64_t total, int32_t status) { ... };
//   zip->extract(folder);
//
// Every entry must be a safe relative name: an absolute path, a ".." part or a
// link fails the whole extraction (status 3) before anything is written. So
// does an entry over what the pack's own version files ("version.txt" of any
// folder in it) list for it, or a pack larger in all than they list (plus
// s_iUnlistedBytes), or over the caps below; an unreadable version file in the
// pack fails it too.
//
// cancel() stops the worker and waits for it (the entry being written is
// removed), so a folder can be removed safely after it; the destructor cancels
// too, and cancelAll() cancels every helper alive.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include "engine/text/Zip.h"

class ZipFileHelper : public engine::Component {
public:
    enum Status : int32_t { Created = 0, Extracting = 1, Done = 2, Failed = 3 };
    // Settings: the most one entry and the whole pack may unpack to, and what the
    // entries no version file lists may add in all.
    static inline std::atomic<uint64_t> s_iMaxEntryBytes{uint64_t(256) << 20};
    static inline std::atomic<uint64_t> s_iMaxTotalBytes{uint64_t(2) << 30};
    static inline std::atomic<uint64_t> s_iUnlistedBytes{uint64_t(64) << 20};
    static constexpr uint64_t kMaxVersionFileBytes = uint64_t(1) << 20;

    // (extracted entries, total entries, status); always called on the main thread.
    std::function<void(int64_t, int64_t, int32_t)> onExtractProgress;

    ZipFileHelper();
    ~ZipFileHelper() override;
    ZipFileHelper(const ZipFileHelper&) = delete;
    ZipFileHelper& operator=(const ZipFileHelper&) = delete;

    // A new scene object of the current scene with the helper, archive opened.
    static ZipFileHelper* create(const std::string& archivePath);

    // Opens the archive; a failure is kept and reported when extraction starts.
    void init(const std::string& archivePath);
    // Starts the worker and the per-frame status watch. Only the first call acts.
    void extract(const std::string& destFolder);

    int32_t status() const;
    std::string errorReason() const;

    // Ends a running extraction (status 3) and waits for the worker; main thread.
    void cancel();
    static void cancelAll();
    // Whether a helper alive is still extracting (main thread).
    static bool anyExtracting();

private:
    // The limits an archive's version files and the caps set, or none (with why)
    // when one of its version files does not read.
    static std::optional<engine::ZipLimits> expectedLimits(engine::ZipArchive& zip, std::string& why);
    engine::Task statusTask();
    // One frame of the watch: reports what the worker reached; true while it goes on.
    bool pollStatus();
    void work(std::string destFolder);
    void fail(const std::string& reason);

    std::unique_ptr<engine::ZipArchive> m_pZipFile;
    std::thread m_pExtractThread;
    int64_t m_iTotalBytes = 0;
    int64_t m_iCurrentBytes = 0;
    int64_t m_iTotalEntries = 0;
    int64_t m_iCurrentEntries = 0;
    int32_t m_iStatus = Created;
    std::string m_sErrorReason;
    mutable std::mutex m_lock;
    std::atomic<bool> m_bCancel{false};

    static inline std::vector<ZipFileHelper*> s_live;  // main thread
};
