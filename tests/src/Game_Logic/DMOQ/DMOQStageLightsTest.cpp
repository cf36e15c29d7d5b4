/*
 * Checks the stage's colours and lamps: atlas offsets, the wall's blinking, the lamp sweep before
 * betting and the small stage lights. Colours are stored as indices in info and reach the
 * materials as texture offsets, so many tests compare both. Some steps act only on certain frame
 * numbers; tests that call them by hand must first bring the frame counter to the right place.
 * Others are left to the driver and judged by the frames they take.
 */
#include "DmoqStage.h"

namespace dmoq {
namespace {

using V2 = engine::Vector2;

// The tolerance covers thirds cut to six digits: 2/3 differs from 0.666666 by about 0.0000007,
// below the limit of 0.000001.
bool same(V2 a, V2 b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f; }

V2 mainOffset(const std::shared_ptr<engine::Material>& m) { return m->textureOffset(engine::propertyId("_MainTex")); }

class DmoqLights : public DmoqStage {
protected:
    // Steps frames until the wall step acts (frame number a multiple of 15), then acts.
    int nextWall() {
        while (DMOQ_GameLogicRunner::stageFrames() % 15 != 0) host.step(0.001);
        runner->UtWallColor();
        const int colour = info->m_iNowWallColor;
        // Leaves the frame just used; without this step the next call would act on the same
        // multiple of 15 again.
        host.step(0.001);
        return colour;
    }
};

TEST_F(DmoqLights, AtlasOffsets) {
    struct Case {
        int colour;
        V2 four, seven;
    } cases[] = {
        {0, {0, 0.5f}, {0, 0.666666f}},
        {1, {0.5f, 0.5f}, {0.333333f, 0.666666f}},
        {2, {0, 0}, {0.666666f, 0.666666f}},
        {3, {0.5f, 0}, {0, 0}},
        {4, {0, 0}, {0.666666f, 0.333333f}},
        {5, {0, 0}, {0, 0.333333f}},
        {6, {0, 0}, {0.333333f, 0.333333f}},
        {7, {0, 0}, {0, 0}},
        {-1, {0, 0}, {0, 0}},
    };
    // The first sheet is two by two, the second three by three. Indices outside a sheet give (0,
    // 0), which is also the place of colour 2 in the first and colour 3 in the second, so an
    // offset of zero does not prove a bad index.
    for (const Case& c : cases) {
        EXPECT_TRUE(same(DMOQ_GameLogicRunner::GetColorOffsetInFour(c.colour), c.four)) << c.colour;
        EXPECT_TRUE(same(DMOQ_GameLogicRunner::GetColorOffsetInSeven(c.colour), c.seven)) << c.colour;
    }
}

TEST_F(DmoqLights, WallBlinksOrCyclesOnEveryFifteenthFrame) {
    ASSERT_TRUE(bind());
    info->m_iRtWallColor = RtShowWallColor::SHOW_WALL_GREEN;
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) seen.push_back(nextWall());
    // A single-colour mode swaps between its own colour, 1 for green, and colour 6.
    EXPECT_EQ(seen, (std::vector<int>{1, 6, 1}));
    EXPECT_TRUE(same(mainOffset(wallMat), {0.333333f, 0.666666f}));
    EXPECT_TRUE(same(mainOffset(midMat), {0.333333f, 0.666666f}));

