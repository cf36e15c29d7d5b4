#pragma once
// Registration, login, version check and App Store top-up for phone builds
// that talk to the lobby's HTTP service directly through the base HTTP client.
// Every outcome goes to one listener; with none set nothing is reported.
//
// The store purchase and the text message of phone registration are platform
// operations: their answers come back by name (OnAppStoreCgResult,
// OnSendRegSMSFinished) as object messages to this component's object.
// Passwords travel in the requests only; nothing here logs them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "PexaBase5/CHttpBaseMsg.h"
#include "PexaBase5/CHttpClient.h"
#include "PexaBase5/IMsgListener.h"
#include "PexaBase5/IosAppHelperListener.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

class IosAppHelper : public engine::Component, public IMsgListener {
public:
    // Rounds of the pending phone-answer wait before it gives up.
    static constexpr int kPendingRounds = 7;
    static constexpr float kPendingHoldSeconds = 8;
    static constexpr int32_t kClientVerNum = 1401;
    static constexpr const char* kPhoneRegFailedText = "抱歉, 注册失败!";

    IosAppHelper();
    ~IosAppHelper() override;
    IosAppHelper(const IosAppHelper&) = delete;
    IosAppHelper& operator=(const IosAppHelper&) = delete;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // The reply of a finished request (a std::shared_ptr<CHttpRequest>); true
    // for the types this helper sends and handles.
    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;

    void RandRegistAccount(const std::string& szUdid, const std::string& szSpreadName);
    void RegistAccount(const std::string& szUserName, const std::string& szPasswd, const std::string& szSpreadName);
    void Login(const std::string& szPasswd);
    void SendLoginLogMsg();
    void AppStoreCg(int32_t iR, int32_t iGamePnt, int32_t iMyType, const std::string& strIdentifier);
    void HttpSendFuzhiMyMsg(int32_t iR, int32_t iMyType, const std::string& strReceiptData);
    void PhoneRegistAccount(const std::string& strPhoneNum);
    void HttpSendPhoneNumRegMsg(const std::string& szPhoneNum);
    void CheckUt();

    // Platform answers, called by name.
    void OnAppStoreCgResult(const std::string& strResult);
    void OnSendRegSMSFinished(const std::string& strResult);

    // The phone registration sequence made of a server value: the value itself
    // from 16 characters on, else 2 random characters, the value and random
    // characters up to 18 in all (digits and A-Z, O read as 0).
    static std::string MakePhoneRegSeq(const std::string& szValue);

    CHttpClient* HttpClient() const { return m_pHttpClient.get(); }
    IosAppHelperListener* Listener() const { return m_pListener; }
    // The listener must outlive the helper or be cleared first.
    void SetListener(IosAppHelperListener* listener) { m_pListener = listener; }
    void SetListener(std::shared_ptr<IosAppHelperListener> listener);
    const std::string& UserName() const { return m_strUserName; }
    void SetUserName(std::string name) { m_strUserName = std::move(name); }
    int32_t UserId() const { return m_iUserId; }
    void SetUserId(int32_t id) { m_iUserId = id; }
    int32_t ClientVersion() const { return m_iClientVersion; }
    void SetClientVersion(int32_t v) { m_iClientVersion = v; }
    int32_t AgentId() const { return m_iAgentId; }
    void SetAgentId(int32_t id) { m_iAgentId = id; }
    int32_t GameId() const { return m_iGameId; }
    // Also the game id the cryptor writes into every signed request.
    void SetGameId(int32_t id);

    int32_t m_iTmpR = 0;
    int32_t m_iTmpGamePnt = 0;
    int32_t m_iTmpMyType = 0;
    std::string m_strIdentifier;
    std::string m_strPhoneNum;
    std::string m_szPhoneRegSeq;
    // A phone registration answer still pending (neither success nor 1).
    std::optional<CHttpBaseMsg::PhoneRegRes> m_cTmpMsgRes;
    int32_t m_iGameId = 0;

private:
    struct Reply;
    Reply ReadReply(const MsgContent& content);
    void HandleRandReg(const Reply& r);
    void HandleOrdinaryReg(const Reply& r);
    void HandleLogin(const Reply& r);
    void HandleFuzhiCheck(const Reply& r);
    void HandleFuzhiCommon(const Reply& r);
    void HandlePhoneRegSeq(const Reply& r);
    void HandlePhoneReg(const Reply& r);
    void HandleVersion(const Reply& r);
    std::string OsName();
    void RestartPendingWait();
    engine::Task PendingWait();

    std::unique_ptr<CHttpClient> m_pHttpClient;
    IosAppHelperListener* m_pListener = nullptr;
    std::shared_ptr<IosAppHelperListener> m_pOwnedListener;
    std::string m_strUserName;
    int32_t m_iUserId = 0;
    int32_t m_iClientVersion = 0;
    int32_t m_iAgentId = 0;
    engine::TaskHandle m_hPendingWait;
};
