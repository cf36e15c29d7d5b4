#pragma once
// The effect lists of a fish body, one per phase, filled on the template and
// switched by the fish kinds that carry one.
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class BY_FishEffControl : public FishBehaviour {
public:
    using List = std::vector<engine::Ref<engine::SceneObject>>;
    List lisAppearEff, lisSwimEff, lisStandbyEff, lisStandby1Eff, lisStandby2Eff, lisLeaveEff, lisDeadEff, lisOtherEff;

    BY_FishEffControl() = default;
    BY_FishEffControl(const BY_FishEffControl& o) = default;
    void afterClone(const engine::CloneMap& map) override;

    static void SetShow(const List& list, bool bShow) {
        for (const auto& o : list)
            if (engine::SceneObject* s = o.get()) s->setActive(bShow);
    }
};
