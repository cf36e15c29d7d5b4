// The effect layer, the sound events, the record icon and the spell state.
#include "Game_Logic/Jewel/Jewel_Effects.h"

#include "JewelFixture.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace jewel {
namespace {

// Tests the effect layer, the sound events, the record icon and the spell choice without loading
// sound clips. The fixture swaps the clip loader for one that notes the frame and the path, builds
// the slot, and then gives it a small atlas made in code. The tests call the layer or the sounds
// directly and read the resulting object tree or the noted lines. The icon test follows one object
// through its pool and back.
class JewelFx : public JewelBoard {
protected:
    JewelFx() {
        Jewel_Slot::InstallGameHooks();
        SoundManager::reset();
        // Each request is noted as frame number and path. Returning null means nothing is heard,
        // but the order and the time of the requests can still be compared.
        SoundManager::loadClip = [this](const std::string& path) -> SoundManager::Clip {
            played.push_back(std::to_string(Trace::frame()) + " " + path);
            return nullptr;
        };
        init();
        // The cast gives null if the slot's effect is of another type, which the first test
        // asserts before it uses fx.
        fx = dynamic_cast<Jewel_Effect*>(slot->effect());
        auto atlas = std::make_shared<SpriteAtlas>("jewel_atlas");
        for (int k = 1; k <= 15; ++k)
            atlas->m_Sprites.push_back(
                std::make_shared<engine::Sprite>("elem_" + std::to_string(k), nullptr, engine::AssetRect{0, 0, 1, 1}));
        slot->m_sprAtlas = atlas;
        // These ranges feed the throw in Disappear, and the icon test relies on the lower y bound
        // of 300.
        conf->m_elemSpeedXMin = 100;
        conf->m_elemSpeedXMax = 200;
        conf->m_elemSpeedYMin = 300;
        conf->m_elemSpeedYMax = 400;
    }
    ~JewelFx() override {
        // The loader captures this fixture, so it must go before the fixture does. A later sound
        // request would otherwise write into a vector that no longer exists.
        SoundManager::loadClip = nullptr;
        SoundManager::reset();
    }
    // Fills one row from column 0. The icon shows the number of cells, so five cells read as "*5".
    static Jewel_EliOnceData once(Jewel_ElemType t, int cells) {
        Jewel_EliOnceData d;
        d.etype = t;
        for (int i = 0; i < cells; ++i) d.coorList.push_back({0, i});
        return d;
    }

    Jewel_Effect* fx = nullptr;
    std::vector<std::string> played;
};

TEST_F(JewelFx, EffectsComeFromTheirTemplatesUnderTheLayer) {
    ASSERT_NE(fx, nullptr);
    engine::SceneObject* eli = fx->AddElemEliEff(5, {10, 20, 0});
    ASSERT_NE(eli, nullptr);
    EXPECT_EQ(eli->name(), "eff_elem_eli_5");
    EXPECT_EQ(eli->transform()->parent(), fx->transform());
    EXPECT_FLOAT_EQ(eli->transform()->localPosition().y, 20);

    // 0 and 16 lie just outside the kinds 1 to 15. A bad kind gives null and one log line, three
    // in all here.
    for (int bad : {0, 16, -1}) EXPECT_EQ(fx->AddElemEliEff(bad, {}), nullptr);
    EXPECT_EQ(log.count("AddElemEliEff"), 3);

    engine::SceneObject* clean = fx->AddLevelCleanEff();
    ASSERT_NE(clean, nullptr);
    EXPECT_FLOAT_EQ(clean->transform()->localPosition().y, 10 + 455) << "the template's own place plus 455";

    auto* elem = engine::SceneObject::create("elem", fx->transform());
    // The image is created first, so the glow reaches child index 0 only if it is moved ahead of
    // it.
    engine::SceneObject::create("img", elem->transform());
    engine::SceneObject* glow = fx->AddElemEliSelectEff(elem->transform());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(elem->transform()->getChild(0), glow->transform()) << "drawn behind the image";
    engine::SceneObject* trail = fx->AddDirllEliEff(elem->transform());
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->transform()->parent(), elem->transform());

    struct Case {
        engine::SceneObject* o;
        const char* name;
    } cases[] = {{fx->AddBrickEliEff({1, 2, 0}), "eff_brick_baokai"},
                 {fx->AddCleanEff({3, 4, 0}), "eff_bg_qingchang"},
                 {fx->AddAttackShotEff(), "eff_aiji_attack_shot"},
                 {fx->AddAttackNetEff(), "eff_aiji_attack_net"}};
    for (const auto& c : cases) {
        ASSERT_NE(c.o, nullptr) << c.name;
        EXPECT_EQ(c.o->name(), c.name);
        EXPECT_EQ(c.o->transform()->parent(), fx->transform());
    }
}

