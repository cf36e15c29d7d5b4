/*
 * Lets a developer pick a user, a token and a server, then starts the game as if the hall had
 * logged that user in. onCreate binds the controls and reads the presets; onStart then runs
 * startTask_, which brings up a script state, wires the controls and restores the last choices.
 * Enter runs enterTask, which fills the hall's shared state, hands the server to the scripts,
 * closes the state and loads the game. The choices live in statics, so they outlast the screen;
 * the id, the token and the preset choice are also written to the stores.
 */
#include "Game_Logic/BJack/BJ_LoginTester.h"

#ifdef HALL_DEVELOPER_BUILD
#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LuaCall.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/Bs_MainConf.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/ConfFileReader.h"
#include "PexaBase5/GameRecorders/GameRecorder.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"

namespace {

constexpr const char* kLanguageAsset = "lobby/internal/config/language";

std::optional<int32_t> parseId(const std::string& text) { return engine::parseInt32(text); }

// The range is checked before the narrowing cast, which would otherwise wrap: 65536 would become
// port 0 and -1 would become 65535. Both give nullopt here, and callers then keep the port they
// have.
std::optional<uint16_t> parsePort(const std::string& text) {
    auto n = engine::parseInt32(text);
    if (!n || *n < 0 || *n > 65535) return std::nullopt;
    return static_cast<uint16_t>(*n);
}

}  // namespace

BJ_LoginTester::BJ_LoginTester() = default;
BJ_LoginTester::~BJ_LoginTester() = default;

// 0 stands for "not read yet", so the preferences are asked again on each call until an id other
// than 0 is known. Reading does not touch AppInfo; only the setter does.
int32_t BJ_LoginTester::selectUserId() {
    if (_selectUserId == 0) _selectUserId = engine::appPrefs().getInt(kUserIdKey, 0);
    return _selectUserId;
}

// Keeps three places in step: the cached static, AppInfo for the rest of the program, and the
// preferences, saved at once so the id survives a restart.
void BJ_LoginTester::setSelectUserId(int32_t id) {
    _selectUserId = id;
    AppInfo::iUserId = id;
    engine::appPrefs().setInt(kUserIdKey, id);
    engine::appPrefs().save();
}

const std::string& BJ_LoginTester::selectToken() {
    if (_selectToken.empty()) _selectToken = engine::appProtectedStore().getString(kTokenKey, "");
    return _selectToken;
}

// An empty token is stored like any other, so clearing the field also clears the stored token. The
// getter then finds the cache empty and reads the store again.
void BJ_LoginTester::setSelectToken(const std::string& t) {
    _selectToken = t;
    AppInfo::strToken = t;
    engine::appProtectedStore().setString(kTokenKey, t);
    engine::appProtectedStore().save();
}

int32_t BJ_LoginTester::lastSelectIp() {
    if (_lastSelectIp == 0) _lastSelectIp = engine::appPrefs().getInt(kLastSelectIpKey, 0);
    return _lastSelectIp;
}

void BJ_LoginTester::setLastSelectIp(int32_t choice) {
    _lastSelectIp = choice;
    engine::appPrefs().setInt(kLastSelectIpKey, choice);
    engine::appPrefs().save();
}

// Both presets stay empty when the file cannot be read, and a missing key gives an empty string as
// well. Choosing such a preset then makes selectIp empty, which enterTask passes on as nil.
void BJ_LoginTester::readPresets() {
    auto text = engine::Platform::current().files().readText(kPresetFile);
    if (!text) {
        LogManager::getInst()->LogWarning("BJ_LoginTester: no preset addresses (" + kPresetFile + ")");
        return;
    }
    ConfFileReader conf;
    conf.LoadStr(*text);
    preset192 = conf.GetString("presets", "ip192", "");
    preset172 = conf.GetString("presets", "ip172", "");
}

