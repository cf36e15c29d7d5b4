// The login start-up from a cold start to the login script, headless, against
// a loopback hall (version check, device events, recorder, version file, local
// configuration) and a scripted device side.
#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_MainConf.h"
#include "Game_Logic/Base/Bs_MsgBox.h"
#include "Game_Logic/Base/EmptyHooks.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_CheckAppVersion.h"
#include "Game_Logic/Login/Bindings.h"
#include "Game_Logic/Login/Lb_LoginUi.h"
#include "PexaBase5/CPlatformAPI.h"
#include "Game_Logic/Utils/MacEventLog.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_StartupServices.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/text/Json.h"
#include "engine/ui/Bindings.h"
#include "src/Game_Logic/Base/HallFixture.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using namespace localop;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error. The
// extra brackets around the first iterator keep the line from being parsed as a function
// declaration.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes a new archive over whatever is at the path, so a test can swap a broken package for a
// good one. It returns void because the ASSERT macros need that; a failure inside ends this
// helper, not the calling test.
void writeZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, body] : entries) {
        // The final 0 leaves the buffer with the caller. libzip reads it as late as zip_close, so
        // the entries must stay alive until then; iterating by reference keeps the original
        // strings in use.
        zip_source_t* src = zip_source_buffer(z, body.data(), body.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// Device events of the hall's messages: (type, detail) in arrival order.
std::vector<std::pair<int32_t, std::string>> deviceEvents(const HallMessagePeer& hall) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (const auto& m : hall.messages()) {
        // The hall receives other messages as well, such as the version check, and those are
        // skipped.
        if (m.type != MacEventLog::MSG_TYPE) continue;
        const auto j = engine::Json::parse(m.body);
        out.emplace_back(j["event_type"].get<int32_t>(), j["event_detail"].get<std::string>());
    }
    return out;
}

// Sets up a device, a loopback hall and a packed resource archive with which a start-up runs
// through. A test changes one of them, loads the scene and steps frames until the controller has
// launched the script or shown a box.
class StartupRoadTest : public halltest::HallTest {
protected:
    void SetUp() override {
        engine::registerUiBindings();
        registerLoginBindings();
        // No settle time after connecting, which keeps the runs short. TearDown sets 500 again.
        CAsyncTcpClient::s_iConnectSettleMs = 0;
        CHttpRequest::ResetFailCounts();
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sd.str());
        side->setStaticResult("com.plovik.base.AndroidApi", "GetMacAddr", std::string("mac-e2e"));
        side->setStaticResult("com.plovik.base.AndroidApi", "getGaidOk", true);
        side->setStaticResult("com.plovik.base.AndroidApi", "GetGAID", std::string("gaid-1"));
        // Plays the device's copy of the packed archive; the second argument is the target path.
        // The source is read at the time of the call, so an archive rewritten before a retry is
        // the one that gets copied.
        side->onStatic("com.plovik.base.AndroidApi", "copyAssetFileTo", [this](const std::vector<engine::DeviceValue>& a) {
            fs::copy_file(packedZip, std::get<std::string>(a.at(1)), fs::copy_options::overwrite_existing);
            return engine::DeviceValue(true);
        });
        // Android asks for the notification permission at run time from API level 33 on, so this
        // value goes with the permission answer below.
        side->setStaticField("android.os.Build$VERSION", "SDK_INT", int32_t(33));
        side->setPermissionAnswer("android.permission.POST_NOTIFICATIONS", engine::PermissionAnswer::Granted);
        // Preferences and the key store outlive a fixture. The tests look there for the extraction
        // version and the mark that the permission was asked for, so a cold start must not find
        // entries from an earlier test.
        engine::appPrefs().deleteAll();
        Utilities::KeySaver::store().unload();
        savedResources = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
        // The packed lobby is at version 100, the same number the server publishes for game 0, so
        // the ordinary road needs no lobby update.
        writeZip(packedZip, {{"lobby/version.txt", "ver:100\nlogin.ab\t0123\t1\n"}});

        // The general answer for messages without a reply of their own, such as the device events.
        hall.setReply("{}");
        // The reply sends the client back to this server for its assets, so the version file is
        // fetched from the route set up below.
        hall.setReplyFor(Lb_CheckAppVersionHandler::APP_CHECK_VERSION_MSG, R"({"server_time":1700000000,"assets_url":")" + server.url("/res/a/b/") +
                            R"(","flag":0,"service_cg":"5","gt_my_min":"10","gt_my_keep":"20","gt_my_level":3})");
        hall.attach(server, "/hall");
        server.route("/res/a/b/game_vers.txt", HttpReply::text(R"([{"game_id":7,"game_ver_num":"900"},{"game_id":0,"game_ver_num":"100"}])"));
        server.route("/config/config103.lan",
                     HttpReply::text(readText(std::string(HALL_SOURCE_DIR) + "/content/fixtures/halldata/config103.lan")));

        Bs_AgentConf::reset();
        Bs_AgentConf::getInst()->loadFromText("[agent_info]\nagent_id=10001\n");
        // Both hall addresses lead to the same server, so it does not matter which one a request
        // uses.
        Bs_MainConf::getInst()->m_strHttpUrl = server.url("/hall?d=");
        Bs_MainConf::getInst()->m_strHttpUrl2 = server.url("/hall?d=");
        Bs_LocalConfig::reset();
        // The script copies two fields of the controller into globals. Reading them later proves
        // that the script ran and was given the controller.
        scripts["login/uiqv/uiqv@login_main"] =
            "function login_main(ui) launched_name = ui.scriptName; launched_version = ui.localVersion end";
        Lb_LoginUi::showedPlovik = false;
        MacEventLog::closeFlag = 0;
    }
    void TearDown() override {
        engine::BuiltinResources::main().setRoot(savedResources);
        // The recorder captures this fixture and must not outlive it.
        Lb_StartupServices::recordStep = nullptr;
        CPlatformAPI::sharedInst().ImpPlatformAPI(nullptr);  // the controller installed its own
        Utilities::KeySaver::store().unload();
        Lb_CheckAppVersionHandler::onNotUtApp = nullptr;
        CAsyncTcpClient::s_iConnectSettleMs = 500;
        CHttpRequest::ResetFailCounts();
    }

    // The login scene as the scene file builds it.
    Lb_LoginUi* loadLoginScene() {
        auto* uiroot = engine::SceneObject::create("uiroot");
        auto* camera = engine::SceneObject::create("camera", uiroot->transform());
        camera->add<engine::Camera>();
        auto* holder = engine::SceneObject::create("login");
        // Kept inactive until the script, function and language are set, since the controller
        // wakes on activation.
        holder->setActive(false);
        auto* ui = holder->add<Lb_LoginUi>();
        ui->scriptName = "login/uiqv/uiqv@login_main";
        ui->funcName = "login_main";
        ui->defaultLanguage = 2;
        holder->setActive(true);
        // The scene installed the hall's hooks; the road starts on the first frame.
        Lb_StartupServices::recordStep = [this](int32_t step) { steps.push_back(step); };
        // Replaces the loading of the hall's own box with nothing, so the fixture's recording box
        // stays in place. This too has to follow the activation, which installs the hooks.
        if (keepRecordingBox) Lb_StartupServices::msgBoxLoadUI = [] {};
        // The asset cache now serves script texts; the test's scripts come first.
        auto fromAssets = HallServices::loadTextAsset;
        // Wraps the loader that the scene installed, so it has to run after the activation. The
        // paths are noted in the order they are requested, and the first test prints them when the
        // start-up gets stuck.
        HallServices::loadTextAsset = [this, fromAssets](const std::string& path) -> std::optional<std::string> {
            requested.push_back(path);
            if (auto it = scripts.find(path); it != scripts.end()) return it->second;
            return fromAssets ? fromAssets(path) : std::nullopt;
        };
        return ui;
    }

    template <class Pred>
    bool runUntil(Pred done) {
        // Each poll steps the engine by 0.05 s, while the limit of 15000 ms is real time: replies
        // come from server threads that engine time does not drive.
        return waitFor([&] {
            host.step(0.05);
            return done();
        }, Ms(15000));
    }

    // Declared before packedZip, whose initial value is built from this folder's path.
    TempDir sd{"login_sd"};
    fs::path packedZip = sd.path() / "packed_res.zip";
    HallMessagePeer hall;  // outlives the server's threads
    HttpServer server;
    std::string savedResources;
    std::vector<int32_t> steps;
    // Has to be changed before loadLoginScene is called, which is where it is read.
    bool keepRecordingBox = true;  // the hall's own box stays unloaded: the boxes are recorded
};

