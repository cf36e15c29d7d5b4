/*
 * Links a game's scripts to its server session: network, sign-in, seating and disconnect events
 * pass through the base class and the callbacks the scripts set, and bodies built by the scripts
 * go out on the play or group socket. A std::exception from a callback is caught and logged where
 * the callback is called, so the session's own steps after it still run. Sign-in results leave
 * their mark in iCurrReAuthenTimes and tokenInvalid, and returnToLobby reads the latter to choose
 * between login and lobby.
 */
#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"

#include "Game_Logic/Base/Bs_AsyncPreLoader.h"
#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_LuaCall.h"
#include "Game_Logic/Base/LuaGameBase/Lua_GroupLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/Ol/Ol_Loader.h"
#include "Game_Logic/Base/PyConnector.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/MsgHeadDef.h"
#include "PexaBase5/NetTypes.h"
#include "PexaBase5/TimerHelper.h"

using S = HallServices;

namespace {
LogManager& logger() { return *LogManager::getInst(); }
}  // namespace

Lua_GameLogic::Lua_GameLogic() = default;

Lua_GameLogic::~Lua_GameLogic() {
    // No dangling session for sharedInst once this one is gone.
    if (m_pSelf == this) m_pSelf = nullptr;
}

void Lua_GameLogic::Initialise() {
    GameLogicBase::Initialise();
    m_pSelf = this;
    // A failed version query is only logged; gameVersion then keeps its earlier value and the
    // session is still usable through sharedInst.
    try {
        gameVersion = CPlatformAPI::sharedInst().GetSelfAppVersion();
    } catch (const std::exception& e) {
        logger().LogError(std::string("Initialise: no app version: ") + e.what());
    }
}

std::unique_ptr<AllStackBase> Lua_GameLogic::GenAllStack() { return std::make_unique<Lua_GroupLogic>(this); }

std::unique_ptr<ServerConnector> Lua_GameLogic::GenServerConnector() {
    if (Bs_PyLogic::Instance()->m_bUsePy) return std::make_unique<PyConnector>();
    return std::make_unique<ServerConnector>();
}

bool Lua_GameLogic::HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    // Null for content that is not NetBytes, such as a status event. The head check needs both
    // real bytes and a type of 0 or more; a message that fails it is reported as handled, so it
    // goes no further.
    const auto* raw = std::any_cast<NetBytes>(&oMsgContent);
    // Dropped before the base or the script sees it.
    if (raw && iMsgType >= 0 && !InnerHeadFits(*raw, iMsgType, "Lua_GameLogic")) return true;
    bool handled = GameLogicBase::HandleMsg(iClientID, iMsgType, oMsgContent, iMsgLen);
    // The base has already dealt with the status event; the scripts do not get it here, and the
    // base's result is replaced by false.
    if (iMsgType < 0 && iMsgLen == 0) return false;
    if (!globalNetHandler) return handled;
    try {
        // The message type is not an argument of its own, so a script has to take it from the head
        // inside the bytes. The script's answer replaces the base's result, which counts only when
        // no handler is set.
        return globalNetHandler(iClientID, iMsgLen, raw ? engine::Bytes(*raw) : engine::Bytes(), iMsgLen);
    } catch (const std::exception& e) {
        logger().LogError(std::string("globalNetHandler failed: ") + e.what());
        return false;
    }
}

// Returns false even after the script's handler ran, so a caller can't tell from the result
// whether a script used the message. Group messages arrive here too, through Lua_GroupLogic.
bool Lua_GameLogic::HandleOtherMsg(int32_t iMsgID, const NetBytes& msg, int32_t) {
    if (otherMsgHandler) {
        try {
            otherMsgHandler(iMsgID, engine::Bytes(msg));
        } catch (const std::exception& e) {
            logger().LogError(std::string("otherMsgHandler failed: ") + e.what());
        }
    }
    return false;
}

