// The table's native message handlers and the gun, skill and stage handlers,
// fed the bytes a table server sends, with recording table parts.
#include <cstring>

#include "ByTableFixture.h"
#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Fish/By_BombElectricKinds.h"
#include "Game_Logic/By/Fish/By_FishKindHooks.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_GunMsgHandler.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_SkillMsgHandler.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_TollGateMsgHandler.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_UdpHandlerHooks.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"

namespace {

using bytest::ByTableTest;
using bytest::CallLog;
using testsupport::LogCapture;
using P = By_UdpPacked;

// The result of ToByte is tested before it is read, and a record that cannot be turned into bytes
// gives an empty NetBytes. A message built from such a record comes out short, so its length
// assertions or the handler's length check would show it.
template <class T>
NetBytes bytesOf(const T& rec) {
    auto b = XRecordRef(rec).ToByte();
    return b ? *b : NetBytes{};
}
// Records are laid back to back with nothing between them, so a message is its head record
// followed by its entries, and its length is the sum of their lengths.
template <class T>
void append(NetBytes& out, const T& rec) {
    const NetBytes b = bytesOf(rec);
    out.insert(out.end(), b.begin(), b.end());
}

// Writes the two gun calls these handlers make as text lines in the shared log. The tests compare
// whole strings, so a change to the wording or the spacing here breaks the counts further down.
struct HandlerGuns : bytest::RecordingGuns {
    using RecordingGuns::RecordingGuns;
    void AddGun(int64_t bet, int32_t seat, int32_t display) override {
        log->add("guns.AddGun " + std::to_string(bet) + " " + std::to_string(seat) + " " + std::to_string(display));
    }
    void GunShot(int32_t seat, bool spe, int32_t v) override {
        // The spe flag shows up as an extra word: seat 0, spe set and v 1 gives "guns.GunShot 0
        // spe 1", while the same call without it gives "guns.GunShot 0 1".
        log->add("guns.GunShot " + std::to_string(seat) + (spe ? " spe " : " ") + std::to_string(v));
    }
};

// Logs the shot id first and the seat second, so shot 4 from seat 2 reads "shots.Explosion 4 2".
struct HandlerShots : bytest::RecordingShots {
    using RecordingShots::RecordingShots;
    void Explosion(int32_t id, int32_t seat) override {
        log->add("shots.Explosion " + std::to_string(id) + " " + std::to_string(seat));
    }
};

// A real fish kind whose set-up takes the record as it stands (these tables
// carry no tracks).
template <class Kind>
struct PlainSetUp : Kind {
    using Kind::Kind;
    // The gold is read from the fish profiles at this moment, so a test has to call setFish for
    // the type before it adds the fish. The pay computed on a later death rests on that number.
    bool SetFishInfo(const By_FishGeneralInfo& info) override {
        this->m_iFishType = info.iFishType;
        this->m_iMainID = info.iMainID;
        this->m_iSubID = info.iSubID;
        this->m_iGold = By_FishProfiles::GetFishGoldNum(info.iFishType);
        this->m_fishStatus = By_FishBase::FishStatus::NORMAL_FISH_STATUS;
        return true;
    }
};

// The numb fish's lightning component: keeps the chain it is asked to draw.
struct ChainLighting : engine::Component, IBy_FishLighting {
    // The chain is static because the component is created deep inside the hook and the tests hold
    // no pointer to it. All instances share it, which is why the fixture clears it both on set-up
    // and on tear-down.
    static inline std::vector<engine::Vector3> chain;
    void ShowLighting(const std::vector<engine::Vector3>& p) override { chain = p; }
    void ClearLighting() override {}
};

// Stores each death as plain numbers copied during the call, so a test can check them afterwards
// without touching the fish again. The override writes nothing to the log.
struct DeathEffects : bytest::RecordingEffects {
    using RecordingEffects::RecordingEffects;
    struct Death {
        int32_t mainId;
        int32_t delay;
        int64_t pool, gain;
    };
    std::vector<Death> deaths;
    void OnFishDead(const By_FishDeadInfo& info, int32_t delay) override {
        // A death reported without a fish pointer is kept with main id -1, so it can still be
        // counted.
        deaths.push_back({info.fish ? info.fish->m_iMainID : -1, delay, info.poolGet, info.userGet});
    }
};

// Swaps recording guns, shots and effects into the game container's factories while keeping the
// real message logic. A test first picks its own seat, then calls start(), then adds other players
// and fish, and last hands bytes to udp and reads the log, deathFx and the table's state.
class ByMsgHandlers : public ByTableTest {
protected:
    using RecordingFishPtr = By_FishBase*;
    ByMsgHandlers() {
        // The factories capture this fixture and are called when the game is created, so they must
        // be in place before start().
        By_GameContain::s_services.makeGunContain = [this](By_GameContain&) { return std::make_unique<HandlerGuns>(&log); };
        By_GameContain::s_services.makeShotContain = [this](By_GameContain&) { return std::make_unique<HandlerShots>(&log); };
        By_GameContain::s_services.effectManager = [this] { return &deathFx; };
        // The kind makers are looked up by class name. Replacing these two entries keeps the real
        // numb and bonus fish classes, with only their set-up swapped for the plain one.
        By_FishContain::s_kindMakers["By_NumbFish"] = [](By_FishContain* c) {
            return std::make_unique<PlainSetUp<By_NumbFish>>(c);
        };
        By_FishContain::s_kindMakers["By_BonusFish"] = [](By_FishContain* c) {
            return std::make_unique<PlainSetUp<By_BonusFish>>(c);
        };
        // Whatever scene object the lighting hook is given receives a ChainLighting, so the points
        // of a drawn chain end up in its static list.
        By_FishKindHooks::makeLighting = [](engine::SceneObject* o) { return o->add<ChainLighting>(); };
        ChainLighting::chain.clear();
        udp = std::make_unique<By_FishUdpLogic>(main);
        // Five bets exist but the room's index range is 0 to 3, so the highest bet allowed is 200
        // and the 500 at index 4 lies outside. The stored-setting test depends on that gap.
        setBets({1, 10, 100, 200, 500});
        By_FishParam::g_iMinBetIndex = 0;
        By_FishParam::g_iMaxBetIndex = 3;
    }
    ~ByMsgHandlers() override {
        // The game was created with a raw pointer to udp, so it is closed while udp still exists,
        // and udp is released afterwards.
        By_GameContain::Close();
        udp.reset();
        By_FishKindHooks::makeLighting = {};
        ChainLighting::chain.clear();
        // 55 is the user id that loginAnswer writes. A stored bet left behind would change the
        // login bet of a later test.
        engine::appPrefs().deleteKey("bet_value_55");
        By_GlobalData::resetDefaults();
    }
    // Links both directions: the game is created with the udp logic, and the udp logic then gets
    // the game as its container. The handlers need the second link to reach guns, shots and fish.
    By_GameContain* start() {
        game = By_GameContain::create(main, udp.get());
        udp->gameContainer = game;
        return game;
    }
    // The node keeps the seat number as the server counts it, while the table slot is found by
    // mapping that seat against the own server position. The own seat therefore has to be chosen
    // before this is called.
    std::shared_ptr<By_PlayerNode> seatOther(int32_t seat, int32_t userId) {
        auto node = std::make_shared<By_PlayerNode>();
        node->cTableNumExtra = int8_t(seat);
        node->iUserID = userId;
        main->getTableItem()->SetPlayerNode(By_FishMainLogic::MapSeat(By_TableItem::g_iServerPos, seat), node);
        return node;
    }
    // Needs start() first, because game is null until then. The main and sub ids given here are
    // the ones a shot message must name to hit this fish.
    RecordingFishPtr addFish(int32_t type, int32_t mainId, int32_t subId) {
        By_FishGeneralInfo info;
        info.iFishType = type;
        info.iMainID = mainId;
        info.iSubID = subId;
        return game->m_fishContain->AddFishBase(info);
    }
    // A login answer with `fish` entries and the length field it announces.
    NetBytes loginAnswer(int32_t fish, uint32_t announcedLen, int64_t advice = 0) {
        By_UdpLoginResDef res;
        res.cMsgType = 2;
        // The low two bits hold the result and the stage id starts at bit 2: 1 | (5 << 2) is 21,
        // read back as result 1 and stage 5.
        res.cResutAndTGID = uint8_t(1 | (5 << 2));
        // The swatch sits in the low byte and the line-up in the high byte, so 7 | (9 << 8) is
        // 2311.
        res.cTGSwatchAndLineup = uint16_t(7 | (9 << 8));
        res.iTGNowFrameIndex = 120;
        res.iAdviceBetValue = advice;
        res.sExtraInfo.iUserID = 55;
        res.sExtraInfo.iUserMy = 1000;
        res.sExtraInfo.iCurrentWeaponMaxLevel = 3;
        // The announced length is the caller's number and not the size of what is built here, so
        // the two can be made to disagree.
        res.iFishNumDataLen = P::FishNumDataLen(uint32_t(fish), announcedLen);
        NetBytes out = bytesOf(res);
        for (int32_t i = 0; i < fish; ++i) {
            By_UdpFishInTollGateDef f;
            // Only the low part of the packed field is filled, so the entries read back as main
            // ids 100, 101, 102, with frames 0, 10, 20.
            f.iMainIDAndFishType = 100 + i;
            f.iMultiFishFlag = i;
            f.iFishUtFrame = 10 * i;
            append(out, f);
        }
        return out;
    }
    DeathEffects deathFx{&log};
    std::unique_ptr<By_FishUdpLogic> udp;
    By_GameContain* game = nullptr;
};

// An answer must have the right length in two ways: the bytes have to be there, and the length
// handed to the handler has to match the announced one. Until both hold, neither the seat, the
// table nor the game is touched.
TEST_F(ByMsgHandlers, LoginAnswerChecksItsLengthBeforeAnything) {
    auto self = seatSelf(0);
    start();
    // The fixed part takes 232 bytes and each fish entry 12, so three fish make 232 + 36 = 268.
    const uint32_t full = 232 + 12 * 3;
    NetBytes good = loginAnswer(3, full, 10);
    ASSERT_EQ(good.size(), 268u);
    // Four bytes are missing from the last fish entry, while the record inside still announces
    // 268.
    NetBytes cut(good.begin(), good.begin() + 264);
    udp->handleUdpLoginRes(cut, int32_t(cut.size()));
    EXPECT_FALSE(self->m_bUdpLoginSuccess) << "nothing written for a refused answer";
    EXPECT_EQ(table()->m_iTollGateId, 0);
    EXPECT_FALSE(game->m_bStart);
    // Here the bytes are complete and only the length argument is off, 264 against the announced
    // 268.
    udp->handleUdpLoginRes(good, int32_t(full - 4));
    EXPECT_FALSE(self->m_bUdpLoginSuccess) << "announced length differs";
    udp->handleUdpLoginRes(good, int32_t(good.size()));
    EXPECT_TRUE(self->m_bUdpLoginSuccess);
    EXPECT_EQ(table()->m_iTollGateId, 5);
    EXPECT_EQ(table()->m_iRandSwatchId, 7);
    EXPECT_EQ(table()->m_iLineupId, 9);
    EXPECT_EQ(table()->m_iEnterMainIDs, (std::vector<int32_t>{100, 101, 102}));
    EXPECT_EQ(table()->m_iEnterFrames, (std::vector<int32_t>{0, 10, 20}));
    // An accepted answer also starts the game, which the refused ones above did not.
    EXPECT_TRUE(game->m_bStart);
    EXPECT_TRUE(By_FishConfig::g_bLoginSuccess);
    EXPECT_EQ(self->curBetValue(), 10);
    // The advised bet 10 becomes the seat's current bet, and the gun is added with that same
    // value.
    EXPECT_EQ(log.count("guns.AddGun 10 0 0"), 1);
    // A second answer (reconnection) does not add a second gun.
    udp->handleUdpLoginRes(good, int32_t(good.size()));
    EXPECT_EQ(log.count("guns.AddGun 10 0 0"), 1);
    // A refused login result.
    NetBytes refused = good;
    // Byte 1 is the packed result and stage. Writing 5 << 2 keeps stage 5 but leaves the result
    // bits at 0. The success flag is cleared next, since the earlier login had set it.
    refused[1] = uint8_t(5 << 2);
    self->m_bUdpLoginSuccess = false;
    udp->handleUdpLoginRes(refused, int32_t(refused.size()));
    EXPECT_FALSE(self->m_bUdpLoginSuccess);
}

// A positive advice from the server wins. With advice 0 the stored setting is tried, and a missing
// or unreadable one gives 1, which is also the room's lowest bet here.
TEST_F(ByMsgHandlers, LoginBetFromAdviceOrStoredSetting) {
    EXPECT_EQ(By_FishUdpLogic::LoginBetValue(100, 55), 100);
    EXPECT_EQ(By_FishUdpLogic::LoginBetValue(0, 55), 1) << "nothing stored";
    engine::appPrefs().setString("bet_value_55", "500");
    // The stored 500 has index 4, above the room's highest index 3, so the bet at index 3 is
    // returned.
    EXPECT_EQ(By_FishUdpLogic::LoginBetValue(0, 55), 200) << "capped at the room's highest bet";
    engine::appPrefs().setString("bet_value_55", "junk");
    EXPECT_EQ(By_FishUdpLogic::LoginBetValue(0, 55), 1);
}

// Each skipped frame leaves one "shots" entry in the log, so counting those entries tells how far
// the client was moved forward.
TEST_F(ByMsgHandlers, HeartbeatSkipsOnlyWhenFarBehind) {
    seatSelf(0);
    start();
    ASSERT_TRUE(game->GameStart());
    struct Case {
        int32_t local, server, skipped;
    };
    // A gap of 30 frames is caught up in full, a gap of 10 is left alone, and a client ahead of
    // the server is not moved. A local frame of 0 brings no skipping either, although the server
    // is at 400.
    for (const Case c : {Case{370, 400, 30}, Case{390, 400, 0}, Case{420, 400, 0}, Case{0, 400, 0}}) {
        // Cleared for each case, or the 30 entries of the first one would be counted again in the
        // next.
        log.calls.clear();
        game->m_fishTollGate->SetNowTollGateFrameIndex(c.local);
        By_UdpHeartBeatNoticeDef beat;
        beat.cMsgType = 3;
        beat.iFrameInServer = uint16_t(c.server);
        udp->handleUdpHeartBeatNotice(bytesOf(beat), 0);
        // The server's frame is stored whether or not frames are skipped.
        EXPECT_EQ(table()->m_iServerFrameIndex, c.server);
        EXPECT_EQ(log.count("shots"), c.skipped) << "local " << c.local;
    }
}

TEST_F(ByMsgHandlers, PlayerStateRestoresSkillFramesAndStatuses) {
    seatSelf(0);
    start();
    auto other = seatOther(1, 900);
    By_PlayerExtraInfoNoticeDef notice;
    notice.cMsgType = 19;
    // The bet index sits above the two lowest bits: 2 << 2 gives index 2, and the bet at that
    // index is 100.
    notice.cUseGunType = uint8_t(2 << 2);
    notice.sTaskIndexPos = 1;
    // The times are in seconds, for rage, multiple shot and lock in that order. They become frames
    // at 20 a second: 3 gives 60 and 10 gives 200.
    notice.sExtraInfo.iSkillLeftTime = P::SkillLeftTime(3, 0, 10);
    notice.sExtraInfo.iCurrentWeaponMaxLevel = 3;
    udp->handlePlayerExtraInfoNotice(bytesOf(notice), 0);
    EXPECT_EQ(other->rageRemainFrame, 60);
    EXPECT_EQ(other->multiRemainFrame, 0);
    EXPECT_EQ(other->lockRemainFrame, 200);
    EXPECT_EQ(other->curBetValue(), 100);
    // Status 6 goes with the lock time and 9 with the rage time. The multiple shot has no time
    // left, so no status 2 is added.
    EXPECT_EQ(log.count("guns.AddGunStatus 1 6"), 1);
    EXPECT_EQ(log.count("guns.AddGunStatus 1 9"), 1);
    EXPECT_EQ(log.count("guns.AddGunStatus 1 2"), 0);
    // A seat above 3 is refused.
    notice.sTaskIndexPos = 4;
    log.calls.clear();
    udp->handlePlayerExtraInfoNotice(bytesOf(notice), 0);
    EXPECT_TRUE(log.calls.empty());
}

// One shot kills three fish, with the numb fish in the middle of the list. The order of the
// entries matters: it decides which deaths are delayed and which fish join the lightning.
TEST_F(ByMsgHandlers, ShotNetDelaysPoolShareAndLightning) {
    seatSelf(2);
    start();
    auto shooter = table()->GetPlayerNode(By_FishMainLogic::MapSeat(2, 2));
    setFish(3, 7);
    setFish(27, 20);
    addFish(3, 11, 0);
    addFish(27, 12, 0);
    addFish(3, 13, 1);
    By_GlobalData::iElectricDelayDeadFrame = 60;
    By_UdpShotNetReqDef head;
    head.cMsgType = 6;
    head.cShotID = 4;
    // Packs seat 2 and a count of three. The count has to equal the number of fish records
    // appended below.
    head.iPosAndFishNum = P::PosAndFishNum(2, 3);
    head.usBetValue = 10;
    NetBytes msg = bytesOf(head);
    const uint32_t pool = 2;  // bit 1: a share goes to the pool
    // The flag bits share the field with the packed ids and type, so the pool flag is simply or-ed
    // in. Only this first fish carries it.
    append(msg, By_UdpShotDeadFishInfoDef{*P::PackFish(11, 0, 3) | pool});
    append(msg, By_UdpShotDeadFishInfoDef{*P::PackFish(12, 0, 27)});
    append(msg, By_UdpShotDeadFishInfoDef{*P::PackFish(13, 1, 3)});
    udp->handleUdpShotNetReq(msg, int32_t(msg.size()));
    ASSERT_EQ(deathFx.deaths.size(), 3u);
    EXPECT_EQ(deathFx.deaths[0].delay, 0);
    // The fish listed before the numb fish dies at once. The numb fish waits the configured 60
    // frames, and the fish after it 2 frames more, which makes 62.
    EXPECT_EQ(deathFx.deaths[1].delay, 60);
    EXPECT_EQ(deathFx.deaths[2].delay, 62);
    EXPECT_EQ(deathFx.deaths[0].pool, 63) << "bet 10 x 7 x 0.9";
    // The shooter's gain stays at the full 10 x 7 = 70; the pool's 63 is reported beside it and
    // not taken off.
    EXPECT_EQ(deathFx.deaths[0].gain, 70);
    EXPECT_EQ(log.count("shots.Explosion 4 2"), 1);
    EXPECT_EQ(ChainLighting::chain.size(), 2u) << "the numb fish and the fish after it";
    EXPECT_EQ(table()->m_lisLastDeadFishInfo.size(), 3u);
    EXPECT_NE(shooter, nullptr);
    // A fish list longer than its bytes is refused whole.
    NetBytes cut(msg.begin(), msg.end() - 2);
    deathFx.deaths.clear();
    udp->handleUdpShotNetReq(cut, int32_t(cut.size()));
    EXPECT_TRUE(deathFx.deaths.empty());
}

// A fish record with bit 0 set is followed by a drop record, and that record can say that the fish
// survives. The bonus fish then only plays its hit, while the next fish in the same message dies
// as usual.
TEST_F(ByMsgHandlers, ABonusFishThatDoesNotDiePlaysItsHitAndOthersDie) {
    seatSelf(1);
    start();
    setFish(91, 30);
    setFish(3, 7);
    By_FishBase* bonus = addFish(91, 21, 0);
    By_FishBase* plain = addFish(3, 22, 0);
    // Makes sure type 91 really produced the bonus class, since the hit reaction checked below
    // belongs to it.
    ASSERT_NE(dynamic_cast<By_BonusFish*>(bonus), nullptr);
    By_UdpShotNetReqDef head;
    head.cMsgType = 6;
    head.cShotID = 5;
    // The count is 2 because it covers fish records only; the drop record in between is not
    // counted.
    head.iPosAndFishNum = P::PosAndFishNum(1, 2);
    head.usBetValue = 10;
    NetBytes msg = bytesOf(head);
    const uint32_t drops = 1;  // bit 0: a drop record follows
    append(msg, By_UdpShotDeadFishInfoDef{*P::PackFish(21, 0, 91) | drops});
    By_DeadFishExtraInfoDef alive;
    // Despite its name this field matters: the value 1 marks the fish as still alive.
    alive.cUnused = 1;
    // The drop record has to come straight after its own fish. Anywhere else, the handler would
    // read the following fish from the wrong bytes.
    append(msg, alive);
    append(msg, By_UdpShotDeadFishInfoDef{*P::PackFish(22, 0, 3)});
    udp->handleUdpShotNetReq(msg, int32_t(msg.size()));
    ASSERT_EQ(deathFx.deaths.size(), 1u);
    EXPECT_EQ(deathFx.deaths[0].mainId, 22) << "the bonus fish lives on";
    EXPECT_EQ(bonus->m_fishStatus, By_FishBase::FishStatus::HIT_FISH_STATUS);
    EXPECT_EQ(bonus->m_iTotalHitTimes()[91], By_FishBase::HIT_TIME) << "no beaten action: the common hit length";
    EXPECT_NE(plain->m_fishStatus, By_FishBase::FishStatus::HIT_FISH_STATUS);
}

// A fish gone from the client (swum off, or its show over) is paid at once;
// a bonus fish pays through its own round, so it pays nothing here either.
TEST_F(ByMsgHandlers, AMissingFishPaysAtOnceButAMissingBonusFishPaysNothing) {
    seatSelf(1);
    start();
    // The bonus fish is worth 300, so paying it by mistake would add 3000 coins and could not be
    // mistaken for the plain fish's 70.
    setFish(91, 300);
    setFish(3, 7);
    auto self = By_TableItem::SelfNode();
    ASSERT_NE(self, nullptr);
    const int64_t before = self->iMy;
    By_UdpShotNetReqDef head;
    head.cMsgType = 6;
    head.cShotID = 6;
    // The message names two fish, but none was added to the table, so both lookups fail.
    head.iPosAndFishNum = P::PosAndFishNum(1, 2);
    head.usBetValue = 10;
    NetBytes msg = bytesOf(head);
    append(msg, By_UdpShotDeadFishInfoDef{*P::PackFish(41, 0, 91)});
    append(msg, By_UdpShotDeadFishInfoDef{*P::PackFish(42, 0, 3)});
    LogCapture capture;
    udp->handleUdpShotNetReq(msg, int32_t(msg.size()));
    EXPECT_EQ(capture.count("udp shot net: fish not found!!! 91"), 1);
    EXPECT_EQ(capture.count("udp shot net: fish not found!!! 3"), 1);
    EXPECT_EQ(self->iMy - before, 70) << "bet 10 x 7 for the plain fish, nothing for the bonus fish";
    EXPECT_TRUE(deathFx.deaths.empty());
}

TEST_F(ByMsgHandlers, ALightningChainForAFishThatIsNoNumbFishIsLogged) {
    seatSelf(0);
    start();
    setFish(3, 7);
    By_FishBase* plain = addFish(3, 30, 0);
    LogCapture capture;
    // The hook is given two valid points, so the empty chain afterwards comes from the kind of
    // fish and not from missing points.
    By_UdpHandlerHooks::ShowLighting(plain, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(capture.count("is no numb fish"), 1);
    EXPECT_TRUE(ChainLighting::chain.empty());
}

TEST_F(ByMsgHandlers, LightningKeepsTheFirstThenTheBestPaid) {
    using E = By_GunMsgHandler::ElectrictFish;
    // Each entry is a position and its pay. The x values 1 to 4 serve as names for telling the
    // entries apart in the result.
    const std::vector<E> l{{{1, 0, 0}, 5}, {{2, 0, 0}, 1}, {{3, 0, 0}, 9}, {{4, 0, 0}, 4}};
    // The first entry stays in front even though 9 beats its 5. The others are ordered by pay, 9,
    // 4, 1, and a limit of 3 drops the last, which leaves x = 1, 3, 4.
    const auto chain = By_GunMsgHandler::LightningChain(l, 3);
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0].pos.x, 1);
    EXPECT_EQ(chain[1].pos.x, 3);
    EXPECT_EQ(chain[2].pos.x, 4);
    EXPECT_EQ(By_GunMsgHandler::LightningChain(l, 4).size(), 4u);
}

