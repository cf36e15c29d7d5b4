/*
 * Checks the update dialog Lb_UtUi and its short coin texts. The fixture points the built-in
 * resources at the source tree and scripts the device call for the external path, so the dialog
 * can be made from its real template. Each dialog test takes the shared instance, shows it with
 * callbacks and an award, then clicks its buttons and looks at what stays visible.
 */
#include "Game_Logic/Login/Lb_UtUi.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Controls.h"
#include "support/TempDir.h"

namespace {

class UtUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because the class and its result are scripted on the platform it
        // returns.
        engine::Platform& platform = engine::Platform::reset();
        platform.scripted()->defineClass("com.plovik.base.AndroidApi");
        platform.scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sd.str());
        engine::registerUiBindings();  // UI templates need rect transforms
        // The resource root is shared by the process, so the old one is kept here for TearDown to
        // put back.
        saved = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
    }
    void TearDown() override { engine::BuiltinResources::main().setRoot(saved); }
    static void click(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick.invoke();
    }
    testsupport::TempDir sd;
    engine::EngineHost host;
    std::string saved;
};

// The limits are strict and the division cuts off the rest: 1000 stays "1000" while 1001 becomes
// "1k", 1000000 is still "1000k", and 2500000 / 1000000 gives "2m".
TEST(UtUiText, CoinAmountsAsShortTexts) {
    struct Case {
        int64_t awards;
        const char* text;
    } cases[] = {{0, "0"}, {1000, "1000"}, {1001, "1k"}, {999999, "999k"}, {1000000, "1000k"}, {1000001, "1m"}, {2500000, "2m"}};
    for (const auto& c : cases) EXPECT_EQ(Lb_UtUi::changeKmy(c.awards), c.text) << c.awards;
}

TEST_F(UtUiTest, ForcedUpdateHasNoLaterButtonAndTheUpdateButtonKeepsTheDialogOpen) {
    Lb_UtUi* ui = Lb_UtUi::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Lb_UtUi::Instance(), ui);
    EXPECT_EQ(ui->message(), "");
    EXPECT_FALSE(ui->awardShown());
    EXPECT_FALSE(ui->tsBtnExit->activeSelf());
    int updates = 0;
    // The null third argument, the later callback, is what makes the update forced: its button is
    // hidden.
    ui->show("new version", [&] { ++updates; }, nullptr, 0);
    EXPECT_TRUE(ui->visible());
    EXPECT_EQ(ui->message(), "new version");
    EXPECT_FALSE(ui->laterShown());
    EXPECT_FALSE(ui->awardShown());  // an award of 0 hides the badge
    click(ui->btnUt);
    // The second click shows that the callback stays bound after its first run.
    click(ui->btnUt);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(ui->visible());
}

TEST_F(UtUiTest, OptionalUpdateShowsLaterAndTheAwardAndLaterClosesFirst) {
    Lb_UtUi* ui = Lb_UtUi::Instance();
    ASSERT_NE(ui, nullptr);
    // Starts as true, so finding false after the click proves both that the callback ran and that
    // the dialog was already closed by then.
    bool visibleWhenLater = true;
    ui->show("optional", [] {}, [&] { visibleWhenLater = ui->visible(); }, 2'500'000);
    EXPECT_TRUE(ui->laterShown());
    EXPECT_TRUE(ui->awardShown());
    EXPECT_EQ(ui->awardText(), "+2m");
    click(ui->btnLater);
    EXPECT_FALSE(visibleWhenLater);
    EXPECT_FALSE(ui->visible());
    // Null callbacks are allowed, and the exit button still closes the dialog.
    ui->show("again", nullptr, nullptr, 5);
    click(ui->btnExit);
    EXPECT_FALSE(ui->visible());
}

}  // namespace
