/*
 * Runs standby, standby effect, fly snake and model fish on fixture bodies and checks their clips,
 * child effects and life counts. The tests step the fish by hand through Update, Dead and the play
 * hooks, then read status, clip and child objects. Random choices are made repeatable by seeding
 * the shared generator. Dead times sit in a static table indexed by fish type, so a value there
 * outlives the fish that set it.
 */
#include "FishKindFixture.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FlySnakeFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_ModelFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyEffFishNew.h"
#include "Game_Logic/QARV/Tools/BY_FishEffControl.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace {

using namespace fishkinds;

class StandbyFishTest : public KindTest {
protected:
    // Reads the child's own switch only, so a child under a hidden parent can still count as
    // active.
    static bool active(QARV_FishBase& f, const char* name) { return child(f, name)->activeSelf(); }
};

TEST_F(StandbyFishTest, StandbyClipsAreCollectedBelowTheClipCountMinusTwo) {
    const std::pair<int32_t, std::vector<std::string>> cases[] = {
        {653, {"standby0", "standby1"}},  // four clips
        {660, {"standby0"}},              // three clips: the index stays below 1
        {669, {"standby0"}},              // standby1 missing ends the search
    };
    for (const auto& [type, want] : cases) {
        auto f = makeKind<QARV_StandbyFish>(record(type));
        EXPECT_EQ(f->m_lisStandByAniName, want) << type;
        EXPECT_EQ(f->m_fishStatus, FS::ENTER_SCREEN_STATUS);
        EXPECT_EQ(f->m_iChangeTime, 300);  // "swim0" lasts 2 s: 100 a second, times 3 at 50 a second
        EXPECT_EQ(f->m_lisStandByAniTime.front(), 25);
    }
}

TEST_F(StandbyFishTest, ADrawAtTheRateStartsAStandbyAndOneAboveKeepsSwimming) {
    engine::Random::initState(3);
    // Takes the first draw of seed 3. Seeding again inside the loop gives the fish the same draw,
    // so a rate equal to it must start a standby and a rate one lower must not. This relies on
    // set-up taking no draw of its own.
    const int draw = engine::Random::range(0, 100);
    for (auto [rate, starts] : {std::pair{draw, true}, {draw - 1, false}}) {
        engine::Random::initState(3);
        auto f = makeKind<QARV_StandbyFish>(record(653));
        f->m_iShowStandbyRate = rate;
        // One update left, so the animationUpdate below is the one that decides.
        f->m_iChangeTime = 1;
        f->doChangeStatus(FS::NORMAL_FISH_STATUS);
        f->animationUpdate();
        EXPECT_EQ(!f->m_bSwim, starts) << rate;
        EXPECT_EQ(curClip(*f), starts ? "standby0" : "swim0");
        EXPECT_EQ(f->m_iCurAnimTime, 0);
        f->Destory();
    }
}

TEST_F(StandbyFishTest, StandbyEffectFishSwitchesItsChildGroups) {
    auto f = makeKind<QARV_StandbyEffFish>(record(630));
    EXPECT_FALSE(active(*f, "eff_appear"));
    EXPECT_TRUE(active(*f, "eff_swim"));
    EXPECT_FALSE(active(*f, "eff_standby"));
    EXPECT_FALSE(active(*f, "eff_dead"));
    f->OnPlayStandbyAnim();
    EXPECT_TRUE(active(*f, "eff_standby"));
    f->OnPlaySwimAnim();
    EXPECT_FALSE(active(*f, "eff_standby"));
    // A different value beforehand shows that Dead writes 50 over what the table held.
    QARV_FishBase::m_iTotalDeadTimes[630] = 7;
    f->Dead(true, int64_t{0}, 0);
    EXPECT_EQ(QARV_FishBase::m_iTotalDeadTimes[630], 50);  // whatever its dead clip
    EXPECT_TRUE(active(*f, "eff_dead"));
    EXPECT_FALSE(active(*f, "eff_swim"));
}

