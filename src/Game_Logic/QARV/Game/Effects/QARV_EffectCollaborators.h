#pragma once
// The effect layer's parts that live beside the effect manager: the coin drop
// and the prop drop (each behind a factory so tests can plug in fakes), the
// number-and-coin show of death performances (a hook its maker fills), the
// gun's fire-pause state as the lock marks read it, and the table camera
// shake that shakes its list of cameras once per request.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Game_Logic/FishShared/FishTableMsgFwd.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/core/Hook.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine
class QARV_EffectManager;
class QARV_PlayerNode;
class QARV_ZhuanpanPanel;
using QARV_DeadFishExtraInfoDef = fish_msg::DeadFishExtraInfoDef<"QARV_">;

// A big coin's child coin arrived (its transform, the caller's record); and
// every child coin arrived (the record).
using QARV_BakkaCoinArrived = engine::lua::Callback<void(engine::Transform*, engine::Value)>;
using QARV_BakkaCoinsArrived = engine::lua::Callback<void(engine::Value)>;

// What the effect manager asks of the coin drop.
class IQARV_CoinDrop {
public:
    virtual ~IQARV_CoinDrop() = default;
    virtual void Init(QARV_EffectManager* /*manager*/) {}
    // Pre-warm of pooled coins; runs to its end.
    virtual void PreInitEff() {}
    virtual void ShowDropCoin(const QARV_FishDeadInfo& /*info*/) {}
    virtual void ShowNormalDropCoin(int64_t /*prize*/, int32_t /*serverSeat*/, engine::Vector3 /*start*/) {}
    virtual void ShowNum(int64_t /*amount*/, int32_t /*serverSeat*/, engine::Vector3 /*pos*/, int32_t /*forcedKind*/) {}
    virtual void ShowDropCoinDirect(int32_t /*multiple*/, int64_t /*bet*/, engine::Vector3 /*fishPos*/,
                                    int32_t /*serverSeat*/) {}
    virtual void ShowSpecialFishExtraWinTips(int32_t /*serverSeat*/, int32_t /*fishType*/, int64_t /*extraWin*/) {}
    virtual void RemoveEffect(QARV_PlayerNode* /*player*/) {}
    // The big coin object stays the caller's: it is neither pooled nor hidden.
    virtual void ShowSingleBakkaGold(engine::Vector3 /*origin*/, engine::Vector3 /*target*/,
                                     QARV_PlayerNode* /*player*/, int64_t /*amount*/,
                                     engine::SceneObject* /*bigCoin*/, int32_t /*sortingOrder*/,
                                     QARV_BakkaCoinArrived /*onOneComplete*/, QARV_BakkaCoinsArrived /*onComplete*/) {}
    // A coin fountain from origin to target; onLanded after each coin (see ShowGold).
    virtual void ShowGoldFountain(int32_t /*seat*/, int64_t /*amount*/, int32_t /*multiple*/,
                                  QARV_PlayerNode* /*player*/, int32_t /*layer*/, int32_t /*forcedKind*/,
                                  std::function<void()> /*onLanded*/, engine::Vector3 /*origin*/,
                                  engine::Vector3 /*target*/, bool /*playSound*/, bool /*bigSound*/) {}
    // A gold burst at origin (see ShowNewGoldBomb).
    virtual void ShowGoldBurst(int32_t /*kind*/, engine::Vector3 /*origin*/, engine::Vector3 /*target*/,
                               QARV_PlayerNode* /*player*/, int64_t /*amount*/, bool /*playSound*/) {}
    virtual void ShowSpecialZhuanPan(QARV_PlayerNode* /*player*/, int32_t /*fishType*/, int64_t /*totalWin*/,
                                     int64_t /*shotBet*/) {}
    virtual void ShowBonusFishDial(int32_t /*serverSeat*/, int32_t /*fishType*/, int32_t /*prizeType*/,
                                   int64_t /*amount*/) {}
    // The seats' prize wheels; none before Init.
    virtual QARV_ZhuanpanPanel* ZhuanpanPanel() { return nullptr; }
};

// What the effect manager asks of the prop drop.
class IQARV_PropDrop {
public:
    virtual ~IQARV_PropDrop() = default;
    virtual void Init(QARV_EffectManager* /*manager*/) {}
    virtual void AddDropProp(QARV_PlayerNode* /*player*/, IQARV_TableFish* /*fish*/,
                             const QARV_DeadFishExtraInfoDef* /*extra*/) {}
    virtual void AddFlyProp(QARV_PlayerNode* /*player*/, engine::Vector3 /*pos*/, int32_t /*propId*/,
                            int32_t /*propCount*/) {}
};

// Starts one number-and-coin show of a death performance: amount, number
// position, delay (s), parent or none, receiving player or none, piece index.
// Each call makes a show of its own, which keeps itself alive until its coins
// land; nobody waits for its end.
using QARV_CoinNumPerformStart = std::function<void(int64_t amount, engine::Vector3 numPos, float delay,
                                                    engine::SceneObject* parent, QARV_PlayerNode* target,
                                                    int32_t index)>;

struct QARV_EffectMakers {
    // The game's start-up fills these with the table's own coin and prop
    // drops and the settlement panels' number-and-coin show (InstallDefaults);
    // tests replace them to watch the drops and shows. A manager built
    // without the start-up makes the same.
    static inline engine::Hook<std::unique_ptr<IQARV_CoinDrop>()> makeCoinDrop{"QARV_EffectMakers::makeCoinDrop", "QARV"};
    static inline engine::Hook<std::unique_ptr<IQARV_PropDrop>()> makePropDrop{"QARV_EffectMakers::makePropDrop", "QARV"};
    static inline engine::HookOf<QARV_CoinNumPerformStart> startCoinNumPerform{
        "QARV_EffectMakers::startCoinNumPerform", "QARV"};
    static void InstallDefaults();
    // Replaces the arrival notices' warm-up, the last step of the table's
    // effect preparation. Empty: the manager's own PreloadBossEffects.
    static inline engine::Hook<engine::Task()> preloadBossEffects{"QARV_EffectMakers::preloadBossEffects", "QARV", engine::HookUse::Watch};
};

// A gun that can hold its fire tells the lock marks so; a gun without it
// never holds.
class IQARV_GunFireState {
public:
    virtual ~IQARV_GunFireState() = default;
    virtual bool IsFirePaused() const = 0;
};

// Shakes its cameras once per Shake(); headless: it counts the requests.
class QARV_TableCameraShake : public engine::Component {
public:
    std::vector<engine::Ref<engine::Camera>> cameras;
    int32_t shakeCount = 0, cancelCount = 0;
    void AddCamera(engine::Camera* cam);
    void Shake() { ++shakeCount; }
    void Cancel() { ++cancelCount; }
};
