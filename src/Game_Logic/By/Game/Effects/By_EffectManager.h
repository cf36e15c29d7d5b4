#pragma once
// The first game's one gate to table effects that belong to neither a fish
// nor a gun: coins, numbers and dials, drops, bubbles, lock marks, lightning,
// explosions, arrival banners, the god-lamp portal and camera shakes. Each
// family may be taken over by the script table "by_effectui"; a family's
// request then goes to its hook first and runs natively only when the hook
// does not return true.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Game/Effects/By_CoinDrop.h"
#include "Game_Logic/By/Game/Effects/By_EffectFamilies.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"

namespace engine {
class Camera;
class Transform;
class SpriteAtlas;
}  // namespace engine
class CameraShake;

class By_EffectManager : public engine::Component, public IBy_EffectManager {
public:
    static constexpr const char* kTemplate = "by/game/ui/uieffect";
    static constexpr const char* kScript = "by/uiqv/game/uiqv@by_effectui";
    static constexpr const char* kTable = "by_effectui";
    static constexpr const char* kAtlas = "by/atlas/fishwin_type_atlas";
    static constexpr const char* kPortal = "by/game/zhiyuan/prefab/shendeng/eff_chuansong";

    struct DelayDeadEff {
        By_FishDeadInfo deadInfo;
        float delay = 0;
    };
    struct DelayExtraWinTips {
        int32_t iUserPos = 0;
        int32_t iFishType = 0;
        int64_t iExtraWin = 0;
        int32_t iDelay = 0;
    };

    By_EffectManager();
    By_EffectManager(const By_EffectManager& o);
    ~By_EffectManager() override;

    static By_EffectManager* Instance();
    // The live manager, none before the table made it (never makes one).
    static By_EffectManager* InstanceIfAny() { return _self.get(); }
    static void Close();
    void onCreate() override;

    engine::SceneObject* canvas() const { return sceneObject(); }
    // Calls the hook of that name in "by_effectui" (looked up once, again while
    // missing); only a boolean true counts as handled. A failing hook is logged
    // and counts as not handled.
    template <class... A>
    bool LuaProcess(const std::string& funcName, const A&... args) {
        engine::lua::FunctionRef fn = hook(funcName);
        if (!fn) return false;
        bool handled = false;
        Utilities::callLogged("By_EffectManager." + funcName, [&] {
            handled = engine::lua::Callback<engine::lua::AsHandled(A...)>(fn)(args...);
        });
        return handled;
    }
    engine::lua::FunctionRef hook(const std::string& funcName);
    engine::SceneObject* GenObject(const std::string& path, engine::Transform* tsParent);
    engine::Vector3 fishPos2EffectPos(engine::Vector3 fishPos) const;

    // ---- IBy_EffectManager ----
    void Ut50Millic() override;
    void OnFishDead(const By_FishDeadInfo& deadInfo, int32_t delay) override;
    void NotifyFishOutBoard(By_FishBase* fish) override;
    void ShowLock(int32_t seat, int32_t gunIndex, By_FishBase* fish) override;
    void ShowGodLamp(By_FishBase* fish) override;
    void ShowWaveCome() override;
    void ShowExplosion(engine::Vector3 vPos) override;
    void ShakeCamera() override;
    void ShowSpeak(By_FishBase* speakFish, const std::string& szSpeak) override;
    void RemoveSpeak(By_FishBase* speakFish) override;
    engine::Task PreInitEff() override;
    // The table names seats by server seat; these find the seat object.
    void RemoveEffect(int32_t seat) override;
    void ShowUnlockAward(engine::Vector3 pos, int64_t gold, int32_t seat) override;
    void ShowFuncFishCome(int32_t gold, int32_t fishType) override { ShowFuncFishCome(int64_t{gold}, fishType); }
    void ShowBossCome(int32_t gold, int32_t fishType) override { ShowBossCome(int64_t{gold}, fishType); }
    void AddDropProp(int32_t seat, By_FishBase* fish, const By_DeadFishExtraInfoDef& drops) override;
    void AddDropThroughGun(int32_t seat, By_FishBase* fish) override;

