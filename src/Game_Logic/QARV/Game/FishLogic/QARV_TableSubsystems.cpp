// The table's pieces that live outside the loading, plugged into its steps.
#include "Game_Logic/QARV/Game/Effects/QARV_CoinBack.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LaserBeamEffect.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LockManager.h"
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraLayerManager.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/PriorityQueueManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "engine/core/SceneObject.h"

namespace {

// Looked up afresh on each call, so the answer follows the game container of the moment. Null when
// there is no container, or when it holds some other implementation of the fish interface, because
// the dynamic_cast then fails.
QARV_FishContain* fishContain() {
    QARV_GameContain* c = QARV_GameContain::Instance();
    return c ? dynamic_cast<QARV_FishContain*>(c->m_fishContain.get()) : nullptr;
}

// Stands in for a missing subsystem's start-up, so that a step still hands back a task and its
// caller needs no null test.
engine::Task nothing() { co_return; }

QARV_TableLoading* loading() { return QARV_TableLoading::Current(); }

// Finds a component on the loading's manager factory. No current loading, no factory and no such
// component all give null, so callers test just the result.
template <class T>
T* onFactory() {
    QARV_TableLoading* l = loading();
    engine::SceneObject* f = l ? l->m_managerFactory.get() : nullptr;
    return f ? f->get<T>() : nullptr;
}

}  // namespace

