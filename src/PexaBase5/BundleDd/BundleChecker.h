#pragma once
// Verifies every bundle a folder's version file lists against its MD5 and
// downloads again the ones that differ ("?hash=" and the listed MD5), on a
// persistent scene object of its own. Results reach the owner through
// onChecked: 0 failed, 1 passed, 2 paused, 3 resumed.
#include <cstdint>
#include <string>

class BundleChecker {
public:
    static inline const std::string sGameResCheckFlag = "game_res_check_flag_";
    static inline const std::string sGameResCheckPause = "game_res_check_pause_";
    static inline const std::string sSyncLoadResError = "sync_load_res_error_";
    static inline const std::string versionFileName = "version.txt";

    // The key store's integer under keyPrefix + decimal game id; set writes the file at once.
    static void setFlagValue(const std::string& keyPrefix, int32_t gameId, int32_t value);
    static int32_t getFlagValue(const std::string& keyPrefix, int32_t gameId);
};
