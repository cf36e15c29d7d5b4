// The titles' skeleton players (QZ in the scene, TROM in the UI) and the
// progress effect's mask offsets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/AnProgress/AnProgressEff.h"
#include "Game_Logic/QZ/QZ_Animation.h"
#include "Game_Logic/TROM/TROM_Animation.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/UiSkeletonGraphic.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The listed animations last 0.5 s, so "a", "b" and "c" together take 1.5 s, well inside the 3 s
// that the list test runs. The arrays between the braces are left empty.
std::shared_ptr<engine::SkeletonModel> model() {
    auto m = std::make_shared<engine::SkeletonModel>();
    m->name = "girl";
    m->animations = {{"idle", 1, {}}, {"a", 0.5f, {}}, {"b", 0.5f, {}}, {"c", 0.5f, {}}};
    return m;
}

template <class P>
struct Rig {
    using Player = P;
};

// Runs the same cases on both players. The skeleton component has to match: the UI one for
// TROM_Animation, the scene one otherwise.
template <class T>
class TitlePlayer : public ::testing::Test {
protected:
    using P = T;
    using Skel = std::conditional_t<std::is_same_v<T, TROM_Animation>, engine::UiSkeletonPlayer, engine::SkeletonPlayer>;
    TitlePlayer() {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("girl");
        skel = obj->add<Skel>();
        data = model();
        skel->setSkeletonData(data);
        // Connected before the player is added, so a start caused by the player itself is recorded
        // too. The order of names in started is what the list test compares.
        skel->started.add([this](int, std::string name) { started.push_back(name); });
        player = obj->add<P>();
    }
    engine::EngineHost host;
    Skel* skel = nullptr;
    P* player = nullptr;
    std::shared_ptr<engine::SkeletonModel> data;
    std::vector<std::string> started;
};

using Players = ::testing::Types<QZ_Animation, TROM_Animation>;
TYPED_TEST_SUITE(TitlePlayer, Players);

TYPED_TEST(TitlePlayer, SetMixBeforeTheRendererIsFoundOnlyStoresIt) {
    // this-> is needed because the base class depends on the type parameter, so plain names would
    // not be found.
    this->player->SetMix(0.25f);  // before its start: no renderer yet
    EXPECT_FLOAT_EQ(this->player->mixValue, 0.25f);
    EXPECT_FLOAT_EQ(this->data->defaultMix, 0);
    this->host.step(0.02);
    // Init passes the stored 0.25 on to the model. The mix lives in the model data, not in the
    // player, and once the renderer is known SetMix writes it there at once.
    this->player->Init();
    EXPECT_FLOAT_EQ(this->data->defaultMix, 0.25f);
    this->player->SetMix(0.5f);
    EXPECT_FLOAT_EQ(this->data->defaultMix, 0.5f);
}

TYPED_TEST(TitlePlayer, ListsPlayInOrderThenIdleOrEndWithTheLast) {
    this->host.step(0.02);
    // The pass with the idle comes first, so the second list starts while "idle" is looping. It
    // has to replace that loop and must not bring the idle back at its end.
    for (bool idle : {true, false}) {
        SCOPED_TRACE(idle);
        this->started.clear();
        this->player->PlayAnimationList(engine::Array<std::string>{"a", "b", "c"}, idle);
        this->host.stepFrames(150, 0.02);  // 3 s: the list is over
        std::vector<std::string> want{"a", "b", "c"};
        if (idle) want.push_back("idle");
        EXPECT_EQ(this->started, want);
        auto cur = this->skel->current(0);
        if (idle) {
            ASSERT_TRUE(cur);
            EXPECT_EQ(cur->animation, "idle");
            EXPECT_TRUE(cur->loop);
        } else {
            // After the last animation the track may be empty or still hold "c"; both are
            // accepted, as long as nothing loops.
            EXPECT_TRUE(!cur || (cur->animation == "c" && !cur->loop));
        }
    }
    // An empty list is refused with an exception even when an idle could follow.
    EXPECT_THROW(this->player->PlayAnimationList(engine::Array<std::string>{}, true), std::out_of_range);
}

TYPED_TEST(TitlePlayer, PlayAnimationRestartsAndQueuesTheIdle) {
    this->host.step(0.02);
    this->player->idleAnimationName = "idle";
    this->player->PlayAnimation("b", true);
    EXPECT_EQ(this->skel->current(0)->animation, "b");
    // "b" plays now and the idle waits behind it as the one queued entry. PlayIdleAnimation then
    // puts a looping entry in front without waiting for "b" to end.
    EXPECT_EQ(this->skel->queued(0), 1u);
    this->player->PlayIdleAnimation();
    EXPECT_TRUE(this->skel->current(0)->loop);
}

TEST(TromAnimation, SetColorTintsTheUiRenderer) {
    engine::EngineHost host;
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("girl");
    obj->add<engine::UiSkeletonPlayer>();
    auto* g = obj->add<engine::UiSkeletonGraphic>();
    auto* p = obj->add<TROM_Animation>();
    // The player finds its UI renderer in this step, so the colour is set after it.
    host.step(0.02);
    p->SetColor({0.5f, 0.25f, 1, 1});
    EXPECT_FLOAT_EQ(g->color().g, 0.25f);
}

TEST(AnProgressEff, ProgressMapsToTheMaskOffset) {
    engine::EngineHost host;
    auto* bar = engine::SceneObject::createWith<engine::RectTransform>("bar");
    auto* eff = bar->add<AnProgressEff>();
    std::vector<std::shared_ptr<engine::Material>> mats;
    // Two images with separate materials show that a change of progress reaches the whole list,
    // not just the first entry.
    for (int i = 0; i < 2; ++i) {
        auto* img = engine::SceneObject::createWith<engine::RectTransform>("img", bar->transform())->add<engine::Image>();
        mats.push_back(std::make_shared<engine::Material>("UI/Mask"));
        img->setMaterial(mats.back());
        eff->imgs.push_back(img);
    }
    struct Case {
        float in, progress, offset;
    };
    // The offset follows two slopes. From 0 to 0.5 it falls from 0.3 to -0.03, that is 0.66 per
    // unit; from 0.51 to 1 it falls from -0.03008 to -0.622, that is 1.208 per unit. The values
    // 0.5 and 0.51 check both sides of the change. Input outside 0 to 1 is clamped first: -3 acts
    // as 0 and 7 as 1.
    for (const Case& c : {Case{0.5f, 0.5f, -0.03f}, Case{0.51f, 0.51f, -0.03008f}, Case{1, 1, -0.622f},
                          Case{-3, 0, 0.3f}, Case{7, 1, -0.622f}, Case{0, 0, 0.3f}}) {
        SCOPED_TRACE(c.in);
        eff->setProgress(c.in);
        EXPECT_FLOAT_EQ(eff->progress(), c.progress);
        EXPECT_NEAR(eff->effProgress, c.offset, 1e-6);
        for (const auto& m : mats) {
            EXPECT_FLOAT_EQ(m->textureOffset(engine::propertyId("_mask")).x, 0);
            EXPECT_NEAR(m->textureOffset(engine::propertyId("_mask")).y, c.offset, 1e-6);
        }
    }
}

}  // namespace
