// The animal bonus boards of the Vokt and Crimb titles over an older grid.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../SlotBaseOld/ReelOldFixture.h"
#include "Game_Logic/Crimb/Bindings.h"
#include "Game_Logic/Crimb/UI/Crimb_Bonus_UI.h"
#include "Game_Logic/SlotBaseOld/Slot_EffectMain_Old.h"
#include "Game_Logic/Vokt/Bindings.h"
#include "Game_Logic/Vokt/UI/Vokt_Bonus_UI.h"
#include "engine/anim/Bindings.h"
#include "engine/assets/Bindings.h"
#include "engine/core/MathUtil.h"
#include "support/ScriptHost.h"

namespace slotoldtest {
namespace {

using engine::SceneObject;
using engine::Vector3;
using testsupport::LogCapture;

// Gives the tests a 3 x 3 grid, an effect holder and a UI root under which boards and doors are
// placed. ends counts the end-of-effect callbacks of all boards made by board(), so a test with
// several boards shares one counter.
class AnimalBoardTest : public ReelOldTest {
protected:
    AnimalBoardTest() {
        engine::registerAnimBindings();
        registerVoktBindings();
        registerCrimbBindings();
        // Nine icons, numbered 0 to 8, so index 9 is the first one outside the grid.
        makeGrid(3, 3);
        effects = SceneObject::create("fx_holder")->add<Slot_EffectMain_Old>();
        // Differs from 1 so that a cell that did not take over the holder's scale would be
        // noticed.
        effects->effectIconScale = {0.5f, 0.5f, 1};
        root = SceneObject::createWith<engine::RectTransform>("ui");
    }
    // Builds a board of either title under root. The "effects" child has to exist before initPos,
    // which is given its name and makes it the parent of the cells.
    template <class Board>
    Board* board() {
        SceneObject* obj = SceneObject::createWith<engine::RectTransform>("board", root->transform());
        SceneObject::createWith<engine::RectTransform>("effects", obj->transform());
        auto* b = obj->add<Board>();
        b->initPos(grid, grid->slotPrizeMain.get(), effects, "effects");
        b->onEndEffectCallback = [this] { ++ends; };
        return b;
    }
    // "open" (default) goes to "closing" on "close", which runs 0.1 s into "idle".
    void addDoor(const std::string& relay) {
        SceneObject* door = SceneObject::create("door", root->transform());
        auto c = std::make_shared<engine::ControllerData>();
        c->parameters.push_back({"close", 0, engine::ParamType::Trigger, 0});
        engine::LayerDesc layer;
        for (const char* name : {"open", "closing", "idle"}) {
            engine::StateDesc s;
            s.name = name;
            s.shortHash = engine::nameHash(name);
            s.length = 0.1f;
            // The relay behaviour is attached to all three states by class name, so the board is
            // told of "closing" as well as "idle" and has to tell them apart itself.
            s.behaviours.push_back({relay, {}});
            layer.states.push_back(s);
        }
        // Leaves "open" only when the "close" trigger is set, so an untouched door stays where it
        // is.
        engine::TransitionDesc close;
        close.from = 0;
        close.to = 1;
        close.conditions.push_back({"close", engine::ConditionMode::If, 0});
        // Has no condition: an exit time of 1 moves on once "closing" has played its full length.
        engine::TransitionDesc settle;
        settle.from = 1;
        settle.to = 2;
        settle.hasExitTime = true;
        settle.exitTime = 1;
        layer.transitions = {close, settle};
        c->layers.push_back(layer);
        door->add<engine::StateAnimator>()->setController(c);
    }
    // Gives null for a position that has no cell.
    SceneObject* cellObj(AnimalBonusBoard* b, int i) { return b->getDataObj(i); }

