/*
 * Runs VipProcessor's progress bar over hand-built level tables and checks the fill, the stops at
 * level-ups and the completion. show sets a start and a total, frames carry fromPoint towards the
 * total at a speed taken from the current level, and a level-up with a callback holds the bar
 * until next is called. onCompleted tells of the end, while ready puts a total on the bar without
 * growth. The table sits in the static Bs_VipConfig::g_pVipConfig, so it is filled before use and
 * reset afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game_Logic/Base/Bs_VipConfig.h"
#include "Game_Logic/Utils/VipProcessor.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class VipBar : public ::testing::Test {
protected:
    VipBar() {
        // Levels start at 0, 100, 300, 300 (level 2 spans no points) and 600 (the top).
        Bs_VipConfig::g_pVipConfig = std::make_shared<Bs_VipConfig>();
        Bs_VipConfig* config = Bs_VipConfig::getInst();
        config->m_iMaxVip = 4;
        // Pairs of start and span. The fill is (points - start) / span, so a level with a span of
        // 0 has no share to work out.
        const std::vector<std::pair<int64_t, int64_t>> rows{{0, 100}, {100, 200}, {300, 0}, {300, 300}, {600, 0}};
        for (auto [start, span] : rows) {
            auto row = std::make_shared<Bs_VipConfigItem>();
            row->pointFuzhi = start;
            row->pointFuzhiInc = span;
            config->m_listVipConfig.push_back(row);
        }
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("vip");
        bar = engine::SceneObject::createWith<engine::RectTransform>("jindutiao", obj->transform())->add<engine::Image>();
        vip = obj->add<VipProcessor>();
        vip->onCompleted = [this] { ++completed; };
    }
    ~VipBar() override { Bs_VipConfig::g_pVipConfig.reset(); }
    // Steps until the growth stops and returns the number of steps; the limit ends the loop if
    // startShow stays set.
    int frames(int limit) {
        int n = 0;
        while (vip->startShow && n < limit) {
            host.step(0.1);
            ++n;
        }
        return n;
    }
    engine::EngineHost host;
    engine::Image* bar = nullptr;
    VipProcessor* vip = nullptr;
    int completed = 0;
};

TEST_F(VipBar, GainInsideOneLevelTakesASecond) {
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
    vip->show(150, 250);
    EXPECT_EQ(vip->fromVip, 1);
    EXPECT_FLOAT_EQ(vip->speed, 150);  // the rest of the level in one second
    // Level 1 runs from 100 to 300. Half a second at 150 points a second takes 150 to 225, which
    // fills 125 / 200.
    host.step(0.25);
    host.step(0.25);
    EXPECT_NEAR(bar->fillAmount(), (225.0f - 100) / 200, 1e-4f);
    frames(20);
    EXPECT_EQ(completed, 1);
    // The total comes before the level's end, so the bar stops at 150 / 200 and no level-up is
    // involved.
    EXPECT_FLOAT_EQ(vip->fromPoint, 250);
    EXPECT_NEAR(bar->fillAmount(), 0.75f, 1e-4f);
}

TEST_F(VipBar, TwoLevelUpsStopTwice) {
    std::vector<int> levels;
    vip->onLevelup = [&](int32_t l) { levels.push_back(l); };
    vip->show(50, 450);
    frames(50);
    EXPECT_EQ(levels, (std::vector<int>{1}));
    // The points wait on the start of level 1 until next is called, however many frames pass.
    EXPECT_FLOAT_EQ(vip->fromPoint, 100);
    vip->next();
    frames(50);
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));
    // A stop at a level-up is not the end: onCompleted waits for the total.
    EXPECT_EQ(completed, 0);
    vip->next();  // 300 is level 3 (level 2 spans nothing): on to the end
    frames(50);
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(vip->fromPoint, 450);
    // Level 3 runs from 300 to 600, so 450 fills 150 / 300.
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-4f);
}

TEST_F(VipBar, WithoutALevelUpCallbackItGoesOn) {
    vip->show(50, 450);
    // Nobody calls next here, so the level starts at 100 and 300 must not hold the bar.
    frames(100);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(vip->fromPoint, 450);
}

// Growing from 150 to just below, exactly onto and just past level 2's start
// (300): a total on the start is level 2, as the table reads it, and the bar
// rests where showing that total at once puts it.
TEST_F(VipBar, LandingOnALevelsStartReachesThatLevel) {
    Bs_VipConfig* config = Bs_VipConfig::getInst();
    config->m_listVipConfig[2]->pointFuzhiInc = 300;  // levels 0, 100, 300 and 600, each spanning points
    // Row 2 now covers 300 to 600, so the old row 3 with the same start would be a duplicate.
    // Erasing it moves the 600 row to index 3, the new top level.
    config->m_listVipConfig.erase(config->m_listVipConfig.begin() + 3);
    config->m_iMaxVip = 3;
    struct Case {
        int64_t to;
        std::vector<int> levels;
        int32_t restLevel;
        float fill;
    };
    for (const Case& c : {Case{299, {}, 1, 199.0f / 200}, Case{300, {2}, 2, 0}, Case{301, {2}, 2, 1.0f / 300}}) {
        SCOPED_TRACE(c.to);
        for (const bool callback : {true, false}) {
            SCOPED_TRACE(callback ? "the scripts go on" : "no level-up callback");
            std::vector<int> levels;
            if (callback) vip->onLevelup = [&](int32_t l) { levels.push_back(l); };
            else vip->onLevelup = nullptr;
            // One VipProcessor serves all the runs, so the count starts over for each.
            completed = 0;
            vip->show(150, c.to);
            frames(50);
            // 300 and 301 both stop on 300 first and need next to finish; 299 stays in level 1 and
            // runs through.
            if (callback && !c.levels.empty()) {
                EXPECT_EQ(completed, 0);
                EXPECT_FLOAT_EQ(vip->fromPoint, 300);
                vip->next();
                frames(50);
            }
            if (callback) {
                EXPECT_EQ(levels, c.levels);
            }
            EXPECT_EQ(completed, 1);
            EXPECT_EQ(vip->fromVip, config->getVipByPoint(c.to));
            EXPECT_EQ(vip->fromVip, c.restLevel);
            EXPECT_EQ(vip->toVip, c.restLevel + 1);
            EXPECT_FLOAT_EQ(vip->fromPoint, float(c.to));
            EXPECT_NEAR(bar->fillAmount(), c.fill, 1e-4f);
            vip->ready(c.to);
            EXPECT_NEAR(bar->fillAmount(), c.fill, 1e-4f);
        }
    }
}

// A frame that carries the points past both the next level's start and the
// total still stops at the level-up.
TEST_F(VipBar, OneFramePastTheStartAndTheTotalLevelsUp) {
    std::vector<int> levels;
    vip->onLevelup = [&](int32_t l) { levels.push_back(l); };
    vip->show(250, 301);  // 50 points a second: 265, 280, 295, then past 301
    // The fourth step of 15 points would reach 310, beyond both 300 and 301. Checking the total
    // first would finish the run without reporting level 2.
    for (int i = 0; i < 4; ++i) host.step(0.3);
    EXPECT_EQ(levels, (std::vector<int>{2}));
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(vip->fromPoint, 300);
}

TEST_F(VipBar, TopLevelAndEmptyLevels) {
    vip->show(700, 900);
    // No frame has run: at the top level there is nothing to grow into, so show completes within
    // the call.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(vip->startShow);
    vip->ready(700);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    vip->ready(150);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    Bs_VipConfig::getInst()->m_listVipConfig[3]->pointFuzhi = 0;  // level 3 gone: 300 is level 2
    vip->ready(300);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);  // a level of 0 points shows full
}

// The badges come from the lobby's own atlas, as its resources ship it.
TEST(VipBarBadges, ShowTheLevelAndTheNextFromTheLobbysAtlas) {
    engine::EngineHost host;
    // The resource root is shared by the whole process, so it is kept and put back at the end;
    // otherwise later tests would load from the lobby's folder.
    const std::string oldRoot = engine::BuiltinResources::main().root();
    engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
    AssetCache::Instance();
    AssetCache::setUseAssetBundle(false);
    Bs_VipConfig::g_pVipConfig = std::make_shared<Bs_VipConfig>();
    for (auto [start, span] : std::vector<std::pair<int64_t, int64_t>>{{0, 100}, {100, 200}, {300, 300}, {600, 400},
                                                                        {1000, 1000}, {2000, 0}}) {
        auto row = std::make_shared<Bs_VipConfigItem>();
        row->pointFuzhi = start;
        row->pointFuzhiInc = span;
        Bs_VipConfig::getInst()->m_listVipConfig.push_back(row);
    }
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("vip");
    std::vector<engine::Image*> badges;
    for (const char* name : {"vip_from", "vip_to"})
        badges.push_back(engine::SceneObject::createWith<engine::RectTransform>(name, obj->transform())->add<engine::Image>());
    auto* vip = obj->add<VipProcessor>();
    // An image without a sprite gives an empty name, so a badge that failed to load shows up as a
    // mismatch instead of a null access.
    const auto shown = [&badges](size_t i) { return badges[i]->sprite() ? badges[i]->sprite()->name() : std::string(); };
    // 150 lies in level 1 (100 to 300), so the badges are those of levels 1 and 2.
    vip->ready(150);
    EXPECT_EQ(shown(0), "vip_icon_1");
    EXPECT_EQ(shown(1), "vip_icon_2");
    // 2500 is past the start of level 5, the last row. There is no level 6 to show, so the pair
    // stays at 4 and 5.
    vip->ready(2500);  // the top level: the last two badges
    EXPECT_EQ(shown(0), "vip_icon_4");
    EXPECT_EQ(shown(1), "vip_icon_5");
    Bs_VipConfig::g_pVipConfig.reset();
    engine::BuiltinResources::main().setRoot(oldRoot);
}

}  // namespace
