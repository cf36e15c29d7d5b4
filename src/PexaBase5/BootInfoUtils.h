#pragma once
// Start-up command lines of the desktop and phone builds. They carry tokens and
// passwords: nothing here logs their content.
#include <cstdint>
#include <string>
#include <string_view>

#include "CHttpBaseMsg.h"

// Desktop: "<program> <ip> <port> <centre id> <sub id> <net type> <user id> <token> <lobby window>".
struct PCCmdline {
    std::string strIP;
    int32_t iPort = 0;
    int32_t iCentServerID = 0;
    int32_t iSubServerID = 0;
    int32_t iNetType = 0;
    int32_t iUserID = 0;
    std::string strUserToken;
    // Window handle of the desktop lobby that started the game.
    int32_t iLobbyHWnd = 0;
};

// iPhone: "user:password".
struct IosCmdline {
    std::string szUserName;
    std::string szPasswd;
};

class BootInfoUtils {
public:
    BootInfoUtils() = delete;

    // By the running platform: desktop players and editors read the nine-piece
    // line, iPhone "user:password", Android the hexadecimal form of a
    // UserLoginDataDef; others do nothing. A desktop piece that is not an
    // integer where one is expected, or an Android text that does not decode,
    // throws std::invalid_argument and changes nothing.
    static void ParseCmdline(std::string_view strCmdline);

    static void SetPCBootInfo(const PCCmdline& cmdline);
    static void SetAndroidBootInfo(const CHttpBaseMsg::UserLoginDataDef& cmdline);
    static const CHttpBaseMsg::UserLoginDataDef& GetAndroidBootInfo() { return g_sLoginData; }
    static const PCCmdline& GetPCBootInfo() { return g_sPCCmdline; }
    static const IosCmdline& GetIosCmdline() { return g_sIosCmdline; }

    static inline CHttpBaseMsg::UserLoginDataDef g_sLoginData;
    static inline PCCmdline g_sPCCmdline;
    static inline IosCmdline g_sIosCmdline;
};
