#include "engine/assets/Container.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <utility>

#include <zlib.h>

#include "engine/core/Executor.h"
#include "engine/text/Crc32.h"
#include "engine/text/Lz4.h"

namespace engine::container {

namespace {

constexpr const char* kInfoVersion = "1.0";
// The block table's hash field holds "crc1" and the CRC-32 of the unpacked
// data (big-endian); other contents are not checked.
constexpr uint8_t kCrcTag[4] = {'c', 'r', 'c', '1'};

uint32_t crcOf(std::span<const uint8_t> data) { return crc::crc32(data); }
constexpr const char* kInfoRevision = "bundlepack";

class Writer {
public:
    std::vector<uint8_t> bytes;
    void u8(uint8_t v) { bytes.push_back(v); }
    void u16(uint16_t v) {
        u8(static_cast<uint8_t>(v >> 8));
        u8(static_cast<uint8_t>(v));
    }
    void u32(uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) u8(static_cast<uint8_t>(v >> s));
    }
    void u64(uint64_t v) {
        for (int s = 56; s >= 0; s -= 8) u8(static_cast<uint8_t>(v >> s));
    }
    void cstr(std::string_view s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        u8(0);
    }
    void raw(std::span<const uint8_t> b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
    void padTo16(size_t from) {
        while ((bytes.size() - from) % 16) u8(0);
    }
    void put32At(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
    void put64At(size_t at, uint64_t v) {
        for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (56 - 8 * i));
    }
};

// Bounds-checked big-endian cursor; any read past `end` sets `bad`.
class Reader {
public:
    Reader(std::span<const uint8_t> data, size_t pos) : d_(data), pos_(pos) {}
    bool bad = false;
    size_t pos() const { return pos_; }
    size_t remaining() const { return pos_ <= d_.size() ? d_.size() - pos_ : 0; }
    bool has(size_t n) const { return !bad && remaining() >= n; }
    uint64_t be(size_t n) {
        if (!has(n)) {
            bad = true;
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v = (v << 8) | d_[pos_ + i];
        pos_ += n;
        return v;
    }
    int32_t i32() { return static_cast<int32_t>(static_cast<uint32_t>(be(4))); }
    int64_t i64() { return static_cast<int64_t>(be(8)); }
    uint16_t u16() { return static_cast<uint16_t>(be(2)); }
    uint32_t u32() { return static_cast<uint32_t>(be(4)); }
    // Strict: the zero byte must be there.
    std::string cstr() {
        if (bad) return {};
        const void* z = pos_ < d_.size() ? std::memchr(d_.data() + pos_, 0, d_.size() - pos_) : nullptr;
        if (!z) {
            bad = true;
            return {};
        }
        const size_t n = static_cast<const uint8_t*>(z) - (d_.data() + pos_);
        std::string s(reinterpret_cast<const char*>(d_.data() + pos_), n);
        pos_ += n + 1;
        return s;
    }
    void skip(size_t n) {
        if (!has(n)) bad = true;
        else pos_ += n;
    }

private:
    std::span<const uint8_t> d_;
    size_t pos_;
};

struct Block {
    std::vector<uint8_t> packed;
    uint32_t unpackedSize;
    Compression kind;
};

Block packBlock(std::span<const uint8_t> chunk, Compression kind) {
    if (kind != Compression::Stored) {
        auto packed = lz4::encodeBlock(chunk, kind == Compression::Lz4Hc);
        if (!packed.empty() && packed.size() < chunk.size())
            return {std::move(packed), static_cast<uint32_t>(chunk.size()), kind};
    }
    return {std::vector<uint8_t>(chunk.begin(), chunk.end()), static_cast<uint32_t>(chunk.size()),
            Compression::Stored};
}

size_t roundUp16(size_t v) { return (v + 15) / 16 * 16; }

bool unpackBlock(std::span<const uint8_t> src, std::span<uint8_t> dst, uint32_t kind) {
    switch (kind) {
        case 0:
            if (src.size() != dst.size()) return false;
            std::memcpy(dst.data(), src.data(), src.size());
            return true;
        case 2:
        case 3: {
            size_t written = 0;
            return lz4::decodeBlock(src, dst, &written) && written == dst.size();
        }
        default:
            return false;
    }
}

// Large data only: a job on the engine's executor populates the output pages
// ahead of the decoder (the kernel zeroes fresh pages there) and, where the
// decoder does not sum them itself, sums the CRC of the bytes behind it. It
// touches only bytes the decoder has published as final, and claims them a
// step at a time: at the end the decoder takes every step not yet claimed and
// sums it itself, then joins the two sums, so a helper that a busy machine
// holds back costs at most its current step. When no worker has taken the
// job up by the end (or it would run on the decoding thread itself), the
// decoder drops it and sums everything on its own.
class BlockHelper {
public:
    static constexpr size_t kFrom = size_t(16) << 20;
    BlockHelper(uint8_t* data, size_t size, bool crc) {
        if (size < kFrom) return;
        shared_ = std::make_shared<Shared>(data, size, crc);
        const auto decoder = std::this_thread::get_id();
        const bool queued = Executor::shared().submit([job = shared_, decoder] {
            if (std::this_thread::get_id() == decoder) return;  // run inline: the decoder would wait on itself
            int waiting = kWaiting;
            if (!job->state.compare_exchange_strong(waiting, kWorking)) return;
            job->work();
            job->state.store(kFinished, std::memory_order_release);
            job->state.notify_all();
        });
        if (!queued) shared_.reset();
    }
    ~BlockHelper() {
        if (shared_ && !drop()) {
            decoded(kStop);
            awaitFinished();
        }
    }
    BlockHelper(const BlockHelper&) = delete;
    BlockHelper& operator=(const BlockHelper&) = delete;
    bool active() const { return shared_ != nullptr; }
    // The bytes before `n` are final. The helper is woken once per step of
    // bytes, not per block: each wake is a system call on both sides.
    void decoded(size_t n) {
        if (!shared_) return;
        const size_t before = shared_->done.exchange(n, std::memory_order_release);
        if (n != kStop && !shared_->crc) return;
        if (n == kStop || n == shared_->size || n / kWakeStep != before / kWakeStep) shared_->done.notify_one();
    }
    // Once every byte is decoded: the CRC of them all.
    uint32_t finish() {
        Shared& s = *shared_;
        uint32_t sum = 0;
        if (drop()) {
            if (s.crc) sum = crc::crc32(0, {s.data, s.size});
        } else if (!s.crc) {
            awaitFinished();
        } else {
            const size_t from = s.unclaimed.exchange(kTaken, std::memory_order_acq_rel);
            const uint32_t tail = crc::crc32(0, {s.data + from, s.size - from});
            awaitFinished();  // the helper's sum then covers the bytes before `from`
            sum = static_cast<uint32_t>(::crc32_combine(s.sum, tail, static_cast<z_off_t>(s.size - from)));
        }
        shared_.reset();
        return sum;
    }

private:
    static constexpr int kWaiting = 0, kWorking = 1, kFinished = 2, kDropped = 3;
    static constexpr size_t kStop = SIZE_MAX;
    static constexpr size_t kTaken = SIZE_MAX;
    static constexpr size_t kAhead = size_t(8) << 20;
    static constexpr size_t kWakeStep = size_t(2) << 20;
    static constexpr size_t kSumStep = size_t(1) << 20;
    struct Shared {
        Shared(uint8_t* d, size_t n, bool c) : data(d), size(n), crc(c) {}
        uint8_t* data;
        size_t size;
        bool crc;
        uint32_t sum = 0;  // the helper's, of the bytes it claimed
        std::atomic<int> state{kWaiting};
        std::atomic<size_t> done{0};
        std::atomic<size_t> unclaimed{0};  // where the bytes no one sums yet start; kTaken once the decoder has them
        void work() {
            size_t populated = 0, summed = 0;
            bool summing = crc;  // until the decoder takes the rest
            for (;;) {
                const size_t ready = done.load(std::memory_order_acquire);
                if (ready == kStop) return;
                populated = std::max(populated, ready);  // behind the decoder it would not help
                // Populating alone, it never waits for the decoder (nor has to be woken).
                if (populated < size && (!crc || populated < ready + kAhead)) {
                    const size_t n = std::min(size - populated, size_t(2) << 20);
                    // Without MADV_POPULATE_WRITE (older kernels) the decoder takes the faults.
                    populated = ::madvise(data + populated, n, MADV_POPULATE_WRITE) == 0 ? populated + n : size;
                } else if (summing && summed < ready) {
                    const size_t n = std::min(ready - summed, kSumStep);
                    size_t at = summed;
                    if (unclaimed.compare_exchange_strong(at, summed + n, std::memory_order_acq_rel)) {
                        sum = crc::crc32(sum, {data + summed, n});
                        summed += n;
                    } else {
                        summing = false;
                    }
                } else if (populated == size && (!summing || summed == size)) {
                    return;
                } else {
                    done.wait(ready, std::memory_order_acquire);
                }
            }
        }
    };
    // True when the job had not started: it never will.
    bool drop() {
        int waiting = kWaiting;
        return shared_->state.compare_exchange_strong(waiting, kDropped);
    }
    void awaitFinished() {
        for (int s = shared_->state.load(std::memory_order_acquire); s != kFinished;
             s = shared_->state.load(std::memory_order_acquire))
            shared_->state.wait(s);
    }
    std::shared_ptr<Shared> shared_;
};

std::atomic<LargeChecksum> largeChecksum{LargeChecksum::Auto};

}  // namespace

void setLargeChecksum(LargeChecksum where) { largeChecksum.store(where, std::memory_order_relaxed); }

std::vector<uint8_t> write(const std::vector<NodeData>& nodes, const WriteOptions& options) {
    if (nodes.empty()) throw std::invalid_argument("container without nodes");
    if (nodes.size() > static_cast<size_t>(kMaxNodes)) throw std::invalid_argument("too many nodes");
    if (options.blockSize == 0 || options.blockSize > kMaxBlockSize) throw std::invalid_argument("bad block size");

    // Unpacked data: the nodes one after another, each at a multiple of 16.
    std::vector<uint8_t> data;
    std::vector<Node> placed;
    for (const auto& n : nodes) {
        data.resize(roundUp16(data.size()), 0);
        placed.push_back({n.path, data.size(), n.bytes.size(), 0});
        data.insert(data.end(), n.bytes.begin(), n.bytes.end());
        if (data.size() > static_cast<size_t>(kMaxBytes)) throw std::invalid_argument("content over 128 MiB");
    }
    if (data.empty()) throw std::invalid_argument("container without data");

    std::vector<Block> blocks;
    for (size_t at = 0; at < data.size(); at += options.blockSize) {
        const size_t n = std::min(options.blockSize, data.size() - at);
        blocks.push_back(packBlock({data.data() + at, n}, options.blocks));
    }
    if (blocks.size() > static_cast<size_t>(kMaxBlocks)) throw std::invalid_argument("too many blocks");

    Writer table;
    table.raw(kCrcTag);
    table.u32(crcOf(data));
    for (size_t i = 8; i < kHashSize; ++i) table.u8(0);
    table.u32(static_cast<uint32_t>(blocks.size()));
    for (const auto& b : blocks) {
        table.u32(b.unpackedSize);
        table.u32(static_cast<uint32_t>(b.packed.size()));
        table.u16(static_cast<uint16_t>(b.kind));
    }
    table.u32(static_cast<uint32_t>(placed.size()));
    for (const auto& n : placed) {
        table.u64(n.offset);
        table.u64(n.size);
        table.u32(n.flags);
        table.cstr(n.path);
    }
    const Block packedTable = packBlock(table.bytes, options.table);

    uint32_t flags = static_cast<uint32_t>(packedTable.kind) & kCompressionMask;
    if (options.tableAtEnd) flags |= kTableAtEnd;
    if (options.padded) flags |= kPadded;

    Writer out;
    out.raw({reinterpret_cast<const uint8_t*>(kSignature), sizeof kSignature});
    out.u32(static_cast<uint32_t>(options.version));
    out.cstr(kInfoVersion);
    out.cstr(kInfoRevision);
    const size_t totalAt = out.bytes.size();
    out.u64(0);
    out.u32(static_cast<uint32_t>(packedTable.packed.size()));
    out.u32(packedTable.unpackedSize);
    out.u32(flags);
    if (options.version >= kAlignVersion || options.padded) out.padTo16(0);

    auto writeData = [&] {
        if (options.padded) out.padTo16(0);
        for (const auto& b : blocks) out.raw(b.packed);
    };
    if (options.tableAtEnd) {
        writeData();
        out.raw(packedTable.packed);
    } else {
        out.raw(packedTable.packed);
        writeData();
    }
    out.put64At(totalAt, out.bytes.size());
    return std::move(out.bytes);
}

const Node* Unpacked::find(std::string_view path) const {
    for (const auto& n : nodes)
        if (n.path == path) return &n;
    return nullptr;
}

bool signatureAt(std::span<const uint8_t> file, size_t offset) {
    return offset <= file.size() && file.size() - offset >= sizeof kSignature &&
           std::memcmp(file.data() + offset, kSignature, sizeof kSignature) == 0;
}

std::optional<Unpacked> read(std::span<const uint8_t> file, size_t offset, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<Unpacked> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!signatureAt(file, offset)) return fail("container signature missing");
    if (file.size() - offset > static_cast<size_t>(kMaxBytes)) return fail("container over 128 MiB");
    const size_t start = offset;
    Reader r(file, start + sizeof kSignature);
    const int32_t version = r.i32();
    r.cstr();
    r.cstr();
    const int64_t total = r.i64();
    const int32_t tablePacked = r.i32();
    const int32_t tableUnpacked = r.i32();
    const uint32_t flags = r.u32();
    if (r.bad) return fail("header cut short");
    if (version < 0) return fail("negative format version");
    if (tablePacked < 1 || tablePacked > kMaxBytes || tableUnpacked < 1 || tableUnpacked > kMaxBytes)
        return fail("block table size out of range");

