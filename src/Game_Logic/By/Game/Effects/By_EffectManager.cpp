/*
 * Turns requests from the table logic into visible effects, sending each to a script hook, to a
 * native helper object or to a banner built here. Most families follow one path: a flag such as
 * luaCoinDrop lets the hook be tried, and the helper runs if the hook does not answer true.
 * Overloads that take a server seat look up the player node and forward to the overloads that take
 * a node. Delayed coin drops and win tips wait in two queues that move only when Ut50Millic is
 * called. Instance() has to succeed before any of this works, since onCreate finds the cameras,
 * loads the script and finishes the parts.
 */
#include "Game_Logic/By/Game/Effects/By_EffectManager.h"

#include <algorithm>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/Effects/By_CoinDrop.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_BackGroundContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "Game_Logic/FishShared/FishEffectParts.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "Game_Logic/Utils/BannerCanvasFit.h"
#include "Game_Logic/Utils/CameraShake.h"
#include "Game_Logic/Utils/GodLampPortal.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/Bind.h"
#include "engine/lua/Callback.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// Gives null when the seat has no node or the node is not a By_PlayerNode, so callers must either
// pass the null on or test for it.
std::shared_ptr<By_PlayerNode> seatOf(int32_t serverSeat) {
    return std::dynamic_pointer_cast<By_PlayerNode>(
        By_FishMainLogic::sharedInst()->getPlayerNodeByServerIndex(serverSeat));
}

// Scripts are given a seat number instead of a node pointer; a missing player becomes an empty
// Value, which keeps the hook's argument positions unchanged.
engine::Value seatValue(By_PlayerNode* node) {
    return node ? engine::Value(static_cast<int32_t>(node->cTableNumExtra)) : engine::Value();
}

// Null covers both cases, an absent object and an object without a camera component, so one test
// at the caller is enough.
engine::Camera* cameraAt(const char* path) {
    engine::SceneObject* o = engine::SceneObject::find(path);
    return o ? o->get<engine::Camera>() : nullptr;
}

}  // namespace

// Builds every helper except lighting, which is a component and can only be added once the scene
// object exists, in onCreate. The helpers made here can therefore be used without a null test,
// while lighting needs one.
By_EffectManager::By_EffectManager()
    : coinDrop(std::make_unique<By_CoinDrop>()),
      propDrop(std::make_unique<By_PropDrop>()),
      throughGunDrop(std::make_unique<By_ThroughGunDrop>()),
      bomb(std::make_unique<By_Bomb>()),
      speaker(std::make_unique<By_Speaker>()),
      locker(std::make_unique<By_Locker>()) {}

// Nothing is taken from the source: the new object gets its own helpers, default flags and empty
// queues, because the unique_ptr members cannot be copied.
By_EffectManager::By_EffectManager(const By_EffectManager& o) : By_EffectManager() { (void)o; }

By_EffectManager::~By_EffectManager() = default;

// Builds the manager on first use and afterwards returns the same one. If the template cannot be
// loaded or instantiated, _self stays empty, so the caller gets null and the next call tries
// again.
By_EffectManager* By_EffectManager::Instance() {
    if (_self) return _self.get();
    auto tmpl = By_AssetLoader::LoadAs<engine::Template>(kTemplate);
    engine::SceneObject* canvas = tmpl ? engine::instantiateTemplate(*tmpl) : nullptr;
    if (!canvas) {
        logs().LogError("By_EffectManager: no effect canvas " + std::string(kTemplate));
        return nullptr;
    }
    canvas->setName("UIEffect");
    _self = canvas->add<By_EffectManager>();
    return _self.get();
}

// Destroys the whole effect canvas, not just this component. Clearing _self lets a later
// Instance() build a new canvas instead of returning the destroyed one.
void By_EffectManager::Close() {
    if (_self) engine::destroy(_self->sceneObject());
    _self = nullptr;
}

