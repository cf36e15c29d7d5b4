/*
 * Puts a stopped grid into a known win state and reads back what the presentation shows.
 * stoppedGrid() has to run first, because it sets the prize pointer that entries() and table()
 * fill and that presentation() hands on together with the grid. Wins are written straight into the
 * evaluator, so a test decides by itself which cells and lines win. The reading helpers look at
 * the view tree, the grid icons or the played list and return values in a fixed order, so that
 * tests can compare them whole.
 */
#pragma once
// Older win-presentation tests: a grid of C reels of R rows stopped on a
// result (manual clock), its evaluator with prize entries written by hand, the
// presentation over content/slotsold/effects, every effect player's play and
// reset recorded, and the shown picture read back from the object tree.
#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "Game_Logic/SlotBaseOld/Slot_EffectMain_Old.h"
#include "ReelOldFixture.h"
#include "engine/anim/Bindings.h"

namespace slotoldtest {

class EffectOldTest : public ReelOldTest {
protected:
    EffectOldTest() {
        engine::registerAnimBindings();
        // The watcher is shared by all players and captures this fixture, so the destructor has to
        // replace it with an empty one before the next test.
        sloteffect::setPlayerWatcher([this](std::string_view what, engine::SceneObject* o) {
            played.push_back(std::string(what) + " " + (o ? o->name() : "none"));
        });
    }
    ~EffectOldTest() override { sloteffect::setPlayerWatcher({}); }

    // A grid stopped on `ids` (column by column, row 0 at the top) and its evaluator.
    Slot_Main_Old* stoppedGrid(int cols, int rows, const std::vector<int32_t>& ids,
                               const std::function<void(Slot_Main_Old*)>& before = {}) {
        makeGrid(cols, rows, before);
        grid->start();
        // Four frames are 0.25 s, the rollBaseTime that makeGrid() sets, so the stop is requested
        // after the base rolling time.
        frames(4);
        grid->stop(SlotIntArray(ids), true);
        // The flags below are written only once the grid is idle; runUntil() gives up after 400
        // frames without reporting a failure.
        runUntil([&] { return idle(); });
        // Not owned here: the grid keeps the evaluator, and a further stoppedGrid() call points
        // prize at the new grid's one.
        prize = grid->slotPrizeMain.get();
        prize->m_iGridCount = cols * rows;
        prize->iResult = SlotIntArray(ids);
        grid->iResult = SlotIntArray(ids);
        // A new result object for each call, so win flags set for an earlier grid do not carry
        // over.
        prize->m_pSlotPrizeResult = std::make_shared<Slot_PrizeResult_Old>();
        const size_t n = static_cast<size_t>(cols * rows);
        prize->m_pSlotPrizeResult->iPosFlags = SlotIntArray(n);
        prize->m_pSlotPrizeResult->iScatterPosFlags = SlotIntArray(n);
        prize->iWildMultiples = SlotIntArray(n);
        prize->m_iGridDisables = SlotIntArray(n);
        return grid;
    }

    // Entries: the cells of each (positions) and their line indexes; the union flags follow.
    void entries(const std::vector<std::vector<int32_t>>& cells, const std::vector<int32_t>& lines) {
        // table() also marks the won cells in iPosFlags. Those marks add up, so a second call on
        // the same grid keeps the cells of the first.
        prize->iPrizeLines = table(cells);
        prize->iLineIndexs = SlotIntArray(lines);
    }
    SlotIntTable table(const std::vector<std::vector<int32_t>>& cells) {
        std::vector<SlotIntArray> out;
        const size_t n = static_cast<size_t>(prize->m_iGridCount);
        SlotIntArray& won = prize->m_pSlotPrizeResult->iPosFlags;
        for (const auto& list : cells) {
            // One flag per grid cell, not a list of positions: {0, 3, 6} on a 3 by 3 grid becomes
            // 1,0,0,1,0,0,1,0,0.
            SlotIntArray flags(n);
            for (int32_t p : list) {
                flags[static_cast<size_t>(p)] = 1;
                won[static_cast<size_t>(p)] = 1;
            }
            out.push_back(flags);
        }
        return SlotIntTable(out);
    }

