/*
 * Declares a container that owns support objects and offers them as a bump list, with a per-frame
 * step that does nothing.
 */
#pragma once
// The table's support objects (none in this game) and the parent of the
// freeze background effect.
#include <memory>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// RiZoda1_SupportBase is only declared here, so code that deletes a support or converts it to
// RiZoda1_IBump has to stay in the source file.
class RiZoda1_FishMainLogic;
class RiZoda1_FishUdpLogic;
class RiZoda1_GameContain;
class RiZoda1_SupportBase;

class RiZoda1_SupportContain : public IRiZoda1_FrameStep, public IRiZoda1_BumpList {
public:
    RiZoda1_SupportContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                           RiZoda1_GameContain* contain);
    ~RiZoda1_SupportContain() override;

    std::vector<std::unique_ptr<RiZoda1_SupportBase>> m_lisSupports;
    engine::Ref<engine::SceneObject> m_supportContain;
    // These three pointers are borrowed; the container never deletes them.
    RiZoda1_FishMainLogic* fishMainLogic = nullptr;
    RiZoda1_FishUdpLogic* fishUdpLogic = nullptr;
    RiZoda1_GameContain* gameContainer = nullptr;

    void Update() override {}
    // Valid indices for BumpAt run from 0 to one less than this count.
    size_t BumpCount() const override { return m_lisSupports.size(); }
    RiZoda1_IBump* BumpAt(size_t index) override;
};
