/*
 * Puts hand-written prizes on a board and lets a test read back what the presentation shows for
 * them. boardWith() comes first, because entries() writes into the evaluator it creates and
 * presentation() hands board and evaluator to the new view. The readers of nodes, children and
 * lines search below viewRoot and so need presentation(), while greyed() and hidden() ask the
 * board's icons. Effect players report through a watcher, which fills played in the order of the
 * calls.
 */
#pragma once
// Special-board presentation tests: the board of SpBoardOldFixture showing its
// first picture, an evaluator with prize entries written by hand, the
// presentation over content/slotsold/effects, and every effect player's play
// and reset recorded.
#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeResult_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_SpEffectMain_Old.h"
#include "SpBoardOldFixture.h"
#include "engine/anim/Bindings.h"

namespace slotoldtest {

class SpEffectOldTest : public SpBoardOldTest {
protected:
    SpEffectOldTest() {
        engine::registerAnimBindings();
        // The watcher holds this fixture's address, so the destructor must remove it before a
        // later test plays an effect.
        sloteffect::setPlayerWatcher([this](std::string_view what, engine::SceneObject* o) {
            played.push_back(std::string(what) + " " + (o ? o->name() : "none"));
        });
    }
    ~SpEffectOldTest() override { sloteffect::setPlayerWatcher({}); }

    // The board on `ids` and an evaluator of its six cells.
    void boardWith(const std::vector<int32_t>& ids) {
        makeBoard(ids);
        prize = engine::SceneObject::create("prize")->add<Slot_PrizeMain_Old>();
        prize->m_iColCount = 3;
        prize->m_iRowCount = 2;
        prize->m_iItemCount = 10;
        prize->m_iGridCount = 6;
        prize->m_pSlotPrizeResult = std::make_shared<Slot_PrizeResult_Old>();
        // Sized for the six cells here, since entries() writes to it by position.
        prize->m_pSlotPrizeResult->iPosFlags = SlotIntArray(6);
    }

    // Entries: the cells of each and their line indexes; the union flags follow.
    void entries(const std::vector<std::vector<int32_t>>& cells, const std::vector<int32_t>& lines) {
        std::vector<SlotIntArray> out;
        // A reference, so the marks land in the evaluator's result. They are not cleared first: a
        // second call adds to the union of the earlier one.
        SlotIntArray& won = prize->m_pSlotPrizeResult->iPosFlags;
        for (const auto& list : cells) {
            SlotIntArray flags(6);
            // One assignment marks the cell in its entry and in the union. Cells {0, 2} and {2, 5}
            // give rows 1,0,1,0,0,0 and 0,0,1,0,0,1, and the union 1,0,1,0,0,1.
            for (int32_t p : list) flags[static_cast<size_t>(p)] = won[static_cast<size_t>(p)] = 1;
            out.push_back(flags);
        }
        prize->iPrizeLines = SlotIntTable(out);
        // Runs parallel to the entries: line k belongs to row k, so pass as many lines as cell
        // lists.
        prize->iLineIndexs = SlotIntArray(lines);
    }

    // FX lets a test present with a class of its own; it must derive from Slot_SpEffectMain_Old,
    // as fx keeps it under that type.
    template <class FX = Slot_SpEffectMain_Old>
    FX* presentation() {
        auto t = engine::BuiltinResources::main().load<engine::Template>("effects/effect_root");
        viewRoot = engine::instantiateTemplate(*t);
        auto* e = viewRoot->add<FX>();
        e->initPos(board, prize);
        e->linePrefix = "line_";
        e->initLine(node("lines"));
        e->initRes("effects/icon_", 10, "effects/remind");
        e->effectMarks = SlotIntArray(10);
        e->showRealLine(-1);
        fx = e;
        return e;
    }
    // Null when the path leads nowhere.
    engine::SceneObject* node(const std::string& path) const {
        engine::Transform* t = viewRoot->transform()->find(path);
        return t ? t->sceneObject() : nullptr;
    }
    // Active live children of a node, "name@x,y" (anchored position), sorted.
    std::vector<std::string> shownUnder(const std::string& path) const {
        std::vector<std::string> out;
        engine::SceneObject* n = node(path);
        if (!n) return out;
        for (engine::Transform* c : n->transform()->children()) {
            engine::SceneObject* o = c->sceneObject();
            // A destroyed object can stay among the children until its removal is carried out, so
            // it is skipped explicitly.
            if (!o->activeSelf() || o->destroyPending()) continue;
            engine::Vector3 p = o->transform()->localPosition();
            // UI nodes report their anchored position; the local one serves nodes without a rect.
            if (auto* rt = sloteffect::rectOf(o)) p = rt->anchoredPosition3D();
            out.push_back(o->name() + "@" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
                          std::to_string(static_cast<int>(std::lround(p.y))));
        }
        // Makes the result independent of the order in which effects were added.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Counts inactive children too, unlike shownUnder(), and requires the path to exist.
    int liveChildren(const std::string& path) const {
        int n = 0;
        for (engine::Transform* c : node(path)->transform()->children())
            if (!c->sceneObject()->destroyPending()) ++n;
        return n;
    }
    std::vector<int> activeLines() const {
        std::vector<int> out;
        // Nodes are numbered from 1 but the result from 0: an active line_2 is returned as 1.
        for (int k = 1; k <= 3; ++k)
            if (node("lines/line_" + std::to_string(k))->activeSelf()) out.push_back(k - 1);
        return out;
    }
    // Positions come out in ascending order, and cells without an icon are left out.
    V cellsWhere(const std::function<bool(const Slot_SpIcon_Old*)>& f) const {
        V out;
        for (int32_t p = 0; p < 6; ++p)
            if (const Slot_SpIcon_Old* i = board->getItem(p); i && f(i)) out.push_back(p);
        return out;
    }
    V greyed() const { return cellsWhere([](const Slot_SpIcon_Old* i) { return i->gray(); }); }
    V hidden() const { return cellsWhere([](const Slot_SpIcon_Old* i) { return !i->visible(); }); }

    Slot_PrizeMain_Old* prize = nullptr;
    Slot_SpEffectMain_Old* fx = nullptr;
    engine::SceneObject* viewRoot = nullptr;
    std::vector<std::string> played;
};

}  // namespace slotoldtest
