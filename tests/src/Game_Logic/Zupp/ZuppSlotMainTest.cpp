// The Zupp grid's reels take a new result at once, without motion.
#include "Game_Logic/Zupp/Bindings.h"
#include "Game_Logic/Zupp/Zupp_Slot_Main.h"
#include "Game_Logic/Zupp/Zupp_Slot_Roller.h"
#include "../SlotBaseOld/ReelOldFixture.h"
#include "support/ScriptHost.h"

namespace slotoldtest {
namespace {

class ZuppGridTest : public ReelOldTest {
protected:
    Zupp_Slot_Main* makeZupp() {
        registerZuppBindings();
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("zupp");
        auto* m = obj->add<Zupp_Slot_Main>();
        m->gridInterval = 100;
        m->rollerSizeAndInterval = engine::Rect{150, 0, 140, 300};
        // Neither pool contains 1, 2 or 3, the ids that the first test puts on reel 1, so seeing
        // them there proves they came from the result.
        m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(2, SlotIntArray{0, 5, 6}));
        m->init(board(2, 3, 10), rollerRes, gridRes);
        for (int id = 0; id < 10; ++id) m->setGridSprite(id, sprites[static_cast<size_t>(id)]);
        m->initPos();
        m->initGridId(SlotIntArray());
        return m;
    }
};

TEST_F(ZuppGridTest, RefreshNewResultChangesExactlyTheVisibleIconsAndRecordsThemBottomUp) {
    Zupp_Slot_Main* m = makeZupp();
    auto* r = dynamic_cast<Zupp_Slot_Roller*>(m->rollers[1].get());
    ASSERT_NE(r, nullptr);
    // Rows -1 and 3 lie just above and below the three visible rows and must keep their ids.
    std::vector<int32_t> outside{r->getGridFromTop(-1)->getGridId(), r->getGridFromTop(3)->getGridId()};
    std::vector<float> ys;
    for (auto& icon : r->icons) ys.push_back(icon->posY());
    const SlotIntArray result{0, 0, 0, 1, 2, 3};
    // Results are stored reel by reel, top to bottom, three per reel, so reel 1 reads entries 3 to
    // 5.
    m->RefreshNewResult(result, 1);
    EXPECT_EQ(shown(r), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ((std::vector<int32_t>{r->getGridFromTop(-1)->getGridId(), r->getGridFromTop(3)->getGridId()}), outside);
    for (size_t k = 0; k < r->icons.size(); ++k) EXPECT_FLOAT_EQ(r->icons[k]->posY(), ys[k]);
    EXPECT_FALSE(r->m_bUtRolling);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& entry = r->m_pResultDatas[static_cast<size_t>(i)];
        // Stop entries run bottom up: entry 0 is result[5] = 3 in row 2, and entry 2 is result[3]
        // = 1 in row 0.
        EXPECT_EQ(entry->iItemId, result[static_cast<size_t>(5 - i)]);
        EXPECT_EQ(entry->grid.get(), r->getGridFromTop(2 - i));
    }
    // Result index 3 is reel 3 / 3 = 1, row 3 % 3 = 0.
    EXPECT_EQ(m->getItemByResult(3).get(), r->getGridFromTop(0));
}

TEST_F(ZuppGridTest, ScriptsRefreshAReelThroughTheGrid) {
    Zupp_Slot_Main* m = makeZupp();
    testsupport::ScriptHost lua;
    lua.set("grid", engine::Value(static_cast<Slot_Main_Old*>(m)));
    // The script indexes containers from 1, so rollers[1] and m_pResultDatas[1] are the first
    // elements, while method arguments such as the reel number and the row count from 0. top and
    // entry are left global so that they can be read back.
    ASSERT_TRUE(lua.run(R"(
        grid:RefreshNewResult({5, 6, 0, 1, 2, 3}, 0)
        local reel = grid.rollers[1]
        top = reel:getGridFromTop(0):getGridId()
        entry = reel.m_pResultDatas[1].iItemId
    )"));
    EXPECT_EQ(lua.global("top").asInt(), 5);
    EXPECT_EQ(lua.global("entry").asInt(), 0);  // stop entry 0: the bottom row
    // Closed while the grid the script refers to still exists.
    lua.lua->close();
}

}  // namespace
}  // namespace slotoldtest