TEST_F(StandbyFishTest, EffectListsWinOverChildren) {
    auto f = makeKind<QARV_StandbyEffFish>(record(1501));
    ASSERT_TRUE(f->m_effControl);
    // The body does have an eff_swim child, as the last check shows. It stays active because the
    // fish switches the listed objects instead.
    EXPECT_EQ(f->m_effSwim.get(), nullptr);  // children are not looked up with lists
    EXPECT_FALSE(active(*f, "a1"));
    EXPECT_TRUE(active(*f, "s1"));
    EXPECT_TRUE(active(*f, "s2"));
    EXPECT_FALSE(active(*f, "b1"));
    EXPECT_FALSE(active(*f, "d1"));
    EXPECT_TRUE(active(*f, "eff_swim"));
}

TEST_F(StandbyFishTest, NewStandbyEffectFishDoublesTheStandbySpeed) {
    auto f = makeKind<QARV_StandbyEffFishNew>(record(630));
    f->OnPlayStandbyAnim();
    EXPECT_EQ(f->m_iGlobalUpdateInteral, 0);
    // Dividing by 0.5 doubles the fish's own speed. The update interval drops from 1 to 0 along
    // with it, and swimming again has to undo both.
    EXPECT_FLOAT_EQ(QARV_FishContain::m_animManage->GetSpeed(f.get()), f->m_fAniSpeed / 0.5f);
    f->OnPlaySwimAnim();
    EXPECT_EQ(f->m_iGlobalUpdateInteral, 1);
    EXPECT_FLOAT_EQ(QARV_FishContain::m_animManage->GetSpeed(f.get()), f->m_fAniSpeed);
}

TEST_F(StandbyFishTest, FlySnakeAlreadyOutKeepsItsLifeLessTwoHundred) {
    // 500 loses 200 and leaves 300, while 150 is kept whole, as taking 200 off would make it
    // negative.
    for (auto [left, want] : {std::pair{150, 150}, {500, 300}}) {
        // A value from this hook marks the snake as already out, so it starts in normal status at
        // its place instead of waiting hidden. The hook is static and outlasts the loop pass, so
        // it holds its own copy of left.
        QARV_FishKindHooks::speLifeLeft = [left = left](int32_t) { return std::optional<int32_t>(left); };
        auto f = makeKind<QARV_FlySnakeFish>(record(692, 200009));
        EXPECT_EQ(f->m_iExistFrames, want);
        EXPECT_EQ(f->m_fishStatus, FS::NORMAL_FISH_STATUS);
        EXPECT_EQ(f->GetRootNode()->localPosition(), (engine::Vector3{0, -0.5f, -0.7f}));
        f->Destory();
    }
}

