// bundlepack: builds the bundle files of content/bundles/<folder>/ (see
// engine/assets/BundlePacker.h for the source layout and what is written).
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "PexaBase5/Loader/AbHeadRule.h"
#include "engine/assets/BundlePacker.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Packs bundle sources into bundle files.\n"
        "Each <source>/<folder>/.../<bundle>/ holding a bundle.json becomes <out>/<folder>/<bundle>.ab\n"
        "(filler head + container); each folder also gets its head-less manifest bundle\n"
        "\"assets\" and its version.txt."};
    std::string source = "content/bundles";
    std::string out;
    std::vector<std::string> folders;
    int version = 1;
    std::string compression;
    app.add_option("-s,--source", source, "Folder holding the bundle folders")->capture_default_str();
    app.add_option("-o,--out", out, "Output folder")->required();
    app.add_option("-f,--folder", folders, "Folders to pack (default: every folder of the source)");
    app.add_option("--ver", version, "Version number written to version.txt")->capture_default_str();
    app.add_option("-c,--compression", compression, "Override every bundle's compression")
        ->check(CLI::IsMember({"lz4", "lz4hc", "none"}));
    CLI11_PARSE(app, argc, argv);

    namespace fs = std::filesystem;
    if (folders.empty()) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(source, ec))
            if (e.is_directory()) folders.push_back(e.path().filename().string());
        if (ec) {
            std::cerr << "bundlepack: " << source << ": " << ec.message() << "\n";
            return 1;
        }
        std::sort(folders.begin(), folders.end());
    }

    engine::pack::Options options;
    options.version = version;
    options.head = [](std::string_view stem) { return AbHeadRule::makeHead(stem); };
    if (compression == "lz4") options.compression = engine::container::Compression::Lz4;
    if (compression == "lz4hc") options.compression = engine::container::Compression::Lz4Hc;
    if (compression == "none") options.compression = engine::container::Compression::Stored;

    for (const auto& folder : folders) {
        std::string error;
        auto files = engine::pack::packFolder(source, folder, out, options, error);
        if (!files) {
            std::cerr << "bundlepack: " << error << "\n";
            return 1;
        }
        for (const auto& f : *files) std::cout << folder << "/" << f.path << "\t" << f.size << "\n";
    }
    return 0;
}
