/*
 * Links the recorder to an HTTP client and lives on a scene object kept across scenes. Records go
 * out through send; results reach HandleMsg, which has the recorder decode them and passes them to
 * the handler registered for their type. The recorder adds those handlers itself when setRecorder
 * gives it this object as its sender. The client must exist before any host is set, which the
 * constructor's order ensures.
 */
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"

#include <exception>

#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

namespace Utilities {

GameRecorderAdapter::GameRecorderAdapter() {
    m_httpClient = std::make_unique<CHttpBaseClient>();
    m_httpClient->SetTimeout(kTimeOutSeconds);
    m_httpClient->SetListener(this);
    // The hall's cryptor (encryption off) and packers, which the hall installs.
    if (HallServices::useHallHttpCodec)
        HallServices::useHallHttpCodec(*m_httpClient);
    else
        LogManager::getInst()->LogError("GameRecorderAdapter: no hall HTTP codec installed; nothing will be sent");
    setReleaseMode(true);
    setRecorder(std::make_unique<GameRecorder>());
}

GameRecorderAdapter::~GameRecorderAdapter() {
    // The recorder and the client both point back at this object, so the links are cut before the
    // members are destroyed. The handler map goes away with the object, so the recorder need not
    // drop its entries first.
    if (m_pRecorder) m_pRecorder->m_pHttpSender = nullptr;
    if (m_httpClient) m_httpClient->SetListener(nullptr);
}

void GameRecorderAdapter::onCreate() { invokeRepeating("UtLogic", kPumpInterval, kPumpInterval); }

void GameRecorderAdapter::onDestroy() {
    // Another adapter being destroyed must not clear the handle to the shared one.
    if (g_pSelf.get() == this) g_pSelf = nullptr;
}

GameRecorderAdapter* GameRecorderAdapter::sharedInst() {
    // The handle reads as empty once the shared object is destroyed. The next call then builds a
    // new adapter with a new recorder, so ids and URLs have to be set again and older pointers to
    // either must not be used.
    if (GameRecorderAdapter* self = g_pSelf.get()) return self;
    registerGameRecorderBindings();  // the pump is called by name
    engine::SceneObject* obj = engine::SceneObject::create("GameRecorderAdapter");
    obj->keepAcrossScenes();
    g_pSelf = obj->add<GameRecorderAdapter>();
    return g_pSelf.get();
}

GameRecorder* GameRecorderAdapter::getRecorder() { return sharedInst()->m_pRecorder.get(); }

void GameRecorderAdapter::setRecorder(std::unique_ptr<GameRecorder> recorder) {
    // The old recorder has to unregister before the move destroys it, since its handlers capture
    // it. A null recorder is accepted and leaves getRecorder returning null.
    if (m_pRecorder) m_pRecorder->setHttpSender(nullptr);
    m_pRecorder = std::move(recorder);
    if (m_pRecorder) m_pRecorder->setHttpSender(this);
}

void GameRecorderAdapter::send(int32_t iMsgType, const PackInput& record) { m_httpClient->Send(iMsgType, record); }

void GameRecorderAdapter::addHandler(int32_t iMsgType, FunHttpHandler handler) {
    m_httpMsgHandler[iMsgType] = std::move(handler);
}

void GameRecorderAdapter::dropHandler(int32_t iMsgType, const FunHttpHandler& handler) {
    auto it = m_httpMsgHandler.find(iMsgType);
    // Comparing the pointers keeps a recorder that is being detached from removing a handler that
    // has since replaced its own.
    if (it != m_httpMsgHandler.end() && it->second == handler) m_httpMsgHandler.erase(it);
}

std::optional<RecordGameStateResDef> GameRecorderAdapter::getObjectByMsgType(int32_t iMsgType, const NetBytes* bytes) {
    return m_pRecorder ? m_pRecorder->getObjectByMsgType(iMsgType, bytes) : std::nullopt;
}

bool GameRecorderAdapter::HandleMsg(int32_t, int32_t iMsgType, const MsgContent& oMsgContent, int32_t) {
    const auto* held = std::any_cast<std::shared_ptr<CHttpRequest>>(&oMsgContent);
    std::optional<NetBytes> bytes;
    // On an error or unexpected content the bytes stay empty and the handler is still called, with
    // no reply, so that the recorder can drop its unconfirmed values.
    if (held && *held && (*held)->GetError().empty()) bytes = (*held)->GetResBytes();
    auto it = m_httpMsgHandler.find(iMsgType);
    if (it == m_httpMsgHandler.end() || !it->second) return false;
    const FunHttpHandler handler = it->second;  // it may drop itself
    try {
        (*handler)(getObjectByMsgType(iMsgType, bytes ? &*bytes : nullptr));
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("GameRecorderAdapter: handler of type " + std::to_string(iMsgType) +
                                        " failed: " + e.what());
    }
    return false;
}

void GameRecorderAdapter::setReleaseMode(bool release) {
    m_bReleaseMode = release;
    if (release) {
        m_httpClient->SetMainHost(m_szReleaseUrl);
        m_httpClient->SetSlaveHost(m_szReleaseUrl2);
    } else {
        m_httpClient->SetMainHost(m_szDebugUrl);
    }
}

void GameRecorderAdapter::setDebugUrl(const std::string& url) {
    m_szDebugUrl = url;
    // The URL is stored in either mode but goes to the client at once only in debug mode;
    // otherwise setReleaseMode applies it on the switch. The release setters mirror this.
    if (!m_bReleaseMode) m_httpClient->SetMainHost(url);
}

void GameRecorderAdapter::setReleaseUrl(const std::string& url) {
    m_szReleaseUrl = url;
    if (m_bReleaseMode) m_httpClient->SetMainHost(url);
}

void GameRecorderAdapter::setReleaseUrl2(const std::string& url) {
    m_szReleaseUrl2 = url;
    if (m_bReleaseMode) m_httpClient->SetSlaveHost(url);
}

// Called by name, so renaming it also means changing the string in onCreate and the script
// binding.
void GameRecorderAdapter::UtLogic() {
    if (m_httpClient) m_httpClient->PumpMsg();
}

}  // namespace Utilities