TEST_F(StandbyFishTest, FlySnakeWaitsThenAppearsForFiftyUpdates) {
    auto f = makeKind<QARV_FlySnakeFish>(record(692, 200009));
    EXPECT_EQ(f->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    EXPECT_FALSE(f->GetRootNode()->sceneObject()->activeSelf());
    // Waiting has no time limit of its own here; only ShowAppearAni starts the fifty updates.
    for (int i = 0; i < 100; ++i) f->Update();
    EXPECT_EQ(f->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    f->ShowAppearAni();
    EXPECT_TRUE(f->GetRootNode()->sceneObject()->activeSelf());
    EXPECT_EQ(curClip(*f), "appear0");
    EXPECT_TRUE(active(*f, "eff_appear"));
    for (int i = 0; i < 49; ++i) f->Update();
    EXPECT_EQ(f->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    // Cleared so that the message checked below can come only from the fiftieth update. Its text
    // says 691 although this fish is type 692.
    logs.clear();
    f->Update();
    EXPECT_EQ(f->m_fishStatus, FS::NORMAL_FISH_STATUS);
    EXPECT_TRUE(logs.contains("fishappear_691_"));
}

TEST_F(StandbyFishTest, FlySnakeDiesForTwiceItsDeadClipAndLeavesInSixty) {
    auto f = makeKind<QARV_FlySnakeFish>(record(692, 200009));
    f->Dead(true, int64_t{0}, 0);
    EXPECT_EQ(QARV_FishBase::m_iTotalDeadTimes[692], 40);
    EXPECT_FALSE(child(*f, "692/692")->activeSelf());
    int n = 0;
    while (f->m_fishStatus == FS::DEAD_FISH_STATUS && n < 100) {
        f->Update();
        ++n;
    }
    EXPECT_EQ(n, 40);
    auto g = makeKind<QARV_FlySnakeFish>(record(692, 200010));
    g->HandleOutBoard();
    // Leaving takes the main id out at once, before any update. The list holds this id alone, so
    // the death of 200009 added nothing to it.
    EXPECT_EQ(speed.removed, std::vector<int32_t>{200010});
    // n is reused, so it starts again from 0; the limit of 100 again guards against a status that
    // does not change.
    for (n = 0; g->m_fishStatus == FS::FISH_OUT_BOARD_STATUS && n < 100;) {
        g->Update();
        ++n;
    }
    EXPECT_EQ(n, 60);
}

TEST_F(StandbyFishTest, ModelFishSwellsShrinksAndSpinsWhileDying) {
    auto f = makeKind<QARV_ModelFish>(record(42));
    ASSERT_TRUE(f->m_fishAnimTrans);
    engine::Transform* model = f->m_fishAnimTrans.get();
    EXPECT_EQ(model->sceneObject()->name(), "42");
    ASSERT_EQ(f->m_effObjs.size(), 1u);
    // Asked to fade in; nothing on the fixture body fades, so it is Normal at once.
    EXPECT_EQ(f->fishRenderer->GetCurrentState(), FishRendererStates::Normal);
    f->Dead(false, int64_t{0}, 0);
    EXPECT_FALSE(f->m_effObjs[0]->activeSelf());
    std::vector<float> sx, yaw;
    while (f->m_fishStatus == FS::DEAD_FISH_STATUS && sx.size() < 100) {
        f->Update();
        // The update that destroys the fish also restores the model's scale. Recording it would
        // put 1 at the end of sx, where the shrunken 0.6 is expected.
        if (f->m_fishStatus != FS::DEAD_FISH_STATUS) break;
        sx.push_back(model->localScale().x);
        yaw.push_back(model->localEulerAngles().y);
        if (sx.size() == 30) {
            EXPECT_EQ(f->fishRenderer->GetCurrentState(), FishRendererStates::FadeOut);
        }
    }
    ASSERT_EQ(sx.size(), 39u);  // destroyed on dead update 40
    // From 1 toward 1.3 the first step covers 0.7 of 0.3, and 1 + 0.21 = 1.21.
    EXPECT_NEAR(sx[0], 1.21f, 1e-5);          // 70 % of the way to 1.3
    EXPECT_NEAR(sx[13], 1.3f, 1e-4);
    // The limit of 0.15 is the length of the whole scale step. Shared equally by three axes, it
    // gives each 0.15 / sqrt(3), about 0.087.
    EXPECT_NEAR(sx[13] - sx[14], 0.15f / std::sqrt(3.0f), 1e-4);  // at most 0.15 toward 0.6
    EXPECT_NEAR(sx.back(), 0.6f, 1e-4);
    EXPECT_NEAR(yaw[14], 0, 1e-3);  // turning starts on update 16
    // Index 15 is update 16, the first that turns; each update adds 30 degrees.
    EXPECT_NEAR(yaw[15], 30, 1e-3);
    EXPECT_NEAR(yaw[16], 60, 1e-3);
    // Destruction gives the model its set-up look back.
    EXPECT_NEAR(model->localScale().x, 1, 1e-6);
    EXPECT_TRUE(f->m_effObjs[0]->activeSelf());
}

}  // namespace
