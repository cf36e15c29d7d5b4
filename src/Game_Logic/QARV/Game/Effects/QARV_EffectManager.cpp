/*
 * Builds and runs the table's effect layer: a single manager made on first use from a prefab,
 * which passes coin, prop, lock, shake, beam and sound requests on to the parts that carry them
 * out. Several requests are offered to a script first and go to the native part when the script
 * does not take them; the flags luaCoinDrop, luaPropDrop and luaLock, set in InitLuaAndAssets,
 * choose the route. Two periodic ticks drive the locks and the delayed payouts and tips.
 * PreInitEff should run before the first drops, since it initialises the native parts. Gameplay
 * requests are mostly dropped while FishGameStop() holds.
 */
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/Mediator/QARV_MusicMediator.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/QARV/Game/Effects/QARV_CoinDrop.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectCameras.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LaserBeamEffect.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LockManager.h"
#include "Game_Logic/QARV/Game/Effects/QARV_PropDrop.h"
#include "Game_Logic/QARV/Game/Effects/QARV_ScriptNames.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/UI/QARV_DrawLines.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Game/UI/QARV_UIMediator.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountBasePanel.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/UIPanel/QARV_ZhuanpanPanel.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/Utils/EffectCameraShake.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

LogManager* logs() { return LogManager::getInst(); }

engine::Camera* cameraOf(engine::SceneObject* go) { return go ? go->get<engine::Camera>() : nullptr; }

engine::Camera* gunCamera() { return QARV_EffectCameras::Gun(); }

engine::Camera* fishCamera() { return QARV_EffectCameras::Fish(); }

// Null when the container or its main logic is not there yet, so callers must be ready for a seat
// without a player.
QARV_PlayerNode* playerAtServerSeat(int32_t seat) {
    QARV_GameContain* c = QARV_GameContain::Instance();
    return c && c->fishMainLogic ? c->fishMainLogic->getPlayerNodeByServerIndex(seat) : nullptr;
}

}  // namespace

void QARV_TableCameraShake::AddCamera(engine::Camera* cam) {
    // Null is skipped, which lets InitShakeCameras pass lookup results straight in.
    if (cam) cameras.emplace_back(cam);
}

void QARV_EffectMakers::InstallDefaults() {
    makeCoinDrop = [] { return std::unique_ptr<IQARV_CoinDrop>(std::make_unique<QARV_CoinDrop>()); };
    makePropDrop = [] { return std::unique_ptr<IQARV_PropDrop>(std::make_unique<QARV_PropDrop>()); };
    startCoinNumPerform = [](int64_t amount, engine::Vector3 numPos, float delay, engine::SceneObject* parent,
                             QARV_PlayerNode* target, int32_t index) {
        FishCoinNumPerformItem3::ShowRandomNum(amount, numPos, delay, parent, target, index, {}, false);
    };
}

// The factories are read here, once per manager: replacing a hook later has no effect on a manager
// that already exists.
QARV_EffectManager::QARV_EffectManager()
    : coinDrop(QARV_EffectMakers::makeCoinDrop ? QARV_EffectMakers::makeCoinDrop() : nullptr),
      propDrop(QARV_EffectMakers::makePropDrop ? QARV_EffectMakers::makePropDrop() : nullptr),
      laserGunDrop(std::make_unique<QARV_LaserGunDrop>()),
      locker(std::make_unique<QARV_Locker>()) {
    // Covers both an empty hook and a factory that returned null. The methods below call coinDrop
    // and propDrop without a null check and rely on this.
    if (!coinDrop) coinDrop = std::make_unique<QARV_CoinDrop>();
    if (!propDrop) propDrop = std::make_unique<QARV_PropDrop>();
}

QARV_EffectManager::~QARV_EffectManager() {
    // The identity test keeps a late destruction of an old manager from unregistering its
    // successor.
    if (IQARV_TableEffects::s_current == this) IQARV_TableEffects::s_current = nullptr;
}

// ---- instance ----

