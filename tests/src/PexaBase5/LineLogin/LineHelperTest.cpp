/*
 * Drives LineHelper through a fake LINE kit that stores callbacks instead of answering, so a test
 * picks when, how often and with what a request is answered. Requests pass from the helper to the
 * kit, and answers return through the helper's once-only guard to the script callback; log lines
 * show which path was taken. A second fixture needs no kit: it checks the colours a Gradient
 * reports and writes into meshes.
 */
#include "PexaBase5/LineHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PexaBase5/Gradient.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UiMeshBuilder.h"

namespace {

// Keeps every answer callback so that a test can answer late, twice, or never.
class FakeLineKit : public ILineKit {
public:
    // What currentAccessToken hands out; nullopt means no token is left from an earlier login.
    std::optional<LineAccessToken> token;
    // One entry per request, in call order, so the index tells which login a test answers. The
    // next three lists work alike.
    std::vector<std::function<void(const LineResult<LineLoginResult>&)>> logins;
    std::vector<std::function<void(const std::optional<LineError>&)>> logouts;
    std::vector<std::function<void(const LineResult<LineAccessTokenVerifyResult>&)>> verifies;
    std::vector<std::function<void(const LineResult<LineUserProfile>&)>> profiles;
    std::vector<std::string> lastScopes;
    bool throwOnLogin = false;

    std::string channelId() override { return "ch-1"; }
    std::optional<LineAccessToken> currentAccessToken() override { return token; }
    void login(const std::vector<std::string>& scopes,
               std::function<void(const LineResult<LineLoginResult>&)> done) override {
        // Throws before the callback is stored, so the helper has to produce the answer itself.
        if (throwOnLogin) throw std::runtime_error("kit crashed");
        lastScopes = scopes;
        logins.push_back(std::move(done));
    }
    void logout(std::function<void(const std::optional<LineError>&)> done) override { logouts.push_back(std::move(done)); }
    void verifyAccessToken(std::function<void(const LineResult<LineAccessTokenVerifyResult>&)> done) override {
        verifies.push_back(std::move(done));
    }
    void getProfile(std::function<void(const LineResult<LineUserProfile>&)> done) override {
        profiles.push_back(std::move(done));
    }
};

class LineHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::reset();
        setLineKit(kit);
        // The flag is static and would otherwise carry over from a test that set it.
        LineHelper::s_skipCachedLineToken = false;
    }
    void TearDown() override { setLineKit(nullptr); }
    std::shared_ptr<FakeLineKit> kit = std::make_shared<FakeLineKit>();
    // Collects lines for the whole test, so steps within one test need distinct texts to be told
    // apart.
    engine::log::LogCapture capture;
};

TEST_F(LineHelperTest, AKitAnsweringALoginTwiceCallsTheScriptOnce) {
    std::vector<std::string> calls;
    LineHelper::LineLogin(std::vector<std::string>{"profile", "openid"}, [&](const std::optional<LineLoginResult>& r) {
        calls.push_back(r ? r->userProfile.displayName : "<none>");
    });
    EXPECT_EQ(kit->lastScopes, (std::vector<std::string>{"profile", "openid"}));
    EXPECT_TRUE(capture.contains("[LineHelper] LineLogin start: ChannelId=ch-1, Package="));
    EXPECT_TRUE(capture.contains(", Scopes=profile,openid, skipCachedToken=False"));
    ASSERT_EQ(kit->logins.size(), 1u);
    kit->logins[0](LineLoginResult{{"Amy", "U1"}});
    // The first answer has settled the login. This one is dropped with a log line, and hasResult
    // is False there because an error carries no login result.
    kit->logins[0](LineError{401, "late"});
    EXPECT_EQ(calls, std::vector<std::string>{"Amy"});
    EXPECT_TRUE(capture.contains("[LineHelper] LineLogin OK. DisplayName=Amy, UserId=U1"));
    EXPECT_TRUE(capture.contains("[LineHelper] skip duplicate LineLogin callback, hasResult=False"));
}

