#pragma once
// The developers' start form of the game (developer builds only): a user id,
// token and test server stand in for the hall's login, then the game's lobby
// loads. The token is kept in the protected store only.
#ifdef HALL_DEVELOPER_BUILD
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Controls.h"

class RiZoda1_LobbyTester : public engine::Component {
public:
    static constexpr const char* kUserIdKey = "by_test_user_id";
    static constexpr const char* kTokenKey = "by_test_user_token";
    static constexpr const char* kLastIpKey = "by_test_lastSelectIp";
    static constexpr int32_t kGameId = 550;
    static constexpr int32_t kChatPort = 9527;

    // The two preset test servers (the developers' own private network).
    static inline std::string s_strIp192 = "192.168.1.10";
    static inline std::string s_strIp172 = "172.16.1.10";

    static inline int32_t _selectUserId = 0;
    static inline std::string _selectToken;

    engine::Ref<engine::Button> enter;
    engine::Ref<engine::TextInput> userId, token, ip, port;
    engine::Ref<engine::Toggle> ip192, ip172;
    int32_t _lastSelectIp = 0;

    static int32_t selectUserId();
    static void setSelectUserId(int32_t value);
    static const std::string& selectToken();
    static void setSelectToken(const std::string& value);
    static const std::string& selectIp();
    static void setSelectIp(const std::string& value);
    static uint16_t selectPort();
    static void setSelectPort(uint16_t value);
    int32_t lastSelectIp();
    void setLastSelectIp(int32_t value);

    void onCreate() override;
    void onStart() override;
    engine::Task Enter();

    static void ResetStatics();

private:
    engine::Task startUp();
    void usePreset(int32_t which, bool on);
};
#endif
