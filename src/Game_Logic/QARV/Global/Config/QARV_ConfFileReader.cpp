/*
 * Loads raw bytes into the inherited section store and adds getters that report a missing key
 * through their return value instead of a fallback.
 */
#include "Game_Logic/QARV/Global/Config/QARV_ConfFileReader.h"

#include "engine/text/NumberFormat.h"

namespace Common::Util {

void QARV_ConfFileReader::Load(const std::vector<uint8_t>& bytes) { conf_.loadBytes(bytes); }

bool QARV_ConfFileReader::TryGetString(std::string_view section, std::string_view key, std::string& value) const {
    const std::string* v = conf_.find(section, key);
    // Leaves value untouched on a miss, whereas TryGetInt sets it to 0 first.
    if (!v) return false;
    value = *v;
    return true;
}

bool QARV_ConfFileReader::TryGetInt(std::string_view section, std::string_view key, int32_t& value) const {
    value = 0;
    const std::string* v = conf_.find(section, key);
    auto n = v ? engine::parseInt32(*v) : std::nullopt;
    if (!n) return false;
    value = *n;
    return true;
}

}  // namespace Common::Util
