#pragma once
// Test entry screen of the first fishing game (debug builds only): a user id,
// token and test server typed by a developer stand in for the hall's login,
// then the room lobby loads. The token lives in the protected store only; the
// preset server addresses come from a test configuration asset.
#ifndef NDEBUG
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Controls.h"

class By_LobbyTester : public engine::Component {
public:
    static constexpr const char* kUserIdKey = "by_test_user_id";
    static constexpr const char* kTokenKey = "by_test_user_token";
    static constexpr const char* kLastIpKey = "by_test_lastSelectIp";
    // Sections "[servers]" with "ip192" and "ip172".
    static constexpr const char* kPresetAsset = "by/config/by_test_servers";
    static constexpr int32_t kChatPort = 9527;

    static inline int32_t _selectUserId = 0;
    static inline std::string _selectToken;

    engine::Ref<engine::Button> enter;
    engine::Ref<engine::TextInput> userId, token, ip, port;
    engine::Ref<engine::Toggle> ip192, ip172;
    int32_t _lastSelectIp = 0;
    // The two preset addresses read at start-up.
    std::string m_strPreset192, m_strPreset172;

    static const std::string& selectIp();
    static void setSelectIp(const std::string& value);
    static uint16_t selectPort();
    static void setSelectPort(uint16_t value);
    static int32_t selectUserId();
    static void setSelectUserId(int32_t value);
    static const std::string& selectToken();
    static void setSelectToken(const std::string& value);
    int32_t lastSelectIp();
    void setLastSelectIp(int32_t value);

    static bool parsePort(const std::string& text, uint16_t& out);

    void onCreate() override;
    void onStart() override;
    engine::Task Enter();
    void startEnter();
    static void reset();

private:
    engine::Task startUp();
    void readPresets();
    void onToggle(int32_t which, bool on);
    // Text from an input: a decimal integer, else nothing (logged).
    static bool parseUserId(const std::string& text, int32_t& out);
};
#endif
