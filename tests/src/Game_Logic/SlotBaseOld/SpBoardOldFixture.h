/*
 * Gives a test a ready board, a clock it moves by hand and a readable record of what the board
 * did. The constructor prepares templates and sprites, and makeBoard() builds an initialised board
 * from them, hooking the callbacks last so that set-up leaves nothing in events. Game time
 * advances through host.step(), which frames(), until() and runUntil() call; callbacks that fire
 * meanwhile append lines, and only() picks out one kind. makeBoard() must come before idle() or
 * any use of board, and a second call points board at the newer one while the old events stay.
 */
#pragma once
// Special board tests: a board of three columns of two rows (cells 140 x 100,
// gap 10) built from content/slotsold/spboard on a manual clock of 1/16 s
// frames; speed 1600 moves one cell a frame, the overshoot of 50 eases back in
// two frames. Every board callback is written to a trace with its cell and the
// game time.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_SpMain_Old.h"
#include "SlotOldFixture.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Time.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"

namespace slotoldtest {

class SpBoardOldTest : public SlotOldTest {
protected:
    // A sixteenth is exact in binary, so times add up without rounding error and can be compared
    // as text.
    static constexpr double kFrame = 1.0 / 16.0;

    SpBoardOldTest() {
        engine::registerUiBindings();
        engine::registerTweenBindings();
        // A fixed seed makes the drawn ids repeat from run to run.
        Slot_Main_Old::setRandomSeed(7);
        cellRes = engine::instantiateTemplate(*engine::BuiltinResources::main().load<engine::Template>("spboard/cell"));
        iconRes = engine::instantiateTemplate(*engine::BuiltinResources::main().load<engine::Template>("reels/grid_item"));
        for (int id = 0; id < 10; ++id) {
            // Normal and special sprites differ in size, so a size check can tell them apart too.
            sprites.push_back(std::make_shared<engine::Sprite>("s" + std::to_string(id), nullptr,
                                                              engine::AssetRect{0, 0, 120, 90}));
            spSprites.push_back(std::make_shared<engine::Sprite>("sp" + std::to_string(id), nullptr,
                                                                engine::AssetRect{0, 0, 130, 95}));
        }
    }

    static std::string at(double t) {
        char b[32];
        std::snprintf(b, sizeof b, "%.4f", t);
        return b;
    }
    static std::string cell(Slot_SpRoller_Old* r) { return r ? std::to_string(r->iPos) : std::string("-"); }

    // Order matters: the defaults come first, then before() may override them, and only then do
    // the sprites and init() follow. The picture in first needs one id for each of the six
    // positions and is set before initGridResult() puts it on the cells. The board member is not
    // yet set while before() runs, so use its argument there.
    Slot_SpMain_Old* makeBoard(const std::vector<int32_t>& first = {1, 2, 3, 4, 5, 0},
                               const std::function<void(Slot_SpMain_Old*)>& before = {}) {
        auto* obj = engine::instantiateTemplate(*engine::BuiltinResources::main().load<engine::Template>("spboard/board"));
        auto* b = obj->add<Slot_SpMain_Old>();
        b->iCol = 3;
        b->iRow = 2;
        b->iGridWidth = 140;
        b->iGridHeight = 100;
        b->iGridHGap = 10;
        b->rollStartInterval = 0.125f;
        // Pauses between the columns' pre-stops: 0.25 after the first and 0.125 after the second.
        b->rollStopInterval = engine::Array<float>(std::vector<float>{0.25f, 0.125f, 0.0f});
        b->preRollStopInterval = 0.5f;
        b->rollerDelayAfterStop = 0.125f;
        b->rollBaseTime = 1.0f;
        // Start and full speed are equal, so there is no speed-up unless a test lowers
        // rollStartSpd.
        b->rollStartSpd = b->rollMoveSpd = b->rollStopSpd = 1600;
        // Measured in cells: 0.5 of a height of 100 is 50 units.
        b->rollBounceDistance = 0.5f;
        b->rollBounceSpd = 400;
        // Random ids stay within 0 to 5, so 6 to 9 appear only where a test asks for them.
        b->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(3, SlotIntArray{0, 1, 2, 3, 4, 5}));
        // Ten zeros: no item locks its cell until a test sets its entry to 1.
        b->iItemValids = SlotIntArray(10);
        b->iRandSpSpriteRates = SlotIntArray(10);
        if (before) before(b);
        for (int id = 0; id < 10; ++id) {
            b->setGridSprite(id, sprites[static_cast<size_t>(id)]);
            b->setGridSpSprite(id, spSprites[static_cast<size_t>(id)]);
        }
        b->init(cellRes, iconRes);
        b->initPos();
        b->iCurrentResults = SlotIntArray(first);
        b->initGridResult();
        trace(b);
        return b;
    }

    void add(const std::string& what, const std::string& who) {
        events.push_back(what + " " + who + " " + at(engine::Time::time()));
    }

    // A test may replace single callbacks after makeBoard(), but then loses their lines in events.
    void trace(Slot_SpMain_Old* b) {
        b->onGridStart = [this](Slot_SpRoller_Old* r) { add("GridStart", cell(r)); };
        b->onRollStart = [this](Slot_SpRoller_Old* r) { add("RollStart", cell(r)); };
        b->onAllStart = [this](Slot_SpRoller_Old* r) {
            // Reads the status through board, because the cell is null when none is free to roll.
            add("AllStart", cell(r) + " " + Slot_SpMainStatus_Old::name(board->slotStatus));
        };
        b->onGridStop = [this](Slot_SpRoller_Old* r) { add("GridStop", cell(r)); };
        b->onPreRollStop = [this](Slot_SpRoller_Old* r) { add("PreStop", cell(r)); };
        b->onRollStop = [this](Slot_SpRoller_Old* r) { add("RollStop", cell(r)); };
        b->onAllStop = [this](Slot_SpRoller_Old* r) { add("AllStop", cell(r)); };
        b->onRollBaseTime = [this] { add("BaseTime", "-"); };
        b->onRollOver = [this](Slot_SpRoller_Old* r) { add("RollOver", cell(r)); };
        b->onAllRollOver = [this](Slot_SpMain_Old* m) {
            add("AllRollOver", Slot_SpMainStatus_Old::name(m->slotStatus));
        };
        board = b;
    }

    // Tests the condition before each step, so one that already holds costs no frame. At the limit
    // it returns without failing; callers must check the outcome.
    int runUntil(const std::function<bool()>& done, int maxFrames = 400) {
        int n = 0;
        while (!done() && n < maxFrames) {
            host.step(kFrame);
            ++n;
        }
        return n;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host.step(kFrame);
    }
    // Frames until the game time reaches t (within a tenth of a frame).
    void until(double t) {
        while (engine::Time::time() + kFrame / 10 < t) host.step(kFrame);
    }
    bool idle() const { return board->slotStatus == Slot_SpMainStatus_Old::Idle; }
    // rfind at 0 matches only at the start, so "RollOver" does not pick up "AllRollOver"; the
    // added space shuts out longer names.
    std::vector<std::string> only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind(prefix + " ", 0) == 0) out.push_back(e);
        return out;
    }

    engine::SceneObject* cellRes = nullptr;
    engine::SceneObject* iconRes = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> sprites, spSprites;
    std::vector<std::string> events;
    Slot_SpMain_Old* board = nullptr;
};

}  // namespace slotoldtest
