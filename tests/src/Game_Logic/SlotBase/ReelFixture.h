/*
 * Builds reel machines for tests and makes their behaviour readable as text and ids. The
 * constructor prepares the shared templates and sprites; make5x3() configures a machine from them,
 * initialises it and finally attaches the trace. A test then starts a roll, steps frames with
 * runUntil(), and checks the order in events, the symbols from shown() and the resting places with
 * onGrid().
 */
#pragma once
// Reel tests: a 5 x 3 controller built from the roller and icon templates of
// content/slots/reels on a manual 30 fps clock, every callback written to a
// trace, and the icons' resting places read back.
#include <cmath>
#include <string>
#include <vector>

#include "Game_Logic/SlotBase/Slot_Main.h"
#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "SlotFixture.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Bindings.h"

namespace slottest {

// The division is done in double, so a long run of frames gathers little rounding error.
constexpr double kFrame = 1.0 / 30.0;

class ReelTest : public SlotTest {
protected:
    ReelTest() {
        engine::registerUiBindings();
        engine::Shaders::add("CustomUI/SlotGray");
        engine::Shaders::add("Custom/SimpleAlpha");
        // A fixed seed makes the random draws repeat from one run to the next.
        Slot_Roller::setRandomSeed(7);
        auto rollerT = engine::BuiltinResources::main().load<engine::Template>("reels/roller");
        auto iconT = engine::BuiltinResources::main().load<engine::Template>("reels/grid_item");
        // These instances are handed to Slot_Main::init as the patterns for rollers and icons.
        rollerRes = engine::instantiateTemplate(*rollerT);
        gridRes = engine::instantiateTemplate(*iconT);
        // The position in sprites is the symbol id, so id 7 is "s7". The sprites have no texture.
        for (int id = 0; id < 10; ++id)
            sprites.push_back(std::make_shared<engine::Sprite>("s" + std::to_string(id), nullptr,
                                                              engine::AssetRect{0, 0, 120, 100}));
    }
    ~ReelTest() override {
        // Pause state and shaders are global, so they are cleared here to keep one test from
        // affecting the next.
        Utilities::GamePauseHelper::clear();
        engine::Shaders::clear();
    }

    // Sets the board's dimensions alone; results and prize entries are left to the caller.
    Slot_PrizeMain* board(int cols, int rows, int items) {
        auto* p = engine::SceneObject::create("prize")->add<Slot_PrizeMain>();
        p->m_iColCount = cols;
        p->m_iRowCount = rows;
        p->m_iItemCount = items;
        return p;
    }

    // Five reels of three rows, one reel per column.
    Slot_Main* make5x3(bool fullItems = false, std::function<void(Slot_Main*)> before = {}) {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("slot");
        static_cast<engine::RectTransform*>(obj->transform())->setPivot({0, 0});
        Slot_Main* m = obj->add<Slot_Main>();
        m->rollerCol = 5;
        m->rollerRow = 1;
        m->rollerShowGridCount = ints({3, 3, 3, 3, 3});
        m->gridSize = ints({1, 1, 1, 1, 1});
        // Reel c owns positions 3c to 3c + 2, numbered down each column.
        m->rollerPos = SlotIntTable(std::vector<SlotIntArray>{ints({0, 1, 2}), ints({3, 4, 5}), ints({6, 7, 8}),
                                                              ints({9, 10, 11}), ints({12, 13, 14})});
        m->gridInterval = 100;
        // The height of 300 is three rows of gridInterval.
        m->rollerSizeAndInterval = engine::Rect{150, 0, 140, 300};
        m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(5, ints({0, 1, 2, 3, 5, 4})));
        m->rollStartSpd = 600;
        m->rollMoveSpd = 3000;
        m->rollSpdUp = 600;
        m->rollStopSpd = 3000;
        m->rollBounceDistance = 0.3f;
        m->rollBounceSpd = 300;
        m->rollBaseTime = 1.0f;
        m->rollStartInterval = engine::Array<float>({0.1f, 0.1f, 0.1f, 0.1f});
        m->rollStopInterval = engine::Array<float>({0.1f, 0.1f, 0.1f, 0.1f});
        m->fPreRollStopInterval = 0.2f;
        m->rollerDelayAfterStop = 0.3f;
        // The hook sees the defaults above and runs before init, so a test can change the speeds
        // or intervals for the whole setup.
        if (before) before(m);
        m->init(board(5, 3, 10), rollerRes, gridRes);
        for (int id = 0; id < 10; ++id) m->setGridSprite(id, sprites[static_cast<size_t>(id)]);
        m->eachRoller([&](Slot_Roller* r, int c, int row) { m->SetRollerParams(r, c, row); });
        m->initPos();
        // The large item, symbol 7 with size 3, is added before the grid is filled by initGridId.
        if (fullItems) m->addLargeItem(7, sprites[7], 3);
        m->initGridId(SlotIntArray());
        // Attached last, so callbacks raised during setup do not reach events.
        trace(m);
        return m;
    }

