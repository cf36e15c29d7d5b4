/*
 * Checks two sound layers by driving them directly: the static music and effect policy of P, and
 * the QARV_SoundManager singleton over a QMXR engine. The first fixture swaps the clip loader for
 * one that records paths, so a refused call shows as nothing loaded; results are read back from
 * the background source, the current and queued boss entries, the lock count and the captured log.
 * The second fixture stores volumes in the preferences before the singleton is fetched and follows
 * them into the engine. Both work on static state, so each cleans up in its destructor for the
 * next test.
 */
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundManager.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundPlayer.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "src/Game_Logic/Utils/Sound/SoundFixture.h"
#include "support/ScriptHost.h"

namespace {

using P = QARV_SoundPlayerNew;
using G = ESoundGroup;
using Level = engine::log::Level;
using Clip = std::shared_ptr<engine::AudioClip>;

const std::string kRoot = "torvekby1/game/sounds/";
const std::string kNormal = kRoot + "bgm/sounds@normal_bgm";
const std::string kKestrum = kRoot + "bgm/sounds@boss_bgm_kestrum";
const std::string kVandrel = kRoot + "bgm/sounds@boss_bgm_vandrel";
const std::string kBossDead = kRoot + "bgm/sounds@bossdead_bgm";

// Every path loads a one-second clip named after it; the loads are recorded.
class SoundPlayerNewTest : public ::testing::Test {
protected:
    // The clip cache, the manager and P are static, so whatever an earlier test left is cleared
    // before the loader is installed. Logging is switched on and its rates reset because the tests
    // count exact numbers of log lines.
    SoundPlayerNewTest() {
        registerQARVBindings();
        engine::Tweens::attachToHost();
        SoundPlayer::g_mapClips.clear();
        SoundManager::reset();
        P::Reset();
        AppInfo::iGameId = SoundManager::kMutedGroupsGame;
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        // The path is recorded before the map is consulted, so repeated loads of one path show up
        // in loads while sharing a single clip. The length of 1.0 comes back from the play calls:
        // 1.0f in a test means the sound played, 0.0f that it was muted or refused.
        SoundManager::loadClip = [this](const std::string& path) -> Clip {
            loads.push_back(path);
            auto& clip = clips[path];
            if (!clip) clip = std::make_shared<engine::AudioClip>(path, 1.0f, 2, 44100);
            return clip;
        };
        host.step(0.02);
    }
    // The loader captures this and must be gone before the fixture is. A destructor body runs
    // before the members are destroyed, so host is still alive while the sounds and tweens are
    // cleared.
    ~SoundPlayerNewTest() override {
        SoundManager::UnmuteAllGroups();
        SoundManager::reset();
        SoundManager::loadClip = nullptr;
        SoundPlayer::g_mapClips.clear();
        engine::Tweens::clear();
        AppInfo::iGameId = 0;
        P::Reset();
    }
    // The clip on the music source while it plays; "" otherwise.
    static std::string music() {
        // Both the monitor and its source may be null, for instance before any music was played;
        // such cases read as an empty string, the same as a stopped source.
        SoundMonitor* bg = SoundPlayer::GetBackground();
        engine::AudioSource* src = bg ? bg->GetAudioSource() : nullptr;
        return src && src->isPlaying() && src->clip() ? src->clip()->name() : std::string();
    }
    static std::string current() { return P::m_oCurrentBossInfo() ? P::m_oCurrentBossInfo()->name : "none"; }
    static std::string queued() { return P::m_sgInfoNextBoss() ? P::m_sgInfoNextBoss()->name : "none"; }

