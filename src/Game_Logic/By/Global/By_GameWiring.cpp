// The game's composition root: the hooks its table reads beyond those its
// parts set while they live.
#include <functional>
#include <memory>
#include <string>

#include "Game_Logic/By/Data/By_DataHooks.h"
#include "Game_Logic/By/Game/Effects/PresentationBindings.h"
#include "Game_Logic/By/Game/FishLogic/Collision/By_CollisionOperator.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_NetContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_ShotContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishShotContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_SupportContain.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "engine/ui/RectTransform.h"  // the panel's scroll view needs the whole rect transform
#include "Game_Logic/By/Lobby/By_Test.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/Video/VideoGameHooks.h"

namespace {

// The game's asset root: its scenes, data and clips live under it.
constexpr const char* kGamePath = "by";

void useTableParts() {
    auto& s = By_GameContain::s_services;
    s.makeGunContain = [](By_GameContain& c) {
        return std::make_unique<By_GunContain>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    s.makeShotContain = [](By_GameContain& c) {
        return std::make_unique<By_ShotContain>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    s.makeNetContain = [](By_GameContain& c) {
        return std::make_unique<By_NetContain>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    s.makeFishShotContain = [](By_GameContain& c) {
        return std::make_unique<By_FishShotContain>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    s.makeSupportContain = [](By_GameContain& c) {
        return std::make_unique<By_SupportContain>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    // Without it no shot ever meets a fish.
    s.makeCollisionOperator = [](By_GameContain& c) { return By_CollisionOperator::MakeFor(c); };
}

// The shared clip player and panel open this game's assets, play its sounds
// and stand on its UI camera.
void useVideoHooks() {
    using V = VideoGameHooks;
    V::gamePath = [] { return std::string(kGamePath); };
    V::load = [](const std::string& path) { return By_AssetLoader::Load(path); };
    V::loadAsync = [](const std::string& path, std::function<void(engine::AssetPtr)> done) {
        By_AssetLoader::LoadAsync(path, std::move(done));
    };
    // The game's effects play once; their length is not known here.
    V::playEffect = [](const std::string& path, bool loop) {
        By_SoundPlayer::PlaySound(path, loop);
        return 0.0f;
    };
    // One effect source: stopping the clip's sound stops what plays on it.
    V::stopEffect = [](const std::string&) {
        By_SoundPlayer* player = By_SoundPlayer::_self.get();
        if (player && player->soundSrc) player->soundSrc->stop();
    };
    V::gameRunning = [] {
        const By_GameContain* c = By_GameContain::Instance();
        return c && c->m_bStart;
    };
    V::getGameObject = [](const std::string& key) -> engine::SceneObject* {
        By_GameContain* c = By_GameContain::Instance();
        return c ? c->GetGameObject(key) : nullptr;
    };
    V::attachToUiCamera = [](engine::SceneObject* panel) {
        UIHelperForLua::setCanvasMode(panel, By_GlobalData::uiCamera.get());
        UIHelperForLua::setCanvasScaler(panel, 1, 1);
    };
    // This game's tables hold no timeline clips: a panel that listens hears nothing.
    V::addTimelineVideoListener = [](std::function<void(int32_t)>) { return -1; };
    V::removeTimelineVideoListener = [](int) {};
}

// The debug panel freezes living fish of the running table, each known by its body.
// The panel exists in debug builds only.
void useDebugPanelHooks() {
#ifndef NDEBUG
    By_Test::livingFish = [] {
        std::vector<By_Test::LiveFish> out;
        const By_GameContain* table = By_GameContain::Instance();
        const std::vector<By_FishBase*>* fishes = table ? table->GetFishs() : nullptr;
        if (!fishes) return out;
        for (By_FishBase* fish : *fishes) {
            if (!fish || !fish->m_pFishBodyInfo) continue;
            out.push_back({engine::Ref<engine::Object>(fish->m_pFishBodyInfo.get()), [fish](int32_t delay, int32_t status) {
                               fish->m_iDeadDelay = delay;
                               fish->m_fishStatus = By_FishBase::FishStatus(status);
                           }});
        }
        return out;
    };
#endif
}

}  // namespace

void By_GlobalData::InstallGameHooks() {
    useDebugPanelHooks();
    By_DataHooks::Install();
    useTableParts();
    installByPresentationHooks();
    useVideoHooks();
}
