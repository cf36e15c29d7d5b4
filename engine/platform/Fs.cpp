/*
 * Runs file operations below one root folder. Each method that takes a path first passes it to
 * resolve() and works on the full path that comes back, or returns the refusal as its own error;
 * the three yes/no queries turn a refusal into false. Plain writes share writeStream, while the
 * atomic ones go through writeFileAtomicPieces. System errors are collected in an error_code and
 * turned into Result texts, and the listing methods sort their results because directory iteration
 * has no fixed order.
 */
#include "engine/platform/Fs.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "engine/platform/AtomicFile.h"
#include "engine/text/DateTime.h"

namespace engine {

namespace fsys = std::filesystem;

namespace {

// Compares whole path components, not characters: /data/app2 is not inside /data/app, because
// "app2" differs from "app", though the text starts the same. The base counts as inside itself.
bool isInside(const fsys::path& base, const fsys::path& p) {
    auto q = p.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++q) {
        if (b->empty()) continue;  // trailing separator of the base
        if (q == p.end() || *q != *b) return false;
    }
    return true;
}

Result<void> ioError(const std::string& what, const fsys::path& p, const std::error_code& ec) {
    return makeError(fmt::format("fs: cannot {} {}: {}", what, p.string(), ec.message()));
}

}  // namespace

// The root is stored with its links followed, because resolve() compares link-free paths with it.
// A trailing separator is cut off: "/data/app/" has no file name, so its parent path "/data/app"
// is kept.
Files::Files(fsys::path root) : root_(fsys::weakly_canonical(root).lexically_normal()) {
    if (!root_.has_filename()) root_ = root_.parent_path();
}

// Checks the path twice: first as text, joined to the root and normalized, then with its symbolic
// links followed. weakly_canonical follows only the part that exists, so a file still to be
// created passes too. The path returned is the one before links were followed, which lets remove()
// act on a link instead of its target.
Result<fsys::path> Files::resolve(std::string_view path) const {
    if (path.find('\0') != std::string_view::npos) return makeError("fs: NUL in path");
    if (path.empty()) return makeError("fs: empty path");
    fsys::path p{std::string(path)};
    for (const auto& part : p)
        if (part == "..") return makeError(fmt::format("fs: \"..\" in {}", path));
    // An absolute path is taken as it is; a relative one is put below the root, so "save/a.txt"
    // under /data/app becomes /data/app/save/a.txt.
    fsys::path full = p.is_absolute() ? p.lexically_normal() : (root_ / p).lexically_normal();
    if (!isInside(root_, full)) return makeError(fmt::format("fs: {} is outside the sandbox", path));
    std::error_code ec;
    fsys::path real = fsys::weakly_canonical(full, ec);
    if (ec || !isInside(root_, real)) return makeError(fmt::format("fs: {} leads outside the sandbox", path));
    return full;
}

bool Files::exists(std::string_view path) const {
    auto p = resolve(path);
    std::error_code ec;
    // The error_code overload keeps a failed lookup from throwing; it then counts as not there.
    return p && fsys::exists(*p, ec);
}

bool Files::isFile(std::string_view path) const {
    auto p = resolve(path);
    std::error_code ec;
    return p && fsys::is_regular_file(*p, ec);
}

bool Files::isDirectory(std::string_view path) const {
    auto p = resolve(path);
    std::error_code ec;
    return p && fsys::is_directory(*p, ec);
}

Result<ByteVector> Files::readAll(std::string_view path, uint64_t maxBytes) const {
    auto p = resolve(path);
    if (!p) return makeError(p.error());
    std::error_code ec;
    uint64_t size = fsys::file_size(*p, ec);
    if (ec) return makeError(fmt::format("fs: cannot read {}: {}", p->string(), ec.message()));
    // Checked before the buffer is allocated, so a huge file costs no memory. A file of exactly
    // maxBytes is still read.
    if (size > maxBytes) return makeError(fmt::format("fs: {} is {} bytes, over {}", p->string(), size, maxBytes));
    std::ifstream in(*p, std::ios::binary);
    if (!in) return makeError(fmt::format("fs: cannot open {}", p->string()));
    ByteVector out(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // If the file shrank after its size was taken, the buffer is cut to the bytes really read.
    out.resize(static_cast<size_t>(in.gcount()));
    return out;
}

Result<std::string> Files::readText(std::string_view path, uint64_t maxBytes) const {
    auto bytes = readAll(path, maxBytes);
    if (!bytes) return makeError(bytes.error());
    return std::string(bytes->begin(), bytes->end());
}

Result<ByteVector> Files::readFirst(std::string_view path, size_t n) const {
    auto p = resolve(path);
    if (!p) return makeError(p.error());
    std::ifstream in(*p, std::ios::binary);
    if (!in) return makeError(fmt::format("fs: cannot open {}", p->string()));
    ByteVector out(n);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(n));
    // A file of 3 bytes read with n = 8 sets gcount to 3, and the 5 unused bytes are dropped.
    out.resize(static_cast<size_t>(in.gcount()));
    return out;
}

namespace {

// Shared by writeAll and append, which differ only in the open mode: trunc empties an existing
// file, app adds at its end. Both create a missing file.
Result<void> writeStream(const fsys::path& p, std::string_view bytes, std::ios::openmode mode) {
    std::error_code ec;
    // A failure here is not reported by itself; if the folder is missing, the open below fails and
    // returns the error.
    if (p.has_parent_path()) fsys::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | mode);
    if (!out) return makeError(fmt::format("fs: cannot write {}", p.string()));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes the buffered bytes out now, so that a write error shows in the check below and not
    // unnoticed in the destructor.
    out.flush();
    if (!out) return makeError(fmt::format("fs: write failed on {}", p.string()));
    return {};
}

}  // namespace

