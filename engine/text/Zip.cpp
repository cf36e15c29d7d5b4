/*
 * Opens zip archives from a file or from memory through libzip, lists their entries once, and
 * reads single entries or unpacks the whole archive into a folder. Both ways of opening end in
 * adopt, which builds the entry list and refuses duplicate names; an entry's position in that list
 * is its libzip index. Reading and extracting hold the archive's own mutex, and opening an entry
 * also takes the process-wide directory mutex, in that order. Extraction first judges the entries
 * by their declared sizes and names, then writes them one by one through temporary files.
 */
#include "engine/text/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {

namespace fsys = std::filesystem;

struct ZipArchive::Impl {
    zip_t* zip = nullptr;
    ByteVector bytes;  // backing store of an archive opened from memory
    std::mutex mutex;
    // Runs before the members are destroyed, so bytes is still alive while libzip lets go of the
    // source that points into it. zip_discard closes without writing changes.
    ~Impl() {
        if (zip) zip_discard(zip);
    }
};

namespace {

std::string zipErrorText(int code) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    // The text belongs to err, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&err);
    zip_error_fini(&err);
    return text;
}

std::vector<ZipEntryInfo> listEntries(zip_t* zip) {
    std::vector<ZipEntryInfo> out;
    zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        ZipEntryInfo info;
        // An entry whose stat fails is still appended, which keeps positions in the list equal to
        // libzip indexes.
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) == 0) {
            if (st.valid & ZIP_STAT_NAME) info.name = st.name;
            if (st.valid & ZIP_STAT_SIZE) info.size = st.size;
            if (st.valid & ZIP_STAT_COMP_SIZE) info.compressedSize = st.comp_size;
        }
        info.isDirectory = !info.name.empty() && info.name.back() == '/';
        zip_uint8_t opsys = 0;
        zip_uint32_t attr = 0;
        // Archives made on Unix keep the file mode in the upper 16 bits: attributes 0xA1FF0000
        // give mode 0xA1FF, whose type bits 0xA000 are S_IFLNK.
        if (zip_file_get_external_attributes(zip, static_cast<zip_uint64_t>(i), 0, &opsys, &attr) == 0 &&
            opsys == ZIP_OPSYS_UNIX && ((attr >> 16) & S_IFMT) == S_IFLNK)
            info.isLink = true;
        out.push_back(std::move(info));
    }
    return out;
}

// libzip converts entry times with mktime while it reads a directory or opens
// an entry; glibc guards its time-zone state with a lock ThreadSanitizer cannot
// see, so those calls of all archives take turns (reading data runs in parallel).
std::mutex& directoryMutex() {
    static std::mutex m;
    return m;
}

// The lock ends with the return, so the data is read outside it. A caller must not hold
// directoryMutex already, as it is not recursive.
zip_file_t* openEntry(zip_t* zip, zip_uint64_t index) {
    std::lock_guard lock(directoryMutex());
    return zip_fopen_index(zip, index, 0);
}

// libzip's consistency mode (ZIP_CHECKCONS) would also refuse what standard
// tools write: data descriptors after streamed entries (Info-ZIP keeps the
// uncompressed size in the local header) and zip64 folders whose local header
// needs a newer version than the directory. Every read is checked against the
// directory's CRC and sizes anyway; of that mode's checks only the one against
// two entries of one name matters to extraction, so it is kept here.
std::string duplicateName(const std::vector<ZipEntryInfo>& entries) {
    std::unordered_set<std::string_view> seen;
    for (const ZipEntryInfo& e : entries)
        if (!seen.insert(e.name).second) return e.name;
    return "";
}

// Compares whole path components, so "/out/ab" is not inside "/out/a", while base counts as inside
// itself. A base with a trailing slash ends in an empty component that would not match "/out/x",
// hence the trimming in extractLocked.
bool isInside(const fsys::path& base, const fsys::path& p) {
    auto b = base.begin(), e = base.end();
    auto q = p.begin();
    for (; b != e; ++b, ++q) {
        if (q == p.end() || *q != *b) return false;
    }
    return true;
}

}  // namespace

// entries_ is filled through impl_, because the parameter has been moved from by then; impl_ must
// therefore stay declared before entries_.
ZipArchive::ZipArchive(std::unique_ptr<Impl> impl) : impl_(std::move(impl)), entries_(listEntries(impl_->zip)) {}

Result<ZipArchive> ZipArchive::adopt(std::unique_ptr<Impl> impl, const std::string& what) {
    ZipArchive zip(std::move(impl));
    if (std::string name = duplicateName(zip.entries_); !name.empty())
        return makeError(fmt::format("zip: {} holds two entries named \"{}\"", what, name));
    return zip;
}

// Defaulted here, where Impl is complete, because the unique_ptr needs the full type to delete it.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

