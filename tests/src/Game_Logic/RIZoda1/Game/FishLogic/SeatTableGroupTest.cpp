// The second fishing game's player node, table and group channel: requests
// as bytes, bets, skills, timed skill ends, gold and its trace, the nets'
// gold bookkeeping, the bulletin and the channel's loss.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_SkillProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_GroupLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "src/Game_Logic/FishShared/FishGroupLossFixture.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/IMsgBox.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "support/LogCapture.h"
#include "operator/Wait.h"

namespace {

using Link = RiZoda1_TableCoreLink;
using engine::log::Level;

// One recorded message: its type number and its bytes. It serves both for requests the node sends
// and for messages the group channel passes on.
struct Sent {
    int32_t type;
    std::vector<uint8_t> bytes;
};

// A session that records what the group channel hands it.
class RecordingSession : public GameLogicBase {
public:
    void HandleAgainLoginRes(const NetBytes&, int32_t) override {}
    int32_t GetMaxPlayers() override { return 4; }
    bool CallWillEnterOtherRoom(int32_t, int32_t, int32_t) override { return false; }
    // Reports the message as handled and keeps a copy, so a test can check what reached the
    // session after the call has returned.
    bool HandleOtherMsg(int32_t id, const NetBytes& msg, int32_t len) override {
        other.push_back({id, msg});
        (void)len;
        return true;
    }
    std::vector<Sent> other;
};

class RiZoda1Session : public ::testing::Test {
protected:
    // Replaces the table core's hooks with recorders, so requests, bet changes and removed gun
    // statuses can be checked without a connection. The hooks capture this fixture, which is why
    // the destructor resets them.
    RiZoda1Session() {
        LogManager::getInst()->resetRates();
        Link::Reset();
        Link::sendGameMsg = [this](int32_t type, XRecordRef r) {
            // A record that yields no bytes is still listed, with an empty vector, so a failed
            // packing shows up as a wrong entry instead of a missing one. The returned 8 is fixed
            // and does not follow the real size.
            auto bytes = r.ToByte();
            sent.push_back({type, bytes ? *bytes : std::vector<uint8_t>{}});
            return 8;
        };
        Link::table = [this] { return &table; };
        Link::changeBet = [this](int32_t seat, int64_t value) { bets.emplace_back(seat, value); };
        Link::removeGunStatus = [this](int32_t seat, int32_t status) { removed.emplace_back(seat, status); };
        RiZoda1_BetProfiles::Reset();
        // Eight bets at indexes 0 to 7. The tests rely on these positions: 50 is index 2, 200 is
        // index 4, 500 is index 5 and 2000 is index 7.
        for (int64_t v : {10, 20, 50, 100, 200, 500, 1000, 2000}) {
            auto b = std::make_shared<RiZoda1_BetAttribute>();
            b->goldValue = v;
            RiZoda1_BetProfiles::s_listBetInfo.push_back(b);
        }
        RiZoda1_FishParam::g_iMinBetIndex = 0;
        RiZoda1_FishParam::g_iMaxBetIndex = 7;
        // The node's seat equals g_iServerPos below. That equality makes it the local player's
        // node, whose timed skills are counted down.
        node->cTableNumExtra = 3;
        node->iUserID = 77;
        RiZoda1_TableItem::g_iServerPos = 3;
    }
    // The profiles, the hooks, the self node and the seat are static and would otherwise carry
    // over into the next test. This runs before the members are destroyed, so the hooks go while
    // the objects they point to still exist.
    ~RiZoda1Session() override {
        Link::Reset();
        RiZoda1_BetProfiles::Reset();
        RiZoda1_SkillProfiles::Reset();
        RiZoda1_UserInfo::Reset();
        RiZoda1_TableItem::g_pSelfNode.reset();
        RiZoda1_TableItem::g_iServerPos = 0;
        AppInfo::iRoomTypeId = 0;
    }
    std::vector<int32_t> sentTypes() const {
        std::vector<int32_t> t;
        for (const auto& s : sent) t.push_back(s.type);
        return t;
    }
    // Registers an active skill under its type. The cooldown is in seconds, while skillLastTime
    // holds milliseconds.
    void skill(int32_t type, int32_t prop, int32_t cd) {
        auto s = std::make_shared<RiZoda1_ActiveSkillAttribute>();
        s->m_iSkillType = type;
        s->m_iPropId = prop;
        s->m_iCdTime = cd;
        RiZoda1_SkillProfiles::m_dicActiveSkillAttri[type] = s;
    }