    Slot_EffectMain_Old* effects = nullptr;
    SceneObject* root = nullptr;
    int ends = 0;
};

TEST_F(AnimalBoardTest, CellsSitOverTheirIconsOnBothTitles) {
    // Both titles are handled through their common base, so the same checks hold for either class.
    std::vector<AnimalBonusBoard*> boards = {board<Vokt_Bonus_UI>(), board<Crimb_Bonus_UI>()};
    for (AnimalBonusBoard* b : boards) {
        for (int i = 0; i < 9; ++i) b->InitRes(i, "animalboard/cell");
        SceneObject* cell = cellObj(b, 4);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->name(), "BonusEffect_4");
        // A new cell stays hidden until an effect is started on it.
        EXPECT_FALSE(cell->activeSelf());
        EXPECT_EQ(cell->transform()->parent(), b->effectParrent.get());
        EXPECT_EQ(cell->transform()->position(), grid->getItem(4)->transform()->position());
        EXPECT_EQ(cell->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
        // The scale goes on the cell's root alone; if the child had it too, it would show at 0.5 x
        // 0.5 = 0.25.
        EXPECT_EQ(cell->transform()->find("fx")->localScale(), Vector3(1, 1, 1));
        EXPECT_FALSE(b->getDataObj(9));
        // A wild at column 1, row 2 sits on grid position 5 (rows per reel x column + row).
        b->InitIconToWildRes(7, "animalboard/wild");
        b->PlayIconToWIldEffect(7, 1, 2, "turn");
        ASSERT_EQ(b->iconToWildList.size(), 1u);
        SceneObject* wild = b->iconToWildList[0].get();
        EXPECT_EQ(wild->name(), "wild_a");
        EXPECT_TRUE(wild->activeSelf());
        EXPECT_EQ(wild->transform()->position(), grid->getItem(5)->transform()->position());
        LogCapture log;
        // No template was set up for type 8, so the call logs a warning and adds nothing to the
        // list.
        b->PlayIconToWIldEffect(8, 0, 0, "turn");
        EXPECT_EQ(log.count(engine::log::Level::Warning, "PlayIconToWIldEffect can not find type:8"), 1);
        // The list is emptied at once but the object is only marked for destruction, which is why
        // wild can still be read below.
        b->ClearIconToWildEffect();
        EXPECT_TRUE(b->iconToWildList.empty());
        EXPECT_TRUE(wild->destroyPending());
    }
}

TEST_F(AnimalBoardTest, StoppedCellIsNotEndedAgainByItsOldTimer) {
    auto* b = board<Vokt_Bonus_UI>();
    b->InitRes(0, "animalboard/cell");
    // The two times run one after the other: the end is reported after the first second and the
    // cell is hidden after the next.
    b->StartEffect(0, "play", "win", 1, 1);
    EXPECT_TRUE(cellObj(b, 0)->activeSelf());
    EXPECT_TRUE(b->GridDataList[0]->IsPlaying());
    EXPECT_EQ(b->GridDataList[0]->PlayStateName, "win");
    host.step(0.5);
    b->StopEffect(0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(cellObj(b, 0)->activeSelf());
    // Another 3 s go well past the 2 s at which the original run would have finished; a timer left
    // running would raise ends to 2.
    host.stepFrames(60, 0.05);
    EXPECT_EQ(ends, 1);
    b->StopEffect(0);  // idle: nothing to report
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimalBoardTest, RestartedCellRunsItsOwnTimer) {
    auto* b = board<Crimb_Bonus_UI>();
    b->InitRes(0, "animalboard/cell");
    b->StartEffect(0, "play", "a", 1, 1);
    host.step(0.5);
    // Begins at 0.5 s, so this run reports at 1.5 s and hides the cell at 2.5 s. The first run
    // would have reported at 1 s and hidden it at 2 s.
    b->StartEffect(0, "play", "b", 1, 1);  // the first one is stopped: reported once
    EXPECT_EQ(ends, 1);
    host.stepFrames(11, 0.1);  // 1.6 s: the second is past its trigger time
    EXPECT_EQ(ends, 2);
    host.step(0.3);
    host.step(0.15);  // 2.05 s: the first timer would have ended it at 2 s
    EXPECT_TRUE(cellObj(b, 0)->activeSelf());
    // Reaches 2.65 s, past the second run's own end. Hiding the cell does not report again.
    host.stepFrames(6, 0.1);
    EXPECT_FALSE(cellObj(b, 0)->activeSelf());
    EXPECT_EQ(ends, 2);
    LogCapture log;
    // Position 3 was never given a cell, so starting it only warns.
    b->StartEffect(3, "play", "a", 1, 1);
    EXPECT_EQ(log.count(engine::log::Level::Warning, "StartEffect can not find grid:3"), 1);
}

TEST_F(AnimalBoardTest, ForceStopEndsPlayingCellsAndStopsTweens) {
    auto* b = board<Vokt_Bonus_UI>();
    for (int i = 0; i < 3; ++i) b->InitRes(i, "animalboard/cell");
    // Cell 1 is left idle between the two playing ones, so stopping everything must report two
    // ends and not three.
    b->StartEffect(0, "play", "", 1, 1);
    b->StartEffect(2, "play", "", 1, 1);
    SceneObject* piece = SceneObject::create("piece");
    int moved = 0;
    b->TweenUIPosition(piece, 100, 0, 0, 1, [&] { ++moved; });
    host.step(0.25);
    host.step(0.25);
    const float x = piece->transform()->localPosition().x;
    // Half of the one second has passed, so the piece is half way to 100.
    EXPECT_NEAR(x, 50, 1e-3);
    b->ForceStopAllEffect();
    EXPECT_EQ(ends, 2);
    // 4 s would be ample for the tween and both timers. The piece stays at 50 and its callback is
    // not called, because stopping drops the tween instead of finishing it.
    host.stepFrames(40, 0.1);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(piece->transform()->localPosition().x, x);
    // ClearAllEffect ends quietly.
    b->StartEffect(1, "play", "", 5, 1);
    // Hides the playing cell like a forced stop but leaves ends at 2.
    b->ClearAllEffect();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(cellObj(b, 1)->activeSelf());
}

TEST_F(AnimalBoardTest, ReplacedEffectKeepsTheCell) {
    auto* b = board<Vokt_Bonus_UI>();
    b->InitRes(2, "animalboard/cell");
    SceneObject* old = cellObj(b, 2);
    b->ReplaceEffect(2, "animalboard/wild");
    SceneObject* fresh = cellObj(b, 2);
    ASSERT_NE(fresh, old);
    // The old object is only marked for destruction, so the comparison above and this check still
    // read a live object.
    EXPECT_TRUE(old->destroyPending());
    EXPECT_FALSE(fresh->activeSelf());
    EXPECT_EQ(fresh->transform()->position(), grid->getItem(2)->transform()->position());
    b->ReplaceEffect(5, "animalboard/wild");  // no cell: nothing
    EXPECT_FALSE(b->getDataObj(5));
    // Starting an effect on the position shows that its data now drives the new object: 0.1 s to
    // the report and 0.1 s to the hiding fit in three frames.
    b->StartEffect(2, "play", "", 0.1f, 0.1f);
    host.stepFrames(3, 0.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimalBoardTest, FeedQueueFillBarsAndIcons) {
    auto* b = board<Vokt_Bonus_UI>();
    // -1 means the queue is empty. Types come out in the order they went in: 3, 1, 2.
    EXPECT_EQ(b->PopAnimalFeedType(), -1);
    for (int t : {3, 1, 2}) b->PushAnimalFeedType(t);
    EXPECT_EQ(b->PopAnimalFeedType(), 3);
    EXPECT_EQ(b->PopAnimalFeedType(), 1);
    EXPECT_EQ(b->PopAnimalFeedType(), 2);
    EXPECT_EQ(b->PopAnimalFeedType(), -1);

    SceneObject* bars = SceneObject::create("bars");
    SceneObject::createWith<engine::RectTransform>("bar_2", bars->transform())->add<engine::Image>();
    b->InitAnimalFillBarImage(2, bars, "bar_2");
    auto pic = std::make_shared<engine::Sprite>("full", nullptr, engine::AssetRect{});
    b->SetAnimalFillBarImage(2, pic);
    EXPECT_EQ(b->AnimalFillBars[2]->sprite(), pic);
    LogCapture log;
    // No bar was set up for type 4, and -1 is refused as a type, so both calls log the same error.
    b->SetAnimalFillBarImage(4, pic);
    b->InitAnimalFillBarImage(-1, bars, "bar_2");
    EXPECT_EQ(log.count(engine::log::Level::Error, "no fill bar"), 2);

    SceneObject* icons = SceneObject::create("icons");
    SceneObject* cow = SceneObject::create("cow", icons->transform());
    cow->add<engine::StateAnimator>();
    b->InitAnimalIconEffect(1, icons, "cow");
    // An icon that exists but is inactive is passed over silently, whereas an unknown type such as
    // 6 logs an error for playing and for stopping.
    cow->setActive(false);
    b->PlayAnimalIconEffect(1, "eat");  // inactive: nothing, no log
    b->PlayAnimalIconEffect(6, "eat");
    b->ForceStopAnimalIconEffect(6);
    EXPECT_EQ(log.count(engine::log::Level::Error, "Can not find icon:6 while trying to play:eat"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "Can not find icon:6 while trying to stop"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "Can not find icon:1"), 0);
}

TEST_F(AnimalBoardTest, DoorReportsOnlyOnIdle) {
    struct Case { const char* relay; bool vokt; };
    for (const Case c : {Case{"Vokt_Effect_State", true}, Case{"Crimb_Effect_State", false}}) {
        addDoor(c.relay);
        AnimalBonusBoard* b = c.vokt ? static_cast<AnimalBonusBoard*>(board<Vokt_Bonus_UI>())
                                     : static_cast<AnimalBonusBoard*>(board<Crimb_Bonus_UI>());
        b->initDoorAnimator("door");
        ASSERT_TRUE(b->doorObj);
        // Setting up the door hides it; PlayDoorAnimation shows it again.
        EXPECT_FALSE(b->doorObj->sceneObject()->activeSelf());
        int closed = 0;
        b->onDoorCloseAnimationComplete = [&] { ++closed; };
        b->PlayDoorAnimation("close");
        EXPECT_TRUE(b->doorObj->sceneObject()->activeSelf());
        host.step(0.05);  // "closing" entered: ignored
        EXPECT_EQ(closed, 0);
        // 0.3 s is more than the 0.1 s of "closing", so "idle" is entered, which calls back once
        // and hides the door.
        host.stepFrames(6, 0.05);
        EXPECT_EQ(closed, 1) << c.relay;
        EXPECT_FALSE(b->doorObj->sceneObject()->activeSelf());
        // Both doors have the same name under one root. The first must be gone at once, or the
        // next round's lookup by name could find it.
        engine::destroyNow(b->doorObj->sceneObject());
    }
}

TEST_F(AnimalBoardTest, TweenOfNoDurationMovesAtOnce) {
    auto* b = board<Vokt_Bonus_UI>();
    SceneObject* piece = SceneObject::create("piece");
    int done = 0;
    // With a duration of 0 the move and the callback both happen inside the call, before any
    // frame.
    b->TweenUIPosition(piece, 4, 5, 6, 0, [&] { ++done; });
    EXPECT_EQ(piece->transform()->localPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(done, 1);
    b->TweenUIPosition(piece, 0, 0, 0, 0.2f, [&] { ++done; });
    host.stepFrames(5, 0.05);
    EXPECT_EQ(piece->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(done, 2);
}

TEST_F(AnimalBoardTest, ScriptsReadAndReplaceTheWildTemplatesByType) {
    auto* b = board<Vokt_Bonus_UI>();
    b->InitIconToWildRes(7, "animalboard/wild");
    b->InitIconToWildRes(2, "animalboard/cell");
    // A copy taken before the script runs, to compare with what is left in the map afterwards.
    const SlotTemplate wild = b->iconToWildRes[7];
    ASSERT_TRUE(wild);
    engine::registerAssetBindings();
    testsupport::ScriptHost lua;
    lua.set("board", engine::Value(b));
    // Lua reads template 7 before the assignment replaces the whole map, so it survives under type
    // 4 while types 7 and 2 are gone; a merge would leave three entries.
    ASSERT_TRUE(lua.run(R"(
        local n = 0
        for _ in pairs(board.iconToWildRes) do n = n + 1 end
        count = n
        board.iconToWildRes = { [4] = board.iconToWildRes[7] }
    )"));
    EXPECT_EQ(lua.global("count").asInt(), 2);
    ASSERT_EQ(b->iconToWildRes.size(), 1u);
    EXPECT_EQ(b->iconToWildRes[4].get(), wild.get());
    lua.lua->close();
}

TEST_F(AnimalBoardTest, ReducedBoardKeepsItsScale) {
    SceneObject* obj = SceneObject::createWith<engine::RectTransform>("small", root->transform());
    SceneObject::createWith<engine::RectTransform>("fx", obj->transform());
    auto* b = obj->add<Vokt_Bonus_UINew>();
    // This board is given its scale directly instead of taking it from an effect holder, so the
    // fixture's 0.5 plays no part.
    b->initPos(grid, grid->slotPrizeMain.get(), {2, 3, 1}, "fx");
    EXPECT_EQ(b->effectIconScale, Vector3(2, 3, 1));
    EXPECT_TRUE(b->effectParrent);
    // A board that has only been placed starts with an empty feed queue and no cells.
    EXPECT_EQ(b->PopAnimalFeedType(), -1);
    EXPECT_TRUE(b->GridDataList.empty());
}

}  // namespace
}  // namespace slotoldtest
