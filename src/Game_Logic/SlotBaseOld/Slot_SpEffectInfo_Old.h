#pragma once
// One cell of the special board's win presentation: its visible icon and the
// remind and icon effects made for it on first use (a destroyed one reads as absent).
#include <cstdint>
#include <memory>

#include "Game_Logic/SlotBaseOld/Slot_SpIcon_Old.h"
#include "Game_Logic/Utils/EffectPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

class Slot_SpEffectInfo_Old {
public:
    int32_t iCol = 0, iRow = 0, iPos = 0;
    engine::Ref<Slot_SpIcon_Old> grid;
    bool bReal = false;
    engine::Ref<engine::SceneObject> goRemind;
    engine::Ref<Utilities::EffectPlayer> effectPlayerRemind;
    engine::Ref<engine::SceneObject> goIcon;
    engine::Ref<Utilities::EffectPlayer> effectPlayerIcon;
    int32_t iLayer = 0;
    int32_t iMask = 0;
    engine::Ref<engine::SceneObject> goParent;
    int32_t iSetLayer = 0;

    void setSiblingIndex() {
        if (engine::SceneObject* o = goIcon.get()) o->transform()->setSiblingIndex(iLayer);
    }
};

using SlotSpEffectInfoOldPtr = std::shared_ptr<Slot_SpEffectInfo_Old>;
