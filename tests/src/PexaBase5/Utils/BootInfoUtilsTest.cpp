/*
 * Feeds start-up command lines to the parser under different platform names and checks where the
 * pieces end up. The platform decides the format: nine space-separated pieces on the desktop, user
 * and password on iPhone, a hex-coded binary record on Android. Results live in static records and
 * in the application state, which the fixture clears before and after each test. Desktop and
 * Android lines each fill the other's record as well, so user id and token can be read from
 * either.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/BootInfoUtils.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace {

// Parses as the app running on `platform` ("windows", "osx", "iphone", "android", ...).
void parse(std::string_view line, const char* platform, bool editor = false) {
    engine::App& app = engine::Platform::current().app;
    app.platform = platform;
    app.isEditor = editor;
    BootInfoUtils::ParseCmdline(line);
}

class BootInfo : public ::testing::Test {
protected:
    void SetUp() override {
        BootInfoUtils::g_sPCCmdline = PCCmdline{};
        BootInfoUtils::g_sIosCmdline = IosCmdline{};
        BootInfoUtils::g_sLoginData = CHttpBaseMsg::UserLoginDataDef{};
        engine::Platform::reset();
        AppInfo::iUserId = 0;
        AppInfo::strToken.clear();
    }
    // Clears the statics again so that no login data leaks into tests that run later in the same
    // process.
    void TearDown() override { SetUp(); }
};

TEST_F(BootInfo, DesktopLineOfNinePieces) {
    engine::log::LogCapture capture;
    // Runs of spaces count as one separator and the trailing space adds no piece, so this is the
    // program name plus eight values.
    parse("game.exe  10.0.0.5 9100 3 4 1 777 tok-secret   65538 ", "windows");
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
    // The token is stored but must not show up in the log.
    EXPECT_FALSE(capture.contains("tok-secret"));
}

TEST_F(BootInfo, OtherDesktopLinesChangeNothing) {
    const char* lines[] = {
        "game.exe 10.0.0.5 9100 3 4 1 777 tok",              // eight pieces
        "game.exe 10.0.0.5 9100 3 4 1 777 tok 1 extra",      // ten pieces
        "",
    };
    for (const char* line : lines) {
        parse(line, "osx");
        EXPECT_EQ(BootInfoUtils::GetPCBootInfo().strIP, "") << line;
        EXPECT_EQ(AppInfo::iUserId, 0) << line;
    }
    // A line for another platform kind is not read as a desktop line.
    parse("game.exe 10.0.0.5 9100 3 4 1 777 tok 1", "linux");
    EXPECT_EQ(BootInfoUtils::GetPCBootInfo().strIP, "");
}

TEST_F(BootInfo, DesktopPieceThatIsNoIntegerThrowsWithoutTheToken) {
    try {
        // The port "90x0" is the third piece. The address before it is not kept either, so a
        // failed line leaves no half-filled record.
        parse("game.exe 10.0.0.5 90x0 3 4 1 777 tok-secret 1", "windows", true);
        FAIL() << "parsed";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).find("tok-secret"), std::string::npos);
    }
    EXPECT_EQ(BootInfoUtils::GetPCBootInfo().strIP, "");
    EXPECT_EQ(AppInfo::strToken, "");
}

TEST_F(BootInfo, IphoneUserAndPassword) {
    // The split is at the first colon, so "bob:with:colon" keeps a colon in its password. Without
    // a colon the whole line is the user name, and the password is empty.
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
        parse(c.line, "iphone");
        EXPECT_EQ(BootInfoUtils::GetIosCmdline().szUserName, c.user) << c.line;
        EXPECT_EQ(BootInfoUtils::GetIosCmdline().szPasswd, c.passwd) << c.line;
    }
    parse("", "iphone");  // empty: unchanged
    // The value still comes from the last table row, which shows that an empty line does not clear
    // the record.
    EXPECT_EQ(BootInfoUtils::GetIosCmdline().szPasswd, "onlypass");
}

// 116 bytes of a login record, written from its layout: game 7, image 2, user
// 0x01020304, name "bob", nick "B" with bytes after its NUL, password "pw",
// token "tk" with a stray byte after the NUL, then six int32 values.
std::string androidLine() {
    std::string hex;
    // Writes the lowest byte first, so 0x01020304 becomes "04030201". The digits are upper case
    // here and lower case in text(), so the parser meets both.
    auto i32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            char b[3];
            std::snprintf(b, sizeof b, "%02X", (v >> (8 * i)) & 0xFF);
            hex += b;
        }
    };
    // Writes a field of exactly n bytes and fills the rest with zeros. The cast to unsigned char
    // keeps bytes above 0x7F from being sign-extended and printed with more than two digits.
    auto text = [&](std::string_view bytes, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            char b[3];
            std::snprintf(b, sizeof b, "%02x", i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
            hex += b;
        }
    };
    using namespace std::string_literals;
    i32(7);
    i32(2);
    i32(0x01020304);
    text("bob", 16);
    // The s suffix keeps the bytes after the NUL; a plain literal would end there when turned into
    // a string_view.
    text("B\0junk"s, 24);
    text("pw", 20);
    text("tk\0X"s, 20);
    for (uint32_t v : {100u, 5u, 6u, 7u, 8u, 9u}) i32(v);
    return hex;
}

TEST_F(BootInfo, AndroidHexLoginRecord) {
    std::string line = androidLine();
    // Three integers take 12 bytes, the texts 16 + 24 + 20 + 20 = 80 and the last six integers 24.
    // That makes 116 bytes, or 232 hex digits.
    ASSERT_EQ(line.size(), 232u);
    engine::log::LogCapture capture;
    parse(line, "android");
    const CHttpBaseMsg::UserLoginDataDef& data = BootInfoUtils::GetAndroidBootInfo();
    EXPECT_EQ(data.iEnterGameID, 7);
    EXPECT_EQ(data.iUserID, 0x01020304);
    EXPECT_EQ(data.szUserName.text(), "bob");
    // The field keeps its full 24 bytes, but the "junk" behind the NUL is replaced by zeros.
    EXPECT_EQ(data.szNickName.str(), std::string(24, '\0').replace(0, 1, "B"));  // cut at the NUL
    EXPECT_EQ(data.szPasswd.text(), "pw");
    EXPECT_EQ(data.szUserToken.str(), std::string(20, '\0').replace(0, 2, "tk"));
    EXPECT_EQ(data.iMy, 100);
    EXPECT_EQ(data.iClientVersionNum, 9);
    EXPECT_EQ(BootInfoUtils::GetPCBootInfo().iUserID, 0x01020304);
    EXPECT_EQ(BootInfoUtils::GetPCBootInfo().strUserToken, "tk");
    EXPECT_EQ(AppInfo::iUserId, 0x01020304);
    EXPECT_EQ(AppInfo::strToken, "tk");
    EXPECT_FALSE(capture.contains("pw"));

    // Digits that are not hex and a record cut to 50 bytes are both refused with an exception.
    EXPECT_THROW(parse("zz" + line.substr(2), "android"), std::invalid_argument);
    EXPECT_THROW(parse(line.substr(0, 100), "android"), std::invalid_argument);
}

TEST_F(BootInfo, DesktopLineFillsTheLoginRecordToo) {
    parse("g 1.2.3.4 1 2 3 4 55 token 9", "windows");
    EXPECT_EQ(BootInfoUtils::GetAndroidBootInfo().iUserID, 55);
    EXPECT_EQ(BootInfoUtils::GetAndroidBootInfo().szUserToken.text(), "token");
}

}  // namespace
