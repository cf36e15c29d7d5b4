/*
 * Packs and unpacks bytes with the engine's gzip codec, and wraps the packed bytes in Base64 for
 * text. Codec errors become exceptions that begin with the failing function's name.
 */
#include "PexaBase5/GZipTextHelper.h"

#include <stdexcept>

#include "engine/text/Codec.h"
#include "engine/text/Gzip.h"

std::vector<uint8_t> GZipTextHelper::Compress(std::span<const uint8_t> bytes) {
    return engine::gzipCompress(bytes);
}

std::vector<uint8_t> GZipTextHelper::Decompress(std::span<const uint8_t> gzipBytes) {
    auto out = engine::gzipDecompress(gzipBytes);
    if (!out) throw std::invalid_argument("GZipTextHelper.Decompress: " + out.error());
    return std::move(out).value();
}

std::string GZipTextHelper::GZipCompressString(std::string_view text) {
    if (text.empty()) return {};
    return engine::base64Encode(Compress(engine::asBytes(text)));
}

std::string GZipTextHelper::GZipDecompressString(std::string_view base64) {
    if (base64.empty()) return {};
    auto packed = engine::base64Decode(base64);
    if (!packed) throw std::invalid_argument("GZipTextHelper.GZipDecompressString: " + packed.error());
    // Valid Base64 around damaged gzip throws from here, so the message names Decompress.
    auto bytes = Decompress(*packed);
    return std::string(engine::asText(bytes));
}
