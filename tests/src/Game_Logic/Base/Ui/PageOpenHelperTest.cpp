/*
 * Checks how the game freezes while web pages opened by the platform side are on screen. OpenPage
 * asks a scripted Java class to open the page; an accepted open raises a count, and the first one
 * stops time and sound. Closes come back through OnPageCloseMessage, either directly or by way of
 * a receiver object, and when the count reaches zero the earlier time scale and the sound return.
 * Listeners are told by object and method name or through script functions that serve once.
 * Helper, services and audio state are static, so the fixture resets them around each test.
 */
#include "Game_Logic/Base/PageOpenHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Base/PresentationBindings.h"
#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Utils/PageOpenCloseReceiver.h"
#include "Game_Logic/Utils/UtilsHooks.h"
#include "PexaBase5/HallServices.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Messages.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"

namespace {

// The scripted platform side stores answers and recorded calls under this name, so it must equal
// the class that the helper calls.
constexpr const char* kJava = "com.plovik.base.AndroidApi";

// Receives the named open and close functions.
class PageListener : public engine::Component {
public:
    // Static, so the record can be read without a pointer to the component; SetUp empties it for
    // the next test.
    static inline std::vector<std::string> heard;
    void onOpened(const std::string&) { heard.push_back("opened"); }
    void onClosed(const std::string&) { heard.push_back("closed"); }
};

// Replaces the Android side by a scripted one and records the mute calls to the sound engine, so
// the whole path runs without a device.
class PageOpenHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerHallPresentationBindings();
        registerUtilsBindings();
        // The binding lives as long as the process while SetUp runs before each test, hence the
        // guard against registering twice. The message mark is what lets the helper call these
        // methods by name.
        engine::reg::runOnce("test.PageListener", [] {
            engine::reg::Class<PageListener>("PageListener")
                .base<engine::Component>()
                .method("onOpened", &PageListener::onOpened, engine::reg::message)
                .method("onClosed", &PageListener::onClosed, engine::reg::message);
        });
        // The reset makes a new platform side, so the class and its answers have to be defined
        // again after it.
        side = engine::Platform::reset().scripted();
        side->defineClass(kJava);
        side->setStaticResult(kJava, "OpenPageSheet", true);
        // The reset comes before the hooks and the sound functions, so that it can't wipe what is
        // installed below.
        HallServices::reset();
        installUtilsHooks();  // the page-close receiver
        HallServices::soundEngineExists = [this] { return engineExists; };
        HallServices::soundEngineSetMute = [this](bool m) { mutes.push_back(m); };
        PageOpenHelper::reset();
        PageListener::heard.clear();
        engine::AudioListener::setPause(false);
        host.step(0.02);
    }
    // A test may end with a page still counted. Without this reset the next one could start with
    // time or sound stopped.
    void TearDown() override {
        PageOpenHelper::reset();
        HallServices::reset();
        engine::AudioListener::setPause(false);
    }
    size_t opens() const { return side->callsTo(kJava, "OpenPageSheet").size(); }

    engine::EngineHost host;
    engine::ScriptedPlatformSide* side = nullptr;
    // Read through the function at the moment of the call, so a test can let the sound engine
    // appear halfway.
    bool engineExists = true;
    std::vector<bool> mutes;
};

