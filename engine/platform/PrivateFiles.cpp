/*
 * Makes folders with owner-only permissions and strips surplus permission bits from existing
 * files, returning system failures as errors.
 */
#include "engine/platform/PrivateFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

Result<void> createPrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path reached;
    for (const auto& part : folder) {
        // mkdir makes one level at a time, so a/b is made as a, then a/b.
        reached /= part;
        if (::mkdir(reached.c_str(), 0700) == 0 || errno == EEXIST) continue;
        return makeError(fmt::format("cannot make folder {}: {}", reached.string(), std::strerror(errno)));
    }
    return {};
}

Result<void> tightenFileMode(const std::filesystem::path& path, unsigned mode) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    const unsigned current = unsigned(st.st_mode) & 07777;
    // Only bits outside mode matter: 0644 against 0600 becomes 0600, while 0400 stays 0400.
    if ((current & ~mode) == 0) return {};
    if (::chmod(path.c_str(), current & mode) != 0)
        return makeError(fmt::format("cannot restrict {}: {}", path.string(), std::strerror(errno)));
    return {};
}

}  // namespace engine
