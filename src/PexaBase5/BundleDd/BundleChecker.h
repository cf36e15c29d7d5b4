#pragma once
// Verifies every bundle a folder's version file lists against its MD5 and
// downloads again the ones that differ ("?hash=" and the listed MD5), on a
// persistent scene object of its own. Results reach the owner through
// onChecked: 0 failed, 1 passed, 2 paused, 3 resumed; onChecking gets the
// progress 0..100. A bundle is downloaded at most twice; three failed
// downloads of one bundle fail the check.
//
//   auto* checker = BundleChecker::create();
//   checker->rtBaseUrl = ".../assets/game7"; checker->localBasePath = root + "/game7";
//   checker->onChecked = [](int32_t result, BundleChecker*) { ... };
//   checker->startCheck();
//
// Bundle paths come from the downloaded version file: a path that leaves the
// local folder fails the check before anything is written. A folder without a
// version file passes with nothing to check; a version file that does not read
// (no "ver:" line, a bad or repeated line) fails the check.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

class BundleChecker : public engine::Component {
public:
    static inline bool md5Check = false;  // for the scripts; the check does not read it
    static inline const std::string sGameResCheckFlag = "game_res_check_flag_";
    static inline const std::string sGameResCheckPause = "game_res_check_pause_";
    static inline const std::string sSyncLoadResError = "sync_load_res_error_";
    static inline const std::string versionFileName = "version.txt";
    // Every checker created and not yet finished, in creation order.
    static inline std::vector<BundleChecker*> checkerList;

    engine::Callback<void(int32_t, BundleChecker*)> onChecking;  // progress
    engine::Callback<void(int32_t, BundleChecker*)> onChecked;   // result
    int32_t intParam = -1;  // the folder's game id; -1 for none
    int32_t checkProgress = 0;
    int32_t status = 0;  // 0 idle, 1 checking, 2 paused
    std::string rtBaseUrl;
    std::string localBasePath;
    int64_t checkSeconds = 0;    // milliseconds spent on the bundles
    int64_t checkTotalSize = 0;  // set when the check passes

    static BundleChecker* create();
    void startCheck();
    void pause();
    void release();
    void notifyCheckResult(bool passed);
    static void clearCheckCallback();
    // Deletes a directory below the bundle root; false when it is missing,
    // outside the root or cannot be deleted.
    static bool DeleteDirectory(const std::string& path, bool recursive);

    // The key store's integer under keyPrefix + decimal game id; set writes the file at once.
    static void setFlagValue(const std::string& keyPrefix, int32_t gameId, int32_t value);
    static int32_t getFlagValue(const std::string& keyPrefix, int32_t gameId);

    void onDestroy() override;

private:
    engine::Task _check();
    void removeFromList();

    bool m_bEnded = false;
};
