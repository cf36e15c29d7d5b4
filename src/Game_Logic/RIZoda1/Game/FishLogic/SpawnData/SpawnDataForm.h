#pragma once
// The stored form of the spawn-data assets (our own), little-endian:
//   0  "RZSD"            magic
//   4  u8  1             form version
//   5  u8  n             number of lists, in the class's declared order
//   6  u16 0
//   8  per list: u32 element count, then the elements (int32, or float32 bits)
// Nothing may follow the last list. A bundle may also carry the asset as an
// ".asset.json" fixture {"type": kind, "base64": stored form}.
#include <bit>
#include <memory>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace rizoda1_spawn_form {

inline constexpr uint8_t kMagic[4] = {'R', 'Z', 'S', 'D'};
inline constexpr uint8_t kVersion = 1;

class Writer {
public:
    explicit Writer(uint8_t lists);
    void list(const std::vector<int32_t>& values);
    void list(const std::vector<float>& values);
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    void u32(uint32_t v);
    std::vector<uint8_t> bytes_;
};

class Reader {
public:
    // `error` is set when the head is not the stored form with `lists` lists.
    Reader(std::span<const uint8_t> bytes, uint8_t lists);
    bool list(std::vector<int32_t>& out);
    bool list(std::vector<float>& out);
    // True when every list was read and nothing is left over.
    bool done();
    const std::string& error() const { return error_; }

private:
    bool count(uint32_t& n);
    uint32_t u32();
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    std::string error_;
};

// The stored form of an asset made of int lists only, in the given order.
template <class A, size_t N>
std::vector<uint8_t> WriteIntLists(const A& asset, std::vector<int32_t> A::* const (&lists)[N]) {
    Writer w(static_cast<uint8_t>(N));
    for (auto l : lists) w.list(asset.*l);
    return w.take();
}

// Such an asset from its stored form; null with `error` set when malformed.
template <class A, size_t N>
std::shared_ptr<A> ReadIntLists(std::string name, std::span<const uint8_t> bytes,
                                std::vector<int32_t> A::* const (&lists)[N], std::string& error) {
    auto a = std::make_shared<A>(std::move(name));
    Reader r(bytes, static_cast<uint8_t>(N));
    for (auto l : lists) r.list((*a).*l);
    if (!r.done()) {
        error = r.error();
        return nullptr;
    }
    return a;
}

// The stored form out of a payload: the bytes themselves, or the base64 of a
// JSON fixture of that kind. Empty with `error` set otherwise.
std::vector<uint8_t> StoredBytes(std::span<const uint8_t> payload, std::string_view kind, std::string& error);
// The ".asset.json" fixture text for stored bytes of a kind.
std::string FixtureText(std::string_view kind, std::span<const uint8_t> stored);

// Registers the four spawn-data kinds with the asset decoders (once).
void RegisterKinds();

}  // namespace rizoda1_spawn_form
