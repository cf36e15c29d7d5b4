/*
 * Fetches the configuration document, stores it under the storage root and spreads its members
 * over the global data, the tables and the fishing switches. ReadFileData drives the run: DdFile
 * brings the file in and leaves its result in s_bDdOk, loadConfig turns the file into content and
 * jsonData, and analyzeConfig applies the members through Reader, throwing at the first bad one.
 * Later lookups by key are answered from the kept jsonData.
 */
#include "Game_Logic/Base/Bs_LocalConfig.h"

#include <filesystem>
#include <stdexcept>

#include "Game_Logic/Base/Bs_FileHelper.h"
#include "Game_Logic/Base/Bs_GameSwitches.h"
#include "Game_Logic/Base/Bs_GameTag.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LevelConfig.h"
#include "Game_Logic/Base/Bs_PopupConfig.h"
#include "Game_Logic/Base/Bs_SpiritConfig.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/Bs_VipConfig.h"
#include "Game_Logic/Base/HallJson.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/BundleDd/FileDder.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/PathTool.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/Time.h"
#include "engine/text/Codec.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// Reads of one member: absent gives none (a required one throws), another
// kind than the one named throws.
class Reader {
public:
    // Keeps a reference only, so the document must outlive the reader and the pointers that node
    // and object return.
    explicit Reader(const engine::Json& doc) : doc_(doc) {}

    // A member holding JSON null counts as present: text, int32 and object then throw for its kind
    // instead of treating it as absent.
    const engine::Json* node(const std::string& key, bool required) const {
        auto it = doc_.find(key);
        if (it == doc_.end()) {
            if (required) throw std::runtime_error("missing key \"" + key + "\"");
            return nullptr;
        }
        return &*it;
    }
    std::optional<std::string> text(const std::string& key, bool required) const {
        const engine::Json* n = node(key, required);
        if (!n) return std::nullopt;
        if (!n->is_string()) kind(key, *n, "string");
        return n->get<std::string>();
    }
    std::optional<int32_t> int32(const std::string& key, bool required) const {
        const engine::Json* n = node(key, required);
        if (!n) return std::nullopt;
        if (!n->is_number_integer()) kind(key, *n, "integer");
        return jsonConvert(*n, "int", false).asInt();
    }
    const engine::Json* object(const std::string& key, bool required) const {
        const engine::Json* n = node(key, required);
        if (n && !n->is_object()) kind(key, *n, "object");
        return n;
    }

private:
    [[noreturn]] static void kind(const std::string& key, const engine::Json& n, const char* wanted) {
        throw std::runtime_error("key \"" + key + "\": expected " + wanted + ", got " + jsonKindName(n));
    }
    const engine::Json& doc_;
};

// An absent key leaves the field as it was, including a value from an earlier load, while a
// present but empty string overwrites it.
void setText(std::string& field, const std::optional<std::string>& v) {
    if (v) field = *v;
}
void setInt(int32_t& field, const std::optional<int32_t>& v) {
    if (v) field = *v;
}

// The value when present and inside its range; out of range is logged.
std::optional<int32_t> interval(const Reader& r, const char* key, int32_t low, int32_t high) {
    // A value of the wrong kind throws here and ends the whole load; only an integer outside the
    // range is passed over. Both bounds are allowed: with 100 to 10000, 100 is taken and 99 is
    // refused.
    std::optional<int32_t> v = r.int32(key, false);
    if (!v) return std::nullopt;
    if (*v < low || *v > high) {
        logs().LogError("Bs_LocalConfig: " + std::string(key) + " out of range [" + std::to_string(low) + "," +
                        std::to_string(high) + "]: " + std::to_string(*v) + ", keep default.");
        return std::nullopt;
    }
    return v;
}

bool safeName(const std::string& name) {
    if (name.empty()) return false;
    // The unsigned type matters: std::isalnum is undefined for the negative values that bytes
    // above 127 give where char is signed.
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
    return true;
}

}  // namespace

std::string Bs_LocalConfig::filePath() {
    return PathTool::ConcatDir(PathTool::ConcatDir(PlatformAPI::GetSDCdRootPath(), "/syscon"), GetConfigPath());
}