// The paths must match the object names that RegisterScene builds, for example
// "UserId/InputField". Later code checks each control for null before using it, so a scene that
// lacks one still works with the rest.
void BJ_LoginTester::onCreate() {
    enter = Utilities::TransformUtils::getComponent<engine::Button>(this, "Enter");
    userId = Utilities::TransformUtils::getComponent<engine::TextInput>(this, "UserId/InputField");
    token = Utilities::TransformUtils::getComponent<engine::TextInput>(this, "Token/InputField");
    ip = Utilities::TransformUtils::getComponent<engine::TextInput>(this, "IP/InputField");
    port = Utilities::TransformUtils::getComponent<engine::TextInput>(this, "Port/InputField");
    ip192 = Utilities::TransformUtils::getComponent<engine::Toggle>(this, "Toggle_ip/192");
    ip172 = Utilities::TransformUtils::getComponent<engine::Toggle>(this, "Toggle_ip/172");
    readPresets();

    AssetCache::setUseAssetBundle(false);
    HallServices::useAssetBundle = false;
    // Holds while this screen is up; enterTask replaces it with kGameId just before the game
    // loads.
    AppInfo::iGameId = 50;
    CPlatformAPI::sharedInst().ImpPlatformAPI(std::make_shared<PlatformAPIWrapper>());
    engine::Platform::current().app.sleepTimeout = -1;
    if (auto* adapter = Utilities::GameRecorderAdapter::sharedInst()) adapter->setReleaseUrl(Bs_MainConf::getInst()->m_strHttpUrl);
    if (auto* recorder = Utilities::GameRecorderAdapter::getRecorder()) {
        recorder->setMac(PlatformAPI::GetMacAddress());
        recorder->setAgentId(Bs_AgentConf::getInst()->m_iAgentID);
        recorder->setGameId(0);
    }
}

void BJ_LoginTester::onStart() { startTask(startTask_()); }

// The screen can go away without Enter having been pressed, so the state is closed here too.
// luaSvr only points to the host that m_pHost owns and has to be cleared along with it.
void BJ_LoginTester::onDestroy() {
    if (m_pHost) {
        m_pHost->close();
        m_pHost.reset();
    }
    luaSvr = nullptr;
}

// The host arrives through the callback, so the task polls luaSvr once per frame and ends when it
// is set. The callback holds a Ref instead of a bare pointer, so a screen destroyed in the
// meantime is skipped.
engine::Task BJ_LoginTester::prepareLua() {
    engine::Ref<BJ_LoginTester> self(this);
    // The hall's loader: bit-width variants first, scripts only from checked bundles.
    m_pHost = Bs_LuaManager::createState([self](engine::lua::LuaHost& host) {
        if (auto* screen = self.get()) screen->luaSvr = &host;
    });
    while (!luaSvr) co_await engine::nextFrame();
}

void BJ_LoginTester::wireControls() {
    engine::Ref<BJ_LoginTester> self(this);
    // Builds the handler for one preset toggle. The number 192 or 172 selects the preset and is
    // also what gets stored as the last choice.
    auto choose = [self](engine::Toggle* toggle, int32_t choice) {
        if (!toggle) return;
        toggle->onValueChanged.add([self, choice](bool on) {
            BJ_LoginTester* screen = self.get();
            // Moving from one toggle to the other can report a change for both; only the one
            // switched on may write the address.
            if (!on || !screen) return;
            selectIp = choice == 192 ? screen->preset192 : screen->preset172;
            // Set without notification, so that filling the field from code does not count as an
            // edit by the user.
            if (auto* field = screen->ip.get()) field->setTextWithoutNotify(selectIp);
            screen->setLastSelectIp(choice);
        });
    };
    choose(ip192.get(), 192);
    choose(ip172.get(), 172);
    // Text that is no number keeps the stored value.
    if (auto* f = userId.get())
        f->onEndEdit.add([](std::string text) {
            if (auto id = parseId(text)) setSelectUserId(*id);
        });
    if (auto* f = token.get()) f->onEndEdit.add([](std::string text) { setSelectToken(text); });
    // The address is taken as typed, with no check of its form, and it is not stored: only a
    // preset choice comes back after a restart.
    if (auto* f = ip.get()) f->onEndEdit.add([](std::string text) { selectIp = text; });
    if (auto* f = port.get())
        f->onEndEdit.add([](std::string text) {
            if (auto p = parsePort(text)) selectPort = *p;
        });
    if (auto* b = enter.get())
        b->onClick.add([self] {
            if (auto* screen = self.get()) screen->OnEnter();
        });
}