Result<ZipArchive> ZipArchive::openFile(const std::string& path) {
    int code = 0;
    auto impl = std::make_unique<Impl>();
    std::lock_guard lock(directoryMutex());
    impl->zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!impl->zip) return makeError(fmt::format("zip: cannot open {}: {}", path, zipErrorText(code)));
    return adopt(std::move(impl), path);
}

Result<ZipArchive> ZipArchive::openBytes(ByteVector bytes) {
    if (bytes.empty()) return makeError("zip: empty input");
    auto impl = std::make_unique<Impl>();
    // Moved in before the source is made: libzip gets a pointer into this buffer, not a copy, so
    // the buffer must not change or move while the archive is open.
    impl->bytes = std::move(bytes);
    std::lock_guard lock(directoryMutex());
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &err);
    if (!src) {
        std::string text = zip_error_strerror(&err);
        zip_error_fini(&err);
        return makeError("zip: " + text);
    }
    impl->zip = zip_open_from_source(src, ZIP_RDONLY, &err);
    if (!impl->zip) {
        std::string text = zip_error_strerror(&err);
        zip_error_fini(&err);
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it and it must not be freed here.
        zip_source_free(src);
        return makeError("zip: cannot open archive from memory: " + text);
    }
    zip_error_fini(&err);
    return adopt(std::move(impl), "archive from memory");
}

// Exact, case-sensitive linear search. The result can go straight to read, which turns the -1 of a
// missing name into an error.
int64_t ZipArchive::find(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int64_t>(i);
    return -1;
}

// Returns an empty string for an acceptable name. Both slash kinds count as separators on every
// platform, so "a\..\b" splits into "a", ".." and "b" and is refused, while "a..b" passes.
std::string ZipArchive::unsafeNameReason(const std::string& name) {
    if (name.empty()) return "empty name";
    if (name.find('\0') != std::string::npos) return "NUL in name";
    if (name[0] == '/' || name[0] == '\\') return "absolute path";
    if (name.size() >= 2 && name[1] == ':') return "drive letter";
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return "\"..\" in path";
        start = end + 1;
    }
    return "";
}

Result<ByteVector> ZipArchive::read(int64_t index, uint64_t maxBytes) {
    std::lock_guard lock(impl_->mutex);
    if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return makeError(fmt::format("zip: no entry {}", index));
    const ZipEntryInfo& info = entries_[static_cast<size_t>(index)];
    if (info.isLink || info.isDirectory) return makeError(fmt::format("zip: {} is not a file", info.name));
    // Tested before the buffer is allocated, so a huge declared size costs no memory.
    if (info.size > maxBytes) return makeError(fmt::format("zip: {} is larger than {} bytes", info.name, maxBytes));
    zip_file_t* f = openEntry(impl_->zip, static_cast<zip_uint64_t>(index));
    if (!f) return makeError(fmt::format("zip: cannot open {}: {}", info.name, zip_strerror(impl_->zip)));
    ByteVector out(static_cast<size_t>(info.size));
    zip_int64_t got = out.empty() ? 0 : zip_fread(f, out.data(), out.size());
    uint8_t probe = 0;
    // Asking for one more byte shows whether data goes on past the declared size, and takes libzip
    // to the end of the entry, where it checks the CRC. For 10 declared bytes, got must be 10 and
    // extra 0.
    zip_int64_t extra = zip_fread(f, &probe, 1);
    std::string failure;
    if (got < 0 || extra < 0) failure = zip_file_strerror(f);
    else if (static_cast<uint64_t>(got) != info.size || extra != 0) failure = "length differs from the directory";
    zip_fclose(f);
    if (!failure.empty()) return makeError(fmt::format("zip: {}: {}", info.name, failure));
    return out;
}

// The progress callback runs with the mutex held, so it must not call read or extractAll on the
// same archive: that would deadlock.
Result<ZipReport> ZipArchive::extractAll(const std::string& folder, const ZipProgressFn& progress, const ZipLimits& limits) {
    std::lock_guard lock(impl_->mutex);
    return extractLocked(folder, progress, limits);
}

