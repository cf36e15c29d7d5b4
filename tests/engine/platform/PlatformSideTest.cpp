#include "engine/platform/PlatformSide.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

using namespace engine;

namespace {
const std::string kApi = "com.example.base.DeviceApi";
}

TEST(PlatformSide, StaticCallsAndFieldsWithTypedResults) {
    ScriptedPlatformSide side;
    side.setStaticResult(kApi, "getBattery", int32_t{87});
    // Does not fit in 32 bits, so a long result passed through an int anywhere would show.
    side.setStaticResult(kApi, "getFreeBytes", int64_t{5'000'000'000});
    side.setStaticResult(kApi, "isRooted", true);
    side.setStaticResult(kApi, "getScale", 2.5);
    side.onStatic(kApi, "echo", [](const std::vector<DeviceValue>& args) {
        // std::get needs the exact type held by the argument, which is why callers wrap literals
        // in std::string: a bare char pointer is another type.
        return DeviceValue(std::get<std::string>(args.at(0)) + "!");
    });
    side.setStaticField("android.os.Build$VERSION", "SDK_INT", int32_t{33});

    EXPECT_EQ(callStaticInt(side, kApi, "getBattery"), 87);
    EXPECT_EQ(callStaticLong(side, kApi, "getFreeBytes"), 5'000'000'000);
    EXPECT_TRUE(callStaticBool(side, kApi, "isRooted"));
    EXPECT_DOUBLE_EQ(callStaticDouble(side, kApi, "getScale"), 2.5);
    EXPECT_EQ(callStaticText(side, kApi, "echo", {std::string("hi")}), "hi!");
    EXPECT_EQ(std::get<int32_t>(side.getStatic("android.os.Build$VERSION", "SDK_INT", ResultKind::Int)), 33);
    // Unscripted members of a known class give the kind's default, which tests can change.
    EXPECT_EQ(callStaticText(side, kApi, "getChannel"), "");
    side.setDefault(ResultKind::Text, std::string("none"));
    EXPECT_EQ(callStaticText(side, kApi, "getChannel"), "none");
    // The scripted result is an int, which a void call must accept without complaint about the
    // kind.
    callStaticVoid(side, kApi, "getBattery");  // a void call ignores the result

    // The record is filtered by class and method, so the many other calls above do not count.
    auto recorded = side.callsTo(kApi, "echo");
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].kind, DeviceCall::Kind::Static);
    EXPECT_EQ(std::get<std::string>(recorded[0].args.at(0)), "hi");
}

TEST(PlatformSide, InstanceCallsOnReturnedHandlesWithArrayArguments) {
    ScriptedPlatformSide side;
    const DeviceObject activity = side.newObject("android.app.Activity");
    const DeviceObject vibrator = side.newObject("android.os.Vibrator");
    side.setStaticField("com.example.app.Player", "currentActivity", activity);
    // Instance results are scripted by class name, not by handle, so the class given to newObject
    // is what links the activity to this answer.
    side.setInstanceResult("android.app.Activity", "getSystemService", vibrator);
    std::vector<int64_t> pattern;
    side.onInstance("android.os.Vibrator", "vibrate", [&](const std::vector<DeviceValue>& args) {
        pattern = std::get<std::vector<int64_t>>(args.at(0));
        return DeviceValue{};
    });

    // Follows the chain device code uses: a static field gives the activity, the activity gives
    // the service, and the service takes the call.
    auto act = std::get<DeviceObject>(side.getStatic("com.example.app.Player", "currentActivity", ResultKind::Object));
    EXPECT_EQ(act, activity);
    auto service = std::get<DeviceObject>(side.call(act, "getSystemService", ResultKind::Object, {std::string("vibrator")}));
    ASSERT_TRUE(service);
    // The array travels as one argument of type vector of int64_t, followed by a separate int.
    side.call(service, "vibrate", ResultKind::Void, {std::vector<int64_t>{0, 100, 50, 100}, int32_t{-1}});
    EXPECT_EQ(pattern, (std::vector<int64_t>{0, 100, 50, 100}));
    EXPECT_NE(activity.handle, vibrator.handle);
    auto calls = side.callsTo("android.os.Vibrator", "vibrate");
    ASSERT_EQ(calls.size(), 1u);
    // The record keeps the handle, so a call can be traced to one object even where several share
    // a class.
    EXPECT_EQ(calls[0].handle, vibrator.handle);
    // A default-made DeviceObject refers to nothing, and calling on it is an error rather than a
    // default result.
    EXPECT_THROW(side.call(DeviceObject{}, "x", ResultKind::Void, {}), PlatformError);
}

TEST(PlatformSide, ScriptedFailuresReachTheCallerAsPlatformError) {
    ScriptedPlatformSide side;
    side.setStaticResult(kApi, "getBattery", int32_t{1});
    side.failWith(kApi, "pay", "java.lang.IllegalStateException: not ready");
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // Each message is searched for as a part of the error text. The last case asks for text where
    // an int is scripted, so a result of the wrong kind is reported and not converted.
    const Case cases[] = {
        {"missing class", [&] { callStaticInt(side, "com.missing.Api", "x"); }, "class not found: com.missing.Api"},
        {"find missing class", [&] { side.findClass("com.missing.Api"); }, "class not found"},
        {"thrown device error", [&] { callStaticVoid(side, kApi, "pay"); }, "java.lang.IllegalStateException: not ready"},
        {"wrong result kind", [&] { callStaticText(side, kApi, "getBattery"); }, "expected a text result"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only if the call returned normally. An exception of another type would pass
            // the handler below and fail the test as well.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const PlatformError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // With strict set, an unscripted method of a known class throws; without it, the same call
    // would give the default of its kind.
    side.strict = true;
    EXPECT_THROW(callStaticInt(side, kApi, "unknownMethod"), PlatformError);
    side.clearFailure(kApi, "pay");
    // "pay" never had a result scripted, only the failure just cleared, so the call below relies
    // on the lenient defaults.
    side.strict = false;
    EXPECT_NO_THROW(callStaticVoid(side, kApi, "pay"));
    EXPECT_EQ(side.findClass(kApi).className, kApi);
}

TEST(PlatformSide, PermissionFlowGrantedDeniedAndDeniedForGood) {
    Platform& p = Platform::reset();
    ScriptedPlatformSide& side = *p.scripted();
    std::vector<std::pair<std::string, PermissionAnswer>> answers;
    side.setPermissionListener([&](const std::string& name, PermissionAnswer a) { answers.emplace_back(name, a); });
    const std::string notify = "android.permission.POST_NOTIFICATIONS";
    const std::string camera = "android.permission.CAMERA";

    EXPECT_FALSE(side.hasPermission(notify));
    side.setPermissionAnswer(notify, PermissionAnswer::Granted);
    side.setPermissionAnswer(camera, PermissionAnswer::DeniedForGood);
    side.requestPermission(notify);
    side.requestPermission(camera);
    EXPECT_TRUE(answers.empty());  // answers come at the next frame start
    p.beginFrame();
    // Answers arrive in the order of the requests, each with its permission name.
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, PermissionAnswer>>{
                           {notify, PermissionAnswer::Granted}, {camera, PermissionAnswer::DeniedForGood}}));
    EXPECT_TRUE(side.hasPermission(notify));
    EXPECT_FALSE(side.hasPermission(camera));
    // Once denied for good, a later request is answered so again whatever is scripted.
    side.setPermissionAnswer(camera, PermissionAnswer::Granted);
    side.requestPermission(camera);
    side.requestPermission("android.permission.RECORD_AUDIO");  // unscripted: denied
    p.beginFrame();
    // The list was not cleared, so entries 2 and 3 belong to the second round of requests.
    EXPECT_EQ(answers[2].second, PermissionAnswer::DeniedForGood);
    EXPECT_EQ(answers[3].second, PermissionAnswer::Denied);
}

TEST(PlatformSide, AnswersArriveAsObjectMessagesAtTheNextFrameStart) {
    Platform& p = Platform::reset();
    ScriptedPlatformSide& side = *p.scripted();
    side.onStatic(kApi, "startPay", [&](const std::vector<DeviceValue>& args) {
        side.sendObjectMessage("PayReceiver", "OnPayResult", "ok:" + std::get<std::string>(args.at(0)));
        return DeviceValue{};
    });
    callStaticVoid(p.side(), kApi, "startPay", {std::string("order-1")});
    // The message has been sent but not yet released, so taking now must find nothing and must not
    // lose it.
    EXPECT_TRUE(p.takeObjectMessages().empty());
    p.beginFrame();
    auto kept = p.takeObjectMessages();  // no sink: kept for the taker
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].objectName, "PayReceiver");
    EXPECT_EQ(kept[0].method, "OnPayResult");
    EXPECT_EQ(kept[0].text, "ok:order-1");

    std::vector<std::string> delivered;
    // From here on the messages go straight to the sink at the frame start, instead of being kept
    // for takeObjectMessages.
    p.setObjectMessageSink([&](const ObjectMessage& m) { delivered.push_back(m.objectName + "." + m.method + "=" + m.text); });
    side.sendObjectMessage("A", "B", "1");
    side.sendObjectMessage("A", "C", "2");
    p.beginFrame();
    EXPECT_EQ(delivered, (std::vector<std::string>{"A.B=1", "A.C=2"}));
}

TEST(PlatformSide, UrlsAndClipboardAreRecorded) {
    ScriptedPlatformSide side;
    side.openUrl("https://example.com/help");
    side.setClipboard("invite-code");
    EXPECT_EQ(side.clipboard(), "invite-code");
    EXPECT_EQ(side.openedUrls(), std::vector<std::string>{"https://example.com/help"});
    // Opening the link and setting the clipboard account for the first two records; reading back
    // adds one more.
    ASSERT_EQ(side.calls().size(), 3u);
    EXPECT_EQ(side.calls()[0].kind, DeviceCall::Kind::OpenUrl);
    EXPECT_EQ(side.calls()[1].kind, DeviceCall::Kind::SetClipboard);
    side.clearCalls();
    EXPECT_TRUE(side.calls().empty());
}
