/*
 * Drives the stage's special shows (the animal ride, the counter, the all-animal lift, the stage
 * ball) and checks their phases, numbers and leftovers. A test binds the driver first, then calls
 * a Show... method, which sets up a show on eff, and steps it with the matching Ut... method until
 * that returns true. Tests of whole rounds leave the stepping to the driver and watch
 * info->m_iGameShowStatus instead. The effect's status fields, the stage clock moved by host.step
 * and the list of recorded sounds are shared by all of this, so a loop that plays several rounds
 * must rebuild or clear them between passes.
 */
#include "DmoqStage.h"

#include <set>

#include "support/ScriptHost.h"

namespace dmoq {
namespace {

using Fly = DMOQ_GameSpeEff::AnimalFlyStatus;

// Adds a bounded show loop to the stage fixture. runFly moves the clock before it calls the step,
// so time limits inside a show can run out, and returns the distinct statuses in the order they
// were seen.
class DmoqShows : public DmoqStage {
protected:
    // Steps frames and one show step per frame until the step reports done (bounded).
    template <class F>
    std::vector<Fly> runFly(F step) {
        // The list opens with the status held before the first step, so a caller that has already
        // entered a phase finds that phase at the front.
        std::vector<Fly> phases{eff->m_iAnimalFlyStatus};
        // 2000 frames of 0.025 s give a show 50 s of stage time before the test fails instead of
        // hanging.
        for (int i = 0; i < 2000; ++i) {
            host.step(0.025);
            const bool done = step();
            // Noted before the done check, so the status set by the finishing step
            // (FLY_OVER_STATUS in the ride test) still gets into the list.
            if (eff->m_iAnimalFlyStatus != phases.back()) phases.push_back(eff->m_iAnimalFlyStatus);
            if (done) return phases;
        }
        ADD_FAILURE() << "show never ended";
        return phases;
    }
    // Local to the animal's parent, in degrees; a turn of -90 is expected as 270, so compare with
    // values from 0 to 360.
    float animalYaw(int k) const { return runner->m_objAnimal[size_t(k)]->transform()->localEulerAngles().y; }
};

// Plates 6 and 18 sit at yaw 90 and 270, on opposite sides, so the ride has to turn opposite ways.
// Plate yaw plus expected local yaw is 90 + 270 = 360 for one and 270 + 90 = 360 for the other:
// both animals face the same way at the top.
TEST_F(DmoqShows, RideTurnPlansByPlateYaw) {
    ASSERT_TRUE(bind());
    struct Case {
        int plate;  // yaw = plate * 15
        bool upPositive;
        float upTurn;
        bool backPositive;
        float upYaw;  // the animal's local yaw at the top
    } cases[] = {{6, false, 90, false, 270}, {18, true, 90, true, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        // Kept so that the end of the pass can prove that the way up and the way back cancel out.
        const engine::Quaternion startRot = runner->m_objAnimal[size_t(c.plate)]->transform()->localRotation();
        eff->ShowAniFlyToMidStage(c.plate, 0);
        EXPECT_EQ(eff->m_iAnimalFlyStatus, Fly::WAIT_STAGE_LIGHT);
        eff->UtAnimalFly();  // no stage lights: the ride starts at once
        EXPECT_EQ(eff->m_iAnimalFlyStatus, Fly::NORMAL_FLY_STATUS);
        // The turn is planned as a direction flag and an unsigned angle, so -90 shows up as false
        // with 90.
        EXPECT_EQ(eff->m_bNeedCirReserve, c.upPositive);
        EXPECT_FLOAT_EQ(eff->m_fAllNeedCirAngle, c.upTurn);
        EXPECT_TRUE(runner->cameraAnimation()->isPlaying("zoomin1"));
        std::vector<Fly> up = runFly([&] { return eff->UtAnimalFly(); });
        EXPECT_EQ(up, (std::vector<Fly>{Fly::NORMAL_FLY_STATUS, Fly::FLY_AND_CIR_STATUS, Fly::ANIMAL_SHOW_STATUS,
                                        Fly::FLY_OVER_STATUS}));
        EXPECT_NEAR(animalYaw(c.plate), c.upYaw, 0.1f);

        eff->ShowAnimalFlyToIniPos();
        EXPECT_EQ(eff->m_bNeedCirReserve, c.backPositive);
        EXPECT_FLOAT_EQ(eff->m_fAllNeedCirAngle, 90);
        std::vector<Fly> back = runFly([&] { return eff->UtAnimalFlyToIniPos(); });
        // The way back begins with a turn on the spot, already set by ShowAnimalFlyToIniPos, since
        // runFly reads the status before its first step.
        EXPECT_EQ(back, (std::vector<Fly>{Fly::STAND_CIR_STATUS, Fly::NORMAL_FLY_STATUS, Fly::FLY_AND_CIR_STATUS,
                                          Fly::FLY_OVER_STATUS}));
        // Back on its plate as it was before the ride.
        EXPECT_TRUE(near(runner->m_objAnimal[size_t(c.plate)]->transform()->localRotation(), startRot));
    }
    EXPECT_EQ(soundCount("dmoq/sounds/animal/sounds@rabbit"), 2);  // plates 6 and 18
}

TEST_F(DmoqShows, CounterDigitsAndRandomPicks) {
    ASSERT_TRUE(bind());
    eff->ShowCounterEff(3, 0, 0);
    ASSERT_TRUE(eff->m_renderCDNum);
    EXPECT_EQ(eff->m_iNowCounterNum, 0);
    eff->m_renderCDNum->setSharedMaterial(std::make_shared<engine::Material>("Unlit", "digits"));
    eff->SetCounterNum(0, false);
    // Digit n is expected in column n % 3 and row n / 3 of the sheet, with x = column / 3 and y =
    // 1 - row * 0.25. So 0 gives (0, 1), and 5 gives column 2, row 1: (2/3, 0.75). The zero z only
    // lets near() compare two-part offsets as vectors.
    EXPECT_TRUE(near(engine::Vector3{offsetOf(eff->m_renderCDNum.get()).x, offsetOf(eff->m_renderCDNum.get()).y, 0},
                     {0, 1, 0}));
    eff->SetCounterNum(5, false);
    EXPECT_TRUE(near(engine::Vector3{offsetOf(eff->m_renderCDNum.get()).x, offsetOf(eff->m_renderCDNum.get()).y, 0},
                     {2.0f / 3, 0.75f, 0}));
    EXPECT_EQ(eff->m_iCounterStatus, DMOQ_GameSpeEff::CounterStatus::WAIT_WALL_COLOR);
    std::set<int> seen;
    // -1 asks for a random number, which must differ from the one on show and lie in 1 to 11. With
    // 400 draws, missing one of the eleven is practically impossible if the picks are about even.
    for (int i = 0; i < 400; ++i) {
        const int before = eff->m_iNowCounterNum;
        eff->SetCounterNum(-1, false);
        ASSERT_NE(eff->m_iNowCounterNum, before);
        ASSERT_GE(eff->m_iNowCounterNum, 1);
        ASSERT_LE(eff->m_iNowCounterNum, 11);
        seen.insert(eff->m_iNowCounterNum);
    }
    EXPECT_EQ(seen.size(), 11u);
    // The second argument marks the final number: with false the status stayed at WAIT_WALL_COLOR,
    // with true the count is over.
    eff->SetCounterNum(2, true);
    EXPECT_EQ(eff->m_iCounterStatus, DMOQ_GameSpeEff::CounterStatus::COUNT_OVER_STATUS);
}

// 4 and 20 both lie four slots from 0 on a ring of 24 (24 - 20 = 4), and both expect 0.6 s, or
// 0.15 s a slot. No turn means no wait.
TEST_F(DmoqShows, AllAnimalCloseUpTimeFollowsThePointerTurn) {
    ASSERT_TRUE(bind());
    struct Case {
        int pt;
        float seconds;
    } cases[] = {{0, 0}, {4, 0.6f}, {20, 0.6f}};
    for (const Case& c : cases) {
        eff->ShowAnimalAllEff(0, 0, c.pt);
        eff->ShowAnAllWhenZoomIn();
        // The field holds a moment on the stage clock, not a length, so the current stage time is
        // taken off first.
        EXPECT_NEAR(eff->m_fAnAllZoomInTime - DMOQ_GameLogicRunner::stageTime(), c.seconds, 1e-4f) << c.pt;
    }
    EXPECT_EQ(eff->m_objAllAnimal[2]->name(), "aniAll2");
    EXPECT_EQ(eff->m_objAllAnimal[2]->transform()->parent(), eff->m_objLift->transform());
}

// Once the pointer has stopped, the lift shows the animal of the plate that
// stops under it: where the pointer and the ring end, not where they began.
TEST_F(DmoqShows, AllAnimalLiftEndsOnTheAnimalUnderTheStoppedPointer) {
    ASSERT_TRUE(bind());
    struct Case {
        int pointer, ring, pt, an;
    } cases[] = {{21, 3, 13, 16}, {8, 19, 5, 2}};
    for (const Case& c : cases) {
        // Sets the slots the turn starts from; the expected plate below is worked out from these
        // and the steps.
        runner->SetBetStartInfo(false, c.pointer, c.ring);
        eff->ShowAnimalAllEff(0, c.an, c.pt);
        bool over = false;
        for (int i = 0; i < 2000 && !over; ++i) {
            host.step(0.025);
            over = eff->UtAnimalAllEff();
        }
        ASSERT_TRUE(over) << c.pointer;
        // The pointer counts down and the ring counts up. For the first case the pointer ends at
        // 21 - 13 = 8 and the ring at 3 + 16 = 19, so the plate is 8 - 19 + 24 = 13. The added 24
        // is needed because % keeps a negative sign in C++.
        const int pointer = ((c.pointer - c.pt) % 24 + 24) % 24, ring = (c.ring + c.an) % 24;
        const int plate = ((pointer - ring) % 24 + 24) % 24;
        const int animal = DMOQ_GameInfo::g_iAnimalTable[size_t(plate)];
        EXPECT_EQ(eff->m_iNowShowAnimal, animal) << c.pointer;
        // Exactly one of the four animals may be active; a leftover from the earlier case would
        // show here.
        for (int a = 0; a < 4; ++a) EXPECT_EQ(eff->m_objAllAnimal[size_t(a)]->activeSelf(), a == animal) << a;
    }
}

TEST_F(DmoqShows, ResetClearsWhatTheShowsLeft) {
    ASSERT_TRUE(bind());
    eff->ShowCounterEff(3, 0, 0);
    ASSERT_TRUE(eff->m_objCounter);
    // These references turn false once their object is destroyed, so they can still be tested
    // after the reset. The lift gets a copy of its own, because eff->m_objLift could also turn
    // false by merely being cleared.
    engine::Ref<engine::SceneObject> counterRoot = eff->m_objCounter->transform()->parent()->sceneObject();
    engine::Ref<engine::SceneObject> lift = eff->m_objLift;
    eff->ShowAniFlyToMidStage(3, 0);
    eff->ResetGameEff();
    // One whole frame passes before the checks, so objects that go away only when a frame ends are
    // accepted too.
    host.step(0.025);
    EXPECT_FALSE(counterRoot);
    EXPECT_FALSE(lift);
    EXPECT_FALSE(eff->m_objLift);
    EXPECT_EQ(eff->m_iAnimalFlyStatus, Fly::FLY_OVER_STATUS);
    EXPECT_EQ(eff->m_iCounterStatus, DMOQ_GameSpeEff::CounterStatus::COUNT_OVER_STATUS);
    EXPECT_EQ(eff->m_iColorAllStatus, DMOQ_GameSpeEff::ColorAllStatus::COLOR_ALL_OVER);
    EXPECT_EQ(eff->m_iAnimlaAllStatus, DMOQ_GameSpeEff::AnimalAllStatus::ANIMAL_ALL_OVER);
}

TEST_F(DmoqShows, StageBallOpensForwardAndShutsBackward) {
    ASSERT_TRUE(bind());
    eff->ShowCounterEff(3, 0, 0);
    for (int i = 0; i < 240; ++i) {  // 6 s: past the 5.6 s wait
        host.step(0.025);
        eff->UtCounterEff();
    }
    // The clip player sits two levels below the ball; a change to that hierarchy breaks this
    // lookup first.
    engine::ClipPlayer* part = ball->transform()->getChild(0)->getChild(0)->sceneObject()->get<engine::ClipPlayer>();
    EXPECT_FLOAT_EQ(part->state("take_001")->speed, 2);
    eff->ShowCounterToIniPos();
    EXPECT_FLOAT_EQ(part->state("take_001")->speed, -1.2f);
    // A negative speed runs the clip toward zero, so shutting has to begin at a later time. From
    // 1.0 at speed 1.2 it takes about 0.83 s.
    EXPECT_FLOAT_EQ(part->state("take_001")->time, 1.0f);
    EXPECT_EQ(soundCount("dmoq/sounds/effect/sounds@ball_open"), 2);
}

TEST_F(DmoqShows, ScriptsStartASpecialShowThroughTheDriver) {
    ASSERT_TRUE(bind());
    testsupport::ScriptHost lua;
    lua.set("runner", engine::Value(runner));
    // The script goes through the same objects as the C++ tests: it calls a method on the effect,
    // reads an enum and an int, compares an object reference with nil and writes a field of the
    // game info.
    ASSERT_TRUE(lua.run(R"(
        local eff = runner.m_pGameSpeEff
        eff:ShowColorAllEff(3, 2)
        kind = eff.m_iRtEffType
        steady = eff.m_iAniCirUniGap
        hasCup = eff.m_objCup ~= nil
        runner.m_forestGameInfo.m_iRtTurnNum = 1
        runner:setGameState(3)
    )"));
    EXPECT_EQ(lua.global("kind").asInt(), DMOQ_GameSpeEff::COLOR_ALL_EFF);
    // Three ring steps are fewer than 13, so a lap is added: 3 + 24 = 27 steady slots.
    EXPECT_EQ(lua.global("steady").asInt(), 27);
    EXPECT_TRUE(lua.global("hasCup").asBool());
    EXPECT_EQ(info->m_iGameState, GameState::GAME_WAIT_RESULT);
}

TEST_F(DmoqShows, EffectKeptPastItsDriverDoesNothing) {
    ASSERT_TRUE(bind());
    std::shared_ptr<DMOQ_GameSpeEff> kept = runner->m_pGameSpeEff;
    // The driver goes with the camera, while the shared pointer keeps the effect itself alive.
    engine::destroyNow(camera);
    kept->ShowColorAllEff(3, 2);
    EXPECT_FALSE(kept->UtTurntableEff());
    kept->SetCounterNum(-1, false);
    // One error for each of the three calls above, at least; none of them may touch the missing
    // driver.
    EXPECT_GE(log.count(engine::log::Level::Error, "the stage driver is gone"), 3);
}

// Whole rounds of each result kind, started as the scripts start them, up to
// the next round's lamps.
TEST_F(DmoqShows, RoundsOfEachKindComeBackToBetting) {
    // One result from each range handled below: 5 is a plain round, 12 to 15 start the all-animal
    // show, 16 to 18 the all-colour show, and 19 upward the counter.
    struct Case {
        int32_t result;
        const char* zoomOut;  // nullptr: none
    } cases[] = {{5, "zoomout1"}, {13, "zoomout1"}, {17, "zoomout2"}, {21, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        DMOQ_GameInfo::desctory();
        // The first pass uses the stage the fixture built; later ones must remove the old roots
        // first, or find() could return objects of the finished round.
        if (c.result != 5) {
            for (const char* root : {"PlaneGo", "sq", "3dmodel", "camera3d"})
                engine::destroyNow(engine::SceneObject::find(root));
            buildStage();
        }
        ASSERT_TRUE(bind());
        auto* panel = engine::SceneObject::create("result")->add<DMOQ_ResultPanel>();
        DMOQ_ForestGameUI::instance()->resultPanel = panel;
        int shown = 0, over = 0;
        // Adding the bool counts calls with true only, so hiding the panel does not raise the
        // number.
        panel->onShowResultStart = [&](bool v) { shown += v; };
        runner->onShowResultOver = [&] { ++over; };

        // Counter results play two turns, the others a single one.
        const std::vector<std::pair<int32_t, int32_t>> turns =
            c.result >= 19 ? std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {5, 1}}
                           : std::vector<std::pair<int32_t, int32_t>>{{2, 3}};
        // The round is started first and the special show is set on top of it.
        startRound(c.result, turns);
        if (c.result >= 12 && c.result <= 15) eff->ShowAnimalAllEff(c.result - 12, 3, 2);
        if (c.result >= 16 && c.result <= 18) eff->ShowColorAllEff(3, 2);
        if (c.result >= 19) eff->ShowCounterEff(2, 3, 2);

        until([&] { return info->m_iGameShowStatus == GameShowStatus::CAMERA_ZOOM_OUT; }, 0.025, 4000);
        EXPECT_EQ(shown, 1);
        if (c.zoomOut) {
            EXPECT_TRUE(runner->cameraAnimation()->isPlaying(c.zoomOut));
        } else {
            EXPECT_FALSE(runner->cameraAnimation()->isPlaying());
        }
        EXPECT_EQ(soundCount("dmoq/sounds/effect/sounds@show_rt"), 1);

        // The scripts end the show and open the next round's betting.
        info->m_iGameState = GameState::GAME_WAIT_BET;
        info->m_iGameShowStatus = GameShowStatus::RT_SHOW_FADE;
        until([&] { return info->m_iGameShowStatus == GameShowStatus::NORMAL_WAIT_STATUS; }, 0.025, 4000);
        EXPECT_EQ(over, 1);
        host.step(0.025);
        EXPECT_FALSE(eff->m_objLift);
        EXPECT_EQ(eff->m_iAnimalFlyStatus, Fly::FLY_OVER_STATUS);
        // The sound list outlives the pass; without this the next round would count show_rt twice.
        sounds.clear();
        // The panel is not among the roots removed above, and its callback refers to this pass's
        // local counter.
        engine::destroyNow(panel->sceneObject());
    }
}

// A show takes the same frames however long the stage ran before it: the
// stage idles for a while first (one long frame), then plays an extra-turns
// round at 30 frames a second. Deadlines that fall on an exact frame were
// rounded either way once the stage's clock had grown, and fixed steps kept
// the phase of the stage's start.
TEST_F(DmoqShows, ShowLastsTheSameFramesWhenTheStageStarted) {
    std::vector<int> frames;
    for (const double idle : {0.0, 3.0, 61.0, 254.0, 733.0}) {
        SCOPED_TRACE(idle);
        DMOQ_GameInfo::desctory();
        for (const char* root : {"PlaneGo", "sq", "3dmodel", "camera3d"})
            engine::destroyNow(engine::SceneObject::find(root));
        buildStage();
        ASSERT_TRUE(bind());
        const float maxDelta = engine::Time::maximumDeltaTime();
        // The limit on a frame's length is lifted for the idle frame, which would otherwise be cut
        // short, and put back before the round starts.
        engine::Time::setMaximumDeltaTime(1000);
        // The idle frame ends on a whole second of the engine's clock, as the
        // run's gate lets the room's first answer out on one.
        const int64_t now = engine::Time::timeNs();
        // Goes to the next whole second and then adds the idle time. At 2.3 s with an idle of 61,
        // the frame lasts 0.7 + 61 s and ends at 64.0 s. A clock already on a whole second moves
        // on by one more.
        host.step(double((now / 1'000'000'000 + 1) * 1'000'000'000 - now) * 1e-9 + idle);
        engine::Time::setMaximumDeltaTime(maxDelta);
        startRound(21, {{2, 3}, {5, 1}});
        eff->ShowCounterEff(2, 3, 2);
        frames.push_back(until([&] { return info->m_iGameShowStatus == GameShowStatus::CAMERA_ZOOM_OUT; }, 1.0 / 30));
    }
    // A set of size one means all five runs took the same number of frames; the message prints the
    // counts if they differ.
    EXPECT_EQ(std::set<int>(frames.begin(), frames.end()).size(), 1u) << ::testing::PrintToString(frames);
}

}  // namespace
}  // namespace dmoq
