#pragma once
// A bundle folder's version file "version.txt": line 1 "ver:" and the folder's
// version, then one bundle per line, TAB-separated path (relative to the
// folder), lower-case hex MD5 and size of the whole file. Lines end in LF,
// CR LF or CR; runs of TABs count as one separator.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

struct VersionDifferInfo {
    std::string filePath;
    std::string hashCode;
    int64_t fileSize = 0;  // 0 when the field is not a number
};

class VersionDiffer {
public:
    static constexpr const char* kVersionFileName = "version.txt";

    std::string localVerPath;
    std::string rtVerPath;  // a remote version file already saved locally

    VersionDiffer() = default;
    VersionDiffer(std::string localPath, std::string rtPath)
        : localVerPath(std::move(localPath)), rtVerPath(std::move(rtPath)) {}

    // The bundle lines of a version file (its first line skipped). A missing
    // file or a bad line logs "open <path>: <why>" and gives what was read.
    static std::vector<VersionDifferInfo> parseVersionFile(const std::string& versionPath);
    // The bundle lines of a whole version file that must read: its first line
    // begins "ver:" and every line reads; none (with why) otherwise.
    static std::optional<std::vector<VersionDifferInfo>> readStrict(std::istream& reader, std::string& why);
    static std::optional<std::vector<VersionDifferInfo>> readStrict(const std::string& versionPath, std::string& why);
    // Appends the bundle lines of an open reader; throws std::runtime_error at a
    // line of fewer than three fields or a repeated path.
    static void _parseVersionFile(std::istream& reader, std::vector<VersionDifferInfo>& fileInfo);

    // The remote bundles the local folder lacks or holds with another hash;
    // empty when the local version is not lower than the remote one.
    std::vector<VersionDifferInfo> getDifResult() const;

    // One line without its end (LF, CR LF or CR); false at the end of input.
    static bool readLine(std::istream& reader, std::string& line);
    // The text after the first ":" of a version line (the whole line without one).
    static std::string versionText(const std::string& firstLine);
};
