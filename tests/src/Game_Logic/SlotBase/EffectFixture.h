/*
 * Sets up win-effect scenes and turns what they show into plain strings and numbers that a test
 * can compare. machine() comes first, since it fills main and prize; entries() then writes wins
 * into that prize, and oldController() or newController() creates the view and connects it to
 * both. runFor() moves the clock, after which played tells which effect players were driven and
 * picture() tells what is visible. The node lookups work on viewRoot, so they need a controller or
 * view() first.
 */
#pragma once
// Win-effect tests: a machine of C reels of R rows (reel tests' templates) on
// the manual clock, its evaluator with prize entries written by hand, the
// effect view of content/slots/effects, every effect player's play, reset and
// stop recorded, and the shown picture read back from the object tree.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "Game_Logic/SlotBase/Slot_EffectMain.h"
#include "Game_Logic/SlotBase/Slot_EffectMainNew.h"
#include "ReelFixture.h"
#include "engine/anim/Bindings.h"
#include "engine/core/Time.h"

namespace slottest {

class EffectTest : public ReelTest {
protected:
    EffectTest() {
        engine::registerAnimBindings();
        // Each record is the action, a space and the object's name, or "none" for a null object;
        // count() matches this whole string.
        sloteffect::setPlayerWatcher([this](std::string_view what, engine::SceneObject* o) {
            played.push_back(std::string(what) + " " + (o ? o->name() : "none"));
        });
    }
    // The watcher is a global hook that captures this fixture, so it has to be cleared before
    // played is destroyed.
    ~EffectTest() override { sloteffect::setPlayerWatcher({}); }

    // A machine of cols x rows showing `ids` (flat, column by column), with its evaluator.
    Slot_Main* machine(int cols, int rows, const std::vector<int32_t>& ids) {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("slot");
        static_cast<engine::RectTransform*>(obj->transform())->setPivot({0, 0});
        Slot_Main* m = obj->add<Slot_Main>();
        m->rollerCol = cols;
        m->rollerRow = 1;
        std::vector<int32_t> counts(static_cast<size_t>(cols), rows), sizes(static_cast<size_t>(cols), 1);
        m->rollerShowGridCount = SlotIntArray(counts);
        m->gridSize = SlotIntArray(sizes);
        std::vector<SlotIntArray> pos;
        for (int c = 0; c < cols; ++c) {
            std::vector<int32_t> p;
            // Positions run down one column before the next: with three rows, column 2 holds 6, 7
            // and 8.
            for (int r = 0; r < rows; ++r) p.push_back(c * rows + r);
            pos.emplace_back(p);
        }
        m->rollerPos = SlotIntTable(pos);
        m->gridInterval = 100;
        // The height is the row count times the gridInterval of 100.
        m->rollerSizeAndInterval = engine::Rect{150, 0, 140, static_cast<float>(100 * rows)};
        m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(static_cast<size_t>(cols), ints({0, 1, 2, 3})));
        prize = board(cols, rows, 10);
        prize->m_iGridCount = cols * rows;
        prize->m_iRuleCount = 8;
        prize->m_pSlotPrizeResult = std::make_shared<Slot_PrizeResult>();
        // Sized here because entries() later writes into iPosFlags by position.
        prize->m_pSlotPrizeResult->reset(cols, cols * rows);
        m->init(prize, rollerRes, gridRes);
        for (int id = 0; id < 10; ++id) m->setGridSprite(id, sprites[static_cast<size_t>(id)]);
        m->eachRoller([&](Slot_Roller* r, int c, int row) {
            m->SetRollerParams(r, c, row);
            r->iControlVisible = 1;
        });
        m->initPos();
        m->initGridId(SlotIntArray(ids));
        // The evaluator gets the same ids as the reels, so both describe one board.
        prize->iResult = SlotIntArray(ids);
        // trace() is not called for this machine, so its reel callbacks add nothing to events.
        main = m;
        return m;
    }

