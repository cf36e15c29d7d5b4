#include "Game_Logic/Login/Lb_LoginUi.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/Bs_MainConf.h"
#include "Game_Logic/Base/Bs_TimeChecker.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_CheckAppVersion.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_StartupServices.h"
#include "Game_Logic/Utils/MacEventLog.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/AppsFlyerKit.h"
#include "PexaBase5/AppsFlyerTrackerCallbacks.h"
#include "PexaBase5/BundleDd/BundleUtr.h"
#include "PexaBase5/BundleDd/FileDder.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/DebugConsole.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/FirebaseHelper.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PathTool.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "PexaBase5/RuntimePlatform.h"
#include "PexaBase5/StringUtils.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/ZipFileHelper.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/text/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"

namespace fs = std::filesystem;
using Utilities::KeySaver;

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

LogManager& logger() { return *LogManager::getInst(); }

void macEvent(int32_t type, const std::string& detail) { MacEventLog::logger(0, type, detail); }

void recordStep(int32_t step) { Lb_StartupServices::record(step); }

void quitApp() { engine::Platform::current().app.quit(); }

engine::SceneObject* childOf(engine::SceneObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    auto* t = parent->transform()->find(path);
    return t ? t->sceneObject() : nullptr;
}

template <class T>
T* componentAt(engine::SceneObject* parent, std::string_view path) {
    auto* obj = childOf(parent, path);
    return obj ? obj->get<T>() : nullptr;
}

void setActive(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (auto* o = obj.get()) o->setActive(on);
}

std::string appVersion() { return engine::Platform::current().app.version; }

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

// ---- scene load ----

void Lb_LoginUi::onCreate() {
    Lb_StartupServices::run(Lb_StartupServices::initErrorReports);
    Lb_StartupServices::run(Lb_StartupServices::globalMono);

    AppInfo::iUserId = 0;
    AppInfo::strToken.clear();
    AppInfo::iAgentId = 0;
    AppInfo::strOpenName.clear();
    AppInfo::strUserName.clear();
    AppInfo::iGameId = 0;
    AppInfo::iRoomTypeId = 0;
    AppInfo::iTableId = 0;
    Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
    Lb_StartupServices::run(Lb_StartupServices::clearGameInfo);

    auto& app = engine::Platform::current().app;
    LocalizationHelper::Language = defaultLanguage;
    app.culture = "en-US";
    auto& screen = engine::Platform::current().screen;
    screen.allowPortrait = false;
    screen.allowPortraitUpsideDown = false;
    screen.allowLandscapeLeft = true;
    screen.allowLandscapeRight = true;
    app.targetFrameRate = 30;
    app.multiTouch = false;

    FirebaseHelper::Instance()->Init();
    if (isNewVersion() && !app.isEditor) AssetLoader::deleteDir("lobby");
    if (kDebugBuild && !app.isEditor) DebugConsole::InitDebug();

    uiroot = engine::SceneObject::find("uiroot");
    engine::Camera* camera = componentAt<engine::Camera>(uiroot.get(), "camera");
    engine::SceneObject* mainLogin = nullptr;
    if (auto tmpl = std::dynamic_pointer_cast<engine::Template>(AssetCache::Instance()->GetAssetSync(MAIN_LOGIN_PATH))) {
        mainLogin = engine::instantiateTemplate(*tmpl, uiroot ? uiroot->transform() : nullptr);
        if (mainLogin) {
            mainLogin->setName("main_login");
            UIHelperForLua::setCanvasNew(mainLogin, camera);
        }
    } else {
        logger().LogError("Lb_LoginUi: cannot load " + MAIN_LOGIN_PATH);
    }

    root = childOf(mainLogin, "root_" + LocalizationHelper::LanSuffix());
    if (auto* img = componentAt<engine::Image>(root.get(), "bg/gamename")) img->setNativeSize();
    setActive(root, true);
    plovik = childOf(uiroot.get(), "plovik");
    plovikAnime = componentAt<engine::StateAnimator>(uiroot.get(), "plovik/bg");
    plovikFlag = 0;

    if (auto* fx = childOf(mainLogin, "root_tw/eff_yanhua")) {
        auto* scaler = mainLogin->get<engine::ScreenScaler>();
        const float y = scaler && scaler->matchWidthOrHeight == 0 ? 160.0f : 72.0f;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(fx->transform())) rt->setAnchoredPosition({0, y});
    }

    m_pOperate = childOf(root.get(), "operate");
    m_pProgressObj = childOf(root.get(), "filled");
    m_pImgRoll = childOf(root.get(), "roll");
    m_pTxtRoll = componentAt<engine::Label>(root.get(), "info");
    m_pProgressTips = m_pTxtRoll;
    m_pProgressText = componentAt<engine::Label>(root.get(), "filled/num");

    app.sleepTimeout = -1;
    logger().Log("sd root:" + PlatformAPI::GetSDCdRootPath());
    logger().Log("asset root:" + AssetLoader::AssetBundlePath());
    CPlatformAPI::sharedInst().ImpPlatformAPI(std::make_shared<PlatformAPIWrapper>());
    if (auto* version = componentAt<engine::Label>(mainLogin, "version")) version->setText("v" + appVersion());
    Lb_StartupServices::run(HallServices::hideLoadUi);
}

