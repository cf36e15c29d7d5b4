/*
 * Drives the blackjack table's view components frame by frame on a manual clock and checks what
 * they show or play. Covered are the card face, the cycling tip label, the message box that takes
 * over from the hall's, the sound player and the bridge for script calls. The sound player, the
 * bridge and the box state are static, so the fixture resets them around each case. Elapsed time
 * comes from host.step, which makes the step counts in the tests part of their meaning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/BJack/BJ_BetTipChange.h"
#include "Game_Logic/BJack/BJ_LuaCall.h"
#include "Game_Logic/BJack/BJ_MsgBox.h"
#include "Game_Logic/BJack/BJ_SinglePoker.h"
#include "Game_Logic/BJack/BJ_SoundPlayer.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/Game_Logic/Base/Ui/UiFixture.h"
#include "support/ScriptHost.h"

namespace {

// Supplies in-memory assets by path and a fixed wall clock. The constructor clears what an earlier
// case may have left in statics, and the destructor closes the two singletons before the system
// clock is given back.
class BJackTableViews : public uitest::UiTest {
protected:
    BJackTableViews() {
        for (const char* name : {"deal", "chip", "bgm_a", "bgm_b"})
            inline_[std::string("bjack/sounds/") + name] = std::make_shared<engine::AudioClip>(name, 30.0f, 2, 44100);
        // An asset that exists but has the wrong type, so that a sound lookup finds something it
        // cannot play.
        inline_["bjack/sounds/not_a_clip"] = std::make_shared<engine::Texture>("t", 2, 2);
        // The times of last play are static. Left over, they could hold back a sound that this
        // case expects to hear.
        BJ_SoundPlayer::soundTime.clear();
        BJ_MsgBox::uiState = 0;
        // The sound guard reads the wall clock: fixed here, it moves with the manual clock.
        engine::WallClock::setEpochUnixMs(kEpochMs);
        // 480 minutes puts local time eight hours ahead of UTC, so a mix-up of local time and UTC
        // shows in the numbers.
        engine::WallClock::setZoneOffsetMinutes(480);
    }
    ~BJackTableViews() override {
        BJ_SoundPlayer::Close();
        BJ_LuaCall::Close();
        engine::WallClock::useSystem();
    }
    static constexpr int64_t kEpochMs = 1'700'000'000'000;
    engine::SceneObject* make(const std::string& name, engine::Transform* parent) {
        return engine::SceneObject::create(name, parent);
    }
};

std::shared_ptr<engine::Sprite> sprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::AssetRect{0, 0, 8, 8});
}

// Sprites are found by name: "1" to "13" for the values and "s_1" to "s_4" for the suits. A
// changed name here breaks the lookup in the card face.
std::shared_ptr<SpriteAtlas> cardAtlas() {
    auto atlas = std::make_shared<SpriteAtlas>("cards");
    for (int v = 1; v <= 13; ++v) atlas->m_Sprites.push_back(sprite(std::to_string(v)));
    for (int s = 1; s <= 4; ++s) atlas->m_Sprites.push_back(sprite("s_" + std::to_string(s)));
    return atlas;
}

TEST_F(BJackTableViews, CardFaceShowsBackOrValueAndSuit) {
    auto* card = make("card", nullptr);
    card->add<engine::UiGroup>();
    auto* back = make("back", card->transform())->add<engine::Image>();
    auto* surface = make("surface", card->transform());
    auto* suit1 = make("suit1", surface->transform())->add<engine::Image>();
    auto* suit2 = make("suit2", surface->transform())->add<engine::Image>();
    auto* num = make("num", surface->transform())->add<engine::Image>();
    auto* face = card->add<BJ_SinglePoker>();
    // Adding the component is enough to make the group transparent; no value has been set yet.
    EXPECT_EQ(card->get<engine::UiGroup>()->alpha, 0);
    face->m_pCdIcons = cardAtlas();

    // Code 0 stands for a face-down card: the back is shown, and the value and suit images are
    // switched off.
    face->setCdValue(0);
    EXPECT_TRUE(back->sceneObject()->activeSelf());
    EXPECT_FALSE(num->sceneObject()->activeSelf());
    EXPECT_FALSE(suit1->sceneObject()->activeSelf());

    struct Case {
        int32_t code;
        const char* value;
        const char* suit;
        bool red;
    } cases[] = {{0x3D, "13", "s_4", true}, {0x01, "1", "s_1", false}, {0x2A, "10", "s_3", false}, {0x1B, "11", "s_2", true}};
    for (const auto& c : cases) {
        face->setCdValue(c.code);
        EXPECT_FALSE(back->sceneObject()->activeSelf());
        EXPECT_TRUE(num->sceneObject()->activeSelf() && suit1->sceneObject()->activeSelf() && suit2->sceneObject()->activeSelf());
        // A fatal check, because the next line dereferences the sprite.
        ASSERT_TRUE(num->sprite());
        EXPECT_EQ(num->sprite()->name(), c.value) << c.code;
        EXPECT_EQ(suit1->sprite()->name(), c.suit) << c.code;
        EXPECT_EQ(suit2->sprite()->name(), c.suit) << c.code;
        EXPECT_EQ(num->color(), c.red ? face->m_cRed : face->m_cBlack) << c.code;
    }
    EXPECT_FLOAT_EQ(face->m_cRed.r, 162.0f / 255.0f);
}

TEST_F(BJackTableViews, TipLabelCyclesWithFades) {
    auto* obj = make("tip", nullptr);
    auto* label = obj->add<engine::Label>();
    auto* tip = obj->add<BJ_BetTipChange>();
    tip->SetTips({"a", "b", "c"});
    tip->StartChange();
    EXPECT_EQ(label->text(), "a");
    for (int k = 0; k < 149; ++k) host.step(0.02);  // 2.98 s
    EXPECT_EQ(tip->index, 0);
    host.step(0.04);  // the change starts at 3 s: fading out
    // The index moves on when the fade-out starts, while the label keeps the old text until the
    // fade-out ends. For about a second the two disagree on purpose.
    EXPECT_EQ(tip->index, 1);
    EXPECT_EQ(label->text(), "a");
    for (int k = 0; k < 51; ++k) host.step(0.02);  // past 4 s: "b" fading in
    EXPECT_EQ(label->text(), "b");
    EXPECT_LT(label->color().a, 0.2f);
    for (int k = 0; k < 50; ++k) host.step(0.02);
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    // The steps so far add up to 5.04 s, and these 250 bring the clock to 10.04 s. That is past
    // the fade-in of "c" and before the next change, due at 13 s.
    for (int k = 0; k < 250; ++k) host.step(0.02);  // next change 4 s after the fade-out: 8 s, shown at 9 s
    EXPECT_EQ(label->text(), "c");

    // Stopping goes back to the first tip in opaque white, whatever was on show, but leaves the
    // index where it was, here at 2.
    tip->StopChange();
    EXPECT_EQ(label->text(), "a");
    EXPECT_EQ(label->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(tip->index, 2);
    for (int k = 0; k < 300; ++k) host.step(0.02);
    EXPECT_EQ(label->text(), "a");  // nothing pending
}

// With a single tip there is nothing to change to. After 10 s, well past the first change at 3 s,
// the text, index and opacity are untouched.
TEST_F(BJackTableViews, ASingleTipIsShownAndNeverChanges) {
    auto* obj = make("tip", nullptr);
    auto* label = obj->add<engine::Label>();
    auto* tip = obj->add<BJ_BetTipChange>();
    tip->SetTips({"only"});
    tip->StartChange();
    for (int k = 0; k < 500; ++k) host.step(0.02);
    EXPECT_EQ(label->text(), "only");
    EXPECT_EQ(tip->index, 0);
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
}

TEST_F(BJackTableViews, MessageBoxReplacesTheHallsAndSizesItsButtons) {
    inline_[BJ_MsgBox::kAtlasPath] = std::make_shared<SpriteAtlas>("messagebox_atlas");
    Bs_MsgBox::LoadUI();
    // The reference reads as null once its object is destroyed, which lets the test see the hall's
    // box go without touching a dead pointer.
    engine::Ref<Bs_MsgBox> hall(Bs_MsgBox::instance());
    ASSERT_TRUE(hall.get());
    BJ_MsgBox::InitMsgBox();
    auto* box = dynamic_cast<BJ_MsgBox*>(Bs_MsgBox::instance());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->sceneObject()->name(), "msgBox");
    EXPECT_EQ(CMsgBox::sharedInst().m_sMsgBoxImp, box);
    // The old box is checked after one frame, since destroyed objects are not expected to vanish
    // within the call itself.
    host.step(0.02);
    EXPECT_FALSE(hall.get());

    std::vector<std::string> said;
    BJ_MsgBox::uiState = 1;
    // State 1 with both callbacks gives 220 wide buttons. The later call, with state 0 and no
    // cancel callback, gives an OK button 178 wide; the height stays 79.
    CMsgBox::showWithMsg("wide", [&] { said.push_back("ok"); }, [&] { said.push_back("cancel"); });
    ASSERT_TRUE(box->rtOk && box->rtCancel);
    EXPECT_EQ(box->rtOk->sizeDelta(), (engine::Vector2{220, 79}));
    EXPECT_EQ(box->rtCancel->sizeDelta(), (engine::Vector2{220, 79}));
    box->btnCancel->press();
    EXPECT_EQ(said, std::vector<std::string>{"cancel"});
    // A press does two things: it runs the matching callback and sets the static state back to 0.
    // The OK button below is held to the same rule.
    EXPECT_EQ(BJ_MsgBox::uiState, 0);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), BJ_MsgBox::kAtlasPath), 1);

    CMsgBox::showWithMsg("narrow", [&] { said.push_back("ok"); }, {});
    EXPECT_EQ(box->rtOk->sizeDelta(), (engine::Vector2{178, 79}));
    BJ_MsgBox::uiState = 1;
    box->btnOk->press();
    EXPECT_EQ(said.back(), "ok");
    EXPECT_EQ(BJ_MsgBox::uiState, 0);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), BJ_MsgBox::kAtlasPath), 1);  // loaded once
}

// The guard works per sound name. A repeat of "deal" after 50 ms is dropped while "chip" plays at
// once, and after 150 ms "deal" plays again.
TEST_F(BJackTableViews, RepeatedSoundsAreHeldBackFor100ms) {
    BJ_SoundPlayer::PlaySound("deal");
    auto* src = BJ_SoundPlayer::Instance()->soundSrc.get();
    EXPECT_EQ(src->oneShotCount(), 1);
    host.step(0.05);
    BJ_SoundPlayer::PlaySound("deal");  // 50 ms later: skipped
    EXPECT_EQ(src->oneShotCount(), 1);
    BJ_SoundPlayer::PlaySound("chip");  // another sound plays
    EXPECT_EQ(src->oneShotCount(), 2);
    host.step(0.1);
    BJ_SoundPlayer::PlaySound("deal");  // 150 ms after the first
    EXPECT_EQ(src->oneShotCount(), 3);
    BJ_SoundPlayer::PlaySound("not_a_clip");
    BJ_SoundPlayer::PlaySound("missing");
    // A wrong asset type and a missing path are both ignored quietly: the count stays at 3 and
    // nothing is thrown.
    EXPECT_EQ(src->oneShotCount(), 3);
    EXPECT_EQ(BJ_SoundPlayer::Instance()->sceneObject()->name(), "BJ_SoundPlayer");
    EXPECT_TRUE(BJ_SoundPlayer::Instance()->sceneObject()->keptAcrossScenes());
}

TEST_F(BJackTableViews, TheSoundGuardCountsLocalMillisecondsSince1970) {
    // The offset adds 480 * 60,000 = 28,800,000 ms to the epoch. The bounds leave a minute for
    // time already on the manual clock, whereas the difference across the 0.25 s step must be
    // exactly 250.
    const int64_t local = kEpochMs + 480 * 60'000;
    const int64_t now = BJ_SoundPlayer::Milliseconds();
    EXPECT_GE(now, local);
    EXPECT_LT(now, local + 60'000);
    host.step(0.25);
    EXPECT_EQ(BJ_SoundPlayer::Milliseconds() - now, 250);
}

// A fade moves the volume by 0.05 for each 0.04 s step, so two steps bring the new music to 0.1.
// Fading out again gives 0.05, then 0, and the clip is still the old one there.
TEST_F(BJackTableViews, AFadeEndsOnlyWhenTheVolumeLeavesTheRange) {
    BJ_SoundPlayer::PlayBGM("bgm_a", true);
    BJ_SoundPlayer* player = BJ_SoundPlayer::Instance();
    engine::AudioSource* bgm = player->bgmSrc.get();
    host.step(0.04);
    host.step(0.04);
    ASSERT_FLOAT_EQ(player->musicVolume(), 0.1f);
    BJ_SoundPlayer::PlayBGM("bgm_b", true);
    // 0.1 - 0.05 - 0.05 lands on 0 exactly: still in range, the old music goes on.
    host.step(0.04);
    host.step(0.04);
    EXPECT_EQ(player->musicVolume(), 0.0f);
    EXPECT_EQ(bgm->clip()->name(), "bgm_a");
    // The third step would take the volume below 0. That ends the fade: the clip is swapped and
    // the volume is held at 0, from where the new music fades in.
    host.step(0.04);
    EXPECT_EQ(bgm->clip()->name(), "bgm_b");
    EXPECT_EQ(player->musicVolume(), 0.0f);
}

TEST_F(BJackTableViews, MusicFadesInAndAChangeFadesOutFirst) {
    BJ_SoundPlayer::PlayBGM("bgm_a", true);
    BJ_SoundPlayer* player = BJ_SoundPlayer::Instance();
    engine::AudioSource* bgm = player->bgmSrc.get();
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(bgm->loop);
    EXPECT_EQ(bgm->volume(), 0);
    // Twenty steps of 0.05 reach full volume, which is 20 * 0.04 = 0.8 s.
    for (int k = 0; k < 20; ++k) host.step(0.04);
    EXPECT_FLOAT_EQ(player->musicVolume(), 1.0f);  // in within 0.8 s

    // While music is playing, a new request is parked in nextClip and the current clip goes on
    // through the fade-out. The swap takes the clip over and empties nextClip.
    BJ_SoundPlayer::PlayBGM("bgm_b", false);
    EXPECT_EQ(bgm->clip()->name(), "bgm_a");
    ASSERT_TRUE(player->nextClip);
    for (int k = 0; k < 10; ++k) host.step(0.04);
    EXPECT_NEAR(player->musicVolume(), 0.5f, 1e-4);
    EXPECT_EQ(bgm->clip()->name(), "bgm_a");
    for (int k = 0; k < 10; ++k) host.step(0.04);
    // From full volume the swap has happened after twenty steps, while a fade that lands exactly
    // on 0 needs one step more. Do not expect the same step count from every starting volume.
    EXPECT_EQ(bgm->clip()->name(), "bgm_b");  // switched at silence
    EXPECT_FALSE(player->nextClip);
    EXPECT_FALSE(bgm->loop);
    for (int k = 0; k < 20; ++k) host.step(0.04);
    EXPECT_FLOAT_EQ(player->musicVolume(), 1.0f);

    const int64_t oldId = player->instanceId();  // addresses may be reused, ids never
    BJ_SoundPlayer::Close();
    // One frame lets the closed player go away. The next Instance call then builds a fresh one
    // with silent music and no clip waiting.
    host.step(0.02);
    EXPECT_FALSE(BJ_SoundPlayer::_instance.get());
    BJ_SoundPlayer* next = BJ_SoundPlayer::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->instanceId(), oldId);
    EXPECT_EQ(next->musicVolume(), 0);
    EXPECT_FALSE(next->nextClip);
    EXPECT_FALSE(next->bgmSrc->isPlaying());
}

// The bridge keeps the function it found for a table and name. Redefining it in the script has no
// effect until Close drops the bridge: 2 and 3 go on giving the sum 5, and afterwards the product
// 6.
TEST_F(BJackTableViews, ScriptCallsAreCached) {
    testsupport::ScriptHost s;
    ASSERT_TRUE(s.run("bj = { add = function(a, b) return a + b end }  n = 5"));
    engine::ValueArray args{engine::Value(int64_t{2}), engine::Value(int64_t{3})};
    EXPECT_EQ(BJ_LuaCall::Call("bj", "add", args).asInt(), 5);
    EXPECT_EQ(BJ_LuaCall::getInst()->sceneObject()->name(), "LuaCall");
    // Replaced later under the same name: the cached one still answers.
    ASSERT_TRUE(s.run("bj.add = function(a, b) return a * b end"));
    EXPECT_EQ(BJ_LuaCall::Call("bj", "add", args).asInt(), 5);
    // A failed lookup answers nil rather than raising an error, whichever part of the name is
    // wrong.
    EXPECT_TRUE(BJ_LuaCall::Call("n", "add", args).isNil());     // not a table
    EXPECT_TRUE(BJ_LuaCall::Call("bj", "none", args).isNil());   // no function
    EXPECT_TRUE(BJ_LuaCall::Call("gone", "add", args).isNil());  // no global
    BJ_LuaCall::Close();
    EXPECT_EQ(BJ_LuaCall::Call("bj", "add", args).asInt(), 6);  // a new bridge looks up again
}

}  // namespace
