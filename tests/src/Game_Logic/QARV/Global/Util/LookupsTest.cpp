#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/GameObjectUtil.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Particles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Common::Util::GameObjectUtil;
using engine::SceneObject;

namespace {

class Lookups : public ::testing::Test {
protected:
    Lookups() { registerQARVBindings(); }
    ~Lookups() override { QARV_FishAccountPanelManager::Clear(); }
    engine::EngineHost host;
};

TEST_F(Lookups, FindObjByNameSearchesTheActiveSubtreeDepthFirst) {
    auto* root = SceneObject::create("hit");
    auto* a = SceneObject::create("a", root->transform());
    auto* deep = SceneObject::create("hit", a->transform());
    auto* b = SceneObject::create("b", root->transform());
    SceneObject::create("hit", b->transform());
    EXPECT_EQ(GameObjectUtil::FindObjByName(deep->transform(), "hit"), nullptr);  // no children
    EXPECT_EQ(GameObjectUtil::FindObjByName(root->transform(), "hit"), root->transform());  // itself first
    EXPECT_EQ(GameObjectUtil::FindObjByName(root->transform(), "b"), b->transform());
    a->setActive(false);
    EXPECT_EQ(GameObjectUtil::FindObjByName(root->transform(), "a"), nullptr);
    EXPECT_EQ(GameObjectUtil::FindObjByName(root->transform(), "missing"), nullptr);
    EXPECT_EQ(GameObjectUtil::GetRootTransform(deep->transform()), root->transform());

    auto* ps = b->add<engine::ParticleEmitter>();
    EXPECT_EQ(GameObjectUtil::FindComponent<engine::ParticleEmitter>(root->transform(), "b"), ps);
    EXPECT_EQ(GameObjectUtil::FindComponent<engine::ParticleEmitter>(root->transform(), "nope"), nullptr);
    auto* hidden = deep->add<engine::ParticleEmitter>();
    EXPECT_EQ(GameObjectUtil::FindComponentSingle<engine::ParticleEmitter>(a->transform(), false), nullptr);
    EXPECT_EQ(GameObjectUtil::FindComponentSingle<engine::ParticleEmitter>(a->transform(), true), hidden);
}

TEST_F(Lookups, SetLayerByNameNumberAndParent) {
    auto* parent = SceneObject::create("p");
    parent->setLayer(7);
    auto* obj = SceneObject::create("o");
    auto* mid = SceneObject::create("m", obj->transform());
    auto* leaf = SceneObject::create("l", mid->transform());
    mid->setLayer(3);
    GameObjectUtil::SetLayer(obj->transform(), parent->transform());
    for (auto* o : {obj, mid, leaf}) EXPECT_EQ(o->layer(), 7) << o->name();
    GameObjectUtil::SetLayer(obj->transform(), "UI");
    for (auto* o : {obj, mid, leaf}) EXPECT_EQ(o->layer(), 5);
    testsupport::LogCapture logs;
    GameObjectUtil::SetLayer(obj->transform(), "no such layer");
    EXPECT_EQ(leaf->layer(), 5);
    GameObjectUtil::SetLayer(obj->transform(), 2);
    EXPECT_EQ(leaf->layer(), 2);
}

TEST_F(Lookups, ParticlesLoopAndPlayAndAutoDestroyIsAdded) {
    auto* obj = SceneObject::create("fx");
    auto* child = SceneObject::create("c", obj->transform());
    auto* p = child->add<engine::ParticleEmitter>();
    p->playOnAwake = false;
    child->setActive(false);
    GameObjectUtil::PlayParticalSystem(obj, false);
    EXPECT_FALSE(p->loop);
    GameObjectUtil::AddAutoDestroy(obj, 2.5f);
    ASSERT_NE(obj->get<AutoDestroy>(), nullptr);
    EXPECT_FLOAT_EQ(obj->get<AutoDestroy>()->fLife, 2.5f);
}

TEST_F(Lookups, PlayAniReverseStartsAtTheClipEnd) {
    auto* ani = SceneObject::create("a")->add<engine::ClipPlayer>();
    auto clip = std::make_shared<engine::ClipData>();
    clip->name = "open";
    clip->length = 2;
    ani->addClip(clip);
    GameObjectUtil::PlayAniReverse(ani, "open");
    EXPECT_FLOAT_EQ(ani->state("open")->time, 2);
    EXPECT_FLOAT_EQ(ani->state("open")->speed, -1);
    GameObjectUtil::PlayAniForward(ani, "open");
    EXPECT_FLOAT_EQ(ani->state("open")->time, 0);
    testsupport::LogCapture logs;
    ani->state("open")->time = 1;
    GameObjectUtil::PlayAni(ani, "open", 1, false);  // direction and speed disagree
    EXPECT_FLOAT_EQ(ani->state("open")->time, 1);
}

class ScorePanel : public QARV_FishAccountBasePanel {};
class OtherPanel : public QARV_FishAccountBasePanel {};

class PanelLookups : public Lookups {
protected:
    PanelLookups() {
        auto* side = engine::Platform::reset().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sdcard.str());
        engine::BuiltinResources::main().setRoot(root.str());
        AssetCache::Instance();
        AssetCache::setUseAssetBundle(false);
        QARV_GlobalData::values.uiParent = engine::Ref<SceneObject>(SceneObject::create("uiroot"));
    }
    ~PanelLookups() override {
        engine::BuiltinResources::main().setRoot(oldRoot);
        QARV_GlobalData::values.uiParent = {};
    }
    void writePanel(const std::string& name) {
        const auto dir = root.path() / QARV_GlobalData::strGamePath / "game/fish_panel/qarv_score_win";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (name + ".tpl.json"))
            << R"({ "format": "template/1", "root": { "name": ")" << name << R"(" } })";
    }

    testsupport::TempDir root{"qarv_panels"};
    testsupport::TempDir sdcard{"qarv_panels_sd"};
    std::string oldRoot = engine::BuiltinResources::main().root();
};