    // A stored block unpacks to its own size and an LZ4 one to at most 255 bytes
    // per packed byte: a larger claim is refused before anything is allocated.
    auto unpackable = [](int64_t packed, int64_t unpacked, uint32_t kind) {
        if (kind == 0) return unpacked == packed;
        return (kind == 2 || kind == 3) && unpacked <= packed * 255;
    };
    if (!unpackable(tablePacked, tableUnpacked, flags & kCompressionMask))
        return fail("block table larger than its packed size allows");

    size_t headerEnd = r.pos();
    if (version >= kAlignVersion || (flags & kPadded)) headerEnd = start + roundUp16(headerEnd - start);
    const size_t available = file.size() - start;

    size_t tablePos = headerEnd;
    if (flags & kTableAtEnd) {
        const size_t t = total >= 1 && static_cast<uint64_t>(total) <= available ? static_cast<size_t>(total)
                                                                                   : available;
        if (t < static_cast<size_t>(tablePacked)) return fail("block table before the container start");
        tablePos = start + t - static_cast<size_t>(tablePacked);
    }
    if (tablePos > file.size() || file.size() - tablePos < static_cast<size_t>(tablePacked))
        return fail("block table past the end");

    std::vector<uint8_t> table(static_cast<size_t>(tableUnpacked));
    if (!unpackBlock(file.subspan(tablePos, static_cast<size_t>(tablePacked)), table, flags & kCompressionMask))
        return fail("block table does not unpack");