std::string Bs_LocalConfig::fileChatPath(const std::string& username) {
    // Runs before the hashing, so such a name gets no file at all. For example "a..b" is refused,
    // while "a.b" passes here, fails safeName and is stored under its MD5, as is an empty name.
    if (username.find('/') != std::string::npos || username.find('\\') != std::string::npos ||
        username.find("..") != std::string::npos || username.find('\0') != std::string::npos) {
        logs().LogError("Bs_LocalConfig.fileChatPath: refused user name");
        return {};
    }
    std::string name = safeName(username) ? username : engine::md5Hex(username);
    std::string folder = PathTool::ConcatDir(PlatformAPI::GetSDCdRootPath(),
                                             "/syscon/chatrecord/" + std::to_string(Bs_GlobalData::current()->userInfo->iUserId));
    // With an error code these calls report file system errors instead of throwing them. The path
    // is returned even when the folder could not be made, so the failure shows only in the log and
    // when the file is used.
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directories(folder, ec);
    if (ec) logs().LogError("Bs_LocalConfig.fileChatPath: " + folder + ": " + ec.message());
    return PathTool::ConcatDir(folder, name + ".txt");
}

std::string Bs_LocalConfig::fileConfigPath(const std::string& filepath) {
    return PathTool::ConcatDir(PlatformAPI::GetSDCdRootPath(), filepath);
}

std::string Bs_LocalConfig::configUrl() {
    // Local ticks / 10^8: the value changes every 10 s, enough to pass caches.
    int64_t ticks = engine::WallClock::localTicks() / 100'000'000;
    return PathTool::ConcatDir(Bs_GlobalData::current()->sAssetsUrl, "../../../config") + GetConfigPath() +
           "?ticks=" + std::to_string(ticks);
}

// Two passes of three tries give up to six attempts, with 0.2 s after each failed pass. Failure is
// not thrown; the caller reads it from s_bDdOk.
engine::Task Bs_LocalConfig::DdFile() {
    for (int pass = 0; pass < kPasses; ++pass) {
        // Tells whether the callback ran at all; if it did not, the pass counts as failed. The
        // lambda may hold it by reference because it lives in the coroutine frame while the
        // download is awaited.
        bool done = false;
        // The address is built anew for each pass, so the second may carry another ticks value,
        // while the tries within one pass share theirs.
        co_await FileDder::startDd(
            configUrl(), filePath(),
            [&done](bool ok) {
                logs().Log(std::string("get config ") + (ok ? "True" : "False"));
                s_bDdOk = ok;
                done = true;
            },
            nullptr, kTriesPerPass);
        if (!done) s_bDdOk = false;
        if (s_bDdOk) co_return;
        co_await engine::seconds(0.2f);
    }
}

engine::Task Bs_LocalConfig::ReadFileData() {
    // Both flags are lowered before the first wait, so the success of an earlier run is not taken
    // for this one's while the download is under way.
    g_bLoadOk = false;
    s_bDdOk = false;
    co_await DdFile();
    if (s_bDdOk) {
        // Only a fresh download is applied: after a failed one loadConfig is not called and
        // g_bLoadOk stays false.
        if (!loadConfig()) {
            // A stored copy that does not apply is not kept for the next start.
            Bs_FileHelper::DeleteFile(filePath());
            CMsgBox::showWithKey("lobby.msgbox.config.dd.error");
        }
    } else {
        CMsgBox::showWithKey("lobby.msgbox.config.dd.error");
    }
}

void Bs_LocalConfig::startReadFileData() { Utilities::TimerHelper::getInst()->startTask(ReadFileData()); }

bool Bs_LocalConfig::loadConfig() {
    try {
        auto text = Bs_FileHelper::ReadFile(filePath());
        if (!text) throw std::runtime_error("cannot read " + filePath());
        // The text is replaced before parsing and jsonData only after it, so text that does not
        // parse leaves the previous document in place for jsonMember.
        content = *text;
        if (Bs_Tools::isDebugBuild) logs().Log("config file load ok!");
        auto parsed = engine::parseJson(content);
        if (!parsed) throw std::runtime_error(parsed.error());
        jsonData = std::make_shared<const engine::Json>(std::move(*parsed));
        if (Bs_Tools::isDebugBuild) logs().Log("config file convert ok!");
        // The document is already published at this point. If a member is refused here,
        // getJsonData still answers from the new document, although this load does not raise
        // g_bLoadOk.
        analyzeConfig(*jsonData);
        g_bLoadOk = true;
        return true;
    } catch (const std::exception& e) {
        logs().LogError(std::string("Bs_LocalConfig.loadConfig: ") + e.what());
        return false;
    }
}