TEST_F(StartupRoadTest, ColdStartReachesTheLoginScriptInOrder) {
    Lb_LoginUi* ui = loadLoginScene();
    ASSERT_TRUE(runUntil([&] { return ui->launched(); }))
        << ::testing::PrintToString(ui->passedWaits()) << ::testing::PrintToString(requested);

    // The names of the waits in the order they were passed; a reordered or missing wait shows here
    // even when the script still launches.
    EXPECT_EQ(ui->passedWaits(),
              (std::vector<std::string>{"language", "agent", "gaid", "extract", "lua+check", "localConfig"}));
    auto* lua = Bs_LuaManager::getLuaSvr();
    ASSERT_NE(lua, nullptr);
    EXPECT_EQ(lua->global("launched_name").asString(), "login/uiqv/uiqv@login_main");
    // 100 stands in the archive's version file, so the extracted file was read before the script
    // launched.
    EXPECT_EQ(lua->global("launched_version").asString(), "100");

    EXPECT_EQ(steps, (std::vector<int32_t>{1, 5, 7, 15, 18}));

    // Extraction ran once and recorded the app version; the version check's
    // reply reached the global data.
    EXPECT_TRUE(fs::exists(fs::path(AssetLoader::AssetBundlePath()) / "lobby/version.txt"));
    // The key holds the app version, not the lobby version.
    EXPECT_EQ(Utilities::KeySaver::get("__extract_res_version__"), engine::Platform::current().app.version);
    EXPECT_EQ(Bs_GlobalData::current()->sAssetsUrl, server.url("/res/a/b/"));
    EXPECT_EQ(Bs_GlobalData::current()->gtMyLevel, 3);
    EXPECT_EQ(engine::appPrefs().getInt("notification_permission_asked"), 1);

    // Device events in order (their replies come later: wait for all sent).
    ASSERT_TRUE(runUntil([&] { return deviceEvents(hall).size() >= 7; }));
    // Two requests are in flight at a time, so the peer may see them in another order.
    const auto events = deviceEvents(hall);
    // Compares the start of the detail, because the download event ends in a ticks value that
    // changes from run to run.
    auto has = [&](int32_t type, const std::string& detail) {
        return std::any_of(events.begin(), events.end(), [&](const auto& e) {
            return e.first == type && e.second.rfind(detail, 0) == 0;
        });
    };
    const std::pair<int32_t, std::string> expected[] = {
        {0, "启动App"}, {10, "开始解压"}, {5, "通知权限允许"}, {20, "解压完成"},
        {30, "开始下z游戏版本文件: " + server.url("/res/a/b/game_vers.txt?ticks=")},
        {30, "下z游戏版本文件成功"}, {30, "无需更改大厅"},
    };
    for (const auto& [type, detail] : expected) EXPECT_TRUE(has(type, detail)) << type << " " << detail;
    // With all seven expected events found, the equal count shows that no others were sent.
    EXPECT_EQ(events.size(), std::size(expected));
    std::vector<engine::Json> checks;
    for (const auto& m : hall.messages())
        if (m.type == Lb_CheckAppVersionHandler::APP_CHECK_VERSION_MSG) checks.push_back(engine::Json::parse(m.body));
    // One check was sent in the whole start-up. This ends the test on failure, since the next line
    // reads the first element.
    ASSERT_EQ(checks.size(), 1u);
    const engine::Json& request = checks[0];
    EXPECT_EQ(request["mac"], "mac-e2e");
    EXPECT_EQ(request["agent_id"], 10001);
    EXPECT_EQ(request["gaid"], "gaid-1");
    EXPECT_EQ(request["with_appopen"], 1);
}

