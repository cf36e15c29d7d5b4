#include "PexaBase5/BundleDd/BundleUtr.h"

#include <algorithm>
#include <filesystem>

#include "PexaBase5/BundleDd/FileDder.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PathTool.h"
#include "PexaBase5/ZipFileHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

namespace fs = std::filesystem;

namespace {

int64_t nowMs() { return static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000.0); }

// The user event of a failed update (type 301): the game id, ":" and the pack's name.
void reportFailure(const std::string& detail) {
    if (HallServices::sendEventLog) HallServices::sendEventLog(0, 301, detail);
}

std::string lastSegment(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

BundleUtr* BundleUtr::create() {
    engine::SceneObject* obj = engine::SceneObject::create("bundlerUtr");
    obj->keepAcrossScenes();
    auto* utr = obj->add<BundleUtr>();
    obj->setName("bundlerUtr" + std::to_string(obj->hashCode()));
    ddList.push_back(utr);
    HallServices::setStep(HallServices::kBundleUtrCallbacksClear, [] { clearUtrCallback(); });
    return utr;
}

void BundleUtr::clearUtrCallback() {
    for (BundleUtr* u : ddList) {
        u->notifyNeedDdRes = nullptr;
        u->onVerDd = nullptr;
        u->onDding = nullptr;
        u->onDded = nullptr;
    }
}

void BundleUtr::fail(const std::string& why) {
    if (!failReason.empty()) return;
    failReason = why;
    LogManager::getInst()->LogError("bundle update of " + rtBaseUrl + " failed: " + why);
}

void BundleUtr::leaveList(bool minus) {
    std::erase(ddList, this);
    // The slot goes with the download that took it, however the updater ends.
    if (minus && m_bHoldsSlot) {
        m_bHoldsSlot = false;
        ddingCount = std::max(0, ddingCount - 1);
    }
}

void BundleUtr::onDestroy() {
    webRequest = nullptr;
    leaveList(true);
}

void BundleUtr::release() {
    leaveList(false);
    m_bEnded = true;
    engine::destroy(sceneObject());
}

void BundleUtr::DestroyAndNextUt(bool minus) {
    leaveList(minus);
    m_bEnded = true;
    engine::destroy(sceneObject());
    for (BundleUtr* u : ddList)
        if (u->ddStatus == 2) {
            u->startUt();
            break;
        }
}

void BundleUtr::startUt() {
    if (ddStatus == 1 || ddStatus == 3 || m_bEnded) return;
    if (ddStatus == 2) {
        _checkDd();
        return;
    }
    ddStatus = 3;
    startTask(_checkDdSize());
}

bool BundleUtr::abortUt() {
    if (ddStatus == 2 || ddStatus == 3 || ddStatus == 0) {
        // Nothing is downloading: no slot to give back.
        release();
        return true;
    }
    if (ZipFileHelper* zip = m_pZip.get()) {
        // Extracting: the worker is stopped and waited for before its output goes.
        zip->cancel();
        stopAllTasks();
        std::error_code ec;
        if (!m_strStaging.empty()) fs::remove_all(m_strStaging, ec);
        fs::remove(m_strLocalUrl, ec);
        DestroyAndNextUt(true);
        return true;
    }
    if (webRequest) webRequest->abort();
    webRequest = nullptr;
    DestroyAndNextUt(true);
    return true;
}

void BundleUtr::lookUpVersions() {
    if (!localVersion.empty() || intParam <= 0) return;
    auto item = HallServices::findGame ? HallServices::findGame(intParam) : std::nullopt;
    if (item) {
        localVersion = item->gameLocalVerNum;
        rtVersion = item->gameVerNum;
    }
}

void BundleUtr::choosePack(bool incremental) {
    const std::string n = lastSegment(rtBaseUrl);
    m_strFileName = incremental ? n + "_" + localVersion + "-" + rtVersion + ".ab" : n + ".ab";
    m_strLocalUrl = PathTool::ConcatDir(localBasePath, m_strFileName);
    m_strRtUrl = PathTool::ConcatDir(rtBaseUrl, m_strFileName);
    if (!incremental) m_strRtUrl += "?v=" + rtVersion;
}

engine::Task BundleUtr::_checkDdSize() {
    lookUpVersions();
    int64_t size = 0;
    bool incremental = false;
    if (!localVersion.empty() && !rtVersion.empty() && localVersion != "0") {
        incremental = true;
        choosePack(true);
        co_await FileDder::getFileSize(m_strRtUrl, [&size](int64_t s) { size = s; });
    }
    if (!incremental || size <= 0) {
        lookUpVersions();
        choosePack(false);
        size = 0;
        co_await FileDder::getFileSize(m_strRtUrl, [&size](int64_t s) { size = s; });
    }
    const int64_t cap = maxPackSize > 0 ? maxPackSize : FileDder::s_iMaxDownloadBytes.load();
    if (size > cap) fail(m_strRtUrl + " announces " + std::to_string(size) + " bytes, more than " + std::to_string(cap));
    if (size <= 0) fail(m_strRtUrl + (size < 0 ? " could not be reached" : " has no pack size"));
    if (size <= 0 || size > cap) {
        reportFailure( std::to_string(intParam) + ":" + m_strFileName);
        if (onDded) onDded(0, this);
        DestroyAndNextUt(false);
        co_return;
    }
    if (notifyNeedDdRes) {
        ddConfirmStatus = 1;
        notifyNeedDdRes(this, size);
        while (ddConfirmStatus == 0) co_await engine::nextFrame();
        if (ddConfirmStatus == 2) {
            DestroyAndNextUt(false);
            co_return;
        }
    }
    ddTotalSize = size;
    _checkDd();
}

void BundleUtr::_checkDd() {
    if (ddingCount < 2 || intParam == -1) {
        ++ddingCount;
        m_bHoldsSlot = true;
        startTask(_dd());
        return;
    }
    ddStatus = 2;
    if (onDded) onDded(2, this);
}

bool BundleUtr::moveIn(const std::string& staging, const std::string& folder) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(staging, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    if (ec) return false;
    // The version file goes last, so the folder never claims a version whose bundles are missing.
    std::stable_partition(files.begin(), files.end(),
                          [](const fs::path& p) { return p.filename() != versionFileName; });
    for (const auto& f : files) {
        const fs::path target = fs::path(folder) / fs::relative(f, staging);
        fs::create_directories(target.parent_path(), ec);
        fs::rename(f, target, ec);
        if (ec) {
            fail("pack file not moved in: " + target.string() + ": " + ec.message());
            return false;
        }
    }
    return true;
}

engine::Task BundleUtr::_dd() {
    ddStatus = 1;
    const int64_t start = nowMs();
    int tryCount = 3;
    if (DebugTools::isDebugBuild) {
        LogManager::getInst()->Log("set dd test tryCount");
        tryCount = 600;
    }
    bool ok = false;
    co_await FileDder::startDd(
        m_strRtUrl, m_strLocalUrl,
        [this, &ok](bool r) {
            ok = r;
            webRequest = nullptr;
        },
        [this](int64_t, int64_t, int64_t percent, engine::net::WebRequest& request) {
            webRequest = &request;
            ddProgress = static_cast<int32_t>(static_cast<double>(percent) * 0.7);
            if (onDding) onDding(ddProgress, this);
        },
        tryCount, ddTotalSize);
    webRequest = nullptr;
    bool extracted = false;
    if (!ok) {
        LogManager::getInst()->Log("dd zip failed: " + m_strRtUrl);
        fail(m_strRtUrl + " could not be downloaded");
        co_await engine::seconds(0.5f);
    } else {
        ddSeconds = nowMs() - start;
        std::string folder;
        try {
            folder = PathTool::ExpandDir(localBasePath);
        } catch (const std::exception& e) {
            fail("bad local folder " + localBasePath + ": " + e.what());
        }
        const std::string staging = folder + ".staging";
        std::error_code ec;
        fs::remove_all(staging, ec);
        engine::Ref<ZipFileHelper> zip(folder.empty() ? nullptr : ZipFileHelper::create(m_strLocalUrl));
        m_pZip = zip;
        m_strStaging = staging;
        // An updater destroyed while extracting takes the helper's object with it.
        bool zipReleased = false;
        auto dropZip = engine::scopeGuard([&] {
            if (!zipReleased && zip) engine::destroy(zip->sceneObject());
        });
        m_iZipStatus = zip ? ZipFileHelper::Extracting : ZipFileHelper::Failed;
        if (zip) {
            // Only members are touched: an abort may end this task while the helper still reports.
            zip->onExtractProgress = [this](int64_t done, int64_t total, int32_t st) {
                if (m_bEnded) return;
                if (st == ZipFileHelper::Failed) {
                    m_iZipStatus = st;
                    return;
                }
                if (st == ZipFileHelper::Done) m_iZipStatus = st;
                ddProgress = 70 + static_cast<int32_t>(total > 0 ? done * 30 / total : 0);
                if (onDding) onDding(ddProgress, this);
            };
            zip->extract(staging);
            // A helper destroyed under us (a scene switch) ends the wait as a failure.
            while (m_iZipStatus == ZipFileHelper::Extracting) {
                if (!zip) {
                    m_iZipStatus = ZipFileHelper::Failed;
                    break;
                }
                co_await engine::nextFrame();
            }
        }
        m_pZip = nullptr;
        if (m_iZipStatus != ZipFileHelper::Done) {
            const std::string why = zip ? zip->errorReason() : std::string();
            fail("the pack " + m_strFileName + " was refused: " + (why.empty() ? "its extraction stopped" : why));
        }
        extracted = m_iZipStatus == ZipFileHelper::Done && moveIn(staging, folder);
        fs::remove_all(staging, ec);
        co_await engine::seconds(0.5f);
        fs::remove(m_strLocalUrl, ec);
        zipReleased = true;
        if (zip)
            engine::destroy(zip->sceneObject());
        else
            LogManager::getInst()->LogError("zip obj had been destroyed!!!");
        co_await engine::seconds(0.5f);
    }
    LogManager::getInst()->LogError("total dd time = " + std::to_string(ddSeconds));
    notifyDdResult(extracted, m_strFileName);
}

void BundleUtr::notifyDdResult(bool ok, const std::string& lastFile) {
    if (m_bEnded) return;  // ended already (a script's call, an abort)
    if (!ok) {
        reportFailure( std::to_string(intParam) + ":" + lastFile);
    } else if (intParam > 0 && HallServices::checkLocalVersion) {
        HallServices::checkLocalVersion(intParam);
    }
    if (onDded) onDded(ok ? 1 : 0, this);
    DestroyAndNextUt(true);
}
