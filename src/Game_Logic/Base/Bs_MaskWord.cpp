/*
 * Builds a list of compiled patterns and runs players' texts through it. ReadFileData picks the
 * source of the lines and hands them to addPatterns, which replaces the shared regexs.
 * ReplaceMaskWord and CheckMaskWord read that list, so until a load has finished they work with
 * the previous one, which is empty at the start. g_iVersionNum has to be set before the load runs,
 * because it decides there whether to download.
 */
#include "Game_Logic/Base/Bs_MaskWord.h"

#include "Game_Logic/Base/Bs_FileHelper.h"
#include "Game_Logic/Base/Bs_MainConf.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/StringUtils.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/AtomicFile.h"
#include "engine/prefs/Prefs.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

}  // namespace

// The storage root comes without a closing separator (its other users add
// "/assets", "/info.ini"): joined as they stand, the copy would land beside
// the app's folder, where the next start does not find it.
std::string Bs_MaskWord::storedFolder() {
    std::string root = PlatformAPI::GetSDCdRootPath();
    if (!root.empty() && root.back() != '/') root += '/';
    return root;
}

std::string Bs_MaskWord::storedPath() { return storedFolder() + m_strFileName; }

// A load replaces the list: the lobby reads it each time the chat opens, and
// appending would test every pattern once more per opening.
void Bs_MaskWord::addPatterns(const std::vector<std::string>& lines) {
    std::vector<engine::Regex> fresh;
    for (const std::string& line : lines) {
        // Only the test trims. The line is compiled with its spaces, so " ab" needs the space in
        // the text to match.
        if (StringUtils::Trim(line).empty()) continue;
        auto compiled = engine::Regex::compile(line);
        if (!compiled) {
            logs().LogError("Bs_MaskWord: bad pattern, list stops here: " + compiled.error());
            break;
        }
        fresh.push_back(std::move(*compiled));
    }
    regexs = std::move(fresh);
}

engine::Task Bs_MaskWord::ReadFileData() {
    const int32_t stored = engine::appPrefs().getInt(kVersionKey, 0);
    std::optional<std::vector<std::string>> lines;
    // Only a higher number downloads: with 3 stored, 3 uses the local copy and 4 sends a request.
    // With nothing stored and g_iVersionNum still 0, no request is sent.
    if (stored < g_iVersionNum) {
        // Copied before the waiting starts, since the static may change between yields and the
        // saved version must belong to this request.
        const int32_t wanted = g_iVersionNum;
        auto request = engine::net::WebRequest::get(Bs_MainConf::getInst()->MaskWordUrl);
        request->send();
        while (!request->isDone()) co_yield request->downloadProgress();
        const std::string& body = request->text();
        if (request->ok() && !body.empty()) {
            // The version is stored only with the copy it names.
            auto written = engine::writeFileAtomic(storedPath(), body + "\n");
            if (written) {
                engine::appPrefs().setInt(kVersionKey, wanted);
                engine::appPrefs().save();
            } else {
                logs().LogError("Bs_MaskWord: store " + storedPath() + " failed: " + written.error());
            }
            logs().LogWarning("load net text");
            // The downloaded text is used even when storing it failed. The saved version is then
            // still the old one, so the next load asks for the download again.
            lines = Bs_FileHelper::LoadFile(body);
        } else {
            logs().LogError("Bs_MaskWord: download failed (" +
                            (request->ok() ? std::string("empty body") : request->error()) + "), the stored list stays");
        }
    }
    if (!lines) lines = Bs_FileHelper::LoadFile(storedFolder(), m_strFileName);
    if (!lines) {
        logs().LogWarning("load local text");
        auto builtIn = HallServices::loadTextAsset ? HallServices::loadTextAsset(kBuiltInList) : std::nullopt;
        if (!builtIn) {
            logs().LogError("Bs_MaskWord: no built-in list " + kBuiltInList);
            // With no source left the coroutine ends before addPatterns, so the previous patterns
            // stay in force.
            co_return;
        }
        lines = Bs_FileHelper::LoadFile(*builtIn);
    }
    addPatterns(*lines);
}

std::pair<std::string, std::optional<std::string>> Bs_MaskWord::ReplaceMaskWord(const std::string& srcStr,
                                                                               bool isCheckSpecial) {
    if (srcStr.empty()) return {std::string(), std::nullopt};
    std::string text = srcStr;
    bool hit = false;
    // Each pattern runs on the text the earlier ones have changed, so the order of the list
    // matters: with "ab" then "c", "xabc" becomes "x**c" and then "x****".
    for (const engine::Regex& re : regexs) {
        if (!hit) hit = re.contains(text);
        text = re.replaceAll(text, "**");
    }
    // Special characters raise the flag but are not masked: with the declared list and no pattern
    // hit, "it's" comes back unchanged together with kFlag.
    if (!text.empty() && isCheckSpecial && !hit) {
        for (const std::string& special : specialChars) {
            if (!special.empty() && text.find(special) != std::string::npos) {
                hit = true;
                break;
            }
        }
    }
    return {text, hit ? std::optional<std::string>(kFlag) : std::nullopt};
}

std::pair<std::string, std::optional<std::string>> Bs_MaskWord::CheckMaskWord(const std::string& srcStr) {
    if (srcStr.empty()) return {srcStr, std::nullopt};
    for (const engine::Regex& re : regexs)
        if (re.contains(srcStr)) return {srcStr, re.pattern()};
    return {srcStr, std::string()};
}

// Resets the static members only. The stored file and the version in the preferences stay, so a
// later load can still use them.
void Bs_MaskWord::reset() {
    specialChars = engine::Array<std::string>{std::string("'")};
    regexs.clear();
    m_strFileName = "maskword.lan";
    g_iVersionNum = 0;
}
