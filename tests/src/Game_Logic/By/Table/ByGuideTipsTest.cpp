// The tutorial's own tips: which tip a player state shows, the flags it
// stores, the mask of tips 3 to 6, the lock tip's ten shots, and the fixed
// table of names a script may call.
#include "ByTableFixture.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_GameUI.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include "support/ScriptHost.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "PexaBase5/LocalizationHelper.h"

namespace {

using bytest::ByTableTest;
using engine::Value;
using engine::ValueArray;

// Runs the guide component on a bare hand-built tree with its own tips switched on. The tree holds
// only the objects the tips show or hide, so these tests look at status, stored flags and
// visibility, not at texts.
class ByGuideTips : public ByTableTest {
protected:
    ByGuideTips() {
        // The bet list is indexed by maxBetIndex: index 0 is bet 1, index 1 is bet 10. Tests make
        // the player experienced by raising the index.
        setBets({1, 10, 100});
        self = seatSelf(1);
        self->iUserID = AppInfo::iUserId;
        self->maxBetIndex = 0;  // highest unlocked bet value 1: a new player
        engine::SceneObject* go = engine::SceneObject::create("guide");
        for (const char* path : {"root", "root/bottom", "root/bottom/gun", "root/center", "root/center/fish_guide",
                                 "root/center/attack", "root/right", "root/right/unlock", "root/right/btn_lock",
                                 "root/right/btn_call"}) {
            // Parents come before children in the list, since each parent is looked up by path.
            // For "root/bottom/gun" the last slash is at 11, so the parent is "root/bottom" and
            // the name is "gun". "root" has no slash and hangs directly under the guide object.
            std::string p = path;
            const auto slash = p.rfind('/');
            engine::Transform* parent = slash == std::string::npos ? go->transform() : go->transform()->find(p.substr(0, slash));
            engine::SceneObject* tip = engine::SceneObject::create(p.substr(slash == std::string::npos ? 0 : slash + 1), parent);
            // Hides only the third level: "root/bottom" has its last slash at 4, "root/bottom/gun"
            // at 11. The first test is needed for "root" itself, because rfind then returns npos,
            // a huge number that is also greater than 5.
            if (p.find('/') != std::string::npos && p.rfind('/') > 5) tip->setActive(false);  // the tips start hidden
        }
        guide = go->add<By_GuideUI>();
        // With useLua off, CallFunc runs the component's own tips instead of a script's.
        guide->useLua = false;
        // The flags are stored per user as prefix plus user ID and can outlast a test, so they are
        // cleared both before and after. A leftover count would make a tip look already shown.
        for (const char* key : kKeys) engine::appPrefs().deleteKey(std::string(key) + std::to_string(AppInfo::iUserId));
    }
    ~ByGuideTips() override {
        for (const char* key : kKeys) engine::appPrefs().deleteKey(std::string(key) + std::to_string(AppInfo::iUserId));
        // The props are static and shared by all tests in the process, so those a test adds must
        // not reach the next one.
        By_UserInfo::s_mapProps.clear();
    }
    // A missing key reads as 0, the same as a tip that was never shown.
    int32_t stored(const char* key) { return engine::appPrefs().getInt(std::string(key) + std::to_string(AppInfo::iUserId), 0); }
    bool shown(const char* path) { return guide->sceneObject()->transform()->find(path)->sceneObject()->activeSelf(); }
    static constexpr const char* kKeys[] = {"show_cannon_count_", "show_fire_count_", "show_catch_tip_", "show_unlock_tip_",
                                            "show_lock_tip_",     "show_summon_tip_", "guide_step_"};
    std::shared_ptr<By_PlayerNode> self;
    By_GuideUI* guide = nullptr;
};

TEST_F(ByGuideTips, CannonThenFireThenCatch) {
    // The first argument is the weapon and the second the bet value. guideStatus then tells which
    // tip is up: 1 cannon, 2 fire, 3 catch, 4 unlock, 5 lock, 6 summon.
    guide->CallFunc("showCannon", ValueArray{Value(2), Value(int64_t(1))});
    EXPECT_EQ(stored("show_cannon_count_"), 1);
    EXPECT_EQ(guide->guideStatus, 1);
    EXPECT_TRUE(shown("root/bottom/gun"));
    EXPECT_FLOAT_EQ(guide->sceneObject()->transform()->find("root/bottom/gun")->localPosition().x, 230.0f) << "odd seat";
    guide->CloseGuide();
    EXPECT_EQ(guide->guideStatus, 0);
    // The same call is made twice with the same arguments. It is refused here because the stored
    // fire count is 0, and works below once showFire has made it 1.
    guide->CallFunc("showCatchTip", ValueArray{Value(int64_t(1)), Value(7)});
    EXPECT_EQ(guide->guideStatus, 0) << "the fire tip was never shown";
    guide->CallFunc("showFire", std::nullopt);
    EXPECT_EQ(guide->guideStatus, 2);
    EXPECT_EQ(stored("show_fire_count_"), 1);
    guide->CloseGuide();
    guide->CallFunc("showCatchTip", ValueArray{Value(int64_t(1)), Value(7)});
    EXPECT_EQ(guide->guideStatus, 3);
    EXPECT_TRUE(guide->disableMask);
    // CloseGuide is the way out through the mask. While disableMask is set it leaves the tip
    // standing, unlike the two earlier calls, which brought the status back to 0.
    guide->CloseGuide();
    EXPECT_EQ(guide->guideStatus, 3) << "the mask does not end tips 3 to 6";
}

TEST_F(ByGuideTips, CannonTipShowsTheOwnGunCutFromItsSheet) {
    namespace fs = std::filesystem;
    const fs::path res = fs::path(::testing::TempDir()) / "by_guide_res";
    fs::create_directories(res / "by/common/texture");
    // The sheet is made here at 480 by 216, so the expected cut follows from known sizes. The
    // number in the file name is the weapon passed to showCannon below.
    engine::Texture sheet("qp_gun_2", 480, 216);
    const auto png = sheet.encodePng();
    {
        // The inner block closes the stream, so the whole picture is on disk before the component
        // loads it.
        std::ofstream out(res / "by/common/texture/qp_gun_2.png", std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    auto& resources = engine::BuiltinResources::main();
    // The resource root is shared by the whole process. It is kept here and put back at the end,
    // before the temporary folder is removed.
    const std::string oldRoot = resources.root();
    resources.setRoot(res.string());
    engine::Transform* gun = guide->sceneObject()->transform()->find("root/bottom/gun");
    // The fixture's tree stops at "gun", so the image the component fills has to be added below it
    // by hand.
    auto* info = engine::SceneObject::create("gun_info", gun);
    auto* image = engine::SceneObject::create("btn_gun", info->transform())->add<engine::Image>();

    guide->CallFunc("showSelfSiteTips", ValueArray{Value(0), Value(int64_t(1))});
    EXPECT_EQ(image->sprite(), nullptr) << "weapon 0 keeps the template's image";
    guide->CallFunc("showCannon", ValueArray{Value(2), Value(int64_t(1))});
    ASSERT_NE(image->sprite(), nullptr);
    // The gun is the left half of the sheet: 240 of 480 wide and the full 216 high, with the pivot
    // in the middle.
    EXPECT_EQ(image->sprite()->rect(), (engine::AssetRect{0, 0, 240, 216}));
    EXPECT_FLOAT_EQ(image->sprite()->pivotX(), 0.5f);
    EXPECT_FLOAT_EQ(image->sprite()->pivotY(), 0.5f);
    EXPECT_EQ(image->sprite()->texture()->width(), 480);
    // Emptied first, so that a sprite left from weapon 2 cannot be mistaken for a result of the
    // call for weapon 3, which has no sheet in the folder.
    image->setSprite(nullptr);
    guide->CallFunc("showSelfSiteTips", ValueArray{Value(3), Value(int64_t(1))});
    EXPECT_EQ(image->sprite(), nullptr) << "a missing sheet leaves the image alone";
    resources.setRoot(oldRoot);
    fs::remove_all(res);
}

TEST_F(ByGuideTips, CreatedOverlayRunsItsScriptAndSetsUpTheNativeTips) {
    testsupport::ScriptHost svr;
    // Modules are looked up by name under the content folder. An absent file gives nullopt, which
    // reports the module as not found instead of handing over an empty script.
    svr.lua->setLoader([](const std::string& name) -> std::optional<std::string> {
        std::ifstream in(std::filesystem::path(HALL_SOURCE_DIR) / "content" / (name + ".lua"));
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    });
    ASSERT_TRUE(svr.run("by_gameui = { showFishExplain = function() explained = (explained or 0) + 1 end }"));
    engine::SceneObject::create("by_gameui")->add<By_GameUI>();
    engine::SceneObject* go = engine::SceneObject::create("overlay");
    // Unlike in the fixture, every object here starts active. The check for hidden tips further
    // down therefore proves that the component's own setup hid them.
    for (const char* p : {"root", "root/mask", "root/bottom", "root/bottom/gun", "root/center", "root/center/fish_guide",
                          "root/center/attack", "root/center/attack/btn_ok", "root/center/attack/btn_ok/bg",
                          "root/center/attack/btn_exit", "root/center/attack/btn_exit/bg", "root/right",
                          "root/right/unlock", "root/right/btn_lock", "root/right/btn_call"}) {
        std::string path = p;
        const auto slash = path.rfind('/');
        engine::Transform* parent = slash == std::string::npos ? go->transform() : go->transform()->find(path.substr(0, slash));
        engine::SceneObject::create(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
    }
    // The buttons are added before the component, so that its setup finds them.
    auto button = [&](const char* path) { return go->transform()->find(path)->sceneObject()->add<engine::Button>(); };
    auto* mask = button("root/mask");
    auto* ok = button("root/center/attack/btn_ok/bg");
    // The script state is set only while the component is added, because that is when it runs its
    // script. It is cleared at once, since the raw pointer leads to a local object that ends with
    // this test.
    By_GlobalData::gameSvr = svr.lua.get();
    auto* overlay = go->add<By_GuideUI>();
    By_GlobalData::gameSvr = nullptr;
    EXPECT_FALSE(overlay->useLua) << "the fixture script keeps the native tips";
    EXPECT_TRUE(svr.run("assert(by_guideui.root ~= nil)"));
    auto hidden = [&](const char* path) { return !go->transform()->find(path)->sceneObject()->activeSelf(); };
    for (const char* p : {"root", "root/bottom/gun", "root/center/fish_guide", "root/center/attack", "root/right/unlock",
                          "root/right/btn_lock", "root/right/btn_call"})
        EXPECT_TRUE(hidden(p)) << p;

    overlay->CallFunc("showCannon", ValueArray{Value(0), Value(int64_t(1))});
    EXPECT_EQ(overlay->guideStatus, 1);
    // Stands for a pending fire timer. Going on to the fire tip must drop it, and -1 means that
    // none is waiting.
    By_GuideUI::fireTimerId = 4;
    mask->onClick.invoke();
    EXPECT_EQ(overlay->guideStatus, 2) << "the mask goes on from the cannon to the fire tip";
    EXPECT_EQ(By_GuideUI::fireTimerId, -1);
    mask->onClick.invoke();
    EXPECT_EQ(overlay->guideStatus, 0) << "after that the mask only closes";

    // Tip 3 ignores the mask, so the click in between changes nothing. Only the ok button ends it;
    // that also clears disableMask, so later tips can close through the mask again, and calls the
    // script's showFishExplain once.
    overlay->CallFunc("showCatchTip", ValueArray{Value(int64_t(2)), Value(3)});
    EXPECT_EQ(overlay->guideStatus, 3);
    mask->onClick.invoke();
    EXPECT_EQ(overlay->guideStatus, 3);
    ok->onClick.invoke();
    EXPECT_EQ(overlay->guideStatus, 0);
    EXPECT_FALSE(overlay->disableMask);
    EXPECT_EQ(svr.global("explained").asInt(), 1);
    EXPECT_TRUE(svr.errors.empty()) << svr.errors;
    By_GameUI::Close();
}

TEST_F(ByGuideTips, ExperiencedPlayerSeesNoCannonTipButItIsStored) {
    self->maxBetIndex = 1;  // highest bet value 10
    guide->CallFunc("showCannon", ValueArray{Value(2), Value(int64_t(10))});
    // The count goes up even though nothing is shown, so storing the flag must not depend on the
    // tip being displayed.
    EXPECT_EQ(stored("show_cannon_count_"), 1);
    EXPECT_EQ(guide->guideStatus, 0);
}

TEST_F(ByGuideTips, LockTipAfterTenMoreShots) {
    PropInfoMDef prop;
    // Prop 10301 is the one the lock tip asks for. Without it in the player's props the tip does
    // not show.
    prop.iPropID = 10301;
    prop.iPropNum = 2;
    By_UserInfo::AddProp(prop);
    engine::appPrefs().setInt("show_fire_count_" + std::to_string(AppInfo::iUserId), 1);
    self->iTotalShotNum = 5;
    guide->CallFunc("showLock", std::nullopt);
    // The first call only notes the current shot count. The tip is due ten shots later: 5 + 10 =
    // 15, so 14 is still refused and 15 shows it.
    EXPECT_EQ(guide->shotLimit, 5);
    self->iTotalShotNum = 14;
    guide->CallFunc("showLock", std::nullopt);
    EXPECT_EQ(guide->guideStatus, 0);
    self->iTotalShotNum = 15;
    guide->CallFunc("showLock", std::nullopt);
    EXPECT_EQ(guide->guideStatus, 5);
    EXPECT_EQ(stored("show_lock_tip_"), 1);
    // The stored step is one above the tip's status, here 5 + 1 = 6. The unlock tip, status 4,
    // stores 5 in the same way.
    EXPECT_EQ(stored("guide_step_"), 6);
}

TEST_F(ByGuideTips, OnlyTheTipNamesWithTheirArguments) {
    // CallFunc accepts only names from the tip table, so a script cannot reach the component's
    // other methods through it. "Close" is ignored, and so are a known name with a text in place
    // of a number and one without its arguments.
    guide->CallFunc("Close", std::nullopt);
    guide->CallFunc("showCannon", ValueArray{Value("two"), Value(1)});
    guide->CallFunc("showCatchTip", std::nullopt);
    EXPECT_EQ(stored("show_cannon_count_"), 0) << "a cannon call without numbers does nothing";
    EXPECT_EQ(guide->guideStatus, 0);
    EXPECT_TRUE(By_GuideUI::IsTipName("showSummon"));
    EXPECT_FALSE(By_GuideUI::IsTipName("Close"));
    // The switch is static, so it is turned back on at the end; otherwise the seat tip would stay
    // off for the tests after this one.
    By_GuideUI::bShowSelfSite = false;
    guide->CallFunc("showSelfSiteTips", ValueArray{Value(1), Value(int64_t(10))});
    EXPECT_FALSE(shown("root/bottom/gun"));
    By_GuideUI::bShowSelfSite = true;
}

TEST_F(ByGuideTips, ScriptRunsTheTipsWhenItSaysSo) {
    testsupport::ScriptHost host;
    // This local script host hides the fixture's member of the same name. Its showFire only
    // counts, so the empty native flags below prove that the call went to the script alone.
    ASSERT_TRUE(host.run("by_guideui = { showFire = function() fired = (fired or 0) + 1 end }"));
    guide->useLua = true;
    guide->luaTable = "by_guideui";
    guide->CallFunc("showFire", std::nullopt);
    EXPECT_EQ(host.global("fired").asInt(), 1);
    EXPECT_EQ(guide->guideStatus, 0) << "none of the component's own tips ran";
    EXPECT_EQ(stored("show_fire_count_"), 0);
}


// The whole overlay from its fixture template, with the game screen and the
// overlay running their real fixture scripts.
class ByGuideOverlay : public ByGuideTips {
protected:
    ByGuideOverlay() {
        svr.lua->setLoader([](const std::string& name) -> std::optional<std::string> {
            std::ifstream in(std::filesystem::path(HALL_SOURCE_DIR) / "content" / (name + ".lua"));
            if (!in) return std::nullopt;
            return std::string(std::istreambuf_iterator<char>(in), {});
        });
        // Both components run their scripts while being added, so the script state is set before
        // the first and cleared after the second.
        By_GlobalData::gameSvr = svr.lua.get();
        engine::SceneObject::create("by_gameui")->add<By_GameUI>();
        const std::string json = bytest::slurp(bytest::kContent / "fixtures" / "by_ui" / "by_guideui.tpl.json");
        std::string error;
        auto tpl = engine::Template::parse("by_guideui", {reinterpret_cast<const uint8_t*>(json.data()), json.size()}, error);
        // A failure in a constructor cannot stop the test, so a broken template leaves go and
        // overlay null, and each test checks overlay before using it.
        EXPECT_TRUE(tpl) << error;
        if (tpl) go = engine::instantiateTemplate(*tpl);
        if (go) overlay = go->add<By_GuideUI>();
        By_GlobalData::gameSvr = nullptr;
        // Gives the tips known texts. The bar in the unlock tip's text is expected to come out as
        // a line break.
        LocalizationHelper::SetData("by_guide_test",
                                    "[0]\nfish.guide.unlock.name=Unlock\nfish.guide.unlock.bet=Bet\n"
                                    "fish.guide.unlock.get=Get\nfish.guide.unlock.tip=Tap here|to unlock\n"
                                    "fish.guide.show.lock=Lock a fish\nfish.guide.show.summon=Call a fish\n"
                                    "fish.guide.click.fire=Tap to fire\nfish.guide.show.cannon=Your gun\n");
        // The base constructor has just deleted this key, so it must be set here. Tests that want
        // the fire tip to appear delete it again.
        engine::appPrefs().setInt("show_fire_count_" + std::to_string(AppInfo::iUserId), 1);
        By_FishParam::g_iMaxBetIndex = 2;
    }
    // The screen is closed in the destructor's body because the members, the script state among
    // them, are destroyed only after it.
    ~ByGuideOverlay() override { By_GameUI::Close(); }
    engine::SceneObject* obj(const char* path) { return go->transform()->find(path)->sceneObject(); }
    template <class T>
    T* comp(const char* path) { return obj(path)->get<T>(); }
    std::string text(const char* path) { return comp<engine::Label>(path)->text(); }
    engine::Vector2 size(const char* path) { return dynamic_cast<engine::RectTransform*>(obj(path)->transform())->sizeDelta(); }
    // The background's size the tip's label asks for.
    engine::Vector2 fitted(const char* label, float bx, float by) {
        auto* l = comp<engine::Label>(label);
        const engine::Vector3 sc = obj(label)->transform()->localScale();
        // Margin plus the label's preferred size times its scale. With a scale of 2, a text 100
        // wide and a margin of 40 this gives 240. Measuring the live label keeps the tests free of
        // fixed font sizes.
        return {bx + sc.x * l->preferredWidth(), by + sc.y * l->preferredHeight()};
    }
    void click(const char* path) { comp<engine::Button>(path)->onClick.invoke(); }
    int64_t screenCalls(const char* name) {
        // Counts the calls of that name which the fixture script has recorded. The record is never
        // emptied, so a second call in one test is expected to give 2, not 1.
        EXPECT_TRUE(svr.run(std::string("n = 0 for _, c in ipairs(by_gameui.calls) do if c.name == '") + name +
                            "' then n = n + 1 end end"));
        return svr.global("n").asInt();
    }
    static void prop(int32_t id, int32_t num) {
        PropInfoMDef p;
        p.iPropID = id;
        p.iPropNum = num;
        By_UserInfo::AddProp(p);
    }
    testsupport::ScriptHost svr;
    engine::SceneObject* go = nullptr;
    By_GuideUI* overlay = nullptr;
};

TEST_F(ByGuideOverlay, UnlockTipFadesInItsPartsInTurnAndItsButtonUnlocksTheNextBet) {
    ASSERT_TRUE(overlay);
    // Index 1 is the bet after the player's current index 0, so the tip must show its value 10 and
    // this award of 500.
    By_BetProfiles::s_listBetInfo[1]->unlockAwardGold = 500;
    const double t0 = engine::Time::realtimeSinceStartupAsDouble();
    overlay->CallFunc("showUnlock", std::nullopt);
    EXPECT_EQ(overlay->guideStatus, 4);
    EXPECT_TRUE(overlay->disableMask);
    EXPECT_EQ(stored("show_unlock_tip_"), 1);
    EXPECT_EQ(stored("guide_step_"), 5);
    EXPECT_TRUE(obj("root")->activeSelf());
    EXPECT_TRUE(obj("root/right/unlock")->activeSelf());
    EXPECT_GE(overlay->disableClickTime, float(t0));
    EXPECT_EQ(text("root/left/unlock/unlock/name"), "Unlock");
    EXPECT_EQ(text("root/left/unlock/btn_unlock/name"), "Bet");
    EXPECT_EQ(text("root/left/unlock/btn_unlock/unlock_num"), "10");
    EXPECT_EQ(text("root/left/unlock/btn_unlock/coin/name (1)"), "Get");
    EXPECT_EQ(text("root/left/unlock/btn_unlock/coin/coin_num"), "500");
    EXPECT_EQ(text("root/left/unlock/unlock_guide/info"), "Tap here\nto unlock");
    const engine::Vector2 want = fitted("root/left/unlock/unlock_guide/info", 40, 40);
    EXPECT_FLOAT_EQ(size("root/left/unlock/unlock_guide").x, want.x) << "the label's x scale of 2 counts";
    EXPECT_FLOAT_EQ(size("root/left/unlock/unlock_guide").y, want.y);
    EXPECT_GT(want.y, 40.0f);

    auto* label = comp<engine::UiGroup>("root/left/unlock/unlock");
    auto* hint = comp<engine::UiGroup>("root/left/unlock/unlock_guide");
    engine::SceneObject* button = obj("root/left/unlock/btn_unlock");
    EXPECT_FLOAT_EQ(label->alpha, 0.0f);
    EXPECT_FLOAT_EQ(hint->alpha, 0.0f);
    // Clicked before any frame has run, while everything is still faded out. The click must be
    // swallowed, or the player could unlock before seeing the offer.
    click("root/left/unlock/btn_unlock");
    EXPECT_EQ(overlay->guideStatus, 4) << "the button acts only once everything is in";
    // After each step: the label's alpha, the button shown and its x scale, the hint's alpha
    // (-1: strictly between the start and the end value).
    struct Step {
        int frames;  // of 25 ms
        float label;
        bool button;
        float scaleX, hint;
    };
    const auto between = [](float v, float lo, float hi) { return v > lo && v < hi; };
    // The steps end 0.3, 0.6, 1.1 and 1.6 seconds after the start. First the label fades in, then
    // the button appears and grows, then the hint fades in, and at last all three are complete.
    // The first step's scale is not checked, as the button is still hidden.
    for (const Step& st : {Step{12, -1, false, 1, 0}, Step{12, 1, true, -1, 0}, Step{20, 1, true, 1, -1},
                           Step{20, 1, true, 1, 1}}) {
        // Advances in small frames of 25 ms, so the parts are caught halfway and not only at their
        // end values.
        host.stepFrames(st.frames, 0.025);
        SCOPED_TRACE(engine::Time::realtimeSinceStartupAsDouble() - t0);
        if (st.label < 0) {
            EXPECT_TRUE(between(label->alpha, 0.2f, 1)) << label->alpha;
        } else {
            EXPECT_FLOAT_EQ(label->alpha, st.label);
        }
        EXPECT_EQ(button->activeSelf(), st.button);
        const float sx = button->transform()->localScale().x;
        if (st.scaleX < 0) {
            EXPECT_TRUE(between(sx, 0.01f, 1)) << sx;
        } else if (st.button) {
            EXPECT_FLOAT_EQ(sx, st.scaleX);
        }
        if (st.hint < 0) {
            EXPECT_TRUE(between(hint->alpha, 0, 1)) << hint->alpha;
        } else {
            EXPECT_FLOAT_EQ(hint->alpha, st.hint);
        }
        // Repeated after each step, the last one included: even the finished tip does not close
        // through the mask.
        click("root/mask");
        EXPECT_EQ(overlay->guideStatus, 4) << "the mask does not end it";
    }

    // Emptied so that the list holds only what the click sends. One click has to open the screen's
    // unlock window, close the tip, release the mask and send a single request.
    sent.clear();
    click("root/left/unlock/btn_unlock");
    EXPECT_EQ(screenCalls("showUnlockUI"), 1);
    EXPECT_EQ(overlay->guideStatus, 0);
    EXPECT_FALSE(overlay->disableMask);
    EXPECT_FALSE(obj("root")->activeSelf());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 120);
    // The message type comes first: 0x78 is the 120 checked above.
    EXPECT_EQ(sent[0].bytes, (XConvert::Bytes{0x78, 0x40, 0x01, 0x01}));

    // Asked again by a script: the button still acts once a click.
    By_GuideUI::unlockFlag = 0;
    overlay->CallFunc("showUnlock", std::nullopt);
    // 80 frames of 25 ms are 2 seconds, past the 1.6 the animation needs, so the button is active
    // again.
    host.stepFrames(80, 0.025);
    sent.clear();
    click("root/left/unlock/btn_unlock");
    // Exactly one request: showing the tip twice must not connect the button's handler twice.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(screenCalls("showUnlockUI"), 2);
    EXPECT_TRUE(svr.errors.empty()) << svr.errors;
}

TEST_F(ByGuideOverlay, LockAndSummonButtonsUseTheirSkillsWithTheProp) {
    ASSERT_TRUE(overlay);
    // 10301 belongs to the lock tip and 10300 to the summon tip. The different amounts, 3 and 2,
    // show that each button displays its own prop's count.
    prop(10301, 3);
    prop(10300, 2);
    // The first call notes 1 shot, so the tip is due at 1 + 10 = 11.
    self->iTotalShotNum = 1;
    overlay->CallFunc("showLock", std::nullopt);
    EXPECT_EQ(overlay->guideStatus, 0);
    self->iTotalShotNum = 11;
    overlay->CallFunc("showLock", std::nullopt);
    ASSERT_EQ(overlay->guideStatus, 5);
    EXPECT_EQ(text("root/right/btn_lock/num"), "3");
    EXPECT_EQ(text("root/right/btn_lock/lock_guide/info"), "Lock a fish");
    const engine::Vector2 lockWant = fitted("root/right/btn_lock/lock_guide/info", 40, 40);
    EXPECT_FLOAT_EQ(size("root/right/btn_lock/lock_guide").x, lockWant.x);
    EXPECT_FLOAT_EQ(size("root/right/btn_lock/lock_guide").y, lockWant.y);
    click("root/mask");
    EXPECT_EQ(overlay->guideStatus, 5);
    sent.clear();
    click("root/right/btn_lock");
    EXPECT_EQ(overlay->guideStatus, 0);
    EXPECT_FALSE(overlay->disableMask);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 12);
    // The request for the summon button below differs only in its third byte, 108 in place of 102.
    // Both begin with 0x0C, the 12 checked as the type.
    EXPECT_EQ(sent[0].bytes, (XConvert::Bytes{0x0C, 0x40, 102, 0x02, 0, 0, 0, 0}));

    // The summon tip has no ten-shot wait: it comes up on the first call, with the shot count
    // unchanged.
    overlay->CallFunc("showSummon", std::nullopt);
    ASSERT_EQ(overlay->guideStatus, 6);
    EXPECT_TRUE(overlay->disableMask);
    EXPECT_EQ(stored("show_summon_tip_"), 1);
    EXPECT_EQ(text("root/right/btn_call/num"), "2");
    EXPECT_EQ(text("root/right/btn_call/call_guide/bg/info"), "Call a fish");
    // This background has a taller margin than the others, 50 in place of 40.
    const engine::Vector2 callWant = fitted("root/right/btn_call/call_guide/bg/info", 40, 50);
    EXPECT_FLOAT_EQ(size("root/right/btn_call/call_guide/bg").x, callWant.x);
    EXPECT_FLOAT_EQ(size("root/right/btn_call/call_guide/bg").y, callWant.y);
    sent.clear();
    click("root/right/btn_call");
    EXPECT_EQ(overlay->guideStatus, 0);
    EXPECT_FALSE(obj("root/right/btn_call")->activeSelf());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, (XConvert::Bytes{0x0C, 0x40, 108, 0x02, 0, 0, 0, 0}));
    // Once shown, a second call to either tip still sends one request a click.
    overlay->CallFunc("showSummon", std::nullopt);
    sent.clear();
    click("root/right/btn_call");
    // A count of 2 here would mean that each showing adds another click handler.
    EXPECT_EQ(sent.size(), 1u);

    // Without the prop neither tip shows.
    By_UserInfo::s_mapProps.clear();
    overlay->CallFunc("showSummon", std::nullopt);
    overlay->CallFunc("showLock", std::nullopt);
    EXPECT_EQ(overlay->guideStatus, 0);
}

TEST_F(ByGuideOverlay, CannonAndFireTipsAreSizedAroundTheirText) {
    ASSERT_TRUE(overlay);
    // Undoes the stored count from the constructor. With it in place the mask would only close the
    // cannon tip and the fire tip would not follow.
    engine::appPrefs().deleteKey("show_fire_count_" + std::to_string(AppInfo::iUserId));
    By_GuideUI::fireFlag = 0;
    overlay->CallFunc("showCannon", ValueArray{Value(0), Value(int64_t(1))});
    ASSERT_EQ(overlay->guideStatus, 1);
    EXPECT_EQ(text("root/bottom/gun/gun_guide/info"), "Your gun");
    EXPECT_EQ(text("root/bottom/gun/gun_info/bet/num"), "1");
    const engine::Vector2 cannon = fitted("root/bottom/gun/gun_guide/info", 40, 40);
    EXPECT_FLOAT_EQ(size("root/bottom/gun/gun_guide").x, cannon.x);
    EXPECT_FLOAT_EQ(size("root/bottom/gun/gun_guide").y, cannon.y);
    // The player sits in seat 1, an odd seat, so the gun tip moves to the positive side.
    EXPECT_FLOAT_EQ(obj("root/bottom/gun")->transform()->localPosition().x, 230.0f);
    click("root/mask");
    ASSERT_EQ(overlay->guideStatus, 2);
    EXPECT_EQ(text("root/center/fish_guide/bg/info"), "Tap to fire");
    const engine::Vector2 fire = fitted("root/center/fish_guide/bg/info", 40, 40);
    EXPECT_FLOAT_EQ(size("root/center/fish_guide/bg").x, fire.x);
    EXPECT_FLOAT_EQ(size("root/center/fish_guide/bg").y, fire.y);
    EXPECT_GT(fire.x, 40.0f);
}


TEST_F(ByGuideOverlay, SeatTipAfterEachLoginLeadsToTheFireTipOnlyOnce) {
    ASSERT_TRUE(overlay);
    engine::appPrefs().deleteKey("show_fire_count_" + std::to_string(AppInfo::iUserId));
    By_GuideUI::fireFlag = 0;
    // Moves the player to an even seat, which mirrors the tip to x = -230.
    self->cTableNumExtra = 2;
    overlay->CallFunc("showSelfSiteTips", ValueArray{Value(0), Value(int64_t(10))});
    EXPECT_EQ(overlay->guideStatus, 0) << "the seat tip sets no status";
    EXPECT_TRUE(obj("root/bottom/gun")->activeSelf());
    EXPECT_FLOAT_EQ(obj("root/bottom/gun")->transform()->localPosition().x, -230.0f) << "even seat";
    EXPECT_EQ(text("root/bottom/gun/gun_info/bet/num"), "10");
    By_GuideUI::fireTimerId = 3;
    // The seat tip leaves the status at 0, so the mask cannot go by the status alone. What decides
    // is whether the fire tip has been shown before.
    click("root/mask");
    EXPECT_EQ(overlay->guideStatus, 2) << "never fired: the fire tip follows";
    EXPECT_EQ(By_GuideUI::fireTimerId, -1);
    click("root/mask");
    EXPECT_EQ(overlay->guideStatus, 0);
    // The same call as at the start, but the fire count is now stored. The click must therefore
    // hide the whole overlay instead of leading on.
    overlay->CallFunc("showSelfSiteTips", ValueArray{Value(0), Value(int64_t(10))});
    click("root/mask");
    EXPECT_EQ(overlay->guideStatus, 0) << "the fire tip was shown: the mask only closes";
    EXPECT_FALSE(obj("root")->activeSelf());
}

}  // namespace