TEST_F(StartupRoadTest, NoAdvertisingIdHoldsStartUpOnlyForAWhile) {
    // Overrides the answer from SetUp before the scene is loaded, so the controller never sees an
    // identifier as ready.
    engine::Platform::current().scripted()->setStaticResult("com.plovik.base.AndroidApi", "getGaidOk", false);
    // Starts before the scene is loaded, so the message is caught whenever it is logged.
    engine::log::LogCapture capture;
    Lb_LoginUi* ui = loadLoginScene();
    // 40 steps of 0.05 s are 2 s of engine time, after which the start-up must still be waiting:
    // "gaid" is missing from the passed waits. It may then give up and go on, which the run below
    // checks.
    for (int i = 0; i < 40; ++i) host.step(0.05);
    EXPECT_EQ(ui->passedWaits(), (std::vector<std::string>{"language", "agent"}));
    ASSERT_TRUE(runUntil([&] { return ui->launched(); })) << ::testing::PrintToString(ui->passedWaits());
    EXPECT_TRUE(capture.contains("no advertising id, going on without it"));
}

TEST_F(StartupRoadTest, FailedExtractionOffersARetryThatCanSucceed) {
    // Replaces the good archive from SetUp, so the copy on the device succeeds and the unpacking
    // fails.
    std::ofstream(packedZip, std::ios::binary | std::ios::trunc) << "this is not a zip archive";
    Lb_LoginUi* ui = loadLoginScene();
    ASSERT_TRUE(runUntil([&] { return !box.shown.empty(); }));
    EXPECT_EQ(box.shown.back().msg, LocalizationHelper::GetTip("extract.res.failed"));
    // Step 4 stands where the good road has 5, and nothing follows until the player answers the
    // box.
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 4}));
    // A failed extraction must not record the version, or a later start could take the resources
    // for already extracted.
    EXPECT_FALSE(Utilities::KeySaver::get("__extract_res_version__").has_value());
    // The good archive has to be in place before the button is pressed, because the retry copies
    // the file again.
    writeZip(packedZip, {{"lobby/version.txt", "ver:100\n"}});
    box.pressOk();
    ASSERT_TRUE(runUntil([&] { return ui->launched(); })) << ::testing::PrintToString(ui->passedWaits());
    // The retry goes on from the extraction: 5 follows 4, and step 1 is not recorded a second
    // time.
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 4, 5, 7, 15, 18}));
}

