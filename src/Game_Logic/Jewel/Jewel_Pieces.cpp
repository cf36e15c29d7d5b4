/*
 * Hands out one shared Jewel_Pieces, built on the first call.
 */
#include "Game_Logic/Jewel/Jewel_Pieces.h"

Jewel_Pieces& Jewel_Pieces::installed() {
    static Jewel_Pieces pieces;
    return pieces;
}
