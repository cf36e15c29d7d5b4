/*
 * Owns the single kind table, created empty on the first call.
 */
#include "Game_Logic/QARV/Global/Config/Data/QARV_FishMetaInfo.h"

std::vector<QARV_FishKindClass>& QARV_FishKindTable() {
    static std::vector<QARV_FishKindClass> table;
    return table;
}
