#pragma once
// The hall's remote configuration: downloaded next to the asset address,
// stored as "syscon/config103.lan" under the external storage root, parsed and
// handed to the level, popup, spirit and VIP tables, the game tags, the global
// data and the fishing game's shot intervals. All state is static; scripts
// read further keys by name. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/text/Json.h"
#include "engine/core/Hook.h"

class Bs_LocalConfig {
public:
    static inline bool g_bLoadOk = false;
    static inline bool s_bDdOk = false;
    static inline int32_t loopCount = 3;  // table-connection pumps per fishing logic loop
    static inline std::string content;
    static inline std::shared_ptr<const engine::Json> jsonData;

    // The crash-report receiver's switch ("error_send_close"), installed by its owner.
    static inline engine::Hook<void(int32_t)> onErrorSendClose{"Bs_LocalConfig::onErrorSendClose", "hall"};
    // Tries of one download pass, and the passes.
    static constexpr int kTriesPerPass = 3;
    static constexpr int kPasses = 2;

    static std::string GetConfigPath() { return "/config103.lan"; }
    static std::string filePath();
    // The chat record file of a user name under the logged-in user's folder,
    // which is created. A name of letters, digits, "_" and "-" is used as it
    // is, any other is replaced by its MD5; a name holding "/", "\\", ".." or
    // NUL is refused (empty result and an error line).
    static std::string fileChatPath(const std::string& username);
    static std::string fileConfigPath(const std::string& filepath);
    // The address of one download pass ("?ticks=" changes every 10 s).
    static std::string configUrl();

    // Downloads, stores, reads and applies the document; shows
    // "lobby.msgbox.config.dd.error" on failure.
    static engine::Task ReadFileData();
    static engine::Task DdFile();
    // Reads, parses and applies the stored file; false (with an error line)
    // on any failure, keeping what was applied before the failing key.
    static bool loadConfig();
    // Applies a parsed document; throws std::runtime_error naming the key.
    static void analyzeConfig(const engine::Json& data);
    // One value of the document by type name (see HallJson.h); nil without
    // a document or key. Throws JsonKindError on a kind mismatch.
    static engine::Value getJsonData(const std::string& key, const std::string& typeName);
    // The member itself, or null.
    static const engine::Json* jsonMember(const std::string& key);

    // Starts ReadFileData on the hall's task runner (scripts).
    static void startReadFileData();
    // Back to the initial values (tests).
    static void reset();
};
