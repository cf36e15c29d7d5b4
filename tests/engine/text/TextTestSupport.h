/*
 * Gives the text tests their fixture paths and whole-file reads as bytes.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/text/Result.h"
#include "support/TempDir.h"

namespace texttest {

inline std::string fixture(const std::string& name) {
    // The environment variable wins over the path compiled in.
    const char* root = std::getenv("HALL_SOURCE_DIR");
    return std::string(root ? root : HALL_SOURCE_DIR) + "/content/fixtures/text/" + name;
}

inline engine::ByteVector readFile(const std::string& path) {
    // Binary mode keeps the bytes unchanged; an unopenable file yields an empty vector, not an
    // error.
    std::ifstream in(path, std::ios::binary);
    return engine::ByteVector((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string toString(const engine::ByteVector& b) { return std::string(b.begin(), b.end()); }

using testsupport::TempDir;

}  // namespace texttest
