/*
 * Decodes config values from a shared, read-only byte array through one read position that moves
 * forward as values are taken. Reads check the remaining bytes through need() before they touch
 * the array. Once a check fails, later reads give zero, false or an empty string until
 * clearFailure() is called, so a caller can decode a whole row and test ok() once at the end.
 */
#include "Game_Logic/QARV/Global/Config/ConfigBuffer.h"

#include <bit>

namespace QmzCfg {

ConfigBuffer::ConfigBuffer(std::vector<uint8_t> bytes)
    : ConfigBuffer(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))) {}

ConfigBuffer::ConfigBuffer(std::shared_ptr<const std::vector<uint8_t>> bytes) : bytes_(std::move(bytes)) {
    end_ = bytes_ ? bytes_->size() : 0;
}

// An index equal to the end is accepted, though the next read there fails. Moving the position
// does not clear an earlier failure.
bool ConfigBuffer::SetReaderIndex(int64_t index) {
    if (index < 0 || static_cast<uint64_t>(index) > end_) {
        failed_ = true;
        return false;
    }
    reader_ = static_cast<size_t>(index);
    return true;
}

bool ConfigBuffer::need(size_t n) {
    if (failed_ || Remaining() < n) {
        failed_ = true;
        return false;
    }
    return true;
}

// The high bits of the first byte tell how many bytes follow, and its remaining bits are the top
// of the value. For example, 0x81 0x2C has one extra byte and gives (1 << 8) | 0x2C = 300.
uint32_t ConfigBuffer::ReadCompactUint() {
    if (!need(1)) return 0;
    const uint32_t h = at(reader_);
    size_t extra = h < 0x80 ? 0 : h < 0xC0 ? 1 : h < 0xE0 ? 2 : h < 0xF0 ? 3 : 4;
    if (!need(1 + extra)) return 0;
    uint32_t v = 0;
    switch (extra) {
        case 0: v = h; break;
        case 1: v = ((h & 0x3F) << 8) | at(reader_ + 1); break;
        case 2: v = ((h & 0x1F) << 16) | (uint32_t(at(reader_ + 1)) << 8) | at(reader_ + 2); break;
        case 3:
            v = ((h & 0x0F) << 24) | (uint32_t(at(reader_ + 1)) << 16) | (uint32_t(at(reader_ + 2)) << 8) |
                at(reader_ + 3);
            break;
        default:
            v = (uint32_t(at(reader_ + 1)) << 24) | (uint32_t(at(reader_ + 2)) << 16) |
                (uint32_t(at(reader_ + 3)) << 8) | at(reader_ + 4);
    }
    reader_ += 1 + extra;
    return v;
}

// Negative numbers need the five-byte form: 0xF0 followed by four 0xFF bytes gives -1.
int32_t ConfigBuffer::ReadInt() { return static_cast<int32_t>(ReadCompactUint()); }

bool ConfigBuffer::ReadBool() {
    if (!need(1)) return false;
    return at(reader_++) != 0;
}

float ConfigBuffer::ReadFloat() {
    if (!need(4)) return 0.0f;
    uint32_t bits = uint32_t(at(reader_)) | (uint32_t(at(reader_ + 1)) << 8) | (uint32_t(at(reader_ + 2)) << 16) |
                    (uint32_t(at(reader_ + 3)) << 24);
    reader_ += 4;
    return std::bit_cast<float>(bits);
}

std::string ConfigBuffer::ReadString() {
    // The size counts bytes, not characters; zero or less gives an empty string without a failure.
    const int32_t n = ReadInt();
    if (n <= 0 || !need(static_cast<size_t>(n))) return {};
    std::string s(reinterpret_cast<const char*>(bytes_->data() + reader_), static_cast<size_t>(n));
    reader_ += static_cast<size_t>(n);
    return s;
}

}  // namespace QmzCfg
