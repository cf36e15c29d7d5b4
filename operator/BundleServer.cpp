/*
 * Packs bundle folders on disk, then serves them over HTTP purely from memory: `files_` maps each
 * path below the prefix to its body, and `answer` looks requests up there. `publish` fills that
 * map for one folder and also keeps the version's files apart, which is what `addIncrementalPack`
 * later compares, so both versions must have been published first. The maps are shared between
 * callers and the request handler, and `mutex_` guards them. Packing, reading and zipping in
 * `publish` happen before the lock is taken.
 */
#include "operator/BundleServer.h"

#include <stdlib.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/BundlePacker.h"

namespace localop {

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A folder of its own below the temporary folder: mkdtemp picks a name no other
// server (or process) holds.
fs::path makeWorkFolder() {
    // mkdtemp overwrites the six X's in place, so it needs this writable string, which then holds
    // the real folder name.
    std::string templ = (fs::temp_directory_path() / "hall_bundle_server_XXXXXX").string();
    if (!::mkdtemp(templ.data())) throw std::runtime_error("bundle server: cannot make a work folder");
    return templ;
}

}  // namespace

// The route's handler captures `this`. `http_` is the last member declared, so the maps, the mutex
// and the work folder exist before it is built.
BundleServer::BundleServer(HeadFn head, std::string prefix, const TestCertificates* tls)
    : head_(std::move(head)), prefix_(std::move(prefix)), work_(makeWorkFolder()),
      http_(tls) {
    http_.route("*", prefix_ + "/*", [this](const HttpRequestRecord& req) { return answer(req); });
}

BundleServer::~BundleServer() {
    // The server stops first because its handler reads the maps of this object. The error_code
    // form of remove_all then keeps a failed clean-up from throwing out of the destructor.
    http_.stop();
    std::error_code ec;
    fs::remove_all(work_, ec);
}

std::string BundleServer::incrementalPackName(const std::string& folder, int from, int to) {
    return folder + "_" + std::to_string(from) + "-" + std::to_string(to) + ".ab";
}

// Builds the archive in a growing memory buffer and reads it back as a string; a buffer or archive
// that cannot be created gives an empty string.
std::string BundleServer::makeZip(const Entries& entries) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!buffer) return {};
    zip_t* z = zip_open_from_source(buffer, ZIP_TRUNCATE, &err);
    if (!z) {
        zip_source_free(buffer);
        return {};
    }
    // Closing the archive gives up its reference to the buffer. This extra reference keeps the
    // written bytes readable afterwards and is released at the end.
    zip_source_keep(buffer);
    for (const auto& [name, body] : entries) {
        // libzip copies the data at close; keep the bodies alive until then.
        zip_source_t* src = zip_source_buffer(z, body.data(), body.size(), 0);
        // When a name comes twice, the later body replaces the earlier one. The archive owns `src`
        // only once the add succeeds, so a refused source is freed here; that entry is left out
        // and the others still go in.
        if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (src) zip_source_free(src);
        }
    }
    std::string out;
    if (zip_close(z) == 0 && zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            out.resize(static_cast<size_t>(size));
            zip_source_read(buffer, out.data(), static_cast<zip_uint64_t>(size));
        }
        zip_source_close(buffer);
    } else {
        zip_discard(z);
    }
    zip_source_free(buffer);
    return out;
}

