#pragma once
// The first fishing game's tutorial overlay: made on first use under the UI
// root, called by function name (its script table, or engine messages when it
// runs without a script), and the stored flags of the tips already shown.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"

class By_GuideUI : public engine::Component {
public:
    static constexpr const char* kTemplate = "by/game/ui/by_guideui";
    static constexpr const char* kScript = "by/uiqv/game/uiqv@by_guideui";

    std::string luaTable;  // the global name of the overlay's script table
    bool useLua = true;
    std::map<std::string, engine::lua::FunctionRef> m_dicLuaFunc;
    static inline int32_t catchTip = 0;
    static inline int32_t cannonFlag = 0;
    static inline int32_t summonFlag = 0;
    static inline int32_t lockFlag = 0;
    static inline int32_t fireTimerId = -1;  // the scripts' fire-tip timer; -1 none

    // Null when the overlay's template cannot be loaded (logged).
    static By_GuideUI* Instance();
    // The overlay when it exists; never creates it.
    static By_GuideUI* Live() { return _self.get(); }
    static void Close();
    engine::Value CallFunc(const std::string& name, const std::optional<engine::ValueArray>& args);
    static bool isShowedCatchTip();
    static bool isShowedCannon();
    static bool isShowedSummon();
    static bool isShowedLock();
    // The bet label of the cannon tip.
    void changeBetValue(int64_t bet);
    // The own seat's tip after each login.
    void showSelfSiteTips(int32_t weaponId, int64_t bet);
    static inline bool bShowSelfSite = true;

    // ---- the component's own tips (when the script does not run them) ----
    // 0 none, 1 cannon, 2 fire, 3 catch, 4 unlock, 5 lock, 6 summon.
    int32_t guideStatus = 0;
    bool disableMask = false;
    int32_t shotLimit = 0;
    std::vector<engine::Ref<engine::SceneObject>> showQueue;
    static inline int32_t fireFlag = 0;
    static inline int32_t unlockFlag = 0;
    static bool isShowedFire();
    static bool isShowedUnlock();
    bool isShowingGuide() const { return guideStatus > 0; }
    void showCannon(const engine::Value& args);
    void showFire();
    void showCatchTip(const engine::Value& args);
    void showUnlock();
    void showLock();
    void showSummon();
    void AddShow(engine::SceneObject* obj);
    void CloseGuide();
    // The background's size: the bias plus the label's scaled preferred size.
    static void SetImageWH(engine::SceneObject* label, engine::SceneObject* background, float biasX, float biasY);
    float disableClickTime = 0;  // real time of the last AddShow
    engine::Ref<engine::SceneObject> objGun, objGunInfo, objGunTip;
    // Found when the component starts without script tips.
    engine::Ref<engine::SceneObject> objRoot, objCannon, objFire, objCatchTip, objUnlock, objLock, objSummon;
    bool fireAfterMask = false;
    void onCreate() override;
    // The names CallFunc may reach natively.
    static bool IsTipName(const std::string& name);
    static void ResetFlags();

private:
    // The mask: closes; after the cannon tip it goes on to the fire tip once.
    void onMaskClick();
    static inline engine::Ref<By_GuideUI> _self;
    engine::lua::LuaHost* m_pCacheState = nullptr;
    // The tips' own buttons get their action once, however often a tip is asked for.
    bool unlockWired_ = false, lockWired_ = false, summonWired_ = false;
    // Adds a click action to the button on `obj`; false when it has none.
    bool onClick(engine::SceneObject* obj, std::function<void(By_GuideUI&)> action);
    // The lock and summon tips: the skill button with its prop count and hint.
    void showSkillTip(engine::SceneObject* button, int32_t propId, const char* guide, const char* textKey, float biasY,
                      int32_t skill, bool& wired);
};
