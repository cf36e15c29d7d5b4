#pragma once
// Polls the device's location from the Android side (2 s of game time apart,
// at most ten re-polls in a run), keeps the last position and place names, and
// reports them as hall message 41225 when a script asks. Only the state value
// is logged: coordinates and addresses are personal data.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LocationHelper : public engine::Component {
public:
    static constexpr size_t kMaxLocationChars = 128;
    static constexpr float kPollInterval = 2.0f;  // game seconds
    static constexpr int32_t kMaxRePolls = 10;

    static inline int32_t m_iTimerId = -1;
    static inline engine::Ref<LocationHelper> s_instance;
    static inline int32_t state = 0;
    static inline double latitude = 0;
    static inline double longitude = 0;
    static inline std::string country;
    static inline std::string city;
    static inline std::string address;
    static inline int32_t checkTimes = 0;
    static inline int32_t Ut_USER_LOCATION_MSG = 41225;

    // Made on first use on the persistent object "LocationHelper".
    static LocationHelper* Instance();

    void getLocationInfo(bool first);
    void parseJsonInfo(const std::string& text);
    void getLocationInfo2();
    // country|city|address, cut to its first 128 characters.
    static std::string getLocation();
    void sendUtUserLocationReq();
    void handleUtUserLocationRes(const std::optional<std::string>& reply);
    // Nothing to stop: polling ends by itself.
    void stopLocation() {}

    // Back to the start of a run (tests).
    static void reset();

private:
    void poll();
};