    info->m_iRtWallColor = RtShowWallColor::SHOW_WALL_FOR_MORE;
    // Starting from 6 makes the first step wrap to 0, so seven steps show the whole cycle.
    info->m_iNowWallColor = 6;
    seen.clear();
    for (int i = 0; i < 7; ++i) seen.push_back(nextWall());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    // Off the fifteenth frame nothing changes.
    while (DMOQ_GameLogicRunner::stageFrames() % 15 == 0) host.step(0.001);
    // Called directly on a frame that is no multiple of 15, the step must leave the colour at 6.
    runner->UtWallColor();
    EXPECT_EQ(info->m_iNowWallColor, 6);
}

// A reset may come in the middle of a blink. Red and yellow settle on their own colour even when
// the wall is at 6, the two cycling modes go to 6, and the last two keep what is shown. The mode
// returns to normal in all six cases.
TEST_F(DmoqLights, ResetBeforeTheShowSettlesTheWall) {
    ASSERT_TRUE(bind());
    struct Case {
        RtShowWallColor mode;
        int before, after;
    } cases[] = {
        {RtShowWallColor::SHOW_WALL_RED, 6, 0},         {RtShowWallColor::SHOW_WALL_YELLOW, 6, 2},
        {RtShowWallColor::SHOW_WALL_FOR_MORE, 3, 6},    {RtShowWallColor::SHOW_WALL_ANIMAL_ALL, 3, 6},
        {RtShowWallColor::SHOW_WALL_COLOR_ALL, 4, 4},   {RtShowWallColor::SHOW_WALL_NORMAL, 5, 5},
    };
    for (const Case& c : cases) {
        info->m_iRtWallColor = c.mode;
        info->m_iNowWallColor = c.before;
        runner->ResetSence(true);
        EXPECT_EQ(info->m_iNowWallColor, c.after) << int(c.mode);
        EXPECT_EQ(info->m_iRtWallColor, RtShowWallColor::SHOW_WALL_NORMAL);
        EXPECT_TRUE(same(mainOffset(wallMat), DMOQ_GameLogicRunner::GetColorOffsetInSeven(c.after)));
    }
}

TEST_F(DmoqLights, ColourSweepRestartsAtTwentyFourAndEndsTheChange) {
    ASSERT_TRUE(bind());
    std::array<std::shared_ptr<engine::Material>, 3> lamp;
    for (int c = 0; c < 3; ++c) {
        lamp[size_t(c)] = std::make_shared<engine::Material>("Unlit", "lamp" + std::to_string(c));
        runner->setMatIndicator(c, lamp[size_t(c)]);
    }
    // Lamp k is to get colour (k + 1) % 3, so lamp 0 gets 1 and lamp 23 gets 24 % 3 = 0; no lamp
    // gets its own index by accident.
    for (int k = 0; k < 24; ++k) info->m_iStartColorIndex[size_t(k)] = (k + 1) % 3;
    info->m_iChangeColorIndex = 24;
    info->m_iGameShowStatus = GameShowStatus::CHANGE_COLOR_STATUS;
    runner->UtChangeStartColor();
    // An index of 24 means the last sweep is complete, so the call starts again at lamp 0, sets it
    // and leaves 1. Lamp 1 is still untouched.
    EXPECT_EQ(info->m_iChangeColorIndex, 1);
    EXPECT_EQ(info->m_iColorTableIndex[0], 1);
    EXPECT_EQ(runner->m_renderIndictor[0]->sharedMaterial(), lamp[1]);
    EXPECT_EQ(runner->m_renderIndictor[1]->sharedMaterial(), nullptr);
    // The other 23 calls set lamps 1 to 23. The last one brings the index back to 24 and ends the
    // colour change.
    for (int i = 1; i < 24; ++i) runner->UtChangeStartColor();
    EXPECT_EQ(info->m_iGameShowStatus, GameShowStatus::NORMAL_WAIT_STATUS);
    EXPECT_EQ(runner->m_renderIndictor[23]->sharedMaterial(), lamp[0]);
    EXPECT_EQ(info->m_iChangeColorIndex, 24);
}

TEST_F(DmoqLights, DriverSweepsOneLampEveryThirdFrame) {
    ASSERT_TRUE(bind());
    info->m_iGameState = GameState::GAME_WAIT_BET;
    info->m_iGameShowStatus = GameShowStatus::CHANGE_COLOR_STATUS;
    int frames = until([&] { return info->m_iGameShowStatus == GameShowStatus::NORMAL_WAIT_STATUS; });
    // 24 lamps at three frames each make 72; the margin allows for where in the three-frame rhythm
    // the sweep begins.
    EXPECT_NEAR(frames, 72, 3);
}

TEST_F(DmoqLights, StageLightsBlinkThreeTimesTogetherThenTheAnimalPerforms) {
    ASSERT_TRUE(bind());
    auto dick = std::make_shared<engine::Material>("Unlit", "dick1");
    runner->setMatDick(1, dick);
    runner->AddStageLight(1, 4, true);
    runner->AddStageLight(2, 9, false);
    ASSERT_EQ(runner->m_dicStageLight.size(), 2u);
    // References into the map: they hold while both entries stay there and must not be used after
    // ClearStageLight below.
    const DMOQ_StageLightEff& a = runner->m_dicStageLight.at(4);
    const DMOQ_StageLightEff& b = runner->m_dicStageLight.at(9);
    ASSERT_TRUE(a.m_objStagelight);
    // Names count from one while plates count from zero, so plate 4 gives stagelight5.
    EXPECT_EQ(a.m_objStagelight->name(), "stagelight5");
    EXPECT_EQ(a.m_objStagelight->transform()->parent(), runner->m_objXiaoWuTai[4]->transform());
    EXPECT_EQ(a.m_renderLight->sharedMaterial(), dick);
    EXPECT_TRUE(same(offsetOf(runner->m_renderSmallStage[4].get()), DMOQ_GameLogicRunner::GetColorOffsetInFour(1)));
    int stepsA = 0, stepsB = 0, calls = 0;
    std::vector<int> blinkSteps;
    int lastStatus = 0;
    // The finishing call leaves the loop before it is counted. stepsA and stepsB keep the last
    // step at which each light was below status 6, so equal values mean that the lights ran
    // together.
    while (!runner->UtStageLight() && calls < 500) {
        ++calls;
        if (a.m_iLightStatus < 6) stepsA = calls;
        if (b.m_iLightStatus < 6) stepsB = calls;
        if (a.m_iLightStatus != lastStatus) blinkSteps.push_back(calls);
        lastStatus = a.m_iLightStatus;
        host.step(0.025);
    }
    EXPECT_EQ(stepsA, stepsB);
    // Three blinks are six fades, each ending in a status change; at about 10 steps a fade that
    // makes the 60 checked next.
    EXPECT_EQ(blinkSteps.size(), 6u);
    EXPECT_NEAR(stepsA, 60, 3);  // about 10 steps per fade
    EXPECT_FLOAT_EQ(a.m_fLightAlpha, 1);
    EXPECT_EQ(soundCount("dmoq/sounds/animal/sounds@rabbit"), 1);  // plate 4 only
    EXPECT_EQ(soundCount("dmoq/sounds/woman/sounds@rabbit_1"), 1);
    EXPECT_TRUE(runner->m_aniAnimal[4]->isPlaying("rabbit_show"));
    runner->ClearStageLight();
    EXPECT_TRUE(runner->m_dicStageLight.empty());
    // Clearing the lights also puts the small stage back to colour 3.
    EXPECT_TRUE(same(offsetOf(runner->m_renderSmallStage[4].get()), DMOQ_GameLogicRunner::GetColorOffsetInFour(3)));
}

// Valid plates run from 0 to 23. One index past the end and one below zero must add no light and
// play no sound.
TEST_F(DmoqLights, StageLightOutsideTheRingIsLoggedOnly) {
    ASSERT_TRUE(bind());
    runner->AddStageLight(0, 24, false);
    runner->AddStageLight(0, -1, false);
    EXPECT_TRUE(runner->m_dicStageLight.empty());
    EXPECT_EQ(log.count(engine::log::Level::Error, "AddStageLight error:iColor=0,iPtAnimalIndex=24,aniIndex=0,ptIndex=0"), 1);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(DmoqLights, PlateLitTwiceKeepsItsLight) {
    ASSERT_TRUE(bind());
    runner->AddStageLight(0, 4, true);
    // At about 10 steps a fade, 15 steps bring the light into its second one, so a restarted light
    // would show a different status.
    for (int i = 0; i < 15; ++i) runner->UtStageLight();
    const int status = runner->m_dicStageLight.at(4).m_iLightStatus;
    engine::SceneObject* first = runner->m_dicStageLight.at(4).m_objStagelight.get();
    runner->AddStageLight(2, 4, false);
    EXPECT_EQ(runner->m_dicStageLight.size(), 1u);
    EXPECT_EQ(runner->m_dicStageLight.at(4).m_objStagelight.get(), first);
    EXPECT_EQ(runner->m_dicStageLight.at(4).m_iLightStatus, status);
    // Lighting the same plate again changes the colour only; the scene object and the blink
    // progress carry on.
    EXPECT_EQ(runner->m_dicStageLight.at(4).m_iShowColor, 2);
}

}  // namespace
}  // namespace dmoq
