#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeTrack.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Json.h"

using namespace Common::Util::Timeline;
using Games_Logic::Service::Impl::CameraShakeService;

namespace {

std::shared_ptr<engine::TimelineData> timeline(const char* json) {
    auto parsed = engine::parseJson(json);
    EXPECT_TRUE(parsed.ok());
    auto d = std::make_shared<engine::TimelineData>();
    std::string error;
    EXPECT_TRUE(engine::parseTimeline(parsed.value(), *d, nullptr, error)) << error;
    return d;
}

class ShakeTrack : public ::testing::Test {
protected:
    ShakeTrack() {
        registerCameraShakeTrack();
        FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
    }
    ~ShakeTrack() override { FishBehaviour::SetFishGameState(0); }

    CameraShakeService* addService() {
        auto* s = engine::SceneObject::create("svc")->add<CameraShakeService>();
        s->AddCamera(engine::SceneObject::create("cam")->add<engine::Camera>());
        return s;
    }
    bool listed(CameraShakeService* s, const CameraShakeMixerBehaviour& m) const {
        return std::any_of(s->m_CameraShakeDataList.begin(), s->m_CameraShakeDataList.end(),
                           [&](const auto& d) { return d.shakeData == m._shakeData; });
    }

    engine::EngineHost host;
};

TEST_F(ShakeTrack, MagnitudeIsTheWeightedSumOfTheClips) {
    CameraShakeBehaviour a, b;
    a.Magnitude = 2;
    b.Magnitude = 4;
    CameraShakeMixerBehaviour m;
    m.onGraphStart();
    m.processFrame({}, nullptr, {{nullptr, &a, 0.25f, 0}, {nullptr, &b, 0.75f, 0}});
    EXPECT_FLOAT_EQ(m._shakeData->Magnitude, 3.5f);
    EXPECT_FALSE(m._isShaking);  // no service in the scene: nothing, search again next frame
    auto* s = addService();
    m.processFrame({}, nullptr, {{nullptr, &a, 0.25f, 0}, {nullptr, &b, 0.75f, 0}});
    EXPECT_TRUE(m._isShaking);
    EXPECT_TRUE(listed(s, m));
    m.onPause();
    EXPECT_EQ(m._shakeData->Magnitude, 0);
    m.onGraphStop();
    EXPECT_FALSE(listed(s, m));
    EXPECT_FALSE(m._shakeData);
}

TEST_F(ShakeTrack, PlayedSequenceStartsStopsAndRestartsAcrossAGap) {
    auto* s = addService();
    auto* player = engine::SceneObject::create("seq")->add<engine::TimelinePlayer>();
    player->playOnAwake = false;
    player->setTimeline(timeline(R"({"duration": 2, "tracks": [{"name": "shake", "type": "CameraShakeTrack",
        "clips": [{"start": 0, "duration": 0.5, "fields": {"Magnitude": 8}},
                  {"start": 1, "duration": 0.5, "fields": {"Magnitude": 1}}]}]})"));
    player->play();
    auto* m = dynamic_cast<CameraShakeMixerBehaviour*>(player->mixer(0));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->_isShaking);
    EXPECT_FLOAT_EQ(m->_shakeData->Magnitude, 5);  // clamped by the service at the start only
    host.step(0.1);
    EXPECT_FLOAT_EQ(m->_shakeData->Magnitude, 8);
    host.stepFrames(5, 0.1);  // 0.6: in the gap
    EXPECT_FALSE(m->_isShaking);
    EXPECT_FALSE(listed(s, *m));
    host.stepFrames(5, 0.1);  // 1.1: the second clip
    EXPECT_TRUE(m->_isShaking);
    EXPECT_TRUE(listed(s, *m));
    player->stop();
    EXPECT_TRUE(s->m_CameraShakeDataList.empty());
}

TEST_F(ShakeTrack, StartWhileTheGameIsStoppedOnlyRunsAfterTheNextSwitchOn) {
    auto* s = addService();
    CameraShakeBehaviour a;
    a.Magnitude = 1;
    CameraShakeMixerBehaviour m;
    m.onGraphStart();
    FishBehaviour::SetFishGameState(0);
    m.processFrame({}, nullptr, {{nullptr, &a, 1, 0}});
    EXPECT_TRUE(m._isShaking);
    EXPECT_FALSE(listed(s, m));
    FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
    m.processFrame({}, nullptr, {{nullptr, &a, 0, 0}});
    m.processFrame({}, nullptr, {{nullptr, &a, 1, 0}});
    EXPECT_TRUE(listed(s, m));
    m.onGraphStop();
}

}  // namespace