    engine::EngineHost host;
    testsupport::LogCapture log;
    std::map<std::string, Clip> clips;
    std::vector<std::string> loads;
};

TEST_F(SoundPlayerNewTest, FullPathsUnderTheGamesSoundFolder) {
    EXPECT_EQ(P::GetFullPath(P::strDefaultBGMName), "torvekby1/game/sounds/bgm/sounds@normal_bgm");
    // GetFullPath above has already made P build and keep its folder, so the new game path takes
    // effect only after Reset(). The old path and a second Reset() follow, because the other tests
    // compare with kRoot.
    QARV_GlobalData::strGamePath = "other";
    EXPECT_EQ(P::SOUND_PATH(), "torvekby1/game/sounds");  // fixed at first use
    P::Reset();
    EXPECT_EQ(P::SOUND_PATH(), "other/game/sounds");
    QARV_GlobalData::strGamePath = "torvekby1";
    P::Reset();
}

TEST_F(SoundPlayerNewTest, BossTracksQueueOneAndMoveOnToNormalMusic) {
    // The first id finds no current track and plays. The other two find one and only fill the
    // single queue slot, so 161 overwrites 174 and the music does not change until
    // PlayNextBossMusic.
    P::PlayBossMusic(1589, true);
    P::PlayBossMusic(174, true);
    P::PlayBossMusic(161, true);
    EXPECT_EQ(music(), kKestrum);
    EXPECT_EQ(current(), "bgm/sounds@boss_bgm_kestrum");
    EXPECT_EQ(queued(), "bgm/sounds@boss_bgm_vandrel");  // 174 was replaced
    EXPECT_TRUE(P::IsBossPlaying());
    EXPECT_EQ(log.count("[SoundGroup]112133=============QARV_SoundPlayerNew==============PlayBossMusic=iFishId:174"), 1);

    P::PlayNextBossMusic();
    EXPECT_EQ(music(), kVandrel);
    EXPECT_EQ(current(), "bgm/sounds@boss_bgm_vandrel");
    EXPECT_EQ(queued(), "none");

    // With the slot empty the call falls back to the normal track, which loops and does not count
    // as a boss.
    P::PlayNextBossMusic();
    EXPECT_EQ(music(), kNormal);
    EXPECT_FALSE(P::IsBossPlaying());
    EXPECT_TRUE(SoundPlayer::GetBackground()->GetAudioSource()->loop);
}

TEST_F(SoundPlayerNewTest, UnknownBossIdsChangeNothing) {
    P::PlayBossMusic(42, true);
    EXPECT_FALSE(P::IsBossPlaying());
    EXPECT_EQ(music(), "");
    // An unknown id is tried again with a boss playing, since that takes the queueing path instead
    // of the starting one; it must not occupy the slot there either.
    P::PlayBossMusic(1589, true);
    P::PlayBossMusic(42, true);
    EXPECT_EQ(queued(), "none");
}

TEST_F(SoundPlayerNewTest, TheLockRefusesMusicAndForceStopWithoutForce) {
    // Id 0 plays the boss-dead track and makes it the current entry, which is why 161 is queued
    // below instead of starting.
    P::PlayBossMusic(0, false);
    P::LockPerformBgm();
    P::PlayBossMusic(161, true);
    EXPECT_EQ(log.count("LockPerformBgm count:1"), 1);
    // Emptied so that the check after PlayMusic proves the call was turned down before the loader
    // was reached.
    loads.clear();
    P::PlayMusic("bgm/sounds@other", true);
    EXPECT_TRUE(loads.empty());

    P::ForceStopBossMusic(false);
    EXPECT_EQ(log.count("[SoundGroup]=============QARV_SoundPlayerNew==============ForceStopBossMusic skipped, perform bgm locked"), 1);
    EXPECT_EQ(music(), kBossDead);
    EXPECT_EQ(queued(), "bgm/sounds@boss_bgm_vandrel");
    EXPECT_EQ(P::m_iPerformBgmLock(), 1);

    // Forcing drops everything together: the lock goes from 1 to 0, the current and queued entries
    // are emptied and the source stops.
    P::ForceStopBossMusic(true);
    EXPECT_EQ(log.count("[SoundGroup]112133=============QARV_SoundPlayerNew==============ForceStopBossMusic bForce:True lockBefore:1"), 1);
    EXPECT_EQ(P::m_iPerformBgmLock(), 0);
    EXPECT_EQ(current(), "none");
    EXPECT_EQ(queued(), "none");
    EXPECT_EQ(music(), "");  // stopped at once

    // No lock and no boss: music plays again.
    P::PlayMusic("bgm/sounds@other", true);
    EXPECT_EQ(music(), kRoot + "bgm/sounds@other");
    P::ForceStopBossMusic(false);
    EXPECT_EQ(log.count("ForceStopBossMusic bForce:False lockBefore:0"), 1);
}

TEST_F(SoundPlayerNewTest, TwoLocksAndOneNextLeaveOneAndPlayMusicStaysRefused) {
    P::LockPerformBgm();
    P::LockPerformBgm();
    // Each call takes one lock away, 2 to 1 here, and starts the next track whatever is left. No
    // boss is current afterwards, so the refusal of PlayMusic below rests on the remaining lock
    // alone.
    P::PlayNextBossMusic();  // plays even with a lock left
    EXPECT_EQ(P::m_iPerformBgmLock(), 1);
    EXPECT_EQ(music(), kNormal);
    loads.clear();
    P::PlayMusic("bgm/sounds@other", true);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(music(), kNormal);
    // Never refused: perform music and the normal music.
    P::PlayPerformMusic("bgm/sounds@perform", false);
    EXPECT_EQ(music(), kRoot + "bgm/sounds@perform");
    P::PlayNormalBGM(true);
    EXPECT_EQ(music(), kNormal);
    EXPECT_EQ(log.count("==============PlayNormalBGM"), 1);
}

TEST_F(SoundPlayerNewTest, UnlockAtZeroStaysZeroAndLogs) {
    // The count is clamped, so a surplus unlock cannot turn negative and swallow a later lock; the
    // call still writes its log line.
    P::UnlockPerformBgm();
    EXPECT_EQ(P::m_iPerformBgmLock(), 0);
    EXPECT_EQ(log.count("[SoundGroup]=============QARV_SoundPlayerNew==============UnlockPerformBgm count:0"), 1);
    EXPECT_FALSE(P::IsPerformBgmLocked());
}

TEST_F(SoundPlayerNewTest, SettlementFlowEndsOnTheQueuedBoss) {
    // The order of calls decides the outcome. ForceStopBossMusic runs before the lock is taken, so
    // it works without force; the boss-dead track then becomes current, so 174 lands in the queue.
    // The unlock brings the count to 0 without starting anything, and only PlayNextBossMusic moves
    // on to the queued track, leaving the count at 0.
    P::PlayBossMusic(1589, true);
    for (G g : {G::FishCommon, G::Cannon, G::UI}) P::MuteGroup(g, true);
    P::ForceStopBossMusic(false);
    P::PlayBossMusic(0, false);
    P::LockPerformBgm();
    P::PlayBossMusic(174, true);  // the next boss arrives during the settlement
    for (G g : {G::FishCommon, G::Cannon, G::UI}) P::MuteGroup(g, false);
    P::UnlockPerformBgm();
    P::PlayMusic(P::strDefaultBGMName, true);  // refused: the boss-dead track is current
    EXPECT_EQ(music(), kBossDead);
    P::PlayNextBossMusic();
    EXPECT_EQ(music(), kRoot + "bgm/sounds@boss_bgm_ostrik");
    EXPECT_EQ(P::m_iPerformBgmLock(), 0);
}

TEST_F(SoundPlayerNewTest, AudioItemsPlayInTheUiGroup) {
    EXPECT_FLOAT_EQ(P::PlayAudioItem("ui/sounds@click"), 1.0f);
    EXPECT_EQ(log.count("=============QARV_SoundPlayerNew==============PlayAudioItem=path:ui/sounds@click"), 1);
    P::MuteGroup(G::UI, true);
    EXPECT_TRUE(P::IsGroupMuted(G::UI));
    // Compared after the muted call: a muted group must add no tracked sound, rather than a silent
    // one.
    const size_t tracked = SoundManager::getInst()->trackedSounds().size();
    EXPECT_FLOAT_EQ(P::PlayAudioItem("ui/sounds@click"), 0.0f);
    EXPECT_EQ(SoundManager::getInst()->trackedSounds().size(), tracked);
    EXPECT_FLOAT_EQ(P::PlayEffect("ui/sounds@click"), 1.0f);  // the default group is not muted
}

TEST_F(SoundPlayerNewTest, EffectsReachTheHallManagerWithFullPaths) {
    EXPECT_FLOAT_EQ(P::PlayEffect1("fish/sounds@loop", true), 1.0f);
    EXPECT_TRUE(P::PlayAudioItemNew("fish/sounds@hit", false));
    EXPECT_EQ(loads, (std::vector<std::string>{kRoot + "fish/sounds@loop", kRoot + "fish/sounds@hit"}));
    // A reference to the manager's live list, so the size read after StopEffect shows the entry
    // removed.
    const auto& tracked = SoundManager::getInst()->trackedSounds();
    ASSERT_EQ(tracked.size(), 2u);
    // Held as a separate reference because StopEffect erases the list entry, and the source is
    // still examined afterwards.
    engine::Ref<engine::AudioSource> looping = tracked[0].source;
    EXPECT_TRUE(looping->loop);
    P::StopEffect("fish/sounds@loop", 0);
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_EQ(tracked.size(), 1u);
    // The second argument chooses the route: false above played an effect, true here puts the clip
    // on the background source.
    EXPECT_TRUE(P::PlayAudioItemNew("bgm/sounds@x", true));
    EXPECT_EQ(music(), kRoot + "bgm/sounds@x");
    EXPECT_FALSE(P::IsSameAsCurrentBGM("bgm/sounds@x"));  // the hall manager names no music
    P::PrintFishAudioErrorLog("a@b");
    EXPECT_EQ(log.count(Level::Warning, "=====QARV_SoundPlayerNew=====error:a@b"), 1);
}

TEST_F(SoundPlayerNewTest, PathsThatCouldLeaveTheSoundFolderAreRefused) {
    // The list covers parent steps at the start and in the middle, absolute paths, a drive prefix,
    // control characters and the empty string. The NUL case passes its length of 3, since a plain
    // literal would end at the NUL and arrive as "a".
    for (const std::string& bad : std::vector<std::string>{"../secret@x", "bgm/../../x", "/etc/passwd", "\\x", "c:/x", std::string("a\nb"),
                                  std::string("a\0b", 3), std::string()}) {
        SCOPED_TRACE(bad);
        loads.clear();
        EXPECT_FLOAT_EQ(P::PlayEffect(bad), 0.0f);
        P::PlayMusic(bad, true);
        EXPECT_TRUE(loads.empty());
    }
    // The newline is written into the log as the four characters \x0a, followed by the b of the
    // path.
    EXPECT_GE(log.count(Level::Error, "sound path refused: a\\x0ab"), 1);
    // Two dots are refused only as a whole path segment; here they merely begin a longer name.
    EXPECT_FLOAT_EQ(P::PlayEffect("bgm/..x@y"), 1.0f);  // dots inside a name are fine
}

TEST_F(SoundPlayerNewTest, ScriptsReachThePolicy) {
    // The script takes one lock and PlayNextBossMusic gives it back, so the count ends at 0, and
    // with no boss queued the normal music plays. The two effects account for the two tracked
    // sounds; the music is not in that list.
    testsupport::ScriptHost lua;
    EXPECT_TRUE(lua.run(R"(
        QARV_SoundPlayerNew.PlayBossMusic(1589, true)
        QARV_SoundPlayerNew.LockPerformBgm()
        assert(QARV_SoundPlayerNew.IsBossPlaying())
        assert(QARV_SoundPlayerNew.IsPerformBgmLocked())
        assert(QARV_SoundPlayerNew.GetFullPath("a@b") == "torvekby1/game/sounds/a@b")
        QARV_SoundPlayerNew.PlayEffectWithGroup("fx/sounds@a", ESoundGroup.Cannon)
        QARV_SoundPlayerNew.PlayEffect("fx/sounds@b", Vector3(1, 2, 3), 0.5)
        QARV_SoundPlayerNew.PlayNextBossMusic()
    )"));
    EXPECT_EQ(P::m_iPerformBgmLock(), 0);
    EXPECT_EQ(music(), kNormal);
    EXPECT_EQ(SoundManager::getInst()->trackedSounds().size(), 2u);
}

// ---- the game's sound manager over the sound engine ----

class QARVSoundManagerTest : public soundtest::SoundTest {
protected:
    // The preferences are written before any test fetches the singleton, which is expected to
    // start with exactly these values.
    QARVSoundManagerTest() {
        registerQARVBindings();
        engine::appPrefs().setFloat("sound_volume", 0.8f);
        engine::appPrefs().setFloat("sound_volume_effect", 0.5f);
        audio().addBankData("Sfx", soundtest::bankJson("Sfx", {{"event:/sfx/hit", 1200}}));
        audio().loadBank("Sfx");
    }
    // The manager is released while the base fixture still exists, since base destructors run
    // later. Deleting both keys keeps these volumes from reaching other tests.
    ~QARVSoundManagerTest() override {
        QARV_SoundManager::ReleaseInstance();
        engine::appPrefs().deleteKey("sound_volume");
        engine::appPrefs().deleteKey("sound_volume_effect");
    }
};

TEST_F(QARVSoundManagerTest, VolumesFromTheHallTimesTheMuteMultiplier) {
    QARV_SoundManager* m = QARV_SoundManager::GetInstance();
    QMXR::SoundEngine* e = m->SoundEngine();
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(m->MUSIC_VOLUME(), 0.8f);
    EXPECT_FLOAT_EQ(m->EFFECT_VOLUME(), 0.5f);
    EXPECT_FLOAT_EQ(e->globalBgmVolume(), 0.8f);
    EXPECT_FLOAT_EQ(e->globalSfxVolume(), 0.5f);
    // Muting leaves the stored volumes alone and sets a multiplier of 0 for the engine. An effect
    // volume of 0.25 set meanwhile is kept but reaches the engine as 0, and unmuting brings out
    // 0.25 rather than the earlier 0.5.
    m->SetMute(true);
    EXPECT_FLOAT_EQ(e->globalBgmVolume(), 0);
    EXPECT_FLOAT_EQ(e->globalSfxVolume(), 0);
    m->setEFFECT_VOLUME(0.25f);
    EXPECT_FLOAT_EQ(m->EFFECT_VOLUME(), 0.25f);
    EXPECT_FLOAT_EQ(e->globalSfxVolume(), 0);  // still muted
    m->SetMute(false);
    EXPECT_FLOAT_EQ(e->globalSfxVolume(), 0.25f);
    m->setMUSIC_VOLUME(0.6f);
    EXPECT_FLOAT_EQ(e->globalBgmVolume(), 0.6f);
}

TEST_F(QARVSoundManagerTest, OneShotsInstancesAndGroupsGoToTheEngine) {
    QARV_SoundManager* m = QARV_SoundManager::GetInstance();
    // Ties the short name to an event path and its bank; the calls below use only the short name.
    m->RegisterFmodEvent("hit", "event:/sfx/hit", "Sfx");
    EXPECT_TRUE(m->IsSoundExist("hit"));
    EXPECT_FALSE(m->IsSoundExist("nothing"));
    // Taken as a baseline so that the check holds whatever is already alive. Of the two one-shots
    // only "hit" adds an instance; the empty name adds none.
    const int before = audio().liveInstanceCount();
    m->PlayOneShot("hit");
    m->PlayOneShot("");
    EXPECT_EQ(audio().liveInstanceCount(), before + 1);
    QMXR::SoundEventInstance inst = m->GetSoundEventInstanceWithGroup("hit", G::Cannon, true, 1);
    EXPECT_TRUE(inst.IsValid());
    m->MuteGroup(G::Cannon, true);
    EXPECT_TRUE(m->IsGroupMuted(G::Cannon));
    EXPECT_FALSE(m->CreateInstance("nothing").IsValid());
}

TEST_F(QARVSoundManagerTest, WithoutEngineEverythingIsEmpty) {
    QARV_SoundManager* m = QARV_SoundManager::GetInstance();
    // From here on the manager has no engine but is still called. Commands do nothing, queries
    // answer false or give invalid instances, and the mute of the UI group is not remembered.
    m->onDestroy();  // the engine goes as on destruction
    EXPECT_EQ(m->SoundEngine(), nullptr);
    m->PlayOneShot("hit");
    m->PlayFmodMusic("hit");
    m->MuteGroup(G::UI, true);
    EXPECT_FALSE(m->IsGroupMuted(G::UI));
    EXPECT_FALSE(m->IsSoundExist("hit"));
    EXPECT_FALSE(m->GetSoundEventInstance("hit").IsValid());
    EXPECT_FALSE(m->GetCurrentFmodBgmInstance().m_eventInstance.isValid());
    // The volume is held by the manager itself, so it can be set and read back without an engine.
    m->setEFFECT_VOLUME(0.1f);
    EXPECT_FLOAT_EQ(m->EFFECT_VOLUME(), 0.1f);
}

}  // namespace
