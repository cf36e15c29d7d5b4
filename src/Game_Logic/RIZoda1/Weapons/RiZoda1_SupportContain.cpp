/*
 * Creates the supports' root node under the game container's scene object, if there is one, and
 * looks supports up by index.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SupportContain.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SupportBase.h"

RiZoda1_SupportContain::RiZoda1_SupportContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                                               RiZoda1_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* root = engine::SceneObject::create("supportContain");
    if (contain && contain->sceneObject()) root->transform()->setParent(contain->sceneObject()->transform(), false);
    m_supportContain = root;
}

// Defined here, where RiZoda1_SupportBase is a complete type, because destroying the unique_ptr
// list needs its destructor.
RiZoda1_SupportContain::~RiZoda1_SupportContain() = default;

// An index past the end gives null, which covers the empty list.
RiZoda1_IBump* RiZoda1_SupportContain::BumpAt(size_t index) {
    return index < m_lisSupports.size() ? m_lisSupports[index].get() : nullptr;
}
