#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"

#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"

void QARV_TableItem::Update() {
    if (g_pSelfNode) g_pSelfNode->Update();
}
