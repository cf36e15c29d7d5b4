#pragma once
// Game events for marketing (41232), fire-and-forget.
#include <string>

class Lb_GameEventInfo {
public:
    static void sendGameEventInfo(const std::string& eventName, const std::string& ilOrder, double ilAmount);
    // The JSON body, keys in wire order.
    static std::string buildJson(const std::string& eventName, const std::string& ilOrder, double ilAmount);
};
