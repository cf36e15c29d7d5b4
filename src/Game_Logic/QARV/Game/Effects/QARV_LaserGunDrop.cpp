/*
 * Hands out pickup records by key, reusing a stored one before generating a new prefab object
 * under the "PropParent" transform that Init looks up.
 */
#include "Game_Logic/QARV/Game/Effects/QARV_LaserGunDrop.h"

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void QARV_LaserGunDrop::Init(QARV_EffectManager* effManager) {
    manager = effManager;
    dropParent = effManager ? effManager->transform()->find("PropParent") : nullptr;
}

QARV_LaserGunDrop::DropLaserGunInfo QARV_LaserGunDrop::GetFreeDrop(const std::string& keyName) {
    // Indexing the map adds an empty list for a new key; stored records leave oldest first.
    auto& list = m_dicFreeDrop[keyName];
    if (!list.empty()) {
        DropLaserGunInfo first = list.front();
        list.erase(list.begin());
        return first;
    }
    DropLaserGunInfo info;
    // Without a manager the record is still returned, with objInfo left empty.
    if (manager) info.objInfo = manager->GenObject(QARV_GlobalData::strGamePath + kPrefab, dropParent.get());
    info.keyName = keyName;
    return info;
}
