#include "BootInfoUtils.h"

#include <stdexcept>
#include <vector>

#include "AppInfo.h"
#include "RuntimePlatform.h"
#include "StringUtils.h"
#include "engine/text/NumberFormat.h"

namespace {

std::vector<std::string_view> splitAtSpaces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        if (end > pos) pieces.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return pieces;
}

int32_t integerPiece(const std::vector<std::string_view>& pieces, size_t index) {
    auto value = engine::parseInt32(pieces[index]);
    // The message names the position only: the line holds a token.
    if (!value) throw std::invalid_argument("command line: piece " + std::to_string(index) + " is not an integer");
    return *value;
}

void parseDesktop(std::string_view text) {
    std::vector<std::string_view> pieces = splitAtSpaces(text);
    if (pieces.size() != 9) return;
    PCCmdline cmd;
    cmd.strIP = std::string(pieces[1]);
    cmd.iPort = integerPiece(pieces, 2);
    cmd.iCentServerID = integerPiece(pieces, 3);
    cmd.iSubServerID = integerPiece(pieces, 4);
    cmd.iNetType = integerPiece(pieces, 5);
    cmd.iUserID = integerPiece(pieces, 6);
    cmd.strUserToken = std::string(pieces[7]);
    cmd.iLobbyHWnd = integerPiece(pieces, 8);
    BootInfoUtils::SetPCBootInfo(cmd);
}

void parseIos(std::string_view text) {
    if (text.empty()) return;
    // The password is everything after the first ":", so one holding ":" stays whole.
    size_t colon = text.find(':');
    BootInfoUtils::g_sIosCmdline.szUserName = std::string(text.substr(0, colon));
    BootInfoUtils::g_sIosCmdline.szPasswd = colon == std::string_view::npos ? std::string() : std::string(text.substr(colon + 1));
}

void parseAndroid(std::string_view text) {
    auto data = StringUtils::HexString2Struct<CHttpBaseMsg::UserLoginDataDef>(text);
    data.szUserToken = StringUtils::EraseZeroTail(data.szUserToken.str());
    data.szUserName = StringUtils::EraseZeroTail(data.szUserName.str());
    data.szNickName = StringUtils::EraseZeroTail(data.szNickName.str());
    data.szPasswd = StringUtils::EraseZeroTail(data.szPasswd.str());
    BootInfoUtils::SetAndroidBootInfo(data);
}

}  // namespace

void BootInfoUtils::ParseCmdline(std::string_view strCmdline) {
    switch (currentRuntimePlatform()) {
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer: parseDesktop(strCmdline); break;
        case RuntimePlatform::Android: parseAndroid(strCmdline); break;
        case RuntimePlatform::IPhone: parseIos(strCmdline); break;
        default: break;
    }
}

void BootInfoUtils::SetPCBootInfo(const PCCmdline& cmdline) {
    g_sPCCmdline = cmdline;
    g_sLoginData.iUserID = cmdline.iUserID;
    g_sLoginData.szUserToken = cmdline.strUserToken;
    AppInfo::iUserId = cmdline.iUserID;
    AppInfo::strToken = cmdline.strUserToken;
}

void BootInfoUtils::SetAndroidBootInfo(const CHttpBaseMsg::UserLoginDataDef& cmdline) {
    g_sLoginData = cmdline;
    g_sPCCmdline.iUserID = cmdline.iUserID;
    g_sPCCmdline.strUserToken = cmdline.szUserToken.text();
    AppInfo::iUserId = cmdline.iUserID;
    AppInfo::strToken = cmdline.szUserToken.text();
}
