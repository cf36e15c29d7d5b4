#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"

int64_t RiZoda1_FishParam::GetBetValue(int32_t index) {
    const auto& bets = RiZoda1_BetProfiles::s_listBetInfo;
    if (index < 0 || static_cast<size_t>(index) >= bets.size() || !bets[static_cast<size_t>(index)]) return 1;
    return bets[static_cast<size_t>(index)]->goldValue;
}

int32_t RiZoda1_FishParam::GetBetIndex(int64_t value) {
    const auto& bets = RiZoda1_BetProfiles::s_listBetInfo;
    for (size_t i = 0; i < bets.size(); ++i)
        if (bets[i] && bets[i]->goldValue == value) return static_cast<int32_t>(i);
    return 0;
}

int32_t RiZoda1_FishParam::getSkillIdByGunStatus(int32_t status) {
    static constexpr int32_t kIds[10] = {100, 100, 0, 100, 0, 100, 102, 0, 100, 106};
    return status >= 0 && status < 10 ? kIds[status] : 0;
}
