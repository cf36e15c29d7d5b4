#include <fmt/format.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game_Logic/Utils/LocationHelper.h"
#include "LobbyTourRoad.h"
#include "PexaBase5/PlatformApi/PlatformAPI_Android.h"
#include "Road.h"
#include "RunReport.h"
#include "Trace.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/PlatformSide.h"
#include "operator/HallEndpoints.h"

namespace road {

namespace {

// Where the desktop phone finds itself: a rough fix while it is still
// locating (state 1), then the settled one (state 0), and the place it names
// for the settled position.
struct Fix {
    int state;
    double latitude, longitude;
};
constexpr Fix kRoughFix{1, 25.03, 121.56};
constexpr Fix kSettledFix{0, 25.0339, 121.5645};
constexpr const char* kCountry = "Taiwan";
constexpr const char* kCity = "Taipei";
constexpr const char* kAddress = "7 Xinyi Road";

struct Phone {
    int fixes = 0;    // locations the app asked for
    int namings = 0;  // places it asked to be named
};

std::shared_ptr<Phone>& phone() {
    static auto p = std::make_shared<Phone>();
    return p;
}

double numberArg(const std::vector<engine::DeviceValue>& args, size_t i) {
    if (i >= args.size()) return 0;
    if (const auto* d = std::get_if<double>(&args[i])) return *d;
    return 0;
}

}  // namespace

void installDesktopLocation(engine::ScriptedPlatformSide& side) {
    phone() = std::make_shared<Phone>();
    const std::string& api = UserFobidden::PlatformAPI_Android::g_strPackageName;
    side.onStatic(api, "GetLocationInfo", [p = phone()](const std::vector<engine::DeviceValue>&) {
        const Fix& fix = p->fixes++ == 0 ? kRoughFix : kSettledFix;
        nlohmann::json j{{"state", fix.state}, {"latitude", fix.latitude}, {"longitude", fix.longitude}};
        return engine::DeviceValue(j.dump());
    });
    // The place is named for the settled position only.
    side.onStatic(api, "GetLocationInfo2", [p = phone()](const std::vector<engine::DeviceValue>& args) {
        ++p->namings;
        if (numberArg(args, 0) != kSettledFix.latitude || numberArg(args, 1) != kSettledFix.longitude)
            return engine::DeviceValue(std::string("{}"));
        nlohmann::json j{{"country", kCountry}, {"city", kCity}, {"address", kAddress}};
        return engine::DeviceValue(j.dump());
    });
}

std::optional<StepFailure> shareLocation(engine::EngineHost& host, RunReport& report, const localop::HallEndpoints* hall,
                                         int32_t userId, double stepTimeout, double frameRate, Trace* trace) {
    const char* step = "location";
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{step, "no hall Lua state"};
    const HallGate gate;
    const size_t reportsBefore = hall ? hall->countOf(LocationHelper::Ut_USER_LOCATION_MSG) : 0;
    if (auto failed = showWidget(step, *lua, "shareLocation")) return failed;
    CheckCounts counts;
    const bool shared = framePlayUntil(
        host, [lua] { return lua->global("lobby_main_logic.location.shared").truthy(); }, stepTimeout, frameRate);
    // The phone was asked until it had settled, and no further.
    const Phone& asked = *phone();
    counts.check("places settled", shared && asked.fixes == 2 && LocationHelper::m_iTimerId == -1);
    counts.check("places named", asked.namings == 1 &&
                                     lua->global("lobby_main_logic.location.place").toString() ==
                                         fmt::format("{}|{}|{}", kCountry, kCity, kAddress));
    if (hall) {
        // The hall got the settled position and the place, once, for the player.
        const bool sent = framePlayUntil(
            host, [&] { return hall->countOf(LocationHelper::Ut_USER_LOCATION_MSG) > reportsBefore; }, stepTimeout,
            frameRate);
        bool matches = false;
        if (sent) {
            for (const auto& m : hall->messages().messages()) {
                if (m.type != LocationHelper::Ut_USER_LOCATION_MSG) continue;
                const auto j = nlohmann::json::parse(m.body, nullptr, false);
                matches = j.is_object() && j.value("uid", -1) == userId &&
                          j.value("latitude", 0.0) == kSettledFix.latitude &&
                          j.value("longitude", 0.0) == kSettledFix.longitude &&
                          j.value("location", std::string()) == fmt::format("{}|{}|{}", kCountry, kCity, kAddress);
            }
        }
        counts.check("places shared with the hall",
                     matches && hall->countOf(LocationHelper::Ut_USER_LOCATION_MSG) == reportsBefore + 1);
    }
    counts.count("fixes", asked.fixes);
    return endWidgetStep(step, "location", "location", report, trace, counts, "", {"fixes"});
}

}  // namespace road
