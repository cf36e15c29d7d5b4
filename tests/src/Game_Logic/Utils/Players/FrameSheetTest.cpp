/*
 * Steps a frame-sheet player through simulated time and checks which grid cell it shows, when it
 * changes and when it reports completion. The fixture builds each sheet under an inactive parent,
 * sets it up, then activates the parent so that waking sees the final settings. Steps of 0.05 s
 * are half the frame interval, so no frame can slip by unseen between two samples. Completion
 * times from all players of a test collect in one list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game_Logic/Utils/RawImagePlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using Utilities::RawImagePlayer;

namespace {

class FrameSheet : public ::testing::Test {
protected:
    // A 2 x 2 sheet of 4 frames, 0.1 s each, 0.5 s between passes.
    RawImagePlayer* make(int loop, bool autoPlay = false) {
        auto* holder = engine::SceneObject::create("holder");
        // Keeps the player from waking during add. Waking shows the first frame and obeys
        // autoPlay, so the grid and the flag must be in place before the parent is switched on.
        holder->setActive(false);
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("sheet", holder->transform());
        // Points at the image of the sheet made last; a second call to make redirects it, and the
        // checks on the picture then concern the new sheet.
        image = obj->add<engine::TextureImage>();
        auto* p = obj->add<RawImagePlayer>();
        p->xGrids = 2;
        p->yGrids = 2;
        p->frames = 4;
        p->interval = 0.1f;
        p->loopInterval = 0.5f;
        p->loop = loop;
        p->autoPlay = autoPlay;
        p->onComplete = [this](RawImagePlayer*) { completeAt.push_back(engine::Time::time()); };
        holder->setActive(true);
        return p;
    }
    // Frame shown after each frame of `frames` frames of 0.05 s, with the time it first showed.
    struct Shown {
        int frame;
        float at;
    };
    std::vector<Shown> run(RawImagePlayer* p, int frames) {
        std::vector<Shown> out;
        for (int i = 0; i < frames; ++i) {
            host.step(0.05f);
            // Stores changes, not samples: a frame that lasts two steps gives one entry, stamped
            // with the time of the first.
            if (out.empty() || out.back().frame != p->playIndex()) out.push_back({p->playIndex(), engine::Time::time()});
        }
        return out;
    }

    engine::EngineHost host;
    engine::TextureImage* image = nullptr;
    std::vector<float> completeAt;
};

TEST_F(FrameSheet, FramesMapToGridCellsFromTheTopLeft) {
    RawImagePlayer* p = make(0);
    struct Case {
        float x, y;
    };
    // Texture coordinates grow upwards, so the top row has y 0.5. Frame 1 is column 1 of the top
    // row, (0.5, 0.5), and frame 2 wraps to column 0 of the bottom row, (0, 0).
    const Case want[] = {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}};
    EXPECT_EQ(image->uvRect(), (engine::Rect{0, 0.5f, 0.5f, 0.5f}));  // shown on waking
    p->play();
    for (int f = 1; f <= 4; ++f) {
        // Visits 1, 2, 3 and then 0, so the last turn also proves that the sheet wraps round.
        const int i = f % 4;
        // The guard allows 40 * 0.05 = 2 s, well over the 0.5 s wait between passes; a player that
        // got stuck fails the assertion below instead of hanging the test.
        for (int guard = 0; guard < 40 && p->playIndex() != i; ++guard) host.step(0.05f);
        ASSERT_EQ(p->playIndex(), i);
        const engine::Rect r = image->uvRect();
        EXPECT_FLOAT_EQ(r.x, want[i].x) << i;
        EXPECT_FLOAT_EQ(r.y, want[i].y) << i;
        EXPECT_FLOAT_EQ(r.width, 0.5f) << i;
        EXPECT_FLOAT_EQ(r.height, 0.5f) << i;
    }
}

TEST_F(FrameSheet, TwoPassesWaitBetweenThemAndCompleteOnceOnTheLastFrame) {
    RawImagePlayer* p = make(2);
    p->play();
    // Two passes and the wait take well under 2 s, and the run covers 3 s, so a third pass would
    // show up in the list.
    std::vector<Shown> shown = run(p, 60);
    std::vector<int> frames;
    for (const Shown& s : shown) frames.push_back(s.frame);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    ASSERT_EQ(shown.size(), 8u);
    // The second pass starts loopInterval after the first pass's last frame.
    const float gap = shown[4].at - shown[3].at;
    EXPECT_GT(gap, 0.5f);
    // The player moves on whole steps, so the wait may overshoot by up to one step of 0.05 s; the
    // tiny extra absorbs rounding.
    EXPECT_LE(gap, 0.55f + 1e-4f);
    ASSERT_EQ(completeAt.size(), 1u);
    // Completion is reported when the last frame appears, not after that frame has had its
    // interval.
    EXPECT_FLOAT_EQ(completeAt[0], shown[7].at);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(image->uvRect(), (engine::Rect{0.5f, 0, 0.5f, 0.5f}));  // the last frame stays
}

TEST_F(FrameSheet, EndlessPausedStoppedAndGridlessPlayers) {
    RawImagePlayer* endless = make(0, true);  // autoPlay on waking
    EXPECT_TRUE(endless->isPlaying());
    // Ten seconds hold many passes, and none of them may count as a completion when loop is 0.
    run(endless, 200);
    EXPECT_TRUE(completeAt.empty());
    EXPECT_TRUE(endless->isPlaying());

    endless->setPause(true);
    const int held = endless->playIndex();
    run(endless, 10);
    EXPECT_EQ(endless->playIndex(), held);
    endless->setPause(false);

    // Stopping disables the component; play resumes at the frame it stopped on.
    endless->stop();
    EXPECT_FALSE(endless->enabled());
    const int at = endless->playIndex();
    run(endless, 10);
    EXPECT_EQ(endless->playIndex(), at);
    endless->play();
    EXPECT_TRUE(endless->enabled());
    EXPECT_EQ(endless->playIndex(), at);

    // Without columns (or rows) the picture never changes but the timing still completes.
    RawImagePlayer* gridless = make(1);
    // Changed after waking, when the first cell of the 2 x 2 grid has already been written; hence
    // the odd rectangle set next, which any later write would replace.
    gridless->xGrids = 0;
    image->setUvRect({0.25f, 0.25f, 0.1f, 0.1f});
    gridless->play();
    // One second is enough for four frames of 0.1 s, so the single pass ends within it.
    run(gridless, 20);
    EXPECT_EQ(completeAt.size(), 1u);
    EXPECT_EQ(image->uvRect(), (engine::Rect{0.25f, 0.25f, 0.1f, 0.1f}));
    RawImagePlayer* rowless = make(1);
    rowless->yGrids = 0;
    image->setUvRect({0.25f, 0.25f, 0.1f, 0.1f});
    rowless->play();
    run(rowless, 20);
    // The list is shared, so this is one completion from each of the last two players; the endless
    // one adds none.
    EXPECT_EQ(completeAt.size(), 2u);
    EXPECT_EQ(image->uvRect(), (engine::Rect{0.25f, 0.25f, 0.1f, 0.1f}));
}

}  // namespace
