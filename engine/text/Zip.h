#pragma once
// Zip archives through libzip: listing, reading one entry, extracting all.
// Zip64 records and data descriptors (streamed entries) are read like any
// other; an archive holding two entries of one name does not open.
//
// Extraction confines every entry to the target folder: an absolute name, a
// drive letter, a ".." part, a symbolic link, a name that resolves outside the
// folder (also through a link already in the folder) or an entry larger than the
// limits is refused with one log line and skipped; the others are extracted,
// overwriting files silently. Each file is written to "<name>.part" and renamed,
// so a failure never leaves a half-written file under the final name. Limits
// may also name what each entry is expected to hold; an entry declaring more
// fails the whole extraction before anything is written. A cancel flag set from
// another thread ends the extraction within one 64 KiB piece.
//
// One ZipArchive may be used from any thread (its calls are serialised by an
// internal lock); separate archives never share state. The progress callback runs
// on the thread that calls extractAll.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/Result.h"

namespace engine {

struct ZipEntryInfo {
    std::string name;
    uint64_t size = 0;            // uncompressed, as declared by the archive
    uint64_t compressedSize = 0;
    bool isDirectory = false;
    bool isLink = false;
};

struct ZipLimits {
    uint64_t maxEntryBytes = uint64_t(1) << 30;
    uint64_t maxTotalBytes = uint64_t(4) << 30;
    uint64_t maxEntries = 200000;
    // Entry name -> the most bytes it may declare.
    std::unordered_map<std::string, uint64_t> expectedBytes;
    // Read between pieces; once true the extraction ends with an error.
    const std::atomic<bool>* cancel = nullptr;
};

// Sent before and after each entry (entriesDone counts finished entries) and
// while bytes are copied. bytesDone / totalBytes count uncompressed bytes of the
// entries that are extracted.
struct ZipProgress {
    int64_t entriesDone = 0;
    int64_t totalEntries = 0;
    int64_t bytesDone = 0;
    int64_t totalBytes = 0;
    std::string entry;
};
using ZipProgressFn = std::function<void(const ZipProgress&)>;

struct ZipReport {
    int64_t extracted = 0;               // files and folders written
    std::vector<std::string> refused;    // entry names skipped for safety
    uint64_t bytes = 0;
};

class ZipArchive {
public:
    static Result<ZipArchive> openFile(const std::string& path);
    static Result<ZipArchive> openBytes(ByteVector bytes);

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    const std::vector<ZipEntryInfo>& entries() const { return entries_; }
    // Index of an entry by exact name, or -1.
    int64_t find(const std::string& name) const;
    // Whole entry in memory; an error for links, folders, sizes over maxBytes and
    // damaged data (CRC and length are checked by libzip).
    Result<ByteVector> read(int64_t index, uint64_t maxBytes = uint64_t(256) << 20);

    // Fails (without writing) when the folder cannot be made, the archive is
    // over the limits as a whole or an entry declares more than expected;
    // damaged entry data fails at that entry, a cancel where it is seen.
    Result<ZipReport> extractAll(const std::string& folder, const ZipProgressFn& progress = {},
                                 const ZipLimits& limits = {});

    // Why an entry name cannot be extracted, or "" when it is a safe relative name.
    static std::string unsafeNameReason(const std::string& name);

private:
    struct Impl;
    explicit ZipArchive(std::unique_ptr<Impl> impl);
    // Lists the opened archive; an error when two entries share a name.
    static Result<ZipArchive> adopt(std::unique_ptr<Impl> impl, const std::string& what);
    Result<ZipReport> extractLocked(const std::string& folder, const ZipProgressFn& progress, const ZipLimits& limits);
    std::unique_ptr<Impl> impl_;
    std::vector<ZipEntryInfo> entries_;
};

}  // namespace engine
