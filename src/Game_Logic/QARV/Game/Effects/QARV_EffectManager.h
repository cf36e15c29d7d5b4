#pragma once
// The table's effect layer: its camera, the coin and prop drops, the laser-gun
// pickup, the lock marks, the shakes, the payout-shown event, and the effect
// script that may take effect steps over (a true answer replaces the native
// step). One lives on "UIEffect" from the table's loading until Close.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectCollaborators.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LaserGunDrop.h"
#include "Game_Logic/QARV/Game/Effects/QARV_Locker.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableEffects.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/Shared/QARV_ScriptArgs.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/Hook.h"

namespace engine {
class Camera;
class SceneObject;
class SpriteAtlas;
class Transform;
}  // namespace engine
class RFX4_CameraShake;
class PriorityQueueManager;
class QARV_FishBase;
class QARV_DrawLines;

// One fish score shown for the local seat.
struct QARV_FishScoreEventInfo {
    int32_t fishType = 0;
    int32_t mainID = 0;
    int32_t playerPos = 0;  // server seat
    int64_t scoreAmount = 0;
    int64_t shotBet = 0;
    int32_t fishKind = 0;
};

class QARV_EffectManager : public FishBehaviour, public IQARV_EffectManager, public IQARV_TableEffects {
public:
    static constexpr float DROP_GUN_SHOW_DELAY = 1.5f;  // game seconds
    static constexpr const char* kEffectScript = "/uiqv/game/uiqv@torvekby1_effectui";
    static constexpr const char* kEffectTable = "torvekby1_effectui";
    static constexpr const char* kPrefab = "/game/ui/uieffect";

    static inline engine::lua::Event<QARV_FishScoreEventInfo> OnFishScoreShown;
    static inline const std::array<int32_t, 8> s_bossComingFishIds{161, 174, 186, 192, 1506, 1581, 1589, 5024};
    static inline const std::array<int32_t, 6> s_setSmallBossFishTypes{1591, 1592, 1593, 1594, 1595, 1596};
    static inline QARV_ArgArrays s_args;
    static inline engine::ValueArray& s_args0 = s_args.s_args0;
    static inline engine::ValueArray& s_args1 = s_args.s_args1;
    static inline engine::ValueArray& s_args2 = s_args.s_args2;
    static inline engine::ValueArray& s_args3 = s_args.s_args3;
    static inline engine::ValueArray& s_args4 = s_args.s_args4;

    // ---- instance ----
    static QARV_EffectManager* Instance();
    static bool HasInstance() { return _self.get() != nullptr; }
    static void Close();
    static void FireFishScoreShown(const QARV_FishScoreEventInfo& info) { OnFishScoreShown.invoke(info); }

    struct DelayDeadEff {
        QARV_FishDeadInfo deadInfo;
        float delay = 0;  // logic frames left
    };
    struct DelayExtraWinTips {
        int32_t iUserPos = 0, iFishType = 0;
        int64_t iExtraWin = 0;
        int32_t iDelay = 0;  // logic frames left
    };

    // ---- fields, as the scripts see them ----
    engine::lua::TableRef luaTable;
    engine::Ref<engine::Camera> effectCamera;
    engine::Ref<QARV_TableCameraShake> cameraShake;
    engine::Ref<RFX4_CameraShake> cameraShakeFish;
    engine::Vector3 m_cameraPosition, m_cameraRotation;
    std::shared_ptr<engine::SpriteAtlas> bigFishAtlas, bigFishNameAtlas, crabAtlasFish;
    std::shared_ptr<engine::SpriteAtlas> icon2AtlasFish, noticeAtlasFish, bombAtlasFish;
    engine::Ref<engine::Transform> fishEffectParent;
    engine::Ref<engine::Transform> uiParent;
    bool bShakeInited = false;
    bool luaCoinDrop = false;
    std::unique_ptr<IQARV_CoinDrop> coinDrop;
    bool luaPropDrop = false;
    std::unique_ptr<IQARV_PropDrop> propDrop;
    std::unique_ptr<QARV_LaserGunDrop> laserGunDrop;
    bool luaLock = false;
    std::unique_ptr<QARV_Locker> locker;
    int32_t chuansongLayerIndex = 0;
    std::array<int32_t, 4> chuansongLayer{27, 27, 27, 27};
    engine::Ref<engine::Camera> chuansongCameraClone;
    engine::Ref<QARV_DrawLines> drawLines;
    std::vector<DelayDeadEff> listDelayDead;
    std::vector<DelayExtraWinTips> m_lstDelayExtraWinTips;
    std::map<std::string, engine::lua::FunctionRef> m_dicLuaFunc;