engine::Bytes Lua_GameLogic::BuildLuaMsg(int32_t type, const engine::Bytes& body) {
    MsgHeadDef head;
    head.cVersion = 3;
    head.cMsgType = static_cast<uint8_t>(type & 0xFF);
    // Despite its name, the field counts the 8 head bytes as well: a 5-byte body gives 13. The
    // type keeps only its low byte, so 300 goes out as 44.
    head.iMsgBodyLen = static_cast<int32_t>(body.size()) + 8;
    auto bytes = XConvert::ToByte(head);
    std::vector<uint8_t> out = bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>{};
    out.insert(out.end(), body.vec().begin(), body.vec().end());
    return engine::Bytes(std::move(out));
}

int32_t Lua_GameLogic::SendMsg(int32_t type, const PackInput& record) { return SendOnPlay(type, record); }

int32_t Lua_GameLogic::SendMsgFromLua(int32_t type, const engine::Bytes& body) {
    engine::Bytes msg = BuildLuaMsg(type, body);
    CTcpClient* play = PlaySocket();
    int32_t rt = play ? play->SendRaw(type, msg.vec()) : -1;
    // The observer gets the body without the head, and it is called even when the send failed or
    // there was no play socket (rt is -1).
    if (onSendMsgFromLua) {
        try {
            onSendMsgFromLua(type, body);
        } catch (const std::exception& e) {
            logger().LogError(std::string("onSendMsgFromLua failed: ") + e.what());
        }
    }
    return rt;
}

// Unlike SendMsgFromLua, this does not call onSendMsgFromLua. It returns -1 while there is no
// group stack.
int32_t Lua_GameLogic::SendGroupMsgFromLua(int32_t type, const engine::Bytes& body) {
    if (!m_sAllStack) return -1;
    engine::Bytes msg = BuildLuaMsg(type, body);
    return m_sAllStack->GetTcpClient().SendRaw(type, msg.vec());
}

void Lua_GameLogic::ConnectServer(const std::string& ip, int32_t port) {
    // Checked before the cast to 16 bits below, which would turn 65536 into 0 without notice.
    if (port < 0 || port > 65535) {
        logger().LogError("ConnectServer: bad port " + std::to_string(port));
        return;
    }
    if (!m_sConnector) {
        logger().LogError("ConnectServer before Initialise");
        return;
    }
    // The list is emptied first so that the new server sits at index 0, the one ConnectServer(0)
    // picks.
    m_sConnector->ClearServers();
    m_sConnector->AddServer(ip, static_cast<uint16_t>(port));
    m_sConnector->ConnectServer(0);
}

void Lua_GameLogic::DisConnect() {
    if (m_sConnector) {
        m_sConnector->CentServerSocket().DisConnect();
        m_sConnector->ServerSocket().DisConnect();
    }
    if (m_sAllStack) m_sAllStack->GetTcpClient().DisConnect();
}

bool Lua_GameLogic::IsConnect() const {
    CTcpClient* play = PlaySocket();
    return play && play->IsConnect();
}

void Lua_GameLogic::LockMsg(bool lock) {
    if (CTcpClient* play = PlaySocket()) play->LockMsg(lock);
}

int32_t Lua_GameLogic::GetLockStatus() const {
    CTcpClient* play = PlaySocket();
    return play ? play->GetLockStatus() : 0;
}

void Lua_GameLogic::SetSocketRecvCallbackMaxTime(float seconds) {
    if (CTcpClient* play = PlaySocket()) play->SetSocketRecvCallbackMaxTime(seconds);
}

// Closes the play socket only; the centre and group sockets are left to DisConnect.
void Lua_GameLogic::lockAndDisconnect() {
    if (CTcpClient* play = PlaySocket()) {
        play->LockMsg(true);
        play->DisConnect();
    }
}

