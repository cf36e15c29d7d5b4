// The demo table's sounds and opening clip in a whole run: its script loads
// the game's bank folder through the hall's sound bridge and plays its music
// and a sound per exchange, warms a player of its clip up, and plays its clip to the last frame on the
// engine's player and then to its end on the media player, each from the
// local copy cut out of the game's bundle; a missing or broken file fails the
// step that reads it, naming it. The runs go one after another: each is a
// whole client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using runhelpers::copyContent;
using runhelpers::finish;
using runhelpers::startClient;

TEST(TableMediaRunTest, TheDemoTablesBanksAndClipPlayAndABrokenFileFailsItsStep) {
    const fs::path folder = "bundles/game_901/sounds/fmod";
    struct Case {
        std::string name;
        std::function<void(const fs::path& content)> change;
        std::vector<std::string> expected;  // in order
    };
    const Case cases[] = {
        {"as shipped", [](const fs::path&) {},
         // The lobby's banks go as the player leaves it for the table, and come back with it.
         {"[FmodSoundManager] Engine initialized OK", "[FmodSoundManager] Bank loaded OK: LobbyHall",
          "[FmodSoundManager] Bank unloaded: LobbyHall", "enter game: ok (main_901",
          "[VideoWarmup] Finish token=1, success=True, state=SUCCEEDED", "VideoPlayer use local file: ",
          "/vp_local/player/table_intro_", "Video extract match: want=table_intro name=table_intro",
          "VideoPlayer OnPlayedFinished: ", "/vp_local/table_intro_", "VideoPlayer Close: ", "game messages: ok (",
          " received, 2 banks, music on, ", " sounds heard, opening clip ended at frame 29 of 30, banner ended, warm-up all 1/0)",
          "[FmodSoundManager] Bank unloaded: DemoMusic", "[FmodSoundManager] Bank unloaded: DemoTable",
          "return to lobby: ok", "game 901: ok (demo table: ", "[FmodSoundManager] Bank loaded OK: LobbyHall",
          "result         ok"}},
        {"the lobby keeping its banks at the table",
         [](const fs::path& c) {
             runhelpers::replaceFirstInFile(c / "bundles/lobby/uiqv/uiqv/lobby_main_logic.lua",
                                       "    lobby_main_logic.unloadHallBanks()\n    Lb_GameLoader.loadGame",
                                       "    Lb_GameLoader.loadGame");
         },
         {"sit-down: ok", "game messages: FAILED: game 901: the hall's sound bank LobbyHall stayed loaded at the table"}},
        {"a bank without its data",
         [&](const fs::path& c) { fs::remove(c / folder / "bytes/demotable/demotable.bytes"); },
         {"sit-down: ok", "game messages: FAILED: game 901: the game's sounds did not load: [FmodSoundManager] "
                          "Bank TextAsset not found in AB: game_901/sounds/fmod/bytes/DemoTable"}},
        {"a bank that does not read",
         [&](const fs::path& c) { std::ofstream(c / folder / "bytes/demomusic/demomusic.bytes") << "{ \"format\": "; },
         {"sit-down: ok", "game messages: FAILED: game 901: the game's sounds did not load: [FmodSoundManager] "
                          "Failed to load bank 'DemoMusic': "}},
        {"no bank list", [&](const fs::path& c) { fs::remove_all(c / folder / "fmod_banks_config"); },
         {"sit-down: ok", "game messages: FAILED: game 901: the game's sounds did not load: [FmodSoundManager] "
                          "Bank config not found in AB: game_901/sounds/fmod/fmod_banks_config"}},
        {"no clip in the clip's bundle",
         [](const fs::path& c) { fs::remove(c / "bundles/game_901/video/table_intro/table_intro.mp4"); },
         {"room list: ok", "enter game: FAILED: game 901: scene 'game_901' did not build: "
                           "game_901/scenes/game_901.scene.json: roots[1].components[0].clip: "}},
        // The clip's chunk table points three bytes into each chunk: the banner's local
        // copy, moved movie box first, still does not line up with its media.
        {"a clip whose chunks are misplaced",
         [](const fs::path& c) {
             const fs::path clip = c / "bundles/game_901/video/table_intro/table_intro.mp4";
             std::ifstream in(clip, std::ios::binary);
             std::string bytes((std::istreambuf_iterator<char>(in)), {});
             in.close();
             ASSERT_EQ(bytes.substr(bytes.size() - 8), std::string("\0\0\0\x20\0\0\0\x30", 8));
             bytes.replace(bytes.size() - 8, 8, std::string("\0\0\0\x23\0\0\0\x33", 8));
             std::ofstream(clip, std::ios::binary | std::ios::trunc) << bytes;
         },
         {"sit-down: ok", "game messages: FAILED: game 901: the table's banner's local copy: chunk 1 at 207 is "
                          "not the next chunk of its media (204 to 236)"}},
        // The bundle holds the clip but no movie can be cut out of it: it plays, not from a local copy.
        {"a clip that is no movie",
         [](const fs::path& c) {
             std::ofstream(c / "bundles/game_901/video/table_intro/table_intro.mp4") << "not a movie at all";
         },
         {"sit-down: ok", "game messages: FAILED: game 901: the table's opening clip did not play from its local "
                          "copy (VideoPlayer local file failed: table_intro original="}},
    };
    for (const Case& c : cases) {
        testsupport::TempDir content("soundrun_content");
        copyContent(content.path());
        c.change(content.path());
        auto r = finish(startClient("--game 901 --clock stepped --duration 0.2 --play 0.5 --step-timeout 8 "
                                    "--content " + content.path().string()));
        EXPECT_EQ(r.exitCode, c.name == "as shipped" ? 0 : 1) << c.name << "\n" << r.out;
        size_t at = 0;
        for (const std::string& part : c.expected) {
            const size_t found = r.out.find(part, at);
            ASSERT_NE(found, std::string::npos) << c.name << ": " << part << "\n" << r.out;
            at = found;
        }
        EXPECT_EQ(r.out.find("ERROR: AddressSanitizer"), std::string::npos) << c.name << "\n" << r.out;
    }
}

}  // namespace
