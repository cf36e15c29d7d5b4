// The three fishing games in the main run: each plays as a player would
// (touches, a lock, auto-fire), its shots come back as nets, fish die, and
// the seat's gold the client shows is held against the operator's ledger.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RunHelpers.h"
#include "operator/FishTableLedger.h"
#include "operator/FishTableStandIn.h"
#include "scripts/config_tables/ConfigTables.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace runhelpers;

// The figures every fishing line leads with: the client's of the operator's.
struct Figures {
    long matched = -1, compared = -1, shots = -1, tableShots = -1, nets = -1, tableNets = -1, kills = -1,
         tableKills = -1, coins = 0, tableCoins = 0, balance = 0, tableBalance = 0;
};

std::optional<Figures> figures(const std::string& line) {
    static const std::regex lead(
        "fish ([0-9]+) of ([0-9]+) matched[^,]*, shots ([0-9]+) of ([0-9]+), nets ([0-9]+) of ([0-9]+), kills "
        "([0-9]+) of ([0-9]+), coins (-?[0-9]+) of (-?[0-9]+), balance (-?[0-9]+) of (-?[0-9]+)");
    std::smatch m;
    if (!std::regex_search(line, m, lead)) return std::nullopt;
    auto n = [&](size_t i) { return std::stol(m[i]); };
    return Figures{n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8), n(9), n(10), n(11), n(12)};
}

// The line of a passed play step ("fishing table: ok (...)").
std::string playLine(const std::string& out, const std::string& step) {
    const size_t at = out.find("] " + step + ": ok (");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

// A table did its job: nets came back and killed fish, and what the seat
// shows is what the table's ledger says, coin by coin.
void expectPaidInFull(const std::string& line) {
    const auto f = figures(line);
    ASSERT_TRUE(f) << line;
    EXPECT_GT(f->matched, 0) << line;
    EXPECT_EQ(f->matched, f->compared) << line;
    EXPECT_GT(f->shots, 0) << line;
    EXPECT_GT(f->nets, 0) << line;
    EXPECT_EQ(f->nets, f->tableNets) << line;
    EXPECT_GT(f->kills, 0) << line;
    EXPECT_EQ(f->kills, f->tableKills) << line;
    EXPECT_GT(f->tableCoins, 0) << line;
    EXPECT_EQ(f->coins, f->tableCoins) << line;
    EXPECT_EQ(f->balance, f->tableBalance) << line;
}

// Writes the pay rules of a table in a copy of the content.
void writePayRules(const fs::path& content, const std::string& table, const std::string& rules) {
    std::ofstream(content / ("operator/fishtables/" + table + "_pay.txt"), std::ios::trunc) << rules;
}

// Changes a JSON file of a copy of the content.
void rewriteJson(const fs::path& file, const std::function<void(nlohmann::ordered_json&)>& change) {
    std::ifstream in(file);
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(in);
    in.close();
    change(doc);
    std::ofstream(file, std::ios::trunc) << doc.dump(1);
}

// Takes the component of `type` off the largest table scene's main camera in a copy of the content.
void dropMainCameraComponent(const fs::path& content, const std::string& type) {
    rewriteJson(content / "bundles/torvekby1/scenes/torvekby1_game.scene.json", [&type](nlohmann::ordered_json& doc) {
        for (auto& root : doc["roots"]) {
            if (root.value("name", "") != "MainCamera") continue;
            auto& components = root["components"];
            components.erase(std::remove_if(components.begin(), components.end(),
                                            [&type](const auto& c) { return c.value("type", "") == type; }),
                             components.end());
        }
    });
}

// A whole run of the largest table on a copy of the content that `plant`
// changed (none: the demo's), and the text its table's step must show.
struct PlantedRun {
    const char* name;
    std::function<void(const fs::path&)> plant;
    std::string text;
    std::string then = "";  // further on in the line
    std::string after = "";  // and further on still
    std::string last = "";   // and after that
    int seed = 3;            // the run's
    std::string lead = "";   // before the text
    std::string end = "";    // after the last
};
// Runs them side by side: each planted one fails, the demo's passes.
void expectPlantedRuns(const std::vector<PlantedRun>& cases) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const PlantedRun& c : cases) {
        std::string args = "--game 57 --clock stepped --seed " + std::to_string(c.seed) +
                           " --duration 0.2 --step-timeout 30 --log-level error";
        if (c.plant) {
            const fs::path& content = newContent(contents);
            c.plant(content);
            args += " --content " + content.string();
        }
        runs.push_back(startClient(args));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const PlantedRun& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, c.plant ? 1 : 0) << c.name << " at seed " << c.seed << "\n" << r.out;
        EXPECT_EQ(missingInOrder(r.out, {"] fishing table: ", c.lead, c.text, c.then, c.after, c.last, c.end}), "")
            << c.name << " at seed " << c.seed << "\n" << r.out;
    }
}

// A list of planted runs, each registered as a test of its own
// ("FishRunTest.<List>/<case>"): the test runner spreads their clients over
// the machine's cores, where a test that started all of its runs at once
// overloaded a CI machine and ran into its time limit. They share the
// suite's plain fixture, as gtest asks of one suite's tests.
using PlantedRunList = std::vector<PlantedRun> (*)();

class PlantedRunTest : public testing::Test {
public:
    PlantedRunTest(PlantedRunList list, size_t index) : list_(list), index_(index) {}
    void TestBody() override {
        const std::vector<PlantedRun> cases = list_();
        ASSERT_LT(index_, cases.size());
        expectPlantedRuns({cases[index_]});
    }

private:
    PlantedRunList list_;
    size_t index_;
};

// A case's test name: the words of its name joined by underscores, its seed
// when it is not the usual one.
std::string plantedRunName(const PlantedRun& c) {
    std::string name;
    bool gap = false;
    for (const char ch : std::string(c.name)) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            if (gap && !name.empty()) name += '_';
            name += ch;
            gap = false;
        } else if (ch != '\'') {
            gap = true;
        }
    }
    if (c.seed != PlantedRun{}.seed) name += "_at_seed_" + std::to_string(c.seed);
    return name;
}

bool registerPlantedRuns(const char* list, PlantedRunList cases, int line) {
    const std::vector<PlantedRun> all = cases();
    std::set<std::string> taken;
    for (size_t i = 0; i < all.size(); ++i) {
        std::string name = plantedRunName(all[i]);
        if (!taken.insert(name).second) name += "_" + std::to_string(i);
        testing::RegisterTest("FishRunTest", (std::string(list) + "/" + name).c_str(), nullptr, nullptr, __FILE__, line,
                              [cases, i]() -> testing::Test* { return new PlantedRunTest(cases, i); });
    }
    return true;
}

#define PLANTED_RUNS(List)                                                                     \
    std::vector<PlantedRun> List();                                                             \
    [[maybe_unused]] const bool List##Registered = registerPlantedRuns(#List, List, __LINE__); \
    std::vector<PlantedRun> List()

// Writes a table's tour in a copy of the content.
void writeTour(const fs::path& content, const std::string& table, const std::string& tour) {
    std::ofstream(content / ("operator/fishtables/" + table + "_tour.txt"), std::ios::trunc) << "# planted\n" << tour;
}

// The demo's tour of `table` with every fish spared: told as the demo tells
// it, never killed.
std::string sparedTour(const fs::path& content, const std::string& table) {
    std::ifstream demo(content / ("operator/fishtables/" + table + "_tour.txt"));
    std::string spared;
    for (std::string line; std::getline(demo, line);)
        if (!line.empty() && line[0] != '#') spared += line + " spared\n";
    return spared;
}

// Plants a table whose tour is only `tour` ("frame main-id type track"
// lines) in a copy of the content: the kept trace loses the fish the demo's
// tour told and the planted one does not.
void plantTour(const fs::path& content, const std::string& table, const std::string& tour) {
    const fs::path dir = content / "operator/fishtables";
    std::set<std::string> told, kept;
    // A told fish comes again with its main id up by 1000 (localop::retoldTour).
    auto mainIds = [](std::istream& in, std::set<std::string>& into) {
        for (std::string line; std::getline(in, line);) {
            std::istringstream f(line.substr(0, line.find('#')));
            std::string frame;
            long mainId = 0;
            if (f >> frame >> mainId && mainId != 0)
                for (long k = 0; k < 4; ++k) into.insert(std::to_string(mainId + 1000 * k));
        }
    };
    std::ifstream demo(dir / (table + "_tour.txt"));
    mainIds(demo, told);
    std::istringstream planted(tour);
    mainIds(planted, kept);
    std::ifstream in(dir / (table + "_trace.txt"));
    std::string trace;
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string frame, mainId;
        f >> frame >> mainId;
        if (!told.count(mainId) || kept.count(mainId)) trace += line + "\n";
    }
    in.close();
    std::ofstream(dir / (table + "_trace.txt"), std::ios::trunc) << trace;
    std::ofstream(dir / (table + "_tour.txt"), std::ios::trunc) << "# planted\n" << tour;
}

// Fish 186's row of the largest game's fish table makes it a golden fish:
// its kill's coin drop pays the seat, and so does its show's panel.
void plantPaidTwice(const fs::path& content) {
    std::ifstream in(fs::path(HALL_SOURCE_DIR) / "content/torvekby1/config_tables.json");
    nlohmann::json source = nlohmann::json::parse(in);
    for (auto& row : source["tables"][0]["rows"])
        if (row["ID"] == 186) row["FishKind"] = 1;
    std::string error;
    for (const auto& f : configtables::generate(source, error)) {
        std::ofstream out(content / "bundles" / f.path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.bytes.data()), std::streamsize(f.bytes.size()));
    }
    ASSERT_EQ(error, "");
}

}  // namespace

// The largest fishing table: its room flow to the seated player, the table
// socket on the port rule, the table login where the table stands, then fish
// made as the spawning trace has them, the player's own shots, a second
// seat's shots and the table's special fish; the nets the table settled and
// the seat's gold against its ledger; back to the lobby.
TEST(FishRunTest, TheFishingTablePlaysAgainstTheTableStandIn) {
    auto r = runClient("--game 57 --clock stepped --seed 5 --duration 0.2 --play 8 --step-timeout 12 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (57)", "57 enters torvekby1_lobby)", "resource update torvekby1: ok",
                "resource check torvekby1: ok", "room list: ok (1 room(s), room type 1)",
                "enter game: ok (torvekby1_lobby)", "game lobby: ok (1 room(s), room type 1)",
                "room choice: ok (room type 1 touched; torvekby1_game)", "table runner: ok (room type 1, 48 fish kinds configured)",
                "centre server: ok (1 play server(s))", "play server login: ok", "sit-down: ok (table 125)",
                "table socket: ok (port ", " for table 125)", "table login: ok (toll gate 1, frame ", "hooks: ok (",
                "fishing table: ok (fish ", "return to lobby: ok", "game 57: ok (fishing table: fish ",
                "summary:", "  game 57        fishing table: fish ", "  at fish table ", "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    const std::string line = playLine(r.out, "fishing table");
    ASSERT_NE(line, "") << r.out;
    expectPaidInFull(line);
    EXPECT_GT(countBefore(line, "logic frames"), 100) << line;  // 8 s of 50 ms frames, less the start
    EXPECT_GT(countBefore(line, "fish made"), 0) << line;
    // The table's special fish and the tour's fish it brought so far.
    EXPECT_GT(countBefore(line, "special"), 1) << line;
    EXPECT_NE(line.find("login result 1, "), std::string::npos) << line;
    // Each kind the tour brought in the play's time appeared and died as the
    // table decided, but for the melee attacker still on its way to his gun.
    std::smatch tour;
    ASSERT_TRUE(std::regex_search(line, tour, std::regex("tour kinds ([0-9]+) of ([0-9]+) seen, ([0-9]+) of ([0-9]+) "
                                                         "died \\(1 still attacking his gun\\)")))
        << line;
    EXPECT_GT(std::stoi(tour[2]), 0) << line;
    EXPECT_EQ(tour[1], tour[2]) << line;
    EXPECT_EQ(tour[3], tour[4]) << line;
    EXPECT_EQ(std::stoi(tour[1]), std::stoi(tour[3]) + 1) << line;
    // Each perform fish that died played its performance, and each performance started finished.
    std::smatch shows;
    ASSERT_TRUE(std::regex_search(line, shows, std::regex("([0-9]+) performances started, ([0-9]+) finished, ([0-9]+) of "
                                                          "([0-9]+) perform deaths performed")))
        << line;
    EXPECT_EQ(shows[1], shows[2]) << line;
    EXPECT_EQ(shows[3], shows[4]) << line;
    // The lock skill is granted and the gun's later shots go for the locked fish; the bet is changed.
    EXPECT_GT(countBefore(line, "locked shots"), 0) << line;
    EXPECT_GE(countBefore(line, "bet changes"), 1) << line;
    // The second seat's three shots, the three that killed its perform fish, its laser's and its charge gun's.
    EXPECT_EQ(countBefore(line, "shots of another seat"), 8) << line;
    // The hall's login made the player the user the play server seats: the
    // gun at his seat is his own, and his lock is told to the table.
    std::smatch user;
    ASSERT_TRUE(std::regex_search(line, user, std::regex("user ([0-9]+) at seat ([0-9]+), his own gun at seat (-?[0-9]+)")))
        << line;
    EXPECT_EQ(user[1], "1001") << line;
    EXPECT_EQ(user[3], user[2]) << line;
    // He sits on the far side: his screen is turned.
    EXPECT_EQ(user[2], "2") << line;
    EXPECT_NE(line.find("the gun camera turned"), std::string::npos) << line;
    // The kinds he saw, and his kills by kind as the table named them.
    std::smatch kinds;
    ASSERT_TRUE(std::regex_search(line, kinds, std::regex("kinds seen( [0-9]+)+, deaths by kind( [0-9]+x[0-9]+)+")))
        << line;
    EXPECT_GE(countBefore(line, "lock notices"), 1) << line;
    // Its content holds every file its loaders read: no error line names one.
    std::smatch named;
    EXPECT_FALSE(std::regex_search(r.out, named, std::regex("\\[error\\][^\n]*(torvekby1/|config table|Config Error)")))
        << named.str(0);
}

// However short the play, the player plays on to his first kill, then turns
// his auto-fire off as its button does: every way it fires on its own stops,
// no kill's coins stay in flight, and the seat meets the ledger coin by coin.
TEST(FishRunTest, AShortFishingPlayStopsFiringAndIsPaidInFull) {
    auto r = runClient("--game 57 --clock stepped --seed 7 --duration 0.2 --play 0.5 --frame-rate 30 "
                       "--step-timeout 12 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("auto-fire was on again"), std::string::npos) << r.out;
    const std::string line = playLine(r.out, "fishing table");
    ASSERT_NE(line, "") << r.out;
    expectPaidInFull(line);
}

// A lock the table grants once no fish of its kind is left pauses his fire
// until he picks a fish; on the real clock a grant may come that late, and
// a player who waited then fired on no more. He touches the fish he aims at
// and fires on. Planted: every lock granted pauses his fire.
TEST(FishRunTest, ALockThatPausedHisFireIsLiftedByHisTouchAndThePlayGoesOn) {
    testsupport::TempDir content("fishrun_content");
    copyContent(content.path());
    ASSERT_TRUE(replaceInFile(content.path() / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gameui.lua",
                              "    QARV_SkillMsgHandler.handleLockSkill(node)\n",
                              "    QARV_SkillMsgHandler.handleLockSkill(node)\n    node.m_bIsPauseFire = true\n"));
    // A play long enough for kinds that come after the first lock's pause.
    auto r = runClient("--game 57 --clock stepped --seed 7 --duration 0.2 --play 6 --frame-rate 30 "
                       "--step-timeout 12 --log-level error --content " + content.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string line = playLine(r.out, "fishing table");
    ASSERT_NE(line, "") << r.out;
    expectPaidInFull(line);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, std::regex("his paused fire touched ([0-9]+) times, ([0-9]+) lifted")))
        << line;
    EXPECT_GT(std::stol(m[1]), 0) << line;
    EXPECT_EQ(m[1].str(), m[2].str()) << line;
    // The fish he aims at takes small scores and swims on; his fire stops
    // once nothing needs it, and his last coins land within the play's time.
    ASSERT_TRUE(std::regex_search(line, m, std::regex("small scores ([0-9]+) of ([0-9]+) paid"))) << line;
    EXPECT_GT(std::stol(m[1]), 0) << line;
    EXPECT_EQ(m[1].str(), m[2].str()) << line;
}

// A screen whose touch does not lift his paused fire fails the play, naming the pause.
TEST(FishRunTest, APausedFireHisTouchDoesNotLiftFailsThePlay) {
    testsupport::TempDir content("fishrun_content");
    copyContent(content.path());
    const fs::path script = content.path() / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gameui.lua";
    ASSERT_TRUE(replaceInFile(script, "    QARV_SkillMsgHandler.handleLockSkill(node)\n",
                              "    QARV_SkillMsgHandler.handleLockSkill(node)\n    node.m_bIsPauseFire = true\n"));
    ASSERT_TRUE(replaceInFile(script, "function ui.OnMouseButtonDown()", "function ui.OnMouseButtonDownUnheard()"));
    auto r = runClient("--game 57 --clock stepped --seed 7 --duration 0.2 --play 6 --frame-rate 30 "
                       "--step-timeout 12 --log-level error --content " + content.path().string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: FAILED: game 57: his fire stood paused, and none of his ",
                                     " touches of a fish lifted the pause (", ", his paused fire touched ", ", 0 lifted"}),
              "")
        << r.out;
}

