// Patterns from word lists: the first line is the pattern, the rest the subject.
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/text/Regex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::log::setStderrEnabled(false);
    std::string_view all(reinterpret_cast<const char*>(data), size);
    size_t eol = all.find('\n');
    std::string_view pattern = all.substr(0, eol);
    // With no line end the whole input serves as both pattern and subject. Otherwise "a+\nbaa"
    // gives pattern "a+" and subject "baa".
    std::string_view subject = eol == std::string_view::npos ? all : all.substr(eol + 1);
    engine::RegexOptions options;
    // Both limits bound the backtracking, so a pattern that nests repeats cannot stall the run.
    options.matchLimit = 20000;
    options.depthLimit = 500;
    auto re = engine::Regex::compile(pattern, options);
    if (!re) return 0;
    (void)re->searchAll(subject);
    (void)re->replaceAll(subject, "*");
    (void)re->fullMatch(subject);
    return 0;
}
