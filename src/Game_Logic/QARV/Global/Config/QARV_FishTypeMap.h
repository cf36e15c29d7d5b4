#pragma once
// Stand-in for two look-ups of the fishing game's global data, which is not
// built yet: the client fish type of a server fish type (the party-room fish
// id table's client type, else the type unchanged) and the crab fish types.
// The game's global data should forward to these, or these to it, once it lands.
#include <cstdint>
#include <map>

class QARV_FishTypeMap {
public:
    QARV_FishTypeMap() = delete;

    // Server fish type -> client fish type, filled from the party-room table.
    static inline std::map<int32_t, int32_t> m_dicPartyRoomClientType;

    static int32_t GET_CLIENT_FISH_TYPE(int32_t fishType) {
        auto it = m_dicPartyRoomClientType.find(fishType);
        return it == m_dicPartyRoomClientType.end() ? fishType : it->second;
    }
    static bool IsCrabFish(int32_t fishType) { return fishType >= 1594 && fishType <= 1596; }
};
