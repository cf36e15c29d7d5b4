/*
 * Checks the app facts, the sandbox folders and the app event queue of the Platform object. Events
 * posted from any thread wait until beginFrame hands them to the listeners in posting order. Quit
 * works in two stages: the hooks run inside quit itself, and the listeners hear of it at the next
 * frame start.
 */
#include "engine/platform/App.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/TempDir.h"
#include "engine/platform/Platform.h"

using namespace engine;

TEST(App, FactsAndFoldersUnderTheSandbox) {
    testsupport::TempDir dir;
    Platform& p = Platform::reset();
    EXPECT_EQ(p.app.platform, "android");
    EXPECT_FALSE(p.app.isEditor);
    EXPECT_EQ(p.app.culture, "en-US");
    p.setSandbox(dir.path());
    for (const auto& folder : {p.app.dataFolder(), p.app.persistentFolder(), p.app.streamingFolder(),
                               p.app.temporaryFolder(), p.app.externalFolder()}) {
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
        EXPECT_EQ(folder.parent_path(), dir.path());
    }
    EXPECT_EQ(p.files().root(), std::filesystem::weakly_canonical(dir.path()));
    p.app.platform = "ios";
    EXPECT_EQ(Platform::reset().app.platform, "android");  // reset gives defaults
}

TEST(App, EventsQueueUntilTheFrameStartAndQuitRunsHooksOnce) {
    Platform& p = Platform::reset();
    std::vector<std::string> seen;
    p.app.addListener([&](const AppEvent& e) {
        switch (e.kind) {
            case AppEvent::Kind::Pause: seen.push_back(e.value ? "pause" : "resume"); break;
            case AppEvent::Kind::Focus: seen.push_back(e.value ? "focus" : "blur"); break;
            case AppEvent::Kind::Quit: seen.push_back("quit"); break;
        }
    });
    int hooks = 0;
    p.app.addQuitHook([&] { ++hooks; });
    // Adds 100 so that a hook that ran despite its removal would show in the count: 101 instead of
    // 1.
    int removed = p.app.addQuitHook([&] { hooks += 100; });
    p.app.removeQuitHook(removed);

    std::thread worker([&] { p.app.postPause(true); });
    // Joining before the next post fixes the order, so "pause" must come ahead of "blur".
    worker.join();
    p.app.postFocus(false);
    EXPECT_TRUE(seen.empty());
    p.beginFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "blur"}));

    p.app.quit();
    p.app.quit();
    EXPECT_TRUE(p.app.quitRequested());
    EXPECT_EQ(hooks, 1);  // at once, once
    p.beginFrame();
    EXPECT_EQ(seen.back(), "quit");
    // The second quit call adds no second event: pause, blur and one quit make three.
    EXPECT_EQ(seen.size(), 3u);
}