QARV_EffectManager* QARV_EffectManager::Instance() {
    // Returns the living manager or builds one on the spot, so a mere query can load a prefab. A
    // failed load stores nothing and returns null; the next call tries again.
    if (QARV_EffectManager* live = _self.get()) return live;
    engine::AssetPtr asset = QARV_AssetLoader::sharedInst()->Load(QARV_GlobalData::strGamePath + kPrefab);
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    engine::SceneObject* go = tmpl ? engine::instantiateTemplate(*tmpl) : nullptr;
    if (!go) {
        logs()->LogError("QARV_EffectManager: failed to load uieffect prefab!");
        return nullptr;
    }
    go->setName("UIEffect");
    auto* mgr = go->add<QARV_EffectManager>();
    // Stored before the mediator is created, so a call to Instance() made from there would find
    // this manager and not build a second one.
    _self = mgr;
    mgr->fishEffectParent = go->transform();
    QARV_UIMediator::CreateInstance();
    IQARV_TableEffects::s_current = mgr;
    return mgr;
}

// Takes the layer down; without a living manager it returns at once and clears nothing. The
// manager is unregistered from IQARV_TableEffects before its object is destroyed, so the table
// cannot reach it through s_current during the destruction.
void QARV_EffectManager::Close() {
    QARV_EffectManager* mgr = _self.get();
    if (!mgr) return;
    OnFishScoreShown.clear();
    if (IQARV_TableEffects::s_current == mgr) IQARV_TableEffects::s_current = nullptr;
    engine::destroy(mgr->sceneObject());
    // Cleared by hand and not left to the destruction, so the next Instance() builds a new
    // manager.
    _self = nullptr;
    QARV_UIMediator::ReleaseInstance();
    QARV_FishAccountPanelManager::Clear();
    // A gun waiting on a dropped timer recovers through its own time-out.
    FishTimerHelper::dropAllCallback();
}

// Looks up the prefab's named children. A missing one is logged and left null, and start-up goes
// on: without the effect camera, for instance, fishPos2EffectPos returns its input unchanged.
void QARV_EffectManager::onCreate() {
    engine::Transform* cam = transform()->find("Camera");
    effectCamera = cam ? cam->sceneObject()->get<engine::Camera>() : nullptr;
    if (!cam) logs()->LogError("QARV_EffectManager Awake: child 'Camera' not found!");
    if (Bs_AgentConf::isWinAgent() && effectCamera) {
        UIHelper::ProcessLeftCamera(effectCamera.get(), true);
        UIHelper::RefreshURPCamera(effectCamera.get());
    }
    InitShakeCameras();
    uiParent = transform()->find("UIParent");
    if (!uiParent) logs()->LogError("QARV_EffectManager Awake: child 'UIParent' not found!");
}

void QARV_EffectManager::onDestroy() {
    if (IQARV_TableEffects::s_current == this) IQARV_TableEffects::s_current = nullptr;
    // Close may already have cleared the reference, or a newer manager may hold it; in both cases
    // it is left alone.
    if (_self.get() == this) _self = nullptr;
}

void QARV_EffectManager::InitShakeCameras() {
    // Stays false until the last step below, so a set-up that breaks off midway leaves the shake
    // methods as no-ops.
    bShakeInited = false;
    try {
        engine::SceneObject* mainObj = engine::SceneObject::find(QARV_GlobalData::NODE_MAIN_CAMERA);
        engine::Camera* topCam = cameraOf(engine::SceneObject::find(QARV_GlobalData::NODE_FISH_THREE_TOP));
        engine::Camera* uiMain = QARV_GlobalData::values.uiMainCamera.get();
        // The three required objects are checked before a component is added, so these failures
        // leave the UI camera's object untouched. The top camera is optional: AddCamera skips it
        // when null.
        if (!uiMain) throw std::runtime_error("uiMainCamera is null");
        if (!mainObj) throw std::runtime_error("MainCamera not found");
        engine::SceneObject* three = engine::SceneObject::find("FishThreeCamera");
        if (!three) throw std::runtime_error("FishThreeCamera not found");
        // An existing shake component on the UI camera's object is reused, since that object does
        // not belong to this manager.
        auto* shake = uiMain->sceneObject()->get<QARV_TableCameraShake>();
        if (!shake) shake = uiMain->sceneObject()->add<QARV_TableCameraShake>();
        shake->AddCamera(cameraOf(mainObj));
        shake->AddCamera(topCam);
        cameraShake = shake;
        // May be null even when the set-up succeeds, which is why DoShakeFish and CancelShakeFish
        // test the reference as well as the flag.
        cameraShakeFish = mainObj->get<RFX4_CameraShake>();
        m_cameraPosition = three->transform()->localPosition();
        m_cameraRotation = three->transform()->localEulerAngles();
        RFX4_CameraShake::SetFishThreeCamerPR(m_cameraPosition, m_cameraRotation);
        bShakeInited = true;
    } catch (const std::exception& e) {
        // A failure costs the table its shakes but does not stop the manager's creation.
        logs()->LogError(std::string("InitShakeCameras failed!!! ") + e.what());
    }
}

