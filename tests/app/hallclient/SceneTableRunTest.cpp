// Table games whose scenes come from their bundles' scene files: entered from
// the files as shipped they play their rounds; a file that is missing, or
// whose objects, components or references do not fit, fails the entry naming
// the file and the place at fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace runhelpers;

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the first `from` of the file by `to`; fails the test when there is none.
void edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = readAll(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << text;
}

struct Case {
    std::string name;
    std::string game;
    std::function<void(const fs::path& content)> change;
    std::vector<std::string> expected;  // in order
    int exitCode;
    std::string args = {};  // more of the client's options
};

void runCases(const std::vector<Case>& cases) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        const fs::path& content = newContent(contents);
        c.change(content);
        runs.push_back(startClient("--game " + c.game + " --content " + content.string() +
                                   " --clock stepped --seed 5 --log-level error " + c.args));
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Run r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, cases[i].exitCode) << r.out;
        EXPECT_EQ(missingInOrder(r.out, cases[i].expected), "") << r.out;
    }
}

const std::string kRouletteFile = "bundles/roulette/scenes/roulette.scene.json";
const std::string kWayPoint = R"({"ref": "roulette_pan/root/roulette/way1/wp1", "component": "Transform"})";
// Where the wheel's drop path sits in the file.
const std::string kDropPath = "roulette/scenes/roulette.scene.json: roots[1].children[0].children[0].children[2]"
                              ".components[0].fields.pWayPoints";

TEST(SceneTableRunTest, RouletteSpinsTheWheelOfItsSceneFileAndABrokenOneFailsNamingIt) {
    runCases({
        {"as shipped", "31", [](const fs::path&) {},
         {"31 enters roulette", "enter game: ok", "sit-down: ok",
          "table rounds: ok (3 rounds: 3 of 3 shown, 3 of 3 agree on the pocket; ball effects 3 of 3 on the ball; "
          "history 3 cells, 1 hidden before the drag, 1 after it, 1 after the bar's; 1 of 1 wins shook the banner (at most ",
          "), 1 faded its coin rain as a picture; 1 of 1 chips flown to the purse; news 1 of 1 on the ticker; "
          "neighbours 2 of 2 seated where drawn, 1 of 1 left)",
          "result         ok"},
         0},
        // The beam from the wheel's centre takes itself for twice as long: it falls half short of the ball.
        {"a beam of another length", "31",
         [](const fs::path& c) { edit(c / kRouletteFile, "\"Length\": 10", "\"Length\": 20"); },
         {"enter game: ok", "table rounds: FAILED: game 31: round 1: the beam is stretched to "},
         1},
        {"no scene file", "31", [](const fs::path& c) { fs::remove(c / kRouletteFile); },
         {"room list: ok", "enter game: FAILED: game 31: scene 'roulette' not found (no scene file "
                           "roulette/scenes/roulette.scene.json nor scenes/roulette.scene.json)"},
         1},
        {"a way point that is not there", "31",
         [](const fs::path& c) {
             edit(c / kRouletteFile, kWayPoint,
                  R"({"ref": "roulette_pan/root/roulette/way1/wp9", "component": "Transform"})");
         },
         {"enter game: FAILED: game 31: scene 'roulette' did not build: " + kDropPath +
          "[1]: missing reference 'roulette_pan/root/roulette/way1/wp9'"},
         1},
        {"a way point that is no transform", "31",
         [](const fs::path& c) { edit(c / kRouletteFile, kWayPoint, R"({"ref": "roulette_pan/root/roulette/way1/wp1"})"); },
         {"enter game: FAILED: game 31: scene 'roulette' did not build: " + kDropPath +
          ": [1]: SceneObject, not a Transform"},
         1},
        // The history strip that cannot scroll sideways stays where it is under the player's drag.
        {"a history strip that does not scroll", "31",
         [](const fs::path& c) { edit(c / kRouletteFile, "\"horizontal\": true", "\"horizontal\": false"); },
         {"enter game: ok", "table rounds: FAILED: game 31: the history strip came to rest at 0.000, not at its end"},
         1},
        // Hiding the cells out of reach whole takes their frames with them.
        {"a history strip that hides its cells whole", "31",
         [](const fs::path& c) {
             edit(c / kRouletteFile, "\"autoInit\": false", "\"autoInit\": false, \"defaultDisableSelf\": true");
         },
         {"enter game: ok", "table rounds: FAILED: game 31: history cell 3 lost its frame"},
         1},
        // A coin rain within the banner's opaque middle is drawn as it is, not as a picture.
        {"a coin rain clear of the banner's fades", "31",
         [](const fs::path& c) {
             edit(c / kRouletteFile, "\"name\": \"coins\",\n       \"rect\": {\n        \"sizeDelta\": [\n         400,",
                  "\"name\": \"coins\",\n       \"rect\": {\n        \"sizeDelta\": [\n         100,");
         },
         {"enter game: ok", "table rounds: FAILED: game 31: win 1: the banner shows 0 pictures, not one of its coin rain"},
         1},
        // A chip up from the start is one the table flew with nothing won.
        {"a chip shown before any win", "31",
         [](const fs::path& c) {
             edit(c / kRouletteFile, "\"name\": \"chip\",\n     \"active\": false", "\"name\": \"chip\",\n     \"active\": true");
         },
         {"enter game: ok", "table rounds: FAILED: game 31: a chip flew with 0 rounds paid"},
         1},
        // The table draws each player one seat along from where he sits.
        {"players drawn a seat along", "31",
         [](const fs::path& c) {
             edit(c / "bundles/roulette/uiqv/uiqv/script_31.lua", "if labels[seat] then labels[seat].text",
                  "if labels[(seat + 1) % SEATS] then labels[(seat + 1) % SEATS].text");
         },
         {"enter game: ok", "table rounds: FAILED: game 31: seat 2 (server seat 0) reads \"\", not \"Tomas\""},
         1},
        {"a win banner whose shake moves nothing", "31",
         [](const fs::path& c) { edit(c / kRouletteFile, "\"y8_ShakeMode\": 2", "\"y8_ShakeMode\": 3"); },
         {"enter game: ok", "table rounds: FAILED: game 31: the banner shook 0 times for 1 wins"},
         1},
    });
}

