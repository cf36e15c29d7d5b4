/*
 * Runs drill and laser crabs through leg changes and deaths and checks the result calls that reach
 * the game script. The Lua chunk swaps the panel functions for recorders that append each call to
 * the global table calls as one comma-joined string, and the tests compare that text. The crabs in
 * the death tests are filled in by hand instead of through a fish record, with a kill record
 * planted under their main id, which Dead needs in order to report.
 */
#include "Game_Logic/QARV/NewAdd/Fish/Crab/QARV_EntityCrab.h"

#include "ScriptedKindFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_KillDetailRecords.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/MathUtil.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using namespace fishkinds;

// The game script's crab results, recorded.
constexpr const char* kGameUi = R"(
    calls = {}
    torvekby1_gameui = {}
    local function rec(name)
        return function(...)
            local parts = { name }
            for i = 1, select('#', ...) do parts[#parts + 1] = tostring(select(i, ...)) end
            table.insert(calls, table.concat(parts, ','))
        end
    end
    torvekby1_gameui.SetDrillGunResult = rec('SetDrillGunResult')
    torvekby1_gameui.SetLaserGunResult = rec('SetLaserGunResult')
)";

class CrabTest : public ScriptedKindTest {
protected:
    CrabTest() : ScriptedKindTest(kGameUi) {}
    // The join happens in Lua so that one global string is enough to read the result. Calls are
    // separated by semicolons, and an empty string means that nothing was recorded.
    std::string calls() {
        EXPECT_TRUE(script.lua->doString("joined = table.concat(calls, ';')"));
        return script.lua->global("joined").asString();
    }
    // A crab of that kind with a body and the kill record for main id 7.
    template <class C>
    std::shared_ptr<C> crab(int32_t kindValue) {
        auto c = std::make_shared<C>();
        c->m_iFishType = 1596;
        // Must equal the key used for mSpecialFishInfoDict below, or the death finds no record.
        c->m_iMainID = 7;
        // The expected calls end in 3, one more than this position.
        c->m_iLastPos = 2;
        c->m_pFishBodyInfo = engine::SceneObject::create("crab");
        SpecialFishInfo info;
        info.notice.iShotBet = 50;
        info.notice.iTotalBet = 300;
        info.notice.iFishValues1[0] = kindValue;
        contain->mSpecialFishInfoDict[7] = info;
        return c;
    }
};

TEST_F(CrabTest, LegsFlipTheWalkAndTheLeftFacing) {
    auto c = std::make_shared<DrillCrab>();
    auto* body = engine::SceneObject::create("crab");
    auto* animator = body->add<engine::StateAnimator>();
    auto controller = std::make_shared<engine::ControllerData>();
    // The controller is built by hand, so the parameter has to be declared here before the crab
    // can set it and getBool can read it.
    controller->parameters.push_back({"SwimLeft", engine::nameHash("SwimLeft"), engine::ParamType::Bool, 0});
    animator->setController(controller);
    auto* prefab = body->add<FishPrefabInfo>();
    prefab->animator = animator;
    c->mPrefabInfo = prefab;
    c->OnPlayFishStateMachine();
    struct Step {
        int32_t leg, dir;
        bool left;
    };
    // The repeated leg 2 keeps direction 1, so the direction follows from the leg number and is
    // not toggled on each call.
    for (const Step& s : {Step{1, -1, true}, Step{2, 1, false}, Step{2, 1, false}}) {
        c->OnLocalTrackDataChanged(s.leg);
        EXPECT_EQ(c->_moveDir, s.dir) << s.leg;
        EXPECT_EQ(animator->getBool("SwimLeft"), s.left) << s.leg;
    }
    ASSERT_EQ(c->GetFishComponents().size(), 3u);
    // Comparing addresses shows that the list is kept by the crab and not rebuilt on each call.
    EXPECT_EQ(&c->GetFishComponents(), &c->GetFishComponents());
    EXPECT_NE(c->GetFishComponent<LocalTrackUpdater>(), nullptr);
}

TEST_F(CrabTest, TheLaserCrabPassesWhetherItsKindValueIsAboveTwo) {
    // 3 and 2 lie on either side of the limit, which shows that a value of exactly 2 does not
    // count.
    for (auto [value, flag] : {std::pair{3, "true"}, {2, "false"}}) {
        // Empties the recorder so that the second round does not also see the first crab's call.
        script.lua->doString("calls = {}");
        auto c = crab<QARV_LaserCrab>(value);
        c->Dead(true, int64_t{0}, 0);
        EXPECT_EQ(calls(), std::string("SetLaserGunResult,50,300,") + flag + ",3");
    }
    auto c = crab<QARV_LaserCrab>(3);
    contain->mSpecialFishInfoDict.clear();
    c->Dead(true, int64_t{0}, 0);
    EXPECT_EQ(logs.count("Error Empty SpecialFishInfo For LaserCrab FishType"), 1);
}

TEST_F(CrabTest, ADelayedDrillDeathCountsDownAndReportsOnceAtTheEnd) {
    auto c = crab<DrillCrab>(0);
    c->Dead(true, int64_t{0}, 40);
    EXPECT_EQ(logs.count("SKIP delay>0, waiting SpasticityUpdate countdown from 40"), 1);
    EXPECT_EQ(calls(), "");
    // The limit of 45 leaves room for the 40 steps and ends the loop if the status never changes.
    for (int i = 0; i < 45 && c->m_fishStatus == FS::SPASTICITY_FISH_STATUS; ++i) c->SpasticityUpdate();
    std::vector<std::string> counted;
    for (const auto& l : logs.lines)
        if (l.text.find("[Spasticity] countdown ") != std::string::npos && l.text.find("over") == std::string::npos)
            counted.push_back(l.text.substr(l.text.rfind(' ') + 1));
    // Of the 40 steps only 30 and the last five are logged. The filter above keeps the word after
    // the last space of each line and drops the closing "over" line.
    EXPECT_EQ(counted, (std::vector<std::string>{"30", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(logs.count("countdown over"), 1);
    EXPECT_EQ(calls(), "SetDrillGunResult,50,300,3");
    // Reporting uses up the kill record.
    EXPECT_TRUE(contain->mSpecialFishInfoDict.empty());
}

TEST_F(CrabTest, AnImmediateDrillDeathReportsAtOnce) {
    auto c = crab<DrillCrab>(0);
    c->Dead(true, int64_t{0}, 0);
    EXPECT_EQ(calls(), "SetDrillGunResult,50,300,3");
}

}  // namespace