// ---- set-up ----

void QARV_EffectManager::InitLuaAndAssets() {
    // Marks the attempt, not its success; PreInitEffTask reads it so that a missing script does
    // not cause a second set-up.
    m_bLuaTried = true;
    const std::string& root = QARV_GlobalData::strGamePath;
    if (engine::lua::LuaHost* svr = QARV_GlobalData::values.gameSvr) {
        const std::string name = root + kEffectScript;
        if (!QARV_ScriptNames::IsSafeAssetKey(name))
            logs()->LogError("effect script refused, bad name: " + name);
        else if (!svr->runScript(name, false))
            logs()->LogError("effect script not run: " + name);
        // Looked up even after a refused or failed script. An empty table makes LuaProcessWithArgs
        // return false, which sends requests to the native parts.
        luaTable = svr->table(kEffectTable);
    }
    LuaProcess("Awake", transform());
    // Loads one atlas below the game's root path. An asset of another type counts as missing: it
    // is logged and the field is left null.
    auto atlas = [&](const char* path, const char* missing) {
        auto a = std::dynamic_pointer_cast<engine::SpriteAtlas>(QARV_AssetLoader::sharedInst()->Load(root + path));
        if (!a) logs()->LogError(missing);
        return a;
    };
    icon2AtlasFish = atlas("/newby/game/atlas/atlas_fishgame_fishicon2@fishgame_fishicon2_atlas",
                           "fishgame_fishicon2_atlas not found!!!");
    noticeAtlasFish = atlas("/newby/game/atlas/atlas_fishgame_noticecome@fishgame_noticecome_atlas",
                            "fishgame_noticecome_atlas not found!!!");
    bombAtlasFish = atlas("/game/fish_panel/fishbomb/atlas_fishbomb_bg@fishbomb_bg_atlas",
                          "fishbomb_bg_atlas not found!!!");
    // The script's answer becomes the routing flag: true means that it handles coin drops itself.
    luaCoinDrop = LuaProcess("InitCoinDrop", this);
    // Initialised whatever the script answered, because some requests, such as ShowNormalDropCoin
    // and the prize wheels, go to the native part without asking the script. Props and locks
    // follow the same pattern.
    coinDrop->Init(this);
    luaPropDrop = LuaProcess("InitPropDrop", this);
    propDrop->Init(this);
    laserGunDrop->Init(this);
    luaLock = LuaProcess("InitLocker", this);
    locker->Init(this);
}

engine::Task QARV_EffectManager::PreInitEffTask() {
    // A missing script is not looked for again: the native parts are set up once.
    if (!luaTable && !m_bLuaTried) InitLuaAndAssets();
    // When the script handles the warm-up, the task ends here: neither the native coin pool nor
    // the boss effects are prepared.
    if (luaCoinDrop && LuaProcess("PreInitEff")) co_return;
    coinDrop->PreInitEff();
    if (QARV_EffectMakers::preloadBossEffects)
        co_await QARV_EffectMakers::preloadBossEffects();
    else
        co_await PreloadBossEffects();
}

void QARV_EffectManager::PreInitEff() {
    // The warm-up runs as a task of this component. A request made while it is inactive is logged
    // and dropped, not kept for later.
    if (isActiveAndEnabled())
        startTask(PreInitEffTask());
    else
        logs()->LogWarning("QARV_EffectManager.PreInitEff: the manager is not active");
}

// ---- ticks and payouts ----

void QARV_EffectManager::EnsureLocksAndBeams() {
    QARV_GameContain* c = QARV_GameContain::Instance();
    if (!c) return;
    QARV_LockManager::ForTable(c);
    // Slot 0 stands for the whole set: while it is filled, no beams are created again.
    if (!c->m_laserBeamEffects[0]) QARV_LaserBeams::CreateFor(sceneObject());
}

