/*
 * Runs the start form, from its stored entries to the loading of the lobby. onCreate finds the
 * controls, then startUp loads the language text, wires the listeners, fills the fields and holds
 * the Enter button shut until Bs_PyLogic reports back. Edits go through the static setters, which
 * share each value with the game's globals. Enter then uses the chosen user, reads the
 * configuration and loads the lobby if that succeeds.
 */
#include "Game_Logic/RIZoda1/Dev/RiZoda1_LobbyTester.h"

#ifdef HALL_DEVELOPER_BUILD
#include <charconv>

#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_MainConf.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Lobby/FishTestEntry.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_Loader.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_UiKit.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "engine/assets/Asset.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"

namespace {

using Main = RiZoda1_FishMainLogic;

// A whole decimal number of the type; false (logged) for anything else.
template <class T>
bool readNumber(const std::string& text, T& out, const char* what) {
    // Parsed into a local first, so a failed read leaves the caller's value as it was.
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing characters: "12a" parses as 12 but stops before the "a".
    // Values too large for the type fail through ec, such as 70000 for a 16-bit port.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        LogManager::getInst()->LogWarning(std::string("RiZoda1_LobbyTester: ") + what + " is not a number: " + text);
        return false;
    }
    out = v;
    return true;
}

}  // namespace

int32_t RiZoda1_LobbyTester::selectUserId() {
    // Zero means "not read yet", so the stored id is fetched on first use and kept.
    if (_selectUserId == 0) _selectUserId = engine::appPrefs().getInt(kUserIdKey, 0);
    return _selectUserId;
}

void RiZoda1_LobbyTester::setSelectUserId(int32_t value) {
    // One choice has four holders: the app-wide id, this cache, the game's test id and the
    // preferences. Set the id through here, or they drift apart.
    AppInfo::iUserId = value;
    _selectUserId = value;
    Main::g_iTestUserID = value;
    engine::appPrefs().setInt(kUserIdKey, value);
    engine::appPrefs().save();
}

const std::string& RiZoda1_LobbyTester::selectToken() {
    // The same lazy read as for the user id, with an empty string as the "not read yet" mark.
    if (_selectToken.empty()) _selectToken = engine::appProtectedStore().getString(kTokenKey, "");
    return _selectToken;
}

void RiZoda1_LobbyTester::setSelectToken(const std::string& value) {
    // Mirrors setSelectUserId, but what is kept between runs goes to the protected store, not to
    // the plain preferences.
    AppInfo::strToken = value;
    _selectToken = value;
    Main::g_strTestToken = value;
    engine::appProtectedStore().setString(kTokenKey, value);
    engine::appProtectedStore().save();
}

// Address and port have no copy here: the form reads and writes the game's own globals, and
// neither is saved. Only the number of the chosen preset is.
const std::string& RiZoda1_LobbyTester::selectIp() { return Main::g_strTestIP; }
void RiZoda1_LobbyTester::setSelectIp(const std::string& value) { Main::g_strTestIP = value; }
uint16_t RiZoda1_LobbyTester::selectPort() { return Main::g_iServerPort; }
void RiZoda1_LobbyTester::setSelectPort(uint16_t value) { Main::g_iServerPort = value; }

int32_t RiZoda1_LobbyTester::lastSelectIp() {
    if (_lastSelectIp == 0) _lastSelectIp = engine::appPrefs().getInt(kLastIpKey, 0);
    return _lastSelectIp;
}

void RiZoda1_LobbyTester::setLastSelectIp(int32_t value) {
    _lastSelectIp = value;
    engine::appPrefs().setInt(kLastIpKey, value);
    engine::appPrefs().save();
}

void RiZoda1_LobbyTester::onCreate() {
    engine::Transform* t = transform();
    // A control may be absent from the form, so later code tests each reference before using it.
    enter = rizui::componentAt<engine::Button>(t, "Enter");
    userId = rizui::componentAt<engine::TextInput>(t, "UserId/InputField");
    token = rizui::componentAt<engine::TextInput>(t, "Token/InputField");
    ip = rizui::componentAt<engine::TextInput>(t, "IP/InputField");
    port = rizui::componentAt<engine::TextInput>(t, "Port/InputField");
    ip192 = rizui::componentAt<engine::Toggle>(t, "Toggle_ip/192");
    ip172 = rizui::componentAt<engine::Toggle>(t, "Toggle_ip/172");
    AppInfo::iGameId = kGameId;
    CPlatformAPI::sharedInst().ImpPlatformAPI(std::make_shared<PlatformAPIWrapper>());
    engine::Platform::current().app.sleepTimeout = -1;
}

void RiZoda1_LobbyTester::onStart() { startTask(startUp()); }

void RiZoda1_LobbyTester::usePreset(int32_t which, bool on) {
    // which is 192 or 172 and names the preset; the field below is refilled from selectIp(), so it
    // shows the address actually in force.
    if (on) setSelectIp(which == 192 ? s_strIp192 : s_strIp172);
    if (engine::TextInput* f = ip.get()) f->setTextWithoutNotify(selectIp());
    setLastSelectIp(which);
}

