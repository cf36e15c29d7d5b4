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
// order, "<frame> 0 lobby <what the widgets did>", "<frame> 0 ads <what the
// advert pager did>", "<frame> 0 bulletin <what the banner showed>",
// "<frame> 0 services <what ran>", "<frame> 0 hall-clock <the hall's
// seconds since 1970>", the chat's lines, "<frame> 0 settings <what the
// settings panel did>", "<frame> 0 game-row <what the game row did>",
// "<frame> 0 venues <what the venue tabs showed>" and "<frame> 0 line <what
// the LINE link did>".
std::vector<std::string> hallLines(const fs::path& trace) {
    std::ifstream in(trace);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        for (const char* way : {" 0 topup ", " 0 lobby ", " 0 ads ", " 0 bulletin ", " 0 services ", " 0 hall-clock ",
                                " -1 chat ", " 0 settings ", " 0 game-row ", " 0 venues ", " 0 line "})
            if (line.find(way) != std::string::npos) out.push_back(line);
    return out;
}

// A copy of the demo content whose lobby script has `from` replaced by `to`.
const fs::path& lobbyScriptWith(std::vector<std::unique_ptr<testsupport::TempDir>>& contents, const std::string& from,
                                const std::string& to) {
    const fs::path& content = newContent(contents);
    const fs::path script = content / "bundles/lobby/uiqv/uiqv/lobby_main_logic.lua";
    std::ifstream in(script);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    std::ofstream(script) << text;
    return content;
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
    EXPECT_EQ(missingInOrder(a.out, {"lobby update: ok (lobby 0 -> 1, ", "K asked for first, progress shown up to 100%)",
                                     "hall events: ok",
                                     "top-up store product 1: ok (finished (1:true,2:true,3:true), balance 100000 -> 130000)",
                                     // The PIN goes to the embedded hall over https.
                                     "top-up card product 0: ok (finished (1:true,2:true,3:true), balance 130000 -> 145000)",
                                     "top-up cashier product 2: ok (finished (1:true,3:true), balance 145000 -> 160000)",
                                     "top-up cashier app product 2: ok (finished (1:true,3:true), balance 160000 -> 175000)",
                                     "top-up payment code product 1: ok (finished (1:true,3:true), balance 175000 -> 205000)",
                                     "top-up cashier page product 2: ok (finished (1:true,3:true), balance 205000 -> 220000)",
                                     "top-up lwin product 1: ok (finished (1:true,3:true), balance 220000 -> 250000)",
                                     "top-up sdk cashier product 2: ok (finished (1:true,3:true), balance 250000 -> 265000)",
                                     "top-up store product 9: ok (refused (1:false), box \"Top-ups are under maintenance.\")",
                                     "top-up store product 3: ok (failed (1:true,2:false), box \"The payment failed.\")",
                                     // Paid at the store, its answer lost; finished from the store's leftovers.
                                     "top-up store product 2: ok (left unfinished (1:true), 1 purchase(s) waiting at "
                                     "the store)",
                                     "top-up store leftovers product 2: ok (finished (2:true,2:true,3:true), balance "
                                     "265000 -> 280000)",
                                     "hall widgets: ok (27 games listed, 27 of 27 cells flown in matched, 54 of 54 "
                                     "graphics faded matched, 2 carousel cells, 6 board entries, 1 of 1 lamp stops on "
                                     "the own rank matched, 6 of 6 board heads shown matched, 1 shop clicks, "
                                     "1 of 1 shop buttons grown while held matched, "
                                     "1 of 1 shop panels faded in matched, 1 of 1 "
                                     "shop panels faded out matched, 1 of 1 glass panels blurred while up matched, "
                                     // Nothing behind the shop moved while it was up.
                                     "1 of 1 halls paused under the shop matched, "
                                     // Shop, close and the sound switch twice.
                                     "1 of 1 hall music from the start matched, 1 of 1 music dips under the shop "
                                     "matched, 4 of 4 button clicks heard matched, "
                                     "1 of 1 sound switches off and on again matched, "
                                     "1 of 1 hall ambiences from its banks matched, "
                                     "1 of 1 news pages in turn matched, 1 of 1 news "
                                     "pages as the board matched, 1 of 1 featured games carried round matched, "
                                     "1 of 1 wheel slots as dealt matched, 1 of 1 "
                                     "wheel stops on its slot matched, 1 of 1 prizes shown matched, 1 of 1 purses counted "
                                     "up to the prize matched, 1 of 1 prize wheels "
                                     "stopped on the dealt slot matched, 1 of 1 prize pointers kicked by the pegs matched, "
                                     "1 of 1 bag items shown from the hall's icon matched, "
                                     "8 of 8 plate coins chained onto the purse matched, "
                                     // The wheel's 12 coins and the chain's 8, each landing
                                     // to a coin sound of the hall's banks.
                                     "12 coins flown, 20 of 20 landed coins heard from the hall's banks matched, "
                                     "1 of 1 prizes heard from the hall's banks matched, 1 of 1 wheel whirrs faded out as they stopped matched, "
                                     "1 of 1 shakes that turned the wheel and buzzed matched, 1 of 1 rank strips "
                                     "climbed to the own rank matched, 1 of 1 ticker news slid out and back matched, "
                                     "1 of 1 VIP bars grown to the player's points "
                                     "matched, 1 of 1 day's numbers rolled to the prize "
                                     // The board ranks the player by the balance the orders raised.
                                     "matched, own rank 2)",
                                     // To the last page and back by itself, then the player's swipe to the next.
                                     "ad pager: ok (3 banners, 1 of 1 banners in display order matched, 1 of 1 pages "
                                     "flipped to the last and back matched, 7 of 7 pages at rest on their place "
                                     "matched, 1 of 1 swipes followed to the next page matched, pages 0,1,2,2,1,0,0,1)",
                                     // The notice put first goes ahead of the one waiting.
                                     "bulletin: ok (3 notices shown, 3 of 3 notices in turn on their background "
                                     "matched, 3 of 3 pauses after a notice matched)",
                                     "reminders: ok", "rules page: ok", "head photo: ok", "picture upload: ok", "social account: ok",
                                     "web socket: ok",
                                     "chat connection: ok", "chat: ok (\"hello from the lobby\" came back)",
                                     // A word of the hall's served list only.
                                     "chat mask words: ok (\"no swindle here\" went out as \"no ** here\")",
                                     "chat reconnect: ok", "chat proxy: ok (2 tunnel(s) to the chat server)",
                                     // The player's slides, taps and typing, each as the panel's widgets took them.
                                     "settings: ok (1 of 1 panels opened matched, 5 of 5 rows in their column's places "
                                     "matched, 4 of 4 slides the hall's volume followed matched, 2 of 2 chat sound "
                                     "turns matched, 1 of 1 names typed and shown matched, 1 of 1 name rooms shown "
                                     "matched, 1 of 1 app facts shown matched, 1 of 1 store pages opened matched, "
                                     "1 of 1 ids copied matched, 1 of 1 names saved matched, 1 of 1 panels faded out "
                                     "matched)",
                                     // Three drags along to the left and two back, each bringing tiles round.
                                     "game row: ok (1 of 1 rows laid out matched, 5 of 5 drags come to rest with their "
                                     "games matched, 3 of 3 drags left that brought tiles round matched, 2 of 2 drags "
                                     "right that brought tiles back matched, 1 of 1 drags the script heard matched, "
                                     "14 tiles filled)",
                                     // The tables' venue and back to every game, the cells that fit kept.
                                     "venue tabs: ok (2 of 2 venues shown matched, 7 games of venue 2, 27 games of "
                                     "venue 1, 7 cells kept)",
                                     "line account: ok (1 of 1 logins as allowed matched, 1 of 1 profiles shown "
                                     "matched, 1 of 1 tokens kept matched, 1 of 1 unlinks matched)",
                                     // Row by row over the card: each half shows after its second row.
                                     "paint card: ok (1 of 1 cards bare at first matched, 6 of 6 halves shown as their "
                                     "paint passed half matched, 1 of 1 prizes under the paint matched, 1 of 1 cards "
                                     "painted where the finger went matched, 1 of 1 strokes heard matched, 1 of 1 "
                                     "brushes pooled matched, 1 of 1 cards collected matched)",
                                     "news carousel: ok (2 of 2 flings come to rest in order matched, 2 of 2 ends "
                                     "sprung back to matched, 1 of 1 cells reused matched, 2 of 2 news filled as they "
                                     "came in matched)",
                                     // A rough fix, then the settled one, which alone is named and shared.
                                     "location: ok (1 of 1 places settled matched, 1 of 1 places named matched, 1 of 1 "
                                     "places shared with the hall matched, 2 fixes)",
                                     "push messages: ok (1 of 1 topics as the player's matched, 1 of 1 push tokens "
                                     "known matched, 1 of 1 gifts shown from a push matched)",
                                     // From the hall's music into the radio's list, which starts at its
                                     // second track and wraps round; a pause held, a resume, the music back.
                                     "hall radio: ok (4 of 4 tracks in the list's turn matched, 3 of 3 tracks played "
                                     "to their end matched, 1 of 1 cross-fades from the hall's music matched, 1 of 1 "
                                     "pauses that held the track matched, 1 of 1 times left shown matched, 1 of 1 "
                                     "resumes from where the track stood matched, 2 of 2 titles cut to the label's "
                                     "room matched, 1 of 1 closes that brought the hall's music back matched)",
                                     "frames: ok", "hall           9 of 9 orders finished matched, 1 of 1 store purchases "
                                     "reported matched, 1 of 1 orders "
                                     "refused matched, 1 of 1 orders failed matched, 1 orders left unfinished; the hall "
                                     "took 11 orders, refused 1, credited 9, balance 100000 -> 280000",
                                     "services       2 reminders scheduled, 2 cancelled, 1 pages over pages, 1 pages opened and closed, "
                                     "1 hall banks hushed under a page, 1 of 1 camera previews once allowed matched, 1 of 1 sparkles clipped to their "
                                     "frame matched, 1 of 1 panel effects sorted above the hall matched, "
                                     "1 pictures uploaded, 1 of 1 bytes the hall stored matched, 1 of 1 social profiles "
                                     "kept matched, 1 of 1 social head pictures shown matched, 2 social links, "
                                     "1 prizes shared, 2 socket texts, "
                                     "1 reopened, 2 of 2 socket texts the server got matched",
                                     "chat           3 lines sent, 3 came back, 3 with the message sound, 1 masked, 1 connection(s), "
                                     "1 reconnection(s), 2 through the hall's proxy",
                                     "result         ok"}),
              "")
        << a.out;
    const auto lines = hallLines(dir.path() / "a.txt");
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_NE(lines[0].find(" 0 topup store 1:true,2:true,3:true finished"), std::string::npos) << lines[0];
    EXPECT_NE(lines[7].find(" 0 topup sdk cashier 1:true,3:true finished"), std::string::npos) << lines[7];
    EXPECT_NE(lines[9].find(" 0 topup store 1:true,2:false failed"), std::string::npos) << lines[9];
    EXPECT_NE(lines[10].find(" 0 topup store 1:true left unfinished"), std::string::npos) << lines[10];
    EXPECT_NE(lines[11].find(" 0 topup store leftovers 2:true,2:true,3:true finished"), std::string::npos) << lines[11];
    EXPECT_NE(lines[12].find(" 0 lobby 27 games listed"), std::string::npos) << lines[12];
    EXPECT_NE(lines[13].find(" 0 ads 3 banners"), std::string::npos) << lines[13];
    EXPECT_NE(lines[14].find(" 0 bulletin 3 notices shown"), std::string::npos) << lines[14];
    EXPECT_NE(lines[15].find(" 0 services 2 reminders scheduled"), std::string::npos) << lines[15];
    // The hall keeps the stepped clock (from 2026-01-01 00:00:00 UTC), not the machine's.
    const long hallSeconds = std::stol(lines[16].substr(lines[16].rfind(' ') + 1));
    EXPECT_GE(hallSeconds, 1767225600L) << lines[16];
    EXPECT_LT(hallSeconds, 1767225600L + 60) << lines[16];
    EXPECT_NE(a.out.find("hall clock +0 s"), std::string::npos) << a.out;
    // The chat's lines as said and heard (the masked word never came back), the reconnection between.
    const std::vector<std::string> chat(lines.begin() + 17, lines.begin() + 24);
    EXPECT_EQ(chat, (std::vector<std::string>{"0 -1 chat said hello from the lobby", "0 -1 chat heard hello from the lobby",
                                              "0 -1 chat said no swindle here", "0 -1 chat heard no ** here",
                                              "0 -1 chat reconnected 1", "0 -1 chat said back again",
                                              "0 -1 chat heard back again"}));
    EXPECT_NE(lines[24].find(" 0 settings 1 of 1 panels opened"), std::string::npos) << lines[24];
    EXPECT_NE(lines[25].find(" 0 game-row 1 of 1 rows laid out"), std::string::npos) << lines[25];
    EXPECT_NE(lines[26].find(" 0 venues 2 of 2 venues shown"), std::string::npos) << lines[26];
    EXPECT_NE(lines[27].find(" 0 line 1 of 1 logins as allowed"), std::string::npos) << lines[27];
    EXPECT_EQ(lines, hallLines(dir.path() / "b.txt"));
}

