/*
 * Creates the scene object that SupportObject hands out, placed under the game container's object
 * if there is one, and exposes the support list by index.
 */
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_SupportContain.h"

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Weapons/By_SupportBase.h"

By_SupportContain::By_SupportContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* go = engine::SceneObject::create("supportContain");
    if (contain && contain->sceneObject()) go->transform()->setParent(contain->sceneObject()->transform(), false);
    m_supportContain = engine::Ref<engine::SceneObject>(go);
}

// An index past the end gives null instead of reading outside the list.
By_IBump* By_SupportContain::BumpAt(size_t i) { return i < m_lisSupports.size() ? m_lisSupports[i] : nullptr; }
