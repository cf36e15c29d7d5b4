/*
 * Reads this process's memory use and a name for the machine from system files, with uname as the
 * fallback for the name. Both memory figures come from a fresh read of statm through parseStatm,
 * so nothing is kept between calls. A figure that cannot be read or parsed comes back as 0.
 */
#include "engine/platform/ProcessInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace {

std::string firstLine(const char* path, size_t limit) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    if (line.size() > limit) line.resize(limit);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

bool statm(int64_t& virtualSize, int64_t& resident) {
    const long page = sysconf(_SC_PAGESIZE);
    return ProcessInfo::parseStatm(firstLine("/proc/self/statm", 256), page > 0 ? page : 4096, virtualSize, resident);
}

}  // namespace

bool ProcessInfo::parseStatm(const std::string& text, int64_t pageSize, int64_t& virtualSize, int64_t& resident) {
    std::istringstream in(text);
    int64_t size = -1, rss = -1;
    if (!(in >> size >> rss) || size < 0 || rss < 0 || pageSize <= 0) return false;
    // The largest page count whose product still fits; tested before multiplying because signed
    // overflow is undefined.
    const int64_t most = std::numeric_limits<int64_t>::max() / pageSize;
    if (size > most || rss > most) return false;
    // With 4096-byte pages, "2500 300" gives 10240000 and 1228800. The outputs are written only on
    // success.
    virtualSize = size * pageSize;
    resident = rss * pageSize;
    return true;
}

int64_t ProcessInfo::residentBytes() {
    int64_t v = 0, r = 0;
    return statm(v, r) ? r : 0;
}

int64_t ProcessInfo::virtualBytes() {
    int64_t v = 0, r = 0;
    return statm(v, r) ? v : 0;
}

std::string ProcessInfo::deviceModel() {
    std::string product = firstLine("/sys/class/dmi/id/product_name", 128);
    if (!product.empty()) return product;
    utsname u{};
    if (uname(&u) != 0) return {};
    return std::string(u.sysname) + " " + u.machine;
}

}  // namespace engine
