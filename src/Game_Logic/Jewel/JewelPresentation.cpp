/*
 * Holds the single, process-wide set of presentation hooks, built on first use.
 */
#include "Game_Logic/Jewel/JewelPresentation.h"

JewelPresentation& JewelPresentation::installed() {
    static JewelPresentation pieces;
    return pieces;
}
