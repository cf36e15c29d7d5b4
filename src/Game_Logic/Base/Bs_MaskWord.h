#pragma once
// Masks sensitive words in texts players type: every match of every pattern of
// the word list becomes "**". The list is the stored copy, a newer version
// downloaded from the address configuration's mask-word address when the
// scripts ask for one, or the list built into the app when no stored copy can
// be read. Patterns run bounded (see engine::Regex): a pattern that hits its
// match or depth limit counts as no match. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/text/Regex.h"

class Bs_MaskWord {
public:
    static inline const std::string kFlag = "存在敏感字";
    static inline const std::string kVersionKey = "MaskwordsVer";
    static inline const std::string kBuiltInList = "lobby/internal/config/maskword";

    static inline engine::Array<std::string> specialChars{std::string("'")};
    static inline std::vector<engine::Regex> regexs;
    static inline std::string m_strFileName = "maskword.lan";
    static inline int32_t g_iVersionNum = 0;

    // Fills regexs; yields the download's progress (0..1) while it waits.
    // A download that fails or brings an empty body changes neither the
    // stored copy nor its version: the stored copy (or the built-in list) is
    // used instead.
    static engine::Task ReadFileData();
    // The masked text, and kFlag when something was hit (none otherwise).
    static std::pair<std::string, std::optional<std::string>> ReplaceMaskWord(const std::string& srcStr,
                                                                             bool isCheckSpecial);
    // srcStr, and the first matching pattern's text ("" when none; none for
    // an empty srcStr).
    static std::pair<std::string, std::optional<std::string>> CheckMaskWord(const std::string& srcStr);

    // The stored copy: the file inside the storage root's folder.
    static std::string storedFolder();
    static std::string storedPath();
    // Compiles the lines in order into the new list; a line that is no valid
    // pattern stops at that line (logged). Blank lines are skipped: an empty
    // pattern would match between every two characters.
    static void addPatterns(const std::vector<std::string>& lines);
    static void reset();
};