// On the stepped clock the largest fishing table keeps the client's time:
// two runs with one seed meet the same table messages on the same frames
// (the login, the frames, the shots, nets and kill details), another seed
// other ones.
TEST(FishRunTest, TheLargestFishingTableRepeatsItsTraceFromTheSeed) {
    testsupport::TempDir dir("fishrun_trace");
    const std::string args = "--game 57 --clock stepped --duration 0.2 --play 3 --step-timeout 12 --log-level error "
                             "--trace ";
    std::vector<std::FILE*> runs{startClient("--seed 7 " + args + (dir.path() / "a.txt").string()),
                                 startClient("--seed 7 " + args + (dir.path() / "b.txt").string()),
                                 startClient("--seed 8 " + args + (dir.path() / "c.txt").string())};
    for (std::FILE* run : runs) {
        auto r = finish(run);
        EXPECT_EQ(r.exitCode, 0) << r.out;
    }
    auto read = [&](const char* name) {
        std::ifstream in(dir.path() / name);
        const auto games = traceByGame(std::string(std::istreambuf_iterator<char>(in), {}));
        return games.count("57") ? games.at("57") : std::string();
    };
    const std::string a = read("a.txt"), b = read("b.txt"), c = read("c.txt");
    for (const char* kind : {" 57 in 2 ", " 57 in 3 ", " 57 in 5 ", " 57 in 6 ", " 57 in 67 "})
        EXPECT_NE(a.find(kind), std::string::npos) << kind << "\n" << a;
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// A table whose kill details name a fish the client never made (its main id
// one off the one that died) fails the play step naming that fish.
TEST(FishRunTest, AKillDetailNamingAFishTheClientNeverMadeFailsThePlay) {
    testsupport::TempDir content("fishrun_content");
    copyContent(content.path());
    writePayRules(content.path(), "torvekby1", "kill-percent 100\nkill-detail-shift 500000\n");
    auto r = runClient("--game 57 --clock stepped --seed 5 --duration 0.2 --play 2 --step-timeout 8 "
                       "--log-level error --content " + content.path().string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("fishing table: FAILED: game 57: the table killed fish "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(", which the client never made ("), std::string::npos) << r.out;
}

// The game's content holds what its loaders read: a file missing or broken
// fails the step that met it, naming the file, and the run.
TEST(FishRunTest, AMissingOrBrokenFileOfTheFishingGameFailsItsStepNamingIt) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& game)> spoil;
        const char* named;
    };
    const Case cases[] = {
        {"the fish table is gone",
         [](const fs::path& game) { fs::remove_all(game / "game/profiles/qarv_fishconfig"); },
         "torvekby1/game/profiles/QARV_FishConfig"},
        {"the fish base table's index is cut short",
         [](const fs::path& game) {
             const fs::path index = game / "game/game_config/byteindex/fishconfig_tbfishbaseconfig";
             fs::resize_file(index / "fishconfig_tbfishbaseconfig.bytes", 3);
         },
         "fishconfig_tbfishbaseconfig"},
        {"a coin prefab is gone", [](const fs::path& game) { fs::remove_all(game / "game/gold/gold_3_1"); },
         "torvekby1/game/gold/gold_3_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir content("fishrun_content");
        copyContent(content.path());
        c.spoil(content.path() / "bundles/torvekby1");
        auto r = runClient("--game 57 --clock stepped --seed 5 --duration 0.2 --play 2 --step-timeout 8 "
                           "--log-level error --content " + content.path().string());
        EXPECT_EQ(r.exitCode, 1) << r.out;
        const size_t failed = r.out.find("FAILED: game 57: the game's content is missing or broken: ");
        ASSERT_NE(failed, std::string::npos) << r.out;
        const std::string line = r.out.substr(failed, r.out.find('\n', failed) - failed);
        EXPECT_NE(line.find(c.named), std::string::npos) << line;
    }
}

// The first fishing game (550): the room flow to the seated player, the table
// socket, the table's loading and login, then the stage's fish as the
// operator's kept trace has them, the player's touches firing, nets and kills
// paid as the table's ledger has them, the script taking the boss's notice;
// back to the lobby with the table's figures.
TEST(FishRunTest, TheFirstFishingTablePlaysItsStageAsTheOperatorsTraceHasIt) {
    auto r = runClient("--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 12 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (550)", "550 enters by_lobby)", "resource update by: ok", "resource check by: ok",
                "room list: ok (1 room(s), room type 1)", "enter game: ok (by_lobby)",
                "game lobby: ok (1 room(s), room type 1)", "room choice: ok (room type 1 touched; by_game)",
                "table runner: ok (room type 1)",
                "centre server: ok (1 play server(s))", "play server login: ok", "sit-down: ok (table 125)",
                "table socket: ok (port ", "table login: ok (stage frame 5, 1 fish living, loading at 100% in ", "hooks: ok (",
                "fishing table: ok (fish ", "return to lobby: ok", "game 550: ok (fishing table: fish ", "summary:",
                "  game 550       fishing table: fish ", "  at the first fishing table ", "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    const std::string line = playLine(r.out, "fishing table");
    ASSERT_NE(line, "") << r.out;
    expectPaidInFull(line);
    EXPECT_GT(countBefore(line, "logic frames"), 100) << line;  // 7 s of 50 ms frames, less the start
    EXPECT_GE(countBefore(line, "fish spawned"), 5) << line;    // frames 10 to 100 of the demo stage
    EXPECT_GT(countBefore(line, "touches"), 0) << line;
    // Each skill of the seat's props is used and ends, one after another; the
    // double and the triple shot put the split gun of two and of three barrels
    // in the player's hand, and each kind of gun fires.
    EXPECT_NE(line.find(", lock asked, skills 4 of 4 used, 4 of 4 ended (102, 104, 105, 106), guns 3 of 3 held ("),
              std::string::npos)
        << line;
    for (const char* gun : {"(normal ", " split 2 ", " split 3 "})
        EXPECT_NE(line.find(gun), std::string::npos) << gun << "\n" << line;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, std::regex("fish ([0-9]+) of ([0-9]+) matched \\(frames 6 to ([0-9]+)\\)")))
        << line;
    EXPECT_GE(std::stol(m[1]), 5) << line;  // the special fish at 100 among them
    EXPECT_GT(std::stol(m[3]), 100) << line;
    const auto f = figures(line);
    ASSERT_TRUE(f) << line;
    ASSERT_TRUE(std::regex_search(line, m, std::regex("sent ([0-9]+) messages ([0-9]+) bytes, received ([0-9]+) "
                                                      "messages ([0-9]+) bytes")))
        << line;
    // At least each shot out and its echo back; a table message is never empty.
    EXPECT_GE(std::stol(m[1]), f->shots) << line;
    EXPECT_GE(std::stol(m[3]), f->shots) << line;
    EXPECT_GT(std::stol(m[2]), std::stol(m[1])) << line;
    EXPECT_GT(std::stol(m[4]), std::stol(m[3])) << line;
    EXPECT_TRUE(std::regex_search(line, std::regex("logic frame mean [0-9]+\\.[0-9]{2}% worst [0-9]+\\.[0-9]{2}% of "
                                                   "50 ms, peak RSS [0-9]+\\.[0-9] MB")))
        << line;
    EXPECT_NE(line.find("login result 1, "), std::string::npos) << line;
    EXPECT_EQ(countBefore(line, "table messages,"), 1) << line;  // the boss's notice, taken by the script
    EXPECT_GT(countBefore(line, "game UI calls"), 0) << line;
    EXPECT_GT(countBefore(line, "effect hook calls"), 0) << line;
    // The tour's bombs blast and their killer reports each catch.
    EXPECT_GT(countBefore(line, "bomb blasts reported"), 0) << line;
    // The fixed-spot kinds' types do not fit the table's fish word: the line says the tour leaves them out.
    // After the tour the table ends its stage: the wave and its banner, another background, the next stage's fish.
    // Each goldfish killed drops a summon prop, which flies to the seat and is counted to it (one the
    // guide's summon button spent among them). The new player's guide told its tips, the lock
    // tip too: he holds a freeze prop and fires on after the fire tip; after the first catch the
    // bet unlock, whose button had the table unlock the next level. The seat's locks mark the
    // fish they lock.
    // The table's freeze shot from the seat is fired by its gun, whose blast reports the fish it covered.
    // Its first octopus and puffer king attack the seat's gun when ordered: the octopus's frozen shot hits
    // it, the puffer king's darts cross the board; two later jellyfish fire at it, a plain bullet and a
    // salvo, and the gun reports each hit. The seat takes up a sea mine, then a nuclear bomb, in
    // place of its gun, throws each and has its gun back. Granted a through shot in the empty sea after
    // the stage's end, it fires it free; the table ends it and the seat has its gun back. The seat beside
    // him fires a few shots: each one's bullet flies, and the table settles its net; its last nets kill
    // fish, which leave the board.
    EXPECT_TRUE(std::regex_search(line, std::regex(" calmed again, freezes: [^)]*\\), ice: [^)]*\\), freeze shots: 1 "
                                                   "fired, 1 taken by the script, 1 freeze nets reported, attacks: 4 "
                                                   "ordered, 4 taken by the script, 4 fish seen attacking, 4 bullets "
                                                   "flew \\(4 ended\\), 3 of 3 hit the gun, supports: 2 given, 2 taken by "
                                                   "the script, 2 stood in place of the gun \\(nuclear bomb, sea "
                                                   "mine\\), 2 of 2 thrown, 2 gave the gun back, through shot: 1 "
                                                   "granted \\(held\\), 1 fired free, its bullet flew through, 1 "
                                                   "ended \\(the gun back\\), second seat: ([1-9][0-9]*) shots "
                                                   "told, \\1 bullets flew, \\1 nets, ([1-9][0-9]*) fish killed \\(\\2 of \\2 gone\\), "
                                                   "stage: ended, "
                                                   "wave shown with its banner, "
                                                   "background changed, next stage made [1-9][0-9]* fish, prop drops: "
                                                   "([1-9][0-9]*) of prop 10300 \\(counted \\3\\), guide: tips told: "
                                                   "cannon fire catch unlock summon lock, bet level 1 unlocked, lock "
                                                   "marks: [1-9][0-9]* locks granted, [1-9][0-9]* fish marked, ranged "
                                                   "attacks: 2 ordered, 2 jellyfish seen attacking; plain: 1 flew, 1 "
                                                   "burst at the gun, 1 of 1 hits reported; salvo: 9 bullets flew, 9 "
                                                   "burst, 5 of 5 hits reported \\(parts 0 2 4 6 8\\), By_Bucket")))
        << line;
    EXPECT_NE(line.find(", By_Bucket (1000, 1001) and By_Mejillon (1002) not toured: their fish "
                        "types do not fit the table's 7-bit fish type"),
              std::string::npos)
        << line;
    EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
}

// The first table fires a freeze shot from the seat: a table script that
// takes it without handing it to the game leaves the seat's gun silent, and
// the step fails naming the freeze nets it never reported.
TEST(FishRunTest, AFreezeShotTheFirstTablesGunNeverFiresFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    ASSERT_TRUE(replaceInFile(content / "bundles/by/uiqv/game/uiqv/by_gamemsg.lua",
                              "return type(b) == \"string\" and By_SkillMsgHandler.handleUdpFreezeReq(b)", "return true"));
    auto r = runClient("--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 12 --log-level error "
                       "--content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"fishing table: FAILED: game 550: the table fired 1 freeze shots from the seat, but "
                                     "its gun reported 0 freeze nets (",
                                     ", freeze shots: 1 fired, 1 taken by the script, 0 freeze nets reported, "}),
              "")
        << r.out;
}

// The first table orders its first octopus and puffer king to attack the
// seat's gun: a table script that takes the orders without telling the fish
// fails the step naming the attacks never started; an octopus whose bullet
// has no body (its template left out of the bundle) bursts nowhere, and the
// step fails naming the hit that never came.
TEST(FishRunTest, AnAttackOrderTheFirstTableNeverCarriesOutOrWhoseShotNeverHitsFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& untold = newContent(contents);
    ASSERT_TRUE(replaceInFile(untold / "bundles/by/uiqv/game/uiqv/by_gamemsg.lua",
                              "if fish and fish:Attack(main, sub, target, shot, shotType) then", "if false then"));
    const fs::path& bodiless = newContent(contents);
    ASSERT_TRUE(fs::remove_all(bodiless / "bundles/by/game/fishshot/prefab/fs_16_1") > 0);
    const std::string args = "--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 12 "
                             "--log-level error --content ";
    std::FILE* first = startClient(args + untold.string());
    std::FILE* second = startClient(args + bodiless.string());
    const runhelpers::Run a = finish(first), b = finish(second);
    EXPECT_EQ(a.exitCode, 1) << a.out;
    EXPECT_EQ(missingInOrder(a.out, {"fishing table: FAILED: game 550: the table ordered 4 attacks: 0 fish started "
                                     "one, 0 were seen attacking (",
                                     ", attacks: 4 ordered, 4 taken by the script, 0 fish seen attacking, 0 bullets "
                                     "flew (0 ended), 0 of 3 hit the gun, "}),
              "")
        << a.out;
    EXPECT_EQ(b.exitCode, 1) << b.out;
    EXPECT_EQ(missingInOrder(b.out, {"fishing table: FAILED: game 550: 2 of 3 attacks' bullets hit the seat's gun "
                                     "(shots 3, 4) (",
                                     ", attacks: 4 ordered, 4 taken by the script, 4 fish seen attacking, 4 bullets "
                                     "flew (4 ended), 2 of 3 hit the gun, "}),
              "")
        << b.out;
}