void QARV_EffectManager::Ut20Millic() {
    if (FishGameStop()) return;
    EnsureLocksAndBeams();
    // With script locks the native marks are not ticked, so the two cannot both drive them.
    if (!luaLock) locker->LockUt();
}

void QARV_EffectManager::Ut50Millic() {
    if (FishGameStop()) return;
    EnsureLocksAndBeams();
    // Called once a frame even when the lock marks are the script's.
    if (LuaProcess("Ut50Millic")) return;
    // Reached when the script did not return true for this tick; a script that does takes over the
    // delayed payouts and the tips as well.
    PayDelayed();
    ReleaseOneTip();
}

void QARV_EffectManager::PayDelayed() {
    for (size_t i = 0; i < listDelayDead.size();) {
        DelayDeadEff& e = listDelayDead[i];
        // The delay counts calls, not seconds: an entry queued with 3 goes to 2, then 1, and is
        // paid on the third call.
        e.delay -= 1;
        if (e.delay > 0) {
            ++i;
            continue;
        }
        // Copied before the erase, which invalidates e. The index is not advanced afterwards,
        // because the next entry has moved into this place.
        QARV_FishDeadInfo info = e.deadInfo;
        listDelayDead.erase(listDelayDead.begin() + static_cast<std::ptrdiff_t>(i));
        // Delay 0 makes OnFishDead pay now instead of queueing the entry again.
        OnFishDead(info, 0);
    }
}

// Shows at most one tip per call, so that tips due together come out one after another. Entries
// behind the one shown are not counted down in that call: of two tips with delay 2, the first
// shows on the second call and the other, still at 1, on the third.
bool QARV_EffectManager::ReleaseOneTip() {
    for (size_t i = 0; i < m_lstDelayExtraWinTips.size(); ++i) {
        DelayExtraWinTips& t = m_lstDelayExtraWinTips[i];
        t.iDelay -= 1;
        if (t.iDelay > 0) continue;
        // Copied because the erase on the next line invalidates t.
        DelayExtraWinTips due = t;
        m_lstDelayExtraWinTips.erase(m_lstDelayExtraWinTips.begin() + static_cast<std::ptrdiff_t>(i));
        coinDrop->ShowSpecialFishExtraWinTips(due.iUserPos, due.iFishType, due.iExtraWin);
        return true;
    }
    return false;
}

// Entry point for a fish's coin payout. A delay of 1 or more queues it for PayDelayed; 0 or less
// pays at once.
void QARV_EffectManager::OnFishDead(const QARV_FishDeadInfo& deadInfo, int32_t delay) {
    if (FishGameStop()) return;
    // The live fish decides the type; the number in the record serves when there is no fish
    // object.
    const int32_t type = deadInfo.fish ? deadInfo.fish->GetFishType() : deadInfo.iFishType;
    if (type == 29) return;
    if (delay >= 1) {
        listDelayDead.push_back({deadInfo, static_cast<float>(delay)});
        return;
    }
    if (luaCoinDrop) {
        LuaProcess("OnFishDead", deadInfo);
        // The flag is read again because the script may clear it during the call, and then the
        // native drop pays this fish. The script's return value is not consulted here, unlike in
        // ShowDropCoin.
        if (luaCoinDrop) return;
    }
    coinDrop->ShowDropCoin(deadInfo);
}

void QARV_EffectManager::ShowDropCoin(const QARV_FishDeadInfo& deadInfo) {
    if (FishGameStop()) return;
    if (luaCoinDrop && LuaProcess("ShowDropCoin", deadInfo)) return;
    coinDrop->ShowDropCoin(deadInfo);
}

void QARV_EffectManager::ShowNormalDropCoin(int32_t prize, int32_t serverSeat, engine::Vector3 start) {
    if (FishGameStop()) return;
    coinDrop->ShowNormalDropCoin(prize, serverSeat, start);
}

void QARV_EffectManager::ShowGoldNum(int32_t amount, int32_t serverSeat, engine::Vector3 pos) {
    if (FishGameStop()) return;
    if (luaCoinDrop && LuaProcess("ShowGoldNum", amount, serverSeat, pos)) return;
    coinDrop->ShowNum(amount, serverSeat, pos, -1);
}

