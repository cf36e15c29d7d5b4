#pragma once
// Byte form of the spawning data assets: a 4-byte kind tag, then each list in
// the record's field order as a type byte (1: int32, 2: byte), a uint32 count
// and the values, all little-endian. The reader checks every length against
// what is left, so a truncated or padded asset is refused whole.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qarv_packed {

class Writer {
public:
    explicit Writer(std::string_view tag);
    void ints(const std::vector<int32_t>& list);
    void bytes(const std::vector<uint8_t>& list);
    std::vector<uint8_t> take() { return std::move(out_); }

private:
    void u32(uint32_t v);
    std::vector<uint8_t> out_;
};

class Reader {
public:
    Reader(std::span<const uint8_t> data, std::string_view tag);
    bool ints(std::vector<int32_t>& list);
    bool bytes(std::vector<uint8_t>& list);
    // True when the tag matched, every list read and no byte is left over.
    bool done() const { return ok_ && pos_ == data_.size(); }
    bool ok() const { return ok_; }

private:
    bool head(uint8_t type, size_t width, uint32_t& count);
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace qarv_packed
