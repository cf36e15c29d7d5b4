#pragma once
// The byte buffer of the generated config tables: compact unsigned 32-bit
// ints (1-5 bytes, big-endian payload), bool bytes, little-endian floats and
// size-prefixed UTF-8 strings. A read past the end sets a sticky failure and
// gives 0 / "" instead of throwing; callers check ok() after a row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QmzCfg {

class ConfigBuffer {
public:
    ConfigBuffer() = default;
    explicit ConfigBuffer(std::vector<uint8_t> bytes);
    explicit ConfigBuffer(std::shared_ptr<const std::vector<uint8_t>> bytes);

    size_t ReaderIndex() const { return reader_; }
    size_t Remaining() const { return end_ - reader_; }
    // False (and failed) when the position lies past the end.
    bool SetReaderIndex(int64_t index);

    int32_t ReadInt();
    bool ReadBool();
    float ReadFloat();
    std::string ReadString();

    bool ok() const { return !failed_; }
    void clearFailure() { failed_ = false; }
    bool empty() const { return end_ == 0; }

private:
    uint32_t ReadCompactUint();
    bool need(size_t n);
    uint8_t at(size_t i) const { return (*bytes_)[i]; }

    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    size_t reader_ = 0;
    size_t end_ = 0;
    bool failed_ = false;
};

}  // namespace QmzCfg