    // Declared first and so destroyed last, after the table and the node.
    engine::EngineHost host;
    testsupport::LogCapture log;
    RiZoda1_TableItem table;
    std::shared_ptr<RiZoda1_PlayerNode> node = std::make_shared<RiZoda1_PlayerNode>();
    std::vector<Sent> sent;
    std::vector<std::pair<int32_t, int64_t>> bets;
    std::vector<std::pair<int32_t, int32_t>> removed;
};

// Shot ids run from 1 to 249: after 248 comes 249, then 1 again. Zero is not handed out here, and
// a negative counter also restarts at 1.
TEST_F(RiZoda1Session, ShotIdsWrapBefore250) {
    EXPECT_EQ(node->GetShotMainID(), 1);
    node->m_iNowShotMainID = 248;
    EXPECT_EQ(node->GetShotMainID(), 249);
    EXPECT_EQ(node->GetShotMainID(), 1);
    node->m_iNowShotMainID = -5;  // a script's stray write starts the run over
    EXPECT_EQ(node->GetShotMainID(), 1);
}

TEST_F(RiZoda1Session, BetRequestsAndLimits) {
    node->curWeaponId = 0x0102;
    node->maxBetIndex = 6;
    node->ChangeBetReq(500);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 9);
    // The weapon id 0x0102 travels low byte first, as 0x02, 0x01, behind the two leading bytes 9
    // and 197.
    EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{9, 197, 0x02, 0x01, 6, 0, 0, 0}));
    // The bet is applied locally as soon as the request goes out: 500 is index 5, and the hook
    // hears of seat 3 with the value, not the index.
    EXPECT_EQ(node->curBetIndex, 5);
    EXPECT_EQ(bets, (std::vector<std::pair<int32_t, int64_t>>{{3, 500}}));

    node->iSpecialType = 1;
    node->ChangeBetReq(10);
    EXPECT_EQ(sent.size(), 1u);  // the through-shot weapon holds the bet
    node->iSpecialType = 0;

    // Room types below 3 stop at the player's own unlocked level.
    AppInfo::iRoomTypeId = 1;
    // The room allows index 7 but the player has unlocked 6, and in this room type the lower limit
    // counts. With room type 5 below, the same node reaches 7.
    EXPECT_EQ(node->GetMaxBetIndex(), 6);
    node->curBetIndex = 6;
    EXPECT_EQ(node->NextBetValue(), 10);  // past the top: back to the room's minimum
    node->curBetIndex = 0;
    // Stepping down from the minimum wraps to the highest index the player may use, 6, which is
    // 1000 and not the room's 2000.
    EXPECT_EQ(node->PrevBetValue(), 1000);
    AppInfo::iRoomTypeId = 5;
    EXPECT_EQ(node->GetMaxBetIndex(), 7);

    node->curBetIndex = 4;
    node->iMy = 60;
    // With 60 gold the highest affordable bet is 50, at index 2. With 5 gold even the lowest bet
    // of 10 is out of reach, and the current index 4 is returned unchanged.
    EXPECT_EQ(node->GetNearestCDBetIndex(), 2);
    node->iMy = 5;
    EXPECT_EQ(node->GetNearestCDBetIndex(), 4);
    // Lookups outside the list fall back instead of failing: index 8 is one past the last bet and
    // gives the value 1, and the value 33 matches no bet and gives index 0.
    EXPECT_EQ(RiZoda1_FishParam::GetBetValue(8), 1);
    EXPECT_EQ(RiZoda1_FishParam::GetBetIndex(33), 0);
}

