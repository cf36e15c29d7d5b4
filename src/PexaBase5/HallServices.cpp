#include "PexaBase5/HallServices.h"

#include <map>
#include <memory>

#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/assets/Asset.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/prefs/Prefs.h"

namespace {

using StepHook = engine::Hook<void()>;

void savePrefs() { engine::appPrefs().save(); }

// One hook per step the hall runs, so an uninstalled step shows among the
// empty hooks. The stored-settings save has its default; the Lua host's
// destruction is only noted in the trace.
std::map<std::string, std::unique_ptr<StepHook>, std::less<>>& steps() {
    static auto* s = [] {
        using S = HallServices;
        auto* m = new std::map<std::string, std::unique_ptr<StepHook>, std::less<>>;
        for (std::string_view name :
             {S::kSavePrefs, S::kWebSocketClear, S::kTweensKill, S::kHttpHandlersClear, S::kBundleUtrCallbacksClear,
              S::kGameIconCallbacksClear, S::kChatCallbacksClear, S::kBullTweenerClear, S::kSocialCallbackDrop,
              S::kAssetCacheClear, S::kAssetManifestClear, S::kChatClose, S::kSocialLogout, S::kMsgBoxClearAndHide,
              S::kMsgBoxClearQueue, S::kMsgBoxLoadUI, S::kMsgBoxClearMsg, S::kMsgBoxDestroyUI})
            m->emplace(name, std::make_unique<StepHook>("HallServices step " + std::string(name), "hall"));
        m->emplace(S::kLuaHostDestroy, std::make_unique<StepHook>("HallServices step " + std::string(S::kLuaHostDestroy),
                                                                   "hall", engine::HookUse::Watch));
        *m->at(std::string(S::kSavePrefs)) = savePrefs;
        return m;
    }();
    return *s;
}

std::vector<std::string>& traceList() {
    static std::vector<std::string> t;
    return t;
}

}  // namespace

void HallServices::setStep(std::string_view name, std::function<void()> fn) {
    auto& s = steps();
    auto it = s.find(name);
    if (it == s.end()) it = s.emplace(std::string(name), std::make_unique<StepHook>("HallServices step " + std::string(name), "hall")).first;
    *it->second = std::move(fn);
}

void HallServices::runStep(std::string_view name) {
    traceList().emplace_back(name);
    auto& s = steps();
    if (auto it = s.find(name); it != s.end() && *it->second) {
        std::function<void()> fn = *it->second;  // a step may replace itself
        fn();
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
    for (auto& [name, step] : steps()) *step = nullptr;
    *steps().at(std::string(kSavePrefs)) = savePrefs;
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
    clearCachesByPattern = nullptr;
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
