// A bundle folder's version file over arbitrary bytes, read strictly (as the
// bundle check and the pack limits read it) and leniently (as the video cache
// does): each record has a path, no path comes twice, and a strict read that
// passes gives what the lenient one gives.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "PexaBase5/BundleDd/VersionDiffer.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::log::setStderrEnabled(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream strictIn(text);
    std::string why;
    auto strict = VersionDiffer::readStrict(strictIn, why);
    if (!strict) {
        if (why.empty()) std::abort();
        return 0;
    }
    std::set<std::string> paths;
    for (const auto& r : *strict)
        if (r.filePath.empty() || !paths.insert(r.filePath).second) std::abort();
    std::istringstream lenientIn(text);
    std::string first;
    VersionDiffer::readLine(lenientIn, first);
    std::vector<VersionDifferInfo> lenient;
    VersionDiffer::_parseVersionFile(lenientIn, lenient);
    if (lenient.size() != strict->size()) std::abort();
    return 0;
}