TEST_F(ByMsgHandlers, StageEndThenStart) {
    seatSelf(0);
    start();
    By_UdpTollGateNoticeDef end;
    end.cMsgType = 8;
    // The low two bits tell end (0) from start (1), and the stage id stands above them, so this is
    // the end of stage 3.
    end.cShowEffect = uint8_t(0 | (3 << 2));
    end.cTGSwatchAndLineup = uint16_t(1 | (2 << 8));
    udp->handleTollGateNotice(bytesOf(end), 0);
    EXPECT_EQ(table()->m_screenStatus, By_TollGateStatus::ALL_FISH_LEAVE);
    // Set to something other than 0, so that the reset made by the start notice can be seen.
    table()->m_iServerFrameIndex = 77;
    By_UdpTollGateNoticeDef begin = end;
    // 1 | (4 << 2) is 17: a start notice for stage 4. Its swatch 5 and line-up 6 are packed in low
    // and high byte as in the login answer.
    begin.cShowEffect = uint8_t(1 | (4 << 2));
    begin.cTGSwatchAndLineup = uint16_t(5 | (6 << 8));
    udp->handleTollGateNotice(bytesOf(begin), 0);
    EXPECT_EQ(table()->m_screenStatus, By_TollGateStatus::NORMAL);
    EXPECT_EQ(table()->m_iServerFrameIndex, 0);
    EXPECT_EQ(table()->m_iTollGateId, 4);
    EXPECT_EQ(table()->m_iRandSwatchId, 5);
    EXPECT_EQ(table()->m_iLineupId, 6);
}

