#pragma once
// Shared pieces of the session tests: a recording message box, key-named
// localized texts, a device facade with a known version, a session that
// records its hooks, and byte builders for the records the peers send.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/ServerConnector.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "operator/FramedServer.h"
#include "operator/PayloadCipher.h"

namespace sessiontest {

using localop::Bytes;

inline const std::string kPhrase = "k3ysess10n42";
inline constexpr uint8_t kPad = 0x5a;

// Little-endian record bytes written by hand at fixed offsets.
struct Wire {
    Bytes b;
    explicit Wire(size_t n) : b(n, 0) {}
    Wire& u8(size_t off, uint8_t v) { b.at(off) = v; return *this; }
    Wire& le16(size_t off, uint16_t v) { for (int i = 0; i < 2; ++i) b.at(off + size_t(i)) = uint8_t(v >> (8 * i)); return *this; }
    Wire& le32(size_t off, uint32_t v) { for (int i = 0; i < 4; ++i) b.at(off + size_t(i)) = uint8_t(v >> (8 * i)); return *this; }
    Wire& le64(size_t off, uint64_t v) { for (int i = 0; i < 8; ++i) b.at(off + size_t(i)) = uint8_t(v >> (8 * i)); return *this; }
    Wire& text(size_t off, const std::string& s) { for (size_t i = 0; i < s.size(); ++i) b.at(off + i) = uint8_t(s[i]); return *this; }
    Wire& add(const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); return *this; }
    // The 8-byte inner head: 03, type, 00 00, body length.
    Wire& head(uint8_t type) { u8(0, 3); u8(1, type); le32(4, uint32_t(b.size() - 8)); return *this; }
};

// A port nothing listens on (bound once, then released).
inline uint16_t deadPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// A play server and its group channel on the next port.
struct PlayPair {
    std::unique_ptr<localop::FramedServer> play, group;
    PlayPair() {
        for (int tries = 0; tries < 20 && !group; ++tries) {
            play = std::make_unique<localop::FramedServer>();
            try {
                group = std::make_unique<localop::FramedServer>(uint16_t(play->port() + 1));
            } catch (const std::exception&) {
                play.reset();
            }
        }
        if (!group) throw std::runtime_error("no two adjacent free ports");
    }
};

// 280-byte player record.
inline Bytes playerBytes(int32_t user, const std::string& name, int8_t seat, int64_t money = 0) {
    Wire w(280);
    w.le32(0, uint32_t(user)).text(4, name).text(44, name + "-nick").le64(88, uint64_t(money)).le32(96, 5);
    w.u8(100, uint8_t(seat)).u8(102, 7).le32(104, 11).le32(108, 12).le32(112, 13).text(176, "open-" + name);
    w.le64(240, 500).le16(248, 2).le16(250, 3).le64(272, 9);
    return w.b;
}

// 376-byte authentication result; the player record sits at 96.
inline Bytes authenResBytes(int8_t result, int32_t user = 1001, int32_t tableId = 9) {
    Wire w(376);
    w.head(232).u8(8, uint8_t(result)).le64(16, 100).le64(24, 900).le32(32, 4).le64(40, 10);
    w.le64(48, 20).le64(56, 30).le32(84, uint32_t(tableId)).le32(88, 12345);
    Bytes player = playerBytes(user, "alice", 3, 777);
    std::copy(player.begin(), player.end(), w.b.begin() + 96);
    return w.b;
}

struct RecordingBox : IMsgBox {
    std::vector<std::string> shown;
    void show(const std::string& msg, VoidFunc, VoidFunc, bool, int32_t) override { shown.push_back(msg); }
    void SetDefTime(int32_t) override {}
    int32_t GetDefTime() override { return 0; }
    bool IsVisible() override { return false; }
    void SetDefFun(VoidFunc) override {}
    void SetDefFun(VoidFunc, engine::Ref<engine::Object>) override {}
};

struct KnownDevice : PlatformAPIWrapper {
    std::string version = "1.2.3";
    std::string GetSelfAppVersion() override { return version; }
    std::string GetOsTypeName() override { return "android"; }
};

// Records what the game would see.
class TestSession : public GameLogicBase {
public:
    int32_t maxPlayers = 4;
    bool enterOtherRoom = true;
    int authOK = 0;
    std::vector<int32_t> authFailed;
    std::vector<std::pair<int32_t, int32_t>> sitdownOK;
    std::vector<int32_t> sitdownFailed;
    std::vector<std::pair<int32_t, bool>> playerChanged;
    std::vector<int32_t> selfEscape;
    std::vector<int32_t> propChanged;
    int propSucceed = 0;
    std::vector<int32_t> online;
    std::vector<int32_t> otherRooms;
    bool prompt = true;
    std::function<void()> afterAuthOK;