// Two pages are opened and closed one after the other. Freezing belongs to the first open and
// resuming to the last close; the closing listener hears just the last one.
TEST_F(PageOpenHelperTest, FreezesWhileAnyPageIsOpenAndTellsTheCloserOnce) {
    auto* listener = engine::SceneObject::create("shop");
    listener->add<PageListener>();
    PageOpenHelper::SetPageOpenCallBack("shop", "onOpened");
    PageOpenHelper::SetPageCloseCallBack("shop", "onClosed");
    // Not the usual 1, so that the resume must bring back the remembered scale; one that simply
    // set 1 would fail the check further down.
    engine::Time::setTimeScale(0.5f);

    PageOpenHelper::OpenPage("https://rules");
    PageOpenHelper::OpenPage("https://service");
    EXPECT_EQ(PageOpenHelper::s_iOpenPageCount, 2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_EQ(mutes, std::vector<bool>{true});  // muted once, by the first page
    EXPECT_EQ(PageListener::heard, (std::vector<std::string>{"opened", "opened"}));
    // The receiver exists, persists and is registered as the close callback.
    auto* receiver = engine::SceneObject::find("PageOpenCloseReceiver");
    ASSERT_NE(receiver, nullptr);
    EXPECT_TRUE(receiver->keptAcrossScenes());
    auto reg = side->callsTo(kJava, "SetPageCloseCallBack");
    ASSERT_FALSE(reg.empty());
    EXPECT_EQ(reg.back().args, (std::vector<engine::DeviceValue>{std::string("PageOpenCloseReceiver"),
                                                                 std::string("OnPageClose")}));

    // The Android side's close reaches the helper through the receiver's message.
    engine::postMessage("PageOpenCloseReceiver", "OnPageClose", "rules");
    // A posted message is delivered when a frame is stepped and not inside postMessage, so the
    // count changes here.
    host.step(0.02);
    // One page remains, so time stays at 0 and no "closed" is heard yet.
    EXPECT_EQ(PageOpenHelper::s_iOpenPageCount, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(PageListener::heard.size(), 2u);

    PageOpenHelper::OnPageCloseMessage("service");
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(mutes, (std::vector<bool>{true, false}));
    EXPECT_EQ(PageListener::heard, (std::vector<std::string>{"opened", "opened", "closed"}));
    // The time scale is shared by the whole process and goes back to its normal value for the next
    // test.
    engine::Time::setTimeScale(1.0f);
}

// An ordinary message lowers the count by one and stops at 0, whatever text it carries; "all"
// takes it to 0 in one go, as from 3 to 0 in the third case.
TEST_F(PageOpenHelperTest, CloseMessagesByCount) {
    const struct {
        int open;
        std::vector<std::string> closes;
        int countAfter;
        bool frozen;
    } cases[] = {
        {1, {"a"}, 0, false},
        {2, {"a"}, 1, true},
        {3, {"all"}, 0, false},
        {0, {"a"}, 0, false},  // none counted: nothing to resume, the count stays 0
        {1, {"a", "b"}, 0, false},
    };
    for (const auto& c : cases) {
        PageOpenHelper::reset();
        // The helper remembers the scale at the first open, so each case must begin from a running
        // clock.
        engine::Time::setTimeScale(1.0f);
        for (int i = 0; i < c.open; ++i) PageOpenHelper::OpenPage("https://p" + std::to_string(i));
        for (const auto& msg : c.closes) PageOpenHelper::OnPageCloseMessage(msg);
        EXPECT_EQ(PageOpenHelper::s_iOpenPageCount, c.countAfter) << c.open;
        EXPECT_EQ(engine::Time::timeScale() == 0.0f, c.frozen) << c.open;
    }
}

// Script callbacks are held until they have served or until the open turns out to fail. A
// reference that was kept would tie the helper to a script state that is closed later.
TEST_F(PageOpenHelperTest, ScriptCallbacksServeOnceAndFailedOpensReleaseThem) {
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    // The log is a script global, so the later chunks see the entries made here. The open callback
    // runs within OpenPage, which is why "open" is already there afterwards.
    ASSERT_TRUE(lua->doString(R"(
        log = {}
        PageOpenHelper.OpenPage("https://a", function() log[#log + 1] = "open" end,
                                              function() log[#log + 1] = "close" end)
    )"));
    EXPECT_TRUE(lua->doString("assert(#log == 1 and log[1] == 'open')"));
    PageOpenHelper::OnPageCloseMessage("all");
    PageOpenHelper::OnPageCloseMessage("all");  // the close callback is gone: nothing more
    EXPECT_TRUE(lua->doString("assert(#log == 2 and log[2] == 'close', #log)"));

    // An empty address and a refused open release what they were given and freeze nothing.
    EXPECT_TRUE(lua->doString(R"(PageOpenHelper.OpenPage("", function() log[#log + 1] = "bad" end))"));
    EXPECT_FALSE(static_cast<bool>(PageOpenHelper::s_pUserLuaClose));
    // From here on the platform side refuses to open. The helper then has to let go of both
    // functions without counting a page.
    side->setStaticResult(kJava, "OpenPageSheet", false);
    EXPECT_TRUE(lua->doString(R"(PageOpenHelper.OpenPage("https://b", function() end, function() end))"));
    EXPECT_FALSE(static_cast<bool>(PageOpenHelper::s_pUserLuaOpen));
    EXPECT_FALSE(static_cast<bool>(PageOpenHelper::s_pUserLuaClose));
    EXPECT_EQ(PageOpenHelper::s_iOpenPageCount, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // A close message with no page counted only runs the script close callback.
    side->setStaticResult(kJava, "OpenPageSheet", true);
    EXPECT_TRUE(lua->doString(R"(PageOpenHelper.OpenPage("", nil))"));
    // Set directly, since no page is counted here and OpenPage would have counted one.
    PageOpenHelper::s_pUserLuaClose = PageOpenHelper::LuaFunction([&] { PageListener::heard.push_back("lua close"); });
    // Paused by hand: were the close message to resume the game, it would lift this pause and the
    // check below would notice.
    engine::AudioListener::setPause(true);
    size_t mutesBefore = mutes.size();
    PageOpenHelper::OnPageCloseMessage("x");
    EXPECT_EQ(PageListener::heard, std::vector<std::string>{"lua close"});
    EXPECT_TRUE(engine::AudioListener::pause());  // untouched
    EXPECT_EQ(mutes.size(), mutesBefore);
    engine::AudioListener::setPause(false);

    // A failing script callback is logged and released all the same.
    EXPECT_TRUE(lua->doString(R"(PageOpenHelper.OpenPage("https://c", function() error("boom") end, nil))"));
    EXPECT_FALSE(static_cast<bool>(PageOpenHelper::s_pUserLuaOpen));
    // The failing callback doesn't undo the open: the page is on screen and stays counted.
    EXPECT_EQ(PageOpenHelper::s_iOpenPageCount, 1);
    lua->close();
}

// The helper remembers whether it muted the sound engine itself, and unmutes it on the last close
// only in that case.
TEST_F(PageOpenHelperTest, MiddlewareMutedOnlyWhenTheHelperMutedIt) {
    engineExists = false;
    PageOpenHelper::OpenPage("https://a");
    // The engine appears after the page was opened and so was not muted by the helper. Closing
    // must then send no unmute, which leaves the list empty.
    engineExists = true;  // made while the page was open
    PageOpenHelper::OnPageCloseMessage("a");
    EXPECT_TRUE(mutes.empty());

    // Returning from the background closes every counted page.
    PageOpenHelper::OpenPage("https://a");
    PageOpenHelper::OpenPage("https://b");
    auto* receiver = engine::SceneObject::find("PageOpenCloseReceiver");
    ASSERT_NE(receiver, nullptr);
    // Going to the background changes nothing; it is the return, onAppPause(false), that counts
    // both pages as closed.
    receiver->get<PageOpenCloseReceiver>()->onAppPause(true);
    EXPECT_EQ(PageOpenHelper::s_iOpenPageCount, 2);
    receiver->get<PageOpenCloseReceiver>()->onAppPause(false);
    EXPECT_EQ(PageOpenHelper::s_iOpenPageCount, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Both entries come from the second half: one mute at the first of the two pages and one
    // unmute on the return.
    EXPECT_EQ(mutes, (std::vector<bool>{true, false}));
}

}  // namespace
