#pragma once
// The hall's top-up desk on loopback: it answers the order (40968), the finish
// (40975) and the money poll (40965) the clients' top-up adapters send, keeps
// each order's state and the player's balance, and credits an order once it
// is paid: a store or SDK order when its finish is accepted, a prepaid card or
// a web cashier order as soon as the desk accepts it (the card is the payment;
// the desk's own cashier takes the payment when it gets the order).
//
// An order for a product the desk does not sell, or a store order whose amount
// is not the product's price, is refused without a message (the client shows
// its own "maintain" tip); a card that is unknown, spent or has another PIN is
// refused with the desk's message.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace localop {

class HallMessagePeer;
struct HallMessage;

class HallTopUp {
public:
    static constexpr int32_t kOrderType = 40968;
    static constexpr int32_t kFinishType = 40975;
    static constexpr int32_t kMoneyType = 40965;
    // The pay-type ids of the prepaid card and of the web cashiers.
    static constexpr int32_t kCardPayType = 80185;
    // The cashier page whose auth code is the page's form fields, not one text.
    static constexpr int32_t kFormCashierPayType = 80222;
    // The cashier app whose auth code is its launch data: a JSON text in one string.
    static constexpr int32_t kAppCashierPayType = 80227;
    static bool isCashier(int32_t payType);
    // A user's balance before any top-up: what the hall's login hands out.
    static constexpr int64_t kStartBalance = 100000;

    struct Product {
        int32_t id = 0;
        int64_t price = 0;  // "il_amount" of a store order
        int64_t coins = 0;  // credited when paid
    };
    struct Card {
        std::string number, pin;
        int32_t productId = 0;
    };
    // What the desk saw happen, for the run's checks.
    struct Tally {
        int orders = 0, accepted = 0, refused = 0, finished = 0, credited = 0;
    };

    // The demo shop: three products and two prepaid cards.
    HallTopUp();
    // Answers the three message types on `peer` (on its server's thread).
    void attach(HallMessagePeer& peer);

    void setProducts(std::vector<Product> products);
    void setCards(std::vector<Card> cards);
    // The login's token of a user: from then on that user's money polls carry
    // it ("user_token") or are refused without a credit or a balance. A user
    // the desk knows no token of is answered on the user id alone.
    void setToken(int32_t userId, std::string token);
    // The balance a user starts from (the login's "my").
    void setBalance(int32_t userId, int64_t balance);
    int64_t balanceOf(int32_t userId) const;
    Tally tally() const;

    // The replies, as the peer sends them (the money reply is the record's bytes).
    std::string answerOrder(const std::string& body);
    std::string answerFinish(const std::string& body);
    std::string answerMoney(const std::string& body);
    // The money reply record, little-endian: result, credited coins, balance,
    // tickets, credited tickets (64-bit); boost time, product id, month-card
    // count, match tickets (32-bit); the order number (64 bytes, zero filled);
    // silver now and credited silver (64-bit).
    static std::string moneyRecord(int64_t result, int64_t coins, int64_t balance, int32_t productId,
                                   const std::string& orderNo);

private:
    struct Order {
        std::string centOrder, oId;
        int32_t userId = 0;
        int32_t productId = 0;
        int64_t coins = 0;
        bool paid = false;
        bool credited = false;
    };
    const Product* product(int32_t id) const;
    Order* findOrder(const std::string& key);

    mutable std::mutex mutex_;
    std::vector<Product> products_;
    std::vector<Card> cards_;
    std::map<std::string, bool> spentCards_;
    std::map<int32_t, int64_t> balances_;
    std::map<int32_t, std::string> tokens_;
    std::vector<Order> orders_;
    Tally tally_;
    int next_ = 1;
};

}  // namespace localop