// A shop that forgets the box of a refused order fails that order's step,
// naming what it missed; the orders before it passed.
TEST(TopUpRunTest, ARefusalWithoutItsBoxFailsItsStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = lobbyScriptWith(contents, "CMsgBox.showWithMsg(info, function() state.dismissed = true end, nil)",
                                              "print(info)");
    const runhelpers::Run r = runClient("--lobby-only --clock stepped --duration 0.2 --log-level error --content " +
                            content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"top-up store product 1: ok (finished", "top-up card product 0: ok (finished",
                                     "top-up cashier product 2: ok (finished",
                                     "top-up store product 9: FAILED: refused without the box \"Top-ups are under "
                                     "maintenance.",
                                     "(0 shown)", "result         failed at top-up store product 9"}),
              "")
        << r.out;
}

// A lobby script with `from` replaced by `to` (and the content's file
// `removed` gone, when named), and the step failures it must end with.
struct LobbyCase {
    const char* from;
    const char* to;
    std::vector<std::string> expected;
    const char* removed = nullptr;
};

// Each case's lobby fails with its lines; four clients at a time: one after
// another the cases outlast the test's time limit.
void expectEachFails(const std::vector<LobbyCase>& cases) {
    constexpr size_t kSideBySide = 4;
    const size_t n = cases.size();
    for (size_t first = 0; first < n; first += kSideBySide) {
        std::vector<std::unique_ptr<testsupport::TempDir>> contents;
        std::vector<std::FILE*> runs;
        for (size_t i = first; i < std::min(n, first + kSideBySide); ++i) {
            const fs::path& content = lobbyScriptWith(contents, cases[i].from, cases[i].to);
            if (cases[i].removed) {
                EXPECT_TRUE(fs::remove(content / cases[i].removed)) << cases[i].removed;
            }
            runs.push_back(startClient("--lobby-only --clock stepped --duration 0.2 --log-level error "
                                       "--step-timeout 4 --content " + content.string()));
        }
        for (size_t k = 0; k < runs.size(); ++k) {
            const runhelpers::Run r = finish(runs[k]);
            EXPECT_EQ(r.exitCode, 1) << r.out;
            EXPECT_EQ(missingInOrder(r.out, cases[first + k].expected), "") << r.out;
        }
    }
}

