/*
 * Carries out the hall's scene switches. A typical switch clears the hall state, asks for a
 * loading screen of the matching type, then fills the shared relay target and loads the relay
 * scene through toRelay. The target is static, so an onReady callback left in it by one switch is
 * still there for the next unless that path resets it. The hooks in HallServices are tested before
 * use where they may be unset.
 */
#include "Game_Logic/Base/Bs_GameLoader.h"

#include <string>

#include "Game_Logic/Base/Bs_LuaManager.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/HallServices.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

using S = HallServices;

namespace {

// Game-progress slots and steps of a game request.
constexpr int32_t STATE_FIELD0 = 0;
constexpr int32_t STATE_FIELD1 = 1;

// Device and user progress are numbered separately, so one event has two values: a game request is
// 55 and 15, a game missing from the list 56 and 16.
void record(int32_t deviceValue, int32_t userValue) {
    if (S::recordByMac) S::recordByMac(STATE_FIELD0, deviceValue);
    if (S::recordByUserId) S::recordByUserId(STATE_FIELD1, userValue);
}

}  // namespace

void Bs_GameLoader::showLoadUi(int32_t type) {
    if (S::showLoadUi) S::showLoadUi(type);
}

void Bs_GameLoader::toRelay(const std::string& target, bool wait) {
    relay.reflectSceneName = target;
    relay.waitForCloseLua = wait;
    engine::Scenes::load(kRelaySceneName);
}

void Bs_GameLoader::clearHallState(bool withWebSocket) {
    // Preferences are saved before the teardown starts, and the Lua host goes before the Lua
    // manager.
    S::runStep(S::kSavePrefs);
    S::runStep(S::kLuaHostDestroy);
    Bs_LuaManager::destroy();
    if (withWebSocket) S::runStep(S::kWebSocketClear);
    S::runStep(S::kTweensKill);
    S::runStep(S::kHttpHandlersClear);
    S::runStep(S::kBundleUtrCallbacksClear);
    S::runStep(S::kGameIconCallbacksClear);
    S::runStep(S::kChatCallbacksClear);
    S::runStep(S::kBullTweenerClear);
    if (S::hasSocialLogin && S::hasSocialLogin()) S::runStep(S::kSocialCallbackDrop);
    S::runStep(S::kAssetCacheClear);
    S::runStep(S::kAssetManifestClear);
}

void Bs_GameLoader::returnToLogin(bool) {
    if (S::socialAccessToken && !S::socialAccessToken().empty()) S::runStep(S::kSocialLogout);
    clearSomething();
    S::runStep(S::kChatClose);
    showLoadUi(TYPE_BACK_LOGIN);
    // Must be reset before the relay loads. When fishReturnToLogin led here, its action is still
    // set, and the relay would run it again instead of loading the login.
    relay.onReady.reset();
    toRelay("login", true);
}

void Bs_GameLoader::fishReturnToLogin() {
    static const engine::Callback<void()> action([] { returnToLogin(false); });
    // Set before gotoLobby(true), which leaves onReady alone. The relay then runs this action, and
    // returnToLogin starts the second pass.
    relay.onReady = action;
    gotoLobby(true);
}

void Bs_GameLoader::gotoLobby(bool isBack) {
    AppInfo::iGameId = 0;
    AppInfo::iRoomTypeId = 0;
    S::runStep(S::kSavePrefs);
    if (isBack) {
        clearSomething();
        auto& screen = engine::Platform::current().screen;
        screen.setOrientation(engine::ScreenOrientation::AutoRotation);
        // Auto-rotation stays on but is limited to the two landscape directions.
        screen.allowPortrait = false;
        screen.allowPortraitUpsideDown = false;
        screen.allowLandscapeLeft = true;
        screen.allowLandscapeRight = true;
        showLoadUi(TYPE_BACK_LOBBY);
    } else {
        relay.onReady.reset();
        S::loadUiPlaySound = 1;
        showLoadUi(TYPE_ENTER_LOBBY);
    }
    toRelay("lobby", isBack);
}

void Bs_GameLoader::recordPlayGame() {
    int64_t seconds64 = engine::WallClock::localTicks() / engine::WallClock::kTicksPerSecond;
    // Only the low 32 bits are kept, read as signed.
    auto now = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seconds64)));
    std::string key = "last_play_game_time_" + std::to_string(AppInfo::iUserId);
    int32_t stored = S::getKey(key);
    // Both times are cut to whole blocks of 86400 seconds, so the event goes out at most once per
    // block and user. A stored 172799 is block 1 and a current 172800 is block 2, so that call
    // reports again.
    if (static_cast<int64_t>(stored) / 86400 == static_cast<int64_t>(now) / 86400) return;
    S::setKey(key, now);
    S::flushKeys();
    if (S::attributionEvent)
        S::attributionEvent("play_game", "{\"user_id\":\"" + std::to_string(AppInfo::iUserId) + "\"}");
}

void Bs_GameLoader::enterGame(int32_t iGameId, bool withRecords) {
    if (withRecords) record(55, 15);
    // The lookup comes before any clearing, so an unknown id shows a message and leaves the hall
    // running with its state intact.
    auto entry = S::findGame ? S::findGame(iGameId) : std::nullopt;
    if (!entry) {
        if (withRecords) record(56, 16);
        CMsgBox::showWithKeyParam("lobby.game.config.not.found", CMsgBox::NULL_CALLBACK, {},
                                  {std::to_string(iGameId)});
        return;
    }
    if (withRecords) recordPlayGame();
    clearSomething();
    AppInfo::iGameId = iGameId;
    if (withRecords) S::loadUiByLoadFlag = 0;
    showLoadUi(TYPE_ENTER_GAME);
    toRelay(entry->sGameEntryScene, true);
}

void Bs_GameLoader::loadGame(int32_t iGameId) { enterGame(iGameId, true); }

void Bs_GameLoader::changeGame(int32_t iGameId) { enterGame(iGameId, false); }

void Bs_GameLoader::reloadLobby() {
    clearSomething();
    showLoadUi(TYPE_ENTER_LOBBY);
    toRelay("lobby", true);
}

void Bs_GameLoader::returnToTestLogin() {
    AppInfo::iGameId = 0;
    AppInfo::iRoomTypeId = 0;
    S::runStep(S::kSavePrefs);
    showLoadUi(TYPE_ENTER_LOBBY);
    // Loads its scene directly, so the relay target is neither used nor changed, and no hall state
    // is cleared.
    engine::Scenes::load("login_wp");
}

void Bs_GameLoader::changeGameId(int32_t iGameId) {
    AppInfo::iGameId = iGameId;
    // AppInfo keeps the id as given, while the packer gets 0 for anything below 1: an id of -5 is
    // stored as -5 and passed on as 0.
    int32_t g = iGameId >= 1 ? iGameId : 0;
    if (S::setPackerGameId) S::setPackerGameId(g);
}
