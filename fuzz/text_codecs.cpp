// Hex, Base64 and UTF-8 decoders on arbitrary bytes.
#include <cstdint>
#include <cstdlib>

#include "engine/text/Codec.h"
#include "engine/text/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Text that decodes must have exactly two digits per byte, so encoding the result has to give
    // back the input's length.
    if (auto r = engine::hexDecode(text); r && engine::hexEncode(*r).size() != size) std::abort();
    // The decoded bytes are compared, not the text, so the encoder need not reproduce the input's
    // spelling.
    if (auto r = engine::base64Decode(text); r && *engine::base64Decode(engine::base64Encode(*r)) != *r) std::abort();
    size_t units = engine::utf16Length(text);
    if (engine::utf8ToUtf16(text).size() != units) std::abort();
    // The limit counts bytes, not characters.
    if (engine::cutUtf8(text, size / 2).size() > size / 2) std::abort();
    (void)engine::compareIgnoreCase(text, engine::toUpperInvariant(text));
    (void)engine::utf16BytesToUtf8(text);
    return 0;
}
