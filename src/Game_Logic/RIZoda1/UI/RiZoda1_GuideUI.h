#pragma once
// The first-play tutorial overlay: six tips shown once per user (cannon, fire,
// first catch, unlock, lock prop, summon prop) and the own seat's tip on later
// logins. Its script "by_guideui" either runs the whole guide (its Awake says
// so) or leaves it to this component; callers reach both through CallFunc.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/UI/RiZoda1_UiKit.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_WeaponHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"

class RiZoda1_PlayerNode;
namespace engine {
class Label;
}

class RiZoda1_GuideUI : public engine::Component {
public:
    static constexpr const char* kTableName = "by_guideui";
    static constexpr int32_t kUnlockBetIndex = 1;
    static constexpr int32_t kPropSummon = 10300;
    static constexpr int32_t kPropLock = 10301;
    static constexpr int32_t kSkillLock = 102;
    static constexpr int32_t kSkillSummon = 108;
    static constexpr int32_t kSkillCostType = 2;
    static constexpr int32_t kLockShotsAfter = 9;  // the tip comes at the tenth shot or later
    static constexpr float kStepSeconds = 0.5f;

    engine::lua::TableRef luaTable;
    engine::lua::LuaHost* luaState = nullptr;  // not owned
    bool useLua = false;
    rizui::FunctionCache m_dicLuaFunc;
    // 0 none, 1 cannon, 2 fire, 3 catch, 4 unlock, 5 lock, 6 summon.
    int32_t guideStatus = 0;
    bool disableMask = false;
    std::shared_ptr<RiZoda1_PlayerNode> selfNode;
    engine::Ref<engine::SceneObject> objRoot;
    std::vector<engine::Ref<engine::SceneObject>> showQueue;
    engine::Ref<engine::SceneObject> objCannon, objFire, objCatchTip, objUnlock, objLock, objSummon;
    engine::Ref<engine::SceneObject> objGun, objGunInfo, objGunTip;
    int32_t shotLimit = 0;

    static inline engine::Ref<RiZoda1_GuideUI> _self;
    static inline int32_t cannonFlag = 0, fireFlag = 0, catchTip = 0, unlockFlag = 0, lockFlag = 0, summonFlag = 0;
    // The fire reminder's timer, shared with the own gun, which drops it on a shot.
    static inline int32_t& fireTimerId = RiZoda1_WeaponHooks::fireTimerId;
    static inline bool bShowSelfSite = true;

    // Made on first use under the UI root.
    static RiZoda1_GuideUI* Instance();
    void Close();
    // Script mode: the script's function (first result). Native mode: the name
    // is sent as a message to this object, so only the tips registered as
    // messages run; nil.
    engine::Value CallFunc(const std::string& funcName, const std::optional<engine::ValueArray>& args);
    bool isShowingGuide() const { return guideStatus > 0; }

    static bool isShowedCannon();
    static bool isShowedFire();
    static bool isShowedCatchTip();
    static bool isShowedUnlock();
    static bool isShowedLock();
    static bool isShowedSummon();

    // (weapon id, bet value)
    void showCannon(const engine::Value& weapon);
    void showFire();
    // (factor, value)
    void showCatchTip(const engine::Value& param);
    void showUnlock();
    void showLock();
    void showSummon();
    void showSelfSiteTips(int32_t weaponId, int64_t betValue);
    void changeBetValue(int64_t betValue);
    // The gun's bet change by name: (bet) as a message's argument array, or
    // the bet alone from a script.
    void changeBetValueOf(const engine::Value& bet);
    void CloseGuide();
    void AddShow(engine::SceneObject* go);
    static void SetImageWH(engine::Label* label, engine::SceneObject* background, engine::Vector2 bias);

    void onCreate() override;
    void onDestroy() override;

    // Every cached flag back to 0 and the statics to their first values.
    static void ResetStatics();
    // The game's calls of the guide (login, catch, shots, bet changes).
    static void installHooks();

private:
    int32_t ownUserId() const;
    void store(const char* key, int32_t value) const;
    void placeCannon(int32_t weaponId, int64_t betValue);
    void setMaskClick(void (*action)(RiZoda1_GuideUI&));
    void onButton(engine::SceneObject* go, std::function<void(RiZoda1_GuideUI&)> action);
    // The lock and summon tips: shown over the mask until their button asks for the skill.
    void showPropTip(int32_t status, engine::SceneObject* tip, int32_t prop, const std::string& guide,
                     const char* tipKey, engine::Vector2 bias, int32_t skill);
    void unlockShown();
};
