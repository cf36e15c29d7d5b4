// The animal sell menu: its table, the offers per animal total, prices,
// renewal periods and the drawn slots; both titles' copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../SlotBaseOld/SlotOldFixture.h"
#include "Game_Logic/Crimb/Bindings.h"
#include "Game_Logic/Crimb/UI/Crimb_Sell_Menu.h"
#include "Game_Logic/Vokt/Bindings.h"
#include "Game_Logic/Vokt/UI/Vokt_Sell_Menu.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Asset.h"
#include "engine/ui/Image.h"

namespace slotoldtest {
namespace {

using Row = slotold::AnimalSellMenu::Row;

// Every count combination of four kinds taking 1 to 4 animals: 4 + 10 + 20 + 35 = 69 rows.
std::vector<Row> allCombinations() {
    // The fourth count is whatever the first three leave over. Rows are grouped by total, and the
    // first four are the single animals: {1,0,0,0}, {0,1,0,0}, {0,0,1,0}, {0,0,0,1}.
    std::vector<Row> rows;
    for (int total = 1; total <= 4; ++total)
        for (int a = total; a >= 0; --a)
            for (int b = total - a; b >= 0; --b)
                for (int c = total - a - b; c >= 0; --c) rows.push_back({a, b, c, total - a - b - c});
    return rows;
}

// Percentages by animal total, where entry total - 1 applies: three animals use 120.
const Row kPercent{100, 110, 120, 130};
// Bonus added for the number taken of one kind, indexed by that number. Two of a kind add 5 and
// four add 20; entry 0 covers a kind that is absent.
const Row kCombine{0, 0, 5, 10, 20};
// Price weight of a single animal, by kind.
const Row kWeight{1, 2, 3, 5};

// Badges up1..4 (text), slots group1..4 (icon1..4, btn, price with its gradient).
void buildPanel(engine::Transform* root) {
    auto make = [](const std::string& name, engine::Transform* parent) -> engine::SceneObject* {
        return engine::SceneObject::createWith<engine::RectTransform>(name, parent);
    };
    // Names count from 1 because Init is given bare prefixes such as up and group, while the
    // menu's own lists are indexed from 0.
    for (int n = 1; n <= 4; ++n) {
        make("text", make("up" + std::to_string(n), root)->transform())->add<engine::Label>();
        auto* slot = make("group" + std::to_string(n), root);
        for (int k = 1; k <= 4; ++k) make("icon" + std::to_string(k), slot->transform())->add<engine::Image>();
        make("btn", slot->transform())->add<engine::Button>();
        auto* price = make("price", slot->transform());
        price->add<engine::Label>();
        price->add<Gradient>();
    }
}

// The fixture is a template over the menu class, so the same expectations run against both copies.
// Test bodies reach its members through this-> because the base class depends on the type
// parameter.
template <class Menu>
class SellMenuTest : public SlotOldTest {
protected:
    SellMenuTest() {
        registerVoktBindings();
        registerCrimbBindings();
        menu = engine::SceneObject::createWith<engine::RectTransform>("menu")->add<Menu>();
        // The menu reads the time through this callback, so a test moves time by assigning
        // clockNow.
        menu->clock = [this] { return clockNow; };
        EXPECT_TRUE(menu->InitAnimalSellData(allCombinations(), kPercent, kCombine, kWeight));
        // The index set on the next line selects from this list for each kind. With indexes of 0
        // the multiple is 1, which leaves prices unscaled unless a test changes it.
        menu->setInitAnimalRandChanceData({1, 2, 3, 4, 5, 6});
        menu->setAnimalRandChancIndex({0, 0, 0, 0});
    }
    Menu* menu = nullptr;
    engine::DateTime clockNow{2026, 5, 4, 10, 0, 0, 0, engine::DateTimeKind::Local};
};

using Menus = ::testing::Types<Vokt_Sell_Menu, Crimb_Sell_Menu>;
TYPED_TEST_SUITE(SellMenuTest, Menus);

TYPED_TEST(SellMenuTest, TableScoresAndLookups) {
    auto* m = this->menu;
    // One animal of kind 0 and two of kind 2 weigh 1 * 1 + 2 * 3 = 7. The ratio is 120 + 0 + 5 =
    // 125, and the stored row gains the product 875 and the ratio after its four counts.
    const int row = m->findSellIndexByAnimalTypeAmount({1, 0, 2, 0});
    ASSERT_GE(row, 0);
    // Ratio: percent[3 - 1] + combine[1] + combine[2]; weight 1 + 2 * 3.
    EXPECT_EQ(m->getSellTypeData(row), (Row{1, 0, 2, 0, 7 * 125, 125}));
    EXPECT_EQ(m->getSellTypeRatio(row), 125);
    // Five animals exceed the table's limit of four, so no row matches and the lookup gives -1.
    EXPECT_EQ(m->findSellIndexByAnimalTypeAmount({5, 0, 0, 0}), -1);
    EXPECT_EQ(m->animalCombineNumInType({1, 0, 2, 0}), 2);
    // Indexes 1 and 2 select the multiples 2 and 3, so the weighted sum is 2 + 18 = 20.
    m->setAnimalRandChancIndex({1, 0, 2, 0});
    EXPECT_EQ(m->animalWeightInType({1, 0, 2, 0}, true), 1 * 1 * 2 + 2 * 3 * 3);
}

TYPED_TEST(SellMenuTest, BadTableRefusedAndOldKept) {
    auto* m = this->menu;
    const Row before = m->getSellTypeData(0);
    // Each bad input breaks one rule: 68 rows instead of 69, a row with five animals, a row with
    // seven numbers, and then a percent or combine list that is one entry short.
    auto shortTable = allCombinations();
    shortTable.pop_back();
    auto tooMany = allCombinations();
    tooMany[3] = {3, 2, 0, 0};
    auto tooLong = allCombinations();
    tooLong[0] = {1, 0, 0, 0, 0, 0, 7};
    for (const auto& bad : {shortTable, tooMany, tooLong}) EXPECT_FALSE(m->InitAnimalSellData(bad, kPercent, kCombine, kWeight));
    EXPECT_FALSE(m->InitAnimalSellData(allCombinations(), {100, 110, 120}, kCombine, kWeight));
    EXPECT_FALSE(m->InitAnimalSellData(allCombinations(), kPercent, {0, 0, 5, 10}, kWeight));
    // The overlong table changed row 0, so comparing that row would reveal a refused table that
    // had been partly stored.
    EXPECT_EQ(m->getSellTypeData(0), before);
}

TYPED_TEST(SellMenuTest, OffersFollowTheAnimalTotal) {
    auto* m = this->menu;
    struct Case {
        Row owned;
        int affordableMin, affordableMax;  // offers the player can sell
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, 0, 0},     // T = 0: four unaffordable offers wanted
        {{1, 0, 0, 0}, 1, 1},     // T = 1: three unaffordable
        {{3, 3, 3, 3}, 4, 4},     // T = 12: none unaffordable
        {{5, 5, 5, 5}, 4, 4},     // capped at 12
    };
    for (const Case& c : cases)
        for (int seed = 1; seed <= 20; ++seed) {
            // Offers are drawn at random. Fixed seeds make a failure repeatable, and twenty of
            // them cover a range of draws.
            engine::Random::initState(seed);
            m->setCurrentAnimalData(c.owned);
            m->utSellList();
            std::set<int> seen;
            int affordable = 0, lastAmount = 0;
            for (int r : m->currentSellData) {
                // Negative entries are empty slots. Skipping them hides nothing, because the check
                // for four distinct offers after the loop fails if one was left empty.
                if (r < 0) continue;
                EXPECT_TRUE(seen.insert(r).second) << "offered twice: " << r;
                const Row row = m->getSellTypeData(r);
                affordable += m->typeCanSell(row);
                const int amount = m->animalAmountInType(row);
                // Offers must be ordered by the number of animals they take, with ties allowed.
                EXPECT_GE(amount, lastAmount);
                lastAmount = amount;
            }
            EXPECT_EQ(seen.size(), 4u);
            // With one animal owned, the single row that can be sold is {1,0,0,0}, so the minimum
            // and maximum are both 1.
            EXPECT_GE(affordable, c.affordableMin) << "owned " << c.owned[0] << " seed " << seed;
            EXPECT_LE(affordable, c.affordableMax) << "owned " << c.owned[0] << " seed " << seed;
        }
    // T = 12 asks for four offers of four animals.
    m->setCurrentAnimalData({3, 3, 3, 3});
    m->utSellList();
    for (int r : m->currentSellData) EXPECT_EQ(m->animalAmountInType(m->getSellTypeData(r)), 4);
}

TYPED_TEST(SellMenuTest, RenewalAsksForFreshCounts) {
    auto* m = this->menu;
    int calls = 0;
    // Counts are not set beforehand, so the offers can be sold only if the menu asks for counts
    // before it chooses them.
    m->callUtAnimalAmount = [&] {
        ++calls;
        m->setCurrentAnimalData({3, 3, 3, 3});
    };
    m->utSellList();
    EXPECT_EQ(calls, 1);
    for (int r : m->currentSellData) EXPECT_TRUE(m->typeCanSell(m->getSellTypeData(r)));
}

TEST(AnimalSellMenuPrice, Texts) {
    struct Case {
        int64_t price;
        const char* text;
    };
    // Amounts up to 1000 are written in full. Above that the text is in thousands with one
    // decimal, cut rather than rounded (1150 gives 1.1K), and a zero decimal is dropped. K is also
    // used for values past the 32-bit range.
    for (const Case& c : {Case{0, "0"}, {1000, "1000"}, {1001, "1K"}, {1100, "1.1K"}, {1150, "1.1K"},
                          {25999, "25.9K"}, {3050000000LL, "3050000K"}})
        EXPECT_EQ(slotold::AnimalSellMenu::priceText(c.price), c.text) << c.price;
}

TYPED_TEST(SellMenuTest, PriceDoesNotWrap) {
    auto* m = this->menu;
    const int row = m->findSellIndexByAnimalTypeAmount({0, 0, 0, 4});  // weight 20, ratio 130 + 20
    m->accumuWeight = 2000000000;
    m->setAnimalRandChancIndex({0, 0, 0, 5});  // multiple 6
    // Four animals of weight 5 make 20. The product before dividing is 36,000,000,000,000 and the
    // result 360,000,000,000, both far beyond 32 bits, so the expected value is computed from an
    // int64_t as well.
    EXPECT_EQ(m->price(row), int64_t{2000000000} * 20 * 6 * 150 / 100);
}

TYPED_TEST(SellMenuTest, PeriodsAndRenewalRule) {
    auto* m = this->menu;
    using engine::DateTime;
    EXPECT_TRUE(m->needRefresh());  // no period yet
    struct Case {
        int minute, second;
        int periodMinute;
    };
    // Periods start at minute 0 and minute 30, and the time is rounded down to one of them: 29:59
    // still belongs to 0, and 31:00 to 30.
    for (const Case& c : {Case{30, 20, 30}, {31, 0, 30}, {29, 59, 0}, {0, 0, 0}, {59, 59, 30}}) {
        this->clockNow = DateTime(2026, 5, 4, 10, c.minute, c.second, 0, engine::DateTimeKind::Local);
        m->utRefreshTime();
        EXPECT_EQ(m->lastUtTime, DateTime(2026, 5, 4, 10, c.periodMinute, 0)) << c.minute << ":" << c.second;
    }
    this->clockNow = DateTime(2026, 5, 4, 10, 30, 20, 0, engine::DateTimeKind::Local);
    m->utRefreshTime();
    // With nothing owned no offer can be sold, yet that alone must not ask for a renewal while the
    // period is running.
    m->setCurrentAnimalData({0, 0, 0, 0});
    EXPECT_FALSE(m->needRefresh());  // no animals, period running
    // One second past 30 minutes from the 10:30 period start.
    this->clockNow = DateTime(2026, 5, 4, 11, 0, 1, 0, engine::DateTimeKind::Local);
    EXPECT_TRUE(m->needRefresh());  // over half an hour
    // The clock goes back inside the period, so the two checks that follow depend on the offers
    // and not on elapsed time.
    this->clockNow = DateTime(2026, 5, 4, 10, 40, 0, 0, engine::DateTimeKind::Local);
    m->setCurrentAnimalData({1, 0, 0, 0});
    m->currentSellData = {m->findSellIndexByAnimalTypeAmount({0, 1, 0, 0}), -1, -1, -1};
    EXPECT_TRUE(m->needRefresh());  // nothing affordable
    // One offer that can be sold is enough, whichever slot it is in; the -1 entries do not count
    // against it.
    m->currentSellData = {-1, m->findSellIndexByAnimalTypeAmount({1, 0, 0, 0}), -1, -1};
    EXPECT_FALSE(m->needRefresh());
}

TEST(AnimalSellMenuColor, Hex) {
    struct Case {
        const char* hex;
        engine::Color want;
    };
    // A leading # or 0x is optional, and six digits without alpha mean fully opaque. The
    // five-digit text cannot be read as a color and gives opaque black.
    for (const Case& c : {Case{"ADF1FFFF", {0xAD / 255.f, 0xF1 / 255.f, 1, 1}}, {"#FF000080", {1, 0, 0, 0x80 / 255.f}},
                          {"0x00FF00", {0, 1, 0, 1}}, {"12345", {0, 0, 0, 1}}}) {
        const engine::Color got = slotold::AnimalSellMenu::hexToColor(c.hex);
        EXPECT_NEAR(got.r, c.want.r, 1e-6) << c.hex;
        EXPECT_NEAR(got.g, c.want.g, 1e-6) << c.hex;
        EXPECT_NEAR(got.b, c.want.b, 1e-6) << c.hex;
        EXPECT_NEAR(got.a, c.want.a, 1e-6) << c.hex;
    }
}

TYPED_TEST(SellMenuTest, DrawsTheSlots) {
    auto* m = this->menu;

    // The objects must exist under the menu before Init, which is given their name prefixes to
    // find them by.
    buildPanel(m->transform());
    m->Init("up", "text", "group", "btn", "icon", "price");
    // Keeps the sprites so the drawn icons can be compared with them by identity.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int j = 0; j < 4; ++j) {
        sprites.push_back(std::make_shared<engine::Sprite>("a" + std::to_string(j), nullptr, engine::AssetRect{0, 0, 1, 1}));
        m->InitSprite(j, sprites.back());
    }
    m->accumuWeight = 10;
    m->setCurrentAnimalData({2, 0, 0, 0});
    m->utUpIcon();
    EXPECT_EQ(m->upIconList[0].textObj->text(), "2");
    // Slot 0: two of kind 0 and one of kind 2 (not affordable); slot 1: one of kind 0; slots 2 and 3 empty.
    m->currentSellData = {m->findSellIndexByAnimalTypeAmount({2, 0, 1, 0}), m->findSellIndexByAnimalTypeAmount({1, 0, 0, 0}), -1, -1};
    m->utUIIcon();
    auto& g0 = m->sellgroupList[0];
    // Icons are filled kind by kind: two of kind 0, then one of kind 2. Three animals leave the
    // fourth icon hidden.
    EXPECT_EQ(g0.iconImages[0]->sprite(), sprites[0]);
    EXPECT_EQ(g0.iconImages[1]->sprite(), sprites[0]);
    EXPECT_EQ(g0.iconImages[2]->sprite(), sprites[2]);
    EXPECT_FALSE(g0.iconImages[3]->sceneObject()->activeSelf());
    // Two of kind 0 are owned but none of kind 2, so the offer is shown with its button disabled.
    EXPECT_FALSE(g0.button->interactable());
    // (2 * 1 + 3) * 125 * 10 / 100
    EXPECT_EQ(g0.sellText->text(), "62");
    EXPECT_TRUE(m->sellgroupList[1].button->interactable());
    EXPECT_TRUE(m->sellgroupList[1].rootObj->activeSelf());
    EXPECT_FALSE(m->sellgroupList[2].rootObj->activeSelf());
    // An explicit disable applies even though this offer can be sold.
    m->SetSellButtonEnable(1, false);
    EXPECT_FALSE(m->sellgroupList[1].button->interactable());
    m->SetSellButtonEnable(7, true);  // logged, ignored
}

}  // namespace
}  // namespace slotoldtest