Result<void> Files::writeAll(std::string_view path, std::string_view bytes) const {
    auto p = resolve(path);
    if (!p) return makeError(p.error());
    return writeStream(*p, bytes, std::ios::trunc);
}

Result<void> Files::append(std::string_view path, std::string_view bytes) const {
    auto p = resolve(path);
    if (!p) return makeError(p.error());
    return writeStream(*p, bytes, std::ios::app);
}

Result<void> Files::writeAtomic(std::string_view path, std::string_view bytes, unsigned mode) const {
    return writeAtomicPieces(path, std::span<const std::string_view>(&bytes, 1), mode);
}

Result<void> Files::writeAtomicPieces(std::string_view path, std::span<const std::string_view> pieces,
                                      unsigned mode) const {
    auto p = resolve(path);
    if (!p) return makeError(p.error());
    std::error_code ec;
    // Needed before the write, since the temporary file is created in the target's own folder.
    if (p->has_parent_path()) fsys::create_directories(p->parent_path(), ec);
    AtomicWriteOptions options;
    options.mode = mode;
    auto r = writeFileAtomicPieces(*p, pieces, options);
    if (!r) return makeError("fs: " + r.error());
    return {};
}

Result<void> Files::remove(std::string_view path) const {
    auto p = resolve(path);
    if (!p) return makeError(p.error());
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to a folder is not taken for a folder and
    // can be deleted here without touching what it points to.
    if (fsys::is_directory(fsys::symlink_status(*p, ec)))
        return makeError(fmt::format("fs: {} is a folder", p->string()));
    fsys::remove(*p, ec);
    if (ec) return ioError("delete", *p, ec);
    return {};
}

Result<void> Files::createDirectory(std::string_view path) const {
    auto p = resolve(path);
    if (!p) return makeError(p.error());
    std::error_code ec;
    fsys::create_directories(*p, ec);
    if (ec) return ioError("make folder", *p, ec);
    return {};
}

Result<void> Files::removeDirectory(std::string_view path) const {
    auto p = resolve(path);
    if (!p) return makeError(p.error());
    if (*p == root_) return makeError("fs: the sandbox itself cannot be deleted");
    std::error_code ec;
    fsys::remove_all(*p, ec);
    if (ec) return ioError("delete folder", *p, ec);
    return {};
}

Result<std::vector<std::string>> Files::list(std::string_view folder) const {
    auto p = resolve(folder);
    if (!p) return makeError(p.error());
    std::error_code ec;
    std::vector<std::string> out;
    for (fsys::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // This follows links, so a link to a folder gets the "/" as well.
        if (it->is_directory(ec)) name += '/';
        out.push_back(std::move(name));
    }
    if (ec) return makeError(fmt::format("fs: cannot list {}: {}", p->string(), ec.message()));
    std::sort(out.begin(), out.end());
    return out;
}

bool Files::wildcardMatch(std::string_view name, std::string_view w) {
    // Iterative with one back-track point: linear-ish, no recursion.
    size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < w.size() && (w[p] == '?' || w[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < w.size() && w[p] == '*') {
            // Remembers the latest '*' and where its run starts in the name, first trying an empty
            // run. On a mismatch the run grows by one character and the rest is tried again. With
            // "aab" and "*ab", the first try matches 'a' and fails on 'b' at n = 1; mark becomes
            // 1, and the second try matches "ab" to the end.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < w.size() && w[p] == '*') ++p;
    // The name is used up here, so the wildcard must be too, apart from trailing '*', which match
    // an empty run.
    return p == w.size();
}

Result<std::vector<std::string>> Files::find(std::string_view folder, std::string_view wildcard, bool recursive) const {
    auto p = resolve(folder);
    if (!p) return makeError(p.error());
    std::error_code ec;
    std::vector<std::string> out;
    auto consider = [&](const fsys::directory_entry& e) {
        // Kept apart from ec, so that one entry whose type cannot be read is skipped and does not
        // end the search.
        std::error_code ignored;
        // The wildcard sees only the file name, not the folders before it: "*.ab" finds sub/x.ab.
        if (e.is_regular_file(ignored) && wildcardMatch(e.path().filename().string(), wildcard))
            out.push_back(e.path().lexically_relative(*p).generic_string());
    };
    if (recursive) {
        for (fsys::recursive_directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
    } else {
        for (fsys::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
    }
    if (ec) return makeError(fmt::format("fs: cannot search {}: {}", p->string(), ec.message()));
    std::sort(out.begin(), out.end());
    return out;
}

Result<int64_t> Files::length(std::string_view path) const {
    auto p = resolve(path);
    if (!p) return makeError(p.error());
    std::error_code ec;
    uint64_t size = fsys::file_size(*p, ec);
    if (ec) return makeError(fmt::format("fs: no length for {}: {}", p->string(), ec.message()));
    return static_cast<int64_t>(size);
}

Result<int64_t> Files::lastWriteTicks(std::string_view path) const {
    auto p = resolve(path);
    if (!p) return makeError(p.error());
    struct stat st {};
    if (::stat(p->c_str(), &st) != 0) return makeError(fmt::format("fs: no write time for {}", p->string()));
    // Nanoseconds divided by 100 give ticks, rounded down: 2 s and 550 ns after the Unix epoch is
    // kUnixEpochTicks + 2 * kTicksPerSecond + 5.
    return kUnixEpochTicks + static_cast<int64_t>(st.st_mtim.tv_sec) * kTicksPerSecond +
           static_cast<int64_t>(st.st_mtim.tv_nsec) / 100;
}

}  // namespace engine
