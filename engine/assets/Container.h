#pragma once
// The bundle container: a big-endian file of compressed blocks holding named
// nodes (embedded files), read by the engine and, unchanged, by the clip cache.
//
//   "HALLPAK\0"  i32 format version  cstr  cstr  i64 total size
//   i32 block table size (packed)  i32 block table size (unpacked)  u32 flags
//   [padding to 16 from the container start when version >= 7 or flag 512]
//   block table: 16-byte hash ("crc1" + CRC-32 of the unpacked data, or unchecked), i32 block count, per block {i32 unpacked,
//     i32 packed, u16 flags}, i32 node count, per node {i64 offset, i64 size,
//     u32 flags, cstr path}
//   block data (padded to 16 when flag 512); with flag 128 the block table sits
//   at the end of the container and the data follows the header instead.
// Flags: bits 0-5 the block table's compression, 128 table at end, 512 padding.
// Compression kinds: 0 stored, 2 LZ4, 3 LZ4 high compression (same format).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::container {

inline constexpr char kSignature[8] = {'H', 'A', 'L', 'L', 'P', 'A', 'K', '\0'};
inline constexpr int32_t kFormatVersion = 7;
inline constexpr int32_t kAlignVersion = 7;
inline constexpr uint32_t kCompressionMask = 63;
inline constexpr uint32_t kTableAtEnd = 128;
inline constexpr uint32_t kPadded = 512;
inline constexpr int64_t kMaxBytes = 134217728;  // 128 MiB: file, block table and unpacked data
inline constexpr int32_t kMaxBlocks = 4096;
inline constexpr int32_t kMaxNodes = 4096;
inline constexpr size_t kMaxBlockSize = 128 * 1024;
inline constexpr size_t kHashSize = 16;

enum class Compression : uint16_t { Stored = 0, Lz4 = 2, Lz4Hc = 3 };

struct Node {
    std::string path;
    uint64_t offset = 0;  // in the unpacked data
    uint64_t size = 0;
    uint32_t flags = 0;
};

struct WriteOptions {
    Compression blocks = Compression::Lz4;
    Compression table = Compression::Lz4;
    int32_t version = kFormatVersion;
    bool tableAtEnd = false;
    bool padded = true;  // flag 512
    size_t blockSize = kMaxBlockSize;
};

// One node's bytes; nodes are laid out in order, each starting at a multiple of 16.
struct NodeData {
    std::string path;
    std::span<const uint8_t> bytes;
};

// Builds a container. Blocks that do not shrink are stored. Throws
// std::invalid_argument when the content breaks a limit (no nodes, empty data,
// more than 128 MiB, too many blocks).
std::vector<uint8_t> write(const std::vector<NodeData>& nodes, const WriteOptions& options = {});

// Large blocks for unpacked data: 2 MiB aligned and asked for huge pages, so
// that first touching a fresh 48 MB buffer costs a few faults, not thousands.
// The last block freed is kept (its pages given back lazily) for the next.
inline constexpr size_t kHugeBlockFrom = size_t(2) << 20;
void* allocateHuge(size_t bytes);  // throws std::bad_alloc
void freeHuge(void* p, size_t bytes);

// Leaves bytes uninitialised on resize: unpacked data is written over at once.
template <class T>
struct NoInitAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = NoInitAllocator<U>;
    };
    using std::allocator<T>::allocator;
    T* allocate(size_t n) {
        if (n >= kHugeBlockFrom / sizeof(T)) return static_cast<T*>(allocateHuge(n * sizeof(T)));
        return std::allocator<T>::allocate(n);
    }
    void deallocate(T* p, size_t n) {
        if (n >= kHugeBlockFrom / sizeof(T)) freeHuge(p, n * sizeof(T));
        else std::allocator<T>::deallocate(p, n);
    }
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using UnpackedBytes = std::vector<uint8_t, NoInitAllocator<uint8_t>>;

struct Unpacked {
    UnpackedBytes data;
    std::vector<Node> nodes;
    const Node* find(std::string_view path) const;
};

// Strict reader: the container starts at `offset` of `file`. Every bound is
// checked (sizes, counts, node ranges, blocks unpacking to exactly their size,
// the checksum when the hash field holds one);
// on failure answers none and sets `error` to a short reason.
std::optional<Unpacked> read(std::span<const uint8_t> file, size_t offset, std::string* error = nullptr);

// Where the checksum of large data is summed: `Auto` on the decoding thread
// block by block where the sum folds wide (crc::foldsWide), else on the
// helper thread behind the decoder. Tests pin `Helper` so that its path runs
// on any processor; the product leaves `Auto`.
enum class LargeChecksum { Auto, Helper };
void setLargeChecksum(LargeChecksum where);

// True when the 8-byte signature lies at `offset`.
bool signatureAt(std::span<const uint8_t> file, size_t offset);

}  // namespace engine::container
