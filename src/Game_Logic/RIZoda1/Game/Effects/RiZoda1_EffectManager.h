#pragma once
// The second fishing game's one front for screen effects. Most requests are
// first offered to the effect script ("by_effectui"): only a boolean true
// answer takes one over. Five kinds (coins, props, speech, locks, explosions)
// may be taken over whole when the manager starts. The manager also runs the
// 50 ms effect tick, the arrival and wave banners, the god-lamp portal and the
// camera shakes. One lives on "UIEffect" until Close.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_LogicRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaHost.h"

namespace engine {
class Camera;
class SceneObject;
class SpriteAtlas;
class Transform;
}  // namespace engine
class CameraShake;
class RiZoda1_Bomb;
class RiZoda1_CoinDrop;
class RiZoda1_DrawLines;
class RiZoda1_Lighting;
class RiZoda1_Locker;
class RiZoda1_PlayerNode;
class RiZoda1_PropDrop;
class RiZoda1_Speaker;
class RiZoda1_ThroughGunDrop;
struct RiZoda1_BakkaGold;

class RiZoda1_EffectManager : public engine::Component, public IRiZoda1_EffectManager {
public:
    static constexpr const char* kPrefab = "/game/ui/uieffect";
    static constexpr const char* kScript = "/uiqv/game/uiqv@by_effectui";
    static constexpr const char* kTable = "by_effectui";
    static constexpr int32_t m_iSpecialFishIdStart = 118;
    static constexpr int32_t m_iSpecialFishIdEnd = 123;
    static constexpr int32_t m_iBossIdStart = 124;
    static constexpr int32_t m_iBossIdEnd = 127;

    struct DelayDeadEff {
        RiZoda1_FishDeadInfo deadInfo;
        float delay = 0;  // ticks left
    };
    struct DelayExtraWinTips {
        int32_t iUserPos = 0;
        int32_t iFishType = 0;
        int64_t iExtraWin = 0;
        int32_t iDelay = 0;  // ticks left
    };

    // ---- fields, in the order the scripts know them ----
    std::unique_ptr<RiZoda1_CoinDrop> coinDrop;
    engine::lua::TableRef luaTable;
    engine::Ref<engine::Camera> effectCamera;
    engine::Ref<CameraShake> cameraShake;
    std::shared_ptr<engine::SpriteAtlas> bigFishAtlas, fishTipsAtlas, fishIconAtlas;
    bool luaCoinDrop = false;
    bool luaPropDrop = false;
    std::unique_ptr<RiZoda1_PropDrop> propDrop;
    std::unique_ptr<RiZoda1_ThroughGunDrop> throughGunDrop;
    bool luaLighting = false;  // nothing sets it
    engine::Ref<RiZoda1_Lighting> lighting;
    bool luaBomb = false;
    std::unique_ptr<RiZoda1_Bomb> bomb;
    bool luaSpeak = false;
    std::unique_ptr<RiZoda1_Speaker> speaker;
    bool luaLock = false;
    std::unique_ptr<RiZoda1_Locker> locker;
    engine::Ref<engine::SceneObject> portalParent;
    int32_t chuansongLayerIndex = 0;
    std::array<int32_t, 4> chuansongLayer{21, 24, 25, 26};
    engine::Ref<engine::Camera> chuansongCameraClone;
    engine::Ref<RiZoda1_DrawLines> drawLines;
    std::vector<DelayDeadEff> listDelayDead;
    std::vector<DelayExtraWinTips> m_lstDelayExtraWinTips;
    std::map<std::string, engine::lua::FunctionRef> m_dicLuaFunc;

    RiZoda1_EffectManager();
    ~RiZoda1_EffectManager() override;

    // ---- life ----
    static RiZoda1_EffectManager* Instance();
    static bool HasInstance() { return _self.get() != nullptr; }
    // The live manager, none before the table made it (never makes one).
    static RiZoda1_EffectManager* InstanceIfAny() { return _self.get(); }
    static void Close();
    void onCreate() override;
    void onDestroy() override;
    engine::Task PreInitEff() override;
    void Ut50Millic() override;

