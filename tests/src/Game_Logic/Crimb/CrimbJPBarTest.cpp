// The Crimb jackpot bar: right-aligned digits with separators, the slide for
// empty cells, the neighbour digits and the cell layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../SlotBaseOld/SlotOldFixture.h"
#include "Game_Logic/Crimb/Bindings.h"
#include "Game_Logic/Crimb/UI/Crimb_JPBar_Number_Manager.h"
#include "support/ScriptHost.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

namespace slotoldtest {
namespace {

// Builds a bar of ten cells with three labels each: 0 is the digit above, 1 the digit shown and 2
// the digit below. Only gbNumbers is set here; the cells fill gbNumbersText, which the tests read,
// from it.
class CrimbJPBarTest : public SlotOldTest {
protected:
    CrimbJPBarTest() {
        registerCrimbBindings();
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("bar");
        // x = 200 is the rest position that the slide is measured from. It is set before the bar
        // component is added, so the bar never sees another one.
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
        // Gives the new components their first frame before a test calls them.
        host.step(0.02);
    }
    // Reads only the middle label of each cell, left to right, and writes an empty one as "_", so
    // the number of blank cells can be counted in the result.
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

// The bar moves left by 12 for each empty cell: 1,234,567 leaves one empty and gives 188, while 0
// leaves nine and gives 200 - 108 = 92. 123456789 would need eleven cells with its separators, so
// the bar shows its largest number, 99,999,999, and logs the value.
TEST_F(CrimbJPBarTest, NumbersFillFromTheRight) {
    struct Case { int64_t value; std::string shown; float x; } cases[] = {
        {1234567, "_1,234,567", 188},
        {0, "_________0", 92},
        {12345678, "12,345,678", 200},
        {123456789, "99,999,999", 200},
        {1000, "_____1,000", 140},
    };
    // The rows run on one bar, so they also show that the slide is taken from the rest position
    // each time. If it added up, the third row could not return to 200 after the 92 of the second.
    for (const auto& c : cases) {
        bar->SetNumbers(c.value, 0);
        EXPECT_EQ(shown(), c.shown) << c.value;
        EXPECT_FLOAT_EQ(x(), c.x) << c.value;
    }
    EXPECT_GT(logs.count("123456789 does not fit the bar"), 0);
}

TEST_F(CrimbJPBarTest, CellNeighboursAndLayouts) {
    Crimb_JPBar_Number* cell = bar->crimb_JPBar_Number[9].get();
    // The neighbours wrap around in tens: 9 has 0 below it and 0 has 9 above it.
    struct Case { int ch; std::string above, below; } cases[] = {{9, "8", "0"}, {0, "9", "1"}, {5, "4", "6"}};
    for (const auto& c : cases) {
        cell->SetNumber(c.ch, 0);
        EXPECT_EQ(cell->gbNumbersText[0]->text(), c.above) << c.ch;
        EXPECT_EQ(cell->gbNumbersText[2]->text(), c.below) << c.ch;
    }
    // The cell shows 5 from the last row, so 7 is a new digit and layout type 1 applies: the
    // middle text goes to y = 21 and the one above to 84.
    cell->SetNumber(7, 1);
    EXPECT_EQ(cell->gbNumbers[1]->transform()->localPosition().y, 21);
    EXPECT_EQ(cell->gbNumbers[0]->transform()->localPosition().y, 84);
    cell->SetNumber(7, 1);  // the digit it shows: back to rest whatever the type
    EXPECT_EQ(cell->gbNumbers[1]->transform()->localPosition().y, 0);
    EXPECT_EQ(cell->gbNumbers[2]->transform()->localPosition().y, -21);
    // Type 3 makes the cell a separator whatever number is passed. selfNumber stays at 7, so the 3
    // is not taken as the digit on show.
    cell->SetNumber(3, 3);
    EXPECT_EQ(cell->gbNumbersText[1]->text(), ",");
    EXPECT_EQ(cell->selfNumber, 7);
}

// A title's script names each cell's texts and the bar's cells; the bar then
// shows its numbers on them.
TEST_F(CrimbJPBarTest, AScriptWiresTheCellsAndTheirTexts) {
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("jp");
    auto* m = obj->add<Crimb_JPBar_Number_Manager>();
    for (const char* name : {"a", "b"}) {
        auto* c = engine::SceneObject::createWith<engine::RectTransform>(name, obj->transform());
        c->add<Crimb_JPBar_Number>();
        for (const char* t : {"up", "digit", "down"})
            engine::SceneObject::createWith<engine::RectTransform>(t, c->transform())->add<engine::Label>();
    }
    testsupport::ScriptHost lua;
    lua.set("bar", engine::Value(m));
    lua.set("root", engine::Value(obj));
    // Asserted, because the checks below index into arrays that only a finished script has filled.
    // Cell b gets no texts on purpose, and its SetNumber call must not stop the script.
    ASSERT_TRUE(lua.run(R"(
        local cells = {}
        for _, n in ipairs({ 'a', 'b' }) do
            local o = root.transform:Find(n).sceneObject
            local cell = o:GetComponent('Crimb_JPBar_Number')
            if n == 'a' then
                cell.gbNumbers = { o.transform:Find('up').sceneObject, o.transform:Find('digit').sceneObject,
                                   o.transform:Find('down').sceneObject }
            end
            cells[#cells + 1] = cell
        end
        bar.crimb_JPBar_Number = cells
        cells[1]:SetNumber(4, 0)
        cells[2]:SetNumber(2, 0)
    )"));
    // The script's table counts from 1 and the array from 0, so cells[1] becomes element 0. The
    // order has to survive the conversion, as it decides which cell holds which digit.
    ASSERT_EQ(m->crimb_JPBar_Number.size(), 2u);
    Crimb_JPBar_Number* a = m->crimb_JPBar_Number[0].get();
    ASSERT_EQ(a->gbNumbers.size(), 3u);
    EXPECT_EQ(a->gbNumbers[1]->name(), "digit");
    // SetNumber(4, 0) came from the script, with no frame stepped after the texts were assigned,
    // so the labels must be usable as soon as gbNumbers is set.
    EXPECT_EQ(a->gbNumbers[0]->get<engine::Label>()->text(), "3");
    EXPECT_EQ(a->gbNumbers[1]->get<engine::Label>()->text(), "4");
    EXPECT_EQ(a->gbNumbers[2]->get<engine::Label>()->text(), "5");
    // A cell without texts takes a number and shows nothing.
    EXPECT_TRUE(m->crimb_JPBar_Number[1]->gbNumbersText.empty());
    lua.lua->close();
}

}  // namespace
}  // namespace slotoldtest