TEST_F(RiZoda1Session, UnlockAndWeaponChange) {
    // Index 7 is the room's top bet in this fixture, so there is no next level to ask for.
    node->maxBetIndex = 7;
    node->UnlockBet();
    EXPECT_TRUE(sent.empty());  // at the top nothing goes out
    node->maxBetIndex = 2;
    node->UnlockBet();
    ASSERT_EQ(sent.size(), 1u);
    // The last byte is the level asked for, one above the unlocked index 2.
    EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{120, 192, 1, 3}));
    // The room limit now lies beyond the eight listed bets. The next index, 9, passes the limit
    // check but has no entry, so the call logs and sends nothing.
    RiZoda1_FishParam::g_iMaxBetIndex = 9;
    node->maxBetIndex = 8;
    node->UnlockBet();
    EXPECT_EQ(log.count(Level::Info, "not bet info found!!! Index[9]"), 1);
    EXPECT_EQ(sent.size(), 1u);

    // While a lock skill is still running, a weapon change is dropped without a request.
    node->lockRemainFrame = 3;
    node->ChangeGunReq(4);
    EXPECT_EQ(sent.size(), 1u);
    node->lockRemainFrame = 0;
    node->curBetIndex = 3;
    node->ChangeGunReq(4);
    ASSERT_EQ(sent.size(), 2u);
    // Gun 4 is sent as two bytes, low byte first. This request then stays pending, which blocks
    // the change to gun 5 below.
    EXPECT_EQ(sent[1].bytes, (std::vector<uint8_t>{9, 195, 4, 0, 8, 0, 0, 0}));
    node->ChangeGunReq(5);
    EXPECT_EQ(sent.size(), 2u);  // one change waits for its answer
}

// JudgeUseSkill answers with a code, where 0 means the skill may be used, and writes the cost
// through its second argument. The steps build up what a skill needs: a profile, gold, a prop, a
// fitting table state and an elapsed cooldown.
TEST_F(RiZoda1Session, SkillVerdicts) {
    skill(101, 7, 0);
    skill(108, 7, 0);
    skill(103, 8, 30);
    int32_t cost = 0;
    // No profile was registered for skill 104, which gives 3.
    EXPECT_EQ(node->JudgeUseSkill(104, cost), 3);
    // Missing gold and a missing prop share the code 2. The cost is filled in even though the
    // skill is refused.
    node->iMy = 0;
    EXPECT_EQ(node->JudgeUseSkill(101, cost), 2);
    node->iMy = 100;
    EXPECT_EQ(node->JudgeUseSkill(101, cost), 2);  // no prop
    EXPECT_EQ(cost, 2);
    RiZoda1_UserInfo::AddProp(7, 1);
    RiZoda1_UserInfo::AddProp(8, 1);
    int32_t left = 10;
    int32_t lamps = 0;
    // Both hooks read the locals by reference, so the loop changes what the node sees by assigning
    // left and lamps, without installing the hooks again.
    Link::tollGateLeftTime = [&] { return left; };
    Link::godLampCount = [&] { return lamps; };
    RiZoda1_GlobalData::iGodLampLimitLeftTime = 10;
    RiZoda1_GlobalData::iGodLampMaxCount = 3;
    // Skill 101 is refused during BOSS. Skill 108 needs more than 10 left, so 10 gives 9 and 11
    // passes; it also needs fewer than 3 lamps, so 3 gives 7 and 2 passes. Skill 103 ignores all
    // of these limits: it passes during BOSS with nothing left and 9 lamps.
    const struct {
        RiZoda1_TollGateStatus status;
        int32_t skill, left, lamps, code;
    } cases[] = {
        {RiZoda1_TollGateStatus::BOSS, 101, 50, 0, 9},           {RiZoda1_TollGateStatus::NORMAL, 101, 50, 0, 0},
        {RiZoda1_TollGateStatus::ALL_FISH_LEAVE, 108, 50, 0, 9}, {RiZoda1_TollGateStatus::NORMAL, 108, 10, 0, 9},
        {RiZoda1_TollGateStatus::NORMAL, 108, 11, 3, 7},         {RiZoda1_TollGateStatus::NORMAL, 108, 11, 2, 0},
        {RiZoda1_TollGateStatus::BOSS, 103, 0, 9, 0},
    };
    for (const auto& c : cases) {
        table.m_screenStatus = c.status;
        left = c.left;
        lamps = c.lamps;
        EXPECT_EQ(node->JudgeUseSkill(c.skill, cost), c.code) << c.skill << " " << c.left << " " << c.lamps;
    }
    // The cooldown of 30 seconds is compared in milliseconds: 29,000 ms after the last use it
    // still holds, and at exactly 30,000 ms it is over.
    node->skillLastTime[103] = engine::WallClock::unixMs() - 29'000;
    EXPECT_EQ(node->JudgeUseSkill(103, cost), 6);
    node->skillLastTime[103] = engine::WallClock::unixMs() - 30'000;
    EXPECT_EQ(node->JudgeUseSkill(103, cost), 0);
    // The skill was allowed a line earlier, so the 9 comes from bThrough alone.
    node->bThrough = true;
    EXPECT_EQ(node->JudgeUseSkill(103, cost), 9);
}