TEST_F(JewelFx, SoundEventsPlayTheirPaths) {
    Jewel_Sound s;
    // Combos 1 and 4 play the clip of their own number, while 5 and 9 share the fifth, and so does
    // 0.
    for (int combo : {0, 1, 4, 5, 9}) s.PlayEffectElemEli(combo);
    s.PlayEffectElemDropBox();
    s.PlayEffectBombFly();
    s.PlayEffectBomb();
    s.PlayEffectMainBlast();
    EXPECT_EQ(played, (std::vector<std::string>{"0 jewel/sounds/sounds@elem_eli_5", "0 jewel/sounds/sounds@elem_eli_1",
                                                "0 jewel/sounds/sounds@elem_eli_4", "0 jewel/sounds/sounds@elem_eli_5",
                                                "0 jewel/sounds/sounds@elem_eli_5", "0 jewel/sounds/sounds@elem_drop_box",
                                                "0 jewel/sounds/sounds@bomb_fly", "0 jewel/sounds/sounds@bomb",
                                                "0 jewel/sounds/sounds@candy_main_blast"}));
}

TEST_F(JewelFx, DropSoundWaitsItsTime) {
    Jewel_Sound s;
    s.PlayEffectElemDrop(0);
    s.PlayEffectElemDrop(0.5f);
    // A delay of 0 still waits for the next frame, so nothing is noted yet.
    EXPECT_TRUE(played.empty());
    frames(1);
    EXPECT_EQ(played, std::vector<std::string>{"1 jewel/sounds/sounds@elem_drop"});
    // 0.5 s is 16 frames. Seventeen have passed by now, and the noted 16 shows that the sound came
    // on time.
    frames(16);
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(played.back(), "16 jewel/sounds/sounds@elem_drop");
}

TEST_F(JewelFx, RecordIconShowsKindAndCountAndComesBackWithoutBody) {
    Jewel_EliOnce::Init(AssetCache::Instance()->GetAssetSync("jewel/eli_once"));
    Jewel_EliOnce* icon = Jewel_EliOnce::Create(once(Jewel_ElemType::Seven, 5));
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->m_img && icon->m_txt);
    icon->sceneObject()->setActive(true);
    EXPECT_EQ(icon->m_img->sprite()->name(), "elem_7");
    EXPECT_EQ(icon->m_txt->text(), "*5");
    EXPECT_FALSE(icon->m_txt->sceneObject()->activeSelf());
    icon->ShowEliNum();
    EXPECT_TRUE(icon->m_txt->sceneObject()->activeSelf());

    icon->Disappear();
    ASSERT_NE(icon->sceneObject()->get<engine::Body2D>(), nullptr);
    EXPECT_GE(icon->sceneObject()->get<engine::Body2D>()->velocity.y, 300.0f);
    // The icon is thrown without spin, unlike the boxes.
    EXPECT_EQ(icon->sceneObject()->get<engine::Body2D>()->angularVelocity, 0.0f);
    // 66 frames are a little over two seconds, by which time the icon has gone back to its pool.
    frames(66);
    EXPECT_FALSE(icon->sceneObject()->activeSelf());
    icon->DisappearInstant();  // released already: not pooled twice
    EXPECT_EQ(Jewel_EliOnce::eliOnceGoList.m_listFree.size(), 1u);

    Jewel_EliOnce* again = Jewel_EliOnce::Create(once(Jewel_ElemType::Two, 3));
    // The pool held one object, so the same icon must return. A body left on it from the throw
    // would make the new icon fall.
    EXPECT_EQ(again, icon);
    EXPECT_EQ(again->sceneObject()->get<engine::Body2D>(), nullptr);
    EXPECT_FALSE(again->m_txt->sceneObject()->activeSelf());
    EXPECT_EQ(again->m_txt->text(), "*3");
    EXPECT_EQ(again->m_img->sprite()->name(), "elem_2");
}

TEST(JewelSpell, StatesChooseSpellOneTwoThreeThenNothing) {
    Jewel_SpellAniState::spellCount = 0;
    // The call raises the count from 0 to 1, but 1 counts as a spell only in the first act, hence
    // 0.
    EXPECT_EQ(Jewel_SpellAniState::ChooseSpell(false, 11, 12, 13), 0) << "count 1 without the first act";
    // The first act sets the count to 1 whatever it was. The calls after it count 2, 3, 4 and 5
    // and give 12, 13, 0 and 0.
    EXPECT_EQ(Jewel_SpellAniState::ChooseSpell(true, 11, 12, 13), 11);
    EXPECT_EQ(Jewel_SpellAniState::ChooseSpell(false, 11, 12, 13), 12);
    EXPECT_EQ(Jewel_SpellAniState::ChooseSpell(false, 11, 12, 13), 13);
    EXPECT_EQ(Jewel_SpellAniState::ChooseSpell(false, 11, 12, 13), 0);
    EXPECT_EQ(Jewel_SpellAniState::ChooseSpell(false, 11, 12, 13), 0);
    EXPECT_EQ(Jewel_SpellAniState::ChooseSpell(true, 21, 22, 23), 21);
    EXPECT_EQ(Jewel_SpellAniState::spellCount, 1);
}

}  // namespace
}  // namespace jewel
