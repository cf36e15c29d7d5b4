/*
 * Gives a test a scratch folder that starts out empty and goes away with the object; the process
 * id and a counter keep the names of parallel runs and successive objects apart.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace platformtest {

class TempDir {
public:
    TempDir() {
        static int n = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("hall_platform_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload keeps a failed delete from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platformtest