TEST_F(RiZoda1Session, TimedSkillsEndWithTheirNotices) {
    // The countdown reaches 1 silently. The step from 1 to 0 sends the notices and removes the gun
    // status, so the end is reported once.
    node->lockRemainFrame = 2;
    node->Update();
    EXPECT_EQ(node->lockRemainFrame, 1);
    EXPECT_TRUE(sent.empty());
    node->Update();
    EXPECT_EQ(node->lockRemainFrame, 0);
    EXPECT_EQ(sentTypes(), (std::vector<int32_t>{77, 70}));
    // Behind the type come the seat, 3, and the id of the skill that ended, 102 for the lock.
    EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{77, 3, 102, 0}));
    EXPECT_EQ(sent[1].bytes, (std::vector<uint8_t>{70, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(removed, (std::vector<std::pair<int32_t, int32_t>>{{3, 6}}));

    // The through-shot weapon ends every running skill at once.
    sent.clear();
    removed.clear();
    // Both counters are far from zero, so their end must come from iSpecialType and not from the
    // countdown.
    node->rageRemainFrame = 50;
    node->rageType = 9;
    node->multiRemainFrame = 40;
    node->multiType = 2;
    node->iSpecialType = 1;
    node->Update();
    EXPECT_EQ(node->rageRemainFrame, 0);
    EXPECT_EQ(node->multiRemainFrame, 0);
    EXPECT_EQ(sentTypes(), (std::vector<int32_t>{77, 77}));
    // The status is translated to a skill id: rage status 9 becomes 106. A status without a skill
    // still sends its notice, with id 0, and is still removed from the gun.
    EXPECT_EQ(sent[0].bytes[2], 106);
    EXPECT_EQ(sent[1].bytes[2], 0);  // status 2 belongs to no skill id
    EXPECT_EQ(removed, (std::vector<std::pair<int32_t, int32_t>>{{3, 9}, {3, 2}}));

    // Another seat's node counts nothing down.
    RiZoda1_PlayerNode other;
    // Seat 1 differs from the local seat 3, so Update leaves the counter at 5.
    other.cTableNumExtra = 1;
    other.lockRemainFrame = 5;
    other.Update();
    EXPECT_EQ(other.lockRemainFrame, 5);

    // The table runs the local node once per logic frame.
    RiZoda1_TableItem::g_pSelfNode = node;
    // The special weapon has to be cleared first; otherwise the lock would end at once instead of
    // dropping from 4 to 3.
    node->iSpecialType = 0;
    node->lockRemainFrame = 4;
    table.Update();
    EXPECT_EQ(node->lockRemainFrame, 3);
}

TEST_F(RiZoda1Session, ResetClearsTheSeatButKeepsBuffs) {
    // Each field gets a value other than its reset value, so a field that Reset forgets is
    // noticed. The idle values are not all zero: the waiting gun index returns to -1 and the level
    // to 1.
    node->maxBetIndex = 4;
    node->lockRemainFrame = 3;
    node->m_bAlreadySitedown = true;
    node->waitForLockGunIndex = 2;
    node->m_iNowLevel = 9;
    node->skillLastTime[102] = 5;
    node->m_lisFailShot.push_back(4);
    node->m_lWindBuffState = 2;
    node->iSpecialType = 1;
    node->Reset();
    EXPECT_EQ(node->maxBetIndex, 0);
    EXPECT_EQ(node->lockRemainFrame, 0);
    EXPECT_FALSE(node->m_bAlreadySitedown);
    EXPECT_EQ(node->waitForLockGunIndex, -1);
    EXPECT_EQ(node->m_iNowLevel, 1);
    EXPECT_TRUE(node->skillLastTime.empty());
    EXPECT_TRUE(node->m_lisFailShot.empty());
    // The buff state and the special weapon outlive a reset. Code that needs them cleared has to
    // do it itself.
    EXPECT_EQ(node->m_lWindBuffState, 2);
    EXPECT_EQ(node->iSpecialType, 1);
}

TEST_F(RiZoda1Session, NetGoldBookkeeping) {
    // The clock is set by hand so that ages can be checked to the millisecond.
    engine::WallClock::setEpochUnixMs(1'700'000'000'000);
    // Gold of 0 opens no entry for the net.
    table.AddNetExplosionGold(1, 0);
    EXPECT_TRUE(table.m_lisMyselfNetGold.empty());
    table.AddNetExplosionGold(1, 30);
    engine::WallClock::advance(1.0);
    // A second amount for the same net is logged and replaces the first: 40, not 70. The time is
    // renewed too, one second after the first entry.
    table.AddNetExplosionGold(1, 40);
    EXPECT_EQ(log.count(Level::Error, "myself net repair gold not implement"), 1);
    EXPECT_EQ(table.m_lisMyselfNetGold[1], 40);
    EXPECT_EQ(table.m_lisMyselfNetExplosionTime[1], 1'700'000'001'000);
    // Taking back the full amount removes the net from both maps, which have to stay in step.
    table.ReduceNetExplosionGold(1, 40);
    EXPECT_FALSE(table.m_lisMyselfNetGold.count(1));
    EXPECT_FALSE(table.m_lisMyselfNetExplosionTime.count(1));

    // Net 3 is added one second after net 2. An entry is kept at 4,999 ms and dropped at 5,000 ms,
    // at which point net 3 is 4,000 ms old and remains.
    engine::WallClock::setEpochUnixMs(1'800'000'000'000);
    table.AddNetExplosionGold(2, 10);
    engine::WallClock::setEpochUnixMs(1'800'000'001'000);
    table.AddNetExplosionGold(3, 10);
    engine::WallClock::setEpochUnixMs(1'800'000'004'999);
    table.CheckNetExplosionGold();  // net 2 is 4,999 ms old
    EXPECT_TRUE(table.m_lisMyselfNetGold.count(2));
    engine::WallClock::setEpochUnixMs(1'800'000'005'000);
    table.CheckNetExplosionGold();
    EXPECT_FALSE(table.m_lisMyselfNetGold.count(2));
    EXPECT_TRUE(table.m_lisMyselfNetGold.count(3));
    // The clock is shared by the whole process, so it goes back to system time for the tests that
    // follow.
    engine::WallClock::useSystem();
}

TEST_F(RiZoda1Session, TheTrackerWhiteListIsReadAsIntegers) {
    // The current global data is swapped for a private one and put back at the end, so other tests
    // do not see this list.
    auto saved = Bs_GlobalData::currentShared();
    auto data = std::make_shared<Bs_GlobalData>();
    data->iIsTrackerMyOpen = 1;
    Bs_GlobalData::setCurrent(data);
    using List = engine::Array<std::string>;
    // The node's user id is 77. "-1" admits any user, and a leading space or zero does not matter
    // because numbers are compared. An entry that is no number is logged and skipped, and the
    // search goes on. "7" and "770" show that part of an id is no match.
    const std::pair<List, bool> cases[] = {
        {List{std::string("-1")}, true},  {List{std::string("77")}, true},
        {List{std::string(" 77")}, true}, {List{std::string("077")}, true},
        {List{std::string("x"), std::string("77")}, true},
        {List{std::string("7"), std::string("770")}, false}, {List{}, false},
    };
    for (const auto& [list, open] : cases) {
        data->lstTrickerWhiteList = list;
        EXPECT_EQ(node->IsOpenTracker(), open) << (list.empty() ? std::string("(empty)") : list[0]);
    }
    EXPECT_EQ(log.count(Level::Error, "tracker white list: not a user id: x"), 1);
    data->lstTrickerWhiteList = List{std::string("77")};
    // The switch comes before the list: when it is off, a listed user is refused as well.
    data->iIsTrackerMyOpen = 0;
    EXPECT_FALSE(node->IsOpenTracker());
    Bs_GlobalData::setCurrent(saved);
}

TEST_F(RiZoda1Session, BulletinGoesToItsScriptAndTheRestToTheSession) {
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    // The stub script collects each text it is given, so the number of calls and their contents
    // can be read back.
    ASSERT_TRUE(lua->doString("shown = {}; by_bullui = { showGameBull = function(t) shown[#shown + 1] = t end }"));
    RiZoda1_LuaCall::getInst();
    RiZoda1_LuaCall::setLuaSvr(lua.get());
    RecordingSession session;
    RiZoda1_GroupLogic group(&session);
    // A bulletin is 212 bytes long and its text starts at byte 8. The first one has an empty text
    // and is still shown.
    std::vector<uint8_t> bull(212, 0);
    bull[0] = 3;
    bull[1] = 238;
    EXPECT_TRUE(group.HandleAllStack(238, bull, 212));
    for (size_t i = 0; i < 5; ++i) bull[8 + i] = "hello"[i];
    EXPECT_TRUE(group.HandleAllStack(238, bull, 212));
    // The channel answers true for a bulletin it cannot parse. True therefore means the message
    // was taken, not that the script ran; the count of 2 below shows the script was not called.
    EXPECT_TRUE(group.HandleAllStack(238, std::vector<uint8_t>(10, 0), 10));  // short: logged, dropped
    ASSERT_TRUE(lua->doString("n = #shown; first = shown[1]; second = shown[2]"));
    EXPECT_EQ(lua->global("n").asInt(), 2);
    EXPECT_EQ(lua->global("first").asString(), "");
    EXPECT_EQ(lua->global("second").asString(), "hello");
    EXPECT_EQ(log.count(Level::Error, "game bulletin does not parse"), 1);

    // An id the channel does not handle itself reaches the session with its type unchanged.
    EXPECT_TRUE(group.HandleAllStack(33, {1, 2}, 2));
    ASSERT_EQ(session.other.size(), 1u);
    EXPECT_EQ(session.other[0].type, 33);
    // The bridge was given a raw pointer to the local script host, so it is closed while that host
    // still exists.
    RiZoda1_LuaCall::Close();
}

class RiZoda1GroupLoss : public fishtest::GroupLossTest {
protected:
    // Turns the tracker off again after the base class has cleaned up, because the flag lives in
    // shared global data.
    void TearDown() override {
        GroupLossTest::TearDown();
        Bs_GlobalData::current()->iIsTrackerMyOpen = 0;
    }
};

// Twenty changes fit into the trace. The 21st sends the full trace first and then starts a new one
// with itself, so no change is lost between two reports.
TEST_F(RiZoda1GroupLoss, GoldTraceGoesOutAfterThe21stChange) {
    Bs_GlobalData::current()->iIsTrackerMyOpen = 1;
    RiZoda1_PlayerNode node;
    node.cTableNumExtra = 0;
    node.iUserID = 5;
    RiZoda1_TableItem::g_iServerPos = 0;
    node.iMy = 100;
    // Adding 1 to 20 gives 210, so the gold stands at 310 when the last change comes.
    for (int i = 1; i <= 20; ++i) node.AddGold(i);
    // Several frames are run so that a report sent too early would have time to arrive and be
    // counted.
    for (int i = 0; i < 5; ++i) host.step(0.01);
    EXPECT_EQ(peer.count(), 0u);
    node.ReduceGold(7);
    ASSERT_TRUE(settle(1));
    const std::string d = detail(0);
    // The report holds the user id, the starting gold after "s", the twenty changes in order and
    // the closing gold after "e". 310 less the 7 that triggered it gives the 303 checked below.
    EXPECT_EQ(d.substr(0, d.find(",e")), "g_uid:5,s100,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    EXPECT_EQ(d.substr(d.find(",e"), 6), ",e310,");  // the gold before the 21st change
    EXPECT_EQ(node.m_iTmpGoldRecordIndex, 1);
    EXPECT_EQ(node.m_iTmpGoldRecordList[0], -7);
    EXPECT_EQ(node.iMy, 303);
}

}  // namespace

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/SessionBindings.h"
#include "support/ScriptHost.h"

namespace {

TEST_F(RiZoda1Session, ScriptSurface) {
    registerRiZoda1SessionBindings();
    skill(101, 7, 0);
    RiZoda1_UserInfo::AddProp(7, 1);
    node->iMy = 10;
    RiZoda1_TableItem::g_pSelfNode = node;
    testsupport::ScriptHost lua;
    // Scripts work on the same node object as the C++ side: the writes to rageRemainFrame and
    // m_lWindBuffState are checked on the node afterwards. The cost, an output argument in C++,
    // comes back to the script as a second result.
    ASSERT_TRUE(lua.run(R"(
        local n = RiZoda1_TableItem.g_pSelfNode
        n.curBetValue = 200
        index = n.curBetIndex
        code, cost = n:JudgeUseSkill(101, 0)
        shot = n:GetShotMainID()
        n.rageRemainFrame = 12
        n.m_lWindBuffState = 3
        frames = n.rageRemainFrame + n.m_lWindBuffState
        seat = RiZoda1_TableItem.g_iServerPos
        local t = RiZoda1_TableItem()
        t:AddNetExplosionGold(4, 9)
        status = RiZoda1_TollGateStatus.BOSS
    )"));
    // Setting curBetValue to 200 moves the index to 4, the place of 200 in the bet list.
    EXPECT_EQ(lua.global("index").asInt(), 4);
    EXPECT_EQ(lua.global("code").asInt(), 0);
    EXPECT_EQ(lua.global("cost").asInt(), 2);
    EXPECT_EQ(lua.global("shot").asInt(), 1);
    EXPECT_EQ(node->rageRemainFrame, 12);
    EXPECT_EQ(node->m_lWindBuffState, 3);
    EXPECT_EQ(lua.global("frames").asInt(), 15);
    EXPECT_EQ(lua.global("seat").asInt(), 3);
    EXPECT_EQ(lua.global("status").asInt(), 2);
}

}  // namespace
