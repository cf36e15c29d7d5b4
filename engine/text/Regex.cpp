#define PCRE2_CODE_UNIT_WIDTH 8
#include "engine/text/Regex.h"

#include <pcre2.h>

#include <optional>

#include "engine/core/Log.h"

namespace engine {

// Owns the compiled code and frees it with the last Regex sharing this Impl. code is still null
// when PCRE2 rejected the pattern.
struct Regex::Impl {
    std::string pattern;
    pcre2_code* code = nullptr;
    uint32_t matchLimit = 0;
    uint32_t depthLimit = 0;
    ~Impl() {
        if (code) pcre2_code_free(code);
    }
};

namespace {

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Scratch state for matching, made per call because pcre2_match writes its offsets into md;
// keeping it out of Impl leaves the shared object unmodified. Copying is deleted since two owners
// would free the same blocks twice.
struct MatchData {
    pcre2_match_data* md;
    pcre2_match_context* ctx;
    MatchData(const pcre2_code* code, uint32_t matchLimit, uint32_t depthLimit)
        : md(pcre2_match_data_create_from_pattern(code, nullptr)), ctx(pcre2_match_context_create(nullptr)) {
        pcre2_set_match_limit(ctx, matchLimit);
        pcre2_set_depth_limit(ctx, depthLimit);
    }
    ~MatchData() {
        pcre2_match_data_free(md);
        pcre2_match_context_free(ctx);
    }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
};

std::string pcreMessage(int code) {
    PCRE2_UCHAR buf[256];
    pcre2_get_error_message(code, buf, sizeof buf);
    return reinterpret_cast<const char*>(buf);
}

// Runs one match; a negative result other than "no match" is logged and read as no match.
bool runMatch(const std::string& pattern, const pcre2_code* code, MatchData& data, std::string_view subject,
              size_t start, uint32_t flags) {
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start, flags, data.md,
                         data.ctx);
    if (rc >= 0) return true;
    if (rc != PCRE2_ERROR_NOMATCH && rc != PCRE2_ERROR_PARTIAL)
        ENGINE_LOG_WARN("regex: \"{}\" gave up ({}); read as no match", pattern, pcreMessage(rc));
    return false;
}

// Valid only after runMatch returned true on the same data. Groups are copied as strings, so the
// result outlives both the subject and the next match.
RegexMatch readMatch(const pcre2_code* code, MatchData& data, std::string_view subject) {
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.md);
    uint32_t count = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &count);
    RegexMatch m;
    m.offset = ov[0];
    m.length = ov[1] - ov[0];
    // Goes by the pattern's group count, not by how many took part, so groups has the same size
    // for every match: "(a)|(b)" on "b" gives "b", "", "b".
    for (uint32_t i = 0; i <= count; ++i) {
        if (ov[2 * i] == PCRE2_UNSET) m.groups.emplace_back();
        else m.groups.emplace_back(subject.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]));
    }
    return m;
}

}  // namespace

std::string translateUnicodeEscapes(std::string_view p) {
    std::string out;
    out.reserve(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '\\' && i + 1 < p.size()) {
            if (p[i + 1] == 'u' && i + 5 < p.size() && isHex(p[i + 2]) && isHex(p[i + 3]) && isHex(p[i + 4]) &&
                isHex(p[i + 5])) {
                out += "\\x{";
                out.append(p.substr(i + 2, 4));
                out += '}';
                i += 5;
                continue;
            }
            out += p[i];
            out += p[i + 1];
            ++i;
            continue;
        }
        out += p[i];
    }
    return out;
}

Result<Regex> Regex::compile(std::string_view pattern, const RegexOptions& options) {
    auto impl = std::make_shared<Impl>();
    impl->pattern = std::string(pattern);
    impl->matchLimit = options.matchLimit;
    impl->depthLimit = options.depthLimit;
    std::string translated = translateUnicodeEscapes(pattern);
    // MATCH_INVALID_UTF lets a subject with broken UTF-8 be searched around the bad bytes, where
    // plain UTF mode would end in an error.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (options.caseless) flags |= PCRE2_CASELESS;
    if (options.multiline) flags |= PCRE2_MULTILINE;
    int err = 0;
    PCRE2_SIZE errOffset = 0;
    impl->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(), flags, &err,
                               &errOffset, nullptr);
    if (!impl->code)
        return makeError(fmt::format("regex: \"{}\" at {}: {}", impl->pattern, errOffset, pcreMessage(err)));
    return Regex(std::move(impl));
}

const std::string& Regex::pattern() const { return impl_->pattern; }

std::optional<RegexMatch> Regex::search(std::string_view subject, size_t start) const {
    // start equal to the size passes, as an empty match can still be found at the very end.
    if (start > subject.size()) return std::nullopt;
    MatchData data(impl_->code, impl_->matchLimit, impl_->depthLimit);
    if (!runMatch(impl_->pattern, impl_->code, data, subject, start, 0)) return std::nullopt;
    return readMatch(impl_->code, data, subject);
}

bool Regex::fullMatch(std::string_view subject) const {
    MatchData data(impl_->code, impl_->matchLimit, impl_->depthLimit);
    // Anchoring both ends inside the matcher makes it backtrack until the end fits: "a|ab" accepts
    // "ab", although a plain search would stop at "a".
    if (!runMatch(impl_->pattern, impl_->code, data, subject, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED)) return false;
    return true;
}

std::vector<RegexMatch> Regex::searchAll(std::string_view subject) const {
    std::vector<RegexMatch> out;
    MatchData data(impl_->code, impl_->matchLimit, impl_->depthLimit);
    size_t pos = 0;
    // The bound includes the end of the subject, so "x*" on "axb" gives four matches: empty at 0,
    // "x" at 1, empty at 2 and empty at 3. A match that hits a limit ends the loop, and the
    // matches found so far are returned.
    while (pos <= subject.size()) {
        if (!runMatch(impl_->pattern, impl_->code, data, subject, pos, 0)) break;
        RegexMatch m = readMatch(impl_->code, data, subject);
        size_t next = m.offset + m.length;
        if (m.length == 0) {
            // Step over one whole UTF-8 character after an empty match.
            next = m.offset + 1;
            while (next < subject.size() && (static_cast<unsigned char>(subject[next]) & 0xC0) == 0x80) ++next;
        }
        out.push_back(std::move(m));
        pos = next;
    }
    return out;
}

// Copies the text between matches and puts the replacement in place of each one; "x*" on "axb"
// with "-" gives "-a--b-".
std::string Regex::replaceAll(std::string_view subject, std::string_view replacement) const {
    std::string out;
    size_t copied = 0;
    for (const RegexMatch& m : searchAll(subject)) {
        out.append(subject.substr(copied, m.offset - copied));
        out.append(replacement);
        copied = m.offset + m.length;
    }
    out.append(subject.substr(copied));
    return out;
}

}  // namespace engine