    // Entries: flag rows (positions listed) and their line indexes.
    void entries(const std::vector<std::vector<int32_t>>& cells, const std::vector<int32_t>& lines) {
        std::vector<SlotIntArray> rows;
        // One flag per grid cell, so a listed position must be below cols * rows.
        const size_t n = static_cast<size_t>(prize->m_iGridCount);
        // Collects the positions of all entries: lists {0, 3} and {3, 4} give two separate flag
        // rows, while 0, 3 and 4 are marked here. Marks from an earlier call stay.
        SlotIntArray& won = prize->m_pSlotPrizeResult->iPosFlags;
        for (const auto& list : cells) {
            SlotIntArray flags(n);
            for (int32_t p : list) {
                flags[static_cast<size_t>(p)] = 1;
                won[static_cast<size_t>(p)] = 1;
            }
            rows.push_back(flags);
        }
        prize->iPrizeLines = SlotIntTable(rows);
        // Line index k belongs to flag row k, so both lists need the same length and order.
        prize->iLineIndexs = SlotIntArray(lines);
    }

    engine::SceneObject* view() {
        auto t = engine::BuiltinResources::main().load<engine::Template>("effects/effect_root");
        // Each call makes a new view and points viewRoot at it; node() no longer sees the earlier
        // one.
        viewRoot = engine::instantiateTemplate(*t);
        return viewRoot;
    }
    Slot_EffectMain* oldController() {
        // view() has to run before node("lines"), which searches viewRoot.
        Slot_EffectMain* fx = view()->add<Slot_EffectMain>();
        fx->initPos(main, prize);
        fx->initRes("effects/icon_", 10, "effects/remind");
        fx->initLine(node("lines"));
        fx->showRealLine(-1);
        return fx;
    }
    Slot_EffectMainNew* newController(const std::function<void(Slot_EffectMainNew*)>& before = {}) {
        Slot_EffectMainNew* fx = view()->add<Slot_EffectMainNew>();
        fx->slotMain = main;
        fx->slotPrizeMain = prize;
        fx->goLineNode = node("lines");
        fx->effectIconPath = "effects/icon_";
        fx->goEffectRemind = sloteffect::loadTemplate("effects/remind");
        fx->iEffectTypeCount = 2;
        // The hook runs after the defaults and before init(), so a test can replace a default such
        // as iEffectTypeCount in time.
        if (before) before(fx);
        fx->init();
        return fx;
    }
    engine::SceneObject* node(const std::string& path) const {
        engine::Transform* t = viewRoot->transform()->find(path);
        // Null when the path does not exist.
        return t ? t->sceneObject() : nullptr;
    }

    // Active children of a node: "name@x,y", sorted.
    std::vector<std::string> shownUnder(const std::string& path) const {
        std::vector<std::string> out;
        engine::SceneObject* n = node(path);
        if (!n) return out;
        for (engine::Transform* c : n->transform()->children()) {
            engine::SceneObject* o = c->sceneObject();
            // An object waiting to be destroyed is still a child, so it is skipped explicitly.
            if (!o->activeSelf() || o->destroyPending()) continue;
            engine::Vector3 p = o->transform()->localPosition();
            if (auto* rt = sloteffect::rectOf(o)) p = rt->anchoredPosition3D();
            // The casts cut towards zero, so 149.9 is written as 149.
            out.push_back(o->name() + "@" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
        }
        // Sorting makes the result independent of child order.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<int> activeLines() const {
        std::vector<int> out;
        // Nodes count from 1 and line indexes from 0: line_3 is reported as 2. All eight nodes
        // must exist, as the lookup is dereferenced.
        for (int k = 1; k <= 8; ++k)
            if (node("lines/line_" + std::to_string(k))->activeSelf()) out.push_back(k - 1);
        return out;
    }
    std::vector<std::string> picture() const {
        std::vector<std::string> all;
        // The groups keep this fixed order, with the lines last, so a test can compare the whole
        // list at once.
        for (const char* n : {"remind_effect", "icon_effect", "icon_effect_free"})
            for (auto& s : shownUnder(n)) all.push_back(std::string(n) + "/" + s);
        for (int l : activeLines()) all.push_back("line " + std::to_string(l));
        return all;
    }
    int count(const std::string& what) const { return static_cast<int>(std::count(played.begin(), played.end(), what)); }
    void runFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.1 s is 3 frames even if the division lands
        // just under 3.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) host.step(kFrame);
    }
    static float now() { return engine::Time::time(); }

    Slot_PrizeMain* prize = nullptr;
    engine::SceneObject* viewRoot = nullptr;
    std::vector<std::string> played;
};

}  // namespace slottest