    // Needs stoppedGrid() first. viewRoot is set before node() is used, since node() searches
    // below it.
    Slot_EffectMain_Old* presentation() {
        auto t = engine::BuiltinResources::main().load<engine::Template>("effects/effect_root");
        viewRoot = engine::instantiateTemplate(*t);
        fx = viewRoot->add<Slot_EffectMain_Old>();
        fx->initPos(grid, prize);
        fx->linePrefix = "line_";
        fx->initLine(node("lines"));
        fx->initRes("effects/icon_", 10, "effects/remind");
        fx->showRealLine(-1);
        return fx;
    }
    engine::SceneObject* node(const std::string& path) const {
        engine::Transform* t = viewRoot->transform()->find(path);
        return t ? t->sceneObject() : nullptr;
    }

    // Active children of a node, "name@x,y" (anchored position), sorted.
    std::vector<std::string> shownUnder(const std::string& path) const {
        std::vector<std::string> out;
        engine::SceneObject* n = node(path);
        if (!n) return out;
        for (engine::Transform* c : n->transform()->children()) {
            engine::SceneObject* o = c->sceneObject();
            // Objects waiting to be destroyed are still listed as children, so they are skipped
            // here and in liveChildren().
            if (!o->activeSelf() || o->destroyPending()) continue;
            engine::Vector3 p = o->transform()->localPosition();
            // UI nodes report their anchored position, others their local one; both are rounded to
            // whole units so float noise cannot change the text.
            if (auto* rt = sloteffect::rectOf(o)) p = rt->anchoredPosition3D();
            out.push_back(o->name() + "@" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
                          std::to_string(static_cast<int>(std::lround(p.y))));
        }
        // Sorted as text, so the order in which effects were created or reused does not matter to
        // a test.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Counts inactive children too, which shows whether effects were kept or destroyed. The path
    // must exist, while shownUnder() returns an empty list for a missing one.
    int liveChildren(const std::string& path) const {
        int n = 0;
        for (engine::Transform* c : node(path)->transform()->children())
            if (!c->sceneObject()->destroyPending()) ++n;
        return n;
    }
    std::vector<int> activeLines() const {
        std::vector<int> out;
        // Line nodes are numbered from 1 and line indexes from 0, so an active line_3 is returned
        // as 2. Three lines are looked at.
        for (int k = 1; k <= 3; ++k)
            if (node("lines/line_" + std::to_string(k))->activeSelf()) out.push_back(k - 1);
        return out;
    }
    // Positions whose grid icon is grey / hidden.
    V greyed() const { return cellsWhere([](const Slot_Icon_Old* i) { return i->gray(); }); }
    V hidden() const { return cellsWhere([](const Slot_Icon_Old* i) { return !i->visible(); }); }
    V cellsWhere(const std::function<bool(const Slot_Icon_Old*)>& f) const {
        V out;
        // Walks the positions upwards, so the result is ascending; cells without an icon are left
        // out.
        for (int32_t p = 0; p < prize->m_iGridCount; ++p)
            if (const Slot_Icon_Old* i = grid->getItem(p); i && f(i)) out.push_back(p);
        return out;
    }
    int count(const std::string& what) const { return static_cast<int>(std::count(played.begin(), played.end(), what)); }
    // Rounds to the nearest whole frame: 0.5 s is 8 frames of 1/16 s.
    void runFor(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }

    Slot_PrizeMain_Old* prize = nullptr;
    Slot_EffectMain_Old* fx = nullptr;
    engine::SceneObject* viewRoot = nullptr;
    std::vector<std::string> played;
};

}  // namespace slotoldtest
