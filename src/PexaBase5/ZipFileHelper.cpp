/*
 * Runs one zip extraction per helper on its own thread and hands the outcome to the main thread
 * through fields guarded by m_lock. init() opens the archive, extract() starts work() on the
 * worker, and statusTask() polls the shared state each frame until it leaves Extracting. work()
 * checks names, then version files, then entry sizes, and only then writes. From extract() on, the
 * archive belongs to the worker alone and is used without the lock.
 */
#include "PexaBase5/ZipFileHelper.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "PexaBase5/BundleDd/VersionDiffer.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

ZipFileHelper* ZipFileHelper::create(const std::string& archivePath) {
    auto* helper = engine::SceneObject::create("ZipFileHelper")->add<ZipFileHelper>();
    helper->init(archivePath);
    return helper;
}

ZipFileHelper::ZipFileHelper() { s_live.push_back(this); }

ZipFileHelper::~ZipFileHelper() {
    // The worker writes into this object: it is stopped and waited for.
    cancel();
    std::erase(s_live, this);
}

// The flag goes up before the join, or the join would wait for the full extraction. Never call
// this with m_lock held: the worker needs that lock to finish. The flag is not cleared again.
void ZipFileHelper::cancel() {
    m_bCancel = true;
    if (m_pExtractThread.joinable()) m_pExtractThread.join();
}

// Helpers are stopped one after another, so the waits add up.
void ZipFileHelper::cancelAll() {
    for (ZipFileHelper* helper : std::vector<ZipFileHelper*>(s_live)) helper->cancel();
}

bool ZipFileHelper::anyExtracting() {
    return std::any_of(s_live.begin(), s_live.end(), [](const ZipFileHelper* h) { return h->status() == Extracting; });
}

// Runs on the worker. For example, "res/version.txt" listing a.bin with 100 bytes sets
// expectedBytes["res/a.bin"] to 100.
std::optional<engine::ZipLimits> ZipFileHelper::expectedLimits(engine::ZipArchive& zip, std::string& why) {
    engine::ZipLimits limits;
    limits.maxEntryBytes = s_iMaxEntryBytes.load();
    limits.maxTotalBytes = s_iMaxTotalBytes.load();
    uint64_t listed = 0;
    bool any = false;
    const auto& entries = zip.entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const std::filesystem::path name(entry.name);
        if (entry.isDirectory || entry.isLink || name.filename() != VersionDiffer::kVersionFileName) continue;
        auto bytes = zip.read(int64_t(i), kMaxVersionFileBytes);
        // One unreadable version file ends the check, as the files it lists would otherwise be
        // held only to the general caps.
        if (!bytes) {
            why = bytes.error();
            return std::nullopt;
        }
        std::istringstream in(std::string(bytes->begin(), bytes->end()));
        auto records = VersionDiffer::readStrict(in, why);
        if (!records) {
            why = entry.name + ": " + why;
            return std::nullopt;
        }
        const std::string folder = name.has_parent_path() ? name.parent_path().generic_string() + "/" : "";
        for (const auto& r : *records) {
            // A negative size counts as 0; cast directly, -1 would become the largest uint64_t.
            const auto size = uint64_t(std::max<int64_t>(r.fileSize, 0));
            limits.expectedBytes[folder + r.filePath] = size;
            listed = listed > UINT64_MAX - size ? UINT64_MAX : listed + size;
        }
        listed += entry.size;
        any = true;
    }
    if (any) {
        const uint64_t slack = s_iUnlistedBytes.load();
        // This can only tighten the cap. With 100 bytes listed, a 20-byte version file and the
        // default slack of 67108864, the pack may unpack to 67108984 bytes. Without a version file
        // the general cap stands.
        limits.maxTotalBytes = std::min(limits.maxTotalBytes, listed > UINT64_MAX - slack ? UINT64_MAX : listed + slack);
    }
    return limits;
}

void ZipFileHelper::init(const std::string& archivePath) {
    auto zip = engine::ZipArchive::openFile(archivePath);
    std::lock_guard lock(m_lock);
    // The status is Created even when opening failed, so extract() still starts and the failure
    // arrives by the usual route.
    m_iStatus = Created;
    if (zip) {
        m_pZipFile = std::make_unique<engine::ZipArchive>(std::move(zip).value());
    } else {
        m_sErrorReason = zip.error();
    }
}

