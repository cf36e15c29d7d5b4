#include <gtest/gtest.h>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/BootInfoUtils.h"
#include "engine/core/Log.h"

namespace {

class BootInfo : public ::testing::Test {
protected:
    void SetUp() override {
        BootInfoUtils::g_sPCCmdline = PCCmdline{};
        BootInfoUtils::g_sIosCmdline = IosCmdline{};
        AppInfo::iUserId = 0;
        AppInfo::strToken.clear();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(BootInfo, DesktopLineOfNinePieces) {
    engine::log::LogCapture capture;
    BootInfoUtils::ParseCmdline("game.exe  10.0.0.5 9100 3 4 1 777 tok-secret   65538 ", "windows");
    const PCCmdline& cmd = BootInfoUtils::GetPCBootInfo();
    EXPECT_EQ(cmd.strIP, "10.0.0.5");
    EXPECT_EQ(cmd.iPort, 9100);
    EXPECT_EQ(cmd.iCentServerID, 3);
    EXPECT_EQ(cmd.iSubServerID, 4);
    EXPECT_EQ(cmd.iNetType, 1);
    EXPECT_EQ(cmd.iUserID, 777);
    EXPECT_EQ(cmd.strUserToken, "tok-secret");
    EXPECT_EQ(cmd.iLobbyHWnd, 65538);
    EXPECT_EQ(AppInfo::iUserId, 777);
    EXPECT_EQ(AppInfo::strToken, "tok-secret");
    EXPECT_FALSE(capture.contains("tok-secret"));
}

TEST_F(BootInfo, OtherDesktopLinesChangeNothing) {
    const char* lines[] = {
        "game.exe 10.0.0.5 9100 3 4 1 777 tok",              // eight pieces
        "game.exe 10.0.0.5 9100 3 4 1 777 tok 1 extra",      // ten pieces
        "",
    };
    for (const char* line : lines) {
        BootInfoUtils::ParseCmdline(line, "osxplayer");
        EXPECT_EQ(BootInfoUtils::GetPCBootInfo().strIP, "") << line;
        EXPECT_EQ(AppInfo::iUserId, 0) << line;
    }
    // A line for another platform kind is not read as a desktop line.
    BootInfoUtils::ParseCmdline("game.exe 10.0.0.5 9100 3 4 1 777 tok 1", "linux");
    EXPECT_EQ(BootInfoUtils::GetPCBootInfo().strIP, "");
}

TEST_F(BootInfo, DesktopPieceThatIsNoIntegerThrowsWithoutTheToken) {
    try {
        BootInfoUtils::ParseCmdline("game.exe 10.0.0.5 90x0 3 4 1 777 tok-secret 1", "windowseditor");
        FAIL() << "parsed";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).find("tok-secret"), std::string::npos);
    }
    EXPECT_EQ(BootInfoUtils::GetPCBootInfo().strIP, "");
    EXPECT_EQ(AppInfo::strToken, "");
}

TEST_F(BootInfo, IphoneUserAndPassword) {
    const struct {
        const char* line;
        const char* user;
        const char* passwd;
    } cases[] = {
        {"alice:pa55", "alice", "pa55"},
        {"bob:with:colon", "bob", "with:colon"},
        {"carol", "carol", ""},
        {":onlypass", "", "onlypass"},
    };
    for (const auto& c : cases) {
        BootInfoUtils::ParseCmdline(c.line, "iphone");
        EXPECT_EQ(BootInfoUtils::GetIosCmdline().szUserName, c.user) << c.line;
        EXPECT_EQ(BootInfoUtils::GetIosCmdline().szPasswd, c.passwd) << c.line;
    }
    BootInfoUtils::ParseCmdline("", "iphone");  // empty: unchanged
    EXPECT_EQ(BootInfoUtils::GetIosCmdline().szPasswd, "onlypass");
}

}  // namespace