// A lobby that leaves a widget or a service half done fails that step; the
// ones before it passed.
TEST(TopUpRunTest, ALobbyJobLeftHalfDoneFailsItsStep) {
    const std::vector<LobbyCase> cases = {
        // The shake detector is never armed: the phone's shake turns nothing.
        {"    shaker.enableChecker = true\n", "",
         {"hall widgets: FAILED: the hall dealt no wheel slot in 4 s"}},
        // The shop's panel is never closed: it stays up.
        {"        panel:fadeOut()\n    end", "    end",
         {"hall widgets: FAILED: 1 of 1 shop panels faded out did not match"}},
        // The shop opens as a popup that leaves the hall running behind it.
        {"    PopupManager.show(popup, true)", "    PopupManager.show(popup, false)",
         {"hall widgets: FAILED: the shop's pause: the shop did not pause the hall"}},
        // The hall never starts its music.
        {"    SoundManager.getInst():playMusic(SOUNDS.music, true)\n", "",
         {"hall widgets: FAILED: the hall's sound: the hall's music did not play"}},
        // The music stays low once the shop is shut.
        {"        SoundManager.getInst():fadeVolumeMusic(0.3, SHOP_MUSIC, 1.0)\n", "",
         {"hall widgets: FAILED: 1 of 1 music dips under the shop did not match"}},
        // The sound switch turns the sound off but never on again.
        {"            SoundManager.SoundOn()\n", "",
         {"hall widgets: FAILED: the hall's sound: the sound switch did not bring the music back (its volume 0"}},
        // The bag icons are asked of a folder the hall does not keep them in.
        {"    cache:SetRtPath(icons)", "    cache:SetRtPath(icons .. \"missing\")",
         {"hall widgets: FAILED: the prize's bag item: no icon came for lucky_key"}},
        // The plate's coins fly back onto the lucky wheel instead of the purse.
        {"purse.sceneObject.transform.position)\n", "wheel.sceneObject.transform.position)\n",
         {"hall widgets: FAILED: 8 of 8 plate coins chained onto the purse did not match"}},
        // The wheel's whirr goes on after the wheel has stopped.
        {"            SoundManager.getInst():stopEffect(SOUNDS.whirr, 0.3)\n", "",
         {"hall widgets: FAILED: 1 of 1 wheel whirrs faded out as they stopped did not match"}},
        // The shop shuts without telling the popups: the hall stays paused.
        {"    PopupManager.hide(popup)\n", "",
         {"hall widgets: FAILED: the shop's pause: the hall did not go on once the shop was shut"}},
        // The panel is closed past the hall's button, which never hears the press.
        {"close.onDown = function() hall.closeDowns = hall.closeDowns + 1 end", "",
         {"hall widgets: FAILED: 1 of 1 shop panels faded out did not match"}},
        // The board's head pictures come but never reach their rows.
        {"                    image.texture = texture\n", "",
         {"hall widgets: FAILED: 5 of 6 board heads shown did not match"}},
        // The news pages show their own text instead of the hall's board.
        {"child(obj, \"Text\", \"Label\").text = entry and entry.nickName or \"\"",
         "child(obj, \"Text\", \"Label\").text = \"News\"",
         {"hall widgets: FAILED: 1 of 1 news pages as the board did not match"}},
        // The featured games' card coming in keeps the middle's game, not the next one.
        {"game(page + (view.direction < 0 and 1 or -1))", "game(page)",
         {"hall widgets: FAILED: the featured games: the card on slot 0 names game 31, the list's is 32"}},
        // The play button's icon never sinks while held.
        {"    field.pressedOffsetY = -6\n", "",
         {"hall widgets: FAILED: the featured games: the play button's icon showed \"ranking_number_2\" at 0 while held"}},
        // The wheel turns to another slot than the hall dealt.
        {"spin.index = index", "spin.index = (index + 1) % WHEEL_SLOTS",
         {"hall widgets: FAILED: 1 of 1 wheel slots as dealt did not match"}},
        // The prize wheel turns to the plate after the dealt one.
        {"prize:Enter_Turn(index + 1)", "prize:Enter_Turn(index + 2)",
         {"hall widgets: FAILED: 1 of 1 prize wheels stopped on the dealt slot did not match"}},
        // The prize wheel's pointer is gone before the wheel turns: nothing kicks it.
        {"prize:Enter_Turn(index + 1)", "SceneObject.Destroy(child(hall.root, \"prize_pointer\")) prize:Enter_Turn(index + 1)",
         {"hall widgets: FAILED: 1 of 1 prize pointers kicked by the pegs did not match"}},
        // The rank strip names the others after the board one rank off.
        {"for k, item in ipairs(bySlot) do name(item, others[k]) end",
         "for k, item in ipairs(bySlot) do name(item, others[k + 1]) end",
         {"hall widgets: FAILED: the rank strip: the entry of rank 1 reads \"Oskar\", the board \"Mira\""}},
        // The player's entry stays at the back of the strip.
        {"state.atBack = true\n", "", {"hall widgets: FAILED: the rank strip: the strip's climb did not start in 4 s"}},
        // The ticker is never started: its news stands still.
        {"child(hall.root, \"ticker/text\", \"Bs_SlideText\"):startCheck()", "",
         {"hall widgets: FAILED: 1 of 1 ticker news slid out and back did not match"}},
        // The VIP bar stays at its first level-up.
        {"Utilities.TimerHelper.addCallback2(function() bar:next() end, 0.2)", "",
         {"hall widgets: FAILED: the VIP bar: the VIP bar did not come to rest (levels 1) in 4 s"}},
        // The advert pager is filled but never started: its pages stand still.
        {"    pager:play()\n", "",
         {"hall widgets: ok", "ad pager: FAILED: the pager did not flip to its last page and back ("}},
        // A banner is shown out of its display order.
        {"{order = 3, name = \"ad_tables\"}", "{order = 0, name = \"ad_tables\"}",
         {"hall widgets: ok", "ad pager: FAILED: 1 of 1 banners in display order did not match"}},
        // The big winner's notice is sent as a small one: it shows on the plain background.
        {"{text = \"Mira took 12000 at the wheel\", my = 12000}", "{text = \"Mira took 12000 at the wheel\", my = 100}",
         {"ad pager: ok", "bulletin: FAILED: 1 of 3 notices in turn on their background did not match"}},
        // The notice meant to go first is never put in the queue.
        {"    bull:insertBull(FIRST_NOTICE, nil, 0)\n", "",
         {"ad pager: ok", "bulletin: FAILED: the banner came up 2 times, not 3"}},
        // The shop's cashier app sends its orders through the payment-code cashier.
        {"[\"cashier app\"] = {AgYp_g,", "[\"cashier app\"] = {AgYp_ib,",
         {"top-up cashier product 2: ok", "top-up cashier app product 2: FAILED: the cashier's order \"80284|C4|A4\" "
                                         "does not begin with its agent id 80227"}},
        // The purse counts the prize in without swelling.
        {"DoTweenHelper.Join(seq, DoTweenHelper.DOScale(rect, 1.25, 0.5))", "",
         {"hall widgets: FAILED: 1 of 1 purses counted up to the prize did not match"}},
        // The store's attribution table loses its event names: the purchase of
        // 300 goes unreported under its own event.
        {"    yp.g_strKey = STORE_EVENTS.keys\n", "",
         {"top-up store product 1: FAILED: the purchase of 300 was not reported under its own event"}},
        // The shop never asks the store for what it left unfinished.
        {"    yp:checkHasFailedSpirit()\n", "",
         {"top-up store product 2: ok (left unfinished", "top-up store leftovers product 2: FAILED: the shop never "
                                                          "asked to finish the earlier payment in 4 s"}},
        // The day's number rolls in to another number than the prize.
        {"number:startRoll(award,", "number:startRoll(award + 1,",
         {"hall widgets: FAILED: 1 of 1 day's numbers rolled to the prize did not match"}},
        // Coming back leaves the reminders on the device.
        {"function local_push.clearLocalPush()\n    NotificationManager.Instance:ClearAll()",
         "function local_push.clearLocalPush()\n",
         {"reminders: FAILED: 2 reminder(s) left after the player came back"}},
        // The agreement opened over the rules takes over their close callback: the
        // lobby never hears the rules shut.
        {"PageOpenHelper.OpenPage(Bs_GlobalData.current.AgreementUrl)",
         "PageOpenHelper.OpenPage(Bs_GlobalData.current.AgreementUrl, function() end)",
         {"reminders: ok", "rules page: FAILED: the lobby did not hear that it closed in 4 s"}},
        // The linked profile's head picture never reaches the social panel.
        {"child(hall.root, \"social_head\", \"Image\").sprite = info.fbHeadSprite", "",
         {"picture upload: ok", "social account: FAILED: the profile's head picture did not come, or does not show "
                                "on the panel"}},
        // The socket is not opened again when the server closes it.
        {"if not socket.leaving then ws:Connect() end", "",
         {"reminders: ok", "rules page: ok", "picture upload: ok",
          "web socket reopen: FAILED: not open again after the server closed it"}},
        // The chat's lines come in without the hall's message sound.
        {"        SoundManager.getInst():PlayMsgSound(SOUNDS.message)\n", "",
         {"chat connection: ok", "chat: FAILED: \"hello from the lobby\" came back without the message sound"}},
        // The chat goes straight to its server, not through the hall's proxy.
        {"py.m_bUsePy = true", "",
         {"chat reconnect: ok", "chat proxy: FAILED: 0 of 2 chat connections went through the hall's proxy"}},
        // The music slider moves, but the hall's volume stays where it was.
        {"        SoundManager.volume = v\n", "",
         {"chat proxy: ok", "settings: FAILED: the music slider stands at 0.33", ", the hall's volume at 1"}},
        // The name field's end of typing is never heard: the new name is neither shown nor kept.
        {"name:RegListener(EventTriggerType.InputValueChanged,", "name:RegListener(EventTriggerType.ButtonClick,",
         {"chat proxy: ok", "settings: FAILED: 1 of 1 names typed and shown did not match"}},
        // The chat sound's toggle turns, but the message sound stays on.
        {"        SoundManager.vol_msg = on and 1 or 0\n", "",
         {"chat proxy: ok", "settings: FAILED: 1 of 2 chat sound turns did not match"}},
        // The name's count beside the field stays at the old name's.
        {"        counted(state.typed)\n", "",
         {"chat proxy: ok", "settings: FAILED: 1 of 1 name rooms shown did not match"}},
        // The copy button puts nothing on the phone's clipboard.
        {"        Bs_Tools.CopyToClipboard(id)\n", "",
         {"chat proxy: ok", "settings: FAILED: 1 of 1 ids copied did not match"}},
        // The save button takes the player's second tap too: the name is saved twice.
        {"    local save = child(root, \"rows/save\", \"UIData\")\n",
         "    local save = child(root, \"rows/save\", \"UIData\")\n    save.EventRepeatAvoid = false\n",
         {"chat proxy: ok", "settings: FAILED: 1 of 1 names saved did not match"}},
        // The game row's tiles name the game after the one of their place.
        {"local game = games[place % #games + 1]", "local game = games[(place + 1) % #games + 1]",
         {"settings: ok", "game row: FAILED: the tile at 115 shows game \"", "the list's "}},
        // The tiles never ask for their game's icon.
        {"        tile:GetComponent(\"Lb_GameIcon\"):getIconAsync(game.icon)\n", "",
         {"settings: ok", "game row: FAILED: the tile at 115 shows game ", " with icon \"\", the list's "}},
        // The tables' tab shows every game again.
        {"function() lobby_main_logic.showVenue(2) end", "function() lobby_main_logic.showVenue(1) end",
         {"game row: ok", "venue tabs: FAILED: venue 2: the list holds 27 cells, venue 2 has 7 games"}},
        // Unlinking the LINE account leaves the player logged in there.
        {"    LineHelper.LineLogout()\n", "",
         {"venue tabs: ok", "line account: FAILED: 1 of 1 unlinks did not match"}},
        // The card's upper half never shows what lies under it, however much is painted.
        {"    painter.onOneOverDraw = function() show(TOP, \"Game \" .. luckyGame) end\n", "",
         {"line account: ok", "paint card: FAILED: the halves showed as \" |  |  |  | bottom_prize | bottom_prize\" "
                              "after each row (6000 of 6000 texels painted)"}},
        // Each news is filled with the text of the one after it.
        {"child(item, \"Text\", \"Label\").text = \"News \" .. (index + 1)",
         "child(item, \"Text\", \"Label\").text = \"News \" .. (index + 2)",
         {"paint card: ok", "news carousel: FAILED: after a drag of 840 px the view shows News 6 0 px off, not News 5"}},
        // The lobby shares the first, rough fix without waiting for the phone to settle.
        {"if LocationHelper.checkTimes > 0 and LocationHelper.state <= 0 then", "if LocationHelper.checkTimes > 0 then",
         {"news carousel: ok", "location: FAILED: 1 of 1 places settled did not match"}},
        // The lobby drops its own level's topic with the others'.
        {"push:AddMultiSubscribeList(\"vip_\", 0, PUSH_LEVELS, level, false)",
         "push:AddMultiSubscribeList(\"vip_\", 0, PUSH_LEVELS, -1, false)",
         {"location: ok", "push messages: FAILED: 1 of 1 topics as the player's did not match"}},
        // Every game gets the plain cell, whatever its icon type.
        {"return CELL_TEMPLATES[order and order.iIconType or 0] or CELL_TEMPLATES[0]", "return CELL_TEMPLATES[0]",
         {"game row: ok", "venue tabs: FAILED: venue 2: cell 0 shows game \"34\" from template Cell, venue 2's game "
                          "there is 34 (CellWide)"}},
    };
    expectEachFails(cases);
}