void Bs_LocalConfig::analyzeConfig(const engine::Json& data) {
    if (!data.is_object()) throw std::runtime_error("the configuration is not an object");
    Reader r(data);
    Bs_GlobalData& g = *Bs_GlobalData::current();

    // "proConfig" wins when both names are present; "yap" is read only without it.
    const engine::Json* spirit = r.node("proConfig", false);
    if (!spirit) spirit = r.node("yap", false);
    if (!spirit) throw std::runtime_error("missing key \"proConfig\" or \"yap\"");
    Bs_SpiritConfig::getInst()->initFromConfig(*spirit);
    // A required read can be dereferenced at once, since node throws rather than returning null.
    Bs_VipConfig::getInst()->initFromConfig(*r.node("vip2", true));
    const engine::Json* exp = r.node("exp", true);
    if (!exp->is_array()) throw std::runtime_error(std::string("key \"exp\": expected array, got ") + jsonKindName(*exp));
    Bs_LevelConfig::initFromConfig(*exp);
    if (const engine::Json* popup = r.object("popupConfig", false)) Bs_PopupConfig::initFromConfig(popup);

    setText(g.CustomUrl, r.text("custom_url", false));
    setText(g.ShareUrl, r.text("share_url", false));
    setText(g.webSocketUrl, r.text("ws_url", false));
    setInt(g.gameRankOpen, r.int32("game_rank_open", false));
    // Unlike the optional fields around it, this one goes back to 0 first, so a document without
    // the key clears an earlier value. An installed hook is called on every load that gets this
    // far, with that 0 if need be.
    g.errorSendClose = 0;
    setInt(g.errorSendClose, r.int32("error_send_close", false));
    if (onErrorSendClose) onErrorSendClose(g.errorSendClose);
    setText(g.GtHelpUrl, r.text("gt_rule_url", false));
    setText(g.AgreementUrl, r.text("agreement_url", true));
    setText(g.RulesUrl, r.text("rules_url", true));
    setText(g.PactUrl, r.text("pact_url", true));
    setText(g.FanUrl, r.text("fan_url", false));
    setInt(g.refuzhiNeedCount, r.int32("rg_count", true));
    setInt(g.refuzhiBaseMultiple, r.int32("rg_my_multiple", true));
    setText(g.refuzhiWheelMultiple, r.text("rg_wheel_multiple", true));
    Reader tel(*r.object("tel", true));
    setText(g.countryNames, tel.text("country_names", true));
    setText(g.countryCodes, tel.text("country_codes", true));
    setText(g.telephoneCodes, tel.text("telephone_codes", true));
    setText(g.pcFuzhiUrl, r.text("pc_fuzhi_url", false));
    // Absent, zero and negative all switch this off; no earlier value is kept.
    std::optional<int32_t> track = r.int32("test_event_track", false);
    g.bOpenTestEventTrack = track && *track > 0;
    g.logFlag = r.int32("log_flag", false).value_or(1);
    setInt(loopCount, r.int32("by_loopcount", false));
    Bs_GameTag::GetInst()->ParseFromConfig(&data);

    std::optional<std::string> byIds = r.text("by_game_id", false);
    // Without the key the list is the single entry "550"; a present text is split at its commas.
    g.byGameId = engine::Array<std::string>(byIds ? Bs_Tools::splitText(*byIds, ',') : std::vector<std::string>{"550"});

    if (auto cg = interval(r, "cg_interval", 200, 10000)) {
        // The two values are set together or not at all: 200 gives 0.19 for the second and 10000
        // gives 9.99. The lower bound also keeps the second above zero.
        Bs_GameSwitches::iFishCgInterval = *cg;
        Bs_GameSwitches::fFishCgInterval2 = static_cast<float>(*cg - 10) / 1000.0f;
    }
    setInt(Bs_GameSwitches::iFishMultiInterval, interval(r, "multi_interval", 100, 10000));
    setInt(Bs_GameSwitches::iFishSplitInterval, interval(r, "split_interval", 100, 10000));
}

// The result points into jsonData and holds only until loadConfig replaces the document or reset
// drops it, unless the caller keeps its own copy of the shared pointer.
const engine::Json* Bs_LocalConfig::jsonMember(const std::string& key) {
    if (!jsonData || !jsonData->is_object()) return nullptr;
    auto it = jsonData->find(key);
    return it == jsonData->end() ? nullptr : &*it;
}

engine::Value Bs_LocalConfig::getJsonData(const std::string& key, const std::string& typeName) {
    const engine::Json* member = jsonMember(key);
    if (!member) return {};
    return jsonConvert(*member, typeName, false);
}

// Clears the state of this class only: values already handed to the global data, the tables and
// the switches stay.
void Bs_LocalConfig::reset() {
    g_bLoadOk = false;
    s_bDdOk = false;
    loopCount = 3;
    content.clear();
    jsonData.reset();
}
