/*
 * Gives each bank group its text name, used both as a list file's name and as the script enum's
 * entry, so changing one affects both.
 */
#include "Game_Logic/Utils/Sound/EBankGroup.h"

namespace Logic::Sound {

std::string bankGroupName(EBankGroup group) {
    switch (group) {
        case EBankGroup::Base: return "Base";
        case EBankGroup::LobbyBase: return "LobbyBase";
        case EBankGroup::RoomBase: return "RoomBase";
        case EBankGroup::Fish: return "Fish";
        case EBankGroup::WarGod: return "WarGod";
        case EBankGroup::GodMachine: return "GodMachine";
        case EBankGroup::GodWeapon: return "GodWeapon";
        case EBankGroup::GodGuardian: return "GodGuardian";
        case EBankGroup::VersionUpdate: return "VersionUpdate";
        case EBankGroup::Other: return "Other";
    }
    // Reached by numbers cast to the enum without a named value: 11 gives "11".
    return std::to_string(static_cast<int32_t>(group));
}

}  // namespace Logic::Sound
