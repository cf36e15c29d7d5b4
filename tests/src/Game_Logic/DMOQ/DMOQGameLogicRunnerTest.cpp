/*
 * Drives the DMOQ stage runner through whole rounds on the scene built by the DmoqStage fixture. A
 * test first binds the runner to the stage, then starts a round with one pair of moves per turn
 * and steps frames until the status it wants is reached. The outcome is spread over three objects:
 * info has the round state and results, runner the slots and stage lights, and eff the progress of
 * the show. Other tests cover value ranges, missing stage parts, pausing, leaving and slow frames,
 * and the last one needs only a script host.
 */
#include "DmoqStage.h"

#include "engine/lua/LuaHost.h"

namespace dmoq {
namespace {

using engine::log::Level;

// The setters treat bad values differently: an unknown game state becomes -1, while a bad show
// status or wall colour is ignored and the previous value stays.
TEST_F(DmoqStage, SettersKeepTheirRanges) {
    runner->setGameState(7);
    EXPECT_EQ(runner->getGameState(), -1);
    runner->setGameState(3);
    EXPECT_EQ(runner->getGameState(), 3);
    runner->setGameShowStatus(5);
    runner->setGameShowStatus(9);
    runner->setGameShowStatus(-1);
    EXPECT_EQ(runner->getGameShowStatus(), 5);
    runner->setRtShowWallColor(6);
    runner->setRtShowWallColor(7);
    EXPECT_EQ(runner->getRtShowWallColor(), 6);
    // The argument is a frame rate and the getter returns seconds, so 50 gives 1 / 50 = 0.02. Zero
    // and negative rates are refused, which also avoids a division by zero.
    runner->setFrameTime(50);
    EXPECT_FLOAT_EQ(runner->getFrameTime(), 0.02f);
    runner->setFrameTime(-3);
    runner->setFrameTime(0);
    EXPECT_FLOAT_EQ(runner->getFrameTime(), 0.02f);
    EXPECT_EQ(log.count(Level::Error, "setFrameTime(0)"), 1);
}

// The plate is the pointer slot minus the ring slot, wrapped once around 24: ring 23 with pointer
// 0 gives -23 + 24 = 1. A ring slot of 30 is off the ring; 2 - 30 is still negative after one
// wrap, and the row expects 0, not the 20 of a full modulo.
TEST_F(DmoqStage, PointedAnimalIndex) {
    struct Case {
        int a, p, plate;
    } cases[] = {{5, 5, 0}, {23, 0, 1}, {0, 23, 23}, {3, 10, 7}, {30, 2, 0}, {-1, 4, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(DMOQ_GameLogicRunner::GetPointedAnimalIndex(c.a, c.p), c.plate) << c.a << "," << c.p;
}

TEST_F(DmoqStage, BindsTheStageAndStopsAtTheFirstMissingPart) {
    ASSERT_TRUE(bind());
    EXPECT_EQ(runner->m_objModle3D.get(), model);
    // Scene names count from 1 and the arrays from 0, so index 6 is Animal7. The last index of
    // each array is checked, since it is filled only if the whole loop ran.
    EXPECT_EQ(runner->m_objAnimal[6]->name(), "Animal7");
    EXPECT_EQ(runner->m_objXiaoWuTai[6]->name(), "xiaowutai");
    EXPECT_TRUE(runner->m_aniAnimal[6]);
    EXPECT_TRUE(runner->m_renderSmallStage[6]);
    EXPECT_TRUE(runner->m_renderIndictor[23]);
    EXPECT_EQ(runner->m_objPtPlane.get(), wutai);
    EXPECT_EQ(runner->m_objCameraFor3D.get(), camera);
    // Every animal starts an idle loop.
    EXPECT_TRUE(runner->m_aniAnimal[6]->isPlaying());

    engine::destroyNow(engine::SceneObject::find("sq/color9"));
    EXPECT_FALSE(bind());
    EXPECT_EQ(log.count(Level::Error, "MainLogic:sq/color9/zhishideng is null"), 1);
    engine::destroyNow(engine::SceneObject::find("3dmodel/wutaiboli"));
    engine::destroyNow(engine::SceneObject::find("3dmodel/wutai/MidStageLight"));
    // Puts color9 back with its light, so that the next binding gets past the ring and reaches the
    // two parts just removed.
    engine::SceneObject::create("zhishideng", engine::SceneObject::create("color9", engine::SceneObject::find("sq")->transform())->transform());
    // A runner that never had the middle light logs it and goes on to the glass plate.
    auto* fresh = engine::SceneObject::create("cam2")->add<DMOQ_GameLogicRunner>();
    EXPECT_FALSE(fresh->SetSenceInfo());
    EXPECT_EQ(log.count(Level::Error, "MainLogic:m_mMidStageLight == null"), 1);
    EXPECT_EQ(log.count(Level::Error, "MainLogic:m_objGlassPlane == null"), 1);
}

// A slot is 15 degrees, so pointer slot 4 turns the plane by 60. Ring slot 2 moves each plate two
// places on, which puts plate 3 where plate 5 was.
TEST_F(DmoqStage, BetStartPutsPointerAndRingOnTheirSlots) {
    ASSERT_TRUE(bind());
    const engine::Quaternion ptStart = wutai->transform()->rotation();
    const engine::Vector3 plate5 = plate(5)->position();
    runner->SetBetStartInfo(false, 4, 2);
    EXPECT_EQ(runner->GetNowPointerIndex(), 4);
    EXPECT_EQ(runner->GetNowAnimalIndex(), 2);
    // Plate 3 stands where plate 5 stood; the pointer plane is 4 slots on.
    EXPECT_TRUE(near(plate(3)->position(), plate5));
    EXPECT_TRUE(near(wutai->transform()->rotation(), ptStart * engine::Quaternion::euler(0, 60, 0)));
    // Going back to 0, 0 must restore the bound pose, which shows that slots are set from that
    // pose and not added to the present one.
    runner->SetBetStartInfo(false, 0, 0);
    EXPECT_TRUE(near(plate(5)->position(), plate5));
}

// The pair {3, 5} moves the pointer 3 slots back and the ring 5 forward from slot 0, giving 24 - 3
// = 21 and 5. The plate under the pointer is therefore 21 - 5 = 16, and the light, the history and
// the flying animal must all agree on it.
TEST_F(DmoqStage, OneTurnLightsOnePlateWithoutAnimalSound) {
    ASSERT_TRUE(bind());
    startRound(5, {{3, 5}});
    until([&] { return info->m_iGameShowStatus == GameShowStatus::CAMERA_ZOOM_IN; });
    EXPECT_EQ(runner->GetNowPointerIndex(), 21);
    EXPECT_EQ(runner->GetNowAnimalIndex(), 5);
    EXPECT_EQ(info->m_cLastMoreAnIndex[0], 16);
    ASSERT_EQ(runner->m_dicStageLight.size(), 1u);
    EXPECT_FALSE(runner->m_dicStageLight.begin()->second.m_bAnimalSound);
    EXPECT_EQ(runner->m_dicStageLight.begin()->first, 16);
    EXPECT_EQ(info->m_iRtWallColor, RtShowWallColor::SHOW_WALL_GREEN);
    EXPECT_EQ(eff->m_iFlyAnimalIndex, 16);
    EXPECT_EQ(soundCount("dmoq/sounds/effect/sounds@pt_stop"), 1);
}

// Moves add up from turn to turn. The pointer goes 21, 19, 15 and the ring 5, 6, 13, so the lit
// plates are 16, 13 and 2. The plates differ, which matters because the lights are keyed by plate
// and equal ones would share an entry.
TEST_F(DmoqStage, ThreeTurnsLightThreePlatesAndWaitBetweenTurns) {
    ASSERT_TRUE(bind());
    startRound(22, {{3, 5}, {2, 1}, {4, 7}});
    until([&] { return info->m_iRtTurnIndex == 1; });
    EXPECT_TRUE(runner->m_dicStageLight.at(16).m_bAnimalSound);
    const float firstEnd = DMOQ_GameLogicRunner::stageTime();
    EXPECT_EQ(eff->m_iPointerStatus, DMOQ_GameSpeEff::WAIT_LAST_STATUS);
    until([&] { return eff->m_iPointerStatus == DMOQ_GameSpeEff::SPEED_UP_STATUS; });
    // The next spin may begin only after a pause of 3 s in stage time; the tolerance allows for
    // the pause ending on a whole step.
    EXPECT_NEAR(DMOQ_GameLogicRunner::stageTime() - firstEnd, 3.0f, 0.05f);
    until([&] { return info->m_iGameShowStatus == GameShowStatus::CAMERA_ZOOM_IN; });
    EXPECT_EQ(info->m_iRtTurnIndex, 3);
    ASSERT_EQ(runner->m_dicStageLight.size(), 3u);
    EXPECT_EQ(info->m_cLastMoreAnIndex[0], 16);
    EXPECT_EQ(info->m_cLastMoreAnIndex[1], DMOQ_GameLogicRunner::GetPointedAnimalIndex(6, 19));
    EXPECT_EQ(info->m_cLastMoreAnIndex[2], DMOQ_GameLogicRunner::GetPointedAnimalIndex(13, 15));
    EXPECT_EQ(eff->m_iPreAnShowStatus, DMOQ_GameSpeEff::PresentAnShowStatus::WAIT_STAGE_LIGHT);
    // Turns 1 and 2 of three set the counter; the show then waits for the lights.
    EXPECT_EQ(eff->m_iNowCounterNum, 2);
    EXPECT_EQ(soundCount("dmoq/sounds/effect/sounds@pt_stop"), 3);
}

// Starting at index 11 with 40 turns asked leaves one turn to play before the limit of 12, so the
// test needn't run through the others.
TEST_F(DmoqStage, ExtraTurnsAboveTwelveAreHeldToTwelve) {
    ASSERT_TRUE(bind());
    startRound(22, {{0, 0}});
    info->m_iRtTurnNum = 40;
    info->m_iRtTurnIndex = 11;
    until([&] { return info->m_iGameShowStatus == GameShowStatus::CAMERA_ZOOM_IN; });
    EXPECT_EQ(info->m_iRtTurnIndex, 12);
    EXPECT_GE(log.count(Level::Error, "m_iRtTurnNum 40"), 1);
}

// The round is set up by hand, without a result history. The turn itself still ends and lights its
// plate, but no animal is picked to fly and the show stays in the zoom state for the ten frames
// that follow.
TEST_F(DmoqStage, ResultShowWithoutHistoryIsSkippedAndLogged) {
    ASSERT_TRUE(bind());
    info->m_iRtTurnNum = 1;
    info->m_iGameState = GameState::GAME_WAIT_RESULT;
    info->m_iGameShowStatus = GameShowStatus::TURN_TABLE_STATUS;
    runner->setShowTurntable(1, 1, 0);
    until([&] { return info->m_iGameShowStatus == GameShowStatus::CAMERA_ZOOM_IN; });
    EXPECT_EQ(runner->m_dicStageLight.size(), 1u);
    EXPECT_EQ(eff->m_iFlyAnimalIndex, -1);
    EXPECT_GE(log.count(Level::Error, "no result history"), 1);
    host.stepFrames(10, 0.025);
    EXPECT_EQ(info->m_iGameShowStatus, GameShowStatus::CAMERA_ZOOM_IN);
}

TEST_F(DmoqStage, ResumeAfterEightSecondsQuits) {
    int quits = 0;
    std::vector<bool> pauses;
    runner->onQuitGame = [&] { ++quits; };
    runner->onGamePause = [&](bool p) { pauses.push_back(p); };
    for (double away : {7.9, 8.0}) {
        engine::EngineHost::dispatchAppPause(true);
        // Time away is built from 0.1 s frames because a long frame is clamped to the maximum
        // frame time. Adding 0.5 rounds the product, so 7.9 gives 79 frames even if it falls
        // slightly below. Only the 8.0 s absence quits, though both report pause and resume.
        for (int i = 0; i < int(away * 10 + 0.5); ++i) host.step(0.1);
        engine::EngineHost::dispatchAppPause(false);
    }
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(DmoqStage, ExitFlagStopsClockAndShow) {
    ASSERT_TRUE(bind());
    startRound(5, {{3, 5}});
    // Set after startRound, since the countdown runs only while waiting for the next round.
    info->m_iNowCDTime = 9;
    info->m_iGameState = GameState::GAME_WAIT_NEXTROUND;
    runner->bExitGame = true;
    const engine::Quaternion glassStart = glass->transform()->rotation();
    host.stepFrames(200, 0.025);
    EXPECT_EQ(info->m_iNowCDTime, 9);
    EXPECT_TRUE(near(glass->transform()->rotation(), glassStart));
    runner->bExitGame = false;
    // 200 frames were 5 s, yet half a second after the flag is cleared just one tick has come off.
    // Seconds that pass while the flag is set are not made up.
    host.stepFrames(20, 0.025);
    EXPECT_EQ(info->m_iNowCDTime, 8);
    EXPECT_FALSE(near(glass->transform()->rotation(), glassStart));
}

// The glass plate turns 50 degrees a second in fixed steps of 0.025 s, or 1.25 degrees a step, so
// its angle tells how many steps one frame ran; 5 degrees would be 4 steps. A 2 s frame may run
// only as many as fit in the maximum frame time, give or take one.
TEST_F(DmoqStage, SlowFramesCatchUpWithinTheEngineBound) {
    ASSERT_TRUE(bind());
    const engine::Quaternion start = glass->transform()->rotation();
    host.step(2.0);  // clamped to the maximum frame time
    const float turned = engine::Quaternion::angle(start, glass->transform()->rotation());
    const float steps = turned / (50 * 0.025f);
    EXPECT_NEAR(steps, std::floor(engine::Time::maximumDeltaTime() / 0.025f), 1.0f);
}

TEST_F(DmoqStage, IdleLoopsKeepPlayingUntilStopped) {
    ASSERT_TRUE(bind());
    engine::ClipPlayer* ani = runner->m_aniAnimal[0].get();
    // 400 frames are 10 s, during which one of the two idle clips must be playing after every
    // frame. Asserting stops at the first gap and prints its frame.
    for (int i = 0; i < 400; ++i) {
        host.step(0.025);
        ASSERT_TRUE(ani->isPlaying("monkey_normal_00") || ani->isPlaying("monkey_normal_01")) << i;
    }
    // The first call ends the restarting of idle clips and stop() ends the clip now playing. The
    // next 10 s show that nothing starts another.
    runner->StopAnimalNormaleAni(0);
    ani->stop();
    host.stepFrames(400, 0.025);
    EXPECT_FALSE(ani->isPlaying());
}

// The clear frees what the scripts dropped, without waiting for the collector's pace.
TEST(DmoqMemoryClear, CollectsTheScriptsGarbage) {
    auto host = engine::lua::LuaHost::create();
    host->init(false);
    lua_State* L = host->state();
    // The collector is stopped first, so the 20000 tables, unreachable once the chunk ends, stay
    // in memory until the clear runs. Without that, an automatic collection could free them early
    // and the comparison would prove nothing.
    ASSERT_TRUE(host->doString("collectgarbage('stop'); local junk = {} for i = 1, 20000 do junk[i] = {i} end"));
    const int before = lua_gc(L, LUA_GCCOUNT, 0);
    // The call takes no host, so it has to find the live script state by itself. LUA_GCCOUNT gives
    // kilobytes, and falling below a quarter leaves room for what the libraries keep in use.
    DMOQ_GameLogicRunner::MemoryClear();
    const int after = lua_gc(L, LUA_GCCOUNT, 0);
    EXPECT_LT(after, before / 4) << before << " KB before, " << after << " KB after";
}

}  // namespace
}  // namespace dmoq
