#pragma once
// Window messages from a game to the desktop lobby that started it (its window
// is iLobbyHWnd of the desktop command line). Sent on the Windows player only.
#include <cstdint>

class Win32Msg {
public:
    Win32Msg() = delete;

    static constexpr uint32_t kHwndMsg = 1135;
    static constexpr uint32_t kExpMsg = 1530;
    static constexpr uint32_t kGameInfoMsg = 1529;

    // This game's own window handle, waited for.
    static void RetrieveHwndToLobby();
    // fExpTime x 10,000, truncated.
    static void RetrieveExpToLobby(float fExpTime);
    static void RetrieveGameInfoToLobby(int32_t iServerID, int32_t iCentServerID);
};