    Reader t(table, 0);
    if (!t.has(kHashSize + 4)) return fail("block table too short");
    const bool hasCrc = std::memcmp(table.data(), kCrcTag, sizeof kCrcTag) == 0;
    t.skip(sizeof kCrcTag);
    const uint32_t crc = t.u32();
    t.skip(kHashSize - 8);
    const int32_t blockCount = t.i32();
    if (blockCount < 1 || blockCount > kMaxBlocks) return fail("block count out of range");
    struct Entry {
        uint32_t unpacked, packed, kind;
    };
    std::vector<Entry> entries;
    int64_t unpackedSum = 0, packedSum = 0;
    for (int32_t i = 0; i < blockCount; ++i) {
        const int32_t u = t.i32();
        const int32_t c = t.i32();
        const uint16_t f = t.u16();
        if (t.bad) return fail("block table cut short");
        if (u < 1 || c < 1) return fail("block size out of range");
        if (!unpackable(c, u, f & kCompressionMask)) return fail("block larger than its packed size allows");
        unpackedSum += u;  // at most 4096 * 2^31: no overflow in 64 bits
        packedSum += c;
        if (unpackedSum > kMaxBytes) return fail("unpacked data over 128 MiB");
        entries.push_back({static_cast<uint32_t>(u), static_cast<uint32_t>(c), f & kCompressionMask});
    }
    if (packedSum > static_cast<int64_t>(file.size())) return fail("blocks past the end");

