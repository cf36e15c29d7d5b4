#define PCRE2_CODE_UNIT_WIDTH 16
#include "engine/text/Utf16Regex.h"

#include <fmt/format.h>
#include <pcre2.h>

#include <cctype>

#include "engine/core/Log.h"
#include "engine/text/Utf.h"

namespace engine {

struct Utf16Regex::Impl {
    std::string pattern;
    pcre2_code* code = nullptr;
    // pcre2_code_free accepts null, so an Impl whose pattern failed to compile is destroyed
    // normally.
    ~Impl() { pcre2_code_free(code); }
};

namespace {

// "\uXXXX" -> "\x{XXXX}"; other text (and "\\u") as it stands.
std::string translateEscapes(std::string_view p) {
    std::string out;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '\\' && i + 1 < p.size() && p[i + 1] == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        if (p[i] == '\\' && i + 5 < p.size() + 0 && p[i + 1] == 'u' && std::isxdigit(static_cast<unsigned char>(p[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(p[i + 3])) && std::isxdigit(static_cast<unsigned char>(p[i + 4])) &&
            std::isxdigit(static_cast<unsigned char>(p[i + 5]))) {
            out += "\\x{";
            out += p.substr(i + 2, 4);
            out += "}";
            i += 5;
            continue;
        }
        out += p[i];
    }
    return out;
}

}  // namespace

Result<Utf16Regex> Utf16Regex::compile(std::string_view pattern) {
    auto impl = std::make_shared<Impl>();
    impl->pattern = std::string(pattern);
    const std::u16string units = utf8ToUtf16(translateEscapes(pattern));
    int err = 0;
    PCRE2_SIZE at = 0;
    impl->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(units.data()), units.size(), PCRE2_UCP, &err, &at, nullptr);
    if (!impl->code) {
        PCRE2_UCHAR buf[256];
        pcre2_get_error_message(err, buf, 256);
        std::u16string msg;
        for (const PCRE2_UCHAR* c = buf; *c; ++c) msg += static_cast<char16_t>(*c);
        return makeError(fmt::format("regex: \"{}\" at {}: {}", impl->pattern, at, utf16ToUtf8(msg)));
    }
    return Utf16Regex(std::move(impl));
}

const std::string& Utf16Regex::pattern() const { return impl_->pattern; }

bool Utf16Regex::contains(std::u16string_view subject) const {
    // Match data and context are made per call, so the shared compiled code is not written to
    // here.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
    pcre2_match_context* ctx = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(ctx, 1'000'000);
    pcre2_set_depth_limit(ctx, 10'000);
    const int rc = pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, data, ctx);
    pcre2_match_context_free(ctx);
    pcre2_match_data_free(data);
    if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT)
        ENGINE_LOG_WARN("regex: \"{}\" hit its match limit; counted as no match", impl_->pattern);
    // PCRE2 reports no match and errors, the two limits included, as negative values.
    return rc >= 0;
}

}  // namespace engine
