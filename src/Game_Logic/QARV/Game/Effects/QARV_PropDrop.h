#pragma once
// Props a dead fish drops: one icon per drop jumps up at the fish, bounces,
// rests and flies to the receiving seat's gun in 2.05 s; icons are kept idle per
// prop id for the next drop.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectCollaborators.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

class QARV_PropDrop : public IQARV_PropDrop, public engine::Object {
public:
    static constexpr float kRise = 100, kRiseTime = 0.25f, kFallTime = 0.4f, kRestTime = 0.6f, kFlyTime = 0.8f;

    struct DropInfo {
        engine::Ref<engine::SceneObject> objInfo;
        int32_t pos = 0;  // server seat of the receiver
        int32_t propId = 0;
        int32_t propNum = 0;
        engine::SequencePtr tween;
    };
    using DropPtr = std::shared_ptr<DropInfo>;

    QARV_EffectManager* manager = nullptr;
    engine::Ref<engine::Transform> dropParent;
    std::map<int32_t, std::vector<DropPtr>> m_dicFreeDrop;

    void Init(QARV_EffectManager* mgr) override;
    void AddDropProp(QARV_PlayerNode* player, IQARV_TableFish* fish, const QARV_DeadFishExtraInfoDef* extra) override;
    void AddFlyProp(QARV_PlayerNode* player, engine::Vector3 pos, int32_t propId, int32_t propCount) override;
    DropPtr GetFreeDrop(int32_t propId);
    void OnDropMoveComplete(const DropPtr& drop);

    size_t InFlightCount() const { return m_inFlight.size(); }
    const std::vector<DropPtr>& InFlight() const { return m_inFlight; }

private:
    static std::string IconKey(int32_t propId);
    std::vector<DropPtr> m_inFlight;
};
