#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/SkeletonGraphicPlayer.h"
#include "PexaBase5/AnimationPlay/SkeletonAnimationPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"

using Utilities::SkeletonAnimationPlayer;
using Utilities::SkeletonAnimationPlayerInfo;
using Utilities::SkeletonGraphicPlayer;
using Utilities::SkeletonGraphicPlayerInfo;

namespace {

std::shared_ptr<engine::SkeletonModel> model() {
    auto m = std::make_shared<engine::SkeletonModel>();
    m->name = "hero";
    m->animations = {{"intro", 0.5f, {}}, {"idle", 0.25f, {}}, {"win", 0.25f, {}}};
    return m;
}

template <class Info>
engine::Array<std::shared_ptr<Info>> script(std::initializer_list<std::pair<const char*, int>> entries) {
    engine::Array<std::shared_ptr<Info>> out;
    for (auto [name, loops] : entries) out.push_back(std::make_shared<Info>(Info{name, loops}));
    return out;
}

// The animation on each of the first three tracks ("" for none).
std::vector<std::string> tracks(const engine::SkeletonPlayer& r) {
    std::vector<std::string> out;
    for (int t = 0; t < 3; ++t) out.push_back(r.current(t) ? r.current(t)->animation : "");
    return out;
}

class SkeletalPlayers : public ::testing::Test {
protected:
    // A renderer of kind R and its player P, the player set up before it wakes.
    template <class R, class P>
    P* make(R*& renderer) {
        auto* obj = engine::SceneObject::create("spine");
        obj->setActive(false);
        renderer = obj->add<R>();
        renderer->setSkeletonData(model());
        P* p = obj->add<P>();
        return p;
    }
    engine::EngineHost host;
};

TEST_F(SkeletalPlayers, ScriptEntriesPlayOnTracksZeroOneTwoThenTheLastStopsLooping) {
    engine::UiSkeletonPlayer* r = nullptr;
    auto* p = make<engine::UiSkeletonPlayer, SkeletonGraphicPlayer>(r);
    p->playScript = script<SkeletonGraphicPlayerInfo>({{"intro", 0}, {"idle", 0}, {"win", -1}});
    p->autoPlay = true;
    p->sceneObject()->setActive(true);  // wakes: takes the renderer, autoPlay plays
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"intro", "", ""}));
    host.stepFrames(5, 0.1f);  // intro (0.5 s) completes
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"intro", "idle", ""}));
    EXPECT_FALSE(r->current(1)->loop);
    host.stepFrames(3, 0.1f);  // idle completes
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"intro", "idle", "win"}));
    EXPECT_TRUE(r->current(2)->loop);
    EXPECT_EQ(p->playScript[2]->loops, -1);
    host.stepFrames(3, 0.1f);  // win's first loop completes: the script is done
    EXPECT_EQ(p->playScript[2]->loops, 0);
    EXPECT_EQ(p->animIndex(), 3);
    host.stepFrames(10, 0.1f);  // the tracks keep their last animations
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"intro", "idle", "win"}));
}

TEST_F(SkeletalPlayers, AnyTrackCompletingMovesTheScriptOn) {
    engine::SkeletonPlayer* r = nullptr;
    auto* p = make<engine::SkeletonPlayer, SkeletonAnimationPlayer>(r);
    p->sceneObject()->setActive(true);
    // A looping first entry keeps completing on track 0 and pushes the rest on.
    p->playScript = script<SkeletonAnimationPlayerInfo>({{"idle", -1}, {"intro", 0}, {"win", 0}});
    p->play();
    host.stepFrames(3, 0.1f);  // idle loop ends at 0.25 s
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"idle", "intro", ""}));
    host.stepFrames(3, 0.1f);  // the next idle loop, not intro's end, starts win
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"idle", "intro", "win"}));
}

