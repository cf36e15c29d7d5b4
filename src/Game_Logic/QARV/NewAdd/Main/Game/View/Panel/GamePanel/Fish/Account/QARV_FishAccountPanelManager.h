#pragma once
// Settlement panels by fish type and main id: cached, taken from the idle
// pool of the fish type, or built from the fish type's panel asset (the shared
// one when the type has none).
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountBasePanel.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Object.h"
#include "engine/anim/TimelinePlayer.h"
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
        if (!panel) {
            // An idle panel still names the kill it settled: it plays (and settles) this one now.
            panel = dynamic_cast<T*>(GetPool(fishType));
            if (panel) panel->m_iMainID = mainId;
        }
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
    // Destroys every panel in use and every pooled one.
    static void Clear();

    static constexpr int32_t VALID_NUMBERS[] = {1, 2, 5, 10, 15, 20, 50, 100};
    static constexpr int32_t VALID_NUMBERS_SIZE = 8;
    static constexpr int32_t VIRTUAL_FISH_ID = 8888;
    static inline std::map<int32_t, std::vector<engine::Ref<engine::TimelinePlayer>>> m_pTimeLinePlayables;

    // Bomb fish (29, 1595) use the crab panel for both the show and the steps.
    static void ShowBombPanel(int32_t fishType, int32_t mainId);
    static void ShowBombCrabPanel(int32_t fishType, int32_t mainId, bool showDial);
    static void HideBombPanel(int32_t fishType, int32_t mainId);
    static void PlayFakeBombAnim(int32_t fishType, int32_t mainId, int64_t shotBet, int32_t iTotalMulti,
                                 int32_t iBehaveIndex, int32_t iBehaveMax, int32_t iPos, bool bShowNumsUp,
                                 int32_t iPercentIndex);
    static void PlayBombAnim(int32_t fishType, int32_t mainId, int64_t shotBet, const std::vector<int32_t>& lWinNumList,
                             const std::vector<int32_t>& vParam, bool bShowNumsUp);
    static int32_t CalcCurrScore(const std::vector<int32_t>& iPercentList, int32_t iBehaveIndex, int32_t iBehaveMax,
                                 int32_t iTotalMulti);
    // The multiple of step `index` (1-based) of `count`: the last takes the remainders.
    static int32_t StepMultiple(const std::vector<int32_t>& percents, int32_t index, int32_t count, int32_t total);
    // A step's multiple in about n shares of the valid numbers, summing to it.
    static std::vector<int32_t> SplitShares(int32_t multiple, int32_t n);
    static void ShowPerformPanel(int32_t fishType, int32_t mainId);
    static void HidePerformPanel(int32_t fishType, int32_t mainId);
    static void PlayPerformAnim(int32_t fishType, int32_t mainId, int32_t nowPerformCount, bool bShowNumsUp);
    static void ReleasePool(int32_t fishType, int32_t mainId, QARV_FishAccountBasePanel* panel);
    static void AddTimeLinePlayable(int32_t iFishType, engine::TimelinePlayer* director);
    static void RemoveTimeLinePlayable(int32_t iFishType, engine::TimelinePlayer* director);
    static void SetPauseTimeLinePlayables();

    // The fish type's panel template (the shared one when it has none) under
    // the UI parent, named prefix + fish type; none (logged) without either.
    static engine::SceneObject* MakePanelObject(int32_t fishType,
                                                const std::string& namePrefix = "QARV_FishAccountBasePanel_");

private:
    static std::string TextOf(const QARV_FishAccountBasePanel* panel);
    static void Prepare(QARV_FishAccountBasePanel& panel, int32_t fishType, int32_t mainId);
};
