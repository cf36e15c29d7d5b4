#pragma once
// The groups a sound folder sorts its banks into; each names the folder's list
// file of that group. There is no value 0.
#include <array>
#include <cstdint>
#include <string>

namespace Logic::Sound {

enum class EBankGroup : int32_t {
    Base = 1,
    LobbyBase = 2,
    RoomBase = 3,
    Fish = 4,
    WarGod = 5,
    GodMachine = 6,
    GodWeapon = 7,
    GodGuardian = 8,
    VersionUpdate = 9,
    Other = 10,
};

// Every value, Base first and Other last (the order the group files are read in).
inline constexpr std::array<EBankGroup, 10> kAllBankGroups = {
    EBankGroup::Base,      EBankGroup::LobbyBase,  EBankGroup::RoomBase,  EBankGroup::Fish,
    EBankGroup::WarGod,    EBankGroup::GodMachine, EBankGroup::GodWeapon, EBankGroup::GodGuardian,
    EBankGroup::VersionUpdate, EBankGroup::Other};

// The value's name ("Base" ... "Other"); the number as text for any other value.
std::string bankGroupName(EBankGroup group);

}  // namespace Logic::Sound
