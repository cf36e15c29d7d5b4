#include "Game_Logic/By/Lobby/By_LobbyTester.h"

#ifndef NDEBUG
#include <charconv>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_MainConf.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Lobby/By_Loader.h"
#include "Game_Logic/By/Lobby/By_TestConnection.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/Lobby/FishTestEntry.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/ConfFileReader.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"

namespace {

template <class T>
engine::Ref<T> at(engine::Component& owner, std::string_view path) {
    auto* t = owner.transform()->find(path);
    return engine::Ref<T>(t ? t->sceneObject()->get<T>() : nullptr);
}

template <class T>
bool parseWhole(const std::string& text, T& out) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

}  // namespace

const std::string& By_LobbyTester::selectIp() { return By_TestConnection::g_strTestIP; }
void By_LobbyTester::setSelectIp(const std::string& value) { By_TestConnection::g_strTestIP = value; }
uint16_t By_LobbyTester::selectPort() { return By_TestConnection::g_iServerPort; }
void By_LobbyTester::setSelectPort(uint16_t value) { By_TestConnection::g_iServerPort = value; }

int32_t By_LobbyTester::selectUserId() {
    if (_selectUserId == 0) _selectUserId = engine::appPrefs().getInt(kUserIdKey, 0);
    return _selectUserId;
}

void By_LobbyTester::setSelectUserId(int32_t value) {
    AppInfo::iUserId = value;
    _selectUserId = value;
    By_TestConnection::g_iTestUserID = value;
    engine::appPrefs().setInt(kUserIdKey, value);
    engine::appPrefs().save();
}

const std::string& By_LobbyTester::selectToken() {
    if (_selectToken.empty()) _selectToken = engine::appProtectedStore().getString(kTokenKey, "");
    return _selectToken;
}

void By_LobbyTester::setSelectToken(const std::string& value) {
    AppInfo::strToken = value;
    _selectToken = value;
    By_TestConnection::g_strTestToken = value;
    engine::appProtectedStore().setString(kTokenKey, value);
    engine::appProtectedStore().save();
}

int32_t By_LobbyTester::lastSelectIp() {
    if (_lastSelectIp == 0) _lastSelectIp = engine::appPrefs().getInt(kLastIpKey, 0);
    return _lastSelectIp;
}

void By_LobbyTester::setLastSelectIp(int32_t value) {
    _lastSelectIp = value;
    engine::appPrefs().setInt(kLastIpKey, value);
    engine::appPrefs().save();
}

bool By_LobbyTester::parseUserId(const std::string& text, int32_t& out) {
    if (parseWhole(text, out)) return true;
    LogManager::getInst()->LogWarning("By_LobbyTester: the user id is not a number");
    return false;
}

bool By_LobbyTester::parsePort(const std::string& text, uint16_t& out) {
    if (parseWhole(text, out)) return true;
    LogManager::getInst()->LogWarning("By_LobbyTester: the port is not a number from 0 to 65535: " + text);
    return false;
}

void By_LobbyTester::onCreate() {
    enter = at<engine::Button>(*this, "Enter");
    userId = at<engine::TextInput>(*this, "UserId/InputField");
    token = at<engine::TextInput>(*this, "Token/InputField");
    ip = at<engine::TextInput>(*this, "IP/InputField");
    port = at<engine::TextInput>(*this, "Port/InputField");
    ip192 = at<engine::Toggle>(*this, "Toggle_ip/192");
    ip172 = at<engine::Toggle>(*this, "Toggle_ip/172");
    AppInfo::iGameId = By_GlobalData::GAME_ID;
    CPlatformAPI::sharedInst().ImpPlatformAPI(std::make_shared<PlatformAPIWrapper>());
    engine::Platform::current().app.sleepTimeout = -1;
}

void By_LobbyTester::onStart() { startTask(startUp()); }

