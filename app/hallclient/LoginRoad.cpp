#include "LoginRoad.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_MsgBox.h"
#include "Game_Logic/Base/Bs_MainConf.h"
#include "Game_Logic/Lobby/Lb_GameLogic.h"
#include "Game_Logic/Login/Lb_LoginUi.h"
#include "Game_Logic/Login/Lb_UtUi.h"
#include "Game_Logic/Login/LoginHooks.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/BundleDd/BundleUtr.h"
#include "PexaBase5/BundleDd/VersionDiffer.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/StringUtils.h"
#include "GameRoad.h"
#include "LobbyTourRoad.h"
#include "Road.h"
#include "RunReport.h"
#include "SoundRoad.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Label.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSide.h"
#include "engine/text/Codec.h"
#include "operator/BundleServer.h"

namespace road {

namespace fs = std::filesystem;

namespace {

Lb_LoginUi* loginUi() {
    auto* holder = engine::SceneObject::find("login");
    return holder ? holder->get<Lb_LoginUi>() : nullptr;
}

bool waited(Lb_LoginUi* ui, const char* wait) {
    if (!ui) return false;
    const auto& passed = ui->passedWaits();
    return std::find(passed.begin(), passed.end(), wait) != passed.end();
}

// First line of the lobby's installed version file.
std::string installedLobbyVersion() {
    std::ifstream in(fs::path(AssetLoader::AssetBundlePath()) / "lobby" / BundleUtr::versionFileName);
    std::string first;
    std::getline(in, first);
    if (first.rfind("ver:", 0) != 0) return {};
    first.erase(0, 4);
    while (!first.empty() && (first.back() == '\r' || first.back() == ' ')) first.pop_back();
    return first;
}

bool lobbyBehind(const Lb_LoginUi& ui) {
    if ((Bs_GlobalData::current()->localFlag & 2) != 0) return false;
    return StringUtils::getVersionNum(ui.localVersion) < StringUtils::getVersionNum(ui.rtVersion);
}

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Why the lobby update did not do its job against the published bundles; none when it did.
std::optional<std::string> updateFailure(const Lb_LoginUi& ui, bool progressShown, int highest,
                                         const localop::BundleServer& bundles) {
    const std::string published = bundles.body("lobby/" + BundleUtr::versionFileName);
    const std::string installed = readWhole(fs::path(AssetLoader::AssetBundlePath()) / "lobby" / BundleUtr::versionFileName);
    if (published.empty()) return "the operator publishes no lobby version file";
    if (installed != published) return std::string("the installed lobby version file is not the published one");
    // Each bundle the version file lists is installed as it lists it.
    const fs::path folder = fs::path(AssetLoader::AssetBundlePath()) / "lobby";
    std::string why;
    const auto records = VersionDiffer::readStrict((folder / BundleUtr::versionFileName).string(), why);
    if (!records) return "the installed lobby version file does not read: " + why;
    for (const auto& rec : *records) {
        const auto md5 = engine::md5FileHex((folder / rec.filePath).string());
        if (!md5) return "lobby/" + rec.filePath + " is not installed";
        if (*md5 != rec.hashCode)
            return fmt::format("lobby/{} is installed with MD5 {}, its version file says {}", rec.filePath, *md5,
                               rec.hashCode);
    }
    if (!lobbyBehind(ui)) return std::nullopt;
    if (!progressShown) return std::string("the update showed no progress screen");
    if (highest != 100) return fmt::format("the update's progress stopped at {}%", highest);
    return std::nullopt;
}

// A size as the hall shows it: bytes, or K or M with two decimals.
std::string sizeText(int64_t bytes) {
    if (bytes < 1024) return fmt::format("{}B", bytes);
    if (bytes < 1024 * 1024) return fmt::format("{:.2f}K", double(bytes) / 1024.0);
    return fmt::format("{:.2f}M", double(bytes) / (1024.0 * 1024.0));
}

// A lobby pack above what the hall lets go unasked: before anything
// downloads the player is asked, reads the pack's size in the hall's box and
// takes it. Adds what was asked to `detail`; why it was not so, else none.
std::optional<std::string> takeLargeUpdate(engine::EngineHost& host, HeadlessMsgBox& shown, Lb_LoginUi& ui,
                                           const localop::BundleServer& bundles, double stepTimeout, double frameRate,
                                           std::string& detail) {
    const std::string pack = bundles.body("lobby/lobby.ab");
    if (!lobbyBehind(ui) || int64_t(pack.size()) <= kAskAboveBytes) return std::nullopt;
    const auto asked = [] {
        Bs_MsgBox* box = Bs_MsgBox::instance();
        return box && box->IsVisible();
    };
    frameUntil(host, [&] { return asked() || ui.showType() == 1 || ui.launched(); }, stepTimeout, frameRate);
    if (!asked())
        return fmt::format("the lobby pack of {} bytes came without asking the player (more than {})", pack.size(),
                           kAskAboveBytes);
    Bs_MsgBox* box = Bs_MsgBox::instance();
    const std::string text = box->textMsg ? box->textMsg->text() : std::string();
    const std::string size = sizeText(int64_t(pack.size()));
    if (text.find(size) == std::string::npos)
        return fmt::format("the update asked \"{}\", which does not name its size {}", text, size);
    if (!box->btnOk) return std::string("the update's question has no OK button");
    box->btnOk->press();
    // The question was the one box of the start-up so far; answered, it is off the record.
    const std::vector<std::string> texts = shown.take();
    if (texts.size() != 1 || texts[0] != text)
        return fmt::format("{} boxes came with the update's question", texts.size());
    detail = ", " + size + " asked for first";
    return std::nullopt;
}

Lb_UtUi* updateDialog() {
    Lb_UtUi* dialog = Lb_UtUi::existing();
    return dialog && dialog->visible() ? dialog : nullptr;
}

// The player before the update dialog: reads the offer, opens its page once
// (the dialog stays up), then takes it later (the dialog goes and start-up
// goes on). `detail` says what the player met; none when all did its job.
std::optional<std::string> takeUpdateLater(engine::EngineHost& host, bool offered, std::string& detail) {
    const engine::Ref<Lb_UtUi> dialog(updateDialog());
    if (!dialog) {
        if (offered) return std::string("the hall's update offer opened no dialog");
        detail = "none offered";
        return std::nullopt;
    }
    if (offered) {
        if (dialog->message() != kUpdateMessage)
            return "the update dialog reads \"" + dialog->message() + "\", not the hall's offer";
        if (!dialog->awardShown() || dialog->awardText() != kUpdateBadge)
            return fmt::format("the update dialog's badge reads \"{}\"{}, the hall promised {} coins",
                               dialog->awardText(), dialog->awardShown() ? "" : " (hidden)", kUpdateAward);
        if (dialog->tsBtnExit && dialog->tsBtnExit->activeSelf())
            return std::string("the update dialog shows its exit button");
        if (!dialog->tsBtnUt) return std::string("the update dialog has no update button");
        engine::ScriptedPlatformSide* device = engine::Platform::current().scripted();
        const size_t before = device ? device->calls().size() : 0;
        tap(host, *dialog->tsBtnUt);
        int opened = 0;
        for (size_t k = before; device && k < device->calls().size(); ++k) {
            const engine::DeviceCall& c = device->calls()[k];
            const auto* url = c.args.empty() ? nullptr : std::get_if<std::string>(&c.args[0]);
            if (c.member == "OpenBrowser" && url && *url == kUpdateUrl) ++opened;
        }
        if (opened != 1) return fmt::format("the update button opened the app's page {} times, not once", opened);
        if (!dialog || !dialog->visible()) return std::string("the update dialog closed on its update button");
    }
    if (!dialog->laterShown() || !dialog->tsBtnLater)
        return std::string("the update dialog has no later button: the app must be updated first");
    tap(host, *dialog->tsBtnLater);
    if (dialog && dialog->visible()) return std::string("the update dialog stayed up after later");
    detail = offered ? fmt::format("version offered with a {} badge, its page opened, taken later", kUpdateBadge)
                     : std::string("taken later");
    return std::nullopt;
}

struct Step {
    std::string name;
    std::function<bool()> done;
    std::function<std::string()> detail;
    std::string stuck;  // why, when it does not pass in time
};

}  // namespace

std::string installApp(const std::string& appContent) {
    const fs::path streaming = engine::Platform::current().app.streamingFolder();
    std::error_code ec;
    fs::create_directories(streaming, ec);
    if (ec) return "cannot make " + streaming.string() + ": " + ec.message();
    const fs::path shipped = fs::path(appContent) / "streaming";
    if (!fs::is_directory(shipped, ec)) return "no folder " + shipped.string();
    fs::copy(shipped, streaming, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) return "cannot copy " + shipped.string() + ": " + ec.message();

    const fs::path res = fs::path(appContent) / "res";
    if (!fs::is_directory(res, ec)) return {};  // an app without packed resources
    std::string why;
    const auto entries = localop::BundleServer::filesBelow(res.string(), &why);
    if (!entries) return "cannot read " + res.string() + ": " + why;
    const fs::path zip = streaming / Lb_LoginUi::RES_ZIP_NAME;
    std::ofstream(zip, std::ios::binary | std::ios::trunc) << localop::BundleServer::makeZip(*entries);
    if (!fs::exists(zip, ec)) return "cannot write " + zip.string();
    return {};
}

std::string addressConfig(const std::string& hallUrl, const std::string& maskWordUrl) {
    std::string text;
    for (const char* section : {"server_conf_release", "server_conf_test", "server_conf_develop"})
        text += std::string("[") + section + "]\nhttp_url=" + hallUrl + "\nhttp_url2=" + hallUrl +
                "\nmaskword_url=" + maskWordUrl + "\n";
    return text;
}

void useAddressConfig(std::string text) {
    auto before = HallServices::loadTextAsset;
    HallServices::loadTextAsset = [before, text = std::move(text)](const std::string& path) -> std::optional<std::string> {
        if (path == Bs_MainConf::kResourcePath) return text;
        return before ? before(path) : std::nullopt;
    };
}

void registerScenes() {
    registerLoginScene(kLoginScript, kLoginFunction, kLoginLanguage);
}

std::optional<StepFailure> toLobby(engine::EngineHost& host, RunReport& report, HeadlessMsgBox& box, double stepTimeout,
                                   double frameRate, const localop::BundleServer* bundles, bool updateOffered) {
    // The lobby loads the hall's banks as soon as it is up.
    watchHallBanks();
    Lb_LoginUi* ui = nullptr;
    // What the update screen showed: its progress screen and the highest percentage on it.
    bool progressShown = false;
    int highest = -1;
    const auto watchUpdate = [&] {
        if (!ui || ui->showType() != 1) return;
        progressShown = true;
        const engine::Label* text = ui->m_pProgressText.get();
        if (!text) return;
        const std::string shown = text->text();
        int percent = -1;
        if (!shown.empty() && shown.back() == '%' && std::sscanf(shown.c_str(), "%d", &percent) == 1)
            highest = std::max(highest, percent);
    };
    std::string askedDetail;
    const auto updateDetail = [&]() -> std::string {
        if (!lobbyBehind(*ui)) return "not needed";
        std::string detail = "lobby " + ui->localVersion + " -> " + ui->rtVersion + askedDetail;
        if (progressShown) detail += fmt::format(", progress shown up to {}%", highest);
        return detail;
    };
    std::string offerDetail;
    auto wait = [&](const char* name) { return [&ui, name] { return waited(ui, name); }; };
    auto none = [] { return std::string(); };
    const std::vector<Step> steps = {
        {"login scene", [&] { return (ui = loginUi()) != nullptr; }, [&] { return ui->scriptName; }, "not loaded"},
        {"language", wait("language"), none, "not loaded"},
        {"agent configuration", wait("agent"), [] { return "agent " + std::to_string(AppInfo::iAgentId); },
         "agent.txt not read"},
        {"advertising id", wait("gaid"), none, "not known"},
        {"packed resources", wait("extract"),
         [] {
             const std::string lobby = installedLobbyVersion();
             return lobby.empty() ? std::string("nothing extracted") : Lb_LoginUi::RES_ZIP_NAME + " extracted, lobby " + lobby;
         },
         "not extracted"},
        // Its answer either lets start-up go on or offers an update first.
        {"version check", [&] { return ui && (ui->m_bAppCheckOk || updateDialog()); },
         [] {
             const Bs_GlobalData& data = *Bs_GlobalData::current();
             return "assets at " + data.sAssetsUrl + fmt::format(", hall clock {:+} s", data.m_iTimeGap2Server);
         },
         "no go-ahead"},
        {"update offer", [&] { return ui && ui->m_bAppCheckOk; }, [&] { return offerDetail; },
         "no go-ahead after the update dialog"},
        {"hall Lua state", wait("lua+check"), none, "not initialised"},
        {"local configuration", wait("localConfig"), none, "not loaded"},
        {"version file", [&] { return ui && !ui->rtVersion.empty(); }, [&] { return "lobby version " + ui->rtVersion; },
         "game_vers.txt names no lobby version"},
        // Done once the installed lobby is the published one and the screen is
        // back from the progress bar.
        {"lobby update",
         [&] {
             watchUpdate();
             return ui && (ui->launched() || (installedLobbyVersion() == ui->rtVersion && ui->showType() != 1));
         },
         updateDetail, "the lobby is not at its published version"},
        {"login script", [&] { return ui && ui->launched() && scriptFlag(hallState(), "login_main_logic.started"); },
         [] { return std::string(kLoginFunction); }, std::string(kLoginFunction) + " did not run"},
        {"lobby scene", [] { return engine::Scenes::activeName() == "lobby"; }, none, "not loaded"},
        {"lobby script", [] { return scriptFlag(hallState(), "lobby_main_logic.started"); },
         [] { return std::string(Lb_GameLogic::kMainFunction); }, std::string(Lb_GameLogic::kMainFunction) + " did not run"},
    };

    engine::Scenes::load("login");
    for (const auto& step : steps) {
        // The player meets the update dialog before start-up can go on.
        if (step.name == "update offer") {
            if (auto why = takeUpdateLater(host, updateOffered, offerDetail)) return StepFailure{step.name, *why};
        }
        if (step.name == "lobby update" && bundles && ui) {
            if (auto why = takeLargeUpdate(host, box, *ui, *bundles, stepTimeout, frameRate, askedDetail))
                return StepFailure{step.name, *why};
        }
        if (auto why = waitStep(host, box, step.done, step.stuck, stepTimeout, frameRate))
            return StepFailure{step.name, *why};
        if (step.name == "lobby update" && bundles) {
            if (auto why = updateFailure(*ui, progressShown, highest, *bundles)) return StepFailure{step.name, *why};
        }
        report.passed(step.name, step.detail());
    }
    return std::nullopt;
}

}  // namespace road
