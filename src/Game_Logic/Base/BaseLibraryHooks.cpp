/*
 * Fills the HallServices slots with lambdas that forward to the hall frame, so code that knows
 * only HallServices can reach the hall's HTTP singleton, the scripted game runner, the login
 * loader and the game recorder. The singletons are looked up inside the lambdas when a slot is
 * called, so installing does not require them to exist.
 */
#include "Game_Logic/Base/BaseLibraryHooks.h"

#include <memory>

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpCryptor.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpLowerPacker.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpUpperPacker.h"
#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "PexaBase5/CHttpBaseClient.h"
#include "PexaBase5/GameRecorders/GameRecorder.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/HallServices.h"
#include "engine/tween/Tween.h"

void installBaseLibraryHooks() {
    using S = HallServices;
    S::hallHttpReady = [] { return Bs_GlobalHttpLogic::IsReadyForSend(); };
    S::addHallHttpHandler = [](int32_t type, S::HallHttpHandler handler) {
        Bs_GlobalHttpLogic::getInst()->addHandler(type, std::move(handler));
    };
    S::dropHallHttpHandler = [](int32_t type) { Bs_GlobalHttpLogic::getInst()->dropHandler(type); };
    S::sendHallJson = [](int32_t type, const std::string& json) { Bs_GlobalHttpLogic::getInst()->SendMsgJson(type, json); };
    // Each call builds a new cryptor and new packers, so two clients share no codec object. The
    // upper packer installed here is the type that setPackerGameId later looks for.
    S::useHallHttpCodec = [](CHttpBaseClient& client) {
        auto cryptor = std::make_shared<Bs_HttpCryptor>();
        cryptor->EnableCrypt(false);
        client.SetCryptor(cryptor);
        client.SetUpperPacker(std::make_shared<Bs_HttpUpperPacker>(0));
        client.SetLowerPacker(std::make_shared<Bs_HttpLowerPacker>());
    };
    S::endGameSession = [] {
        Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
        // False tells the caller that there was no running script game to end.
        if (!runner || !runner->gameLogic) return false;
        // Set before returnToLobby, so everything that leaving the game triggers already sees the
        // token as invalid.
        runner->gameLogic->tokenInvalid = true;
        runner->returnToLobby();
        return true;
    };
    S::returnToLogin = [](bool waitForLua) { Bs_GameLoader::returnToLogin(waitForLua); };

    // The game id every later hall message carries in its head: the hall's
    // own client and the game-progress recorder's, each when it has the
    // hall's packer; and the recorder's own id.
    S::setPackerGameId = [](int32_t gameId) {
        if (Bs_HttpUpperPacker* packer = Bs_GlobalHttpLogic::getInst()->getUpperPacker()) packer->SetGameId(gameId);
        Utilities::GameRecorderAdapter* adapter = Utilities::GameRecorderAdapter::sharedInst();
        if (CHttpBaseClient* client = adapter->getHttpClient())
            if (auto packer = std::dynamic_pointer_cast<Bs_HttpUpperPacker>(client->GetUpperPacker()))
                packer->SetGameId(gameId);
        // Does not depend on the client above: a recorder gets the id even when there is no client
        // or its packer is of another type.
        if (auto* recorder = adapter->getRecorder()) recorder->setGameId(gameId);
    };
    S::recordByMac = [](int32_t slot, int32_t value) {
        auto* recorder = Utilities::GameRecorderAdapter::getRecorder();
        // Without a recorder the result is false, the same answer as a record that failed.
        return recorder && recorder->recordByMac(slot, value);
    };
    S::recordByUserId = [](int32_t slot, int32_t value) {
        auto* recorder = Utilities::GameRecorderAdapter::getRecorder();
        return recorder && recorder->recordByUserId(slot, value);
    };
    S::setStep(S::kTweensKill, [] { engine::Tweens::killAll(); });
    // Works on the same singleton that addHallHttpHandler registers with.
    S::setStep(S::kHttpHandlersClear, [] { Bs_GlobalHttpLogic::getInst()->clearHandler(); });
}
