/*
 * Builds a reel grid with round numbers and drives it frame by frame, so that stop positions and
 * event times can be compared exactly. The constructor prepares the shared templates and sprites,
 * makeGrid() configures and initialises a grid from them, and trace() then hooks its callbacks and
 * makes it the current grid. Tests advance it with frames() or runUntil() and check the events
 * list, the shown ids and the icon positions. Later helpers such as idle() work on the current
 * grid, so makeGrid() has to come first.
 */
#pragma once
// Older reel grid tests: three reels of three rows (pitch 100) built from the
// templates of content/slotsold/reels on a manual clock of 1/16 s frames,
// every callback but the per-row rolling written to a trace with its reel and
// the game time.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "SlotOldFixture.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Time.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"

namespace slotoldtest {

// A power of two, so adding up frames gives exact times and intervals such as 0.125 s end exactly
// on a frame.
constexpr double kFrame = 1.0 / 16.0;

// Four decimals hold any multiple of 1/16 s in full, for example 0.0625, so times can be compared
// as text.
inline std::string at(double t) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", t);
    return b;
}

class ReelOldTest : public SlotOldTest {
protected:
    ReelOldTest() {
        engine::registerUiBindings();
        engine::registerTweenBindings();
        // The seed and the fast stop flag belong to the class and outlive a grid, so each test
        // sets them again.
        Slot_Main_Old::setRandomSeed(5);
        Slot_Main_Old::FAST_STOP_FLAG = 1;
        rollerRes = engine::instantiateTemplate(*engine::BuiltinResources::main().load<engine::Template>("reels/roller"));
        gridRes = engine::instantiateTemplate(*engine::BuiltinResources::main().load<engine::Template>("reels/grid_item"));
        for (int id = 0; id < 10; ++id)
            sprites.push_back(std::make_shared<engine::Sprite>("s" + std::to_string(id), nullptr,
                                                              engine::AssetRect{0, 0, 120, 100}));
    }

    Slot_PrizeMain_Old* board(int cols, int rows, int items) {
        auto* p = engine::SceneObject::create("prize")->add<Slot_PrizeMain_Old>();
        p->m_iColCount = cols;
        p->m_iRowCount = rows;
        p->m_iItemCount = items;
        return p;
    }

    // Speed 1600 (one row a frame), overshoot 50 eased back in two frames.
    Slot_Main_Old* makeGrid(int cols = 3, int rows = 3, const std::function<void(Slot_Main_Old*)>& before = {}) {
        // With a pitch of 100, speed 1600 covers 100 units in each 1/16 s frame. The bounce of 0.5
        // pitch is 50 units, and at speed 400 that takes 0.125 s, two frames.
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("slot");
        static_cast<engine::RectTransform*>(obj->transform())->setPivot({0, 0});
        auto* m = obj->add<Slot_Main_Old>();
        m->gridInterval = 100;
        m->rollerSizeAndInterval = engine::Rect{150, 0, 140, 100.0f * static_cast<float>(rows)};
        m->rollStartInterval = 0.125f;
        // One stop interval per column, so the array has to follow cols.
        m->rollStopInterval = engine::Array<float>(std::vector<float>(static_cast<size_t>(cols), 0.125f));
        m->rollerDelayAfterStop = 0.125f;
        m->rollBaseTime = 0.25f;
        m->rollStartSpd = 1600;
        m->rollMoveSpd = 1600;
        m->rollStopSpd = 1600;
        m->rollBounceDistance = 0.5f;
        m->rollBounceSpd = 400;
        // Ids 4, 7, 8 and 9 are not in the rolling pools although they have sprites below.
        m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(static_cast<size_t>(cols), SlotIntArray{0, 1, 2, 3, 5, 6}));
        // Runs after the defaults and before init(), so a test can override any setting above.
        // Callbacks that trace() assigns would be replaced again at the end.
        if (before) before(m);
        m->init(board(cols, rows, 10), rollerRes, gridRes);
        for (int id = 0; id < 10; ++id) m->setGridSprite(id, sprites[static_cast<size_t>(id)]);
        m->initPos();
        m->initGridId(SlotIntArray());
        // Hooked last, so nothing that happens during the setup reaches the events list.
        trace(m);
        return m;
    }

    void trace(Slot_Main_Old* m) {
        auto reel = [](Slot_Roller_Old* r) { return r ? std::to_string(r->rollIndex) : std::string("-"); };
        auto add = [this](const std::string& what, const std::string& who) {
            events.push_back(what + " " + who + " " + at(engine::Time::time()));
        };
        // The callbacks capture the fixture pointer and write into its events, so the grid must
        // not be run after the fixture is gone.
        m->onOneRollStart = [=](Slot_Roller_Old* r) { add("Start", reel(r)); };
        m->onAllRollStart = [=](Slot_Main_Old* g) { add("AllStart", Slot_MainStatus_Old::name(g->slotStatus)); };
        m->onOneRollRealStart = [=](Slot_Roller_Old* r) { add("RealStart", reel(r)); };
        m->onAllRollRealStart = [=](Slot_Main_Old*) { add("AllRealStart", "-"); };
        m->onRollBaseTime = [=] { add("BaseTime", "-"); };
        m->onOneRollStop = [=](Slot_Roller_Old* r) { add("Stop", reel(r)); };
        m->onOneRollReBound = [=](Slot_Roller_Old* r) { add("ReBound", reel(r)); };
        m->onOneRollOver = [=](Slot_Roller_Old* r) {
            add("Over", reel(r));
            // The callback has to return a float; 0 is used throughout these traces.
            return 0.0f;
        };
        // Only counted, since an entry for every row that rolls by would swamp the trace.
        m->onOneRollRolling = [this](Slot_Roller_Old*) { return ++rolled; };
        m->onAllRollOver = [=](Slot_Main_Old* g) { add("AllOver", Slot_MainStatus_Old::name(g->slotStatus)); };
        grid = m;
    }

    // Returns the number of frames stepped. Reaching maxFrames is not reported as an error, so a
    // caller that depends on the condition has to check it afterwards.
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
    bool idle() const { return grid->slotStatus == Slot_MainStatus_Old::Idle; }

    // Ids shown from the top visible row down.
    static std::vector<int32_t> shown(Slot_Roller_Old* r, int rows = 3) {
        std::vector<int32_t> out;
        for (int i = 0; i < rows; ++i) out.push_back(r->getGridFromTop(i)->getGridId());
        return out;
    }
    // Every icon stacked one pitch apart from the bottom one at -100.
    static bool settled(Slot_Roller_Old* r) {
        // Icon 0 from the bottom belongs at -100, below the visible rows, icon 1 at 0 and icon 2
        // at 100; 0.01 is allowed for float error.
        for (int o = 0; o < r->m_iGridCount; ++o)
            if (std::fabs(r->getGridFromBottom(o)->posY() - 100.0f * static_cast<float>(o - 1)) > 1e-2f) return false;
        return true;
    }

    engine::SceneObject* rollerRes = nullptr;
    engine::SceneObject* gridRes = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<std::string> events;
    int rolled = 0;
    Slot_Main_Old* grid = nullptr;
};

}  // namespace slotoldtest