TEST_F(PanelLookups, CreateFalseLeavesAnEmptyMapThenCreateBuildsOnceAndReuses) {
    writePanel("qarv_fishscorepanel");
    EXPECT_EQ(QARV_FishAccountPanelManager::GetPanel<ScorePanel>(31, 7, false), nullptr);
    ASSERT_EQ(QARV_FishAccountPanelManager::m_pDictPanels.count(31), 1u);
    EXPECT_TRUE(QARV_FishAccountPanelManager::m_pDictPanels[31].empty());

    auto* made = QARV_FishAccountPanelManager::GetPanel<ScorePanel>(31, 7, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sceneObject()->name(), "QARV_FishAccountBasePanel_31");
    EXPECT_EQ(made->transform()->parent(), QARV_GlobalData::values.uiParent->transform());
    EXPECT_EQ(made->m_iFishType, 31);
    EXPECT_EQ(made->m_iMainID, 7);
    EXPECT_EQ(QARV_FishAccountPanelManager::GetFishAccountPanel<ScorePanel>(31, 7, true), made);
    EXPECT_EQ(QARV_FishAccountPanelManager::GetPanel<ScorePanel>(31, 7, false), made);
    EXPECT_EQ(QARV_FishAccountPanelManager::GetPanel<OtherPanel>(31, 7, false), nullptr);  // not that kind
}

TEST_F(PanelLookups, TheFishTypesOwnAssetAndIdlePanelsComeFirst) {
    writePanel("qarv_fishscorepanel_40");
    auto* own = QARV_FishAccountPanelManager::GetPanel<ScorePanel>(40, 1, true);
    ASSERT_NE(own, nullptr);
    auto* idle = SceneObject::create("idle")->add<ScorePanel>();
    idle->m_iFishType = 40;
    QARV_FishAccountPanelManager::AddToPool(idle);
    EXPECT_EQ(QARV_FishAccountPanelManager::GetPanel<ScorePanel>(40, 2, true), idle);
    EXPECT_EQ(QARV_FishAccountPanelManager::GetPool(40), nullptr);
}

TEST_F(PanelLookups, NoPanelAssetGivesNullAndALogLine) {
    testsupport::LogCapture logs;
    EXPECT_EQ(QARV_FishAccountPanelManager::GetPanel<ScorePanel>(55, 1, true), nullptr);
    EXPECT_TRUE(QARV_FishAccountPanelManager::m_pDictPanels[55].empty());
    EXPECT_EQ(logs.count("no settlement panel asset for fish type 55"), 1);
}

}  // namespace