    void ShowDropCoin(const By_FishDeadInfo& deadInfo);
    void ShowBakkaGold(int32_t type, engine::Vector3 origin, engine::Vector3 target, By_PlayerNode* node,
                       int64_t userGet, std::function<void(By_CoinDrop::BakkaGold*)> callBack);
    void ShowGoldNum(int64_t num, int32_t playerPos, engine::Vector3 vPos);
    void ShowUnlockAward(int64_t goldNum, By_PlayerNode* node, engine::Vector3 srcPos);
    void AddDropProp(By_PlayerNode* pNode, By_FishBase* dropFish, const By_DeadFishExtraInfoDef& dropInfo);
    void AddFlyProp(By_PlayerNode* pNode, engine::Vector3 dropPos, int32_t propId, int32_t propNum);
    void ShowLock(By_PlayerNode* playerNode, By_FishBase* lockedFish, int32_t gunPos);
    void ShowLighting(const std::vector<engine::Vector3>& vPos);
    void ClearLighting();
    void RemoveEffect(By_PlayerNode* pNode);
    void ShowNormalDropCoin(int64_t iPrize, int32_t iPos, engine::Vector3 vStartPos);
    void ShowSingleBakkaGold(engine::Vector3 origin, engine::Vector3 target, By_PlayerNode* node, int64_t userGet,
                             engine::SceneObject* go, int32_t sortingOrder,
                             std::function<void(engine::Transform*, engine::Value)> callBackOne,
                             std::function<void(engine::Value)> callBackAll);
    void ShowDial(By_PlayerNode* pNode, int32_t iFishType, int64_t iTotalWin);
    void ShowBonusFishDial(int32_t iUserPos, int32_t iFishType, int32_t iPrizeType, int64_t iTotalWin);
    void ShowSpecialFishExtraWinTips(int32_t iUserPos, int32_t iFishType, int64_t iExtraWin, int32_t iDelay) override;
    void AddDropThroughGun(By_PlayerNode* pNode, By_FishBase* dropFish);
    void ShowFuncFishCome(int64_t fishGold, int32_t fishType);
    void ShowBossCome(int64_t fishGold, int32_t fishType);
    void ShowElectricCome();
    void ShowWheelFishCome();
    void ShowNormalBossCome(int64_t fishGold, int32_t fishType);
    void ShowBonusFishCome() { LuaProcess("ShowBonusFishCome"); }
    void ShowByWhaleCome() { LuaProcess("ShowByWhaleCome"); }
    void ShowByPolarBearCome() { LuaProcess("ShowByPolarBearCome"); }
    void ShowByBigFlameCome() { LuaProcess("ShowByBigFlameCome"); }
    void ShowEffectObject(engine::SceneObject* effectObject);
    void DrawCollision(bool draw);

    engine::Ref<engine::Camera> effectCamera;
    engine::Ref<CameraShake> cameraShake;
    std::shared_ptr<engine::SpriteAtlas> bigFishAtlas;
    bool luaCoinDrop = false;
    std::unique_ptr<By_CoinDrop> coinDrop;
    bool luaPropDrop = false;
    std::unique_ptr<By_PropDrop> propDrop;
    std::unique_ptr<By_ThroughGunDrop> throughGunDrop;
    bool luaLighting = false;
    engine::Ref<By_Lighting> lighting;
    bool luaBomb = false;
    std::unique_ptr<By_Bomb> bomb;
    bool luaSpeak = false;
    std::unique_ptr<By_Speaker> speaker;
    bool luaLock = false;
    std::unique_ptr<By_Locker> locker;
    engine::Ref<engine::SceneObject> portalParent;
    int32_t chuansongLayerIndex = 0;
    static constexpr std::array<int32_t, 4> chuansongLayer{21, 24, 25, 26};
    engine::Ref<engine::Camera> chuansongCameraClone;
    std::deque<DelayDeadEff> listDelayDead;
    std::deque<DelayExtraWinTips> m_lstDelayExtraWinTips;
    engine::lua::TableRef luaTable;
    std::map<std::string, std::unique_ptr<engine::lua::CachedFunction>> m_dicLuaFunc;

private:
    static inline engine::Ref<By_EffectManager> _self;
    void comeBanner(const std::string& asset, float life, const std::string& sound, bool bossMusic);
    // Whether the fish is still on the table with that body (the portal's late
    // steps run seconds after the fish may have gone).
    static bool stillHasBody(const By_FishBase* fish, const engine::SceneObject* body);
};
