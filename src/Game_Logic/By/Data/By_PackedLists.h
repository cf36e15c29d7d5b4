#pragma once
// Byte form of the fish data assets: a 4-byte kind tag, then each list in the
// record's field order as a type byte (1: int32, 2: byte, 3: float32), a
// uint32 count and the values, all little-endian. The reader checks every
// length against what is left, so a truncated or padded asset is refused.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace by_packed {

class Writer {
public:
    explicit Writer(std::string_view tag);
    void ints(const std::vector<int32_t>& list);
    void bytes(const std::vector<uint8_t>& list);
    void floats(const std::vector<float>& list);
    std::vector<uint8_t> take() { return std::move(out_); }

private:
    void head(uint8_t type, size_t count);
    void u32(uint32_t v);
    std::vector<uint8_t> out_;
};

class Reader {
public:
    Reader(std::span<const uint8_t> data, std::string_view tag);
    bool ints(std::vector<int32_t>& list);
    bool bytes(std::vector<uint8_t>& list);
    bool floats(std::vector<float>& list);
    // True when the tag matched, every list read and no byte is left over.
    bool done() const { return ok_ && pos_ == data_.size(); }

private:
    bool head(uint8_t type, size_t width, uint32_t& count);
    uint32_t u32At(size_t at) const;
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace by_packed