void Lua_GameLogic::CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res) {
    logger().Log("slot_gamelogic:CallAuthenOK cResult=" + std::to_string(int32_t(res.cResult)));
    GameLogicBase::CallAuthenOK(res);
    // A success gives the next run of result 18 its full number of retries again.
    iCurrReAuthenTimes = 0;
    try {
        if (authenHandler) authenHandler(true);
    } catch (const std::exception& e) {
        logger().LogErrorAndSendReport(std::string("CallAuthenOK authenHandler exception: ") + e.what());
    }
    // Set after authenHandler, which therefore still sees the earlier value; it is set even if the
    // handler threw.
    authenOk = true;
}

void Lua_GameLogic::CallAuthenFailed(int32_t result) {
    logger().LogError("LuaGameLogic.CallAuthenFailed:" + std::to_string(result));
    // Only sets the flag: no handler, box or disconnect follows here. returnToLobby later goes to
    // the login because of it.
    if (result == 14) {
        tokenInvalid = true;
        return;
    }
    if (result == 18) {
        // With the defaults of 10 and a count of 0, results of 18 in a row lead to ten retries,
        // and the eleventh shows the box. authenHandler is not told about either.
        if (iCurrReAuthenTimes >= iMaxReAuthenTimes) {
            CMsgBox::showWithKey("base.msgbox.authen.unknow");
            return;
        }
        Lua_GameLogic* self = this;
        // The timer can fire after the session is destroyed, so the bare pointer is compared with
        // the static m_pSelf, which the destructor clears, before it is used. The count rises only
        // when the retry is really made.
        Utilities::TimerHelper::addCallback2(
            [self](engine::Value) {
                if (Lua_GameLogic::m_pSelf != self) return;  // the session is gone
                self->m_bInReconnect = true;
                ++self->iCurrReAuthenTimes;
                self->SendAuthenMsg();
            },
            iOnceTryAuthenTime);
        return;
    }
    iCurrReAuthenTimes = 0;
    bool handled = false;
    try {
        handled = authenHandler && authenHandler(false);
    } catch (const std::exception& e) {
        logger().LogError(std::string("authenHandler failed: ") + e.what());
    }
    // A script that returns true takes over, and the connection stays open. Without a handler, or
    // when it returned false or threw, the play socket is locked and closed.
    if (handled) return;
    if (result == 96) CMsgBox::showWithKey("base.vip.type.limited");
    lockAndDisconnect();
}

// A script handler decides alone, even for 96, and counts as false if it throws. Without one, 96
// gets no prompt, as CallAuthenFailed shows its own box for that code.
bool Lua_GameLogic::NeedPrompt(int32_t errorId) {
    if (needPromptHandler) {
        try {
            return needPromptHandler(errorId);
        } catch (const std::exception& e) {
            logger().LogError(std::string("needPromptHandler failed: ") + e.what());
            return false;
        }
    }
    if (errorId == 96) return false;
    return GameLogicBase::NeedPrompt(errorId);
}

bool Lua_GameLogic::CallSitdownOK(int32_t iTableNum, int32_t iSeat) {
    logger().Log("CallSitdownOK table=" + std::to_string(iTableNum) + " seat=" + std::to_string(iSeat));
    GameLogicBase::CallSitdownOK(iTableNum, iSeat);
    try {
        // The result is the script's answer, not the base's: false when no handler is set.
        return sitDownHandler && sitDownHandler(true);
    } catch (const std::exception& e) {
        logger().LogError(std::string("sitDownHandler failed: ") + e.what());
        return false;
    }
}

void Lua_GameLogic::CallSitdownFailed(int32_t code) {
    logger().Log("CallSitdownFailed  iResultCode=" + std::to_string(code));
    bool handled = false;
    try {
        // Here the script comes before the base, the reverse of CallSitdownOK, because its true
        // skips both the base's handling and the disconnect.
        handled = sitDownHandler && sitDownHandler(false);
    } catch (const std::exception& e) {
        logger().LogError(std::string("sitDownHandler failed: ") + e.what());
    }
    if (handled) return;
    GameLogicBase::CallSitdownFailed(code);
    lockAndDisconnect();
}

