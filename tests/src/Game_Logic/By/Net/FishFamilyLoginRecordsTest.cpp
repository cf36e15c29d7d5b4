// The table login request and result of the first two fishing games: one
// layout, checked once per game against bytes written from it, read through
// each game's own bit packings.
#include <gtest/gtest.h>

#include <string>

#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "operator/TableLayouts.h"

namespace {

using namespace localop;

// Names one game's records and packing for the typed tests. multiSeconds hides the one accessor
// the tests use whose name differs between the two packings: MultiShotSecondsOf here,
// MultiBarrelSecondsOf in the other.
struct ByGame {
    using LoginReq = By_UdpLoginReqDef;
    using LoginRes = By_UdpLoginResDef;
    using P = By_UdpPacked;
    static uint32_t multiSeconds(uint32_t v) { return P::MultiShotSecondsOf(v); }
};
struct RizodaGame {
    using LoginReq = RiZoda1_UdpLoginReqDef;
    using LoginRes = RiZoda1_UdpLoginResDef;
    using P = RiZoda1_UdpPacked;
    static uint32_t multiSeconds(uint32_t v) { return P::MultiBarrelSecondsOf(v); }
};

// A failed conversion is recorded and yields an empty array, so the caller's comparison fails as
// well instead of reading a missing result.
template <class T>
Bytes encode(const T& rec) {
    auto b = XConvert::ToByte(rec);
    EXPECT_TRUE(b.ok());
    return b ? *b : Bytes{};
}

// The counterpart of encode: on failure it reports the converter's error and returns a default
// record, so the field checks after it still run.
template <class T>
T decode(const Bytes& bytes) {
    auto r = XConvert::ToObject<T>(bytes);
    EXPECT_TRUE(r.ok()) << r.error();
    return r ? *r : T{};
}

template <class G>
class FishFamilyLogin : public ::testing::Test {};
using Games = ::testing::Types<ByGame, RizodaGame>;
TYPED_TEST_SUITE(FishFamilyLogin, Games);

// One request object serves all four tokens, so a shorter token must also leave nothing behind
// from the longer one before it. Comparing all 404 bytes checks the unused field at 2 and the
// stretch after the table id too, not just the named fields.
TYPED_TEST(FishFamilyLogin, RequestIs404BytesAndItsTokenIsCutOrZeroFilledTo32) {
    typename TypeParam::LoginReq req;
    req.cMsgType = 1;
    req.cClientWeapon = 255;
    req.sUnused = 0x0102;
    req.iUserID = 0x0A0B0C0D;
    req.iTableID = 6;
    struct Case {
        std::string token, onWire;
    } cases[] = {
        {std::string(40, 'k'), std::string(32, 'k')},
        {"0123456789abcdef0123456789abcdefTAIL", "0123456789abcdef0123456789abcdef"},
        {"12345", "12345"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        req.szUserToken = c.token;
        LeRecord want(404);
        want.u8(0, 1).u8(1, 255).u16(2, 0x0102).u32(4, 0x0A0B0C0D).text(8, c.onWire).u32(40, 6);
        const Bytes got = encode(req);
        EXPECT_EQ(got, want.b);
        // Five characters fill bytes 8 to 12, which leaves 27 bytes, 13 to 39, to be zero before
        // the table id at 40.
        if (c.onWire.size() == 5) {
            EXPECT_EQ(Bytes(got.begin() + 13, got.begin() + 40), Bytes(27, 0));
        }
    }
}

TYPED_TEST(FishFamilyLogin, ResultIs232BytesWithThePlayerNestedAt8AndItsLastFieldEndingAt226) {
    using P = typename TypeParam::P;
    LeRecord r(232);
    // Two fields share a byte or a word here. (5 << 2) | 1 is 21, with the result 1 in the low two
    // bits and the toll gate 5 above them; 0x0903 has the swatch 3 in its low byte and the lineup
    // 9 in its high byte.
    r.u8(0, 2).u8(1, (5 << 2) | 1).u16(2, 0x0903).u16(4, 1200).u16(6, 7);
    // the nested player, 128 bytes at 8; skill seconds left: rage 5, multi 3, lock 10
    r.u8(8, 1).u8(9, 12).u8(10, 8).u8(11, 9).u16(12, 3).u16(14, 30).u32(16, 4242).u64(24, 9000000000).u32(32, 77);
    // The three skill times sit ten bits apart in one word: 5 at bit 0, 3 at bit 10 and 10 at bit
    // 20. Each accessor must return its own number without bits of its neighbours.
    r.u64(40, 123456789).text(48, "nick").text(88, "user").u32(128, 5 | (3 << 10) | (10 << 20));
    r.u8(136, 1).u8(137, 20).u8(138, 3).u8(139, 4).u32(140, 5000).u64(144, 1).u32(152, 2);
    // Packed with the game's own function, since the two games need not agree on the bits. Zero
    // fish make the message exactly the 232 fixed bytes, which MessageLenOf must give back.
    r.u32(156, P::FishNumDataLen(0, 232)).u64(160, 3).u32(168, 4).u64(176, 5).u64(184, 6).u32(192, 7);
    r.u64(200, 250).u32(208, 10).u32(212, 33).u64(216, 123456).u8(224, 4).u8(225, 1);
    EXPECT_EQ(XConvert::GetObjectSize<typename TypeParam::LoginRes>(), 232);
    const auto res = decode<typename TypeParam::LoginRes>(r.b);
    EXPECT_EQ(P::LoginResultOf(res.cResutAndTGID), 1u);
    EXPECT_EQ(P::TollGateOf(res.cResutAndTGID), 5u);
    EXPECT_EQ(P::SwatchOf(res.cTGSwatchAndLineup), 3u);
    EXPECT_EQ(P::LineupOf(res.cTGSwatchAndLineup), 9u);
    EXPECT_EQ(res.iTGNowFrameIndex, 1200);
    EXPECT_EQ(res.sFrozenFrameRemain, 7);
    const auto& x = res.sExtraInfo;
    EXPECT_EQ(x.cSexType, 1);
    EXPECT_EQ(x.iCurrentWeapon, 12);
    EXPECT_EQ(x.iCurrentWeaponMaxLevel, 8);
    EXPECT_EQ(x.sVipLevl, 3);
    EXPECT_EQ(x.sVipDay, 30);
    EXPECT_EQ(x.iUserID, 4242);
    EXPECT_EQ(x.iUserMy, 9000000000);
    EXPECT_EQ(x.iDiamond, 77);
    EXPECT_EQ(x.iExp, 123456789);
    EXPECT_EQ(x.szNickName.text(), "nick");
    EXPECT_EQ(x.szUserName.text(), "user");
    EXPECT_EQ(P::RageSecondsOf(x.iSkillLeftTime), 5u);
    EXPECT_EQ(TypeParam::multiSeconds(x.iSkillLeftTime), 3u);
    EXPECT_EQ(P::LockSecondsOf(x.iSkillLeftTime), 10u);
    // Ten seconds are 200 frames, that is 20 frames a second.
    EXPECT_EQ(P::FramesOfSeconds(P::LockSecondsOf(x.iSkillLeftTime)), 200);
    EXPECT_EQ(res.cPhoneAwardStepNeedCatch, 20);
    EXPECT_EQ(res.cPhoneAwardStepCatched, 3);
    EXPECT_EQ(res.cUnused1, 4);
    EXPECT_EQ(res.iPhoneAwardPool, 5000u);
    EXPECT_EQ(P::MessageLenOf(res.iFishNumDataLen), 232u);
    EXPECT_EQ(res.iJpGameOpenType, 7);
    EXPECT_EQ(res.iAdviceBetValue, 250);
    EXPECT_EQ(res.iPropMaxNum, 10);
    EXPECT_EQ(res.iNowLevel, 33);
    EXPECT_EQ(res.iNowExp, 123456);
    EXPECT_EQ(res.iBetIndex, 4);
    EXPECT_EQ(res.iSpecialType, 1);
    // Encoding the decoded record again also covers the fields that have no check of their own
    // above, such as those at 144, 152 and 160 to 184.
    EXPECT_EQ(encode(res), r.b) << "every byte has its field, 226-231 zero";
}

}  // namespace
