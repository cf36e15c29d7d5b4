// The brick wall's levels and clean flag, the cell backgrounds by level and
// the screen-fit background.
#include "Game_Logic/Jewel/Jewel_Backgrounds.h"

#include "JewelFixture.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/ui/Image.h"

namespace jewel {
namespace {

// Fixture with a wall of three levels of 15 bricks and a 6 x 6 grid of cell backgrounds, both
// built by init().
class JewelWall : public JewelBoard {
protected:
    JewelWall() {
        // The hooks and the layout values must be in place before init(), which builds the bricks
        // and cells from them.
        Jewel_Slot::InstallGameHooks();
        conf->m_lv1StartX = -500;
        conf->m_lv1StartY = 100;
        conf->m_lv1Space = 20;
        conf->m_lv2StartX = 500;
        conf->m_lv2StartY = 100;
        conf->m_lv2Space = 30;
        conf->m_lv3StartX = -300;
        conf->m_lv3StartY = 900;
        conf->m_lv3Space = 40;
        conf->m_elemCenterX = 10;
        conf->m_elemCenterY = 20;
        init();
        // The casts give null if the slot holds another type, so the first test of each part
        // checks its pointer before using it.
        wall = dynamic_cast<Jewel_BrickBg*>(slot->brickBg());
        cells = dynamic_cast<Jewel_MatrixBg*>(slot->matrixBg());
    }
    // Looks the brick up with find, so a missing or empty entry counts as hidden instead of
    // throwing.
    bool shown(int level, int count) {
        auto it = wall->m_brickDic.find(Jewel_BrickBg::GetBrickKey(level, count));
        return it != wall->m_brickDic.end() && it->second && it->second->sceneObject()->activeSelf();
    }
    // "1111..." per level, 1 = shown.
    std::string levelRow(int level) {
        std::string out;
        for (int j = 1; j <= 15; ++j) out += shown(level, j) ? '1' : '0';
        return out;
    }
    bool cellShown(int row, int column) {
        auto it = cells->m_elemBgDic.find(Jewel_MatrixBg::GetElemBgKey(row, column));
        return it != cells->m_elemBgDic.end() && it->second && it->second->sceneObject()->activeSelf();
    }

    Jewel_BrickBg* wall = nullptr;
    Jewel_MatrixBg* cells = nullptr;
};

TEST_F(JewelWall, SetUpPlacesFortyFiveBricksFromTheConfiguration) {
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->m_brickDic.size(), 45u);
    struct Case {
        int level, count;
        // Levels 1 and 2 are columns, with x fixed and y growing: brick 15 of level 1 is at 100 +
        // 14 x 20 = 380. Level 3 is a row, with x growing: -300 + 14 x 40 = 260.
        float x, y;
    } cases[] = {{1, 1, -500, 100}, {1, 15, -500, 380}, {2, 2, 500, 130}, {3, 1, -300, 900}, {3, 15, 260, 900}};
    for (const auto& c : cases) {
        auto* b = wall->m_brickDic.at(Jewel_BrickBg::GetBrickKey(c.level, c.count)).get();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->transform()->parent(), wall->transform());
        EXPECT_FLOAT_EQ(b->transform()->localPosition().x, c.x) << c.level << "/" << c.count;
        EXPECT_FLOAT_EQ(b->transform()->localPosition().y, c.y) << c.level << "/" << c.count;
    }
    EXPECT_EQ(levelRow(1), "000000000000000") << "hidden until a level is set";
}

TEST_F(JewelWall, InitLevelShowsLevelsAheadWholeAndTheCurrentUpToItsCount) {
    // Play goes from level 1 to 3, so levels below the current one are already broken and hidden,
    // while those above stand whole.
    wall->InitLevel(2, 15);
    EXPECT_EQ(levelRow(1), "000000000000000");
    EXPECT_EQ(levelRow(2), "111111111111111");
    EXPECT_EQ(levelRow(3), "111111111111111");
    wall->InitLevel(1, 3);
    EXPECT_EQ(levelRow(1), "111000000000000");
    EXPECT_EQ(levelRow(2), "111111111111111");
    EXPECT_EQ(levelRow(3), "111111111111111");
    EXPECT_EQ(wall->GetLevel(), 1);
    EXPECT_EQ(wall->GetBrick(), 3);
    // Keys are level x 100 + count, so 103 is brick 3 of level 1, the last one still standing
    // there.
    EXPECT_EQ(wall->GetCurrentBrick(), wall->m_brickDic.at(103)->transform());
}

