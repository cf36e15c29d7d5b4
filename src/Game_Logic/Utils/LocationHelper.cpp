/*
 * Polls through a chain of timers: getLocationInfo arms one, its callback runs poll, and poll
 * reads the platform's JSON into the static fields and arms the next. Apart from that chain,
 * getLocationInfo2 asks the platform again with the stored coordinates, and sendUtUserLocationReq
 * reports what is stored at that moment. The fields, the counter and the timer id are static, so
 * they do not depend on the life of the component.
 */
#include "Game_Logic/Utils/LocationHelper.h"

#include <exception>

#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Json.h"
#include "engine/text/Utf.h"

using Utilities::TimerHelper;

LocationHelper* LocationHelper::Instance() {
    if (LocationHelper* self = s_instance.get()) return self;
    engine::SceneObject* obj = engine::SceneObject::create("LocationHelper");
    obj->keepAcrossScenes();
    s_instance = obj->add<LocationHelper>();
    return s_instance.get();
}

void LocationHelper::getLocationInfo(bool first) {
    // A new request replaces a waiting timer, which keeps a single chain running.
    if (m_iTimerId >= 0) {
        TimerHelper::dropCallback(m_iTimerId);
        m_iTimerId = -1;
    }
    // A re-poll needs a state above 0, so a reply with state 0 or less ends the chain; a first
    // poll is armed whatever the state.
    if (!first && state <= 0) return;
    engine::Ref<LocationHelper> self(this);
    m_iTimerId = TimerHelper::addCallback2(
        [self](engine::Value) {
            // Cleared before poll, because poll may arm the next timer and store its id here;
            // clearing afterwards would lose that id.
            m_iTimerId = -1;
            if (LocationHelper* helper = self.get()) helper->poll();
        },
        kPollInterval);
}

void LocationHelper::poll() {
    std::string text;
    try {
        text = PlatformAPI::getLocationInfo();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("LocationHelper: location failed: ") + e.what());
    }
    // After a failed read the text is empty and parsing changes nothing, so the previous state
    // decides whether polling goes on.
    parseJsonInfo(text);
    LogManager::getInst()->Log("============_getLocationInfo============: state " + std::to_string(state));
    // Values 0 to 9 pass and each adds one, so at 10 no further re-poll is asked for.
    if (checkTimes <= kMaxRePolls - 1) {
        ++checkTimes;
        getLocationInfo(false);
    }
}

// Shared by both platform replies. Only keys that are present are taken over, so a reply without
// coordinates keeps the earlier ones.
void LocationHelper::parseJsonInfo(const std::string& text) {
    if (text.empty()) return;
    try {
        const engine::Json j = engine::Json::parse(text);
        if (!j.is_object()) return;
        if (j.contains("state")) state = j.at("state").get<int32_t>();
        if (j.contains("latitude")) latitude = j.at("latitude").get<double>();
        if (j.contains("longitude")) longitude = j.at("longitude").get<double>();
        if (j.contains("country")) country = j.at("country").get<std::string>();
        if (j.contains("city")) city = j.at("city").get<std::string>();
        if (j.contains("address")) address = j.at("address").get<std::string>();
    } catch (const std::exception&) {
        // Fields read before the fault keep their new values.
    }
}

void LocationHelper::getLocationInfo2() {
    std::string reply;
    try {
        reply = PlatformAPI::getLocationInfo2(latitude, longitude);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("LocationHelper: place failed: ") + e.what());
    }
    parseJsonInfo(reply);
    LogManager::getInst()->Log("============getLocationInfo2============: state " + std::to_string(state));
}

std::string LocationHelper::getLocation() {
    // Empty parts keep their separators: with only the city "X" known the text is "|X|".
    std::string text = country + "|" + city + "|" + address;
    // Characters as the scripts count them (UTF-16 units), cut on a whole character.
    if (engine::utf16Length(text) > kMaxLocationChars) text = std::string(engine::leftUtf16(text, kMaxLocationChars));
    return text;
}

void LocationHelper::sendUtUserLocationReq() {
    auto* http = Bs_GlobalHttpLogic::getInst();
    // Removes the handler of an earlier request before adding this one. The handler is dropped
    // again when the reply arrives, by the component or, if that is gone, by the callback itself.
    http->dropHandler(Ut_USER_LOCATION_MSG);
    engine::Ref<LocationHelper> self(this);
    http->addHandler(Ut_USER_LOCATION_MSG, [self](const std::shared_ptr<CHttpRequest>&, const std::optional<std::string>& reply) {
        if (LocationHelper* helper = self.get())
            helper->handleUtUserLocationRes(reply);
        else
            Bs_GlobalHttpLogic::getInst()->dropHandler(Ut_USER_LOCATION_MSG);
    });
    engine::Json j;
    j["uid"] = AppInfo::iUserId;
    j["latitude"] = latitude;
    j["longitude"] = longitude;
    j["location"] = getLocation();
    http->SendMsgJson(Ut_USER_LOCATION_MSG, j.dump());
}

// The reply's content is not used; its arrival just ends the handler's registration.
void LocationHelper::handleUtUserLocationRes(const std::optional<std::string>&) {
    Bs_GlobalHttpLogic::getInst()->dropHandler(Ut_USER_LOCATION_MSG);
}

void LocationHelper::reset() {
    if (m_iTimerId >= 0) TimerHelper::dropCallback(m_iTimerId);
    m_iTimerId = -1;
    s_instance.reset();
    state = 0;
    latitude = longitude = 0;
    country.clear();
    city.clear();
    address.clear();
    checkTimes = 0;
    Ut_USER_LOCATION_MSG = 41225;
}
