/*
 * Kills perform fish on fixture bodies and reads back what the death did to the clip, the
 * animator, the shake and the shots. The script's calls land as text in the Lua table calls, which
 * the helper calls() copies out. The cases differ in fish type and in whether the body has a
 * legacy animation, an animator or both.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishBase.h"

#include "ScriptedKindFixture.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "engine/anim/StateAnimator.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using namespace fishkinds;

// The game script's "SetBullPause", recorded.
constexpr const char* kGameUi = R"(
    calls = {}
    torvekby1_gameui = {}
    function torvekby1_gameui.SetBullPause(v) table.insert(calls, 'SetBullPause,' .. tostring(v)) end
)";

class PerformFishTest : public ScriptedKindTest {
protected:
    PerformFishTest() : ScriptedKindTest(kGameUi) {}
    // Copies the count and the newest entry into Lua globals, which is where the tests read them.
    // An empty list gives 0 and an empty lastcall. lastcall is only as fresh as the last run of
    // this method, so call it first.
    int calls() {
        EXPECT_TRUE(script.lua->doString("ncalls = #calls; lastcall = calls[#calls] or ''"));
        return static_cast<int>(script.lua->global("ncalls").asInt());
    }
};

TEST_F(PerformFishTest, APlainFishHoldsTheShotsButHasNoBurst) {
    auto f = makeKind<QARV_PerformFishBase>(record(9));
    f->m_pAnimation->play("swim0");
    f->Dead(false, int64_t{0}, 0);
    EXPECT_EQ(calls(), 1);
    EXPECT_EQ(script.lua->global("lastcall").asString(), "SetBullPause,true");
    EXPECT_EQ(f->m_fishStatus, FS::DEAD_FISH_STATUS);
    EXPECT_EQ(f->m_vecDropPosition, f->GetAutoFirePosition());
    EXPECT_EQ(f->GetShakeTransform(), nullptr);
    EXPECT_EQ(logs.count("PERF FISH"), 0);
}

TEST_F(PerformFishTest, Type164BurstsAndFreezesOnlyTheLegacyAnimation) {
    auto f = makeKind<QARV_PerformFishBase>(record(1001));
    ASSERT_TRUE(f->m_pAnimation);
    // Set after creation, so the body is still the one for record 1001 while the death follows the
    // always-perform type.
    f->m_iFishType = QARV_PerformFishBase::kAlwaysPerformType;
    auto* animator = f->m_pFishBodyInfo->getInChildren<engine::StateAnimator>(true);
    if (animator) f->m_pAnimator = animator;
    f->m_pAnimation->play("swim0");
    f->Dead(false, int64_t{0}, 0);
    ASSERT_NE(f->GetShakeTransform(), nullptr);  // added and begun
    EXPECT_FALSE(f->m_pAnimation->isPlaying());
    // The body may lack an animator. Where both exist, the legacy animation takes the stop and the
    // animator keeps speed 1.
    if (animator) {
        EXPECT_FLOAT_EQ(animator->speed, 1);
    }
    EXPECT_EQ(QARV_FishBase::m_iTotalDeadTimes[164], 20);  // one second of shake in logic frames
    EXPECT_EQ(logs.count("PERF FISH"), 0);  // no fish table loaded
}

TEST_F(PerformFishTest, AnAnimatorAloneIsStoppedBySpeedZero) {
    auto f = makeKind<QARV_PerformFishBase>(record(9));
    f->m_iFishType = QARV_PerformFishBase::kAlwaysPerformType;
    f->m_pAnimation = nullptr;
    auto* animator = f->m_pFishBodyInfo->add<engine::StateAnimator>();
    f->m_pAnimator = animator;
    f->Dead(false, int64_t{0}, 3);  // a delayed death: spasticity first
    // The stop comes with the Dead call itself, although the delay of 3 leaves the fish in
    // spasticity.
    EXPECT_FLOAT_EQ(animator->speed, 0);
    EXPECT_EQ(f->m_fishStatus, FS::SPASTICITY_FISH_STATUS);
}

}  // namespace