const std::string kVideoPokerFile = "bundles/videopoker/scenes/videopoker.scene.json";

// Video poker shows each hand on the five card views of its scene file, lays
// it aside as copies from the file's deck and marks it on the file's pay
// table; the player holds the hinted cards with the file's hold toggles and
// draws with its button; a view, a deck or a pay table that is not there,
// deck cards without their face, or a toggle that takes no press, fail
// naming it.
TEST(SceneTableRunTest, VideoPokerTurnsEachHandUpOnTheCardViewsOfItsSceneFile) {
    runCases({
        {"as shipped", "32", [](const fs::path&) {},
         {"32 enters videopoker", "enter game: ok", "sit-down: ok",
          "table rounds: ok (12 rounds: 12 of 12 shown, 12 of 12 agree on hand class and payout; card views 12 of 12 "
          "final hands face up (3 with a joker), 12 laid aside from the deck; pay table 12 of 12 hands marked on their row "
          "at the server's payout; 12 of 12 draws sent the holds the player made; 8 of 8 paying hands kept at their "
          "class or better)",
          "result         ok"},
         0},
        {"no pay table", "32", [](const fs::path& c) { edit(c / kVideoPokerFile, "\"paytable\"", "\"paytables\""); },
         {"enter game: FAILED: game 32: main_32: no pay table on the table"},
         1},
        {"a card view that is not there", "32",
         [](const fs::path& c) { edit(c / kVideoPokerFile, "\"card_3\"", "\"card_x\""); },
         {"enter game: ok", "table rounds: FAILED: game 32: round 1: card view 3 does not show "},
         1},
        {"no deck", "32", [](const fs::path& c) { edit(c / kVideoPokerFile, "\"deck\"", "\"decks\""); },
         {"enter game: ok", "table rounds: FAILED: game 32: round 1: the table has no deck or no past-hand strip"},
         1},
        {"deck cards without their face", "32",
         [](const fs::path& c) {
             std::string text = readAll(c / kVideoPokerFile);
             for (size_t at = text.find("\"bg1\""); at != std::string::npos; at = text.find("\"bg1\"", at))
                 text.replace(at, 5, "\"top\"");
             std::ofstream(c / kVideoPokerFile, std::ios::trunc) << text;
         },
         {"enter game: ok", "table rounds: FAILED: game 32: round 1: the past hand's card 1 is not the deck's "},
         1},
        // The first hand is held whole: a press on a toggle that takes none holds nothing.
        {"a hold toggle that takes no press", "32",
         [](const fs::path& c) {
             edit(c / kVideoPokerFile, "\"type\": \"Toggle\",", "\"type\": \"Toggle\", \"interactable\": false,");
         },
         {"enter game: ok",
          "table rounds: FAILED: game 32: hand 1: hold toggle 1 is off with its mark hidden after the player held 11111"},
         1},
        // A game that hints at no card to hold throws the dealt full house away.
        {"hints that hold nothing", "32",
         [](const fs::path& c) {
             edit(c / "bundles/videopoker/uiqv/uiqv/script_32.lua",
                  "(marks[i - 1] == pk5_judgeCd.TYPE_SHOW_CD_HOLD and 1 or 0)", "0");
         },
         {"enter game: ok", "table rounds: FAILED: game 32: a hand of class 7 came back from the draw as class "},
         1},
    });
}

const std::string kGuessMapFile = "bundles/guessmap/scenes/guessmap.scene.json";

