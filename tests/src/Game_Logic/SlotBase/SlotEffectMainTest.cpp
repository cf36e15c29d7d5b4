// The stepwise win presentation: entry timing and callbacks, the quick form,
// parents and layers, reel-stop effects, the wild reveal, script effects and
// refused script input.
#include <stdexcept>

#include "EffectFixture.h"

namespace slottest {
namespace {

// 5 x 3: line 0 pays the top row of columns 0-2, line 1 the middle row of columns 0-2.
const std::vector<int32_t> kGrid = {1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 0, 0, 0, 0, 0};

// Each callback adds to calls and times together, so times[k] is the moment of calls[k]. A test
// that swaps one of the callbacks loses that callback's entries from both.
class SlotEffectMainTest : public EffectTest {
protected:
    // Two line entries and the all-positions entry, which carries line -1. The last entry is held
    // for lastInterval, while the interval between entries comes from the startPlay call.
    Slot_EffectMain* threeEntries() {
        machine(5, 3, kGrid);
        entries({{0, 3, 6}, {1, 4, 7}, {0, 1, 3, 4, 6, 7}}, {0, 1, -1});
        Slot_EffectMain* fx = oldController();
        fx->lastInterval = 1.0f;
        fx->onOneComplete = [this](int32_t i, int32_t line) {
            calls.push_back("one " + std::to_string(i) + " line " + std::to_string(line));
            times.push_back(now());
        };
        fx->onAllComplete = [this](Slot_EffectMain*) {
            calls.push_back("all");
            times.push_back(now());
        };
        // Records currPrizeIndex, so the transcript also shows which entry the presentation ended
        // on.
        fx->onAllCompleteFinal = [this](Slot_EffectMain* e) {
            calls.push_back("final " + std::to_string(e->currPrizeIndex));
            times.push_back(now());
        };
        return fx;
    }
    std::vector<std::string> calls;
    std::vector<float> times;
};

// Entry 0 is told inside startPlay, entries 1 and 2 follow at 0.5 and 1.0 s, and the end comes at
// 2.0 s after the last interval. The tolerance grows with the number of waits since the start.
// Both closing callbacks must carry the same time, so no frame may pass between them.
TEST_F(SlotEffectMainTest, EntriesFollowOneAnotherThenTheLastStaysAsTheLastingPicture) {
    Slot_EffectMain* fx = threeEntries();
    const float t0 = now();
    fx->startPlay(0.5f, false);
    EXPECT_EQ(activeLines(), std::vector<int>({0}));
    runFor(3.0);
    ASSERT_EQ(calls, (std::vector<std::string>{"one 0 line 0", "one 1 line 1", "one 2 line -1", "all", "final 2"}));
    const float frame = static_cast<float>(kFrame) + 1e-4f;
    EXPECT_NEAR(times[0] - t0, 0.0f, 1e-6f);
    EXPECT_NEAR(times[1] - t0, 0.5f, frame);
    EXPECT_NEAR(times[2] - t0, 1.0f, 2 * frame);
    EXPECT_NEAR(times[3] - times[2], 1.0f, frame);
    EXPECT_EQ(times[4], times[3]);
    // The lasting picture: entry 2 with icon effects and remind effects on every winning cell.
    EXPECT_EQ(shownUnder("remind_effect").size(), 6u);
    EXPECT_EQ(shownUnder("icon_effect_free").size(), 6u);
    EXPECT_TRUE(activeLines().empty());
    // Winning cells hide their board items behind the icon effects; position 2 is not in any entry
    // and keeps its item.
    for (int p : {0, 1, 3}) EXPECT_FALSE(main->getItem(p)->visible()) << p;
    EXPECT_TRUE(main->getItem(2)->visible());
}

// The finished run serves as the reference picture. After the restart, 0.6 s is enough for entries
// 0 and 1; the quick form then skips the callback of entry 2 and goes straight to the closing
// pair, yet has to leave the identical picture.
TEST_F(SlotEffectMainTest, QuickShowMidwayGivesTheSamePictureAndCallbacks) {
    Slot_EffectMain* fx = threeEntries();
    fx->startPlay(0.5f, false);
    runFor(3.0);
    const std::vector<std::string> full = picture();
    ASSERT_FALSE(full.empty());

    fx->stopEffect();
    // Stopped effects are looked for after one frame, when destroyed objects have left the tree.
    host.step(kFrame);
    EXPECT_TRUE(picture().empty());
    calls.clear();
    fx->startPlay(0.5f, false);
    runFor(0.6);
    fx->quickShowResult();
    EXPECT_EQ(calls, (std::vector<std::string>{"one 0 line 0", "one 1 line 1", "all", "final 2"}));
    EXPECT_EQ(picture(), full);
    // Enough time for the interrupted sequence to finish if it were still running; the count of
    // four shows that the quick form ended it and nothing is told twice.
    runFor(3.0);
    EXPECT_EQ(calls.size(), 4u);
}

// With nothing to show, the final callback still has to come, or a caller waiting for it would
// never go on. currPrizeIndex is -1 then, so it must not be used as an index without a check.
TEST_F(SlotEffectMainTest, NoEntryShowsNothing) {
    machine(5, 3, kGrid);
    entries({}, {});
    Slot_EffectMain* fx = oldController();
    int done = 0;
    fx->onAllCompleteFinal = [&](Slot_EffectMain* e) {
        ++done;
        EXPECT_EQ(e->currPrizeIndex, -1);
    };
    fx->startPlay(0.5f, false);
    runFor(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(picture().empty());
    fx->quickShowResult();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(picture().empty());
}

// The first entry is told inside startPlay, before the pause, which explains the one call. The
// waits stand still for the paused 2 s, and the remaining four callbacks arrive after resuming.
TEST_F(SlotEffectMainTest, PauseHoldsThePresentation) {
    Slot_EffectMain* fx = threeEntries();
    fx->startPlay(0.5f, false);
    fx->setPause(true);
    runFor(2.0);
    EXPECT_EQ(calls.size(), 1u);
    fx->setPause(false);
    runFor(3.0);
    EXPECT_EQ(calls.size(), 5u);
}

// Masks are indexed by item id, and position 0 holds item 1. Mask 0 selects icon_effect_free; 1
// and 7 both select icon_effect, so the value is not limited to 0 and 1.
TEST_F(SlotEffectMainTest, MaskValueChoosesTheIconParent) {
    struct Case {
        int32_t mask;
        const char* parent;
    };
    for (const Case& c : {Case{0, "icon_effect_free"}, Case{1, "icon_effect"}, Case{7, "icon_effect"}}) {
        machine(5, 3, kGrid);
        entries({{0}}, {0});
        Slot_EffectMain* fx = oldController();
        fx->effectIconMasks = SlotIntArray(std::vector<int32_t>(10, 0));
        fx->effectIconMasks[1] = c.mask;
        fx->startPlay(0, false);
        fx->quickShowResult();
        EXPECT_EQ(fx->effectInfos[0]->iMask, c.mask);
        const std::string other = std::string(c.parent) == "icon_effect" ? "icon_effect_free" : "icon_effect";
        ASSERT_EQ(shownUnder(c.parent).size(), 1u) << c.mask;
        // rfind with start 0 can match only at the beginning, which makes this a prefix test that
        // ignores the coordinates.
        EXPECT_EQ(shownUnder(c.parent)[0].rfind("icon_1@", 0), 0u) << c.mask;
        EXPECT_TRUE(shownUnder(other).empty()) << c.mask;
        engine::destroyNow(viewRoot);
        engine::destroyNow(main->sceneObject());
    }
}

// Order values start at 0 and rise first by the item's layer, then by scan order, from the left
// for side 0 and from the right for side 1. In the last case item 2 has the highest layer and gets
// 2; items 1 and 3 share layer 0, and scanning from the right gives position 6 the 0 and position
// 0 the 1.
TEST_F(SlotEffectMainTest, LayersOrderWinningIconsByLayerThenScan) {
    struct Case {
        int32_t fromSide;
        std::vector<int32_t> layers;      // per item id 1, 2, 3
        std::vector<int32_t> expected;    // iLayer of positions 0, 3, 6
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 0}, {0, 1, 2}},
        {1, {0, 0, 0}, {2, 1, 0}},
        {0, {2, 1, 0}, {2, 1, 0}},
        {1, {0, 1, 0}, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        machine(5, 3, {1, 0, 0, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0});
        main->layerFromSide = c.fromSide;
        // The leading 0 is for item id 0, so that each layer of the case lands at the index of its
        // id.
        main->iconLayers = SlotIntArray({0, c.layers[0], c.layers[1], c.layers[2], 0, 0, 0, 0, 0, 0});
        entries({{0, 3, 6}}, {0});
        Slot_EffectMain* fx = oldController();
        fx->startPlay(0, false);
        std::vector<int32_t> got;
        for (int p : {0, 3, 6}) got.push_back(fx->effectInfos[static_cast<size_t>(p)]->iLayer);
        EXPECT_EQ(got, c.expected) << "fromSide " << c.fromSide;
        engine::destroyNow(viewRoot);
        engine::destroyNow(main->sceneObject());
    }
}

// Position 4 is column 1, row 1, hence 150,100. A type without a template shows nothing, and the
// templates of the other types are not used in its place.
TEST_F(SlotEffectMainTest, BoxTypesPickTheirTemplateOrNothing) {
    struct Case {
        int32_t type;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{1, {"silver_box@150,100"}}, Case{2, {"gold_box@150,100"}}, Case{3, {}}}) {
        machine(5, 3, kGrid);
        entries({}, {});
        Slot_EffectMain* fx = oldController();
        fx->effectSilverBox = sloteffect::loadTemplate("effects/silver_box");
        fx->effectGoldBox = sloteffect::loadTemplate("effects/gold_box");
        fx->playBoxEffect(1, c.type, 4);
        EXPECT_EQ(shownUnder("remind_effect"), c.shown) << c.type;
        engine::destroyNow(viewRoot);
        engine::destroyNow(main->sceneObject());
    }
}

// The scatter effect goes by the flag at position 5, column 1 row 2. The item show effect searches
// column 2 for item 3, finds it at position 8 and reports column, position and id as 2/8/3.
TEST_F(SlotEffectMainTest, ScatterAndItemShowEffectsLandOnTheirCells) {
    machine(5, 3, kGrid);
    entries({}, {});
    prize->m_pSlotPrizeResult->iScatterPosFlags[5] = 1;
    Slot_EffectMain* fx = oldController();
    fx->effectScatter = sloteffect::loadTemplate("effects/scatter");
    std::vector<std::string> told;
    fx->onPlayItemShowEffect = [&](int32_t col, int32_t pos, int32_t id) {
        told.push_back(std::to_string(col) + "/" + std::to_string(pos) + "/" + std::to_string(id));
        // The script is told before the effect starts playing, so it can still prepare; the play
        // count turns 1 only afterwards.
        EXPECT_EQ(count("play smart_a"), 0);
    };
    fx->playScatterEffect(1);
    fx->playItemShowEffect(2, 3, sloteffect::loadTemplate("effects/smart_a"));
    EXPECT_EQ(shownUnder("remind_effect"), (std::vector<std::string>{"scatter@150,0", "smart_a@300,0"}));
    EXPECT_EQ(told, std::vector<std::string>{"2/8/3"});
    EXPECT_EQ(count("play smart_a"), 1);
}

// The nonzero multiples choose the cells, here positions 1, 5 and 12, and they are revealed one at
// a time. The first cell's item was changed to 4, so its reveal uses wild_4 and appears at once,
// at column 0, row 1.
TEST_F(SlotEffectMainTest, WildRevealShowsEachCellThenRemovesThemAllBeforeTheCallback) {
    machine(5, 3, kGrid);
    entries({}, {});
    prize->iWildMultiples = SlotIntArray(std::vector<int32_t>(15, 0));
    for (int p : {1, 5, 12}) prize->iWildMultiples[static_cast<size_t>(p)] = 2;
    prize->iResult[1] = 4;
    Slot_EffectMain* fx = oldController();
    fx->effectIcons[4] = sloteffect::loadTemplate("effects/wild_4");
    engine::SceneObject* wild = node("wild_effect");
    float doneAt = -1;
    int pendingAtCallback = 0;
    const float t0 = now();
    fx->playWildEffect(wild, [&] {
        doneAt = now();
        // The callback sees all three reveals already marked for destruction. They are still
        // attached in that frame, so a script must not count the children as live effects.
        for (engine::Transform* c : wild->transform()->children()) pendingAtCallback += c->sceneObject()->destroyPending();
    });
    EXPECT_EQ(shownUnder("wild_effect"), std::vector<std::string>{"wild_4@0,100"});
    runFor(1.2);
    // The first reveal holds its pose while the second shows.
    for (auto* s : wild->transform()->getChild(0)->sceneObject()->getAllInChildren<engine::UiSkeletonPlayer>(true))
        EXPECT_TRUE(s->freeze);
    EXPECT_EQ(wild->transform()->childCount(), 2);
    runFor(3.0);
    ASSERT_GT(doneAt, 0);
    // The lower bound has no slack, because the callback must not come early; the upper one leaves
    // six frames for waits that end on frame boundaries.
    EXPECT_GE(doneAt - t0, 3.3f);
    EXPECT_LE(doneAt - t0, 3.3f + 6 * static_cast<float>(kFrame));
    EXPECT_EQ(pendingAtCallback, 3);
    EXPECT_EQ(wild->transform()->childCount(), 0);
}

// An empty path and a path that cannot be loaded both fall back to the effect of the item on the
// cell, item 2 at position 4. The second call leaves a single icon effect, so effects do not pile
// up on one position.
TEST_F(SlotEffectMainTest, ScriptEffectsSitOnTheirPositionAndSkipBadOnes) {
    machine(5, 3, kGrid);
    entries({}, {});
    Slot_EffectMain* fx = oldController();
    std::vector<std::string> before;
    fx->onBeforePlayEffect = [&](int32_t pos, int32_t id, engine::SceneObject* o) {
        before.push_back(std::to_string(pos) + ":" + std::to_string(id) + ":" + (o ? o->name() : "none"));
    };
    fx->playEffect(4, "", 1, true, "effects/frame_a", 1);
    fx->playEffect(4, "effects/missing", 1, true, "", 1);
    fx->playEffect(99, "", 1, true, "effects/frame_a", 1);
    EXPECT_EQ(before, (std::vector<std::string>{"4:2:icon_2", "4:2:icon_2"}));
    EXPECT_EQ(shownUnder("icon_effect_free").size(), 1u);
    EXPECT_EQ(shownUnder("remind_effect").size(), 1u);
    EXPECT_FALSE(main->getItem(4)->visible());
    EXPECT_EQ(logs.count("script effect position out of range: 99"), 1);
    std::vector<std::string> each;
    // Entries without an object are left out, so the list holds just the position that has an
    // effect.
    fx->foreachItemEffect([&](engine::SceneObject* o, int32_t p, int32_t id) {
        if (o) each.push_back(std::to_string(p) + ":" + std::to_string(id));
    });
    EXPECT_EQ(each, std::vector<std::string>{"4:2"});
    // Stopping also brings the board item back, without waiting for a frame.
    fx->stopEffectByIpos(4, true);
    EXPECT_TRUE(shownUnder("icon_effect_free").empty());
    EXPECT_TRUE(main->getItem(4)->visible());
}

// Five keys are refused: two icons and the remind from initRes, then the two paths of playEffect.
// Position 0 holds item 1, whose own template was just refused, so the fallback has nothing to
// show either.
TEST_F(SlotEffectMainTest, ScriptPathsOutsideTheAssetKeysLoadNothing) {
    machine(5, 3, kGrid);
    entries({}, {});
    Slot_EffectMain* fx = oldController();
    fx->initRes("../effects/icon_", 2, "/etc/remind");
    EXPECT_FALSE(fx->effectIcons[0]);
    EXPECT_FALSE(fx->effectIcons[1]);
    EXPECT_FALSE(fx->effectRemind);
    // The explicit length of 16 keeps the zero byte and the x in the string. Without it the string
    // would end at the zero and read as the plain key effects/icon_0.
    fx->playEffect(0, std::string("effects/icon_0\0x", 16), 1, true, "effects/../effects/remind", 1);
    EXPECT_TRUE(shownUnder("icon_effect_free").empty());
    EXPECT_TRUE(shownUnder("remind_effect").empty());
    EXPECT_EQ(logs.count("not a logical asset key"), 5);
}

// The throwing callback replaces the recording one, so calls holds just the closing pair. At 0.2 s
// per entry plus 1.0 s for the last one the show ends near 1.4 s, well within the 2 s run.
TEST_F(SlotEffectMainTest, AFailingCallbackIsLoggedAndTheShowGoesOn) {
    Slot_EffectMain* fx = threeEntries();
    fx->onOneComplete = [](int32_t, int32_t) { throw std::runtime_error("boom"); };
    fx->startPlay(0.2f, false);
    runFor(2.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"all", "final 2"}));
    EXPECT_EQ(logs.count("Slot_EffectMain.onOneComplete exception: boom"), 3);
}

// The icons found under the bg node are paired by index with slotBgIconsMat, which keeps their own
// materials so that switching gray off can put them back.
TEST_F(SlotEffectMainTest, GrayingUsesTheGrayMaterialAndRestores) {
    machine(5, 3, kGrid);
    entries({}, {});
    Slot_EffectMain* fx = oldController();
    main->grayMaterial = std::make_shared<engine::Material>("CustomUI/SlotGray", "gray");
    fx->initBgIcon(node("bg"));
    ASSERT_EQ(fx->slotBgIcons.size(), 2u);
    fx->setBgIconGray(true);
    EXPECT_EQ(fx->slotBgIcons[0]->material(), main->grayMaterial);
    fx->setBgIconGray(false);
    EXPECT_EQ(fx->slotBgIcons[0]->material(), fx->slotBgIconsMat[0]);
}

}  // namespace
}  // namespace slottest
