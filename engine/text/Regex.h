#pragma once
// Regular expressions through PCRE2, in UTF mode. Patterns may write "\uXXXX"
// for a code point (as word lists written for other runtimes do); it is turned
// into PCRE2's "\x{XXXX}" before compiling.
//
// Matching is bounded: hitting the match or depth limit counts as no match and
// writes one log line, so a hostile pattern or subject cannot hang the caller.
// A Regex is immutable after compile and may be shared between threads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Result.h"

namespace engine {

struct RegexOptions {
    bool caseless = false;
    bool multiline = false;
    uint32_t matchLimit = 1'000'000;
    uint32_t depthLimit = 10'000;
};

struct RegexMatch {
    size_t offset = 0;  // byte offset of the whole match in the subject
    size_t length = 0;
    std::vector<std::string> groups;  // groups[0] is the whole match; unset groups are ""
};

class Regex {
public:
    static Result<Regex> compile(std::string_view pattern, const RegexOptions& options = {});

    // First match at or after byte `start`.
    std::optional<RegexMatch> search(std::string_view subject, size_t start = 0) const;
    bool contains(std::string_view subject) const { return search(subject).has_value(); }
    // The whole subject matches.
    bool fullMatch(std::string_view subject) const;
    std::vector<RegexMatch> searchAll(std::string_view subject) const;
    // Every match replaced by the literal `replacement`.
    std::string replaceAll(std::string_view subject, std::string_view replacement) const;

    const std::string& pattern() const;

private:
    struct Impl;
    explicit Regex(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<const Impl> impl_;
};

// "\u4e2d" -> "\x{4e2d}"; an escaped backslash ("\\u") is left alone.
std::string translateUnicodeEscapes(std::string_view pattern);

}  // namespace engine
