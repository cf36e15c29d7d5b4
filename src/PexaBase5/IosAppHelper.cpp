#include "PexaBase5/IosAppHelper.h"

#include <charconv>
#include <exception>
#include <vector>

#include "PexaBase5/CHttpBaseMsgID.h"
#include "PexaBase5/CHttpDefCryptor.h"
#include "PexaBase5/CHttpMsgHead.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/StringUtils.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/text/Utf.h"

using namespace CHttpBaseMsg;

namespace {

constexpr int32_t kResultOk = 0;
constexpr const char* kGameComingKey = "base.msgbox.game.comming";
// Digits and A-Z, with the O entry holding a 0.
constexpr std::string_view kSeqChars = "0123456789ABCDEFGHIJKLMN0PQRSTUVWXYZ";

std::vector<std::string> splitBar(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t bar = text.find('|', from);
        out.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) return out;
        from = bar + 1;
    }
}

int32_t intOr0(const std::string& text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

std::string cutAtNul(std::span<const uint8_t> bytes) {
    return XConvert::ByteArray2Str(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

CPlatformAPI& device() { return CPlatformAPI::sharedInst(); }

}  // namespace

struct IosAppHelper::Reply {
    int32_t type = 0;
    bool failed = true;  // the request failed, or its reply cannot be read
    int32_t result = 0;
    std::string text;    // the server's message for a result other than success
    NetBytes bytes;
};

IosAppHelper::IosAppHelper() = default;
IosAppHelper::~IosAppHelper() {
    if (m_pHttpClient) m_pHttpClient->SetListener(nullptr);
}

void IosAppHelper::onCreate() {
    m_pHttpClient = std::make_unique<CHttpClient>();
    m_pHttpClient->SetListener(this);
    m_pHttpClient->DefCryptor()->EnableCrypt(true);
    m_pHttpClient->DefCryptor()->SetGameID(m_iGameId);
}

void IosAppHelper::onStart() { RestartPendingWait(); }

void IosAppHelper::onUpdate() {
    if (m_pHttpClient) m_pHttpClient->PumpMsg();
}

void IosAppHelper::SetListener(std::shared_ptr<IosAppHelperListener> listener) {
    m_pOwnedListener = std::move(listener);
    m_pListener = m_pOwnedListener.get();
}

void IosAppHelper::SetGameId(int32_t id) {
    m_iGameId = id;
    if (m_pHttpClient) m_pHttpClient->DefCryptor()->SetGameID(id);
}

std::string IosAppHelper::OsName() { return engine::toLowerInvariant(device().GetCheckVersionOsTypeName()); }

// ---- requests ----

void IosAppHelper::RandRegistAccount(const std::string& szUdid, const std::string& szSpreadName) {
    RandRegMsg msg;
    msg.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_RAND_REG;
    msg.szMac = device().GetMacAddress();
    msg.szUdid = szUdid;
    msg.iAgentId = m_iAgentId;
    msg.cSpreadName = szSpreadName;
    m_pHttpClient->Send(msg.iMsgType, XRecordRef(msg));
}

void IosAppHelper::RegistAccount(const std::string& szUserName, const std::string& szPasswd,
                                 const std::string& /*szSpreadName*/) {
    m_strUserName = szUserName;
    OrdinaryRegMsg msg;
    msg.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_ORDINARY_REG;
    msg.szUserName = szUserName;
    msg.szPassword = szPasswd;
    msg.szMac = device().GetMacAddress();
    msg.szOsName = OsName();
    msg.iVersionNum = m_iClientVersion;
    msg.iAgentId = m_iAgentId;
    m_pHttpClient->Send(msg.iMsgType, XRecordRef(msg));
}

void IosAppHelper::Login(const std::string& szPasswd) {
    UserLoginMsg msg;
    msg.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_USER_LOGIN;
    msg.szUserName = m_strUserName;
    msg.szPassword = StringUtils::StrToMD5(szPasswd);
    msg.szMac = device().GetMacAddress();
    msg.szOsName = OsName();
    msg.iSpecialReqFlag = 0;
    msg.iVersionNum = m_iClientVersion;
    m_pHttpClient->Send(msg.iMsgType, XRecordRef(msg));
}

void IosAppHelper::SendLoginLogMsg() {
    const engine::Screen& screen = engine::Platform::current().screen;
    LobbyLoginLogMsg msg;
    msg.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_LOBBY_LOGIN_LOG;
    msg.iUserID = m_iUserId;
    msg.szUserName = m_strUserName;
    msg.szMac = device().GetMacAddress();
    msg.szConnMode = device().GetNetMode();
    msg.szOsName = OsName();
    msg.szResolution = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    msg.szOSVersion = device().GetOsVersion();
    msg.iVersionNum = m_iClientVersion;
    msg.iLoginType = 0;
    msg.iAgentID = m_iAgentId;
    m_pHttpClient->Send(msg.iMsgType, XRecordRef(msg));
}

void IosAppHelper::AppStoreCg(int32_t iR, int32_t iGamePnt, int32_t iMyType, const std::string& strIdentifier) {
    m_iTmpR = iR;
    m_iTmpGamePnt = iGamePnt;
    m_iTmpMyType = iMyType;
    m_strIdentifier = strIdentifier;
    FuzhiCheckMsgDef msg;
    msg.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_FUZHI_CHECK;
    msg.szUserName = m_strUserName;
    msg.iUserID = m_iUserId;
    msg.iAppendAmount = iR;
    msg.iClientVerNum = kClientVerNum;
    DebugTools::Log("appstorecg: " + m_strUserName + " " + std::to_string(m_iUserId));
    m_pHttpClient->Send(msg.iMsgType, XRecordRef(msg));
}

void IosAppHelper::HttpSendFuzhiMyMsg(int32_t iR, int32_t iMyType, const std::string& strReceiptData) {
    FuzhiCommonMsgDef msg;
    msg.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_FUZHI_COMMON;
    msg.iAppendAmount = iR;
    msg.iUserID = m_iUserId;
    msg.szUserName = m_strUserName;
    msg.iMyType = iMyType;
    msg.iIOSDataLen = static_cast<int32_t>(engine::utf16Length(strReceiptData));
    msg.iAppendType = 14;
    msg.iPlatformType = 5;
    DebugTools::Log("FuzhiMy: " + std::to_string(iR));
    XResult<XConvert::Bytes> body = XConvert::ToByte(msg);
    if (!body) return;  // logged by the encoder
    NetBytes bytes(body->begin(), body->end());
    bytes.insert(bytes.end(), strReceiptData.begin(), strReceiptData.end());
    m_pHttpClient->SendRaw(msg.iMsgType, bytes);
}

void IosAppHelper::PhoneRegistAccount(const std::string& strPhoneNum) {
    m_strPhoneNum = strPhoneNum;
    GetPhoneRegSeqMsg msg;
    msg.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_GET_PHONE_REG_SEQ;
    msg.iUserID = 0;
    m_pHttpClient->Send(msg.iMsgType, XRecordRef(msg));
}

void IosAppHelper::HttpSendPhoneNumRegMsg(const std::string& szPhoneNum) {
    PhoneRegMsg msg;
    msg.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_PHONE_REG;
    msg.szPhoneNum = szPhoneNum;
    msg.szMac = device().GetMacAddress();
    msg.szPhoneRegSeq = m_szPhoneRegSeq;
    m_pHttpClient->Send(msg.iMsgType, XRecordRef(msg));
}

void IosAppHelper::CheckUt() {
    EnterGameMsg msg;
    msg.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_ENTER_GAME;
    msg.iVersionGameID = m_iGameId;
    msg.iEnterGameID = m_iGameId;
    msg.iCheckVersionNum = m_iClientVersion;
    msg.szOsName = device().GetOsName();
    msg.iFlag = 1;
    m_pHttpClient->Send(msg.iMsgType, XRecordRef(msg));
}

// ---- replies ----

IosAppHelper::Reply IosAppHelper::ReadReply(const MsgContent& content) {
    Reply r;
    const auto* req = std::any_cast<std::shared_ptr<CHttpRequest>>(&content);
    if (!req || !*req || !(*req)->GetError().empty()) return r;
    r.bytes = (*req)->GetResBytes();
    if (r.bytes.empty()) return r;
    if (r.bytes.size() < 4) {
        DebugTools::LogError("IosAppHelper: reply of " + std::to_string(r.bytes.size()) + " bytes has no result");
        return r;
    }
    r.failed = false;
    r.result = static_cast<int32_t>(uint32_t(r.bytes[0]) | uint32_t(r.bytes[1]) << 8 | uint32_t(r.bytes[2]) << 16 |
                                    uint32_t(r.bytes[3]) << 24);
    if (r.result != kResultOk)
        if (XResult<CHttpErrorRes> err = XConvert::ToObject<CHttpErrorRes>(r.bytes)) r.text = err->szMsgText.text();
    return r;
}

bool IosAppHelper::HandleMsg(int32_t /*iClientID*/, int32_t iMsgType, const MsgContent& oMsgContent,
                             int32_t /*iMsgLen*/) {
    using Handler = void (IosAppHelper::*)(const Reply&);
    Handler handler = nullptr;
    switch (iMsgType) {
        case CHttpBaseMsgID::LOBBY_HTTP_RAND_REG: handler = &IosAppHelper::HandleRandReg; break;
        case CHttpBaseMsgID::LOBBY_HTTP_ENTER_GAME: handler = &IosAppHelper::HandleVersion; break;
        case CHttpBaseMsgID::LOBBY_HTTP_USER_LOGIN: handler = &IosAppHelper::HandleLogin; break;
        case CHttpBaseMsgID::LOBBY_HTTP_ORDINARY_REG: handler = &IosAppHelper::HandleOrdinaryReg; break;
        case CHttpBaseMsgID::LOBBY_HTTP_GET_PHONE_REG_SEQ: handler = &IosAppHelper::HandlePhoneRegSeq; break;
        case CHttpBaseMsgID::LOBBY_HTTP_PHONE_REG: handler = &IosAppHelper::HandlePhoneReg; break;
        case CHttpBaseMsgID::LOBBY_HTTP_FUZHI_COMMON: handler = &IosAppHelper::HandleFuzhiCommon; break;
        case CHttpBaseMsgID::LOBBY_HTTP_FUZHI_CHECK: handler = &IosAppHelper::HandleFuzhiCheck; break;
        default: return false;
    }
    Reply reply = ReadReply(oMsgContent);
    reply.type = iMsgType;
    try {
        (this->*handler)(reply);
    } catch (const std::exception& e) {
        DebugTools::LogError("IosAppHelper: handler of type " + std::to_string(iMsgType) + ": " + e.what());
    }
    return true;
}

// A reply record that cannot be read counts as a failed request.
template <class T>
static std::optional<T> readRecord(const NetBytes& bytes, int32_t type) {
    XResult<T> rec = XConvert::ToObject<T>(bytes);
    if (rec) return *rec;
    DebugTools::LogError("IosAppHelper: reply of type " + std::to_string(type) + ": " + rec.error());
    return std::nullopt;
}

void IosAppHelper::HandleRandReg(const Reply& r) {
    std::optional<RandRegRes> res;
    if (!r.failed && r.result == kResultOk) res = readRecord<RandRegRes>(r.bytes, r.type);
    if (!m_pListener) return;
    if (res)
        m_pListener->OnRandRegOk(res->szUserName.text(), res->szPasswd.text());
    else if (r.failed || r.result == kResultOk)
        m_pListener->OnRandRegFailed(-1, "");
    else
        m_pListener->OnRandRegFailed(r.result, r.text);
}

void IosAppHelper::HandleOrdinaryReg(const Reply& r) {
    if (!m_pListener) return;
    if (r.failed)
        m_pListener->OnRegFailed(-1, "");
    else if (r.result == kResultOk)
        m_pListener->OnRegOk();
    else
        m_pListener->OnRegFailed(r.result, r.text);
}

void IosAppHelper::HandleLogin(const Reply& r) {
    std::optional<UserLoginRes> res;
    if (!r.failed && r.result == kResultOk) res = readRecord<UserLoginRes>(r.bytes, r.type);
    if (res) {
        if (m_pListener) m_pListener->OnLoginOk(*res);
        SendLoginLogMsg();
        return;
    }
    if (!m_pListener) return;
    if (r.failed || r.result == kResultOk)
        m_pListener->OnLoginFailed(-1, "");
    else
        m_pListener->OnLoginFailed(r.result, r.text);
}

void IosAppHelper::HandleFuzhiCheck(const Reply& r) {
    if (!m_pListener) return;
    if (r.failed) {
        m_pListener->OnCheckFuzhiFailed(-1, "");
    } else if (r.result != kResultOk) {
        m_pListener->OnCheckFuzhiFailed(r.result, r.text);
    } else if (m_pListener->OnCheckFuzhiOk()) {
        device().SetCallBack(name(), "OnAppStoreCgResult");
        device().AppStoreCg(m_iTmpR, m_strIdentifier);
    }
}

void IosAppHelper::HandleFuzhiCommon(const Reply& r) {
    if (!m_pListener) return;
    if (r.failed)
        m_pListener->OnFuzhiFailed(-1, "");
    else if (r.result == kResultOk)
        m_pListener->OnFuzhiOk(m_iTmpR, m_iTmpGamePnt);
    else
        m_pListener->OnFuzhiFailed(r.result, r.text);
}

void IosAppHelper::HandlePhoneRegSeq(const Reply& r) {
    std::optional<GetPhoneRegSeqRes> res;
    if (!r.failed && r.result == kResultOk) res = readRecord<GetPhoneRegSeqRes>(r.bytes, r.type);
    if (res) {
        m_szPhoneRegSeq = MakePhoneRegSeq(res->szValue.text());
        if (m_pListener) m_pListener->OnPhoneRegSeqOk(m_szPhoneRegSeq);
        device().SetCallBack(name(), "OnSendRegSMSFinished");
        return;
    }
    if (!m_pListener) return;
    if (r.failed || r.result == kResultOk)
        m_pListener->OnPhoneRegSeqFailed(-1, "");
    else
        m_pListener->OnPhoneRegSeqFailed(r.result, r.text);
}

void IosAppHelper::HandlePhoneReg(const Reply& r) {
    if (r.failed) {
        if (m_pListener) m_pListener->OnPhoneRegFailed(-1, "");
        return;
    }
    if (r.result == 1) {
        if (m_pListener) m_pListener->OnPhoneRegFailed(1, r.text);
        return;
    }
    std::optional<PhoneRegRes> res = readRecord<PhoneRegRes>(r.bytes, r.type);
    if (r.result != kResultOk) {
        if (!res) {
            res.emplace();
            res->iResult = r.result;
        }
        m_cTmpMsgRes = *res;
        return;
    }
    if (!res) {
        if (m_pListener) m_pListener->OnPhoneRegFailed(-1, "");
        return;
    }
    m_strUserName = res->szUserName.text();
    if (m_pListener) m_pListener->OnPhoneRegOk(m_strUserName, res->szPasswd.text());
}

void IosAppHelper::HandleVersion(const Reply& r) {
    if (r.failed) {
        if (m_pListener) m_pListener->OnVersionDisabled("");
        return;
    }
    switch (r.result) {
        case 1: {
            // The message text lies at bytes 12 to 267 of the answer.
            std::span<const uint8_t> all(r.bytes);
            const size_t from = std::min<size_t>(12, all.size());
            if (m_pListener) m_pListener->OnVersionDisabled(cutAtNul(all.subspan(from, std::min<size_t>(256, all.size() - from))));
            return;
        }
        case 2:
            if (m_pListener) m_pListener->OnVersionOk();
            return;
        case 0:
            DebugTools::Log(LocalizationHelper::GetTip(kGameComingKey));
            return;
        default: break;
    }
    std::optional<EnterGameRes> res = readRecord<EnterGameRes>(r.bytes, r.type);
    if (!res) {
        if (m_pListener) m_pListener->OnVersionDisabled("");
        return;
    }
    int32_t result = res->iResult;
    if ((res->iSpecialFlag & 1) != 0 && result == 4 && device().GetNetMode() == "WIFI") result = 3;
    if (!m_pListener) return;
    if (result == 3)
        m_pListener->OnForceUt(res->szMsgText.text(), res->szUtURL.text());
    else
        m_pListener->OnOptionUt(res->szMsgText.text(), res->szUtURL.text());
}

// ---- platform answers ----

void IosAppHelper::OnAppStoreCgResult(const std::string& strResult) {
    const std::vector<std::string> pieces = splitBar(strResult);
    auto piece = [&](size_t i) { return i < pieces.size() ? pieces[i] : std::string(); };
    const int32_t code = intOr0(piece(0));
    if (!m_pListener) return;
    if (code != 0) {
        m_pListener->OnAppStoreFailed(code, piece(1));
        return;
    }
    const std::string receipt = piece(2);
    if (m_pListener->OnAppStoreOk(m_iTmpR, m_iTmpGamePnt, receipt)) HttpSendFuzhiMyMsg(m_iTmpR, m_iTmpMyType, receipt);
}

void IosAppHelper::OnSendRegSMSFinished(const std::string& strResult) {
    if (strResult == "0") {
        if (m_pListener) m_pListener->OnPhoneRegSmsSendOk();
        RestartPendingWait();
    } else if (m_pListener) {
        m_pListener->OnPhoneRegSmsSendFailed(strResult == "1" ? 1 : 2);
    }
}

// ---- phone registration ----

std::string IosAppHelper::MakePhoneRegSeq(const std::string& szValue) {
    const size_t length = engine::utf16Length(szValue);
    if (length >= 16) return szValue;
    auto randomChars = [](size_t n) {
        std::string out;
        for (size_t i = 0; i < n; ++i) out += kSeqChars[static_cast<size_t>(engine::Random::range(0, int(kSeqChars.size())))];
        return out;
    };
    std::string seq = randomChars(2);
    seq += szValue;
    seq += randomChars(16 - length);
    return seq;
}

void IosAppHelper::RestartPendingWait() {
    if (m_hPendingWait) stopTask(m_hPendingWait);
    m_hPendingWait = startTask(PendingWait());
}

engine::Task IosAppHelper::PendingWait() {
    m_cTmpMsgRes.reset();
    for (int round = 0; round < kPendingRounds; ++round) {
        co_await engine::until([this] { return m_cTmpMsgRes.has_value(); });
        co_await engine::seconds(kPendingHoldSeconds);
        m_cTmpMsgRes.reset();
    }
    co_await engine::until([this] { return m_cTmpMsgRes.has_value(); });
    m_cTmpMsgRes.reset();
    if (m_pListener) m_pListener->OnPhoneRegFailed(2, kPhoneRegFailedText);
}
