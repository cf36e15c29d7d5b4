/*
 * Writes typed lists into one tagged byte buffer and reads them back. The Reader must ask for the
 * lists in the order they were written. Any mismatch clears ok_ for good, so callers can read
 * everything and test done() once.
 */
#include "Game_Logic/By/Data/By_PackedLists.h"

#include <bit>

namespace by_packed {

namespace {
constexpr uint8_t kInts = 1;
constexpr uint8_t kBytes = 2;
constexpr uint8_t kFloats = 3;
constexpr size_t kTagSize = 4;
}  // namespace

Writer::Writer(std::string_view tag) {
    // A longer tag is cut to four bytes and a shorter one padded with zeros; the Reader compares
    // by the same rule.
    for (size_t i = 0; i < kTagSize; ++i) out_.push_back(i < tag.size() ? static_cast<uint8_t>(tag[i]) : 0);
}

void Writer::u32(uint32_t v) {
    for (int s = 0; s < 32; s += 8) out_.push_back(static_cast<uint8_t>(v >> s));
}

void Writer::head(uint8_t type, size_t count) {
    out_.push_back(type);
    u32(static_cast<uint32_t>(count));
}

void Writer::ints(const std::vector<int32_t>& list) {
    head(kInts, list.size());
    for (int32_t v : list) u32(static_cast<uint32_t>(v));
}

void Writer::bytes(const std::vector<uint8_t>& list) {
    head(kBytes, list.size());
    out_.insert(out_.end(), list.begin(), list.end());
}

void Writer::floats(const std::vector<float>& list) {
    head(kFloats, list.size());
    for (float v : list) u32(std::bit_cast<uint32_t>(v));
}

Reader::Reader(std::span<const uint8_t> data, std::string_view tag) : data_(data) {
    if (data_.size() < kTagSize) {
        ok_ = false;
        return;
    }
    for (size_t i = 0; i < kTagSize; ++i)
        if (data_[i] != (i < tag.size() ? static_cast<uint8_t>(tag[i]) : 0)) ok_ = false;
    pos_ = kTagSize;
}

// Has no bounds check of its own; head() has to confirm the length first.
uint32_t Reader::u32At(size_t at) const {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[at + i]) << (8 * i);
    return v;
}

bool Reader::head(uint8_t type, size_t width, uint32_t& count) {
    // Five bytes are the type and the count. pos_ never passes the end, so the subtraction cannot
    // wrap.
    if (!ok_ || data_.size() - pos_ < 5 || data_[pos_] != type) return ok_ = false;
    count = u32At(pos_ + 1);
    pos_ += 5;
    // The product is taken in 64 bits: a count of 0x40000001 times 4 would wrap to 4 in 32 bits
    // and pass. Checking here also keeps a false count from reaching reserve().
    if (static_cast<uint64_t>(count) * width > data_.size() - pos_) return ok_ = false;
    return true;
}

bool Reader::ints(std::vector<int32_t>& list) {
    uint32_t count = 0;
    // Cleared before the header check, so a failed read leaves an empty list.
    list.clear();
    if (!head(kInts, 4, count)) return false;
    list.reserve(count);
    for (uint32_t n = 0; n < count; ++n, pos_ += 4) list.push_back(static_cast<int32_t>(u32At(pos_)));
    return true;
}

bool Reader::bytes(std::vector<uint8_t>& list) {
    uint32_t count = 0;
    list.clear();
    if (!head(kBytes, 1, count)) return false;
    const auto from = data_.begin() + static_cast<std::ptrdiff_t>(pos_);
    list.assign(from, from + static_cast<std::ptrdiff_t>(count));
    pos_ += count;
    return true;
}

bool Reader::floats(std::vector<float>& list) {
    uint32_t count = 0;
    list.clear();
    if (!head(kFloats, 4, count)) return false;
    list.reserve(count);
    for (uint32_t n = 0; n < count; ++n, pos_ += 4) list.push_back(std::bit_cast<float>(u32At(pos_)));
    return true;
}

}  // namespace by_packed
