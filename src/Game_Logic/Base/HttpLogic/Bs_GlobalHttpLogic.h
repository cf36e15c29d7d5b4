#pragma once
// The hall's one HTTP endpoint object, on the persistent scene object
// "GlobalHttpLogic": an HTTP client fitted with the hall head packer, the
// hall signer and the hex packer, pumped every 0.1 s, and a registry of one
// reply handler per message type. Replies are hex text; a handler gets the
// finished request and the reply bytes read as UTF-8 text (none when the
// request failed or the text was not hex). Binary replies read
// request->GetResBytes(). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Game_Logic/Base/IHallHttpMessaging.h"
#include "PexaBase5/CHttpBaseClient.h"
#include "PexaBase5/IMsgListener.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Bs_HttpCryptor;
class Bs_HttpUpperPacker;

// A reply handler: the finished request and the reply text, or none.
using HttpMsgHandler = std::function<void(const std::shared_ptr<CHttpRequest>&, const std::optional<std::string>&)>;

class Bs_GlobalHttpLogic : public engine::Component, public IMsgListener, public IHallHttpMessaging {
public:
    static constexpr float kPumpInterval = 0.1f;
    static constexpr int32_t kTimeOutSeconds = 120;

    static inline engine::Ref<Bs_GlobalHttpLogic> g_pSelf;

    // Created on first use on a persistent object "GlobalHttpLogic".
    static Bs_GlobalHttpLogic* getInst();
    static bool IsReadyForSend();

    Bs_GlobalHttpLogic();
    ~Bs_GlobalHttpLogic() override;
    void onCreate() override;
    void onDestroy() override;

    CHttpBaseClient* getHttpClient() const { return m_httpClient.get(); }
    Bs_HttpUpperPacker* getUpperPacker() const { return m_pUpperPacker.get(); }
    // The client's Send result: the queued text length; 0 or -2 when nothing was queued.
    int32_t send(int32_t iMsgType, const PackInput& msg, bool bAddSignature = false);
    int32_t SendMsgFromLua(int32_t iMsgType, std::span<const uint8_t> body);
    int32_t SendMsgJson(int32_t iMsgType, const std::string& json);
    int32_t sendRaw(int32_t iMsgType, std::span<const uint8_t> bytes);
    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;

    void addHandler(int32_t iMsgType, HttpMsgHandler handler);
    // Removes the type's handler whatever handler is given.
    void dropHandler(int32_t iMsgType, const HttpMsgHandler& handler = {});
    void clearHandler();
    bool hasHandler(int32_t iMsgType) const { return m_httpMsgHandler.count(iMsgType) != 0; }
    void setURL(const std::string& url);
    void setURL2(const std::string& url);
    // The 0.1 s pump.
    void UtLogic();

    // The room step's and proxy list's view (IHallHttpMessaging): the instance
    // is Current() while it exists.
    void RegHandler(int32_t iMsgType, Handler handler) override;
    void DropHandler(int32_t iMsgType) override { dropHandler(iMsgType); }
    // 16 bytes of head room and the body, sent as a record: the head is this
    // object's, with the game id of its upper packer.
    void SendUnsigned(int32_t iMsgType, const std::vector<uint8_t>& body) override;

    // The reply text of a finished request: the hex digits' bytes as UTF-8;
    // none for an empty or failed reply, and (logged) for a text that is not hex.
    static std::optional<std::string> ReplyText(const CHttpRequest& request);

    std::unique_ptr<CHttpBaseClient> m_httpClient;
    std::shared_ptr<Bs_HttpUpperPacker> m_pUpperPacker;
    std::string m_strMainUrl;
    std::map<int32_t, HttpMsgHandler> m_httpMsgHandler;

private:
    std::shared_ptr<Bs_HttpCryptor> m_pCryptor;
};

// Registers the hall HTTP classes' script surface (once per process).
void registerHttpLogicBindings();
