/*
 * Builds in memory the shared state that the mahjong tile tests start from. The constructor
 * registers the bindings, clears the statics, and then puts a sprite atlas and a hidden tile
 * template into Qelt_GlobalData. The static helpers turn an image's state into plain values for
 * the checks. The destructor clears the same mahjong statics, so nothing carries over to the next
 * case.
 */
#pragma once
// A tile template with its four images, a tile atlas of named sprites, a
// manual-clock host and the mahjong statics reset around each case.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game_Logic/Qelt/Bindings.h"
#include "Game_Logic/Qelt/Game/QELT_CdMj.h"
#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/QELT_PT.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/assets/Asset.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace qelttable {

inline engine::SceneObject* uiObject(const std::string& name, engine::SceneObject* parent = nullptr) {
    return engine::SceneObject::createWith<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
}

inline engine::Image* imageAt(engine::SceneObject* parent, const std::string& name) {
    return uiObject(name, parent)->add<engine::Image>();
}

class QeltTable : public ::testing::Test {
protected:
    QeltTable() {
        registerQeltBindings();
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        // The resets must come before the atlas and the template are stored, or they would wipe
        // what was just set up.
        Qelt_GlobalData::Reset();
        QELT_GameData::Close();
        QELT_PT::Reset();
        atlas = std::make_shared<SpriteAtlas>("qelt_cds");
        auto add = [&](const std::string& n) {
            atlas->m_Sprites.push_back(std::make_shared<engine::Sprite>(n, nullptr, engine::AssetRect{0, 0, 1, 1}));
        };
        // Yields 34 + 8 + 4 = 46 names: numbers 0 to 33, backgrounds such as qelt_cd_bg_0 and
        // qelt_cd_bg1_0, and four suits. The poses skip 2.
        for (int n = 0; n < 34; ++n) add("qelt_cd_" + std::to_string(n));
        for (const char* special : {"", "1"})
            for (int pose : {0, 1, 3, 4}) add(std::string("qelt_cd_bg") + special + "_" + std::to_string(pose));
        for (const char* suit : {"wan", "suo", "tong", "zi"}) add(std::string("qelt_cd_") + suit);
        Qelt_GlobalData::m_pAtalsCds = atlas;
        templ = uiObject("mj_template");
        auto* mj = uiObject("mj", templ);
        for (const char* n : {"bg", "num", "bao", "mask"}) imageAt(mj, n);
        templ->setActive(false);
        Qelt_GlobalData::goCdMj = engine::Ref<engine::SceneObject>(templ);
        canvas = uiObject("canvas");
    }
    ~QeltTable() override {
        Qelt_GlobalData::Reset();
        QELT_GameData::Close();
        QELT_PT::Reset();
    }
    // A missing image and an image without a sprite both read as "-", so a check needs no null
    // test of its own.
    static std::string spriteName(const engine::Ref<engine::Image>& img) {
        return img && img->sprite() ? img->sprite()->name() : std::string("-");
    }
    static bool shown(const engine::Ref<engine::Image>& img) { return img && img->sceneObject()->activeSelf(); }

    // Declared first, so it exists before the constructor body creates objects and outlives the
    // members below it.
    engine::EngineHost host;
    testsupport::LogCapture log;
    std::shared_ptr<SpriteAtlas> atlas;
    engine::SceneObject* templ = nullptr;
    engine::SceneObject* canvas = nullptr;
};

}  // namespace qelttable
