/*
 * Tries the lobby's services one after another on the running client: device reminders, the rules
 * page, the head photo panel with its upload, a social login and the web socket. The tours act
 * through the lobby's Lua script or the engine's own hooks, then read the script's globals, the
 * engine's objects and the local servers' records for the result. They share one Tour for the
 * host, the Lua state and the last call error, and one CheckCounts for the tally. servicesTour
 * fixes the order, leaves out tours whose peer or address is absent, and runs nothing more after
 * the first failure; the tally reaches the report either way.
 */
#include "ServicesRoad.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <thread>

#include "Game_Logic/Base/Bs_FbInfo.h"
#include "Game_Logic/Base/Bs_FbSdk.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/WebSocketConnector.h"
#include "Game_Logic/Utils/CameraTest.h"
#include "Game_Logic/Utils/UIClipTool.h"
#include "PexaBase5/AppInfo.h"
#include "engine/assets/Asset.h"
#include "operator/HttpServer.h"
#include "PexaBase5/BundleDd/FileUploader.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "Road.h"
#include "RunReport.h"
#include "SoundRoad.h"
#include "Trace.h"
#include "engine/core/EngineHost.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/DeviceCamera.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSide.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClipper.h"
#include "operator/PictureServer.h"
#include "operator/WebSocketServer.h"

namespace road {

namespace {

// The two texts differ, so that a late echo of the first cannot pass for the second after the
// socket was reopened.
constexpr const char* kFirst = "hello over the socket";
constexpr const char* kAgain = "the socket is back";
constexpr const char* kPictureName = "head_10001.jpg";

// A nil global reads as 0, so a counter can be polled before the script has set it.
int64_t number(engine::lua::LuaHost* lua, const std::string& path) {
    const engine::Value v = lua->global(path);
    return v.isNil() ? 0 : v.asInt();
}

// A small picture as the album hands it over: JPEG marks around bytes of every value.
std::string pictureBytes() {
    std::string bytes = "\xFF\xD8\xFF\xE0";
    // All 256 byte values go in, zero included, so a transfer that stops at a zero byte or alters
    // some value shows in the comparison. The result is 4 + 256 + 2 = 262 bytes.
    for (int i = 0; i < 256; ++i) bytes += char(i);
    bytes += "\xFF\xD9";
    return bytes;
}

// What the tours have in common. call() returns true only while why is empty and does not clear it
// itself, so an old error would make every later call look failed; servicesTour clears it before
// each step.
struct Tour {
    engine::EngineHost& host;
    engine::lua::LuaHost* lua;
    double stepTimeout, frameRate;
    std::string why;

