#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/text/Result.h"

namespace texttest {

inline std::string fixture(const std::string& name) {
    const char* root = std::getenv("HALL_SOURCE_DIR");
    return std::string(root ? root : HALL_SOURCE_DIR) + "/content/fixtures/text/" + name;
}

inline engine::Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return engine::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string toString(const engine::Bytes& b) { return std::string(b.begin(), b.end()); }

// A fresh folder below the system temp folder, removed with the object.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("hall_text_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace texttest