TEST_F(JewelWall, OutOfRangeLevelsAndCountsAreRejected) {
    wall->InitLevel(2, 7);
    // Levels run from 1 to 3 and counts from 1 to 15. Each pair breaks at least one limit, is
    // logged once and leaves the earlier state alone.
    for (auto [lv, n] : {std::pair{0, 5}, {4, 5}, {2, 0}, {2, 16}, {-1, -1}}) {
        wall->InitLevel(lv, n);
        EXPECT_EQ(wall->GetLevel(), 2);
        EXPECT_EQ(wall->GetBrick(), 7);
    }
    EXPECT_EQ(log.count("Jewel_BrickBg.InitLevel"), 5);
    EXPECT_EQ(levelRow(2), "111111100000000");
}

TEST_F(JewelWall, LastBrickOfLevelThreeCyclesToLevelOneAndFlagsOnce) {
    wall->InitLevel(3, 1);
    EXPECT_FALSE(wall->CheckIsLevelClean());
    // Breaking the only brick left moves on to the next level with all 15 bricks; after level 3
    // that is level 1.
    wall->OnEliDirll();
    EXPECT_EQ(wall->GetLevel(), 1);
    EXPECT_EQ(wall->GetBrick(), 15);
    EXPECT_TRUE(wall->CheckIsLevelClean());
    // Reading the flag clears it, so a cleaned level is reported to one caller only.
    EXPECT_FALSE(wall->CheckIsLevelClean());

    wall->InitLevel(1, 2);
    wall->OnEliDirll();
    EXPECT_EQ(wall->GetBrick(), 1);
    // Going from 2 bricks to 1 stays on the level, so the flag must not be raised.
    EXPECT_FALSE(wall->CheckIsLevelClean());
    wall->OnEliDirll();
    EXPECT_EQ(wall->GetLevel(), 2);
    EXPECT_TRUE(wall->CheckIsLevelClean());
}

TEST_F(JewelWall, BrokenBrickGoesAfterTwoSecondsUnlessStoodUpAgain) {
    wall->InitLevel(3, 2);
    // Bricks break from the highest count down, so 302 goes first and 301 after it.
    Jewel_Brick* second = wall->m_brickDic.at(302).get();
    Jewel_Brick* first = wall->m_brickDic.at(301).get();
    wall->OnEliDirll();
    frames(60);
    EXPECT_TRUE(second->sceneObject()->activeSelf());
    // The two seconds run out between frame 60 and frame 66, so the brick is seen on both sides of
    // the limit.
    frames(6);
    EXPECT_FALSE(second->sceneObject()->activeSelf());
    EXPECT_EQ(wall->m_brickDic.at(302).get(), second) << "stays in the wall's table";

    wall->OnEliDirll();  // level clean, back to level 1
    // Level 3 is put up again while brick 301 still has its hiding pending. 70 frames go past that
    // delay, so a hiding that was not cancelled would show.
    wall->InitLevel(1, 15);
    frames(70);
    EXPECT_TRUE(first->sceneObject()->activeSelf()) << "level 3 stands again";
    EXPECT_TRUE(second->sceneObject()->activeSelf());
}

TEST_F(JewelWall, UtLevelRestoresOnlyOnLevelOne) {
    wall->InitLevel(2, 4);
    // Level 2 with 4 bricks must stay as it is; a restore here would bring back bricks already
    // broken.
    wall->UtLevel();
    EXPECT_EQ(levelRow(2), "111100000000000");
    wall->InitLevel(1, 15);
    // Hides one brick behind the wall's back, leaving the level and count at 1 and 15, so UtLevel
    // has something to restore.
    wall->m_brickDic.at(105)->Hide();
    wall->UtLevel();
    EXPECT_EQ(levelRow(1), "111111111111111");
}