    int32_t GetMaxPlayers() override { return maxPlayers; }
    void HandleAgainLoginRes(const NetBytes&, int32_t) override {}
    bool CallWillEnterOtherRoom(int32_t game, int32_t room, int32_t server) override {
        otherRooms = {game, room, server};
        return enterOtherRoom;
    }
    bool NeedPrompt(int32_t) override { return prompt; }
    void CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res) override {
        GameLogicBase::CallAuthenOK(res);
        ++authOK;
        if (afterAuthOK) afterAuthOK();
    }
    void CallAuthenFailed(int32_t code) override {
        GameLogicBase::CallAuthenFailed(code);
        authFailed.push_back(code);
    }
    bool CallSitdownOK(int32_t table, int32_t seat) override {
        sitdownOK.emplace_back(table, seat);
        return GameLogicBase::CallSitdownOK(table, seat);
    }
    void CallSitdownFailed(int32_t code) override {
        sitdownFailed.push_back(code);
        GameLogicBase::CallSitdownFailed(code);
    }
    void CallPlayerChanged(int32_t seat, bool enter) override { playerChanged.emplace_back(seat, enter); }
    void CallSelfEscapeNotice(EscapeType t) override { selfEscape.push_back(t); }
    void CallPropInfoSucceed() override { ++propSucceed; }
    void CallPropInfoChanged(int32_t id) override { propChanged.push_back(id); }
    void CallOnlineStatusChanged(int32_t seat) override { online.push_back(seat); }

    // Feeds one message as the play socket would.
    bool feed(const Bytes& msg) { return HandleMsg(1, msg.size() > 1 ? msg[1] : 0, MsgContent(NetBytes(msg)), int32_t(msg.size())); }
};

class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setStderrEnabled(false);
        host.manualClock().advance(startClock);
        CNetSocket::s_iConnectSettleMs = 0;
        CNetSocket::s_iRetryWaitMs = 0;
        ServerConnector::s_iServerListPauseMs = 0;
        GameLogicBase::s_iAccountLockedPauseMs = 0;
        AESCrypt::SetKEY(kPhrase);
        AESCrypt::SetKeyPadByte(kPad);
        cipher = std::make_shared<localop::PayloadCipher>(kPhrase, kPad);
        CMsgBox::sharedInst().ImpMsgBox(&box);
        CPlatformAPI::sharedInst().ImpPlatformAPI(std::make_shared<KnownDevice>());
        engine::Platform::current().app.platform = "android";
        LocalizationHelper::Language = 0;
        std::string texts = "[0]\n";
        for (const char* key : {"base.msgbox.room.maintain", "base.msgbox.room.full", "base.msgbox.center.failed",
                                "base.msgbox.center.off", "base.msgbox.connect.failed", "base.msgbox.connect.off",
                                "base.msgbox.authen.unknow", "base.msgbox.my.less", "base.msgbox.version.error",
                                "base.msgbox.my.more", "base.msgbox.room.close", "base.msgbox.token.invalid",
                                "base.msgbox.table.invalid", "base.msgbox.account.invalid",
                                "base.msgbox.account.ingames", "lobby.msgbox.maintainance",
                                "lobby.msgbox.system.error"})
            texts += std::string(key) + "=" + key + "\n";
        texts += "base.msgbox.unknow=base.msgbox.unknow (0)\nbase.msgbox.sitdown.unknow=base.msgbox.sitdown.unknow (0)\n";
        LocalizationHelper::SetData("session-test-texts", texts);
        AppInfo::iUserId = 1001;
        AppInfo::strToken = "tok-abc";
        AppInfo::iGameId = 57;
        AppInfo::iRoomTypeId = 3;
        AppInfo::iTableId = 7;
        AppInfo::strOpenName = "open-al";
        AppInfo::iAgentId = 88;
        RoomInfo::m_listRoomInfo.clear();
    }
    void TearDown() override {
        CMsgBox::sharedInst().ImpMsgBox(nullptr);
        LocalizationHelper::Clear("session-test-texts");
        RoomInfo::m_listRoomInfo.clear();
        AppInfo::iUserId = 0;
        AppInfo::strToken.clear();
        AppInfo::iGameId = 0;
        AppInfo::iRoomTypeId = 0;
        AppInfo::iTableId = 0;
        AppInfo::strOpenName.clear();
        AppInfo::iAgentId = 0;
        engine::log::setStderrEnabled(true);
    }

    // Seconds on the engine's clock when the test starts.
    double startClock = 1000.5;
    engine::EngineHost host;
    std::shared_ptr<localop::PayloadCipher> cipher;
    RecordingBox box;
};

}  // namespace sessiontest
