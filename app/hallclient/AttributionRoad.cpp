#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "LoginRoad.h"
#include "PexaBase5/AppsFlyerKit.h"
#include "PexaBase5/AppsFlyerTrackerCallbacks.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "RunReport.h"
#include "engine/core/EngineHost.h"
#include "operator/HallEndpoints.h"

namespace road {

namespace {

constexpr const char* kInstallId = "desktop-af-0001";
// The campaign this desktop install came from, as the kit tells it.
constexpr const char* kConversion =
    R"({"af_status":"Non-organic","media_source":"hall_demo_ads","campaign":"spring_tables","install_time":"2027-01-01 09:00:00"})";

// The attribution kit of the desktop app: this install's id, and once started
// the conversion data of the install's campaign, delivered to its listener at
// the next frame as the kit does on the phone.
class DesktopAttributionKit : public IAppsFlyerKit {
public:
    std::string getAppsFlyerId() override { return kInstallId; }
    void initSDK(const std::string&, const std::string&, IConversionListener* listener) override { listener_ = listener; }
    void startSDK() override {
        if (!listener_ || started_) return;
        started_ = true;
        engine::EngineHost::postAtFrameStart([listener = listener_] {
            // The listener is the app-wide callbacks object; it may be gone at the end of a run.
            if (AppsFlyerTrackerCallbacks::exists()) listener->onConversionDataSuccess(kConversion);
        });
    }
    void setDeepLinkHandler(std::function<void(const DeepLinkArgs*)>) override {}
    void sendEvent(const std::string&, const std::map<std::string, std::string>&) override {}

private:
    IConversionListener* listener_ = nullptr;
    bool started_ = false;
};

// The install's campaign as the hall must get it: the kit's data with this install's id.
nlohmann::json expectedCampaign() {
    nlohmann::json j = nlohmann::json::parse(kConversion);
    j["af_id"] = kInstallId;
    return j;
}

}  // namespace

void installDesktopAttribution() { setAppsFlyerKit(std::make_shared<DesktopAttributionKit>()); }

std::optional<StepFailure> installAttribution(RunReport& report, const localop::HallEndpoints& hall) {
    const char* step = "install attribution";
    const nlohmann::json campaign = expectedCampaign();
    // One report of the campaign, for this install and channel.
    const auto messages = hall.messages().messages();
    int reports = 0;
    bool reportRight = false;
    std::string askedWith;  // the campaign the version check carried
    for (const auto& m : messages) {
        const auto j = nlohmann::json::parse(m.body, nullptr, false);
        if (!j.is_object()) continue;
        if (m.type == localop::HallEndpoints::kVersionCheckType && askedWith.empty())
            askedWith = j.value("compaignInfo", std::string());
        if (m.type != localop::HallEndpoints::kAdCampaignType) continue;
        ++reports;
        const auto info = nlohmann::json::parse(j.value("compaignInfo", std::string()), nullptr, false);
        reportRight = info == campaign && j.value("af_id", std::string()) == kInstallId &&
                      j.value("agent_id", 0) == AppsFlyerTrackerCallbacks::s_iAndroidAgentId;
    }
    // Kept with the hall's confirmation, and carried by the version check that followed.
    const std::string stored = Utilities::KeySaver::get(AppsFlyerTrackerCallbacks::KEY_APPFLY_ADVERTISE_COMPAIGN_STR).value_or("");
    const bool confirmed = Utilities::KeySaver::getI(AppsFlyerTrackerCallbacks::KEY_APPFLY_ADVERTISE_RES_SUCCESS) == 1;
    // A data folder of an earlier run holds the confirmed report already: nothing goes again.
    const bool earlier = reports == 0 && confirmed;
    if (reports != 1 && !earlier)
        return StepFailure{step, fmt::format("the hall got {} campaign reports, not 1", reports)};
    if (!earlier && !reportRight) return StepFailure{step, "the hall's campaign report is not the install's campaign"};
    if (nlohmann::json::parse(stored, nullptr, false) != campaign)
        return StepFailure{step, "the install's campaign is not kept"};
    if (!confirmed) return StepFailure{step, "the hall's confirmation of the report is not kept"};
    if (askedWith != stored) return StepFailure{step, "the version check did not carry the install's campaign"};
    report.passed(step, fmt::format("campaign \"{}\" {}", campaign.value("campaign", ""),
                                    earlier ? "confirmed in an earlier run" : "reported once and confirmed"));
    return std::nullopt;
}

}  // namespace road