void By_EffectManager::onCreate() {
    engine::Transform* cam = transform()->find("Camera");
    effectCamera = cam ? cam->sceneObject()->get<engine::Camera>() : nullptr;
    if (effectCamera && Bs_AgentConf::isWinAgent()) UIHelper::ProcessLeftCamera(effectCamera.get(), true);
    if (engine::Camera* main = cameraAt("cameras/FishMainCamera")) {
        // An existing shake component is reused, so the main camera does not end up with two of
        // them.
        cameraShake = main->sceneObject()->get<CameraShake>();
        if (!cameraShake) cameraShake = main->sceneObject()->add<CameraShake>();
        for (const char* p : {"cameras/FishGunCamera", "cameras/FishThreeCamera"})
            if (engine::Camera* c = cameraAt(p)) cameraShake->cameras.emplace_back(c);
    }
    engine::lua::LuaHost* host = By_GlobalData::gameSvr;
    // The script has to run before its table is fetched, and both come before the Awake hook
    // below. With no host, luaTable stays empty and each LuaProcess call returns false, which
    // leaves the native paths in charge.
    if (host) {
        host->runScript(kScript, false);
        luaTable = host->table(kTable);
    }
    LuaProcess("Awake", transform());
    bigFishAtlas = By_AssetLoader::LoadAs<engine::SpriteAtlas>(kAtlas);
    if (!bigFishAtlas) logs().LogError("fishwin_type_atlas not found!!!");
    By_EffectManager* const self = this;
    // Runs after the camera lookup and the Awake hook, so effectCamera and the atlas have already
    // been set, if they were found, when the parts are initialised.
    fish_effects::InitParts(*this, self);
    lighting = sceneObject()->add<By_Lighting>();
    lighting->Init(this);
}

// Keeps one CachedFunction per hook name in m_dicLuaFunc, so repeated requests reuse the entry.
// Without a script host it returns null before touching the map, so no entry is made that would
// lack a host.
engine::lua::FunctionRef By_EffectManager::hook(const std::string& funcName) {
    engine::lua::LuaHost* host = By_GlobalData::gameSvr;
    if (!host) return nullptr;
    auto& fn = m_dicLuaFunc[funcName];
    if (!fn) fn = std::make_unique<engine::lua::CachedFunction>(*host, kTable, funcName);
    return fn->resolve();
}

// The local transform is reset after parenting, so offsets saved in the template have no effect
// and the object sits exactly at its parent's origin. Returns null when the template fails to load
// or instantiate; callers must check.
engine::SceneObject* By_EffectManager::GenObject(const std::string& path, engine::Transform* tsParent) {
    auto tmpl = By_AssetLoader::LoadAs<engine::Template>(path);
    engine::SceneObject* o = tmpl ? engine::instantiateTemplate(*tmpl, tsParent) : nullptr;
    if (!o) return nullptr;
    o->transform()->setLocalPosition({});
    o->transform()->setLocalRotation(engine::Quaternion::identity());
    o->transform()->setLocalScale({1, 1, 1});
    return o;
}

// Maps a point seen by the fish camera to the point that the effect camera shows at the same place
// on screen. The screen depth is zeroed because it was measured from the other camera. If either
// camera is missing, the input comes back unchanged.
engine::Vector3 By_EffectManager::fishPos2EffectPos(engine::Vector3 fishPos) const {
    By_GameContain* game = By_GameContain::Instance();
    engine::Camera* fishCam = game ? game->m_fishCamera.get() : nullptr;
    if (!fishCam || !effectCamera) return fishPos;
    engine::Vector3 screen = fishCam->worldToScreenPoint(fishPos);
    screen.z = 0;
    return effectCamera->screenToWorldPoint(screen);
}

// ---- hooked requests ----

void By_EffectManager::ShowDropCoin(const By_FishDeadInfo& deadInfo) {
    // The flag is tested first, so a family that is not handed over never reaches the script. With
    // the flag set, a hook that is missing, fails or returns false still falls through to the
    // native drop.
    if (luaCoinDrop && LuaProcess("ShowDropCoin", deadInfo)) return;
    coinDrop->ShowDropCoin(deadInfo);
}