void Lb_LoginUi::onStart() { startTask(startUpTask()); }

// ---- display ----

void Lb_LoginUi::setShowType(int32_t mode) {
    logger().Log("setShowType: " + std::to_string(mode));
    m_iShowType = mode;
    setActive(m_pProgressObj, mode == 1);
    setActive(m_pOperate, mode == 2);
    setActive(m_pImgRoll, mode != 2);
    if (auto* tip = m_pTxtRoll.get()) tip->sceneObject()->setActive(mode != 2);
    if (mode == 3) setProgressTips(LocalizationHelper::GetTip("login.load.tip"));
}

void Lb_LoginUi::setProgress(int32_t value) {
    value = std::clamp(value, 0, 100);
    if (auto* text = m_pProgressText.get()) text->setText(std::to_string(value) + "%");
}

void Lb_LoginUi::setProgressTips(const std::string& text) {
    if (auto* tip = m_pProgressTips.get()) tip->setText(text);
}

// ---- the start task ----

void Lb_LoginUi::loadLanguageText() {
    auto asset = AssetCache::Instance()->GetAssetSync(LANGUAGE_PATH);
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
    if (!text) {
        logger().LogError("localization text load failed!");
        return;
    }
    LocalizationHelper::SetData(LANGUAGE_PATH, text->text());
}

