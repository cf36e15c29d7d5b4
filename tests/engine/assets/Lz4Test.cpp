/*
 * Checks an LZ4 block decoder and encoder in three ways: against hand-written blocks with known
 * results, by round trip, and against a slow decoder that applies the rules one byte at a time.
 * For the last, tests build or damage a block and hand it to expectSameAsReference, which runs
 * both decoders and compares verdict, length and bytes. Small helpers assemble sequences from a
 * token, literals, an offset and length extension bytes. Random inputs use fixed seeds, so a
 * failure can be repeated with the same build.
 */
#include "engine/text/Lz4.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using engine::lz4::decodeBlock;
using engine::lz4::encodeBlock;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes repeat(uint8_t b, size_t n) { return Bytes(n, b); }

struct Vector {
    const char* name;
    Bytes input;
    size_t outputSize;
    bool ok;
    Bytes expected;  // on success: the written prefix
};

}  // namespace

TEST(Lz4Decode, HandWrittenBlocks) {
    // The length is 15 + 255 + 255 + 3, which needs a token nibble of 15 and three extension
    // bytes. The varying content shows a literal copied from the wrong place.
    const Bytes lit528 = [] {
        Bytes b(528);
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 7);
        return b;
    }();
    // The token's high nibble counts literals and its low nibble is the match length minus 4. So
    // 0x14 means one literal and an 8-byte match, 9 bytes in all, which is why the same block
    // fails with room for 8. In the two-match case, "xy" grows to "xyxyxy", "z" follows, and
    // offset 3 then copies "xyzx".
    const std::vector<Vector> cases = {
        {"empty input succeeds at once", {}, 16, true, {}},
        {"end after literals", cat({{0x30}, text("abc")}), 3, true, text("abc")},
        {"15 + 255 + 255 + 3 literals", cat({{0xF0, 255, 255, 3}, lit528}), 528, true, lit528},
        {"offset 1 repeats the last byte", cat({{0x14}, text("a"), {0x01, 0x00}}), 9, true, repeat('a', 9)},
        {"match 15 + 0 is 19 bytes", cat({{0x1F}, text("a"), {0x01, 0x00, 0x00}}), 20, true, repeat('a', 20)},
        {"overlapping offset 2", cat({{0x22}, text("ab"), {0x02, 0x00}}), 8, true, text("abababab")},
        {"literals after a match, then end after match",
         cat({{0x20}, text("xy"), {0x02, 0x00}, {0x10}, text("z"), {0x03, 0x00}}), 16, true,
         text("xyxyxyzxyzx")},
        {"output need not be filled", cat({{0x20}, text("hi")}), 100, true, text("hi")},
        {"offset 0 fails", cat({{0x10}, text("a"), {0x00, 0x00}}), 16, false, {}},
        {"offset past the output written so far fails", cat({{0x10}, text("a"), {0x02, 0x00}}), 16, false, {}},
        {"offset cut after one byte fails", cat({{0x10}, text("a"), {0x01}}), 16, false, {}},
        {"literal extension missing fails", {0xF0}, 64, false, {}},
        {"literal extension ending on 255 fails", {0xF0, 255}, 400, false, {}},
        {"match extension missing fails", cat({{0x1F}, text("a"), {0x01, 0x00}}), 64, false, {}},
        {"literals past the input fail", cat({{0x50}, text("abc")}), 16, false, {}},
        {"literals past the output fail", cat({{0x40}, text("abcd")}), 3, false, {}},
        {"match past the output fails", cat({{0x14}, text("a"), {0x01, 0x00}}), 8, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes out(c.outputSize, 0xEE);
        // The odd start value exposes a decoder that reports success without setting the count.
        size_t written = 12345;
        EXPECT_EQ(decodeBlock(c.input, out, &written), c.ok);
        if (c.ok) {
            ASSERT_EQ(written, c.expected.size());
            EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(written)), c.expected);
        }
    }
}

TEST(Lz4Decode, RangesAreCheckedAgainstTheirArrays) {
    const Bytes in = cat({{0x30}, text("abc")});
    Bytes out(8);
    // The input has 4 bytes and the output 8. Refused in turn: a negative start, an input range
    // ending at 5, an output range ending at 9, a negative output length, and a length far beyond
    // the input.
    EXPECT_FALSE(decodeBlock(in, -1, 4, out, 0, 8));
    EXPECT_FALSE(decodeBlock(in, 1, 4, out, 0, 8));
    EXPECT_FALSE(decodeBlock(in, 0, 4, out, 6, 3));
    EXPECT_FALSE(decodeBlock(in, 0, 4, out, 0, -1));
    EXPECT_FALSE(decodeBlock(in, 0, INT64_MAX, out, 0, 8));
    // Both ranges end exactly at the end of their arrays, which must be accepted: three literals
    // fill bytes 5 to 7.
    EXPECT_TRUE(decodeBlock(in, 0, 4, out, 5, 3));
    EXPECT_EQ(std::string(out.begin() + 5, out.end()), "abc");
}