void By_EffectManager::ShowBakkaGold(int32_t type, engine::Vector3 origin, engine::Vector3 target, By_PlayerNode* node,
                                     int64_t userGet, std::function<void(By_CoinDrop::BakkaGold*)> callBack) {
    // The script gets the whole gold (its numbers are 64-bit) and the arrival
    // callback to call when its own burst lands; it does nothing once the
    // player has gone.
    engine::lua::Callback<void(By_CoinDrop::BakkaGold*)> arrival(callBack);
    arrival.tieTo(node);
    if (luaCoinDrop && LuaProcess("ShowCoinEff", type, origin, target, seatValue(node), userGet, arrival)) return;
    // Moving is fine here because arrival was built from callBack as an lvalue and left it intact
    // for the native path.
    coinDrop->ShowBakkaGold(type, origin, target, node, userGet, std::move(callBack));
}

void By_EffectManager::ShowGoldNum(int64_t num, int32_t playerPos, engine::Vector3 vPos) {
    if (luaCoinDrop && LuaProcess("ShowGoldNum", num, playerPos, vPos)) return;
    coinDrop->ShowNum(num, playerPos, vPos);
}

void By_EffectManager::ShowUnlockAward(int64_t goldNum, By_PlayerNode* node, engine::Vector3 srcPos) {
    if (luaCoinDrop && LuaProcess("ShowUnlockAward", goldNum, seatValue(node), srcPos)) return;
    coinDrop->ShowUnlockAward(goldNum, node, srcPos);
}

void By_EffectManager::AddDropProp(By_PlayerNode* pNode, By_FishBase* dropFish, const By_DeadFishExtraInfoDef& dropInfo) {
    if (luaPropDrop && LuaProcess("AddDropProp", seatValue(pNode), dropFish, dropInfo)) return;
    propDrop->AddDropProp(pNode, dropFish, dropInfo);
}

void By_EffectManager::AddFlyProp(By_PlayerNode* pNode, engine::Vector3 dropPos, int32_t propId, int32_t propNum) {
    if (luaPropDrop && LuaProcess("AddFlyProp", seatValue(pNode), dropPos, propId, propNum)) return;
    propDrop->AddFlyProp(pNode, dropPos, propId, propNum);
}

void By_EffectManager::ShowExplosion(engine::Vector3 vPos) {
    if (luaBomb && LuaProcess("ShowExplosion", vPos)) return;
    bomb->ShowExplosion(vPos);
}

void By_EffectManager::ShowSpeak(By_FishBase* speakFish, const std::string& szSpeak) {
    if (luaSpeak && LuaProcess("ShowSpeak", speakFish, szSpeak)) return;
    speaker->ShowSpeak(speakFish, szSpeak);
}

void By_EffectManager::RemoveSpeak(By_FishBase* speakFish) {
    if (luaSpeak && LuaProcess("RemoveSpeak", speakFish)) return;
    speaker->RemoveSpeak(speakFish);
}

// The local shared_ptr keeps the node alive during the forwarded call. An unknown seat is still
// forwarded, with a null player, and the last two arguments change places on the way.
void By_EffectManager::ShowLock(int32_t seat, int32_t gunIndex, By_FishBase* fish) {
    std::shared_ptr<By_PlayerNode> node = seatOf(seat);
    ShowLock(node.get(), fish, gunIndex);
}

void By_EffectManager::ShowLock(By_PlayerNode* playerNode, By_FishBase* lockedFish, int32_t gunPos) {
    if (luaLock && LuaProcess("ShowLock", seatValue(playerNode), lockedFish, gunPos)) return;
    logs().Log("show lock show lock show lock " + std::to_string(gunPos));
    locker->ShowLock(playerNode, lockedFish, gunPos);
}

void By_EffectManager::ShowLighting(const std::vector<engine::Vector3>& vPos) {
    if (luaLighting && LuaProcess("ShowLighting", vPos)) return;
    // The component exists only after onCreate has run, hence the test that the other families do
    // without.
    if (lighting) lighting->ShowLighting(vPos);
}

void By_EffectManager::ClearLighting() {
    if (luaLighting && LuaProcess("ClearLighting")) return;
    if (lighting) lighting->ClearLighting();
}

