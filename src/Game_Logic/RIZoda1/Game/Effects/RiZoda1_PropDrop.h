#pragma once
// A prop won from a fish: it pops up where the fish died, bounces, waits and
// flies to the winner's gun; on landing the local player's count grows.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/FishShared/FishTableMsgFwd.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class RiZoda1_EffectManager;
class RiZoda1_FishBase;
class RiZoda1_PlayerNode;
using RiZoda1_DeadFishExtraInfoDef = fish_msg::DeadFishExtraInfoDef<"RiZoda1_">;

class RiZoda1_PropDrop {
public:
    struct DropInfo {
        engine::Ref<engine::SceneObject> objInfo;
        int32_t pos = 0;  // winner's server seat
        int32_t propId = 0;
        int32_t propNum = 0;
        engine::SequencePtr tween;
    };

    RiZoda1_EffectManager* manager = nullptr;
    engine::Ref<engine::Transform> dropParent;
    std::map<int32_t, std::vector<DropInfo*>> m_dicFreeDrop;

    void Init(RiZoda1_EffectManager* effManager);
    void AddDropProp(RiZoda1_PlayerNode* pNode, RiZoda1_FishBase* dropFish, const RiZoda1_DeadFishExtraInfoDef& dropInfo);
    void AddFlyProp(RiZoda1_PlayerNode* pNode, engine::Vector3 dropPos, int32_t propId, int32_t propNum);

private:
    void Arrive(DropInfo* info);
    std::vector<std::unique_ptr<DropInfo>> m_owned;
};

// The pop-up, bounce, wait and flight both drops share: 2.05 s in all.
namespace RiZoda1_DropFlight {
engine::SequencePtr Start(RiZoda1_EffectManager* manager, engine::SceneObject* obj, RiZoda1_PlayerNode* node,
                          engine::Vector3 dropPos, std::function<void()> arrived);
}
