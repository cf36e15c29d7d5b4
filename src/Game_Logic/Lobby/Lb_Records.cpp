/*
 * Looks up a game's short name; unknown ids give the text "null", not an empty string.
 */
#include "Game_Logic/Lobby/Lb_Records.h"

std::string Lb_GameInfo::getNameByGameId(int32_t iGameId) {
    switch (iGameId) {
        case 51: return "bjl";
        case 110: return "kvq";
        case 111: return "rw";
        case 112: return "prum";
        default: return "null";
    }
}
