#include "GlobalMono.h"

#include <exception>
#include <string>

#include "AppInfo.h"
#include "CMsgBox.h"
#include "KeySaver/KeySaver.h"
#include "LogManager.h"
#include "PexaBase5/HallServices.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace {

int32_t flagValue(const std::string& prefix) { return Utilities::KeySaver::getI(prefix + std::to_string(AppInfo::iGameId)); }

void setFlagValue(const std::string& prefix, int32_t value) {
    Utilities::KeySaver::setI(prefix + std::to_string(AppInfo::iGameId), value);
    Utilities::KeySaver::flush();
}

}  // namespace

GlobalMono* GlobalMono::GetInst() {
    if (GlobalMono* g = _instance.get()) return g;
    auto* obj = engine::SceneObject::create("GlobalMono");
    obj->keepAcrossScenes();
    _instance = obj->add<GlobalMono>();
    return _instance.get();
}

void GlobalMono::onDestroy() {
    if (_instance.get() == this) _instance.reset();
}

bool GlobalMono::onQuit() {
    if (quitFlag != 0) return true;
    HallServices::runStep(HallServices::kMsgBoxLoadUI);
    CMsgBox::showWithKey(
        "lobby.msgbox.quit.app",
        [] {
            quitFlag = 1;
            engine::Platform::current().app.quit();
        },
        CMsgBox::NULL_CALLBACK);
    return false;
}

void GlobalMono::onAppPause(bool paused) {
    try {
        handlePause(paused);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("OnApplicationPause exception: ") + e.what() + "\n");
    }
}

void GlobalMono::handlePause(bool paused) {
    LogManager::getInst()->Log(std::string("OnApplicationPause") + (paused ? "置入后台" : "恢复游戏"));
    bool needsCheck = flagValue("game_res_check_flag_") != 0;
    if (paused) {
        if (needsCheck) setFlagValue("game_res_check_pause_", 1);
        pauseRealTime = engine::Time::realtimeSinceStartup();
        return;
    }
    if (needsCheck) setFlagValue("game_res_check_pause_", 0);
    if (engine::Time::realtimeSinceStartup() - pauseRealTime <= kLongAbsenceSeconds) return;

    using S = HallServices;
    S::runStep(S::kMsgBoxClearMsg);
    S::runStep(S::kMsgBoxDestroyUI);
    // Inside a game its session ends and it goes back to the lobby; else to the login.
    if (AppInfo::iGameId != 0 && S::endGameSession && S::endGameSession()) return;
    autoLogin = true;
    if (S::returnToLogin) S::returnToLogin(true);
}
