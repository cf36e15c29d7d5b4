// What the game's one start-up of hooks gives the pieces below it: touch
// positions from the engine's input, the video clips' assets through the
// game's path and loader, the timeline video event, the art kit's shake list,
// the quality setting's listeners and the level profiles' bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_LevelProfiles.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishRenderLayers.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/Utils/ArtKitCameraShake.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "PexaBase5/Video/VideoInstance.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"

namespace {

namespace Ev = Vellu_Qorb::Events;

class QarvGameWiring : public ::testing::Test {
protected:
    QarvGameWiring() {
        QARV_GlobalData::Reset();
        QARV_TableLoading::InstallGameHooks();
        // No bundles here: the loader's seam records what the game asks for.
        QARV_AssetLoader::loadSync = [this](const std::string& path) -> engine::AssetPtr {
            loaded.push_back(path);
            return nullptr;
        };
    }
    ~QarvGameWiring() override {
        QARV_AssetLoader::loadSync = {};
        QARV_AssetLoader::g_pLoader.reset();
        QARV_GlobalData::Reset();
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
    std::vector<std::string> loaded;
};

TEST_F(QarvGameWiring, TouchToLockReadsWhereThePlayerTouched) {
    engine::Platform& platform = engine::Platform::current();
    platform.input.moveMouse(640, 212);
    platform.beginFrame();
    ASSERT_TRUE(QARV_FishContainHooks::pointerPosition);
    EXPECT_EQ(QARV_FishContainHooks::pointerPosition(), (engine::Vector2{640, 212}));
    platform.input.moveMouse(3, 4);
    platform.beginFrame();
    EXPECT_EQ(QARV_FishContainHooks::pointerPosition(), (engine::Vector2{3, 4}));
}

TEST_F(QarvGameWiring, ABossVideoOpensItsPlayerThroughTheGamesPathAndLoader) {
    QARV_GlobalData::strGamePath = "torvekby1";
    auto video = QMXR::Fish::Video::VideoInstance::Builder().VideoClipName("boss_come.mp4").Build();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"torvekby1/game/video/BY_VideoPlayer"}));
    EXPECT_EQ(video->player(), nullptr);  // the player's asset is missing: nothing plays, nothing breaks
}

TEST_F(QarvGameWiring, TimelineVideoListenersHearTheEventUntilRemoved) {
    Ev::EventUtils::InitOnLoad();
    std::vector<int32_t> heard;
    const int first = VideoGameHooks::addTimelineVideoListener([&](int32_t flag) { heard.push_back(flag); });
    const int second = VideoGameHooks::addTimelineVideoListener([&](int32_t flag) { heard.push_back(10 + flag); });
    EXPECT_NE(first, second);
    Ev::EventTypes::TimeLineVideoEvent play;
    play.flag = 1;
    Ev::EventUtils::Dispatch(play);
    EXPECT_EQ(heard, (std::vector<int32_t>{1, 11}));
    VideoGameHooks::removeTimelineVideoListener(first);
    VideoGameHooks::removeTimelineVideoListener(first);  // twice: nothing more happens
    Ev::EventTypes::TimeLineVideoEvent pause;
    Ev::EventUtils::Dispatch(pause);
    EXPECT_EQ(heard, (std::vector<int32_t>{1, 11, 10}));
    VideoGameHooks::removeTimelineVideoListener(second);
    Ev::EventUtils::Dispatch(play);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(QarvGameWiring, TheArtKitLeavesTheCamerasTheFishingCoreShakes) {
    auto* shaken = engine::SceneObject::create("FishCamera");
    shaken->add<AddCameraToStack>()->NeedShake = true;
    auto* stacked = engine::SceneObject::create("UICamera");
    stacked->add<AddCameraToStack>();
    auto* plain = engine::SceneObject::create("Panel");
    const auto& need = Y8_ArtToolKit::Y8_CameraShakeUIX::needShakeOf();
    ASSERT_TRUE(need);
    EXPECT_TRUE(need(*shaken));
    EXPECT_FALSE(need(*stacked));
    EXPECT_FALSE(need(*plain));
}

// The game's quality setting reaches the table's quality listeners.
TEST_F(QarvGameWiring, AQualityChangeReachesTheListeners) {
    struct Listener : IQualityListener {
        std::vector<QualityLevel> told;
        QualityLevel CheckQualityLevel() override { return QualityLevel::Low; }
        void OnQualityChange(QualityLevel level) override { told.push_back(level); }
    } listener;
    QualityManager::Reset();
    QualityManager::AddListener(&listener, false);
    QARV_GlobalMethod::ChangeQualityLevel(int32_t(QualityLevel::High));
    EXPECT_EQ(listener.told, (std::vector<QualityLevel>{QualityLevel::High}));
    EXPECT_EQ(QualityManager::GetCurrentQuality(), QualityLevel::High);
    QualityManager::Reset();
}

// The level bar reads the level profiles: full at the top level, empty at
// level 0, whatever the experience.
TEST_F(QarvGameWiring, TheLevelBarReadsTheLevelProfiles) {
    QARV_LevelProfiles::Reset();
    QARV_UserInfo::SetNowLevelAndExp(30, 5);
    EXPECT_EQ(QARV_UserInfo::iNowLvPercent, 100);
    QARV_UserInfo::SetNowLevelAndExp(0, 5);
    EXPECT_EQ(QARV_UserInfo::iNowLvPercent, 0);
    QARV_UserInfo::Reset();
}

}  // namespace
