#include "PexaBase5/HallServices.h"

#include <map>

#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/assets/Asset.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/prefs/Prefs.h"

namespace {

std::map<std::string, std::function<void()>, std::less<>>& steps() {
    static std::map<std::string, std::function<void()>, std::less<>> s;
    return s;
}

std::vector<std::string>& traceList() {
    static std::vector<std::string> t;
    return t;
}

}  // namespace

void HallServices::setStep(std::string_view name, std::function<void()> fn) {
    auto& s = steps();
    if (fn)
        s.insert_or_assign(std::string(name), std::move(fn));
    else if (auto it = s.find(name); it != s.end())
        s.erase(it);
}

void HallServices::runStep(std::string_view name) {
    traceList().emplace_back(name);
    auto& s = steps();
    if (auto it = s.find(name); it != s.end()) {
        auto fn = it->second;  // a step may replace itself
        fn();
    } else if (name == kSavePrefs) {
        engine::appPrefs().save();
    }
}

const std::vector<std::string>& HallServices::trace() { return traceList(); }
void HallServices::clearTrace() { traceList().clear(); }

int32_t HallServices::getKey(const std::string& key) { return engine::appPrefs().getInt(key, 0); }

void HallServices::setKey(const std::string& key, int32_t value) { engine::appPrefs().setInt(key, value); }

void HallServices::flushKeys() { engine::appPrefs().save(); }

void HallServices::clearResCheckFlags(int32_t gameId) {
    setKey("game_res_check_flag_" + std::to_string(gameId), 0);
    setKey("game_res_check_pause_" + std::to_string(gameId), 0);
    flushKeys();
}

std::shared_ptr<engine::Texture> HallServices::loadTexture(const std::string& path) {
    return AssetCache::textureOf(loadAsset ? loadAsset(path) : nullptr);
}

void HallServices::reset() {
    steps().clear();
    traceList().clear();
    useAssetBundle = false;
    loadTextAsset = [](const std::string& path) -> std::optional<std::string> {
        auto text = engine::BuiltinResources::main().load<engine::TextAsset>(path);
        if (!text) return std::nullopt;
        return text->text();
    };
    loadAssetAsync = [](const std::string& path, std::function<void(bool)> done) {
        auto request = engine::BuiltinResources::main().loadAsync(path);
        request->whenDone([request, done = std::move(done)] {
            if (done) done(request->asset() != nullptr);
        });
    };
    loadAsset = [](const std::string& path) { return engine::BuiltinResources::main().load(path); };
    assetBundlePath = [] { return PlatformAPI::GetSDCdRootPath() + "/assets"; };
    playEffect = nullptr;
    soundEngineExists = nullptr;
    soundEngineSetMute = nullptr;
    fetchHeadIcon = nullptr;
    initFishGame = nullptr;
    isBundleChecked = nullptr;
    cpuBits = [] { return PlatformAPI::getCpuBits(); };
    showLoadUi = nullptr;
    hideLoadUi = nullptr;
    loadUiPlaySound = 0;
    loadUiByLoadFlag = 0;
    findGame = nullptr;
    checkLocalVersion = nullptr;
    returnToLogin = nullptr;
    endGameSession = nullptr;
    hallHttpReady = nullptr;
    addHallHttpHandler = nullptr;
    dropHallHttpHandler = nullptr;
    sendHallJson = nullptr;
    useHallHttpCodec = nullptr;
    processLeftCamera = nullptr;
    processRightCamera = nullptr;
    setCanvasResolution = nullptr;
    setCanvasScaler = nullptr;
    addPageCloseReceiver = nullptr;
    pauseClipPlayer = nullptr;
    lockScreen = nullptr;
    unlockScreen = nullptr;
    unloadSoundBanks = nullptr;
    sendEventLog = nullptr;
    attributionEvent = nullptr;
    currentGameLuaSvr = nullptr;
    globalValue = nullptr;
    hasSocialLogin = nullptr;
    socialAccessToken = nullptr;
    localConfigText = nullptr;
    setPackerGameId = nullptr;
    recordByMac = nullptr;
    recordByUserId = nullptr;
}

namespace {
// The defaults are in place before first use.
const bool g_defaults = (HallServices::reset(), true);
}  // namespace
