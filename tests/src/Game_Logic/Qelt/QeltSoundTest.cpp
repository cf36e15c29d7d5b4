// The mahjong sound table, the delayed list (one start per frame), the spoken
// lines' choices and what is ignored. Sounds are observed as the asset paths
// the sound manager asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Qelt/QELT_Sound.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "support/LogCapture.h"

namespace {

using T = QELT_SoundType;

// The fixture puts a recorder in place of the clip loader, so a sound counts as played once its
// path is asked for. The sound classes keep static state, which is why the constructor and the
// destructor both clear it.
class QeltSound : public ::testing::Test {
protected:
    QeltSound() {
        SoundManager::reset();
        // Several tests count log lines, so logging must be on and the rate counters must start
        // afresh.
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        SoundManager::loadClip = [this](const std::string& path) -> SoundManager::Clip {
            played.push_back(path);
            // No clip is needed, as the path alone is checked.
            return nullptr;
        };
        // Drops delayed sounds that earlier code may have left in the static list, before the
        // table is set up.
        QELT_Sound::StopAllEffectSound();
        QELT_Sound::Init();
        host.step(0.02);
    }
    ~QeltSound() override {
        QELT_Sound::StopAllEffectSound();
        QELT_Sound::SetRandom(nullptr);
        // The loader captures this fixture and must not outlive it.
        SoundManager::loadClip = nullptr;
        SoundManager::reset();
    }
    // Hands over the recorded paths and empties the record, so each check sees only what was
    // played since the last one.
    std::vector<std::string> take() { return std::exchange(played, {}); }

    engine::EngineHost host;
    testsupport::LogCapture log;
    std::vector<std::string> played;
};

TEST_F(QeltSound, EachIdPlaysItsKindsPath) {
    // Fixes the size of the table; registering another sound means changing this number.
    EXPECT_EQ(QELT_Sound::m_gMapSoundName.size(), 55u);
    struct Case {
        int id;
        const char* path;
    };
    for (const Case& c : std::vector<Case>{{T::EFT_TING, "qelt/sounds/sound/ting"},
                                           {T::SPK_TING, "qelt/sounds/speech/speak/ting"},
                                           {T::EFT_SEND_MJ, "qelt/sounds/sound/sendcd"},
                                           {T::EFT_HAIDI_HU, "qelt/sounds/sound/hu_flash"},
                                           {T::EFT_AWARD_SHOW, "qelt/sounds/sound/awardact"},
                                           {T::SPK_ZIMO, "qelt/sounds/speech/speak/zimo"},
                                           {T::SPK_USER_CPG1, "qelt/sounds/speech/speak/special2"},
                                           {T::SPK_GIRL_TOUCH_3, "qelt/sounds/speech/speak/girl_touch_3"}}) {
        SCOPED_TRACE(c.id);
        // Effects have ids below 200 and spoken lines start from there. Each function ignores the
        // other's ids, as the next test shows, so the choice here matters.
        if (c.id < 200)
            QELT_Sound::EffectSound(c.id, 0);
        else
            QELT_Sound::Speak(c.id, 0);
        EXPECT_EQ(take(), std::vector<std::string>{c.path});
    }
    QELT_Sound::PlayMusic(T::MSC_TING);
    EXPECT_EQ(take(), std::vector<std::string>{"qelt/sounds/music/ting"});
    EXPECT_EQ(log.count("playMusic: qelt/sounds/music/ting"), 1);
    QELT_Sound::StopMusic();
    // These two put the number straight into the path, so 12 becomes win_type/12.
    QELT_Sound::SpeakWinIterm(12, 0);
    QELT_Sound::SpeakCdType(33, 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"qelt/sounds/speech/win_type/12", "qelt/sounds/speech/cd_type/33"}));
}

TEST_F(QeltSound, OutOfRangeAndUnknownIdsPlayNothing) {
    // The MAX values are bounds, not sounds. The calls below also cover an unregistered id, ids of
    // the wrong kind and an empty path.
    QELT_Sound::EffectSound(T::EFT_MAX, 0);
    QELT_Sound::EffectSound(99, 0);
    QELT_Sound::EffectSound(T::SPK_TING, 0);
    QELT_Sound::Speak(T::SPK_MAX, 0);
    QELT_Sound::Speak(T::EFT_TING, 0);
    QELT_Sound::PlayEffectSound("", 0);
    // Only counts 2 to 4 have a line, special2 to special4; the values just outside that range are
    // silent.
    for (int count : {0, 1, 5}) QELT_Sound::SpeekUserCPG(count, 0);
    EXPECT_TRUE(take().empty());
    // Unlike the silent cases above, an unknown music id leaves a warning.
    QELT_Sound::PlayMusic(7);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(log.count(engine::log::Level::Warning, "no sound registered for id 7"), 1);
    for (int count : {2, 3, 4}) QELT_Sound::SpeekUserCPG(count, 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"qelt/sounds/speech/speak/special2", "qelt/sounds/speech/speak/special3",
                                                "qelt/sounds/speech/speak/special4"}));
}