    QARV_EffectManager();
    ~QARV_EffectManager() override;
    void onCreate() override;
    void onDestroy() override;

    // ---- set-up ----
    void InitLuaAndAssets();
    engine::Task PreInitEffTask();
    void PreInitEff() override;  // starts PreInitEffTask on this component

    // ---- ticks and payouts ----
    void Ut20Millic() override;
    void Ut50Millic() override;
    void OnFishDead(const QARV_FishDeadInfo& deadInfo, int32_t delay) override;
    void ShowDropCoin(const QARV_FishDeadInfo& deadInfo);
    void ShowNormalDropCoin(int32_t prize, int32_t serverSeat, engine::Vector3 start);
    void ShowGoldNum(int32_t amount, int32_t serverSeat, engine::Vector3 pos);
    void ShowSpecialFishExtraWinTips(int32_t serverSeat, int32_t fishType, int64_t extraWin, int32_t delay);
    void CoinFly(int64_t amount, engine::Vector3 start, int32_t serverSeat, int32_t index);
    void ShowSingleBakkaGold(engine::Vector3 origin, engine::Vector3 target, QARV_PlayerNode* node, int32_t amount,
                             engine::SceneObject* bigCoin, int32_t sortingOrder, QARV_BakkaCoinArrived onOneComplete,
                             QARV_BakkaCoinsArrived onComplete);

    // ---- prize wheels ----
    // The special wheel of the seat's player, when the seat has one.
    void ShowDialNew(int32_t serverSeat, int32_t fishType, int64_t totalWin, int64_t shotBet);
    void ShowDial(QARV_PlayerNode* node, int32_t fishType, int64_t totalWin, int64_t shotBet);
    void ShowBonusFishDial(int32_t serverSeat, int32_t fishType, int32_t prizeType, int64_t amount);
    // Where the seat's wheel is (zero without one); also while stopped. The
    // seat goes to the wheel panel as given.
    engine::Vector3 GetPosition(int32_t seat);
    engine::Vector3 GetWorldPosition(int32_t seat);

    // ---- props, pickups, locks ----
    void AddDropProp(QARV_PlayerNode* node, IQARV_TableFish* fish, const QARV_DeadFishExtraInfoDef& extra) override;
    void AddFlyProp(QARV_PlayerNode* node, engine::Vector3 pos, int32_t propId, int32_t propCount);
    void AddDropDrillGun(QARV_PlayerNode* node, IQARV_TableFish* fish) override;
    void AddDropLaserGun(QARV_PlayerNode* node, IQARV_TableFish* fish, int64_t bet) override;
    void ShowLock(QARV_PlayerNode* node, IQARV_TableFish* fish, int32_t gunPos) override;
    void RemoveEffect(QARV_PlayerNode* node) override;
    void NotifyFishOutBoard(IQARV_TableFish* fish);

    // ---- shakes and utilities ----
    void DoShakeFish();
    void CancelShakeFish();
    void ShakeCamera();
    engine::Vector3 fishPos2EffectPos(engine::Vector3 fishPos);
    engine::SceneObject* GenObject(const std::string& path, engine::Transform* parent);
    void DrawCollision(bool on);

    // ---- script calls ----
    // True only when the function exists and returned true; a miss is looked
    // up again next time, a hit is kept. A failing function is logged, false.
    bool LuaProcessWithArgs(const std::string& funcName, const engine::ValueArray& args);
    bool LuaProcess(const std::string& funcName) { return LuaProcessWithArgs(funcName, s_args0); }
    template <class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    bool LuaProcess(const std::string& funcName, const A&... args) {
        return QARV_CallWithSlots(
            s_args.ofArity(sizeof...(A)),
            [&](const engine::ValueArray& slots) { return LuaProcessWithArgs(funcName, slots); }, args...);
    }

