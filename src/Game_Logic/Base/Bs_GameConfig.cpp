/*
 * Builds the hall's game list and works out whether each game must be downloaded or updated.
 * parseGameList turns tab-separated rows into shared items, merging rows with the same id.
 * loadInfoFromJsonData then adds version numbers to those items, and checkLocalVersion compares
 * them with the version on disk to set iDdStatus. The list must be loaded before the versions,
 * because versions are stored only on items already listed; parsing again makes new items that
 * need their versions again. The venue and mark queries return lists that share these items.
 */
#include "Game_Logic/Base/Bs_GameConfig.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_FileHelper.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/HallJson.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PathTool.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/StringUtils.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kListTag = "===Bs_GameConfig::getGameListByPath===";

LogManager& logs() { return *LogManager::getInst(); }

// The order entry a venue list sorts an item by: the one of exactly that
// venue, else that of its lowest venue value sharing a bit with it.
const Bs_GameInfoItem::ItemOrder* orderFor(const Bs_GameInfoItem& item, int32_t venueId) {
    // An item with orders for venues 1 and 6, asked for venue 4, has no exact entry. 1 & 4 is 0
    // and 6 & 4 is 4, so the order of venue 6 is used.
    if (auto it = item.dicItemOrder.find(venueId); it != item.dicItemOrder.end()) return &it->second;
    for (const auto& [venue, order] : item.dicItemOrder)
        if ((venue & venueId) != 0) return &order;
    return nullptr;
}

// A game folder from the list names a directory under the bundle root; it
// may not climb out of it.
bool safeGamePath(const std::string& path) {
    // The path must not be empty, because front() is read; checkLocalVersion tests that first. Any
    // ".." is refused, even inside a name such as "a..b".
    return path.find("..") == std::string::npos && path.find('\0') == std::string::npos && path.front() != '/' &&
           path.find('\\') == std::string::npos;
}

}  // namespace

std::string Bs_GameConfig::assetBundlePath() {
    return HallServices::assetBundlePath ? HallServices::assetBundlePath()
                                            : PathTool::ConcatDir(PlatformAPI::GetSDCdRootPath(), "/assets");
}

// Versions are ordered component by component ("1.1" is above "1.0.10").
// Removing the dots and comparing the numbers, as the servers' own tables
// seem to assume, gives the same order whenever both texts have the same
// component widths, and a wrong one otherwise (11 < 1010); a component that is
// no number counts as 0.
int Bs_GameConfig::compareVersions(const std::string& a, const std::string& b) {
    auto parts = [](const std::string& v) {
        std::vector<uint64_t> out;
        for (const std::string& piece : Bs_Tools::splitText(v, '.')) {
            std::string_view t = StringUtils::Trim(piece);
            uint64_t n = 0;
            auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
            // The number must fill the whole piece: "2b" stops before the end and counts as 0.
            out.push_back(ec == std::errc() && p == t.data() + t.size() ? n : 0);
        }
        return out;
    };
    std::vector<uint64_t> x = parts(a), y = parts(b);
    size_t n = std::max(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        // A missing component counts as 0, so "1.2" equals "1.2.0" and an empty version ranks with
        // "0".
        uint64_t p = i < x.size() ? x[i] : 0;
        uint64_t q = i < y.size() ? y[i] : 0;
        if (p != q) return p < q ? -1 : 1;
    }
    return 0;
}

void Bs_GameConfig::reloadGameList(int32_t countryGroup, int32_t iVersion, bool bHideNew) {
    std::string path = Bs_AgentConf::isRelease() ? s_strConfigPathRelease : CONFIG_PATH;
    // The group number is put straight after the path, so group 3 adds "3"; 0 or less reads the
    // common list.
    if (countryGroup > 0) path += std::to_string(countryGroup);
    getGameListByPath(path, iVersion, bHideNew);
}