void By_LobbyTester::readPresets() {
    auto text = By_AssetLoader::LoadAs<engine::TextAsset>(kPresetAsset);
    if (!text) return;
    ConfFileReader reader;
    reader.Load(text->bytes().copy());
    m_strPreset192 = reader.GetString("servers", "ip192", "");
    m_strPreset172 = reader.GetString("servers", "ip172", "");
}

void By_LobbyTester::onToggle(int32_t which, bool on) {
    if (on) setSelectIp(which == 192 ? m_strPreset192 : m_strPreset172);
    if (ip) ip->setTextWithoutNotify(selectIp());
    setLastSelectIp(which);
}

engine::Task By_LobbyTester::startUp() {
    auto language = By_AssetLoader::LoadAs<engine::TextAsset>("lobby/internal/config/language");
    if (!language) {
        LogManager::getInst()->LogError("localization text load failed!");
        if (enter) enter->setInteractable(false);
        co_return;
    }
    LocalizationHelper::SetData("lobby/internal/config/language", language->text());
    if (auto* http = Bs_GlobalHttpLogic::getInst()) {
        http->setURL(Bs_MainConf::getInst()->m_strHttpUrl);
        http->setURL2(Bs_MainConf::getInst()->m_strHttpUrl);
    }
    readPresets();

    engine::Ref<By_LobbyTester> self(this);
    if (ip192) ip192->onValueChanged.add([self](bool on) {
        if (auto* s = self.get()) s->onToggle(192, on);
    });
    if (ip172) ip172->onValueChanged.add([self](bool on) {
        if (auto* s = self.get()) s->onToggle(172, on);
    });
    if (userId) userId->onValueChanged.add([](std::string text) {
        int32_t id = 0;
        if (parseUserId(text, id)) setSelectUserId(id);
    });
    if (token) token->onValueChanged.add([](std::string text) { setSelectToken(text); });
    if (ip) ip->onValueChanged.add([](std::string text) { setSelectIp(text); });
    if (port) port->onValueChanged.add([](std::string text) {
        uint16_t p = 0;
        if (parsePort(text, p)) setSelectPort(p);
    });
    if (enter) enter->onClick.add([self] {
        if (auto* s = self.get()) {
            s->startEnter();
            if (s->enter) s->enter->setInteractable(false);
        }
    });

    const int32_t last = lastSelectIp();
    if (last == 192 && ip192) ip192->setIsOn(true);
    if (last == 172 && ip172) ip172->setIsOn(true);
    if (ip192 && ip192->isOn()) setSelectIp(m_strPreset192);
    if (ip172 && ip172->isOn()) setSelectIp(m_strPreset172);
    if (ip) ip->setTextWithoutNotify(selectIp());

    if (userId && selectUserId() != 0) userId->setTextWithoutNotify(std::to_string(selectUserId()));
    if (token && !selectToken().empty()) token->setTextWithoutNotify(selectToken());
    int32_t id = 0;
    if (userId && parseUserId(userId->text(), id)) setSelectUserId(id);
    if (token) setSelectToken(token->text());

    Bs_PyLogic::Instance()->Init(By_GlobalData::GAME_ID, [self](bool) {
        Bs_LoadUi::Hide();
        if (auto* s = self.get())
            if (s->enter) s->enter->setInteractable(true);
    });
}

void By_LobbyTester::startEnter() { startTask(Enter()); }

engine::Task By_LobbyTester::Enter() {
    FishTestEntry::FillUserRecord(selectUserId(), selectToken(), kChatPort);
    co_await Bs_LocalConfig::ReadFileData();
    if (ip192 && ip192->isOn()) By_TestConnection::local_mode = true;
    bool loaded = false;
    co_await FishTestEntry::LoadAgentConf(*this, loaded, "By_LobbyTester");
    if (loaded) By_Loader::loadLobby();
}

void By_LobbyTester::reset() {
    _selectUserId = 0;
    _selectToken.clear();
    By_TestConnection::reset();
}
#endif