engine::Task RiZoda1_LobbyTester::startUp() {
    const char* kLanguage = "lobby/internal/config/language";
    const engine::AssetPtr asset = RiZoda1_AssetLoader::sharedInst()->Load(kLanguage);
    auto* language = dynamic_cast<engine::TextAsset*>(asset.get());
    // The cast yields null both for a failed load and for an asset that is not text. Either way
    // the form stops here, before the listeners are added and Bs_PyLogic is started.
    if (!language) {
        LogManager::getInst()->LogError("localization text load failed!");
        co_return;
    }
    LocalizationHelper::SetData(kLanguage, language->text());
    if (Bs_GlobalHttpLogic* http = Bs_GlobalHttpLogic::getInst()) {
        http->setURL(Bs_MainConf::getInst()->m_strHttpUrl);
        http->setURL2(Bs_MainConf::getInst()->m_strHttpUrl);
    }

    // The callbacks hold this reference and ask it for the form each time, so one that fires after
    // the form has gone does nothing.
    engine::Ref<RiZoda1_LobbyTester> self(this);
    // Both toggles share one handler, told apart by the number each lambda copies for itself.
    for (auto [toggle, which] : {std::pair{ip192.get(), 192}, std::pair{ip172.get(), 172}})
        if (toggle)
            toggle->onValueChanged.add([self, which = which](bool on) {
                if (RiZoda1_LobbyTester* s = self.get()) s->usePreset(which, on);
            });
    if (engine::TextInput* f = userId.get())
        f->onEndEdit.add([](std::string text) {
            int32_t id = 0;
            if (readNumber(text, id, "the user id")) setSelectUserId(id);
        });
    if (engine::TextInput* f = token.get()) f->onEndEdit.add([](std::string text) { setSelectToken(text); });
    if (engine::TextInput* f = ip.get()) f->onEndEdit.add([](std::string text) { setSelectIp(text); });
    if (engine::TextInput* f = port.get())
        f->onEndEdit.add([](std::string text) {
            // Read as 16 bits, so a port above 65535 is refused and the previous one stays.
            uint16_t p = 0;
            if (readNumber(text, p, "the port")) setSelectPort(p);
        });
    if (engine::Button* b = enter.get()) {
        b->onClick.add([self] {
            if (RiZoda1_LobbyTester* s = self.get()) s->startTask(s->Enter());
        });
        // Shut until the Init callback at the end opens it, so Enter cannot be pressed before that
        // step has answered.
        b->setInteractable(false);
    }

    const int32_t last = lastSelectIp();
    // The listeners are already attached, hence the silent setter: restoring the toggle does not
    // run usePreset.
    if (last == 192 && ip192) ip192->setIsOnWithoutNotify(true);
    if (last == 172 && ip172) ip172->setIsOnWithoutNotify(true);
    // Since the restore above was silent, the address is set here by hand. This also covers a
    // toggle that is on in the form itself; if both are on, the 172 address wins, being written
    // last.
    if (ip192 && ip192->isOn()) setSelectIp(s_strIp192);
    if (ip172 && ip172->isOn()) setSelectIp(s_strIp172);
    // Nothing chosen yet leaves the form's own address.
    if (engine::TextInput* f = ip.get(); f && !selectIp().empty()) f->setTextWithoutNotify(selectIp());
    // Only the field is filled here. The getters load the cache but do not touch AppInfo or the
    // game's test values.
    if (userId && selectUserId() != 0) userId->setTextWithoutNotify(std::to_string(selectUserId()));
    if (token && !selectToken().empty()) token->setTextWithoutNotify(selectToken());
    // An empty or non-numeric first text keeps the stored id (logged).
    int32_t id = 0;
    // Reading the field back through the setter publishes the id. A stored 4217 is shown above as
    // "4217", parsed here, and so reaches AppInfo and the game's test id without an edit.
    if (userId && readNumber(userId->text(), id, "the user id")) setSelectUserId(id);
    if (token) setSelectToken(token->text());

    // The callback may come later, so it looks the form up again. It hides the loading screen even
    // if the form is gone, and opens the button whichever result it is given.
    Bs_PyLogic::Instance()->Init(kGameId, [self](bool) {
        Bs_LoadUi::Hide();
        if (RiZoda1_LobbyTester* s = self.get())
            if (engine::Button* b = s->enter.get()) b->setInteractable(true);
    });
}

engine::Task RiZoda1_LobbyTester::Enter() {
    // Takes the id and token from the getters, so whatever was last entered or stored is what the
    // game logs in with.
    FishTestEntry::FillUserRecord(selectUserId(), selectToken(), kChatPort);
    co_await Bs_LocalConfig::ReadFileData();
    if (ip192 && ip192->isOn()) Main::local_mode = true;
    // Filled in by LoadAgentConf. If it stays false the lobby is not loaded, and the button
    // remains usable for another try.
    bool loaded = false;
    co_await FishTestEntry::LoadAgentConf(*this, loaded, "RiZoda1_LobbyTester");
    if (loaded) RiZoda1_Loader::loadLobby();
}

void RiZoda1_LobbyTester::ResetStatics() {
    // Clears the cached copies only; the next getter call reads the stores again.
    _selectUserId = 0;
    _selectToken.clear();
}
#endif
