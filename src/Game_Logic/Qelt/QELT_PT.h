#pragma once
// Layout points of the tile rows, set by the scripts: (x, y) int pairs, by seat
// for the arrays of pairs. Empty until set.
#include <cstdint>

#include "engine/core/Value.h"
#include "engine/core/Vector.h"

class QELT_PT {
public:
    using Pair = engine::Array<int32_t>;
    using BySeat = engine::Array<Pair>;

    static inline BySeat g_ptHandCdBegin;
    static inline BySeat g_ptHandCdGap;
    static inline BySeat g_ptCPGCdBegin;
    static inline BySeat g_ptCPGCdGap;
    static inline BySeat g_ptCPGCdTopGap;
    static inline BySeat g_ptCPGGap;
    static inline BySeat g_ptCPGEndGap;
    static inline BySeat g_ptHuCdBegin;
    static inline BySeat g_ptHuCdGap;
    static inline BySeat g_ptLastCdGap;
    static inline BySeat g_ptSendCdGap;
    static inline BySeat g_ptSendCdRowGap;
    static inline Pair g_ptBaoCdBegin;
    static inline Pair g_ptBaoCdGap;
    static inline Pair g_ptHaiDiCdBegin;
    static inline Pair g_ptHaiDiCdGap;

    // (end[0] - start[0], end[1] - start[1]); a pair shorter than two throws std::out_of_range.
    static engine::Vector2 AddPoint(const Pair& start, const Pair& end);
    // Back to empty (a new table scene).
    static void Reset();
};
