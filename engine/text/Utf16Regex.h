#pragma once
// Regular expressions over UTF-16 code units (PCRE2's 16-bit library with
// Unicode properties, not UTF mode), so a lone surrogate unit is a character
// of its own and matches "\p{Cs}", as in runtimes whose strings are UTF-16.
// "\uXXXX" is accepted for a unit. Matching is bounded like Regex.
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/Result.h"

namespace engine {

class Utf16Regex {
public:
    static Result<Utf16Regex> compile(std::string_view pattern);
    // A match anywhere in the units.
    bool contains(std::u16string_view subject) const;
    const std::string& pattern() const;

private:
    struct Impl;
    explicit Utf16Regex(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<const Impl> impl_;
};

}  // namespace engine