    void trace(Slot_Main* m) {
        // Some callbacks may pass no roller; they are written as "none".
        auto col = [](Slot_Roller* r) { return r ? std::to_string(r->colIndex) : std::string("none"); };
        // add and col are locals, so the callbacks below copy them. The copies of add still point
        // at this fixture, which must outlive their use.
        auto add = [this](std::string s) { events.push_back(std::move(s)); };
        m->onSetLastRoller = [=](Slot_Main*) { add("SetLastRoller"); };
        m->onSingleRollStart = [=](Slot_Roller* r) { add("SingleStart " + col(r)); };
        m->onOneRollStart = [=](Slot_Roller* r) { add("OneStart " + col(r)); };
        // The status is read inside the callback, so the trace shows the value at that moment.
        m->onAllRollStart = [=](Slot_Main* s) { add(std::string("AllStart ") + slotMainStatusName(s->slotStatus)); };
        m->onOneRollRealStart = [=](Slot_Roller* r) { add("OneRealStart " + col(r)); };
        m->onAllRollRealStart = [=](Slot_Main*) { add("AllRealStart"); };
        // This callback has no argument, so it reaches the machine through main, looked up when it
        // fires.
        m->onRollBaseTime = [=, this] { add("BaseTime " + std::to_string(main->natureStopState)); };
        m->onPreOneRollStop = [=](Slot_Roller* r) { add("PreOneStop " + col(r)); };
        m->onSingleRollStop = [=](Slot_Roller* r) { add("SingleStop " + col(r)); };
        m->onOneRollStop = [=](Slot_Roller* r) { add("OneStop " + col(r)); };
        m->onAllRollStop = [=](Slot_Roller* r) { add("AllStop " + col(r)); };
        m->onStartOutBound = [=](Slot_Roller* r) { add("OutBound " + col(r)); };
        m->onOneRollReBound = [=](Slot_Roller* r) { add("ReBound " + col(r)); };
        m->onOneRollOver = [=](Slot_Roller* r) { add("Over " + col(r)); };
        m->onAllRollOver = [=](Slot_Main* s) { add(std::string("AllOver ") + slotMainStatusName(s->slotStatus)); };
        main = m;
    }

    // Runs frames until `done` or the bound.
    int runUntil(const std::function<bool()>& done, int maxFrames = 600) {
        int n = 0;
        // The condition is tested before the first step, so a condition that already holds returns
        // 0. The default bound of 600 frames is 20 s.
        while (!done() && n < maxFrames) {
            host.step(kFrame);
            ++n;
        }
        return n;
    }
    bool has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }

    // Symbol ids of the visible rows from the top, and whether every icon rests on the grid.
    static std::vector<int32_t> shown(Slot_Roller* r) {
        // Index 0 is the top row, so the list reads downwards.
        std::vector<int32_t> out;
        for (int i = 0; i < r->m_iShowGridCount; ++i) out.push_back(r->getGridFromTop(i)->getGridId());
        return out;
    }
    static bool onGrid(Slot_Roller* r) {
        for (size_t k = 0; k < r->icons.size(); ++k) {
            // Icon 0 rests one cell below the origin: with an interval of 100 the icons belong at
            // -100, 0, 100 and so on.
            float want = r->gridInterval * (static_cast<float>(k) - 1);
            if (std::fabs(r->icons[k]->posY() - want) > 1e-3f) return false;
        }
        return true;
    }

    // Four ids repeat over three rows, so neighbouring reels differ: 0 1 2, then 3 0 1, then 2 3
    // 0. A result put on the next reel would show.
    static SlotIntArray result15() { return ints({0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2}); }

    engine::SceneObject* rollerRes = nullptr;
    engine::SceneObject* gridRes = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<std::string> events;
    // The machine set up last by trace() or by a derived fixture.
    Slot_Main* main = nullptr;
};

}  // namespace slottest
