/*
 * Exposes the hall's HTTP classes to scripts. registerHttpLogicBindings asks for the base
 * library's bindings, then runs bindLogic for the endpoint object and the first packer set, and
 * bindSecondSet for the second set. Small lambdas convert between script byte buffers and the
 * vectors the methods take, and fromScript turns a script function into the reply handler that the
 * endpoint's registry stores.
 */
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpCryptor.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpLowerPacker.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpMsgHead.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpUpperPacker.h"
#include "Game_Logic/Base/HttpLogic/CNewHttpCryptor.h"
#include "Game_Logic/Base/HttpLogic/CNewHttpLowerPacker.h"
#include "Game_Logic/Base/HttpLogic/CNewHttpUpperPacker.h"
#include "Game_Logic/Base/HttpLogic/MsgNewHead.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/NetBindingHelpers.h"
#include "PexaBase5/XRecordBinding.h"
#include "engine/lua/Bind.h"
#include "engine/lua/Callback.h"

namespace reg = engine::reg;
using netbind::bindCryptor;
using netbind::bindPacker;
using netbind::toBytes;

namespace {

using ScriptHandler = engine::lua::Callback<void(std::shared_ptr<CHttpRequest>, engine::Value)>;

// A script function as a reply handler: nil stands for "no text".
HttpMsgHandler fromScript(ScriptHandler f) {
    // An empty script function becomes an empty handler. addHandler still stores it under its
    // type, and HandleMsg tests for it before calling.
    if (!f) return {};
    return [f = std::move(f)](const std::shared_ptr<CHttpRequest>& req, const std::optional<std::string>& text) {
        f(req, text ? engine::Value(*text) : engine::Value());
    };
}

// Overloads are told apart by their arguments: send without a flag uses the default and goes out
// unsigned. The dropHandler form that takes a function ignores it and erases by type alone.
// UtLogic must stay bound under exactly this name, because onCreate schedules the pump with that
// string.
void bindLogic() {
    reg::Class<Bs_GlobalHttpLogic>("Bs_GlobalHttpLogic")
        .base<engine::Component>()
        .staticMethod("getInst", [] { return Bs_GlobalHttpLogic::getInst(); })
        .staticMethod("IsReadyForSend", [] { return Bs_GlobalHttpLogic::IsReadyForSend(); })
        .method("getHttpClient", [](const Bs_GlobalHttpLogic& l) { return l.getHttpClient(); })
        .method("send", [](Bs_GlobalHttpLogic& l, int32_t type, const engine::Bytes& rec) { return l.send(type, rec.vec()); })
        .method("send", [](Bs_GlobalHttpLogic& l, int32_t type, const engine::Bytes& rec, bool sign) {
            // With sign set, the record must begin with 48 bytes of head room instead of 16, since
            // the head is written over its start.
            return l.send(type, rec.vec(), sign);
        })
        .method("SendMsgFromLua", [](Bs_GlobalHttpLogic& l, int32_t type, const engine::Bytes& body) {
            // The body comes without head room here, unlike for send: SendMsgFromLua puts the
            // 16-byte head in front itself.
            return l.SendMsgFromLua(type, body.vec());
        })
        .method("SendMsgJson", [](Bs_GlobalHttpLogic& l, int32_t type, const std::string& json) {
            return l.SendMsgJson(type, json);
        })
        .method("sendRaw", [](Bs_GlobalHttpLogic& l, int32_t type, const engine::Bytes& b) { return l.sendRaw(type, b.vec()); })
        .method("addHandler", [](Bs_GlobalHttpLogic& l, int32_t type, ScriptHandler h) { l.addHandler(type, fromScript(std::move(h))); })
        .method("dropHandler", [](Bs_GlobalHttpLogic& l, int32_t type) { l.dropHandler(type); })
        .method("dropHandler", [](Bs_GlobalHttpLogic& l, int32_t type, ScriptHandler) { l.dropHandler(type); })
        .method("clearHandler", &Bs_GlobalHttpLogic::clearHandler)
        .method("setURL", [](Bs_GlobalHttpLogic& l, const std::string& url) { l.setURL(url); })
        .method("setURL2", [](Bs_GlobalHttpLogic& l, const std::string& url) { l.setURL2(url); })
        .method("UtLogic", &Bs_GlobalHttpLogic::UtLogic, reg::message)
        .field("m_strMainUrl", &Bs_GlobalHttpLogic::m_strMainUrl, reg::readOnly);

    // The class object is kept in a variable so that bindPacker can be given the same registration
    // after the class's own members.
    auto upper = reg::Class<Bs_HttpUpperPacker>("Bs_HttpUpperPacker");
    upper.ctor<>()
        .method("SetGameId", &Bs_HttpUpperPacker::SetGameId)
        .method("SetIfSignature", &Bs_HttpUpperPacker::SetIfSignature)
        .method("PackBytes", [](const Bs_HttpUpperPacker& p, const engine::Bytes& b, int32_t type) {
            // PackBytes takes its bytes by value, so the head is written into a copy and the
            // script must use the returned buffer.
            return toBytes(p.PackBytes(b.vec(), type));
        })
        .staticMethod("GetTimeStamp", [] { return Bs_HttpUpperPacker::GetTimeStamp(); })
        .field("g_iGameID", &Bs_HttpUpperPacker::g_iGameID)
        .field("m_bSignature", &Bs_HttpUpperPacker::m_bSignature);
    bindPacker(upper);
    auto lower = reg::Class<Bs_HttpLowerPacker>("Bs_HttpLowerPacker");
    lower.ctor<>();
    bindPacker(lower);
    auto cryptor = reg::Class<Bs_HttpCryptor>("Bs_HttpCryptor");
    cryptor.ctor<>();
    bindCryptor(cryptor);
    bindRecord<Bs_HttpMsgHead>("Bs_HttpMsgHead");
    bindRecord<Bs_HttpMsgSignatureHead>("Bs_HttpMsgSignatureHead");
}

// The second set has its own head, signer and reply logging. Its setMd5Key changes the key of one
// signer object only, not the shared hall key.
void bindSecondSet() {
    auto upper = reg::Class<CNewHttpUpperPacker>("CNewHttpUpperPacker");
    upper.ctor<>().staticMethod("GetTimeStamp", [] { return CNewHttpUpperPacker::GetTimeStamp(); });
    bindPacker(upper);
    auto lower = reg::Class<CNewHttpLowerPacker>("CNewHttpLowerPacker");
    lower.ctor<>();
    bindPacker(lower);
    auto cryptor = reg::Class<CNewHttpCryptor>("CNewHttpCryptor");
    cryptor.ctor<>().method("setMd5Key", [](CNewHttpCryptor& c, const std::string& k) { c.setMd5Key(k); });
    bindCryptor(cryptor);
    bindRecord<MsgNewHead>("MsgNewHead");
    bindRecord<MsgNewTail>("MsgNewTail");
    // isOk narrows the script's integer to the signed status byte, so 83, the code of 'S', counts
    // as success. getErrorString throws when the reply is shorter than the text length it states.
    reg::Class<MsgNewTail>("MsgNewTail")
        .staticMethod("isOk", [](int32_t code) { return MsgNewTail::isOk(int8_t(code)); })
        .staticMethod("getErrorString", [](const engine::Bytes& reply) { return MsgNewTail::getErrorString(reply.vec()); });
}

}  // namespace

// getInst calls this before it creates the endpoint object, so the pump's name is known by the
// time it is scheduled. Later calls skip the hall part through the runOnce key.
void registerHttpLogicBindings() {
    registerPexaBase5Bindings();
    reg::runOnce("Game_Logic.Base.HttpLogic", [] {
        bindLogic();
        bindSecondSet();
    });
}
