/*
 * Runs the lobby's broadcast banner, game tiles and scroll view headless, with an engine host that
 * the tests step by hand. The shared fixture replaces the two asset loaders by lookups in a map
 * and counts the requests, so a test can tell a cached answer from a fresh load. Asynchronous
 * answers are posted to the main thread and arrive at the next host step, which is why a request
 * and its result are checked on either side of a step. The banner fixture adds a small object tree
 * and records what is shown. The icon cache and the service hooks are static, so they are emptied
 * before and after a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/Lb_Assets.h"
#include "Game_Logic/Lobby/Lb_BullHelper.h"
#include "Game_Logic/Lobby/Lb_GameIcon.h"
#include "Game_Logic/Lobby/Lb_ScrollRect.h"
#include "Game_Logic/Lobby/LobbyHooks.h"
#include "PexaBase5/HallServices.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// Every object gets a RectTransform in place of a plain transform. A null parent makes the object
// a root, which the tile tests use.
engine::SceneObject* uiChild(const std::string& name, engine::SceneObject* parent) {
    return engine::SceneObject::createWith<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
}

// GoogleTest builds a new fixture for each test, so the maps and counters start empty; the static
// state has to be cleared by hand in the constructor and destructor.
class Widgets : public ::testing::Test {
protected:
    Widgets() {
        registerLobbyBindings();
        HallServices::reset();
        // A fixed seed makes anything drawn from the engine's random numbers repeat from run to
        // run.
        engine::Random::initState(7);
        auto atlas = std::make_shared<engine::SpriteAtlas>("topbar");
        for (const char* n : {"ftop_bull_infobg", "ftop_bull_infobg2"})
            atlas->add(std::make_shared<engine::Sprite>(n, nullptr, engine::AssetRect{0, 0, 1, 1}));
        assets["lobby/common/atlas/topbar@topbar_atlas"] = atlas;
        assets["lobby/gameicon_texture/fish"] = std::make_shared<engine::Texture>("fish", 64, 32);
        // Counts the request before the lookup, so a missing path is counted too. An unknown path
        // gives null, which is how the tests play a missing asset.
        Lb_Assets::loadSync = [this](const std::string& path) -> engine::AssetPtr {
            ++syncLoads[path];
            auto it = assets.find(path);
            return it == assets.end() ? nullptr : it->second;
        };
        // The asset is looked up at the time of the request, but the callback is only posted. It
        // never runs inside the requesting call, so callers that ask before the next step can pile
        // up on one load.
        Lb_Assets::loadAsync = [this](const std::string& path, Lb_Assets::Loaded done) {
            ++asyncLoads[path];
            auto it = assets.find(path);
            engine::AssetPtr a = it == assets.end() ? nullptr : it->second;
            engine::MainThread::post([a, done] { done(a); });
        };
        Lb_GameIcon::allIcons.clear();
        Lb_GameIcon::allCallback.clear();
    }
    ~Widgets() override {
        // The loaders capture this fixture, so they have to be gone before its maps are destroyed.
        Lb_Assets::reset();
        HallServices::reset();
        Lb_GameIcon::allIcons.clear();
        Lb_GameIcon::allCallback.clear();
    }

    // Declared first, so it exists before the constructor body creates sprites and textures and is
    // destroyed after the maps that hold them.
    engine::EngineHost host;
    std::map<std::string, engine::AssetPtr> assets;
    std::map<std::string, int> syncLoads, asyncLoads;
};

// ---- broadcast banner ----

class Banner : public Widgets {
protected:
    Banner() {
        // Gives the threshold for large notices as text, as a configuration would, and an empty
        // string for other keys. It is set before the helper is added, which must end up with
        // m_iLargeBullMy equal to 100.
        HallServices::localConfigText = [](const std::string& key) {
            return key == "chat_large_bull_my" ? std::string("100") : std::string();
        };
        root = engine::SceneObject::createWith<engine::RectTransform>("bull");
        auto* clips = root->add<engine::ClipPlayer>();
        auto clip = std::make_shared<engine::ClipData>();
        clip->name = Lb_BullHelper::kClip;
        // The length enters the expected timing: 2 s of clip plus 0.5 s gives the 2.5 s after
        // which a notice is hidden.
        clip->length = 2.0f;
        clips->addClip(clip);
        // Builds bull_bg with bull_content beside head, head_mask and head_icon nested in one
        // another. The tests read imgBullBg and txtBull without ever assigning them, so the helper
        // has to pick them up itself; the tree therefore stands before the helper is added.
        auto* bg = uiChild("bull_bg", root);
        bg->add<engine::Image>();
        uiChild("bull_content", bg)->add<engine::Label>();
        uiChild("head_icon", uiChild("head_mask", uiChild("head", bg)))->add<engine::Image>();
        bull = root->add<Lb_BullHelper>();
        bull->onAddBull = [this](std::shared_ptr<Lb_BullData> d) { shown.push_back(d->bull); };
        bull->onCompleted = [this] { ++completed; };
        // Gives the new component one frame before a test queues its first notice.
        host.step(0.05);
    }
    // An image without a sprite reads as an empty name, so a comparison fails with a message
    // instead of following a null pointer.
    std::string background() const { return bull->imgBullBg->sprite() ? bull->imgBullBg->sprite()->name() : ""; }

    engine::SceneObject* root = nullptr;
    Lb_BullHelper* bull = nullptr;
    std::vector<std::string> shown;
    int completed = 0;
};

TEST_F(Banner, NoticesShowOneAtATimeWithTheirPauses) {
    EXPECT_EQ(bull->m_iLargeBullMy, 100);
    // 99 is one below the threshold of 100 and 100 is exactly on it, so the pair pins down which
    // side the boundary belongs to.
    bull->addBull("small", nullptr, 99);
    bull->addBull("large", nullptr, 100);
    double start = engine::Time::timeAsDouble();
    // No frame has been stepped since the notices were added: the first one is shown within
    // addBull itself, and the second waits.
    EXPECT_EQ(shown, std::vector<std::string>{"small"});
    EXPECT_EQ(bull->showStatus, Lb_BullHelper::kShowing);
    EXPECT_EQ(bull->txtBull->text(), "small");
    EXPECT_EQ(background(), "ftop_bull_infobg");

    double hiddenAt = -1, nextAt = -1;
    // 200 steps of 0.05 s are 10 s of engine time. The longest expected wait is 2.5 + 3.5 = 6 s,
    // so the bound ends a failing run without cutting a good one short.
    for (int i = 0; i < 200 && shown.size() < 2; ++i) {
        host.step(0.05);
        // The check on hiddenAt keeps the first moment of the pause; later steps of the same pause
        // leave it alone.
        if (hiddenAt < 0 && bull->showStatus == Lb_BullHelper::kPause) hiddenAt = engine::Time::timeAsDouble() - start;
    }
    nextAt = engine::Time::timeAsDouble() - start;
    // The status is sampled once per step of 0.05 s, so a time can be read up to one step late;
    // 0.06 covers that.
    EXPECT_NEAR(hiddenAt, 2.5, 0.06);  // the clip plus 0.5 s
    // The pause may last anything from 1.0 to 3.5 s, so the test checks a range instead of one
    // value.
    EXPECT_GE(nextAt - hiddenAt, 1.0 - 0.06);
    EXPECT_LE(nextAt - hiddenAt, 3.5 + 0.06);
    EXPECT_EQ(shown, (std::vector<std::string>{"small", "large"}));
    EXPECT_EQ(background(), "ftop_bull_infobg2");  // the amount equals the threshold

    // After the last notice the helper has to report completion once and fall back to idle, not
    // stay in its pause.
    for (int i = 0; i < 200 && completed == 0; ++i) host.step(0.05);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(bull->showStatus, Lb_BullHelper::kIdle);
}

TEST_F(Banner, InsertedNoticesGoAheadAndAnEmptyQueueShowsNothing) {
    bull->showBull();  // nothing queued
    EXPECT_EQ(bull->showStatus, Lb_BullHelper::kIdle);
    EXPECT_TRUE(shown.empty());
    bull->addBull("a", nullptr, 0);
    bull->addBull("b", nullptr, 0);
    // "a" is already on screen and is not displaced. With 0 as the third argument "first" goes
    // ahead of the waiting "b"; with 99, far beyond the waiting entries, "last" ends up behind it.
    bull->insertBull("first", nullptr, 0);
    bull->insertBull("last", nullptr, 99);
    // The bound is 50 s of engine time, enough for four notices at no more than about 6 s each.
    for (int i = 0; i < 1000 && completed == 0; ++i) host.step(0.05);
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "first", "b", "last"}));
}

// ---- game tiles and the icon cache ----

TEST_F(Widgets, IconRequestsShareOneLoadAndEveryCallerIsAnswered) {
    std::vector<std::string> answers;
    // Builds a callback that notes who was answered and with which sprite, such as "first:fish",
    // or "missing:none" for null. The name is kept as a pointer, which works because the callers
    // pass string literals.
    auto answer = [&](const char* who) {
        return Lb_GameIcon::IconCallback([&answers, who](std::shared_ptr<engine::Sprite> s) {
            answers.push_back(std::string(who) + (s ? ":" + s->name() : ":none"));
        });
    };
    Lb_GameIcon::loadIconAsync("fish", answer("first"));
    Lb_GameIcon::loadIconAsync("fish", answer("second"));
    EXPECT_TRUE(answers.empty());
    host.step(0.05);
    EXPECT_EQ(answers, (std::vector<std::string>{"first:fish", "second:fish"}));
    // Two requests made before the answer arrived led to one load, and both callers were answered
    // in the order they asked.
    EXPECT_EQ(asyncLoads["lobby/gameicon_texture/fish"], 1);

    auto sprite = Lb_GameIcon::allIcons.at("fish");
    EXPECT_FLOAT_EQ(sprite->pivotX(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->pivotY(), 0.0f);
    // The sprite covers the whole 64 by 32 texture, with its pivot in the corner at 0, 0 as
    // checked above.
    EXPECT_EQ(sprite->rect(), (engine::AssetRect{0, 0, 64, 32}));
    // Cached: answered at once, no load.
    Lb_GameIcon::loadIconAsync("fish", answer("third"));
    EXPECT_EQ(answers.back(), "third:fish");
    // Comparing the pointers shows that the synchronous path returns the very sprite the
    // asynchronous load cached. The count of 0 below confirms that it asked no loader.
    EXPECT_EQ(Lb_GameIcon::loadIconSync("fish"), sprite);
    EXPECT_EQ(syncLoads.count("lobby/gameicon_texture/fish"), 0u);

    answers.clear();
    Lb_GameIcon::loadIconAsync("crab", answer("missing"));
    host.step(0.05);
    // A failed load still answers its caller, with null, so nobody waits forever for an icon that
    // does not exist.
    EXPECT_EQ(answers, std::vector<std::string>{"missing:none"});
    EXPECT_EQ(Lb_GameIcon::loadIconSync("crab"), nullptr);

    // A scene switch drops the pending callers; the load still fills the cache.
    assets["lobby/gameicon_texture/shark"] = std::make_shared<engine::Texture>("shark", 8, 8);
    answers.clear();
    // Installing the lobby hooks replaces both loaders, so the fixture's versions are kept and put
    // back afterwards. The hooks are needed here for the clearing step that is run below.
    const auto loadSync = Lb_Assets::loadSync.function();
    const auto loadAsync = Lb_Assets::loadAsync.function();
    installLobbyHooks();
    Lb_Assets::loadSync = loadSync;  // the test's assets again
    Lb_Assets::loadAsync = loadAsync;
    Lb_GameIcon::loadIconAsync("shark", answer("dropped"));
    // Must come between the request and the host step: the load is under way, but its answer has
    // not been delivered yet.
    HallServices::runStep(HallServices::kGameIconCallbacksClear);
    host.step(0.05);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Lb_GameIcon::allIcons.count("shark"), 1u);
}

TEST_F(Widgets, TileHidesItsBadgesAndPutsIconsOnBothImages) {
    auto* tile = uiChild("tile", nullptr);
    auto* hot = uiChild("hot", tile);
    auto* repair = uiChild("repair", tile);
    auto* bg = uiChild("bg", tile)->add<engine::Image>();
    auto* mask = uiChild("mask", tile)->add<engine::Image>();
    // The tile stays inactive while the component is added and its fields are set. Otherwise it
    // would wake before objHot and the images were assigned.
    tile->setActive(false);
    auto* icon = tile->add<Lb_GameIcon>();
    icon->objHot = hot;
    icon->imgBg = bg;
    icon->imgMask = mask;
    tile->setActive(true);  // wakes now
    EXPECT_FALSE(hot->activeSelf());
    EXPECT_FALSE(repair->activeSelf());
    // The test never assigned objRepair; the component found the child itself when it woke.
    EXPECT_EQ(icon->objRepair.get(), repair);

    icon->getIconSync("crab");  // missing: images unchanged
    EXPECT_EQ(bg->sprite(), nullptr);
    icon->getIconAsync("fish");
    host.step(0.05);
    ASSERT_NE(bg->sprite(), nullptr);
    // The background and the mask share one sprite object, not two equal copies.
    EXPECT_EQ(bg->sprite(), mask->sprite());
    icon->getDefaultSync("fish");
    // Asking for the default icon by the same name gives the sprite already on the images.
    EXPECT_EQ(icon->sprDefaultIcon, bg->sprite());
}

TEST_F(Widgets, LockAnimationIgnoresARequestWhileItRuns) {
    auto* tile = uiChild("tile", nullptr);
    auto* icon = tile->add<Lb_GameIcon>();
    icon->showLevel();
    // The timer id doubles as the running flag: -1 means that no animation runs. An unchanged id
    // after the second call shows that no second timer was started.
    int32_t first = icon->lockTimerId;
    EXPECT_NE(first, -1);
    icon->showLevel();
    EXPECT_EQ(icon->lockTimerId, first);
    // 45 steps of 0.05 s are 2.25 s of engine time, by which the animation must have ended and
    // given its id back.
    for (int i = 0; i < 45; ++i) host.step(0.05);
    EXPECT_EQ(icon->lockTimerId, -1);
}

// ---- widened scroll view ----

TEST(LobbyScrollRect, WidthFollowsTheScreenAspect) {
    // The reference height over width, 0.5625. For 2400 by 1080 the screen's own ratio is 0.45, so
    // the width is 0.5625 * 720 / 0.45 = 900. For 1024 by 768 it is 0.75, where the same formula
    // would give 540, but the width stays at 720. Offset and scale come last: (720 - 20) / 2 =
    // 350.
    const float r = 720.0f / 1280.0f;
    struct Case {
        float w, h, x, scale, width;
    } cases[] = {
        {2400, 1080, 0, 1, 900},   // relatively wider than the reference: r * 720 / a
        {1280, 720, 0, 1, 720},    // the reference itself
        {1024, 768, 0, 1, 720},    // narrower
        {1024, 768, 20, 2, 350},   // less the offset, over the scale
        {1024, 768, 20, 0, 700},   // a zero scale is not divided by
    };
    // The widths are floats computed through divisions, so they are compared with a small
    // tolerance.
    for (const auto& c : cases)
        EXPECT_NEAR(Lb_ScrollRect::widthFor(c.w, c.h, r, c.x, c.scale), c.width, 1e-3) << c.w << "x" << c.h;
}

}  // namespace
