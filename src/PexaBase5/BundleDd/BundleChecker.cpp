#include "PexaBase5/BundleDd/BundleChecker.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "PexaBase5/BundleDd/FileDder.h"
#include "PexaBase5/BundleDd/VersionDiffer.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PathTool.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/Codec.h"

namespace fs = std::filesystem;
using Utilities::KeySaver;

namespace {

std::string fileMd5(const std::string& path) {
    auto md5 = engine::md5FileHex(path);
    return md5 ? *md5 : std::string();
}

int64_t addSize(int64_t sum, int64_t size) {
    size = std::max<int64_t>(size, 0);
    return sum > INT64_MAX - size ? INT64_MAX : sum + size;
}

int64_t nowMs() { return static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000.0); }

}  // namespace

// The flags mark work in progress for the next start of the program after a
// crash (a synchronous load sets and clears one around every bundle it opens):
// written through to the files, without waiting for the disk, and only when
// the value changes.
void BundleChecker::setFlagValue(const std::string& keyPrefix, int32_t gameId, int32_t value) {
    const std::string key = keyPrefix + std::to_string(gameId);
    KeyStoreFile& store = KeySaver::store();
    if (store.holdsI(key, value)) return;
    store.setI(key, value);
    store.flushCached();
}

int32_t BundleChecker::getFlagValue(const std::string& keyPrefix, int32_t gameId) {
    return KeySaver::getI(keyPrefix + std::to_string(gameId));
}

BundleChecker* BundleChecker::create() {
    engine::SceneObject* obj = engine::SceneObject::create("bundlerChecker");
    obj->keepAcrossScenes();
    auto* checker = obj->add<BundleChecker>();
    obj->setName("bundlerChecker" + std::to_string(obj->hashCode()));
    checkerList.push_back(checker);
    return checker;
}

void BundleChecker::removeFromList() { std::erase(checkerList, this); }

void BundleChecker::onDestroy() { removeFromList(); }

void BundleChecker::startCheck() {
    if (status == 0) {
        startTask(_check());
    } else if (status == 2) {
        status = 1;
        if (onChecked) onChecked(3, this);
    }
}

void BundleChecker::pause() {
    if (status == 1) status = 2;
    if (onChecked) onChecked(2, this);
}

void BundleChecker::release() {
    m_bEnded = true;
    removeFromList();
    engine::destroy(sceneObject());
}

void BundleChecker::clearCheckCallback() {
    for (BundleChecker* c : checkerList) {
        c->onChecking = nullptr;
        c->onChecked = nullptr;
    }
}

bool BundleChecker::DeleteDirectory(const std::string& path, bool recursive) {
    try {
        // A full path must lie below the bundle root; anything else is taken from the root.
        const std::string& root = AssetLoader::AssetBundlePath();
        std::string name = path;
        if (!name.empty() && name.front() == '/') {
            if (!name.starts_with(root + "/")) {
                LogManager::getInst()->LogError("DeleteDirectory refused, outside " + root + ": " + path);
                return false;
            }
            name = name.substr(root.size() + 1);
        }
        auto dir = AssetLoader::pathInside(root, name, false);
        if (!dir || !fs::is_directory(*dir)) return false;
        if (recursive)
            fs::remove_all(*dir);
        else if (!fs::remove(*dir))
            return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void BundleChecker::notifyCheckResult(bool passed) {
    if (m_bEnded) return;  // ended already (a script's call, a release)
    m_bEnded = true;
    if (passed && intParam >= 0) {
        if (HallServices::checkLocalVersion) HallServices::checkLocalVersion(intParam);
        setFlagValue(sGameResCheckFlag, intParam, 0);
        setFlagValue(sGameResCheckPause, intParam, 0);
        setFlagValue(sSyncLoadResError, intParam, 0);
    }
    if (onChecked) onChecked(passed ? 1 : 0, this);
    removeFromList();
    engine::destroy(sceneObject());
    if (!checkerList.empty()) checkerList.back()->startCheck();
}

engine::Task BundleChecker::_check() {
    status = 1;
    // A folder without a version file has nothing to check; one that does not
    // read fails the check, or a broken folder would pass as complete.
    const std::string versionPath = localBasePath + "/" + versionFileName;
    std::vector<VersionDifferInfo> records;
    std::error_code exists;
    if (fs::exists(versionPath, exists)) {
        std::string why;
        auto read = VersionDiffer::readStrict(versionPath, why);
        if (!read) {
            LogManager::getInst()->LogError("open " + versionPath + ": " + why);
            notifyCheckResult(false);
            co_return;
        }
        records = std::move(*read);
    }
    int64_t total = 0;
    for (const auto& r : records) total = addSize(total, r.fileSize);
    int64_t verified = 0;
    checkSeconds = 0;
    for (const auto& rec : records) {
        const int64_t start = nowMs();
        const std::string url = PathTool::ConcatDir(rtBaseUrl, rec.filePath) + "?hash=" + rec.hashCode;
        // The path comes from the server: it may only name a file inside the folder.
        auto local = AssetLoader::pathInside(localBasePath, rec.filePath, true);
        if (!local) {
            notifyCheckResult(false);
            co_return;
        }
        const std::string bak = *local + ".bak";
        int hashChecks = 0;
        int ddFailures = 0;
        bool downloaded = false;
        for (;;) {
            const std::string md5 = fileMd5(downloaded ? bak : *local);
            LogManager::getInst()->Log(*local + " " + md5 + " " + rec.hashCode);
            if (md5 == rec.hashCode) {
                verified = addSize(verified, rec.fileSize);
                // A folder whose sizes add up to nothing is complete at once.
                float share = total > 0 ? static_cast<float>(verified) / static_cast<float>(total) * 100.0f : 100.0f;
                checkProgress = static_cast<int32_t>(std::clamp(share, 0.0f, 100.0f));
                if (status != 2 && onChecking) onChecking(checkProgress, this);
                co_await engine::seconds(0.02f);
                break;
            }
            if (++hashChecks >= 3) {
                std::error_code ec;
                fs::remove(bak, ec);
                notifyCheckResult(false);
                co_return;
            }
            for (;;) {
                bool ok = false;
                co_await FileDder::DdByWebClient(url, bak, [&ok](bool r) { ok = r; }, [](int64_t) {});
                if (ok) {
                    downloaded = true;
                    break;
                }
                if (++ddFailures >= 3) {
                    LogManager::getInst()->LogError(url + " dd failed.");
                    notifyCheckResult(false);
                    co_return;
                }
                co_await engine::seconds(0.5f);
            }
        }
        if (downloaded) {
            std::error_code ec;
            fs::rename(bak, *local, ec);  // the whole checked copy replaces the old file at once
            if (ec) {
                fs::copy_file(bak, *local, fs::copy_options::overwrite_existing, ec);
                fs::remove(bak, ec);
            }
        }
        checkSeconds += nowMs() - start;
    }
    LogManager::getInst()->LogError("total check time = " + std::to_string(checkSeconds));
    checkTotalSize = total;
    co_await engine::seconds(0.5f);
    notifyCheckResult(true);
}
