#pragma once
// Where the base library and the hall frame reach services that folders above
// them own: the asset cache, the key store, the loading screen, the game list,
// the room cache, the event log, the hall's HTTP messages, the session and the
// hall global data. The base library owns the table; each owner installs its
// functions when it starts; until then a plain default runs (built-in
// resources, the engine's stored settings) or the step is skipped. Main thread
// only.
//
// Steps without arguments (the hall-state clearing steps, the chat close, the
// social-network logout ...) are kept by name, so the order in which the hall
// runs them shows in one trace.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Hook.h"

class CHttpBaseClient;
class CHttpRequest;
namespace engine {
class ClipPlayer;
class Camera;
class Component;
class SceneObject;
class Texture;
}  // namespace engine
namespace engine::lua {
class LuaHost;
}

class HallServices {
public:
    HallServices() = delete;

    // Names of the steps the hall runs without arguments.
    static constexpr std::string_view kSavePrefs = "prefs.save";
    static constexpr std::string_view kLuaHostDestroy = "luamanager.destroy";  // noted only
    static constexpr std::string_view kWebSocketClear = "websocket.clear";
    static constexpr std::string_view kTweensKill = "tweens.kill";
    static constexpr std::string_view kHttpHandlersClear = "http.clearHandler";
    static constexpr std::string_view kBundleUtrCallbacksClear = "bundleutr.clearUtrCallback";
    static constexpr std::string_view kGameIconCallbacksClear = "gameicon.clearCallback";
    static constexpr std::string_view kChatCallbacksClear = "chat.clearCallback";
    static constexpr std::string_view kBullTweenerClear = "bull.clearTweener";
    static constexpr std::string_view kSocialCallbackDrop = "social.dropCallback";
    static constexpr std::string_view kAssetCacheClear = "assetcache.clearAll";
    static constexpr std::string_view kAssetManifestClear = "assetloader.clearManifest";
    static constexpr std::string_view kChatClose = "chat.close";
    static constexpr std::string_view kSocialLogout = "social.logout";
    static constexpr std::string_view kMsgBoxClearAndHide = "msgbox.clearAndHide";
    static constexpr std::string_view kMsgBoxClearQueue = "msgbox.clearQueue";
    // The hall message box's LoadUI, ClearMsg and DestroyUI (the app-wide object's steps).
    static constexpr std::string_view kMsgBoxLoadUI = "msgbox.loadUI";
    static constexpr std::string_view kMsgBoxClearMsg = "msgbox.clearMsg";
    static constexpr std::string_view kMsgBoxDestroyUI = "msgbox.destroyUI";

    // Installs (or with an empty function removes) a step.
    static void setStep(std::string_view name, std::function<void()> fn);
    // Runs the step when one is installed; the stored-settings save has a
    // default (the engine's stored settings). Every run is noted in the trace.
    static void runStep(std::string_view name);
    // Names of the steps run since the trace was last cleared (tests).
    static const std::vector<std::string>& trace();
    static void clearTrace();

    // ---- asset cache ----
    // Assets come from downloaded bundles (the loader then tries the
    // bit-width variant of a script name first).
    static inline bool useAssetBundle = false;
    // A text asset by path, synchronously; none when missing. Default: the
    // engine's built-in resources.
    static inline engine::Hook<std::optional<std::string>(const std::string& path)> loadTextAsset{"HallServices::loadTextAsset", "hall"};
    // Drops the cached bundle entries whose paths begin with the prefix (the
    // asset cache's ClearCachesByPattern); unset: nothing is cached to drop.
    static inline engine::Hook<void(const std::string& prefix)> clearCachesByPattern{"HallServices::clearCachesByPattern", "hall"};
    // Any asset by path, asynchronously; the callback runs later on the main
    // thread with whether it was found. Default: the built-in resources.
    static inline engine::Hook<void(const std::string& path, std::function<void(bool found)>)> loadAssetAsync{"HallServices::loadAssetAsync", "hall"};
    // Whether the downloaded bundle holding the asset passed its hash check
    // (the bundle checker installs it); unset, nothing is refused.
    static inline engine::Hook<bool(const std::string& path)> isBundleChecked{"HallServices::isBundleChecked", "hall"};
    // The processor's bit width, 32 or 64. Default: the platform facade's answer.
    static inline engine::Hook<int32_t()> cpuBits{"HallServices::cpuBits", "hall"};
    // The pre-loader's switch (Bs_AsyncPreLoader.m_bSyncLoadResCheck): while
    // on, a synchronous bundle load marks the game's "sync_load_res_error_".
    static inline bool syncLoadResCheck = true;