// Here the flag alone decides: the hook's answer is ignored and there is no native fallback. Only
// lock marks and coin effects are cleared; the other families are left as they are.
void By_EffectManager::RemoveEffect(By_PlayerNode* pNode) {
    if (luaLock)
        LuaProcess("RemoveLockEffect", seatValue(pNode));
    else
        locker->RemoveEffect(pNode);
    if (luaCoinDrop)
        LuaProcess("RemoveCoinEffect", seatValue(pNode));
    else
        coinDrop->RemoveEffect(pNode);
}

void By_EffectManager::NotifyFishOutBoard(By_FishBase* fish) {
    if (!fish) return;
    // The god-lamp count is lowered before any script handling, so it stays right whichever side
    // owns the lock marks.
    if (fish->iGodLamp == 1)
        if (By_GameContain* game = By_GameContain::Instance(); game && game->m_fishContain)
            game->m_fishContain->AddGodLampNum(-1);
    // With only luaSpeak set, the script is told and the native locker still runs below, because
    // it still owns the lock marks.
    if (luaLock || luaSpeak) LuaProcess("NotifyFishOutBoard", fish);
    if (luaLock) return;
    locker->NotifyFishOutBoard(fish);
}

// The delay counts Ut50Millic calls, not seconds. A delay of 3 is queued and fires on the third
// tick that processes the queue, while 0 or less shows at once. Fish type 29 is dropped before
// either path. With luaCoinDrop set, the script takes the death entirely, whatever its hook
// returns.
void By_EffectManager::OnFishDead(const By_FishDeadInfo& deadInfo, int32_t delay) {
    if (deadInfo.fish && deadInfo.fish->m_iFishType == 29) return;
    if (delay >= 1) {
        listDelayDead.push_back({deadInfo, static_cast<float>(delay)});
        return;
    }
    if (luaCoinDrop) {
        LuaProcess("OnFishDead", deadInfo);
        return;
    }
    coinDrop->ShowDropCoin(deadInfo);
}

void By_EffectManager::Ut50Millic() {
    // A hook that returns true takes over the whole tick, so neither queue below advances and
    // queued effects keep waiting.
    if (LuaProcess("Ut50Millic")) return;
    if (luaLock || luaSpeak) LuaProcess("Ut50Millic");
    if (!luaLock) locker->LockUt();
    if (!luaSpeak) speaker->SpeakUt();
    for (auto it = listDelayDead.begin(); it != listDelayDead.end();) {
        it->delay -= 1;
        if (it->delay > 0) {
            ++it;
            continue;
        }
        // The record is copied out because erase destroys the queue entry. Passing delay 0 then
        // skips the queuing branch, so the same death is not put back.
        const By_FishDeadInfo info = it->deadInfo;
        it = listDelayDead.erase(it);
        OnFishDead(info, 0);
    }
    // A tip with iDelay 0 or 1 fires the first time it is reached, since the count is lowered
    // before the test. The loop returns straight after the erase because the iterator is no longer
    // valid; at most one tip is shown per tick.
    for (auto it = m_lstDelayExtraWinTips.begin(); it != m_lstDelayExtraWinTips.end(); ++it) {
        if (--it->iDelay > 0) continue;
        const DelayExtraWinTips tip = *it;
        m_lstDelayExtraWinTips.erase(it);
        coinDrop->ShowSpecialFishExtraWinTips(tip.iUserPos, tip.iFishType, tip.iExtraWin);
        return;
    }
}

void By_EffectManager::RemoveEffect(int32_t seat) {
    // Unlike the other seat overloads, this one stops at an unknown seat, so there is no clearing
    // request for a null player.
    if (std::shared_ptr<By_PlayerNode> node = seatOf(seat)) RemoveEffect(node.get());
}

void By_EffectManager::ShowUnlockAward(engine::Vector3 pos, int64_t gold, int32_t seat) {
    std::shared_ptr<By_PlayerNode> node = seatOf(seat);
    ShowUnlockAward(gold, node.get(), pos);
}

void By_EffectManager::AddDropProp(int32_t seat, By_FishBase* fish, const By_DeadFishExtraInfoDef& drops) {
    std::shared_ptr<By_PlayerNode> node = seatOf(seat);
    AddDropProp(node.get(), fish, drops);
}