TEST_F(JewelWall, CellBackgroundsByLevel) {
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->m_elemBgDic.size(), 36u);
    const engine::Vector3 p = cells->m_elemBgDic.at(0)->transform()->localPosition();
    // The grid is centred between cells 2 and 3, so a cell lies (index - 2.5) x 100 from the
    // centre: column 0 is at 10 - 250 = -240. Columns set x and rows set y.
    EXPECT_FLOAT_EQ(p.x, 10 - 2.5f * 100);
    EXPECT_FLOAT_EQ(p.y, 20 - 2.5f * 100);
    const engine::Vector3 q = cells->GetElemBgLocalPosition(5, 3);
    EXPECT_FLOAT_EQ(q.x, 10 + 0.5f * 100);
    EXPECT_FLOAT_EQ(q.y, 20 + 2.5f * 100);

    struct Case {
        // Level 1 shows 4 x 4 cells, level 2 shows 5 x 5 and anything from 3 up the full 6 x 6.
        // Rows fill from 0, but the smaller grids start at column 1.
        int level, rows, first, last;
    } cases[] = {{1, 4, 1, 4}, {2, 5, 1, 5}, {3, 6, 0, 5}, {7, 6, 0, 5}};
    for (const auto& c : cases) {
        cells->InitLevel(c.level);
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 6; ++col)
                EXPECT_EQ(cellShown(r, col), r < c.rows && col >= c.first && col <= c.last)
                    << "level " << c.level << " cell " << r << "," << col;
    }
}

TEST_F(JewelWall, SpritesComeFromTheGameAtlas) {
    auto atlas = std::make_shared<SpriteAtlas>("jewel_atlas");
    for (const char* n : {"brick_1", "brick_2", "elem_bg"})
        atlas->m_Sprites.push_back(std::make_shared<engine::Sprite>(n, nullptr, engine::AssetRect{0, 0, 1, 1}));
    // Create takes its sprite from the slot's atlas, so the atlas must be set before the first
    // brick is made.
    slot->m_sprAtlas = atlas;
    for (auto [level, sprite] : {std::pair{1, "brick_2"}, {2, "brick_2"}, {3, "brick_1"}}) {
        Jewel_Brick* b = Jewel_Brick::Create(level);
        ASSERT_TRUE(b && b->m_img && b->m_img->sprite());
        EXPECT_EQ(b->m_img->sprite()->name(), sprite);
    }
    Jewel_ElemBg* bg = Jewel_ElemBg::Create();
    ASSERT_TRUE(bg && bg->m_img && bg->m_img->sprite());
    EXPECT_EQ(bg->m_img->sprite()->name(), "elem_bg");
}

TEST(JewelBgFit, CoversTheCanvasForMatchZeroOrOneOnly) {
    const engine::Vector2 ref{1280, 720};
    // A 2560 x 1080 screen: match 0 gives a canvas of 1280 x 540, match 1 one of 1706.67 x 720.
    EXPECT_FLOAT_EQ(Jewel_Bg::FitScale(2560, 1080, ref, 0, 1000, 500), std::max(1280 / 1000.0f, 540 / 500.0f));
    EXPECT_FLOAT_EQ(Jewel_Bg::FitScale(2560, 1080, ref, 1, 1000, 500), std::max(2560 / 1.5f / 1000, 720 / 500.0f));
    // A match between 0 and 1, or a picture without width, gives 0, which means no scale could be
    // worked out.
    EXPECT_EQ(Jewel_Bg::FitScale(2560, 1080, ref, 0.5f, 1000, 500), 0.0f);
    EXPECT_EQ(Jewel_Bg::FitScale(2560, 1080, ref, 0, 0, 500), 0.0f);
}

}  // namespace
}  // namespace jewel