TEST_F(LineHelperTest, EveryFailurePathCallsTheScriptOnceWithNothing) {
    // arrange runs before the login and answer after it; line is the log text that marks the path.
    // A case with an empty answer expects the helper to have called back by itself.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> answer;
        const char* line;
    } cases[] = {
        {"no kit instance", [&] { setLineKit(nullptr); }, [] {}, "the LINE kit has no instance"},
        {"kit error", [] {}, [&] { kit->logins.back()(LineError{3, "cancel"}); },
         "[LineHelper] LineLogin failed, callback Lua null. Code=3, Message=cancel"},
        {"kit throws at start", [&] { kit->throwOnLogin = true; }, [] {}, "[LineHelper] LineLogin throw: kit crashed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case lambdas look kit up through the fixture when they run, so they act on this
        // fresh kit. arrange must follow, or the new kit would undo it.
        setLineKit(kit = std::make_shared<FakeLineKit>());
        c.arrange();
        int calls = 0;
        // Starts true so that the false checked below must come from the callback.
        bool gotResult = true;
        LineHelper::LineLogin(std::nullopt, [&](const std::optional<LineLoginResult>& r) {
            ++calls;
            gotResult = r.has_value();
        });
        c.answer();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(gotResult);
        EXPECT_TRUE(capture.contains(c.line));
    }
    EXPECT_TRUE(capture.contains("Scopes=<null>"));
    // A script callback that throws is logged, and the guard still holds.
    setLineKit(kit = std::make_shared<FakeLineKit>());
    LineHelper::LineLogin(std::nullopt, [](const std::optional<LineLoginResult>&) { throw std::runtime_error("lua!"); });
    kit->logins.back()(LineLoginResult{});
    EXPECT_TRUE(capture.contains("[LineHelper] LineLogin Lua callback exception: lua!"));
    LineHelper::LineLogin(std::nullopt, nullptr);
    kit->logins.back()(LineLoginResult{});
    EXPECT_TRUE(capture.contains("[LineHelper] LineLogin action is null"));
}

TEST_F(LineHelperTest, SkipFlagLogsOutALeftoverTokenFirstAndASuccessfulLoginClearsIt) {
    LineHelper::s_skipCachedLineToken = true;
    kit->token = LineAccessToken{"tok-SECRET", 3600};
    bool ok = false;
    LineHelper::LineLogin(std::vector<std::string>{"profile"}, [&](const auto& r) { ok = r.has_value(); });
    ASSERT_EQ(kit->logouts.size(), 1u);
    // Even a failed logout lets the login go on: the login answered below is there after this
    // error.
    kit->logouts[0](LineError{5, "offline"});
    EXPECT_TRUE(capture.contains("[LineHelper] leftover LINE logout failed: Code=5, Message=offline"));
    kit->logins.at(0)(LineLoginResult{{"Bo", "U2"}});
    EXPECT_TRUE(ok);
    EXPECT_FALSE(LineHelper::ShouldSkipCachedLineToken());
    EXPECT_FALSE(capture.contains("tok-SECRET"));
}

TEST_F(LineHelperTest, VerifyGivesTokenAndProfileOrNothingZeroNothing) {
    struct Answer {
        std::optional<std::string> token;
        // No answer in this test reports -1, so a 0 or 900 shows that the callback wrote the
        // field.
        int64_t expires = -1;
        std::optional<LineUserProfile> profile;
        int calls = 0;
    };
    // The callback keeps a reference to the Answer, which must outlive the kit answers that
    // follow.
    auto verify = [](Answer& a) {
        LineHelper::VerifyAccessToken([&a](const auto& t, int64_t e, const auto& p) {
            ++a.calls;
            a.token = t;
            a.expires = e;
            a.profile = p;
        });
    };
    kit->token = LineAccessToken{"tok-SECRET", 900};
    Answer good;
    verify(good);
    // A verified token leads to a profile request; the script is called once the profile has been
    // answered.
    kit->verifies.at(0)(LineAccessTokenVerifyResult{"ch-1", "profile", 900});
    kit->profiles.at(0)(LineUserProfile{"Cy", "U3"});
    kit->profiles.at(0)(LineUserProfile{"Cy", "U3"});  // twice: one call
    EXPECT_EQ(good.calls, 1);
    EXPECT_EQ(good.token, "tok-SECRET");
    EXPECT_EQ(good.expires, 900);
    EXPECT_EQ(good.profile->displayName, "Cy");
    EXPECT_TRUE(capture.contains("[LineHelper] skip duplicate VerifyAccessToken callback"));

    Answer invalid;
    verify(invalid);
    // A refused token ends the flow here: no profile is requested, and the script gets no token,
    // zero and no profile.
    kit->verifies.at(1)(LineError{401, "expired"});
    EXPECT_EQ(invalid.calls, 1);
    EXPECT_FALSE(invalid.token);
    EXPECT_EQ(invalid.expires, 0);
    EXPECT_FALSE(invalid.profile);
    EXPECT_TRUE(capture.contains("[LineHelper] Cached LINE token is invalid."));

    Answer noProfile;
    verify(noProfile);
    kit->verifies.at(2)(LineAccessTokenVerifyResult{});
    // Index 1, not 2: the refused token before this asked for no profile. A failed profile still
    // gives one call.
    kit->profiles.at(1)(LineError{500, "down"});
    EXPECT_EQ(noProfile.calls, 1);
    EXPECT_FALSE(noProfile.profile);
    EXPECT_TRUE(capture.contains("[LineHelper] GetProfile failed: Code=500, Message=down"));

    LineHelper::s_skipCachedLineToken = true;
    Answer skipped;
    verify(skipped);
    // With the flag on, the script is answered within the call, and the count of verify requests
    // stays at 3.
    EXPECT_EQ(skipped.calls, 1);
    EXPECT_EQ(kit->verifies.size(), 3u);
    EXPECT_FALSE(capture.contains("tok-SECRET"));
    EXPECT_EQ(LineHelper::FormatLineError(std::nullopt), "Code=<null>, Message=<null>");
}