// The login scene's own start-up leaves no hall hook empty but those listed
// as empty on purpose, loads the hall's message box (whose buttons sound
// through the sound manager) and registers the shaders the games share.
TEST_F(StartupRoadTest, TheLoginStartUpWiresTheWholeHall) {
    // Emptied first, so the shaders found at the end were registered by this start-up and not by
    // an earlier test.
    engine::Shaders::clear();
    keepRecordingBox = false;
    Lb_LoginUi* ui = loadLoginScene();
    ASSERT_TRUE(runUntil([&] { return ui->launched(); })) << ::testing::PrintToString(ui->passedWaits());
    // Splits the empty hooks into unexpected ones, of which there must be none, and those left
    // empty on purpose, which must each come with a reason.
    const EmptyHooks empty = emptyHooksOf({"hall"});
    EXPECT_EQ(empty.unexpected, std::vector<std::string>{});
    for (const std::string& name : empty.onPurpose) EXPECT_FALSE(whyEmpty(name).empty()) << name;

    Bs_MsgBox* hallBox = Bs_MsgBox::instance();
    ASSERT_NE(hallBox, nullptr);
    std::vector<std::string> clips;
    // Notes the paths and returns an empty clip, so nothing has to be loaded. The hook refers to a
    // local vector, so the reset below has to come before the test ends.
    SoundManager::loadClip = [&clips](const std::string& path) {
        clips.push_back(path);
        return SoundManager::Clip();
    };
    hallBox->OnBtnOk(nullptr);
    hallBox->OnBtnCancel(nullptr);
    SoundManager::reset();
    // The two buttons have different sounds, and the order of the paths follows the order of the
    // calls.
    EXPECT_EQ(clips, (std::vector<std::string>{"lobby/sounds/sounds@btn_common", "lobby/sounds/sounds@btn_negative"}));
    Bs_MsgBox::DestroyUI();  // it lives across scenes: later cases keep their recording box

    EXPECT_NE(engine::Shaders::find("CustomUI/SlotGray"), nullptr);
    EXPECT_NE(engine::Shaders::find("UI/GlassBlur"), nullptr);
    EXPECT_NE(engine::Shaders::find("Custom/SimpleAlpha"), nullptr);
    EXPECT_NE(engine::Shaders::find("UI/GradComposite"), nullptr);
}

}  // namespace
