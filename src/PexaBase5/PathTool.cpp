#include "PathTool.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "DebugTools.h"
#include "RuntimePlatform.h"
#include "engine/platform/Platform.h"

std::string PathTool::ConcatDir(std::string_view strPath1, std::string_view strPath2) {
    if (strPath1.empty()) return std::string(strPath2);
    if (strPath2.empty()) return std::string(strPath1);
    if (strPath1.back() == '/') strPath1.remove_suffix(1);
    if (strPath2.front() == '/') strPath2.remove_prefix(1);
    std::string out;
    out.reserve(strPath1.size() + 1 + strPath2.size());
    out.append(strPath1).append(1, '/').append(strPath2);
    return out;
}

std::string PathTool::ConcatDir(std::string_view strPath1, char c) {
    return ConcatDir(strPath1, std::string_view(&c, 1));
}

std::string PathTool::CorrectSeparator(std::string_view strPath) {
    std::string out(strPath);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

std::string PathTool::GetModifiedPath(std::string_view path, std::string_view modifier) {
    size_t slash = path.rfind('/');
    std::string_view dir = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    std::string_view stem = name;
    std::string_view ext;
    if (dot != std::string_view::npos && dot + 1 < name.size()) {
        stem = name.substr(0, dot);
        ext = name.substr(dot);
    } else if (dot != std::string_view::npos) {
        stem = name.substr(0, dot);  // a trailing dot is no extension
    }
    std::string out(dir);
    out.append(1, '/').append(stem).append(modifier).append(ext);
    return out;
}

namespace {
// One rewrite step of ExpandDir for the marker "/./" or "/../"; false when the
// marker is not in the path.
bool expandOnce(std::string& path, std::string_view marker) {
    size_t at = path.find(marker);
    if (at == std::string::npos) return false;
    std::string before = path.substr(0, at);
    if (marker == "/../") {
        size_t cut = before.rfind('/');
        if (cut == std::string::npos) throw std::runtime_error("invalid path.");
        before.resize(cut);
    }
    size_t restAt = at + marker.size();
    path = restAt == path.size() ? before : PathTool::ConcatDir(before, std::string_view(path).substr(restAt));
    return true;
}
}  // namespace

std::string PathTool::ExpandDir(std::string_view strPath) {
    std::string path(strPath);
    if (path.empty()) return path;
    if (path.back() == '.') path += '/';
    while (expandOnce(path, "/./")) {
    }
    while (expandOnce(path, "/../")) {
    }
    return path;
}

std::string PathTool::GetRuntimeDataPath(std::string_view strFile) {
    const engine::App& app = engine::Platform::current().app;
    RuntimePlatform platform = currentRuntimePlatform();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone) {
        return ConcatDir(app.persistentFolder().string(), strFile);
    }
    return ConcatDir(ConcatDir(app.dataFolder().string(), "../"), strFile);
}

bool PathTool::CreateDir(std::string_view strPath) {
    if (strPath.empty()) return false;
    try {
        std::string path = ConcatDir(strPath, '/');
        namespace fs = std::filesystem;
        std::vector<std::string> missing;
        for (size_t i = path.size(); i-- > 1;) {
            if (path[i] != '/') continue;
            std::string prefix = path.substr(0, i);
            if (fs::exists(prefix)) break;
            missing.push_back(prefix);
        }
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            if (!fs::exists(*it)) fs::create_directory(*it);
        }
        return true;
    } catch (const std::exception& e) {
        DebugTools::LogError(std::string("CreateDir: ") + e.what());
        return false;
    }
}
