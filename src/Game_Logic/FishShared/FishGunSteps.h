#pragma once
// Steps of a barrel fishing game's gun that read nothing but the gun's own
// parts: the short effects replayed from the start, the seat placement, and
// hiding, showing and taking down the gun. `Gun` is the game's gun base; its
// status enum has NORMAL, SPLIT and DESTROY.
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace fish_gun {

// Restarts a one-shot effect and its hide timer.
template <class Timer>
void replay(engine::SceneObject* eff, Timer* timer) {
    if (!eff) return;
    eff->setActive(false);
    eff->setActive(true);
    if (timer) {
        timer->Rest();
        timer->setEnabled(true);
    }
}

template <class Gun>
void playSpareEff(Gun& g, int32_t iSpareNum) {
    if (iSpareNum == 2) replay(g.m_effSpare2.get(), g.m_autoEffSpare2.get());
    else if (iSpareNum == 3) replay(g.m_effSpare3.get(), g.m_autoEffSpare3.get());
}

template <class Gun>
void displaySeatPos(Gun& g, int32_t iDisplayPos) {
    const engine::Vector3 p = g.SlotPosition(iDisplayPos);
    if (g.gunBody) g.gunBody->transform()->setLocalPosition(p);
    if (g.gunBaseBody) g.gunBaseBody->transform()->setLocalPosition(p + g.m_gunBaseOffset);
    if (g.gunBody) g.m_gunPos = g.gunBody->transform()->position();
    g.m_iDisplayPos = iDisplayPos;
    if (g.gunBody) g.gunBody->setActive(true);
    if (g.gunBaseBody) g.gunBaseBody->setActive(true);
}

template <class Gun>
void hide(Gun& g) {
    if (g.gunBody) g.gunBody->setActive(false);
    if (g.gunBaseBody) g.gunBaseBody->setActive(false);
    if (g.m_weizhiEff) g.m_weizhiEff->setActive(false);
    g.m_status = decltype(g.m_status)::DESTROY;
    g.setEnabled(false);
}

// A hidden gun stays hidden; a split gun keeps its split.
template <class Gun>
void showGun(Gun& g) {
    using Status = decltype(g.m_status);
    if (g.m_status == Status::DESTROY) return;
    g.setEnabled(true);
    if (g.gunBody) g.gunBody->setActive(true);
    if (g.gunBaseBody) g.gunBaseBody->setActive(true);
    if (g.m_weizhiEff) g.m_weizhiEff->setActive(true);
    g.InitAniComponent();
    if (g.m_status != Status::SPLIT) g.m_status = Status::NORMAL;
}

template <class Gun>
void destroy(Gun& g) {
    for (auto& [s, eff] : g.m_dicStatus)
        if (eff) engine::destroy(eff.get());
    g.m_dicStatus.clear();
    g.DestroyGunRes();
    if (g.m_weizhiEff) engine::destroy(g.m_weizhiEff.get());
    g.m_weizhiEff = {};
    g.m_status = decltype(g.m_status)::DESTROY;
    if (g.objParent) engine::destroy(g.objParent.get());
    g.objParent = {};
}

// The own seat's marker shows the kind of a running status: the rage glow
// for statuses 1, 3 and 5, the other for 2 and 4.
template <class Gun>
void showStatusMarker(Gun& g, int32_t iStatus, bool show) {
    if (!g.m_bSelf) return;
    if (iStatus == 1 || iStatus == 3 || iStatus == 5) {
        if (g.m_weizhiKbEff) g.m_weizhiKbEff->setActive(show);
    } else if (iStatus == 2 || iStatus == 4) {
        if (g.m_weizhiHyEff) g.m_weizhiHyEff->setActive(show);
    }
}

// Takes a status's effect down; a status the gun does not run is a no-op
// beyond the marker.
template <class Gun>
void removeStatus(Gun& g, int32_t iStatus) {
    showStatusMarker(g, iStatus, false);
    auto it = g.m_dicStatus.find(iStatus);
    if (it == g.m_dicStatus.end()) return;
    if (it->second) engine::destroy(it->second.get());
    g.m_dicStatus.erase(it);
}

}  // namespace fish_gun
