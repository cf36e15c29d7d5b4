#pragma once
// File helpers confined to one root folder (the app's sandbox). A path is
// relative to the root, or absolute inside it (as the app's folder paths are);
// a path with a ".." part, a NUL, an absolute path outside the root, or one
// that leaves the root through a symbolic link is refused with an error.
// Nothing here throws; every failure is a Result error naming the path.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Result.h"

namespace engine {

class Files {
public:
    explicit Files(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // The real path of a confined one, or why it is refused.
    Result<std::filesystem::path> resolve(std::string_view path) const;

    bool exists(std::string_view path) const;
    bool isFile(std::string_view path) const;
    bool isDirectory(std::string_view path) const;

    Result<ByteVector> readAll(std::string_view path, uint64_t maxBytes = uint64_t(1) << 30) const;
    Result<std::string> readText(std::string_view path, uint64_t maxBytes = uint64_t(1) << 30) const;
    // At most n bytes from the start (fewer when the file is shorter).
    Result<ByteVector> readFirst(std::string_view path, size_t n) const;
    // Plain write (truncate), append, and the atomic form (temp file + rename).
    // Missing parent folders are made.
    Result<void> writeAll(std::string_view path, std::string_view bytes) const;
    Result<void> append(std::string_view path, std::string_view bytes) const;
    Result<void> writeAtomic(std::string_view path, std::string_view bytes, unsigned mode = 0644) const;
    // The atomic form of the pieces one after another, none of them joined first.
    Result<void> writeAtomicPieces(std::string_view path, std::span<const std::string_view> pieces,
                                   unsigned mode = 0644) const;
    // Deleting what is not there succeeds.
    Result<void> remove(std::string_view path) const;
    Result<void> createDirectory(std::string_view path) const;  // with parents
    Result<void> removeDirectory(std::string_view path) const;  // recursive

    // Names directly inside a folder, sorted; folders end with "/".
    Result<std::vector<std::string>> list(std::string_view folder) const;
    // Files below a folder whose name matches a wildcard ("*.ab", "ver?.txt"),
    // as paths relative to that folder with "/", sorted.
    Result<std::vector<std::string>> find(std::string_view folder, std::string_view wildcard,
                                          bool recursive = true) const;

    Result<int64_t> length(std::string_view path) const;
    // UTC, in 100-ns ticks since 0001-01-01.
    Result<int64_t> lastWriteTicks(std::string_view path) const;

    // '*' any run, '?' one character; case-sensitive.
    static bool wildcardMatch(std::string_view name, std::string_view wildcard);

private:
    std::filesystem::path root_;
};

}  // namespace engine
