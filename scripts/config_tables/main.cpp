// Writes (or, with --check, compares) a game's generated config tables from
// their readable source. Usage:
//   config_tables SOURCE BUNDLES_ROOT [--check]
//   config_tables content/torvekby1/config_tables.json content/bundles
// A table folder without a bundle.json gets one (lz4, as the other bundles).
// Exit code 0 when written (or all equal), 1 when a file differs, 2 on a bad source.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ConfigTables.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::string(argv[3]) == "--check";
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: %s SOURCE BUNDLES_ROOT [--check]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 2;
    }
    const nlohmann::json source = nlohmann::json::parse(in, nullptr, false);
    if (source.is_discarded()) {
        std::fprintf(stderr, "%s: not JSON\n", argv[1]);
        return 2;
    }
    std::string error;
    const auto files = configtables::generate(source, error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 2;
    }
    int differ = 0;
    for (const auto& f : files) {
        const fs::path path = fs::path(argv[2]) / f.path;
        if (check) {
            std::ifstream have(path, std::ios::binary);
            const configtables::Bytes bytes((std::istreambuf_iterator<char>(have)), {});
            if (!have.is_open() || bytes != f.bytes) {
                std::fprintf(stderr, "%s: differs from what %s gives\n", path.c_str(), argv[1]);
                ++differ;
            }
            continue;
        }
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        if (!fs::exists(path.parent_path() / "bundle.json"))
            std::ofstream(path.parent_path() / "bundle.json") << "{ \"compression\": \"lz4\" }\n";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.bytes.data()), std::streamsize(f.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return 2;
        }
    }
    return differ ? 1 : 0;
}
