#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "support/TempDir.h"

namespace {

using namespace runhelpers;

// The trace's hall lines: "<frame> 0 topup <channel> <stages> <ending>" per
// order, then "<frame> 0 lobby <what the widgets did>".
std::vector<std::string> hallLines(const fs::path& trace) {
    std::ifstream in(trace);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (line.find(" 0 topup ") != std::string::npos || line.find(" 0 lobby ") != std::string::npos)
            out.push_back(line);
    return out;
}

// The lobby's shop and widgets on the stepped clock: each order ends as
// planned, each at the same frame with the same stages in a second run, and
// so do the widgets; a refused order and a declined payment show their boxes,
// and the run goes on to its end.
TEST(TopUpRunTest, TheLobbysOrdersAndWidgetsEndAsPlannedAndRepeatOnTheSteppedClock) {
    testsupport::TempDir dir("topup_run");
    const std::string args = "--lobby-only --clock stepped --seed 5 --duration 0.2 --log-level error --trace ";
    std::FILE* first = startClient(args + (dir.path() / "a.txt").string());
    std::FILE* second = startClient(args + (dir.path() / "b.txt").string());
    const runhelpers::Run a = finish(first);
    const runhelpers::Run b = finish(second);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    ASSERT_EQ(b.exitCode, 0) << b.out;
    EXPECT_EQ(missingInOrder(a.out, {"hall events: ok",
                                     "top-up store product 1: ok (finished (1:true,2:true,3:true), balance 100000 -> 130000)",
                                     // The PIN stays with the client: the embedded hall is plain http.
                                     "top-up card product 0: ok (refused (1:false), box \"The network failed.",
                                     "top-up cashier product 2: ok (finished (1:true,3:true), balance 130000 -> 145000)",
                                     "top-up store product 9: ok (refused (1:false), box \"Top-ups are under maintenance.\")",
                                     "top-up store product 3: ok (failed (1:true,2:false), box \"The payment failed.\")",
                                     "hall widgets: ok (18 games listed, 18 of 18 cells flown in matched, 36 of 36 "
                                     "graphics faded matched, 2 carousel cells, 6 board entries, 1 of 1 lamp stops on "
                                     "the own rank matched, 1 shop clicks, own rank 3)",
                                     "chat connection: ok", "chat: ok (\"hello from the lobby\" came back)",
                                     "chat mask words: ok (\"no badword here\" went out as \"no ** here\")",
                                     "chat reconnect: ok",
                                     "frames: ok", "hall           2 of 2 orders finished matched, 2 of 2 orders "
                                     "refused matched, 1 of 1 orders failed matched; the hall took 4 orders, refused 1, "
                                     "credited 2, balance 100000 -> 145000",
                                     "chat           3 lines sent, 3 came back, 1 masked, 1 connection(s), "
                                     "1 reconnection(s)",
                                     "result         ok"}),
              "")
        << a.out;
    const auto lines = hallLines(dir.path() / "a.txt");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[0].find(" 0 topup store 1:true,2:true,3:true finished"), std::string::npos) << lines[0];
    EXPECT_NE(lines[4].find(" 0 topup store 1:true,2:false failed"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find(" 0 lobby 18 games listed"), std::string::npos) << lines[5];
    EXPECT_EQ(lines, hallLines(dir.path() / "b.txt"));
}

// A shop that forgets the box of a refused order fails that order's step,
// naming what it missed; the orders before it passed.
TEST(TopUpRunTest, ARefusalWithoutItsBoxFailsItsStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    const fs::path script = content / "bundles/lobby/uiqv/uiqv/lobby_main_logic.lua";
    std::ifstream in(script);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const std::string box = "CMsgBox.showWithMsg(info, nil, nil)";
    const size_t at = text.find(box);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, box.size(), "print(info)");
    std::ofstream(script) << text;
    const runhelpers::Run r = runClient("--lobby-only --clock stepped --duration 0.2 --log-level error --content " +
                            content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"top-up store product 1: ok (finished",
                                     "top-up card product 0: FAILED: refused without the box \"The network failed.",
                                     "(0 shown)", "result         failed at top-up card product 0"}),
              "")
        << r.out;
}

}  // namespace
