// rizoda1pack: turns the second fishing game's spawn-data sources (random
// swatches and line-ups scrambled as the game reads them, fish scripts and
// toll gates as JSON) into its four spawn-data assets and packs them, with
// the game's other bundle sources, into the "rizoda1" bundle folder.
// See SpawnDataPack.h for the source files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <CLI/CLI.hpp>

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataPack.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnSourceText.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "engine/assets/BundlePacker.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& what) {
    std::cerr << "rizoda1pack: " << what << "\n";
    return 1;
}

// Writes a plain source text scrambled, for making fixtures.
int scramble(const std::string& in, const std::string& out) {
    std::ifstream f(in, std::ios::binary);
    if (!f) return fail("cannot read " + in);
    const std::vector<uint8_t> plain((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto bytes = rizoda1_spawn_text::Scramble(plain);
    if (auto r = engine::writeFileAtomic(out, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        !r)
        return fail(r.error());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Packs the second fishing game's spawn data into its bundle folder."};
    std::string source = "content/rizoda1/spawn";
    std::string out;
    std::string bundles;
    int version = 1;
    std::vector<std::string> scrambleFiles;
    app.add_option("-s,--source", source, "Folder of the spawn-data sources")->capture_default_str();
    app.add_option("-o,--out", out, "Output folder: <out>/bundles/rizoda1/ gets the bundle files");
    app.add_option("-b,--bundles", bundles, "Bundle source folder whose \"rizoda1\" bundles are packed along");
    app.add_option("--ver", version, "Version number written to version.txt")->capture_default_str();
    app.add_option("--scramble", scrambleFiles, "IN OUT: write a plain source text scrambled, then stop")
        ->expected(2);
    CLI11_PARSE(app, argc, argv);
    if (scrambleFiles.size() == 2) return scramble(scrambleFiles[0], scrambleFiles[1]);
    if (out.empty()) return fail("--out is required");

    // The readers work inside the app's sandbox and leave ".bk" files beside
    // the sources: give them a copy in a work folder.
    const fs::path outDir = fs::absolute(out);
    const fs::path work = outDir / "work";
    const fs::path stage = outDir / "stage";
    std::error_code ec;
    fs::remove_all(work, ec);
    fs::remove_all(stage, ec);
    fs::create_directories(work / "source", ec);
    fs::copy(source, work / "source", fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) return fail(source + ": " + ec.message());
    engine::Platform::current().setSandbox(work);

    rizoda1_spawn_form::RegisterKinds();
    auto assets = rizoda1_spawn_pack::Build("source");
    if (!assets) return fail(assets.error());

    fs::create_directories(stage / "rizoda1", ec);
    if (!bundles.empty() && fs::is_directory(fs::path(bundles) / "rizoda1")) {
        fs::copy(fs::path(bundles) / "rizoda1", stage / "rizoda1", fs::copy_options::recursive, ec);
        if (ec) return fail(bundles + ": " + ec.message());
    }
    if (auto r = rizoda1_spawn_pack::WriteBundleSources(*assets, stage); !r) return fail(r.error());

    engine::pack::Options options;
    options.version = version;
    options.head = [](std::string_view stem) { return AbHeadRule::makeHead(stem); };
    std::string error;
    auto files = engine::pack::packFolder(stage.string(), "rizoda1", (outDir / "bundles").string(), options, error);
    if (!files) return fail(error);
    for (const auto& f : *files) std::cout << "rizoda1/" << f.path << "\t" << f.size << "\n";
    return 0;
}
