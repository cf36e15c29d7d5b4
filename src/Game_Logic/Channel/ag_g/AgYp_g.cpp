#include "Game_Logic/Channel/ag_g/AgYp_g.h"

#include <cstring>

#include "Game_Logic/Base/Bs_Lockbar.h"
#include "engine/core/Numeric.h"
#include "engine/text/Utf.h"

namespace {

// Four hex digits at s[i]; -1 when they are not.
int32_t hex4(const std::string& s, size_t i) {
    if (i + 4 > s.size()) return -1;
    int32_t v = 0;
    for (size_t k = 0; k < 4; ++k) {
        const int d = engine::hexDigitValue(s[i + k]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

// The text with its JSON escape sequences undone; an unknown or broken
// sequence stays as it is.
std::string unescapeJsonText(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[i + 1];
        const char* simple = "\"\\/bfnrt";
        const char* plain = "\"\\/\b\f\n\r\t";
        if (const char* at = std::strchr(simple, c); at && c != 0) {
            out += plain[at - simple];
            ++i;
            continue;
        }
        int32_t cp = c == 'u' ? hex4(s, i + 2) : -1;
        if (cp < 0) {
            out += s[i];
            continue;
        }
        size_t used = 6;
        if (cp >= 0xD800 && cp < 0xDC00 && i + 8 <= s.size() && s.compare(i + 6, 2, "\\u") == 0) {
            const int32_t low = hex4(s, i + 8);
            if (low >= 0xDC00 && low < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                used = 12;
            }
        }
        if (cp >= 0xD800 && cp < 0xE000) cp = 0xFFFD;  // a lone surrogate
        engine::appendUtf8(out, char32_t(cp));
        i += used - 1;
    }
    return out;
}

}  // namespace

void AgYp_g::handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) {
    Bs_Lockbar::UnLock();
    const std::optional<engine::Json> reply = acceptOrderReply(request, content);
    if (!reply) return;
    // The auth code member's JSON text, its escapes undone (no order number).
    const auto it = reply->find("auth_code");
    const std::string authText = it == reply->end() ? std::string() : unescapeJsonText(engine::dumpJson(*it));
    callHandler(ORDER_INFO, true, std::to_string(getYpAgId()) + "|" + authText);
}