// The hall's bank sounds left out or left on: the step that hears them fails.
TEST(TopUpRunTest, TheHallsBankSoundsLeftOutFailTheirStep) {
    expectEachFails({
        // The prize wheel's coins land without a sound of the hall's banks.
        {"            chain.OnOneFinish = function() hallSound('coin_land', 'coins') end\n", "",
         {"hall widgets: FAILED: 8 of 20 landed coins heard from the hall's banks did not match"}},
        // The purse counts the prize in without its jingle.
        {"        hallSound('prize', 'prizes')\n", "",
         {"hall widgets: FAILED: 1 of 1 prizes heard from the hall's banks did not match"}},
        // The hall's banks come in, but their ambience never starts.
        {"        if banks.loaded then banks.ambience = bridge:GetSoundEventInstance('ambience', true, 1) end\n", "",
         {"hall widgets: FAILED: the hall's banks: the hall's ambience is not sounding"}},
        // The banks' mix is never tied to the hall's volumes: the sound switch leaves their music on.
        {"        bridge:InitVCA('vca:/bgm', 'vca:/sound eff')\n", "",
         {"hall widgets: FAILED: the hall's sound: the sound switch did not silence the music (its volume 0, the "
          "setting 0, stored 0, the hall's banks' 1)"}},
        // The page's opening unmutes the hall's banks again.
        {"function() page.opened = page.opened + 1 end",
         "function() page.opened = page.opened + 1 FmodSoundManager.getInst():SetMute(false) end",
         {"reminders: ok", "rules page: FAILED: the hall's banks kept sounding under the page (music 1, effects 1)"}},
        // The hall's bank without its data: the step names the file.
        {"", "",
         {"hall widgets: FAILED: the hall's banks: the hall's sounds did not load: [FmodSoundManager] Bank TextAsset "
          "not found in AB: lobby/sounds/fmod/bytes/LobbyHall"},
         "bundles/lobby/sounds/fmod/bytes/lobbyhall/lobbyhall.bytes"},
    });
}

