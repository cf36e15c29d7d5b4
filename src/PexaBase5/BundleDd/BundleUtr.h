#pragma once
// Brings a bundle folder from its local version to the server's with one zip
// pack: the incremental pack "<N>_<local>-<remote>.ab" when the server has it,
// else the whole pack "<N>.ab?v=<remote>" (N: the last segment of rtBaseUrl).
// The owner may confirm the size first (notifyNeedDdRes / ddConfirmStatus).
// Game updaters download two at a time; the lobby's (intParam -1) never waits.
// Results: onDded 0 failed, 1 done, 2 waiting for a slot; onDding 0..100
// (download 0..70, extraction 70..100).
//
// The pack is extracted into a staging folder beside the local one and moved
// in file by file, "version.txt" last: a failed or unsafe pack (an entry with
// "..", an absolute path, a link) leaves the folder and its version as they were.
//
// A pack announced larger than maxPackSize (0: FileDder's cap) fails before the
// owner is asked, and its download is cut at the announced size. Aborting while
// extracting stops the extraction and waits for it before the staging folder goes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

namespace engine::net {
class WebRequest;
}
class ZipFileHelper;

class BundleUtr : public engine::Component {
public:
    static inline const std::string versionFileName = "version.txt";
    static inline int32_t ddingCount = 0;  // pack downloads running
    // Every updater created and not yet finished, in creation order.
    static inline std::vector<BundleUtr*> ddList;

    std::string m_strLocalUrl;
    std::string m_strRtUrl;
    std::string m_strFileName;
    engine::net::WebRequest* webRequest = nullptr;  // the running try, while one runs
    engine::Callback<void(BundleUtr*, int64_t)> notifyNeedDdRes;
    engine::Callback<void()> onVerDd;  // never raised
    engine::Callback<void(int32_t, BundleUtr*)> onDding;
    engine::Callback<void(int32_t, BundleUtr*)> onDded;
    int32_t ddStatus = 0;  // 0 idle, 1 downloading or extracting, 2 waiting for a slot, 3 sizing
    int32_t intParam = -1;  // game id; -1 for the lobby
    int32_t ddProgress = 0;
    bool notified = false;  // for the scripts
    std::string rtBaseUrl;
    std::string localBasePath;
    int64_t ddSeconds = 0;
    int64_t ddTotalSize = 0;
    int32_t ddConfirmStatus = 1;  // 1 go ahead, 0 waiting for the owner, 2 declined
    int64_t maxPackSize = 0;      // the most bytes a pack may announce; 0: FileDder's cap
    std::string localVersion;
    std::string rtVersion;
    // Why the last update failed (empty while none has): the download, the
    // pack's announced size, or the entry the extraction refused. Logged when set.
    std::string failReason;

    static BundleUtr* create();
    void startUt();
    bool abortUt();
    void release();
    void pause() {}
    void notifyDdResult(bool ok, const std::string& lastFile);
    void DestroyAndNextUt(bool minus);
    static void clearUtrCallback();

    void onDestroy() override;

private:
    engine::Task _checkDdSize();
    void _checkDd();
    engine::Task _dd();
    void lookUpVersions();
    void choosePack(bool incremental);
    // Moves the extracted staging folder's files over the local folder, version file last.
    bool moveIn(const std::string& staging, const std::string& folder);
    void leaveList(bool minus);
    // Keeps and logs why this update failed; the first reason stays.
    void fail(const std::string& why);

    bool m_bHoldsSlot = false;  // counted in ddingCount
    bool m_bEnded = false;
    engine::Ref<ZipFileHelper> m_pZip;  // while extracting
    int32_t m_iZipStatus = 0;
    std::string m_strStaging;
};
