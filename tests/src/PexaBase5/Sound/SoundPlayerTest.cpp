/*
 * Checks SoundPlayer: background music and its playlists, the pool of effect sources with their
 * fades, the mute flag and the clip registry. Background music goes through a SoundMonitor on a
 * child object; the player listens to it and, when a clip ends, a looping playlist moves on.
 * Effects run on separate sources that the player creates as its children and hands out again once
 * they are idle. SetUp fetches the shared instance, and the tests read its fields directly.
 */
#include <string>
#include <vector>

#include "PexaBase5/SoundPlayer.h"
#include "SoundFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace soundtest {
namespace {

class SoundPlayerTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        player = SoundPlayer::sharedInst();
    }
    engine::AudioSource* bg() { return SoundPlayer::GetBackground()->GetAudioSource(); }
    // Steps frames until the background source holds another clip (bounded).
    void nextPiece() {
        // Clips are compared by pointer, so a list that replays one clip looks unchanged and would
        // use up all 40 frames, 2 s in total.
        const engine::AudioClip* before = bg()->clip();
        for (int f = 0; f < 40 && bg()->clip() == before; ++f) host.step(0.05);
    }

    SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, OneInstanceWithABackgroundChildListenedTo) {
    EXPECT_EQ(SoundPlayer::sharedInst(), player);
    EXPECT_EQ(player->sceneObject()->name(), "SoundPlayer");
    SoundMonitor* monitor = SoundPlayer::GetBackground();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->sceneObject()->name(), "Background");
    EXPECT_EQ(monitor->transform()->parent(), player->transform());
    // Being this listener is how the player hears that a clip has ended and the next one is due.
    ASSERT_EQ(monitor->m_pAllListeners.size(), 1u);
    EXPECT_EQ(monitor->m_pAllListeners[0].first, player);
}