void QARV_EffectManager::ShowSpecialFishExtraWinTips(int32_t serverSeat, int32_t fishType, int64_t extraWin,
                                                     int32_t delay) {
    // Only queued here; ReleaseOneTip counts the delay down in ticks. A delay of 0 or 1 makes the
    // tip due the first time it is counted.
    m_lstDelayExtraWinTips.push_back({serverSeat, fishType, extraWin, delay});
}

void QARV_EffectManager::CoinFly(int64_t amount, engine::Vector3 start, int32_t serverSeat, int32_t index) {
    if (FishGameStop()) return;
    // May be null; the show is still started, without a receiving player.
    QARV_PlayerNode* node = playerAtServerSeat(serverSeat);
    logs()->Log("=====CoinFly======" + std::to_string(serverSeat) + " player:" + (node ? "yes" : "none"));
    if (QARV_EffectMakers::startCoinNumPerform) {
        QARV_EffectMakers::startCoinNumPerform(amount, start, 0.0f, nullptr, node, index);
        return;
    }
    // Same arguments as the default hook passes on, so a manager running without the start-up
    // shows the same coins.
    FishCoinNumPerformItem3::ShowRandomNum(amount, start, 0.0f, nullptr, node, index, {}, false);
}

void QARV_EffectManager::ShowSingleBakkaGold(engine::Vector3 origin, engine::Vector3 target, QARV_PlayerNode* node,
                                             int32_t amount, engine::SceneObject* bigCoin, int32_t sortingOrder,
                                             QARV_BakkaCoinArrived onOneComplete, QARV_BakkaCoinsArrived onComplete) {
    // While the game is stopped neither callback is called, so a caller must not depend on them to
    // finish its own work.
    if (FishGameStop()) return;
    coinDrop->ShowSingleBakkaGold(origin, target, node, amount, bigCoin, sortingOrder, std::move(onOneComplete),
                                  std::move(onComplete));
}

// ---- prize wheels ----

void QARV_EffectManager::ShowDialNew(int32_t serverSeat, int32_t fishType, int64_t totalWin, int64_t shotBet) {
    if (FishGameStop()) return;
    // A seat without a player shows no wheel.
    if (QARV_PlayerNode* node = playerAtServerSeat(serverSeat))
        coinDrop->ShowSpecialZhuanPan(node, fishType, totalWin, shotBet);
}

void QARV_EffectManager::ShowDial(QARV_PlayerNode* node, int32_t fishType, int64_t totalWin, int64_t shotBet) {
    if (FishGameStop()) return;
    coinDrop->ShowSpecialZhuanPan(node, fishType, totalWin, shotBet);
}

void QARV_EffectManager::ShowBonusFishDial(int32_t serverSeat, int32_t fishType, int32_t prizeType, int64_t amount) {
    if (FishGameStop()) return;
    coinDrop->ShowBonusFishDial(serverSeat, fishType, prizeType, amount);
}

engine::Vector3 QARV_EffectManager::GetPosition(int32_t seat) {
    QARV_ZhuanpanPanel* panel = coinDrop->ZhuanpanPanel();
    // Before the panel exists the caller gets a default vector, with no other sign that the
    // position is not real.
    return panel ? panel->getPostion(seat) : engine::Vector3{};
}

engine::Vector3 QARV_EffectManager::GetWorldPosition(int32_t seat) {
    QARV_ZhuanpanPanel* panel = coinDrop->ZhuanpanPanel();
    return panel ? panel->getWorldPosition(seat) : engine::Vector3{};
}

// ---- props, pickups, locks ----

void QARV_EffectManager::AddDropProp(QARV_PlayerNode* node, IQARV_TableFish* fish,
                                     const QARV_DeadFishExtraInfoDef& extra) {
    if (FishGameStop()) return;
    // Both routes get the address of the caller's record, so it has to outlive this call. The
    // native drop steps in when the script does not return true.
    if (luaPropDrop && LuaProcess("AddDropProp", node, fish, &extra)) return;
    propDrop->AddDropProp(node, fish, &extra);
}

