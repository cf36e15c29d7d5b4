#pragma once
// The cell records of the older win presentations, built from the reels'
// result data: each column from the bottom row up, the rows under a tall icon
// taking that icon, the mask value (the bottom row's own unless a full-size
// item), the icon node it picks and the icon's layer.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"

namespace sloteffectold {

struct RecordSetup {
    const SlotIntArray* masks = nullptr;
    int32_t bottomMask = 0;
    engine::SceneObject* maskedParent = nullptr;
    engine::SceneObject* freeParent = nullptr;
};

template <class Rec>
void buildRecords(Slot_Main_Old& M, const Slot_PrizeMain_Old* P, engine::Array<std::shared_ptr<Rec>>& infos,
                  const RecordSetup& s, const std::function<void(Rec&)>& made = {}) {
    const int32_t R = std::max(M.gridInRoller, 0);
    for (int32_t c = 0; c < M.rollerCount; ++c) {
        Slot_Roller_Old* roller = M.roller(c);
        int32_t covered = 0;
        engine::Ref<Slot_Icon_Old> tall;
        for (int32_t row = R - 1; row >= 0; --row) {
            auto rec = std::make_shared<Rec>();
            rec->iCol = c;
            rec->iRow = row;
            rec->iPos = P ? P->getPos(c, row) : c * R + row;
            if (covered > 0) {
                rec->grid = tall;
                --covered;
            } else if (auto data = roller ? roller->getGridByResultDatas(row) : nullptr) {
                rec->grid = data->grid;
                rec->bReal = true;
                covered = data->iType != 0 ? std::max(R - data->iTypeIndex, 0) : 0;
                tall = data->grid;
            }
            const int32_t id = rec->grid ? rec->grid->getGridId() : -1;
            if (row == R - 1 && M.getFullItemIndex(id) < 0)
                rec->iMask = s.bottomMask;
            else if (s.masks && sloteffect::inRange(*s.masks, id))
                rec->iMask = (*s.masks)[static_cast<size_t>(id)];
            else
                sloteffect::skip("older win effects: no mask value for item " + std::to_string(id));
            rec->goParent = rec->iMask != 0 ? s.maskedParent : s.freeParent;
            if (id >= 0 && !M.iconLayers.empty() && id < M.gridIdCount)
                rec->iSetLayer = sloteffect::valueAt(M.iconLayers, id, 0);
            if (!sloteffect::inRange(infos, rec->iPos)) {
                sloteffect::skip("older win effects: cell outside the grid: " + std::to_string(rec->iPos));
                continue;
            }
            infos[static_cast<size_t>(rec->iPos)] = rec;
            if (made) made(*rec);
        }
    }
}

}  // namespace sloteffectold
