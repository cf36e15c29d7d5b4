/*
 * Builds card objects by hand and drives three card widgets through engine frames: one that draws
 * a card code from atlas sprites, one that shows a picture object, and one that hands out copies
 * of template cards. The fixture serves the first widget; the other two tests add their own nodes
 * to the same host. A flip is only started by its call and finishes over later frames, so the
 * tests must step the host before they read which side is up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/Base_ImgCd.h"
#include "Game_Logic/Utils/Base_ObjCd.h"
#include "Game_Logic/Utils/Base_ObjPokerHolder.h"
#include "Game_Logic/Utils/PanelWidgetBindings.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/assets/Asset.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::SceneObject* node(const char* name, engine::SceneObject* parent) {
    return engine::SceneObject::createWith<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
}

std::string spriteOf(const engine::Image* image) { return image->sprite() ? image->sprite()->name() : ""; }

class CardViews : public ::testing::Test {
protected:
    // The whole child tree stands before Base_ImgCd is added, so anything the component looks up
    // by name on being added is already there. Names and nesting are therefore part of the setup:
    // the suit, face and number images sit under cd/bg/surface, while back hangs directly under
    // cd.
    CardViews() {
        registerPanelWidgetBindings();  // the flip's fallback calls go by name
        engine::Tweens::attachToHost();
        auto* obj = node("card", nullptr);
        auto* cd = node("cd", obj);
        surface = node("surface", node("bg", cd));
        back = node("back", cd);
        for (const char* n : {"suit1", "suit2", "face", "num"}) node(n, surface)->add<engine::Image>();
        auto* joker = node("joker", surface);
        node("joker_1", joker);
        node("joker_2", joker);
        node("ex_img", cd)->add<engine::Image>();
        card = obj->add<Base_ImgCd>();
        atlas = std::make_shared<SpriteAtlas>();
        for (const char* n : {"s_1", "s_2", "s_3", "s_4", "f_11", "f_12", "f_13", "1", "3", "4", "12"})
            atlas->m_Sprites.push_back(std::make_shared<engine::Sprite>(n, nullptr, engine::AssetRect{}));
        card->LoadCdIcon(atlas);
    }
    // Members are built before the constructor body runs, so the host exists when the first node
    // is made. The plain pointers below own nothing and are good only while the host's objects
    // live.
    engine::EngineHost host;
    engine::SceneObject *surface = nullptr, *back = nullptr;
    Base_ImgCd* card = nullptr;
    std::shared_ptr<SpriteAtlas> atlas;
};

TEST_F(CardViews, CodesDrawTheirFaces) {
    struct Case {
        int32_t code, type, rank;
        std::string suit1, suit2, face, num;
        bool red;
    };
    // The codes fit type = code / 32 and rank = code % 16: 44 is 32 + 12, giving type 1 and rank
    // 12, and 68 is 64 + 4, giving type 2 and rank 4. The suit sprite is numbered one above the
    // type, so type 1 draws s_2.
    const std::vector<Case> cases{
        {44, 1, 12, "s_2", "", "f_12", "12", true},
        {3, 0, 3, "s_1", "s_1", "", "3", false},
        {19, 0, 3, "s_1", "s_1", "", "3", false},  // bit 4 is not read
        {68, 2, 4, "s_3", "s_3", "", "4", false},
    };
    // One card is reused for all the codes, so each value must also undo the last one: 44 turns
    // the second suit image off and 3 has to turn it on again.
    for (const Case& c : cases) {
        card->setCdValue(c.code);
        EXPECT_EQ(card->getCdType(), c.type) << c.code;
        EXPECT_EQ(card->getCdValue(), c.rank) << c.code;
        EXPECT_EQ(spriteOf(card->m_imgSuit1.get()), c.suit1) << c.code;
        EXPECT_EQ(card->m_imgSuit2->enabled(), !c.suit2.empty()) << c.code;
        if (!c.suit2.empty()) {
            EXPECT_EQ(spriteOf(card->m_imgSuit2.get()), c.suit2) << c.code;
        }
        EXPECT_EQ(card->m_imgFace->enabled(), !c.face.empty()) << c.code;
        if (!c.face.empty()) {
            EXPECT_EQ(spriteOf(card->m_imgFace.get()), c.face) << c.code;
        }
        EXPECT_EQ(spriteOf(card->m_imgNum.get()), c.num) << c.code;
        EXPECT_EQ(card->m_imgNum->color().r, c.red ? 162.0f / 255.0f : 0) << c.code;
        EXPECT_FALSE(card->m_imgJokerFace->activeSelf()) << c.code;
    }
    // Jokers fall outside the division used for the other codes: 16 and 17 both report type 4, and
    // the code itself picks the small or the big figure.
    for (int32_t joker : {16, 17}) {
        card->setCdValue(joker);
        EXPECT_EQ(card->getCdType(), 4);
        EXPECT_TRUE(card->m_imgJokerFace->activeSelf());
        EXPECT_EQ(card->m_objJokerSmall->activeSelf(), joker == 16);
        EXPECT_EQ(card->m_objJokerBig->activeSelf(), joker == 17);
        EXPECT_FALSE(card->m_imgSuit1->enabled());
        EXPECT_FALSE(card->m_imgNum->enabled());
    }
}

TEST_F(CardViews, WithoutAnAtlasOnlyTheCodeIsKept) {
    card->m_pCdIcons.reset();
    card->setCdValue(44);
    EXPECT_EQ(card->getCdValue(), 12);
    EXPECT_EQ(spriteOf(card->m_imgNum.get()), "");
}

TEST_F(CardViews, FlipFromTheBackRunsTheRequestOnce) {
    int faceTurns = 0, backTurns = 0;
    card->onSurfaceTurn = [&] { ++faceTurns; };
    card->onBackTurn = [&] { ++backTurns; };
    card->setScale(0.8f);
    card->showSurface(false);
    card->setSurfaceOverTurn(true);
    card->overTurn();
    // Twenty frames of 1/60 s give the flip a third of a second to finish.
    for (int i = 0; i < 20; ++i) host.step(1.0 / 60);
    EXPECT_TRUE(card->ifSurface());
    EXPECT_TRUE(surface->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_FALSE(card->m_bOverTurn);
    EXPECT_EQ(faceTurns, 1);
    EXPECT_EQ(backTurns, 0);
    // The flip works on the scale, so it must come back to the 0.8 set beforehand and not to 1.
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().y, 0.8f);
    card->overTurn();
    for (int i = 0; i < 20; ++i) host.step(1.0 / 60);
    EXPECT_FALSE(card->ifSurface());
    EXPECT_EQ(faceTurns, 1);
}

TEST_F(CardViews, TwoQuickFlipsEndOnTheFirstFace) {
    card->showSurface(true);
    card->overTurn();
    host.step(0.02);
    card->overTurn();
    for (int i = 0; i < 30; ++i) host.step(1.0 / 60);
    // The second call counts even though the first flip is still running: face to back to face.
    // Were it dropped, the card would end on its back.
    EXPECT_TRUE(card->ifSurface());
    EXPECT_FALSE(card->m_bOverTurn);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1);
}

TEST_F(CardViews, ObjectCardFlipsAndOwnsItsPicture) {
    auto* obj = node("objcard", nullptr);
    node("bg1", obj);
    node("bg2", obj);
    auto* cd = obj->add<Base_ObjCd>();
    cd->showSurface(false);
    cd->overTurn();
    cd->overTurn();  // ignored while flipping
    for (int i = 0; i < 20; ++i) host.step(1.0 / 60);
    // Here one of the two calls is dropped, so a card that began on its back ends on its face.
    EXPECT_TRUE(cd->ifSurface());
    EXPECT_FALSE(cd->m_bOverTurn);
    auto* first = node("pic1", nullptr);
    first->transform()->setLocalScale({3, 3, 3});
    cd->setSurfaceInfo(first);
    EXPECT_EQ(first->transform()->parent(), cd->m_objSurface->transform());
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, 1);
    engine::Ref<engine::SceneObject> kept(first);
    // A new picture destroys the one before it. The Ref reads as empty once the object is gone,
    // which is checked after a frame has run.
    cd->setSurfaceInfo(node("pic2", nullptr));
    host.step(0.02);
    EXPECT_FALSE(kept);
}

TEST_F(CardViews, HolderCopiesTheTemplateOfACode) {
    auto* holderObj = node("holder", nullptr);
    node("2_4", holderObj);
    node("4_16", holderObj);
    auto* holder = holderObj->add<Base_ObjPokerHolder>();
    EXPECT_FALSE(holderObj->activeSelf());
    EXPECT_EQ(holder->m_allPokers.size(), 2u);
    // Templates are found by type and rank, so 68 looks for "2_4". The copy is active and has no
    // parent although the holder is inactive, which leaves placing it to the caller.
    engine::SceneObject* copy = holder->getCd(68);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "");
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_TRUE(copy->activeSelf());
    // A joker keeps its full code as the second part of the name, hence "4_16".
    EXPECT_NE(holder->getCd(16), nullptr);
    // 44 would need a "1_12" child, and without one the result is null.
    EXPECT_EQ(holder->getCd(44), nullptr);
}

}  // namespace
