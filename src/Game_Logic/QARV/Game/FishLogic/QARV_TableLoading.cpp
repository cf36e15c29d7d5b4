/*
 * Runs a table's loading as one coroutine spread over many frames, and its tear-down as one
 * synchronous pass. Start makes the container, adds this component to the container's object and
 * launches Loading, which works through sound banks, spawning data, fish, shots, nets, cameras and
 * managers in sequence, reporting progress up to 100. Pieces from elsewhere are reached through
 * the shared s_steps, so those slots must be filled before Start. The completion callback fires
 * once the stages before it are done. Close goes through s_current to Clear, which stops the
 * coroutine before releasing what it built.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"

#include <exception>
#include <sstream>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineupUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatchUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGateUtil.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_NetContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/AddScreenMask.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocator.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/assets/Asset.h"
#include "engine/audio/EventAudio.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

QARV_TableLoading::Steps QARV_TableLoading::s_steps;

namespace {

LogManager& logs() { return *LogManager::getInst(); }
void progress(int32_t n) { QARV_LuaCall::showLoadingProgress(n, 100); }

// Gives nullopt when the asset is not there or is not a text asset; otherwise the bytes are copied
// out, so the result does not depend on the asset staying loaded.
std::optional<std::vector<uint8_t>> assetBytes(const std::string& path) {
    auto* text = dynamic_cast<engine::TextAsset*>(AssetCache::Instance()->GetAssetSync(path).get());
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->bytes().begin(), text->bytes().end());
}

engine::Camera* cameraAt(const std::string& path) {
    engine::SceneObject* obj = engine::SceneObject::find(path);
    return obj ? obj->get<engine::Camera>() : nullptr;
}

// Strips spaces and tabs at both ends, so " Fish\t" becomes "Fish"; a string of nothing else
// becomes empty, which the bank loop skips.
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

}  // namespace

QARV_GameContain* QARV_TableLoading::Start(QARV_FishMainLogic* mainLogic, QARV_FishUdpLogic* udpLogic,
                                           std::function<void()> done) {
    QARV_GameContain* contain = QARV_GameContain::create(mainLogic, udpLogic);
    auto* loading = contain->sceneObject()->add<QARV_TableLoading>();
    loading->m_container = contain;
    // Set before the loading begins, so that Close can already find and stop a table that is only
    // partly loaded.
    s_current = engine::Ref<QARV_TableLoading>(loading);
    loading->Initialize(std::move(done));
    return contain;
}

// Slots that are already set keep their function, so a caller can install its own loader first and
// call this afterwards. Loader and predicate are filled separately: whoever replaces one must make
// sure the other still matches it, or Loading waits on the wrong data.
void QARV_TableLoading::UseSpawningData() {
    Steps& s = s_steps;
    if (!s.loadTracks) s.loadTracks = [] { QARV_FishTrackUtil::LoadAllTrackData(); };
    if (!s.tracksLoaded)
        s.tracksLoaded = [] { return QARV_FishTrackUtil::g_bLoadTrackOk || QARV_FishTrackUtil::IsAlreadyLoaded(); };
    if (!s.loadScripts) s.loadScripts = [] { QARV_FishScriptUtil::LoadAllScriptData(); };
    if (!s.scriptsLoaded)
        s.scriptsLoaded = [] { return QARV_FishScriptUtil::g_bLoadScriptOk || QARV_FishScriptUtil::IsAlreadyLoaded(); };
    if (!s.loadRandSwatches) s.loadRandSwatches = [](int32_t room) { QARV_FishRandSwatchUtil::LoadAllRandSwatchData(room); };
    if (!s.randSwatchesLoaded) s.randSwatchesLoaded = [] { return QARV_FishRandSwatchUtil::g_bLoadRandSwatchOk; };
    if (!s.loadTollGates) s.loadTollGates = [] { QARV_FishTollGateUtil::LoadAllTollGateData(); };
    if (!s.tollGatesLoaded) s.tollGatesLoaded = [] { return QARV_FishTollGateUtil::g_bLoadTollGateOk; };
    if (!s.loadLineups) s.loadLineups = [](int32_t room) { QARV_FishLineupUtil::LoadAllFishLieupData(room); };
    if (!s.lineupsLoaded) s.lineupsLoaded = [] { return QARV_FishLineupUtil::g_bLoadLieupOk; };
}

// Without a loading component there is nothing to call Clear on, so the container's own Close
// takes over.
void QARV_TableLoading::Close() {
    if (QARV_TableLoading* t = s_current.get()) t->Clear();
    else QARV_GameContain::Close();
}

void QARV_TableLoading::Initialize(std::function<void()> callBack) {
    _initCallBack = std::move(callBack);
    startTask(Loading());
}

int32_t QARV_TableLoading::BankProgress(int32_t index, int32_t count) {
    if (count <= 0) return 0;
    // With 4 banks, index 0 gives 3.75 and so 4, index 1 gives 7.5 and so 8 (halves go to the even
    // number), and index 3 gives the full 15. The first product is taken in double, so the
    // division does not truncate.
    return int32_t(engine::roundHalfEven(double(index + 1) / double(count) * 15.0));
}

// True means the bank was already loaded or its bytes were found; a bank whose bytes the audio
// engine rejects is logged and still answers true. The master loop relies on this: it turns to the
// engine's own bank only when the folder has no such asset.
bool QARV_TableLoading::LoadBank(const std::string& name, bool warnMissing) {
    engine::EventAudio& audio = engine::EventAudio::shared();
    if (audio.isBankLoaded(name)) return true;
    const std::string path = kBankFolder + name;
    auto bytes = s_steps.loadBytes ? s_steps.loadBytes(path) : assetBytes(path);
    if (!bytes) {
        if (warnMissing) logs().LogWarning("sound bank missing: " + path);
        return false;
    }
    try {
        audio.loadBankMemory(*bytes, false);
    } catch (const std::exception& e) {
        // The exception is caught here so that one bad bank does not end the whole loading
        // coroutine.
        logs().LogError("sound bank " + name + " failed: " + e.what());
    }
    return true;
}

engine::Task QARV_TableLoading::LoadSoundBanks() {
    SoundManager::SyncFmodTimelineVolume();
    // The master banks come with the game's others; one the audio engine
    // was handed beforehand stands in where the game's folder has none.
    for (const char* master : {"Master.strings", "Master"}) {
        if (LoadBank(master, false)) continue;
        try {
            engine::EventAudio::shared().loadBank(master, false);
        } catch (const std::exception& e) {
            logs().LogError(std::string("sound bank ") + master + " failed: " + e.what() + " (nor in " +
                            kBankFolder + master + ")");
        }
    }
    co_await engine::nextFrame();
    auto list = s_steps.loadText ? s_steps.loadText(kBankListPath) : Bs_Tools::getTxtAsset(kBankListPath);
    if (!list) {
        // Ends just this sub-task; Loading resumes after its co_await and carries on without the
        // listed banks.
        logs().LogError(std::string("sound bank list missing: ") + kBankListPath);
        co_return;
    }
    std::vector<std::string> entries;
    std::string cur;
    for (char c : *list) {
        // Both line-end characters split, so "\r\n" produces an empty piece between them, which is
        // dropped. The list therefore reads the same with either line-ending style.
        if (c == '\r' || c == '\n') {
            if (!cur.empty()) entries.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last line may have no line break after it and would be lost without this.
    if (!cur.empty()) entries.push_back(cur);
    int32_t loaded = 0;
    const int32_t count = int32_t(entries.size());
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = trim(entries[size_t(i)]);
        if (name.empty()) continue;
        logs().Log("sound bank: " + name);
        LoadBank(name);
        // Counts the names tried, whether or not the bank loaded, and yields a frame after each
        // full batch. Progress uses the list index i instead, so blank entries that were skipped
        // still move the bar on.
        if (++loaded % QARV_GlobalData::SOUND_BANKS_PER_FRAME == 0) {
            progress(BankProgress(i, count));
            co_await engine::nextFrame();
        }
    }
}

engine::Task QARV_TableLoading::Loading() {
    const Steps& s = s_steps;
    // Tests the predicate before waiting, so data that is already loaded costs no extra frame, and
    // an empty predicate counts as loaded. There is no time limit: a predicate that stays false
    // holds the loading here until Clear stops the task.
    auto waitFor = [](const std::function<bool()>& loaded) -> engine::Task {
        while (loaded && !loaded()) co_await engine::nextFrame();
    };
    trace("banks");
    co_await LoadSoundBanks();
    progress(15);
    if (Bs_AgentConf::isWinAgent())
        for (const std::string& path : QARV_GlobalData::values.WIN_AGENT_CAMERA_PATHS)
            if (engine::Camera* cam = cameraAt(path)) {
                UIHelper::ProcessLeftCamera(cam, true);
                UIHelper::RefreshURPCamera(cam);
            }
    m_gunCamera = cameraAt(QARV_GlobalData::NODE_FISH_GUN_CAMERA);
    if (s.initGunPos) s.initGunPos();
    progress(18);
    trace("tracks");
    if (s.loadTracks) s.loadTracks();
    co_await waitFor(s.tracksLoaded);
    progress(21);
    trace("scripts");
    if (s.loadScripts) s.loadScripts();
    co_await waitFor(s.scriptsLoaded);
    progress(24);
    // Read once, so the swatches and the line-ups are loaded for the same room even if the
    // selection changes during the waits between them.
    const int32_t room = QARV_GlobalData::selectedRoomType;
    trace("swatches");
    if (s.loadRandSwatches) s.loadRandSwatches(room);
    co_await waitFor(s.randSwatchesLoaded);
    progress(27);
    trace("tollgates");
    if (s.loadTollGates) s.loadTollGates();
    co_await waitFor(s.tollGatesLoaded);
    progress(30);
    trace("lineups");
    if (s.loadLineups) s.loadLineups(room);
    co_await waitFor(s.lineupsLoaded);
    progress(33);
    // The short pauses hand control back to the engine between heavy stages, so frames can run
    // while the table loads.
    co_await engine::seconds(0.05f);
    trace("fish");
    if (s.initFishContain) s.initFishContain();
    if (s.fishAnimStartUp) co_await s.fishAnimStartUp();
    progress(56);
    co_await engine::seconds(0.05f);
    // Runs after the fish container's init and the animation start-up; keep these three steps in
    // this order when adding to the stage.
    if (s.fishContainStartUp) co_await s.fishContainStartUp();
    progress(80);
    co_await engine::seconds(0.05f);
    trace("perform");
    co_await PreloadPerformFish();
    progress(82);
    co_await engine::seconds(0.05f);
    trace("shots");
    if (m_container && m_container->m_shotContain) m_container->m_shotContain->Init();
    progress(85);
    if (m_container && m_container->m_netContain) m_container->m_netContain->Init();
    if (s.effectPreInit) co_await s.effectPreInit();
    progress(90);
    trace("cameras");
    // The cameras must be found before the managers are made: this is where the container receives
    // its fish camera, and makeManagers is handed that container.
    FindCameras();
    trace("managers");
    m_managerFactory = engine::SceneObject::create(QARV_GlobalData::GO_MANAGER_FACTORY);
    if (s.makeManagers) s.makeManagers(m_managerFactory.get(), m_container);
    MakeSeatEffects();
    trace("login");
    // Set before the callback, so code that the callback runs already sees the table as loaded.
    m_bLoaded = true;
    if (_initCallBack) _initCallBack();
    progress(100);
    // The loading cameras stay on for two more seconds after completion. If the table is cleared
    // in that time the task is stopped, and the line that turns them off does not run.
    co_await engine::seconds(2.0f);
    trace("cameras off");
    Bs_LoadUi::DisableLoadingCameras();
}

engine::Task QARV_TableLoading::PreloadPerformFish() {
    for (int32_t id : QARV_GlobalData::values.PRELOAD_PERFORM_FISH_IDS) {
        if (s_steps.fishPath && m_container) {
            const std::string path = s_steps.fishPath(id);
            // The body is fetched and handed straight back; the point is the fetch itself, so that
            // the cost is paid during loading. A path that yields no object is skipped.
            if (engine::SceneObject* go = m_container->GetGameObject(path)) m_container->ReturnGameObject(path, go, true);
        }
        // Waits a frame per id, even when nothing was fetched, so the bodies are not all made in
        // one frame.
        co_await engine::nextFrame();
    }
}

void QARV_TableLoading::FindCameras() {
    m_fishMainCamera = cameraAt(QARV_GlobalData::NODE_MAIN_CAMERA);
    // These three keep a camera they already hold, while the main, UI and screenshot cameras are
    // looked up anew on each call.
    if (!m_topCamera) m_topCamera = cameraAt(QARV_GlobalData::NODE_FISH_THREE_TOP);
    if (!m_middleCamera) m_middleCamera = cameraAt(QARV_GlobalData::NODE_FISH_THREE_MIDDLE);
    if (!m_bottomCamera) m_bottomCamera = cameraAt(QARV_GlobalData::NODE_FISH_THREE_BOTTOM);
    if (m_container && !m_container->m_pAddScreenMask)
        if (engine::Camera* top = m_topCamera.get())
            m_container->m_pAddScreenMask = top->sceneObject()->get<Common::Util::AddScreenMask>();
    // Must follow the middle camera's lookup and precede the hand-over to the container, or the
    // container would get an empty camera.
    m_fishCamera = m_middleCamera;
    // The table's shots, guns and fish look through the container's.
    if (m_container) m_container->m_fishCamera = m_fishCamera;
    // Registration goes through ServiceLocator::Current and is skipped when that is empty, so the
    // locator is initialised first.
    Framework::Service::ServiceLocator::Initialize();
    RegisterService();
    m_uiCamera = cameraAt(QARV_GlobalData::NODE_UI_CAMERA);
    m_uiEffectCamera = cameraAt(QARV_GlobalData::NODE_UI_EFFECT_CAMERA);
    m_ScreenshotCamera = cameraAt("uiroot/camera_screenshot");
    // The screenshot camera's object is left inactive after loading; whoever wants to use it has
    // to activate it.
    if (engine::Camera* shot = m_ScreenshotCamera.get()) shot->sceneObject()->setActive(false);
}

void QARV_TableLoading::MakeSeatEffects() {
    // Leftovers of an earlier call go first, so calling this again does not pile up a second set
    // of lasers and coin-backs.
    if (engine::SceneObject* old = m_laserRoot.get()) engine::destroy(old);
    DropCoinBacks();
    // Without an effect object both the laser root and the coin-backs are created with no parent.
    engine::SceneObject* parent = s_steps.effectObject ? s_steps.effectObject() : nullptr;
    engine::Transform* under = parent ? parent->transform() : nullptr;
    m_laserRoot = engine::SceneObject::create(QARV_GlobalData::GO_LASER_BEAM_ROOT, under);
    for (int32_t i = 0; i < 4; ++i) {
        // Names end in the index, 0 to 3, which is also the array slot and the number passed to
        // the hook; the three have to stay in step.
        auto* laser = engine::SceneObject::create(QARV_GlobalData::GO_LASER_BEAM_EFFECT + std::to_string(i),
                                                  m_laserRoot->transform());
        if (s_steps.addLaserBeam) s_steps.addLaserBeam(laser, i);
        m_laserBeamEffects[size_t(i)] = laser;
        // Created beside the laser root rather than below it, so destroying the root does not
        // remove the coin-backs; DropCoinBacks has to do that.
        auto* coin = engine::SceneObject::create(QARV_GlobalData::GO_COIN_BACK_EFFECT + std::to_string(i), under);
        if (s_steps.addCoinBack) s_steps.addCoinBack(coin, i);
        m_coinBackEffects[size_t(i)] = coin;
    }
}

// The coin-backs sit under the effect object, which outlives the table: each
// table takes its own four with it.
void QARV_TableLoading::DropCoinBacks() {
    for (auto& coin : m_coinBackEffects)
        if (engine::SceneObject* o = coin.get()) engine::destroy(o);
    // Emptying the slots makes a second call harmless, which matters because both MakeSeatEffects
    // and Clear call this.
    m_coinBackEffects.fill(nullptr);
}

void QARV_TableLoading::RegisterService() {
    if (auto& locator = Framework::Service::ServiceLocator::Current)
        locator->RegisterWithReflectionCache(Framework::Service::RegisterInScene::GAME_SCENE);
}

// Undoes RegisterService and must name the same scene scope, or the table's services would stay
// registered after it is gone.
void QARV_TableLoading::UnregisterService() {
    if (auto& locator = Framework::Service::ServiceLocator::Current)
        locator->UnRegisterWithReflectionCache(Framework::Service::RegisterInScene::GAME_SCENE);
}

// The order matters: the coroutine stops first, the container is emptied before the managers are
// dropped, and this component's own object is destroyed last. The steps in between tolerate pieces
// that were never made, so a table that is closed halfway through loading takes the same path.
void QARV_TableLoading::Clear() {
    // A loading still running must not log in a table that is going away.
    stopAllTasks();
    _initCallBack = nullptr;
    trace("fish");
    if (s_steps.dropCameraLayers) s_steps.dropCameraLayers();
    if (m_container) m_container->Clear();  // fish, shot and gun containers with the frame's queues
    trace("managers");
    if (s_steps.dropManagers) s_steps.dropManagers();
    trace("timers");
    if (QARV_TimerManager* timers = QARV_TimerManager::s_ist.get()) timers->CancelAllEvent();
    trace("services");
    UnregisterService();
    trace("cameras on");
    // Reverses the last step of Loading, so the loading screen can be seen again once the table is
    // gone.
    Bs_LoadUi::EnableLoadingCameras();
    trace("lasers");
    if (engine::SceneObject* root = m_laserRoot.get()) engine::destroy(root);
    m_laserRoot = nullptr;
    m_laserBeamEffects.fill(nullptr);
    DropCoinBacks();
    trace("sound");
    SoundManager::UnmuteAllGroups();
    if (s_steps.forceStopBossMusic) s_steps.forceStopBossMusic();
    trace("destroy");
    if (engine::SceneObject* mf = m_managerFactory.get()) engine::destroy(mf);
    // Withdrawn before the destroy, so a Close that follows no longer reaches this table; the
    // comparison leaves a newer table's entry alone.
    if (s_current.get() == this) s_current = nullptr;
    // Takes the container's object along, since this component was added to it in Start; no member
    // may be touched after this.
    engine::destroy(sceneObject());
}

// Covers the object being destroyed without Clear, for example from outside; after Clear the
// comparison fails and nothing happens.
void QARV_TableLoading::onDestroy() {
    if (s_current.get() == this) s_current = nullptr;
}
