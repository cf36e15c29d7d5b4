/*
 * Writes a list of byte pieces to a uniquely named temporary file, then renames it over the
 * target. The single-buffer form passes its bytes on as a list of one. Once the file is open, a
 * failed write, flush, close or rename removes it and returns the system's reason.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

Result<void> writeFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                             const AtomicWriteOptions& options) {
    return writeFileAtomicPieces(path, std::span<const std::string_view>(&bytes, 1), options);
}

Result<void> writeFileAtomicPieces(const std::filesystem::path& path, std::span<const std::string_view> pieces,
                                   const AtomicWriteOptions& options) {
    // Shared by all threads, so two writes of one target in the same process get different
    // temporary names; the pid separates processes.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = path;
    temp += fmt::format(".tmp-{}-{}", ::getpid(), counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, options.mode);
    if (fd < 0) return makeError(fmt::format("cannot write {}: {}", temp.string(), std::strerror(errno)));
    // An existing temporary file keeps its old mode; make it the asked one.
    ::fchmod(fd, options.mode);
    for (const std::string_view bytes : pieces) {
        size_t done = 0;
        while (done < bytes.size()) {
            // A write may take fewer bytes than asked: if 4 of 10 are taken, done becomes 4 and
            // the next round sends the other 6.
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // Copied first, since close and unlink may change errno.
                std::string why = std::strerror(errno);
                ::close(fd);
                ::unlink(temp.c_str());
                return makeError(fmt::format("cannot write {}: {}", temp.string(), why));
            }
            done += static_cast<size_t>(n);
        }
    }
    int synced = options.toDisk ? ::fsync(fd) : 0;
    std::string why = synced != 0 ? std::strerror(errno) : "";
    // A close error counts too, but it does not replace the reason of a failed fsync.
    if (::close(fd) != 0 && synced == 0) {
        synced = -1;
        why = std::strerror(errno);
    }
    if (synced != 0) {
        ::unlink(temp.c_str());
        return makeError(fmt::format("cannot flush {}: {}", temp.string(), why));
    }
    if (options.beforeRename) options.beforeRename(temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return makeError(fmt::format("cannot replace {}: {}", path.string(), why));
    }
    return {};
}

}  // namespace engine
