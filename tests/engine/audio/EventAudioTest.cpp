/*
 * Exercises event audio from bank data to finished instances. The fixture registers bank texts by
 * name; tests load them, make instances of their events and step the host to move timelines, fades
 * and pending loads along. Everything goes through one shared object, so each test begins by
 * resetting it. Handles to instances, buses and events can outlive their bank, and the tests ask
 * isValid() to see whether they still refer to something.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetKinds.h"
#include "engine/audio/BankAsset.h"
#include "engine/audio/EventAudio.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// The labels stand for their index in the list, so "Boss" is the value 2. Each VCA covers one of
// the two child buses and not the root.
const char* kMaster = R"({ "name": "Master", "buses": ["bus:/", "bus:/sfx", "bus:/bgm"],
  "vcas": [ { "path": "vca:/sound eff", "buses": ["bus:/sfx"] }, { "path": "vca:/bgm", "buses": ["bus:/bgm"] } ],
  "parameters": { "Scene": { "value": 0, "labels": ["Hall", "Game", "Boss"] } } })";

// Depends on Master, whose buses its events name, so Master has to be loaded first. The ambience
// event gives neither a length nor a bus.
const char* kFish = R"({ "format": "bank/1", "name": "Fish", "dependencies": ["Master"],
  "events": [
    { "path": "event:/fish/hit", "length": 300, "bus": "bus:/sfx", "parameters": { "Power": 1 } },
    { "path": "event:/fish/bgm", "length": 1000, "loop": true, "fadeOut": 200, "bus": "bus:/bgm" },
    { "path": "event:/fish/ambience" } ] })";

// Registers the banks without loading them, so each test picks the banks and the order itself.
// "Broken" has an event without a path, which shows up when it is loaded and not here.
class EventAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setStderrEnabled(false);
        audio().reset();
        audio().addBankData("Master", kMaster);
        audio().addBankData("Fish", kFish);
        audio().addBankData("Master.strings", R"({ "name": "Master.strings" })");
        audio().addBankData("Broken", R"({ "name": "Broken", "events": [ { "length": 5 } ] })");
    }
    void TearDown() override { log::setStderrEnabled(true); }
    static EventAudio& audio() { return EventAudio::shared(); }

    EngineHost host;
};

TEST_F(EventAudioTest, AsyncLoadCompletesOnALaterFrameInRequestOrder) {
    struct Asker : Component {
        std::vector<BankState> seen;
        void onUpdate() override {
            if (Time::frameCount() == 0) {
                EventAudio::shared().loadBankAsync("Master");
                EventAudio::shared().loadBankAsync("Fish");  // its dependency completes first
            }
            // Read after the requests, so frame 0 already records Loading.
            seen.push_back(EventAudio::shared().bankState("Fish"));
        }
    };
    auto* asker = SceneObject::create("asker")->add<Asker>();
    host.step(0.016);
    EXPECT_EQ(audio().bankState("Master"), BankState::Loading);  // not in the calling frame
    host.step(0.016);
    EXPECT_TRUE(audio().isBankLoaded("Master"));
    EXPECT_TRUE(audio().isBankLoaded("Fish"));
    host.step(0.016);
    // Both loads finish in frame 1, but after that frame's update, so the asker first sees Loaded
    // in frame 2.
    EXPECT_EQ(asker->seen, (std::vector<BankState>{BankState::Loading, BankState::Loading, BankState::Loaded}));
    EXPECT_EQ(audio().loadedBanks(), (std::vector<std::string>{"Master", "Fish"}));
}

TEST_F(EventAudioTest, LoadFailuresThrowOrLogAndChangeNothing) {
    struct Case {
        const char* bank;
        const char* reason;
    };
    // The reason must appear in the exception's text. Fish fails here because Master has not been
    // loaded yet.
    for (const Case& c : {Case{"Fish", "needs bank 'Master'"}, Case{"Nowhere", "not found"},
                          Case{"Broken", "without a path"}}) {
        try {
            audio().loadBank(c.bank);
            ADD_FAILURE() << c.bank << " loaded";
        } catch (const AudioError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // A load that throws leaves the bank Unloaded, while the failed asynchronous load below
        // ends in Error.
        EXPECT_EQ(audio().bankState(c.bank), BankState::Unloaded) << c.bank;
    }
    EXPECT_TRUE(audio().loadedBanks().empty());

    // Makes loads of this bank fail with the given text until the failures are cleared.
    audio().setLoadFailure("Master", "device lost");
    EXPECT_THROW(audio().loadBank("Master"), AudioError);
    log::LogCapture capture;
    audio().loadBankAsync("Master");
    // An asynchronous failure cannot throw to its caller, so it shows in the state, the stored
    // error text and one log line.
    host.stepFrames(2, 0.016);
    EXPECT_EQ(audio().bankState("Master"), BankState::Error);
    EXPECT_NE(audio().bankError("Master").find("device lost"), std::string::npos);
    EXPECT_EQ(capture.count(log::Level::Error, "device lost"), 1u);
    audio().clearLoadFailures();
    // The earlier Error state does not block a new attempt. The count is 1 afterwards, so the
    // failed attempts were not counted.
    audio().loadBank("Master");
    EXPECT_TRUE(audio().isBankLoaded("Master"));
    EXPECT_EQ(audio().loadCount("Master"), 1);
    audio().loadBank("Master");  // again: a no-op
    EXPECT_EQ(audio().loadCount("Master"), 1);
}

TEST_F(EventAudioTest, MasterBanksSurviveUnloadAllAndUnloadingInvalidatesHandles) {
    audio().loadBank("Master");
    audio().loadBank("Master.strings");
    audio().loadBank("Fish");
    // The 16 is the length of the JSON text without its terminating zero and must change with the
    // text. The result is the name read from the data, not one given by the caller.
    EXPECT_EQ(audio().loadBankMemory(std::span<const uint8_t>(
                  reinterpret_cast<const uint8_t*>(R"({"name":"Extra"})"), 16)),
              "Extra");
    EventInstance hit = audio().createInstance("event:/fish/hit");
    ASSERT_TRUE(hit.isValid());
    hit.start();
    audio().unloadAll();
    EXPECT_EQ(audio().loadedBanks(), (std::vector<std::string>{"Master", "Master.strings"}));
    // Fish was unloaded, so its instance is gone although it was started and never released. Using
    // the old handle is allowed and start() just returns false.
    EXPECT_FALSE(hit.isValid());
    EXPECT_FALSE(hit.start());
    EXPECT_TRUE(audio().getBus("bus:/sfx").isValid());  // the master bank's bus stays
    // Fish is no longer loaded, and unloading such a bank throws.
    EXPECT_THROW(audio().unloadBank("Fish"), AudioError);
    audio().unloadBank("Master");  // asked by name, a master bank goes
    EXPECT_FALSE(audio().isBankLoaded("Master"));
}

TEST_F(EventAudioTest, UnknownNamesLogAnErrorAndChangeNothing) {
    audio().loadBank("Master");
    audio().loadBank("Fish");
    log::LogCapture capture;
    EXPECT_FALSE(audio().getEvent("event:/nope").isValid());
    EXPECT_FALSE(audio().createInstance("event:/nope").isValid());
    EXPECT_FALSE(audio().getBus("bus:/nope").isValid());
    EXPECT_FALSE(audio().getVca("vca:/nope").isValid());
    EXPECT_FALSE(audio().setParameterByName("Nope", 1));
    EXPECT_FALSE(audio().setParameterByNameWithLabel("Scene", "Nope"));
    EventInstance hit = audio().createInstance("event:/fish/hit");
    EXPECT_FALSE(hit.setParameterByName("Nope", 2));
    // One error for each of the seven refused calls above; creating the valid instance logs none.
    EXPECT_EQ(capture.count(log::Level::Error), 7u);
    // The failed createInstance() leaves no instance behind, so the hit is the only live one.
    EXPECT_EQ(audio().liveInstanceCount(), 1);
    EXPECT_EQ(audio().parameterByName("Scene"), 0.0f);
    EXPECT_EQ(hit.parameterByName("Power"), 1.0f);
    EXPECT_TRUE(audio().setParameterByNameWithLabel("Scene", "Boss"));
    EXPECT_EQ(audio().parameterByName("Scene"), 2.0f);
}

TEST_F(EventAudioTest, FinalVolumeIsInstanceTimesBusesTimesVca) {
    audio().loadBank("Master");
    audio().loadBank("Fish");
    EventInstance hit = audio().createInstance("event:/fish/hit");
    EventInstance bgm = audio().createInstance("event:/fish/bgm");
    hit.setVolume(0.8f);
    audio().getBus("bus:/sfx").setVolume(0.5f);
    audio().getBus("bus:/").setVolume(0.5f);
    audio().getVca("vca:/sound eff").setVolume(0.5f);
    // The product is 0.8 * 0.125 = 0.1: the sfx bus, the root bus and the VCA each halve the
    // instance's own volume.
    EXPECT_FLOAT_EQ(hit.finalVolume(), 0.8f * 0.5f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(bgm.finalVolume(), 0.5f);  // only the root bus reaches it
    audio().getBus("bus:/sfx").setMute(true);
    EXPECT_FLOAT_EQ(hit.finalVolume(), 0.0f);
    // Muting the bus changes the final volume and leaves the instance's own value as it was.
    EXPECT_FLOAT_EQ(hit.volume(), 0.8f);
    audio().getBus("bus:/sfx").setMute(false);
    audio().setMuteAll(true);
    EXPECT_FLOAT_EQ(bgm.finalVolume(), 0.0f);
    // Negative volumes are refused, not clamped to 0.
    EXPECT_FALSE(hit.setVolume(-1));
    EXPECT_TRUE(audio().setTimelineVolume(0.3f));
    EXPECT_FALSE(audio().setTimelineVolume(-2));
    // Still the last accepted value, as the refused -2 did not replace it.
    EXPECT_FLOAT_EQ(audio().timelineVolume(), 0.3f);
}

TEST_F(EventAudioTest, InstancesRunOnTheClockAndReleasedOnesFreeThemselves) {
    audio().loadBank("Master");
    audio().loadBank("Fish");
    // A one-shot: started, released at once, gone at its length.
    EventInstance shot = audio().createInstance("event:/fish/hit");
    shot.start();
    // Releasing a started instance does not cut it off; the handle stays valid until the event has
    // played its 300 ms.
    shot.release();
    // Stays Starting until the first step, which makes it Playing and already counts its 100 ms.
    EXPECT_EQ(shot.playbackState(), PlaybackState::Starting);
    host.step(0.1);
    EXPECT_EQ(shot.playbackState(), PlaybackState::Playing);
    EXPECT_EQ(shot.timelinePosition(), 100);
    host.step(0.1);
    EXPECT_TRUE(shot.isValid());
    host.step(0.1);  // 300 ms
    EXPECT_FALSE(shot.isValid());

    // A looping one wraps, pauses hold it, a paused bus holds it, fade-out passes through Stopping.
    EventInstance bgm = audio().createInstance("event:/fish/bgm");
    bgm.start();
    host.stepFrames(12, 0.1);
    // 12 steps make 1200 ms, which wrap at the length of 1000 to 200.
    EXPECT_EQ(bgm.timelinePosition(), 200);
    bgm.setPaused(true);
    host.stepFrames(3, 0.1);
    EXPECT_EQ(bgm.timelinePosition(), 200);
    bgm.setPaused(false);
    audio().getBus("bus:/bgm").setPaused(true);
    host.step(0.1);
    EXPECT_EQ(bgm.timelinePosition(), 200);
    audio().getBus("bus:/bgm").setPaused(false);
    bgm.stop(StopMode::AllowFadeOut);
    EXPECT_EQ(bgm.playbackState(), PlaybackState::Stopping);
    host.step(0.1);
    // 100 of the 200 ms of fade-out are over, so half the volume is left. The second step ends the
    // fade.
    EXPECT_FLOAT_EQ(bgm.finalVolume(), 0.5f);
    host.step(0.1);
    EXPECT_EQ(bgm.playbackState(), PlaybackState::Stopped);
    EXPECT_TRUE(bgm.isValid());  // not released: kept
    bgm.setTimelinePosition(5000);
    EXPECT_EQ(bgm.timelinePosition(), 1000);  // clamped to the length
    bgm.start();  // starts where it was set
    host.step(0.1);
    EXPECT_EQ(bgm.timelinePosition(), 100);  // 1000 + 100 wraps
    bgm.stop(StopMode::Immediate);
    EXPECT_EQ(bgm.playbackState(), PlaybackState::Stopped);
    EXPECT_TRUE(bgm.release());
    // The instance has already stopped, so release() frees it at once instead of waiting for an
    // end.
    EXPECT_FALSE(bgm.isValid());

    // No length: plays until stopped.
    EventInstance amb = audio().createInstance("event:/fish/ambience");
    amb.start();
    host.stepFrames(50, 0.1);
    EXPECT_EQ(amb.playbackState(), PlaybackState::Playing);
    // A length of 0 means no end: 5 s of steps leave it playing.
    EXPECT_EQ(amb.description().lengthMs(), 0);
}

TEST_F(EventAudioTest, BankFixturesDecodeAsAssetsNamedByTheirFile) {
    // Needed before decoding, which finds the kind by the name "Bank".
    registerBankKind();
    auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    std::string error;
    auto ok = assets::decode("Bank", "Lobby", bytes(R"({"type": "Bank", "buses": ["bus:/"]})"), {}, error);
    ASSERT_TRUE(ok) << error;
    auto* bank = dynamic_cast<BankAsset*>(ok.get());
    ASSERT_NE(bank, nullptr);
    // The JSON has no name of its own, so the asset's bytes must carry the file name given to
    // decode(). The bank loads as "Lobby" because of that.
    EXPECT_EQ(audio().loadBankMemory(bank->bytes()), "Lobby");
    EXPECT_TRUE(audio().getBus("bus:/").isValid());
    // An event that is a bare number has no path, so decoding already fails and reports it through
    // the error text.
    EXPECT_EQ(assets::decode("Bank", "Bad", bytes(R"({"type": "Bank", "events": [7]})"), {}, error), nullptr);
    EXPECT_NE(error.find("without a path"), std::string::npos) << error;
}

TEST_F(EventAudioTest, BankStateIsSharedByEveryUser) {
    EventAudio& first = EventAudio::shared();
    EventAudio& second = EventAudio::shared();
    first.loadBank("Master");
    EXPECT_TRUE(second.isBankLoaded("Master"));
    // Both names refer to the same object, so a bank loaded through one is loaded for the other.
    EXPECT_EQ(&first, &second);
}

}  // namespace

namespace {

// The start count is what a run heard: every start of an instance of the path,
// restarts included, whether the bank stays or goes; a failed start counts nothing.
TEST_F(EventAudioTest, StartsAreCountedPerEventPath) {
    audio().loadBank("Master");
    audio().loadBank("Fish");
    EXPECT_EQ(audio().startCount("event:/fish/hit"), 0);
    EventInstance a = audio().createInstance("event:/fish/hit");
    EventInstance b = audio().createInstance("event:/fish/hit");
    EXPECT_EQ(audio().startCount("event:/fish/hit"), 0);  // made, not started
    a.start();
    b.start();
    // Starting b again while it is live counts once more: one start of a and two of b give the 3
    // below.
    b.start();
    audio().createInstance("event:/fish/bgm").start();
    EXPECT_EQ(audio().startCount("event:/fish/hit"), 3);
    EXPECT_EQ(audio().startCount("event:/fish/bgm"), 1);
    audio().unloadBank("Fish");
    // The bank is gone, so this start fails and the count must stay at 3.
    EXPECT_FALSE(a.start());
    EXPECT_EQ(audio().startCount("event:/fish/hit"), 3);
    EXPECT_EQ(audio().startCount("event:/fish/none"), 0);
    // Unloading keeps the counts; reset() is what clears them.
    audio().reset();
    EXPECT_EQ(audio().startCount("event:/fish/hit"), 0);
}

}  // namespace
