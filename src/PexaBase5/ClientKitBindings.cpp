/*
 * Exposes a group of native classes to scripts through the engine's registry. Each bind function
 * handles one area, and registerClientKitBindings runs the four of them under a single run-once
 * key. Plain members are bound by pointer; a lambda stands in where an overload must be picked or
 * a type converted. The conversions share a pattern: optionals become shared pointers or Values,
 * script callbacks are captured by value in native ones, and image bytes become strings.
 */
#include "PexaBase5/Bindings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PexaBase5/AppsFlyerTrackerCallbacks.h"
#include "PexaBase5/BagImageCache.h"
#include "PexaBase5/DateTimeTool.h"
#include "PexaBase5/DebugConsole.h"
#include "PexaBase5/FirebaseHelper.h"
#include "PexaBase5/Gradient.h"
#include "PexaBase5/LineHelper.h"
#include "PexaBase5/RawImageCache.h"
#include "engine/assets/Asset.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Graphic.h"

namespace reg = engine::reg;
using engine::DateTime;

namespace {

// Passes an absent text as a default-constructed Value rather than as an empty string.
engine::Value optionalText(const std::optional<std::string>& s) { return s ? engine::Value(*s) : engine::Value(); }

void bindDates() {
    // DateTime has a run-once key of its own, apart from the one around the whole group, so its
    // registration does not depend on this group's key alone.
    reg::runOnce("text.DateTime", [] {
        // The methods take the date by const reference and return their result, so AddSeconds and
        // AddDays leave the original unchanged and a script has to use the returned value. The
        // properties have getters only.
        reg::Class<DateTime>("DateTime")
            .ctor<int, int, int, int, int, int>()
            .ctor<int, int, int>()
            .prop("Ticks", [](const DateTime& d) { return d.ticks(); })
            .prop("Year", [](const DateTime& d) { return d.year(); })
            .prop("Month", [](const DateTime& d) { return d.month(); })
            .prop("Day", [](const DateTime& d) { return d.day(); })
            .prop("Hour", [](const DateTime& d) { return d.hour(); })
            .prop("Minute", [](const DateTime& d) { return d.minute(); })
            .prop("Second", [](const DateTime& d) { return d.second(); })
            .prop("DayOfWeek", [](const DateTime& d) { return d.dayOfWeek(); })
            .method("AddSeconds", [](const DateTime& d, double s) { return d.addSeconds(s); })
            .method("AddDays", [](const DateTime& d, double n) { return d.addDays(n); })
            .method("ToString", [](const DateTime& d, const std::string& f) { return d.toString(f); })
            .method("ToString", [](const DateTime& d) { return d.toString(); })
            .op("__eq", [](const DateTime& a, const DateTime& b) { return a == b; })
            .op("__lt", [](const DateTime& a, const DateTime& b) { return a < b; })
            .op("__le", [](const DateTime& a, const DateTime& b) { return a <= b; })
            .staticMethod("FromTicks", [](int64_t t) { return DateTime::fromTicks(t); })
            .tostring([](const DateTime& d) { return d.toString(); });
    });

    using T = DateTimeTool;
    // Members bound as &T::name need a single overload in DateTimeTool: giving one of them a
    // second overload makes the bare pointer ambiguous and stops the build. isSameDay has several
    // forms, so each goes through a lambda with exact parameter types. Two stamps are registered
    // only together with the third integer, while two DateTimes work with or without it.
    reg::Class<DateTimeTool>("DateTimeTool")
        .staticMethod("getTimeStampSince1970", &T::getTimeStampSince1970)
        .staticMethod("getDateTimeFromStamp", &T::getDateTimeFromStamp)
        .staticMethod("getDateTimeFromStampZone", &T::getDateTimeFromStampZone)
        // Overloads by argument types, as the scripts call them.
        .staticMethod("isSameDay", [](const DateTime& a, const DateTime& b, int32_t z) { return T::isSameDay(a, b, z); })
        .staticMethod("isSameDay", [](int64_t a, int64_t b, int32_t z) { return T::isSameDay(a, b, z); })
        .staticMethod("isSameDay", [](const DateTime& a, const DateTime& b) { return T::isSameDay(a, b); })
        .staticMethod("daysBetween", &T::daysBetween)
        .staticMethod("getDifSeconds", &T::getDifSeconds)
        .staticMethod("isSameMonth", &T::isSameMonth)
        .staticMethod("ticksToSeconds", &T::ticksToSeconds)
        .staticMethod("getTotalSeconds", &T::getTotalSeconds)
        .staticMethod("timeDiffToSeconds", &T::timeDiffToSeconds)
        .staticMethod("countDownByDate", &T::countDownByDate)
        .staticMethod("countDown", &T::countDown)
        .staticMethod("percentFormat", &T::percentFormat)
        .staticMethod("getMaxDay", &T::getMaxDay)
        .staticMethod("formatDateTime", &T::formatDateTime)
        .staticMethod("formatTimeStamp", &T::formatTimeStamp)
        .staticMethod("convertToDateTime", &T::convertToDateTime);

    // Open goes through a lambda that takes no arguments and returns what the native call returns.
    // The fields are bound by member pointer, so script access to them runs no accessor of
    // DebugConsole.
    reg::Class<DebugConsole>("DebugConsole")
        .base<engine::Component>()
        .staticMethod("InitDebug", &DebugConsole::InitDebug)
        .staticMethod("Open", [] { return DebugConsole::Open(); })
        .method("Clear", &DebugConsole::Clear)
        .method("ToggleCollapse", &DebugConsole::ToggleCollapse)
        .method("FontSmaller", &DebugConsole::FontSmaller)
        .method("FontLarger", &DebugConsole::FontLarger)
        .field("visible", &DebugConsole::visible)
        .field("collapse", &DebugConsole::collapse)
        .field("shakeToOpen", &DebugConsole::shakeToOpen)
        .field("restrictLogCount", &DebugConsole::restrictLogCount)
        .field("maxLogs", &DebugConsole::maxLogs)
        .field("fontSize", &DebugConsole::fontSize);
}

// Scripts reach FirebaseHelper through the static property Instance, but AppsFlyerTrackerCallbacks
// through a call to getInst. Both are lambdas that ask for the object when used, so the
// registration code itself does not fetch either component.
void bindPush() {
    // The status constants are wrapped in Values while this runs. Init is registered twice, so a
    // script can call it with a callback or with no argument at all.
    reg::Class<FirebaseHelper>("FirebaseHelper")
        .base<engine::Component>()
        .staticProp("Instance", [] { return FirebaseHelper::Instance(); })
        .constant("STATUS_UN_INIT", engine::Value(FirebaseHelper::STATUS_UN_INIT))
        .constant("STATUS_INITTING", engine::Value(FirebaseHelper::STATUS_INITTING))
        .constant("STATUS_INIT_OK", engine::Value(FirebaseHelper::STATUS_INIT_OK))
        .constant("STATUS_INIT_FAILED", engine::Value(FirebaseHelper::STATUS_INIT_FAILED))
        .method("Init", [](FirebaseHelper& f, engine::lua::Callback<void(bool)> cb) {
            // An unset callback takes the Init without arguments instead of being wrapped, because
            // the wrapper would look like a set function to the helper and then call an unset
            // callback. The wrapper holds its own copy of cb, which keeps it usable after this
            // lambda has returned.
            if (cb)
                f.Init([cb](bool ok) { cb(ok); });
            else
                f.Init();
        })
        .method("Init", [](FirebaseHelper& f) { f.Init(); })
        .method("ClearSubscribeList", &FirebaseHelper::ClearSubscribeList)
        .method("AddSubscribeList", &FirebaseHelper::AddSubscribeList)
        .method("AddMultiSubscribeList", &FirebaseHelper::AddMultiSubscribeList)
        .method("DelSubscribeList", &FirebaseHelper::DelSubscribeList)
        .method("DelMultiSubscribeList", &FirebaseHelper::DelMultiSubscribeList)
        .method("UtSubscribe", &FirebaseHelper::UtSubscribe)
        .method("GetPushData", &FirebaseHelper::GetPushData)
        .method("DelPushData", &FirebaseHelper::DelPushData)
        .method("DelAllPushData", &FirebaseHelper::DelAllPushData)
        .method("GetPushToken", &FirebaseHelper::GetPushToken)
        .staticMethod("LogAdImpression", &FirebaseHelper::LogAdImpression)
        .staticMethod("SetCrashlyticsUserIdentifier", &FirebaseHelper::SetCrashlyticsUserIdentifier)
        .staticMethod("LogFirebaseEvent", &FirebaseHelper::LogFirebaseEvent)
        .staticMethod("TestFirebaseCrashlytics", &FirebaseHelper::TestFirebaseCrashlytics);

    // IsTargetAgent is static in C++ but bound as an instance method: scripts call it on the
    // object from getInst, and the lambda ignores that object. The other static functions here are
    // bound on the class itself.
    reg::Class<AppsFlyerTrackerCallbacks>("AppsFlyerTrackerCallbacks")
        .base<engine::Component>()
        .staticMethod("getInst", [] { return AppsFlyerTrackerCallbacks::getInst(); })
        .staticMethod("ReportSdkStartIfReady", &AppsFlyerTrackerCallbacks::ReportSdkStartIfReady)
        .staticMethod("GetAfIdSafe", &AppsFlyerTrackerCallbacks::GetAfIdSafe)
        .staticMethod("LogAfDiag", &AppsFlyerTrackerCallbacks::LogAfDiag)
        .staticMethod("getJsonStr", &AppsFlyerTrackerCallbacks::getJsonStr)
        .method("BindDeepLinkCallback", &AppsFlyerTrackerCallbacks::BindDeepLinkCallback)
        .method("MarkSdkStart", &AppsFlyerTrackerCallbacks::MarkSdkStart)
        .method("IsTargetAgent", [](AppsFlyerTrackerCallbacks&, int32_t id) { return AppsFlyerTrackerCallbacks::IsTargetAgent(id); });
}

// The profile and result classes are registered ahead of LineHelper, whose two callbacks hand
// objects of these types to scripts.
void bindLine() {
    reg::Class<LineUserProfile>("LineUserProfile")
        .field("displayName", &LineUserProfile::displayName)
        .field("userId", &LineUserProfile::userId);
    reg::Class<LineLoginResult>("LineLoginResult").field("userProfile", &LineLoginResult::userProfile);

    using LoginCb = engine::lua::Callback<void(std::shared_ptr<LineLoginResult>)>;
    using VerifyCb = engine::lua::Callback<void(engine::Value, int64_t, std::shared_ptr<LineUserProfile>)>;
    reg::Class<LineHelper>("LineHelper")
        .staticMethod("LineLogin",
                      [](std::vector<std::string> scopes, LoginCb cb) {
                          // The native result comes as a reference to an optional, so the script
                          // gets a copy in a shared pointer, which it can keep after the callback
                          // ends. Without a result the script callback still runs, with a null
                          // pointer, and has to test for it.
                          LineHelper::LineLogin(scopes, [cb](const std::optional<LineLoginResult>& r) {
                              cb(r ? std::make_shared<LineLoginResult>(*r) : nullptr);
                          });
                      })
        .staticMethod("LineLogout", &LineHelper::LineLogout)
        .staticMethod("VerifyAccessToken",
                      [](VerifyCb cb) {
                          // The script callback gets three arguments in every case. Token and
                          // profile are tested separately, so one can be absent while the other is
                          // present, and the expiry number is passed on as it came, even without a
                          // token.
                          LineHelper::VerifyAccessToken([cb](const std::optional<std::string>& token, int64_t expires,
                                                             const std::optional<LineUserProfile>& profile) {
                              cb(optionalText(token), expires,
                                 profile ? std::make_shared<LineUserProfile>(*profile) : nullptr);
                          });
                      })
        .staticMethod("GetLineChannelId", &LineHelper::GetLineChannelId)
        .staticMethod("ConsumeIosFreshInstallAndDropLineSession", &LineHelper::ConsumeIosFreshInstallAndDropLineSession)
        .staticMethod("ShouldSkipCachedLineToken", &LineHelper::ShouldSkipCachedLineToken);

    // Builds the getter and setter for one colour member of Gradient. The component stores Color32
    // while scripts work with Color, so a colour is converted on each read and each write. The
    // member pointer is captured by value, since the lambdas live on in the registry after this
    // function has returned.
    auto colorProp = [](engine::Color32 Gradient::*member) {
        return std::pair{[member](const Gradient& g) { return (g.*member).toColor(); },
                         [member](Gradient& g, engine::Color c) { g.*member = engine::Color32::fromColor(c); }};
    };
    auto [topGet, topSet] = colorProp(&Gradient::topColor);
    auto [bottomGet, bottomSet] = colorProp(&Gradient::bottomColor);
    auto [dTopGet, dTopSet] = colorProp(&Gradient::disabletopColor);
    auto [dBottomGet, dBottomSet] = colorProp(&Gradient::disablebottomColor);
    // The four stored colours can be read and written, while CurrentTopColor and
    // CurrentBottomColor have only a getter, as they are results of native calls. Script names
    // differ from the member names here: DisableTopColor stands for disabletopColor.
    reg::Class<Gradient>("Gradient")
        .base<engine::Component>()
        .prop("TopColor", topGet, topSet)
        .prop("BottomColor", bottomGet, bottomSet)
        .prop("DisableTopColor", dTopGet, dTopSet)
        .prop("DisableBottomColor", dBottomGet, dBottomSet)
        .prop("CurrentTopColor", [](Gradient& g) { return g.CurrentTopColor().toColor(); })
        .prop("CurrentBottomColor", [](Gradient& g) { return g.CurrentBottomColor().toColor(); })
        .field("ratio", &Gradient::ratio)
        .field("useRatio", &Gradient::useRatio)
        .method("SetEnableStatus", &Gradient::SetEnableStatus);
}

using ImageCb = engine::lua::Callback<void(std::shared_ptr<engine::Texture>, engine::Value)>;

// Turns a script callback into the native type the image caches take. An unset callback becomes an
// empty function, so native code that tests for one sees that none was given; a lambda around it
// would test as set.
Utilities::ImageCallback imageCallback(ImageCb cb) {
    if (!cb) return {};
    return [cb](std::shared_ptr<engine::Texture> t, engine::Value who) { cb(std::move(t), std::move(who)); };
}

// Copies the bytes one for one with their explicit size, so a zero byte inside image data does not
// end the string early.
std::string bytesText(const engine::Bytes& b) {
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// Both caches are registered with the prefix "Utilities." in their script names, unlike the other
// classes here, and scripts must use that full name.
void bindImageCaches() {
    using Utilities::BagImageCache;
    using Utilities::RawImageCache;
    // localPath and cacheMinutes belong to the instance, but deleteFlag is a static member, so it
    // gets a static property with getter and setter, and a write from a script changes the one
    // value shared by the whole process.
    reg::Class<RawImageCache>("Utilities.RawImageCache")
        .base<engine::Component>()
        .staticMethod("getInst", [] { return RawImageCache::getInst(); })
        .field("localPath", &RawImageCache::localPath)
        .field("cacheMinutes", &RawImageCache::cacheMinutes)
        .staticProp("deleteFlag", [] { return RawImageCache::deleteFlag; }, [](bool v) { RawImageCache::deleteFlag = v; })
        .method("getIconByUserId",
                [](RawImageCache& c, int32_t id, ImageCb cb) { c.getIconByUserId(id, imageCallback(std::move(cb))); })
        .method("saveIconByBytes",
                [](RawImageCache& c, const engine::Bytes& bytes, int32_t id) { c.saveIconByBytes(bytesText(bytes), id); })
        .method("getIconFromFB", [](RawImageCache& c, const std::string& url, ImageCb cb, engine::Value param,
                                    const std::string& openId) {
            // param is moved on as an untouched Value, so a script can pass whatever the Value
            // type can carry.
            c.getIconFromFB(url, imageCallback(std::move(cb)), std::move(param), openId);
        });
    // Icons are keyed by name here, where RawImageCache takes a numeric id. The two paths can be
    // reached both as fields and through SetLocalPath and SetRtPath; only the latter run the
    // class's own code.
    reg::Class<BagImageCache>("Utilities.BagImageCache")
        .base<engine::Component>()
        .staticMethod("getInst", [] { return BagImageCache::getInst(); })
        .field("localPath", &BagImageCache::localPath)
        .field("rtPath", &BagImageCache::rtPath)
        .method("SetLocalPath", &BagImageCache::SetLocalPath)
        .method("SetRtPath", &BagImageCache::SetRtPath)
        .method("getBagIconByName", [](BagImageCache& c, const std::string& name,
                                       ImageCb cb) { c.getBagIconByName(name, imageCallback(std::move(cb))); })
        .method("saveIconByBytes", [](BagImageCache& c, const engine::Bytes& bytes, const std::string& name) {
            c.saveIconByBytes(bytesText(bytes), name);
        });
}

}  // namespace

void registerClientKitBindings() {
    // One key covers all four groups, so later calls do nothing. A class added to one of the bind
    // functions needs no guard of its own.
    reg::runOnce("PexaBase5.clientKits", [] {
        bindDates();
        bindPush();
        bindLine();
        bindImageCaches();
    });
}
