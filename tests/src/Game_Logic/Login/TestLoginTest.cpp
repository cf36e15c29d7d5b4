/*
 * Builds small login screens from bare controls and drives the developer logins through them,
 * checking the user id, the token, the pending scene switch and the message box. The fixture
 * creates the named children first and the screen last, and the tests then type into the controls
 * it kept pointers to. The whole body is compiled only when HALL_DEVELOPER_BUILD is defined.
 */
#include "Game_Logic/Login/Login_WP.h"

#include <gtest/gtest.h>

#ifdef HALL_DEVELOPER_BUILD
#include <string>

#include "PexaBase5/AppInfo.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Controls.h"
#include "src/Game_Logic/Base/HallFixture.h"

namespace {

class TestLoginTest : public halltest::HallTest {
protected:
    // A screen with the children the test logins look for.
    template <class Screen>
    Screen* makeScreen(bool withToggles) {
        auto* root = engine::SceneObject::create("test_login");
        // The root stays inactive until the children and the screen component are in place, so the
        // screen becomes active with the controls it looks for already there.
        root->setActive(false);
        auto child = [&](const char* name) -> engine::SceneObject* {
            return engine::SceneObject::create(name, root->transform());
        };
        name = child("input_name")->template add<engine::TextInput>();
        pwd = child("input_pwd")->template add<engine::TextInput>();
        button = child("btn_login")->template add<engine::Button>();
        if (withToggles) {
            kvq = child("kvq")->template add<engine::Toggle>();
            prum = child("prum")->template add<engine::Toggle>();
            rw = child("rw")->template add<engine::Toggle>();
        }
        auto* screen = root->template add<Screen>();
        root->setActive(true);
        return screen;
    }
    engine::TextInput* name = nullptr;
    engine::TextInput* pwd = nullptr;
    engine::Button* button = nullptr;
    engine::Toggle *kvq = nullptr, *prum = nullptr, *rw = nullptr;
};

TEST_F(TestLoginTest, ButtonIsBoundOnceTheHallStateRunsAndANonNumberIdStoresNothing) {
    makeScreen<test_Login_UI>(false);
    hallState();
    // The click handler is bound once the hall state runs, so the state and one step must come
    // before the first click.
    host.step(0.02);
    // "12x" is not a whole number: the id keeps its 5 and no scene switch is requested. The same
    // button with "4321" then stores both id and token.
    name->setText("12x");
    pwd->setText("tok");
    AppInfo::iUserId = 5;
    button->onClick.invoke();
    EXPECT_EQ(AppInfo::iUserId, 5);
    EXPECT_FALSE(engine::Scenes::switchPending());
    name->setText("4321");
    button->onClick.invoke();
    EXPECT_EQ(AppInfo::iUserId, 4321);
    EXPECT_EQ(AppInfo::strToken, "tok");
    EXPECT_TRUE(engine::Scenes::switchPending());
    // The token is static and would otherwise be seen by later tests.
    AppInfo::strToken.clear();
}

TEST_F(TestLoginTest, TheFirstToggleThatIsOnChoosesTheGame) {
    Login_WP* screen = makeScreen<Login_WP>(true);
    name->setText("77");
    EXPECT_TRUE(screen->TestClick());  // no toggle on: nothing more
    EXPECT_TRUE(box.shown.empty());
    // No game list here: the loader names the game it was asked for in its box.
    struct Case {
        bool kvq, prum, rw;
        const char* game;
    } cases[] = {{false, true, true, "112"}, {false, false, true, "111"}, {true, true, true, "110"}};
    // The toggles are read in the order kvq, prum, rw. With prum and rw on, prum wins and gives
    // 112; with all three on, kvq gives 110.
    for (const auto& c : cases) {
        kvq->setIsOn(c.kvq);
        prum->setIsOn(c.prum);
        rw->setIsOn(c.rw);
        // Emptied per case so that the single box counted below belongs to this click.
        box.shown.clear();
        EXPECT_TRUE(screen->TestClick());
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_NE(box.shown[0].msg.find(c.game), std::string::npos) << box.shown[0].msg;
    }
    EXPECT_EQ(AppInfo::iUserId, 77);
}

}  // namespace
#endif
