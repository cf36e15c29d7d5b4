#include "Game_Logic/Qelt/QELT_PT.h"

engine::Vector2 QELT_PT::AddPoint(const Pair& start, const Pair& end) {
    // Differences in 64 bits: script-set pairs may sit at the ends of the int range.
    const int64_t dx = int64_t(end.at(0)) - start.at(0);
    const int64_t dy = int64_t(end.at(1)) - start.at(1);
    return {static_cast<float>(dx), static_cast<float>(dy)};
}

void QELT_PT::Reset() {
    for (BySeat* a : {&g_ptHandCdBegin, &g_ptHandCdGap, &g_ptCPGCdBegin, &g_ptCPGCdGap, &g_ptCPGCdTopGap, &g_ptCPGGap,
                      &g_ptCPGEndGap, &g_ptHuCdBegin, &g_ptHuCdGap, &g_ptLastCdGap, &g_ptSendCdGap, &g_ptSendCdRowGap})
        *a = BySeat();
    for (Pair* p : {&g_ptBaoCdBegin, &g_ptBaoCdGap, &g_ptHaiDiCdBegin, &g_ptHaiDiCdGap}) *p = Pair();
}