void By_EffectManager::AddDropThroughGun(int32_t seat, By_FishBase* fish) {
    std::shared_ptr<By_PlayerNode> node = seatOf(seat);
    AddDropThroughGun(node.get(), fish);
}

// ---- plain requests ----

void By_EffectManager::ShowNormalDropCoin(int64_t iPrize, int32_t iPos, engine::Vector3 vStartPos) {
    // This request and the single-gold and dial ones below go straight to the native helper;
    // luaCoinDrop is not consulted, so they stay native even when the script owns the coin family.
    coinDrop->ShowNormalDropCoin(iPrize, iPos, vStartPos);
}
void By_EffectManager::ShowSingleBakkaGold(engine::Vector3 origin, engine::Vector3 target, By_PlayerNode* node,
                                           int64_t userGet, engine::SceneObject* go, int32_t sortingOrder,
                                           std::function<void(engine::Transform*, engine::Value)> callBackOne,
                                           std::function<void(engine::Value)> callBackAll) {
    coinDrop->ShowSingleBakkaGold(origin, target, node, userGet, go, sortingOrder, std::move(callBackOne),
                                  std::move(callBackAll));
}
void By_EffectManager::ShowDial(By_PlayerNode* pNode, int32_t iFishType, int64_t iTotalWin) {
    coinDrop->ShowDial(pNode, iFishType, iTotalWin);
}
void By_EffectManager::ShowBonusFishDial(int32_t iUserPos, int32_t iFishType, int32_t iPrizeType, int64_t iTotalWin) {
    coinDrop->ShowBonusFishDial(iUserPos, iFishType, iPrizeType, iTotalWin);
}
void By_EffectManager::ShowSpecialFishExtraWinTips(int32_t iUserPos, int32_t iFishType, int64_t iExtraWin,
                                                   int32_t iDelay) {
    // Only queues the tip, even for a delay of 0; Ut50Millic shows it later.
    m_lstDelayExtraWinTips.push_back({iUserPos, iFishType, iExtraWin, iDelay});
}
void By_EffectManager::AddDropThroughGun(By_PlayerNode* pNode, By_FishBase* dropFish) {
    throughGunDrop->AddDropThroughGun(pNode, dropFish, "crossgun");
}

void By_EffectManager::ShakeCamera() {
    if (cameraShake) cameraShake->Shake();
}

// The same view the debug button turns on: one By_DrawLines on the main camera.
void By_EffectManager::DrawCollision(bool draw) { By_GameUI::DrawCollision(draw); }

// Only type 27 has a native banner. Types 55, 91, 92 and 93 do nothing but call their hooks, so
// without a script they show nothing, and other types are ignored.
void By_EffectManager::ShowFuncFishCome(int64_t fishGold, int32_t fishType) {
    switch (fishType) {
        case 27: ShowElectricCome(); break;
        case 55: ShowByPolarBearCome(); break;
        case 91: ShowBonusFishCome(); break;
        case 92: ShowByBigFlameCome(); break;
        case 93: ShowByWhaleCome(); break;
        default: (void)fishGold; break;
    }
}

// Type 90 has its own banner without a gold figure; every other type goes to the normal banner,
// which shows the fish picture and its gold. Both try their hook without testing a family flag.
void By_EffectManager::ShowBossCome(int64_t fishGold, int32_t fishType) {
    if (fishType == 90)
        ShowWheelFishCome();
    else
        ShowNormalBossCome(fishGold, fishType);
}

// The sound and music play even if the banner could not be created. The banner is fitted before it
// gets its AutoDestroy, which ends it after the given life, so callers keep no handle to it.
void By_EffectManager::comeBanner(const std::string& asset, float life, const std::string& sound, bool bossMusic) {
    engine::SceneObject* banner =
        GenObject(asset, By_GlobalData::uiParent ? By_GlobalData::uiParent->transform() : nullptr);
    if (banner) {
        ShowEffectObject(banner);
        banner->add<AutoDestroy>()->fLife = life;
    }
    By_SoundPlayer::PlaySound(sound, false);
    if (bossMusic) By_SoundPlayer::PlayBGM("bg/sounds@bgm_20", true);
}