TEST_F(QeltSound, DelayedLinesStartOnePerFrame) {
    QELT_Sound::Speak(T::SPK_TING, 0.5f);
    QELT_Sound::Speak(T::SPK_USER_TING, 1.0f);
    EXPECT_TRUE(take().empty());
    std::vector<std::pair<int, std::string>> starts;
    for (int frame = 1; frame <= 12; ++frame) {
        // The record is emptied after each call, so every start is tagged with its frame. 0.125 is
        // exact in binary, so no rounding shifts a start.
        QELT_Sound::CallUpdata(0.125f);
        for (const std::string& p : take()) starts.emplace_back(frame, p);
    }
    // The second line is not advanced in the frame the first one starts.
    EXPECT_EQ(starts, (std::vector<std::pair<int, std::string>>{{4, "qelt/sounds/speech/speak/ting"},
                                                                {9, "qelt/sounds/speech/speak/tingplayer"}}));

    // Both delays are shorter than a single step, yet the second line still has to wait for the
    // next call.
    QELT_Sound::Speak(T::SPK_TING, 0.1f);
    QELT_Sound::Speak(T::SPK_USER_TING, 0.1f);
    QELT_Sound::CallUpdata(0.25f);
    EXPECT_EQ(take(), std::vector<std::string>{"qelt/sounds/speech/speak/ting"});
    QELT_Sound::CallUpdata(0.25f);
    EXPECT_EQ(take(), std::vector<std::string>{"qelt/sounds/speech/speak/tingplayer"});
    EXPECT_TRUE(QELT_Sound::m_vcDelaySound.empty());
}

TEST_F(QeltSound, StopAllEffectSoundDropsEveryPendingSound) {
    QELT_Sound::EffectSound(T::EFT_CLOCK, 0.2f);
    QELT_Sound::Speak(T::SPK_HAIDI, 0.3f);
    QELT_Sound::SpeakCdType(4, 0.4f);
    QELT_Sound::StopAllEffectSound();
    // Runs 2.5 s, well beyond the longest delay of 0.4 s, so a sound still pending would have been
    // heard.
    for (int i = 0; i < 10; ++i) QELT_Sound::CallUpdata(0.25f);
    EXPECT_TRUE(take().empty());
}

TEST_F(QeltSound, WinningLinesFollowTheWinnerAndTheInjectedSource) {
    // With 1 as the first argument the second one picks the line directly: 1 gives player_hu2 and
    // 0 gives player_hu1.
    QELT_Sound::SpeakHu(1, 1, 0);
    QELT_Sound::SpeakHu(1, 0, 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"qelt/sounds/speech/speak/player_hu2",
                                                "qelt/sounds/speech/speak/player_hu1"}));
    QELT_Sound::SetRandom(std::make_shared<engine::SeededRandom>(1234));
    // Has the same seed as the injected source and must stay in step with it, so SpeakHu may draw
    // exactly once per call here. An extra draw would shift all later choices.
    engine::SeededRandom mirror(1234);
    std::vector<std::string> expected;
    for (int i = 0; i < 30; ++i) {
        QELT_Sound::SpeakHu(0, 1, 0);
        // A draw above 69 gives ai_hu2, and 69 or less gives ai_hu1.
        expected.push_back(mirror.next(0, 100) > 69 ? "qelt/sounds/speech/speak/ai_hu2" : "qelt/sounds/speech/speak/ai_hu1");
    }
    const std::vector<std::string> got = take();
    EXPECT_EQ(got, expected);
    // Makes sure this seed reaches both lines, so the comparison above has tested both choices.
    EXPECT_NE(std::count(got.begin(), got.end(), "qelt/sounds/speech/speak/ai_hu2"), 0);
    EXPECT_NE(std::count(got.begin(), got.end(), "qelt/sounds/speech/speak/ai_hu1"), 0);
}

}  // namespace
