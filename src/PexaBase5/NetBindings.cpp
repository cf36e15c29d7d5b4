/*
 * Exposes the socket stack to scripts: clients, packers, cryptor, proxy handshake and UDP socket.
 * Most wrappers only adapt types: buffers cross as engine::Bytes and ports as int32_t, and the
 * lambdas turn them into the vectors and 16-bit ports the C++ side takes. RegisterNetBindings is
 * the entry point; it runs bindClient and bindPlugins inside one runOnce block.
 */
#include "PexaBase5/Bindings.h"

#include "PexaBase5/CNetPy.h"
#include "PexaBase5/CNetUdp.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/CTcpDefCryptor.h"
#include "PexaBase5/CTcpLowerPacker.h"
#include "PexaBase5/CTcpUpperPacker.h"
#include "PexaBase5/NetBindingHelpers.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;
using netbind::bindPacker;
using netbind::toBytes;

namespace {

// Registers the client classes base first, each derived class naming its parent through base. Only
// CTcpClient gets a constructor here, so a script creates that one and reaches the INetClient and
// CTcpBaseClient methods through the inheritance links.
void bindClient() {
    reg::Class<INetClient>("INetClient")
        .method("SetClientID", &INetClient::SetClientID)
        .method("GetClientID", &INetClient::GetClientID)
        .method("Connect", [](INetClient& c, const std::string& host, int32_t port, bool reconnect) {
            c.Connect(host, uint16_t(port), reconnect);
        })
        .method("GetHost", &INetClient::GetHost)
        .method("GetPort", [](const INetClient& c) { return int32_t(c.GetPort()); })
        .method("DisConnect", &INetClient::DisConnect)
        .method("IsConnect", &INetClient::IsConnect)
        .method("LockMsg", &INetClient::LockMsg)
        .method("GetLockStatus", &INetClient::GetLockStatus)
        .method("Send", [](INetClient& c, int32_t type, const engine::Bytes& msg) { return c.Send(type, msg.vec()); })
        .method("SendRaw", [](INetClient& c, int32_t type, const engine::Bytes& msg) { return c.SendRaw(type, msg.vec()); })
        .method("PumpMsg", &INetClient::PumpMsg)
        .method("PutBackMsg", [](INetClient& c, const engine::Bytes& msg) { c.PutBackMsg(msg.vec()); });

    // The one-argument lambdas give a script a fixed signature for each setter, whatever the C++
    // method itself is declared with.
    reg::Class<CTcpBaseClient>("CTcpBaseClient")
        .base<INetClient>()
        .constant("NET_STATUS_MSG_ID", int64_t(CTcpBaseClient::NET_STATUS_MSG_ID))
        .method("AddNoLockMsgType", &CTcpBaseClient::AddNoLockMsgType)
        .method("ClearNoLockMsgType", &CTcpBaseClient::ClearNoLockMsgType)
        .method("IsNoLockMsg", &CTcpBaseClient::IsNoLockMsg)
        .method("ClearMsg", &CTcpBaseClient::ClearMsg)
        .method("PutMsg", [](CTcpBaseClient& c, const engine::Bytes& msg) { c.PutMsg(msg.vec()); })
        .method("SetSocketRecvCallbackMaxTime", [](CTcpBaseClient& c, float s) { c.SetSocketRecvCallbackMaxTime(s); })
        .method("setConnectTimeout", [](CTcpBaseClient& c, float s) { c.setConnectTimeout(s); })
        .method("EnableCrypt", [](CTcpBaseClient& c, bool on) {
            // A client that has no cryptor ignores the switch; the script gets no error and no
            // result to test.
            if (auto cryptor = c.GetCryptor()) cryptor->EnableCrypt(on);
        })
        .method("SetPyInfo", [](CTcpBaseClient& c, int32_t type, const std::string& host, int32_t port,
                                const std::string& user, const std::string& pass) {
            // The proxy settings are replaced as a whole, never field by field. ClearPyInfo below
            // goes through the same setter with nullopt.
            c.SetPyInfo(PyInfo{type, host, uint16_t(port), user, pass});
        })
        .method("ClearPyInfo", [](CTcpBaseClient& c) { c.SetPyInfo(std::nullopt); });
    reg::Class<CTcpClient>("CTcpClient").base<CTcpBaseClient>().ctor<>();
}

// Registers the pieces a script can also use without a client. The packers share bindPacker; the
// cryptor, the proxy class and the UDP socket are bound one by one.
void bindPlugins() {
    auto lower = reg::Class<CTcpLowerPacker>("CTcpLowerPacker");
    // The registration stays in a named variable because bindPacker takes it by non-const
    // reference and adds Reset, Pack and UnPack to the same class. From a script UnPack gives two
    // results, the bytes and the message type, and the bytes are empty when the packer returned
    // nothing.
    lower.ctor<>()
        .constant("HEADER_SIZE", int64_t(CTcpLowerPacker::HEADER_SIZE))
        .constant("BUFFER_SIZE", int64_t(CTcpLowerPacker::BUFFER_SIZE))
        .constant("MESSAGE_VER", int64_t(CTcpLowerPacker::MESSAGE_VER));
    bindPacker(lower);
    auto upper = reg::Class<CTcpUpperPacker>("CTcpUpperPacker");
    upper.ctor<>();
    bindPacker(upper);
    // Bound by hand rather than with bindCryptor, whose DeCrypt fixes the length to the whole
    // buffer and the flag to 0. Here the script passes both, and can read and set the key as well.
    reg::Class<CTcpDefCryptor>("CTcpDefCryptor")
        .ctor<>()
        .method("EnCrypt", [](CTcpDefCryptor& c, const engine::Bytes& d) { return toBytes(c.EnCrypt(d.vec())); })
        .method("DeCrypt", [](CTcpDefCryptor& c, const engine::Bytes& d, int32_t len, int32_t flag) {
            return toBytes(c.DeCrypt(d.vec(), len, flag));
        })
        .method("IsCryptEnable", &CTcpDefCryptor::IsCryptEnable)
        .method("EnableCrypt", &CTcpDefCryptor::EnableCrypt)
        .method("SetKey", [](CTcpDefCryptor& c, const std::string& k) { c.SetKey(k); })
        .method("GetKey", [](const CTcpDefCryptor& c) { return c.GetKey(); });
    // Scripts get the proxy type numbers but none of the handshake steps.
    reg::Class<CNetPy>("CNetPy")
        .ctor<>()
        .constant("PY_SOCKS4", int64_t(CNetPy::PY_SOCKS4))
        .constant("PY_SOCKS5", int64_t(CNetPy::PY_SOCKS5))
        .constant("PY_HTTP", int64_t(CNetPy::PY_HTTP));
    // The names differ in case on purpose of the binding table: the script's Send calls the C++
    // send, while close keeps its lower-case spelling.
    reg::Class<CNetUdp>("CNetUdp")
        .ctor<>()
        .method("Open", [](CNetUdp& u, const std::string& host, int32_t port) { return u.Open(host, uint16_t(port)); })
        .method("Send", [](CNetUdp& u, const engine::Bytes& d, const std::string& host, int32_t port) {
            return u.send(d.vec(), host, uint16_t(port));
        })
        .method("close", [](CNetUdp& u) { u.close(); });
}

}  // namespace

// The key "PexaBase5.net" makes a repeated call do nothing, so start-up code may call this from
// several places.
void RegisterNetBindings() {
    reg::runOnce("PexaBase5.net", [] {
        reg::Enum<NetErrorStatus>("NetErrorStatus")
            .value("NES_CONNECT_OK", NES_CONNECT_OK)
            .value("NES_CONNECT_FAILED", NES_CONNECT_FAILED)
            .value("NES_DISCONNECT_RT", NES_DISCONNECT_RT)
            .value("NES_DISCONNECT_LOCALLY", NES_DISCONNECT_LOCALLY);
        bindClient();
        bindPlugins();
    });
}
