/*
 * Fills the static slots of Lb_StartupServices with small adapters, so start-up code can reach the
 * recorder, events, dialog and message box through the slots alone. Installing only assigns them;
 * the work is done when a slot is called. Separately, it registers a builder that assembles the
 * login scene from code when that scene is wanted.
 */
#include "Game_Logic/Login/LoginHooks.h"

#include "Game_Logic/Base/Bs_GameLoadingInfo.h"
#include "Game_Logic/Base/Bs_MsgBox.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_StartupServices.h"
#include "Game_Logic/Lobby/Lb_GameEventInfo.h"
#include "Game_Logic/Login/Lb_LoginUi.h"
#include "Game_Logic/Login/Lb_UtUi.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/GlobalMono.h"
#include "PexaBase5/IOSLogReceiver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"

void installLoginHooks() {
    using S = Lb_StartupServices;
    // The recorder is looked up on each call, and a step reported while there is none is dropped.
    S::recordStep = [](int32_t step) {
        if (auto* recorder = Utilities::GameRecorderAdapter::getRecorder())
            recorder->recordByMac(Utilities::STATE_FIELD0, step);
    };
    S::setupRecorder = [](const std::string& url, const std::string& url2, const std::string& mac, int32_t agent,
                          float version) {
        auto* adapter = Utilities::GameRecorderAdapter::sharedInst();
        // The URLs go to the adapter whether or not a recorder exists; the identity values below
        // need one and are skipped without it.
        adapter->setReleaseUrl(url);
        adapter->setReleaseUrl2(url2);
        if (auto* recorder = Utilities::GameRecorderAdapter::getRecorder()) {
            recorder->setMac(mac);
            recorder->setAgentId(agent);
            recorder->setGameId(0);
            recorder->setVersion(version);
        }
    };
    S::gameEvent = [](const std::string& name, const std::string& order, double amount) {
        Lb_GameEventInfo::sendGameEventInfo(name, order, amount);
    };
    S::initErrorReports = [] { IOSLogReceiver::Initialize(); };
    S::globalMono = [] { GlobalMono::GetInst(); };
    S::clearGameInfo = [] { Bs_GameLoadingInfo::GetInst()->ClearGameInfo(); };
    S::showUtDialog = Lb_UtUi::showDialog;
    S::msgBoxLoadUI = [] { Bs_MsgBox::LoadUI(); };
    S::msgBoxDestroyUI = [] { Bs_MsgBox::DestroyUI(); };
}

void registerLoginScene(const std::string& scriptName, const std::string& funcName, int32_t defaultLanguage) {
    // The settings are captured by value, since the builder may run long after the caller's
    // strings are gone.
    engine::Scenes::registerBuilder("login", [scriptName, funcName, defaultLanguage] {
        auto* uiroot = engine::SceneObject::create("uiroot");
        // Lb_UtUi::Instance looks this camera up as "uiroot/camera", so renaming either object
        // here would leave the dialog without its camera.
        engine::SceneObject::create("camera", uiroot->transform())->add<engine::Camera>();
        auto* holder = engine::SceneObject::create("login");
        holder->setActive(false);  // the settings are in place before the controller wakes
        auto* ui = holder->add<Lb_LoginUi>();
        ui->scriptName = scriptName;
        ui->funcName = funcName;
        ui->defaultLanguage = defaultLanguage;
        holder->setActive(true);
    });
}