void By_EffectManager::ShowElectricCome() {
    if (LuaProcess("ShowElectricCome")) return;
    comeBanner("by/game/effect/boss_come/by_flashfish_come_ui", 2.5f, "fish/sounds@boss_come", true);
}

void By_EffectManager::ShowWheelFishCome() {
    if (LuaProcess("ShowWheelFishCome")) return;
    comeBanner("by/game/effect/boss_come/by_wheelfish_come_ui", 2.5f, "fish/sounds@boss_come", true);
}

void By_EffectManager::ShowNormalBossCome(int64_t fishGold, int32_t fishType) {
    if (LuaProcess("ShowNormalBossCome", fishGold, fishType)) return;
    engine::SceneObject* banner = GenObject("by/game/effect/boss_come/by_boss_ui_zhhk",
                                            By_GlobalData::uiParent ? By_GlobalData::uiParent->transform() : nullptr);
    if (banner) {
        // The atlas sprite is looked up by the fish type written in decimal, so type 93 asks for
        // "93". If the atlas did not load, the picture from the template stays. A gold value of
        // 500 reads "x500".
        if (engine::Transform* f = banner->transform()->find("root/fish"))
            if (auto* img = f->sceneObject()->get<engine::Image>(); img && bigFishAtlas)
                img->setSprite(bigFishAtlas->getSprite(std::to_string(fishType)));
        if (engine::Transform* t = banner->transform()->find("root/info text/info"))
            if (auto* l = t->sceneObject()->get<engine::Label>()) l->setText("x" + std::to_string(fishGold));
        ShowEffectObject(banner);
        banner->add<AutoDestroy>()->fLife = 2.5f;
    }
    By_SoundPlayer::PlaySound("fish/sounds@boss_come", false);
    By_SoundPlayer::PlayBGM("bg/sounds@bgm_20", true);
}

void By_EffectManager::ShowWaveCome() {
    comeBanner("by/game/effect/wave_come/by_incoming_ui", 2, "bg/sounds@rest", false);
}

void By_EffectManager::ShowEffectObject(engine::SceneObject* effectObject) {
    banner_canvas::Fit(effectObject, By_GlobalData::uiCamera.get());
}

// ---- the god-lamp portal ----

bool By_EffectManager::stillHasBody(const By_FishBase* fish, const engine::SceneObject* body) {
    // The body has to match as well as the fish: if the fish has since been given another body,
    // the late portal steps must not touch it.
    if (!fish || !body) return false;
    By_GameContain* game = By_GameContain::Instance();
    if (!game || !game->m_fishContain) return false;
    const auto& live = game->m_fishContain->m_lisFishs;
    // Compared by address first: a fish that left may have been freed with its table.
    if (std::find(live.begin(), live.end(), fish) == live.end()) return false;
    return fish->m_pFishBodyInfo.get() == body;
}