// The first table's step on a planted copy of the content fails naming the
// jellyfish's ranged attacks as `what` tells them.
static void expectRangedAttackFailure(const std::function<void(const fs::path&)>& plant, const std::string& what) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    plant(content);
    auto r = runClient("--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 12 "
                       "--log-level error --content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"fishing table: FAILED: game 550: the table ordered its jellyfish to fire at "
                                     "the seat's gun, but: " + what + " (",
                                     ", ranged attacks: " + what}),
              "")
        << r.out;
}

// The first table orders its later jellyfish to fire at the seat's gun, a
// plain bullet and a salvo: bullets whose template is left out of the bundle
// never fly nor burst, and the step fails naming the jellyfish's attacks.
TEST(FishRunTest, AJellyfishsBulletThatNeverReachesTheFirstTablesGunFailsTheStep) {
    expectRangedAttackFailure(
        [](const fs::path& content) {
            ASSERT_TRUE(fs::remove_all(content / "bundles/by/game/fishshot/prefab/fs_45_1") > 0);
        },
        "2 ordered, 2 jellyfish seen attacking; plain: 0 flew, 0 burst at the gun, 0 of 1 hits reported; salvo: 0 "
        "bullets flew, 0 burst, 0 of 5 hits reported (parts )");
}

// A fish's bullet bursts only at a seat the table script marked taken: a
// script that never marks the seats leaves the jellyfish's bullets flying
// past the gun, and the step fails naming the hits never reported.
TEST(FishRunTest, AJellyfishsBulletAtASeatTheScriptNeverMarkedFailsTheFirstTablesStep) {
    expectRangedAttackFailure(
        [](const fs::path& content) {
            ASSERT_TRUE(replaceInFile(content / "bundles/by/uiqv/game/uiqv/by_gamemsg.lua", "    noteSeats(id, bytes)\n", ""));
        },
        "2 ordered, 2 jellyfish seen attacking; plain: 1 flew, 0 burst at the gun, 0 of 1 hits reported; salvo: 9 "
        "bullets flew, 0 burst, 0 of 5 hits reported (parts )");
}

// The first table gives the seat a sea mine, then a nuclear bomb: a mine
// whose body is left out of the bundle never stands in the gun's place nor
// is thrown, and the step fails naming what the seat did with each.
TEST(FishRunTest, ASupportWeaponTheFirstTablesSeatNeverTakesUpFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    ASSERT_TRUE(fs::remove_all(content / "bundles/by/game/zhiyuan/prefab/shuilei/prop3d_365") > 0);
    auto r = runClient("--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 12 --log-level error "
                       "--content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"fishing table: FAILED: game 550: the table gave the seat 2 support weapons and "
                                     "threw 2: 2 given, 2 taken by the script, 1 stood in place of the gun (nuclear "
                                     "bomb), 1 of 2 thrown, 1 gave the gun back ("}),
              "")
        << r.out;
}

// The first table grants the seat a through shot after its stage's end: a
// through bullet whose body is left out of the bundle flies unseen, and the
// step fails naming the bullet that never flew.
TEST(FishRunTest, AThroughShotWhoseBulletHasNoBodyFailsTheFirstTablesStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    ASSERT_TRUE(fs::remove_all(content / "bundles/by/game/shot/prefab/shot_ztp") > 0);
    auto r = runClient("--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 12 --log-level error "
                       "--content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"fishing table: FAILED: game 550: the table granted the seat a through shot, but: "
                                     "1 granted (held), 1 fired free, no through bullet flew, 1 ended (the gun back) ("}),
              "")
        << r.out;
}

// The first table's player comes new: its guide tells him of his cannon and
// of firing, each closed by a touch of its mask, of his first catch, closed by
// its ok button, of the summon skill once a kill dropped him its prop, and of
// the lock skill once he fired on holding a freeze prop, whose buttons ask for
// the skill. A mask that takes no touch, or a summon or lock button that asks
// for nothing, fails the step naming the tip.
TEST(FishRunTest, TheFirstTablesGuideTellsANewPlayerItsTipsAndATipThatCannotCloseFails) {
    struct Case {
        const char* name;
        const char* from;  // in the guide's template
        const char* to;
        const char* text;
    };
    const Case cases[] = {
        {"mask", R"({ "name": "mask", "rect": { "sizeDelta": [1280, 720] }, "components": [ { "type": "Image" }, { "type": "Button" } ] })",
         R"({ "name": "mask", "rect": { "sizeDelta": [1280, 720] }, "components": [ { "type": "Image" } ] })",
         "fishing table: FAILED: game 550: the guide never told the new player of firing ("},
        {"summon", R"("anchoredPosition": [560, 20], "sizeDelta": [80, 80] }, "components": [ { "type": "Image" }, { "type": "Button" } ])",
         R"("anchoredPosition": [560, 20], "sizeDelta": [80, 80] }, "components": [ { "type": "Image" } ])",
         "fishing table: FAILED: game 550: the guide told of the summon skill, but its button asked for none ("},
        {"lock", R"("anchoredPosition": [560, 120], "sizeDelta": [80, 80] }, "components": [ { "type": "Image" }, { "type": "Button" } ])",
         R"("anchoredPosition": [560, 120], "sizeDelta": [80, 80] }, "components": [ { "type": "Image" } ])",
         "fishing table: FAILED: game 550: the guide told of the lock skill, but its button asked for no lock ("},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const Case& c : cases) {
        const fs::path& content = newContent(contents);
        ASSERT_TRUE(replaceInFile(content / "bundles/by/game/ui/by_guideui/by_guideui.tpl.json", c.from, c.to)) << c.name;
        runs.push_back(startClient("--game 550 --clock stepped --seed 3 --duration 0.2 --play 5 --step-timeout 8 "
                                   "--log-level error --content " + content.string()));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << cases[i].name << "\n" << r.out;
        EXPECT_EQ(missingInOrder(r.out, {cases[i].text, "result         failed at fishing table: game 550: the guide "}), "")
            << cases[i].name << "\n" << r.out;
    }
}

// The smaller tables' deaths show their coins: a big fish's burst (and on
// the first table its prize dial), a bonus fish's bonus dial; a game whose burst or dial cannot come (its template
// or its fish pictures missing) fails the step naming what the coin drop did
// not show. The first table's helmets close up under its defences and its
// giant attackers turn violent, its sea horses stand still under a frozen
// sea and its jellyfish swim slowed; a script that never passes one of
// them on fails the step, and so do a frozen sea that cannot show and a
// stage end whose wave shows no banner. One game's runs at a time.
TEST(FishRunTest, TheSmallerTablesDeathsShowTheirCoinsAndDials) {
    struct Case {
        const char* missing;  // under the content folder; empty: none
        const char* why;      // empty: the step passes
        const char* script = "";  // a table script line the planted game leaves out
    };
    struct Game {
        const char* id;
        const char* step;
        std::vector<int> shown;  // the line's coin drop figures the default tour must bring (1 bursts ... 4 bonus dials)
        std::vector<Case> cases;
    };
    const Game games[] = {
        // An electric fish's extra-win tip comes only when its chain caught more than itself.
        {"550", "fishing table", {1, 2, 4},
         {{"", ""},
          {"bundles/by/game/effect/coin/csywin", "bonus fish died, but the coin drop showed no bonus-fish dial"},
          {"bundles/by/atlas/fishwin_type_atlas", "big fish died, but the coin drop showed "},
          // A table script that counts the table's defences but never passes them to the fish.
          {"", "the table told 4 defences, but no helmet closed up", "        fish:AddSpeStatus(main, sub, status)\n"},
          // A table script that keeps the violence from the fish.
          {"", " violences, but no giant attacker turned violent", ", [4] = true"},
          // A table script that keeps the ice and the freeze from the table's fish data.
          {"", " fish, but none was seen standing still", "By_TollGateMsgHandler.handleFishStatusAppearNotice(bytes)"},
          {"bundles/by/ame/bg/prefab/eff_bg_bingdong", "the table froze fish, but the frozen sea never showed"},
          {"bundles/by/game/effect/wave_come", "the stage ended, but the wave's banner by_incoming_ui never showed"}}},
        // Its stone boss's stage win plays on the boss's prize dial.
        {"56", "second fishing table", {1, 2},
         {{"", ""},
          {"bundles/rizoda1/game/effect/coin", "big fish died, but the coin drop showed no burst of coins"},
          {"bundles/rizoda1/atlas/fishwin_type_atlas", "the boss stage's win went 1 times to the prize dial, but the "
                                                       "coin drop showed no fish dial"},
          {"bundles/rizoda1/ame/bg/prefab/eff_bg_bingdong", "the table froze fish, but the frozen sea never showed"},
          // A plain fish's coins fly to the seat one by one: without their coin there is nothing to see.
          {"bundles/rizoda1/game/gold", " plain fish died, but no coin showed flying to the seat"}}},
    };
    for (const Game& g : games) {
        std::vector<std::unique_ptr<testsupport::TempDir>> contents;
        std::vector<std::FILE*> runs;
        for (const Case& c : g.cases) {
            std::string args = std::string("--game ") + g.id +
                               " --clock stepped --seed 5 --duration 0.2 --step-timeout 12 --log-level error";
            if (*c.script) {
                const fs::path& content = newContent(contents);
                const fs::path script = content / "bundles/by/uiqv/game/uiqv/by_gamemsg.lua";
                std::ifstream in(script);
                std::string text((std::istreambuf_iterator<char>(in)), {});
                in.close();
                const size_t at = text.find(c.script);
                ASSERT_NE(at, std::string::npos) << text;
                text.erase(at, std::strlen(c.script));
                fs::remove(script);  // the content copy may link it to the source tree
                std::ofstream(script) << text;
                args += " --content " + content.string();
            }
            runs.push_back(startWithout(args, c.missing, contents));
        }
        for (size_t i = 0; i < runs.size(); ++i) {
            const Case& c = g.cases[i];
            SCOPED_TRACE(std::string(g.id) + " " + c.missing);
            auto r = finish(runs[i]);
            if (std::string(c.why).empty()) {
                EXPECT_EQ(r.exitCode, 0) << r.out;
                const std::string line = playLine(r.out, g.step);
                // The first table's helmets close up under the defences it tells, and open again.
                if (std::string(g.id) == "550") {
                    EXPECT_TRUE(std::regex_search(line, std::regex("defence: [1-9][0-9]* told, [1-9][0-9]* ended, "
                                                                   "[1-9][0-9]* helmets closed up, [1-9][0-9]* opened "
                                                                   "again")))
                        << line;
                    // Its frozen fish stand still under the frozen sea, which melts after; its
                    // iced fish swim at half speed.
                    EXPECT_TRUE(std::regex_search(line, std::regex("freezes: [1-9][0-9]* told \\([1-9][0-9]* fish seen "
                                                                   "still, frozen sea shown and melted\\), ice: "
                                                                   "[1-9][0-9]* told \\([1-9][0-9]* fish seen at half "
                                                                   "speed\\)")))
                        << line;
                    // Its giant attackers turn violent under the violence it tells, and calm down grown.
                    EXPECT_TRUE(std::regex_search(line, std::regex("violence: [1-9][0-9]* told, [1-9][0-9]* giant "
                                                                   "attackers turned violent, [1-9][0-9]* calmed "
                                                                   "again")))
                        << line;
                }
                // The second table's plain fish flies its coins, and every one reaches the seat.
                if (std::string(g.id) == "56") {
                    EXPECT_TRUE(std::regex_search(line, std::regex("plain coins: [1-9][0-9]* fish, ([1-9][0-9]*) of \\1 "
                                                                   "coins landed")))
                        << line;
                }
                std::smatch m;
                ASSERT_TRUE(std::regex_search(line, m, std::regex("coin drop: ([0-9]+) bursts, ([0-9]+) fish dials, "
                                                                  "([0-9]+) extra-win tips, ([0-9]+) bonus-fish dials")))
                    << line;
                for (int k : g.shown) EXPECT_GT(std::stol(m[k]), 0) << k << "\n" << line;
                continue;
            }
            EXPECT_EQ(r.exitCode, 1) << r.out;
            EXPECT_EQ(missingInOrder(r.out, {std::string(g.step) + ": FAILED: game " + g.id + ": ", c.why}), "")
                << r.out;
        }
    }
}

// A table that refuses one skill of the player's tour (its pay rules plant
// the refusal of the triple shot) fails the step naming the skill: the
// split gun of three barrels then is never held either.
TEST(FishRunTest, TheFirstFishingTableFailsWhereASkillOfTheTourIsRefused) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    const fs::path rules = content / "operator/fishtables/by_pay.txt";
    std::ofstream(rules, std::ios::app) << "refuse-skill 105\n";
    auto r = runClient("--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 12 "
                       "--log-level error --content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"fishing table: FAILED: game 550: the tour's skill 105 was refused (code 1)",
                                     "skills 3 of 4 used, 3 of 4 ended (102, 104, 105 refused (code 1), 106)",
                                     "result         failed at fishing table: game 550: the tour's skill 105 was refused"}),
              "")
        << r.out;
}

// The second table's skills are the game's skill bar's: a table that refuses
// one (its pay rules plant the refusal of the double shot) and a bar without
// the rage's button each fail the step naming the skill, the others used.
TEST(FishRunTest, TheSecondFishingTableFailsWhereASkillIsRefusedOrHasNoButton) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& content)> plant;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"refused",
         [](const fs::path& content) {
             std::ofstream(content / "operator/fishtables/rizoda1_pay.txt", std::ios::app) << "refuse-skill 104\n";
         },
         {"second fishing table: FAILED: game 56: the tour's skill 104 was refused (code 1)",
          "skills 4 of 5 used, 4 of 5 ended (108, 102, 104 refused (code 1), 105, 106)"}},
        {"no button",
         [](const fs::path& content) {
             const fs::path ui = content / "bundles/rizoda1/game/ui/by_gameui/by_gameui.tpl.json";
             std::ifstream in(ui);
             std::string text((std::istreambuf_iterator<char>(in)), {});
             in.close();
             const size_t at = text.find("\"skill_106\"");
             ASSERT_NE(at, std::string::npos) << text;
             text.replace(at, 11, "\"skill_999\"");
             std::ofstream(ui, std::ios::trunc) << text;
         },
         {"second fishing table: FAILED: game 56: the tour's skill 106 was refused (code -1)",
          "skills 4 of 5 used, 4 of 5 ended (108, 102, 104, 105, 106 refused (code -1))"}},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const Case& c : cases) {
        const fs::path& content = newContent(contents);
        c.plant(content);
        runs.push_back(startClient("--game 56 --clock stepped --seed 5 --duration 0.2 --play 5 --step-timeout 8 "
                                   "--log-level error --content " + content.string()));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << cases[i].name << "\n" << r.out;
        EXPECT_EQ(missingInOrder(r.out, cases[i].texts), "") << cases[i].name << "\n" << r.out;
    }
}

