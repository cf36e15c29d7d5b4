// The whole-screen bomb's death schedule and catch report, the fish word, the
// electric fish's lightning, the bonus fish's hits and the golden fish.
#include "ByKindsFixture.h"

#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "engine/lua/LuaHost.h"

namespace bytest {
namespace {

using S = By_FishBase::FishStatus;
using Bytes = XConvert::Bytes;

// Shifting the low byte out first keeps the expected packet bytes independent of the host's byte
// order: 50196 is 0xC414 and becomes 14 C4 00 00.
Bytes le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

// Kills a bomb first, then places victims, then steps the bomb through its death. The order
// matters because victims are positioned from the bomb's current screen point. The 200-frame track
// comfortably covers the 80-frame death.
class ByBombTest : public ByKindsTest {
protected:
    ByBombTest() {
        track(1, 200);
        body(29, {{"dead0", 0.5f}});
    }
    // A killed bomb of the local seat `self`, killed by `killer`.
    By_AllScreenBomb* killedBomb(int32_t self, int32_t killer) {
        seatSelf(self)->m_iNowShotMainID = 248;
        auto* bomb = dynamic_cast<By_AllScreenBomb*>(make(29, 1, 0, 0, 500));
        EXPECT_NE(bomb, nullptr);
        bomb->Update();  // one step along its track
        // Has to be set before Dead, which records this seat as the killer in m_iDeadPos; that
        // seat decides whether this client sends the report.
        table()->m_iLastPos = killer;
        bomb->Dead(true, 0, 0);
        return bomb;
    }
    // A plain fish in the live list whose outline, a square `half` pixels
    // either way, is centred `dx` pixels right of the bomb's screen centre.
    By_FishBase* victim(By_AllScreenBomb* bomb, int32_t mainId, int32_t subId, int32_t type, int32_t dx = 0,
                        int32_t half = 2) {
        // Type 12 yields a bare By_FishBase. Overwriting the type below does not change the class,
        // so whether the blast takes a victim rests on m_iFishType, not on the object's kind.
        By_FishBase* f = fish().GetFishClass(12);
        f->m_iMainID = mainId;
        f->m_iSubID = subId;
        f->m_iFishType = type;
        const engine::Vector3 s = camera->worldToScreenPoint(bomb->m_pFishBodyInfo->transform()->position());
        const int32_t x = engine::truncToInt32(s.x) + dx, y = engine::truncToInt32(s.y);
        f->m_lisCollisionPoint = {{x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}};
        fish().m_lisFishs.push_back(f);
        return f;
    }
    // Also stops when the fish leaves the dead status, so a death shorter than `frame` ends the
    // loop instead of hanging it.
    static void untilFrame(By_FishBase* f, int32_t frame) {
        while (f->m_iCurDeadTime < frame && f->m_fishStatus == S::DEAD_FISH_STATUS) f->Update();
    }
};

// The main id sits at bit 14 (18 bits), the sub id at bit 9 (5 bits) and the type at bit 2 (7
// bits): 3/2/5 is 49152 + 1024 + 20 = 50196. A field past its width gives no word at all, since a
// truncated one would name another fish.
TEST(ByFishWord, PacksWithinEachFieldsWidth) {
    struct Case {
        uint32_t main, sub, type;
        std::optional<uint32_t> word;
    };
    for (const Case& k : {Case{3, 2, 5, 50196u}, Case{1, 0, 127, (1u << 14) | (127u << 2)},
                          Case{0x3FFFF, 31, 0, (0x3FFFFu << 14) | (31u << 9)}, Case{3, 0, 128, std::nullopt},
                          Case{3, 0, 1000, std::nullopt}, Case{3, 32, 5, std::nullopt},
                          Case{0x40000, 0, 5, std::nullopt}}) {
        LogCapture capture;
        EXPECT_EQ(By_UdpPacked::PackFish(k.main, k.sub, k.type), k.word) << k.main << "/" << k.sub << "/" << k.type;
        EXPECT_EQ(capture.count("does not fit"), k.word ? 0 : 1);
    }
}

TEST(ByBombRadius, ScalesWithTheScreenWidthInWholePixels) {
    struct Case {
        int32_t width, radius;
    };
    // The radius is stated for a width of 1200 and scales linearly with the fraction dropped: 300
    // * 2400 / 1200 is 600, while 1201 gives 300.25 and is cut to 300.
    for (const Case& k : {Case{2400, 600}, Case{1000, 250}, Case{1200, 300}, Case{1201, 300}, Case{0, 0}})
        EXPECT_EQ(By_AllScreenBomb::BlastRadius(300, k.width), k.radius) << k.width;
}

// The explosion shows on step 1 of the death, the shake and the report come together on step 15,
// and the body is gone on step 80. The rest of the death adds no second report.
TEST_F(ByBombTest, DiesOnItsScheduleAndTheKillerReportsThreeFishInGoldenBytes) {
    By_AllScreenBomb* bomb = killedBomb(2, 2);
    victim(bomb, 3, 2, 5);
    victim(bomb, 7, 0, 12, 5);
    victim(bomb, 100, 1, 3, -5);
    victim(bomb, 101, 0, 27);  // the electric fish is outside area damage
    victim(bomb, 102, 0, 3, 100000);  // far outside the blast
    EXPECT_TRUE(kindEffects.shown.empty());
    bomb->Update();
    EXPECT_EQ(kindEffects.shown, std::vector<std::string>{"explosion"});
    untilFrame(bomb, 14);
    EXPECT_TRUE(sent.empty());
    bomb->Update();
    EXPECT_EQ(kindEffects.shown, (std::vector<std::string>{"explosion", "shake"}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 39);
    // The second byte holds the seat above the five count bits: 2 << 5 | 3 is 0x43. The shot id at
    // offset 8 is 249, one past the 248 set before the kill. Fish words follow the 16-byte head in
    // live-list order.
    Bytes want = {39, 0x43, 0x41, 0x01, 0, 0, 0, 0, 249, 1, 0, 0, 0, 0, 0, 0};
    for (uint32_t w : {50196u, (7u << 14) | (12u << 2), (1u << 9) | (100u << 14) | (3u << 2)}) {
        const Bytes b = le32(w);
        want.insert(want.end(), b.begin(), b.end());
    }
    EXPECT_EQ(sent[0].bytes, want);
    EXPECT_EQ(le32(50196), (Bytes{0x14, 0xC4, 0, 0}));
    // The death lasts twice "dead0" (20 frames) plus 60.
    untilFrame(bomb, 79);
    EXPECT_EQ(bomb->m_fishStatus, S::DEAD_FISH_STATUS);
    bomb->Update();
    EXPECT_EQ(bomb->m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_EQ(bomb->m_pFishBodyInfo.get(), nullptr);
    EXPECT_EQ(sent.size(), 1u);
}

// With nothing in range the head still goes out with a count of 0, so its second byte is just 1 <<
// 5, or 0x20. After shot id 249 the next one is 1, not 250 or 0.
TEST_F(ByBombTest, AnEmptyBlastStillReportsAndTheShotIdWraps) {
    By_AllScreenBomb* bomb = killedBomb(1, 1);
    // Takes effect although the bomb is already dead, because the next id is worked out when the
    // report is sent on step 15.
    By_TableItem::SelfNode()->m_iNowShotMainID = 249;
    untilFrame(bomb, 15);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, (Bytes{39, 0x20, 0x41, 0x01, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}));
}

// The count has five bits, so 31 is the most a report can state; 32 would spill into the seat
// bits. The surplus is cut from the end of the list: main ids start at 10, so 40 is the last one
// kept.
TEST_F(ByBombTest, FortyFishInTheBlastReportThirtyOne) {
    By_AllScreenBomb* bomb = killedBomb(0, 0);
    for (int32_t i = 0; i < 40; ++i) victim(bomb, 10 + i, 0, 3, i % 7);
    untilFrame(bomb, 15);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& b = sent[0].bytes;
    ASSERT_EQ(b.size(), 16u + 31 * 4);
    EXPECT_EQ(b[1], 31);
    EXPECT_EQ(Bytes(b.end() - 4, b.end()), le32(By_UdpPacked::PackFish(40, 0, 3).value()));  // the 31st, in list order
}

// Outlines reach 2 pixels either way, so a centre at r + 1 has its near edge at r - 1, inside,
// while r + 4 has it at r + 2, outside. Testing centres alone would miss fish 20 and 22.
TEST_F(ByBombTest, TheBlastTakesAFishWhoseOutlineCrossesItsRim) {
    By_AllScreenBomb* bomb = killedBomb(0, 0);
    const int32_t r = By_AllScreenBomb::BlastRadius(bomb->m_iRadius, By_FishParam::w_Screen);
    ASSERT_GT(r, 10);
    victim(bomb, 20, 0, 3, r + 1);     // its near edge one pixel inside the rim
    victim(bomb, 21, 0, 3, r + 4);     // wholly outside
    victim(bomb, 22, 0, 3, -(r + 1));  // inside, on the left
    untilFrame(bomb, 15);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& b = sent[0].bytes;
    ASSERT_EQ(b.size(), 16u + 2 * 4);
    EXPECT_EQ(Bytes(b.begin() + 16, b.begin() + 20), le32(By_UdpPacked::PackFish(20, 0, 3).value()));
    EXPECT_EQ(Bytes(b.begin() + 20, b.end()), le32(By_UdpPacked::PackFish(22, 0, 3).value()));
}

// Seat 2 watches a bomb killed by seat 1. The explosion and the shake still play here, but a
// report from this client too would announce the same blast twice.
TEST_F(ByBombTest, OnlyTheKillersClientReports) {
    By_AllScreenBomb* bomb = killedBomb(2, 1);
    victim(bomb, 3, 2, 5);
    EXPECT_EQ(bomb->m_iDeadPos, 1);
    untilFrame(bomb, 15);
    EXPECT_EQ(kindEffects.shown, (std::vector<std::string>{"explosion", "shake"}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(By_TableItem::SelfNode()->m_iNowShotMainID, 248);  // no shot id spent
}

// Type 1000 is past 127 and sub id 32 is past 31, so two of the four fish have no word. The count
// must come from the words that remain, or the head would announce 4 over a body of 8 bytes.
TEST_F(ByBombTest, FishWhoseWordDoesNotFitAreLeftOutOfTheCount) {
    std::vector<By_FishBase*> taken;
    for (auto [main, sub, type] : {std::tuple{3, 2, 5}, {4, 0, 1000}, {5, 32, 3}, {6, 1, 3}}) {
        By_FishBase* f = fish().GetFishClass(12);
        f->m_iMainID = main;
        f->m_iSubID = sub;
        f->m_iFishType = type;
        taken.push_back(f);
    }
    LogCapture capture;
    const By_AllScreenBomb::Report r = By_AllScreenBomb::MakeReport(3, 7, taken);
    ASSERT_EQ(r.fish.size(), 2u);
    EXPECT_EQ(r.head.cPosAndcNum, (3 << 5) | 2);
    EXPECT_EQ(r.fish[1].iFishInfo, By_UdpPacked::PackFish(6, 1, 3).value());
    EXPECT_EQ(capture.count("does not fit"), 2);
    EXPECT_EQ(r.Bytes().size(), 16u + 8);
}

TEST_F(ByBombTest, TheBodyLeansTheOtherWayForSeatsTwoAndThree) {
    for (int32_t seat : {1, 2}) {
        seatSelf(seat);
        // The constructor's one body went to the seat 1 bomb, so the second round needs another.
        if (seat == 2) body(29, {{"dead0", 0.5f}});
        By_FishBase* bomb = make(29, 1, 0, 0, 600 + seat);
        ASSERT_NE(bomb, nullptr);
        bomb->Update();
        EXPECT_EQ(bomb->m_pFishBodyInfo->transform()->rotation(),
                  engine::Quaternion::euler(0, 96, seat > 1 ? -13.0f : 13.0f))
            << seat;
    }
}

// ---- electric fish ----

TEST_F(ByKindsTest, TheElectricFishDrawsItsChainAndClearsItOnItsDeathFrame) {
    RecordingLighting* rec = nullptr;
    // Must be installed before make, because the fish builds its lightning during set-up.
    By_FishKindHooks::makeLighting = [&rec](engine::SceneObject* o) { return rec = o->add<RecordingLighting>(); };
    track(1, 100);
    body(27, {{"dead0", 1.0f}});
    auto* numb = dynamic_cast<By_NumbFish*>(make(27, 1));
    ASSERT_NE(numb, nullptr);
    ASSERT_NE(rec, nullptr);
    engine::SceneObject* obj = numb->m_lightingObj.get();
    EXPECT_EQ(obj->name(), "LightingObj_By_NumbFish");
    EXPECT_FALSE(obj->activeSelf());
    numb->m_bExpolorId = true;
    numb->Update();
    EXPECT_FALSE(numb->m_bExpolorId);
    numb->ShowLighting({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(rec->calls, std::vector<std::string>{"show 3"});
    numb->Dead(true, 0, 0);
    // Starting at 1 stops one step short of iLightDelayClearTime, so the lightning must still be
    // up; the Update after the loop is the one that clears it.
    for (int32_t i = 1; i < By_GlobalData::iLightDelayClearTime; ++i) numb->Update();
    EXPECT_TRUE(obj->activeSelf());
    numb->Update();
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"show 3", "clear"}));
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(ByKindsTest, AnElectricFishWithoutItsLightningShowsNothing) {
    track(1, 100);
    body(27, {});
    auto* numb = dynamic_cast<By_NumbFish*>(make(27, 1));
    ASSERT_NE(numb, nullptr);
    numb->ShowLighting({{0, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(numb->m_lightingObj->activeSelf());
    engine::destroyNow(numb->m_lightingObj.get());
    numb->ShowLighting({{0, 0, 0}, {1, 0, 0}});  // lost: nothing
}

// Sorting with this is ascending: 5 against 3 gives 1, and 2 against 3 gives -1.
TEST(ByNumbFishCompare, OrdersBySmallerGoldFirst) {
    By_FishBase a(nullptr), b(nullptr);
    for (auto [ga, gb, want] : {std::tuple{5, 3, 1}, {3, 3, 0}, {2, 3, -1}}) {
        a.m_iGold = ga;
        b.m_iGold = gb;
        EXPECT_EQ(By_NumbFish::Compare(&a, &b), want);
    }
}

// ---- bonus and golden fish ----

TEST_F(ByKindsTest, ABonusFishHitWithoutKillPlaysBeatenOnceAndNeverRestartsIt) {
    track(1, 100);
    body(91, {{"swim0", 1.0f}, {"Beaten0", 0.5f}});
    auto* bonus = dynamic_cast<By_BonusFish*>(make(91, 1, 0, 0, 8));
    ASSERT_NE(bonus, nullptr);
    bonus->PlayHit();
    EXPECT_EQ(bonus->m_fishStatus, S::HIT_FISH_STATUS);
    EXPECT_EQ(shared().m_iTotalHitTimes[91], 10);
    EXPECT_EQ(played("Beaten0"), 1);
    EXPECT_TRUE(speech.bubbles.empty());
    bonus->Update();
    bonus->Update();
    bonus->PlayHit();  // "Beaten0" still plays
    EXPECT_EQ(played("Beaten0"), 1);
    // Still 2, from the two updates above: a hit during "Beaten0" must not reset the count, or
    // steady fire would keep the reaction going without end.
    EXPECT_EQ(bonus->m_iCurHitTime, 2);
    serverStatus(8, 0, true, 0, 0);
    // With "Beaten0" no longer current, the guard against a running reaction cannot be what blocks
    // the next hit, which leaves the server's hold as the reason.
    anim->fish[bonus].cur = "swim0";
    bonus->PlayHit();  // held by the server
    EXPECT_EQ(played("Beaten0"), 1);
}

TEST_F(ByKindsTest, ABonusFishTellsTheScriptAboutItsBody) {
    auto game = engine::lua::LuaHost::create();
    game->init(false);  // the body goes to the script as an object
    ASSERT_TRUE(game->doString("by_gameui = { n = 0, count = function() return by_gameui.n end,"
                               " onSetFishInfo = function(b) if b ~= nil then by_gameui.n = by_gameui.n + 1 end end }"));
    engine::SceneObject::create("by_gameui")->add<By_GameUI>()->luaTable = "by_gameui";
    track(1, 100);
    body(91, {{"swim0", 1.0f}});
    ASSERT_NE(make(91, 1), nullptr);
    EXPECT_EQ(By_GameUI::Call("count").asInt(), 1);
    EXPECT_EQ(make(91, 1), nullptr);  // no body left: no notice
    EXPECT_EQ(By_GameUI::Call("count").asInt(), 1);
}

TEST_F(ByKindsTest, ABonusFishWithoutBeatenTakesTheDefaultHitLength) {
    track(1, 100);
    body(91, {{"swim0", 1.0f}});
    auto* bonus = dynamic_cast<By_BonusFish*>(make(91, 1));
    ASSERT_NE(bonus, nullptr);
    bonus->m_fishStatus = S::ENTER_SCREEN_STATUS;
    bonus->PlayHit();  // the change is refused, the length is still set
    EXPECT_EQ(bonus->m_fishStatus, S::ENTER_SCREEN_STATUS);
    EXPECT_EQ(shared().m_iTotalHitTimes[91], By_FishBase::HIT_TIME);
}

TEST_F(ByKindsTest, TheGoldenFishHidesItsGlowWhenItDiesOrLeaves) {
    track(1, 100);
    body(69, {{"dead0", 0.5f}});
    body(70, {});
    auto* dying = dynamic_cast<By_GoldFish*>(make(69, 1, 0, 0, 1));
    auto* leaving = dynamic_cast<By_GoldFish*>(make(70, 1, 0, 0, 2));
    ASSERT_TRUE(dying && leaving);
    for (By_GoldFish* g : {dying, leaving})
        g->m_effect = engine::Ref<engine::SceneObject>(engine::SceneObject::create("glow"));
    // Dead hides the glow by itself, without an Update. The leaving fish is checked after
    // HandleOutBoard and the Update that destroys it.
    dying->Dead(true, 0, 0);
    EXPECT_FALSE(dying->m_effect->activeSelf());
    leaving->HandleOutBoard();
    leaving->Update();
    EXPECT_EQ(leaving->m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_FALSE(leaving->m_effect->activeSelf());
}

}  // namespace
}  // namespace bytest
