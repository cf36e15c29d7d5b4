#pragma once
// Process-wide caches of parsed config files by file name, loaded through the
// asset cache. A missing asset parses as the text "null": an empty parser.
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/RIZoda1/FishingGame/Tools/ConfFileParse.h"
#include "Game_Logic/RIZoda1/FishingGame/Tools/ExcelFileParse.h"

namespace Common::Util {

class GCConf {
public:
    GCConf() = delete;

    static inline std::map<std::string, std::shared_ptr<ConfFileParse>, std::less<>> m_ConfPareCache;

    // The log flag has no effect.
    static std::shared_ptr<ConfFileParse> GetConfPare(const std::string& fileName, bool cache = true, bool log = false);
    // Key first and section last, the reverse of the reader's getters.
    static int32_t GetValueInt(const std::string& key, const std::string& fileName, const std::string& section,
                               int32_t fallback);
    static float GetValueFloat(const std::string& key, const std::string& fileName, const std::string& section,
                               float fallback);
    static std::string GetValueStr(const std::string& key, const std::string& fileName, const std::string& section,
                                   const std::string& fallback);
    static std::string GetConfStr(const std::string& fileName);
    static void CleanCache(const std::string& fileName) { m_ConfPareCache.erase(fileName); }
    static void CleanCacheAll() { m_ConfPareCache.clear(); }
};

class GCExcelConf {
public:
    GCExcelConf() = delete;

    static inline std::map<std::string, std::shared_ptr<ExcelFileParse>, std::less<>> m_ConfPareCache;

    static std::shared_ptr<ExcelFileParse> GetConfPare(const std::string& fileName, bool cache = true,
                                                       bool log = false);
    static std::string GetConfStr(const std::string& fileName) { return GCConf::GetConfStr(fileName); }
    static void CleanCache(const std::string& fileName) { m_ConfPareCache.erase(fileName); }
    static void CleanCacheAll() { m_ConfPareCache.clear(); }
};

}  // namespace Common::Util
