#pragma once
// The main run's top-ups from the lobby: the demo lobby script buys through
// each channel the hall's adapters support (the store, a prepaid card, a web
// cashier), and is made to meet an order the hall refuses and a payment the
// store declines. A finished order must raise the client's balance by what the
// hall credited (and, against the embedded operator, to the hall's balance);
// a refused or failed one must end with its message box, after which the run
// goes on. One step per order; the hall line counts how they ended.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameRoad.h"

class RunReport;

namespace engine {
class EngineHost;
class ScriptedPlatformSide;
}  // namespace engine

namespace localop {
class HallTopUp;
}

namespace road {

class HeadlessMsgBox;
class Trace;

// The desktop stand-in for the store's payment on the Android side: a wallet
// of `wallet` price units pays each purchase it covers ("gp|0|..." back to the
// store adapter at the next frame) and declines one it does not ("gp|3").
// While told to lose its answers it pays and keeps the purchase unfinished
// (the player left the app before the answer came); asked for what it holds
// ("checkLobbyBuDan") it hands each unfinished purchase back ("gp|1|...").
inline constexpr int64_t kStoreWallet = 2000;
void installDesktopStore(engine::ScriptedPlatformSide& side, int64_t wallet = kStoreWallet);

struct TopUpOrder {
    std::string channel;   // "store", "card" or one of the lobby's cashiers
    int32_t productId = 0;
    int64_t amount = 0;    // the store's price; cashier and card orders send 1
    std::string cardNumber, cardPin;
    // "finished", "refused", "failed", or "left unfinished" (the store paid, its
    // answer was lost); the channel "store leftovers" has the shop hand the
    // store's unfinished purchases to the hall, confirmed in the box `boxKey`.
    std::string ending;
    std::string boxKey;    // the tip key of the box a refused or failed order shows
    // A cashier's order as it reaches the scripts: its agent id, then so many
    // more fields, none empty.
    int32_t cashierAgent = 0;
    size_t cashierFields = 0;
    // What the cashier's order must hold as the hall sent it, escapes undone.
    std::string cashierHolds = {};
};
// The demo lobby's orders: the store, the card and each cashier finished, a
// product the hall refuses, a declined payment, a store payment whose answer
// is lost and then finished from the store's leftovers.
std::vector<TopUpOrder> demoTopUps();

// Runs each order through the lobby script; none when every one ended as
// planned. `desk` is the embedded operator's (null for another operator).
std::optional<StepFailure> topUps(engine::EngineHost& host, RunReport& report, HeadlessMsgBox& box,
                                  const std::vector<TopUpOrder>& orders, const localop::HallTopUp* desk,
                                  int32_t userId, double stepTimeout, double frameRate, Trace* trace);

}  // namespace road
