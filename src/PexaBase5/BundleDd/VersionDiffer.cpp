#include "PexaBase5/BundleDd/VersionDiffer.h"

#include <charconv>
#include <fstream>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "PexaBase5/LogManager.h"

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find('\t', start);
        if (end == std::string::npos) end = line.size();
        if (end > start) fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

template <class T>
T parseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

struct VersionFile {
    std::string version = "0";
    std::vector<VersionDifferInfo> records;
};

VersionFile readVersionFile(const std::string& path) {
    VersionFile out;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open the file");
        std::string first;
        if (!VersionDiffer::readLine(in, first)) throw std::runtime_error("no version line");
        LogManager::getInst()->Log(path + " version " + first);
        out.version = VersionDiffer::versionText(first);
        VersionDiffer::_parseVersionFile(in, out.records);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("open " + path + ": " + e.what());
    }
    return out;
}

}  // namespace

bool VersionDiffer::readLine(std::istream& reader, std::string& line) {
    line.clear();
    int c = reader.get();
    if (c == std::char_traits<char>::eof()) return false;
    while (c != std::char_traits<char>::eof()) {
        if (c == '\n') break;
        if (c == '\r') {
            if (reader.peek() == '\n') reader.get();
            break;
        }
        line.push_back(static_cast<char>(c));
        c = reader.get();
    }
    return true;
}

std::string VersionDiffer::versionText(const std::string& firstLine) {
    size_t colon = firstLine.find(':');
    return colon == std::string::npos ? firstLine : firstLine.substr(colon + 1);
}

void VersionDiffer::_parseVersionFile(std::istream& reader, std::vector<VersionDifferInfo>& fileInfo) {
    std::set<std::string> seen;
    for (const auto& r : fileInfo) seen.insert(r.filePath);
    std::string line;
    while (readLine(reader, line)) {
        if (line.empty()) continue;
        auto fields = splitTabs(line);
        if (fields.empty()) continue;
        if (fields.size() < 3) throw std::runtime_error("bad line \"" + line + "\"");
        if (!seen.insert(fields[0]).second) throw std::runtime_error("repeated path " + fields[0]);
        fileInfo.push_back({fields[0], fields[1], parseNumber<int64_t>(fields[2])});
    }
}

std::vector<VersionDifferInfo> VersionDiffer::parseVersionFile(const std::string& versionPath) {
    std::vector<VersionDifferInfo> records;
    try {
        std::ifstream in(versionPath, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open the file");
        std::string first;
        readLine(in, first);
        _parseVersionFile(in, records);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("open " + versionPath + ": " + e.what());
    }
    return records;
}

std::optional<std::vector<VersionDifferInfo>> VersionDiffer::readStrict(std::istream& reader, std::string& why) {
    std::vector<VersionDifferInfo> records;
    try {
        std::string first;
        if (!readLine(reader, first) || first.rfind("ver:", 0) != 0) throw std::runtime_error("no \"ver:\" line");
        _parseVersionFile(reader, records);
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
    return records;
}

std::optional<std::vector<VersionDifferInfo>> VersionDiffer::readStrict(const std::string& versionPath,
                                                                          std::string& why) {
    std::ifstream in(versionPath, std::ios::binary);
    if (!in) {
        why = "cannot open the file";
        return std::nullopt;
    }
    return readStrict(in, why);
}

std::vector<VersionDifferInfo> VersionDiffer::getDifResult() const {
    VersionFile local = readVersionFile(localVerPath);
    VersionFile remote = readVersionFile(rtVerPath);
    if (parseNumber<int32_t>(local.version) >= parseNumber<int32_t>(remote.version)) return {};
    std::unordered_map<std::string, const VersionDifferInfo*> mine;
    for (const auto& l : local.records) mine.emplace(l.filePath, &l);
    std::vector<VersionDifferInfo> diff;
    for (const auto& r : remote.records) {
        auto it = mine.find(r.filePath);
        if (it == mine.end() || it->second->hashCode != r.hashCode) diff.push_back(r);
    }
    return diff;
}