// The hall's radio played wrong by its script: the radio's step fails, naming
// what the player heard or saw; the steps before it passed.
TEST(TopUpRunTest, AHallRadioThatPlaysWrongFailsItsStep) {
    expectEachFails({
        // The tracks play in a random turn, not the list's.
        {"SoundPlayer.FadeBackground(clips, PlayLoopMode.SEQUENCE, RADIO_FADE)",
         "SoundPlayer.FadeBackground(clips, PlayLoopMode.RANDOM, RADIO_FADE)",
         {"push messages: ok", "hall radio: FAILED: the radio played sounds@lobby_bgm, ", "not sounds@lobby_bgm, "
          "sounds@radio_2, sounds@radio_3, sounds@radio_1, sounds@radio_2"}},
        // The hall's music is cut off, not faded into the radio.
        {"SoundPlayer.FadeBackground(clips, PlayLoopMode.SEQUENCE, RADIO_FADE)",
         "SoundPlayer.PlayBackground(clips, PlayLoopMode.SEQUENCE)",
         {"push messages: ok", "hall radio: FAILED: 1 of 1 cross-fades from the hall's music did not match"}},
        // The pause button counts the press and pauses nothing.
        {"        SoundPlayer.PauseBackground(RADIO_PAUSE_FADE)\n", "",
         {"push messages: ok", "hall radio: FAILED: the pause button did not pause the track in 2 s"}},
        // The play button starts the track again from its beginning.
        {"SoundPlayer.UnpauseBackground(RADIO_PAUSE_FADE)",
         "SoundPlayer.GetBackground():Play(SoundPlayer.GetBackground():GetAudioSource().clip, false)",
         {"push messages: ok", "hall radio: FAILED: 1 of 1 resumes from where the track stood did not match"}},
        // Closing the radio leaves the hall silent.
        {"        SoundPlayer.FadeBackground(AssetCache.Instance:GetAssetSync(SOUNDS.music), true, RADIO_FADE)\n", "",
         {"push messages: ok", "hall radio: FAILED: 1 of 1 closes that brought the hall's music back did not match"}},
        // The whole title goes on a label that has no room for it.
        {"StringUtils.cutStrByByteLen(name, RADIO_TITLE_ROOM)", "name",
         {"push messages: ok", "hall radio: FAILED: the radio names sounds@radio_2 \"夜の港 Harbour Lights\", not "
          "\"夜の港 Harbo\""}},
        // The panel counts the time played up instead of the time left down.
        {"math.ceil(clip.length - source.time)", "math.ceil(source.time)",
         {"push messages: ok", "hall radio: FAILED: 1 of 1 times left shown did not match"}},
    });
}

}  // namespace
