/*
 * Runs the window messages, data paths and camera angle against a fake engine platform whose name,
 * editor flag and screen size each test sets. The message test installs a recording implementation
 * in the shared CPlatformAPI, so calls made through Win32Msg end up in a list that can be
 * compared. Each test resets the platform first, as that state is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PexaBase5/BootInfoUtils.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/CameraUtils.h"
#include "PexaBase5/PathTool.h"
#include "PexaBase5/Win32Msg.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "engine/platform/Platform.h"

namespace {

// The Android implementation with window messages recorded.
struct RecordingPlatform : PlatformAPIWrapper {
    void SendMsg(int32_t hWnd, uint32_t iMsg, uint32_t wParam, uint32_t lParam, bool bSync) override {
        sent.push_back({hWnd, iMsg, wParam, lParam, bSync});
    }
    uint32_t GetHWND() override { return 0xBEEF; }
    struct Msg {
        int32_t hWnd;
        uint32_t msg, wParam, lParam;
        bool sync;
        // The defaulted comparison lets a whole list of messages be checked at once, order
        // included.
        bool operator==(const Msg&) const = default;
    };
    std::vector<Msg> sent;
};

TEST(Win32Msg, MessagesToTheLobbyWindowOnTheWindowsPlayerOnly) {
    engine::Platform& platform = engine::Platform::reset();
    auto fake = std::make_shared<RecordingPlatform>();
    CPlatformAPI::sharedInst().ImpPlatformAPI(fake);
    BootInfoUtils::g_sPCCmdline.iLobbyHWnd = 4242;

    platform.app.platform = "windows";
    Win32Msg::RetrieveHwndToLobby();
    Win32Msg::RetrieveExpToLobby(1.5f);
    Win32Msg::RetrieveGameInfoToLobby(12, 3);
    Win32Msg::RetrieveExpToLobby(1e9f);  // saturates instead of overflowing
    using M = RecordingPlatform::Msg;
    // Experience is sent as an integer in ten-thousandths: 1.5 becomes 15000. 1e9 would become
    // 1e13, so it stops at the largest int32. Only the message carrying the window handle is sent
    // synchronously.
    EXPECT_EQ(fake->sent, (std::vector<M>{{4242, 1135, 0xBEEF, 0, true},
                                          {4242, 1530, 15000, 0, false},
                                          {4242, 1529, 12, 3, false},
                                          {4242, 1530, 2147483647u, 0, false}}));

    fake->sent.clear();
    // The editor reports "windows" too, so the flag has to be enough by itself to keep messages
    // back.
    platform.app.isEditor = true;
    Win32Msg::RetrieveExpToLobby(1.5f);
    platform.app.isEditor = false;
    platform.app.platform = "android";
    Win32Msg::RetrieveGameInfoToLobby(1, 2);
    EXPECT_TRUE(fake->sent.empty());
    // The installed implementation and the command line are global and outlive this test, so both
    // are put back.
    CPlatformAPI::sharedInst().ImpPlatformAPI(nullptr);
    BootInfoUtils::g_sPCCmdline = PCCmdline{};
}

TEST(PathTool, RuntimeDataPathByPlatform) {
    engine::Platform& platform = engine::Platform::reset();
    platform.app.platform = "android";
    EXPECT_EQ(PathTool::GetRuntimeDataPath("a/b.txt"), platform.app.persistentFolder().string() + "/a/b.txt");
    platform.app.platform = "iphone";
    EXPECT_EQ(PathTool::GetRuntimeDataPath("/x"), platform.app.persistentFolder().string() + "/x");
    platform.app.platform = "windows";
    // On Windows the path climbs out of the data folder, and the ".." stays in the result
    // unresolved.
    EXPECT_EQ(PathTool::GetRuntimeDataPath("x"), platform.app.dataFolder().string() + "/../x");
}

TEST(CameraUtils, FovOnTheCurrentScreen) {
    engine::Platform& platform = engine::Platform::reset();
    platform.screen.setSize(1280, 720);
    EXPECT_EQ(CameraUtils::RefreshFov(1280, 720, 60), 60.0f);
    platform.screen.setSize(1600, 720);
    EXPECT_EQ(CameraUtils::RefreshFov(1280, 720, 60), CameraUtils::RefreshFov(1280, 720, 60, 1600, 720));
    EXPECT_LT(CameraUtils::RefreshFov(1280, 720, 60), 60.0f);
}

}  // namespace
