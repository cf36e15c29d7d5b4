#include "Win32Msg.h"

#include "BootInfoUtils.h"
#include "CPlatformAPI.h"
#include "RuntimePlatform.h"
#include "engine/core/Numeric.h"

namespace {

void sendToLobby(uint32_t msg, uint32_t wParam, uint32_t lParam, bool sync) {
    if (currentRuntimePlatform() != RuntimePlatform::WindowsPlayer) return;
    CPlatformAPI::sharedInst().SendMsg(BootInfoUtils::g_sPCCmdline.iLobbyHWnd, msg, wParam, lParam, sync);
}

}  // namespace

void Win32Msg::RetrieveHwndToLobby() { sendToLobby(kHwndMsg, CPlatformAPI::sharedInst().GetHWND(), 0, true); }

void Win32Msg::RetrieveExpToLobby(float fExpTime) {
    // The lobby takes a 32-bit word; out-of-range values saturate rather than wrap.
    int32_t scaled = engine::truncToInt32(fExpTime * 10000.0f);  // in single precision, as the time arrives
    sendToLobby(kExpMsg, static_cast<uint32_t>(scaled), 0, false);
}

void Win32Msg::RetrieveGameInfoToLobby(int32_t iServerID, int32_t iCentServerID) {
    sendToLobby(kGameInfoMsg, static_cast<uint32_t>(iServerID), static_cast<uint32_t>(iCentServerID), false);
}