Result<ZipReport> ZipArchive::extractLocked(const std::string& folder, const ZipProgressFn& progress,
                                            const ZipLimits& limits) {
    if (entries_.size() > limits.maxEntries)
        return makeError(fmt::format("zip: {} entries, more than {}", entries_.size(), limits.maxEntries));
    std::error_code ec;
    fsys::create_directories(folder, ec);
    fsys::path base = fsys::weakly_canonical(folder, ec);
    // Turns "/out/" into "/out" for isInside.
    if (!base.has_filename()) base = base.parent_path();
    if (ec || !fsys::is_directory(base)) return makeError(fmt::format("zip: cannot make folder {}", folder));

    // Decide every entry first, so the byte total is known before writing.
    std::vector<std::string> refusal(entries_.size());
    uint64_t totalBytes = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const ZipEntryInfo& e = entries_[i];
        std::string why = unsafeNameReason(e.name);
        if (why.empty() && e.isLink) why = "symbolic link";
        if (why.empty() && e.size > limits.maxEntryBytes) why = fmt::format("{} bytes, over the entry limit", e.size);
        // An entry over its expected size fails the whole call before any entry is written,
        // whereas the reasons above refuse just that entry. A smaller size passes, and names not
        // in the map are not compared.
        if (auto it = limits.expectedBytes.find(e.name); it != limits.expectedBytes.end() && e.size > it->second)
            return makeError(fmt::format("zip: {} declares {} bytes, {} expected", e.name, e.size, it->second));
        refusal[i] = why;
        // Refused entries do not count: sizes 10, 20 and a refused 30 give a total of 30.
        if (why.empty()) totalBytes += e.size;
    }
    if (totalBytes > limits.maxTotalBytes)
        return makeError(fmt::format("zip: {} bytes in all, more than {}", totalBytes, limits.maxTotalBytes));

    ZipReport report;
    ZipProgress p;
    p.totalEntries = static_cast<int64_t>(entries_.size());
    p.totalBytes = static_cast<int64_t>(totalBytes);
    auto send = [&] {
        if (progress) progress(p);
    };
    // The buffer size also sets how often a large entry reports progress and looks at the cancel
    // flag.
    std::vector<char> buf(64 * 1024);
    auto cancelled = [&] { return limits.cancel && limits.cancel->load(); };
    for (size_t i = 0; i < entries_.size(); ++i) {
        const ZipEntryInfo& e = entries_[i];
        // Entries already unpacked stay on disk.
        if (cancelled()) return makeError("zip: cancelled");
        p.entry = e.name;
        send();
        fsys::path target = (base / fsys::path(e.name)).lexically_normal();
        if (refusal[i].empty() && !isInside(base, target)) refusal[i] = "outside the folder";
        if (refusal[i].empty()) {
            // Resolve links already on disk before making anything, and again after.
            const fsys::path dir = e.isDirectory ? target : target.parent_path();
            fsys::path real = fsys::weakly_canonical(dir, ec);
            if (!ec && isInside(base, real)) {
                fsys::create_directories(dir, ec);
                real = fsys::weakly_canonical(dir, ec);
            }
            // ec is still set if any step above failed, so a folder that could not be made or
            // resolved also refuses the entry.
            if (ec || !isInside(base, real)) refusal[i] = "resolves outside the folder";
        }
        if (!refusal[i].empty()) {
            ENGINE_LOG_ERROR("zip: refused entry \"{}\": {}", e.name, refusal[i]);
            report.refused.push_back(e.name);
            // A refused entry counts as done but adds nothing to bytesDone. The call goes on and
            // can still succeed, so callers need to look at report.refused.
            ++p.entriesDone;
            send();
            continue;
        }
        if (!e.isDirectory) {
            zip_file_t* f = openEntry(impl_->zip, i);
            if (!f) return makeError(fmt::format("zip: cannot open {}: {}", e.name, zip_strerror(impl_->zip)));
            fsys::path part = target;
            part += ".part";
            // Clears a leftover from an earlier run; if the name is a link, the link itself goes
            // and its target is not written through. A missing file is no error.
            fsys::remove(part, ec);
            std::string failure;
            uint64_t written = 0;
            {
                // The enclosing block closes the stream before the file is renamed or removed.
                std::ofstream out(part, std::ios::binary | std::ios::trunc);
                if (!out) failure = "cannot write " + part.string();
                while (failure.empty()) {
                    if (cancelled()) {
                        failure = "cancelled";
                        break;
                    }
                    zip_int64_t n = zip_fread(f, buf.data(), buf.size());
                    if (n < 0) {
                        failure = zip_file_strerror(f);
                        break;
                    }
                    if (n == 0) break;
                    written += static_cast<uint64_t>(n);
                    // Tested before the write, so the disk never gets more than the size counted
                    // in totalBytes. With 70000 declared, chunks of 65536 and 5000 make 70536, and
                    // the second is not written.
                    if (written > e.size) {
                        failure = "more data than declared";
                        break;
                    }
                    out.write(buf.data(), n);
                    if (!out) failure = "write failed on " + part.string();
                    p.bytesDone += n;
                    send();
                }
            }
            zip_fclose(f);
            if (failure.empty() && written != e.size) failure = "less data than declared";
            if (failure.empty()) {
                // The final name appears once the data is complete. On POSIX the rename replaces
                // an existing file in one step, and replaces a link instead of following it.
                fsys::rename(part, target, ec);
                if (ec) failure = "cannot rename into place: " + ec.message();
            }
            // Unlike a refusal, a failure while unpacking ends the call. The partial file is
            // removed, but entries finished earlier remain.
            if (!failure.empty()) {
                fsys::remove(part, ec);
                return makeError(fmt::format("zip: {}: {}", e.name, failure));
            }
            report.bytes += written;
        }
        // Directories count here too, though they add no bytes.
        ++report.extracted;
        ++p.entriesDone;
        send();
    }
    return report;
}

}  // namespace engine
