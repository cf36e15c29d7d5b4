/*
 * Checks QMXR::SoundEngine directly, without the manager above it: the states music passes
 * through, the cache of white-listed music, how volumes are combined, and effects with their ids.
 * The fixture feeds the audio system banks built from JSON and maps short names to events and
 * banks. Fades advance when the host steps a frame, so tests start a change, step a known time and
 * compare exact volumes. Init must run before music is played, since it supplies the runner for
 * the fades, their lengths and the white list. Handles to instances are kept across calls to see
 * whether the engine paused, released or reused them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Utils/Sound/SoundEngine.h"
#include "SoundFixture.h"

namespace {

using QMXR::BgmInstance;
using QMXR::SoundEngine;
using QMXR::SoundEventInstance;
using soundtest::bankJson;
using soundtest::Level;
using G = ESoundGroup;

constexpr double kDt = 0.125;  // exact in binary, so fades land on exact volumes

// A fragment spliced into a bank's JSON, hence the leading comma. It puts the music and effect
// controls on separate buses, so that each global volume can be checked without touching the
// other.
const std::string kMixer = R"(, "buses": ["bus:/", "bus:/bgm", "bus:/sfx"],
  "vcas": [ { "path": "vca:/bgm", "buses": ["bus:/bgm"] }, { "path": "vca:/sound eff", "buses": ["bus:/sfx"] } ],
  "parameters": { "Weather": { "value": 0, "labels": ["Sun", "Rain"] } })";

class SoundEngineTest : public soundtest::SoundTest {
protected:
    SoundEngineTest() {
        // Adding data does not load a bank: Mixer is loaded explicitly below, while Music and Sfx
        // are loaded when an event that names them is needed. Lengths are in milliseconds.
        audio().addBankData("Music", bankJson("Music", {{"event:/bgm/a", 0}, {"event:/bgm/b", 0}, {"event:/bgm/c", 0}}));
        audio().addBankData("Sfx", bankJson("Sfx", {{"event:/sfx/hit", 1200}, {"event:/sfx/boom", 2500}}));
        audio().addBankData("Mixer", bankJson("Mixer", {}, kMixer));
        audio().loadBank("Mixer");
        auto& bm = engine.bankManagement();
        for (const char* n : {"a", "b", "c"}) bm.RegisterEvent(n, std::string("event:/bgm/") + n, "Music");
        bm.RegisterEvent("hit", "event:/sfx/hit", "Sfx");
        bm.RegisterEvent("boom", "event:/sfx/boom", "Sfx");
        // Two deliberate misfits: "lost" names a real bank that has no such event, and "broken"
        // names a bank for which no data was added. They reach different failure paths in the
        // engine.
        bm.RegisterEvent("lost", "event:/sfx/lost", "Sfx");
        bm.RegisterEvent("broken", "event:/x", "Broken");
        // A fade-out takes its first step inside the call that starts it, using the current
        // frame's time. Running one frame here makes that time kDt from the start.
        host.step(kDt);
    }
    // May be called again on the same engine; the loops below do so to switch to another white
    // list. The default fades of 0.5 s take four frames of kDt, a quarter of the volume in each.
    void init(float fadeIn = 0.5f, float fadeOut = 0.5f, float cross = 0, std::vector<std::string> white = {}) {
        engine.Init(runner, fadeIn, fadeOut, cross, white, std::string());
    }
    engine::EventInstance current() const { return engine.GetCurrentBgmInstance().m_eventInstance; }
    // The current music's volume after each of n frames.
    std::vector<float> volumesOver(int n, engine::EventInstance inst) {
        // The handle is passed in rather than read through current(), so music that is being
        // replaced can still be followed.
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            host.step(kDt);
            out.push_back(inst.volume());
        }
        return out;
    }
    // Plays x to the end of its fade-in.
    engine::EventInstance playing(const std::string& x) {
        engine.PlayBgm(x, 1, false);
        // Four frames complete the default fade-in; the other two let the fade finish its
        // bookkeeping and let a replaced music end its own fade-out.
        host.stepFrames(6, kDt);
        return current();
    }

    // Bears the same name as the namespace without hiding it: in engine::EventInstance the lookup
    // before :: skips variables.
    SoundEngine engine;
};

using Vols = std::vector<float>;

// ---- the music states ----

TEST_F(SoundEngineTest, NoneToStartingToFadingInToPlaying) {
    init();
    engine.PlayBgm("a", 1, false);
    const engine::EventInstance a = current();
    ASSERT_TRUE(a.isValid());
    EXPECT_EQ(a.playbackState(), engine::PlaybackState::Stopped);  // Starting: not started in the calling frame
    EXPECT_TRUE(engine.fadeInRunning());
    // The first frame both starts the music and takes the first ramp step, 0.125 / 0.5 = 0.25, so
    // full volume is reached in the fourth frame.
    EXPECT_EQ(volumesOver(5, a), (Vols{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_EQ(a.playbackState(), engine::PlaybackState::Playing);
    EXPECT_FALSE(engine.fadeInRunning());
    EXPECT_EQ(engine.GetCurrentBgmInstance().Name(), "a");
}

TEST_F(SoundEngineTest, ASecondMusicFadesTheFirstOutAndIsReleasedUnlessWhiteListed) {
    for (bool white : {false, true}) {
        init(0.5f, 0.5f, 0, white ? std::vector<std::string>{"a"} : std::vector<std::string>{});
        const engine::EventInstance a = playing("a");
        engine.PlayBgm("b", 0.5f, false);
        const engine::EventInstance b = current();
        // The step in the call is 1 - 0.125 / 0.5 = 0.75. The new music waits for the next frame
        // and climbs towards its own target: 0.5 x 0.25 = 0.125 per frame.
        EXPECT_FLOAT_EQ(a.volume(), 0.75f);  // the fade-out's first step runs in the call
        std::vector<float> va, vb;
        for (int i = 0; i < 4; ++i) {
            host.step(kDt);
            va.push_back(a.volume());
            vb.push_back(b.volume());
        }
        EXPECT_EQ(vb, (Vols{0.125f, 0.25f, 0.375f, 0.5f})) << white;
        // Just the first three readings of a are compared, since by the fourth a music that is not
        // white-listed has been released and its volume means nothing.
        EXPECT_EQ(Vols(va.begin(), va.begin() + 3), (Vols{0.5f, 0.25f, 0.0f})) << white;
        EXPECT_EQ(a.isValid(), white);
        if (white) {
            EXPECT_TRUE(a.paused());
            EXPECT_TRUE(engine.isWhiteCached("a"));
        }
        // Stops parked music as well, which leaves the cache empty for the second round of the
        // loop.
        engine.StopAllSound();
        EXPECT_EQ(engine.whiteCacheSize(), 0u);
        host.step(kDt);
    }
}

TEST_F(SoundEngineTest, ASwitchDuringAFadeInCutsOrParksTheFadingMusic) {
    for (bool white : {false, true}) {
        init(0.5f, 0.5f, 0, white ? std::vector<std::string>{"a"} : std::vector<std::string>{});
        engine.PlayBgm("a", 1, false);
        const engine::EventInstance a = current();
        host.step(kDt);
        // Here a is still at a quarter of its volume. No fade-out is run for a music caught in its
        // fade-in: it is released in the call, or, if white-listed, paused at volume 0 for later
        // use.
        engine.PlayBgm("b", 1, false);
        EXPECT_EQ(a.isValid(), white);
        if (white) {
            EXPECT_TRUE(a.paused());
            EXPECT_EQ(a.volume(), 0.0f);
        }
        engine.StopAllSound();
        host.step(kDt);
    }
}

TEST_F(SoundEngineTest, TheSameMusicIsLeftAloneAndUnknownOrUnreadyMusicChangesNothing) {
    init();
    const engine::EventInstance a = playing("a");
    // Neither the new volume of 0.3 nor the restart flag is applied while the same music is
    // already playing.
    engine.PlayBgm("a", 0.3f, true);
    host.step(kDt);
    EXPECT_EQ(current(), a);
    EXPECT_EQ(a.volume(), 1.0f);
    EXPECT_FALSE(engine.fadeInRunning());

    // Cleared so that the final count of 0 covers just the two failing calls.
    log.clear();
    // A new music must be found and its bank be ready before the current one is touched; if the
    // fade-out began earlier, a bad name would leave the game silent.
    engine.PlayBgm("nowhere", 1, false);
    audio().setLoadFailure("Broken", "missing");
    engine.PlayBgm("broken", 1, false);
    EXPECT_EQ(current(), a);
    EXPECT_EQ(engine.GetCurrentBgmInstance().Name(), "a");
    EXPECT_FALSE(engine.fadeOutRunning());
    EXPECT_EQ(log.count("[SoundEngine]"), 0);
}

TEST_F(SoundEngineTest, ACrossFadeDelaysTheNewMusic) {
    init(0.5f, 0.5f, 0.3f);
    engine.PlayBgm("a", 1, false);
    const engine::EventInstance a = current();
    // The delay is 0.3 s. Four frames of 0.0625 s add up to 0.25 s, so the fifth is the first to
    // pass it.
    for (int i = 0; i < 4; ++i) {
        host.step(0.0625);  // up to 0.25 s: still waiting
        EXPECT_EQ(a.playbackState(), engine::PlaybackState::Stopped) << i;
    }
    host.step(0.0625);  // 0.3125 s: started, ramp begins
    EXPECT_NE(a.playbackState(), engine::PlaybackState::Stopped);
    // The ramp counts the whole frame, 0.0625 / 0.5 = 0.125, and not just the 0.0125 s by which
    // the delay was overrun.
    EXPECT_FLOAT_EQ(a.volume(), 0.125f);
}

TEST_F(SoundEngineTest, ANonPositiveTargetOrNoVolumeSkipsTheRamp) {
    init();
    // With a target of 0 there is nothing to ramp to, yet the music is still started, so a later
    // volume change can make it heard.
    engine.PlayBgm("a", 0, false);
    const engine::EventInstance a = current();
    host.step(kDt);
    EXPECT_EQ(a.volume(), 0.0f);
    EXPECT_NE(a.playbackState(), engine::PlaybackState::Stopped);
    EXPECT_FALSE(engine.fadeInRunning());
}

TEST_F(SoundEngineTest, AMusicVolumeChangeWithoutMixerControlEndsAFadeIn) {
    init();
    engine.PlayBgm("a", 0.8f, false);
    host.step(kDt);
    EXPECT_TRUE(engine.fadeInRunning());
    // Without a mixer control the global volume is part of the instance's own volume, so it is
    // written straight away as 0.8 x 0.5 = 0.4. The fade-in has to end with it, or its next step
    // would overwrite this value.
    engine.SetBgmVolume(0.5f);
    EXPECT_FALSE(engine.fadeInRunning());
    EXPECT_FLOAT_EQ(current().volume(), 0.4f);
    host.step(kDt);
    EXPECT_FLOAT_EQ(current().volume(), 0.4f);
}

TEST_F(SoundEngineTest, PauseWithAFadeOrAtOnceAndResume) {
    init(0.5f, 0.5f);
    const engine::EventInstance a = playing("a");
    engine.PauseBgm(-1);  // the default fade-out, 0.5 s
    EXPECT_TRUE(engine.fadeOutRunning());
    // The call itself took 1.0 down to 0.75, so the first frame shows 0.5. Volume 0 is reached in
    // the third frame and the pause is in place by the fourth; the instance is kept, unlike at the
    // end of a switch.
    EXPECT_EQ(volumesOver(4, a), (Vols{0.5f, 0.25f, 0.0f, 0.0f}));
    EXPECT_TRUE(a.paused());
    EXPECT_TRUE(a.isValid());
    EXPECT_FALSE(engine.fadeOutRunning());

    // Paused -> UnPauseBgm(d > 0): one frame still paused, then a ramp.
    engine.UnPauseBgm(0.25f);
    EXPECT_TRUE(a.paused());
    host.step(kDt);
    EXPECT_FALSE(a.paused());
    // 0.125 / 0.25 = 0.5: the length given to the call is used, not the fade-in length from Init.
    EXPECT_FLOAT_EQ(a.volume(), 0.5f);
    host.stepFrames(3, kDt);
    EXPECT_EQ(a.volume(), 1.0f);

    // PauseBgm(0): paused at once, also in the middle of a pause fade.
    engine.PauseBgm(0.5f);
    host.step(kDt);
    // A length of 0 must also end the fade in progress; left running, it would go on changing an
    // already paused music.
    engine.PauseBgm(0);
    EXPECT_TRUE(a.paused());
    EXPECT_EQ(a.volume(), 0.0f);
    EXPECT_FALSE(engine.fadeOutRunning());

    // Paused -> PlayBgm(same, v): playing at once at v.
    engine.PlayBgm("a", 0.6f, false);
    EXPECT_FALSE(a.paused());
    EXPECT_FLOAT_EQ(a.volume(), 0.6f);
    // The music has been resumed twice in this test, yet just one such line is expected: the two
    // ways of resuming do not log alike.
    EXPECT_EQ(log.count(Level::Info, "[SoundEngine] UnPauseBgm: a"), 1);
}

TEST_F(SoundEngineTest, AShortFadeOutSettingStillTakesATenthOfASecond) {
    init(0.5f, 0.05f);
    const engine::EventInstance a = playing("a");
    host.step(0.05);  // the fade's first step, in the call, takes this frame's time
    engine.PauseBgm(-1);
    // 0.05 / 0.1 = 0.5. With the setting of 0.05 s taken literally the volume would already be 0
    // here.
    EXPECT_FLOAT_EQ(a.volume(), 0.5f);
    host.step(0.05);
    // The volume has run down to 0 in this frame, but the pause itself follows one frame later.
    EXPECT_FALSE(a.paused());
    host.step(0.05);
    EXPECT_TRUE(a.paused());
}

TEST_F(SoundEngineTest, PlayingTheMusicThatIsPausingCancelsThePause) {
    init();
    const engine::EventInstance a = playing("a");
    engine.PauseBgm(0.5f);
    host.step(kDt);
    // The pause must be dropped together with its fade. The four frames below last 0.5 s, long
    // enough for a leftover fade to have reached its end and paused the music.
    engine.PlayBgm("a", 0.7f, false);
    EXPECT_FALSE(engine.fadeOutRunning());
    EXPECT_FLOAT_EQ(a.volume(), 0.7f);
    host.stepFrames(4, kDt);
    EXPECT_FALSE(a.paused());
    EXPECT_FLOAT_EQ(a.volume(), 0.7f);
}

TEST_F(SoundEngineTest, StopBgmAndStopAllSoundEndTheMusic) {
    init();
    const engine::EventInstance a = playing("a");
    // Leaves two instances alive, a fading out and b not yet started; StopBgm has to end both,
    // along with their fades.
    engine.PlayBgm("b", 1, false);
    engine.StopBgm();
    EXPECT_FALSE(a.isValid());
    EXPECT_FALSE(current().isValid());
    EXPECT_FALSE(engine.fadeInRunning());
    EXPECT_FALSE(engine.fadeOutRunning());
    EXPECT_EQ(engine.GetCurrentBgmInstance().Name(), "b");  // the name stays
    EXPECT_EQ(audio().liveInstanceCount(), 0);
    playing("c");
    engine.StopAllSound();
    EXPECT_EQ(audio().liveInstanceCount(), 0);
}

// ---- the white-list cache ----

TEST_F(SoundEngineTest, WhiteListedMusicResumesOrRestarts) {
    for (bool restart : {false, true}) {
        init(0.5f, 0.5f, 0, {"a"});
        const engine::EventInstance a = playing("a");
        // Another second of playing puts the position well beyond 1000 ms, so that a resumed and a
        // restarted music cannot be confused.
        host.stepFrames(8, kDt);
        playing("b");
        ASSERT_TRUE(a.paused());
        const int stoppedAt = a.timelinePosition();
        EXPECT_GT(stoppedAt, 1000);
        engine.PlayBgm("a", 1, restart);
        EXPECT_EQ(current(), a);  // the cached instance, not a new one
        host.step(kDt);
        EXPECT_FALSE(a.paused());
        // Two frames have passed since the call, at most 250 ms of playing, which is why 300
        // separates a restart from a resume.
        host.step(kDt);
        if (restart)
            EXPECT_LT(a.timelinePosition(), 300) << "restart";
        else
            EXPECT_GE(a.timelinePosition(), stoppedAt) << "resume";
        engine.StopAllSound();
        host.step(kDt);
    }
}

TEST_F(SoundEngineTest, ANameLeavingTheWhiteListStopsItsCachedMusic) {
    // Empty names and repeats are dropped and the order of first appearance is kept, leaving a and
    // b.
    init(0.5f, 0.5f, 0, {"a", "", "b", "a"});
    EXPECT_EQ(engine.bgmNameWhiteList(), (std::vector<std::string>{"a", "b"}));
    const engine::EventInstance a = playing("a");
    const engine::EventInstance b = playing("b");
    playing("c");
    EXPECT_TRUE(a.isValid());
    EXPECT_TRUE(b.isValid());
    // The new list is compared with what is parked: a is no longer on it and is stopped, while b
    // stays cached and valid.
    engine.SetBgmNameWhiteList({"b"});
    EXPECT_FALSE(a.isValid());
    EXPECT_TRUE(b.isValid());
    EXPECT_FALSE(engine.isWhiteCached("a"));
}

// Music switched away from (or paused) during its start delay was never
// started; resuming it must start it.
TEST_F(SoundEngineTest, MusicThatNeverStartedStartsWhenResumed) {
    init(0.5f, 0.5f, 0, {"a"});
    engine.PlayBgm("a", 1, false);
    const engine::EventInstance a = current();
    // Parks an instance that exists but has never been started. Lifting its pause alone would
    // leave it Stopped, so the resume has to start it.
    engine.PlayBgm("b", 1, false);  // a is still Starting
    host.stepFrames(6, kDt);
    ASSERT_TRUE(engine.isWhiteCached("a"));
    EXPECT_EQ(a.playbackState(), engine::PlaybackState::Stopped);
    engine.PlayBgm("a", 1, false);
    host.stepFrames(2, kDt);
    EXPECT_EQ(current(), a);
    EXPECT_EQ(a.playbackState(), engine::PlaybackState::Playing);

    engine.PlayBgm("c", 1, false);
    // The same case without the cache: c is paused and resumed during its own start delay.
    engine.PauseBgm(0);
    engine.UnPauseBgm(0);
    host.step(kDt);
    EXPECT_EQ(current().playbackState(), engine::PlaybackState::Playing);
}

// StopBgm releases cached music it holds; a later PlayBgm must play again.
TEST_F(SoundEngineTest, MusicReleasedByStopBgmPlaysAgainLater) {
    init(0.5f, 0.5f, 0, {"a"});
    const engine::EventInstance a = playing("a");
    playing("b");
    engine.PlayBgm("a", 1, false);  // from the cache
    host.step(kDt);
    engine.StopBgm();
    EXPECT_FALSE(a.isValid());
    // The cache entry has to go together with the instance; if it stayed, the next PlayBgm would
    // be handed a dead instance instead of making a new one.
    EXPECT_FALSE(engine.isWhiteCached("a"));
    engine.PlayBgm("a", 1, false);
    const engine::EventInstance again = current();
    EXPECT_TRUE(again.isValid());
    EXPECT_NE(again, a);
    host.step(kDt);
    EXPECT_NE(again.playbackState(), engine::PlaybackState::Stopped);
}

// ---- volumes ----

TEST_F(SoundEngineTest, EffectVolumesMultiplyGroupGlobalAndBase) {
    struct Case {
        const char* what;
        float group;
        bool muted;
        float global;
        bool vca;
        float base;
        float created;  // the instance's volume when made
        float refreshed;  // after the group volume is set again (no bus)
    } cases[] = {
        {"plain", 1, false, 1, false, 1, 1, 1},
        {"group x global x base", 0.5f, false, 0.5f, false, 0.8f, 0.2f, 0.2f},
        {"mixer control takes the global part", 0.5f, false, 0.5f, true, 0.8f, 0.4f, 0.4f},
        {"muted group", 0.5f, true, 1, false, 1, 0, 0},
        {"base above 1 is clamped when made, not on refresh", 1, false, 1, false, 1.5f, 1, 1.5f},
        {"half group, base 1.5", 0.5f, false, 1, false, 1.5f, 0.75f, 0.75f},
    };
    for (const Case& c : cases) {
        // A new engine for each row keeps group volumes, mutes and the mixer control of one case
        // out of the next.
        SoundEngine e;
        e.Init(runner, 0.5f, 0.5f, 0, {}, std::string());
        e.bankManagement().RegisterEvent("hit", "event:/sfx/hit", "Sfx");
        // Comes before the volume is set, so that the global value goes to the control from the
        // beginning.
        if (c.vca) e.GetVCA();
        e.SetSoundEffectVolume(c.global);
        e.SetGroupVolume(G::Effect, c.group);
        e.MuteGroup(G::Effect, c.muted);
        SoundEventInstance s = e.CreateSoundInstance("hit", true, G::Effect, c.base);
        ASSERT_TRUE(s.IsValid()) << c.what;
        EXPECT_FLOAT_EQ(s.m_eventInstance.volume(), c.created) << c.what;
        // An instance whose volume works out at 0 is created but not started, even though playing
        // was asked for.
        EXPECT_EQ(s.m_eventInstance.playbackState() != engine::PlaybackState::Stopped, c.created > 0) << c.what;
        // Sets the value already held; the tracked instances are recalculated all the same, which
        // is what brings the 1.5 row above 1.
        e.SetGroupVolume(G::Effect, c.group);
        EXPECT_FLOAT_EQ(s.m_eventInstance.volume(), c.refreshed) << c.what;
        e.StopAllSound();
    }
}

TEST_F(SoundEngineTest, GlobalAndGroupChangesReachTrackedInstancesOrTheMixer) {
    init();
    SoundEventInstance fx = engine.CreateSoundInstance("boom", true, G::Effect, 0.8f);
    SoundEventInstance ui = engine.CreateSoundInstance("hit", true, G::UI, 1);
    // Out-of-range values are clamped to 0..1 and the call still reports success.
    EXPECT_TRUE(engine.SetBgmVolume(2));
    EXPECT_EQ(engine.globalBgmVolume(), 1.0f);
    EXPECT_TRUE(engine.SetSoundEffectVolume(-1));
    EXPECT_EQ(engine.globalSfxVolume(), 0.0f);
    EXPECT_EQ(fx.m_eventInstance.volume(), 0.0f);
    // The volume is rebuilt from the remembered base, 0.8 x 0.5 = 0.4. Scaling the instance's
    // present volume could never lead back from 0.
    engine.SetSoundEffectVolume(0.5f);
    EXPECT_FLOAT_EQ(fx.m_eventInstance.volume(), 0.4f);
    EXPECT_FLOAT_EQ(ui.m_eventInstance.volume(), 0.5f);

    EXPECT_TRUE(engine.MuteGroup(G::Effect, true));
    EXPECT_EQ(fx.m_eventInstance.volume(), 0.0f);
    EXPECT_FLOAT_EQ(ui.m_eventInstance.volume(), 0.5f);
    engine.MuteGroup(G::Effect, false);
    EXPECT_FLOAT_EQ(fx.m_eventInstance.volume(), 0.4f);

    // With the mixer control the global volume goes to it, not to the instances.
    engine.GetVCA();
    EXPECT_TRUE(engine.SetSoundEffectVolume(0.25f));
    EXPECT_FLOAT_EQ(audio().getVca("vca:/sound eff").volume(), 0.25f);
    // The instance keeps the 0.4 it was last given, from 0.8 x the earlier 0.5: neither GetVCA nor
    // this setter rewrites effects that are already tracked.
    EXPECT_FLOAT_EQ(fx.m_eventInstance.volume(), 0.4f);
}

TEST_F(SoundEngineTest, GroupBusesTakeGroupVolumeAndMute) {
    init();
    std::map<G, std::string> buses{{G::Effect, "bus:/sfx"}, {G::Voice, "bus:/nowhere"}};
    engine.InitGroupBuses(&buses);
    // A bus that does not exist costs a warning; the other entries of the map are still set up.
    EXPECT_EQ(log.count(Level::Warning, "[SoundEngine] InitGroupBuses: bus 'bus:/nowhere' is invalid."), 1);
    SoundEventInstance fx = engine.CreateSoundInstance("hit", true, G::Effect, 1);
    EXPECT_TRUE(engine.SetGroupVolume(G::Effect, 0.5f));
    const engine::Bus bus = audio().getBus("bus:/sfx");
    EXPECT_FLOAT_EQ(bus.volume(), 0.5f);
    EXPECT_EQ(fx.m_eventInstance.volume(), 1.0f);  // the bus carries it
    EXPECT_TRUE(engine.MuteGroup(G::Effect, true));
    EXPECT_TRUE(bus.mute());
    EXPECT_TRUE(engine.IsGroupMuted(G::Effect));
    EXPECT_TRUE(engine.SetGroupVolume(G::Effect, 0.8f));
    EXPECT_EQ(bus.volume(), 0.0f);  // muted: volume x 0
    // Reports the volume that was set, not the silent result, so unmuting can return to 0.8. A
    // group never set up reads as 1.
    EXPECT_FLOAT_EQ(engine.GetGroupVolume(G::Effect), 0.8f);
    EXPECT_EQ(engine.GetGroupVolume(G::Cannon), 1.0f);

    // An instance made while the bus is muted is not started; unmuting brings back
    // the bus at the group volume and the instance at its own volume, not x 0.8 again.
    SoundEventInstance quiet = engine.CreateSoundInstance("hit", true, G::Effect, 0.5f);
    host.step(kDt);
    EXPECT_EQ(quiet.m_eventInstance.playbackState(), engine::PlaybackState::Stopped);
    EXPECT_TRUE(engine.MuteGroup(G::Effect, false));
    EXPECT_FALSE(bus.mute());
    EXPECT_FLOAT_EQ(bus.volume(), 0.8f);
    EXPECT_FLOAT_EQ(quiet.m_eventInstance.volume(), 0.5f);
    SoundEventInstance later = engine.CreateSoundInstance("hit", true, G::Effect, 1);
    // With a bus in place the group volume is left out of new instances; including it would apply
    // 0.8 twice.
    EXPECT_FLOAT_EQ(later.m_eventInstance.volume(), 1.0f);
    EXPECT_FLOAT_EQ(fx.m_eventInstance.volume(), 1.0f);
}

TEST_F(SoundEngineTest, MusicVolumeThroughTheMixerControlOrTheInstance) {
    init();
    engine.SetBgmVolume(0.5f);
    engine.PlayBgm("a", 0.8f, false);
    host.stepFrames(6, kDt);
    EXPECT_FLOAT_EQ(current().volume(), 0.4f);
    engine.GetVCA();  // the music control now carries the global volume
    // GetVCA moves the global part out of the current music: 0.8 x 0.5 = 0.4 becomes the plain 0.8
    // asked for in PlayBgm, with the control doing the rest. Leaving 0.4 would apply the global
    // volume twice.
    EXPECT_FLOAT_EQ(current().volume(), 0.8f);
    EXPECT_TRUE(engine.SetBgmVolume(0.25f));
    EXPECT_FLOAT_EQ(audio().getVca("vca:/bgm").volume(), 0.25f);
    EXPECT_FLOAT_EQ(current().volume(), 0.8f);
}

// ---- effects ----

TEST_F(SoundEngineTest, IdsOneShotsAndRelease) {
    init();
    SoundEventInstance failed = engine.CreateSoundInstance("nope", true, 1);
    EXPECT_EQ(log.count(Level::Error, "[SoundEngine] nope event not found !!!"), 1);
    SoundEventInstance first = engine.CreateSoundInstance("hit", false, 1);
    // A failed instance also carries id 0, the same as the first real one, so the id alone says
    // nothing; IsValid tells them apart. Releasing the failed one must not release the real
    // instance 0.
    EXPECT_EQ(failed.m_iInstanceId, 0);
    EXPECT_EQ(first.m_iInstanceId, 0);
    EXPECT_FALSE(failed.IsValid());
    EXPECT_TRUE(first.IsValid());
    EXPECT_FALSE(failed.Release());
    SoundEventInstance second = engine.CreateSoundInstance("hit", false, 1);
    EXPECT_EQ(second.m_iInstanceId, 1);
    EXPECT_FALSE(engine.CreateSoundInstance("lost", true, 1).IsValid());  // mapped, but no such event
    EXPECT_EQ(log.count(Level::Error, "[SoundEngine] FMOD event not found: 'event:/sfx/lost'"), 1);
    // The failed attempt just above used up no id, so 2 follows 1.
    EXPECT_EQ(engine.CreateSoundInstance("hit", false, 1).m_iInstanceId, 2);  // ids are not reused

    EXPECT_TRUE(engine.ReleaseSoundInstance(1));
    EXPECT_FALSE(engine.ReleaseSoundInstance(1));
    EXPECT_TRUE(first.Release());
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(first.Release());

    EXPECT_FLOAT_EQ(first.GetLength(), -1);
    EXPECT_FLOAT_EQ(engine.CreateSoundInstance("boom", false, 1).GetLength(), 2.5f);
    EXPECT_FLOAT_EQ(engine.GetSoundLength("hit"), 1.2f);
    EXPECT_EQ(engine.GetSoundLength(""), -1);
    EXPECT_EQ(engine.GetSoundLength("nope"), -1);
    // Asks whether the name is mapped, not whether the event can be played: "lost" counts as
    // existing although creating it fails.
    EXPECT_TRUE(engine.IsSoundExist("lost"));
    EXPECT_FALSE(engine.IsSoundExist("nope"));
}

TEST_F(SoundEngineTest, OneShotsPlayToTheirEndUnlessTheirGroupIsSilent) {
    init();
    engine.PlayOneShot("hit", 1);
    EXPECT_EQ(audio().liveInstanceCount(), 1);
    host.stepFrames(12, kDt);  // 1.5 s: past its 1.2 s
    EXPECT_EQ(audio().liveInstanceCount(), 0);

    engine.MuteGroup(G::Cannon, true);
    // A one-shot that would be silent, through a muted group or a volume of 0, is not created at
    // all, unlike a tracked instance, which is made and left stopped.
    engine.PlayOneShot("hit", G::Cannon, 1);
    engine.PlayOneShot("hit", G::UI, 0);
    EXPECT_EQ(audio().liveInstanceCount(), 0);
    engine.PlayOneShot("nope", 1);
    // An unknown name is passed over without a log line here, whereas CreateSoundInstance reports
    // it as an error. A bank that is not ready is logged in this call too.
    EXPECT_EQ(log.count("[SoundEngine]"), 0);
    audio().setLoadFailure("Broken", "missing");
    engine.PlayOneShot("broken", 1);
    EXPECT_EQ(log.count(Level::Error, "[SoundEngine] Broken bank not ready !!!"), 1);
}

TEST_F(SoundEngineTest, GlobalParametersByValueAndLabel) {
    init();
    EXPECT_TRUE(engine.SetGlobalParameter("Weather", 1));
    EXPECT_EQ(audio().parameterByName("Weather"), 1.0f);
    // A label stands for its position in the parameter's list: "Sun" comes first and gives 0.
    EXPECT_TRUE(engine.SetGlobalParameterWithLabel("Weather", "Sun"));
    EXPECT_EQ(audio().parameterByName("Weather"), 0.0f);
    EXPECT_FALSE(engine.SetGlobalParameter("", 1));
    EXPECT_FALSE(engine.SetGlobalParameterWithLabel("Weather", ""));
    EXPECT_FALSE(engine.SetGlobalParameter("Wind", 1));
}

TEST_F(SoundEngineTest, DisposeEmptiesTheMapperButKeepsSettings) {
    init(0.5f, 0.5f, 0, {"a"});
    engine.MuteGroup(G::UI, true);
    playing("a");
    engine.Dispose();
    EXPECT_FALSE(engine.IsSoundExist("a"));
    EXPECT_EQ(audio().liveInstanceCount(), 0);
    // Dispose clears the name mapping and the sounds, while mutes, the white list and the loaded
    // banks stay. Names therefore have to be registered again before the engine can play them.
    EXPECT_TRUE(engine.IsGroupMuted(G::UI));
    EXPECT_EQ(engine.bgmNameWhiteList(), std::vector<std::string>{"a"});
    EXPECT_TRUE(audio().isBankLoaded("Music"));
}

}  // namespace
