/*
 * Lays out a list of assets as two byte nodes, reads them back, and predicts which clip names a
 * scan of the first node would find. build orders and checks the entries, then alternates lay and
 * scanClipNames: an unwanted hit inside an inline payload can mark that entry as streamed, after
 * which everything is laid out again, until the scan shows nothing but the videos' own strings.
 * clipNameOf is the one rule behind both the early checks and the scan, so a change to it moves
 * them together. parse goes the other way through In and must mirror the order in which lay writes
 * its fields.
 */
#include "engine/assets/ObjectTable.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

namespace engine::objects {

namespace {

constexpr uint8_t kInlineMark = 0x01;
constexpr const char* kVideoType = "VideoClip";

// The suffix must be given in lower case: tolower is applied to s alone, so ".MP4" as a suffix
// would match nothing.
bool endsWithNoCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

// Where char is signed, a byte above 127 turns negative and fails the lower bound; elsewhere it
// fails the upper one. Empty text passes, which lets the scan accept zero-length strings.
bool printable(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 32 && c <= 126; });
}

class Out {
public:
    std::vector<uint8_t> b;
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void u64(uint64_t v) {
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void align() {
        while (b.size() % 4) b.push_back(0);
    }
    void str(std::string_view s) {
        u32(static_cast<uint32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        align();
    }
    // The length counts the mark too: 4 bytes are written as length 5, the mark, the bytes and 3
    // zeros, and an empty payload as length 1. Hence build refuses a payload of UINT32_MAX bytes,
    // where the sum would wrap to 0.
    void inlinePayload(std::span<const uint8_t> bytes) {
        u32(static_cast<uint32_t>(bytes.size() + 1));
        b.push_back(kInlineMark);
        b.insert(b.end(), bytes.begin(), bytes.end());
        align();
    }
};

// Bounds-checked little-endian cursor. Once a read fails, bad stays set and later reads yield 0 or
// nothing, so parse can read several fields and test bad once.
class In {
public:
    In(std::span<const uint8_t> d) : d_(d) {}
    bool bad = false;
    size_t pos = 0;
    // Subtracting from the size, rather than adding n to pos, keeps a huge n from wrapping round.
    bool has(size_t n) const { return !bad && pos <= d_.size() && d_.size() - pos >= n; }
    uint64_t le(size_t n) {
        if (!has(n)) {
            bad = true;
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(d_[pos + i]) << (8 * i);
        pos += n;
        return v;
    }
    // Padding has to be present even at the end of the data: at pos 9 of a 10-byte span the next
    // multiple, 12, is out of reach and the cursor turns bad.
    void align() {
        const size_t next = (pos + 3) / 4 * 4;
        if (next > d_.size()) bad = true;
        else pos = next;
    }
    std::span<const uint8_t> take(size_t n) {
        if (!has(n)) {
            bad = true;
            return {};
        }
        auto s = d_.subspan(pos, n);
        pos += n;
        return s;
    }
    std::string str() {
        const uint64_t n = le(4);
        // With bad set first, take refuses, so an overlong length fails even when its bytes are
        // there.
        if (n > kMaxString) bad = true;
        auto s = take(static_cast<size_t>(n));
        align();
        return bad ? std::string() : std::string(s.begin(), s.end());
    }
    size_t size() const { return d_.size(); }

private:
    std::span<const uint8_t> d_;
};

double f64(uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
// memcpy takes the bit pattern without breaking the aliasing rules, and u64 then fixes the byte
// order: 1.0 is 0x3FF0000000000000 and is written as six zero bytes, F0, 3F.
uint64_t bitsOf(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

struct Layout {
    Built built;
    std::vector<std::pair<size_t, size_t>> payloadSpans;  // per entry (in written order): inline payload range
    std::set<size_t> allowedHits;                         // positions of the videos' own names
};

// streamed runs parallel to order. The positions in the result hold for this layout alone, since
// streaming one entry shifts whatever follows it.
Layout lay(const std::vector<const Entry*>& order, const std::vector<bool>& streamed) {
    Layout l;
    Out o;
    o.u32(kMagic);
    o.u32(static_cast<uint32_t>(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        const Entry& e = *order[i];
        const bool video = e.type == kVideoType;
        // The position noted is that of the length prefix, because that is what ScanHit reports,
        // so it must be taken before str appends.
        if (video) l.allowedHits.insert(o.b.size());
        o.str(e.name);
        o.str(e.type);
        if (video) {
            l.allowedHits.insert(o.b.size());
            o.str(e.sourcePath);
        }
        const size_t from = o.b.size();
        if (video || streamed[i]) {
            // Payloads start at multiples of 16 in the resource node: with 20 bytes there, 12
            // zeros are added and the next offset is 32. This has to come before the offset is
            // written, or the table would point at the padding.
            l.built.resource.resize((l.built.resource.size() + 15) / 16 * 16, 0);
            o.str(kResourceNode);
            o.u64(l.built.resource.size());
            o.u64(e.payload.size());
            l.built.resource.insert(l.built.resource.end(), e.payload.begin(), e.payload.end());
        } else {
            o.inlinePayload(e.payload);
        }
        // The video header written below stays out of the span, so a hit inside it belongs to no
        // entry and makes build fail.
        l.payloadSpans.emplace_back(from, o.b.size());
        if (video) {
            Out meta;
            meta.u64(bitsOf(e.length));
            meta.u64(bitsOf(e.frameRate));
            o.inlinePayload(meta.b);
        }
    }
    l.built.objects = std::move(o.b);
    return l;
}

}  // namespace

std::string clipNameOf(std::string_view text) {
    if (text.empty() || endsWithNoCase(text, ".resource") || endsWithNoCase(text, ".ress")) return {};
    if (endsWithNoCase(text, ".mp4")) {
        const size_t slash = text.find_last_of("/\\");
        std::string_view file = slash == std::string_view::npos ? text : text.substr(slash + 1);
        return std::string(file.substr(0, file.size() - 4));
    }
    const size_t at = text.find('@');
    if (at != std::string_view::npos && at > 0 && text.find_first_of("/\\") == std::string_view::npos)
        return std::string(text);
    return {};
}

// After a rejected string the scan moves on by a single byte, so it also probes inside numbers and
// payloads. An inline payload is never accepted as one string, because its mark is not printable;
// its bytes are therefore walked and may read as names by chance.
std::vector<ScanHit> scanClipNames(std::span<const uint8_t> objects) {
    std::vector<ScanHit> hits;
    const size_t end = objects.size();
    size_t p = 0;
    while (p < end) {
        // One aligned string at p, with the scanner's acceptance rules.
        bool ok = false;
        size_t next = p + 1;
        if (end - p >= 4) {
            const uint32_t n = static_cast<uint32_t>(objects[p]) | (static_cast<uint32_t>(objects[p + 1]) << 8) |
                               (static_cast<uint32_t>(objects[p + 2]) << 16) |
                               (static_cast<uint32_t>(objects[p + 3]) << 24);
            if (n <= kMaxString && end - p - 4 >= n) {
                size_t len = n;
                // One trailing zero is dropped from the text but still counts in n for the jump.
                if (len > 0 && objects[p + 4 + len - 1] == 0) --len;
                std::string_view text(reinterpret_cast<const char*>(objects.data() + p + 4), len);
                if (printable(text)) {
                    ok = true;
                    // With p = 8 and n = 5 the string ends at 17 and the next probe is at 20. From
                    // an unaligned p the rounding leads back to a multiple of 4. The result may
                    // lie past end, which just ends the loop.
                    next = (p + 4 + n + 3) / 4 * 4;
                    if (auto name = clipNameOf(text); !name.empty()) hits.push_back({p, std::move(name)});
                }
            }
        }
        p = ok ? next : p + 1;
    }
    return hits;
}

std::optional<Built> build(const std::vector<Entry>& entries, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Built> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (entries.size() > kMaxAssets) return fail("too many assets");
    std::vector<const Entry*> order;
    std::set<std::string> names;
    // Two passes put the videos last while keeping the given order within each group.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& e : entries)
            if ((e.type == kVideoType) == (pass == 1)) order.push_back(&e);
    for (const Entry* e : order) {
        if (e->name.empty() || e->name.size() > kMaxString || e->type.empty() || e->type.size() > kMaxString)
            return fail("bad name or type of asset '" + e->name + "'");
        if (!names.insert(e->name).second) return fail("asset '" + e->name + "' appears twice");
        if (!clipNameOf(e->type).empty()) return fail("type name '" + e->type + "' reads as a clip name");
        if (e->type == kVideoType) {
            if (!printable(e->name) || !printable(e->sourcePath) || e->sourcePath.size() > kMaxString)
                return fail("video '" + e->name + "' needs printable ASCII names");
            if (clipNameOf(e->sourcePath).empty()) return fail("video '" + e->name + "' needs a .mp4 source path");
            if (e->payload.size() < kMinVideoBytes || e->payload.size() > kMaxVideoBytes)
                return fail("video '" + e->name + "' is not between 16 bytes and 64 MiB");
        } else if (!clipNameOf(e->name).empty()) {
            return fail("asset name '" + e->name + "' reads as a clip name (\"@\" or \".mp4\")");
        } else if (e->payload.size() >= UINT32_MAX) {
            return fail("asset '" + e->name + "' is too large");
        }
    }

    // Payload bytes that happen to read as a clip name are moved to the
    // resource node, where the scanner does not look for names.
    std::vector<bool> streamed(order.size(), false);
    // Each round that goes on has marked at least one more entry, so n entries need at most n
    // rounds plus a final one without marks. The <= also gives an empty list its single layout.
    for (size_t round = 0; round <= order.size(); ++round) {
        Layout l = lay(order, streamed);
        bool moved = false;
        for (const auto& hit : scanClipNames(l.built.objects)) {
            if (l.allowedHits.count(hit.position)) continue;
            size_t owner = order.size();
            // A hit at a name, a type or a video header lies in no span and leaves owner at
            // order.size(). A name "a.mp4" with a trailing zero byte can get this far, because
            // clipNameOf sees the zero while the scan drops it.
            for (size_t i = 0; i < order.size(); ++i)
                if (hit.position >= l.payloadSpans[i].first && hit.position < l.payloadSpans[i].second) owner = i;
            if (owner == order.size() || streamed[owner] || order[owner]->type == kVideoType)
                return fail("asset table would show the clip name '" + hit.name + "' to the clip scanner");
            streamed[owner] = true;
            moved = true;
        }
        // Moved explicitly, because returning a member of a local would copy both nodes.
        if (!moved) return std::move(l.built);
    }
    return fail("asset table layout does not settle");
}

std::optional<std::vector<Entry>> parse(std::span<const uint8_t> objects, std::span<const uint8_t> resource,
                                        std::string* error, bool copy) {
    auto fail = [&](std::string why) -> std::optional<std::vector<Entry>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    In in(objects);
    if (in.le(4) != kMagic) return fail("asset table magic missing");
    const uint64_t count = in.le(4);
    if (in.bad || count > kMaxAssets) return fail("asset count out of range");
    std::vector<Entry> out;
    std::set<std::string> names;
    // Fills `dst`, or the entry's view when not copying.
    auto payload = [&](std::vector<uint8_t>& dst, Entry* viewOf) {
        auto keep = [&](std::span<const uint8_t> src) {
            if (viewOf && !copy) {
                viewOf->view = src;
                viewOf->viewed = true;
            } else {
                dst.assign(src.begin(), src.end());
            }
        };
        const uint64_t n = in.le(4);
        if (in.bad || n == 0) return false;
        // The clamp cannot let an oversized n through: the cursor is already past the start, so as
        // many bytes as the whole table are never left.
        auto bytes = in.take(static_cast<size_t>(std::min<uint64_t>(n, objects.size())));
        if (in.bad) return false;
        // The two forms cannot be confused, since an inline payload begins with the mark and the
        // node name with a letter.
        if (bytes.size() == std::strlen(kResourceNode) &&
            std::memcmp(bytes.data(), kResourceNode, bytes.size()) == 0) {
            in.align();
            const uint64_t off = in.le(8);
            const uint64_t size = in.le(8);
            // Testing off first keeps the subtraction from wrapping. With 100 bytes in the node,
            // offset 90 and size 20 are refused because 20 > 10.
            if (in.bad || off > resource.size() || size > resource.size() - off) return false;
            keep(resource.subspan(static_cast<size_t>(off), static_cast<size_t>(size)));
            return true;
        }
        if (bytes[0] != kInlineMark) return false;
        keep(bytes.subspan(1));
        in.align();
        return !in.bad;
    };
    for (uint64_t i = 0; i < count; ++i) {
        Entry e;
        e.name = in.str();
        e.type = in.str();
        if (in.bad || e.name.empty() || e.type.empty()) return fail("asset table cut short");
        const bool video = e.type == kVideoType;
        if (video) e.sourcePath = in.str();
        if (in.bad || !payload(e.payload, &e)) return fail("bad payload of asset '" + e.name + "'");
        if (video) {
            std::vector<uint8_t> meta;
            // No entry is passed here, so the header is copied into meta even when the caller
            // asked for views.
            if (!payload(meta, nullptr) || meta.size() != 16) return fail("bad video header of '" + e.name + "'");
            uint64_t a = 0, b = 0;
            for (int k = 0; k < 8; ++k) {
                a |= static_cast<uint64_t>(meta[k]) << (8 * k);
                b |= static_cast<uint64_t>(meta[8 + k]) << (8 * k);
            }
            e.length = f64(a);
            e.frameRate = f64(b);
        }
        if (!names.insert(e.name).second) return fail("asset '" + e.name + "' appears twice");
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace engine::objects