TEST_F(SkeletalPlayers, StopResetClearAndReplay) {
    engine::UiSkeletonPlayer* r = nullptr;
    auto* p = make<engine::UiSkeletonPlayer, SkeletonGraphicPlayer>(r);
    p->sceneObject()->setActive(true);
    p->playScript = script<SkeletonGraphicPlayerInfo>({{"idle", -1}, {"win", 0}});
    p->play();
    p->play();  // a second play must not make one completion count twice
    host.stepFrames(3, 0.1f);
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"idle", "win", ""}));
    EXPECT_EQ(p->animIndex(), 1);

    // Stop disarms the script and makes the current entry play once; the tracks stay.
    p->stop();
    EXPECT_EQ(p->playScript[1]->loops, 0);
    host.stepFrames(10, 0.1f);
    EXPECT_EQ(p->animIndex(), 1);
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"idle", "win", ""}));

    p->reset();
    EXPECT_EQ(p->animIndex(), 0);
    EXPECT_EQ(p->playScript[0]->loops, 0);  // reset stops at the first entry
    p->clear();
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"", "", ""}));

    // An empty script does nothing beyond rewinding.
    p->playScript = {};
    p->play();
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"", "", ""}));
}

TEST_F(SkeletalPlayers, PlayByNameStartsOnItsTrackAndReportsTheFirstEndOnly) {
    engine::SkeletonPlayer* r = nullptr;
    auto* p = make<engine::SkeletonPlayer, SkeletonAnimationPlayer>(r);
    p->sceneObject()->setActive(true);
    p->playScript = script<SkeletonAnimationPlayerInfo>({{"intro", 0}, {"win", 0}});
    std::vector<std::string> ended;
    p->onAnimEndByName = [&](std::string name) { ended.push_back(name); };
    r->setAnimation(0, "idle", true);
    p->playByName("nothing", true);  // no such entry: nothing changes
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"idle", "", ""}));
    p->playByName("win", true);
    EXPECT_EQ(tracks(*r), (std::vector<std::string>{"", "win", ""}));
    EXPECT_TRUE(r->current(1)->loop);
    EXPECT_EQ(p->animIndex(), 0);
    host.stepFrames(10, 0.1f);  // win loops four times
    EXPECT_EQ(ended, (std::vector<std::string>{"win"}));

    // The UI player never loops a by-name animation.
    engine::UiSkeletonPlayer* ui = nullptr;
    auto* g = make<engine::UiSkeletonPlayer, SkeletonGraphicPlayer>(ui);
    g->sceneObject()->setActive(true);
    g->playScript = script<SkeletonGraphicPlayerInfo>({{"intro", -1}, {"win", -1}});
    g->playByName("win");
    ASSERT_NE(ui->current(1), nullptr);
    EXPECT_FALSE(ui->current(1)->loop);
}

TEST_F(SkeletalPlayers, PauseFreezesTheUiRendererAndStopsTheSceneClock) {
    engine::UiSkeletonPlayer* ui = nullptr;
    auto* g = make<engine::UiSkeletonPlayer, SkeletonGraphicPlayer>(ui);
    g->sceneObject()->setActive(true);
    engine::SkeletonPlayer* scene = nullptr;
    auto* a = make<engine::SkeletonPlayer, SkeletonAnimationPlayer>(scene);
    a->sceneObject()->setActive(true);
    g->setPause(true);
    a->setPause(true);
    EXPECT_TRUE(g->pause() && a->pause());
    EXPECT_TRUE(ui->freeze);
    EXPECT_EQ(scene->timeScale, 0);
    g->setPause(false);
    a->setPause(false);
    EXPECT_FALSE(ui->freeze);
    EXPECT_EQ(scene->timeScale, 1);

    // Without a renderer every operation is a no-op.
    auto* bare = engine::SceneObject::create("bare")->add<SkeletonAnimationPlayer>();
    bare->playScript = script<SkeletonAnimationPlayerInfo>({{"intro", -1}});
    bare->play();
    bare->playByName("intro", false);
    bare->stop();
    bare->setPause(true);
    EXPECT_EQ(bare->playScript[0]->loops, -1);  // stop without a renderer changes nothing
}

}  // namespace
