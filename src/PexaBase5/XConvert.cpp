#include "PexaBase5/XConvert.h"

#include "engine/core/Log.h"

namespace xconvert_detail {

namespace {

// Length of the well-formed UTF-8 sequence at s (n bytes available), or 0 when
// the bytes there are not one; `bad` is then the length of the maximal
// invalid subpart, which reads as one U+FFFD.
size_t sequenceLength(const uint8_t* s, size_t n, size_t& bad) {
    const uint8_t c = s[0];
    bad = 1;
    if (c < 0x80) return 1;
    size_t len;
    uint8_t lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (size_t k = 1; k < len; ++k) {
        if (k >= n) return 0;
        const uint8_t t = s[k];
        const bool okByte = k == 1 ? (t >= lo && t <= hi) : (t >= 0x80 && t <= 0xBF);
        if (!okByte) return 0;
        bad = k + 1;
    }
    return len;
}

}  // namespace

std::string decodeUtf8Lossy(const uint8_t* data, size_t n) {
    std::string out;
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        size_t bad = 1;
        const size_t len = sequenceLength(data + i, n - i, bad);
        if (len) {
            out.append(reinterpret_cast<const char*>(data + i), len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            i += bad;
        }
    }
    return out;
}

void logEncodeError(const std::string& message) { ENGINE_LOG_ERROR("{}", message); }

}  // namespace xconvert_detail

bool XConvert::AppendBytes(const void* rec, const XRecordInfo& info, Bytes& out, std::string& err) {
    const size_t start = out.size();
    out.resize(start + size_t(info.size), 0);
    if (info.encode(rec, out.data() + start, err)) return true;
    out.resize(start);
    xconvert_detail::logEncodeError(err);
    return false;
}

std::string XConvert::ByteArray2Str(std::string_view text) {
    const size_t nul = text.find('\0');
    return std::string(nul == std::string_view::npos ? text : text.substr(0, nul));
}
