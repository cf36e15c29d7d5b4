#pragma once
// Effect objects of a fish body, shown together (the body template fills
// `objs`; the fish set-up shows them).
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class QARV_FishEff : public FishBehaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> objs;

    QARV_FishEff() = default;
    QARV_FishEff(const QARV_FishEff& o) : FishBehaviour(o), objs(o.objs) {}
    void afterClone(const engine::CloneMap& map) override;

    void SetEffVisible(bool bVisible);
};