// The order matters: runScript needs the luaSvr that prepareLua waits for, and the handlers are
// wired before the toggles are restored, so that a change raised by setIsOn reaches them.
engine::Task BJ_LoginTester::startTask_() {
    co_await prepareLua();
    luaSvr->runScript(kScript);
    wireControls();

    const int32_t last = lastSelectIp();
    if (last == 192 && ip192) ip192->setIsOn(true);
    if (last == 172 && ip172) ip172->setIsOn(true);

    // Reads the toggles themselves instead of relying on their events. With neither switched on,
    // selectIp keeps what an earlier visit in this run left, or stays empty.
    if (ip192 && ip192->isOn()) selectIp = preset192;
    else if (ip172 && ip172->isOn()) selectIp = preset172;
    if (port)
        if (auto p = parsePort(port->text())) selectPort = *p;
    if (ip) ip->setTextWithoutNotify(selectIp);
    // Stored values go into the fields first and are then read back below. If nothing is stored,
    // the field's own text counts instead, and the read-back goes through the setters, which is
    // what puts the id and token into AppInfo.
    if (userId && selectUserId() != 0) userId->setTextWithoutNotify(std::to_string(selectUserId()));
    if (token && !selectToken().empty()) token->setTextWithoutNotify(selectToken());
    if (userId)
        if (auto id = parseId(userId->text())) setSelectUserId(*id);
    if (token) setSelectToken(token->text());

    if (HallServices::hideLoadUi) HallServices::hideLoadUi();
    // Brings the tweening library up before the game needs it.
    auto* warm = engine::SceneObject::create("none");
    engine::tween::localMoveX(warm->transform(), 100, 1);
    engine::Tweens::defaultAutoPlay = true;
}

void BJ_LoginTester::OnEnter() { startTask(enterTask()); }

engine::Task BJ_LoginTester::enterTask() {
    // Checked before anything is changed, so a failed load leaves the hall's state as it was and
    // Enter can be pressed again.
    std::optional<std::string> text = HallServices::loadTextAsset ? HallServices::loadTextAsset(kLanguageAsset) : std::nullopt;
    if (!text) {
        LogManager::getInst()->LogError("localization text load failed!");
        co_return;
    }
    LocalizationHelper::Language = 0;
    LocalizationHelper::SetData("config/language", *text);

    Bs_GlobalData* hall = Bs_GlobalData::current();
    // An existing record is kept and only its id, name and token are overwritten.
    if (!hall->userInfo) hall->userInfo = std::make_shared<Lb_UserInfo>();
    if (auto user = hall->userInfo) {
        user->iUserId = selectUserId();
        // No separate name is entered on this screen, so the id serves as the name: user 1234 is
        // called "1234".
        user->sUserName = std::to_string(selectUserId());
        user->sUserToken = selectToken();
    }

    Bs_AgentConf* agent = Bs_AgentConf::getInst();
    if (!agent->m_bLaodBytesOK) {
        // The loop ends either on the flag or when the load task stops; the flag is tested once
        // more afterwards to tell success from failure.
        engine::TaskHandle load = startTask(agent->asyncLoad());
        // A load that ends without the file stops the entry instead of waiting for ever.
        while (!agent->m_bLaodBytesOK && isTaskRunning(load)) co_await engine::nextFrame();
        if (!agent->m_bLaodBytesOK) {
            LogManager::getInst()->LogError("BJ_LoginTester: the agent configuration did not load");
            co_return;
        }
    }

    // An empty address goes to the script as nil, not as an empty string, so the script can tell
    // that none was chosen. The port is widened to the integer type that script values use.
    engine::ValueArray args{selectIp.empty() ? engine::Value() : engine::Value(selectIp),
                            engine::Value(static_cast<int64_t>(selectPort))};
    // Needs the state that is still open, so it comes before the close below.
    Bs_LuaCall::Call(luaSvr, "bj_mainlogic", "setTestInfo", args);
    // This screen's state is closed before the game loads. Clearing both pointers also means that
    // onDestroy finds nothing left to close.
    if (m_pHost) {
        m_pHost->close();
        m_pHost.reset();
    }
    luaSvr = nullptr;
    AppInfo::iGameId = kGameId;
    Bs_GameLoader::loadGame(kGameId);
}

void BJ_LoginTester::RegisterScene() {
    engine::Scenes::registerBuilder(kSceneName, [] {
        auto* root = engine::SceneObject::create("bj_login_tester");
        auto field = [root](const char* group) {
            auto* g = engine::SceneObject::create(group, root->transform());
            engine::SceneObject::create("InputField", g->transform())->add<engine::TextInput>();
        };
        engine::SceneObject::create("Enter", root->transform())->add<engine::Button>();
        for (const char* g : {"UserId", "Token", "IP", "Port"}) field(g);
        auto* toggles = engine::SceneObject::create("Toggle_ip", root->transform());
        auto* group = toggles->add<engine::ToggleGroup>();
        for (const char* name : {"192", "172"}) {
            auto* t = engine::SceneObject::create(name, toggles->transform())->add<engine::Toggle>();
            // The shared group lets one preset at a time be on.
            t->setGroup(group);
        }
        // Added last, so the controls already exist when onCreate looks them up by path.
        root->add<BJ_LoginTester>();
    });
}
#endif