TEST_F(ByMsgHandlers, SkillAnswerFailureOnlyTellsTheScript) {
    seatSelf(0);
    start();
    auto other = seatOther(1, 900);
    By_UdpUseSkillMsgDef msg;
    msg.cMsgType = 12;
    // SeatByte takes the result first and the seat second. Any rage frames or gun status after
    // result 5 would mean a failed skill had been applied.
    msg.cResultAndPos = P::SeatByte(5, 1);
    msg.cSkillType = 106;
    udp->handleUdpUseSkillMsg(bytesOf(msg), 0);
    EXPECT_EQ(other->rageRemainFrame, 0);
    EXPECT_TRUE(log.calls.empty());
    setSkill(106, 30, 10305);
    // Relies on setSkill having created row 106 just before. The duration is in seconds, and 3 s
    // at 20 frames each gives the 60 rage frames below.
    By_SkillProfiles::m_dicActiveSkillAttri[106]->m_iDuration = 3;
    msg.cResultAndPos = P::SeatByte(0, 1);
    udp->handleUdpUseSkillMsg(bytesOf(msg), 0);
    EXPECT_EQ(other->rageRemainFrame, 60);
    EXPECT_EQ(log.count("guns.AddGunStatus 1 9"), 1);
}

// The own seat's plain shot comes back as an echo that only moves two counters, with no second gun
// shot and no coins taken. A through shot is fired from the echo itself, and another seat's shot
// is both fired and charged.
TEST_F(ByMsgHandlers, OwnShotEchoOnlyCountsAndThroughShotFires) {
    auto self = seatSelf(0);
    start();
    self->iMy = 100;
    By_UdpShotReqDef echo;
    echo.cMsgType = 5;
    echo.cShotID = 9;
    echo.cPos = 0;
    echo.cVirtualPos = 1;
    echo.usBetValue = 10;
    udp->handleUdpShotReq(bytesOf(echo), 0);
    EXPECT_EQ(self->m_iResponseShotNum, 1);
    // The echo lowers this count by one, from 0 to -1, because no request was sent before it in
    // this test.
    EXPECT_EQ(self->m_iShotReqConfirCount, -1);
    EXPECT_EQ(log.count("guns.GunShot 0 1"), 0);
    EXPECT_EQ(self->iMy, 100);
    echo.cSpShotType = 1;
    // The seat must hold the special gun for the through shot. Firing it uses the gun up, so
    // iSpecialType is back at 0 afterwards.
    self->iSpecialType = 1;
    udp->handleUdpShotReq(bytesOf(echo), 0);
    EXPECT_EQ(log.count("guns.GunShot 0 1"), 1);
    EXPECT_TRUE(self->bThrough);
    EXPECT_EQ(self->iSpecialType, 0);
    // For an ordinary shot message the shot id, 9 here, is what ends up in iShotType.
    EXPECT_EQ(table()->m_lastBaseShot.iShotType, 9);
    EXPECT_EQ(self->iMy, 100) << "the through shot costs nothing";
    // Another seat's shot takes its bet.
    auto other = seatOther(3, 901);
    // The node starts with 50 coins and the bet is 10, so 40 are left.
    other->iMy = 50;
    echo.cPos = 3;
    echo.cSpShotType = 0;
    udp->handleUdpShotReq(bytesOf(echo), 0);
    EXPECT_EQ(other->iMy, 40);
    EXPECT_EQ(log.count("guns.GunShot 3 1"), 1);
}