TEST(Lz4Decode, MatchMayNotReachBeforeTheBlocksOwnOutput) {
    // The destination already holds bytes before dstOffset; a match must not read them.
    Bytes out = text("PREFIX__________");
    // After the literal only one byte belongs to this block. Offset 3 from index 7 would reach
    // index 4, the "I" of the prefix, although that index lies inside the array.
    const Bytes in = cat({{0x10}, text("a"), {0x03, 0x00}});
    EXPECT_FALSE(decodeBlock(in, 0, static_cast<int64_t>(in.size()), out, 6, 10));
    // Offset 1 stays within the block's own output: one literal and four copies give five letters,
    // and the remaining five bytes must stay untouched.
    const Bytes ok = cat({{0x10}, text("a"), {0x01, 0x00}});
    EXPECT_TRUE(decodeBlock(ok, 0, static_cast<int64_t>(ok.size()), out, 6, 10));
    EXPECT_EQ(std::string(out.begin(), out.end()), "PREFIXaaaaa_____");
}

TEST(Lz4Encode, RoundTripsThroughOurDecoderInBothModes) {
    std::mt19937 rng(7);
    Bytes data;
    // About one round in three adds a run of 20 to 319 equal bytes, so the data far outgrows 50000
    // bytes and must shrink when packed.
    for (int i = 0; i < 50000; ++i) {
        // Mixed runs and noise so that both literals and long matches occur.
        if (rng() % 3 == 0)
            data.insert(data.end(), 20 + rng() % 300, static_cast<uint8_t>(rng()));
        else
            data.push_back(static_cast<uint8_t>(rng()));
    }
    for (bool hc : {false, true}) {
        SCOPED_TRACE(hc ? "hc" : "fast");
        const Bytes packed = encodeBlock(data, hc);
        ASSERT_FALSE(packed.empty());
        EXPECT_LT(packed.size(), data.size());
        Bytes out(data.size());
        size_t written = 0;
        ASSERT_TRUE(decodeBlock(packed, out, &written));
        EXPECT_EQ(written, data.size());
        EXPECT_EQ(out, data);
    }
    // Empty in, empty out agrees with the decoder, which accepts an empty block and writes
    // nothing.
    EXPECT_TRUE(encodeBlock({}).empty());
}

namespace {

// The format's rules, one byte at a time: what the fast copies must match.
bool referenceDecode(const Bytes& in, size_t outSize, Bytes& out, size_t& written) {
    // `written` is set only on success and `out` may be partly filled on failure, so callers may
    // use them only after a true result.
    out.assign(outSize, 0);
    size_t i = 0, o = 0;
    // Adds bytes up to and including the first one below 255; a zero still has to be present as
    // the terminator. A nibble of 15 followed by 255 and 3 gives 273. Running out of input first
    // is an error.
    auto extend = [&](size_t& len) {
        for (;;) {
            if (i == in.size()) return false;
            const uint8_t b = in[i++];
            len += b;
            if (b != 255) return true;
        }
    };
    while (i < in.size()) {
        const uint8_t token = in[i++];
        size_t lit = token >> 4;
        if (lit == 15 && !extend(lit)) return false;
        // Comparing with what remains, instead of adding to a position, cannot overflow: i and o
        // never pass their limits, so the subtractions stay at zero or above.
        if (lit > in.size() - i || lit > outSize - o) return false;
        for (size_t k = 0; k < lit; ++k) out[o++] = in[i++];
        // A block may end after literals, with no offset. One that ends right after a match leaves
        // through the loop condition instead.
        if (i == in.size()) break;
        if (in.size() - i < 2) return false;
        const size_t offset = in[i] | (size_t(in[i + 1]) << 8);
        i += 2;
        // An offset equal to `o` is still valid and reaches the first byte written.
        if (offset == 0 || offset > o) return false;
        size_t match = token & 15;
        if (match == 15 && !extend(match)) return false;
        // The minimum of 4 is added after the extension, because the test for 15 concerns the raw
        // nibble: 15 plus an extension of 0 becomes 19.
        match += 4;
        if (match > outSize - o) return false;
        // The copy must run forward one byte at a time, since an overlapping match reads bytes it
        // has just written. With offset 1 the last byte is repeated; a copy of the old contents as
        // a whole would read bytes not yet produced.
        for (size_t k = 0; k < match; ++k, ++o) out[o] = out[o - offset];
    }
    written = o;
    return true;
}

// Failed assertions here end only this helper, not the calling test, so the remaining cases still
// run.
void expectSameAsReference(const Bytes& in, size_t outSize, const std::string& what) {
    Bytes want;
    size_t wantWritten = 0;
    const bool wantOk = referenceDecode(in, outSize, want, wantWritten);
    Bytes got(outSize, 0xEE);
    size_t gotWritten = 0;
    ASSERT_EQ(decodeBlock(in, got, &gotWritten), wantOk) << what;
    // After a refusal the outputs are not compared, as the two decoders may have stopped at
    // different points.
    if (!wantOk) return;
    ASSERT_EQ(gotWritten, wantWritten) << what;
    // Only the written prefix counts: beyond it the buffers hold different fill values.
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + static_cast<long>(gotWritten), want.begin())) << what;
}

}  // namespace