    // ---- the rest of what the table shows through this layer ----
    void ShowDropCoinDirect(int32_t multiple, int64_t bet, engine::Vector3 fishPos, int32_t serverSeat) override;
    void ShowBossCome(int32_t fishGold, int32_t fishType) override;
    void ShowWaveCome() override;
    void RunAfter(float seconds, std::function<void()> fn) override;
    bool HasLaserBeam(int32_t clientSeat) override;
    void StopLaserBeam(int32_t clientSeat) override;
    void PointLaserBeam(int32_t clientSeat, engine::Vector3 worldPos) override;
    void PlayBombAnim(int32_t fishType, int32_t mainId, int64_t shotBet, const std::vector<int32_t>& wins,
                      const std::vector<int32_t>& params, bool showNumsUp) override;
    void HandleFishDeadMusicNew(const std::vector<IQARV_TableFish*>& deadFish) override;
    void ForceStopBossMusic(bool force) override;
    void PlayNormalBGM(bool loop) override;
    bool IsPerformBgmLocked() override;
    void PlaySound(const std::string& path, bool loop) override;
    void PlayEffectWithGroup(const std::string& path, int32_t group, bool loop) override;
    void StopEffect(const std::string& path, float fadeSeconds) override;

    // The table screen's script function, through the table's service.
    static void CallGameUI(const std::string& name, const std::vector<engine::Value>& args = {});

    // ---- arrival notices and fish effects ----
    static constexpr float kNoticeWait = 2.5f;  // each notice holds the queue this long
    static constexpr float kSmallNoticeLife = 1.5f;
    static bool IsSmallBossFishType(int32_t fishType);
    static int32_t GetMaxValueByShowComingFishId(int32_t fishType);
    // The container's notice queue (made on first use, 2.5 s per entry).
    static PriorityQueueManager* NoticeQueue();
    void ShowNormalBossCome(int32_t fishGold, int32_t fishType);
    void doShowNormalBossCome(int32_t fishGold, int32_t fishType);
    void ShowSmallBossComeQueued(int32_t fishGold, int32_t fishType);
    void ShowSmallBossCome(int32_t fishGold, int32_t fishType);
    void ShowCrabCome(int32_t fishGold, int32_t fishType);
    void ShowFuncFishCome(int32_t, int32_t) {}
    void ShowEffectObject(engine::SceneObject* obj);
    engine::SceneObject* GetPooledBossEffect(const std::string& path, engine::Transform* parent);
    void ReturnBossEffectDelayed(const std::string& path, engine::SceneObject* obj, float delay);
    engine::Task PreloadBossEffects();
    void ShowGodLamp(QARV_FishBase* fish);
    void MoveToPlayer(engine::SceneObject* obj, int32_t serverSeat, engine::lua::Callback<void()> onDone);

    // The fish's world position as the pickups and marks place it: the game's
    // start-up fills it with FishAutoFirePoint; tests replace it to place their stand-in fish.
    static inline engine::Hook<engine::Vector3(IQARV_TableFish*)> fishAutoFirePosition{
        "QARV_EffectManager::fishAutoFirePosition", "QARV"};
    // The fish's auto-fire point (the origin for a fish of no kind the table knows).
    static engine::Vector3 FishAutoFirePoint(IQARV_TableFish* fish);
    static engine::Vector3 AutoFirePositionOf(IQARV_TableFish* fish);

private:
    void InitShakeCameras();
    // The table's lock manager and seat beams, once the table exists.
    void EnsureLocksAndBeams();
    // The pooled notice under the notice parent, set up for its canvas (logged when missing).
    engine::SceneObject* TakeNotice(const std::string& path, const char* who, int32_t fishType);
    void QueueBossNotice(int32_t fishGold, int32_t fishType, const char* name,
                         void (QARV_EffectManager::*show)(int32_t, int32_t));
    void PayDelayed();
    bool ReleaseOneTip();
    engine::Task DropGunLater(std::string uiFunc, QARV_PlayerNode* node, engine::Vector3 pos, int64_t bet,
                              bool withBet);
    engine::Task RunAfterTask(float seconds, std::function<void()> fn);
    bool ScriptStarted() const { return static_cast<bool>(luaTable); }

    static inline engine::Ref<QARV_EffectManager> _self;
    bool m_bLuaTried = false;
};
