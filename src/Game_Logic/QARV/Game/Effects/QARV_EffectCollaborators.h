#pragma once
// The effect layer's parts that live beside the effect manager: the coin drop
// and the prop drop (each made by a factory so the real ones plug in), the
// gun's fire-pause state as the lock marks read it, and the table camera
// shake that shakes its list of cameras once per request.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
}
class QARV_EffectManager;
class QARV_PlayerNode;
struct QARV_DeadFishExtraInfoDef;

// What the effect manager asks of the coin drop.
class IQARV_CoinDrop {
public:
    virtual ~IQARV_CoinDrop() = default;
    virtual void Init(QARV_EffectManager* /*manager*/) {}
    // Pre-warm of pooled coins; runs to its end.
    virtual void PreInitEff() {}
    virtual void ShowDropCoin(const QARV_FishDeadInfo& /*info*/) {}
    virtual void ShowNormalDropCoin(int32_t /*prize*/, int32_t /*serverSeat*/, engine::Vector3 /*start*/) {}
    virtual void ShowNum(int32_t /*amount*/, int32_t /*serverSeat*/, engine::Vector3 /*pos*/, int32_t /*forcedKind*/) {}
    virtual void ShowSpecialFishExtraWinTips(int32_t /*serverSeat*/, int32_t /*fishType*/, int64_t /*extraWin*/) {}
    virtual void RemoveEffect(QARV_PlayerNode* /*player*/) {}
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

struct QARV_EffectMakers {
    // Empty: a drop that shows nothing.
    static inline std::function<std::unique_ptr<IQARV_CoinDrop>()> makeCoinDrop;
    static inline std::function<std::unique_ptr<IQARV_PropDrop>()> makePropDrop;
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
    int32_t shakeCount = 0;
    void AddCamera(engine::Camera* cam);
    void Shake() { ++shakeCount; }
};
