#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/Lb_Assets.h"
#include "Game_Logic/Lobby/Lb_LuckyRotate.h"
#include "Game_Logic/Lobby/Lb_LuckySpin.h"
#include "Game_Logic/Lobby/Lb_RankChange.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::RectTransform* rectOf(engine::SceneObject* o) { return static_cast<engine::RectTransform*>(o->transform()); }

engine::SceneObject* uiChild(const std::string& name, engine::SceneObject* parent, engine::Vector2 at = {}) {
    auto* o = engine::SceneObject::createWith<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
    rectOf(o)->setAnchoredPosition(at);
    return o;
}

std::shared_ptr<engine::SpriteAtlas> atlasOf(const std::vector<std::string>& names) {
    auto atlas = std::make_shared<engine::SpriteAtlas>("atlas");
    for (const auto& n : names) atlas->add(std::make_shared<engine::Sprite>(n, nullptr, engine::AssetRect{0, 0, 1, 1}));
    return atlas;
}

class Wheels : public ::testing::Test {
protected:
    Wheels() {
        registerLobbyBindings();
        digits = atlasOf({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
        Lb_Assets::loadSync = [this](const std::string& path) -> engine::AssetPtr {
            return path == Lb_LuckySpin::kAtlas ? digits : nullptr;
        };
    }
    ~Wheels() override { Lb_Assets::reset(); }

    template <class Pred>
    int framesUntil(Pred pred, float dt, int limit) {
        int n = 0;
        while (!pred() && n < limit) {
            host.step(dt);
            ++n;
        }
        return n;
    }

    engine::EngineHost host;
    std::shared_ptr<engine::SpriteAtlas> digits;
};

// ---- rotators ----

TEST_F(Wheels, SingleTurnReportsStepsThenEndsOnce) {
    auto* wheel = engine::SceneObject::create("wheel");
    auto* rot = wheel->add<Lb_LuckyRotate>();
    rot->rotateCurve = engine::Curve::linear(0, 0, 1, 1);
    std::vector<float> steps;
    int ends = 0;
    rot->onRotateStep = [&](float a) { steps.push_back(a); };
    rot->onRotateEnd = [&] { ++ends; };
    host.step(0.25);
    rot->start(1.0f, 180.0f);
    for (int i = 0; i < 6; ++i) host.step(0.25);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[0], 45.0f, 1e-3);
    EXPECT_NEAR(steps[2], 135.0f, 1e-3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(rot->state, 0);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 180.0f, 1e-2);  // -180 read back in 0..360
}

TEST_F(Wheels, TurningWheelCyclesUntilToldToStop) {
    auto* wheel = engine::SceneObject::create("wheel");
    auto* rot = wheel->add<Lb_LuckyRotateNew>();
    rot->rotateCurve = engine::Curve::easeInOut(0, 0, 1, 1);
    int steps = 0, ends = 0;
    rot->onRotateStep = [&](float) { ++steps; };
    rot->onRotateEnd = [&] { ++ends; };
    host.step(0.1);
    rot->StartRoll(0.5f, 360.0f, false);
    host.step(0.1);
    EXPECT_NEAR(rot->m_fCurrAngle, 72.0f, 1e-3);  // a steady turn
    for (int i = 0; i < 30; ++i) host.step(0.1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(rot->m_iState, Lb_LuckyRotateNew::ROLL);
    rot->StopRoll(90.0f);
    for (int i = 0; i < 10; ++i) host.step(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(rot->m_iState, Lb_LuckyRotateNew::STOP);
    EXPECT_NEAR(rot->m_fCurrAngle, 90.0f, 1e-3);
    EXPECT_GT(steps, 0);

    rot->StartRoll(0.5f, 360.0f, false);
    rot->setEnabled(false);
    EXPECT_EQ(rot->m_iState, Lb_LuckyRotateNew::STOP);
}

// ---- digit spinner ----

class Spinner : public Wheels {
protected:
    Spinner() {
        root = engine::SceneObject::createWith<engine::RectTransform>("spin");
        for (int i = 1; i <= 5; ++i) {
            auto* reel = uiChild("roll_" + std::to_string(i), root);
            for (int k = 0; k < 2; ++k) uiChild(std::to_string(k), reel, {0, k * 131.0f})->add<engine::Image>();
        }
        spin = root->add<Lb_LuckySpin>();
        host.step(1.0 / 30);
    }
    std::string shown() const {
        std::string s;
        for (auto& r : spin->rolls) s += r->img0->sprite() ? r->img0->sprite()->name() : "?";
        return s;
    }
    engine::SceneObject* root = nullptr;
    Lb_LuckySpin* spin = nullptr;
};

TEST_F(Spinner, StopsReelByReelOnTheTargetAfterThreeAndAHalfSeconds) {
    int done = 0;
    spin->startRoll(7, [&] { ++done; });
    const float dt = 1.0f / 30;
    double start = engine::Time::timeAsDouble();
    float lowest = 0;
    std::vector<double> restAt(5, -1);
    for (int f = 0; f < 200 && spin->rollState == 1; ++f) {
        host.step(dt);
        for (size_t i = 0; i < 5; ++i) {
            if (restAt[i] < 0 && spin->rolls[i]->state == 3) restAt[i] = engine::Time::timeAsDouble() - start;
            if (spin->rolls[i]->state == 2) lowest = std::min(lowest, spin->rolls[i]->ts0->anchoredPosition().y);
        }
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shown(), "00007");
    EXPECT_EQ(spin->result, 31);
    for (auto& r : spin->rolls) {
        EXPECT_FLOAT_EQ(r->ts0->anchoredPosition().y, 0.0f);
        EXPECT_FLOAT_EQ(r->ts1->anchoredPosition().y, 131.0f);
    }
    EXPECT_NEAR(lowest, -20.0f, 1e-3);
    // Units first (2.2 s), then 2.4, 2.6, 2.8, and the first reel at 3.5 s; six settling frames each.
    const double expected[] = {3.5, 2.8, 2.6, 2.4, 2.2};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(restAt[i], expected[i] + 6 * dt, 2 * dt) << "reel " << i;
}

TEST_F(Spinner, DefaultNumberAndRefusedNumbers) {
    spin->setDefault(9);
    EXPECT_EQ(shown(), "00009");
    EXPECT_EQ(spin->rolls[4]->img1->sprite()->name(), "0");
    spin->setDefault(12345);
    EXPECT_EQ(shown(), "12345");
    for (int bad : {-1, 100000}) {
        spin->startRoll(bad, [] {});
        EXPECT_EQ(spin->rollState, 0) << bad;
        spin->setDefault(bad);
        EXPECT_EQ(shown(), "12345");
    }
}

// ---- rank strip ----

class RankStrip : public Wheels {
protected:
    RankStrip() {
        root = engine::SceneObject::createWith<engine::RectTransform>("strip");
        for (int i = 1; i <= 8; ++i) {
            auto* e = uiChild("item" + std::to_string(i), root, {i * 100.0f, 0});
            uiChild("eff_win", uiChild("item", e));
        }
        uiChild("eff_win", uiChild("item", uiChild("item4_1", root, {450, -100})));
        uiChild("eff_win", uiChild("item", uiChild("item5_1", root, {450, 100})));
        strip = root->add<Lb_RankChange>();
        strip->callbackSpui = [this](int32_t slot) { slots.push_back(slot); };
        strip->onPlaySounds = [this](int32_t s) { sounds.push_back(s); };
        strip->onChangeOthersRank = [this] { ++ended; };
        host.step(0.05);
    }
    // Puts the own entry at rank r by exchanging ranks with the entry that has it.
    void ownAt(int32_t r) {
        for (auto& e : strip->rankItem)
            if (e != strip->rankItem[0] && e->nowRank() == r) e->setNowRank(strip->rankItem[0]->nowRank());
        strip->rankItem[0]->setNowRank(r);
    }
    void runMove() { framesUntil([this] { return strip->move_state == 0; }, 0.05f, 400); }
    void expectRanksWhole() {
        std::vector<int32_t> ranks;
        for (auto& e : strip->rankItem) ranks.push_back(e->nowRank());
        std::sort(ranks.begin(), ranks.end());
        EXPECT_EQ(ranks, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(strip->leftBackup->nowRank(), 5);
        EXPECT_EQ(strip->rightBackup->nowRank(), 4);
    }

    engine::SceneObject* root = nullptr;
    Lb_RankChange* strip = nullptr;
    std::vector<int32_t> slots, sounds;
    int ended = 0;
};

TEST_F(RankStrip, SixToThreePassesTheBreakWithTheSpares) {
    ownAt(6);
    auto ownBefore = strip->rankItem[0];
    strip->setRank(3);
    EXPECT_EQ(strip->move_state, 2);
    EXPECT_TRUE(ownBefore->effWin->activeSelf());
    runMove();
    EXPECT_EQ(strip->rankItem[0]->nowRank(), 3);
    // The step into rank 4 exchanged the own slot and the slot that held rank 4.
    EXPECT_EQ(slots, (std::vector<int32_t>{1, 4}));
    EXPECT_NE(strip->rankItem[0], ownBefore);  // the copy carried on
    EXPECT_EQ(sounds, (std::vector<int32_t>{2, 2, 2, 3}));
    EXPECT_EQ(ended, 1);
    expectRanksWhole();
    // Spares are back in their places, the own entry sits where rank 3 was.
    EXPECT_FLOAT_EQ(strip->leftBackup->position().y, -100);
    EXPECT_FLOAT_EQ(strip->rightBackup->position().y, 100);
    EXPECT_FLOAT_EQ(strip->rankItem[0]->position().x, 300);
    for (int i = 0; i < 30; ++i) host.step(0.05);
    EXPECT_FALSE(strip->rankItem[0]->effWin->activeSelf());  // hidden 1 s after the end
    EXPECT_NEAR(strip->rankItem[0]->transform->localScale().x, 1.0f, 1e-4);
}

// At a frame time that divides neither the swap nor its second start, every
// entry still ends on its rank's place: out to the back and up again.
TEST_F(RankStrip, EntriesEndOnTheirPlacesAtAnUnevenFrameTime) {
    const float dt = 1.0f / 30.0f;
    const auto expectPlaced = [this](const char* when) {
        for (auto& e : strip->rankItem) {
            EXPECT_NEAR(e->position().x, float(e->nowRank()) * 100.0f, 1e-3f) << when << " rank " << e->nowRank();
            EXPECT_NEAR(e->position().y, 0.0f, 1e-3f) << when << " rank " << e->nowRank();
        }
        EXPECT_NEAR(strip->leftBackup->position().y, -100.0f, 1e-3f) << when;
        EXPECT_NEAR(strip->rightBackup->position().y, 100.0f, 1e-3f) << when;
    };
    // The last move heads for 6 and, past the break, turns back over it to 2.
    struct Move {
        int32_t target, turnTo;
        const char* when;
    };
    for (const Move& m : {Move{8, 0, "at the back"}, Move{3, 0, "climbed"}, Move{6, 2, "turned back"}}) {
        strip->setRank(m.target);
        if (m.turnTo) {
            framesUntil([this] { return strip->rankItem[0]->nowRank() == 5; }, dt, 600);
            strip->setRank(m.turnTo);
        }
        framesUntil([this] { return strip->move_state == 0; }, dt, 600);
        const int32_t target = m.turnTo ? m.turnTo : m.target;
        const char* when = m.when;
        ASSERT_EQ(strip->rankItem[0]->nowRank(), target);
        expectPlaced(when);
        for (int i = 0; i < 40; ++i) host.step(dt);
        expectPlaced(when);
        expectRanksWhole();
    }
}

TEST_F(RankStrip, WorseRankPassesOutOnTheLeft) {
    ownAt(3);
    strip->setRank(6);
    EXPECT_EQ(strip->move_state, 1);
    EXPECT_FALSE(strip->rankItem[0]->effWin->activeSelf());
    runMove();
    EXPECT_EQ(strip->rankItem[0]->nowRank(), 6);
    EXPECT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0], 1);
    EXPECT_EQ(sounds, (std::vector<int32_t>{1, 1, 1}));
    expectRanksWhole();
}

TEST_F(RankStrip, SameRankEndsAtOnce) {
    strip->setRank(1);
    EXPECT_EQ(strip->move_state, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(slots.empty());
}

TEST_F(RankStrip, ASecondTargetDuringAMoveTurnsItBack) {
    ownAt(6);
    strip->setRank(3);
    host.step(0.05);
    strip->setRank(6);  // only the target changes
    EXPECT_EQ(strip->targetRank, 6);
    runMove();
    EXPECT_EQ(strip->rankItem[0]->nowRank(), 6);
    EXPECT_EQ(sounds, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(ended, 1);
    expectRanksWhole();
}

}  // namespace
