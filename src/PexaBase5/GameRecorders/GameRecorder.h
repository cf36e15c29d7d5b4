#pragma once
// The furthest point reached in eight progress states of the current game,
// once per device and once per user. Every rise is sent (41104 device, 41105
// user) with the whole array; the stored settings ("_rmac_<game>_<state>",
// "_ruid_<user>_<game>_<state>") change only when the server's reply confirms
// its values, and a failed or rejected reply makes the next use reload them.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PexaBase5/GameRecorders/GameStateRecords.h"
#include "PexaBase5/NetTypes.h"

namespace Utilities {

enum LOBBY_RECORD_STATE : int32_t {
    STATE_FIELD0 = 0,
    STATE_FIELD1,
    STATE_FIELD2,
    STATE_FIELD3,
    STATE_FIELD4,
    STATE_FIELD5,
    STATE_FIELD6,
    STATE_FIELD7,
    STATE_MAX
};

using StateArray = std::array<int32_t, STATE_MAX>;

// A reply handler: the decoded reply, or none when the request failed or the
// reply was unreadable. Held by pointer so that a sender can tell handlers apart.
using FunHttpHandlerFn = std::function<void(const std::optional<RecordGameStateResDef>&)>;
using FunHttpHandler = std::shared_ptr<const FunHttpHandlerFn>;
inline FunHttpHandler makeHttpHandler(FunHttpHandlerFn fn) { return std::make_shared<const FunHttpHandlerFn>(std::move(fn)); }

class IHttpSender {
public:
    virtual ~IHttpSender() = default;
    virtual void send(int32_t iMsgType, const PackInput& record) = 0;
    virtual void addHandler(int32_t iMsgType, FunHttpHandler handler) = 0;
    virtual void dropHandler(int32_t iMsgType, const FunHttpHandler& handler) = 0;
};

class GameRecorder {
public:
    static constexpr int32_t LOBBY_MAC_GAME_STATE = 41104;
    static constexpr int32_t LOBBY_USER_GAME_STATE = 41105;

    virtual ~GameRecorder() = default;

    bool recordByUserId(int32_t state, int32_t value);
    bool recordByMac(int32_t state, int32_t value);
    int32_t getRecordOfUserId(int32_t state);
    int32_t getRecordOfMac(int32_t state);
    void handleRecordByUserId(const std::optional<RecordGameStateResDef>& res);
    void handleRecordByMac(const std::optional<RecordGameStateResDef>& res);

    virtual std::optional<RecordGameStateResDef> getObjectByMsgType(int32_t iMsgType, const NetBytes* bytes);
    virtual void setHttpSender(IHttpSender* sender);

    void setGameId(int32_t id);
    void setUserId(int32_t id);
    void setAgentId(int32_t id) { m_iAgentId = id; }
    void setUserName(std::string name) { m_szUserName = std::move(name); }
    void setMac(std::string mac) { m_szMac = std::move(mac); }
    // 3.01 gives 301.
    void setVersion(float version);

    int32_t m_iGameId = 0;
    int32_t m_iUserId = 0;
    int32_t m_iAgentId = 0;
    int32_t m_iVersion = 0;
    std::string m_szUserName;
    std::string m_szMac;
    IHttpSender* m_pHttpSender = nullptr;
    std::optional<StateArray> m_iTmpUidState;
    std::optional<StateArray> m_iTmpMacState;

    std::string userKey(int32_t state) const;
    std::string macKey(int32_t state) const;
    // 0 on a Windows player or editor, 1 elsewhere.
    static int32_t platformType();

protected:
    // Sends the eight values under the type, which picks the record: 41105 the
    // user's, any other the device's.
    virtual void _sendToSever(int32_t iMsgType, const StateArray& states);

private:
    // The user's or the device's cache, loaded from the stored settings when none.
    StateArray& cacheOf(bool user);
    // Puts a rise into its cache; null (nothing to send) when it is no rise.
    StateArray* rise(bool user, int32_t state, int32_t value);
    void confirm(std::optional<StateArray>& cache, const std::optional<RecordGameStateResDef>& res, bool user);

    // Handlers registered with the current sender, kept to drop them on a change.
    FunHttpHandler m_macHandler, m_uidHandler;
};

}  // namespace Utilities
