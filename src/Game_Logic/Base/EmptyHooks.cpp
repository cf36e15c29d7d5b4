/*
 * Sorts a game's unfilled hooks into expected and unexpected ones. hookOwnersOfGame turns a game
 * id into owner names, with "hall" always among them. emptyHooksOf asks the engine for the
 * unfilled hooks of each owner, and whyEmpty decides by the fixed list which group a name joins.
 */
#include "Game_Logic/Base/EmptyHooks.h"

#include <algorithm>

#include "engine/core/Hook.h"

namespace {

// Name and reason, one hook a line.
const std::vector<EmptyHookReason> kEmptyOnPurpose = {
    {"HallServices::initFishGame", "the fishing games' start-up fills it; the hall and the other games have no fish to set up"},
};

}  // namespace

std::span<const EmptyHookReason> hooksEmptyOnPurpose() { return kEmptyOnPurpose; }

std::string_view whyEmpty(std::string_view hookName) {
    for (const EmptyHookReason& e : kEmptyOnPurpose)
        if (e.name == hookName) return e.reason;
    // An empty view doubles as "not listed", so a list entry needs a non-empty reason, or
    // emptyHooksOf would count its hook as unexpected.
    return {};
}

std::vector<std::string> hookOwnersOfGame(int32_t gameId) {
    std::vector<std::string> owners{"hall"};
    switch (gameId) {
        case 57: owners.insert(owners.end(), {"QARV", "video"}); break;     // the largest fishing game
        case 56: owners.insert(owners.end(), {"RIZoda1", "video"}); break;  // the second
        case 550: owners.insert(owners.end(), {"By", "video"}); break;      // the first
        case 20: owners.emplace_back("Qelt"); break;                         // the mahjong table
        case 33: owners.emplace_back("Jewel"); break;                        // the jewel board
        default: break;
    }
    return owners;
}

EmptyHooks emptyHooksOf(const std::vector<std::string>& owners) {
    EmptyHooks out;
    for (const std::string& owner : owners)
        for (std::string& name : engine::hooks::unfilled(owner))
            (whyEmpty(name).empty() ? out.unexpected : out.onPurpose).push_back(std::move(name));
    std::sort(out.onPurpose.begin(), out.onPurpose.end());
    std::sort(out.unexpected.begin(), out.unexpected.end());
    return out;
}