// Every offset that overlaps a 16-byte copy, with matches short and long, at
// the very end of the output (exact byte copies) and with room past them
// (the 16- and 32-byte copies).
TEST(Lz4Decode, OverlappingMatchesNearAndAwayFromTheEndMatchTheRules) {
    for (size_t offset = 1; offset <= 40; ++offset)
        for (size_t match : {4u, 5u, 15u, 18u, 19u, 31u, 32u, 33u, 47u, 300u}) {
            // The literal count equals the offset, so the match starts at the very first output
            // byte, the furthest reach allowed. The k / 26 term shifts the second lap of the
            // alphabet, so it differs from the first.
            Bytes lit(offset);
            for (size_t k = 0; k < offset; ++k) lit[k] = static_cast<uint8_t>('a' + k % 26 + k / 26);
            // One sequence: `offset` literals, then the match; the token's
            // nibbles say 15 when the length needs extension bytes.
            Bytes in;
            // One extension byte is enough for the literals, as the offset stops at 40. A 300-byte
            // match leaves 281, written as 255 and 26.
            const size_t litExtra = offset >= 15 ? offset - 15 : 0, matchExtra = match - 4 >= 15 ? match - 4 - 15 : 0;
            in.push_back(static_cast<uint8_t>((std::min<size_t>(offset, 15) << 4) | std::min<size_t>(match - 4, 15)));
            if (offset >= 15) in.push_back(static_cast<uint8_t>(litExtra));
            in.insert(in.end(), lit.begin(), lit.end());
            in.push_back(static_cast<uint8_t>(offset));
            in.push_back(0);
            if (match - 4 >= 15) {
                for (size_t left = matchExtra; ; left -= 255) {
                    in.push_back(static_cast<uint8_t>(std::min<size_t>(left, 255)));
                    if (left < 255) break;
                }
            }
            // Slack is the free output after the match. It decides how near the end the copy runs,
            // and so which copy path can be used.
            for (size_t slack : {0u, 1u, 15u, 16u, 17u, 40u}) {
                const std::string what = "offset " + std::to_string(offset) + " match " + std::to_string(match) +
                                         " slack " + std::to_string(slack);
                expectSameAsReference(in, offset + match + slack, what);
            }
        }
}

// Blocks from the encoder and damaged copies of them decode (or fail) exactly
// as the byte-by-byte rules say, with output ranges cut at random places.
TEST(Lz4Decode, EncodedAndDamagedBlocksMatchTheRules) {
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        Bytes data;
        // The limit is drawn again on each pass, so sizes vary but never fall below 3000.
        while (data.size() < 3000 + rng() % 3000) {
            if (rng() % 2)
                data.insert(data.end(), 1 + rng() % 40, static_cast<uint8_t>('a' + rng() % 4));
            else
                data.push_back(static_cast<uint8_t>(rng()));
        }
        const Bytes packed = encodeBlock(data);
        ASSERT_FALSE(packed.empty());
        expectSameAsReference(packed, data.size(), "whole " + std::to_string(round));
        expectSameAsReference(packed, data.size() - 1 - rng() % 20, "short output " + std::to_string(round));
        // Cutting 1 to 8 bytes may leave a valid shorter block or a broken one; the reference
        // decides which is expected.
        expectSameAsReference(Bytes(packed.begin(), packed.end() - 1 - rng() % 8), data.size(), "cut input");
        for (int d = 0; d < 20; ++d) {
            Bytes damaged = packed;
            // The XOR value is 1 to 255, never 0, so the chosen byte really changes. The result
            // can still be a valid block.
            damaged[rng() % damaged.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
            expectSameAsReference(damaged, data.size() + rng() % 64, "damaged " + std::to_string(round));
        }
    }
}