    const int32_t nodeCount = t.i32();
    if (t.bad || nodeCount < 0 || nodeCount > kMaxNodes) return fail("node count out of range");
    Unpacked out;
    for (int32_t i = 0; i < nodeCount; ++i) {
        const int64_t off = t.i64();
        const int64_t size = t.i64();
        const uint32_t nflags = t.u32();
        std::string path = t.cstr();
        if (t.bad) return fail("node table past the end");
        if (off < 0 || size < 0 || off > unpackedSum || size > unpackedSum - off) return fail("node past the data");
        out.nodes.push_back({std::move(path), static_cast<uint64_t>(off), static_cast<uint64_t>(size), nflags});
    }

    size_t dataPos = (flags & kTableAtEnd) ? headerEnd : tablePos + static_cast<size_t>(tablePacked);
    if (flags & kPadded) dataPos = start + roundUp16(dataPos - start);
    out.data.resize(static_cast<size_t>(unpackedSum));
    // Where the checksum folds wide, each block is summed as soon as it is
    // unpacked, while it is still in this core's cache: a second thread
    // reading the data behind the decoder slowed the decoder more than the
    // sum costs here.
    const bool sumHere =
        hasCrc && crc::foldsWide() && largeChecksum.load(std::memory_order_relaxed) == LargeChecksum::Auto;
    BlockHelper helper(out.data.data(), out.data.size(), hasCrc && !sumHere);
    size_t written = 0;
    uLong running = crc32(0L, Z_NULL, 0);
    for (const auto& e : entries) {
        if (dataPos > file.size() || file.size() - dataPos < e.packed) return fail("block past the end");
        std::span<uint8_t> dst(out.data.data() + written, e.unpacked);
        if (!unpackBlock(file.subspan(dataPos, e.packed), dst, e.kind)) return fail("block does not unpack");
        if (sumHere || (hasCrc && !helper.active()))
            running = crc::crc32(static_cast<uint32_t>(running), dst);  // while still in cache
        dataPos += e.packed;
        written += e.unpacked;
        helper.decoded(written);
    }
    if (helper.active()) {
        const uint32_t summed = helper.finish();
        if (!sumHere) running = summed;
    }
    if (hasCrc && static_cast<uint32_t>(running) != crc) return fail("data does not match its checksum");
    return out;
}

namespace {
constexpr size_t kHugePage = size_t(2) << 20;
size_t hugeLength(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

// The last large block freed, kept mapped for the next one: fresh pages cost
// the kernel a zeroing fault each (a quarter or more of a large bundle's open), while a
// kept block's pages are already there. It is handed over as free
// (MADV_FREE), so under memory pressure the kernel takes its pages back and
// the next user sees fresh ones, which is as good: unpacked data is written
// over at once.
struct KeptBlock {
    std::mutex lock;
    void* block = nullptr;
    size_t length = 0;
};
KeptBlock& keptBlock() {
    static auto* kept = new KeptBlock;  // never destroyed: blocks may be freed during exit
    return *kept;
}

// A kept block serves a request of at least half its length, trimmed to it.
void* takeKept(size_t length) {
    KeptBlock& k = keptBlock();
    std::lock_guard hold(k.lock);
    if (!k.block || k.length < length || k.length / 2 > length) return nullptr;
    void* p = k.block;
    if (k.length > length) ::munmap(static_cast<uint8_t*>(p) + length, k.length - length);
    k.block = nullptr;
    k.length = 0;
    return p;
}
}  // namespace

void* allocateHuge(size_t bytes) {
    const size_t length = hugeLength(bytes);
    if (void* kept = takeKept(length)) return kept;
    void* raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto base = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (base + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > base) ::munmap(raw, aligned - base);
    if (const uintptr_t tail = base + length + kHugePage - (aligned + length))
        ::munmap(reinterpret_cast<void*>(aligned + length), tail);
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);  // a hint; small pages work too
    return reinterpret_cast<void*>(aligned);
}

void freeHuge(void* p, size_t bytes) {
    const size_t length = hugeLength(bytes);
    // Without MADV_FREE (older kernels) the block goes back at once.
    if (::madvise(p, length, MADV_FREE) != 0) {
        ::munmap(p, length);
        return;
    }
    void* older = nullptr;
    size_t olderLength = 0;
    {
        KeptBlock& k = keptBlock();
        std::lock_guard hold(k.lock);
        older = std::exchange(k.block, p);
        olderLength = std::exchange(k.length, length);
    }
    if (older) ::munmap(older, olderLength);
}

}  // namespace engine::container
