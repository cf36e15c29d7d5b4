// One tile: what Flush draws per pose and flag, the bounds of its setters, the
// sticky ready tint, the hit test and the sizes by scale.
#include "QeltTableFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace qelttable {
namespace {

// Create hands back an inactive object showing tile 44 in the back pose at full size; it becomes
// active in the Flush tests below, once Flush has run.
TEST_F(QeltTable, CreateMakesAHiddenBackUnderTheParent) {
    QELT_CdMj* cd = QELT_CdMj::Create(canvas);
    ASSERT_NE(cd, nullptr);
    EXPECT_EQ(cd->transform()->parent(), canvas->transform());
    EXPECT_FALSE(cd->sceneObject()->activeSelf());
    EXPECT_EQ(cd->GetCdNum(), 44);
    EXPECT_EQ(cd->GetShowType(), QELT_CdMj::SH_BACK);
    EXPECT_FLOAT_EQ(cd->iWidth, 84);
    // With the tile reference emptied, Create returns null rather than a bare tile, so a caller
    // has to test the result.
    Qelt_GlobalData::goCdMj = {};
    EXPECT_EQ(QELT_CdMj::Create(canvas), nullptr);
}

TEST_F(QeltTable, FlushDrawsEachPose) {
    struct Case {
        int type;
        int num;
        bool special;
        const char* bg;
        const char* face;  // "-" hidden
        float offset;
    };
    // The pose number is not the sprite number: poses 0, 1, 2 and 3 use backgrounds 0, 1, 3 and 4.
    // The face is drawn in poses 0 and 1, shifted by -11 and 14, and tile 44 has no face even
    // there. With the special flag, tile 0 in pose 1 takes "qelt_cd_bg1_1" instead of
    // "qelt_cd_bg_1".
    for (const Case& c : std::vector<Case>{{0, 5, false, "qelt_cd_bg_0", "qelt_cd_5", -11},
                                           {1, 33, false, "qelt_cd_bg_1", "qelt_cd_33", 14},
                                           {2, 5, false, "qelt_cd_bg_3", "-", 0},
                                           {3, 5, false, "qelt_cd_bg_4", "-", 0},
                                           {0, 44, false, "qelt_cd_bg_0", "-", -11},
                                           {1, 0, true, "qelt_cd_bg1_1", "qelt_cd_0", 14},
                                           {3, 0, true, "qelt_cd_bg1_4", "-", 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.num));
        // The game data is a singleton that outlives each tile, so the flag is written on every
        // pass; a 1 left from a special row would change the background of a plain one.
        QELT_GameData::GetInst()->StartInfo().iTmkType = c.special ? 1 : 0;
        QELT_CdMj* cd = QELT_CdMj::Create(canvas);
        cd->SetCdNum(c.num);
        cd->SetShowType(c.type);
        cd->Flush();
        EXPECT_TRUE(cd->sceneObject()->activeSelf());
        EXPECT_TRUE(shown(cd->m_imgBg));
        EXPECT_EQ(spriteName(cd->m_imgBg), c.bg);
        // A hidden face is compared as a dash, so whatever sprite the image still holds plays no
        // part.
        EXPECT_EQ(shown(cd->m_imgNum) ? spriteName(cd->m_imgNum) : "-", std::string(c.face));
        auto* rt = dynamic_cast<engine::RectTransform*>(cd->m_imgNum->transform());
        EXPECT_FLOAT_EQ(rt->anchoredPosition().y, c.offset);
        EXPECT_FALSE(shown(cd->m_imgMask));
        EXPECT_FALSE(shown(cd->m_imgBao));
    }
}

TEST_F(QeltTable, ShadowAndBaoMarkOnlyFaceUp) {
    QELT_CdMj* cd = QELT_CdMj::Create(canvas);
    cd->SetCdNum(3);
    cd->SetShadow(true);
    cd->SetBaoPai(true);
    // The back poses come first on purpose: they hide both marks without clearing the flags, and
    // the second loop sees the marks appear though neither setter is called again.
    for (int type : {2, 3}) {
        cd->SetShowType(type);
        cd->Flush();
        EXPECT_FALSE(shown(cd->m_imgMask)) << type;
        EXPECT_FALSE(shown(cd->m_imgBao)) << type;
    }
    for (int type : {0, 1}) {
        cd->SetShowType(type);
        cd->Flush();
        EXPECT_TRUE(shown(cd->m_imgMask)) << type;
        EXPECT_TRUE(shown(cd->m_imgBao)) << type;
    }
}

TEST_F(QeltTable, SettersIgnoreValuesOutOfRange) {
    QELT_CdMj* cd = QELT_CdMj::Create(canvas);
    cd->SetCdNum(7);
    cd->SetShowType(1);
    // Valid numbers end at 33 and 44 stands alone above the gap, so 34 and 43 probe both ends of
    // the gap and 45 the far side. A refused value leaves the earlier 7 in place.
    for (int bad : {34, -1, 43, 45}) cd->SetCdNum(bad);
    for (int bad : {4, -1}) cd->SetShowType(bad);
    EXPECT_EQ(cd->GetCdNum(), 7);
    EXPECT_EQ(cd->GetShowType(), 1);
    cd->SetCdNum(44);
    EXPECT_EQ(cd->GetCdNum(), 44);
    cd->SetCdNum(0);
    EXPECT_EQ(cd->GetCdNum(), 0);
}

TEST_F(QeltTable, TintsAndTheStickyReadyTint) {
    QELT_CdMj* cd = QELT_CdMj::Create(canvas);
    struct Case {
        int id;
        engine::Color c;
    };
    // One tile goes through all the rows, so id 9 after id 3 shows that an unknown id resets the
    // tint to white instead of keeping the last one.
    for (const Case& c : std::vector<Case>{{0, {1, 1, 1, 1}},
                                           {1, {1, 0.75f, 0.796f, 1}},
                                           {2, {1, 1, 0.627f, 1}},
                                           {3, {0.745f, 0.84f, 0.988f, 1}},
                                           {9, {1, 1, 1, 1}}}) {
        cd->SetBackColor(c.id);
        cd->Flush();
        EXPECT_EQ(cd->m_imgBg->color(), c.c) << c.id;
    }
    cd->SetBackColor(3);
    cd->SetTingPai(true);
    cd->Flush();
    const engine::Color yellow{1, 1, 0.627f, 1};
    EXPECT_EQ(cd->m_imgBg->color(), yellow);
    // Turning the ready flag off does not bring back tint 3, and Init does not either; the yellow
    // stays until SetBackColor sets another tint.
    cd->SetTingPai(false);
    cd->Init();  // leaves the tint
    cd->Flush();
    EXPECT_EQ(cd->m_imgBg->color(), yellow);
    cd->SetBackColor(0);
    cd->Flush();
    EXPECT_EQ(cd->m_imgBg->color(), engine::Color(1, 1, 1, 1));
}

TEST_F(QeltTable, ScaleSetsSizesAndTheHitTestIncludesItsEdges) {
    QELT_CdMj* cd = QELT_CdMj::Create(canvas);
    // Sizes follow from the full tile of 84 by 118: 84 * 0.8 = 67.2 and 118 * 0.8 = 94.4.
    cd->setScale(0.8f);
    EXPECT_FLOAT_EQ(cd->iWidth, 67.2f);
    EXPECT_FLOAT_EQ(cd->iHeight, 94.4f);
    EXPECT_EQ(cd->transform()->localScale(), engine::Vector3(0.8f, 0.8f, 0.8f));
    cd->setScale(1);
    cd->setPositionInPixels({0, 0});
    // No UI camera: the screen point maps straight onto the canvas plane.
    EXPECT_TRUE(cd->isTouchInCollider({42, 0, 0}));
    // Half of 84 by 118 is 42 by 59, so this point is exactly a corner and still counts, while
    // half a unit further out does not.
    EXPECT_TRUE(cd->isTouchInCollider({-42, -59, 0}));
    EXPECT_FALSE(cd->isTouchInCollider({42.5f, 0, 0}));
    EXPECT_FALSE(cd->isTouchInCollider({0, 59.5f, 0}));
    cd->setPositionInPixels({100, 20});
    EXPECT_EQ(cd->getPositionInPixels(), engine::Vector3(100, 20, 0));
    // The hit area moves with the tile: its right edge is now 100 + 42 = 142 and its left edge 58,
    // so x = 42 misses.
    EXPECT_TRUE(cd->isTouchInCollider({142, 20, 0}));
    EXPECT_FALSE(cd->isTouchInCollider({42, 20, 0}));
}

TEST_F(QeltTable, SuitTileShowsASuitNameUntilTheNextFlush) {
    engine::Shaders::add(QELT_CdMjSo::kClipShader);
    QELT_CdMjSo* so = QELT_CdMjSo::Create(canvas);
    ASSERT_NE(so, nullptr);
    EXPECT_EQ(so->GetCdNum(), 1);
    EXPECT_EQ(spriteName(so->m_imgNum), "qelt_cd_1");
    EXPECT_EQ(so->m_imgBg->material(), so->m_pClipMaterial);
    so->ShowSoType(2);
    EXPECT_EQ(spriteName(so->m_imgNum), "qelt_cd_tong");
    // Suit 4 is refused and suit 2 stays. ShowSoType changes the picture but not the tile number,
    // which is why the next Flush draws tile 1 again.
    so->ShowSoType(4);
    EXPECT_EQ(so->GetSoType(), 2);
    so->Flush();
    EXPECT_EQ(spriteName(so->m_imgNum), "qelt_cd_1");
}

TEST_F(QeltTable, FlipMakesABackTileOnStartAndOnlyCallsBack) {
    QELT_CdFlipZ* flip = QELT_CdFlipZ::Create();
    flip->SetMJScale(0.5f);
    flip->SetCdNum(9);
    // The tile is made on start, so it exists after this frame; it takes the scale set earlier (84
    // * 0.5 = 42) but shows the back, not the 9.
    host.step(0.02);
    ASSERT_TRUE(flip->m_pCd);
    EXPECT_EQ(flip->m_pCd->GetCdNum(), 44);
    EXPECT_EQ(flip->m_pCd->GetShowType(), 2);
    EXPECT_FLOAT_EQ(flip->m_pCd->iWidth, 42);
    int called = 0;
    flip->SetCallBackFunc([&] { ++called; });
    flip->StartFlipAni(0.1f, 1);
    // Called by hand with no frame stepped since StartFlipAni, so the one report comes from this
    // call and not from the animation running out.
    flip->FuncRotateEnd();
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace qelttable
