#pragma once
// Cache of the fishing game's JSON config texts by file name. Whatever name
// is asked for, the text is the built-in rule profile; a read through a
// JsonLoader prefers a local copy whose MD5 matches its version record.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Game_Logic/QARV/Global/Config/ConfVerInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Hook.h"

namespace EasyCore {

class JsonLoader;

class JsonInfo {
public:
    using Callback = std::function<void(bool ok, const std::string& text)>;

    std::string sFileName;
    std::shared_ptr<ConfVerInfo> confVerInfo;
    bool bRead = false;
    std::string sContent;
    engine::Ref<JsonLoader> jsonLoader;
    Callback callback;
    bool bShowLockBar = false;

    void ShowLockBar(bool show);
};

class JsonConfig {
public:
    JsonConfig() = delete;

    static inline const std::string kProfilePath = "torvekby1/game/profiles/byrule_config_c";

    static inline std::map<std::string, std::shared_ptr<JsonInfo>, std::less<>> m_pDictJsonInfos;

    // The text, or nothing when the profile is missing.
    static std::optional<std::string> GetJsonConfig(const std::string& fileName);
    static void LoadJsonConfig(const std::string& fileName, bool showLockBar, JsonInfo::Callback callback);
    static void ReadFileData(JsonInfo& info);

    // The hall's wait overlay and message box; tests replace them.
    static inline engine::Hook<void(bool show)> s_lockBar{"EasyCore::JsonConfig::s_lockBar", "QARV"};
    static inline engine::Hook<void(const std::string& text)> s_msgBox{"EasyCore::JsonConfig::s_msgBox", "QARV"};

private:
    static std::optional<std::string> loadProfile();
    static void deliver(JsonInfo& info, bool ok);
};

}  // namespace EasyCore
