/*
 * Gives the fixed targets their fade in, their limited life and their fade out. PrepareTarget
 * needs a body and a renderer already found by the base set-up, and starts the target transparent.
 * NormalUt then counts the life down and raises the alpha, FishOutBoardUt lowers it again before
 * the base's own count begins, and Destory returns the dead effect to the container.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FadingTargetFish.h"

#include <algorithm>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {
const int32_t kColor = engine::propertyId("_Color");
}

float RiZoda1_FadingTargetFish::Alpha() const {
    return m_orginMaterial ? m_orginMaterial->getColor(kColor).a : 1.0f;
}

void RiZoda1_FadingTargetFish::SetAlpha(float a) {
    if (!m_orginMaterial) return;
    engine::Color c = m_orginMaterial->getColor(kColor);
    c.a = a;
    m_orginMaterial->setColor(kColor, c);
}

void RiZoda1_FadingTargetFish::PrepareTarget(engine::Vector3 position) {
    // A cycling target also leaves when the table sends all fish away, which NormalUt checks.
    m_bCycle = true;
    engine::Transform* tm = m_pFishBodyInfo->transform();
    tm->setLocalPosition(position);
    tm->setRotation(engine::Quaternion::identity());
    m_iExistFrames = kLifeFrames;
    engine::Transform* eff = tm->find("eff");
    m_effect = engine::Ref<engine::SceneObject>(eff ? eff->sceneObject() : nullptr);
    if (eff) eff->sceneObject()->setActive(true);
    if (engine::Renderer* r = m_fishRender.get()) {
        // material() gives the renderer its own "(Clone)" copy once.
        m_orginMaterial = r->material();
        // White with alpha 0; NormalUt adds 0.1 a frame, so the target is fully visible after
        // about ten frames.
        if (m_orginMaterial) m_orginMaterial->setColor(kColor, {1, 1, 1, 0});
    }
    engine::Transform* appear = tm->find("eff_chuxian");
    m_appearEffect = engine::Ref<engine::SceneObject>(appear ? appear->sceneObject() : nullptr);
    if (appear) {
        // Switching off and on makes an effect that was left active on a pooled body start afresh.
        appear->sceneObject()->setActive(false);
        appear->sceneObject()->setActive(true);
    }
}

void RiZoda1_FadingTargetFish::MarkNewPlayer(int32_t& mark, const std::string& key) {
    // A mark other than -1 has been settled already, so the stored settings are read only for the
    // first target.
    if (mark != -1) return;
    engine::Prefs& prefs = engine::appPrefs();
    const std::string full = key + std::to_string(AppInfo::iUserId);
    if (prefs.hasKey(full)) {
        mark = 1;
        return;
    }
    mark = 0;
    prefs.setInt(full, 1);
    prefs.save();
}

void RiZoda1_FadingTargetFish::NormalUt() {
    // Counted before the test, so a life of 200 ends on the 200th normal frame.
    --m_iExistFrames;
    if (m_iExistFrames <= 0 ||
        (m_bCycle && tableItem && tableItem->m_screenStatus == RiZoda1_TollGateStatus::ALL_FISH_LEAVE)) {
        m_fishStatus = FishStatus::FISH_OUT_BOARD_STATUS;
        return;
    }
    if (Alpha() < 1) SetAlpha(std::min(1.0f, Alpha() + kAlphaStep));
}

void RiZoda1_FadingTargetFish::FishOutBoardUt() {
    if (engine::SceneObject* e = m_effect.get()) e->setActive(false);
    if (engine::SceneObject* e = m_appearEffect.get()) e->setActive(false);
    SetAlpha(Alpha() - kAlphaStep);
    // Small steps of 0.1 leave a rest just above 0 after ten frames.
    if (Alpha() <= 1e-4f) RiZoda1_FishBase::FishOutBoardUt();
}

void RiZoda1_FadingTargetFish::ShowDeadEffect() {
    RiZoda1_GameContain* c = gameContainer();
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!c || !body) return;
    engine::SceneObject* fx = c->GetGameObject(m_dead_effect_key);
    m_deadEffect = engine::Ref<engine::SceneObject>(fx);
    if (!fx) return;
    fx->transform()->setParent(body->transform()->parent());
    fx->transform()->setLocalPosition(body->transform()->localPosition());
    fx->setActive(true);
}

void RiZoda1_FadingTargetFish::Destory(bool isHide) {
    // Goes back under the key it was fetched with; the handle is then emptied so the next life
    // cannot return it again.
    if (engine::SceneObject* fx = m_deadEffect.get())
        if (RiZoda1_GameContain* c = gameContainer()) c->ReturnGameObject(m_dead_effect_key, fx, isHide);
    m_deadEffect = {};
    RiZoda1_FishBase::Destory(isHide);
}
