#pragma once
// A developer screen that enters blackjack (game 21) without the hall's login
// and lobby: a user id, a login token and a game server (typed, or one of two
// presets read from the developer file "bj_test_login.txt" of the data folder)
// fill the hall's state as a login would. Built only with HALL_DEVELOPER_BUILD;
// the servers must check the token anyway. The token is kept only in the
// protected store and never logged.
#ifdef HALL_DEVELOPER_BUILD
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
class TextInput;
class Toggle;
namespace lua {
class LuaHost;
}
}  // namespace engine

class BJ_LoginTester : public engine::Component {
public:
    static constexpr int32_t kGameId = 21;
    static inline const std::string kUserIdKey = "21p_test_user_id";
    static inline const std::string kTokenKey = "21p_test_user_token";
    static inline const std::string kLastSelectIpKey = "21p_test_lastSelectIp";
    // Section "presets", keys "ip192" and "ip172".
    static inline const std::string kPresetFile = "bj_test_login.txt";
    static inline const std::string kScript = "bjack/uiqv/uiqv@script_21";
    static inline const std::string kSceneName = "bj_test_login";

    static inline std::string selectIp;
    static inline uint16_t selectPort = 0;
    static inline int32_t _selectUserId = 0;
    static inline std::string _selectToken;

    engine::Ref<engine::Button> enter;
    engine::Ref<engine::TextInput> userId, token, ip, port;
    engine::Ref<engine::Toggle> ip192, ip172;
    int32_t _lastSelectIp = 0;
    engine::lua::LuaHost* luaSvr = nullptr;

    static int32_t selectUserId();
    static void setSelectUserId(int32_t id);
    static const std::string& selectToken();
    static void setSelectToken(const std::string& t);
    int32_t lastSelectIp();
    void setLastSelectIp(int32_t choice);
    // The two preset addresses (empty when the developer file has none).
    std::string preset192, preset172;

    BJ_LoginTester();
    ~BJ_LoginTester() override;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    // The entry, as Enter starts it.
    void OnEnter();
    // The test scene (the screen and its controls) under kSceneName.
    static void RegisterScene();

private:
    engine::Task startTask_();
    engine::Task prepareLua();
    engine::Task enterTask();
    void wireControls();
    void readPresets();
    std::unique_ptr<engine::lua::LuaHost> m_pHost;
};
#endif
