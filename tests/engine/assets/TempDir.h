/*
 * Gives a test files on disk: write and read take paths relative to the folder, which lasts as
 * long as the object, so the object must outlive whatever reads those files.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("hall_assets_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // With an error_code, remove_all reports a filesystem error instead of throwing it, and a
        // throw leaving a destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string str() const { return path.string(); }
    std::string write(const std::string& rel, const std::string& body) const {
        return write(rel, std::vector<uint8_t>(body.begin(), body.end()));
    }
    std::string write(const std::string& rel, const std::vector<uint8_t>& body) const {
        const auto file = path / rel;
        // An ofstream does not create folders, so "scenes/hall.scene.json" needs "scenes" made
        // first.
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line endings as given on every platform.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(body.data()),
                                                    static_cast<std::streamsize>(body.size()));
        return file.string();
    }
    std::vector<uint8_t> read(const std::string& rel) const {
        std::ifstream in(path / rel, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
