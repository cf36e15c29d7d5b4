/*
 * Writes and reads the binary form shared by the spawn-data assets, and hooks their decoders into
 * the asset system. A decoder first turns the payload into stored bytes, unwrapping a JSON fixture
 * if there is one, then passes them to the asset's FromBytes, which pulls the lists through a
 * Reader. The Reader keeps its first error, so callers may read all lists and check once at the
 * end with done().
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"

#include <cstring>
#include <mutex>

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishLineUpData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishRandSwatchData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishScriptData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishTollGateData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackData.h"
#include "engine/assets/AssetKinds.h"
#include "engine/text/Codec.h"
#include "engine/text/Json.h"

namespace rizoda1_spawn_form {

// Writes the 8-byte head. The caller must then write exactly this many lists, as nothing here
// counts them.
Writer::Writer(uint8_t lists) {
    bytes_.assign(std::begin(kMagic), std::end(kMagic));
    bytes_.push_back(kVersion);
    bytes_.push_back(lists);
    bytes_.push_back(0);
    bytes_.push_back(0);
}

// Lowest byte first whatever the host's byte order: 0x01020304 is written as 04 03 02 01.
void Writer::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Writer::list(const std::vector<int32_t>& values) {
    u32(static_cast<uint32_t>(values.size()));
    for (int32_t v : values) u32(static_cast<uint32_t>(v));
}

void Writer::list(const std::vector<float>& values) {
    u32(static_cast<uint32_t>(values.size()));
    // Stores the exact bits, so no rounding occurs; 1.0f goes out as 0x3F800000.
    for (float v : values) u32(std::bit_cast<uint32_t>(v));
}

Reader::Reader(std::span<const uint8_t> bytes, uint8_t lists) : bytes_(bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 4) != 0)
        error_ = "not the spawn-data form";
    else if (bytes[4] != kVersion)
        error_ = "spawn-data form version " + std::to_string(bytes[4]) + " is not known";
    else if (bytes[5] != lists)
        error_ = "spawn-data form holds " + std::to_string(bytes[5]) + " lists, not " + std::to_string(lists);
    // May lie beyond the end of a short input. That is harmless only because the error set above
    // stops every read before the position is used.
    pos_ = 8;
}

// Does no bounds check; count() must have confirmed that the bytes are there.
uint32_t Reader::u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return v;
}

bool Reader::count(uint32_t& n) {
    // Must come first: with a short head the subtraction below would wrap around to a huge size.
    if (!error_.empty()) return false;
    if (bytes_.size() - pos_ < 4) {
        error_ = "spawn-data form ends inside a list head";
        return false;
    }
    n = u32();
    // Dividing the remainder avoids the overflow that n * 4 could cause, and also limits the later
    // reserve to what the input can hold. With 10 bytes left, 2 elements pass and 3 fail.
    if (n > (bytes_.size() - pos_) / 4) {
        error_ = "spawn-data list of " + std::to_string(n) + " elements runs past the end";
        return false;
    }
    return true;
}

bool Reader::list(std::vector<int32_t>& out) {
    uint32_t n = 0;
    if (!count(n)) return false;
    // Reached only after the count is accepted, so a failed read leaves the target as it was.
    out.clear();
    out.reserve(n);
    for (uint32_t i = 0; i < n; ++i) out.push_back(static_cast<int32_t>(u32()));
    return true;
}

bool Reader::list(std::vector<float>& out) {
    uint32_t n = 0;
    if (!count(n)) return false;
    out.clear();
    out.reserve(n);
    for (uint32_t i = 0; i < n; ++i) out.push_back(std::bit_cast<float>(u32()));
    return true;
}

// Leftover bytes count as an error too, which catches a caller that reads fewer lists than were
// stored.
bool Reader::done() {
    if (!error_.empty()) return false;
    if (pos_ != bytes_.size()) {
        error_ = std::to_string(bytes_.size() - pos_) + " bytes after the last spawn-data list";
        return false;
    }
    return true;
}

std::vector<uint8_t> StoredBytes(std::span<const uint8_t> payload, std::string_view kind, std::string& error) {
    // The binary form starts with 'R', so a leading '{' is enough to recognise a fixture. An empty
    // payload passes through without an error here and is refused later by the Reader.
    if (payload.empty() || payload[0] != '{') return {payload.begin(), payload.end()};
    auto parsed = engine::parseJson(std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
    if (!parsed || !parsed->is_object()) {
        error = parsed ? "spawn-data fixture is not an object" : parsed.error();
        return {};
    }
    const auto& j = *parsed;
    // The kind is compared so that a fixture of another asset class with the same list count is
    // not decoded as this one.
    if (!j.contains("type") || !j["type"].is_string() || j["type"].get<std::string>() != kind) {
        error = "spawn-data fixture is not of kind " + std::string(kind);
        return {};
    }
    if (!j.contains("base64") || !j["base64"].is_string()) {
        error = "spawn-data fixture without \"base64\"";
        return {};
    }
    auto bytes = engine::base64Decode(j["base64"].get<std::string>());
    if (!bytes) {
        error = "spawn-data fixture: " + bytes.error();
        return {};
    }
    return std::move(bytes.value());
}

std::string FixtureText(std::string_view kind, std::span<const uint8_t> stored) {
    engine::Json j = engine::Json::object();
    j["type"] = std::string(kind);
    j["base64"] = engine::base64Encode(stored);
    return j.dump(2) + "\n";
}

namespace {

template <class T>
void registerOne() {
    engine::assets::registerKind(
        T::kKind, [](const std::string& name, std::span<const uint8_t> payload, const engine::assets::DecodeContext&,
                     std::string& error) -> engine::AssetPtr {
            auto stored = StoredBytes(payload, T::kKind, error);
            // Failure is told by the error text, not by an empty result, so the text must be empty
            // on entry.
            if (!error.empty()) return nullptr;
            return T::FromBytes(name, stored, error);
        });
}

}  // namespace

// The once flag makes repeated or concurrent calls register each kind a single time.
void RegisterKinds() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerOne<RiZoda1_FishScriptData>();
        registerOne<RiZoda1_FishRandSwatchData>();
        registerOne<RiZoda1_FishLineUpData>();
        registerOne<RiZoda1_FishTollGateData>();
        registerOne<RiZoda1_FishTrackData>();
    });
}

}  // namespace rizoda1_spawn_form
