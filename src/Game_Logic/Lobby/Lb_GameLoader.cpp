/*
 * Maps game ids to script loaders and switches the hall between games and the lobby. loadGame sets
 * the game id and level and runs the preference-saving step before the loader, so the loader
 * already sees the new state. The return path sets id 0, saves and loads the lobby scene.
 */
#include "Game_Logic/Lobby/Lb_GameLoader.h"

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Scenes.h"
#include "engine/prefs/Prefs.h"

void Lb_GameLoader::registerGameLoader(int32_t iGameId, GameLoaderFun loader) {
    LogManager::getInst()->Log("registerGameLoader.......................................");
    auto it = m_mapAllLoaders.find(iGameId);
    if (it != m_mapAllLoaders.end()) {
        if (loader)
            it->second = std::move(loader);
        else
            m_mapAllLoaders.erase(it);
    } else if (loader) {
        m_mapAllLoaders.emplace(iGameId, std::move(loader));
    }
}

void Lb_GameLoader::loadGame(int32_t iGameId) {
    auto it = m_mapAllLoaders.find(iGameId);
    if (it == m_mapAllLoaders.end()) {
        // An unknown id only shows the message; the current game id and level stay as they were.
        CMsgBox::showWithKey("lobby.msgbox.game.close", CMsgBox::NULL_CALLBACK);
        return;
    }
    changeGameId(iGameId);
    m_eLevel = GAME;
    HallServices::runStep(HallServices::kSavePrefs);
    // A copy: the loader may register or drop loaders while it runs.
    GameLoaderFun loader = it->second;
    loader();
}

void Lb_GameLoader::changeGameId(int32_t iGameId) { Bs_GameLoader::changeGameId(iGameId); }

void Lb_GameLoader::returnToLobbyTmp() {
    changeGameId(0);
    HallServices::runStep(HallServices::kSavePrefs);
    engine::Scenes::load("LOBBY_Main");
    setGuildFlag(false);
}

void Lb_GameLoader::setGuildFlag(bool bGuild) { engine::appPrefs().setInt("lobby_force_guildf", bGuild ? 1 : 0); }
