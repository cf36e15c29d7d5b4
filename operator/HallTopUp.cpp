/*
 * Plays a shop's payment desk in memory: an order is accepted or refused, marked as paid, and
 * credited to the user's balance by a later money poll. answerOrder() creates the order,
 * answerFinish() marks a store order paid, and answerMoney() is the step that adds the coins. The
 * paid and credited flags on the stored order carry the state between these messages. Products,
 * cards, tokens, balances, orders and the tally share one mutex, which each public call that
 * touches them takes once.
 */
#include "operator/HallTopUp.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "operator/HallMessagePeer.h"

namespace localop {

namespace {

using Json = nlohmann::json;

// A body that is no JSON object reads as an empty one: every lookup then fails.
Json objectOf(const std::string& body) {
    Json j = Json::parse(body, nullptr, false);
    return j.is_object() ? j : Json::object();
}

// Integers come back as decimal text, so a card number matches whether it was sent as a string or
// a number. A missing key and other types read as "".
std::string textAt(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return {};
}

int64_t numberAt(const Json& j, const char* key, int64_t otherwise = 0) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number_integer()) return it->get<int64_t>();
    if (it != j.end() && it->is_string()) {
        const std::string& t = it->get_ref<const std::string&>();
        // At most 18 digits always fit in 64 bits, so stoll cannot throw. A sign, a space or an
        // empty text gives the fallback.
        if (!t.empty() && t.size() < 19 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoll(t);
    }
    return otherwise;
}

// Lowest byte first: 300 in 4 bytes becomes 2C 01 00 00.
void putLe(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

// Also builds the success answer of answerFinish(), with "0" as the code. The code is sent as
// text, and "message" is left out when empty.
std::string refusal(const std::string& ret, const std::string& message = {}) {
    Json j;
    j["ret"] = ret;
    if (!message.empty()) j["message"] = message;
    return j.dump();
}

}  // namespace

bool HallTopUp::isCashier(int32_t payType) {
    for (int32_t id : {80206, 80227, 80284, 80224, 80222, 80091})
        if (payType == id) return true;
    return false;
}

HallTopUp::HallTopUp()
    : products_{{1, 300, 30000}, {2, 150, 15000}, {3, 5000, 500000}},
      cards_{{"8800-0001", "4321", 2}, {"8800-0002", "8765", 1}} {}

void HallTopUp::attach(HallMessagePeer& peer) {
    peer.answerFor(kOrderType, [this](const HallMessage& m) { return answerOrder(m.body); });
    peer.answerFor(kFinishType, [this](const HallMessage& m) { return answerFinish(m.body); });
    peer.answerFor(kMoneyType, [this](const HallMessage& m) { return answerMoney(m.body); });
}

void HallTopUp::setProducts(std::vector<Product> products) {
    std::lock_guard lock(mutex_);
    products_ = std::move(products);
}

// Forgets which cards were spent, so a number that is set again can pay again.
void HallTopUp::setCards(std::vector<Card> cards) {
    std::lock_guard lock(mutex_);
    cards_ = std::move(cards);
    spentCards_.clear();
}

void HallTopUp::setToken(int32_t userId, std::string token) {
    std::lock_guard lock(mutex_);
    tokens_[userId] = std::move(token);
}

void HallTopUp::setBalance(int32_t userId, int64_t balance) {
    std::lock_guard lock(mutex_);
    balances_[userId] = balance;
}

// Reading does not create an entry; a user without one is reported at the start balance.
int64_t HallTopUp::balanceOf(int32_t userId) const {
    std::lock_guard lock(mutex_);
    auto it = balances_.find(userId);
    return it == balances_.end() ? kStartBalance : it->second;
}

HallTopUp::Tally HallTopUp::tally() const {
    std::lock_guard lock(mutex_);
    return tally_;
}

// The caller must hold mutex_, which is not recursive. The pointer leads into products_, so it
// must not be used after the lock is released: setProducts() replaces the list.
const HallTopUp::Product* HallTopUp::product(int32_t id) const {
    auto it = std::find_if(products_.begin(), products_.end(), [id](const Product& p) { return p.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

// Matches either of an order's two numbers. An empty key finds nothing, so a message without the
// field counts as having no order. Call with mutex_ held; the pointer is good until orders_ grows.
HallTopUp::Order* HallTopUp::findOrder(const std::string& key) {
    if (key.empty()) return nullptr;
    auto it = std::find_if(orders_.begin(), orders_.end(),
                           [&](const Order& o) { return o.centOrder == key || o.oId == key; });
    return it == orders_.end() ? nullptr : &*it;
}

std::string HallTopUp::answerOrder(const std::string& body) {
    const Json j = objectOf(body);
    std::lock_guard lock(mutex_);
    // Counts every order message, so it equals accepted plus refused once the message is answered.
    ++tally_.orders;
    const int32_t payType = int32_t(numberAt(j, "il_type"));
    const int32_t userId = int32_t(numberAt(j, "user_id"));
    Order order;
    order.userId = userId;
    // "package_data" is itself a JSON text inside the message, hence the second parse.
    if (payType == kCardPayType) {
        // The card is the payment: its number and PIN travel in "package_data".
        const Json card = objectOf(textAt(j, "package_data"));
        const std::string number = textAt(card, "cardId");
        auto it = std::find_if(cards_.begin(), cards_.end(), [&](const Card& c) { return c.number == number; });
        const Product* p = it == cards_.end() ? nullptr : product(it->productId);
        // The order of the tests matters: an unknown card leaves p null, so `it` is not
        // dereferenced at the end of the list. A card whose product is not sold is refused here
        // too.
        if (!p || it->pin != textAt(card, "cardPw") || spentCards_[number]) {
            ++tally_.refused;
            return refusal("2", "The card number or PIN is wrong, or the card was used.");
        }
        // Marked under the same lock as the test above, so two orders arriving together cannot
        // both use the card.
        spentCards_[number] = true;
        order.productId = p->id;
        order.coins = p->coins;
        order.paid = true;
    } else {
        // A missing "cpparam" reads as -1, which none of the demo products has.
        const Product* p = product(int32_t(numberAt(j, "cpparam", -1)));
        // A store order pays the product's price; a cashier's amount is the cashier's.
        if (!p || (!isCashier(payType) && numberAt(j, "il_amount") != p->price)) {
            ++tally_.refused;
            return refusal("3");
        }
        order.productId = p->id;
        order.coins = p->coins;
        // A store order starts unpaid and waits for answerFinish(); a cashier order can be
        // credited by the next money poll.
        order.paid = isCashier(payType);
    }
    // The number advances on accepted orders only. The first gets "C1" and "O1", and the different
    // letters keep the two kinds of number apart in findOrder().
    const std::string n = std::to_string(next_++);
    order.centOrder = "C" + n;
    order.oId = "O" + n;
    orders_.push_back(order);
    ++tally_.accepted;
    Json reply;
    reply["ret"] = "0";
    reply["cent_order"] = order.centOrder;
    reply["o_id"] = order.oId;
    if (payType == kFormCashierPayType)
        reply["auth_code"] = Json{{"MerchantID", "MS" + n}, {"TradeSha", "S" + n}, {"TradeInfo", "T" + n}, {"Version", "2.0"}};
    else if (payType == kAppCashierPayType)
        reply["auth_code"] = Json{{"app", "cashier"}, {"token", "A" + n}}.dump();
    else
        reply["auth_code"] = "A" + n;
    reply["p_id"] = order.productId;
    return reply.dump();
}

std::string HallTopUp::answerFinish(const std::string& body) {
    const Json j = objectOf(body);
    std::lock_guard lock(mutex_);
    Order* order = findOrder(textAt(j, "o_id"));
    // Another user's order gets the same answer as an unknown one.
    if (!order || order->userId != int32_t(numberAt(j, "user_id"))) return refusal("4", "No such order.");
    // A repeated finish still answers "0" but is counted once; card and cashier orders are already
    // paid and are not counted. No coins move here.
    if (!order->paid) ++tally_.finished;
    order->paid = true;
    return refusal("0");
}

std::string HallTopUp::answerMoney(const std::string& body) {
    const Json j = objectOf(body);
    std::lock_guard lock(mutex_);
    const int32_t userId = int32_t(numberAt(j, "user_id"));
    // A wrong token returns before the balance is looked up, so the record shows 0 and no entry is
    // created.
    if (auto token = tokens_.find(userId); token != tokens_.end() && textAt(j, "user_token") != token->second)
        return moneyRecord(0, 0, 0, 0, {});
    // Keeps an existing balance and stores the start balance otherwise, so the credit below has an
    // entry to add to.
    auto balance = balances_.try_emplace(userId, kStartBalance).first;
    Order* order = findOrder(textAt(j, "centOrderNo"));
    if (!order || order->userId != userId || !order->paid) return moneyRecord(0, 0, balance->second, 0, {});
    // The flag makes the credit happen once however often the client polls. From 100000, product 1
    // gives 130000; the next poll again reports 30000 coins and 130000, with nothing added.
    if (!order->credited) {
        order->credited = true;
        balance->second += order->coins;
        ++tally_.credited;
    }
    return moneyRecord(1, order->coins, balance->second, order->productId, order->centOrder);
}

// The record is always 136 bytes: 40 for the first five fields, 16 for the next four, 64 for the
// order number and 16 for silver. Fields have no names in it, so order and widths must stay as
// they are.
std::string HallTopUp::moneyRecord(int64_t result, int64_t coins, int64_t balance, int32_t productId,
                                   const std::string& orderNo) {
    std::string out;
    putLe(out, uint64_t(result), 8);
    putLe(out, uint64_t(coins), 8);
    putLe(out, uint64_t(balance), 8);
    putLe(out, 0, 8);  // tickets
    putLe(out, 0, 8);  // credited tickets
    putLe(out, 0, 4);  // boost time
    putLe(out, uint32_t(productId), 4);
    putLe(out, 0, 4);  // month-card count
    putLe(out, 0, 4);  // match tickets
    // Cut to 63 bytes so that the 64-byte field ends in at least one zero.
    std::string no = orderNo.substr(0, 63);
    no.resize(64, '\0');
    out += no;
    putLe(out, 0, 8);  // silver now
    putLe(out, 0, 8);  // credited silver
    return out;
}

}  // namespace localop
