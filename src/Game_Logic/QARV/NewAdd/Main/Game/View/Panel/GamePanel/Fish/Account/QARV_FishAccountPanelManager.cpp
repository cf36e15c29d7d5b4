#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_Helper.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "engine/render/Camera.h"

namespace {
constexpr const char* kPanelFolder = "/game/fish_panel/qarv_score_win/";
}

QARV_FishAccountBasePanel* QARV_FishAccountPanelManager::GetPool(int32_t fishType) {
    auto it = m_pPools.find(fishType);
    if (it == m_pPools.end()) return nullptr;
    auto& pool = it->second;
    while (!pool.empty()) {
        PanelRef first = pool.front();
        pool.pop_front();
        if (first) return first.get();  // destroyed idle panels are dropped
    }
    return nullptr;
}

void QARV_FishAccountPanelManager::AddToPool(QARV_FishAccountBasePanel* panel) {
    if (panel) m_pPools[panel->m_iFishType].emplace_back(panel);
}

void QARV_FishAccountPanelManager::Clear() {
    m_pPools.clear();
    m_pDictPanels.clear();
}

std::string QARV_FishAccountPanelManager::TextOf(const QARV_FishAccountBasePanel* panel) {
    return panel ? panel->sceneObject()->name() : "";
}

engine::SceneObject* QARV_FishAccountPanelManager::MakePanelObject(int32_t fishType) {
    const std::string folder = QARV_GlobalData::strGamePath + kPanelFolder;
    engine::Transform* parent = QARV_GlobalData::values.uiParent ? QARV_GlobalData::values.uiParent->transform() : nullptr;
    engine::SceneObject* go = QARV_Helper::GenObject(folder + "qarv_fishscorepanel_" + std::to_string(fishType), parent);
    if (!go) go = QARV_Helper::GenObject(folder + "qarv_fishscorepanel", parent);
    if (!go) {
        LogManager::getInst()->LogError("GetPanel: no settlement panel asset for fish type " + std::to_string(fishType),
                                        __FILE__, __LINE__);
        return nullptr;
    }
    go->setName("QARV_FishAccountBasePanel_" + std::to_string(fishType));
    LogManager::getInst()->Log("===============FFFFFFFFFFFFF123=================GetPanel:go" + go->name(), __FILE__,
                               __LINE__);
    return go;
}

void QARV_FishAccountPanelManager::Prepare(QARV_FishAccountBasePanel& panel, int32_t fishType, int32_t mainId) {
    panel.m_iFishType = fishType;
    panel.m_iMainID = mainId;
    if (auto* camObj = engine::SceneObject::find(QARV_GlobalData::NODE_UI_EFFECT_CAMERA))
        UIHelperForLua::setCanvasMode(panel.sceneObject(), camObj->get<engine::Camera>());
}