    // Any asset by path, synchronously (the asset cache's GetAssetSync); null
    // when missing. Default: the engine's built-in resources.
    static inline engine::Hook<engine::AssetPtr(const std::string& path)> loadAsset{"HallServices::loadAsset", "hall"};
    // A texture by path through loadAsset (the first texture of a list).
    static std::shared_ptr<engine::Texture> loadTexture(const std::string& path);
    // Folder of the downloaded bundles (the asset loader's AssetBundlePath).
    // Default: the external storage root + "/assets".
    static inline engine::Hook<std::string()> assetBundlePath{"HallServices::assetBundlePath", "hall"};

    // ---- key store ----
    static int32_t getKey(const std::string& key);
    static void setKey(const std::string& key, int32_t value);
    static void flushKeys();

    // ---- loading screen ----
    static inline engine::Hook<void(int32_t loadType)> showLoadUi{"HallServices::showLoadUi", "hall"};
    static inline engine::Hook<void()> hideLoadUi{"HallServices::hideLoadUi", "hall"};
    static inline int32_t loadUiPlaySound = 0;  // the loading screen's playSound
    static inline int32_t loadUiByLoadFlag = 0;  // the loading screen's byLoadFlag
    // Resets the game's two resource-check flags (the loading screen's ClearFlags).
    static void clearResCheckFlags(int32_t gameId);

    // ---- fishing games ----
    // Starts a fishing game's global set-up (its asset path and id) when its
    // loading begins; the games install it. Unset: nothing.
    static inline engine::Hook<void(int32_t gameId, const std::string& gamePath)> initFishGame{"HallServices::initFishGame", "hall"};

    // ---- lock bar ----
    // The hall's input-blocking overlay (Bs_Lockbar.DoLock / UnLock); unset, nothing shows.
    static inline engine::Hook<void()> lockScreen{"HallServices::lockScreen", "hall"};
    static inline engine::Hook<void()> unlockScreen{"HallServices::unlockScreen", "hall"};

    // ---- game list ----
    struct GameEntry {
        int32_t iGameId = 0;
        std::string sGamePath;
        std::string sGameEntryScene;
        std::string sGameScene;
        std::string gameLocalVerNum{};  // installed bundle version ("" or "0": none)
        std::string gameVerNum{};       // the server's bundle version
    };
    static inline engine::Hook<std::optional<GameEntry>(int32_t gameId)> findGame{"HallServices::findGame", "hall"};
    // The game list reads the game's installed version again (its bundles changed).
    static inline engine::Hook<void(int32_t gameId)> checkLocalVersion{"HallServices::checkLocalVersion", "hall"};

    // ---- session ----
    // Back to the login scene (the scene loader's returnToLogin).
    static inline engine::Hook<void(bool waitForLua)> returnToLogin{"HallServices::returnToLogin", "hall"};
    // Gives up the running game's session: its token is marked invalid and the
    // game returns to the lobby; false when no game session runs.
    static inline engine::Hook<bool()> endGameSession{"HallServices::endGameSession", "hall"};

    // ---- hall HTTP messages ----
    // The hall's HTTP client has its address (Bs_GlobalHttpLogic.IsReadyForSend).
    static inline engine::Hook<bool()> hallHttpReady{"HallServices::hallHttpReady", "hall"};
    // A reply: the finished request and its text, or none (Bs_GlobalHttpLogic's handlers).
    using HallHttpHandler =
        std::function<void(const std::shared_ptr<CHttpRequest>&, const std::optional<std::string>&)>;
    static inline engine::Hook<void(int32_t type, HallHttpHandler)> addHallHttpHandler{"HallServices::addHallHttpHandler", "hall"};
    static inline engine::Hook<void(int32_t type)> dropHallHttpHandler{"HallServices::dropHallHttpHandler", "hall"};
    static inline engine::Hook<void(int32_t type, const std::string& json)> sendHallJson{"HallServices::sendHallJson", "hall"};
    // Fits a client with the hall's message codec: its cryptor (encryption
    // off), upper packer (game id 0) and lower packer. Unset: the client
    // stays without them and sends nothing.
    static inline engine::Hook<void(CHttpBaseClient& client)> useHallHttpCodec{"HallServices::useHallHttpCodec", "hall"};