void Lua_GameLogic::CallPlayerChanged(int32_t index, bool entered) {
    logger().Log("CallPlayerChanged " + std::to_string(index) + (entered ? " in" : " out"));
    GameLogicBase::CallPlayerChanged(index, entered);
    try {
        if (playerChangedHandler) playerChangedHandler(index, entered);
    } catch (const std::exception& e) {
        logger().LogError(std::string("playerChangedHandler failed: ") + e.what());
    }
}

void Lua_GameLogic::HandleGameResultMsg(const NetBytes&, int32_t) { logger().Log("HandleGameResultMsg"); }

bool Lua_GameLogic::CallWillEnterOtherRoom(int32_t gameId, int32_t roomId, int32_t serverId) {
    // Within the same game only the stored room type changes, and getServerInfo of the runner
    // reads it from there. Another game leads to a box and false.
    if (gameId == AppInfo::iGameId) {
        AppInfo::iRoomTypeId = roomId;
        return true;
    }
    CallAccountInOtherGame(gameId, roomId, serverId);
    return false;
}

void Lua_GameLogic::CallAccountInOtherGame(int32_t gameId, int32_t, int32_t) {
    // The name is looked up by a key made from the id, such as "n12" for game 12; without the text
    // service it stays empty.
    std::string name = S::localConfigText ? S::localConfigText("n" + std::to_string(gameId)) : std::string();
    CMsgBox::showWithKeyParam("base.msgbox.account.ingames", {}, {}, {name});
}

void Lua_GameLogic::HandleDisconnect(bool closedByRemote) {
    // A script handler replaces the base's handling altogether, so the group channel has to be
    // closed here. The play socket's messages are cleared after the callback, even when it threw.
    if (onNetDisconnect) {
        if (m_sAllStack) m_sAllStack->GetTcpClient().DisConnect();
        try {
            onNetDisconnect(closedByRemote);
        } catch (const std::exception& e) {
            logger().LogError(std::string("onNetDisconnect failed: ") + e.what());
        }
        if (CTcpClient* play = PlaySocket()) play->ClearMsg();
        return;
    }
    GameLogicBase::HandleDisconnect(closedByRemote);  // group channel closed, the box shown
    // The event log is meant for closes by the server; a local disconnect ends here.
    if (!closedByRemote) return;
    Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
    if (runner && runner->getLuaSvr())
        Bs_LuaCall::Call(runner->getLuaSvr(), "lobby_event_log", "sendEventLog", engine::ValueArray{5, 210});
    else
        logger().Log("HandleDisconnect: getLuaSvr is null!!!");
}

void Lua_GameLogic::clearWhenQuit() {
    // Clearing the path keeps a second call from unloading the same banks again.
    if (!fmodResourcePath.empty() && S::unloadSoundBanks) {
        S::unloadSoundBanks(fmodResourcePath);
        fmodResourcePath.clear();
    }
    try {
        // The script's exit callback runs before DisConnect closes the sockets, so it comes too
        // early to rely on them being closed.
        if (funcReturnToLobby) funcReturnToLobby();
    } catch (const std::exception& e) {
        logger().LogError(std::string("funcReturnToLobby failed: ") + e.what());
    }
    S::runStep(S::kTweensKill);
    S::runStep(S::kMsgBoxClearQueue);
    DisConnect();
}

void Lua_GameLogic::returnToLobby() {
    clearWhenQuit();
    Bs_AsyncPreLoader::m_bResLoadError = true;
    // An invalid token wins over the game's entry scene. Otherwise "ol_lobby" games go to their
    // own lobby, and an unknown game falls back to the general one.
    if (tokenInvalid) {
        Bs_GameLoader::returnToLogin(true);
        return;
    }
    auto entry = S::findGame ? S::findGame(AppInfo::iGameId) : std::nullopt;
    if (entry && entry->sGameEntryScene == "ol_lobby")
        Ol_Loader::loadLobby();
    else
        Bs_GameLoader::returnToLobby();
}
