// Effects the scripts trigger on the older grid: column effects (scatter, box,
// item), the wild reveal one cell per 1.1 s with its skeletons frozen, and the
// per-cell effects by path with their reuse, tables and walks.
#include "EffectOldFixture.h"
#include "engine/anim/SkeletonPlayer.h"

namespace slotoldtest {
namespace {

const std::vector<int32_t> kIds{0, 1, 2, 0, 5, 6, 3, 2, 3};

TEST_F(EffectOldTest, ColumnEffectsSitAtTheirCellsCorners) {
    stoppedGrid(3, 3, kIds);
    presentation();
    fx->effectScatter = sloteffect::loadTemplate("effects/scatter");
    fx->effectSilverBox = sloteffect::loadTemplate("effects/silver_box");
    fx->effectGoldBox = sloteffect::loadTemplate("effects/gold_box");
    prize->m_pSlotPrizeResult->iScatterPosFlags[4] = 1;
    prize->m_pSlotPrizeResult->iScatterPosFlags[5] = 1;
    std::vector<std::string> seen;
    fx->onPlayItemShowEffect = [&](int32_t col, int32_t pos, int32_t item) {
        seen.push_back(std::to_string(col) + " " + std::to_string(pos) + " " + std::to_string(item) + " " +
                       std::to_string(count("play scatter")));
    };
    fx->playScatterEffect(1);
    fx->playBoxEffect(0, 1, 2);
    fx->playBoxEffect(2, 2, 7);
    fx->playBoxEffect(2, 3, 8);  // no such box type
    fx->playBoxEffect(1, 1, 0);  // cell 0 is not in column 1
    fx->playItemShowEffect(2, 3, sloteffect::loadTemplate("effects/scatter"));
    EXPECT_EQ(shownUnder("remind_effect"),
              (std::vector<std::string>{"gold_box@300,100", "scatter@150,0", "scatter@150,100", "scatter@300,0",
                                        "scatter@300,200", "silver_box@0,0"}));
    // The script hears of each item effect after it is placed and before it plays.
    EXPECT_EQ(seen, (std::vector<std::string>{"2 6 3 2", "2 8 3 3"}));
    fx->stopEffect();
    EXPECT_EQ(liveChildren("remind_effect"), 0);
}

TEST_F(EffectOldTest, WildShowRevealsOneCellPerSecondAndAHalfTenthAndFreezesIt) {
    stoppedGrid(3, 3, kIds);
    presentation();
    prize->iWildMultiples[6] = 2;
    prize->iWildMultiples[8] = 3;
    prize->iWildMultiples[1] = 2;
    prize->m_iGridDisables[1] = 1;  // disabled: skipped
    std::vector<std::string> done;
    const double t0 = engine::Time::time();
    fx->playWildEffect(node("wild_effect"), [&] { done.push_back(at(engine::Time::time() - t0)); });
    EXPECT_EQ(shownUnder("wild_effect"), (std::vector<std::string>{"icon_3@300,200"}));
    auto frozen = [&] {
        int n = 0;
        for (auto* s : node("wild_effect")->getAllInChildren<engine::UiSkeletonPlayer>(true)) n += s->freeze ? 1 : 0;
        return n;
    };
    EXPECT_EQ(frozen(), 0);
    runFor(1.125);
    EXPECT_EQ(shownUnder("wild_effect"), (std::vector<std::string>{"icon_3@300,0", "icon_3@300,200"}));
    EXPECT_EQ(frozen(), 2);  // the first copy and its child
    EXPECT_TRUE(done.empty());
    fx->stopEffect();
    fx->quickShowResult();  // neither stops the wild show
    runFor(1.125);
    EXPECT_EQ(liveChildren("wild_effect"), 0);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], "2.2500");
}

TEST_F(EffectOldTest, WildShowWithoutWildCellsEndsInsideTheCall) {
    stoppedGrid(3, 3, kIds);
    presentation();
    int done = 0;
    fx->playWildEffect(node("wild_effect"), [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(EffectOldTest, PerCellEffectsAreReusedPlacedOverTheIconAndWalked) {
    stoppedGrid(3, 3, kIds);
    presentation();
    std::vector<std::string> before;
    fx->onBeforePlayEffect = [&](int32_t pos, int32_t item, engine::SceneObject* o) {
        before.push_back(std::to_string(pos) + " " + std::to_string(item) + " " + (o ? o->name() : "none"));
    };
    fx->stopEffectByIpos(4, true);  // before any per-cell effect: logged, nothing else
    EXPECT_EQ(logs.count("stopEffectByIpos before any per-cell effect"), 1);

    fx->playEffectPlus(4, "", 1, true, "effects/remind", 2, 99);
    engine::SceneObject* icon = fx->m_pObjItemEffects[4].get();
    engine::SceneObject* remind = fx->m_pObjRemindEffects[4].get();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(remind, nullptr);
    EXPECT_EQ(icon->name(), "icon_5");
    EXPECT_FALSE(grid->getItem(4)->visible());
    // The remind effect is lowered by one row pitch for its two rows.
    const float iconY = grid->getItem(4)->transform()->position().y;
    EXPECT_NEAR(remind->transform()->position().y, iconY - 100, 1e-3);
    EXPECT_NEAR(icon->transform()->position().y, iconY, 1e-3);

    fx->playEffect(4, "effects/icon_9", 1, true, "effects/remind", 1);
    EXPECT_EQ(fx->m_pObjItemEffects[4].get(), icon);  // reused, not copied again
    EXPECT_EQ(icon->name(), "icon_9");
    EXPECT_EQ(liveChildren("icon_effect_free"), 1);
    EXPECT_EQ(liveChildren("remind_effect"), 1);
    EXPECT_NEAR(remind->transform()->position().y, iconY, 1e-3);

    fx->effectIcons = SlotTemplateArray(1);  // item 2 has no template now
    fx->playEffect(2, "", 1, true, "", 1);
    EXPECT_EQ(fx->m_pObjItemEffects[2].get(), nullptr);
    EXPECT_FALSE(grid->getItem(2)->visible());
    // The reused copy is handed over before it takes the new template's name.
    EXPECT_EQ(before, (std::vector<std::string>{"4 5 icon_5", "4 5 icon_5", "2 2 none"}));

    std::vector<std::string> walked;
    fx->foreachItemEffect([&](engine::SceneObject* o, int32_t pos, int32_t item) {
        if (o || item >= 0) walked.push_back(std::to_string(pos) + " " + std::to_string(item) + (o ? " fx" : ""));
    });
    EXPECT_EQ(walked, (std::vector<std::string>{"2 2", "4 5 fx"}));
    fx->stopEffectByIpos(4, true);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(grid->getItem(4)->visible());

    fx->removeEffect();
    EXPECT_EQ(liveChildren("icon_effect_free"), 0);
    EXPECT_EQ(liveChildren("remind_effect"), 0);
    EXPECT_EQ(fx->m_pObjItemEffects[4].get(), nullptr);
    EXPECT_EQ(fx->m_iItemEffectIds.vec(), V(9, -1));
}

TEST_F(EffectOldTest, PerCellEffectOutsideTheGridIsSkipped) {
    stoppedGrid(3, 3, kIds);
    presentation();
    for (int32_t pos : {-1, 9, 1000}) fx->playEffect(pos, "", 1, true, "effects/remind", 1);
    EXPECT_EQ(liveChildren("remind_effect"), 0);
    EXPECT_EQ(logs.count("per-cell effect outside the grid"), 3);
}

}  // namespace
}  // namespace slotoldtest