void Bs_GameConfig::getGameListByPath(const std::string& path, int32_t iVersion, bool bHideNew) {
    // Cleared before the asset is looked up, so a missing asset leaves an empty list and not the
    // previous one.
    m_listGameInfo.vec().clear();
    std::optional<std::string> text =
        HallServices::loadTextAsset ? HallServices::loadTextAsset(path) : std::nullopt;
    if (!text) {
        logs().LogError(std::string(kListTag) + " asset not found: " + path);
        return;
    }
    parseGameList(*text, iVersion, bHideNew);
}

void Bs_GameConfig::parseGameList(const std::string& text, int32_t iVersion, bool bHideNew) {
    // Cleared here too, since this method can be given a text directly.
    m_listGameInfo.vec().clear();
    std::vector<std::string> lines = Bs_Tools::splitText(text, '\n');
    if (!lines[0].empty()) {
        try {
            if (lines[0].size() < 4) throw std::invalid_argument("header too short: '" + lines[0] + "'");
            // The first four characters are skipped unchecked: "ver:12" gives 12. A header that
            // fails is logged, iConfigVersion keeps its earlier value, and the rows are still
            // read.
            iConfigVersion = Bs_Tools::parseInt(std::string_view(lines[0]).substr(4));
        } catch (const std::exception& e) {
            logs().LogError(std::string(kListTag) + e.what());
        }
    }
    // With iConfigVersion 12 and bHideNew set, iVersion 10 hides the new games and iVersion 13
    // shows them. A negative config version never hides any.
    const bool hide = iConfigVersion >= iVersion && iConfigVersion >= 0 && bHideNew;
    // Finds the item made by an earlier row of the same game. Hidden games are not entered, so
    // each of their rows is tested again.
    std::map<int32_t, std::shared_ptr<Bs_GameInfoItem>> seen;
    // The try block surrounds the whole loop: a bad row ends the reading, and the items listed
    // before it remain.
    try {
        for (size_t n = 1; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            // A row of 13 fields has at least 12 tabs, so this drops only lines that cannot be
            // rows, such as an empty last line, before the field count would throw.
            if (line.size() < 10) continue;
            std::vector<std::string> f = Bs_Tools::splitText(line, '\t');
            if (f.size() < 13)
                throw std::invalid_argument("line " + std::to_string(n) + " has " + std::to_string(f.size()) +
                                            " fields, 13 needed");
            int32_t id = Bs_Tools::parseInt(f[1]);
            int32_t venue = Bs_Tools::parseInt(f[11]);
            std::shared_ptr<Bs_GameInfoItem> item;
            if (auto it = seen.find(id); it != seen.end()) {
                // A repeated id adds only its venue and order (fields 3, 4, 5 and 11); its other
                // fields are ignored in favour of the first row's.
                item = it->second;
            } else {
                item = std::make_shared<Bs_GameInfoItem>();
                item->iGameId = id;
                item->sGamePath = f[2];
                item->iUnLockLevel = Bs_Tools::parseInt(f[6]);
                item->sGameEntryScene = f[7];
                item->iOpenFlag = Bs_Tools::parseInt(f[8]);
                item->iLandscape = Bs_Tools::parseInt(f[9]);
                item->ifNewOrHot = Bs_Tools::parseInt(f[10]);
                // Bit 1 marks the games to hide. Leaving here keeps the item out of both the list
                // and `seen`.
                if (hide && (item->ifNewOrHot & 1) != 0) continue;
                item->iVenueId = venue;
                item->iOwnLoading = Bs_Tools::parseInt(f[12]);
                // The 14th field is optional; without it sGameScene keeps its default.
                if (f.size() >= 14) item->sGameScene = f[13];
                item->sIconName = "game_" + std::to_string(id);
                item->iNeedVip = getNeedVip(id);
                m_listGameInfo.push_back(item);
                seen.emplace(id, item);
            }
            // The first row of a venue wins. Rows of one game for venues 1 and 4 give two orders
            // and iVenueId 1 | 4 = 5, while a second row for venue 4 changes nothing.
            if (!item->dicItemOrder.count(venue)) {
                Bs_GameInfoItem::ItemOrder order;
                order.iDisplayOrder = Bs_Tools::parseInt(f[3]);
                order.iSubDisplayOrder = Bs_Tools::parseInt(f[4]);
                order.iIconType = Bs_Tools::parseInt(f[5]);
                item->dicItemOrder.emplace(venue, order);
                item->iVenueId |= venue;
            }
        }
    } catch (const std::exception& e) {
        logs().LogError(std::string(kListTag) + e.what());
    }
}

