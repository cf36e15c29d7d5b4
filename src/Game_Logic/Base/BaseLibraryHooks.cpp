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
#include "PexaBase5/HallServices.h"

void installBaseLibraryHooks() {
    using S = HallServices;
    S::hallHttpReady = [] { return Bs_GlobalHttpLogic::IsReadyForSend(); };
    S::addHallHttpHandler = [](int32_t type, S::HallHttpHandler handler) {
        Bs_GlobalHttpLogic::getInst()->addHandler(type, std::move(handler));
    };
    S::dropHallHttpHandler = [](int32_t type) { Bs_GlobalHttpLogic::getInst()->dropHandler(type); };
    S::sendHallJson = [](int32_t type, const std::string& json) { Bs_GlobalHttpLogic::getInst()->SendMsgJson(type, json); };
    S::useHallHttpCodec = [](CHttpBaseClient& client) {
        auto cryptor = std::make_shared<Bs_HttpCryptor>();
        cryptor->EnableCrypt(false);
        client.SetCryptor(cryptor);
        client.SetUpperPacker(std::make_shared<Bs_HttpUpperPacker>(0));
        client.SetLowerPacker(std::make_shared<Bs_HttpLowerPacker>());
    };
    S::endGameSession = [] {
        Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
        if (!runner || !runner->gameLogic) return false;
        runner->gameLogic->tokenInvalid = true;
        runner->returnToLobby();
        return true;
    };
    S::returnToLogin = [](bool waitForLua) { Bs_GameLoader::returnToLogin(waitForLua); };
}