void ZipFileHelper::extract(const std::string& destFolder) {
    {
        std::lock_guard lock(m_lock);
        if (m_iStatus != Created || m_pExtractThread.joinable()) return;
        // Set before the thread starts, so a fast worker's final status cannot be overwritten and
        // a second call returns early.
        m_iStatus = Extracting;
    }
    m_pExtractThread = std::thread([this, destFolder] { work(destFolder); });
    // On an inactive component no watch starts and onExtractProgress stays silent; status() still
    // shows the end.
    if (isActiveAndEnabled()) startTask(statusTask());
}

engine::Task ZipFileHelper::statusTask() {
    // From the next frame on, so a callback set just after extract() hears the end
    // even when the worker finishes at once.
    do {
        co_await engine::nextFrame();
    } while (pollStatus());
}

// Status and reason change under one lock, so whoever sees Failed also finds its reason. The mutex
// is not recursive: call this without holding it.
void ZipFileHelper::fail(const std::string& reason) {
    std::lock_guard lock(m_lock);
    m_iStatus = Failed;
    m_sErrorReason = reason;
}

// Each path that had an open archive releases it before setting the final status, so the archive
// object is gone once Done or Failed shows.
void ZipFileHelper::work(std::string destFolder) {
    if (!m_pZipFile) {
        std::string reason;
        {
            std::lock_guard lock(m_lock);
            reason = m_sErrorReason.empty() ? "archive not open" : m_sErrorReason;
        }
        fail(reason);
        return;
    }
    // Refuse the whole pack when one entry would land outside the folder: a pack
    // half-written is worse than none.
    for (const auto& entry : m_pZipFile->entries()) {
        std::string why = engine::ZipArchive::unsafeNameReason(entry.name);
        if (why.empty() && entry.isLink) why = "symbolic link";
        if (!why.empty()) {
            // The text is built before the reset because entry lives inside the archive.
            std::string reason = "unsafe entry \"" + entry.name + "\": " + why;
            m_pZipFile.reset();
            fail(reason);
            return;
        }
    }
    std::string why;
    auto limits = expectedLimits(*m_pZipFile, why);
    if (!limits) {
        m_pZipFile.reset();
        fail("version file in the pack unreadable: " + why);
        return;
    }
    for (const auto& entry : m_pZipFile->entries()) {
        // An entry of exactly the limit passes: by default 268435456 bytes is accepted and one
        // more is refused.
        if (entry.size <= limits->maxEntryBytes) continue;
        const std::string reason = "entry \"" + entry.name + "\" of " + std::to_string(entry.size) +
                                   " bytes, over the entry limit";
        m_pZipFile.reset();
        fail(reason);
        return;
    }
    // The worker only borrows the flag; the destructor's join keeps it alive long enough.
    limits->cancel = &m_bCancel;
    auto report = m_pZipFile->extractAll(destFolder, [this](const engine::ZipProgress& p) {
        std::lock_guard lock(m_lock);
        m_iTotalEntries = p.totalEntries;
        m_iCurrentEntries = p.entriesDone;
        m_iTotalBytes = p.totalBytes;
        m_iCurrentBytes = p.bytesDone;
    }, *limits);
    m_pZipFile.reset();
    // A run that returns a report still fails if it refused entries; only the first one is named.
    if (!report) {
        fail(report.error());
    } else if (!report->refused.empty()) {
        fail("refused entry \"" + report->refused.front() + "\"");
    } else {
        std::lock_guard lock(m_lock);
        m_iStatus = Done;
    }
}

// The values are copied under the lock and the callback runs outside it, so it may call status(),
// errorReason() or cancel() without a deadlock.
bool ZipFileHelper::pollStatus() {
    int64_t current, total;
    int32_t status;
    {
        std::lock_guard lock(m_lock);
        current = m_iCurrentEntries;
        total = m_iTotalEntries;
        status = m_iStatus;
    }
    if (onExtractProgress) {
        try {
            // Totals of 0 and 1 are both passed as 1, so a callback can divide by the total before
            // the first progress arrives.
            onExtractProgress(current, total < 2 ? 1 : total, status);
        } catch (const std::exception& e) {
            // The watch goes on: the final status must still reach the caller.
            LogManager::getInst()->LogError(std::string("ZipFileHelper progress callback failed: ") + e.what());
        }
    }
    if (status == Failed) {
        LogManager::getInst()->LogError("ZipFileHelper extraction failed: " + errorReason());
    }
    // Uses the copied status, not the current one: if the worker finishes during the callback, the
    // watch runs another frame and reports the end then.
    return status == Extracting;
}

int32_t ZipFileHelper::status() const {
    std::lock_guard lock(m_lock);
    return m_iStatus;
}

std::string ZipFileHelper::errorReason() const {
    std::lock_guard lock(m_lock);
    return m_sErrorReason;
}
