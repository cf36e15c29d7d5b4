/*
 * Sets up and winds down the two shared shot kinds around the calls of the game's own ShotBase.
 * SetShotInfo runs the base's setup first and then gathers the parts of the body it needs,
 * dropping what an earlier flight left. From there a trail shot counts its moves, while a super
 * shot hides its parts in SoonDestroy and shows them again in Destroy.
 */
#pragma once
// The members of the shared shot kinds; included by each game's shot-kinds
// source, which instantiates them.
#include <string>

#include "Game_Logic/FishShared/FishShotKinds.h"
#include "engine/core/Transform.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"

template <class ShotBase, class Info>
void FishTrailShot<ShotBase, Info>::SetShotInfo(const Info& info, engine::SceneObject* parent) {
    ShotBase::SetShotInfo(info, parent);
    m_lisTrails.clear();
    if (this->m_shotObj)
        for (engine::TrailRenderer* t : this->m_shotObj->template getAllInChildren<engine::TrailRenderer>(true)) {
            // Trails start switched off on each setup, since a body used before comes back with
            // them on.
            t->setEnabled(false);
            m_lisTrails.emplace_back(t);
        }
    m_uimoveTime = 0;
}

template <class ShotBase, class Info>
void FishTrailShot<ShotBase, Info>::Move() {
    ShotBase::Move();
    // The count goes on past five, so the trails are switched on once per flight: moves 1 to 4
    // return here, move 5 passes, move 6 returns again.
    if (++m_uimoveTime != kTrailMove) return;
    for (auto& t : m_lisTrails)
        if (t) t->setEnabled(true);
}

template <class ShotBase, class Info, auto kSuperType>
void FishSuperShot<ShotBase, Info, kSuperType>::SetShotInfo(const Info& info, engine::SceneObject* parent) {
    ShotBase::SetShotInfo(info, parent);
    this->m_iShotType = kSuperType;
    // Set after the base's setup so that this value stands. Counted down as in fish_shot::UtShot,
    // it puts Destroy on the 40th step after the burst.
    this->m_destroyTime = 40;
    m_lisParticles.clear();
    m_lisParticlesExtra.clear();
    m_entity = {};
    if (!this->m_shotObj) return;
    if (engine::Transform* eff = this->m_shotObj->transform()->find("eff")) {
        for (engine::ParticleEmitter* p : eff->sceneObject()->template getAllInChildren<engine::ParticleEmitter>(true)) {
            p->clear();
            // SoonDestroy turns looping off, so a reused body needs it back on.
            p->loop = true;
            m_lisParticles.emplace_back(p);
        }
        // A missing number is skipped and the later ones are still looked for.
        for (int i = 1; i <= 4; ++i)
            if (engine::Transform* x = eff->find("banqiu_wdtm" + std::to_string(i)))
                m_lisParticlesExtra.emplace_back(x->sceneObject());
    }
    if (engine::Transform* shot = this->m_shotObj->transform()->find("shot")) m_entity = engine::Ref(shot->sceneObject());
}

template <class ShotBase, class Info, auto kSuperType>
void FishSuperShot<ShotBase, Info, kSuperType>::ShowParts(bool show) {
    if (m_entity) m_entity->setActive(show);
    for (auto& x : m_lisParticlesExtra)
        if (x) x->setActive(show);
}

template <class ShotBase, class Info, auto kSuperType>
void FishSuperShot<ShotBase, Info, kSuperType>::SoonDestroy() {
    ShotBase::SoonDestroy();
    for (auto& p : m_lisParticles)
        if (p) p->loop = false;
    ShowParts(false);
}

template <class ShotBase, class Info, auto kSuperType>
void FishSuperShot<ShotBase, Info, kSuperType>::Destroy() {
    // The parts are shown again before the base lets go of the body; otherwise its next shot would
    // start with them hidden.
    ShowParts(true);
    ShotBase::Destroy();
}
