// profilepack: builds the fishing game's profile data asset from its text
// profiles (bet.conf, fish.conf, level.conf, shop.conf, prop.conf) and writes
// it as a ".data.json" fixture, ready for a bundle folder or the resources.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/ProfileConverter.h"
#include "engine/platform/AtomicFile.h"

int main(int argc, char** argv) {
    CLI::App app{"Builds the profile data asset of the largest fishing game from its text profiles."};
    std::string profiles;
    std::string base;
    std::string out;
    app.add_option("-p,--profiles", profiles, "Folder holding the text profiles")->required();
    app.add_option("-b,--base", base,
                   "Profile data JSON with the lists no text profile holds (skills, lottery, relief times ...)");
    app.add_option("-o,--out", out, "The .data.json file to write")->required();
    CLI11_PARSE(app, argc, argv);

    std::optional<std::string> baseText;
    if (!base.empty()) {
        std::ifstream in(base, std::ios::binary);
        if (!in) {
            std::cerr << "profilepack: cannot read " << base << "\n";
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        baseText = text.str();
    }
    auto data = qarv_profile_converter::Build(profiles, baseText);
    if (!data) {
        std::cerr << "profilepack: " << data.error() << "\n";
        return 1;
    }
    const std::string text = qarv_profile_converter::FixtureText(**data);
    if (auto written = engine::writeFileAtomic(out, text); !written) {
        std::cerr << "profilepack: " << out << ": " << written.error() << "\n";
        return 1;
    }
    std::cout << out << "\t" << text.size() << "\n";
    return 0;
}