std::optional<BundleServer::Entries> BundleServer::filesBelow(const std::string& dir, std::string* error) {
    std::error_code ec;
    Entries entries;
    // An error while opening or advancing ends the loop and is reported below, so a partial
    // listing is not returned as a whole one.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) entries.emplace_back(fs::relative(it->path(), dir).generic_string(), readAll(it->path()));
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    // Directory order is unspecified; sorting gives the zips made from this list a repeatable
    // entry order.
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool BundleServer::publish(const std::string& source, const std::string& folder, int version, std::string* error) {
    // Each version gets its own subfolder, so an older version's packed files stay on disk beside
    // the new ones; `packedFolder` rebuilds this same path.
    const fs::path out = work_ / std::to_string(version);
    engine::pack::Options options;
    options.version = version;
    options.head = head_;
    std::string why;
    if (!engine::pack::packFolder(source, folder, out.string(), options, why)) {
        if (error) *error = why;
        return false;
    }
    const std::string dir = (out / folder).string();
    auto entries = filesBelow(dir, &why);
    if (!entries) {
        if (error) *error = dir + ": " + why;
        return false;
    }
    std::string whole = makeZip(*entries);
    std::map<std::string, std::string> files(entries->begin(), entries->end());
    // From here nothing can return false: a failed publish leaves the served files as they were,
    // and requests see either the old set or the new one.
    std::lock_guard lock(mutex_);
    // Drops everything under the folder, including its incremental packs and bodies added through
    // `serve`. The slash in the prefix matters: publishing "lobby" must not clear "lobby2/...".
    for (auto it = files_.begin(); it != files_.end();)
        it = it->first.starts_with(folder + "/") ? files_.erase(it) : std::next(it);
    for (const auto& [rel, body] : files) files_[folder + "/" + rel] = body;
    files_[folder + "/" + wholePackName(folder)] = std::move(whole);
    // Kept after later versions replace the served files, as the old side of an incremental
    // comparison.
    published_[{folder, version}] = std::move(files);
    current_[folder] = version;
    return true;
}

bool BundleServer::publishAll(const std::string& source, int version, std::string* error) {
    std::error_code ec;
    std::vector<std::string> folders;
    for (const auto& e : fs::directory_iterator(source, ec))
        if (e.is_directory()) folders.push_back(e.path().filename().string());
    if (ec) {
        if (error) *error = source + ": " + ec.message();
        return false;
    }
    std::sort(folders.begin(), folders.end());
    // Stops at the first failure; folders earlier in the sorted order stay published.
    for (const auto& folder : folders)
        if (!publish(source, folder, version, error)) return false;
    return true;
}

bool BundleServer::addIncrementalPack(const std::string& folder, int fromVersion, std::string* error) {
    std::lock_guard lock(mutex_);
    auto cur = current_.find(folder);
    auto from = published_.find({folder, fromVersion});
    if (cur == current_.end() || from == published_.end()) {
        if (error) *error = "not published: " + folder;
        return false;
    }
    // `publish` sets `current_` and `published_` under one lock, so a current version is sure to
    // be found here.
    const auto& now = published_.at({folder, cur->second});
    Entries changed;
    // Compares bytes, not dates or sizes, and version.txt goes through the same test. Files that
    // vanished since are not recorded. From version 1 to a current 3, "lobby" gets
    // "lobby/lobby_1-3.ab".
    for (const auto& [rel, body] : now) {
        auto old = from->second.find(rel);
        if (old == from->second.end() || old->second != body) changed.emplace_back(rel, body);
    }
    files_[folder + "/" + incrementalPackName(folder, fromVersion, cur->second)] = makeZip(changed);
    return true;
}

void BundleServer::setGameVersions(const std::vector<GameVersion>& versions) {
    // The ordered type writes the keys in the order they are set; plain json would sort them.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& v : versions) {
        nlohmann::ordered_json entry;
        entry["game_id"] = v.gameId;
        entry["game_ver_num"] = v.version;
        entry["game_min_ver_num"] = v.minVersion;
        entry["app_min_ver_num"] = v.appMinVersion;
        list.push_back(std::move(entry));
    }
    // `serve` takes the mutex itself, and it is not recursive, so this method must not hold it.
    serve("game_vers.txt", list.dump());
}

void BundleServer::setGameVersions(const std::vector<std::pair<int, int>>& idAndVersion) {
    std::vector<GameVersion> versions;
    // The two minimum versions keep their "0" defaults: {7, 12} becomes game 7 with version text
    // "12".
    for (const auto& [id, ver] : idAndVersion) versions.push_back({id, std::to_string(ver)});
    setGameVersions(versions);
}

void BundleServer::serve(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    files_[path] = std::move(body);
}

void BundleServer::remove(const std::string& path) {
    std::lock_guard lock(mutex_);
    files_.erase(path);
}

bool BundleServer::has(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return files_.count(path) > 0;
}

std::string BundleServer::body(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = files_.find(path);
    // An unknown path and an empty body look alike here; `has` tells them apart.
    return it == files_.end() ? std::string() : it->second;
}

void BundleServer::failNext(const std::string& path, int count, int status) {
    std::lock_guard lock(mutex_);
    // Replaces whatever failures were still left for the path instead of adding to them.
    failures_[path] = {count, status};
}

std::string BundleServer::packedFolder(const std::string& folder) const {
    std::lock_guard lock(mutex_);
    auto cur = current_.find(folder);
    if (cur == current_.end()) return {};
    return (work_ / std::to_string(cur->second) / folder).string();
}

void BundleServer::delayGets(const std::string& path, Ms delay) {
    std::lock_guard lock(mutex_);
    delays_[path] = delay;
}

size_t BundleServer::requestCount(const std::string& method, const std::string& path) const {
    size_t n = 0;
    // Counts from the HTTP server's own record, comparing full paths, so the prefix is put back on
    // first.
    for (const auto& r : http_.requests())
        if (r.method == method && r.path == prefix_ + "/" + path) ++n;
    return n;
}

HttpReply BundleServer::answer(const HttpRequestRecord& req) {
    // Cuts off the prefix and its slash: with "/assets", eight characters go and
    // "/assets/lobby/common.ab" becomes "lobby/common.ab". The min keeps substr from throwing on a
    // shorter path.
    const std::string path = req.path.substr(std::min(req.path.size(), prefix_.size() + 1));
    std::lock_guard lock(mutex_);
    // Checked before the lookup, so a planned failure also hits a path that is not served, and a
    // HEAD uses one up just as a GET does.
    if (auto f = failures_.find(path); f != failures_.end() && f->second.first > 0) {
        --f->second.first;
        return HttpReply::withStatus(f->second.second);
    }
    auto it = files_.find(path);
    if (it == files_.end()) return HttpReply::withStatus(404);
    HttpReply reply = HttpReply::text(it->second, 200, "application/octet-stream");
    // The wait is only noted in the reply, so the lock is not held while it runs.
    if (auto d = delays_.find(path); d != delays_.end() && req.method == "GET") reply.delayBeforeHead = d->second;
    return reply;
}

}  // namespace localop
