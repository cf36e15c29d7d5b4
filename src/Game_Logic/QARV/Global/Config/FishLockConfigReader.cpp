/*
 * Loads the lock-panel fish of one game from a JSON document into FishLockPanelConfig and takes
 * over the lock timeout. The text overload parses and passes the result to the document overload,
 * which sets the timeout, picks the game's list, lets readList turn it into entries and then adds
 * them. Content errors are thrown as BadLockConfig and end as a log line, so the caller gets no
 * result to check. The list is read in full before the first entry is added, so one bad entry
 * keeps the whole list out.
 */
#include "Game_Logic/QARV/Global/Config/FishLockConfigReader.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "PexaBase5/LogManager.h"
#include "engine/text/NumberFormat.h"

namespace {

const std::string kHead = "===FishLockPanelConfig::ParseFromConfig===";

struct BadLockConfig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The fallback covers a missing key only; a key that is present with another kind of value is an
// error.
int32_t intMember(const engine::Json& obj, const char* key, int32_t fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!engine::jsonIsInteger(*it)) throw BadLockConfig(std::string(key) + " is not an integer");
    // An unsigned value above INT64_MAX would turn negative in the signed read and might pass the
    // range test: 18446744073709551615 would arrive as -1. Holding it at INT64_MAX makes the test
    // below reject it.
    const int64_t v = it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) throw BadLockConfig(std::string(key) + " is out of range");
    return static_cast<int32_t>(v);
}

std::string textMember(const engine::Json& obj, const char* key, std::string fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_string()) throw BadLockConfig(std::string(key) + " is not a text");
    return it->get<std::string>();
}

// Takes the number after the first dash, up to the next dash if there is one, or the whole text
// without a dash: "20-50" and "20-50-80" both give 50, "30" gives 30. A leading dash counts as a
// separator, so "-5" gives 5.
int32_t multipleValue(const std::string& text) {
    std::string_view number = text;
    if (const size_t dash = text.find('-'); dash != std::string::npos) {
        const size_t next = text.find('-', dash + 1);
        number = std::string_view(text).substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
    }
    auto v = engine::parseInt32(number);
    if (!v) throw BadLockConfig("fishMutiple is not a number: " + text);
    return *v;
}

std::vector<std::shared_ptr<FishInfoData>> readList(const engine::Json& list) {
    if (!list.is_array()) throw BadLockConfig("the lock list is not an array");
    std::vector<std::shared_ptr<FishInfoData>> out;
    std::set<int32_t> ids;
    for (const engine::Json& item : list) {
        if (!item.is_object()) throw BadLockConfig("a lock entry is not an object");
        auto info = std::make_shared<FishInfoData>();
        info->strFishName = textMember(item, "fishName", "");
        info->iFishId = intMember(item, "fishId", 0);
        info->iFishType = intMember(item, "fishType", 0);
        // Without this key the text and the value keep the defaults of FishInfoData.
        if (item.contains("fishMutiple")) {
            info->strMutiple = textMember(item, "fishMutiple", "");
            info->iFishValue = multipleValue(info->strMutiple);
        }
        info->iFishScale = intMember(item, "fishScale", 960);
        // Id 0, which is also the fallback for a missing fishId, keeps an entry out of the result
        // and out of the duplicate test. Its fields are still read and logged, so a bad one fails
        // the list all the same.
        if (info->iFishId != 0) {
            if (!ids.insert(info->iFishId).second)
                throw BadLockConfig("fish id " + std::to_string(info->iFishId) + " occurs twice");
            out.push_back(info);
        }
        LogManager::getInst()->Log("===FishLockPanelConfig::ParseFromConfig1===" + std::to_string(info->iFishId) +
                                   ",FishType:" + std::to_string(info->iFishType) +
                                   ",iFishValue:" + std::to_string(info->iFishValue) + ",FishMutiple:" +
                                   info->strMutiple + ",FishScale:" + std::to_string(info->iFishScale));
    }
    return out;
}

}  // namespace

void FishLockConfigReader::ParseFromConfig(const engine::Json* document, int32_t gameId) {
    // Without by_lock_config nothing is read, not even the timeout.
    if (!document || !document->is_object() || !document->contains("by_lock_config")) {
        LogManager::getInst()->Log(kHead + "sData is null or not has byRuleConfig");
        return;
    }
    try {
        if (auto it = document->find("lockFishTimeout"); it != document->end()) {
            if (!engine::jsonIsInteger(*it)) throw BadLockConfig("lockFishTimeout is not an integer");
            // Written to the shared parameter at once, so it stays in force even when the list is
            // absent or fails further down.
            QARV_FishParam::m_fLockFishTimeout = static_cast<float>(it->get<int64_t>());
        }
        LogManager::getInst()->Log(kHead + "lockFishTimeout:" + engine::formatNumber(QARV_FishParam::m_fLockFishTimeout));
        const engine::Json& byLock = (*document)["by_lock_config"];
        if (!byLock.is_object()) throw BadLockConfig("by_lock_config is not an object");
        // Game id 12 reads the member "value12". A game without a list is no error and leaves the
        // table alone.
        auto list = byLock.find("value" + std::to_string(gameId));
        if (list == byLock.end()) return;
        auto entries = readList(*list);
        FishLockPanelConfig* table = FishLockPanelConfig::GetInst();
        // Tested before the first addFishInfo, so a second load for the same game cannot mix its
        // entries with those already there.
        if (table->GetAllFishIdRuleConfig(gameId)) throw BadLockConfig("the game is already in the table");
        for (auto& info : entries) table->addFishInfo(gameId, std::move(info));
    } catch (const std::exception& e) {
        // Catching std::exception also covers errors thrown by the JSON library, not just
        // BadLockConfig.
        LogManager::getInst()->Log(kHead + e.what() + "iGameId:" + std::to_string(gameId));
    }
}

void FishLockConfigReader::ParseFromConfig(std::string_view documentText, int32_t gameId) {
    auto parsed = engine::parseJson(documentText);
    if (!parsed) {
        LogManager::getInst()->Log(kHead + parsed.error() + "iGameId:" + std::to_string(gameId));
        return;
    }
    // The parsed document lives only until this call returns; the entries hold their own copies of
    // its values.
    ParseFromConfig(&*parsed, gameId);
}