namespace {

// A sequence's token and length extension bytes for `literals` literals and
// a `match`-byte match (0: none, the block's last sequence).
Bytes sequenceHead(size_t literals, size_t match) {
    // Without a match the low nibble is 0, the same as for a match of 4. The input must therefore
    // end after these literals, or the next bytes are read as an offset.
    const size_t m = match ? match - 4 : 0;
    // For 70 literals and an 8-byte match this gives 0xF4, then 55. The match's own extension
    // bytes are not added here, because they come after the offset.
    Bytes head{static_cast<uint8_t>((std::min<size_t>(literals, 15) << 4) | std::min<size_t>(m, 15))};
    if (literals >= 15) {
        for (size_t left = literals - 15;; left -= 255) {
            head.push_back(static_cast<uint8_t>(std::min<size_t>(left, 255)));
            if (left < 255) break;
        }
    }
    return head;
}

// Gives what follows the literals: the offset, low byte first, then the match extension. `match`
// must be at least 4, or the subtraction wraps. Offset 4 with match 400 gives 4, 0, 255, 126.
Bytes matchTail(size_t offset, size_t match) {
    Bytes tail{static_cast<uint8_t>(offset & 0xFF), static_cast<uint8_t>(offset >> 8)};
    if (match - 4 >= 15) {
        for (size_t left = match - 4 - 15;; left -= 255) {
            tail.push_back(static_cast<uint8_t>(std::min<size_t>(left, 255)));
            if (left < 255) break;
        }
    }
    return tail;
}

// Neighbouring bytes differ by 13 or 14, so a copy shifted by one shows up, and different seeds
// tell the runs apart.
Bytes distinct(size_t n, uint8_t seed) {
    Bytes b(n);
    for (size_t k = 0; k < n; ++k) b[k] = static_cast<uint8_t>(seed + k * 13 + k / 19);
    return b;
}

}  // namespace

// Far from both ends the decoder copies whole words without per-length checks:
// every offset and length class there, after short and after long literals,
// decodes as the rules say, and each broken length or offset still fails.
TEST(Lz4Decode, SequencesFarFromBothEndsMatchTheRules) {
    const Bytes lead = distinct(64, 1), mid = distinct(3, 90), trail = distinct(40, 160);
    for (size_t offset = 1; offset <= 40; ++offset)
        for (size_t match : {4u, 7u, 8u, 9u, 16u, 18u, 19u, 33u, 64u, 300u})
            for (bool shortLiterals : {true, false}) {
                // A long literal run, then the match under test behind 3 or 70 literals, then 40 literals.
                const Bytes lits = shortLiterals ? mid : distinct(70, 90);
                // At least 71 bytes are written before the tested match, more than the largest
                // offset of 40. The 40 trailing literals keep it away from the end of both input
                // and output.
                const Bytes in = cat({sequenceHead(lead.size(), 4), lead, matchTail(1, 4),
                                      sequenceHead(lits.size(), match), lits, matchTail(offset, match),
                                      sequenceHead(trail.size(), 0), trail});
                const size_t size = lead.size() + 4 + lits.size() + match + trail.size();
                const std::string what = "offset " + std::to_string(offset) + " match " + std::to_string(match) +
                                         (shortLiterals ? " after 3 literals" : " after 70 literals");
                for (size_t slack : {0u, 1u, 40u}) expectSameAsReference(in, size + slack, what);
            }

    const Bytes head = cat({sequenceHead(lead.size(), 4), lead, matchTail(1, 4)});
    // The shared head yields 68 bytes and three literals make 71, so offset 72 is one too far. A
    // 400-byte match cannot fit the 300-byte output, and 300 literals are announced where only 40
    // bytes follow.
    const struct {
        const char* name;
        Bytes tail;
    } broken[] = {
        {"offset 0", cat({sequenceHead(3, 8), mid, matchTail(0, 8), sequenceHead(40, 0), trail})},
        {"offset before the output", cat({sequenceHead(3, 8), mid, matchTail(72, 8), sequenceHead(40, 0), trail})},
        {"match past the output", cat({sequenceHead(3, 400), mid, matchTail(4, 400), sequenceHead(40, 0), trail})},
        {"literals past the input", cat({sequenceHead(300, 0), trail})},
        {"literals past the output", cat({sequenceHead(3, 8), mid, matchTail(4, 8), sequenceHead(40, 0), trail,
                                          sequenceHead(400, 0), distinct(400, 7)})},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.name);
        const Bytes in = cat({head, b.tail});
        Bytes out(300, 0);
        // The refusal is required outright; the comparison after it shows that the reference
        // refuses the block too.
        EXPECT_FALSE(decodeBlock(in, out));
        expectSameAsReference(in, 300, b.name);
    }
}
