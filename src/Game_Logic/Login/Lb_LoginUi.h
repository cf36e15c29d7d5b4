#pragma once
// The login scene's controller: prepares the process when the scene loads,
// then one start task walks a cold start to the login script, waiting in turn
// for the language, the agent configuration, the advertising id, the
// extraction of the packed resources, the hall's Lua state with the version
// check's go-ahead, and the local configuration; then the version file
// "game_vers.txt", the lobby's bundle update when it is behind, and the login
// script. Every milestone is a device event and a recorder step.
//
// Waits that could last for ever do not: the advertising id is waited for at
// most kGaidWaitSeconds (then start-up goes on without it), and a failed
// extraction offers a retry/quit box instead of stopping. So do a version file
// "game_vers.txt" that does not read ("lobby.ut.res.failed": retry fetches it
// again, or quit) and a login script that the lobby's bundles cannot run
// ("lobby.ut.res.failed": retry fetches the lobby's whole pack again).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Label;
class SceneObject;
class StateAnimator;
}  // namespace engine

class BundleUtr;

class Lb_LoginUi : public engine::Component {
public:
    static inline const std::string RES_ZIP_NAME = "res.zip";
    static inline const std::string KEY_EXTRACT_RES_VERSION = "__extract_res_version__";
    static inline const std::string KEY_NOTIFICATION_ASKED = "notification_permission_asked";
    static inline const std::string LANGUAGE_PATH = "lobby/internal/config/language";
    static inline const std::string MAIN_LOGIN_PATH = "lobby/internal/ui/main_login";
    static constexpr float kGaidWaitSeconds = 10.0f;
    static constexpr float kPermissionWaitSeconds = 120.0f;
    // Setting: a lobby pack announced more than this many times the version
    // reply's "resSize" is refused before the player is asked.
    static inline int64_t s_iPackOverCheckSize = 32;

    // Deployment settings: the attribution kit's developer keys (agent 10003
    // has its own). Never logged.
    static inline std::string s_strAfDevKey;
    static inline std::string s_strAfDevKey10003;

    // Scene settings.
    std::string scriptName;
    std::string funcName;
    int32_t defaultLanguage = 1;

    engine::Ref<engine::SceneObject> uiroot, root, plovik;
    engine::Ref<engine::StateAnimator> plovikAnime;
    int32_t plovikFlag = 0;
    int32_t plovikTimer = 0;
    engine::Ref<engine::SceneObject> m_pOperate, m_pImgRoll, m_pProgressObj;
    engine::Ref<engine::Label> m_pTxtRoll, m_pProgressText, m_pProgressTips;
    static inline bool showedPlovik = false;
    std::string localVersion, rtVersion;
    bool m_bExtractChecked = false;
    bool m_bNeedExtract = false;
    bool m_bAppCheckOk = false;

    void onCreate() override;
    void onStart() override;

    // "lobby/internal/config/language" into the localization store.
    static void loadLanguageText();

    void setShowType(int32_t mode);
    void setProgress(int32_t value);
    void setProgressTips(const std::string& text);
    void launchLua();
    void TestClick();
    // The extraction check done at once, without its log lines.
    void checkExtractRes();
    // True when the lobby's bundles are behind the version file (always after a
    // failed login script asked for the whole lobby again). A version file that
    // does not read answers false and names why in versFileError().
    bool checkLobbyNeedUt();
    const std::string& versFileError() const { return m_strVersFileError; }
    // The lobby's version in a "game_vers.txt" text ("" when it lists no lobby),
    // or none (with why) when the text does not read.
    static std::optional<std::string> lobbyVersionIn(std::string_view text, std::string& why);
    // After the version file: the login script, or the lobby update first.
    void lobbyUpdateDecision();
    // The updater's size report; a large update asks first (agents below 10003).
    void onNeedDd(BundleUtr* updater, int64_t size);
    // The lobby updater's end: 1 loads the new lobby; a failure shows the
    // retry box with the updater's reason.
    void onUtDone(int32_t status, BundleUtr* updater);

    // What the start task has passed, in order (for the start-up's own checks).
    const std::vector<std::string>& passedWaits() const { return m_passed; }
    int32_t showType() const { return m_iShowType; }
    bool launched() const { return m_bLaunched; }

private:
    engine::Task startUpTask();
    engine::Task notificationTask();
    engine::Task versionFileTask();
    void startAttributionKit();
    void startExtraction();
    void onExtractProgress(int64_t transferred, int64_t total, int32_t status);
    bool isNewVersion() const;
    void storeExtractedVersion();
    void startLobbyUpdate();
    void plovikTick();
    // The lobby's bundles did not give a running login script.
    void lobbyUnusable(const std::string& why);
    void passed(const char* wait) { m_passed.emplace_back(wait); }

    std::vector<std::string> m_passed;
    int32_t m_iShowType = 0;
    bool m_bLaunched = false;
    bool m_bRefetchLobby = false;  // the next decision takes the whole lobby pack
    std::string m_strVersFileError;
};