// The guess map takes the player's picks on the cards of its scene file,
// lays its levels out on the file's map pages from its point template, flies
// the file's star and coin stream and is dragged on the file's drag area; a
// map, an arrow, a drag area, a card or a purse that is not there fails
// naming it. The scratch card's cover, scratched off the file's card, shows
// the prize; one without its picture fails the entry, one that asks for more
// than the player scratched fails the rounds.
TEST(SceneTableRunTest, TheGuessMapClimbsAndDragsTheMapOfItsSceneFile) {
    runCases({
        {"as shipped", "35", [](const fs::path&) {},
         {"35 enters guessmap", "enter game: ok", "sit-down: ok",
          "table rounds: ok (5 rounds: 5 of 5 shown, 5 of 5 agree on the card, the pass and the next level; 5 cards "
          "pressed; map 4 of 4 levels shown where the operator put the player, 3 passes greyed and flown to, listed "
          "in the climb log, their coins landed on the purse, rolled to 15; rules opened by their link; 1 drags by "
          "hand, ",
          "; scratch card scratched in 2 strokes, 0.69 off (3200 of 4608 pixels), cover gone)", "result         ok"},
         0},
        {"no scratch card cover", "35",
         [](const fs::path& c) { fs::remove(c / "resources/guessmap/scratch_cover.png"); },
         {"enter game: FAILED: game 35: main_35: no scratch card with its cover on the scene"},
         1},
        {"a cover that asks for more than is scratched", "35",
         [](const fs::path& c) { edit(c / kGuessMapFile, "\"g_fRate\": 0.6", "\"g_fRate\": 0.99"); },
         {"enter game: ok", "table rounds: FAILED: game 35: the scratch card's cover did not come off (scratched in 2 "
                            "strokes, 0.95 off (4387 of 4608 pixels), cover on)"},
         1},
        {"no guess map", "35", [](const fs::path& c) { edit(c / kGuessMapFile, "\"Zelu_GuessMap\"", "\"UiGroup\""); },
         {"enter game: FAILED: game 35: main_35: no guess map on the scene"},
         1},
        {"a point template without its arrow", "35",
         [](const fs::path& c) { edit(c / kGuessMapFile, "\"now\"", "\"arrow\""); },
         {"enter game: ok", "table rounds: FAILED: game 35: level 4: the point shows no arrow"},
         1},
        {"no drag area", "35", [](const fs::path& c) { edit(c / kGuessMapFile, "\"MyDrag\"", "\"UiGroup\""); },
         {"enter game: FAILED: game 35: main_35: no drag area on the scene"},
         1},
        {"a card that is not there", "35",
         [](const fs::path& c) { edit(c / kGuessMapFile, "\"card_1\"", "\"card_x\""); },
         {"enter game: FAILED: game 35: main_35: no card 1 to press on the scene"},
         1},
        {"no purse", "35", [](const fs::path& c) { edit(c / kGuessMapFile, "\"coins_won\"", "\"coins_lost\""); },
         {"enter game: FAILED: game 35: main_35: no coin stream or no purse on the scene"},
         1},
    });
}

const std::string kAnimalFile = "bundles/dmoq/scenes/dmoq.scene.json";

TEST(SceneTableRunTest, TheAnimalPartyTurnsTheStageOfItsSceneFileAndAMissingPieceFailsNamingIt) {
    runCases({
        {"as shipped", "34", [](const fs::path&) {},
         {"34 enters dmoq", "enter game: ok", "sit-down: ok",
          "table rounds: ok (4 rounds: 4 of 4 shown, 4 of 4 agree on the result and payout; specials 3 of 3 agree "
          "(1 all of one animal, 1 all of one colour, 1 extra turns))",
          "result         ok"},
         0},
        // The fourth round turns twice: its counter has no digit board to rise.
        {"a counter without its board", "34",
         [](const fs::path& c) {
             edit(c / "bundles/dmoq/ui/counter/counter.tpl.json", "\"name\": \"Counter\"", "\"name\": \"Board\"");
         },
         {"enter game: ok", "table rounds: FAILED: game 34: round 4: extra turns: the stage shows result 21 paying "
                            "360 (no counter), the server result 21 paying 360"},
         1},
        // The third round is the one of all of one colour.
        {"a payout one more", "34", [](const fs::path&) {},
         {"enter game: ok", "table rounds: FAILED: game 34: round 3: all of one colour: the stage shows result 16 "
                            "paying 850, the server result 16 paying 851 [operator fault wrong-payout"},
         1, "--operator-fault wrong-payout"},
        // The first lion stands on the fourth plate.
        {"a clip that is not there", "34",
         [](const fs::path& c) { fs::remove(c / "bundles/dmoq/scenes/lion_show.asset.json"); },
         {"enter game: FAILED: game 34: scene 'dmoq' did not build: dmoq/scenes/dmoq.scene.json: "
          "roots[2].children[3].children[0].children[0].components[0].clips[2]: missing asset "
          "'dmoq/scenes@lion_show'"},
         1},
        {"an unknown driver", "34",
         [](const fs::path& c) { edit(c / kAnimalFile, "\"DMOQ_GameLogicRunner\"", "\"DMOQ_GameRunner\""); },
         {"enter game: FAILED: game 34: scene 'dmoq' did not build: dmoq/scenes/dmoq.scene.json: "
          "roots[4].components[1]: unknown component type 'DMOQ_GameRunner'"},
         1},
    });
}

}  // namespace