    // True only when the script function exists and returned true. A missing
    // function is looked up again next time; a failing one is logged, false.
    bool LuaProcess(const std::string& funcName, const std::vector<engine::Value>& args = {});

    // ---- requests ----
    void ShowNormalDropCoin(int64_t iPrize, int32_t iPos, engine::Vector3 vStartPos);
    void ShowDropCoin(const RiZoda1_FishDeadInfo& deadInfo);
    void ShowBakkaGold(int32_t type, engine::Vector3 origin, engine::Vector3 target, RiZoda1_PlayerNode* node,
                       int64_t userGet, std::function<void(RiZoda1_BakkaGold*)> callBack);
    void ShowGoldNum(int64_t num, int32_t playerPos, engine::Vector3 vPos);
    void ShowUnlockAward(int64_t goldNum, RiZoda1_PlayerNode* node, engine::Vector3 srcPos) override;
    void OnFishDead(const RiZoda1_FishDeadInfo& deadInfo, int32_t delay) override;
    void ShowDial(RiZoda1_PlayerNode* pNode, int32_t iFishType, int64_t iTotalWin);
    void ShowBonusFishDial(int32_t iUserPos, int32_t iFishType, int32_t iPrizeType, int64_t iTotalWin);
    void ShowSpecialFishExtraWinTips(int32_t iUserPos, int32_t iFishType, int64_t iExtraWin, int32_t iDelay);
    void AddDropProp(RiZoda1_PlayerNode* pNode, RiZoda1_FishBase* dropFish,
                     const RiZoda1_DeadFishExtraInfoDef& dropInfo) override;
    void AddFlyProp(RiZoda1_PlayerNode* pNode, engine::Vector3 dropPos, int32_t propId, int32_t propNum);
    void AddDropThroughGun(RiZoda1_PlayerNode* pNode, RiZoda1_FishBase* dropFish);
    void ShowLighting(const std::vector<engine::Vector3>& vPos);
    void ClearLighting();
    void ShowExplosion(engine::Vector3 vPos);
    void ShowSpeak(RiZoda1_FishBase* speakFish, const std::string& szSpeak);
    void RemoveSpeak(RiZoda1_FishBase* speakFish);
    void ShowLock(RiZoda1_PlayerNode* playerNode, RiZoda1_FishBase* lockedFish, int32_t gunPos);
    void RemoveEffect(RiZoda1_PlayerNode* pNode);
    void NotifyFishOutBoard(RiZoda1_FishBase* fish) override;
    void ShowGodLamp(RiZoda1_FishBase* fish) override;
    void ShowFuncFishCome(int64_t fishGold, int32_t fishType) override;
    void ShowBossCome(int64_t fishGold, int32_t fishType) override;
    void ShowNewSpecFishCome(int32_t iFishType0);
    void ShowWheelFishCome();
    void ShowElectricCome();
    void ShowWaveCome();
    void ShowNewBonusCome(int32_t iFishType);
    void ShowNormalBossCome(int64_t fishGold, int32_t fishType);
    void ShowBonusFishCome();
    void ShowByWhaleCome();
    void ShakeCamera();
    void ShakeCameraNew(int32_t numberOfShakes, engine::Vector3 shakeAmount, engine::Vector3 rotationAmount,
                        float distance, float speed, float decay, float guiShakeModifier, bool multiplyByTimeScale);
    void DrawCollision(bool draw);

    // ---- services ----
    engine::SceneObject* GenObject(const std::string& path, engine::Transform* tsParent);
    engine::Vector3 fishPos2EffectPos(engine::Vector3 fishPos) const;
    void ShowEffectObject(engine::SceneObject* effectObject);
    static int32_t GetFishTipsName(int32_t iFishType);
    void InitShakeCameras();

    // Scripts see a player as its user id (0 for none), records boxed.
    static engine::Value playerValue(const RiZoda1_PlayerNode* node);

private:
    engine::SceneObject* ShowBanner(const std::string& path, float life);
    void PlayPortalEnd(engine::Ref<engine::SceneObject> effect, engine::Ref<engine::SceneObject> camera,
                       engine::Ref<engine::Component> fish, int32_t fishLayer);

    static inline engine::Ref<RiZoda1_EffectManager> _self;
};
