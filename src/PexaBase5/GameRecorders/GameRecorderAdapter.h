#pragma once
// The persistent owner of the game-progress recorder: its own hall HTTP client
// (unsigned, unencrypted; the hall installs its codec), pumped every 0.5 s, and
// one reply handler per message type. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "PexaBase5/CHttpBaseClient.h"
#include "PexaBase5/GameRecorders/GameRecorder.h"
#include "PexaBase5/IMsgListener.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Utilities {

class GameRecorderAdapter : public engine::Component, public IHttpSender, public IMsgListener {
public:
    static constexpr float kPumpInterval = 0.5f;
    static constexpr int32_t kTimeOutSeconds = 120;

    std::map<int32_t, FunHttpHandler> m_httpMsgHandler;
    static inline engine::Ref<GameRecorderAdapter> g_pSelf;
    std::unique_ptr<CHttpBaseClient> m_httpClient;
    std::unique_ptr<GameRecorder> m_pRecorder;
    bool m_bReleaseMode = true;
    std::string m_szDebugUrl;
    std::string m_szReleaseUrl;
    std::string m_szReleaseUrl2;

    GameRecorderAdapter();
    ~GameRecorderAdapter() override;
    void onCreate() override;
    void onDestroy() override;

    // Made on first use on the persistent object "GameRecorderAdapter".
    static GameRecorderAdapter* sharedInst();
    static GameRecorder* getRecorder();
    void setRecorder(std::unique_ptr<GameRecorder> recorder);
    CHttpBaseClient* getHttpClient() const { return m_httpClient.get(); }

    void send(int32_t iMsgType, const PackInput& record) override;
    // One handler per type: a later one replaces the earlier.
    void addHandler(int32_t iMsgType, FunHttpHandler handler) override;
    // Removes the type's handler when it is the one given.
    void dropHandler(int32_t iMsgType, const FunHttpHandler& handler) override;
    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    virtual std::optional<RecordGameStateResDef> getObjectByMsgType(int32_t iMsgType, const NetBytes* bytes);

    void setReleaseMode(bool release);
    void setDebugUrl(const std::string& url);
    void setReleaseUrl(const std::string& url);
    void setReleaseUrl2(const std::string& url);
    const std::string& getDebugUrl() const { return m_szDebugUrl; }
    const std::string& getReleaseUrl() const { return m_szReleaseUrl; }
    const std::string& getReleaseUrl2() const { return m_szReleaseUrl2; }

    // The 0.5 s pump.
    void UtLogic();
};

}  // namespace Utilities

// Registers the recorder's script surface (once per process).
void registerGameRecorderBindings();
