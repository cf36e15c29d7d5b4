/*
 * Splits the targets into those left of the source and the rest, and grows one chain for each side
 * at the same time, using the shared bolts and pool. A request sorts both sides and starts their
 * first bolts; each frame then steps both, hooking a new bolt onto the end of a finished one.
 * Bolts stay visible until the lightning is cleared.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Lighting1.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void RiZoda1_Lighting1::ShowLighting(const std::vector<engine::Vector3>& vPos) {
    if (vPos.size() < 2) return;
    const engine::Vector3 first = vPos.front();
    for (size_t i = 1; i < vPos.size(); ++i) m_listLightingPos[vPos[i].x < first.x ? 0 : 1].push_back(vPos[i]);
    for (int b = 0; b < 2; ++b) {
        auto& list = m_listLightingPos[static_cast<size_t>(b)];
        std::sort(list.begin(), list.end(),
                  [](const engine::Vector3& a, const engine::Vector3& c) { return std::fabs(a.x) < std::fabs(c.x); });
        // Inserted after the sort so that the source leads whatever its x. With the source at x 2
        // and targets at 5, -1 and 3, branch 0 becomes 2, -1 and branch 1 becomes 2, 3, 5.
        list.insert(list.begin(), first);
        if (list.size() >= 2) {
            const engine::Vector3 from = list[0], to = list[1];
            list.erase(list.begin());
            AddLighting(b, from, to);
        }
    }
    pool.ShowSource(first);
}

// The bolt's destination stays at the branch's front, so the next bolt of the
// branch starts with a zero-length one from it to itself.
void RiZoda1_Lighting1::AddLighting(int branch, engine::Vector3 src, engine::Vector3 dst) {
    RiZoda1_LightingInfo* info = pool.GetFree();
    currentLighting[static_cast<size_t>(branch)] = info;
    info->SetSrc_Dst(src, dst);
    pool.m_listBusyLighting.push_back(info);
}

void RiZoda1_Lighting1::LightingUt(int branch) {
    const auto b = static_cast<size_t>(branch);
    RiZoda1_LightingInfo* cur = currentLighting[b];
    if (!cur) return;
    cur->Update(engine::Time::deltaTime());
    auto& list = m_listLightingPos[b];
    if (!cur->End || list.empty()) return;
    const engine::Vector3 next = list.front();
    list.erase(list.begin());
    // Branch 1 of that example draws 2 to 3, 3 to 3, then 3 to 5; the zero-length bolt ends in its
    // first step.
    AddLighting(branch, cur->src_dst[1], next);
}

void RiZoda1_Lighting1::ClearLighting() {
    pool.FreeAll();
    currentLighting = {};
    for (auto& list : m_listLightingPos) list.clear();
    if (engine::SceneObject* src = pool.lightingSrc.get()) src->setActive(false);
}

void RiZoda1_Lighting1::onUpdate() {
    LightingUt(0);
    LightingUt(1);
}
