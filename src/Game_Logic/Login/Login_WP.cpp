/*
 * Runs two test screens that share their setup, button binding and input parsing through common
 * helpers. When started, each screen runs a task that waits for the Lua server and then routes the
 * login button to its TestClick. TestClick stores the typed id and token in AppInfo first and goes
 * on to a game or the lobby only if that succeeded.
 */
#include "Game_Logic/Login/Login_WP.h"

#ifdef HALL_DEVELOPER_BUILD
#include <charconv>

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_StartupServices.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Login/Lb_LoginUi.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/DebugConsole.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Controls.h"

namespace {

// Gives null when the path is missing; the screens keep such a result in their Ref fields and test
// it before use.
template <class T>
T* at(engine::Component& owner, std::string_view path) {
    auto* t = owner.transform()->find(path);
    return t ? t->sceneObject()->get<T>() : nullptr;
}

// Waits for the hall's Lua state, then puts `click` on the login button.
template <class Screen>
engine::Task waitAndBind(Screen* screen) {
    while (!(Bs_LuaManager::getLuaSvr() != nullptr)) co_await engine::nextFrame();
    // Reached only once getLuaSvr returns a server, polled once a frame, so a click cannot start a
    // game through this handler earlier.
    if (auto* button = at<engine::Button>(*screen, "btn_login")) {
        // Handlers already on the button are dropped, so one click runs TestClick once.
        button->onClick.clear();
        engine::Ref<Screen> self(screen);
        button->onClick.add([self] {
            if (auto* s = self.get()) s->TestClick();
        });
    }
}

void commonCreate() {
    Lb_StartupServices::run(Lb_StartupServices::msgBoxLoadUI);
    engine::Platform::current().app.sleepTimeout = -1;
    DebugConsole::InitDebug();
}

}  // namespace

bool storeTestLogin(const engine::TextInput* name, const engine::TextInput* pwd) {
    const std::string text = name ? name->text() : std::string();
    int32_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be one int32: "12a" stops early, an empty text or " 12" fails to parse,
    // and 3000000000 is out of range. A negative number such as "-5" passes.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        LogManager::getInst()->LogError("testclick: the user id is not a number");
        return false;
    }
    AppInfo::iUserId = id;
    // A missing password box counts as an empty token and does not stop the login.
    AppInfo::strToken = pwd ? pwd->text() : std::string();
    LogManager::getInst()->Log("testclick");
    return true;
}

void Login_WP::onCreate() {
    commonCreate();
    m_toggleKvq = at<engine::Toggle>(*this, "kvq");
    m_togglePrum = at<engine::Toggle>(*this, "prum");
    m_toggleRw = at<engine::Toggle>(*this, "rw");
    m_inputUserName = at<engine::TextInput>(*this, "input_name");
    m_inputPwd = at<engine::TextInput>(*this, "input_pwd");
}

void Login_WP::onStart() { startTask(startUpTask()); }

engine::Task Login_WP::startUpTask() {
    // Set before loadLanguageText, so that the load already sees this language.
    LocalizationHelper::Language = LocalizationHelper::Simplified_Chinese;
    Lb_LoginUi::loadLanguageText();
    co_await waitAndBind(this);
    // Comes after the binding, so the load screen is not told to hide while the button still has
    // no handler.
    Lb_StartupServices::run(HallServices::hideLoadUi);
}

bool Login_WP::TestClick() {
    if (!storeTestLogin(m_inputUserName.get(), m_inputPwd.get())) return false;
    // The order decides when several toggles are on: with prum and rw both set, the loop loads 112
    // and stops. With none on, the id and token are still stored, no game is loaded and TestClick
    // returns true.
    const std::pair<engine::Toggle*, int32_t> games[] = {{m_toggleKvq.get(), 110}, {m_togglePrum.get(), 112}, {m_toggleRw.get(), 111}};
    for (const auto& [toggle, game] : games) {
        if (toggle && toggle->isOn()) {
            Bs_GameLoader::loadGame(game);
            break;
        }
    }
    return true;
}

void test_Login_UI::onCreate() {
    commonCreate();
    m_inputUserName = at<engine::TextInput>(*this, "input_name");
    m_inputPwd = at<engine::TextInput>(*this, "input_pwd");
    engine::Platform::current().app.multiTouch = false;
}

void test_Login_UI::onStart() { startTask(startUpTask()); }

engine::Task test_Login_UI::startUpTask() { co_await waitAndBind(this); }

bool test_Login_UI::TestClick() {
    if (!storeTestLogin(m_inputUserName.get(), m_inputPwd.get())) return false;
    engine::Scenes::load("lobby");
    return true;
}
#endif