// The client's fish are held against the kept trace: a trace that parts from
// the stage fails the run where it parts; one that cannot be read fails the login.
TEST(FishRunTest, TheFirstFishingTableFailsWhereItsFishPartFromTheTrace) {
    struct Case {
        std::string trace;  // the kept trace's text; empty: none
        std::string step, why;
    };
    const Case cases[] = {
        {"2 1 8\n8 150002 16\n10 2 100\n12 150003 91\n16 150004 5\n20 150009 27\n26 150010 29\n30 150011 42\n"
         "36 150006 45\n40 50009 100\n50 50002 100\n100 4 10\n100 150001 20\n",
         "fishing table",
         "the client's fish part from the operator's trace: spawn 9: the operator made main id 50009 of type 100 at "
         "frame 40, the client main id 50001 of type 100 at frame 40"},
        {"2 1 8\n8 150002 16\n10 2 100\n12 150003 91\n16 150004 5\n20 150009 27\n26 150010 29\n29 7 8\n",
         "fishing table",
         "the client's fish part from the operator's trace: the client did not make main id 7 of type 8 at frame 29"},
        {"", "table login", "no kept trace: cannot read "},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        const fs::path& content = newContent(contents);
        const fs::path trace = content / "operator/fishtables/by_trace.txt";
        if (c.trace.empty()) fs::remove(trace);
        else std::ofstream(trace, std::ios::trunc) << c.trace;
        runs.push_back(startClient("--game 550 --clock stepped --duration 0.2 --play 6 --step-timeout 8 "
                                   "--log-level error --content " + content.string()));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        const std::string failed = cases[i].step + ": FAILED: game 550: " + cases[i].why;
        EXPECT_EQ(missingInOrder(r.out, {failed, "result         failed at " + cases[i].step + ": game 550: "}), "")
            << r.out;
    }
}

// The first fishing table's bad input: a net result naming more fish than it
// holds is logged and dropped, and the run fails naming the fault; a frame
// with a bad mark closes the table with the box; a refused table login and a
// data table missing from the bundle end the run with their box.
TEST(FishRunTest, TheFirstFishingTableMeetsTheOperatorsFaults) {
    struct Case {
        std::string args;
        std::string missingBundle;  // a bundle folder taken out of a copy of the content
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"--operator-fault net-overcount", "",
         {"table login: ok (", "fishing table: FAILED: game 550: the client dropped ",
          " table messages (operator fault net-overcount): ", "handleUdpShotNetReq: ",
          "result         failed at fishing table: game 550: the client dropped "}},
        {"--operator-fault bad-frame-mark", "",
         {"table login: ok (", "fishing table: FAILED: game 550: the table ended early (message box: The connection "
                               "to the game server was lost.)",
          "result         failed at fishing table: game 550: the table ended early"}},
        {"--operator-fault table-login-refused", "",
         {"table socket: ok (", "table login: FAILED: game 550: the table refused the login (result 0) (message box: "
                                "Cannot connect to the fishing table.)",
          "result         failed at table login: game 550: the table refused the login"}},
        {"", "bundles/by/game/fish_script/track",
         {"table socket: ok (", "table login: FAILED: game 550: ",
          "(message box: The fishing table's data by/game/fish_script/track could not be loaded.)",
          "result         failed at table login: game 550: "}},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        runs.push_back(startWithout(
            "--game 550 --clock stepped --duration 0.2 --play 4 --step-timeout 8 --log-level error " + c.args,
            c.missingBundle, contents));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << cases[i].args << "\n" << r.out;
        EXPECT_EQ(missingInOrder(r.out, cases[i].parts), "") << cases[i].args << "\n" << r.out;
    }
    // The names are the switch's own.
    auto help = runClient("--help");
    for (const char* name : {"net-overcount", "bad-frame-mark"}) EXPECT_NE(help.out.find(name), std::string::npos) << name;
}

// The second fishing table: through the operator's proxy to the seated
// player, the game socket on the port rule, the table's loading and login
// early in the stage; then touches at the fish, one lock, one skill asked,
// the client's fish held against the kept trace, nets and kills paid as the
// table's ledger has them, the table script taking its one message and the
// play server's, the group channel's bulletin; back to the lobby.
TEST(FishRunTest, TheSecondFishingTablePlaysAShortTableAndReportsIt) {
    auto r = runClient("--game 56 --clock stepped --duration 0.2 --play 2 --step-timeout 8 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (56)", "56 enters rizoda1_lobby)", "resource update rizoda1: ok", "resource check rizoda1: ok",
                "room list: ok (1 room(s), room type 1)", "enter game: ok (rizoda1_lobby)",
                "game lobby: ok (1 room(s), room type 1)", "room choice: ok (room type 1 touched; rizoda1_game)",
                "table runner: ok (room type 1)", "centre server: ok (1 play server(s))", "play server login: ok",
                "sit-down: ok (table 125)", "table socket: ok (port ", " for table 125)",
                "table login: ok (stage frame 5, 0 fish living, loading at 100% in ", "hooks: ok (",
                "second fishing table: ok (fish ", "return to lobby: ok", "game 56: ok (second fishing table: fish ",
                "summary:", "  game 56        second fishing table: fish ", "  at the second fishing table ",
                "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    const std::string line = playLine(r.out, "second fishing table");
    ASSERT_NE(line, "") << r.out;
    expectPaidInFull(line);
    const auto f = figures(line);
    ASSERT_TRUE(f) << line;
    // Two seconds of 50 ms frames at least, and the stage's fish of them, each as the trace has it.
    EXPECT_GE(countBefore(line, "logic frames"), 20) << line;
    EXPECT_GE(countBefore(line, "fish spawned"), 3) << line;
    EXPECT_GE(f->matched, 3) << line;
    EXPECT_NE(line.find("matched (frames 6 to "), std::string::npos) << line;
    // Touches fire shots, none without one; a net is a shot's.
    EXPECT_LE(f->shots, countBefore(line, "touches")) << line;
    EXPECT_LE(f->nets, f->shots) << line;
    // Each skill of the seat's props is touched on the game's skill bar, used
    // and ended, one after another; the double and the triple shot put the
    // split gun of two and of three barrels in the player's hand, and each
    // kind of gun fires.
    EXPECT_NE(line.find(", lock asked, skills 5 of 5 used, 5 of 5 ended (108, 102, 104, 105, 106), guns 3 of 3 held ("),
              std::string::npos)
        << line;
    for (const char* gun : {"(normal ", " split 2 ", " split 3 "})
        EXPECT_NE(line.find(gun), std::string::npos) << gun << "\n" << line;
    // The script saw every table message first and kept only refused shots;
    // it took the one play-server message no handler has, beside the answers
    // to the session's keep-alives (one at the connection); one bulletin came.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, std::regex("the script took ([0-9]+) of ([0-9]+) table messages and "
                                                      "([0-9]+) of the play server's, ([0-9]+) bulletin")))
        << line;
    EXPECT_GE(std::stol(m[2]), f->shots + 1) << line;
    EXPECT_LE(std::stol(m[1]), f->shots) << line;
    EXPECT_GE(std::stol(m[3]), 2) << line;
    EXPECT_EQ(std::stol(m[4]), 1) << line;
    // The fish his shots hit speak in bubbles, which go again.
    EXPECT_TRUE(std::regex_search(line, std::regex(", speech: [1-9][0-9]* fish spoke, [1-9][0-9]* bubbles put away")))
        << line;
    EXPECT_EQ(r.out.find("message box"), std::string::npos) << r.out;
}

// The two smaller tables follow the client's stepped frames: two runs with
// one seed meet the same table messages on the same frames, another seed
// meets another table (its second player's coming, its kills).
TEST(FishRunTest, TheSmallerFishingTablesRepeatTheirTraceForOneSeedAndNotForAnother) {
    testsupport::TempDir dir("fishrun_trace");
    const std::string args = "--clock stepped --game 550,56 --duration 0.2 --play 2 --step-timeout 10 "
                             "--log-level error --trace ";
    const auto traces = seededTraces(args, dir.path());
    const auto &a = traces[0], &b = traces[1], &c = traces[2];
    for (const std::string game : {"550", "56"}) {
        ASSERT_TRUE(a.count(game)) << "game " << game << " wrote no trace";
        const std::string& lines = a.at(game);
        // The login answer, echoed shots and settled nets are among them.
        for (const std::string type : {" in 2 ", " in 5 ", " in 6 "})
            EXPECT_NE(lines.find(" " + game + type), std::string::npos) << game << type << "\n" << lines;
        EXPECT_EQ(lines, b.count(game) ? b.at(game) : "") << "game " << game;
        EXPECT_NE(lines, c.count(game) ? c.at(game) : "") << "game " << game << ": seed 8 played as seed 7";
    }
}

// Each smaller table's tour brings a fish of every kind the game's profiles
// configure and the player plays on until each died: the line counts the
// kinds seen and each kind's deaths, the client's of the table's. A table
// that leaves a kind out, or keeps one alive, fails the step naming the kind.
TEST(FishRunTest, TheSmallerTablesToursBringEveryKindAndAMissingKindFails) {
    struct Case {
        const char* game;
        const char* step;
        const char* tour;  // the table's tour file written in a copy of the content; null: the demo's
        std::vector<std::string> texts;  // what the step's line or failure holds, in order
    };
    const Case cases[] = {
        // The stage's own octopuses die at the draw besides the tour's.
        {"550", "fishing table", nullptr,
         {"kinds 9 of 9 seen, 9 of 9 died (By_AllScreenBomb ", ", By_BonusFish ", ", By_GoldFish ", ", By_Helmet ",
          ", By_NumbFish ", ", By_Octopus ", ", By_PufferKing "}},
        {"56", "second fishing table", nullptr,
         {"kinds 8 of 8 seen, 8 of 8 died (RiZoda1_BonusFish 1 of 1, RiZoda1_FlameSpiritFish ", ", RiZoda1_GoTurtleFish ",
          ", RiZoda1_HippoFish ",
          ", RiZoda1_MermaidFish ", ", RiZoda1_StoneBossFish ", ", RiZoda1_TurtleFish ", ", RiZoda1_WindSpiritFish ",
          "special rounds: "}},
        {"550", "fishing table", "8 150002 16 1\n", {"FAILED: game 550: the tour's kind By_AllScreenBomb did not appear"}},
        // However the player aims, a kind the table spares fails the step.
        {"550", "fishing table",
         "8 150002 16 1 spared\n12 150003 91 2\n16 150004 5 1\n36 150006 45 1\n46 150007 63 2\n56 150008 69 1\n"
         "20 150009 27 1\n26 150010 29 2\n30 150011 42 1\n",
         {"FAILED: game 550: the tour's kinds that did not die: ",
          "By_Octopus (the table killed none of their fish) (operator fault tour-spared)"}},
        // The boss stage's stone boss the table spares (a spirit it summoned
        // may swim off behind it alive too).
        {"56", "second fishing table",
         "12 150016 298 102\n16 150013 293 101\n22 150014 294 101\n26 150015 295 102\n184 150020 124 101 spared\n"
         "190 150021 9 103\n192 150022 10 102\n",
         {"FAILED: game 56: the tour's kinds that did not die: ", "RiZoda1_StoneBossFish",
          " (the table killed none of their fish) (operator fault tour-spared)"}},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const Case& c : cases) {
        std::string args = std::string("--game ") + c.game + " --clock stepped --seed 3 --duration 0.2 --play 5 "
                                                             "--step-timeout 8 --log-level error";
        if (c.tour) {
            const fs::path& content = newContent(contents);
            plantTour(content, std::string(c.game) == "550" ? "by" : "rizoda1", c.tour);
            args += " --content " + content.string();
        }
        runs.push_back(startClient(args));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, c.tour ? 1 : 0) << c.game << "\n" << r.out;
        std::vector<std::string> want{std::string("] ") + c.step + ": "};
        want.insert(want.end(), c.texts.begin(), c.texts.end());
        EXPECT_EQ(missingInOrder(r.out, want), "") << c.game << "\n" << r.out;
    }
}

// Plants a fault in the second table's interface script of a copy of the
// content: its first `from` becomes `to`; false when the script has no `from`.
namespace {
bool plantInterface(const fs::path& content, const std::string& from, const std::string& to,
                    const char* script = "by_gameui.lua") {
    return replaceInFile(content / "bundles/rizoda1/uiqv/game/uiqv" / script, from, to);
}
}  // namespace

// The second table tells a god lamp's fish once the player's god lamp is
// lit: it hides in the game's portal, which opens and closes again, and
// comes out while the player holds his fire; each special fish's arrival
// shows its banner a while. A bundle without the portal or without the
// banner, and a god lamp's fish on a track that ends before it could come
// out, fail the step naming what was missing.
TEST(FishRunTest, TheSecondTablesGodLampPortalAndArrivalBannersShowOrTheStepFails) {
    struct Case {
        const char* name;
        const char* gone;  // in the game's bundle; null: none
        std::vector<std::string> texts;
        const char* track = nullptr;  // the god lamp's fish's, in the tour; null: the demo's
    };
    const Case cases[] = {
        {"portal", "game/zhiyuan/prefab/shendeng/eff_chuansong",
         {"second fishing table: FAILED: game 56: 1 god lamp's fish came, but no portal (eff_chuansong_root) opened ("}},
        {"banner", "game/effect/boss_come/rare_fish_banner",
         {"second fishing table: FAILED: game 56: ",
          " special fish came and died, but no arrival banner (by_specialfish_come) showed ("}},
        // A track of no points: the fish leaves the board before its portal lets it out.
        {"empty track", nullptr,
         {"second fishing table: FAILED: game 56: the god lamp's fish hid in its portal, but came out 0 of 1 ("},
         "103"},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const Case& c : cases) {
        const fs::path& content = newContent(contents);
        if (c.track) {
            ASSERT_TRUE(replaceInFile(content / "operator/fishtables/rizoda1_tour.txt", " 294 104 portal",
                                      std::string(" 294 ") + c.track + " portal"))
                << c.name;
        }
        if (c.gone) {
            const fs::path gone = content / "bundles/rizoda1" / c.gone;
            ASSERT_TRUE(fs::exists(gone)) << c.name;
            fs::remove_all(gone);
        }
        runs.push_back(startClient("--game 56 --clock stepped --seed 3 --duration 0.2 --play 5 --step-timeout 8 "
                                   "--log-level error --content " + content.string()));
    }
    auto r = runClient("--game 56 --clock stepped --seed 3 --duration 0.2 --play 5 --step-timeout 8 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string line = playLine(r.out, "second fishing table");
    EXPECT_NE(line.find(", god lamp: 1 fish hid in the portal, came out 1 of 1, "), std::string::npos) << r.out;
    EXPECT_NE(line.find(", portal opened and closed"), std::string::npos) << r.out;
    EXPECT_TRUE(std::regex_search(line, std::regex(", arrival banners: ([1-9][0-9]*) shown, \\1 gone"))) << line;
    EXPECT_TRUE(std::regex_search(line, std::regex(", lock marks: [1-9][0-9]* locks granted, [1-9][0-9]* fish marked, "
                                                   "[1-9][0-9]* turned")))
        << line;
    EXPECT_NE(line.find(", bonus fish: 1 made, 1 bodies handed to the interface"), std::string::npos) << line;
    for (size_t i = 0; i < runs.size(); ++i) {
        auto p = finish(runs[i]);
        EXPECT_EQ(p.exitCode, 1) << cases[i].name << "\n" << p.out;
        EXPECT_EQ(missingInOrder(p.out, cases[i].texts), "") << cases[i].name << "\n" << p.out;
    }
}

// The second table's stone boss dies in its boss stage; a game interface
// that never shows the boss's death fails the step naming what it missed.
TEST(FishRunTest, AStoneBossDeathTheGameNeverShowsFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    ASSERT_TRUE(plantInterface(content, "function ui.OnBossFishDead() note(\"OnBossFishDead\") end\n", ""));
    auto r = runClient("--game 56 --clock stepped --seed 3 --duration 0.2 --play 5 --step-timeout 8 --log-level error "
                       "--content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"second fishing table: FAILED: game 56: the stone boss died, but the game never "
                                     "showed its death (by_gameui.notices.OnBossFishDead is 0) (",
                                     "boss stage: 1 arrivals shown, 1 leave times, 0 boss deaths paid "}),
              "")
        << r.out;
}

