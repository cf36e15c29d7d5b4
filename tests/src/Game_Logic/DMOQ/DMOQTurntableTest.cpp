/*
 * Checks the turning pointer and ring: where they stop, how many slots they pass, and at which
 * step each phase begins. ShowTurntableEff plans a turn from the slots asked for, and repeated
 * calls of UtTurntableEff carry it out, made either by turn() or by the driver. TurnWatch looks at
 * the effect after each step and turns its indices and statuses into counts and a trace. Slots lie
 * 15 degrees apart on a circle of 24; the pointer counts down and the ring up.
 */
#include "DmoqStage.h"

#include "Game_Logic/DMOQ/UI/DMOQ_TopPanel.h"

namespace dmoq {
namespace {

// Counts the slots pointer and ring pass and notes every phase change, by step.
struct TurnWatch {
    int steps = 0, ptSlots = 0, ringSlots = 0;
    int pt = 0, ring = 0, ptStatus = -1, ringStatus = -1;
    std::vector<std::string> trace;
    void start(const DMOQ_GameSpeEff& e) {
        // Takes the current slots as the starting point, so the first look adds no movement and
        // records only the two opening phases as step 0.
        pt = e.m_iPtColorIndex;
        ring = e.m_iAniNowIndex;
        look(e);
    }
    void look(const DMOQ_GameSpeEff& e) {
        if (e.m_iPtColorIndex != pt) {
            // The pointer counts down, so old minus new is the distance: from 2 to 23 it is 2 - 23
            // + 24 = 3 slots. A whole lap between two looks would count as nothing, which is why
            // each step is watched.
            ptSlots += (pt - e.m_iPtColorIndex + 24) % 24;
            pt = e.m_iPtColorIndex;
        }
        if (e.m_iAniNowIndex != ring) {
            ringSlots += (e.m_iAniNowIndex - ring + 24) % 24;
            ring = e.m_iAniNowIndex;
        }
        // The new status is stored inside the to_string call. Since the stored value starts at -1,
        // the first look records a line.
        if (e.m_iPointerStatus != ptStatus) trace.push_back(std::to_string(steps) + " pt " + std::to_string(ptStatus = e.m_iPointerStatus));
        if (e.m_iAnimalStatus != ringStatus) trace.push_back(std::to_string(steps) + " ring " + std::to_string(ringStatus = e.m_iAnimalStatus));
    }
};

// Pointer (7 slots): 12 speeding slots (2.04 s), 47 steady (4.41 s), 20 slowing
// (6.75 s); ring (9 slots): a 4 s lap, 33 steady slots (2.75 s), 12 s slowing.
// Steps of 0.025 s; statuses 2 speeding, 3 steady, 4 slowing, 5 over.
const std::string kOneTurnTrace =
    "0 pt 2\n0 ring 2\n83 pt 3\n160 ring 3\n259 pt 4\n270 ring 4\n529 pt 5\n751 ring 5\n";

class DmoqTurn : public DmoqStage {
protected:
    // Runs one turn by direct steps (as the driver's step does) until it ends.
    TurnWatch turn(int32_t pt, int32_t an, int32_t wait = 0) {
        TurnWatch w;
        // The watch starts after the turn is set up, so its trace opens with the phases chosen by
        // ShowTurntableEff.
        eff->ShowTurntableEff(pt, an, wait);
        w.start(*eff);
        for (int i = 0; i < 5000; ++i) {
            ++w.steps;
            const bool done = eff->UtTurntableEff();
            // Looks before returning, so the final slot and the over status are part of the
            // result.
            w.look(*eff);
            if (done) return w;
        }
        ADD_FAILURE() << "turn never ended";
        return w;
    }
};

TEST_F(DmoqTurn, EndsExactlyOnTheAskedSlots) {
    ASSERT_TRUE(bind());
    // 12 and 13 lie on either side of the limit below which the ring runs an extra lap; 0 and 23
    // are the ends of the range.
    for (int n : {0, 12, 13, 23}) {
        runner->SetBetStartInfo(false, 5, 2);
        const engine::Quaternion ptStart = wutai->transform()->rotation();
        std::vector<engine::Vector3> pos;
        std::vector<engine::Quaternion> rot;
        for (int k = 0; k < 24; ++k) {
            pos.push_back(plate(k)->position());
            rot.push_back(plate(k)->rotation());
        }
        TurnWatch w = turn(n, n);
        EXPECT_TRUE(near(wutai->transform()->rotation(), ptStart * engine::Quaternion::euler(0, -15.0f * n, 0))) << n;
        for (int k = 0; k < 24; ++k) {
            // The plates move round together: plate k must end where plate (k + n) % 24 stood at
            // the start, which is why all places are recorded first.
            EXPECT_TRUE(near(plate(k)->position(), pos[size_t((k + n) % 24)])) << n << " plate " << k;
            EXPECT_TRUE(near(plate(k)->rotation(), rot[size_t((k + n) % 24)])) << n << " plate " << k;
        }
        // Three full laps plus the steps asked for.
        EXPECT_EQ(w.ptSlots, n + 72) << n;
        // A lap to speed up, the steady part and two laps to slow down. 12 gives 24 + 36 + 48 =
        // 108 and 13 gives 24 + 13 + 48 = 85, which leave 12 and 13 after whole laps.
        EXPECT_EQ(w.ringSlots, 24 + (n < 13 ? n + 24 : n) + 48) << n;
        EXPECT_EQ(eff->m_iPtColorIndex, ((5 - n) % 24 + 24) % 24) << n;
        EXPECT_EQ(eff->m_iAniNowIndex, (2 + n) % 24) << n;
    }
}

TEST_F(DmoqTurn, RingSteadyPhaseLength) {
    ASSERT_TRUE(bind());
    struct Case {
        int n, steady;
    } cases[] = {{0, 24}, {12, 36}, {13, 13}, {23, 23}};
    for (const Case& c : cases) {
        eff->ShowTurntableEff(0, c.n, 0);
        EXPECT_EQ(eff->m_iAniCirUniGap, c.steady) << c.n;
        // With no pointer steps the steady part is 40 slots: 12 speeding + 40 + 20 slowing = 72.
        EXPECT_EQ(eff->m_iUniTurnGap, 40) << c.n;
    }
}

TEST_F(DmoqTurn, WaitHoldsBothForThreeSeconds) {
    ASSERT_TRUE(bind());
    const engine::Quaternion ptStart = wutai->transform()->rotation();
    const engine::Vector3 plate0 = plate(0)->position();
    info->m_iGameState = GameState::GAME_WAIT_RESULT;
    runner->setShowTurntable(4, 4, 3);
    // One frame short of the 3 s wait; three more frames bring the clock to 3.05 s, just past it.
    host.stepFrames(119, 0.025);  // 2.975 s
    EXPECT_EQ(eff->m_iPointerStatus, DMOQ_GameSpeEff::WAIT_LAST_STATUS);
    EXPECT_EQ(eff->m_iAnimalStatus, DMOQ_GameSpeEff::WAIT_LAST_STATUS);
    EXPECT_TRUE(near(wutai->transform()->rotation(), ptStart));
    EXPECT_TRUE(near(plate(0)->position(), plate0));
    host.stepFrames(3, 0.025);
    EXPECT_NE(eff->m_iPointerStatus, DMOQ_GameSpeEff::WAIT_LAST_STATUS);
    EXPECT_FALSE(near(wutai->transform()->rotation(), ptStart));
}

TEST_F(DmoqTurn, SameStepsAtSixtyAndTwentyFramesPerSecond) {
    // One round of one turn, run by the driver; phase changes by step number.
    std::vector<std::string> traces;
    for (double dt : {1.0 / 60, 1.0 / 20}) {
        if (!traces.empty()) {
            DMOQ_GameInfo::desctory();
            buildStage();
        }
        ASSERT_TRUE(bind());
        TurnWatch w;
        // The driver calls this once per step, so the trace counts steps and not frames. At 20
        // frames a second one frame has to cover two steps of 0.025 s.
        runner->stepProbe = [&] {
            ++w.steps;
            w.look(*eff);
        };
        startRound(5, {{7, 9}});
        w.start(*eff);
        for (int f = 0; f < 5000 && info->m_iGameShowStatus == GameShowStatus::TURN_TABLE_STATUS; ++f) host.step(dt);
        std::string joined;
        for (const auto& line : w.trace) joined += line + "\n";
        traces.push_back(joined);
        // From slot 0 the pointer goes back 7, to 17, and the ring goes on 9.
        EXPECT_EQ(runner->GetNowPointerIndex(), 17);
        EXPECT_EQ(runner->GetNowAnimalIndex(), 9);
        EXPECT_EQ(w.ptSlots, 79);
        // 105 slots are four laps and 9.
        EXPECT_EQ(w.ringSlots, 24 + 33 + 48);
        // The probe refers to this pass's TurnWatch, so it is removed before that goes out of
        // scope.
        runner->stepProbe = nullptr;
        engine::destroyNow(engine::SceneObject::find("PlaneGo"));
        engine::destroyNow(engine::SceneObject::find("sq"));
        engine::destroyNow(model);
        engine::destroyNow(camera);
    }
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(traces[0], kOneTurnTrace);
}

// The second turn, with no steps asked for, still runs its laps and must be heard again, so the
// panel's mark has to be cleared at each stop.
TEST_F(DmoqTurn, TopPanelHearsOneSlowingAndOneStopPerTurn) {
    ASSERT_TRUE(bind());
    auto* top = engine::SceneObject::create("top")->add<DMOQ_TopPanel>();
    DMOQ_ForestGameUI::instance()->topPanel = top;
    int downs = 0, overs = 0;
    top->onPointerSpeedDown = [&] { ++downs; };
    top->onPointerOver = [&] { ++overs; };
    turn(3, 3);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(overs, 1);
    turn(0, 0);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(overs, 2);
}

TEST_F(DmoqTurn, StartMusicPlaysOnceAtTheFirstSpeedingStep) {
    ASSERT_TRUE(bind());
    eff->m_strStartTurnMusic = "dmoq/sounds/bgm@turn";
    eff->ShowTurntableEff(1, 1, 1);
    for (int i = 0; i < 30; ++i) eff->UtTurntableEff();  // still waiting: no time passes
    EXPECT_EQ(soundCount("dmoq/sounds/bgm@turn"), 0);
    // 41 frames make 1.025 s, which takes the clock past the one-second wait.
    host.stepFrames(41, 0.025);
    info->m_iGameState = GameState::GAME_WAIT_NEXTROUND;
    for (int i = 0; i < 30; ++i) eff->UtTurntableEff();
    EXPECT_EQ(soundCount("dmoq/sounds/bgm@turn"), 1);
    // The name is emptied once the music has played, so the later steps of the turn cannot start
    // it again.
    EXPECT_TRUE(eff->m_strStartTurnMusic.empty());
}

TEST_F(DmoqTurn, MiddleLightFollowsTheSlotsThePointerPasses) {
    ASSERT_TRUE(bind());
    for (int k = 0; k < 24; ++k) info->m_iColorTableIndex[size_t(k)] = k % 3;
    runner->SetBetStartInfo(false, 0, 0);
    // The pointer goes from 0 back 5 slots, and the light takes the colour of the slot it reaches.
    turn(5, 0);
    // The pointer stopped over slot 19, colour 19 % 3 = 1.
    EXPECT_TRUE(near(engine::Vector3{midMat->textureOffset(engine::propertyId("_MainTex")).x,
                                     midMat->textureOffset(engine::propertyId("_MainTex")).y, 0},
                     {0.333333f, 0.666666f, 0}));
}

TEST_F(DmoqTurn, NegativeStepsAreTakenAsZero) {
    ASSERT_TRUE(bind());
    const engine::Quaternion ptStart = wutai->transform()->rotation();
    TurnWatch w = turn(-5, -30);
    EXPECT_EQ(w.ptSlots, 72);
    // The same as for zero steps: 24 + 24 + 48 = 96. Both bad values are reported in a single log
    // line.
    EXPECT_EQ(w.ringSlots, 96);
    EXPECT_TRUE(near(wutai->transform()->rotation(), ptStart));
    EXPECT_EQ(log.count(engine::log::Level::Error, "negative steps"), 1);
}

}  // namespace
}  // namespace dmoq