engine::Task Lb_LoginUi::startUpTask() {
    LogManager::getInst()->SetLogEnable(kDebugBuild);
    DebugTools::isDebugBuild = kDebugBuild;
    Lb_StartupServices::run(Lb_StartupServices::msgBoxLoadUI);
    loadLanguageText();
    passed("language");

    setShowType(3);
    Bs_AgentConf* agent = Bs_AgentConf::getInst();
    if (!agent->m_bLaodBytesOK) startTask(agent->asyncLoad());
    while (!(agent->m_bLaodBytesOK)) co_await engine::nextFrame();
    passed("agent");
    AppInfo::iAgentId = agent->m_iAgentID;

    if (Bs_AgentConf::isDogAgent() && !showedPlovik) {
        setActive(plovik, true);
        if (auto* anim = plovikAnime.get()) anim->play("logo_ct");
        engine::Ref<Lb_LoginUi> self(this);
        plovikTimer = Utilities::TimerHelper::addCallback(
            [self](engine::Value) {
                if (auto* ui = self.get()) ui->plovikTick();
            },
            2.0f, {}, -1, false);
    } else {
        setActive(plovik, false);
    }
    showedPlovik = true;

    // The advertising id may never come: go on without it after a while.
    const double gaidStart = engine::Time::realtimeSinceStartupAsDouble();
    while (!(PlatformAPI::getGaidOk() ||
               engine::Time::realtimeSinceStartupAsDouble() - gaidStart >= kGaidWaitSeconds)) co_await engine::nextFrame();
    if (!PlatformAPI::getGaidOk()) logger().LogWarning("Lb_LoginUi: no advertising id, going on without it");
    passed("gaid");
    startAttributionKit();
    auto* http = Bs_GlobalHttpLogic::getInst();
    http->setURL(Bs_MainConf::getInst()->m_strHttpUrl);
    http->setURL2(Bs_MainConf::getInst()->m_strHttpUrl2);
    startTask(notificationTask());
    AppsFlyerTrackerCallbacks::ReportSdkStartIfReady();
    if (Lb_StartupServices::setupRecorder)
        Lb_StartupServices::setupRecorder(Bs_MainConf::getInst()->m_strHttpUrl, Bs_MainConf::getInst()->m_strHttpUrl2,
                                          PlatformAPI::GetMacAddress(), agent->m_iAgentID,
                                          std::strtof(appVersion().c_str(), nullptr));
    recordStep(1);
    macEvent(0, "启动App");
    if (agent->m_iAgentID == 10003) macEvent(101, PlatformAPI::GetAppList());
    startExtraction();

    while (!(m_bExtractChecked)) co_await engine::nextFrame();
    passed("extract");
    if (m_bNeedExtract) {
        macEvent(20, "解压完成");
        m_bNeedExtract = false;
    }
    {
        engine::Json mac;
        mac["mac"] = PlatformAPI::GetMacAddress();
        Bs_Tools::appsFlyerEvent("click_game", mac.dump());
    }
    if (Lb_StartupServices::gameEvent) Lb_StartupServices::gameEvent("click_game", "", 0);
    Bs_TimeChecker::reset();
    setShowType(3);
    engine::Ref<Lb_LoginUi> self(this);
    Lb_CheckAppVersionHandler::onNotUtApp = [self] {
        if (auto* ui = self.get()) ui->m_bAppCheckOk = true;
    };
    Lb_CheckAppVersionHandler::checkAppVersion();

    while (!(Bs_LuaManager::getLuaSvr() != nullptr && m_bAppCheckOk)) co_await engine::nextFrame();
    passed("lua+check");
    Bs_TimeChecker::log("check ok");
    startTask(Bs_LocalConfig::ReadFileData());

    while (!(Bs_LocalConfig::g_bLoadOk)) co_await engine::nextFrame();
    passed("localConfig");
    startTask(versionFileTask());
}

void Lb_LoginUi::plovikTick() {
    if (plovikFlag == 2 || plovikFlag == 3) {
        Utilities::TimerHelper::dropCallback(plovikTimer);
        setActive(plovik, false);
    } else if (auto* anim = plovikAnime.get()) {
        anim->play("logo_ct");
    }
    plovikFlag |= 1;
}

void Lb_LoginUi::startAttributionKit() {
    const int32_t agent = Bs_AgentConf::getInst()->m_iAgentID;
    const std::string appId = PlatformAPI::getSelfPackageName();
    try {
        logger().Log("iChannelId: " + std::to_string(agent) + " strAppId: " + appId);
        auto* callbacks = AppsFlyerTrackerCallbacks::getInst();
        appsFlyerKit().initSDK(agent == 10003 ? s_strAfDevKey10003 : s_strAfDevKey, appId, callbacks);
        callbacks->BindDeepLinkCallback();
        appsFlyerKit().startSDK();
        callbacks->MarkSdkStart(true, agent, appId);
    } catch (const std::exception& e) {
        logger().LogError(std::string("Lb_LoginUi: attribution kit start failed: ") + e.what());
        AppsFlyerTrackerCallbacks::getInst()->MarkSdkStart(false, agent, e.what());
    }
}

// ---- notification permission ----

