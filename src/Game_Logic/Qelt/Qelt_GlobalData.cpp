/*
 * Tells the game's lobby from its table by the room type, places template copies in the scene and
 * returns the shared statics to their start values.
 */
#include "Game_Logic/Qelt/Qelt_GlobalData.h"

#include "PexaBase5/AppInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

bool Qelt_GlobalData::inLobby() { return AppInfo::iGameId == GAME_ID && AppInfo::iRoomTypeId == 0; }

bool Qelt_GlobalData::inGame() { return AppInfo::iGameId == GAME_ID && AppInfo::iRoomTypeId != 0; }

engine::SceneObject* Qelt_GlobalData::AddChild(engine::SceneObject* parent, engine::SceneObject* templ, bool visible) {
    if (!templ) return nullptr;
    engine::SceneObject* copy = engine::instantiate(*templ);
    if (!copy) return nullptr;
    copy->setActive(visible);
    if (parent) {
        copy->transform()->setParent(parent->transform(), true);
        copy->setLayer(parent->layer());
    }
    return copy;
}

void Qelt_GlobalData::Reset() {
    GAME_ID = 20;
    uiParent = {};
    uiCamera = {};
    // Only the shared pointer is dropped; the runner closes the script host in its onDestroy.
    gameSvr = nullptr;
    gameRunner = {};
    goCdMj = {};
    m_pAtalsCds.reset();
}
