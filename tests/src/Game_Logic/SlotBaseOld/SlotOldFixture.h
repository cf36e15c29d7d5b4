/*
 * Sets up an engine with a manual clock, scratch storage and the older titles as resources for
 * each test, and puts the resource root back afterwards. A test turns text or a title name into a
 * configuration, hands it to an evaluator component, lets that judge a grid, and reads the prizes
 * back as plain Entry values. Those can be compared and printed whole, so a failing test shows the
 * complete line. The evaluator must have created its result before the prizes are read.
 */
#pragma once
// Older slot framework tests: a manual-clock host, the titles of
// content/slotsold as built-in resources, and helpers that build a
// configuration from inline text and an evaluator on a scene object.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/SlotBaseOld/Slot_GameConfig_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace slotoldtest {

using V = std::vector<int32_t>;

inline V vec(const SlotIntArray& a) { return a.vec(); }

// Positions set to 1 in a per-cell flag array.
inline V cellsOf(const SlotIntArray& flags) {
    // Turns flags into indexes: {1, 0, 0, 1} gives {0, 3}. Values other than 1 are skipped, not
    // just 0.
    V out;
    for (size_t p = 0; p < flags.size(); ++p)
        if (flags[p] == 1) out.push_back(static_cast<int32_t>(p));
    return out;
}

// One line prize as the tables write it.
struct Entry {
    // The order is that of the braces in entries(); as nearly all fields are int, a swapped pair
    // would still compile.
    int rule, item, lineType, count, base, wild, extra, prize, mixGroup;
    V cells;
    bool operator==(const Entry&) const = default;
};

// GoogleTest prints values through this operator when a comparison fails.
inline std::ostream& operator<<(std::ostream& os, const Entry& e) {
    os << "{rule " << e.rule << " item " << e.item << " type " << e.lineType << " count " << e.count << " base "
       << e.base << " wild " << e.wild << " extra " << e.extra << " prize " << e.prize << " mix " << e.mixGroup
       << " cells";
    for (int c : e.cells) os << " " << c;
    return os << "}";
}

class SlotOldTest : public ::testing::Test {
protected:
    SlotOldTest() {
        // The asset cache asks the device for its storage root.
        engine::Platform::reset().setSandbox(sandbox.path());
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sandbox.str());
        registerSlotBaseOldBindings();
        // Read before setRoot() replaces it, because the destructor restores this value.
        savedRoot = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/slotsold");
        // Resources already loaded under the previous root would otherwise still be served under
        // the same names.
        engine::BuiltinResources::main().unloadAll();
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
    }
    ~SlotOldTest() override {
        engine::BuiltinResources::main().setRoot(savedRoot);
        engine::BuiltinResources::main().unloadAll();
    }

    // A configuration from text; "[MAIN]" is put in front.
    static std::shared_ptr<Slot_GameConfig_Old> config(const std::string& mainKeys) {
        auto c = std::make_shared<Slot_GameConfig_Old>();
        c->parseText("[MAIN]\n" + mainKeys);
        return c;
    }
    static std::shared_ptr<Slot_GameConfig_Old> title(const std::string& name) {
        // "oldlines" becomes "oldlines/config/config@oldlines", relative to the root set in the
        // constructor.
        return Slot_GameConfig_Old::parseGameConfig(name + "/config/config@" + name);
    }

    Slot_PrizeMain_Old* evaluator(const std::shared_ptr<Slot_GameConfig_Old>& c) {
        auto* p = engine::SceneObject::create("prize")->add<Slot_PrizeMain_Old>();
        p->init(c);
        return p;
    }

    static std::vector<Entry> entries(const Slot_PrizeMain_Old* p) {
        std::vector<Entry> out;
        const Slot_PrizeResult_Old& r = *p->m_pSlotPrizeResult;
        // iItemPrizeCount is the limit, not the size of items, so slots beyond the count are not
        // taken for prizes.
        for (int i = 0; i < r.iItemPrizeCount; ++i) {
            const Slot_PrizeItem_Old& it = *r.items[static_cast<size_t>(i)];
            out.push_back({it.iRuleId, it.iItemId, it.iLineType, it.iCount, it.iBasePrize, it.iWildMultiple,
                           it.iExtraMultiple, it.iPrize, it.iMixGroup, cellsOf(it.iPosFlags)});
        }
        return out;
    }

    // Declared before host and therefore destroyed after it, so the engine never outlives its
    // storage directory.
    testsupport::TempDir sandbox{"slot_base_old"};
    engine::EngineHost host;
    testsupport::LogCapture logs;
    std::string savedRoot;
};

}  // namespace slotoldtest
