#include "PexaBase5/Bindings.h"

#include "PexaBase5/CHttpClient.h"
#include "PexaBase5/CHttpDefCryptor.h"
#include "PexaBase5/CHttpLowerPacker.h"
#include "PexaBase5/CHttpMsgHead.h"
#include "PexaBase5/CHttpUpperPacker.h"
#include "PexaBase5/CSSLHttp.h"
#include "PexaBase5/CSimpleHttp.h"
#include "PexaBase5/NetBindingHelpers.h"
#include "PexaBase5/XRecordBinding.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;
using netbind::bindPacker;
using netbind::toBytes;

namespace {

template <class S>
void bindFetcher(reg::Class<S>& cls) {
    cls.method("SyncVisit", [](S& s, const std::string& url) { return toBytes(s.SyncVisit(url)); })
        .method("CancelRequest", &S::CancelRequest)
        .method("getText", [](const S& s) { return s.getText().value_or(""); })
        .method("getBytes", [](const S& s) { return toBytes(s.getBytes()); })
        .method("setHost", [](S& s, const std::string& host) { s.setHost(host); })
        .method("isDone", &S::isDone)
        .method("getError", &S::getError);
}

void bindClient() {
    reg::Class<CHttpBaseClient>("CHttpBaseClient")
        .base<INetClient>()
        .method("Send", [](CHttpBaseClient& c, int32_t type, const engine::Bytes& msg) { return c.Send(type, msg.vec()); })
        .method("Send", [](CHttpBaseClient& c, int32_t type, const engine::Bytes& msg, float timeOut) {
            return c.Send(type, msg.vec(), timeOut);
        })
        .method("PutBackMsg", [](CHttpBaseClient& c, std::shared_ptr<CHttpRequest> r) { c.PutBackMsg(std::move(r)); })
        .method("SetTimeout", &CHttpBaseClient::SetTimeout)
        .method("SetMaxPendingReqs", &CHttpBaseClient::SetMaxPendingReqs)
        .method("SetMainHost", [](CHttpBaseClient& c, const std::string& url) { c.SetMainHost(url); })
        .method("GetMainHost", [](const CHttpBaseClient& c) { return c.GetMainHost(); })
        .method("SetSlaveHost", [](CHttpBaseClient& c, const std::string& url) { c.SetSlaveHost(url); })
        .method("GetSlaveHost", [](const CHttpBaseClient& c) { return c.GetSlaveHost(); })
        .method("getUniqueID", &CHttpBaseClient::getUniqueID)
        .field("m_iPendingReqs", &CHttpBaseClient::m_iPendingReqs, reg::readOnly)
        .field("m_iMaxPendingReqs", &CHttpBaseClient::m_iMaxPendingReqs)
        .field("m_fDefTimeOut", &CHttpBaseClient::m_fDefTimeOut);
    reg::Class<CHttpClient>("CHttpClient").base<CHttpBaseClient>().ctor<>();

    reg::Class<CHttpRequest>("CHttpRequest")
        .method("GetError", &CHttpRequest::GetError)
        .method("GetResMsg", &CHttpRequest::GetResMsg)
        .method("GetResBytes", [](const CHttpRequest& r) { return engine::Bytes(r.GetResBytes()); })
        .method("GetMsgType", &CHttpRequest::GetMsgType)
        .method("SetMsgType", &CHttpRequest::SetMsgType)
        .method("GetUniqueID", &CHttpRequest::GetUniqueID)
        .method("GetTimeOut", &CHttpRequest::GetTimeOut)
        .method("SetTimeOut", &CHttpRequest::SetTimeOut)
        .method("GetURL", [](const CHttpRequest& r) { return r.GetURL(); })
        .method("GetURL2", [](const CHttpRequest& r) { return r.GetURL2(); })
        .method("GetMsgContent", [](const CHttpRequest& r) { return r.GetMsgContent(); })
        .method("GetReqID", &CHttpRequest::GetReqID)
        .method("IsSent", &CHttpRequest::IsSent)
        .method("NeedReSend", &CHttpRequest::NeedReSend)
        .method("SetError", [](CHttpRequest& r, const std::string& e) { r.SetError(e); })
        .staticField("s_iMainUrlFailCount", &CHttpRequest::s_iMainUrlFailCount)
        .staticField("s_iMainUrlFailThreshold", &CHttpRequest::s_iMainUrlFailThreshold)
        .staticField("s_iBackupUrlFailCount", &CHttpRequest::s_iBackupUrlFailCount)
        .staticField("s_iBackupUrlFailThreshold", &CHttpRequest::s_iBackupUrlFailThreshold);
}

void bindPlugins() {
    auto upper = reg::Class<CHttpUpperPacker>("CHttpUpperPacker");
    upper.ctor<>();
    bindPacker(upper);
    auto lower = reg::Class<CHttpLowerPacker>("CHttpLowerPacker");
    lower.ctor<>();
    bindPacker(lower);
    auto cryptor = reg::Class<CHttpDefCryptor>("CHttpDefCryptor");
    cryptor.ctor<>()
        .method("SetGameID", &CHttpDefCryptor::SetGameID)
        .method("GetGameID", &CHttpDefCryptor::GetGameID);
    netbind::bindCryptor(cryptor);
    auto simple = reg::Class<CSimpleHttp>("CSimpleHttp");
    bindFetcher(simple);
    simple.field("StatusCode", &CSimpleHttp::StatusCode, reg::readOnly)
        .field("KeepAlive", &CSimpleHttp::KeepAlive)
        .prop("ConnectTimeOut", [](const CSimpleHttp& s) { return s.ConnectTimeOut(); },
              [](CSimpleHttp& s, int32_t v) { s.ConnectTimeOut(v); });
    auto ssl = reg::Class<CSSLHttp>("CSSLHttp");
    bindFetcher(ssl);
}

}  // namespace

void RegisterHttpBindings() {
    reg::runOnce("PexaBase5.http", [] {
        bindClient();
        bindPlugins();
        bindRecord<CHttpMsgHead>("CHttpMsgHead");
        bindRecord<CHttpBaseRes>("CHttpBaseRes");
        bindRecord<CHttpErrorRes>("CHttpErrorRes");
    });
}
