#pragma once
// Byte layouts the peers speak, written from the wire descriptions so that they
// stay independent of the client's own encoders.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localop {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(std::string_view text);
std::string textOf(const Bytes& bytes);
void putBe16(Bytes& out, uint16_t v);
void putBe32(Bytes& out, uint32_t v);
void putLe32(Bytes& out, uint32_t v);
uint16_t be16(const uint8_t* p);
uint32_t be32(const uint8_t* p);
uint32_t le32(const uint8_t* p);
Bytes concat(std::initializer_list<Bytes> parts);

// Socket frame: [3][1 plain / 0 encrypted][total length, BE16][payload].
inline constexpr uint8_t kFrameVersion = 3;
inline constexpr size_t kFrameHeadSize = 4;
inline constexpr size_t kMaxFramePayload = 32763;
Bytes outerFrame(const Bytes& payload, bool encrypted = false);

// Inner head: [3][type][0][0][body length, LE32].
inline constexpr size_t kInnerHeadSize = 8;
Bytes innerHead(uint8_t type, uint32_t bodyLength = 0);
// A plain message: inner head (body length = body size) + body.
Bytes message(uint8_t type, const Bytes& body = {});

// Chat frame: "M" "L" [payload length, BE16][payload].
Bytes chatFrame(const Bytes& payload);
// Client payload: [type, BE32][UTF-8 text].
Bytes chatPayload(uint32_t type, std::string_view text);

std::string base64(std::string_view in);
std::string hex(const Bytes& bytes);
// Two hex digits a byte (either case); a trailing odd digit is ignored.
Bytes unhex(std::string_view text);

}  // namespace localop
