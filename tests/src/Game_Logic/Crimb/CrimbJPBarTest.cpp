// The Crimb jackpot bar: right-aligned digits with separators, the slide for
// empty cells, the neighbour digits and the cell layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../SlotBaseOld/SlotOldFixture.h"
#include "Game_Logic/Crimb/Bindings.h"
#include "Game_Logic/Crimb/UI/Crimb_JPBar_Number_Manager.h"
#include "engine/core/Transform.h"

namespace slotoldtest {
namespace {

class CrimbJPBarTest : public SlotOldTest {
protected:
    CrimbJPBarTest() {
        registerCrimbBindings();
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("bar");
        static_cast<engine::RectTransform*>(obj->transform())->setAnchoredPosition({200, 30});
        std::vector<engine::Ref<Crimb_JPBar_Number>> cells;
        for (int i = 0; i < 10; ++i) {
            auto* c = engine::SceneObject::createWith<engine::RectTransform>("cell" + std::to_string(i), obj->transform());
            std::vector<engine::Ref<engine::SceneObject>> texts;
            for (int k = 0; k < 3; ++k) {
                auto* t = engine::SceneObject::createWith<engine::RectTransform>("t" + std::to_string(k), c->transform());
                t->add<engine::Label>();
                texts.push_back(t);
            }
            auto* n = c->add<Crimb_JPBar_Number>();
            n->gbNumbers = engine::Array<engine::Ref<engine::SceneObject>>(texts);
            cells.push_back(n);
        }
        bar = obj->add<Crimb_JPBar_Number_Manager>();
        bar->crimb_JPBar_Number = engine::Array<engine::Ref<Crimb_JPBar_Number>>(cells);
        host.step(0.02);
    }
    std::string shown() const {
        std::string s;
        for (auto& c : bar->crimb_JPBar_Number) {
            const std::string t = c->gbNumbersText[1]->text();
            s += t.empty() ? "_" : t;
        }
        return s;
    }
    float x() const { return static_cast<engine::RectTransform*>(bar->transform())->anchoredPosition().x; }
    Crimb_JPBar_Number_Manager* bar = nullptr;
};

TEST_F(CrimbJPBarTest, NumbersFillFromTheRight) {
    struct Case { int64_t value; std::string shown; float x; } cases[] = {
        {1234567, "_1,234,567", 188},
        {0, "_________0", 92},
        {12345678, "12,345,678", 200},
        {123456789, "99,999,999", 200},
        {1000, "_____1,000", 140},
    };
    for (const auto& c : cases) {
        bar->SetNumbers(c.value, 0);
        EXPECT_EQ(shown(), c.shown) << c.value;
        EXPECT_FLOAT_EQ(x(), c.x) << c.value;
    }
    EXPECT_GT(logs.count("123456789 does not fit the bar"), 0);
}

TEST_F(CrimbJPBarTest, CellNeighboursAndLayouts) {
    Crimb_JPBar_Number* cell = bar->crimb_JPBar_Number[9].get();
    struct Case { int ch; std::string above, below; } cases[] = {{9, "8", "0"}, {0, "9", "1"}, {5, "4", "6"}};
    for (const auto& c : cases) {
        cell->SetNumber(c.ch, 0);
        EXPECT_EQ(cell->gbNumbersText[0]->text(), c.above) << c.ch;
        EXPECT_EQ(cell->gbNumbersText[2]->text(), c.below) << c.ch;
    }
    cell->SetNumber(7, 1);
    EXPECT_EQ(cell->gbNumbers[1]->transform()->localPosition().y, 21);
    EXPECT_EQ(cell->gbNumbers[0]->transform()->localPosition().y, 84);
    cell->SetNumber(7, 1);  // the digit it shows: back to rest whatever the type
    EXPECT_EQ(cell->gbNumbers[1]->transform()->localPosition().y, 0);
    EXPECT_EQ(cell->gbNumbers[2]->transform()->localPosition().y, -21);
    cell->SetNumber(3, 3);
    EXPECT_EQ(cell->gbNumbersText[1]->text(), ",");
    EXPECT_EQ(cell->selfNumber, 7);
}

}  // namespace
}  // namespace slotoldtest
