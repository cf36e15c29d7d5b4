/*
 * Settlement panels in use are kept by fish type and main id, idle ones in a pool per fish type.
 * Show calls pass true to GetPanel, step and hide calls pass false, and ReleasePool moves a panel
 * from the first store to the second. For a bomb show, the fish's whole multiple is cut into steps
 * by percentages, and each step into small shares for display. A separate list of timeline players
 * per fish type lets them be paused together.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "Game_Logic/QARV/Global/Util/QARV_Helper.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace {
constexpr const char* kPanelFolder = "/game/fish_panel/qarv_score_win/";
}

// Takes the longest idle panel out of the pool; from then on the caller has to keep track of it.
QARV_FishAccountBasePanel* QARV_FishAccountPanelManager::GetPool(int32_t fishType) {
    auto it = m_pPools.find(fishType);
    if (it == m_pPools.end()) return nullptr;
    auto& pool = it->second;
    while (!pool.empty()) {
        // Copied, not referenced, because pop_front destroys the entry.
        PanelRef first = pool.front();
        pool.pop_front();
        if (first) return first.get();  // destroyed idle panels are dropped
    }
    return nullptr;
}

// Files by the panel's own fish type, so that must be set first. Add a panel once only: a second
// entry would let GetPool hand it out twice.
void QARV_FishAccountPanelManager::AddToPool(QARV_FishAccountBasePanel* panel) {
    if (panel) m_pPools[panel->m_iFishType].emplace_back(panel);
}

void QARV_FishAccountPanelManager::Clear() {
    // Destroy must not lead back into ReleasePool here, as that would erase from the map being
    // walked.
    for (auto& [type, byMain] : m_pDictPanels)
        for (auto& [main, panel] : byMain)
            if (panel) panel->Destroy();
    for (auto& [type, pool] : m_pPools)
        for (auto& panel : pool)
            if (panel) panel->Destroy();
    m_pPools.clear();
    m_pDictPanels.clear();
    // Leaving the table: main ids may come again at the next one.
    QARV_PerformFishSkipHelper::ClearSettledMarks();
}

// PlayFakeBombAnim and PlayBombAnim choose the panel class by the same test, so the three have to
// change together.
void QARV_FishAccountPanelManager::ShowBombPanel(int32_t fishType, int32_t mainId) {
    QARV_FishAccountBasePanel* panel =
        QARV_GameGlobalParam::IsBombFish(fishType)
            ? static_cast<QARV_FishAccountBasePanel*>(GetPanel<QARV_BombCrabAccountPanel>(fishType, mainId, true))
            : GetPanel<QARV_BombFishAccountPanel>(fishType, mainId, true);
    if (panel) panel->ShowUI();
}

void QARV_FishAccountPanelManager::HideBombPanel(int32_t fishType, int32_t mainId) {
    if (auto* panel = GetPanel<QARV_BombFishAccountPanel>(fishType, mainId, false)) panel->HideUI(false);
}

// The multiple reached after the first iBehaveIndex steps, each rounded down by itself: total 99
// with percents 10 and 20 gives 9 + 19 = 28, not the 29 that 30 percent would give. StepMultiple
// relies on this same rounding.
int32_t QARV_FishAccountPanelManager::CalcCurrScore(const std::vector<int32_t>& iPercentList, int32_t iBehaveIndex,
                                                    int32_t, int32_t iTotalMulti) {
    int64_t sum = 0;
    for (int32_t i = 0; i < iBehaveIndex && i < static_cast<int32_t>(iPercentList.size()); ++i)
        sum += static_cast<int64_t>(iTotalMulti) * iPercentList[static_cast<size_t>(i)] / 100;
    return static_cast<int32_t>(sum);
}

int32_t QARV_FishAccountPanelManager::StepMultiple(const std::vector<int32_t>& percents, int32_t index, int32_t count,
                                                   int32_t total) {
    // The last step takes what the others left, so rounding loses nothing. Total 99 with 10, 20,
    // 70 gives 9, 19 and 99 - 28 = 71, where 70 percent would give only 69. A single step gets the
    // whole total.
    if (index >= count) return total - CalcCurrScore(percents, count - 1, 0, total);
    // Short lists read 0: nothing past them.
    const int32_t p = index >= 1 && index <= static_cast<int32_t>(percents.size())
                          ? percents[static_cast<size_t>(index - 1)]
                          : 0;
    // Widened to 64 bits because total times percent can overflow 32 bits before the division.
    return static_cast<int32_t>(static_cast<int64_t>(total) * p / 100);
}

// Cuts a multiple into at most n numbers for display. Below n it becomes ones: 3 with n = 15 gives
// 1, 1, 1, and zero or less gives an empty list.
std::vector<int32_t> QARV_FishAccountPanelManager::SplitShares(int32_t multiple, int32_t n) {
    std::vector<int32_t> shares;
    if (multiple < n) {
        shares.assign(static_cast<size_t>(std::max(0, multiple)), 1);
        return shares;
    }
    int32_t r = multiple;
    for (int32_t i = 0; i < n - 1 && r > 0; ++i) {
        // The even share of what is left, worked out anew each round so that earlier picks are
        // balanced out: 100 over 20 aims at 5, and if 8 were taken, the next aim is 92 / 19 = 4.
        const int32_t target = r / (n - i);
        // Entry 0 is the starting candidate without the size test, so the table's order matters.
        // On equal distance the earlier entry stays.
        int32_t best = VALID_NUMBERS[0];
        for (int32_t k = 1; k < VALID_NUMBERS_SIZE; ++k) {
            const int32_t v = VALID_NUMBERS[k];
            if (v > r) continue;
            if (std::abs(v - target) < std::abs(best - target)) best = v;
        }
        shares.push_back(best);
        r -= best;
    }
    // The rest goes in as it is, whether or not it is a table number.
    if (r >= 1) shares.push_back(r);
    return shares;
}

void QARV_FishAccountPanelManager::PlayFakeBombAnim(int32_t fishType, int32_t mainId, int64_t shotBet,
                                                    int32_t iTotalMulti, int32_t iBehaveIndex, int32_t iBehaveMax,
                                                    int32_t iPos, bool bShowNumsUp, int32_t iPercentIndex) {
    // Without a win or without steps there is nothing to show, and StepMultiple is never asked
    // with a count below 1.
    if (iTotalMulti < 1 || iBehaveMax < 1) return;
    const engine::Array<int32_t> list = QARV_FishParam::GetFishPerformScoreList(iBehaveMax, iPercentIndex);
    const std::vector<int32_t> percents(list.begin(), list.end());
    const int32_t step = StepMultiple(percents, iBehaveIndex, iBehaveMax, iTotalMulti);
    // Used for the log line only; the last step's real multiple is the remainder, not this
    // percentage.
    const int32_t percent = iBehaveIndex >= 1 && iBehaveIndex <= static_cast<int32_t>(percents.size())
                                ? percents[static_cast<size_t>(iBehaveIndex - 1)]
                                : 0;
    LogManager::getInst()->Log(fmt::format("PlayFakeBombAnim index {} max {} percent {} total {} step {} bet {}",
                                           iBehaveIndex, iBehaveMax, percent, iTotalMulti, step, shotBet),
                               __FILE__, __LINE__);
    // The share count varies from step to step, but the exact step multiple travels on its own as
    // the first value of vParam.
    const std::vector<int32_t> shares = SplitShares(step, engine::Random::range(15, 20));
    // The watchdog raises a stalled show to the fish's whole multiple.
    QARV_BombFishAccountPanel* panel = QARV_GameGlobalParam::IsBombFish(fishType)
                                           ? GetPanel<QARV_BombCrabAccountPanel>(fishType, mainId, false)
                                           : GetPanel<QARV_BombFishAccountPanel>(fishType, mainId, false);
    // Must come before PlayBombAnim; once the panel is inited, later steps leave the total alone.
    if (panel && !panel->m_bInited) panel->pendingTotalMultiple = iTotalMulti;
    PlayBombAnim(fishType, mainId, shotBet, shares, {step, iBehaveIndex, iBehaveMax, 0, iPos}, bShowNumsUp);
}

void QARV_FishAccountPanelManager::PlayBombAnim(int32_t fishType, int32_t mainId, int64_t shotBet,
                                                const std::vector<int32_t>& lWinNumList,
                                                const std::vector<int32_t>& vParam, bool bShowNumsUp) {
    const bool bomb = QARV_GameGlobalParam::IsBombFish(fishType);
    QARV_BombFishAccountPanel* panel = bomb ? GetPanel<QARV_BombCrabAccountPanel>(fishType, mainId, false)
                                            : GetPanel<QARV_BombFishAccountPanel>(fishType, mainId, false);
    // Steps reach a panel only in state 1 and are dropped silently otherwise. Bomb fish never get
    // the number pop-ups, whatever the caller asked for.
    if (panel && panel->iState == 1) panel->PlayBombAnim(fishType, shotBet, lWinNumList, vParam, bShowNumsUp && !bomb);
}

void QARV_FishAccountPanelManager::ShowPerformPanel(int32_t fishType, int32_t mainId) {
    auto* panel = GetPanel<QARV_PerformFishAccountPanel>(fishType, mainId, true);
    // Stricter than ShowBombPanel: a panel in another state is not shown again.
    if (panel && panel->iState == 1) panel->ShowUI();
}

void QARV_FishAccountPanelManager::HidePerformPanel(int32_t fishType, int32_t mainId) {
    if (auto* panel = GetPanel<QARV_PerformFishAccountPanel>(fishType, mainId, false)) panel->HideUI(false);
}

void QARV_FishAccountPanelManager::PlayPerformAnim(int32_t fishType, int32_t mainId, int32_t nowPerformCount,
                                                   bool bShowNumsUp) {
    if (auto* panel = GetPanel<QARV_PerformFishAccountPanel>(fishType, mainId, false))
        panel->PlayPerformAnim(nowPerformCount, bShowNumsUp);
}

// The entry is erased only if it still holds this very panel, so a newer one under the same ids
// stays. The pool is chosen by the argument, not by the panel's own field as in AddToPool.
void QARV_FishAccountPanelManager::ReleasePool(int32_t fishType, int32_t mainId, QARV_FishAccountBasePanel* panel) {
    if (auto t = m_pDictPanels.find(fishType); t != m_pDictPanels.end())
        if (auto m = t->second.find(mainId); m != t->second.end() && m->second.get() == panel) t->second.erase(m);
    if (panel) m_pPools[fishType].emplace_back(panel);
}

// A player is listed once per fish type; null is ignored.
void QARV_FishAccountPanelManager::AddTimeLinePlayable(int32_t iFishType, engine::TimelinePlayer* director) {
    if (!director) return;
    auto& list = m_pTimeLinePlayables[iFishType];
    for (const auto& d : list)
        if (d.get() == director) return;
    list.emplace_back(director);
}

void QARV_FishAccountPanelManager::RemoveTimeLinePlayable(int32_t iFishType, engine::TimelinePlayer* director) {
    // Uses find rather than the index operator so that an unknown type doesn't gain an empty list.
    auto it = m_pTimeLinePlayables.find(iFishType);
    if (it == m_pTimeLinePlayables.end() || !director) return;
    std::erase_if(it->second, [&](const auto& d) { return d.get() == director; });
}

// Covers every fish type. Players stay listed after the pause, so a later call reaches them again.
void QARV_FishAccountPanelManager::SetPauseTimeLinePlayables() {
    for (auto& [type, list] : m_pTimeLinePlayables)
        for (auto& d : list)
            if (d) d->pause();
}

std::string QARV_FishAccountPanelManager::TextOf(const QARV_FishAccountBasePanel* panel) {
    return panel ? panel->sceneObject()->name() : "";
}

// An asset made for the type wins over the common one: type 12 tries qarv_fishscorepanel_12, then
// qarv_fishscorepanel. The object's name carries no main id, so panels of one type can share a
// name.
engine::SceneObject* QARV_FishAccountPanelManager::MakePanelObject(int32_t fishType, const std::string& namePrefix) {
    const std::string folder = QARV_GlobalData::strGamePath + kPanelFolder;
    engine::Transform* parent = QARV_GlobalData::values.uiParent ? QARV_GlobalData::values.uiParent->transform() : nullptr;
    engine::SceneObject* go = QARV_Helper::GenObject(folder + "qarv_fishscorepanel_" + std::to_string(fishType), parent);
    if (!go) go = QARV_Helper::GenObject(folder + "qarv_fishscorepanel", parent);
    if (!go) {
        LogManager::getInst()->LogError("GetPanel: no settlement panel asset for fish type " + std::to_string(fishType),
                                        __FILE__, __LINE__);
        return nullptr;
    }
    go->setName(namePrefix + std::to_string(fishType));
    LogManager::getInst()->Log("===============FFFFFFFFFFFFF123=================GetPanel:go" + go->name(), __FILE__,
                               __LINE__);
    return go;
}

// Sets the ids that pooling goes by. The camera is looked up by name on each call, and if it isn't
// found the canvas mode is left as it was.
void QARV_FishAccountPanelManager::Prepare(QARV_FishAccountBasePanel& panel, int32_t fishType, int32_t mainId) {
    panel.m_iFishType = fishType;
    panel.m_iMainID = mainId;
    if (auto* camObj = engine::SceneObject::find(QARV_GlobalData::NODE_UI_EFFECT_CAMERA))
        UIHelperForLua::setCanvasMode(panel.sceneObject(), camObj->get<engine::Camera>());
}
