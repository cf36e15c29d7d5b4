/*
 * Tracks the highest value reached in each state, per user and per device, and reports rises to a
 * server. A record call goes through rise, which compares the value with a cache filled from the
 * preferences on first use, and a higher value sends the whole array. The reply arrives through
 * the handlers that setHttpSender registers and ends in confirm, which writes the preferences.
 * Game and user ids should be set before recording, since they form part of the preference keys.
 */
#include "PexaBase5/GameRecorders/GameRecorder.h"

#include <cmath>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/RuntimePlatform.h"
#include "engine/prefs/Prefs.h"

namespace Utilities {

namespace {

bool validState(int32_t state) { return state >= 0 && state < STATE_MAX; }

}  // namespace

// User 7, game 12 and state 3 give "_ruid_7_12_3".
std::string GameRecorder::userKey(int32_t state) const {
    return "_ruid_" + std::to_string(m_iUserId) + "_" + std::to_string(m_iGameId) + "_" + std::to_string(state);
}

// The user id is left out, so all users of the device share these values: game 12 and state 3 give
// "_rmac_12_3".
std::string GameRecorder::macKey(int32_t state) const {
    return "_rmac_" + std::to_string(m_iGameId) + "_" + std::to_string(state);
}

int32_t GameRecorder::platformType() {
    RuntimePlatform p = currentRuntimePlatform();
    return p == RuntimePlatform::WindowsPlayer || p == RuntimePlatform::WindowsEditor ? 0 : 1;
}

StateArray& GameRecorder::cacheOf(bool user) {
    std::optional<StateArray>& cache = user ? m_iTmpUidState : m_iTmpMacState;
    if (!cache) {
        StateArray a{};
        // A state that was never stored reads as 0, so its first value must be above 0 to count as
        // a rise.
        for (int32_t i = 0; i < STATE_MAX; ++i) a[size_t(i)] = engine::appPrefs().getInt(user ? userKey(i) : macKey(i), 0);
        cache = a;
    }
    return *cache;
}

StateArray* GameRecorder::rise(bool user, int32_t state, int32_t value) {
    if (!validState(state)) {
        LogManager::getInst()->LogError(std::string(user ? "recordByUserId" : "recordByMac") + ": no state " +
                                        std::to_string(state));
        return nullptr;
    }
    StateArray& cache = cacheOf(user);
    // With 5 cached, 4 and 5 send nothing and 6 does. The cache takes the 6 before the server has
    // confirmed it, so recording 6 again while the reply is pending sends no second request.
    if (value <= cache[size_t(state)]) return nullptr;
    cache[size_t(state)] = value;
    return &cache;
}

bool GameRecorder::recordByUserId(int32_t state, int32_t value) {
    StateArray* cache = rise(true, state, value);
    if (!cache) return false;
    _sendToSever(LOBBY_USER_GAME_STATE, *cache);
    return true;
}

bool GameRecorder::recordByMac(int32_t state, int32_t value) {
    StateArray* cache = rise(false, state, value);
    if (!cache) return false;
    _sendToSever(LOBBY_MAC_GAME_STATE, *cache);
    return true;
}

int32_t GameRecorder::getRecordOfUserId(int32_t state) { return validState(state) ? cacheOf(true)[size_t(state)] : 0; }

int32_t GameRecorder::getRecordOfMac(int32_t state) { return validState(state) ? cacheOf(false)[size_t(state)] : 0; }

void GameRecorder::confirm(std::optional<StateArray>& cache, const std::optional<RecordGameStateResDef>& res, bool user) {
    // Dropping the cache also drops unconfirmed rises. The next use reloads the stored values, so
    // the same value can count as a rise and be sent again.
    if (!res || res->iRt != 0) {
        cache.reset();
        return;
    }
    StateArray a{};
    for (int32_t i = 0; i < STATE_MAX; ++i) {
        // The server's values replace the whole array, even where they are lower than the cached
        // ones.
        a[size_t(i)] = res->iNowState[size_t(i)];
        engine::appPrefs().setInt(user ? userKey(i) : macKey(i), a[size_t(i)]);
        engine::appPrefs().save();
    }
    cache = a;
}

void GameRecorder::handleRecordByUserId(const std::optional<RecordGameStateResDef>& res) {
    confirm(m_iTmpUidState, res, true);
}

void GameRecorder::handleRecordByMac(const std::optional<RecordGameStateResDef>& res) {
    confirm(m_iTmpMacState, res, false);
}

// The type is ignored because both messages are answered with the same record. Null bytes stand
// for a failed request and give none, which confirm treats like a rejection.
std::optional<RecordGameStateResDef> GameRecorder::getObjectByMsgType(int32_t, const NetBytes* bytes) {
    if (!bytes) return std::nullopt;
    auto r = XConvert::ToObject<RecordGameStateResDef>(*bytes);
    if (!r) {
        LogManager::getInst()->LogError("GameRecorder: unreadable reply: " + r.error());
        return std::nullopt;
    }
    return *r;
}

void GameRecorder::setHttpSender(IHttpSender* sender) {
    // The handlers capture this recorder, so the old sender has to drop them before another takes
    // over. Passing null just detaches, which the adapter does before it replaces a recorder.
    if (m_pHttpSender) {
        m_pHttpSender->dropHandler(LOBBY_MAC_GAME_STATE, m_macHandler);
        m_pHttpSender->dropHandler(LOBBY_USER_GAME_STATE, m_uidHandler);
    }
    m_pHttpSender = sender;
    if (!sender) return;
    m_macHandler = makeHttpHandler([this](const std::optional<RecordGameStateResDef>& r) { handleRecordByMac(r); });
    m_uidHandler = makeHttpHandler([this](const std::optional<RecordGameStateResDef>& r) { handleRecordByUserId(r); });
    sender->addHandler(LOBBY_MAC_GAME_STATE, m_macHandler);
    sender->addHandler(LOBBY_USER_GAME_STATE, m_uidHandler);
}

void GameRecorder::_sendToSever(int32_t iMsgType, const StateArray& states) {
    if (!m_pHttpSender) {
        LogManager::getInst()->Log("_sendToServer failed: call setHttpSender first!");
        return;
    }
    if (iMsgType == LOBBY_USER_GAME_STATE) {
        MobOrPCUserGameStateDef req;
        req.iGameID = m_iGameId;
        req.iUserID = m_iUserId;
        req.iAgentID = m_iAgentId;
        req.iVerNum = m_iVersion;
        req.iState.assign(states);
        req.szUserName.assignWhole(m_szUserName);
        req.iPlatformType = platformType();
        m_pHttpSender->send(iMsgType, req);
        return;
    }
    // The device record carries the MAC and has no user id, user name or platform type.
    MobMacGameStateDef req;
    req.iGameID = m_iGameId;
    req.iAgentID = m_iAgentId;
    req.iVerNum = m_iVersion;
    req.iState.assign(states);
    req.cMac.assignWhole(m_szMac);
    m_pHttpSender->send(iMsgType, req);
}

void GameRecorder::setGameId(int32_t id) {
    // The game id is part of both kinds of key, so a change invalidates both caches. Setting the
    // same id again keeps them, with any rises still awaiting a reply.
    if (id != m_iGameId) {
        m_iTmpUidState.reset();
        m_iTmpMacState.reset();
    }
    m_iGameId = id;
    LogManager::getInst()->Log("GameStatusRecorder: game_id = " + std::to_string(id));
}

void GameRecorder::setUserId(int32_t id) {
    m_iTmpUidState.reset();
    m_iTmpMacState.reset();
    m_iUserId = id;
}

void GameRecorder::setVersion(float version) {
    // The small addend makes up for float rounding before the cut: 3.01f times 100 is about
    // 300.999999, which would truncate to 300, but with 0.0001 added it gives 301.
    double v = std::trunc(double(version) * 100.0 + 0.0001);
    // Converting a double outside the int range is undefined behaviour, so NaN, infinities and
    // values too large become 0.
    m_iVersion = std::isfinite(v) && std::fabs(v) < 2147483647.0 ? int32_t(v) : 0;
}

}  // namespace Utilities