    bool call(const char* fn, const std::string& arg = {}) {
        try {
            // An empty arg means a call without arguments, so an empty string cannot be handed to
            // the script this way.
            if (!(arg.empty() ? lua->tryCall(fn) : lua->tryCall(fn, arg)))
                why = std::string("the lobby script has no ") + fn;
        } catch (const std::exception& e) {
            why = std::string(fn) + " failed: " + e.what();
        }
        return why.empty();
    }
    bool wait(const std::function<bool()>& done) { return frameUntil(host, done, stepTimeout, frameRate); }
};

// On the stepped clock each frame first waits (boundedly) until the events
// the socket owes the lobby have reached the client, so that they are
// handled on the same frame in every run.
class SocketGate {
public:
    SocketGate(engine::lua::LuaHost* lua) : lua_(lua), outer_(frameGate()) {
        // On any other clock no gate is set. The destructor tests the same condition, so that it
        // puts a gate back only where one was replaced; the clock setting must not change in
        // between.
        if (!steppedClock()) return;
        setFrameGate([this] {
            if (outer_) outer_();
            using Clock = std::chrono::steady_clock;
            // The bound is in real time. After five seconds the frame goes ahead anyway, and the
            // step's own wait is left to report the missing event.
            const auto end = Clock::now() + std::chrono::seconds(5);
            // What the socket posts to the main thread is run here as it comes
            // (the frame would run it first thing anyway): a reopen waits on it.
            while (arrived() < owed_ && Clock::now() < end)
                if (engine::MainThread::pump() == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }, false);
    }
    ~SocketGate() {
        if (steppedClock()) setFrameGate(outer_, false);
    }
    SocketGate(const SocketGate&) = delete;
    SocketGate& operator=(const SocketGate&) = delete;
    // `n` more events the socket will report.
    void expect(int64_t n) { owed_ += n; }

private:
    // Adds the events the script has already counted to those the connector still holds. With one
    // open and one text handled and one close pending this gives 2 + 1 = 3, which satisfies an
    // owed_ of 3. Counting the pending ones lets the frame start as soon as they have arrived,
    // since it is the frame that handles them.
    int64_t arrived() const {
        int64_t handled = 0;
        for (const char* what : {"opens", "closes", "errors", "got"})
            handled += number(lua_, std::string("lobby_main_logic.socket.") + what);
        WebSocketConnector* c = WebSocketConnector::Current();
        return handled + int64_t(c ? c->pendingEvents() : 0);
    }
    engine::lua::LuaHost* lua_;
    std::function<void()> outer_;  // the hall's gate, run first and put back after
    // A running total for the whole tour that is never lowered. It starts at 0, so the comparison
    // with arrived() fits only while the script's counters start the tour at 0 as well.
    int64_t owed_ = 0;
};

// Opens the socket and has one text echoed; with a local server it also closes the connection from
// that end and waits for the lobby to open it again by itself. The gate is then told of five
// events in all: open, echo, close, open, echo. Without a server only the first two are expected.
std::optional<StepFailure> socketTour(Tour& t, localop::WebSocketServer* server, CheckCounts& counts) {
    engine::lua::LuaHost* lua = t.lua;
    const auto socket = [lua](const char* what) { return number(lua, std::string("lobby_main_logic.socket.") + what); };
    const auto last = [lua] { return lua->global("lobby_main_logic.socket.last").toString(); };
    SocketGate gate(lua);
    // Announced before the call, so that on a stepped clock the first frame after it already waits
    // for the open event.
    gate.expect(1);
    if (!t.call("lobby_main_logic.openSocket")) return StepFailure{"web socket", t.why};
    // An error ends the wait early too, so the opens are tested again afterwards to tell a
    // connection from a refusal.
    if (!t.wait([&] { return socket("opens") >= 1 || socket("errors") > 0; }) || socket("opens") < 1)
        return StepFailure{"web socket", timedOut("not open (" + lua->global("lobby_main_logic.socket.error").toString() + ")",
                                                  t.stepTimeout)};
    const auto say = [&](const char* text) -> std::string {
        // Taken before sending, so that an echo already counted cannot end the wait for this one.
        const int64_t before = socket("got");
        gate.expect(1);
        if (!t.call("lobby_main_logic.socketSay", text)) return t.why;
        if (!t.wait([&] { return socket("got") > before; }))
            return timedOut(fmt::format("no echo of \"{}\"", text), t.stepTimeout);
        if (last() != text) return fmt::format("\"{}\" came back as \"{}\"", text, last());
        counts.count("socket texts");
        return {};
    };
    if (auto e = say(kFirst); !e.empty()) return StepFailure{"web socket", e};
    if (server) {
        // The server goes away and comes back; the lobby opens the socket again.
        gate.expect(1);
        server->closeAll("server restart");
        if (!t.wait([&] { return socket("closes") >= 1; }))
            return StepFailure{"web socket reopen", timedOut("the lobby did not hear the server close", t.stepTimeout)};
        gate.expect(1);  // the lobby asked again on hearing it
        if (!t.wait([&] { return socket("opens") >= 2; }))
            return StepFailure{"web socket reopen", timedOut("not open again after the server closed it", t.stepTimeout)};
        // The first open is not a reopening: 2 opens count as 1.
        counts.count("reopened", socket("opens") - 1);
        if (auto e = say(kAgain); !e.empty()) return StepFailure{"web socket reopen", e};
        // Only the two texts sent here are counted, so other messages do not matter. Were three
        // matching ones on record, check() would clamp them to 2 of 2.
        int64_t seen = 0;
        for (const auto& m : server->received())
            if (m.text == kFirst || m.text == kAgain) ++seen;
        counts.check("socket texts the server got", seen, 2);
    }
    if (!t.call("lobby_main_logic.closeSocket")) return StepFailure{"web socket", t.why};
    return std::nullopt;
}

// A missing root or child gives null, which is itself accepted as a root, so callers can look up
// several objects and test them together afterwards.
engine::SceneObject* below(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

// The head photo panel before the upload. Its preview waits for the camera
// until the player allows it, then shows the phone's first camera on its
// image, one texture for good, started again when it stops; the frame's
// sparkle hands the frame's clip rectangle to its material; every effect of
// the panel sorts one above the hall's canvas.
std::optional<StepFailure> photoTour(Tour& t, CheckCounts& counts) {
    const char* step = "head photo";
    engine::Platform& platform = engine::Platform::current();
    engine::ScriptedPlatformSide* side = platform.scripted();
    if (!side) return StepFailure{step, "no device side to allow the camera on"};
    // The player's phone has a camera the app may not use yet.
    constexpr const char* kCamera = "front camera";
    platform.input.cameraDevices = {kCamera};
    if (!t.call("lobby_main_logic.openHeadPhoto")) return StepFailure{step, t.why};
    engine::SceneObject* root = engine::SceneObject::find("head_photo");
    engine::SceneObject* previewObj = below(root, "preview");
    CameraTest* preview = previewObj ? previewObj->get<CameraTest>() : nullptr;
    const auto* clipper = below(root, "frame") ? below(root, "frame")->get<engine::RectClipper>() : nullptr;
    engine::SceneObject* sparkle = below(root, "frame/sparkle");
    const auto* clip = sparkle ? sparkle->get<UIClipTool>() : nullptr;
    const auto* sparkleRenderer = sparkle ? sparkle->get<engine::MeshRenderer>() : nullptr;
    if (!preview || !clipper || !clip || !sparkleRenderer)
        return StepFailure{step, "the panel has no camera preview, or no clipped sparkle in its frame"};
    // Frames pass before the permission is given, so a preview that did not wait for it would
    // already hold a texture when waited is read.
    advanceFrame(t.host);
    advanceFrame(t.host);
    const bool waited = !preview->camTexture;
    side->grantPermission(engine::kCameraPermission);
    advanceFrame(t.host);
    const std::shared_ptr<engine::DeviceCameraTexture> texture = preview->camTexture;
    const engine::Image* image = preview->img.get();
    // The material must hold this very texture object, not merely one of the same device and size.
    const bool shown = texture && texture->isPlaying() && texture->deviceName() == kCamera &&
                       texture->width() == CameraTest::kWidth && texture->height() == CameraTest::kHeight &&
                       texture->requestedFps() == CameraTest::kFps && image && image->material() &&
                       image->material()->getTexture(engine::propertyId("_MainTex")) == texture;
    // Stopped here from outside. One frame later the same object must be playing again with
    // starts() at 2: one start when the camera was allowed, one after this stop.
    if (texture) texture->stop();
    advanceFrame(t.host);
    const bool again = texture && preview->camTexture == texture && texture->isPlaying() && texture->starts() == 2;
    counts.check("camera previews once allowed", waited && shown && again);

    engine::Rect frame;
    const bool framed = clipper->clipRect(frame);
    const engine::Vector4 edges = clip->mat ? clip->mat->getVector(engine::propertyId("_ClipRect")) : engine::Vector4{};
    // The material keeps the rectangle as edges, not as a position and a size: a frame at x 10, y
    // 20 that is 100 wide and 50 high must read 10, 20, 110, 70. The material must also be the one
    // the renderer draws with, or the right numbers would have no effect on screen.
    const bool clipped = framed && clip->mat && clip->mat == sparkleRenderer->sharedMaterial() &&
                         clip->mat->name() == "sparkle_clip" && edges.x == frame.x && edges.y == frame.y &&
                         edges.z == frame.x + frame.width && edges.w == frame.y + frame.height;
    counts.check("sparkles clipped to their frame", clipped);

    const int64_t depth = number(t.lua, "lobby_main_logic.photo.depth");
    const auto* hall = engine::SceneObject::find("hall_widgets");
    const auto* hallCanvas = hall ? hall->get<engine::Canvas>() : nullptr;
    int renderers = 0, sorted = 0;
    // root needs no null test here, because preview was found beneath it.
    for (const auto* r : root->getAllInChildren<engine::Renderer>(true)) {
        ++renderers;
        if (r->sortingOrder == depth) ++sorted;
    }
    // At least two renderers must be found and all of them must sort at the script's depth. With
    // the hall's canvas at 5, two renderers at 6 pass, while one at 6 and one at 5 do not.
    const bool above = renderers >= 2 && sorted == renderers && hallCanvas && depth == hallCanvas->sortingOrder() + 1;
    counts.check("panel effects sorted above the hall", above);
    // The three checks enter the tally before one of them can end the step, so a failure in one
    // does not hide the results of the others.
    if (!waited || !shown || !again) return StepFailure{step, "the preview did not show the allowed camera"};
    if (!clipped) return StepFailure{step, "the sparkle's material did not get its frame's clip rectangle"};
    if (!above) return StepFailure{step, fmt::format("{} of {} effects sorted at {}, one above the hall", sorted, renderers, depth)};
    return std::nullopt;
}

// The phone's social app as the hall's kit meets it: the player allows the
// login, the Graph API gives the player's profile (its picture on the
// operator's file host), a shared link gets a post id. It answers at once.
class DesktopSocialKit : public Bs_FbSdk {
public:
    static constexpr const char* kOpenId = "10002001";
    static constexpr const char* kName = "Dana Social";
    static constexpr const char* kEmail = "dana@social.example";
    static constexpr const char* kBusiness = "biz-10002001";
    static constexpr const char* kPostId = "10002001_1";

    explicit DesktopSocialKit(std::string picture) : picture_(std::move(picture)) {}

    bool isInitialized() override { return initialized_; }
    void init(std::function<void()> done) override {
        initialized_ = true;
        if (done) done();
    }
    bool isLoggedIn() override { return loggedIn_; }
    std::string currentAccessToken() override { return loggedIn_ ? "desktop-social-token" : ""; }
    std::string currentAuthenticationToken() override { return {}; }
    // No stored profile is offered, which leaves api() as this kit's only source of one.
    std::optional<FbProfile> currentProfile() override { return std::nullopt; }
    void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const FbLoginResult&)> done) override {
        ++logins;
        asked = permissions;
        // Set before done runs, so a callback that asks isLoggedIn() or for the access token
        // already sees the login.
        loggedIn_ = true;
        done(FbLoginResult{});
    }
    void logOut() override { loggedIn_ = false; }
    void shareLink(const std::string& link, const std::string&, const std::string&, const std::string&,
                   std::function<void(const FbShareResult&)> done) override {
        shared.push_back(link);
        done(FbShareResult{false, {}, kPostId});
    }
    std::string graphApiVersion() override { return "v17.0"; }
    void api(const std::string& query, const std::string& method, const FbParams& form,
             std::function<void(const FbGraphResult&)> done) override {
        ++calls;
        // Method, query and the fields value are joined into one string that the tour compares:
        // GET, /me and "id,name" give "GET /me?id,name". A form without fields ends in a bare
        // question mark.
        lastQuery = method + " " + query + "?" + (form.count("fields") ? form.at("fields") : "");
        FbGraphResult reply;
        // In this format string a doubled brace stands for one brace in the JSON. The values go in
        // without escaping, so the constants and the picture address must not contain quotes or
        // backslashes.
        reply.rawResult = fmt::format(
            R"({{"id":"{}","name":"{}","email":"{}","token_for_business":"{}","picture":{{"data":{{"url":"{}"}}}}}})",
            kOpenId, kName, kEmail, kBusiness, picture_);
        done(reply);
    }
    void logAppEvent(const std::string&, std::optional<float>, const FbParams&) override {}
    void logPurchase(float, const std::string&, const FbParams&) override {}

