#include "Game_Logic/Base/Ol/Ol_Loader.h"

#include <string>

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"

using S = HallServices;

namespace {

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The current game's scene by the given member; logged and none when the game is not listed.
std::optional<std::string> currentGameScene(std::string S::GameEntry::*member) {
    auto entry = S::findGame ? S::findGame(AppInfo::iGameId) : std::nullopt;
    if (!entry) {
        LogManager::getInst()->LogError("Ol_Loader: game " + std::to_string(AppInfo::iGameId) + " is not listed");
        return std::nullopt;
    }
    return trimmed((*entry).*member);
}

void enter(std::string S::GameEntry::*member) {
    auto scene = currentGameScene(member);
    if (!scene) return;
    Bs_GameLoader::clearHallState(false);
    if (S::showLoadUi) S::showLoadUi(Bs_GameLoader::TYPE_ENTER_GAME);
    Bs_GameLoader::toRelay(*scene, true);
}

}  // namespace

void Ol_Loader::loadGame() { enter(&S::GameEntry::sGameScene); }

void Ol_Loader::loadLobby() {
    AppInfo::iRoomTypeId = 0;
    enter(&S::GameEntry::sGameEntryScene);
}

void Ol_Loader::ReturnToLobby() {
    AppInfo::iRoomTypeId = 0;
    Bs_GameLoader::returnToLobby();
}
