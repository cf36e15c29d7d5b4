/*
 * Tests the table that holds named assets and the resource node that holds streamed payloads.
 * Entries made by the small factories go through objects::build, and the result is compared with
 * hand-written bytes, parsed back, or scanned for clip names. The refusal tests cover the other
 * side: entries that build must reject, and cut or forged bytes that parse must reject.
 */
#include "engine/assets/ObjectTable.h"

#include <gtest/gtest.h>

#include <cstring>

#include "HandBytes.h"

using namespace engine;
using testbytes::Bytes;

namespace {

std::vector<uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }

objects::Entry textAsset(std::string name, std::string body) {
    objects::Entry e;
    e.name = std::move(name);
    e.type = "TextAsset";
    e.payload = text(body);
    return e;
}

// Gives a video that build accepts when `size` is at least 16. The `fill` byte lets a test tell
// one payload from another after a round trip.
objects::Entry video(std::string name, size_t size, uint8_t fill = 'v') {
    objects::Entry e;
    e.name = name;
    e.type = "VideoClip";
    e.sourcePath = "bundles/lobby/clips/" + name + ".mp4";
    e.payload.assign(size, fill);
    e.length = 2.5;
    e.frameRate = 25;
    return e;
}

// The builder appends only integers, so a double is passed as its raw bit pattern.
uint64_t bitsOf(double d) {
    uint64_t b;
    std::memcpy(&b, &d, 8);
    return b;
}

// Positions of each "blobs.resource" string of the node.
std::vector<size_t> resourceStrings(const std::vector<uint8_t>& node) {
    // The needle starts with the string's length prefix, 14 in little-endian, so positions point
    // at the prefix and not at the text. The explicit count of 4 keeps the zero bytes, where a
    // plain C string would end.
    const std::string needle = std::string("\x0e\0\0\0", 4) + "blobs.resource";
    std::vector<size_t> out;
    // Adding on the left avoids an unsigned subtraction that would wrap for a node shorter than
    // the needle.
    for (size_t p = 0; p + needle.size() <= node.size(); ++p)
        if (std::memcmp(node.data() + p, needle.data(), needle.size()) == 0) out.push_back(p);
    return out;
}

}  // namespace

TEST(ObjectTable, LaysOutTheTableByteForByte) {
    // The video is given first but is written after the other assets.
    auto built = objects::build({video("boss@intro", 16), textAsset("greeting", "hi")});
    ASSERT_TRUE(built);
    Bytes want;
    want.le32(0x4A424F48).le32(2);
    // The length 3 covers the 0x01 byte and the two letters, but not the padding after them.
    want.str("greeting").str("TextAsset").le32(3).u8(0x01).raw("hi").padTo(4);
    want.str("boss@intro").str("VideoClip").str("bundles/lobby/clips/boss@intro.mp4");
    // The two 64-bit values are the range in the resource node: offset 0, size 16.
    want.str("blobs.resource").le64(0).le64(16);
    // The length is 17: one byte and two 8-byte doubles. Three zeros then restore the alignment.
    want.le32(17).u8(0x01).le64(bitsOf(2.5)).le64(bitsOf(25)).padTo(4);
    EXPECT_EQ(built->objects, want.b);
    EXPECT_EQ(built->resource, std::vector<uint8_t>(16, 'v'));

    // The parser reads the hand-written bytes, so it is held to the layout itself and not just to
    // whatever the builder produces.
    auto parsed = objects::parse(want.b, built->resource);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[0].payload, text("hi"));
    EXPECT_EQ((*parsed)[1].sourcePath, "bundles/lobby/clips/boss@intro.mp4");
    EXPECT_EQ((*parsed)[1].payload.size(), 16u);
    EXPECT_DOUBLE_EQ((*parsed)[1].frameRate, 25);
}

