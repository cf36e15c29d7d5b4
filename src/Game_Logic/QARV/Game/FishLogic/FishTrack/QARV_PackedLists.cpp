/*
 * Writes and reads tagged byte streams of counted lists. The reader moves one position forward
 * through the data, and a single failure flag sticks: once it is set, later lists come back empty
 * and done() is false. Lists must be read in the order they were written, since a type byte that
 * differs from the expected one is a failure.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_PackedLists.h"

namespace qarv_packed {

namespace {
constexpr uint8_t kInts = 1;
constexpr uint8_t kBytes = 2;
constexpr size_t kTagSize = 4;
}  // namespace

Writer::Writer(std::string_view tag) {
    // A shorter tag is padded with zeros and a longer one cut at four bytes; the reader compares
    // in the same way.
    for (size_t i = 0; i < kTagSize; ++i) out_.push_back(i < tag.size() ? static_cast<uint8_t>(tag[i]) : 0);
}

void Writer::u32(uint32_t v) {
    for (int s = 0; s < 32; s += 8) out_.push_back(static_cast<uint8_t>(v >> s));
}

void Writer::ints(const std::vector<int32_t>& list) {
    out_.push_back(kInts);
    u32(static_cast<uint32_t>(list.size()));
    for (int32_t v : list) u32(static_cast<uint32_t>(v));
}

void Writer::bytes(const std::vector<uint8_t>& list) {
    out_.push_back(kBytes);
    u32(static_cast<uint32_t>(list.size()));
    out_.insert(out_.end(), list.begin(), list.end());
}

Reader::Reader(std::span<const uint8_t> data, std::string_view tag) : data_(data) {
    if (data_.size() < kTagSize) {
        ok_ = false;
        return;
    }
    for (size_t i = 0; i < kTagSize; ++i) {
        const uint8_t want = i < tag.size() ? static_cast<uint8_t>(tag[i]) : 0;
        if (data_[i] != want) ok_ = false;
    }
    pos_ = kTagSize;
}

bool Reader::head(uint8_t type, size_t width, uint32_t& count) {
    // Five bytes are the type and the count.
    if (!ok_ || data_.size() - pos_ < 5 || data_[pos_] != type) return ok_ = false;
    count = 0;
    for (int i = 0; i < 4; ++i) count |= static_cast<uint32_t>(data_[pos_ + 1 + static_cast<size_t>(i)]) << (8 * i);
    pos_ += 5;
    // The product is formed in 64 bits, so a count of 0x40000000 with width 4 cannot wrap to 0.
    // Testing it here also keeps a false count from reaching reserve.
    if (static_cast<uint64_t>(count) * width > data_.size() - pos_) return ok_ = false;
    return true;
}

bool Reader::ints(std::vector<int32_t>& list) {
    uint32_t count = 0;
    list.clear();
    if (!head(kInts, 4, count)) return false;
    list.reserve(count);
    for (uint32_t n = 0; n < count; ++n, pos_ += 4) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + static_cast<size_t>(i)]) << (8 * i);
        list.push_back(static_cast<int32_t>(v));
    }
    return true;
}

bool Reader::bytes(std::vector<uint8_t>& list) {
    uint32_t count = 0;
    list.clear();
    if (!head(kBytes, 1, count)) return false;
    list.assign(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                data_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
    pos_ += count;
    return true;
}

}  // namespace qarv_packed