class GradientTest : public ::testing::Test {
protected:
    engine::EngineHost host;
};

TEST_F(GradientTest, DisabledDefaultWithRatioIsMidGreyOverBlack) {
    auto* obj = engine::SceneObject::create("label");
    auto* g = obj->add<Gradient>();
    EXPECT_EQ(g->CurrentTopColor().r, 255);
    g->SetEnableStatus(false);
    const engine::Color32 top = g->CurrentTopColor(), bottom = g->CurrentBottomColor();
    // Half of 255 is 127.5, cut to 127, and half of the black bottom stays 0. Alpha is not halved.
    EXPECT_EQ(top.r, 127);
    EXPECT_EQ(top.g, 127);
    EXPECT_EQ(top.a, 255);
    EXPECT_EQ(bottom.r, 0);
    EXPECT_EQ(bottom.a, 255);
    // Disabling changes the colours; the object itself stays active.
    EXPECT_TRUE(obj->activeSelf());
    g->useRatio = false;
    g->SetEnableStatus(false);
    EXPECT_EQ(g->CurrentTopColor().a, 128);  // the stored disabled pair
    g->SetEnableStatus(true);
    EXPECT_EQ(g->CurrentBottomColor().a, 255);
    EXPECT_EQ(g->CurrentBottomColor().r, 0);
}

TEST_F(GradientTest, VertexColoursFollowHeightOnBothMeshForms) {
    auto* obj = engine::SceneObject::create("label");
    auto* g = obj->add<Gradient>();
    g->topColor = {200, 100, 0, 255};
    g->bottomColor = {0, 50, 100, 55};
    engine::UiMeshBuilder builder;
    // Heights 0, 5 and 10 put the middle vertex halfway, so its colour is the mean: red (0+200)/2
    // = 100, green (50+100)/2 = 75, blue (100+0)/2 = 50, alpha (55+255)/2 = 155. The vertices' own
    // colour {1, 2, 3, 4} is replaced.
    for (float y : {0.0f, 5.0f, 10.0f}) builder.addVert({0, y, 0}, {1, 2, 3, 4}, {0, 0});
    builder.addTriangle(0, 1, 2);
    g->modifyMesh(builder);
    std::vector<engine::UiVertex> out;
    builder.getUiVertexStream(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].color.r, 0);
    EXPECT_EQ(out[0].color.a, 55);
    EXPECT_EQ(out[1].color.r, 100);
    EXPECT_EQ(out[1].color.g, 75);
    EXPECT_EQ(out[1].color.b, 50);
    EXPECT_EQ(out[1].color.a, 155);
    EXPECT_EQ(out[2].color.r, 200);

    engine::Mesh mesh;
    mesh.vertices = {{0, 2, 0}, {0, 2, 0}};  // no height range: the bottom colour
    g->modifyMesh(mesh);
    ASSERT_EQ(mesh.colors.size(), 2u);
    EXPECT_EQ(mesh.colors[1].b, 100);

    g->setEnabled(false);  // an inactive effect leaves the mesh alone
    // Emptied first, so that colours written by a disabled effect would show.
    mesh.colors.clear();
    g->modifyMesh(mesh);
    EXPECT_TRUE(mesh.colors.empty());
}

}  // namespace