engine::Task Lb_LoginUi::notificationTask() {
    auto& prefs = engine::appPrefs();
    if (prefs.getInt(KEY_NOTIFICATION_ASKED, 0) == 1) {
        logger().Log("requestAndroidNotificationPermission: Request record already exists, skip");
        macEvent(5, "通知权限已询问过");
        co_return;
    }
    int32_t sdk = 0;
    try {
        sdk = engine::expectValue<int32_t>(
            engine::Platform::current().side().getStatic("android.os.Build$VERSION", "SDK_INT", engine::ResultKind::Int),
            "SDK_INT");
    } catch (const std::exception& e) {
        logger().LogError(std::string("requestAndroidNotificationPermission: ") + e.what());
    }
    if (sdk < 33) {
        logger().Log("requestAndroidNotificationPermission: Android version is below 13, skip, SDK_INT=" +
                     std::to_string(sdk));
        macEvent(5, "通知权限系统版本低于33");
        co_return;
    }
    prefs.setInt(KEY_NOTIFICATION_ASKED, 1);
    prefs.save();
    const std::string permission = "android.permission.POST_NOTIFICATIONS";
    auto& side = engine::Platform::current().side();
    if (side.hasPermission(permission)) {
        logger().Log("requestAndroidNotificationPermission: Notification permission already granted, skip");
        macEvent(5, "通知权限已授权");
        co_return;
    }
    logger().Log("requestAndroidNotificationPermission: Requesting system notification permission");
    auto answer = std::make_shared<std::optional<engine::PermissionAnswer>>();
    if (auto* scripted = engine::Platform::current().scripted())
        scripted->setPermissionListener([answer, permission](const std::string& name, engine::PermissionAnswer a) {
            if (name == permission) *answer = a;
        });
    side.requestPermission(permission);
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    while (!(answer->has_value() || engine::Time::realtimeSinceStartupAsDouble() - start >= kPermissionWaitSeconds)) co_await engine::nextFrame();
    if (!answer->has_value()) co_return;
    switch (**answer) {
        case engine::PermissionAnswer::Granted:
            logger().Log("requestAndroidNotificationPermission: Permission granted: " + permission);
            macEvent(5, "通知权限允许");
            break;
        case engine::PermissionAnswer::Denied:
            logger().Log("requestAndroidNotificationPermission: Permission denied: " + permission);
            macEvent(5, "通知权限拒绝");
            break;
        case engine::PermissionAnswer::DeniedForGood:
            logger().Log("requestAndroidNotificationPermission: Permission denied and do not ask again: " + permission);
            macEvent(5, "通知权限拒绝且不再询问");
            break;
    }
}

// ---- extraction ----

bool Lb_LoginUi::isNewVersion() const {
    return KeySaver::get(KEY_EXTRACT_RES_VERSION).value_or("") != appVersion();
}

void Lb_LoginUi::storeExtractedVersion() {
    KeySaver::set(KEY_EXTRACT_RES_VERSION, appVersion());
    KeySaver::flush();
}

void Lb_LoginUi::checkExtractRes() {
    if (!isNewVersion()) {
        m_bExtractChecked = true;
        return;
    }
    startExtraction();
}

void Lb_LoginUi::startExtraction() {
    if (!isNewVersion()) {
        m_bExtractChecked = true;
        return;
    }
    std::string archive;
    if (currentRuntimePlatform() == RuntimePlatform::Android) {
        archive = PathTool::ConcatDir(PlatformAPI::GetSDCdRootPath(), RES_ZIP_NAME);
        logger().Log("checkExtractResNew AAB_NO: " + RES_ZIP_NAME);
        if (!PlatformAPI::copyAssetFileTo(RES_ZIP_NAME, archive)) {
            logger().Log("checkExtractResNew copy zip failed: " + RES_ZIP_NAME + " " + archive);
            storeExtractedVersion();
            recordStep(3);
            m_bExtractChecked = true;
            return;
        }
    } else {
        archive = PathTool::ConcatDir(AssetLoader::StreamingPath(), RES_ZIP_NAME);
        std::error_code ec;
        if (!fs::exists(archive, ec)) {
            storeExtractedVersion();
            m_bExtractChecked = true;
            return;
        }
    }
    macEvent(10, "开始解压");
    m_bNeedExtract = true;
    setProgress(0);
    setProgressTips(LocalizationHelper::GetTip("lobby.extract.res.tips"));
    setShowType(1);
    auto* zip = ZipFileHelper::create(archive);
    engine::Ref<Lb_LoginUi> self(this);
    zip->onExtractProgress = [self](int64_t transferred, int64_t total, int32_t status) {
        if (auto* ui = self.get()) ui->onExtractProgress(transferred, total, status);
    };
    zip->extract(AssetLoader::AssetBundlePath());
}

