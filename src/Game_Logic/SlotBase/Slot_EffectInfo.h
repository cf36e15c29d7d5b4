#pragma once
// The records of a win presentation: one per grid position for each
// controller, and one per extend-effect kind and position. Records only refer
// to effect objects (their parent nodes own them); a destroyed object reads as
// absent.
#include <cstdint>
#include <memory>

#include "Game_Logic/SlotBase/Slot_Icon.h"
#include "Game_Logic/Utils/EffectPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class Slot_EffectInfo {
public:
    int32_t iCol = 0, iRow = 0, iPos = 0;
    engine::Ref<Slot_Icon> grid;
    bool bReal = false;
    engine::Ref<engine::SceneObject> goRemind;
    engine::Ref<Utilities::EffectPlayer> effectPlayerRemind;
    engine::Ref<engine::SceneObject> goIcon;
    engine::Ref<Utilities::EffectPlayer> effectPlayerIcon;
    int32_t iLayer = 0;
    int32_t iMask = 0;
    engine::Ref<engine::SceneObject> goParent;
    int32_t iSetLayer = 0;

    virtual ~Slot_EffectInfo() = default;
    void setSiblingIndex() {
        if (engine::SceneObject* o = goIcon.get()) o->transform()->setSiblingIndex(iLayer);
    }
};

// The newer controller's record: the same, with the cell's grid extend effect.
class Slot_EffectInfoNew : public Slot_EffectInfo {
public:
    engine::Ref<engine::SceneObject> goExtend;
    engine::Ref<Utilities::EffectPlayer> effectPlayerExtend;
    engine::Ref<engine::SceneObject> mergeObj;
};

class Slot_ExtendEffectInfo {
public:
    int32_t iPos = 0;
    int32_t iEffectType = 0;
    int32_t iGridNum = 1;  // cells spanned downwards
    int32_t iItemId = -1;
    engine::Ref<engine::SceneObject> go;

    static std::shared_ptr<Slot_ExtendEffectInfo> create() { return std::make_shared<Slot_ExtendEffectInfo>(); }
    void init(int32_t pos, int32_t effectType, int32_t gridNum, int32_t itemId) {
        iPos = pos;
        iEffectType = effectType;
        iGridNum = gridNum;
        iItemId = itemId;
    }
};

using SlotEffectInfoPtr = std::shared_ptr<Slot_EffectInfo>;
using SlotEffectInfoNewPtr = std::shared_ptr<Slot_EffectInfoNew>;
using SlotExtendEffectInfoPtr = std::shared_ptr<Slot_ExtendEffectInfo>;

#include <algorithm>
#include <vector>

#include "engine/core/Value.h"

namespace sloteffect {

// Sibling indexes of the winning records: collected row by row from the top
// (columns from 0, or from the last when fromSide), then numbered under each
// of the two icon parents (mask 0 and other) by layer, scan order within a layer.
template <class Rec>
void computeLayers(engine::Array<std::shared_ptr<Rec>>& infos, const engine::Array<int32_t>& posFlags, int32_t rows,
                   int32_t cols, bool fromSide) {
    std::vector<Rec*> picked;
    int32_t top = 0;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t k = 0; k < cols; ++k) {
            const int64_t c = fromSide ? cols - 1 - k : k;
            const int64_t p = c * rows + r;
            if (p < 0 || static_cast<uint64_t>(p) >= infos.size() || static_cast<uint64_t>(p) >= posFlags.size()) continue;
            Rec* rec = infos[static_cast<size_t>(p)].get();
            if (!rec || posFlags[static_cast<size_t>(p)] != 1) continue;
            picked.push_back(rec);
            top = std::max(top, rec->iSetLayer);
        }
    int32_t next[2] = {0, 0};
    for (int32_t layer = 0; layer <= top; ++layer)
        for (Rec* rec : picked)
            if (rec->iSetLayer == layer) rec->iLayer = next[rec->iMask != 0 ? 1 : 0]++;
}

}  // namespace sloteffect
