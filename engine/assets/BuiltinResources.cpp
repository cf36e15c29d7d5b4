/*
 * Turns script-style paths into asset files under one root folder and keeps what it decoded. A
 * load resolves the path to a file, looks in the cache, then reads and decodes the file and stores
 * the result under the resolved path. Decoding can call load again for assets the file names, and
 * the list of files in progress stops such a chain from looping. The asynchronous form runs the
 * same load from the main-thread queue.
 */
#include "engine/assets/BuiltinResources.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetKinds.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Compares whole path parts, so "a..b" passes while "ui/../x" is refused even though it would stay
// under the root. Refusing ':' also rules out drive prefixes.
bool safeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find('\0') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    for (const auto& part : fs::path(std::string(path)))
        if (part == "..") return false;
    return true;
}

}  // namespace

BuiltinResources::BuiltinResources(std::string root) : root_(std::move(root)) {}

BuiltinResources& BuiltinResources::main() {
    static BuiltinResources instance("content/resources");
    return instance;
}

void BuiltinResources::setRoot(std::string root) {
    root_ = std::move(root);
    // The keys are resolved paths that begin with the old root. Callers keep the assets they
    // already hold.
    cache_.clear();
}

std::string BuiltinResources::resolve(std::string_view path) const {
    if (!safeRelative(path)) return {};
    std::error_code ec;
    const fs::path full = fs::path(root_) / std::string(path);
    if (fs::is_regular_file(full, ec) && assets::kindOfFile(full.string())) return full.string();
    // Without an extension: the file of that name and a known kind, first by file name.
    const fs::path dir = full.parent_path();
    const std::string stem = full.filename().string();
    std::vector<std::string> matches;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        auto kind = assets::kindOfFile(it->path().filename().string());
        // For "ui/icon" each file in "ui" whose name without its kind extension is exactly "icon"
        // matches. Directory order is unspecified, so the sort below makes the choice repeatable.
        if (kind && kind->name == stem) matches.push_back(it->path().string());
    }
    std::sort(matches.begin(), matches.end());
    return matches.empty() ? std::string() : matches.front();
}

bool BuiltinResources::exists(std::string_view path) const { return !resolve(path).empty(); }

AssetPtr BuiltinResources::load(std::string_view path, std::string_view type) {
    const std::string file = resolve(path);
    if (file.empty()) return nullptr;
    // A hit of another type answers null but stays cached.
    if (auto it = cache_.find(file); it != cache_.end())
        return type.empty() || it->second->isKind(type) ? it->second : nullptr;
    // Reached when a file being decoded asks for itself, directly or through others; null ends the
    // recursion.
    if (std::find(decoding_.begin(), decoding_.end(), file) != decoding_.end()) return nullptr;
    auto kind = assets::kindOfFile(file);
    auto bytes = assets::readFile(file);
    if (!bytes) {
        ENGINE_LOG_ERROR("Resource {}: cannot read the file", file);
        return nullptr;
    }
    std::string error;
    AssetPtr asset;
    if (kind->typeName == "VideoClip") {
        double length = 0, rate = 0;
        if (assets::readVideoMeta(file, length, rate, error))
            asset = std::make_shared<VideoClip>(kind->name, std::string(path), length, rate,
                                                SharedBytes(std::move(*bytes)));
    } else {
        const std::string type_ = kind->typeName.empty() ? assets::fixtureType(*bytes) : kind->typeName;
        const std::string dir = fs::path(std::string(path)).parent_path().string();
        assets::DecodeContext ctx{file,
                                  [this, dir](std::string_view n) {
                                      return load(dir.empty() ? std::string(n) : dir + "/" + std::string(n));
                                  },
                                  nullptr};
        decoding_.push_back(file);
        asset = type_.empty() ? nullptr : assets::decode(type_, kind->name, *bytes, ctx, error);
        decoding_.pop_back();
        if (type_.empty()) error = "fixture without \"type\"";
    }
    if (!asset) {
        ENGINE_LOG_ERROR("Resource {}: does not load: {}", file, error);
        return nullptr;
    }
    // Cached before the type check, so asking with the wrong type still saves the next decode.
    // Failures are not cached and are tried again.
    cache_[file] = asset;
    return type.empty() || asset->isKind(type) ? asset : nullptr;
}

std::shared_ptr<AssetLoadRequest> BuiltinResources::loadAsync(std::string path, std::string type) {
    auto request = std::make_shared<AssetLoadRequest>();
    // Holds a plain this, so the instance must outlive the queued call.
    MainThread::post([this, request, path = std::move(path), type = std::move(type)] {
        if (auto a = load(path, type)) request->assets_.push_back(std::move(a));
        request->finish();
    });
    return request;
}

}  // namespace engine
