#pragma once
// Path handling of the base library; the separator is always "/".
#include <string>
#include <string_view>

class PathTool {
public:
    PathTool() = delete;

    static char GetSeparaor() { return '/'; }
    // path2 when path1 is empty, path1 when path2 is empty, else path1 without one
    // trailing "/", "/", path2 without one leading "/".
    static std::string ConcatDir(std::string_view strPath1, std::string_view strPath2);
    static std::string ConcatDir(std::string_view strPath1, char c);
    static std::string CorrectSeparator(std::string_view strPath);
    // a/b/c.png with _x gives a/b/c_x.png.
    static std::string GetModifiedPath(std::string_view path, std::string_view modifier);
    // Resolves "." and ".." segments; throws std::runtime_error("invalid path.")
    // when a ".." has no directory left to remove.
    static std::string ExpandDir(std::string_view strPath);
    // A file under the persistent data folder on phones, else beside the app's
    // data folder.
    static std::string GetRuntimeDataPath(std::string_view strFile);
    // Creates the directory and its missing parents; false (and a debug error)
    // for an empty path or on failure.
    static bool CreateDir(std::string_view strPath);
};
