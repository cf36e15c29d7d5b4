#include "TopUpRoad.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_MsgBox.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "Game_Logic/Channel/ag_gg/GgApi.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/AppsFlyerKit.h"
#include "PexaBase5/LocalizationHelper.h"
#include "Road.h"
#include "RunReport.h"
#include "Trace.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "operator/HallTopUp.h"

namespace road {

namespace {

std::string textArg(const std::vector<engine::DeviceValue>& args, size_t i) {
    const auto* t = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return t ? *t : std::string();
}

int64_t numberOf(const std::string& text) {
    try {
        size_t used = 0;
        const int64_t n = std::stoll(text, &used);
        return used == text.size() ? n : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// The client's balance as its user record holds it; none before the login.
std::optional<int64_t> clientBalance() {
    Bs_GlobalData* g = Bs_GlobalData::current();
    if (!g || !g->userInfo) return std::nullopt;
    return g->userInfo->iMy;
}

// What is wrong with a cashier's order text: the agent id first, then
// `fields` more, none empty.
std::optional<std::string> cashierTextWrong(const std::string& text, int32_t agent, size_t fields) {
    std::vector<std::string> parts;
    for (size_t at = 0;;) {
        const size_t bar = text.find('|', at);
        parts.push_back(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    if (parts.front() != std::to_string(agent)) return fmt::format("does not begin with its agent id {}", agent);
    if (parts.size() != fields + 1) return fmt::format("has {} fields after the agent id, not {}", parts.size() - 1, fields);
    if (std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); }))
        return "has an empty field";
    return std::nullopt;
}

// The phone's attribution kit as the shop meets it: it keeps each event it is sent.
class RecordingAttributionKit : public DesktopAppsFlyerKit {
public:
    using Event = std::pair<std::string, std::map<std::string, std::string>>;
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        events.emplace_back(name, values);
    }
    std::vector<Event> events;
};

// Why a finished store purchase of `amount` was not reported as the shop's
// attribution table has it: the purchase with its revenue, and for 300 its
// own event with the table's values.
std::optional<std::string> purchaseReportWrong(const std::vector<RecordingAttributionKit::Event>& sent, int64_t amount) {
    const auto has = [&](const std::string& name, const std::string& key, const std::string& value) {
        return std::any_of(sent.begin(), sent.end(), [&](const RecordingAttributionKit::Event& e) {
            const auto it = e.second.find(key);
            return e.first == name && it != e.second.end() && it->second == value;
        });
    };
    if (!has("af_purchase", "af_revenue", std::to_string(amount)))
        return fmt::format("the purchase of {} was not reported with its revenue", amount);
    if (amount == 300 && !has("af_purchase_300", "channel", "store"))
        return "the purchase of 300 was not reported under its own event";
    return std::nullopt;
}

// What the desktop store keeps between its calls.
struct DesktopStore {
    bool loseAnswers = false;
    std::vector<std::string> unfinished;  // "gp|1|..." each
};

DesktopStore& desktopStore() {
    static DesktopStore store;
    return store;
}

// The player presses OK on the hall's box; the text it showed, or none
// when no box was up.
std::optional<std::string> pressHallOk() {
    Bs_MsgBox* hallBox = Bs_MsgBox::instance();
    if (!hallBox || !hallBox->IsVisible() || !hallBox->btnOk) return std::nullopt;
    std::string text = hallBox->textMsg ? hallBox->textMsg->text() : std::string();
    hallBox->btnOk->press();
    return text;
}

}  // namespace

void installDesktopStore(engine::ScriptedPlatformSide& side, int64_t wallet) {
    auto left = std::make_shared<int64_t>(wallet);
    auto paid = std::make_shared<int>(0);
    desktopStore() = {};
    side.defineClass(GgApi::g_strPackageName);
    // "sky": product id, price, the hall's order number, its order id. The
    // store's answer reaches the adapter's object at the next frame.
    side.onStatic(GgApi::g_strPackageName, "sky", [&side, left, paid](const std::vector<engine::DeviceValue>& args) {
        const int64_t price = numberOf(textArg(args, 1));
        const std::string oId = textArg(args, 3);
        std::string result = "gp|3";
        if (price > 0 && price <= *left && !oId.empty()) {
            *left -= price;
            const std::string storeOrder = "GPA.desktop." + std::to_string(++*paid);
            const std::string data =
                fmt::format(R"({{"orderId":"{}","productId":"{}"}})", storeOrder, textArg(args, 0));
            result = fmt::format("gp|0|{}|{}|desktop-signature|{}", oId, data, storeOrder);
            if (desktopStore().loseAnswers) {
                // Paid, the answer never reaches the app: the purchase waits under the hall's order number.
                desktopStore().unfinished.push_back(fmt::format("gp|1|{}|{}|{}|desktop-signature|{}", textArg(args, 0),
                                                                textArg(args, 2), data, storeOrder));
                return engine::DeviceValue();
            }
        }
        side.sendObjectMessage("AgYp", "onGgSpiritResult", result);
        return engine::DeviceValue();
    });
    side.onStatic(GgApi::g_strPackageName, "checkLobbyBuDan", [&side](const std::vector<engine::DeviceValue>&) {
        std::vector<std::string> waiting;
        waiting.swap(desktopStore().unfinished);
        for (const std::string& purchase : waiting) side.sendObjectMessage("AgYp", "onGgSpiritResult", purchase);
        return engine::DeviceValue();
    });
}

std::vector<TopUpOrder> demoTopUps() {
    return {
        {"store", 1, 300, {}, {}, "finished", {}},
        // A prepaid card: its PIN goes to the hall over https only.
        {"card", 0, 1, "8800-0001", "4321", "finished", {}},
        // The cashiers: "agid|order|auth code", the app's "agid|auth code", the form page's fields.
        {"cashier", 2, 1, {}, {}, "finished", {}, 80206, 2},
        // The cashier app's launch data comes as a JSON text inside the auth code.
        {"cashier app", 2, 1, {}, {}, "finished", {}, 80227, 1, R"({"app":"cashier","token":"A)"},
        {"payment code", 1, 1, {}, {}, "finished", {}, 80284, 2},
        {"cashier page", 2, 1, {}, {}, "finished", {}, 80222, 5},
        {"lwin", 1, 1, {}, {}, "finished", {}, 80224, 2},
        {"sdk cashier", 2, 1, {}, {}, "finished", {}, 80091, 2},
        // A product the hall does not sell.
        {"store", 9, 300, {}, {}, "refused", "lobby.msgbox.spirit.maintain"},
        // More than the store's wallet holds.
        {"store", 3, 5000, {}, {}, "failed", "lobby.msgbox.spirit.failed"},
        // The player leaves the app while the store pays: the next visit to the
        // shop finishes it from the store's leftovers, once the player confirms.
        {"store", 2, 150, {}, {}, "left unfinished", {}},
        {"store leftovers", 2, 0, {}, {}, "finished", "lobby.msgbox.spirit.unfinished"},
    };
}

std::optional<StepFailure> topUps(engine::EngineHost& host, RunReport& report, HeadlessMsgBox& box,
                                  const std::vector<TopUpOrder>& orders, const localop::HallTopUp* desk,
                                  int32_t userId, double stepTimeout, double frameRate, Trace* trace) {
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{"top-up", "no hall Lua state"};
    const HallGate gate;  // the stages land on the same frames in every stepped run
    CheckCounts counts;
    const auto start = clientBalance();
    auto attribution = std::make_shared<RecordingAttributionKit>();
    setAppsFlyerKit(attribution);
    struct Uninstall {
        ~Uninstall() { setAppsFlyerKit(nullptr); }
    } uninstall;
    for (const TopUpOrder& order : orders) {
        attribution->events.clear();
        const std::string step = fmt::format("top-up {} product {}", order.channel, order.productId);
        const auto before = clientBalance();
        if (!before) return StepFailure{step, "no user record"};
        // The games may have moved the client's balance: the hall's moves by what it credited.
        const int64_t deskBefore = desk ? desk->balanceOf(userId) : 0;
        box.take();
        const bool lost = order.ending == "left unfinished";
        const bool leftovers = order.channel == "store leftovers";
        desktopStore().loseAnswers = lost;
        const size_t unfinishedBefore = desktopStore().unfinished.size();
        try {
            const bool called =
                leftovers ? lua->tryCall("lobby_main_logic.takeStoreLeftovers").has_value()
                          : lua->tryCall("lobby_main_logic.topUp", order.channel, int64_t(order.productId),
                                         order.amount, order.cardNumber, order.cardPin)
                                .has_value();
            if (!called) return StepFailure{step, "the lobby script has no way to this order"};
        } catch (const std::exception& e) {
            return StepFailure{step, std::string("the lobby's order failed: ") + e.what()};
        }
        const auto trailNow = [lua] { return lua->global("lobby_main_logic.topup.trail").toString(); };
        if (lost) {
            // The order is accepted and paid at the store; nothing more comes.
            const bool held = framePlayUntil(
                host, [&] { return desktopStore().unfinished.size() > unfinishedBefore && trailNow() == "1:true"; },
                stepTimeout, frameRate);
            desktopStore().loseAnswers = false;
            if (!held) return StepFailure{step, timedOut("the store never took the payment (stages " + trailNow() + ")", stepTimeout)};
            if (trace) trace->note(0, "topup", order.channel + " " + trailNow() + " " + order.ending);
            if (clientBalance().value_or(0) != *before || (desk && desk->balanceOf(userId) != deskBefore))
                return StepFailure{step, "the balance moved for a payment whose answer was lost"};
            counts.count("orders left unfinished");
            report.passed(step, fmt::format("left unfinished ({}), {} purchase(s) waiting at the store", trailNow(),
                                            desktopStore().unfinished.size()));
            continue;
        }
        if (leftovers) {
            // The store hands the purchase back; the player confirms finishing it.
            const std::string asked = LocalizationHelper::GetTip(order.boxKey);
            const auto boxUp = [&] {
                return std::find(box.shown().begin(), box.shown().end(), asked) != box.shown().end();
            };
            if (!framePlayUntil(host, boxUp, stepTimeout, frameRate))
                return StepFailure{step, timedOut("the shop never asked to finish the earlier payment", stepTimeout)};
            if (pressHallOk() != asked)
                return StepFailure{step, "the hall's box does not ask to finish the earlier payment"};
            box.take();
            if (!desktopStore().unfinished.empty())
                return StepFailure{step, "the store still holds an unfinished purchase"};
        }
        const auto ended = [lua] { return !lua->global("lobby_main_logic.topup.ended").isNil(); };
        // The money poll runs on the game's clock: a loaded machine gets its frames all the same.
        if (!framePlayUntil(host, ended, stepTimeout, frameRate))
            return StepFailure{step, timedOut("the order did not end (stages " +
                                                  lua->global("lobby_main_logic.topup.trail").toString() + ")",
                                              stepTimeout)};
        const std::string ending = lua->global("lobby_main_logic.topup.ended").toString();
        const std::string trail = lua->global("lobby_main_logic.topup.trail").toString();
        const std::vector<std::string> shown = box.take();
        if (trace) trace->note(0, "topup", order.channel + " " + trail + " " + ending);
        counts.check("orders " + order.ending, ending == order.ending);
        if (ending != order.ending)
            return StepFailure{step, fmt::format("the order was {}, not {} (stages {}{})", ending, order.ending, trail,
                                                 shown.empty() ? "" : ", message box: " + shown.front())};
        const auto after = clientBalance().value_or(0);
        if (order.cashierAgent != 0) {
            const std::string text = lua->global("lobby_main_logic.topup.cashier").toString();
            if (auto why = cashierTextWrong(text, order.cashierAgent, order.cashierFields))
                return StepFailure{step, fmt::format("the cashier's order \"{}\" {}", text, *why)};
            if (text.find(order.cashierHolds) == std::string::npos)
                return StepFailure{step, fmt::format("the cashier's order \"{}\" does not hold {}", text, order.cashierHolds)};
        }
        if (ending == "finished") {
            const int64_t credited = lua->global("lobby_main_logic.topup.credited").asInt();
            if (credited <= 0 || after != *before + credited)
                return StepFailure{step, fmt::format("the balance went {} -> {} for {} credited", *before, after,
                                                     credited)};
            if (desk && desk->balanceOf(userId) != deskBefore + credited)
                return StepFailure{step, fmt::format("the hall's balance went {} -> {} for {} credited", deskBefore,
                                                     desk->balanceOf(userId), credited)};
            if (order.channel == "store") {
                const auto why = purchaseReportWrong(attribution->events, order.amount);
                counts.check("store purchases reported", !why);
                if (why) return StepFailure{step, *why};
            }
            report.passed(step, fmt::format("finished ({}), balance {} -> {}", trail, *before, after));
            continue;
        }
        // A refused or failed order shows its box, and the balance stays.
        const std::string expected = LocalizationHelper::GetTip(order.boxKey);
        if (shown.size() != 1 || shown.front() != expected)
            return StepFailure{step, fmt::format("{} without the box \"{}\" ({} shown{})", ending, expected,
                                                 shown.size(), shown.empty() ? "" : ": " + shown.front())};
        if (after != *before)
            return StepFailure{step, fmt::format("the balance went {} -> {} for a {} order", *before, after, ending)};
        // The player reads it and closes it; the shop stays.
        if (pressHallOk() != expected || !lua->global("lobby_main_logic.topup.dismissed").truthy())
            return StepFailure{step, fmt::format("the box \"{}\" did not close on its OK", expected)};
        report.passed(step, fmt::format("{} ({}), box \"{}\"", ending, trail, expected));
    }
    std::string line = counts.line();
    if (desk) {
        const auto t = desk->tally();
        line += fmt::format("; the hall took {} orders, refused {}, credited {}", t.orders, t.refused, t.credited);
    }
    report.gameLine("hall", fmt::format("{}, balance {} -> {}", line, start.value_or(0), clientBalance().value_or(0)));
    return std::nullopt;
}

}  // namespace road
