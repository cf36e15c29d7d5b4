/*
 * Tests the converter between records and wire bytes, in both directions. Small local records
 * isolate one layout rule each, and the real message records show the rules together; expected
 * bytes come from Golden and fromHex. The groups cover layout and padding, text, failures in
 * encoding, short or malformed input, printing, type-erased references and use from several
 * threads. Two rules run through the decoding tests: numbers that the input does not reach keep
 * their defaults, while a text or byte array that is cut makes the whole read fail.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <thread>

#include "Golden.h"
#include "PexaBase5/CHttpBaseMsg.h"
#include "PexaBase5/CTcpBaseMsg.h"
#include "engine/core/Log.h"

using namespace CTcpBaseMsg;
using Bytes = std::vector<uint8_t>;

namespace {

// Single bytes give an alignment of 1, so the size stays 3 and is not rounded up. As in the other
// records here, fields() is what the converter works from: it names the members on the wire and
// their order.
struct ThreeBytes {
    static constexpr const char* recordName = "ThreeBytes";
    uint8_t a = 0;
    int8_t b = 0;
    uint8_t c = 0;
    static constexpr auto fields() {
        return std::tuple{field("a", &ThreeBytes::a), field("b", &ThreeBytes::b), field("c", &ThreeBytes::c)};
    }
};

// The fields take 10 bytes and the alignment of 8 rounds that up to 16.
struct Wide {  // alignment 8, 16 bytes
    static constexpr const char* recordName = "Wide";
    int64_t x = 0;
    int16_t y = 0;
    static constexpr auto fields() { return std::tuple{field("x", &Wide::x), field("y", &Wide::y)}; }
};

// The nested record takes over its own alignment of 8, so it starts at 8 and not at 1, and ends at
// 24.
struct Holder {  // a byte, then a nested 8-aligned record: 24 bytes
    static constexpr const char* recordName = "Holder";
    int8_t a = 0;
    Wide inner;
    static constexpr auto fields() { return std::tuple{field("a", &Holder::a), field("inner", &Holder::inner)}; }
};

// An array is aligned like one of its elements. shorts therefore moves from 1 to 2, raw follows
// directly at 8 and ends at 11, and hosts moves up to 12 because its records are aligned to 4.
struct Arrays {
    static constexpr const char* recordName = "Arrays";
    uint8_t tag = 0;
    FixedArray<int16_t, 3> shorts;       // offset 2, 6 bytes
    FixedArray<uint8_t, 3> raw;          // offset 8
    FixedArray<ServerInfoDef, 2> hosts;  // offset 12, 16 bytes
    float ratio = 0;                     // offset 28
    FixedText<5> name;                   // offset 32; size 37 -> 40
    static constexpr auto fields() {
        return std::tuple{field("tag", &Arrays::tag),     field("shorts", &Arrays::shorts),
                          field("raw", &Arrays::raw),     field("hosts", &Arrays::hosts),
                          field("ratio", &Arrays::ratio), field("name", &Arrays::name)};
    }
};

// The array starts at 4, so its elements lie at 4, 8 and 12 and the record takes 16 bytes.
struct Ints {
    static constexpr const char* recordName = "Ints";
    int8_t tag = 0;
    FixedArray<int32_t, 3> v;
    static constexpr auto fields() { return std::tuple{field("tag", &Ints::tag), field("v", &Ints::v)}; }
};

struct Packed {
    static constexpr const char* recordName = "Packed";
    // Caps the alignment of the fields. With 1, b starts at offset 1 and the record takes 5 bytes;
    // without the cap, b would start at 4 and the record would take 8. In memory the struct still
    // has its usual padding, so memory and wire differ here.
    static constexpr int32_t packLimit = 1;
    uint8_t a = 0;
    int32_t b = 0;
    static constexpr auto fields() { return std::tuple{field("a", &Packed::a), field("b", &Packed::b)}; }
};

// Defaults other than zero make it visible whether decoding leaves a field alone or clears it.
struct Defaults {  // a byte, an int and two shorts with defaults other than zero: 12 bytes
    static constexpr const char* recordName = "Defaults";
    uint8_t a = 9;
    int32_t b = -1;
    FixedArray<int16_t, 2> c{5, 6};
    static constexpr auto fields() {
        return std::tuple{field("a", &Defaults::a), field("b", &Defaults::b), field("c", &Defaults::c)};
    }
};

// A member out of the field list that sits where the wire has padding.
struct OffTheWire {
    static constexpr const char* recordName = "OffTheWire";
    uint8_t a = 0;
    // In memory this lies at offset 1, among the three bytes of padding before b on the wire. A
    // plain copy of the struct's memory would send it out.
    uint8_t kept = 7;
    int32_t b = 0;
    static constexpr auto fields() { return std::tuple{field("a", &OffTheWire::a), field("b", &OffTheWire::b)}; }
};

// Fields listed in another order than they are declared in.
struct Reordered {
    static constexpr const char* recordName = "Reordered";
    int32_t first = 0;
    int32_t second = 0;
    // The order in this list decides the wire order, so second goes to offset 0 and first to 4,
    // the reverse of their places in memory.
    static constexpr auto fields() {
        return std::tuple{field("second", &Reordered::second), field("first", &Reordered::first)};
    }
};

// Sizes and alignments are available at compile time, so a change in the layout rules stops the
// build here before a test runs.
static_assert(XConvert::GetObjectSize<ThreeBytes>() == 3 && XConvert::GetAlignSize<ThreeBytes>() == 1);
static_assert(XConvert::GetObjectSize<Holder>() == 24 && XConvert::GetAlignSize<Holder>() == 8);
static_assert(XConvert::GetObjectSize<Arrays>() == 40 && XConvert::GetAlignSize<Arrays>() == 4);
static_assert(XConvert::GetObjectSize<Packed>() == 5 && XConvert::GetAlignSize<Packed>() == 1);

Bytes encode(const auto& rec) {
    auto r = XConvert::ToByte(rec);
    EXPECT_TRUE(r.ok()) << r.error();
    return r ? *r : Bytes{};
}

}  // namespace

TEST(XConvertLayout, SitDownRequestMatchesTheWorkedExample) {
    SitDownReqDef req;
    req.msgHeadInfo.cVersion = 3;
    req.msgHeadInfo.cMsgType = 226;
    req.iTableNum = 5;
    req.cTableNumExtra = 2;
    // Type 226 is E2, iTableNum fills bytes 8 to 11 and cTableNumExtra is byte 12. What follows is
    // padding and fields left at their defaults, up to 28 bytes.
    EXPECT_EQ(encode(req), fromHex("03 E2 0000 00000000 05000000 02 000000 00000000 00000000 00000000"));
}

TEST(XConvertLayout, SixtyFourBitFieldsAlignTheRecordToEight) {
    LevelUpNoticeDef n;
    n.msgHeadInfo.cVersion = 3;
    n.msgHeadInfo.cMsgType = 217;
    n.iLevel = 7;
    n.iNowExp = 0x0102030405060708;
    n.iGold = -1;
    n.iNextGold = 0x11223344;
    // iLevel ends at 12, but the 64-bit iNowExp has to start at a multiple of 8, so four zero
    // bytes push it to 16. Two 4-byte numbers then end the record at 32 with no tail padding.
    EXPECT_EQ(encode(n), fromHex("03 D9 0000 00000000 07000000 00000000 0807060504030201 FFFFFFFF 44332211"));
}

TEST(XConvertLayout, NoTailPaddingWhenTheAlignmentIsOne) {
    ThreeBytes t{1, -2, 3};
    EXPECT_EQ(encode(t), fromHex("01 FE 03"));
}

TEST(XConvertLayout, ArraysOfIntegersBytesAndRecordsSitAtTheirAlignments) {
    Arrays a;
    a.tag = 9;
    a.shorts = {-2, 0x0102, 3};
    a.raw = {0xAA, 0xBB, 0xCC};
    a.hosts[0].iIP = 0x0100007F;
    a.hosts[0].sPort = 8080;
    a.hosts[1].sPort = 1;
    a.ratio = 1.0f;
    a.name = "abcdefg";  // cut to the field's 5 bytes
    // hosts[0] has its port at 16 and two bytes of padding behind it, because an element takes its
    // full padded size of 8 bytes. That is why the second port is at 24.
    const Bytes expected = Golden(40)
                               .u8(0, 9)
                               .u16(2, 0xFFFE)
                               .u16(4, 0x0102)
                               .u16(6, 3)
                               .text(8, "\xAA\xBB\xCC")
                               .u32(12, 0x0100007F)
                               .u16(16, 8080)
                               .u16(24, 1)  // hosts[1] starts at 20
                               .u32(28, 0x3F800000)
                               .text(32, "abcde")
                               .b;
    EXPECT_EQ(encode(a), expected);
    // Decoding starts from the handwritten bytes and not from the encoder's output, so one mistake
    // made alike in both directions would not go unnoticed.
    auto back = XConvert::ToObject<Arrays>(expected);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(encode(*back), expected);
    EXPECT_EQ(back->shorts[0], -2);
    EXPECT_EQ(back->hosts[0].sPort, 8080);
    EXPECT_EQ(back->ratio, 1.0f);
    EXPECT_EQ(back->name.text(), "abcde");
}

TEST(XConvertLayout, PackingLimitRemovesPadding) {
    Packed p{1, 0x05040302};
    // The number follows its neighbour at once, at offset 1, low byte first.
    EXPECT_EQ(encode(p), fromHex("01 02030405"));
}

TEST(XConvertLayout, NestedRecordOffsetsCountFromTheRecordNotTheBuffer) {
    AuthenResDef res;
    res.cResult = 1;
    res.PlayerInfo.iUserID = 1001;
    res.PlayerInfo.iLevel = 12;
    Bytes wire = encode(res);
    ASSERT_EQ(wire.size(), 376u);
    EXPECT_EQ(Golden(4).u32(0, 1001).b, Bytes(wire.begin() + 96, wire.begin() + 100));
    // iServerTime ends at 92 and the nested record needs a multiple of 8, so bytes 92 to 95 are
    // padding and must be zero.
    EXPECT_EQ(Bytes(wire.begin() + 92, wire.begin() + 96), Bytes(4, 0));

    // With three bytes in front, PlayerInfo lies at 99 in the buffer, which is not a multiple of
    // 8. Aligning by the position in the buffer would look for it elsewhere and give wrong values.
    Bytes shifted = {0xEE, 0xEE, 0xEE};  // the record starts at an odd position
    shifted.insert(shifted.end(), wire.begin(), wire.end());
    int32_t pos = 3;
    auto back = XConvert::ToObject<AuthenResDef>(shifted, pos);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(pos, 3 + 376);
    EXPECT_EQ(back->cResult, 1);
    EXPECT_EQ(back->PlayerInfo.iUserID, 1001);
    EXPECT_EQ(back->PlayerInfo.iLevel, 12);
}

// Records whose memory is laid out like their wire are copied as a block: the
// padding must still go out as zeros whatever the memory holds there.
template <class T>
Bytes encodeOverDirtyMemory(const std::function<void(T&)>& fill) {
    // The storage needs the record's own alignment for the placement new below. That new takes no
    // memory, so just the destructor is called by hand, after the bytes have been copied out.
    alignas(T) unsigned char raw[sizeof(T)];
    std::memset(raw, 0xAA, sizeof(raw));
    T* rec = new (raw) T;  // default-initialized: padding keeps the 0xAA
    fill(*rec);
    Bytes out = encode(*rec);
    rec->~T();
    return out;
}

// Padding that leaked from memory would show up as AA in the results. In SitDownReqDef the places
// to watch are bytes 2 and 3 of the head and bytes 13 to 15 behind cTableNumExtra.
TEST(XConvertLayout, PaddingGoesOutAsZerosWhateverTheMemoryHolds) {
    EXPECT_EQ(encodeOverDirtyMemory<SitDownReqDef>([](SitDownReqDef& r) {
                  r.msgHeadInfo.cVersion = 3;
                  r.msgHeadInfo.cMsgType = 226;
                  r.iTableNum = 5;
                  r.cTableNumExtra = 2;
              }),
              fromHex("03 E2 0000 00000000 05000000 02 000000 00000000 00000000 00000000"));
    // The header inside a record that is encoded field by field.
    const Bytes chat = encodeOverDirtyMemory<ChatNoticeDef>([](ChatNoticeDef& r) {
        r.msgHeadInfo.cVersion = 3;
        r.iUserID = 9;
    });
    // Small images go out in word pieces, the last overlapping the one before.
    EXPECT_EQ(encodeOverDirtyMemory<LoginAgainNoticeDef>([](LoginAgainNoticeDef& r) {
                  r.msgHeadInfo.cVersion = 3;
                  r.cTableNumExtra = 4;
              }),
              fromHex("03 00 0000 00000000 04 000000"));
    // The port ends at 6, so the last two bytes are tail padding and must be cleared as well.
    EXPECT_EQ(encodeOverDirtyMemory<ServerInfoDef>([](ServerInfoDef& r) {
                  r.iIP = 0x0100007F;
                  r.sPort = 80;
              }),
              fromHex("7F000001 5000 0000"));
    ASSERT_EQ(chat.size(), size_t(XConvert::GetObjectSize<ChatNoticeDef>()));
    // Bytes 2 and 3 are the head's padding; the user id follows at 8.
    EXPECT_EQ(Bytes(chat.begin(), chat.begin() + 12), fromHex("03 00 0000 00000000 09000000"));

    // Through a reference to a record of any type, into a buffer of its own.
    alignas(ServerInfoDef) unsigned char raw[sizeof(ServerInfoDef)];
    std::memset(raw, 0xAA, sizeof(raw));
    auto* host = new (raw) ServerInfoDef;
    host->iIP = 0x0100007F;
    host->sPort = 80;
    // The reference encodes without knowing the record's type at compile time, so the clearing of
    // padding has to be checked on this path too.
    auto viaRef = XRecordRef(*host).ToByte();
    ASSERT_TRUE(viaRef);
    EXPECT_EQ(*viaRef, fromHex("7F000001 5000 0000"));
}

// A record whose first fields lie in memory as on the wire, up to an array
// that keeps its length beside its items: every byte of it, head, texts and
// the array after them, as the layout puts them, out of dirty memory and back;
// also from a list and through a reference.
TEST(XConvertLayout, ARecordLedByItsImageGoesOutAndComesBackByteForByte) {
    // The body length of 268 is the record's 276 bytes less the 8 of the head. It is set by hand
    // in the records below, as the encoder does not compute it.
    const Bytes golden = Golden(276)
                             .u8(0, 3)
                             .u8(1, 7)
                             .u32(4, 268)
                             .u32(8, 9)
                             .text(12, "ab")
                             .text(76, "id")
                             .text(140, "hi there")
                             .u32(268, 5)
                             .u8(272, 1)
                             .u8(273, 0xF1)
                             .u8(274, 0xF2)
                             .u8(275, 0xF3)
                             .b;
    // Shared by the dirty and the ordinary record, so both must give exactly the same bytes.
    const auto fill = [](ChatNoticeDef& r) {
        r.msgHeadInfo.cVersion = 3;
        r.msgHeadInfo.cMsgType = 7;
        r.msgHeadInfo.iMsgBodyLen = 268;
        r.iUserID = 9;
        r.szOpenName = "ab";
        r.szOpenID = "id";
        r.szContent = "hi there";
        r.iVipPnt = 5;
        r.iSexType = 1;
        r.cUnused = {int8_t(0xF1), int8_t(0xF2), int8_t(0xF3)};
    };
    EXPECT_EQ(encodeOverDirtyMemory<ChatNoticeDef>(fill), golden);
    ChatNoticeDef rec;
    fill(rec);
    auto viaRef = XRecordRef(rec).ToByte();
    ASSERT_TRUE(viaRef);
    EXPECT_EQ(*viaRef, golden);

    const auto same = [](const ChatNoticeDef& r) {
        EXPECT_EQ(r.msgHeadInfo.cMsgType, 7);
        EXPECT_EQ(r.msgHeadInfo.iMsgBodyLen, 268);
        EXPECT_EQ(r.iUserID, 9);
        EXPECT_EQ(r.szOpenID.text(), "id");
        EXPECT_EQ(r.szContent.text(), "hi there");
        EXPECT_EQ(r.iSexType, 1);
        // ASSERT leaves just this lambda, not the test, but that is enough to keep the index below
        // from running past a short array.
        ASSERT_EQ(r.cUnused.size(), 3u);
        EXPECT_EQ(r.cUnused[2], int8_t(0xF3));
    };
    auto back = XConvert::ToObject<ChatNoticeDef>(golden);
    ASSERT_TRUE(back);
    same(*back);
    // Two copies back to back: the second starts at 276. Checking the second item shows that the
    // list steps by the full record size, and the position ends at 2 * 276 = 552.
    Bytes two = golden;
    two.insert(two.end(), golden.begin(), golden.end());
    int32_t pos = 0;
    auto list = XConvert::ToObjectList<ChatNoticeDef>(two, pos, 2);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    same((*list)[1]);
    EXPECT_EQ(pos, 552);
}

TEST(XConvertLayout, MembersOffTheListAndFieldOrderHoldOnTheWire) {
    OffTheWire o;
    o.a = 1;
    o.kept = 0x55;
    o.b = 0x01020304;
    // Bytes 1 to 3 are zero although kept holds 0x55 in the same place in memory.
    EXPECT_EQ(encode(o), fromHex("01 000000 04030201"));
    // The EE bytes stand where the padding is. Decoding must pass over them, whatever they hold,
    // and must not copy them into kept.
    auto back = XConvert::ToObject<OffTheWire>(fromHex("02 EE EE EE 05000000"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->a, 2);
    EXPECT_EQ(back->kept, 7);  // never read from the wire
    EXPECT_EQ(back->b, 5);

    Reordered r;
    r.first = 1;
    r.second = 2;
    EXPECT_EQ(encode(r), fromHex("02000000 01000000"));
    // The first four bytes hold 10 and go to second, as the field list has it.
    auto swapped = XConvert::ToObject<Reordered>(fromHex("0A000000 0B000000"));
    ASSERT_TRUE(swapped);
    EXPECT_EQ(swapped->second, 10);
    EXPECT_EQ(swapped->first, 11);
}

TEST(XConvertText, ShortTextIsZeroFilledAndReadsBackWhole) {
    ChatNoticeDef c;
    c.szContent = "hello Bob";
    Bytes wire = encode(c);
    // The field begins at 140 and holds 128 bytes: 9 of text and 119 zeros up to 268.
    EXPECT_EQ(Bytes(wire.begin() + 140, wire.begin() + 149), Bytes({'h', 'e', 'l', 'l', 'o', ' ', 'B', 'o', 'b'}));
    EXPECT_EQ(Bytes(wire.begin() + 149, wire.begin() + 268), Bytes(119, 0));

    auto back = XConvert::ToObject<ChatNoticeDef>(wire);
    ASSERT_TRUE(back);
    // str gives the whole field with its zeros, while text and ByteArray2Str stop at the first
    // zero.
    EXPECT_EQ(back->szContent.str(), std::string("hello Bob") + std::string(119, '\0'));
    EXPECT_EQ(back->szContent.text(), "hello Bob");
    EXPECT_EQ(XConvert::ByteArray2Str(back->szContent.str()), "hello Bob");
}

TEST(XConvertText, LongTextIsCutAtTheFieldSizeEvenInsideACharacter) {
    // 13 three-byte characters and one byte: 40 bytes; the field keeps 32,
    // the last two of them half of a character.
    std::string forty;
    for (int i = 0; i < 13; ++i) forty += "\xE4\xB8\xAD";
    forty += "x";
    ASSERT_EQ(forty.size(), 40u);
    AuthenReqDef req;
    req.szUserToken = forty;
    Bytes wire = encode(req);
    // The cut is made by bytes: 32 bytes are ten whole characters, 30 bytes, and two bytes of the
    // eleventh. The sender does not drop the broken character.
    EXPECT_EQ(Bytes(wire.begin() + 12, wire.begin() + 44), Bytes(forty.begin(), forty.begin() + 32));
    EXPECT_EQ(wire[44], 0);  // szIP follows untouched

    auto back = XConvert::ToObject<AuthenReqDef>(wire);
    ASSERT_TRUE(back);
    std::string expected;
    // Ten characters survive; the two leftover bytes become one replacement character each, so the
    // text read back is longer in bytes than the field.
    for (int i = 0; i < 10; ++i) expected += "\xE4\xB8\xAD";
    expected += "\xEF\xBF\xBD\xEF\xBF\xBD";  // each byte of the cut character reads as U+FFFD
    EXPECT_EQ(back->szUserToken.text(), expected);
}

TEST(XConvertText, InvalidUtf8ReadsAsReplacementCharacters) {
    // Bad input is replaced byte by byte and does not fail, so the number of replacements equals
    // the number of bad bytes: three for the surrogate. The literals with "c" are split because c
    // is a hex digit and would otherwise be taken into the escape.
    struct Case {
        std::string wire;
        std::string text;
    } cases[] = {
        {"ab\xFF" "c", "ab\xEF\xBF\xBD" "c"},
        {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},           // overlong NUL
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},         // a valid 4-byte character
        {"\xE4\xB8", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // one per byte of a cut character
    };
    for (const auto& c : cases) {
        FixedText<8> t(c.wire);
        EXPECT_EQ(t.text(), c.text) << c.wire;
    }
}

TEST(XConvertEncode, ArrayOfTheWrongLengthFailsAndIsLogged) {
    engine::log::LogCapture log;
    ChatNoticeDef c;
    const int8_t two[] = {1, 2};
    // The array type accepts any length and keeps it, here 2 instead of 3. The mismatch is found
    // when the record is encoded.
    c.cUnused.assign(two);
    auto r = XConvert::ToByte(c);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error(), "ChatNoticeDef::cUnused not match array length !");
    EXPECT_TRUE(log.contains("ChatNoticeDef::cUnused not match array length !"));

    // Appending leaves the output as it was.
    Bytes out = {1, 2, 3};
    std::string err;
    // The faulty array is the record's last field, so the fields before it are in order; even so,
    // none of their bytes may stay in the output.
    EXPECT_FALSE(XConvert::AppendBytes(c, out, err));
    EXPECT_EQ(out, Bytes({1, 2, 3}));

    // Nested failures carry the nested record's name.
    Arrays a;
    a.hosts[1] = ServerInfoDef{};
    // Four items where the layout holds three. The array belongs to Arrays itself, so that is the
    // name in the message.
    const int16_t four[] = {1, 2, 3, 4};
    a.shorts.assign(four);
    EXPECT_EQ(XConvert::ToByte(a).error(), "Arrays::shorts not match array length !");
}

TEST(XConvertDecode, ShortBuffersKeepDefaultsForNumbersOnly) {
    const Bytes full = fromHex("03 E9 0000 00000000 01 04 0700 0A000000");  // SitDownResDef
    // A number is read only if all its bytes are there. iTableNum lies at 12 to 15, so 15 bytes
    // leave it at 0; sUnused lies at 10 and 11, so 11 bytes leave that at 0 as well. The read
    // still succeeds, even with no bytes at all.
    struct Case {
        size_t len;
        int8_t cResult;
        int8_t cTableNumExtra;
        int16_t sUnused;
        int32_t iTableNum;
    } cases[] = {
        {16, 1, 4, 7, 10}, {15, 1, 4, 7, 0}, {11, 1, 4, 0, 0}, {10, 1, 4, 0, 0}, {9, 1, 0, 0, 0}, {8, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto r = XConvert::ToObject<SitDownResDef>(std::span(full.data(), c.len));
        ASSERT_TRUE(r) << c.len;
        EXPECT_EQ(r->cResult, c.cResult) << c.len;
        EXPECT_EQ(r->cTableNumExtra, c.cTableNumExtra) << c.len;
        EXPECT_EQ(r->sUnused, c.sUnused) << c.len;
        EXPECT_EQ(r->iTableNum, c.iTableNum) << c.len;
        // The type is byte 1 of the head, so two bytes of input are enough for it.
        EXPECT_EQ(r->msgHeadInfo.cMsgType, c.len >= 2 ? 0xE9 : 0) << c.len;
    }
}

// The record is made in the result and decoded there: what the bytes do not
// reach keeps the record's own defaults, not zeros.
TEST(XConvertDecode, ShortBuffersKeepTheRecordsOwnDefaults) {
    const Bytes wire = fromHex("01 000000 02000000 0300 0400");
    // b needs bytes 4 to 7, so with 7 bytes it stays -1. The array is read item by item: with 11
    // bytes, c[0] at 8 is read as 3 while c[1] at 10 is cut and keeps its 6.
    struct Case {
        size_t len;
        uint8_t a;
        int32_t b;
        int16_t c0, c1;
    } cases[] = {{12, 1, 2, 3, 4}, {11, 1, 2, 3, 6}, {10, 1, 2, 3, 6}, {7, 1, -1, 5, 6}, {0, 9, -1, 5, 6}};
    for (const auto& c : cases) {
        int32_t pos = 0;
        auto r = XConvert::ToObject<Defaults>(std::span(wire.data(), c.len), pos);
        ASSERT_TRUE(r) << c.len;
        EXPECT_EQ(r->a, c.a) << c.len;
        EXPECT_EQ(r->b, c.b) << c.len;
        EXPECT_EQ(r->c[0], c.c0) << c.len;
        EXPECT_EQ(r->c[1], c.c1) << c.len;
        // The position moves by the full 12 bytes however short the input is, so it can end up
        // beyond the buffer.
        EXPECT_EQ(pos, 12) << c.len;
    }
}

TEST(XConvertDecode, TextOrByteArrayCutByTheEndFailsTheRead) {
    ChatNoticeDef c;
    c.iUserID = 5;
    c.szContent = "hi";
    const Bytes wire = encode(c);
    // Up to the end of szContent everything is there; iVipPnt and iSexType
    // default, the 3-byte array cut by the end fails.
    auto cutInArray = XConvert::ToObject<ChatNoticeDef>(std::span(wire.data(), 274));
    // The array covers 273 to 275 and just its first byte is there. The caller gets an error and
    // no partly filled record.
    EXPECT_FALSE(cutInArray);
    EXPECT_EQ(cutInArray.error(), "ChatNoticeDef::cUnused lies outside the buffer");
    // This cut falls inside szContent, which covers 140 to 267. The message names the first field
    // that could not be read.
    auto cutInText = XConvert::ToObject<ChatNoticeDef>(std::span(wire.data(), 200));
    EXPECT_FALSE(cutInText);
    EXPECT_EQ(cutInText.error(), "ChatNoticeDef::szContent lies outside the buffer");
    auto whole = XConvert::ToObject<ChatNoticeDef>(wire);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->iUserID, 5);
    EXPECT_EQ(whole->szContent.text(), "hi");
}

TEST(XConvertDecode, NestedRecordNeedsItsAlignmentsWorthOfBytes) {
    const Bytes wire = Golden(24).u8(0, 1).u64(8, 0x1122334455667788).u16(16, 9).b;
    // 12 bytes: 4 remain at offset 8, fewer than the 8 of Wide's alignment;
    // the nested record keeps its default and the position moves on by 8.
    int32_t pos = 0;
    auto skipped = XConvert::ToObject<Holder>(std::span(wire.data(), 12), pos);
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->a, 1);
    EXPECT_EQ(skipped->inner.x, 0);
    // The start at 8 plus the alignment of 8 gives 16, not the 24 of a whole Holder. The skipped
    // record does not move the position by its own size of 16.
    EXPECT_EQ(pos, 16);
    // 16 bytes: the nested record is read, its cut field keeps its default.
    pos = 0;
    auto partial = XConvert::ToObject<Holder>(std::span(wire.data(), 16), pos);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->inner.x, 0x1122334455667788);
    // y lies at 16, just past the 16 bytes given.
    EXPECT_EQ(partial->inner.y, 0);
    EXPECT_EQ(pos, 24);
}

TEST(XConvertDecode, IntegerArrayElementsAreReadOneByOne) {
    const Bytes wire = Golden(16).u8(0, 1).u32(4, 10).u32(8, 20).u32(12, 30).b;
    // The last element covers 12 to 15, so 14 bytes cut it. It keeps its default, and the array
    // keeps its length of 3.
    auto r = XConvert::ToObject<Ints>(std::span(wire.data(), 14));  // the last element is cut
    ASSERT_TRUE(r);
    EXPECT_EQ(r->v[0], 10);
    EXPECT_EQ(r->v[1], 20);
    EXPECT_EQ(r->v[2], 0);
    EXPECT_EQ(r->v.size(), 3u);

    Arrays a;
    a.raw = {7, 8, 9};
    const Bytes arrays = encode(a);
    // raw covers 8 to 10, so 10 bytes lack its last one. Byte arrays are taken whole or not at
    // all, unlike the integer array above.
    EXPECT_FALSE(XConvert::ToObject<Arrays>(std::span(arrays.data(), 10)));  // byte array cut: fails
}

TEST(XConvertDecode, ReadingAtAnOffsetAdvancesByThePaddedSize) {
    Bytes wire = Golden(28).u32(8, 2).u32(12, 0x0100007F).u16(16, 9000).u32(20, 0x0200000A).u16(24, 9001).b;
    int32_t pos = 0;
    auto head = XConvert::ToObject<CenterServerResDef>(wire, pos);
    ASSERT_TRUE(head);
    EXPECT_EQ(pos, 12);
    auto first = XConvert::ToObject<ServerInfoDef>(wire, pos);
    ASSERT_TRUE(first);
    // The address and the port end at 18, but the position moves by the padded size of 8, to where
    // the next entry begins.
    EXPECT_EQ(pos, 20);
    EXPECT_EQ(first->iIP, 0x0100007Fu);
    EXPECT_EQ(first->sPort, 9000);

    // Goes back to the first entry, so that the list reads again what was just read singly; the
    // count of 2 comes from the head.
    pos = 12;
    auto list = XConvert::ToObjectList<ServerInfoDef>(wire, pos, head->iNum);
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].sPort, 9001);
    EXPECT_EQ(pos, 28);
}

TEST(XConvertDecode, CountsBeyondTheRemainingBytesAreMalformed) {
    Bytes wire = Golden(28).u32(8, 2).b;
    // From position 12, 16 bytes remain, enough for two entries of 8. Three are too many,
    // INT32_MAX * 8 would not even fit in 32 bits, and a negative count is refused too. Zero gives
    // an empty list.
    struct Case {
        int64_t count;
        bool ok;
    } cases[] = {{0, true}, {2, true}, {3, false}, {INT32_MAX, false}, {-1, false}};
    for (const auto& c : cases) {
        int32_t pos = 12;
        auto list = XConvert::ToObjectList<ServerInfoDef>(wire, pos, c.count);
        EXPECT_EQ(bool(list), c.ok) << c.count;
        // On success the position moves by 8 per entry; on failure it stays at 12, so the caller
        // can tell where the bad list began.
        EXPECT_EQ(pos, c.ok ? 12 + 8 * int32_t(c.count) : 12) << c.count;
        if (!c.ok) {
            EXPECT_NE(list.error().find("ServerInfoDef list of"), std::string::npos);
        }
    }
}

TEST(XConvertDecode, PrivateFieldsAreNotOnTheWire) {
    // The two fields are at 96 and 100. Another member counted in before them would shift both and
    // give wrong values here.
    const Bytes wire = Golden(112).u32(96, 77).text(100, "13800000000").b;
    auto r = XConvert::ToObject<CHttpBaseMsg::UserLoginRes>(wire);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->iSpecialFlag, 77);
    EXPECT_EQ(r->szBindPhoneNum.text(), "13800000000");
}

TEST(XConvertDebug, PrintsEveryFieldByName) {
    ServerInfoDef s{0x0100007F, 80};
    // Numbers are printed in decimal, so 0x0100007F appears as 16777343. Nested records, as below,
    // are printed in the same form with their own name.
    EXPECT_EQ(XConvert::ToDebugString(s), "ServerInfoDef{iIP=16777343, sPort=80}");
    ClientUtUserPropDef p;
    p.propInfo.iPropID = 4;
    EXPECT_EQ(XConvert::ToDebugString(p),
              "ClientUtUserPropDef{msgHeadInfo=MsgHeadDef{cVersion=0, cMsgType=0, iMsgBodyLen=0}, iType=0, "
              "propInfo=PropInfoMDef{iPropID=4, iPropNum=0, iLastTime=0, iPropUsed=0}}");
    ReadyReqDef r;
    r.szEmpty = "ab";
    EXPECT_NE(XConvert::ToDebugString(r).find("szEmpty=\"ab\""), std::string::npos);
}

// Records are printed to logs and by scripts' tostring: tokens, passwords and
// keys print as "***" (an empty one as ""), while the wire keeps them.
TEST(XConvertDebug, SecretFieldsPrintAsStarsAndStayOnTheWire) {
    AuthenReqDef authen;
    authen.iUserID = 7;
    authen.szUserToken = "tok-9f3e";
    CHttpBaseMsg::UserLoginMsg login;
    login.szUserName = "ann";
    login.szPassword = "hunter2";
    CHttpBaseMsg::UserLoginDataDef data;
    data.szPasswd = "pw-1";
    CHttpBaseMsg::UserLoginRes res;
    res.szUserToken = "tok-abc";
    struct Case {
        // shown includes neighbouring fields, so a secret has to be masked in its place and not
        // left out. The third case also has an empty token, which prints as two quotes and not as
        // stars.
        std::string printed, secret, shown;
    } cases[] = {
        {XConvert::ToDebugString(authen), "tok-9f3e", "iUserID=7, szUserToken=***, szIP=\"\""},
        {XConvert::ToDebugString(login), "hunter2", "szUserName=\"ann\", szPassword=***, szMac"},
        {XConvert::ToDebugString(data), "pw-1", "szPasswd=***, szUserToken=\"\", iMy=0"},
        {XConvert::ToDebugString(res), "tok-abc", "szUserToken=***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(c.printed.find(c.secret), std::string::npos);
        EXPECT_NE(c.printed.find(c.shown), std::string::npos);
    }
    auto wire = XConvert::ToByte(authen);
    ASSERT_TRUE(wire);
    // The length of 9 is given so that the zero after the 8 characters is compared too; without it
    // the literal would end before that zero.
    EXPECT_EQ(std::string(wire->begin() + 12, wire->begin() + 21), std::string("tok-9f3e\0", 9));
}

TEST(XConvertDebug, FieldsCarryTheirSizeAnnotation) {
    constexpr auto f = Arrays::fields();
    // The numbers are places in the field list: 0 is tag, 1 is shorts, 3 is hosts and 5 is name.
    // SizeConst gives the number of items or text bytes.
    static_assert(std::get<0>(f).attribute().SizeConst == 0);  // a scalar has none
    static_assert(std::get<1>(f).attribute().SizeConst == 3);
    static_assert(std::get<5>(f).attribute().SizeConst == 5);
    EXPECT_STREQ(std::get<3>(f).attribute().ArrayType, "ServerInfoDef");
    // The element type is named for the array of records; the array of plain integers has a null
    // pointer here, so it must be checked before use.
    EXPECT_EQ(std::get<1>(f).attribute().ArrayType, nullptr);
}

TEST(XConvertRef, RecordsOfAnyTypeEncodeThroughARef) {
    KeepAliveDef k;
    k.msgHeadInfo.cVersion = 3;
    k.msgHeadInfo.cMsgType = 224;
    XRecordRef ref(k);
    // The reference carries the name and wire size along, so code that knows nothing of the
    // record's type can still report and encode it.
    EXPECT_STREQ(ref.info().name, "KeepAliveDef");
    EXPECT_EQ(ref.info().size, 8);
    auto b = ref.ToByte();
    ASSERT_TRUE(b);
    EXPECT_EQ(*b, fromHex("03 E0 00 00 00 00 00 00"));
}

TEST(XConvertThreads, ConcurrentEncodeAndDecodeAgree) {
    AuthenResDef res;
    res.PlayerInfo.szNickName = "nick";
    res.iServerTime = 42;
    const Bytes wire = encode(res);
    std::vector<std::thread> threads;
    // Threads count their mismatches here, which must be atomic because they may do so at the same
    // time; the one check is made after they have finished. The wire bytes are shared but just
    // read, while each round makes its own record and output.
    std::atomic<int> bad{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto r = XConvert::ToObject<AuthenResDef>(wire);
                // Both branches must have the same type, so a failed decoding is turned into a
                // failed encoding result and counted below.
                auto again = r ? XConvert::ToByte(*r) : XResult<Bytes>::fail("decode");
                if (!again || *again != wire) ++bad;
            }
        });
    // The threads hold references to wire and bad, so they must have ended before the count is
    // read and before these go out of scope.
    for (auto& t : threads) t.join();
    EXPECT_EQ(bad.load(), 0);
}
