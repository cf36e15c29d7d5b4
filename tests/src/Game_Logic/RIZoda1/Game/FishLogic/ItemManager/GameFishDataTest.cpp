// The second game's book of fish statuses: decoding the server's notice, the
// speed and pause it gives, adding and removing, and the frozen-water overlay.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameFishData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_LogicRecords.h"
#include "TableCoreFakes.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/Template.h"
#include "support/LogCapture.h"

namespace {

using namespace rzfakes;
using Kind = RiZoda1_FishSpeStatus;

// Builds the notice that starts a status. The time byte and the extra data are packed values,
// which ResolveLogicStatus takes apart.
RiZoda1_FishStatusAppearNoticeDef appear(uint32_t mainId, uint8_t sub, uint8_t time, uint32_t extra) {
    RiZoda1_FishStatusAppearNoticeDef n;
    n.iMainID = mainId;
    n.cSubID = sub;
    n.cContinuedTime = time;
    n.iExtraData = extra;
    return n;
}
RiZoda1_FishStatusDisappearNoticeDef disappear(uint32_t mainId, uint8_t sub, Kind kind) {
    RiZoda1_FishStatusDisappearNoticeDef n;
    n.iMainID = mainId;
    n.cSubID = sub;
    n.cRemoveFishSpeStatus = static_cast<uint8_t>(kind);
    return n;
}
// These helpers pack the extra data from the top down: the kind from bit 25, the stop flag at bit
// 24, three bits of slow steps from bit 21 and three bits of fast steps from bit 18. Arguments are
// not masked, so slow(8) would spill over into the stop flag.
constexpr uint32_t kind(Kind k) { return static_cast<uint32_t>(k) << 25; }
constexpr uint32_t kStop = 1u << 24;
constexpr uint32_t slow(uint32_t n) { return n << 21; }
constexpr uint32_t fast(uint32_t n) { return n << 18; }

TEST(RiZoda1GameFishDataDecode, DurationsAndTheExtraDataBits) {
    // The top bit of the time byte selects the unit and the low seven bits are the count. 0x85 is
    // 5 units of 1200, giving 6000, and 0x05 is 5 units of 20, giving 100.
    EXPECT_EQ(RiZoda1_GameFishData::ResolveLogicStatus(appear(1, 0, 0x85, 0)).iContinueTime, 6000);
    EXPECT_EQ(RiZoda1_GameFishData::ResolveLogicStatus(appear(1, 0, 0x05, 0)).iContinueTime, 100);
    // extra data, kind, stop, slow, fast, immune
    const std::vector<std::tuple<uint32_t, Kind, bool, int, int, bool>> cases = {
        {kind(Kind::FREEZE_FISH_STATUS) | slow(1) | fast(1), Kind::FREEZE_FISH_STATUS, false, 1, 1, false},
        {kind(Kind::FREEZE_FISH_STATUS) | kStop | slow(1) | fast(1), Kind::FREEZE_FISH_STATUS, true, 1, 1, false},
        {kind(Kind::ICE_FISH_STATUS) | slow(7) | (1u << 17) | 0x1FFFFu, Kind::ICE_FISH_STATUS, false, 7, 0, true},
        {0xFFFFFFFFu, static_cast<Kind>(127), true, 7, 7, true},
    };
    // The third case sets bits 0 to 17: bit 17 gives the immunity flag, and the bits below it must
    // not leak into the fast steps, which stay 0. With all 32 bits set the kind is 127, the most
    // that seven bits hold, and both step counts are 7.
    for (const auto& [extra, k, stop, s, f, immune] : cases) {
        const auto st = RiZoda1_GameFishData::ResolveLogicStatus(appear(9, 3, 1, extra));
        EXPECT_EQ(st.speStatus, k) << std::hex << extra;
        EXPECT_EQ(st.bStop, stop);
        EXPECT_EQ(st.iSlowTimes, s);
        EXPECT_EQ(st.iFastTimes, f);
        EXPECT_EQ(st.bImmuneBullet, immune);
        EXPECT_EQ(st.iMainID, 9);
        EXPECT_EQ(st.iSubID, 3);
    }
}

TEST(RiZoda1GameFishDataDecode, TheSpeedFactorOfFastAndSlowSteps) {
    // fast, slow, speed
    const std::vector<std::tuple<int, int, float>> cases = {{2, 0, 3.0f}, {1, 3, 1.0f / 3}, {2, 2, 1.0f}, {0, 1, 0.5f}};
    // The steps are netted first. A surplus of n fast steps gives 1 + n, and a surplus of n slow
    // steps gives 1 / (1 + n). One fast against three slow leaves two slow, hence 1/3, and not the
    // 2/4 that separate factors would give.
    for (const auto& [f, s, speed] : cases) {
        RiZoda1_FishSpeStatusInfo st;
        st.iFastTimes = f;
        st.iSlowTimes = s;
        std::vector<RiZoda1_FishSpeStatusInfo> list{st};
        EXPECT_FLOAT_EQ(RiZoda1_GameFishData::CompeteSpeed(&list), speed) << f << " " << s;
    }
    // No list at all means normal speed and no pause, so callers may pass null for a fish without
    // statuses.
    EXPECT_FLOAT_EQ(RiZoda1_GameFishData::CompeteSpeed(nullptr), 1.0f);
    std::vector<RiZoda1_FishSpeStatusInfo> none;
    EXPECT_FALSE(RiZoda1_GameFishData::CompetePause(&none));
    EXPECT_FALSE(RiZoda1_GameFishData::CompetePause(nullptr));
}

TEST(RiZoda1LogicRecords, ANewShotRecordHasTheGamesStartValues) {
    // These defaults differ from those of the queued shot record, whose level starts at 1 where
    // this one starts at 0.
    RiZoda1_ShotInfo s;
    EXPECT_EQ(s.iPos, -1);
    EXPECT_EQ(s.iVirtual, 1);
    EXPECT_EQ(s.iPenetrateNum, 1);
    EXPECT_EQ(s.iShotLevel, 0);
    EXPECT_EQ(s.iBetValue, 0);
    RiZoda1_BossCreateInfo b;
    EXPECT_EQ(b.cStoryId, 0);
    EXPECT_TRUE(b.creates.empty());
}

// The overlay lives in statics of the class and outlasts the book, so the fixture resets it both
// before and after each test. The base harness is built first, so the container is ready for the
// book's calls.
class RiZoda1GameFishData : public ::testing::Test, public TableHarness {
protected:
    RiZoda1GameFishData() {
        // The overlay's template names a StateAnimator component, which the engine can make after
        // its animation types are registered.
        engine::registerAnimBindings();
        RiZoda1_GameFishData::ResetOverlay();
    }
    ~RiZoda1GameFishData() override { RiZoda1_GameFishData::ResetOverlay(); }
    // Offers a small overlay template under exactly one key and notes each key that is asked for.
    // A key the code does not use, such as none, plays the case of a missing asset.
    void overlayAsset(const std::string& key) {
        const std::string json =
            R"({"format":"template/1","root":{"name":"eff_bg_bingdong","components":[{"type":"StateAnimator"}],"children":[{"name":"water"}]}})";
        std::string error;
        tmpl = engine::Template::parse("o", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
        ASSERT_TRUE(tmpl) << error;
        RiZoda1_GlobalData::strGamePath = "rizoda1";
        RiZoda1_AssetLoader::loadSync = [this, key](const std::string& k) -> engine::AssetPtr {
            asked.push_back(k);
            return k == key ? tmpl : nullptr;
        };
    }
    RiZoda1_GameFishData book;
    std::shared_ptr<engine::Template> tmpl;
    std::vector<std::string> asked;
    testsupport::LogCapture log;
};

TEST_F(RiZoda1GameFishData, StatusesAreRecordedRefreshedAndRemoved) {
    book.AddFishSpeStatus(appear(7, 1, 5, kind(Kind::ICE_FISH_STATUS) | fast(2)), contain);
    EXPECT_EQ(log.count("add fish spe status not implement"), 1);
    EXPECT_FLOAT_EQ(book.GetSpeed(7, 1), 3.0f);
    EXPECT_FLOAT_EQ(book.GetSpeed(7, 2), 1.0f);
    // A second notice of a kind the fish already has refreshes the duration alone: 0x81 is 1 unit
    // of 1200. It carries no fast steps, yet the speed stays at 3 from the first notice's two.
    book.AddFishSpeStatus(appear(7, 1, 0x81, kind(Kind::ICE_FISH_STATUS)), contain);
    EXPECT_EQ(log.count("add fish spe status not implement"), 1);  // only the duration changed
    ASSERT_EQ(book.m_lisLogicFishs.size(), 1u);
    EXPECT_EQ(book.m_lisLogicFishs[0].m_lisLogicFishStatus[0].iContinueTime, 1200);
    EXPECT_FLOAT_EQ(book.GetSpeed(7, 1), 3.0f);

    // A different kind is kept beside the first one, and its stop bit is enough to pause the fish.
    book.AddFishSpeStatus(appear(7, 1, 5, kind(Kind::Show_Fish_STATUS) | kStop), contain);
    EXPECT_TRUE(book.GetPause(7, 1));
    book.RemoveFishSpeStatus(disappear(7, 1, Kind::Show_Fish_STATUS));
    book.RemoveFishSpeStatus(disappear(7, 1, Kind::ICE_FISH_STATUS));
    EXPECT_EQ(log.count("remove fish spe status not implement"), 2);
    // Removing a status that is gone, or one of a fish the book does not know, logs nothing and
    // changes nothing. The emptied entry of fish 7 remains and reads as normal speed and no pause.
    book.RemoveFishSpeStatus(disappear(7, 1, Kind::ICE_FISH_STATUS));  // gone: nothing
    book.RemoveFishSpeStatus(disappear(8, 1, Kind::ICE_FISH_STATUS));
    EXPECT_EQ(log.count("remove fish spe status not implement"), 2);
    EXPECT_EQ(book.m_lisLogicFishs.size(), 1u);  // the entry stays
    EXPECT_FLOAT_EQ(book.GetSpeed(7, 1), 1.0f);
    EXPECT_FALSE(book.GetPause(7, 1));
}

TEST_F(RiZoda1GameFishData, ElectricDefenseAndViolentAreNotRecorded) {
    for (Kind k : {Kind::ELECTRIC_FISH_STATUS, Kind::DEFENSE_FISH_STATUS, Kind::VIOLENT_FISH_STATUS})
        book.AddFishSpeStatus(appear(3, 0, 5, kind(k)), contain);
    EXPECT_TRUE(book.m_lisLogicFishs.empty());
    RiZoda1_FishBase* f = addFish(1, 3);
    EXPECT_FALSE(book.FishIsHaveSpeState(f, Kind::DEFENSE_FISH_STATUS));
    book.AddFishSpeStatus(appear(3, 0, 5, kind(Kind::ICE_FISH_STATUS)), contain);
    EXPECT_TRUE(book.FishIsHaveSpeState(f, Kind::ICE_FISH_STATUS));
    // The one error comes from the ice status, so the three kinds that are not recorded return
    // without logging it.
    EXPECT_EQ(log.count(engine::log::Level::Error, "not implement"), 1);
}

TEST_F(RiZoda1GameFishData, TheOverlayStaysWhileAnyFishIsFrozen) {
    overlayAsset("rizoda1/game/bg/prefab/eff_bg_bingdong");
    // The overlay is attached under the object of this name, so it has to be in the scene before
    // the first freeze.
    engine::SceneObject::create("supportContain");
    book.AddFishSpeStatus(appear(1, 0, 5, kind(Kind::FREEZE_FISH_STATUS)), contain);
    // The second freeze finds the overlay in place and asks for no asset, so the list below still
    // holds just the two keys tried by the first.
    book.AddFishSpeStatus(appear(2, 0, 5, kind(Kind::FREEZE_FISH_STATUS)), contain);
    // The key as the game writes it first, then the game folder.
    EXPECT_EQ(asked, (std::vector<std::string>{"rizoda1/ame/bg/prefab/eff_bg_bingdong",
                                               "rizoda1/game/bg/prefab/eff_bg_bingdong"}));
    ASSERT_TRUE(RiZoda1_GameFishData::go_BingDongBg);
    engine::SceneObject* overlay = RiZoda1_GameFishData::go_BingDongBg.get();
    EXPECT_EQ(overlay->transform()->parent()->sceneObject()->name(), "supportContain");
    EXPECT_EQ(overlay->layer(), 17);
    // The layer has to be set on the children as well as on the root.
    EXPECT_EQ(overlay->transform()->find("water")->sceneObject()->layer(), 17);
    engine::StateAnimator* anim = RiZoda1_GameFishData::animator_BingDongBg.get();
    ASSERT_TRUE(anim);
    // Fish 2 is still frozen, so the animation keeps running forwards. Removing the last freeze
    // turns the speed to -1, which plays it backwards; the object itself is kept.
    book.RemoveFishSpeStatus(disappear(1, 0, Kind::FREEZE_FISH_STATUS));
    EXPECT_EQ(anim->speed, 1);
    EXPECT_TRUE(RiZoda1_GameFishData::isShowBingDongBg);
    book.RemoveFishSpeStatus(disappear(2, 0, Kind::FREEZE_FISH_STATUS));
    EXPECT_EQ(anim->speed, -1);
    EXPECT_FALSE(RiZoda1_GameFishData::isShowBingDongBg);
    // A new freeze brings the same overlay back forwards.
    book.AddFishSpeStatus(appear(4, 0, 5, kind(Kind::FREEZE_FISH_STATUS)), contain);
    EXPECT_EQ(anim->speed, 1);
    EXPECT_EQ(RiZoda1_GameFishData::go_BingDongBg.get(), overlay);
}

TEST_F(RiZoda1GameFishData, WithoutTheOverlayAssetTheFreezeIsRecordedAllTheSame) {
    overlayAsset("none");
    // The overlay is decoration: a failed load is logged, while the status and its pause still
    // take effect. Removing the freeze must then cope with having no animator.
    book.AddFishSpeStatus(appear(1, 0, 5, kind(Kind::FREEZE_FISH_STATUS) | kStop), contain);
    EXPECT_FALSE(RiZoda1_GameFishData::go_BingDongBg);
    EXPECT_TRUE(book.GetPause(1, 0));
    EXPECT_EQ(log.count("no frozen-water overlay"), 1);
    book.RemoveFishSpeStatus(disappear(1, 0, Kind::FREEZE_FISH_STATUS));
    EXPECT_FALSE(RiZoda1_GameFishData::isShowBingDongBg);
}

}  // namespace