namespace {
// A planted change of the second table's interface or effect script: the
// text replaced, its replacement and the failure texts the step must give.
struct SecondTablePlant {
    const char* name;
    const char* from;
    const char* to;
    std::vector<std::string> texts;
    const char* script = "by_gameui.lua";
};

// Each plant's run of the second table, side by side: each fails its step as the plant says.
void expectSecondTablePlantsFail(const std::vector<SecondTablePlant>& cases) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const SecondTablePlant& c : cases) {
        const fs::path& content = newContent(contents);
        ASSERT_TRUE(plantInterface(content, c.from, c.to, c.script)) << c.name;
        runs.push_back(startClient("--game 56 --clock stepped --seed 3 --duration 0.2 --play 5 --step-timeout 8 "
                                   "--log-level error --content " + content.string()));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const SecondTablePlant& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << c.name << "\n" << r.out;
        EXPECT_EQ(missingInOrder(r.out, c.texts), "") << c.name << "\n" << r.out;
    }
}
}  // namespace

// The second table's lock marks are the game's own, and its stage's bonus
// fish hands its body to the interface as it is made: an effect script that
// takes the marks over and draws none, or an interface that takes no bonus
// fish's body, fails the step.
TEST(FishRunTest, TheSecondTablesLockMarksAndBonusFishFailTheStepWhereTheyGoMissing) {
    expectSecondTablePlantsFail({
        {"lock marks", "function e.InitLocker(manager) return false end",
         "function e.InitLocker(manager) return true end\nfunction e.ShowLock() return true end",
         {"second fishing table: FAILED: game 56: the table granted the seat 1 locks, but no lock mark showed over a "
          "fish it locked (",
          ", lock marks: 1 locks granted, 0 fish marked, 0 turned"},
         "by_effectui.lua"},
        {"bonus body", "  if body then ui.bonusBodies = ui.bonusBodies + 1 end\n", "",
         {"second fishing table: FAILED: game 56: 1 bonus fish (type 91) swam on the board, but the game handed the "
          "interface 0 of their bodies (by_gameui.bonusBodies) (",
          ", bonus fish: 1 made, 0 bodies handed to the interface"}},
    });
}

// The second table's hippo, mermaid and turtles pay through their own
// rounds, its stone boss fires at the player's gun, the player unlocks a bet
// level, a new player's guide tells its tips, the props the go-turtles drop
// fly to the seat and the fish he hits speak: an interface whose digit wheels stop on another
// figure than the win, whose boss bullet flies at an empty seat, whose
// unlock never reaches the table or whose round pays at another bet than its
// net's, a guide that tells nothing, or effects that let no prop reach the
// seat or show no fish's speech, fail the step naming what went wrong.
TEST(FishRunTest, TheSecondTablesRoundsBossBulletsUnlockAndGuideFailTheStepWhereTheyMiss) {
    expectSecondTablePlantsFail({
        // The unlock button that counts its ask but never sends it; a round fish
        // paid at another bet than its net's (one step above it).
        {"unlock", "  self:UnlockBet()\n", "",
         {"second fishing table: FAILED: game 56: the game asked 1 bet unlocks, but the table granted none ("}},
        {"round bet", "* netBet(self)", "* (netBet(self) + 1)",
         {"second fishing table: FAILED: game 56: the seat's gold ", " is not the operator's "}},
        // A guide script that takes the tips over and tells none.
        {"guide", "return false", "return true",
         {"second fishing table: FAILED: game 56: the guide never told the new player of the cannon ("},
         "by_guideui.lua"},
        {"wheels", "w:stopRoll({ math.tointeger(digit) })", "w:stopRoll({ (math.tointeger(digit) + 1) % 10 })",
         {"second fishing table: FAILED: game 56: a special round's digit wheels did not stop on its win: fish 29",
          " won ", ", its wheels showed "}},
        // A script that keeps no seat for the ring's darts and the burst's bullets to burst at.
        {"bullet", "  if game.tableItem then game.tableItem:SetPlayerSIndex(seat, seat) end\n", "",
         {"second fishing table: FAILED: game 56: the stone boss fired 4 bullets at the gun, but the table heard "
          "of 2 hits (",
          "boss bullets: 4 fired, 2 hit the gun (plain 1, ice 1, ring 0, burst 0)"}},
        // An effect script that takes the prop drops over and lets none fly to the seat.
        {"drop", "function e.InitPropDrop(manager) return false end",
         "function e.InitPropDrop(manager) return true end\nfunction e.AddDropProp() return true end",
         {"second fishing table: FAILED: game 56: the table dropped ", " of prop 10300 to the seat, but its count grew "
          "by 0 ("},
         "by_effectui.lua"},
        // An effect script that takes the fish's speech over and shows none.
        {"speech", "function e.InitSpeaker(manager) return false end",
         "function e.InitSpeaker(manager) return true end\nfunction e.ShowSpeak() return true end",
         {"second fishing table: FAILED: game 56: ", " fish that speak when hit died under the seat's shots, but no "
          "fish ever spoke (types 294 298) ("},
         "by_effectui.lua"},
        // A volley whose burst flies as a plain bullet: one hit where the burst tells five.
        {"burst", "burst = 9 }", "burst = 0 }",
         {"second fishing table: FAILED: game 56: the boss's burst bullet (shot 4) told the table of hits by parts 0, "
          "not 0 2 4 6 8 ("}},
    });
}

// The largest table's tour brings a fish of each kind of the game's kind
// table its profiles configure, and each dies as the table decided; a table
// that leaves one kind out fails the step naming the kind, and a perform
// fish whose death plays no performance fails it naming the fish, as do an
// all-screen bomb that dies without its blast and a god lamp's fish that
// comes without its summon tip. Without
// --play the stepped play lasts the whole tour.
PLANTED_RUNS(TheLargestTablesTourBringsEveryKindAndAMissingKindFails) {
    const auto without = [](const std::string& type) {
        return [type](const fs::path& content) {
            std::ifstream demo(content / "operator/fishtables/torvekby1_tour.txt");
            std::string out;
            for (std::string line; std::getline(demo, line);) {
                std::istringstream f(line);
                std::string frame, mainId, t;
                if (!(f >> frame >> mainId >> t) || t != type) out += line + "\n";
            }
            writeTour(content, "torvekby1", out);
        };
    };
    // The hero 1581's death timeline loses the instance that plays it: the
    // fish dies, its show ends at once naming the timeline.
    const auto noPerformance = [](const fs::path& content) {
        const fs::path tpl =
            content / "bundles/torvekby1/game/fish/prefab/eff_dead_1581_timeline/eff_dead_1581_timeline.tpl.json";
        std::ifstream in(tpl);
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(in);
        in.close();
        auto& components = doc["root"]["components"];
        const size_t before = components.size();
        components.erase(std::remove_if(components.begin(), components.end(),
                                        [](const auto& c) { return c.value("type", "") == "PlayableInstance"; }),
                         components.end());
        ASSERT_EQ(components.size() + 1, before) << tpl;
        std::ofstream(tpl, std::ios::trunc) << doc.dump(1);
    };
    // The hero 1581's arrival notice has no worth to tell.
    const auto noWorth = [](const fs::path& content) {
        const fs::path tpl = content / "bundles/torvekby1/newby/game/ui/fishgame_coming1581/fishgame_coming1581.tpl.json";
        ASSERT_TRUE(replaceInFile(tpl, "\"bet_num\"", "\"bet_gone\"")) << tpl;
    };
    // The all-screen bomb loses its dead clip: it dies and is put away
    // without the blast that ends the clip.
    const auto noBombClip = [](const fs::path& content) {
        const fs::path tpl = content / "bundles/torvekby1/game/fish/prefab/29/29.tpl.json";
        ASSERT_TRUE(replaceInFile(tpl, ", { \"asset\": \"torvekby1/game/fish/prefab/29@dead0\" }", "")) << tpl;
    };
    // The game's screen has no summon tip: his god lamp's fish comes untold.
    const auto noSummonTip = [](const fs::path& content) {
        const fs::path lua = content / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gameui.lua";
        ASSERT_TRUE(replaceInFile(lua, "function ui.ShowSummonTips(", "function ui.ShowSummonTipsGone(")) << lua;
    };
    // The table's small-score rule names a fish the stage never brings: the
    // whole tour passes without one.
    const auto noSmallScore = [](const fs::path& content) {
        const fs::path rules = content / "operator/fishtables/torvekby1_pay.txt";
        ASSERT_TRUE(replaceInFile(rules, "small-score 3 30", "small-score 9999 30")) << rules;
    };
    // The table's leave of the seat beside him names a user who is not there.
    const auto leaveOfAnother = [](const fs::path& content) {
        std::ofstream(content / "operator/fishtables/torvekby1_pay.txt", std::ios::app) << "leave-user 9999\n";
    };
    std::vector<PlantedRun> cases = {
        // The melee attacker reaches his gun; after the tour the toll gate
        // ends, and begins again with none of the old fish left.
        {"whole tour", nullptr,
         "Fail End) (200124: Appear MultySuccess MultyIdle",
         " Final), 1 timeline shows of older perform fish started, 1 ended (200122: 3 bursts), death effects (200120: "
         "0 bursts) (200121: 2 bursts) (200123: 3 bursts) (200201: 0 bursts) (200203: 0 bursts), 1 group fish "
         "(200125: members 2 3 4, died together), the screen shook ",
         " frames at 6 coin bursts, back at rest, 1 all-screen bombs (200126: blasted, panel 5100), 1 god-lamp fish "
         "summoned, 1 made as lamp fish, 1 died, summon told \"2 0 demo-nick 14\", 1 freezes granted, the table held 200 frames, "
         "the client's toll gate 200 at frame ",
         // His paused fire's touches may come between, as the seed has it.
         " and began again, 0 old fish stayed, ", 3,
         // Fish 174's charge fails one way or the other, as the seed draws it.
         " melee steps to his gun, 1 arrived, 3 attack orders (3 sent again), 3 fish attacked, 2 shots hit his gun, 7 of 7 boss arrivals noticed, tour kinds 28 of 28 seen, "
         "28 of 28 died, 4 performances started, 4 finished, 4 of 4 perform deaths performed, "
         "0 released unfinished, multiplier wheels 1 of 1 at rest, combo boards 2 of 2 as paid, jump orders 3 of 3 "
         "played (200127: Start Loop Loop Loop End1) (200128: Start Loop Loop "},
        {"a leave of a user not at the table", leaveOfAnother,
         "FAILED: game 57: the table told user 9999 left the seat beside him, and that seat still held its player or gun (",
         ", seats left 0 of 1 cleared of player and gun"},
        {"no worth on an arrival notice", noWorth,
         "FAILED: game 57: the table announced the arrival of fish 200124 (type 1581), and no notice showed it"},
        {"no bomb crab", without("1595"), "FAILED: game 57: the tour's kind QARV_BombCrab did not appear"},
        {"no small score", noSmallScore, "FAILED: game 57: the table paid no small score in the whole tour (fish ",
         ", small scores 0 of 0 paid (0 coins), 0 fish swam on"},
        {"no dead clip of the all-screen bomb", noBombClip,
         "FAILED: game 57: the all-screen bomb 200126 (type 29) died without its blast"},
        {"no summon tip", noSummonTip,
         "FAILED: game 57: the game told its screen 0 summons, the last \"\", of the 1 his god lamps brought "
         "(\"2 0 demo-nick 14\")"},
        {"a show's kill paid twice", plantPaidTwice, "FAILED: game 57: the seat's gold ", " (600 coins apart; "},
        {"no performance", noPerformance,
         "FAILED: game 57: the game's content is missing or broken: [ignore_report]LoadTimeLine: no PlayableInstance "
         "in the timeline torvekby1/game/fish/prefab/eff_dead_1581_timeline, fish 200124 fishType=1581"},
    };
    // The seat beside him left, its player and gun gone with him.
    cases.front().end = " fish swam on, seats left 1 of 1 cleared of player and gun, performances settled 3 of 3 played, "
                        "score boards 3 of 3 flown to the killer's seat and 3 put away, gold bursts 3 of 3 exploded, split gun: ";
    return cases;
}

// A kill the game pays twice fails the step whatever the order the tour's
// fish die in and their shows end, which the seed moves; the demo's tour at
// one of those seeds (where fish in front of a tour fish took his shots
// until he locked on it) passes.
PLANTED_RUNS(TheLargestTablesKillPaidTwiceFailsAtEverySeed) {
    std::vector<PlantedRun> cases;
    for (const int seed : {0, 1, 2, 7, 8}) {
        PlantedRun c{"a show's kill paid twice", plantPaidTwice, "FAILED: game 57: the seat's gold ", " (600 coins apart; "};
        c.seed = seed;
        cases.push_back(c);
    }
    PlantedRun demo{"whole tour", nullptr, "ok (fish ", " locks on a kind asked, "};
    demo.seed = 1;
    cases.push_back(demo);
    return cases;
}

// A kind of the tour whose type the trace's plain fish share (the octopus,
// 17): a plain one's death does not stand for the tour's own, which the table
// waits for before its toll gate ends. At seed 2 a plain octopus died first,
// the player stopped firing and the toll gate never changed.
PLANTED_RUNS(TheLargestTablesTourKindDiesAsItsOwnFishNotAsAPlainOneOfItsType) {
    PlantedRun whole{"whole tour", nullptr, "ok (fish ", ", 2 toll gates, "};
    whole.seed = 2;
    return {whole};
}

