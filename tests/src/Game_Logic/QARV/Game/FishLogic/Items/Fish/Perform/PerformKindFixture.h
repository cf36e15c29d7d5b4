/*
 * Shared base for the perform fish tests. A Lua table stands in for the game's UI and writes its
 * calls to a list, which calls() reads as one string. SetUp builds the table logic with the player
 * at seat 0 and another at seat 1; grant() stores the record a show plays from, send() delivers
 * timeline events, and seconds() moves the host clock. The queue moves only when a test calls its
 * onUpdate. TearDown empties the static state that would otherwise reach the next test.
 */
#pragma once
// Perform fish tests: the kind fixture with a game script recording its calls,
// the performance queue, tweens on the host's clock, seats for the skip rules
// and perform records.
#include <string>

#include "../ScriptedKindFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableBindings.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace performfish {

using namespace fishkinds;
namespace Ev = Vellu_Qorb::Events;

// The recorder keeps the name and the first argument only, as the inner brackets around ... cut it
// to one value: SetBullPause(true) becomes "SetBullPause,true". The list is looked up by its
// global name at each call, so clearCalls can simply replace it.
constexpr const char* kGameUi = R"(
    calls = {}
    torvekby1_gameui = {}
    local function rec(name) return function(...) table.insert(calls, name .. ',' .. tostring((...))) end end
    torvekby1_gameui.SetBullPause = rec('SetBullPause')
    torvekby1_gameui.PlayBossDeadVibration = rec('PlayBossDeadVibration')
    torvekby1_gameui.LdFishAppear = function(fish) table.insert(calls, 'LdFishAppear'); appeared = fish end
    torvekby1_gameui.PlayZlShow = function() table.insert(calls, 'PlayZlShow') end
    torvekby1_gameui.PlayOtherZlShow = function() table.insert(calls, 'PlayOtherZlShow') end
)";

class PerformKindTest : public ScriptedKindTest {
protected:
    PerformKindTest() : ScriptedKindTest(kGameUi) {}
    void SetUp() override {
        ScriptedKindTest::SetUp();
        registerPlayableSystemBindings();  // the death timelines hold their performance instance
        engine::Tweens::attachToHost();
        // Some tests step the host by half a second or advance its clock by ten; the high limit
        // leaves room for such steps.
        engine::Time::setMaximumDeltaTime(20.0f);
        Ev::EventUtils::InitOnLoad();
        // The same id as the player put at seat 0 below. This makes kills and occupations of user
        // 1001 the player's own.
        AppInfo::iUserId = 1001;
        logic = QARV_FishMainLogic::sharedInst();
        // Must come before the seats, because seat() writes into the table item of this logic.
        logic->Initialise();
        QARV_TableItem::g_iServerPos = 0;
        self = seat(0, 1001, 0);
        other = seat(1, 2002, 1);
    }
    void TearDown() override {
        // The queue goes first, while the logic and the script that its entries may call are still
        // there. It can be null, hence the test.
        if (auto* q = queue()) q->ClearQueue();
        QARV_FishAccountPanelManager::Clear();
        QARV_FishAccountPanelManager::m_pTimeLinePlayables.clear();
        QARV_PerformFishSkipHelper::ClearSettledMarks();
        QARV_PerformFishSkipHelper::s_skipSettlementDialTimerIdsByClientIndex.clear();
        QARV_FishMainLogic::Close();
        QARV_TableItem::g_pSelfNode = nullptr;
        QARV_TableItem::g_iServerPos = 0;
        AppInfo::iUserId = 0;
        engine::Tweens::killAll();
        ScriptedKindTest::TearDown();
    }
    std::shared_ptr<QARV_PlayerNode> seat(int32_t clientSeat, int32_t userId, int8_t serverSeat) {
        auto node = std::make_shared<QARV_PlayerNode>();
        node->iUserID = userId;
        node->cTableNumExtra = serverSeat;
        // The client seat is the place in the table, while the server seat is kept in the node.
        // The fixture gives both the same numbers.
        logic->m_sTableItem->SetPlayerNode(clientSeat, node);
        return node;
    }
    PerformQueueManager* queue() { return QARV_PerformFishShow::Queue(); }
    // The recorded script calls, joined by ";".
    std::string calls() {
        EXPECT_TRUE(script.lua->doString("joined = table.concat(calls, ';')"));
        return script.lua->global("joined").asString();
    }
    void clearCalls() { EXPECT_TRUE(script.lua->doString("calls = {}")); }
    // A perform record: total multiple 100 at shot bet 10, `waves` waves.
    void grant(int32_t mainId, int32_t waves, int32_t type = 1501, int8_t killer = 0) {
        KillSpecialFishDetailhNoticeDef n;
        // Multiple and bet are multiplied at settlement, so every record made here is worth 100 x
        // 10 = 1000.
        n.iTotalBet = 100;
        n.iShotBet = 10;
        n.cPos = static_cast<uint8_t>(killer);
        n.iMainID = mainId;
        n.iFishValues1[0] = waves;
        // Replaces a record already held for the same id and starts its step index afresh.
        contain->mPerformFishInfoDict[mainId] = std::make_shared<PerformFishInfo>(n, type);
    }
    template <class E>
    void send(int32_t type, int32_t mainId, int32_t subId = 0) {
        E e;
        // Events carry their ids as text. A fish answers only if type, kill id and sub id all
        // match its own.
        e.fishType = std::to_string(type);
        e.mainid = std::to_string(mainId);
        e.subid = std::to_string(subId);
        Ev::EventUtils::Dispatch(e);
    }
    // Adding 0.5 rounds to the nearest frame. Without it a quotient just below a whole number
    // would lose a frame; 1.1 s at 0.05 s gives 22.
    void seconds(double s, double dt = 0.05) { host.stepFrames(static_cast<int>(s / dt + 0.5), dt); }

    QARV_FishMainLogic* logic = nullptr;
    std::shared_ptr<QARV_PlayerNode> self, other;
};

}  // namespace performfish
