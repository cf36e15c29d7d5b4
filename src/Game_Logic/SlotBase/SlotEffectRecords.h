#pragma once
// Builds the per-position records of a win presentation from the rollers'
// current cells: every position of every roller, bottom first, with its icon
// (the cells of a multi-cell item share the icon of its first cell), mask
// value, icon parent and layer. The counts, full-item test and layer table come
// from the machine, or from each roller for the newer controller.
#include <algorithm>
#include <memory>
#include <string>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "Game_Logic/SlotBase/Slot_EffectInfo.h"
#include "Game_Logic/SlotBase/Slot_Main.h"

namespace sloteffect {

struct RecordSetup {
    const SlotIntArray* masks = nullptr;
    int32_t bottomMask = 0;
    engine::SceneObject* maskedParent = nullptr;
    engine::SceneObject* freeParent = nullptr;
    bool fromRoller = false;
};

template <class Rec>
void buildRecords(const Slot_Main& M, engine::Array<std::shared_ptr<Rec>>& infos, const RecordSetup& s) {
    M.eachRoller([&](Slot_Roller* roller, int32_t, int32_t) {
        const int32_t gridInRoller = s.fromRoller ? roller->gridInRoller : M.gridInRoller;
        const SlotIntArray& fullCounts = s.fromRoller ? roller->fullItemGridCounts : M.fullItemGridCounts;
        const SlotIntArray& layers = s.fromRoller ? roller->iconLayers : M.iconLayers;
        const int32_t idCount = s.fromRoller ? roller->gridIdCount : M.gridIdCount;
        int32_t carry = 0;
        engine::Ref<Slot_Icon> carried;
        for (int32_t idx = static_cast<int32_t>(roller->iPos.size()) - 1; idx >= 0; --idx) {
            const int32_t pos = roller->iPos[static_cast<size_t>(idx)];
            if (!inRange(infos, pos)) {
                skip("win effects: roller position out of range: " + std::to_string(pos));
                continue;
            }
            auto rec = std::make_shared<Rec>();
            rec->iPos = pos;
            rec->iCol = M.getColIndex(pos);
            rec->iRow = M.getRowIndex(pos);
            if (carry > 0) {
                rec->grid = carried;
                --carry;
            } else {
                SlotGridDataPtr data = roller->getGridByResultDatas(idx);
                rec->grid = data ? roller->getSlotGrid(data->iGridIndex) : nullptr;
                rec->bReal = true;
                if (data && data->iType != 0) {
                    carry = std::max(valueAt(fullCounts, data->iItemId, 1) - data->iTypeIndex, 0);
                    carried = rec->grid;
                }
            }
            const int32_t id = rec->grid ? rec->grid->getGridId() : -1;
            const int32_t fullIndex = s.fromRoller ? roller->getFullItemIndex(id) : M.getFullItemIndex(id);
            rec->iMask = pos == gridInRoller - 1 && fullIndex < 0 ? s.bottomMask : valueAt(*s.masks, id, 0);
            rec->goParent = rec->iMask != 0 ? s.maskedParent : s.freeParent;
            if (id >= 0 && id < idCount && !layers.empty()) rec->iSetLayer = valueAt(layers, id, 0);
            infos[static_cast<size_t>(pos)] = rec;
        }
    });
}

}  // namespace sloteffect