TEST(ObjectTable, ClipNameRuleOfTheScanner) {
    // An empty result means that the string is no clip name. The pairs show that an "@" is not
    // enough when a slash, a backslash or a resource suffix is present, and that ".mp4" is matched
    // in either case and removed along with the folders.
    const std::pair<const char*, const char*> cases[] = {
        {"boss@intro", "boss@intro"}, {"a/b@c", ""},          {"@intro", ""},
        {"clips/x_1.mp4", "x_1"},     {"X.MP4", "X"},         {".mp4", ""},
        {"a@b.resource", ""},         {"a@b.ress", ""},       {"plain", ""},
        {"a\\b@c", ""},               {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(objects::clipNameOf(in), out) << in;
}

TEST(ObjectTable, RefusesWhatWouldMisleadTheScanner) {
    struct Case {
        const char* name;
        std::vector<objects::Entry> entries;
    };
    auto typed = [](std::string type) {
        auto e = textAsset("x", "1");
        e.type = std::move(type);
        return e;
    };
    // Both start as valid 64-byte videos and change only the path, so nothing else can cause the
    // refusal.
    auto pathless = video("v", 64);
    pathless.sourcePath = "bundles/lobby/v.mov";
    auto unprintable = video("v", 64);
    unprintable.sourcePath = "bundles/l\xc3\xa9/v.mp4";
    // The 15-byte video is one short of the 16 bytes that the layout test accepts.
    const Case cases[] = {
        {"non-video name with @", {textAsset("hall@logo", "x")}},
        {"non-video name ending in .mp4", {textAsset("trailer.mp4", "x")}},
        {"type name with @", {typed("My@Type")}},
        {"video under 16 bytes", {video("v", 15)}},
        {"video source path not .mp4", {pathless}},
        {"video source path not ASCII", {unprintable}},
        {"two assets of one name", {textAsset("a", "1"), textAsset("a", "2")}},
        {"empty name", {textAsset("", "1")}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(objects::build(c.entries, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(ObjectTable, EveryClipNameHasExactlyItsOwnRangeInItsWindow) {
    // A payload holding a string the scanner would take for a clip name is
    // moved to the resource node.
    Bytes tricky;
    tricky.raw("header").le32(10).raw("boss@x.mp4").raw("trailer");
    auto e1 = textAsset("notes", std::string(tricky.b.begin(), tricky.b.end()));
    auto built = objects::build({video("intro", 40, 'a'), e1, video("boss@run", 32, 'b'), textAsset("t", "ok")});
    ASSERT_TRUE(built);

    const auto hits = objects::scanClipNames(built->objects);
    const auto ranges = resourceStrings(built->objects);
    // Names: "intro" (from its path), then "boss@run" twice (name and path: one video).
    ASSERT_EQ(hits.size(), 3u);
    // "intro" has no "@", so only its path produces a hit.
    EXPECT_EQ(hits[0].name, "intro");
    EXPECT_EQ(hits[1].name, "boss@run");
    EXPECT_EQ(hits[2].name, "boss@run");
    // One streamed payload before the first clip name, then one range per window.
    ASSERT_EQ(ranges.size(), 3u);
    // The order must be: range of "notes", name "intro", its range, both "boss@run" names, their
    // range. A range on the wrong side of a name would be paired with the wrong clip.
    EXPECT_LT(ranges[0], hits[0].position);
    EXPECT_GT(ranges[1], hits[0].position);
    EXPECT_LT(ranges[1], hits[1].position);
    EXPECT_GT(ranges[2], hits[2].position);

    auto parsed = objects::parse(built->objects, built->resource);
    ASSERT_TRUE(parsed);
    // Other assets come first in the order given, then the videos: notes, t, intro, boss@run.
    ASSERT_EQ(parsed->size(), 4u);
    EXPECT_EQ((*parsed)[0].name, "notes");
    EXPECT_EQ((*parsed)[0].payload, e1.payload);
    EXPECT_EQ((*parsed)[2].payload, std::vector<uint8_t>(40, 'a'));
    EXPECT_EQ((*parsed)[3].payload, std::vector<uint8_t>(32, 'b'));
}

TEST(ObjectTable, ParseRefusesCutAndForgedTables) {
    auto built = objects::build({textAsset("a", "alpha"), video("clip", 20)});
    ASSERT_TRUE(built);
    // Tries each proper prefix, from no bytes to one byte short of the whole table.
    for (size_t n = 0; n < built->objects.size(); ++n)
        EXPECT_FALSE(objects::parse(std::span(built->objects.data(), n), built->resource)) << n;
    // A streamed range past the resource node.
    EXPECT_FALSE(objects::parse(built->objects, std::span(built->resource.data(), 19)));
    Bytes forged;
    // The body has the right length and padding, but starts with 'x' where the layout test has
    // 0x01. The error must name the asset.
    forged.le32(0x4A424F48).le32(1).str("a").str("TextAsset").le32(2).u8('x').u8('y').padTo(4);
    std::string error;
    EXPECT_FALSE(objects::parse(forged.b, {}, &error));
    EXPECT_NE(error.find("'a'"), std::string::npos);
    Bytes huge;
    // The count claims over four billion entries and nothing follows it.
    huge.le32(0x4A424F48).le32(0xFFFFFFFF);
    EXPECT_FALSE(objects::parse(huge.b, {}));
}
