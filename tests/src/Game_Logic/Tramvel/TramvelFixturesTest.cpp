// The Tramvel counter as its scene fixture and atlas give it: the manager
// loads the digit atlas itself, the template's counter collects its places.
#include <gtest/gtest.h>

#include <string>

#include "Game_Logic/Tramvel/Bindings.h"
#include "Game_Logic/Tramvel/Tramvel_NumMain.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Image.h"
#include "support/TempDir.h"

namespace {

class TramvelFixtures : public ::testing::Test {
protected:
    TramvelFixtures() {
        engine::Platform::reset().setSandbox(sandbox.path());
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        // Static calls for the external path answer with the temporary directory, so paths built
        // from it stay inside the sandbox.
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sandbox.str());
        engine::registerUiBindings();
        registerTramvelBindings();
        // The resource root is shared by the whole process, so it is kept here and put back in the
        // destructor for the tests that follow.
        savedRoot = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/slottitles");
        engine::BuiltinResources::main().unloadAll();
    }
    ~TramvelFixtures() override {
        // The manager is held by a static, so it is destroyed by hand while the host is still
        // alive; otherwise the next test would find it.
        if (Tramvel_NumMain* m = Tramvel_NumMain::_instance.get()) engine::destroyNow(m->sceneObject());
        engine::BuiltinResources::main().setRoot(savedRoot);
        engine::BuiltinResources::main().unloadAll();
    }
    // Declared before the host so that the directory outlives it: members are destroyed in reverse
    // order.
    testsupport::TempDir sandbox;
    engine::EngineHost host;
    std::string savedRoot;
};

TEST_F(TramvelFixtures, TheCounterTemplateShowsItsValueWithTheTitlesAtlas) {
    Tramvel_NumMain* m = Tramvel_NumMain::getInstance();
    ASSERT_TRUE(m->m_pNumIcons);
    ASSERT_TRUE(m->getNumSprite(3));
    EXPECT_EQ(m->getNumSprite(3)->name(), "3");
    EXPECT_FLOAT_EQ(m->getSpriteSize(3).y, 48);
    // Digits run from 0 to 9, so 10 yields no sprite.
    EXPECT_FALSE(m->getNumSprite(10));

    auto asset = AssetCache::Instance()->GetAssetSync("tramvel/prefab/prefab@jp_counter");
    auto* tpl = dynamic_cast<engine::Template*>(asset.get());
    ASSERT_NE(tpl, nullptr);
    engine::SceneObject* obj = engine::instantiateTemplate(*tpl);
    ASSERT_NE(obj, nullptr);
    auto* jp = obj->get<Tramvel_NumJp>();
    ASSERT_NE(jp, nullptr);
    ASSERT_EQ(jp->m_lstRollers.size(), 9u);
    ASSERT_EQ(jp->m_lstCommas.size(), 2u);
    EXPECT_EQ(jp->m_lstCommas[0]->name(), "comma_c");
    // The counter is registered before the refresh so that the values reach it.
    m->AddJp(jp, 0);
    m->RefreshJpData(1234, 0, 0, 0, 0);
    auto* units = jp->m_lstRollers[0].get();
    // Roller 0 is the units place, so 1234 puts a 4 there. Four digits need only the first comma
    // (1,234), and roller 4, the ten-thousands place, stays hidden.
    EXPECT_EQ(units->getGridFromBottom(1)->gridImage->sprite()->name(), "4");
    EXPECT_TRUE(jp->m_lstCommas[0]->activeSelf());
    EXPECT_FALSE(jp->m_lstCommas[1]->activeSelf());
    EXPECT_FALSE(jp->m_lstRollers[4]->sceneObject()->activeSelf());
}

}  // namespace
