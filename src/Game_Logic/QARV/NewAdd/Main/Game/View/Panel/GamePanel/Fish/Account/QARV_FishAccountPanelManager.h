#pragma once
// Settlement panels by fish type and main id: cached, taken from the idle
// pool of the fish type, or built from the fish type's panel asset (the shared
// one when the type has none).
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountBasePanel.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class QARV_FishAccountPanelManager {
public:
    using PanelRef = engine::Ref<QARV_FishAccountBasePanel>;
    static inline std::map<int32_t, std::map<int32_t, PanelRef>> m_pDictPanels;
    static inline std::map<int32_t, std::deque<PanelRef>> m_pPools;  // idle panels per fish type

    template <class T>
    static T* GetFishAccountPanel(int32_t fishType, int32_t mainId, bool create) {
        return GetPanel<T>(fishType, mainId, create);
    }

    // Null (logged) when no panel asset can be made.
    template <class T>
    static T* GetPanel(int32_t fishType, int32_t mainId, bool create) {
        auto& byMain = m_pDictPanels[fishType];
        T* panel = nullptr;
        if (auto it = byMain.find(mainId); it != byMain.end()) panel = dynamic_cast<T*>(it->second.get());
        if (!create) return panel;
        if (!panel) panel = dynamic_cast<T*>(GetPool(fishType));
        LogManager::getInst()->Log("===============FFFFFFFFFFFFF123=================GetPanel:panel" + TextOf(panel),
                                   __FILE__, __LINE__);
        if (!panel) {
            engine::SceneObject* go = MakePanelObject(fishType);
            if (!go) return nullptr;
            panel = go->add<T>();
            Prepare(*panel, fishType, mainId);
        }
        byMain[mainId] = PanelRef(panel);
        return panel;
    }

    // Takes the first idle panel of the fish type; none when the pool is empty.
    static QARV_FishAccountBasePanel* GetPool(int32_t fishType);
    static void AddToPool(QARV_FishAccountBasePanel* panel);
    static void Clear();

private:
    static std::string TextOf(const QARV_FishAccountBasePanel* panel);
    static engine::SceneObject* MakePanelObject(int32_t fishType);
    static void Prepare(QARV_FishAccountBasePanel& panel, int32_t fishType, int32_t mainId);
};
