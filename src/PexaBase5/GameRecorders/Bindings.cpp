/*
 * Publishes the recorder, its state enum, the persistent adapter and a test component to scripts.
 * Data fields are exposed read-only, so a script changes the recorder's and adapter's settings
 * through their setters, which also drop caches or switch hosts where needed. Everything is
 * registered in one pass behind a run-once key, and the adapter triggers that pass before it
 * creates itself, because its pump is looked up by name.
 */
#include <string>

#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/GameRecorders/TestGameRecorder.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

void bindRecorder() {
    using Utilities::GameRecorder;
    using Utilities::GameRecorderAdapter;
    // Read-only access matters most for m_iGameId and m_iUserId: a direct write would leave the
    // cached states of the previous game or user in use, while setGameId and setUserId reset them.
    // The reply handlers and the sender are not offered to scripts.
    reg::Class<GameRecorder>("Utilities.GameRecorder")
        .constant("LOBBY_MAC_GAME_STATE", GameRecorder::LOBBY_MAC_GAME_STATE)
        .constant("LOBBY_USER_GAME_STATE", GameRecorder::LOBBY_USER_GAME_STATE)
        .method("recordByUserId", &GameRecorder::recordByUserId)
        .method("recordByMac", &GameRecorder::recordByMac)
        .method("getRecordOfUserId", &GameRecorder::getRecordOfUserId)
        .method("getRecordOfMac", &GameRecorder::getRecordOfMac)
        .method("setGameId", &GameRecorder::setGameId)
        .method("setUserId", &GameRecorder::setUserId)
        .method("setAgentId", &GameRecorder::setAgentId)
        .method("setUserName", [](GameRecorder& r, const std::string& name) { r.setUserName(name); })
        .method("setMac", [](GameRecorder& r, const std::string& mac) { r.setMac(mac); })
        .method("setVersion", &GameRecorder::setVersion)
        .field("m_iGameId", &GameRecorder::m_iGameId, reg::readOnly)
        .field("m_iUserId", &GameRecorder::m_iUserId, reg::readOnly)
        .field("m_iAgentId", &GameRecorder::m_iAgentId, reg::readOnly)
        .field("m_iVersion", &GameRecorder::m_iVersion, reg::readOnly)
        .field("m_szUserName", &GameRecorder::m_szUserName, reg::readOnly)
        .field("m_szMac", &GameRecorder::m_szMac, reg::readOnly);
    // The fields run from 0 to 7 and are the indexes that the record calls accept. STATE_MAX is 8,
    // the number of states, and is refused when passed as a state.
    reg::Enum<Utilities::LOBBY_RECORD_STATE>("Utilities.LOBBY_RECORD_STATE")
        .value("STATE_FIELD0", Utilities::STATE_FIELD0)
        .value("STATE_FIELD1", Utilities::STATE_FIELD1)
        .value("STATE_FIELD2", Utilities::STATE_FIELD2)
        .value("STATE_FIELD3", Utilities::STATE_FIELD3)
        .value("STATE_FIELD4", Utilities::STATE_FIELD4)
        .value("STATE_FIELD5", Utilities::STATE_FIELD5)
        .value("STATE_FIELD6", Utilities::STATE_FIELD6)
        .value("STATE_FIELD7", Utilities::STATE_FIELD7)
        .value("STATE_MAX", Utilities::STATE_MAX);
    // Both static methods create the adapter when there is none. The dropHandler bound here takes
    // just the type, unlike the C++ method of that name, and erases whichever handler is
    // registered; later replies of that type are then ignored until a handler is added again.
    // UtLogic is registered as a message because the adapter's repeating call names it by string.
    reg::Class<GameRecorderAdapter>("Utilities.GameRecorderAdapter")
        .base<engine::Component>()
        .staticMethod("sharedInst", [] { return GameRecorderAdapter::sharedInst(); })
        .staticMethod("getRecorder", [] { return GameRecorderAdapter::getRecorder(); })
        .method("getHttpClient", [](GameRecorderAdapter& a) { return a.getHttpClient(); })
        .method("setReleaseMode", &GameRecorderAdapter::setReleaseMode)
        .method("setDebugUrl", [](GameRecorderAdapter& a, const std::string& u) { a.setDebugUrl(u); })
        .method("setReleaseUrl", [](GameRecorderAdapter& a, const std::string& u) { a.setReleaseUrl(u); })
        .method("setReleaseUrl2", [](GameRecorderAdapter& a, const std::string& u) { a.setReleaseUrl2(u); })
        .method("getDebugUrl", [](const GameRecorderAdapter& a) { return a.getDebugUrl(); })
        .method("getReleaseUrl", [](const GameRecorderAdapter& a) { return a.getReleaseUrl(); })
        .method("getReleaseUrl2", [](const GameRecorderAdapter& a) { return a.getReleaseUrl2(); })
        .method("dropHandler", [](GameRecorderAdapter& a, int32_t type) { a.m_httpMsgHandler.erase(type); })
        .method("UtLogic", &GameRecorderAdapter::UtLogic, reg::message)
        .field("m_bReleaseMode", &GameRecorderAdapter::m_bReleaseMode, reg::readOnly);
    using Utilities::TestGameRecorder;
    reg::Class<TestGameRecorder>("Utilities.TestGameRecorder")
        .base<engine::Component>()
        .method("OnInit", &TestGameRecorder::OnInit)
        .method("OnSendUid", &TestGameRecorder::OnSendUid)
        .method("OnSendMac", &TestGameRecorder::OnSendMac)
        .field("m_iUidCount", &TestGameRecorder::m_iUidCount, reg::readOnly)
        .field("m_iMacCount", &TestGameRecorder::m_iMacCount, reg::readOnly);
    // The component type is registered separately from the script class, under its name without
    // the Utilities prefix.
    engine::registerComponentType<TestGameRecorder>("TestGameRecorder");
}

}  // namespace

// The adapter calls this each time it has to build a new shared object, so repeated calls are
// normal and the key keeps the bindings from being registered twice.
void registerGameRecorderBindings() { reg::runOnce("PexaBase5.GameRecorders", [] { bindRecorder(); }); }