void QARV_EffectManager::AddFlyProp(QARV_PlayerNode* node, engine::Vector3 pos, int32_t propId, int32_t propCount) {
    if (FishGameStop()) return;
    if (luaPropDrop && LuaProcess("AddFlyProp", node, pos, propId, propCount)) return;
    propDrop->AddFlyProp(node, pos, propId, propCount);
}

engine::Vector3 QARV_EffectManager::AutoFirePositionOf(IQARV_TableFish* fish) {
    return fishAutoFirePosition ? fishAutoFirePosition(fish) : FishAutoFirePoint(fish);
}

engine::Vector3 QARV_EffectManager::FishAutoFirePoint(IQARV_TableFish* fish) {
    // A null fish, or one that is not a QARV_FishBase, fails the cast and yields the default
    // vector.
    if (auto* f = dynamic_cast<QARV_FishBase*>(fish)) return f->GetAutoFirePosition();
    return {};
}

void QARV_EffectManager::AddDropDrillGun(QARV_PlayerNode* node, IQARV_TableFish* fish) {
    if (FishGameStop()) return;
    engine::Camera* fc = fishCamera();
    engine::Camera* gc = gunCamera();
    if (!fc || !gc) {
        logs()->LogError("AddDropDrillGun: camera not initialized");
        return;
    }
    // Goes from the fish camera's world through screen space into the gun camera's world. It is
    // worked out now, before the delay, because the fish may have moved or gone by the time the
    // gun is shown.
    const engine::Vector3 pos = gc->screenToWorldPoint(fc->worldToScreenPoint(AutoFirePositionOf(fish)));
    startTask(DropGunLater("AddDropDrillGun", node, pos, 0, false));
}