void Lb_LoginUi::onExtractProgress(int64_t transferred, int64_t total, int32_t status) {
    if (status == 3) {
        setProgressTips(LocalizationHelper::GetTip("extract.res.failed"));
        recordStep(4);
        // Without a way out start-up would stop here for good.
        engine::Ref<Lb_LoginUi> self(this);
        CMsgBox::showWithKey("extract.res.failed", [self] {
            if (auto* ui = self.get()) ui->startExtraction();
        }, [] { quitApp(); });
        return;
    }
    if (status == 2) {
        storeExtractedVersion();
        m_bExtractChecked = true;
        recordStep(5);
        return;
    }
    setProgress(total > 0 ? static_cast<int32_t>(std::clamp<int64_t>(transferred * 100 / total, 0, 100)) : 0);
}

// ---- version file and lobby update ----

engine::Task Lb_LoginUi::versionFileTask() {
    const std::string url = PathTool::ConcatDir(Bs_GlobalData::current()->sAssetsUrl, "game_vers.txt") + "?ticks=" +
                            std::to_string(engine::WallClock::localTicks() / 100'000'000LL);
    const std::string target = PathTool::ConcatDir(AssetLoader::AssetBundlePath(), "game_vers.txt");
    macEvent(30, "开始下z游戏版本文件: " + url + "|" + target);
    auto ok = std::make_shared<std::optional<bool>>();
    // A named task: temporaries inside a co_await expression are not safe with every compiler.
    FileDder::FinishCallback done = [ok](bool result) { *ok = result; };
    engine::Task download = FileDder::startDd(url, target, std::move(done), {}, 3);
    co_await std::move(download);
    if (ok->value_or(false)) {
        macEvent(30, "下z游戏版本文件成功");
        logger().Log("get config game_vers.txt ok");
        lobbyUpdateDecision();
        co_return;
    }
    macEvent(30, "下z游戏版本文件失败");
    engine::Ref<Lb_LoginUi> self(this);
    CMsgBox::showWithKey("lobby.ut.res.failed", [self] {
        if (auto* ui = self.get()) ui->startTask(ui->versionFileTask());
    }, [] { quitApp(); });
    recordStep(16);
}

