/*
 * Lets boss fish run with their video, sound and base show steps written to lists that a test can
 * read. A video request goes through VideoGameHooks::load to a template parsed here, whose
 * component is the recording player; the player keeps the callbacks it was given until the test
 * fires one. SetUp installs static hooks, some of which capture the fixture, and TearDown clears
 * them so that none outlives its test. Recorded wraps a boss class to note its virtual steps.
 */
#pragma once
// Boss fish tests: the kind table with the boss bodies of content/fixtures/fish,
// a recording video player on the video template, the bosses' sounds and the
// game's event bus.
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "../../ScriptedKindFixture.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossFishSupport.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "PexaBase5/Video/VideoInstance.h"
#include "engine/assets/Template.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace bossfish {

using namespace fishkinds;
namespace Video = QMXR::Fish::Video;

// Stands in for the video player of the video template: keeps what it is
// given and reports finished, error or skipped when the test says so.
class RecordingVideoPlayer : public engine::Component, public Video::IVideoPlayer {
public:
    // Static because the player is created from the template and the test holds no pointer to it.
    // It points at the fixture's list during a test and is null otherwise, which note checks.
    static inline std::vector<std::string>* calls = nullptr;
    static inline Video::VideoData data;
    void Init(const Video::VideoData& d) override {
        // Each Init replaces the data, so Finish, Fail and Skip act on the player that was set up
        // last.
        data = d;
        note("Init " + d.VideoClipName);
    }
    void Play() override { note("Play"); }
    void Pause() override {}
    void Resume() override {}
    bool Release() override {
        // Noted first, because the next step destroys the object this component sits on.
        note("Release");
        engine::destroy(sceneObject());
        return true;
    }
    void SetSortingLayerAndSortingOrder(const std::string&, int32_t) override {}
    // Needs an earlier Init, since the callback is part of the data handed over there.
    static void Finish() { data.OnVideoPlayFinished(); }
    static void Fail() { data.OnVideoError(); }
    static void Skip() { data.OnVideoSkipped(); }

private:
    static void note(const std::string& s) {
        if (calls) calls->push_back(s);
    }
};

// A boss whose base steps are noted instead of run: the hooks are virtual in
// the perform-fish bases, so the boss's own logic is what is tested.
template <class K>
class Recorded : public K {
public:
    std::vector<std::string> steps;
    int Times(const std::string& step) const {
        int n = 0;
        for (const auto& s : steps) n += s == step;
        return n;
    }
    bool Did(const std::string& step) const { return Times(step) > 0; }
    void SetTimeLineHandler() override { steps.push_back("SetTimeLineHandler"); }
    void SetSendEvent() override { steps.push_back("SetSendEvent"); }
    void PlayTimeLine() override { steps.push_back("PlayTimeLine"); }
    void ShowFishPanel() override { steps.push_back("ShowFishPanel"); }
    void ShowUIEff() override { steps.push_back("ShowUIEff"); }
    void PlayDeadGold() override { steps.push_back("PlayDeadGold"); }
    // The one hook here that also runs the boss's own step, so the standby effects really switch
    // on and off.
    void SetStandbyEffShow(bool show) override {
        steps.push_back(show ? "standby+" : "standby-");
        K::SetStandbyEffShow(show);
    }
};

// Script functions for the game's interface that append to the global table calls. An argument is
// joined on with a comma, so a pause is stored as 'SetBullPause,true'.
constexpr const char* kGameUi = R"(
    calls = {}
    torvekby1_gameui = {}
    function torvekby1_gameui.SetBullPause(v) table.insert(calls, 'SetBullPause,' .. tostring(v)) end
    function torvekby1_gameui.PlayBossDeadVibration() table.insert(calls, 'PlayBossDeadVibration') end
)";

class BossTest : public ScriptedKindTest {
protected:
    BossTest() : ScriptedKindTest(kGameUi) {}
    void SetUp() override {
        ScriptedKindTest::SetUp();
        Vellu_Qorb::Events::EventUtils::InitOnLoad();
        engine::Tweens::attachToHost();
        FishTimerHelper::ResetIds();
        QARV_BossFishSupport::watch = [this](const std::string& path, ESoundGroup group) {
            sounds.emplace_back(path, group);
        };
        RecordingVideoPlayer::calls = &video;
        RecordingVideoPlayer::data = {};
        // The class registry outlives a single test while SetUp runs for each one, so the
        // registration is guarded. It comes before the template is parsed because the JSON refers
        // to the component by this name.
        engine::reg::runOnce("test.BossRecordingVideoPlayer", [] {
            engine::reg::Class<RecordingVideoPlayer>("BossRecordingVideoPlayer").base<engine::Component>();
        });
        const std::string json = R"({"format": "template/1", "root": {"name": "BY_VideoPlayer",
            "components": [{"type": "BossRecordingVideoPlayer"}]}})";
        std::string error;
        videoTemplate = engine::Template::parse(
            "BY_VideoPlayer", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
        ASSERT_TRUE(videoTemplate) << error;
        VideoGameHooks::gamePath = [] { return std::string("torvekby1"); };
        // The flag is read on each load, so a test can make the video unavailable at any point by
        // setting videoAvailable to false. Other paths also get null.
        VideoGameHooks::load = [this](const std::string& path) -> engine::AssetPtr {
            return path == "torvekby1/game/video/BY_VideoPlayer" && videoAvailable ? videoTemplate : nullptr;
        };
        seatPlayers();
        QARV_BossFishSupport::selfServerSeat = [] { return 0; };
    }
    void TearDown() override {
        // The time scale is global; left at 0 it would stop game time for the next test.
        engine::Time::setTimeScale(1);
        VideoGameHooks::gamePath = nullptr;
        VideoGameHooks::load = nullptr;
        RecordingVideoPlayer::calls = nullptr;
        RecordingVideoPlayer::data = {};
        QARV_BossFishSupport::watch = nullptr;
        QARV_BossFishSupport::selfServerSeat = nullptr;
        // Drops the timers a boss left pending, before the base fixture is taken down.
        QARV_TimerManager::ReleaseInstance();
        ScriptedKindTest::TearDown();
    }

    int played(const std::string& path) const {
        int n = 0;
        for (const auto& s : sounds) n += s.first == path;
        return n;
    }
    static int count(const std::vector<std::string>& steps, const std::string& step) {
        int n = 0;
        for (const auto& s : steps) n += s == step;
        return n;
    }
    // Real time passing while game time stands still.
    void realSeconds(double seconds) {
        engine::Time::setTimeScale(0);
        // The added 0.5 rounds to the nearest frame, so a quotient just under a whole number does
        // not lose one: 0.3 s gives 6 frames and 1.05 s gives 21.
        const int frames = static_cast<int>(seconds / 0.05 + 0.5);
        host.stepFrames(frames, 0.05);
        engine::Time::setTimeScale(1);
    }

    std::vector<std::pair<std::string, ESoundGroup>> sounds;
    std::vector<std::string> video;
    std::shared_ptr<engine::Template> videoTemplate;
    bool videoAvailable = true;
};

}  // namespace bossfish
