/*
 * Drives the FmodSoundManager singleton end to end against a headless audio system: volumes and
 * mute, per-folder music white lists, loading and unloading bank folders, and the hooks through
 * which the hall reaches it. The fixture points the built-in resources at test content and writes
 * the volume prefs before a test first calls getInst, because the manager takes its volumes when
 * it is made. Time moves only when a test steps the host, so a load started with StartLoadFmodAll
 * advances frame by frame and can be checked between its steps. The manager outlives a single
 * call, so the fixture's destructor releases it and removes the prefs to keep tests apart.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/Utils/Sound/FmodSoundManager.h"
#include "Game_Logic/Utils/UtilsHooks.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "SoundFixture.h"
#include "engine/audio/headless/HeadlessAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"

namespace {

using soundtest::Level;
using Strings = std::vector<std::string>;
using Logic::Sound::EBankGroup;

// Folder paths in their normalised form: forward slashes and one slash at the end. The manager's
// log lines print this form, so expected texts can be compared with it even where a test passes
// another spelling of the folder.
constexpr const char* kFish = "fishgame/sounds/fmod/";
constexpr const char* kSlot = "slotgame/sounds/fmod/";
constexpr const char* kPlain = "plaingame/sounds/fmod/";

class FmodSoundManagerTest : public soundtest::SoundTest {
protected:
    // Both prefs must be in place before getInst runs for the first time in a test; 0.8 for music
    // and 0.5 for effects are the starting values that later expectations build on.
    FmodSoundManagerTest() {
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/fixtures/sound");
        engine::appPrefs().setFloat("sound_volume", 0.8f);
        engine::appPrefs().setFloat("sound_volume_effect", 0.5f);
    }
    // The release comes first, while the fixture's audio system still exists, because releasing
    // the manager also unloads the folders it holds.
    ~FmodSoundManagerTest() override {
        FmodSoundManager::ReleaseInstance();
        engine::appPrefs().deleteKey("sound_volume");
        engine::appPrefs().deleteKey("sound_volume_effect");
    }
    // Makes the manager if there is none, so a test that checks for its absence must not call this
    // first. The name does not hide the namespace: before :: the lookup skips functions.
    QMXR::SoundEngine& engine() { return *FmodSoundManager::getInst()->SoundEngine(); }
    // Loads a folder to its end; whether onComplete ran.
    bool loadAll(const std::string& folder, int frames = 8) {
        bool done = false;
        FmodSoundManager::getInst()->StartLoadFmodAll(folder, [&done] { done = true; });
        host.stepFrames(frames, 0.1);
        return done;
    }
};

TEST_F(FmodSoundManagerTest, OneSceneSurvivingInstanceMadeFromTheHallVolumes) {
    FmodSoundManager* m = FmodSoundManager::getInst();
    EXPECT_EQ(FmodSoundManager::getInst(), m);
    EXPECT_TRUE(FmodSoundManager::CheckInstance());
    EXPECT_EQ(m->sceneObject()->name(), "[FmodSoundManager]");
    EXPECT_FLOAT_EQ(m->MUSIC_VOLUME(), 0.8f);
    EXPECT_FLOAT_EQ(m->EFFECT_VOLUME(), 0.5f);
    EXPECT_FLOAT_EQ(engine().globalBgmVolume(), 0.8f);
    EXPECT_FLOAT_EQ(engine().globalSfxVolume(), 0.5f);
    EXPECT_EQ(log.count(Level::Info, "[FmodSoundManager] Engine initialized OK, effectVolume=0.5, musicVolume=0.8 multiplier=1"), 1);

    FmodSoundManager::ReleaseInstance();
    EXPECT_FALSE(FmodSoundManager::CheckInstance());
    // The hall's own sound state is reset before the pref changes, so that the next instance
    // starts from the new 0.25 and not from the 0.8 held so far.
    SoundManager::reset();
    engine::appPrefs().setFloat("sound_volume", 0.25f);
    EXPECT_NE(FmodSoundManager::getInst(), nullptr);
    EXPECT_FLOAT_EQ(FmodSoundManager::getInst()->MUSIC_VOLUME(), 0.25f);
}

// The hall's start-up fills the sound hooks once; they reach the engine only while it lives.
TEST_F(FmodSoundManagerTest, TheHallsSoundHooksFollowTheLiveEngine) {
    HallServices::reset();
    // The hooks are static and may have been filled earlier in the same process; clearing them
    // shows that installUtilsHooks is what fills them.
    SoundManager::fmodCheckInstance = nullptr;
    SoundManager::fmodSyncFromSoundManager = nullptr;
    installUtilsHooks();
    for (bool filled : {static_cast<bool>(SoundManager::fmodCheckInstance),
                        static_cast<bool>(SoundManager::fmodSyncFromSoundManager),
                        static_cast<bool>(HallServices::soundEngineExists),
                        static_cast<bool>(HallServices::soundEngineSetMute),
                        static_cast<bool>(HallServices::unloadSoundBanks)})
        EXPECT_TRUE(filled);
    EXPECT_FALSE(HallServices::soundEngineExists());
    EXPECT_FALSE(SoundManager::fmodCheckInstance());
    HallServices::soundEngineSetMute(true);  // no engine: nothing to do, nothing made
    HallServices::unloadSoundBanks(kPlain);
    EXPECT_FALSE(FmodSoundManager::CheckInstance());

    FmodSoundManager* m = FmodSoundManager::getInst();
    EXPECT_TRUE(HallServices::soundEngineExists());
    HallServices::soundEngineSetMute(true);
    // Mute is kept as a multiplier of 0 beside the volumes, so the volumes themselves survive it.
    EXPECT_EQ(m->volumeMultiplier(), 0.0f);
    // Unmuting has to come before the volume change below: with the multiplier still at 0 the
    // engine would receive 0.3 x 0 = 0 instead of 0.3.
    HallServices::soundEngineSetMute(false);
    SoundManager::setVolume(0.3f);  // the hall's setter syncs through the hook
    EXPECT_FLOAT_EQ(engine().globalBgmVolume(), 0.3f);
    EXPECT_TRUE(loadAll(kPlain));
    HallServices::unloadSoundBanks(kPlain);
    EXPECT_EQ(log.count(Level::Info, "[FmodSoundManager] UnloadFmodAll complete: plaingame/sounds/fmod/"), 1);

    FmodSoundManager::ReleaseInstance();
    EXPECT_FALSE(HallServices::soundEngineExists());
    // A fresh instance is needed here, since the one above has just been released; this one goes
    // away through its scene object instead of ReleaseInstance, and the existence checks must
    // notice that as well.
    FmodSoundManager::getInst();
    engine::destroyNow(FmodSoundManager::getInst()->sceneObject());  // destroyed from outside
    EXPECT_FALSE(FmodSoundManager::CheckInstance());
    EXPECT_FALSE(SoundManager::fmodCheckInstance());
    // Drops the static hooks again so that they do not reach into the tests that follow.
    HallServices::reset();
}

TEST_F(FmodSoundManagerTest, MuteMultipliesTheHallVolumesAndSyncKeepsTheMute) {
    FmodSoundManager* m = FmodSoundManager::getInst();
    // The engine gets volume x multiplier, here 0.8 x 0 and 0.5 x 0, while the manager goes on
    // holding 0.8 and 0.5. That is why SetMute(false) can restore them without being told the
    // values.
    m->SetMute(true);
    EXPECT_EQ(engine().globalBgmVolume(), 0.0f);
    EXPECT_EQ(engine().globalSfxVolume(), 0.0f);
    m->setMUSIC_VOLUME(0.8f);  // the value it holds: nothing is sent
    EXPECT_EQ(engine().globalBgmVolume(), 0.0f);
    m->SetMute(false);
    EXPECT_FLOAT_EQ(engine().globalBgmVolume(), 0.8f);
    EXPECT_FLOAT_EQ(engine().globalSfxVolume(), 0.5f);

    m->SetMute(true);
    // A change from the hall during a mute is stored but stays inaudible: EFFECT_VOLUME becomes
    // 0.9 while the engine receives 0.9 x 0. Unmuting then brings 0.9, not the 0.5 from before the
    // mute.
    SoundManager::setVolumeEffect(0.9f);
    EXPECT_FLOAT_EQ(m->EFFECT_VOLUME(), 0.9f);
    EXPECT_EQ(engine().globalSfxVolume(), 0.0f);
    m->SetMute(false);
    EXPECT_FLOAT_EQ(engine().globalSfxVolume(), 0.9f);
    m->setEFFECT_VOLUME(0.4f);
    EXPECT_FLOAT_EQ(engine().globalSfxVolume(), 0.4f);
}

// What is heard: the music's voice through the mixer controls, silent while muted.
TEST_F(FmodSoundManagerTest, TheTemporaryMuteSilencesThePlayingVoices) {
    auto device = std::make_shared<engine::HeadlessAudioBackend>();
    engine::setAudioBackend(device);
    // Set up ahead of the first ASSERT, because a failing ASSERT returns from the test at once and
    // the device would otherwise stay installed for later tests.
    auto restore = engine::scopeGuard([] { engine::setAudioBackend(nullptr); });
    FmodSoundManager* m = FmodSoundManager::getInst();
    ASSERT_TRUE(loadAll(kFish));
    m->InitVCA("vca:/bgm", "vca:/sound eff");
    m->PlayFmodMusic("bgm_lobby", 1, false);
    // Gives the fade-in time to finish, so that 0.8 is the settled volume and not a point on the
    // ramp.
    host.stepFrames(7, 0.1);
    auto heard = [&] {
        // Stays at -1 when no voice plays the lobby music, which keeps a missing voice apart from
        // one that is present at volume 0.
        float v = -1;
        for (const auto& [id, voice] : device->voices())
            if (voice.start.sound == "event:/bgm/lobby") v = voice.mix.volume;
        return v;
    };
    EXPECT_FLOAT_EQ(heard(), 0.8f);
    m->SetMute(true);
    host.step(0.1);
    EXPECT_EQ(heard(), 0.0f);
    m->SetMute(false);
    host.step(0.1);
    EXPECT_FLOAT_EQ(heard(), 0.8f);
}

TEST_F(FmodSoundManagerTest, WhiteListsPerFolder) {
    FmodSoundManager* m = FmodSoundManager::getInst();
    // Commas, semicolons and line breaks all separate names; surrounding blanks are trimmed, and
    // empty entries and repeats are dropped. The seven or so pieces of this text therefore shrink
    // to A, B and C.
    m->SetBgmWhiteListCsvForPath(kFish, " A, B;\r\n C ,,A;B\n");
    EXPECT_EQ(engine().bgmNameWhiteList(), (Strings{"A", "B", "C"}));
    m->SetBgmWhiteListCsvForPath(kFish, "A,B");
    // The engine has one white list, the union over the folders: {A, B} from fish and {B, C} from
    // slot give A, B, C. Sorting before the comparison keeps the test independent of the order in
    // which folders are merged.
    m->SetBgmWhiteListCsvForPath("slotgame\\sounds\\fmod", "B;C");
    Strings all = engine().bgmNameWhiteList();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (Strings{"A", "B", "C"}));
    // B stays because the slot folder lists it too; A goes with the fish folder.
    m->ClearBgmWhiteListForPath(kFish);
    all = engine().bgmNameWhiteList();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (Strings{"B", "C"}));
    // This spelling has to find the entry stored above under backslashes and without a final
    // slash; otherwise B and C would remain.
    m->SetBgmWhiteListCsvForPath(kSlot, "  \r\n ");  // blank clears
    EXPECT_TRUE(engine().bgmNameWhiteList().empty());
    m->SetBgmWhiteListCsvForPath("   ", "X");  // no folder: nothing
    EXPECT_TRUE(engine().bgmNameWhiteList().empty());
}

TEST_F(FmodSoundManagerTest, ClearingAFolderListStopsItsCachedMusic) {
    FmodSoundManager* m = FmodSoundManager::getInst();
    ASSERT_TRUE(loadAll(kFish));
    m->SetBgmWhiteListCsvForPath(kFish, "bgm_lobby");
    m->PlayFmodMusic("bgm_lobby", 1, false);
    host.stepFrames(6, 0.1);
    const engine::EventInstance lobby = m->GetCurrentFmodBgmInstance().m_eventInstance;
    // Being white-listed, the lobby music is faded out and parked in a paused state instead of
    // being released, so its handle is still valid below.
    m->PlayFmodMusic("bgm_fight", 1, false);
    host.stepFrames(6, 0.1);
    ASSERT_TRUE(lobby.isValid());
    EXPECT_TRUE(lobby.paused());
    // With its name gone from the merged list the parked instance has no reason to be kept, and
    // the engine stops it.
    m->ClearBgmWhiteListForPath(kFish);
    EXPECT_FALSE(lobby.isValid());
}

TEST_F(FmodSoundManagerTest, LoadingAFolderTakesOneBankPerFrame) {
    FmodSoundManager* m = FmodSoundManager::getInst();
    bool done = false;
    // Doubled and backward slashes and the missing final slash are normalised, as the log lines
    // and the lookup by kFish below show.
    m->StartLoadFmodAll("fishgame//sounds\\fmod", [&done] { done = true; });
    // The master banks in the calling frame.
    EXPECT_TRUE(audio().isBankLoaded("Master.strings"));
    EXPECT_TRUE(audio().isBankLoaded("Master"));
    EXPECT_FALSE(audio().isBankLoaded("Music"));
    host.step(0.1);
    EXPECT_TRUE(audio().isBankLoaded("Music"));
    EXPECT_FALSE(audio().isBankLoaded("Sfx"));
    host.step(0.1);
    EXPECT_TRUE(audio().isBankLoaded("Sfx"));
    // The bank without data uses up a frame of its own and leaves a warning, but the load goes on;
    // completion follows in the next frame.
    host.step(0.1);
    EXPECT_EQ(log.count(Level::Warning, "[FmodSoundManager] Bank TextAsset not found in AB: fishgame/sounds/fmod/bytes/MissingData"), 1);
    EXPECT_FALSE(done);
    host.step(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(log.count(Level::Info, "[FmodSoundManager] LoadFmodAllAsync complete: fishgame/sounds/fmod/"), 1);
    EXPECT_EQ(m->loadedBanks(kFish), (Strings{"Master.strings", "Master", "Music", "Sfx"}));

    const auto* h = m->SoundEngine()->bankManagement().hierarchy(kFish);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->IsNodeTreeLoaded("Music"));
    EXPECT_TRUE(h->IsNodeTreeLoaded("Sfx"));
    EXPECT_FALSE(h->IsNodeTreeLoaded("MissingData"));
    EXPECT_TRUE(m->IsSoundExist("hit"));
    EXPECT_FLOAT_EQ(m->GetSoundLength("hit"), 0.8f);
    EXPECT_EQ(audio().loadCount("Music"), 1);  // the check does not load it again
}

TEST_F(FmodSoundManagerTest, AFolderWithoutBankListStillLoadsTheMasterBanksAndCompletes) {
    EXPECT_TRUE(loadAll(kPlain, 2));
    EXPECT_EQ(log.count(Level::Error, "[FmodSoundManager] Bank config not found in AB: plaingame/sounds/fmod/fmod_banks_config"), 1);
    EXPECT_EQ(FmodSoundManager::getInst()->loadedBanks(kPlain), (Strings{"Master.strings", "Master"}));
    EXPECT_EQ(log.count(Level::Info, "LoadFmodAllAsync complete: plaingame/sounds/fmod/"), 1);
}

TEST_F(FmodSoundManagerTest, LoadedBanksAreNotLoadedAgainAndUnloadingKeepsTheMastersAndSharedBanks) {
    FmodSoundManager* m = FmodSoundManager::getInst();
    ASSERT_TRUE(loadAll(kFish));
    ASSERT_TRUE(loadAll(kSlot));
    EXPECT_EQ(log.count(Level::Info, "[FmodSoundManager] Bank already loaded, skip: Sfx"), 1);
    // The log count matches parts of a line, so this text also matches the line for
    // Master.strings: two skips from one repeated load.
    EXPECT_EQ(log.count(Level::Info, "[FmodSoundManager] Bank already loaded, skip: Master"), 2);
    EXPECT_EQ(audio().loadCount("Sfx"), 1);
    EXPECT_EQ(audio().loadCount("Master"), 1);
    EXPECT_EQ(m->loadedBanks(kSlot), (Strings{"Master.strings", "Master", "Sfx", "Slot"}));
    EXPECT_TRUE(m->IsSoundExist("slot_spin"));

    // A blank folder is ignored rather than taken to mean every folder.
    m->UnloadFmodAll(" ");
    EXPECT_TRUE(audio().isBankLoaded("Slot"));
    // Music is started so that the unload has something to stop before it takes banks away.
    m->PlayFmodMusic("bgm_lobby", 1, false);
    m->UnloadFmodAll("slotgame/sounds/fmod");
    EXPECT_FALSE(m->GetCurrentFmodBgmInstance().IsValid());  // all sound stopped first
    EXPECT_FALSE(audio().isBankLoaded("Slot"));
    EXPECT_TRUE(audio().isBankLoaded("Sfx"));  // the fishing folder still plays from it
    EXPECT_EQ(log.count(Level::Info, "[FmodSoundManager] Bank kept, another folder holds it: Sfx"), 1);
    EXPECT_FLOAT_EQ(m->GetSoundLength("hit"), 0.8f);
    EXPECT_TRUE(audio().isBankLoaded("Master"));
    EXPECT_TRUE(audio().isBankLoaded("Master.strings"));
    EXPECT_EQ(log.count(Level::Info, "[FmodSoundManager] Bank unloaded: Slot"), 1);
    EXPECT_EQ(log.count("Bank unloaded: Master"), 0);
    EXPECT_FALSE(m->IsSoundExist("slot_spin"));
    // The folder's record is removed altogether; an empty list would mean a folder that is known
    // but holds no banks.
    EXPECT_EQ(m->loadedBanks(kSlot), std::nullopt);

    FmodSoundManager::ReleaseInstance();  // the remaining folder goes too
    EXPECT_FALSE(audio().isBankLoaded("Music"));
    EXPECT_FALSE(audio().isBankLoaded("Sfx"));
    // The master banks survive even the manager's release.
    EXPECT_TRUE(audio().isBankLoaded("Master"));
}

TEST_F(FmodSoundManagerTest, LoadFailuresAreLoggedAndTheCallbackGuarded) {
    FmodSoundManager* m = FmodSoundManager::getInst();
    bool called = false;
    m->StartLoadFmodAll("  ", [&called] { called = true; });
    EXPECT_TRUE(called);  // also when the load is aborted
    EXPECT_EQ(log.count(Level::Error, "[FmodSoundManager] LoadFmodAllAsync aborted: invalid path '  '"), 1);

    // The exception from the callback is caught and logged inside the load, so it does not leave
    // stepFrames.
    m->StartLoadFmodAll(kPlain, [] { throw std::runtime_error("script broke"); });
    host.stepFrames(3, 0.1);
    EXPECT_EQ(log.count(Level::Error, "[FmodSoundManager] LoadFmodAllAsync onComplete exception: script broke"), 1);

    // One bank that fails is logged and left out of the folder's list; Sfx, which comes after it,
    // is still loaded.
    audio().setLoadFailure("Music", "corrupt");
    loadAll(kFish);
    EXPECT_EQ(log.count(Level::Error, "[FmodSoundManager] Failed to load bank 'Music': "), 1);
    EXPECT_EQ(m->loadedBanks(kFish), (Strings{"Master.strings", "Master", "Sfx"}));
}

// A bank list longer than the folder's meta file allows ends the load with the
// hierarchy's error; nothing else breaks.
TEST_F(FmodSoundManagerTest, AFullHierarchyEndsTheLoad) {
    // The callback does not run when the hierarchy's error ends the load, unlike the aborted load
    // with a blank path, where it does. The manager and the master banks loaded before the error
    // remain.
    EXPECT_FALSE(loadAll("fullgame/sounds/fmod/"));
    EXPECT_GE(log.count(Level::Error, "Bank节点s量超出预分配大小: 1"), 1);
    EXPECT_TRUE(audio().isBankLoaded("Master"));
    EXPECT_TRUE(FmodSoundManager::CheckInstance());
}

TEST_F(FmodSoundManagerTest, BundleModeReadsThePackedStringsBank) {
    // The switch is static state, so it is set back right after the load; no ASSERT stands in
    // between that could return early and leave it on.
    AssetCache::setUseAssetBundle(true);
    EXPECT_TRUE(loadAll(kPlain, 2));
    AssetCache::setUseAssetBundle(false);
    EXPECT_TRUE(audio().isBankLoaded("Master.strings"));
    EXPECT_EQ(log.count(Level::Warning, "Bank TextAsset not found"), 0);
}

TEST_F(FmodSoundManagerTest, ForwardersWithGroupsBanksAndParameters) {
    FmodSoundManager* m = FmodSoundManager::getInst();
    ASSERT_TRUE(loadAll(kFish));
    m->InitVCA("vca:/bgm", "vca:/sound eff");
    EXPECT_FLOAT_EQ(audio().getVca("vca:/bgm").volume(), 0.8f);
    EXPECT_FLOAT_EQ(audio().getVca("vca:/sound eff").volume(), 0.5f);
    m->InitFmodGroupBuses({{ESoundGroup::Effect, "bus:/sfx"}});
    EXPECT_TRUE(m->MuteGroup(ESoundGroup::Effect, true));
    EXPECT_TRUE(m->IsGroupMuted(ESoundGroup::Effect));
    EXPECT_TRUE(audio().getBus("bus:/sfx").mute());

    // An empty name makes no instance: the count of 1 below belongs to the "hit" that follows.
    m->PlayOneShot("");
    m->PlayOneShotWithGroup("hit", ESoundGroup::UI);
    EXPECT_EQ(audio().liveInstanceCount(), 1);
    QMXR::SoundEventInstance s = m->GetSoundEventInstanceWithGroup("hit", ESoundGroup::Voice, false, 1);
    EXPECT_TRUE(s.IsValid());
    EXPECT_TRUE(s.Start());
    EXPECT_TRUE(s.Release());
    // The id is 1 because the voice instance above took 0; one-shots take no id.
    EXPECT_EQ(m->CreateInstance("hit", false, 1).m_iInstanceId, 1);

    m->RegisterFmodEvent("late", "event:/slot/spin", "Slot");
    // A bank that cannot be loaded is reported in the log and the call still returns normally.
    m->LoadFmodBanksSync({"nothing"});
    EXPECT_EQ(log.count(Level::Error, "Failed to load bank 'nothing'"), 1);
    m->LoadFmodBankGroup(EBankGroup::Fish);
    EXPECT_EQ(log.count(Level::Info, "Load Banks By Group Fish, BankCount: 3"), 1);
    m->StopAllFmodSound();
    EXPECT_EQ(audio().liveInstanceCount(), 2);  // the one-shot and the released instance play on
}

}  // namespace