std::optional<std::string> Lb_LoginUi::lobbyVersionIn(std::string_view text, std::string& why) {
    auto parsed = engine::parseJson(text);
    if (!parsed) {
        why = parsed.error();
        return std::nullopt;
    }
    try {
        const auto& list = *parsed;
        if (!list.is_array()) throw std::runtime_error("not a JSON array");
        for (const auto& item : list) {
            if (!item.is_object() || !item.contains("game_id") || item["game_id"] != 0) continue;
            const auto& v = item.at("game_ver_num");
            return v.is_string() ? v.get<std::string>() : v.dump();
        }
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
    return std::string();
}

bool Lb_LoginUi::checkLobbyNeedUt() {
    const std::string versPath = PathTool::ConcatDir(AssetLoader::AssetBundlePath(), "game_vers.txt");
    m_strVersFileError.clear();
    std::ifstream in(versPath, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    std::string why = in ? std::string() : "cannot open the file";
    auto version = why.empty() ? lobbyVersionIn(buf.str(), why) : std::nullopt;
    if (!version) {
        logger().LogError("open " + versPath + ": " + why);
        m_strVersFileError = why;
        return false;
    }
    if (!version->empty()) rtVersion = *version;
    localVersion = "0";
    if (m_bRefetchLobby) return true;
    const std::string lobbyFile = PathTool::ConcatDir(AssetLoader::AssetBundlePath(), "lobby/" + BundleUtr::versionFileName);
    try {
        if (!fs::exists(lobbyFile)) {
            const std::string shipped = PathTool::ConcatDir(AssetLoader::StreamingPath(), "lobby/" + BundleUtr::versionFileName);
            if (fs::exists(shipped)) {
                fs::create_directories(fs::path(lobbyFile).parent_path());
                fs::copy_file(shipped, lobbyFile, fs::copy_options::overwrite_existing);
            }
        }
        std::ifstream in(lobbyFile);
        if (!in) throw std::runtime_error("cannot open the file");
        std::string first;
        std::getline(in, first);
        if (first.rfind("ver:", 0) == 0) localVersion = trim(first.substr(4));
    } catch (const std::exception& e) {
        logger().LogError("open " + lobbyFile + ": " + e.what());
        return true;
    }
    return StringUtils::getVersionNum(localVersion) < StringUtils::getVersionNum(rtVersion);
}

void Lb_LoginUi::lobbyUpdateDecision() {
    const bool skip = (Bs_GlobalData::current()->localFlag & 2) != 0;
    const bool behind = !skip && checkLobbyNeedUt();
    if (!skip && !m_strVersFileError.empty()) {
        // A cut or garbled file would pass for "nothing to update": shown instead.
        macEvent(30, "下z游戏版本文件失败");
        recordStep(16);
        engine::Ref<Lb_LoginUi> self(this);
        CMsgBox::showWithKey("lobby.ut.res.failed", [self] {
            if (auto* ui = self.get()) ui->startTask(ui->versionFileTask());
        }, [] { quitApp(); });
        return;
    }
    if (!behind) {
        macEvent(30, "无需更改大厅");
        recordStep(18);
        launchLua();
        return;
    }
    recordStep(17);
    startLobbyUpdate();
}

void Lb_LoginUi::startLobbyUpdate() {
    const std::string assets = Bs_GlobalData::current()->sAssetsUrl;
    for (int i = 0; i < 5; ++i) {
        if (!Bs_Tools::parseUrl(assets).empty()) break;
        logger().LogError("GetHostEntry error!!! " + assets);
    }
    m_bRefetchLobby = false;
    BundleUtr* updater = BundleUtr::create();
    if (const int64_t check = Bs_GlobalData::current()->resCheckSize; check > 0)
        updater->maxPackSize = check * s_iPackOverCheckSize;
    updater->localVersion = localVersion;
    updater->rtVersion = rtVersion;
    updater->rtBaseUrl = PathTool::ConcatDir(assets, "lobby");
    updater->localBasePath = PathTool::ConcatDir(AssetLoader::AssetBundlePath(), "lobby");
    engine::Ref<Lb_LoginUi> self(this);
    updater->onDding = [self](int32_t progress, BundleUtr*) {
        if (auto* ui = self.get()) ui->setProgress(progress);
    };
    updater->onDded = [self](int32_t status, BundleUtr* u) {
        if (auto* ui = self.get()) ui->onUtDone(status, u);
    };
    updater->notifyNeedDdRes = [self](BundleUtr* u, int64_t size) {
        if (auto* ui = self.get()) ui->onNeedDd(u, size);
    };
    updater->startUt();
    logger().Log("ut lobby res start " + updater->rtBaseUrl);
    Bs_TimeChecker::reset();
}

void Lb_LoginUi::onNeedDd(BundleUtr* updater, int64_t size) {
    const std::string sizeText = Bs_Tools::GetFileSize(size);
    macEvent(30, "需要更改大厅：" + sizeText);
    if (size == 0) return;
    const int64_t limit = Bs_GlobalData::current()->resCheckSize;
    auto showProgress = [this] {
        setProgress(0);
        setProgressTips(LocalizationHelper::GetTip("lobby.ut.res.tips"));
        setShowType(1);
    };
    if (size > limit && Bs_AgentConf::getInst()->m_iAgentID < 10003) {
        macEvent(30, fmt::format("需要更改大厅并且提示,目前:{0}Bytes最大:{1}Bytes", size, limit));
        setActive(plovik, false);
        plovikFlag = 3;
        updater->ddConfirmStatus = 0;
        engine::Ref<BundleUtr> u(updater);
        engine::Ref<Lb_LoginUi> self(this);
        CMsgBox::showWithKeyParam("lobby.ut.res.size", [u, self] {
            if (auto* up = u.get()) up->ddConfirmStatus = 1;
            if (auto* ui = self.get()) {
                ui->setProgress(0);
                ui->setProgressTips(LocalizationHelper::GetTip("lobby.ut.res.tips"));
                ui->setShowType(1);
            }
        }, [] { quitApp(); }, {sizeText});
        return;
    }
    if (size <= limit) macEvent(30, fmt::format("需要更改大厅不提示,目前:{0}Bytes最大:{1}Bytes", size, limit));
    showProgress();
}

void Lb_LoginUi::onUtDone(int32_t status, BundleUtr* updater) {
    Bs_TimeChecker::log("utRes");
    if (status == 1) {
        macEvent(32, "更改大厅完毕");
        setShowType(3);
        recordStep(25);
        auto* cache = AssetCache::Instance();
        cache->ClearCachesByPattern(LANGUAGE_PATH);
        Lb_StartupServices::run(Lb_StartupServices::msgBoxDestroyUI);
        cache->ClearCachesByPattern("lobby/internal/ui/messagebox");
        cache->dropManifest("lobby");
        loadLanguageText();
        Lb_StartupServices::run(Lb_StartupServices::msgBoxLoadUI);
        launchLua();
        return;
    }
    macEvent(31, "更改大厅失败");
    recordStep(20);
    // The updater logged why; the box says it too, so a refused pack is told
    // from a network that failed.
    const std::string why = updater ? updater->failReason : std::string();
    std::string text = LocalizationHelper::GetTip("lobby.ut.res.failed");
    if (!why.empty()) text += (text.empty() ? "" : " (") + why + (text.empty() ? "" : ")");
    engine::Ref<Lb_LoginUi> self(this);
    CMsgBox::showWithMsg(text, [self] {
        if (auto* ui = self.get()) ui->startLobbyUpdate();
    });
}

// ---- the login script ----

void Lb_LoginUi::launchLua() {
    Bs_TimeChecker::reset();
    engine::lua::LuaHost* svr = Bs_LuaManager::getLuaSvr();
    if (!svr || scriptName.empty() || funcName.empty()) {
        const std::string text = fmt::format("{0}=={1}=={2}=={3}=={4}", PlatformAPI::GetMacAddress(),
                                             svr ? "LuaSvr" : "null", scriptName, funcName, svr ? "LuaState" : "null");
        if (HallServices::sendEventLog) HallServices::sendEventLog(0, 374, text);
        logger().LogError(text);
        return;
    }
    if (!svr->runScript(scriptName, false)) {
        lobbyUnusable("the script " + scriptName + " did not run");
        return;
    }
    try {
        svr->call(funcName, this);
        m_bLaunched = true;
    } catch (const std::exception& e) {
        lobbyUnusable(funcName + ": " + e.what());
        return;
    }
    Bs_TimeChecker::log("launchLua");
}

void Lb_LoginUi::lobbyUnusable(const std::string& why) {
    logger().LogError("launchLua: " + why);
    macEvent(31, "更改大厅失败");
    recordStep(20);
    // The installed lobby is broken whatever its version says: the whole pack again.
    engine::Ref<Lb_LoginUi> self(this);
    CMsgBox::showWithKey("lobby.ut.res.failed", [self] {
        if (auto* ui = self.get()) {
            ui->m_bRefetchLobby = true;
            ui->startTask(ui->versionFileTask());
        }
    });
}

void Lb_LoginUi::TestClick() { engine::Scenes::load("lobby"); }
