/*
 * Routes the table's effect requests to the parts that play them: coins, props, locks, speech,
 * lightning and explosions, with arrival banners, the god-lamp portal and camera shakes handled
 * here. Many requests are offered to the game's script first through LuaProcess, and the native
 * part runs when the script does not answer true; the lua flags say which families are offered.
 * onCreate loads the script table and atlases and sets up the parts before requests can be served.
 * Ut50Millic drives the locks, the speech and two queues of delayed effects, so those stand still
 * unless it is called regularly.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"

#include <algorithm>
#include <exception>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/FishShared/FishEffectParts.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Bomb.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_CoinDrop.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_DrawLines.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectSeats.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Lighting.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Locker.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_PropDrop.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Speaker.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_ThroughGunDrop.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "Game_Logic/Utils/BannerCanvasFit.h"
#include "Game_Logic/Utils/CameraShake.h"
#include "Game_Logic/Utils/ScriptTableField.h"
#include "Game_Logic/Utils/GodLampPortal.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace {

using G = RiZoda1_GlobalData;

LogManager* logs() { return LogManager::getInst(); }

std::string gamePath(const std::string& tail) { return G::strGamePath + tail; }

engine::Value vec(engine::Vector3 v) { return engine::Value::boxed(v); }

engine::Camera* cameraAt(const char* path) {
    engine::SceneObject* go = engine::SceneObject::find(path);
    return go ? go->get<engine::Camera>() : nullptr;
}

std::shared_ptr<engine::SpriteAtlas> loadAtlas(const std::string& path) {
    // The cast gives null both when nothing was loaded and when the asset is of another type, so
    // callers test a single result.
    return std::dynamic_pointer_cast<engine::SpriteAtlas>(RiZoda1_AssetLoader::sharedInst()->Load(path));
}

engine::SceneObject* child(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

// Killed silently with `owner`, so a closed manager runs no portal step.
engine::TweenPtr after(engine::Object* owner, float seconds, std::function<void()> fn) {
    auto seq = engine::Tweens::sequence();
    seq->appendInterval(seconds);
    seq->appendCallback(engine::TweenCallback(std::move(fn)));
    seq->setTarget(owner);
    return seq;
}

}  // namespace

// Lighting is missing from this list because it is a component and can be added only once the
// scene object exists, in onCreate.
RiZoda1_EffectManager::RiZoda1_EffectManager()
    : coinDrop(std::make_unique<RiZoda1_CoinDrop>()),
      propDrop(std::make_unique<RiZoda1_PropDrop>()),
      throughGunDrop(std::make_unique<RiZoda1_ThroughGunDrop>()),
      bomb(std::make_unique<RiZoda1_Bomb>()),
      speaker(std::make_unique<RiZoda1_Speaker>()),
      locker(std::make_unique<RiZoda1_Locker>()) {}

// Defined here, where the parts' full types are included, because unique_ptr needs them to delete
// its objects.
RiZoda1_EffectManager::~RiZoda1_EffectManager() = default;

engine::Value RiZoda1_EffectManager::playerValue(const RiZoda1_PlayerNode* node) {
    return engine::Value(node ? node->iUserID : 0);
}

namespace {
// The player as the effect scripts take it: the seat's object (a weak handle
// that reads destroyed once the seat is gone); a player class no script knows
// goes as its user id, as the game UI's calls do.
engine::Value playerObject(RiZoda1_PlayerNode* node) {
    if (!node) return {};
    if (engine::reg::classOfObject(*node, nullptr)) return engine::Value(static_cast<engine::Object*>(node));
    return engine::Value(node->iUserID);
}
}  // namespace

// ---- life ----

RiZoda1_EffectManager* RiZoda1_EffectManager::Instance() {
    // The manager is made on first use and shared afterwards. Null comes back when the prefab
    // cannot be loaded or instantiated, so callers have to check; the next call then tries again.
    if (RiZoda1_EffectManager* live = _self.get()) return live;
    engine::AssetPtr asset = RiZoda1_AssetLoader::sharedInst()->Load(gamePath(kPrefab));
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    engine::SceneObject* go = tmpl ? engine::instantiateTemplate(*tmpl) : nullptr;
    if (!go) return nullptr;
    go->setName("UIEffect");
    _self = go->add<RiZoda1_EffectManager>();
    return _self.get();
}

void RiZoda1_EffectManager::Close() {
    RiZoda1_EffectManager* mgr = _self.get();
    if (!mgr) return;
    engine::destroy(mgr->sceneObject());
    // Cleared at once, so an Instance() call right after Close builds a new manager instead of
    // returning the one being destroyed.
    _self = nullptr;
}

void RiZoda1_EffectManager::onDestroy() {
    // The comparison matters when an old manager is destroyed after a new one has taken its place:
    // the old one must not clear the new one's entry.
    if (_self.get() == this) _self = nullptr;
}

void RiZoda1_EffectManager::onCreate() {
    engine::Transform* cam = transform()->find("Camera");
    effectCamera = cam ? cam->sceneObject()->get<engine::Camera>() : nullptr;
    if (!effectCamera) logs()->LogError("RiZoda1_EffectManager: no child Camera");
    if (Bs_AgentConf::isWinAgent() && effectCamera)
        effectCamera->rect = {0, 0, Bs_GlobalData::current()->mainCameraWidth_h, 1};
    InitShakeCameras();

    // The script has to run before its table can be fetched, and luaTable has to be set before the
    // Awake call below, since LuaProcess returns false without a table. With no script host the
    // native effects carry on alone.
    if (engine::lua::LuaHost* svr = G::gameSvr) {
        svr->runScript(gamePath(kScript), false);
        luaTable = svr->table(kTable);
    }
    LuaProcess("Awake", {engine::Value(transform())});

    bigFishAtlas = loadAtlas(gamePath("/atlas/fishwin_type_atlas"));
    if (!bigFishAtlas) logs()->LogError("fishwin_type_atlas not found!!!");
    // These two atlases serve the special-fish banner, which ShowFuncFishCome opens only for this
    // game id. A failed load is logged and not fatal: the banner checks each atlas before using
    // it.
    if (G::GAME_ID == 56) {
        fishTipsAtlas = loadAtlas(gamePath("/atlas/by_fishtips_atlas"));
        if (!fishTipsAtlas) logs()->LogError("by_fishtips_atlas not found!!!");
        fishIconAtlas = loadAtlas(gamePath("/atlas/fish_icon_atlas"));
        if (!fishIconAtlas) logs()->LogError("fish_icon_atlas not found!!!");
    }

    const std::vector<engine::Value> self{engine::Value(this)};
    fish_effects::InitParts(*this, self);
    // The manager's own chain lives on its object, so it is set up and
    // stepped with it and its looping sound is stopped by ClearLighting.
    lighting = sceneObject()->add<RiZoda1_Lighting>();
    lighting->Init(this);
}

void RiZoda1_EffectManager::InitShakeCameras() {
    engine::Camera* fishMain = cameraAt("cameras/FishMainCamera");
    engine::Camera* gun = cameraAt("cameras/FishGunCamera");
    engine::Camera* three = cameraAt("cameras/FishThreeCamera");
    // The shake component lives on the main fish camera, so without that camera nothing is set up
    // and later shake calls do nothing. The gun and third cameras are optional and are simply left
    // out when absent.
    if (!fishMain) {
        logs()->LogError("RiZoda1_EffectManager: no cameras/FishMainCamera to shake");
        return;
    }
    CameraShake* shake = fishMain->sceneObject()->get<CameraShake>();
    // A shake component already on the camera is reused, so a second one is not stacked on the
    // same object.
    if (!shake) shake = fishMain->sceneObject()->add<CameraShake>();
    cameraShake = shake;
    for (engine::Camera* c : {fishMain, gun, three})
        if (c) shake->cameras.emplace_back(c);
}

engine::Task RiZoda1_EffectManager::PreInitEff() {
    // A script that answers true takes over the preparation, and the native coin pools are then
    // not prepared here.
    if (luaCoinDrop && LuaProcess("PreInitEff")) co_return;
    co_await coinDrop->PreInitEff();
}

// True means the script has fully handled the call, and that takes a boolean true as its first
// return value. No table, no such function, no return value, a number or a thrown error all give
// false, and most callers then play the native effect. A script function that shows something but
// forgets to return true therefore gets the native version on top.
bool RiZoda1_EffectManager::LuaProcess(const std::string& funcName, const std::vector<engine::Value>& args) {
    engine::lua::LuaHost* host = G::gameSvr;
    if (!luaTable || !host) return false;
    auto it = m_dicLuaFunc.find(funcName);
    // Found functions are cached by name, so one the script later replaces under the same name is
    // not picked up. A missing function is not cached and is looked up again on the next call.
    if (it == m_dicLuaFunc.end()) {
        engine::lua::FunctionRef fn = ScriptTableField::Function(luaTable, funcName);
        if (!fn) return false;
        it = m_dicLuaFunc.emplace(funcName, std::move(fn)).first;
    }
    try {
        const engine::ValueList out = host->callRef(it->second, args);
        return !out.empty() && out.front().isBool() && out.front().asBool();
    } catch (const std::exception& e) {
        logs()->LogError(std::string(kTable) + "." + funcName + " failed: " + e.what());
        return false;
    }
}

// ---- the 50 ms tick ----

void RiZoda1_EffectManager::Ut50Millic() {
    // Answering true takes over the whole tick: native locks, speech and both delay queues below
    // are then left untouched, so queued entries do not count down.
    if (LuaProcess("Ut50Millic")) return;
    if (luaLock || luaSpeak) LuaProcess("Ut50Millic");
    if (!luaLock) locker->LockUt();
    if (!luaSpeak) speaker->SpeakUt();

    // The delay is counted in ticks: an entry queued with 3 goes to 2, then 1, and plays on the
    // third tick, about 150 ms later. The index moves on only when an entry stays, because erasing
    // shifts the next one into its place.
    for (size_t i = 0; i < listDelayDead.size();) {
        DelayDeadEff& e = listDelayDead[i];
        e.delay -= 1;
        if (e.delay > 0) {
            ++i;
            continue;
        }
        // Copied before the erase, which would leave e pointing at another entry or past the end.
        // The delay of 0 makes OnFishDead play it now instead of queueing it again.
        const RiZoda1_FishDeadInfo info = e.deadInfo;
        listDelayDead.erase(listDelayDead.begin() + static_cast<std::ptrdiff_t>(i));
        OnFishDead(info, 0);
    }

    for (size_t i = 0; i < m_lstDelayExtraWinTips.size(); ++i) {
        DelayExtraWinTips& t = m_lstDelayExtraWinTips[i];
        t.iDelay -= 1;
        if (t.iDelay > 0) continue;
        // The first tip that falls due ends the tick, so at most one is shown per tick and the
        // entries after it are not counted down this time. Two tips both at 1 come out on two
        // successive ticks.
        const DelayExtraWinTips due = t;
        m_lstDelayExtraWinTips.erase(m_lstDelayExtraWinTips.begin() + static_cast<std::ptrdiff_t>(i));
        coinDrop->ShowSpecialFishExtraWinTips(due.iUserPos, due.iFishType, due.iExtraWin);
        return;
    }
}

// ---- coins ----

void RiZoda1_EffectManager::OnFishDead(const RiZoda1_FishDeadInfo& deadInfo, int32_t delay) {
    // A delay below 1 plays at once; anything else waits in the queue that Ut50Millic counts down.
    if (delay >= 1) {
        listDelayDead.push_back({deadInfo, static_cast<float>(delay)});
        return;
    }
    // The script's answer is ignored here: with luaCoinDrop set a death belongs to the script
    // alone. ShowDropCoin below differs, as it falls back to the native coins when the script does
    // not answer true.
    if (luaCoinDrop) {
        LuaProcess("OnFishDead", {engine::Value::boxed(deadInfo)});
        return;
    }
    coinDrop->ShowDropCoin(deadInfo);
}

void RiZoda1_EffectManager::ShowNormalDropCoin(int64_t iPrize, int32_t iPos, engine::Vector3 vStartPos) {
    // Goes to the native coins whatever luaCoinDrop says, as do the two dial calls further down.
    coinDrop->ShowNormalDropCoin(iPrize, iPos, vStartPos);
}

void RiZoda1_EffectManager::ShowDropCoin(const RiZoda1_FishDeadInfo& deadInfo) {
    if (luaCoinDrop && LuaProcess("ShowDropCoin", {engine::Value::boxed(deadInfo)})) return;
    coinDrop->ShowDropCoin(deadInfo);
}

void RiZoda1_EffectManager::ShowBakkaGold(int32_t type, engine::Vector3 origin, engine::Vector3 target,
                                          RiZoda1_PlayerNode* node, int64_t userGet,
                                          std::function<void(RiZoda1_BakkaGold*)> callBack) {
    // The script's burst ends with the arrival callback, which does nothing
    // once the player has gone.
    using Arrival = engine::lua::Callback<void(RiZoda1_BakkaGold*)>;
    engine::lua::callbackClass<Arrival>();  // scripts get it as a callable value
    // Made from a copy, because callBack itself is still needed for the native burst when the
    // script declines.
    Arrival arrival(callBack);
    arrival.tieTo(node);
    if (luaCoinDrop && LuaProcess("ShowCoinEff", {engine::Value(type), vec(origin), vec(target), playerObject(node),
                                                  engine::Value(userGet), engine::Value::boxed(arrival)}))
        return;
    coinDrop->ShowBakkaGold(type, origin, target, node, userGet, std::move(callBack));
}

void RiZoda1_EffectManager::ShowGoldNum(int64_t num, int32_t playerPos, engine::Vector3 vPos) {
    if (luaCoinDrop && LuaProcess("ShowGoldNum", {engine::Value(num), engine::Value(playerPos), vec(vPos)})) return;
    coinDrop->ShowNum(num, playerPos, vPos);
}

void RiZoda1_EffectManager::ShowUnlockAward(int64_t goldNum, RiZoda1_PlayerNode* node, engine::Vector3 srcPos) {
    if (luaCoinDrop && LuaProcess("ShowUnlockAward", {engine::Value(goldNum), playerObject(node), vec(srcPos)})) return;
    coinDrop->ShowUnlockAward(goldNum, node, srcPos);
}

void RiZoda1_EffectManager::ShowDial(RiZoda1_PlayerNode* pNode, int32_t iFishType, int64_t iTotalWin) {
    coinDrop->ShowDial(pNode, iFishType, iTotalWin);
}

void RiZoda1_EffectManager::ShowBonusFishDial(int32_t iUserPos, int32_t iFishType, int32_t iPrizeType,
                                              int64_t iTotalWin) {
    coinDrop->ShowBonusFishDial(iUserPos, iFishType, iPrizeType, iTotalWin);
}

void RiZoda1_EffectManager::ShowSpecialFishExtraWinTips(int32_t iUserPos, int32_t iFishType, int64_t iExtraWin,
                                                        int32_t iDelay) {
    // Shown from the tick, even without a delay: iDelay 0 and iDelay 1 both come out on the next
    // tick that reaches the entry, never inside this call.
    m_lstDelayExtraWinTips.push_back({iUserPos, iFishType, iExtraWin, iDelay});
}

// ---- props, locks, speech, lightning, explosions ----

void RiZoda1_EffectManager::AddDropProp(RiZoda1_PlayerNode* pNode, RiZoda1_FishBase* dropFish,
                                        const RiZoda1_DeadFishExtraInfoDef& dropInfo) {
    if (luaPropDrop && LuaProcess("AddDropProp", {playerObject(pNode), engine::Value(dropFish),
                                                  engine::Value::boxed(dropInfo)}))
        return;
    propDrop->AddDropProp(pNode, dropFish, dropInfo);
}

void RiZoda1_EffectManager::AddFlyProp(RiZoda1_PlayerNode* pNode, engine::Vector3 dropPos, int32_t propId,
                                       int32_t propNum) {
    if (luaPropDrop && LuaProcess("AddFlyProp", {playerObject(pNode), vec(dropPos), engine::Value(propId),
                                                 engine::Value(propNum)}))
        return;
    propDrop->AddFlyProp(pNode, dropPos, propId, propNum);
}

void RiZoda1_EffectManager::AddDropThroughGun(RiZoda1_PlayerNode* pNode, RiZoda1_FishBase* dropFish) {
    throughGunDrop->AddDropThroughGun(pNode, dropFish, "crossgun");
}

void RiZoda1_EffectManager::ShowLighting(const std::vector<engine::Vector3>& vPos) {
    if (luaLighting) {
        // The script gets an array of separately boxed points, built only when luaLighting is set.
        // If it does not answer true, the native chain draws the same points.
        engine::ValueArray list;
        for (const engine::Vector3& p : vPos) list.push_back(vec(p));
        if (LuaProcess("ShowLighting", {engine::Value(list)})) return;
    }
    if (RiZoda1_Lighting* l = lighting.get()) l->ShowLighting(vPos);
}

void RiZoda1_EffectManager::ClearLighting() {
    if (luaLighting && LuaProcess("ClearLighting")) return;
    // The chain is a component that can be destroyed apart from the manager's own calls, so the
    // handle is read afresh and tested on each use.
    if (RiZoda1_Lighting* l = lighting.get()) l->ClearLighting();
}

void RiZoda1_EffectManager::ShowExplosion(engine::Vector3 vPos) {
    if (luaBomb && LuaProcess("ShowExplosion", {vec(vPos)})) return;
    bomb->ShowExplosion(vPos);
}

void RiZoda1_EffectManager::ShowSpeak(RiZoda1_FishBase* speakFish, const std::string& szSpeak) {
    if (luaSpeak && LuaProcess("ShowSpeak", {engine::Value(speakFish), engine::Value(szSpeak)})) return;
    speaker->ShowSpeak(speakFish, szSpeak);
}

void RiZoda1_EffectManager::RemoveSpeak(RiZoda1_FishBase* speakFish) {
    if (luaSpeak && LuaProcess("RemoveSpeak", {engine::Value(speakFish)})) return;
    speaker->RemoveSpeak(speakFish);
}

void RiZoda1_EffectManager::ShowLock(RiZoda1_PlayerNode* playerNode, RiZoda1_FishBase* lockedFish, int32_t gunPos) {
    if (luaLock && LuaProcess("ShowLock", {playerObject(playerNode), engine::Value(lockedFish), engine::Value(gunPos)}))
        return;
    logs()->Log("show lock show lock show lock " + std::to_string(gunPos));
    locker->ShowLock(playerNode, lockedFish, gunPos);
}

void RiZoda1_EffectManager::RemoveEffect(RiZoda1_PlayerNode* pNode) {
    // Unlike the Show calls, this has no fallback: the side that owns the effect family does the
    // removal, and the script's answer is not looked at. Locks and coins are decided separately,
    // so one may be cleared by the script and the other natively.
    if (luaLock)
        LuaProcess("RemoveLockEffect", {playerObject(pNode)});
    else
        locker->RemoveEffect(pNode);
    if (luaCoinDrop) {
        LuaProcess("RemoveCoinEffect", {playerObject(pNode)});
    } else {
        // Flying coins and big-win bursts are kept in separate lists, so a leaving player needs
        // both calls.
        coinDrop->RemoveFly(pNode);
        coinDrop->RemoveBakka(pNode);
    }
}

void RiZoda1_EffectManager::NotifyFishOutBoard(RiZoda1_FishBase* fish) {
    if (!fish) return;
    // The lamp count goes down before any script is told and whichever side owns the locks. Each
    // call takes one off, so a fish has to be reported once only.
    if (fish->IsGodLamp())
        if (RiZoda1_GameContain* c = RiZoda1_GameContain::Instance())
            if (c->m_fishContain) c->m_fishContain->AddGodLampNum(-1);
    // Either flag is enough to tell the script, but only luaLock keeps the fish from the native
    // locker. With luaSpeak alone, both hear of it.
    if (luaLock || luaSpeak) LuaProcess("NotifyFishOutBoard", {engine::Value(fish)});
    if (luaLock) return;
    locker->NotifyFishOutBoard(fish);
}

// ---- banners ----

void RiZoda1_EffectManager::ShowEffectObject(engine::SceneObject* effectObject) {
    banner_canvas::Fit(effectObject, G::uiCamera.get());
}

engine::SceneObject* RiZoda1_EffectManager::ShowBanner(const std::string& path, float life) {
    // Without a UI parent the banner is created with no parent instead of being dropped.
    engine::SceneObject* parent = G::uiParent.get();
    engine::SceneObject* banner = GenObject(gamePath(path), parent ? parent->transform() : nullptr);
    // Null means the prefab could not be made. Callers still play their sounds and music in that
    // case.
    if (!banner) return nullptr;
    ShowEffectObject(banner);
    banner->add<AutoDestroy>()->fLife = life;
    return banner;
}

void RiZoda1_EffectManager::ShowFuncFishCome(int64_t /*fishGold*/, int32_t fishType) {
    if (G::GAME_ID != 56) return;
    const auto& kinds = RiZoda1_FishConfig::dictNewBonusFish;
    auto it = kinds.find(fishType);
    if (it == kinds.end()) {
        logs()->LogError("ShowFuncFishCome: type:" + std::to_string(fishType) + " not exist!!!");
        return;
    }
    // Only kind 2 has an arrival banner here. Other listed kinds pass silently, while a type not
    // in the table is logged as an error.
    if (it->second == 2) ShowNewSpecFishCome(fishType);
}