std::shared_ptr<Bs_GameInfoItem> Bs_GameConfig::getById(int32_t iGameId) const {
    for (const auto& item : m_listGameInfo)
        if (item->iGameId == iGameId) return item;
    return nullptr;
}

int32_t Bs_GameConfig::getNeedVip(int32_t iGameId) {
    auto it = gameVip.find(iGameId);
    // A game without an entry needs no VIP level and gets 0.
    return it == gameVip.end() ? 0 : it->second;
}

GameInfoList Bs_GameConfig::getGameListByVenue(int32_t venueId) {
    m_listCurrGameInfo.vec().clear();
    GameInfoList list;
    // Venues are bit masks: an item with iVenueId 5 is listed for venue 4 (5 & 4 = 4) but not for
    // venue 2 (5 & 2 = 0).
    for (const auto& item : m_listGameInfo)
        if ((item->iVenueId & venueId) > 0) list.push_back(item);
    // Items without an entry of this venue sort by their lowest matching
    // venue's entry; one with none at all goes last.
    std::stable_sort(list.begin(), list.end(), [venueId](const auto& a, const auto& b) {
        const auto* x = orderFor(*a, venueId);
        const auto* y = orderFor(*b, venueId);
        // Two items without an order compare as equal in both directions, which the sort requires,
        // and so keep their order in the list.
        if (!x || !y) return x && !y;
        if (x->iDisplayOrder != y->iDisplayOrder) return x->iDisplayOrder < y->iDisplayOrder;
        return x->iSubDisplayOrder < y->iSubDisplayOrder;
    });
    // The result is also kept as the current list until the next venue query.
    m_listCurrGameInfo = list;
    return list;
}

GameInfoList Bs_GameConfig::getGameListByMark(int32_t mark) const {
    GameInfoList list;
    // An item must have every bit of mark. Mark 3 against ifNewOrHot 1 leaves 3 & ~1 = 2, so it is
    // left out; mark 0 accepts every item.
    for (const auto& item : m_listGameInfo)
        if ((mark & ~item->ifNewOrHot) == 0) list.push_back(item);
    return list;
}

void Bs_GameConfig::decodeGameVersion() {
    std::string path = PathTool::ConcatDir(assetBundlePath(), "game_vers.txt");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logs().LogError("open " + path + ": cannot open the file");
        // When the file cannot be opened or parsed, the items keep the versions and states they
        // had.
        return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = engine::parseJson(text);
    if (!json) {
        logs().LogError("initDynamicFromJson: " + json.error());
        return;
    }
    loadInfoFromJsonData(*json);
}

// Returns false at the first bad entry. Entries before it have already been stored, but no
// iDdStatus is worked out again in that case.
bool Bs_GameConfig::loadInfoFromJsonData(const engine::Json& data) {
    try {
        if (!data.is_array()) throw std::runtime_error("the game versions are not an array");
        for (const engine::Json& e : data) {
            if (!e.is_object()) throw std::runtime_error("a game version is not an object");
            auto field = [&e](const char* key) -> const engine::Json& {
                auto it = e.find(key);
                // A missing key throws, so all four keys are required, even for a game that is not
                // listed.
                if (it == e.end()) throw std::runtime_error(std::string("missing key \"") + key + "\"");
                return *it;
            };
            int32_t id = static_cast<int32_t>(jsonConvert(field("game_id"), "int", true).asInt());
            std::string ver = jsonConvert(field("game_ver_num"), "string", false).asString();
            std::string minVer = jsonConvert(field("game_min_ver_num"), "string", false).asString();
            std::string appMin = jsonConvert(field("app_min_ver_num"), "string", false).asString();
            auto item = getById(id);
            if (!item) {
                // An unlisted game is skipped and logged, except id 0, which is skipped silently.
                if (id != 0) logs().LogError("game id = " + std::to_string(id) + " not exist in game_list.txt");
                continue;
            }
            // Stored only after all fields have been converted, so a bad entry never leaves an
            // item half updated.
            item->gameVerNum = ver;
            item->gameMinVerNum = minVer;
            item->appMinVerNum = appMin;
        }
    } catch (const std::exception& e) {
        logs().LogError(std::string("initDynamicFromJson: ") + e.what());
        return false;
    }
    // Covers every listed item, including those the array did not name.
    for (const auto& item : m_listGameInfo) checkLocalVersion(item);
    return true;
}

