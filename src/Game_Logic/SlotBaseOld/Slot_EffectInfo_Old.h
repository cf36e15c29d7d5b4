#pragma once
// One grid position of the older win presentation: its icon (a tall icon for
// every row it covers) and the remind and icon effects made for it on first
// use. Records only refer to the effect objects; a destroyed one reads as absent.
#include <cstdint>
#include <memory>

#include "Game_Logic/SlotBaseOld/Slot_Icon_Old.h"
#include "Game_Logic/Utils/EffectPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

class Slot_EffectInfo_Old {
public:
    int32_t iCol = 0, iRow = 0, iPos = 0;
    engine::Ref<Slot_Icon_Old> grid;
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

using SlotEffectInfoOldPtr = std::shared_ptr<Slot_EffectInfo_Old>;

// The line-by-line presentation's record: the same, with the cell's extend effect.
class Slot_EffectInfoNew_Old {
public:
    int32_t iCol = 0, iRow = 0, iPos = 0;
    engine::Ref<Slot_Icon_Old> grid;
    bool bReal = false;
    engine::Ref<engine::SceneObject> goRemind;
    engine::Ref<Utilities::EffectPlayer> effectPlayerRemind;
    engine::Ref<engine::SceneObject> goIcon;
    engine::Ref<Utilities::EffectPlayer> effectPlayerIcon;
    engine::Ref<engine::SceneObject> goExtend;
    engine::Ref<Utilities::EffectPlayer> effectPlayerExtend;
    int32_t iLayer = 0;
    int32_t iMask = 0;
    engine::Ref<engine::SceneObject> goParent;
    int32_t iSetLayer = 0;

    void setSiblingIndex() {
        if (engine::SceneObject* o = goIcon.get()) o->transform()->setSiblingIndex(iLayer);
    }
};

// One per-cell effect of one kind.
class Slot_ExtendEffectInfo_Old {
public:
    int32_t iPos = 0;
    int32_t iEffectType = 0;
    int32_t iGridNum = 1;
    int32_t iItemId = -1;
    engine::Ref<engine::SceneObject> go;

    static std::shared_ptr<Slot_ExtendEffectInfo_Old> create() { return std::make_shared<Slot_ExtendEffectInfo_Old>(); }
    void init(int32_t pos, int32_t effectType, int32_t gridNum, int32_t itemId) {
        iPos = pos;
        iEffectType = effectType;
        iGridNum = gridNum;
        iItemId = itemId;
    }
};

using SlotEffectInfoNewOldPtr = std::shared_ptr<Slot_EffectInfoNew_Old>;
using SlotExtendEffectInfoOldPtr = std::shared_ptr<Slot_ExtendEffectInfo_Old>;
