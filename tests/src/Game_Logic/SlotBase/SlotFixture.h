#pragma once
// Slot evaluator tests: a manual-clock host, the slot titles of content/slots
// as built-in resources, a game list naming them, and helpers that build a
// configuration from inline title text and an evaluator on a scene object.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bindings.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/SlotBase/Bindings.h"
#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

namespace slottest {

inline SlotIntArray ints(std::initializer_list<int32_t> v) { return SlotIntArray(std::vector<int32_t>(v)); }
inline std::vector<int32_t> vec(const SlotIntArray& a) { return a.vec(); }

// Positions set to 1 in a per-cell flag array.
inline std::vector<int32_t> cellsOf(const SlotIntArray& flags) {
    std::vector<int32_t> out;
    for (size_t p = 0; p < flags.size(); ++p)
        if (flags[p] == 1) out.push_back(static_cast<int32_t>(p));
    return out;
}

class SlotTest : public ::testing::Test {
protected:
    SlotTest() {
        // The asset cache asks the device for its storage root.
        engine::Platform::reset().setSandbox(sandbox.path());
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sandbox.str());
        registerHallBaseBindings();
        registerSlotBaseBindings();
        savedRoot = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/slots");
        engine::BuiltinResources::main().unloadAll();
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        addGame(9001, "slot5x3");
        addGame(9002, "slotways");
        addGame(9003, "slot3reel");
        AppInfo::iGameId = 9001;
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
    }
    ~SlotTest() override {
        engine::BuiltinResources::main().setRoot(savedRoot);
        engine::BuiltinResources::main().unloadAll();
        AppInfo::iGameId = 0;
    }

    void addGame(int32_t id, const std::string& path) {
        auto item = std::make_shared<Bs_GameInfoItem>();
        item->iGameId = id;
        item->sGamePath = path;
        Bs_GlobalData::current()->gameInfo()->m_listGameInfo.push_back(item);
    }

    // A configuration from title text; "[MAIN]" is put in front.
    static std::shared_ptr<Slot_GameConfig> config(const std::string& mainKeys) {
        auto c = std::make_shared<Slot_GameConfig>();
        c->parseText("[MAIN]\n" + mainKeys);
        return c;
    }

    Slot_PrizeMain* evaluator(const std::shared_ptr<Slot_GameConfig>& c) {
        auto* p = engine::SceneObject::create("prize")->add<Slot_PrizeMain>();
        p->init(c);
        return p;
    }

    const Slot_PrizeItem& item(Slot_PrizeMain* p, int i) { return *p->m_pSlotPrizeResult->items[static_cast<size_t>(i)]; }

    testsupport::TempDir sandbox{"slot_base"};
    engine::EngineHost host;
    testsupport::LogCapture logs;
    std::string savedRoot;
};

}  // namespace slottest