// The tour's group fish (its profile's group flag) carries fish 2, 3 and 4
// on one body, and a perform fish's gold burst shakes the fish cameras
// through the table scene's camera shake system: a group whose body lost
// its members and a scene without the shake system each fail the step
// naming what went wrong.
PLANTED_RUNS(TheLargestTablesGroupFishAndScreenShakeFailTheStepWhereTheyGoWrong) {
    // The group fish's body lost its member fish: what is left of it still swims and dies.
    const auto noMembers = [](const fs::path& content) {
        rewriteJson(content / "bundles/torvekby1/game/fish/prefab/40/40.tpl.json", [](nlohmann::ordered_json& doc) {
            auto& children = doc["root"]["children"];
            children.erase(std::remove_if(children.begin(), children.end(),
                                          [](const auto& c) { return c.value("name", "").find("Coll") != 0 &&
                                                                     c.value("name", "") != "autofire"; }),
                           children.end());
        });
    };
    const auto noCameraShake = [](const fs::path& content) {
        rewriteJson(content / "bundles/torvekby1/scenes/torvekby1_game.scene.json", [](nlohmann::ordered_json& doc) {
            auto& roots = doc["roots"];
            roots.erase(std::remove_if(roots.begin(), roots.end(),
                                       [](const auto& r) { return r.value("name", "") == "CameraShake"; }),
                        roots.end());
        });
    };
    // The table's tour leaves the group fish out.
    const auto noGroup = [](const fs::path& content) {
        std::ifstream demo(content / "operator/fishtables/torvekby1_tour.txt");
        std::string out;
        for (std::string line; std::getline(demo, line);)
            if (line.find(" 200125 40 ") == std::string::npos) out += line + "\n";
        writeTour(content, "torvekby1", out);
    };
    const std::vector<PlantedRun> cases = {
        {"no group fish", noGroup, "FAILED: game 57: the tour's kind QARV_GroupFish did not appear"},
        {"a group without members", noMembers,
         "FAILED: game 57: the group fish 200125 (type 40) carried 0 member fish"},
        {"no camera shake system", noCameraShake,
         "FAILED: game 57: 6 coin bursts that shake the screen showed, and the fish cameras never moved"},
    };
    return cases;
}

// The small fish of the largest table are drawn with materials the game
// fades: every body must come in through its fade and rest at one look on
// each life of its pooled body, and a frozen body must show its ice. A
// body drawn with a shader the game cannot fade, ice parts drawn by plain
// renderers the freeze does not look for, a glow's sprite sheet that
// cannot play, and a main camera that cannot grab the screen the hero's
// distorting sparks are drawn over each fail the step.
PLANTED_RUNS(TheLargestTablesFishBodiesFadeInAndShowTheirIceOrTheStepFails) {
    const fs::path prefabs = "bundles/torvekby1/game/fish/prefab";
    const auto unfadable = [prefabs](const fs::path& content) {
        ASSERT_TRUE(replaceInFile(content / prefabs / "2/fish_2_skin.asset.json", "\"Qv/Addmul_Fresnel\"",
                                  "\"Qv/Opaque\""));
    };
    const auto plainIce = [prefabs](const fs::path& content) {
        for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17}) {
            const std::string t = std::to_string(type);
            ASSERT_TRUE(replaceInFile(content / prefabs / t / (t + ".tpl.json"),
                                      "\"ice_" + t + "\", \"active\": false, \"components\": [ { \"type\": \"MeshFilter\" }, "
                                      "{ \"type\": \"SkinnedMeshRenderer\" } ]",
                                      "\"ice_" + t + "\", \"active\": false, \"components\": [ { \"type\": \"MeshFilter\" }, "
                                      "{ \"type\": \"MeshRenderer\" } ]"))
                << t;
        }
    };
    // The glow of fish 8 asks for a sheet that plays a negative number of loops.
    const auto sheetWithoutLoops = [prefabs](const fs::path& content) {
        ASSERT_TRUE(replaceInFile(content / prefabs / "8/8.tpl.json", "\"xTile\": 4,", "\"iLoopTimes\": -1, \"xTile\": 4,"));
    };
    // The hero 161's show without its camera controller: its cameras stay base cameras.
    const auto showWithoutCameraController = [prefabs](const fs::path& content) {
        rewriteJson(content / prefabs / "eff_dead_161_timeline/eff_dead_161_timeline.tpl.json",
                    [](nlohmann::ordered_json& doc) {
                        auto& components = doc["root"]["components"];
                        components.erase(std::remove_if(components.begin(), components.end(),
                                                        [](const auto& c) {
                                                            return c.value("type", "") == "FishCameraController";
                                                        }),
                                         components.end());
                    });
    };
    // The table's main camera without the feature that grabs the screen for distorting particles.
    const auto mainCameraWithoutGrab = [](const fs::path& content) {
        dropMainCameraComponent(content, "AddNiuQuFeature");
    };
    // His gun's barrel without its fire flash.
    const auto barrelWithoutFlash = [](const fs::path& content) {
        ASSERT_TRUE(replaceInFile(content / "bundles/torvekby1/game/gun_info/prefab/gun_barrel_0/gun_barrel_0.tpl.json",
                                  "\"m_fireEff\"", "\"muzzle\""));
    };
    const std::vector<PlantedRun> cases = {
        {"whole tour", nullptr, " fish views: ", " showed their ice, 6 shaders faded, ", " bone effects on their bones ",
         " cells, eff_dead_161_timeline particles baked on ", 3, "",
         ", the main camera drew their distortion over the grabbed screen on "},
        {"a barrel without its fire flash", barrelWithoutFlash, "FAILED: game 57: his gun stood ",
         " drawn frames and its fire flash never showed"},
        {"a show without its camera controller", showWithoutCameraController,
         "FAILED: game 57: the particles of eff_dead_161_timeline showed ",
         " drawn frames and its camera never joined the stack as an overlay"},
        {"a main camera that cannot grab the screen", mainCameraWithoutGrab,
         "FAILED: game 57: the distorting particles of eff_dead_161_timeline showed ",
         " drawn frames under its overlay camera, and the main camera drew them over the screen it grabbed on 0"},
        {"a sprite sheet that cannot play", sheetWithoutLoops, "FAILED: game 57: the sprite sheet eff_8_sheet of fish ",
         " (type 8) showed one cell over "},
        {"a shader the game cannot fade", unfadable, "FAILED: game 57: fish ",
         " (type 2) came in at full view: its body's fade-in never ran (Qv/Opaque; 0 frames seen"},
        {"ice drawn by plain renderers", plainIce, "FAILED: game 57: fish ", " froze and its ice never showed"},
    };
    return cases;
}

// The gold dragon's show darkens the background through the main camera's
// screen mask, and the hero 161's show shakes that camera through the
// scene's shake service while its sequence's camera-shake clip is on: a
// main camera without its mask and a scene without the shake service each
// fail the step naming what went wrong.
PLANTED_RUNS(TheLargestTablesShowsDarkenAndShakeTheScreenOrTheStepFails) {
    const fs::path scene = "bundles/torvekby1/scenes/torvekby1_game.scene.json";
    const auto noBackgroundMask = [](const fs::path& content) { dropMainCameraComponent(content, "AddScreenMask"); };
    const auto noShakeService = [scene](const fs::path& content) {
        rewriteJson(content / scene, [](nlohmann::ordered_json& doc) {
            auto& roots = doc["roots"];
            roots.erase(std::remove_if(roots.begin(), roots.end(),
                                       [](const auto& r) { return r.value("name", "") == "CameraShakeService"; }),
                        roots.end());
        });
    };
    const std::vector<PlantedRun> cases = {
        {"whole tour", nullptr,
         " 2 shows darkened the screen (200122: FishThreeCamera/Top) (200123: MainCamera), FishThreeCamera/Top dark ",
         " frames, camera-shake tracks of 1 shows on ", " frames, the MainCamera shaken ", " frames, back at rest, "},
        {"no background mask", noBackgroundMask,
         "FAILED: game 57: the death show of fish 200123 (type 186) never darkened the screen behind it (MainCamera)"},
        {"no shake service", noShakeService,
         "FAILED: game 57: the camera-shake track of eff_dead_161_timeline", " played and never started a shake"},
    };
    return cases;
}

// Fish 1581's show rolls its multiplier wheel to the table's multiplier and
// its score board to what the table paid, and ends by its own finish: a show
// that lost its finish, a wheel whose image of the multiplier is gone and a
// missing wheel atlas each fail the step naming what went wrong.
PLANTED_RUNS(TheLargestTablesMultiplierWheelFailsTheStepWhereItsShowGoesWrong) {
    const fs::path show = "bundles/torvekby1/game/fish/prefab/eff_dead_1581_timeline";
    const fs::path atlas = "bundles/torvekby1/atlas/fish/1581/fish_1581_atlas";
    return {
        {"no finish",
         [=](const fs::path& content) {
             rewriteJson(content / show / "reactions.asset.json", [](nlohmann::ordered_json& clip) {
                 auto& events = clip["events"];
                 events.erase(std::remove_if(events.begin(), events.end(),
                                             [](const auto& e) { return e.value("method", "") == "DoFinish"; }),
                              events.end());
             });
         },
         "FAILED: game 57: the performance of fish 200124 (type 1581) was released without its finish"},
        {"no image of the multiplier",
         [=](const fs::path& content) {
             rewriteJson(content / atlas / "fish_1581_atlas.atlas.json", [](nlohmann::ordered_json& a) {
                 for (auto& sprite : a["sprites"])
                     if (sprite["name"] == "mgy_multy_3") sprite["name"] = "mgy_multy_9";
             });
         },
         "FAILED: game 57: the multiplier wheel of fish 200124 (type 1581) rests on \"\", the table's multiplier is 3"},
        {"no stretch of the wheel's success",
         [=](const fs::path& content) {
             rewriteJson(content / show / "show.asset.json", [](nlohmann::ordered_json& timeline) {
                 for (auto& track : timeline["tracks"])
                     for (auto& clip : track["clips"])
                         if (clip.contains("fields") && clip["fields"].value("JumpName", "") == "MultySuccess")
                             clip["fields"]["JumpName"] = "Gone";
             });
         },
         "FAILED: game 57: the performance of fish 200124 (type 1581) played the stretches Appear MultySuccess of its "
         "jump order Appear MultySuccess MultyIdle MultyIdle Final"},
        {"no wheel atlas", [=](const fs::path& content) { fs::remove_all(content / atlas); },
         "FAILED: game 57: the game's content is missing or broken: [ignore_report]QARV_AssetLoader load asset failed: "
         "torvekby1/atlas/fish/1581/fish_1581_atlas"},
    };
}

// His kill of the tour's pagoda takes its second level: its board must
// name him as the occupant and the game must play his occupation show. A
// pagoda whose art lost its boards and a screen without the show each fail
// the step naming the pagoda.
PLANTED_RUNS(TheLargestTablesPagodaFailsTheStepWhereItsOccupationGoesWrong) {
    const auto noBoards = [](const fs::path& content) {
        rewriteJson(content / "bundles/torvekby1/game/fish/prefab/192/192.tpl.json", [](nlohmann::ordered_json& doc) {
            auto& children = doc["root"]["children"];
            children.erase(std::remove_if(children.begin(), children.end(),
                                          [](const auto& c) { return c.value("name", "") == "root"; }),
                           children.end());
        });
    };
    const auto noShow = [](const fs::path& content) {
        ASSERT_TRUE(replaceInFile(content / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gameui.lua",
                                  "function ui.PlayZlShow() ui.zlShows = ui.zlShows + 1 end", ""));
    };
    const std::vector<PlantedRun> cases = {
        {"no boards", noBoards,
         "FAILED: game 57: he took level 2 of the pagoda 200120 (type 192), and its board showed \"\" at level 0"},
        {"no occupation show", noShow, "FAILED: game 57: he took 1 pagodas, and the game played 0 occupation shows"},
    };
    return cases;
}

// The hero bosses 161 and 174 walk the bottom of the table, each staged for
// the show camera inside its body: his shots reach a hero through that
// camera. Their deaths are combo shows, 161's a loop of its timeline per
// gold burst, 174's opening on its video: each board rolls up to what the
// table paid. A hero whose body lost its show camera, a combo show that never
// adds its bursts and a loop missing from a show's timeline each fail the
// step naming what went wrong.
PLANTED_RUNS(TheLargestTablesHeroesFailTheStepWhereTheirCameraOrShowGoesWrong) {
    const fs::path prefab = "bundles/torvekby1/game/fish/prefab";
    const auto noShowCamera = [prefab](const fs::path& content) {
        rewriteJson(content / prefab / "161/161.tpl.json", [](nlohmann::ordered_json& doc) {
            size_t removed = 0;
            for (auto& part : doc["root"]["children"]) {
                if (part.value("name", "") != "root") continue;
                for (auto& model : part["children"]) {
                    if (!model.contains("children")) continue;
                    auto& children = model["children"];
                    const size_t before = children.size();
                    children.erase(std::remove_if(children.begin(), children.end(),
                                                  [](const auto& c) { return c.value("name", "") == "Camera001"; }),
                                   children.end());
                    removed += before - children.size();
                }
            }
            ASSERT_EQ(removed, 1u);
        });
    };
    const auto noScore = [prefab](const fs::path& content) {
        rewriteJson(content / prefab / "eff_dead_174_timeline/show.asset.json", [](nlohmann::ordered_json& timeline) {
            for (auto& track : timeline["tracks"]) {
                if (!track.contains("markers")) continue;
                auto& markers = track["markers"];
                markers.erase(std::remove_if(markers.begin(), markers.end(),
                                             [](const auto& m) { return m.value("name", "") == "AddScore"; }),
                              markers.end());
            }
        });
    };
    const auto noLoop = [prefab](const fs::path& content) {
        rewriteJson(content / prefab / "eff_dead_161_timeline/show.asset.json", [](nlohmann::ordered_json& timeline) {
            for (auto& track : timeline["tracks"]) {
                if (!track.contains("clips")) continue;
                for (auto& clip : track["clips"])
                    if (clip.contains("fields") && clip["fields"].value("JumpName", "") == "Loop")
                        clip["fields"]["JumpName"] = "Gone";
            }
        });
    };
    const std::vector<PlantedRun> cases = {
        {"no show camera", noShowCamera,
         "FAILED: game 57: the tour's kind QARV_Vandrel did not die as the table decided: the client saw 0 of 0 deaths"},
        {"no score added", noScore,
         "FAILED: game 57: the score board of fish 200128 (type 174) shows \"\", the table paid 600"},
        {"no loop", noLoop,
         "FAILED: game 57: the performance of fish 200127 (type 161) played the stretches Start Loop of its jump order "
         "Start Loop Loop Loop End1"},
    };
    return cases;
}

// A show's settlement flies its own score board to the killer's seat and
// puts it away, and each gold burst it opens explodes. A handler that hands
// over no board and a burst its timeline never opens each fail the step
// naming the show.
PLANTED_RUNS(TheLargestTablesShowsSettleTheirBoardsAndBurstsOrTheStepFails) {
    const fs::path prefab = "bundles/torvekby1/game/fish/prefab";
    const auto noBoardHandedOver = [prefab](const fs::path& content) {
        rewriteJson(content / prefab / "eff_dead_161_timeline/eff_dead_161_timeline.tpl.json", [](nlohmann::ordered_json& doc) {
            for (auto& c : doc["root"]["components"])
                if (c["type"] == "TimelineHandler_4050") c["fields"]["scoreBoardPanelTransform"]["ref"] = "Camera1";
        });
    };
    const auto burstNeverOpens = [prefab](const fs::path& content) {
        rewriteJson(content / prefab / "eff_dead_174_timeline/show.asset.json", [](nlohmann::ordered_json& timeline) {
            for (auto& track : timeline["tracks"]) {
                if (!track.contains("clips")) continue;
                auto& clips = track["clips"];
                clips.erase(std::remove_if(clips.begin(), clips.end(),
                                           [](const auto& c) { return c.value("object", "") == "Burst"; }),
                            clips.end());
            }
        });
    };
    return {
        {"no board handed over", noBoardHandedOver,
         "FAILED: game 57: the score board of fish 200127 (type 161) never flew to its killer's seat"},
        {"a burst never opened", burstNeverOpens,
         "FAILED: game 57: the performance of fish 200128 (type 174) opened none of its gold bursts"},
    };
}