void RiZoda1_EffectManager::ShowBossCome(int64_t fishGold, int32_t fishType) {
    // Type 90 is tested before the boss range, so it gets the wheel banner whatever that range
    // holds. Types matching neither test go to the normal boss banner.
    if (fishType == 90)
        ShowWheelFishCome();
    else if (fishType >= m_iBossIdStart && fishType <= m_iBossIdEnd)
        ShowNewBonusCome(fishType);
    else
        ShowNormalBossCome(fishGold, fishType);
}

int32_t RiZoda1_EffectManager::GetFishTipsName(int32_t iFishType) {
    if (iFishType >= m_iSpecialFishIdStart && iFishType <= m_iSpecialFishIdEnd) return iFishType;
    // All bosses share one name picture, that of the first boss id; special fish have one each.
    // The -1 for other types tells the caller to leave the banner's name and icon as the prefab
    // has them.
    if (iFishType >= m_iBossIdStart && iFishType <= m_iBossIdEnd) return m_iBossIdStart;
    return -1;
}

void RiZoda1_EffectManager::ShowNewSpecFishCome(int32_t iFishType0) {
    if (LuaProcess("ShowNewSpecFishCome")) return;
    engine::SceneObject* banner = ShowBanner("/game/effect/boss_come/by_specialfish_come", 2.5f);
    // Names, icons and sounds are filed under the older fish ids, so the type is converted once
    // and oldId is used from here on.
    const int32_t oldId = RiZoda1_FishParam::GetOldFishId(iFishType0);
    const int32_t tips = GetFishTipsName(oldId);
    if (banner && tips != -1) {
        engine::SceneObject* nameObj = child(banner, "root/tipsbg/info/fishname");
        engine::SceneObject* iconObj = child(banner, "root/fishicon");
        engine::Image* name = nameObj ? nameObj->get<engine::Image>() : nullptr;
        engine::Image* icon = iconObj ? iconObj->get<engine::Image>() : nullptr;
        if (name && fishTipsAtlas) name->setSprite(fishTipsAtlas->getSprite("by_fishtips_name_" + std::to_string(tips)));
        if (icon) {
            // A separate picture for this fish is preferred and wrapped whole into a sprite. The
            // icon atlas is used only when no such texture loads, and with neither the prefab's
            // icon stays.
            auto tex = std::dynamic_pointer_cast<engine::Texture>(
                RiZoda1_AssetLoader::sharedInst()->Load(gamePath("/atlas/fish_icon_ui/") + std::to_string(oldId)));
            if (tex) {
                const engine::AssetRect whole{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
                icon->setSprite(std::make_shared<engine::Sprite>(std::to_string(oldId), tex, whole, 0.0f, 0.0f));
            } else if (fishIconAtlas) {
                icon->setSprite(fishIconAtlas->getSprite(std::to_string(oldId)));
            }
        }
    }
    RiZoda1_SoundPlayer::PlaySound("fish/sounds@boss_come");
    RiZoda1_SoundPlayer::PlaySound("fish/sounds@fishappear_" + std::to_string(oldId));
}

void RiZoda1_EffectManager::ShowWheelFishCome() {
    // Answering true replaces the banner, the sound and the change of music together; the script
    // cannot take over just one of them.
    if (LuaProcess("ShowWheelFishCome")) return;
    ShowBanner("/game/effect/boss_come/by_wheelfish_come_ui", 2.5f);
    RiZoda1_SoundPlayer::PlaySound("fish/sounds@boss_come");
    RiZoda1_SoundPlayer::PlayBGM("bg/sounds@bgm_20", true);
}

void RiZoda1_EffectManager::ShowElectricCome() {
    if (LuaProcess("ShowElectricCome")) return;
    ShowBanner("/game/effect/boss_come/by_flashfish_come_ui", 2.5f);
    RiZoda1_SoundPlayer::PlaySound("fish/sounds@boss_come");
    RiZoda1_SoundPlayer::PlayBGM("bg/sounds@bgm_20", true);
}

void RiZoda1_EffectManager::ShowWaveCome() {
    ShowBanner("/game/effect/wave_come/by_incoming_ui", 2.0f);
    RiZoda1_SoundPlayer::PlaySound("bg/sounds@rest");
}

// Left wholly to the script: there is no native banner to fall back on, and the fish type is not
// passed along. The normal boss, bonus fish and whale arrivals below have no native version
// either.
void RiZoda1_EffectManager::ShowNewBonusCome(int32_t /*iFishType*/) { LuaProcess("ShowNewBonusCome"); }

void RiZoda1_EffectManager::ShowNormalBossCome(int64_t fishGold, int32_t fishType) {
    LuaProcess("ShowNormalBossCome", {engine::Value(fishGold), engine::Value(fishType)});
}

void RiZoda1_EffectManager::ShowBonusFishCome() { LuaProcess("ShowBonusFishCome"); }

void RiZoda1_EffectManager::ShowByWhaleCome() { LuaProcess("ShowByWhaleCome"); }

// ---- the god-lamp portal ----

void RiZoda1_EffectManager::ShowGodLamp(RiZoda1_FishBase* fish) {
    // Timeline from this call: the portal opens and the fish's body is hidden at 0 s, the body
    // reappears at 1.5 s, the portal starts closing at 4.0 s, and at 4.8 s the portal and its
    // camera are destroyed and the body gets its old layer back.
    engine::SceneObject* body = fish ? fish->m_pFishBodyInfo.get() : nullptr;
    if (!body) {
        logs()->LogError("RiZoda1_EffectManager.ShowGodLamp: no fish body");
        return;
    }
    if (!portalParent) portalParent = engine::SceneObject::create("Portal");
    // The background's camera is looked up on first need and kept as the pattern for later
    // portals. If there is none, the portal still plays, just without a camera of its own.
    if (!chuansongCameraClone)
        if (RiZoda1_GameContain* c = RiZoda1_GameContain::Instance())
            if (c->m_bgContain) chuansongCameraClone = c->m_bgContain->fiveCamera;
    // Portals take the layers in turn, so ones that overlap in time are drawn apart. With three
    // layers, index 2 is followed by 0. The list must not be empty, as its size is the divisor.
    chuansongLayerIndex = (chuansongLayerIndex + 1) % static_cast<int32_t>(chuansongLayer.size());
    const int32_t layer = chuansongLayer[static_cast<size_t>(chuansongLayerIndex)];

    engine::Ref<engine::SceneObject> camObj;
    if (engine::Camera* clone = chuansongCameraClone.get()) {
        engine::SceneObject* copy = engine::instantiate(*clone->sceneObject());
        // One bit per layer, so the copy renders just this portal's layer: layer 10 gives a mask
        // of 1024.
        if (auto* cam = copy->get<engine::Camera>()) cam->cullingMask = 1u << layer;
        copy->transform()->setRotation(clone->transform()->rotation());
        copy->transform()->setPosition(clone->transform()->position());
        camObj = copy;
    }
    engine::SceneObject* effect = GenObject(gamePath("/game/zhiyuan/prefab/shendeng/eff_chuansong"), nullptr);
    if (!effect) return;

    body->setActive(false);
    // Read before SetLayer overwrites it; PlayPortalEnd needs the value to put the body back.
    const int32_t fishLayer = body->layer();
    RiZoda1_Tools::SetLayer(effect->transform(), layer);
    RiZoda1_Tools::SetLayer(body->transform(), layer);

    engine::Vector3 p = fish->getChuansongNext40FrameTrack();
    // The body is moved to p only to log the matching world position and is set back to its local
    // origin right after. It is inactive meanwhile, so the jump is not seen.
    body->transform()->setLocalPosition(p);
    logs()->Log("god lamp portal at " + std::to_string(body->transform()->position().x) + "," +
                std::to_string(body->transform()->position().y) + "," +
                std::to_string(body->transform()->position().z));
    body->transform()->setLocalPosition({});
    // Keeps the portal within 9.5 units of the centre: x = 12 becomes 9.5 with no turn, x = -12
    // becomes -9.5 and the portal is turned 180 degrees about y to face the other way. An x of
    // exactly 0 is turned as well.
    p.x = std::clamp(p.x, -9.5f, 9.5f);
    effect->transform()->setLocalPosition(p);
    effect->transform()->setLocalEulerAngles({0, p.x > 0 ? 0.0f : 180.0f, -6});

    effect->setActive(true);
    god_lamp_portal::Open(effect, RiZoda1_FishProfiles::GetFishChuansong_Scale(fish->m_iFishType));

    // The steps below hold handles, not raw pointers, since the fish or the portal may be gone
    // seconds later; each step looks them up again and skips what no longer exists.
    engine::Ref<engine::Component> fishRef(fish);
    engine::Ref<engine::SceneObject> effRef(effect);
    after(this, 1.5f, [fishRef] {
        if (auto* f = dynamic_cast<RiZoda1_FishBase*>(fishRef.get()))
            if (engine::SceneObject* b = f->m_pFishBodyInfo.get()) b->setActive(true);
    });
    after(this, 4.0f, [this, effRef, camObj, fishRef, fishLayer] { PlayPortalEnd(effRef, camObj, fishRef, fishLayer); });
}

void RiZoda1_EffectManager::PlayPortalEnd(engine::Ref<engine::SceneObject> effect, engine::Ref<engine::SceneObject> camera,
                                          engine::Ref<engine::Component> fish, int32_t fishLayer) {
    if (engine::SceneObject* eff = effect.get()) god_lamp_portal::Close(eff);
    // The 0.8 s lets the closing started above play before the effect is destroyed. The fish's
    // layer is restored in the same step, so the fish stays on the portal's layer for as long as
    // the copied camera is there to draw it.
    after(this, 0.8f, [effect, camera, fish, fishLayer] {
        if (engine::SceneObject* c = camera.get()) engine::destroy(c);
        if (engine::SceneObject* e = effect.get()) engine::destroy(e);
        if (auto* f = dynamic_cast<RiZoda1_FishBase*>(fish.get()))
            if (engine::SceneObject* b = f->m_pFishBodyInfo.get()) RiZoda1_Tools::SetLayer(b->transform(), fishLayer);
    });
}

// ---- shakes and debug drawing ----

void RiZoda1_EffectManager::ShakeCamera() {
    if (CameraShake* s = cameraShake.get()) s->Shake();
}

void RiZoda1_EffectManager::ShakeCameraNew(int32_t numberOfShakes, engine::Vector3 shakeAmount,
                                           engine::Vector3 rotationAmount, float distance, float speed, float decay,
                                           float guiShakeModifier, bool multiplyByTimeScale) {
    if (CameraShake* s = cameraShake.get())
        s->Shake({numberOfShakes, shakeAmount, rotationAmount, distance, speed, decay, guiShakeModifier,
                  multiplyByTimeScale});
}

void RiZoda1_EffectManager::DrawCollision(bool draw) {
    if (!drawLines) {
        engine::Camera* main = cameraAt("cameras/FishMainCamera");
        if (!main) {
            logs()->LogError("RiZoda1_EffectManager.DrawCollision: no main camera");
            return;
        }
        // Added on first use and then kept. It has to sit on the main camera's object, because the
        // drawing code takes its camera from there.
        drawLines = main->sceneObject()->add<RiZoda1_DrawLines>();
    }
    drawLines->ShowCollision(draw);
}

// ---- services ----

engine::SceneObject* RiZoda1_EffectManager::GenObject(const std::string& path, engine::Transform* tsParent) {
    engine::AssetPtr asset = RiZoda1_AssetLoader::sharedInst()->Load(path);
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    if (!tmpl) return nullptr;
    engine::SceneObject* go = engine::instantiateTemplate(*tmpl, tsParent);
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    // Whatever placement the prefab was saved with is discarded, so callers start from the
    // parent's origin at normal size and set their own position afterwards.
    t->setLocalPosition({});
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale({1, 1, 1});
    return go;
}

engine::Vector3 RiZoda1_EffectManager::fishPos2EffectPos(engine::Vector3 fishPos) const {
    engine::Camera* eff = effectCamera.get();
    if (!eff) return fishPos;
    RiZoda1_GameContain* c = RiZoda1_GameContain::Instance();
    // The point goes through the screen: the fish camera projects it and the effect camera turns
    // that pixel back into its own world, so an effect appears over the fish although the two
    // cameras differ. Without a fish camera the effect camera does both steps.
    engine::Camera* fishCam = c ? c->m_fishCamera.get() : nullptr;
    engine::Vector3 screen = (fishCam ? fishCam : eff)->worldToScreenPoint(fishPos);
    // Drops the depth measured from the fish camera, which means nothing to the effect camera.
    screen.z = 0;
    return eff->screenToWorldPoint(screen);
}