    // ---- presentation ----
    // The desktop layout's split-screen viewports and canvas sizing (UIHelper).
    static inline engine::Hook<void(engine::Camera* camera, bool landscape)> processLeftCamera{"HallServices::processLeftCamera", "hall"};
    static inline engine::Hook<void(engine::Camera* camera, bool landscape)> processRightCamera{"HallServices::processRightCamera", "hall"};
    static inline engine::Hook<void(engine::SceneObject* ui, float x, float y)> setCanvasResolution{"HallServices::setCanvasResolution", "hall"};
    static inline engine::Hook<void(engine::SceneObject* ui, float low, float high)> setCanvasScaler{"HallServices::setCanvasScaler", "hall"};
    // Adds the page-close receiver component to its persistent holder object.
    static inline engine::Hook<engine::Component*(engine::SceneObject* holder)> addPageCloseReceiver{"HallServices::addPageCloseReceiver", "hall"};
    // Pauses or resumes every clip of a legacy clip player (AnimationPlayer.SetAnimationPause).
    static inline engine::Hook<void(engine::ClipPlayer* player, bool pause)> pauseClipPlayer{"HallServices::pauseClipPlayer", "hall"};

    // ---- sound ----
    // Plays an effect by asset path (the sound manager's playEffect); unset: silent.
    static inline engine::Hook<void(const std::string& path)> playEffect{"HallServices::playEffect", "hall"};
    // The audio middleware's manager: whether it exists (never makes it) and its mute.
    static inline engine::Hook<bool()> soundEngineExists{"HallServices::soundEngineExists", "hall"};
    static inline engine::Hook<void(bool muted)> soundEngineSetMute{"HallServices::soundEngineSetMute", "hall"};
    // Unloads every bank of the audio middleware under the folder, when it runs.
    static inline engine::Hook<void(const std::string& folder)> unloadSoundBanks{"HallServices::unloadSoundBanks", "hall"};

    // ---- reports ----
    static inline engine::Hook<void(int32_t kind, int32_t code, const std::string& text)> sendEventLog{"HallServices::sendEventLog", "hall"};
    static inline engine::Hook<void(const std::string& name, const std::string& jsonValues)> attributionEvent{"HallServices::attributionEvent", "hall"};

    // ---- hall global data ----
    // The current game's Lua state as the global data holds it.
    static inline engine::lua::LuaHost* currentGameLuaSvr = nullptr;
    static inline engine::Hook<std::string(const std::string& name)> globalValue{"HallServices::globalValue", "hall"};  // named values ("replay_info")
    static inline engine::Hook<bool()> hasSocialLogin{"HallServices::hasSocialLogin", "hall"};     // a social-login record exists
    static inline engine::Hook<std::string()> socialAccessToken{"HallServices::socialAccessToken", "hall"};
    // Local configuration value by key and type ("string"); "" when missing.
    static inline engine::Hook<std::string(const std::string& key)> localConfigText{"HallServices::localConfigText", "hall"};
    // Upper packers' game id (hall HTTP and game-progress clients) and the
    // game-progress recorder's id.
    static inline engine::Hook<void(int32_t gameId)> setPackerGameId{"HallServices::setPackerGameId", "hall"};
    static inline engine::Hook<bool(int32_t slot, int32_t value)> recordByMac{"HallServices::recordByMac", "hall"};
    static inline engine::Hook<bool(int32_t slot, int32_t value)> recordByUserId{"HallServices::recordByUserId", "hall"};

    // ---- image cache ----
    // Downloads a head picture for an open id; the callback gets the texture or
    // null (the image cache's getIconFromFB). Unset: calls back with null at once.
    static inline engine::Hook<void(const std::string& url, const std::string& openId,
                                     std::function<void(std::shared_ptr<engine::Texture>)>)>
        fetchHeadIcon{"HallServices::fetchHeadIcon", "hall"};

    // Back to the defaults (tests).
    static void reset();
};
