#include "PexaBase5/XConvert.h"

#include "PexaBase5/DebugTools.h"
#include "engine/text/Utf.h"

namespace xconvert_detail {

std::string decodeUtf8Lossy(const uint8_t* data, size_t n) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), n);
    if (engine::isValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(n + 8);
    for (size_t pos = 0; pos < n;) engine::appendUtf8(out, engine::decodeUtf8(bytes, pos));
    return out;
}

void logEncodeError(const std::string& message) { DebugTools::LogError(message); }

void copyBlock(void* to, const void* from, size_t n) { std::memcpy(to, from, n); }

void growZeroed(std::vector<uint8_t>& out, size_t n) { out.resize(out.size() + n, 0); }

void appendBlock(std::vector<uint8_t>& out, const void* from, size_t n) {
    const auto* p = static_cast<const uint8_t*>(from);
    out.insert(out.end(), p, p + n);
}

}  // namespace xconvert_detail

bool XConvert::AppendBytes(const void* rec, const XRecordInfo& info, Bytes& out, std::string& err) {
    const size_t start = out.size();
    xconvert_detail::growZeroed(out, size_t(info.size));
    if (info.encode(rec, out.data() + start, err)) return true;
    out.resize(start);
    xconvert_detail::logEncodeError(err);
    return false;
}

std::string XConvert::ByteArray2Str(std::string_view text) {
    const size_t nul = text.find('\0');
    return std::string(nul == std::string_view::npos ? text : text.substr(0, nul));
}