// The stage's fish 31 is worth a wheel: the table pays his kill of it its
// listed multiple, and his seat's wheel rolls up to that and rests there. A
// wheel without its number fails the step naming what his kills paid.
PLANTED_RUNS(TheLargestTablesWheelRestsOnWhatHisKillPaidOrTheStepFails) {
    const auto noNumber = [](const fs::path& content) {
        rewriteJson(content / "bundles/torvekby1/game/fish_panel/qarv_zhuanpan/qarv_zhuanpan_ui/qarv_zhuanpan_item/"
                              "qarv_zhuanpan_item.tpl.json",
                    [](nlohmann::ordered_json& doc) {
                        for (auto& root : doc["root"]["children"])
                            for (auto& part : root["children"])
                                if (part.value("name", "").rfind("num_scale", 0) == 0) part["name"] = "num_gone";
                    });
    };
    const std::vector<PlantedRun> cases = {
        {"the demo's", nullptr, "ok", "his wheel rolled, rested on "},
        {"no number", noNumber, "FAILED: game 57: his kills paid ", "and his wheel never rolled"},
    };
    return cases;
}

// A multiplier of 5 always gets the wheel's special stop: the wheel stops a
// slot past it on a lower value, the show plays its turn-back stretch and
// rests on the table's multiplier, and the score board shows what it paid.
TEST(FishRunTest, TheLargestTablesSpecialWheelStopTurnsBackToTheTablesMultiplier) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    ASSERT_TRUE(replaceInFile(content / "operator/fishtables/torvekby1_pay.txt", "perform-multiplier 1581 3",
                              "perform-multiplier 1581 5"));
    auto r = runClient("--game 57 --clock stepped --seed 3 --duration 0.2 --step-timeout 30 --log-level error --content " +
                       content.string());
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: ok", "multiplier wheels 1 of 1 at rest, combo boards 2 of 2 as paid, "
                                     "jump orders 3 of 3 played (200127: Start Loop Loop Loop End1) (200128: Start Loop Loop ",
                                     "Fail End) (200124: Appear MultySuccess MultyIdle MultySpecialPerform Final)"}),
              "")
        << r.out;
}

// Early in the tour the seat beside the player kills a nine-ring blade: he
// touches its show's skip, the show ends at once and that seat's wheel
// shows what the table paid it. A skip his touch cannot reach and a wheel
// without its number each fail the step naming the show.
PLANTED_RUNS(TheLargestTablesSpectatorShowIsSkippedAndFailsTheStepWhereItGoesWrong) {
    const fs::path skip = "bundles/torvekby1/newby/game/ui/fishgame_btnskip/fishgame_btnskip.tpl.json";
    const fs::path wheel =
        "bundles/torvekby1/game/fish_panel/qarv_zhuanpan/qarv_zhuanpan_ui/qarv_zhuanpan_item/qarv_zhuanpan_item.tpl.json";
    const std::vector<PlantedRun> cases = {
        {"skipped", nullptr,
         "another seat's show of fish 200201: skip offered, ended at his touch, its wheel showing 400 of 400, "
         "the toll gate ended at frame "},
        {"out of reach",
         [=](const fs::path& content) {
             rewriteJson(content / skip, [](nlohmann::ordered_json& t) {
                 auto& button = t["root"]["children"][0];
                 button["components"][0]["raycastTarget"] = false;
                 button["children"][0]["components"][0]["raycastTarget"] = false;
             });
         },
         "FAILED: game 57: the show of fish 200201 (type 1506) went on after he touched its skip"},
        {"no number",
         [=](const fs::path& content) {
             rewriteJson(content / wheel, [](nlohmann::ordered_json& t) {
                 auto& parts = t["root"]["children"][0]["children"];
                 parts.erase(std::remove_if(parts.begin(), parts.end(),
                                            [](const auto& p) { return p.value("name", "") == "num_scale2"; }),
                             parts.end());
             });
         },
         "FAILED: game 57: the wheel of the seat that killed fish 200201 (type 1506) shows \"\", the table paid 400"},
    };
    return cases;
}

// The player's freeze holds the largest table and its fish; a table that
// grants it and moves on fails the step naming the freeze, whatever else
// then parts from the trace.
TEST(FishRunTest, ALargestTableThatMovesOnUnderTheFreezeFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    std::ifstream demo(content / "operator/fishtables/torvekby1_pay.txt");
    const std::string rules((std::istreambuf_iterator<char>(demo)), std::istreambuf_iterator<char>());
    demo.close();
    writePayRules(content, "torvekby1", rules + "freeze-frames 0\n");
    auto r = runClient("--game 57 --clock stepped --seed 3 --duration 0.2 --play 12 --step-timeout 12 --log-level error "
                       "--content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: FAILED: game 57: while frozen the table's frame moved on from "}),
              "")
        << r.out;
}

// The table orders the tour's attackers at the player's gun; in a play of
// the whole tour a game whose message script drops the orders fails the step
// naming the first fish ordered.
TEST(FishRunTest, AnAttackOrderTheGameNeverCarriesOutFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    const fs::path script = content / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gamemsg.lua";
    std::ifstream in(script);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const std::string carried = "    if id == FISH_ATTACK then return fishAttack(bytes) end\n";
    const size_t at = text.find(carried);
    ASSERT_NE(at, std::string::npos) << text;
    text.erase(at, carried.size());
    std::ofstream(script, std::ios::trunc) << text;
    auto r = runClient("--game 57 --clock stepped --seed 3 --duration 0.2 --step-timeout 30 --log-level error "
                       "--content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: FAILED: game 57: the table ordered fish 200103 (type 101) to "
                                     "attack his gun, and it never attacked ("}),
              "")
        << r.out;
}

// The second fishing table's bad input: a refused table login, a frame with
// a bad mark, spawn data missing from its bundle: each ends the run with its
// box and a non-zero code, never a wait. A net result whose fish run past its
// bytes is logged and dropped, and the run fails naming the fault.
TEST(FishRunTest, TheSecondFishingTablesFaultsEndTheRunWithTheirBoxes) {
    struct Case {
        std::string name, args, missing, step, failure;
    };
    const Case cases[] = {
        {"refused login", "--operator-fault table-login-refused", "", "table login",
         "game 56: the table refused the login (result 0) (message box: Cannot connect to the fishing table.)"},
        {"bad mark", "--operator-fault bad-frame-mark", "", "second fishing table",
         "game 56: the table ended early (message box: The connection to the game server was lost.)"},
        {"no tracks", "", "bundles/rizoda1/game/fish_script3d/track", "table login",
         "game 56: the table login was not answered (message box: The fishing table's data "
         "rizoda1/game/fish_script3d/track could not be loaded.)"},
        {"overcount", "--operator-fault net-overcount", "", "second fishing table",
         "game 56: the client dropped "},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        runs.push_back(startWithout(
            "--game 56 --clock stepped --duration 0.2 --play 2 --step-timeout 8 --log-level error " + c.args,
            c.missing, contents));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << c.name << "\n" << r.out;
        EXPECT_NE(r.out.find(c.step + ": FAILED: " + c.failure), std::string::npos) << c.name << "\n" << r.out;
        EXPECT_NE(r.out.find("result         failed at " + c.step + ": " + c.failure), std::string::npos)
            << c.name << "\n" << r.out;
        EXPECT_EQ(r.out.find("ERROR: AddressSanitizer"), std::string::npos) << c.name << "\n" << r.out;
        if (c.name == "overcount") {
            EXPECT_EQ(missingInOrder(r.out, {" table messages (operator fault net-overcount): ", "udp shot net dropped: "}),
                      "")
                << r.out;
        }
    }
}

// A table that does not do its job for the player fails its step, whichever
// game: one that never kills, one whose ledger pays a coin more a kill than
// the game pays, pay rules the table cannot read.
TEST(FishRunTest, ATableThatDoesNotPayAsTheGameDoesFailsItsStep) {
    struct Case {
        const char* game;
        const char* table;  // its pay rules' name
        const char* step;
        std::string rules;  // empty: none
        std::string why;
    };
    const Case cases[] = {
        {"57", "torvekby1", "fishing table", "kill-percent 0\npay-adjust 0\n",
         "no fish killed (the client took 0 of the table's 0 kills)"},
        {"57", "torvekby1", "fishing table", "kill-percent 50\npay-adjust 1\n", "coins apart; the table paid "},
        {"550", "by", "fishing table", "kill-percent 0\n1 2\n8 3\n10 4\n16 100\n20 40\n",
         "no fish killed (the client took 0 of the table's 0 kills)"},
        {"550", "by", "fishing table", "kill-percent 40\npay-adjust 1\n1 2\n8 3\n10 4\n16 100\n20 40\n",
         "coins apart; the table paid "},
        // The second table keeps its tour, every kind spared, so that the
        // player's nets land on its fish and come back empty.
        {"56", "rizoda1", "second fishing table", "kill-percent 0\n3 3\n5 5\n7 8\n9 10\n20 40\n",
         "no fish killed (the client took 0 of the table's 0 kills)"},
        {"56", "rizoda1", "second fishing table",
         "kill-percent 40\npay-adjust 1\nfirst-kills 91 1\n91 0\n3 3\n5 5\n7 8\n9 10\n20 40\n",
         "coins apart; the table paid "},
        // Without its pay rules the table is not opened: the room's table ports never come.
        {"550", "by", "play server login", "", "not logged in"},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        const fs::path& content = newContent(contents);
        if (c.rules.empty()) fs::remove(content / ("operator/fishtables/" + std::string(c.table) + "_pay.txt"));
        else writePayRules(content, c.table, c.rules);
        // A table that never kills plays no tour either: its first net would
        // kill the tour's fish; the second table's tour comes, all spared.
        if (c.rules.starts_with("kill-percent 0")) {
            if (std::string(c.game) == "57") writeTour(content, c.table, "");
            else if (std::string(c.game) == "56") plantTour(content, c.table, sparedTour(content, c.table));
            else plantTour(content, c.table, "");
        }
        // The resource check verifies a file per 0.02 s: the largest table's
        // bundle of over 400 files takes more than 6 s of it.
        runs.push_back(startClient(std::string("--game ") + c.game +
                                   " --clock stepped --duration 0.2 --play 3 --step-timeout 15 --log-level error "
                                   "--content " + content.string()));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        auto r = finish(runs[i]);
        const std::string failed = std::string(c.step) + ": FAILED: game " + c.game + ": ";
        EXPECT_EQ(r.exitCode, 1) << c.game << " " << c.rules << "\n" << r.out;
        EXPECT_EQ(missingInOrder(r.out, {failed, c.why}), "") << c.game << " " << c.rules << "\n" << r.out;
        if (c.rules.empty()) {
            EXPECT_NE(r.out.find("cannot read "), std::string::npos) << r.out;
        }
    }
}

// The pay rules a table reads: its kill chance, its adjustment and the fish's
// multiples; a damaged line names the file and the line, a missing file the file.
TEST(FishRunTest, PayRulesAreReadAndADamagedLineIsNamed) {
    testsupport::TempDir dir("fishrun_rules");
    struct Case {
        std::string text;
        std::string why;  // empty: read
    };
    const Case cases[] = {
        {"# comment\nkill-percent 25\npay-adjust -2\nkill-detail-shift -3\n8 3 # a fish\n\n91 0\nperform 1595 3\nperform 192 8\n"
         "refuse-skill 105\nrefuse-skill 0\nfreeze-frames 0\nperform-multiplier 1595 3\narrival 1581\narrival 186\n"
         "lamp-fish 14 3\nsmall-score 3 30\nsmall-score 5 100\nleave-user 9999\nrefuse-weapon 4\nrefuse-weapon 0\n"
         "first-plain-kills 2\nfirst-kills 91 1\nfirst-kills 7 3\n",
         ""},
        {"refuse-weapon 65536\n", "line 1: \"refuse-weapon 65536\" is not a pay rule"},
        {"refuse-weapon\n", "line 1: \"refuse-weapon\" is not a pay rule"},
        {"freeze-frames -1\n", "line 1: \"freeze-frames -1\" is not a pay rule"},
        {"refuse-skill 256\n", "line 1: \"refuse-skill 256\" is not a pay rule"},
        {"refuse-skill\n", "line 1: \"refuse-skill\" is not a pay rule"},
        {"perform 1595 0\n", "line 1: \"perform 1595 0\" is not a pay rule"},
        {"perform 1595 9\n", "line 1: \"perform 1595 9\" is not a pay rule"},
        {"perform 1595\n", "line 1: \"perform 1595\" is not a pay rule"},
        {"perform-multiplier 1595 0\n", "line 1: \"perform-multiplier 1595 0\" is not a pay rule"},
        {"perform-multiplier 1595 6\n", "line 1: \"perform-multiplier 1595 6\" is not a pay rule"},
        {"arrival\n", "line 1: \"arrival\" is not a pay rule"},
        {"arrival 65536\n", "line 1: \"arrival 65536\" is not a pay rule"},
        {"arrival 186 2\n", "line 1: \"arrival 186 2\" is not a pay rule"},
        {"kill-detail-shift 1000000\n", "line 1: \"kill-detail-shift 1000000\" is not a pay rule"},
        {"kill-percent 101\n", "line 1: \"kill-percent 101\" is not a pay rule"},
        {"kill-percent 40\n8 three\n", "line 2: \"8 three\" is not a pay rule"},
        {"8 3 4\n", "line 1: \"8 3 4\" is not a pay rule"},
        {"-8 3\n", "line 1: \"-8 3\" is not a pay rule"},
        {"pay-adjust\n", "line 1: \"pay-adjust\" is not a pay rule"},
        {"lamp-fish 14\n", "line 1: \"lamp-fish 14\" is not a pay rule"},
        {"lamp-fish 0 3\n", "line 1: \"lamp-fish 0 3\" is not a pay rule"},
        {"small-score 3 0\n", "line 1: \"small-score 3 0\" is not a pay rule"},
        {"small-score 3 101\n", "line 1: \"small-score 3 101\" is not a pay rule"},
        {"small-score 3\n", "line 1: \"small-score 3\" is not a pay rule"},
        {"small-score -3 30\n", "line 1: \"small-score -3 30\" is not a pay rule"},
        {"leave-user 0\n", "line 1: \"leave-user 0\" is not a pay rule"},
        {"leave-user 2147483648\n", "line 1: \"leave-user 2147483648\" is not a pay rule"},
        {"first-plain-kills -1\n", "line 1: \"first-plain-kills -1\" is not a pay rule"},
        {"first-plain-kills\n", "line 1: \"first-plain-kills\" is not a pay rule"},
        {"first-kills 91\n", "line 1: \"first-kills 91\" is not a pay rule"},
        {"first-kills 91 0\n", "line 1: \"first-kills 91 0\" is not a pay rule"},
        {"first-kills -91 1\n", "line 1: \"first-kills -91 1\" is not a pay rule"},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "rules.txt";
        std::ofstream(file, std::ios::trunc) << c.text;
        std::string why;
        const auto rules = localop::readFishPayRules(file.string(), &why);
        if (c.why.empty()) {
            ASSERT_TRUE(rules) << why;
            EXPECT_EQ(rules->killPercent, 25);
            EXPECT_EQ(rules->payAdjust, -2);
            EXPECT_EQ(rules->killDetailShift, -3);
            EXPECT_EQ(rules->multiples, (std::map<uint32_t, int32_t>{{8, 3}, {91, 0}}));
            EXPECT_EQ(rules->performs, (std::map<uint32_t, int32_t>{{1595, 3}, {192, 8}}));
            EXPECT_EQ(rules->performMultipliers, (std::map<uint32_t, int32_t>{{1595, 3}}));
            EXPECT_EQ(rules->refusedSkills, (std::set<int32_t>{0, 105}));
            EXPECT_EQ(rules->refusedWeapons, (std::set<int32_t>{0, 4}));
            EXPECT_EQ(rules->freezeFrames, 0);
            EXPECT_EQ(rules->arrivals, (std::set<uint32_t>{186, 1581}));
            EXPECT_EQ(rules->lampFish, (std::pair<uint16_t, uint16_t>{14, 3}));
            EXPECT_EQ(rules->smallScores, (std::map<uint32_t, int32_t>{{3, 30}, {5, 100}}));
            EXPECT_EQ(rules->leaveUser, 9999);
            EXPECT_EQ(rules->firstPlainKills, 2);
            EXPECT_EQ(rules->firstKills, (std::map<uint32_t, int32_t>{{7, 3}, {91, 1}}));
        } else {
            EXPECT_FALSE(rules) << c.text;
            EXPECT_EQ(why, file.string() + " " + c.why) << c.text;
        }
    }
    std::string why;
    EXPECT_FALSE(localop::readFishPayRules((dir / "none.txt").string(), &why));
    EXPECT_EQ(why, "cannot read " + (dir / "none.txt").string());
}