TEST_F(ByMsgHandlers, UnregisteredHandlersVirtualNetFreezeAndBans) {
    auto self = seatSelf(0);
    start();
    auto other = seatOther(1, 900);
    // The virtual net request carries no bet, so the net takes the shooting seat's current one,
    // 100.
    other->setCurBetValue(100);
    By_VirtualNetReq v;
    v.cPos = 0;
    By_GunMsgHandler::handleUdpVirtualNetReq(udp.get(), v);
    EXPECT_EQ(game->GetNetGeneral(), nullptr) << "the own seat's is ignored";
    v.cPos = 1;
    // Net positions travel as hundredths: 250 becomes 2.5 and -100 becomes -1.0. The fields hold
    // negative values in spite of their prefix.
    v.usNetX = 250;
    v.usNetY = -100;
    v.usNetZ = 5;
    By_GunMsgHandler::handleUdpVirtualNetReq(udp.get(), v);
    auto net = game->GetNetGeneral();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->netType, 8);
    EXPECT_EQ(net->iNetID, -1);
    EXPECT_FLOAT_EQ(net->position.x, 2.5f);
    EXPECT_FLOAT_EQ(net->position.y, -1.0f);
    EXPECT_EQ(net->iBetValue, 100);

    By_UdpFreezeReqDef f;
    f.cShotID = 33;
    f.cPos = 0;
    f.uiSpeShotExtraInfo = 0x305;
    // Starts from 0 so that the one shot added by the freeze request is visible.
    self->m_iCurExistsShot = 0;
    By_SkillMsgHandler::handleUdpFreezeReq(udp.get(), f);
    // A freeze shot is remembered under the fixed type 2 and not under its shot id 33. The extra
    // data is passed on unchanged.
    EXPECT_EQ(table()->m_lastBaseShot.iShotType, 2);
    EXPECT_EQ(table()->m_lastBaseShot.iExtraData, 0x305u);
    EXPECT_EQ(self->m_iCurExistsShot, 1);
    EXPECT_EQ(log.count("guns.GunShot 0 spe 1"), 1);

    By_ForbidRandSwatchCreateFish ban;
    // A 0 stands for an empty slot and is left out, so {3, 0, 7} is kept as {3, 7}.
    ban.usFishType = {3, 0, 7};
    By_TollGateMsgHandler::handleForbidRandswatchCreateFishNotice(udp.get(), ban);
    EXPECT_EQ(table()->m_lisForbidRandSwitchFishType, (std::vector<int32_t>{3, 7}));
    By_TollGateMsgHandler::handleClearForbidRandswatchCreateFishNotice(udp.get());
    EXPECT_TRUE(table()->m_lisForbidRandSwitchFishType.empty());
}

}  // namespace