TEST_F(SoundPlayerTest, PlayListsContinueByMode) {
    struct Case {
        const char* what;
        int clips;
        PlayLoopMode mode;
        std::vector<std::string> order;  // empty: checked by rule below
    };
    const Case cases[] = {
        {"sequence starts at the second clip and wraps", 3, PlayLoopMode::SEQUENCE, {"c1", "c2", "c0", "c1", "c2"}},
        {"one clip at random replays it", 1, PlayLoopMode::RANDOM, {"c0", "c0", "c0"}},
        {"random never repeats a clip", 3, PlayLoopMode::RANDOM, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Clip> clips;
        for (int i = 0; i < c.clips; ++i) clips.push_back(clip("c" + std::to_string(i), 0.2f));
        SoundPlayer::PlayBackground(clips, c.mode);
        // A looping source would not run out, and the list would stay on its first piece.
        EXPECT_FALSE(bg()->loop);
        // Eight random pieces give seven neighbouring pairs to compare.
        const size_t pieces = c.order.empty() ? 8 : c.order.size();
        std::vector<std::string> heard;
        for (size_t i = 0; i < pieces; ++i) {
            heard.push_back(playing(bg()));
            EXPECT_TRUE(bg()->isPlaying());
            // Six frames make 0.3 s and pass the end of the 0.2 s clip, so if it is still playing
            // in the next round it must have been started again.
            if (c.clips == 1) {
                host.stepFrames(6, 0.05);  // the same clip again: check it plays on after its end
            } else {
                nextPiece();
            }
        }
        if (!c.order.empty()) {
            EXPECT_EQ(heard, c.order);
        } else {
            for (size_t i = 1; i < heard.size(); ++i) EXPECT_NE(heard[i], heard[i - 1]) << i;
        }
        // Ends the current piece so that the next case starts from silence.
        SoundPlayer::StopBackground();
    }
}

TEST_F(SoundPlayerTest, SingleClipAndNoLoopListsStopAfterOnePiece) {
    // The flag chooses looping: false gives NOLOOP, while leaving it out, as for the last clip in
    // this test, gives SEQUENCE on a looping source.
    SoundPlayer::PlayBackground(clip("once", 0.2f), false);
    EXPECT_EQ(player->m_ePlayMode, PlayLoopMode::NOLOOP);
    host.stepFrames(10, 0.05);
    EXPECT_FALSE(bg()->isPlaying());
    EXPECT_EQ(SoundPlayer::GetBackground()->GetPlayStatus(), PlayStatus::STOP);

    // Three clips of 0.2 s would last 0.6 s, so silence after 0.5 s shows that the list did not go
    // on to its next piece.
    SoundPlayer::PlayBackground({clip("x", 0.2f), clip("y", 0.2f), clip("z", 0.2f)}, PlayLoopMode::NOLOOP);
    EXPECT_TRUE(bg()->isPlaying());
    host.stepFrames(10, 0.05);
    EXPECT_FALSE(bg()->isPlaying());

    SoundPlayer::PlayBackground(clip("loop", 0.2f));
    EXPECT_EQ(player->m_ePlayMode, PlayLoopMode::SEQUENCE);
    EXPECT_TRUE(bg()->loop);
    host.stepFrames(10, 0.05);
    EXPECT_TRUE(bg()->isPlaying());
}

TEST_F(SoundPlayerTest, FadeBackgroundCrossFadesIntoTheList) {
    SoundPlayer::PlayBackground(clip("old", 10));
    // The 1 s cross-fade has two halves of 0.5 s, and 12 frames of 0.05 make 0.6 s, so each block
    // of frames below passes the end of one half. A SEQUENCE list opens with its second clip,
    // hence n1.
    SoundPlayer::FadeBackground({clip("n0", 10), clip("n1", 10)}, PlayLoopMode::SEQUENCE, 1);
    EXPECT_EQ(SoundPlayer::GetBackground()->GetPlayStatus(), PlayStatus::CROSS);
    host.stepFrames(12, 0.05);
    EXPECT_EQ(playing(bg()), "n1");
    host.stepFrames(12, 0.05);
    EXPECT_NEAR(SoundPlayer::GetBgVolume(), 1, 1e-5);
}

// A request gets a source that is idle and was made for the same kind of playback, looping or not;
// failing that, a new one joins the pool. A null clip creates no source at all.
TEST_F(SoundPlayerTest, EffectSourcesArePooledByLoopingAndIdleness) {
    EXPECT_EQ(SoundPlayer::PlayEffect(nullptr, 0, 0, 0, 1, false), nullptr);
    EXPECT_TRUE(player->m_pSoundEffect.empty());

    engine::AudioSource* first = SoundPlayer::PlayEffect(clip("hit", 0.2f), 1, 2, 3, 0.5f, false);
    // No frame has passed, so the first source is still busy and a second one is needed.
    engine::AudioSource* second = SoundPlayer::PlayEffect(clip("hit", 0.2f), 0, 0, 0, 1, false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(first->volume(), 0.5f);
    EXPECT_EQ(first->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(first->transform()->parent(), player->transform());
    EXPECT_EQ(first->sceneObject()->name(), "effect_" + std::to_string(first->sceneObject()->hashCode()));
    engine::AudioSource* looping = SoundPlayer::PlayEffect(clip("hum", 0.2f), 0, 0, 0, 1, true);
    EXPECT_NE(looping, first);
    EXPECT_NE(looping, second);

    host.stepFrames(6, 0.05);  // both one-shots ended; the looping one plays on
    // Both one-shot sources are free here, and the earlier one is taken.
    EXPECT_EQ(SoundPlayer::PlayEffect(clip("hit2", 0.2f), 0, 0, 0, 1, false), first);
    EXPECT_TRUE(looping->isPlaying());
    // The source in second is idle too, but it was made for one-shots, so this looping request
    // adds a fourth source.
    engine::AudioSource* loop2 = SoundPlayer::PlayEffect(clip("hum2", 0.2f), 0, 0, 0, 1, true);
    EXPECT_NE(loop2, looping);
    EXPECT_EQ(player->m_pSoundEffect.size(), 4u);
}

TEST_F(SoundPlayerTest, StopEffectFadesOutAndTheSourceIsHandedOutAgainAfterwards) {
    engine::AudioSource* s = SoundPlayer::PlayEffect(clip("long", 10), 0, 0, 0, 1, false);
    SoundPlayer::StopEffect(s, 1);
    host.stepFrames(5, 0.1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_LT(s->volume(), 0.7f);
    // Not idle while fading... and stopped, idle and at volume 0 afterwards.
    host.stepFrames(1, 0.1);
    // The fade has run for 0.6 s of its 1 s, so s still counts as busy.
    engine::AudioSource* other = SoundPlayer::PlayEffect(clip("x", 10), 0, 0, 0, 1, false);
    EXPECT_NE(other, s);
    host.stepFrames(8, 0.1);
    EXPECT_FALSE(s->isPlaying());
    // Unlike the background monitor, an effect source keeps the volume its fade ended on.
    EXPECT_FLOAT_EQ(s->volume(), 0);
    EXPECT_TRUE(player->m_pFadingAudioClips.empty());
    // Now both sources are idle, and the older one, s, is handed out.
    SoundPlayer::StopEffect(other, 0);
    EXPECT_EQ(SoundPlayer::PlayEffect(clip("y", 10), 0, 0, 0, 1, false), s);
}

TEST_F(SoundPlayerTest, ImmediateEffectFades) {
    struct Case {
        const char* what;
        // The time is passed to act; playing, paused and volume are the state expected right after
        // it, with no frame stepped in between.
        float startVolume, fadeTime;
        void (*act)(engine::AudioSource*, float);
        bool playing, paused;
        float volume;
    };
    // Three things skip the fade: a time of 0, a very short time, and a stop when the volume is
    // already 0. The last holds even for a time of 2.
    const Case cases[] = {
        {"stop within 0.05 s", 1, 0.05f, [](engine::AudioSource* s, float t) { SoundPlayer::StopEffect(s, t); },
         false, false, 0},
        {"stop at volume 0", 0, 2, [](engine::AudioSource* s, float t) { SoundPlayer::StopEffect(s, t); }, false,
         false, 0},
        {"down and pause", 1, 0.01f,
         [](engine::AudioSource* s, float t) { SoundPlayer::FadeVolumeDownEffect(s, t, 0.3f, true); }, false, true,
         0.3f},
        {"down and keep playing", 1, 0,
         [](engine::AudioSource* s, float t) { SoundPlayer::FadeVolumeDownEffect(s, t, 0.3f, false); }, true, false,
         0.3f},
        {"up", 0.2f, 0, [](engine::AudioSource* s, float t) { SoundPlayer::FadeVolumeUpEffect(s, t, 0.9f); }, true,
         false, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioSource* s = SoundPlayer::PlayEffect(clip("e", 10), 0, 0, 0, c.startVolume, false);
        c.act(s, c.fadeTime);
        EXPECT_EQ(s->isPlaying(), c.playing);
        EXPECT_EQ(s->isPaused(), c.paused);
        EXPECT_FLOAT_EQ(s->volume(), c.volume);
        // An entry left here would mean a fade still waiting for frames.
        EXPECT_TRUE(player->m_pFadingAudioClips.empty());
        // Keeps the source from playing on into the next case.
        s->stop();
    }
}

TEST_F(SoundPlayerTest, FadeInResumesAPausedSourceAndANewFadeFreezesTheOldOne) {
    engine::AudioSource* s = SoundPlayer::PlayEffect(clip("e", 10), 0, 0, 0, 1, false);
    // Time 0 with target 0 pauses s in silence at once, which gives the fade-in below a paused
    // source to resume.
    SoundPlayer::FadeVolumeDownEffect(s, 0, 0, true);
    ASSERT_TRUE(s->isPaused());
    SoundPlayer::FadeVolumeUpEffect(s, 1, 1);
    EXPECT_TRUE(s->isPlaying());
    host.stepFrames(5, 0.1);
    EXPECT_NEAR(s->volume(), 0.55f, 0.11f);
    host.stepFrames(7, 0.1);
    EXPECT_FLOAT_EQ(s->volume(), 1);

    // s is busy, so t is another source and the two fades can be told apart.
    engine::AudioSource* t = SoundPlayer::PlayEffect(clip("f", 10), 0, 0, 0, 1, false);
    SoundPlayer::StopEffect(s, 1);
    host.stepFrames(3, 0.1);
    const float reached = s->volume();
    // One fade runs at a time. After 1.5 s t has reached its 0.5, while s, whose stop was cut
    // short, still plays at the volume it had reached.
    SoundPlayer::FadeVolumeDownEffect(t, 1, 0.5f, false);  // stops the fade of s where it stands
    host.stepFrames(15, 0.1);
    EXPECT_FLOAT_EQ(s->volume(), reached);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(t->volume(), 0.5f);
}

TEST_F(SoundPlayerTest, MutingAndTheClipRegistry) {
    SoundPlayer::SoundOff(true);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_TRUE(SoundPlayer::IsSoundOff());
    SoundPlayer::SoundOff(false);
    EXPECT_FALSE(engine::AudioListener::pause());

    Clip c = clip("reg");
    const int32_t id = SoundPlayer::AddAudioClip(c);
    // The id is the clip's own instance id, so adding the clip again gives the same number; null
    // yields 0.
    EXPECT_EQ(id, static_cast<int32_t>(c->instanceId()));
    EXPECT_EQ(SoundPlayer::AddAudioClip(c), id);
    EXPECT_EQ(SoundPlayer::GetAudioClip(id), c);
    // SetUp emptied the registry and c is its one entry, so a shifted id finds nothing.
    EXPECT_EQ(SoundPlayer::GetAudioClip(id + 1000), nullptr);
    EXPECT_EQ(SoundPlayer::AddAudioClip(nullptr), 0);
}

TEST_F(SoundPlayerTest, ANewPlayerTakesTheStoredMuteFlag) {
    SoundPlayer::SoundOff(true);
    // With its object destroyed, the next sharedInst call has to build another player, while the
    // static mute flag stays set.
    engine::destroyNow(player->sceneObject());
    // Unpaused by hand, so the pause seen afterwards must come from the new player applying the
    // flag.
    engine::AudioListener::setPause(false);
    SoundPlayer* fresh = SoundPlayer::sharedInst();
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(engine::AudioListener::pause());
}

}  // namespace
}  // namespace soundtest
