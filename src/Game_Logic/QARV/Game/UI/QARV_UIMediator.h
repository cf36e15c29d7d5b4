#pragma once
// A small plain singleton beside the table screen: anchors, login and first
// shot flags, waiting special-fish panels, and the daily prop prompt key.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}
class QARV_GameGlobalParam;

// One special-fish panel waiting to show.
struct QARV_SpeGeneral {
    int32_t iFishType = 0;
    int32_t iMainID = 0;
    int64_t iGold = 0;
};

class QARV_UIMediator {
public:
    static constexpr const char* SCREEN_BOMB = "screenBomb";
    static constexpr const char* GUN_STATUS_TIPS_SHOW = "gunStatusTipsShow";
    static constexpr const char* TASK_START_PANEL = "taskStartPanel";
    static constexpr const char* PROP_MATCH_BEGIN = "propMatchBegin";
    static constexpr const char* BAO_FU = "baoFu";
    static constexpr const char* CHECK_WAITING_PANEL = "checkWaitingPanel";
    static constexpr const char* GO_BANK = "goBank";

    static inline std::unique_ptr<QARV_UIMediator> g_sUIMediator;
    static QARV_UIMediator* CreateInstance();
    static void ReleaseInstance() { g_sUIMediator.reset(); }
    static QARV_UIMediator* Instance() { return g_sUIMediator.get(); }

    engine::Ref<engine::SceneObject> m_anchor, m_centerAnchor, m_bottomAnchor, m_topRightAnchor, m_topLeftAnchor;
    bool bLogin = false;
    bool bInit = false;
    bool m_bIsFirstShot = true;
    int32_t m_iCheckWaitPanelTime = -1;
    int32_t m_iCheckWaitSmallPanelTime = -1;
    std::vector<QARV_SpeGeneral> m_lisSmallSpeFishPanel;
    std::vector<QARV_SpeGeneral> m_lisSpeFishPanel;
    QARV_GameGlobalParam* globalParamTemp = nullptr;

    // The scene's fish type parameters, cached once found.
    QARV_GameGlobalParam* globalParam();
    void AddNewer() { bInit = true; }
    void Dispose() {}
    // Never called (nothing routes messages here); they fail should anything try.
    void HandleNetMsg(int32_t, const std::string&, int32_t, int32_t);
    void HandleInsideMsg(const std::string&, const std::string&);
    void UpdateFiftyMs();
    // Sets bLogin; stores today's day of the year under "auto_userProp_<user>" once a day.
    void TestFishStart();
};
