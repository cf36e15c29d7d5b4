// The jewel game's own content read through the asset layer: the atlas the
// views take their sprites from, the sound events' clips, and the boss's
// animator whose spell states choose the spell.
#include "Game_Logic/Jewel/Jewel_Effects.h"
#include "Game_Logic/Jewel/Jewel_Elem.h"

#include "JewelFixture.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/StateAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace jewel {
namespace {

// Loads the game's real assets and checks what the views, the sounds and the boss's animator make
// of them. The fixture installs the game hooks and puts the sound manager in a known state before
// init builds the slot, whose atlas the first test reads. The sound test then plays events and
// looks at the newest tracked sound, and the animator test steps the boss's controller frame by
// frame while its states write the chosen spell into a parameter.
class JewelContent : public JewelBoard {
protected:
    JewelContent() {
        Jewel_Slot::InstallGameHooks();
        SoundManager::reset();
        // With no loader function set, the manager has to find the clips itself, which is what the
        // sound test is about.
        SoundManager::loadClip = nullptr;
        init();
    }
    ~JewelContent() override { SoundManager::reset(); }
};

TEST_F(JewelContent, TheSlotReadsTheGamesAtlasAsset) {
    ASSERT_NE(slot->m_sprAtlas, nullptr);
    struct Case {
        const char* name;
        engine::AssetRect rect;
    };
    // The element sprites lie in rows of eight cells of 64 by 64: number 16 is column 7 of row 1,
    // so it starts at 7 * 64 = 448, 64. A brick is two cells wide.
    for (const Case& c : {Case{"elem_1", {0, 0, 64, 64}}, Case{"elem_9", {0, 64, 64, 64}},
                          Case{"elem_16", {448, 64, 64, 64}}, Case{"box_2", {64, 128, 64, 64}},
                          Case{"brick_1", {192, 128, 128, 64}}, Case{"elem_bg", {128, 128, 64, 64}}}) {
        engine::Sprite* s = slot->m_sprAtlas->getSpriteByName(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_TRUE(s->rect() == c.rect) << c.name;
        EXPECT_NE(s->texture(), nullptr) << c.name;
    }
    EXPECT_EQ(slot->m_sprAtlas->getSpriteByName("elem_17"), nullptr);

    // A normal element and a record icon show their kind's sprite.
    Jewel_Elem* e = Jewel_Elem::Create(Jewel_ElemType::Seven);
    ASSERT_TRUE(e && e->m_img);
    ASSERT_NE(e->m_img->sprite(), nullptr);
    EXPECT_EQ(e->m_img->sprite()->name(), "elem_7");
    EXPECT_TRUE(e->m_img->sprite()->rect() == (engine::AssetRect{384, 0, 64, 64}));
    // Create builds icons from the template passed here, so Init comes first.
    Jewel_EliOnce::Init(AssetCache::Instance()->GetAssetSync("jewel/eli_once"));
    Jewel_EliOnceData once;
    once.etype = Jewel_ElemType::Twelve;
    once.coorList = {{0, 0}, {0, 1}, {0, 2}};
    Jewel_EliOnce* icon = Jewel_EliOnce::Create(once);
    ASSERT_TRUE(icon && icon->m_img && icon->m_img->sprite());
    EXPECT_EQ(icon->m_img->sprite()->name(), "elem_12");
}

TEST_F(JewelContent, EverySoundEventPlaysItsClip) {
    Jewel_Sound sound;
    struct Case {
        std::function<void()> play;
        const char* path;
        float length;
    };
    const std::vector<Case> cases = {
        {[&] { sound.PlayEffectElemEli(1); }, "jewel/sounds/sounds@elem_eli_1", 0.4f},
        {[&] { sound.PlayEffectElemEli(4); }, "jewel/sounds/sounds@elem_eli_4", 0.55f},
        {[&] { sound.PlayEffectElemEli(9); }, "jewel/sounds/sounds@elem_eli_5", 0.6f},
        {[&] { sound.PlayEffectElemDropBox(); }, "jewel/sounds/sounds@elem_drop_box", 0.8f},
        {[&] { sound.PlayEffectBombFly(); }, "jewel/sounds/sounds@bomb_fly", 0.7f},
        {[&] { sound.PlayEffectBomb(); }, "jewel/sounds/sounds@bomb", 0.9f},
        {[&] { sound.PlayEffectMainBlast(); }, "jewel/sounds/sounds@candy_main_blast", 1.2f},
        {[&] {
             // Even with a delay of 0 the drop sound starts on a later frame, so this entry moves
             // the clock on itself. Without that the newest tracked sound would still be the one
             // from the entry before.
             sound.PlayEffectElemDrop(0);
             frames(1);
         },
         "jewel/sounds/sounds@elem_drop", 0.3f},
    };
    for (const Case& c : cases) {
        c.play();
        const auto& tracked = SoundManager::getInst()->trackedSounds();
        ASSERT_FALSE(tracked.empty()) << c.path;
        const SoundEntity& last = tracked.back();
        EXPECT_EQ(last.path, c.path);
        ASSERT_TRUE(last.source) << c.path;
        ASSERT_NE(last.source->clip(), nullptr) << c.path;
        EXPECT_FLOAT_EQ(last.source->clip()->length(), c.length) << c.path;
        EXPECT_TRUE(last.source->isPlaying()) << c.path;
    }
    EXPECT_EQ(log.count("does not load"), 0);
}

TEST_F(JewelContent, TheBossAnimatorsSpellStatesChooseTheSpell) {
    auto ctrl = std::dynamic_pointer_cast<engine::AnimatorController>(
        AssetCache::Instance()->GetAssetSync("jewel/boss/aiji_ctrl"));
    ASSERT_NE(ctrl, nullptr);
    auto* boss = engine::SceneObject::create("aiji");
    auto* animator = boss->add<engine::StateAnimator>();
    // The animator gets a bare pointer, and ctrl keeps the controller alive to the end of the
    // test.
    animator->setController(ctrl.get());
    animator->setInteger("spell1", 11);
    animator->setInteger("spell2", 12);
    animator->setInteger("spell3", 13);
    // The count is static and outlives a test, so it is set back before the first cast.
    Jewel_SpellAniState::spellCount = 0;
    frames(1);
    ASSERT_TRUE(animator->currentStateInfo().isName("idle"));
    EXPECT_EQ(animator->behaviours().size(), 3u);

    // Each cast moves one spell state on; the fourth without the first act plays nothing.
    struct Step {
        const char* state;
        int spellAct;
    };
    // The states go 1, 2, 3 and then back to 2, but the count goes on to 4, which has no spell. So
    // spellAct becomes 0 rather than 12: the count decides, not the state's name.
    for (const Step& s : {Step{"spell_act1", 11}, Step{"spell_act2", 12}, Step{"spell_act3", 13},
                          Step{"spell_act2", 0}}) {
        animator->setTrigger("spell");
        frames(1);
        EXPECT_TRUE(animator->currentStateInfo().isName(s.state)) << s.state;
        EXPECT_EQ(animator->getInteger("spellAct"), s.spellAct) << s.state;
    }
    // The spell clip ends back at rest; the next cast starts the count again.
    frames(40);
    EXPECT_TRUE(animator->currentStateInfo().isName("idle"));
    animator->setTrigger("spell");
    frames(1);
    EXPECT_TRUE(animator->currentStateInfo().isName("spell_act1"));
    EXPECT_EQ(animator->getInteger("spellAct"), 11);
    // Entering the first act restarts the count, so it reads 1 and not 5.
    EXPECT_EQ(Jewel_SpellAniState::spellCount, 1);
}

}  // namespace
}  // namespace jewel
