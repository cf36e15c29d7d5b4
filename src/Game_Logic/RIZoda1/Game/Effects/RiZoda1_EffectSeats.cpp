/*
 * Answers the effects' questions by forwarding them to the table's live objects: players come from
 * the main logic, gun positions from the fish parameters, script calls and sounds go to their
 * hooks. Two seat numberings meet here: players are looked up by server seat, gun positions by
 * display seat, and a player node carries the caller from one to the other.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectSeats.h"

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "PexaBase5/LogManager.h"

namespace RiZoda1_EffectSeats {

RiZoda1_PlayerNode* Player(int32_t serverSeat) {
    if (serverSeat < 0 || serverSeat > 3) {
        LogManager::getInst()->LogError("RiZoda1 effects: seat out of range " + std::to_string(serverSeat));
        return nullptr;
    }
    // Null here also when no main logic is alive; that case is not logged.
    RiZoda1_FishMainLogic* logic = RiZoda1_FishMainLogic::g_pInst.get();
    return logic ? logic->getPlayerNodeByServerIndex(serverSeat).get() : nullptr;
}

bool IsSelfSeat(int32_t serverSeat) { return serverSeat == RiZoda1_TableItem::g_iServerPos; }

engine::Vector3 GunPosOfDisplay(int32_t displayPos) {
    // Checked before the cast, which would turn -1 into a huge index.
    if (displayPos < 0 || displayPos > 3) return {};
    return RiZoda1_FishParam::g_vGunPos()[static_cast<size_t>(displayPos)];
}

engine::Vector3 GunPos(const RiZoda1_PlayerNode* node) { return node ? GunPosOfDisplay(node->displayPos) : engine::Vector3{}; }

void CallUI(const std::string& name, const std::vector<engine::Value>& args) { RiZoda1_HandlerHooks::ui(name, args); }

void PlaySound(const std::string& path) { RiZoda1_SoundPlayer::PlaySound(path, false); }

}  // namespace RiZoda1_EffectSeats