// After the tour he takes each special gun in turn: a table that never
// answers his change to the split gun, and a bundle without the laser
// gun's barrel, each fail the step, naming the gun or the file.
PLANTED_RUNS(TheLargestTablesSpecialGunsFailTheStepWhereTheyNeverCome) {
    return {
        {"the split gun refused",
         [](const fs::path& content) {
             std::ofstream(content / "operator/fishtables/torvekby1_pay.txt", std::ios::app) << "refuse-weapon 4\n";
         },
         "FAILED: game 57: he asked for the split gun and it never came in 200 frames (", "split gun: 0 of 0 split shots",
         "gun changes none"},
        {"no laser barrel",
         [](const fs::path& content) {
             fs::remove_all(content / "bundles/torvekby1/game/gun_info/prefab/gun_barrel_1");
         },
         "FAILED: game 57: the game's content is missing or broken: ", "torvekby1/game/gun_info/prefab/gun_barrel_1"},
    };
}

// The largest game's kill detail (67), as its table writes it before a kill's settlement.
TEST(FishRunTest, TheKillDetailIsLaidOutAsTheTableWritesIt) {
    const localop::Bytes got = localop::FishTableStandIn::killDetail(2, 0x010203, 5, 500, 1000);
    localop::Bytes want(136, 0);
    const std::pair<size_t, std::vector<uint8_t>> at[] = {
        {0, {67, 0, 2, 5}},                  // type, sub type, seat, sub id
        {4, {0xF4, 0x01, 0, 0}},             // the bet
        {8, {0x03, 0x02, 0x01, 0}},          // the main id
        {12, {1, 0, 0, 0}},                  // a plain kill
        {112, {0xE8, 0x03, 0, 0, 0, 0, 0, 0}},  // the fish's gold
        {120, {0xF4, 0x01, 0, 0, 0, 0, 0, 0}},  // the shot's bet
    };
    for (const auto& [offset, bytes] : at) std::copy(bytes.begin(), bytes.end(), want.begin() + long(offset));
    EXPECT_EQ(got, want);
}

// A perform kill's detail (67, kind 5): the bursts and the worth of each, the
// multiplier, and the total multiple and the fish's gold they make.
TEST(FishRunTest, APerformKillsDetailTellsItsBursts) {
    struct Case {
        int32_t multiplier;
        std::vector<uint8_t> total, gold;
    };
    const Case cases[] = {
        {1, {6, 0, 0, 0}, {0xB8, 0x0B, 0, 0, 0, 0, 0, 0}},   // 3 bursts of 2; 500 x 6
        {3, {18, 0, 0, 0}, {0x28, 0x23, 0, 0, 0, 0, 0, 0}},  // times 3; 500 x 18
    };
    for (const Case& c : cases) {
        const localop::Bytes got = localop::FishTableStandIn::performDetail(2, 0x010203, 5, 500, 3, 2, c.multiplier);
        localop::Bytes want(136, 0);
        const std::pair<size_t, std::vector<uint8_t>> at[] = {
            {0, {67, 0, 2, 5}},                          // type, sub type, seat, sub id
            {4, c.total},                                // the total multiple
            {8, {0x03, 0x02, 0x01, 0}},                  // the main id
            {12, {5, 0, 0, 0}},                          // a perform kill
            {16, {3, 0, 0, 0}},                          // three bursts
            {48, {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0}},  // each worth the kill's multiple
            {92, {uint8_t(c.multiplier), 0, 0, 0}},      // the multiplier
            {112, c.gold},                               // the fish's gold
            {120, {0xF4, 0x01, 0, 0, 0, 0, 0, 0}},       // the shot's bet
        };
        for (const auto& [offset, bytes] : at) std::copy(bytes.begin(), bytes.end(), want.begin() + long(offset));
        EXPECT_EQ(got, want) << "multiplier " << c.multiplier;
    }
}

// Once seated he picks the quality Medium, then High: the main camera's
// anti-aliasing and the scene's decorations of a level follow each pick.
// The hero 161's show shakes its glow about the show's own camera and puts
// it back. The screen shows each kill's coins as a short number. A main
// camera without its quality controller, a show whose shake lost its camera
// and coins written short each fail the step naming what went wrong.
PLANTED_RUNS(TheLargestTablesQualityPicksAndShowShakesFollowOrTheStepFails) {
    const fs::path show = "bundles/torvekby1/game/fish/prefab/eff_dead_161_timeline/eff_dead_161_timeline.tpl.json";
    const auto noQualityController = [](const fs::path& content) {
        dropMainCameraComponent(content, "CameraRenderScaleController");
    };
    const auto noGlowCamera = [show](const fs::path& content) {
        rewriteJson(content / show, [](nlohmann::ordered_json& doc) {
            size_t dropped = 0;
            for (auto& part : doc["root"]["children"])
                if (part.value("name", "") == "GlowShake") dropped += part["components"][0]["fields"].erase("targetCamera");
            ASSERT_EQ(dropped, 1u);
        });
    };
    // The screen writes a kill's coins a digit short.
    const auto noShortNumber = [](const fs::path& content) {
        ASSERT_TRUE(replaceInFile(content / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gameui.lua",
                                  "QARV_GlobalMethod.GetNumText(won)", "tostring(won // 10)"));
    };
    const std::vector<PlantedRun> cases = {
        {"quality picks and show shakes", nullptr,
         ", quality picks Medium: 2 of 2 decorations; High: 2 of 2 decorations, "
         "camera-relative shakes 1 of 1 moved their targets and put them back"},
        {"no quality controller", noQualityController,
         "FAILED: game 57: he picked the quality Medium and the MainCamera follows no quality"},
        {"no glow camera", noGlowCamera,
         "FAILED: game 57: the camera-relative shake of eff_dead_161_timeline never moved its ShakeGlow"},
        {"coins won shown cut short", noShortNumber, "FAILED: game 57: the screen showed \"", "\" for a kill that won "},
    };
    return cases;
}

// The all-screen bomb's blast shakes the screen as it shows: a blast that
// lost its shake fails the step naming the bomb.
PLANTED_RUNS(TheLargestTablesBombBlastShakesTheScreenOrTheStepFails) {
    const auto noBlastShake = [](const fs::path& content) {
        ASSERT_TRUE(replaceInFile(content / "bundles/torvekby1/game/fish/prefab/eff_dead_29/eff_dead_29.tpl.json",
                                  "\"CameraShakeTrigger\"", "\"Camera\""));
    };
    const std::vector<PlantedRun> cases = {
        {"no blast shake", noBlastShake, "FAILED: game 57: the blast of the all-screen bomb 200126 (type 29) shook nothing"},
    };
    return cases;
}

// "blast-settle TYPE N": his kill of a tour bomb of that type is followed by
// its blast's settlement, a virtual fish paying N in it; "skip-blast-settle"
// plants a table that loses it.
TEST(FishRunTest, BlastSettleRulesAreReadAndADamagedOneIsNamed) {
    testsupport::TempDir dir("fishrun_blast_rules");
    const fs::path file = dir / "rules.txt";
    std::ofstream(file) << "blast-settle 29 5\nblast-settle 1595 0\nskip-blast-settle\n";
    std::string why;
    auto rules = localop::readFishPayRules(file.string(), &why);
    ASSERT_TRUE(rules) << why;
    EXPECT_EQ(rules->blastSettles, (std::map<uint16_t, int32_t>{{29, 5}, {1595, 0}}));
    EXPECT_TRUE(rules->skipBlastSettle);
    std::ofstream(file, std::ios::trunc) << "kill-percent 40\n";
    rules = localop::readFishPayRules(file.string(), &why);
    ASSERT_TRUE(rules) << why;
    EXPECT_TRUE(rules->blastSettles.empty());
    EXPECT_FALSE(rules->skipBlastSettle);
    for (const std::string bad : {"blast-settle 29", "blast-settle 0 5", "blast-settle 65536 5", "blast-settle 29 -1",
                                  "blast-settle 29 1001", "blast-settle 29 5 5", "skip-blast-settle 1"}) {
        std::ofstream(file, std::ios::trunc) << bad << "\n";
        EXPECT_FALSE(localop::readFishPayRules(file.string(), &why)) << bad;
        EXPECT_EQ(why, file.string() + " line 1: \"" + bad + "\" is not a pay rule");
    }
}

// "spectator-detail-lost MAIN" (main ids to 2^32 - 1) names a kill of the
// seat beside him whose detail the table never tells.
TEST(FishRunTest, ASpectatorKillsLostDetailIsAPayRule) {
    testsupport::TempDir dir("fishrun_detail_lost");
    const fs::path file = dir / "rules.txt";
    std::ofstream(file) << "spectator-detail-lost 200202\nspectator-detail-lost 4294967295\n";
    std::string why;
    const auto rules = localop::readFishPayRules(file.string(), &why);
    ASSERT_TRUE(rules) << why;
    EXPECT_EQ(rules->spectatorDetailLost, (std::set<uint32_t>{200202, 4294967295u}));
    for (const std::string bad : {"spectator-detail-lost", "spectator-detail-lost 0", "spectator-detail-lost -1",
                                  "spectator-detail-lost 4294967296", "spectator-detail-lost 1 2"}) {
        std::ofstream(file, std::ios::trunc) << bad << "\n";
        EXPECT_FALSE(localop::readFishPayRules(file.string(), &why)) << bad;
        EXPECT_EQ(why, file.string() + " line 1: \"" + bad + "\" is not a pay rule");
    }
}

// The all-screen bomb's blast is settled behind its kill: a table that loses
// that settlement fails the step naming the bomb.
PLANTED_RUNS(TheLargestTablesBombBlastIsSettledOrTheStepFails) {
    const auto lostBlast = [](const fs::path& content) {
        std::ofstream(content / "operator/fishtables/torvekby1_pay.txt", std::ios::app) << "skip-blast-settle\n";
    };
    std::vector<PlantedRun> cases = {
        {"a blast settlement lost", lostBlast,
         "FAILED: game 57: the table settled the blast of the all-screen bomb 200126 (type 29) (",
         " fish of the board, multiple ", ") and the client never got it"},
    };
    return cases;
}

// A settlement panel of his kills' shows counts its total up on its number,
// shows a special fish's title and flies to his seat: a panel that lost
// its number fails the step naming the fish.
PLANTED_RUNS(TheLargestTablesSettlementPanelsCountUpAndFlyOrTheStepFails) {
    const auto noNumber = [](const fs::path& content) {
        const fs::path tpl =
            content / "bundles/torvekby1/game/fish_panel/qarv_score_win/qarv_fishscorepanel/qarv_fishscorepanel.tpl.json";
        ASSERT_TRUE(replaceInFile(tpl, "{ \"name\": \"num\", \"components\": [ { \"type\": \"Label\", \"fontSize\": 40 } ] }",
                                  "{ \"name\": \"num\" }"))
            << tpl;
    };
    std::vector<PlantedRun> cases = {
        {"a settlement panel without its number", noNumber, "FAILED: game 57: the settlement panel of fish ",
         " has no number to count its total up on"},
    };
    return cases;
}

// Later in the tour the seat beside him kills a hero boss whose death is a
// timeline show of its own: he touches its skip, the show fades out, puts
// its boards away and ends, and the seat's leave drops the dial the skip
// left due. A table that never tells that kill's detail leaves the skip no
// settlement to schedule, and the step fails naming the show.
PLANTED_RUNS(TheLargestTablesTimelineShowOfAnotherSeatIsSkippedOrTheStepFails) {
    const fs::path pay = "operator/fishtables/torvekby1_pay.txt";
    return {
        {"skipped", nullptr,
         "another seat's timeline show of fish 200202 (type 174): skip offered, ended at his touch, 1 of 1 score boards "
         "put away, faded out and back, its settlement dropped as its seat left"},
        {"detail never told",
         [=](const fs::path& content) { std::ofstream(content / pay, std::ios::app) << "spectator-detail-lost 200202\n"; },
         "FAILED: game 57: the skip of the timeline show of fish 200202 (type 174) left its killer's seat no settlement"},
    };
}

// Once he skipped a show of the seat beside him by hand, he turns on his
// setting to skip other players' shows: the seat's gold dragon then skips
// itself, without a button, its dial pays the seat ten seconds later while
// it still sits, and he turns the setting off again. A table that never
// tells that kill's detail leaves the skip no settlement to schedule, and
// the step fails naming the show.
PLANTED_RUNS(TheLargestTablesSettingSkipsAnotherSeatsShowOrTheStepFails) {
    const fs::path pay = "operator/fishtables/torvekby1_pay.txt";
    return {
        {"skipped by his setting", nullptr,
         "his setting skipped another seat's show of fish 200203 (type 186): no skip offered, skipped by itself, ended, "
         "its settlement dialled on its seat showing 600 of 600, the setting off again"},
        {"detail never told",
         [=](const fs::path& content) { std::ofstream(content / pay, std::ios::app) << "spectator-detail-lost 200203\n"; },
         "FAILED: game 57: the automatic skip of the show of fish 200203 (type 186) left its killer's seat no settlement"},
    };
}
