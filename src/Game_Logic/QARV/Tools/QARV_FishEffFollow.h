/*
 * Declares the follow components, whose proxies are made in onStart and read in the updates. The
 * fields set on the template are copied to a clone, while the proxies belong to one instance.
 */
#pragma once
// Effects that follow a bone of a moving fish through a proxy under the bone
// (or, with bMove, by moving the effect itself under it).
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class QARV_FishEffFollow : public FishBehaviour {
public:
    engine::Ref<engine::Transform> FollowRoot;
    bool bMove = false, bKeepPosSame = false, bResRotation = false;
    engine::Ref<engine::Transform> temp;

    QARV_FishEffFollow() = default;
    // Leaves temp out, so a clone does not follow the template's proxy and gets its own in
    // onStart.
    QARV_FishEffFollow(const QARV_FishEffFollow& o)
        : FishBehaviour(o), FollowRoot(o.FollowRoot), bMove(o.bMove), bKeepPosSame(o.bKeepPosSame),
          bResRotation(o.bResRotation) {}

    void onStart() override;
    void onUpdate() override { Follow(); }

protected:
    void Follow();
};

class QARV_FishEffFollowNew : public QARV_FishEffFollow {
public:
    // Runs in addition to the inherited onUpdate, so the effect is also placed on fixed steps.
    void onFixedStep() override { Follow(); }
};

class QARV_FishEffFollowManager : public FishBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> FollowRoots, FollowTrans;
    bool bMove = false, bKeepPosSame = false, bResRotation = false;
    std::vector<engine::Ref<engine::Transform>> FollowTemp;
    int32_t FollowCount = 0;

    QARV_FishEffFollowManager() = default;
    // FollowTemp and FollowCount are left out because onStart rebuilds them for the clone.
    QARV_FishEffFollowManager(const QARV_FishEffFollowManager& o)
        : FishBehaviour(o), FollowRoots(o.FollowRoots), FollowTrans(o.FollowTrans), bMove(o.bMove),
          bKeepPosSame(o.bKeepPosSame), bResRotation(o.bResRotation) {}

    void onStart() override;
    void onUpdate() override;
    void Hide();
    void Show();
};
