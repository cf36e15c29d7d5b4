#pragma once
// The violent puffer king: appears with "appear1" and its call sound.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_ViolentPufferKing : public QARV_FishBase {
public:
    engine::Ref<engine::SceneObject> m_fuhuo;
    static inline bool m_bInitAppearOne = false;  // set by the run's first set-up

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
};