    // Running totals that are never reset, so that socialTour can tell a second link that asked
    // for nothing from one that asked again.
    int logins = 0, calls = 0;
    std::vector<std::string> asked, shared;
    std::string lastQuery;

private:
    std::string picture_;
    bool initialized_ = false, loggedIn_ = false;
};

// Counts the requests whose path is the tail of url: the path /pics/a.jpg matches an address that
// ends in /pics/a.jpg. The length is tested first, because the unsigned subtraction would wrap for
// a path longer than url. Without a server the count is 0.
size_t requestsFor(const localop::HttpServer* files, const std::string& url) {
    if (!files) return 0;
    size_t n = 0;
    for (const auto& r : files->requests())
        if (url.size() >= r.path.size() && url.compare(url.size() - r.path.size(), r.path.size(), r.path) == 0) ++n;
    return n;
}

std::optional<StepFailure> socialTour(Tour& t, const ServicePeers& peers, CheckCounts& counts) {
    const char* step = "social account";
    auto kit = std::make_shared<DesktopSocialKit>(peers.socialPicture);
    Bs_FbSdk::install(kit);
    // Removes the installed kit on every way out of the function. It is declared after kit and so
    // destroyed before it, which means the kit is still held while it is being removed.
    struct Uninstall {
        ~Uninstall() { Bs_FbSdk::install(nullptr); }
    } uninstall;
    const auto social = [&](const char* what) { return t.lua->global(std::string("lobby_main_logic.social.") + what); };
    const auto link = [&]() -> std::optional<StepFailure> {
        if (!t.call("lobby_main_logic.linkSocial")) return StepFailure{step, t.why};
        // The head picture comes over the wire: its download is waited for on the game's clock.
        if (!t.wait([&] { return !social("profile").isNil() || !social("failed").isNil(); }))
            return StepFailure{step, timedOut("the profile never came", t.stepTimeout)};
        if (!social("failed").isNil()) return StepFailure{step, "the login failed: " + social("failed").toString()};
        // The wait ends on a profile that is not nil, false included, so a false one, which means
        // that it could not be read, is told apart here.
        if (!social("profile").truthy()) return StepFailure{step, "the profile could not be read"};
        return std::nullopt;
    };
    if (auto failed = link()) return failed;
    const Bs_FbInfo* info = Bs_GlobalData::current()->fbInfo.get();
    const auto* head = engine::SceneObject::find("hall_widgets");
    const auto* headObj = head ? head->transform()->find("social_head") : nullptr;
    const auto* shown = headObj ? headObj->sceneObject()->get<engine::Image>() : nullptr;
    // The kit must have been asked once for each, with exactly this permission and this field
    // list. A change to the hall's query has to be made in this string as well.
    const bool asked = kit->logins == 1 && kit->asked == std::vector<std::string>{"public_profile"} && kit->calls == 1 &&
                       kit->lastQuery == "GET /me?id,name,email,picture.width(64),token_for_business";
    if (!asked) return StepFailure{step, fmt::format("the kit was asked {} login(s), {} profile(s) ({})", kit->logins,
                                                     kit->calls, kit->lastQuery)};
    const bool profile = info && info->fbOpenId == DesktopSocialKit::kOpenId && info->fbName == DesktopSocialKit::kName &&
                         info->fbEmail == DesktopSocialKit::kEmail && info->fbUnitId == DesktopSocialKit::kBusiness &&
                         AppInfo::strOpenName == DesktopSocialKit::kName && info->fbHeadUrl == peers.socialPicture;
    counts.check("social profiles kept", profile);
    if (!profile) return StepFailure{step, "the hall kept another profile than the kit gave"};
    // The picture must come out as 8 by 8 pixels, although the query asks for a width of 64, and
    // the panel must show the same sprite object the hall keeps. Where the file host's record is
    // at hand, it must have been fetched exactly once.
    const bool picture = info->fbHeadIcon && info->fbHeadIcon->width() == 8 && info->fbHeadIcon->height() == 8 &&
                         info->fbHeadSprite && shown && shown->sprite() == info->fbHeadSprite &&
                         (!peers.files || requestsFor(peers.files, peers.socialPicture) == 1);
    counts.check("social head pictures shown", picture);
    if (!picture) return StepFailure{step, "the profile's head picture did not come, or does not show on the panel"};
    // Linking again: the kit knows the player, the hall its profile; nothing more is asked.
    if (auto failed = link()) return failed;
    // Only more than one request is an error here; none at all passes, because without a file host
    // requestsFor() gives 0.
    if (kit->logins != 1 || kit->calls != 1 || requestsFor(peers.files, peers.socialPicture) > 1)
        return StepFailure{step, "linking again asked the kit or the picture host once more"};
    counts.count("social links", social("links").asInt());
    // The kit answers a share inside the call, so the post id is read straight afterwards without
    // running a frame.
    if (!t.call("lobby_main_logic.sharePrize")) return StepFailure{step, t.why};
    if (social("post").toString() != DesktopSocialKit::kPostId || kit->shared != std::vector<std::string>{"https://hall.example/daily-wheel"})
        return StepFailure{step, "the prize was not shared (" + social("failed").toString() + ")"};
    counts.count("prizes shared");
    return std::nullopt;
}

std::optional<StepFailure> uploadTour(Tour& t, localop::PictureServer* server, CheckCounts& counts) {
    // The script is given only the file name, so this copy serves purely for comparison: what the
    // lobby sends under that name has to stay equal to what pictureBytes() builds.
    const std::string picture = pictureBytes();
    // The server may hold earlier pictures, so only growth by exactly one counts as this upload.
    const size_t before = server ? server->bodies().size() : 0;
    if (!t.call("lobby_main_logic.uploadHead", kPictureName)) return StepFailure{"picture upload", t.why};
    // The upload runs beside the frames and answers on the main thread's
    // queue: that is pumped here, so that no frame passes whatever the wall does.
    const auto answered = [&] { return !t.lua->global("lobby_main_logic.upload.ok").isNil(); };
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(t.stepTimeout);
    // end is fixed before this call, so both waits draw on the same stepTimeout rather than each
    // having its own. The timeout is in seconds, hence the factor of 1000 for milliseconds.
    FileUploader::waitIdle(int32_t(t.stepTimeout * 1000));
    while (!answered() && std::chrono::steady_clock::now() < end) {
        if (engine::MainThread::pump() == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!answered()) return StepFailure{"picture upload", timedOut("the uploader never answered", t.stepTimeout)};
    const int64_t code = number(t.lua, "lobby_main_logic.upload.code");
    if (code != 0) return StepFailure{"picture upload", fmt::format("the hall answered code {}", code)};
    counts.count("pictures uploaded");
    if (server) {
        const auto bodies = server->bodies();
        const auto heads = server->heads();
        // The two lists must be equally long, because the last entry of each is taken to belong to
        // the same upload.
        if (bodies.size() != before + 1 || heads.size() != bodies.size())
            return StepFailure{"picture upload", "the hall stored no picture"};
        const std::string& head = heads.back();
        // For user 7 with token T and the 262-byte picture this gives "@head_10001.jpg|7|T|262;".
        const std::string expected =
            fmt::format("@{}|{}|{}|{};", kPictureName, AppInfo::iUserId, AppInfo::strToken, picture.size());
        // The head carries the token: it is compared, never shown.
        if (head != expected) return StepFailure{"picture upload", "the hall stored another name, user or size"};
        const bool same = std::string(bodies.back().begin(), bodies.back().end()) == picture;
        counts.check("bytes the hall stored", same);
        if (!same) return StepFailure{"picture upload", "the hall stored other bytes than were sent"};
    }
    return std::nullopt;
}

std::optional<StepFailure> reminderTour(Tour& t, CheckCounts& counts) {
    DesktopDevice& device = desktopDevice();
    // The device's counters run on from earlier use, so the tally takes differences: 5 scheduled
    // before and 8 after count as 3.
    const int scheduledBefore = device.alarmsScheduled, cancelledBefore = device.alarmsCancelled;
    const size_t planned = size_t(number(t.lua, "lobby_main_logic.remindersPlanned"));
    // The player leaves the app for a while and comes back.
    engine::EngineHost::dispatchAppPause(true);
    advanceFrame(t.host);
    // Has to be read while the app is still paused, because after the return the map is required
    // to be empty.
    const size_t waiting = device.alarms.size();
    // Stays true when no alarm is waiting; missing reminders are caught by comparing waiting with
    // planned.
    bool later = true;
    for (const auto& [id, alarm] : device.alarms) later = later && alarm.delaySeconds > 0;
    engine::EngineHost::dispatchAppPause(false);
    advanceFrame(t.host);
    // Counted before the tests below, so the tally has these numbers even when the step fails.
    counts.count("reminders scheduled", device.alarmsScheduled - scheduledBefore);
    counts.count("cancelled", device.alarmsCancelled - cancelledBefore);
    if (planned == 0) return StepFailure{"reminders", "the lobby plans no reminder"};
    if (waiting != planned)
        return StepFailure{"reminders", fmt::format("{} of {} reminders waited on the device", waiting, planned)};
    if (!later) return StepFailure{"reminders", "a reminder was due at once"};
    if (!device.alarms.empty())
        return StepFailure{"reminders", fmt::format("{} reminder(s) left after the player came back", device.alarms.size())};
    return std::nullopt;
}

std::optional<StepFailure> pageTour(Tour& t, engine::ScriptedPlatformSide& side, CheckCounts& counts) {
    const auto page = [&](const char* what) { return number(t.lua, std::string("lobby_main_logic.page.") + what); };
    // Kept because the page sets the scale to 0 and the game must get back the value it had,
    // whether or not that was 1.
    const float scale = engine::Time::timeScale();
    // Waited for first, so that the silence measured under the page is not merely that of banks
    // still loading.
    if (!t.wait([&] { return t.lua->global("lobby_main_logic.banks.loaded").truthy(); }))
        return StepFailure{"rules page", timedOut("the hall's bank folder did not load", t.stepTimeout)};
    // The base for the counts below: the rules page makes shown + 1 and the agreement over it
    // shown + 2, so pages already on record do not matter.
    const size_t shown = desktopDevice().pages.size();
    if (!t.call("lobby_main_logic.openRules")) return StepFailure{"rules page", t.why};
    if (desktopDevice().pages.size() != shown + 1) return StepFailure{"rules page", "no page opened"};
    if (page("opened") != 1) return StepFailure{"rules page", "the lobby did not hear that it opened"};
    if (engine::Time::timeScale() != 0.0f) return StepFailure{"rules page", "the game went on under the page"};
    // The hall's banks fall silent under the page and come back with the hall's volumes after it.
    if (hallMixVolume(true) != 0 || hallMixVolume(false) != 0)
        return StepFailure{"rules page", fmt::format("the hall's banks kept sounding under the page (music {}, effects {})",
                                                     hallMixVolume(true), hallMixVolume(false))};
    advanceFrame(t.host);
    // From the rules the player opens the agreement over them, reads it and shuts it:
    // the rules are still up, the game still frozen.
    if (!t.call("lobby_main_logic.openAgreement")) return StepFailure{"rules page", t.why};
    if (desktopDevice().pages.size() != shown + 2) return StepFailure{"rules page", "the agreement did not open over the rules"};
    advanceFrame(t.host);
    closeDesktopPage(side);
    advanceFrame(t.host);
    advanceFrame(t.host);
    // Tested only after frames have run, so that a close wrongly passed on to the rules page would
    // have had time to show.
    if (page("closed") != 0 || engine::Time::timeScale() != 0.0f)
        return StepFailure{"rules page", "shutting the agreement ended the rules page too"};
    counts.count("pages over pages");
    // The player reads and closes it.
    closeDesktopPage(side);
    if (!t.wait([&] { return page("closed") >= 1; }))
        return StepFailure{"rules page", timedOut("the lobby did not hear that it closed", t.stepTimeout)};
    if (engine::Time::timeScale() != scale) return StepFailure{"rules page", "the game stayed frozen after the page"};
    counts.count("pages opened and closed");
    if (auto why = hallBanksFailure()) return StepFailure{"rules page", "after the page: " + *why};
    counts.count("hall banks hushed under a page");
    return std::nullopt;
}

}  // namespace

std::optional<StepFailure> servicesTour(engine::EngineHost& host, RunReport& report, const ServicePeers& peers,
                                        double stepTimeout, double frameRate, Trace* trace) {
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{"hall services", "no hall Lua state"};
    // The picture's upload lands on the same frame in every stepped run; the
    // tour's frames count from its first step, not from a whole second.
    const HallGate gate(false);
    Tour t{host, lua, stepTimeout, frameRate, {}};
    CheckCounts counts;
    std::optional<StepFailure> failed;
    // Does nothing once an item has failed, so the calls below need no test of their own. Only
    // passes are logged here; a failure is handed back to the caller through failed.
    const auto run = [&](const char* step, const std::function<std::optional<StepFailure>()>& item) {
        if (failed) return;
        t.why.clear();
        failed = item();
        if (!failed) report.passed(step);
    };
    if (peers.device) {
        run("reminders", [&] { return reminderTour(t, counts); });
        run("rules page", [&] { return pageTour(t, *peers.device, counts); });
    }
    // Only a hall that names an upload address takes pictures.
    if (!Bs_GlobalData::current()->UploadHeadUrl.empty()) {
        run("head photo", [&] { return photoTour(t, counts); });
        run("picture upload", [&] {
            // This failed belongs to the item alone; run() stores the returned value in the outer
            // one. photoTour left the panel open, and it is closed here once the upload has
            // succeeded, so an error while closing counts against the upload step.
            auto failed = uploadTour(t, peers.pictures, counts);
            if (!failed && !t.call("lobby_main_logic.closeHeadPhoto")) return std::optional<StepFailure>{{"picture upload", t.why}};
            return failed;
        });
    }
    if (!peers.socialPicture.empty()) run("social account", [&] { return socialTour(t, peers, counts); });
    run("web socket", [&] { return socketTour(t, peers.webSocket, counts); });
    // Built whether or not a step failed, so the report and the trace also get the tally of a tour
    // that ended early.
    const std::string line = counts.line();
    report.gameLine("services", line);
    if (trace) {
        trace->note(0, "services", line);
        trace->note(0, "hall-clock", std::to_string(Bs_GlobalData::current()->m_iServerTimeStamp));
    }
    // Shows how far the tour came before it stopped; if the first step failed without counting,
    // the brackets hold "nothing counted".
    if (failed) failed->why += " (" + line + ")";
    return failed;
}

}  // namespace road