// Hides the fish body, opens a portal at a point ahead on its track, and shows the body again
// while the portal is open. Portal, body and a copied camera share one layer. Each part may be
// missing, and the remaining steps still run.
void By_EffectManager::ShowGodLamp(By_FishBase* fish) {
    if (!fish) return;
    if (!portalParent) portalParent = engine::SceneObject::create("Portal");
    // Looked up once and kept; while no background camera is found, each call tries again and the
    // portal opens without its own camera.
    if (!chuansongCameraClone)
        if (By_GameContain* game = By_GameContain::Instance())
            if (auto* bg = dynamic_cast<By_BackGroundContain*>(game->m_bgContain.get()))
                chuansongCameraClone = bg->fiveCamera;
    // The index moves before it is used, so the first portal gets layer 24, then 25, 26, 21 and 24
    // again. Up to four overlapping portals therefore have separate layers; a fifth shares one.
    chuansongLayerIndex = (chuansongLayerIndex + 1) % static_cast<int32_t>(chuansongLayer.size());
    const int32_t layer = chuansongLayer[static_cast<size_t>(chuansongLayerIndex)];
    engine::Ref<engine::SceneObject> camCopy;
    if (chuansongCameraClone) {
        camCopy = engine::instantiate(*chuansongCameraClone->sceneObject());
        // The mask has a single bit, so this copy draws only its own portal and fish. For layer 24
        // that is 1u << 24.
        if (auto* c = camCopy->get<engine::Camera>()) c->cullingMask = 1u << layer;
        camCopy->transform()->setRotation(chuansongCameraClone->transform()->rotation());
        camCopy->transform()->setPosition(chuansongCameraClone->transform()->position());
    }
    engine::Ref<engine::SceneObject> portal = GenObject(kPortal, nullptr);
    engine::Ref<engine::SceneObject> body = fish->m_pFishBodyInfo;
    int32_t oldLayer = 0;
    // The old layer must be read before SetLayer overwrites it, as the last tween step puts it
    // back.
    if (body) {
        body->setActive(false);
        oldLayer = body->layer();
        By_Tools::SetLayer(body->transform(), layer);
    }
    if (portal) By_Tools::SetLayer(portal->transform(), layer);
    if (body && portal) {
        const engine::Vector3 ahead = fish->getChuansongNext40FrameTrack();
        const float height =
            By_GlobalData::bUseControlDepth ? fish->GetDiffDepth() + fish->m_fFishDepth : fish->m_fFishDepth;
        // The body is moved for a moment so the engine can turn the track point into a world
        // position through its parent, then goes back to the local origin. The track's y becomes
        // local z: a point of x 100, y 50 with height 5 gives {100, 5, 50}.
        body->transform()->setLocalPosition({ahead.x, height, ahead.y});
        const engine::Vector3 world = body->transform()->position();
        body->transform()->setLocalPosition({});
        std::shared_ptr<By_PlayerNode> self = By_TableItem::SelfNode();
        // Without an own node the view counts as near, as for seat values below 2.
        const bool near = !self || self->cTableNumExtra < 2;
        const bool goingAhead = ahead.z >= 190 && ahead.y <= 360;
        float yaw = goingAhead ? 330.0f : 210.0f;
        // For the other seats the portal is mirrored in x and the two yaws change places. With
        // ahead.z 200 and ahead.y 300, a near view uses 330 and a far one 210; with ahead.z 100 it
        // is 210 and 330.
        if (!near) {
            portal->transform()->setLocalScale({-1, 1, 1});
            yaw = goingAhead ? 210.0f : 330.0f;
        }
        portal->transform()->setPosition(world);
        portal->transform()->setLocalEulerAngles({0, yaw, -6});
    }
    if (portal) {
        const float s = By_FishProfiles::GetFishChuansong_Scale(fish->m_iFishType);
        logs().LogError("rem: scale maybe show odd");
        portal->setActive(true);
        god_lamp_portal::Open(portal.get(), s);
    }
    // Both steps are counted from the start: the body shows again at 1.5 s,
    // the portal closes at 4 s and goes 0.8 s later.
    auto seq = engine::Tweens::sequence();
    seq->appendInterval(1.5f);
    // The fish is held as a plain pointer and may be gone by now, so stillHasBody must succeed
    // before the body is shown.
    seq->appendCallback([fish, body] {
        if (stillHasBody(fish, body.get())) body->setActive(true);
    });
    seq->appendInterval(2.5f);
    seq->appendCallback([portal] {
        if (portal) god_lamp_portal::Close(portal.get());
    });
    seq->appendInterval(0.8f);
    // The camera copy and portal are removed whatever became of the fish, otherwise they would
    // stay in the scene. The body keeps the portal layer until this point and gets its old one
    // back only if the fish still owns it.
    seq->appendCallback([camCopy, portal, fish, body, oldLayer] {
        if (camCopy) engine::destroy(camCopy.get());
        if (portal) engine::destroy(portal.get());
        if (stillHasBody(fish, body.get())) By_Tools::SetLayer(body->transform(), oldLayer);
    });
}

engine::Task By_EffectManager::PreInitEff() {
    // When the script accepts the preparation, the native preload is skipped; otherwise the task
    // finishes only after the coin helper has finished its own.
    if (luaCoinDrop && LuaProcess("PreInitEff")) co_return;
    co_await coinDrop->PreInitEff();
}
