#include "Game_Logic/Lobby/LobbyHooks.h"

#include "Game_Logic/Base/Bs_HallServices.h"
#include "Game_Logic/Lobby/Lb_BullHelper.h"
#include "Game_Logic/Lobby/Lb_GameIcon.h"

void installLobbyHooks() {
    Bs_HallServices::setStep(Bs_HallServices::kGameIconCallbacksClear, [] { Lb_GameIcon::clearCallback(); });
    Bs_HallServices::setStep(Bs_HallServices::kBullTweenerClear, [] { Lb_BullHelper::clearTweener(); });
}
