/*
 * The default copy of a cloned fish still holds the template's effect references; afterClone
 * passes each list entry through remap.
 */
#include "Game_Logic/QARV/Tools/BY_FishEffControl.h"

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishInfoRemap.h"

void BY_FishEffControl::afterClone(const engine::CloneMap& map) {
    for (List* l : {&lisAppearEff, &lisSwimEff, &lisStandbyEff, &lisStandby1Eff, &lisStandby2Eff, &lisLeaveEff,
                    &lisDeadEff, &lisOtherEff})
        for (auto& o : *l) fishinfo::remap(o, map);
}