// Sets iDdStatus: 3 when the application is older than appMinVerNum, 0 when no local version is
// known or the path is refused, 2 when the local version is below gameVerNum, and 1 otherwise.
void Bs_GameConfig::checkLocalVersion(const std::shared_ptr<Bs_GameInfoItem>& gameItem) {
    if (!gameItem) {
        logs().LogError("Bs_GameConfig.checkLocalVersion: gameItem is null");
        return;
    }
    Bs_GameInfoItem& item = *gameItem;
    // Reset first, so that "0" at the end means no version was found, whatever an earlier check
    // had stored.
    item.gameLocalVerNum = "0";
    if (compareVersions(PlatformAPI::GetSelfAppVersion(), item.appMinVerNum) < 0) {
        item.iDdStatus = 3;
        return;
    }
    // The empty test must stay first, since safeGamePath reads the first character. Both cases log
    // the same text.
    if (item.sGamePath.empty() || !safeGamePath(item.sGamePath)) {
        logs().LogError("Bs_GameConfig.checkLocalVersion: gameItem.sGamePath is null or empty for gameId=" +
                        std::to_string(item.iGameId));
        item.iDdStatus = 0;
        return;
    }
    std::string path = PathTool::ConcatDir(PathTool::ConcatDir(assetBundlePath(), item.sGamePath), "version.txt");
    try {
        std::error_code ec;
        if (!fs::exists(path, ec)) {
            // With no version file in the bundle folder, the one shipped with the application is
            // copied there, so the shipped version counts as the local one.
            fs::path shipped = engine::Platform::current().app.streamingFolder() / item.sGamePath / "version.txt";
            if (fs::exists(shipped, ec)) {
                fs::create_directories(fs::path(path).parent_path());
                fs::copy_file(shipped, path, fs::copy_options::overwrite_existing);
            }
        }
        if (fs::exists(path, ec)) {
            std::ifstream in(path, std::ios::binary);
            if (!in) throw std::runtime_error("cannot open the file");
            std::string line;
            std::getline(in, line);
            // Only the first line is read, and without the "ver:" prefix the version stays "0".
            // Trim's view points into the temporary from substr, so it must be copied within this
            // statement.
            if (line.rfind("ver:", 0) == 0) item.gameLocalVerNum = std::string(StringUtils::Trim(line.substr(4)));
        }
    } catch (const std::exception& e) {
        logs().LogError("Bs_GameConfig.checkLocalVersion: exception when reading version file, path=" + path +
                        ", error=" + e.what());
    }
    if (item.gameLocalVerNum == "0")
        item.iDdStatus = 0;
    else
        item.iDdStatus = compareVersions(item.gameLocalVerNum, item.gameVerNum) < 0 ? 2 : 1;
}

int32_t Bs_GameConfig::getScreenOrientation() const {
    // Game id 0 stands for the hall itself, whose orientation is 1.
    if (AppInfo::iGameId == 0) return 1;
    auto item = getById(AppInfo::iGameId);
    // A game that is not listed is shown as the hall is.
    return item ? item->iLandscape : 1;
}

bool Bs_GameConfig::CheckByGame(int32_t iGameId) const {
    const auto& ids = Bs_GlobalData::current()->byGameId;
    if (ids.empty()) {
        logs().LogError("CheckByGame arrGameId is null");
        return false;
    }
    // The ids are kept as text, so the match is on exact decimal digits: "07" does not match 7.
    std::string text = std::to_string(iGameId);
    for (const std::string& id : ids)
        if (id == text) return true;
    return false;
}