// Fills the service slots and the loading's steps, but only those still empty: a function
// installed earlier wins, and a second call changes nothing. The functions capture nothing and
// look their objects up when they run, so this may be called before the table exists.
void QARV_TableLoading::UseTableSubsystems() {
    auto& game = QARV_GameContain::s_services;
    if (!game.makeFishContain)
        game.makeFishContain = [](QARV_GameContain& c) -> std::unique_ptr<IQARV_FishContain> {
            return std::make_unique<QARV_FishContain>(c.fishMainLogic, c.fishUdpLogic, &c);
        };
    if (!game.makeGunContain)
        game.makeGunContain = [](QARV_GameContain& c) -> std::unique_ptr<IQARV_GunContain> {
            // The gun container takes the concrete main logic, while the game container holds it
            // by interface. If another implementation sits behind that interface, the cast passes
            // null on.
            return std::make_unique<QARV_GunContain>(dynamic_cast<QARV_FishMainLogic*>(c.fishMainLogic),
                                                     c.fishUdpLogic, &c);
        };
    if (!game.makeTollGate)
        game.makeTollGate = [](QARV_GameContain& c) -> std::unique_ptr<IQARV_FishTollGate> {
            return std::make_unique<QARV_FishTollGate>(c.fishMainLogic, c.fishUdpLogic, &c);
        };
    if (!game.makeBgContain)
        game.makeBgContain = [](QARV_GameContain& c) -> std::unique_ptr<IQARV_BackGroundContain> {
            return std::make_unique<QARV_BackGroundContain>(dynamic_cast<QARV_FishMainLogic*>(c.fishMainLogic),
                                                            c.fishUdpLogic, &c);
        };
    if (!game.effectManager)
        game.effectManager = []() -> IQARV_EffectManager* {
            // HasInstance is asked first, so that a query made while there is no manager answers
            // null without going through Instance.
            return QARV_EffectManager::HasInstance() ? QARV_EffectManager::Instance() : nullptr;
        };
    // Bodies of fish, shots and nets come through the game's own loader.
    if (!game.loadAsset)
        game.loadAsset = [](const std::string& key) { return QARV_AssetLoader::sharedInst()->Load(key); };
    if (!game.forceStopBossMusic) game.forceStopBossMusic = [] { QARV_SoundPlayerNew::ForceStopBossMusic(true); };

    Steps& s = s_steps;
    if (!s.initGunPos)
        s.initGunPos = [] {
            QARV_GameContain* c = QARV_GameContain::Instance();
            auto* guns = c ? dynamic_cast<QARV_GunContain*>(c->m_gunContain.get()) : nullptr;
            QARV_TableLoading* l = loading();
            // Without a loading the gun camera goes in as null and the positions are still set up;
            // without a gun container of this type the step does nothing.
            if (guns) guns->InitGunPos(QARV_GlobalData::values.uiCamera.get(), l ? l->m_gunCamera.get() : nullptr);
        };
    if (!s.initFishContain)
        s.initFishContain = [] {
            if (QARV_FishContain* f = fishContain()) f->Init();
        };
    if (!s.fishAnimStartUp)
        s.fishAnimStartUp = []() -> engine::Task {
            // The animation manager is a static member of the fish container, so this step needs
            // no container instance, unlike the fish container's own start-up below.
            QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get();
            return m ? m->StartInit() : nothing();
        };
    if (!s.fishContainStartUp)
        s.fishContainStartUp = []() -> engine::Task {
            QARV_FishContain* f = fishContain();
            return f ? f->StartInit() : nothing();
        };
    if (!s.effectPreInit)
        s.effectPreInit = []() -> engine::Task {
            // Goes straight to Instance, without the HasInstance test of the effectManager and
            // effectObject slots; a null answer still falls back to the empty task.
            QARV_EffectManager* m = QARV_EffectManager::Instance();
            return m ? m->PreInitEffTask() : nothing();
        };
    if (!s.effectObject)
        s.effectObject = []() -> engine::SceneObject* {
            return QARV_EffectManager::HasInstance() ? QARV_EffectManager::Instance()->sceneObject() : nullptr;
        };
    if (!s.fishPath) s.fishPath = [](int32_t type) { return QARV_FishBase::GetFishPath(type); };
    if (!s.makeManagers)
        s.makeManagers = [](engine::SceneObject* factory, QARV_GameContain* c) {
            // Both queues are emptied as soon as they are added, so the table starts without
            // leftover entries. dropManagers later finds these same components through onFactory,
            // so they have to sit on the loading's factory object.
            factory->add<PerformQueueManager>()->ClearQueue();
            auto* priority = factory->add<PriorityQueueManager>();
            priority->SetEventWaitTime(2.5f);
            priority->ClearQueue();
            // The lock manager is added only when there is a container to bind it to, one reason
            // why dropManagers tests each component for null.
            if (c) factory->add<QARV_LockManager>()->Init(c);
        };
    if (!s.addLaserBeam)
        s.addLaserBeam = [](engine::SceneObject* obj, int32_t index) {
            auto* beam = obj->add<QARV_LaserBeamEffect>();
            beam->Init(index);
            // The beam is added and initialised for whatever index comes in, but recorded only for
            // 0 to 3, the slots of the array. A beam with index 4 would run without the container
            // knowing it.
            if (QARV_GameContain* c = QARV_GameContain::Instance())
                if (index >= 0 && index < 4) c->m_laserBeamEffects[static_cast<size_t>(index)] = beam;
        };
    if (!s.addCoinBack)
        s.addCoinBack = [](engine::SceneObject* obj, int32_t index) {
            if (!obj) return;
            // An existing component is used again, so running the step twice on one object does
            // not stack a second one.
            auto* back = obj->get<QARV_CoinBack>();
            if (!back) back = obj->add<QARV_CoinBack>();
            QARV_GameContain* c = QARV_GameContain::Instance();
            // Leaves after the component is in place: with no container or an index outside 0 to 3
            // the object keeps its component, and only the bookkeeping is skipped.
            if (!c || index < 0 || index >= 4) return;
            // The scripts may have replaced the array.
            if (c->m_coinBackEffects.size() != 4) c->m_coinBackEffects = engine::Array<engine::Ref<QARV_CoinBack>>(4);
            c->m_coinBackEffects[size_t(index)] = back;
        };
    if (!s.dropCameraLayers)
        s.dropCameraLayers = [] {
            // Only the camera layers go; the fish container itself stays.
            if (QARV_FishContain* f = fishContain()) f->fishCameraLayerManager.reset();
        };
    if (!s.dropManagers)
        s.dropManagers = [] {
            // Empties the managers but leaves the components on the factory. It works through the
            // current loading, so it has to run while that still exists; afterwards onFactory
            // gives null and nothing is cleared.
            if (auto* q = onFactory<PerformQueueManager>()) q->ClearQueue();
            if (auto* q = onFactory<PriorityQueueManager>()) q->ClearQueue();
            if (auto* m = onFactory<QARV_LockManager>()) m->Clear();
        };
    // Filled apart from the service slot of the same name, since either one may have been set
    // earlier on its own.
    if (!s.forceStopBossMusic) s.forceStopBossMusic = [] { QARV_SoundPlayerNew::ForceStopBossMusic(true); };
}