void QARV_EffectManager::AddDropLaserGun(QARV_PlayerNode* node, IQARV_TableFish* fish, int64_t bet) {
    if (FishGameStop()) return;
    engine::Camera* fc = fishCamera();
    engine::Camera* gc = gunCamera();
    if (!fc || !gc) {
        logs()->LogError("AddDropLaserGun: camera not initialized");
        return;
    }
    const engine::Vector3 pos = gc->screenToWorldPoint(fc->worldToScreenPoint(AutoFirePositionOf(fish)));
    logs()->Log("AddDropLaserGun vDropPos=" + std::to_string(pos.x) + "," + std::to_string(pos.y) + "," +
                std::to_string(pos.z));
    // Unlike the drill gun, this drop hands its bet on to the UI function.
    startTask(DropGunLater("AddDropLaserGun", node, pos, bet, true));
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// to the caller's temporary string would dangle after the wait.
engine::Task QARV_EffectManager::DropGunLater(std::string uiFunc, QARV_PlayerNode* node, engine::Vector3 pos,
                                              int64_t bet, bool withBet) {
    co_await engine::seconds(DROP_GUN_SHOW_DELAY);
    // Both the game state and the UI are looked up after the wait, as either may have changed
    // during it.
    if (FishGameStop()) co_return;
    QARV_GameUI* ui = QARV_GameUI::Instance();
    if (!ui) co_return;
    // The flag decides the number of arguments the UI function receives, so a bet of 0 is still
    // passed when withBet is set.
    if (withBet)
        ui->CallLuaFunc(uiFunc, node, pos, bet);
    else
        ui->CallLuaFunc(uiFunc, node, pos);
}

void QARV_EffectManager::ShowLock(QARV_PlayerNode* node, IQARV_TableFish* fish, int32_t gunPos) {
    if (FishGameStop()) return;
    if (luaLock && LuaProcess("ShowLock", node, fish, gunPos)) return;
    locker->ShowLock(node, fish, gunPos);
}

void QARV_EffectManager::RemoveEffect(QARV_PlayerNode* node) {
    if (FishGameStop()) return;
    // The flag alone picks the side that cleans up: whichever part drew the effects removes them,
    // and the script's return value is not used.
    if (luaLock)
        LuaProcess("RemoveLockEffect", node);
    else
        locker->RemoveEffect(node);
    if (luaCoinDrop)
        LuaProcess("RemoveCoinEffect", node);
    else
        coinDrop->RemoveEffect(node);
}

void QARV_EffectManager::NotifyFishOutBoard(IQARV_TableFish* fish) {
    if (FishGameStop() || !fish) return;
    // A fish marked with iGodLamp 1 gives its place in the container's count back when it leaves
    // the board.
    if (auto* f = dynamic_cast<QARV_FishBase*>(fish); f && f->iGodLamp == 1 && QARV_FishContain::m_instance)
        QARV_FishContain::m_instance->AddGodLampNum(-1);
    if (luaLock) LuaProcess("NotifyFishOutBoard", fish);
    // Tested again and not written as an else: a script that clears the flag in the call above
    // passes this same fish on to the native locker.
    if (!luaLock) locker->NotifyFishOutBoard(fish);
}

// ---- shakes and utilities ----

void QARV_EffectManager::DoShakeFish() {
    if (FishGameStop() || !bShakeInited) return;
    if (RFX4_CameraShake* s = cameraShakeFish.get()) {
        // Switched off first so that a shake already enabled starts over; enabling it again alone
        // would change nothing.
        s->setEnabled(false);
        s->setEnabled(true);
    }
}

void QARV_EffectManager::CancelShakeFish() {
    if (FishGameStop() || !bShakeInited) return;
    if (RFX4_CameraShake* s = cameraShakeFish.get()) s->setEnabled(false);
}

void QARV_EffectManager::ShakeCamera() {
    if (FishGameStop() || !bShakeInited) return;
    if (QARV_TableCameraShake* s = cameraShake.get()) s->Shake();
    // The background shake is played by the UI script and is also skipped when the camera set-up
    // failed.
    if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("PlayBgShake");
}

engine::Vector3 QARV_EffectManager::fishPos2EffectPos(engine::Vector3 fishPos) {
    engine::Camera* fc = fishCamera();
    engine::Camera* ec = effectCamera.get();
    if (!fc || !ec) return fishPos;
    engine::Vector3 s = fc->worldToScreenPoint(fishPos);
    // Drops the fish camera's depth, which means nothing to the effect camera; the point is
    // converted back at depth 0.
    s.z = 0;
    return ec->screenToWorldPoint(s);
}

// Makes an instance of a prefab under the given parent, or returns null when the path does not
// yield a template.
engine::SceneObject* QARV_EffectManager::GenObject(const std::string& path, engine::Transform* parent) {
    engine::AssetPtr asset = QARV_AssetLoader::sharedInst()->Load(path);
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    if (!tmpl) return nullptr;
    engine::SceneObject* go = engine::instantiateTemplate(*tmpl, parent);
    if (!go) return nullptr;
    engine::Transform& t = *go->transform();
    // Overrides the pose stored in the prefab, so the object sits exactly at its parent's origin,
    // unrotated and at scale 1.
    t.setLocalPosition({});
    t.setLocalRotation(engine::Quaternion::identity());
    t.setLocalScale({1, 1, 1});
    return go;
}

void QARV_EffectManager::DrawCollision(bool on) {
    // The drawing component is made on the first call, even one that switches drawing off, and is
    // then reused.
    if (!drawLines) {
        engine::Camera* uiMain = QARV_GlobalData::values.uiMainCamera.get();
        if (!uiMain) {
            logs()->LogError("DrawCollision: uiMainCamera is null!");
            return;
        }
        drawLines = uiMain->sceneObject()->add<QARV_DrawLines>();
    }
    if (QARV_DrawLines* d = drawLines.get()) d->ShowCollision(on);
}

// ---- script calls ----

bool QARV_EffectManager::LuaProcessWithArgs(const std::string& funcName, const engine::ValueArray& args) {
    if (!luaTable) return false;
    try {
        auto it = m_dicLuaFunc.find(funcName);
        if (it == m_dicLuaFunc.end()) {
            engine::lua::FunctionRef fn = QARV_Script::FieldFunction(luaTable, funcName);
            // Misses are not cached, so a function the script defines later is still found; one
            // that was found is kept under its name and not looked up again.
            if (!fn) return false;
            it = m_dicLuaFunc.emplace(funcName, std::move(fn)).first;
        }
        engine::Value out = QARV_Script::FirstResult(it->second, args);
        // The type is checked first: a script function that returns nothing, or a number, counts
        // as not having handled the call.
        return out.isBool() && out.asBool();
    } catch (const std::exception& e) {
        logs()->LogError("QARV_EffectManager " + funcName + " failed: " + e.what());
        return false;
    }
}

// ---- the rest of what the table shows through this layer ----

void QARV_EffectManager::ShowDropCoinDirect(int32_t multiple, int64_t bet, engine::Vector3 fishPos,
                                            int32_t serverSeat) {
    if (FishGameStop()) return;
    coinDrop->ShowDropCoinDirect(multiple, bet, fishPos, serverSeat);
}

engine::Task QARV_EffectManager::RunAfterTask(float seconds, std::function<void()> fn) {
    // The callback is held by value in the task, so it stays valid through the wait.
    co_await engine::seconds(seconds);
    if (fn) fn();
}

void QARV_EffectManager::RunAfter(float seconds, std::function<void()> fn) {
    // On an inactive manager the callback is dropped without a log entry.
    if (isActiveAndEnabled()) startTask(RunAfterTask(seconds, std::move(fn)));
}

namespace {
// Finds the beam of a seat. A seat out of range, an empty slot or an object of another class gives
// null, so the three methods below accept any seat number.
QARV_LaserBeamEffect* beamAt(int32_t displaySeat) {
    QARV_GameContain* c = QARV_GameContain::Instance();
    if (!c || displaySeat < 0 || displaySeat >= static_cast<int32_t>(c->m_laserBeamEffects.size())) return nullptr;
    return dynamic_cast<QARV_LaserBeamEffect*>(c->m_laserBeamEffects[static_cast<size_t>(displaySeat)]);
}
}  // namespace

bool QARV_EffectManager::HasLaserBeam(int32_t clientSeat) { return beamAt(clientSeat) != nullptr; }

void QARV_EffectManager::StopLaserBeam(int32_t clientSeat) {
    if (QARV_LaserBeamEffect* b = beamAt(clientSeat)) b->Stop();
}

void QARV_EffectManager::PointLaserBeam(int32_t clientSeat, engine::Vector3 worldPos) {
    if (QARV_LaserBeamEffect* b = beamAt(clientSeat)) b->PlayFishPosition(worldPos);
}

// A bomb's settlement is one more step of the fish's settlement panel.
void QARV_EffectManager::PlayBombAnim(int32_t fishType, int32_t mainId, int64_t shotBet, const std::vector<int32_t>& wins,
                                      const std::vector<int32_t>& params, bool showNumsUp) {
    logs()->Log("QARV_EffectManager.PlayBombAnim fishType:" + std::to_string(fishType) +
                " mainId:" + std::to_string(mainId) + " wins:" + std::to_string(wins.size()));
    QARV_FishAccountPanelManager::PlayBombAnim(fishType, mainId, shotBet, wins, params, showNumsUp);
}

void QARV_EffectManager::HandleFishDeadMusicNew(const std::vector<IQARV_TableFish*>& deadFish) {
    QARV_GameContain* game = QARV_GameContain::Instance();
    // Without a game container or a music mediator the deaths pass without music.
    if (QARV_MusicMediator* music = game ? game->MusicMediator() : nullptr) music->HandleFishDeadMusicNew(deadFish);
}

void QARV_EffectManager::ForceStopBossMusic(bool force) { QARV_SoundPlayerNew::ForceStopBossMusic(force); }

void QARV_EffectManager::PlayNormalBGM(bool loop) { QARV_SoundPlayerNew::PlayNormalBGM(loop); }

bool QARV_EffectManager::IsPerformBgmLocked() { return QARV_SoundPlayerNew::IsPerformBgmLocked(); }

void QARV_EffectManager::PlaySound(const std::string& path, bool loop) {
    QARV_SoundPlayerNew::PlayGameEffect1(path, loop);
}

void QARV_EffectManager::PlayEffectWithGroup(const std::string& path, int32_t group, bool loop) {
    // The group comes in as a plain number and is cast unchecked, so the caller must pass a value
    // of ESoundGroup.
    QARV_SoundPlayerNew::PlayEffect1WithGroup(path, static_cast<ESoundGroup>(group), loop);
}

void QARV_EffectManager::StopEffect(const std::string& path, float fadeSeconds) {
    QARV_SoundPlayerNew::StopEffect(path, fadeSeconds);
}
