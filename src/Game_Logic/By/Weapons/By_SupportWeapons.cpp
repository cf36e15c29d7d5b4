/*
 * Sets up, animates and removes the mine and the nuclear bomb, whose body and base are objects
 * borrowed from the game's pool. Init takes the seat data first, because the slot position is
 * worked out from it, and then borrows both objects; either may be missing, and the later steps
 * check for that. Destroy lets the weapon sink and returns the base afterwards, while
 * DestroyFinally returns it at once. The body goes back separately through DestroyGunBody.
 */
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "Game_Logic/By/Tools/Layers.h"
#include "Game_Logic/By/Weapons/By_Mine.h"
#include "Game_Logic/By/Weapons/By_Nuclear.h"
#include "PexaBase5/AppInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

using engine::Vector3;

namespace {
// Seat, self flag and the player, as every gun's set-up takes them.
void takeSeat(By_GunBase& g, int64_t bet, int32_t seat, int32_t slot, engine::SceneObject* parent) {
    g.m_iBetValue = bet;
    g.m_iServerPos = seat;
    g.m_iDisplayPos = slot;
    g.m_parentObj = engine::Ref<engine::SceneObject>(parent);
    By_FishMainLogic* main = g.gunContainer ? g.gunContainer->fishMainLogic : nullptr;
    // The cast gives null for a node of another type, and a gun without a player node is not the
    // player's own.
    g.playerNode = main ? std::dynamic_pointer_cast<By_PlayerNode>(main->getPlayerNodeByServerIndex(seat)) : nullptr;
    g.m_bSelf = g.playerNode && g.playerNode->iUserID == AppInfo::iUserId;
}

engine::SceneObject* borrow(By_GunBase& g, const char* path, engine::SceneObject* parent, Vector3 local) {
    By_GameContain* game = g.gunContainer ? g.gunContainer->gameContainer : nullptr;
    engine::SceneObject* go = game ? game->GetGameObject(path) : nullptr;
    if (!go) return nullptr;
    go->transform()->setParent(parent ? parent->transform() : nullptr, false);
    // Set after the parent, because the position is relative to it.
    go->transform()->setLocalPosition(local);
    return go;
}

void giveBack(By_GunBase& g, const char* path, engine::Ref<engine::SceneObject>& body) {
    By_GameContain* game = g.gunContainer ? g.gunContainer->gameContainer : nullptr;
    if (body && game) game->ReturnGameObject(path, body.get(), true);
    // The reference is dropped even without a pool, so a second call finds nothing to return.
    body = {};
}

Vector3 sunk(Vector3 p) { return {p.x, p.y, p.z - 1.2f}; }

// The slide-down; the base goes back to the pool once it is down (the
// weapon component is gone by then).
void sinkThenReturn(By_GunBase& g, engine::SceneObject* moving, Vector3 to) {
    By_GameContain* game = g.gunContainer ? g.gunContainer->gameContainer : nullptr;
    auto tw = engine::tween::localMove(moving->transform(), to, 0.5f);
    tw->setEase(engine::Ease::Linear);
    // The base moves out of the gun into the callback, which keeps it alive for the slide. With
    // gunBaseBody empty, a later DestroyFinally can't return the same object twice.
    engine::Ref<engine::SceneObject> base = g.gunBaseBody;
    g.gunBaseBody = {};
    // The status changes as the slide starts, not half a second later when it ends.
    g.m_status = By_GunAnimStatus::DESTROY;
    tw->onComplete([game, base] {
        if (game && base) game->ReturnGameObject(By_Mine::kBasePath, base.get(), true);
    });
}
}  // namespace

// ---- mine ----

void By_Mine::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    takeSeat(*this, iBetValue, iPos, iDisplayPos, parentObj);
    const Vector3 G = SlotPosition(m_iDisplayPos);
    if (engine::SceneObject* body = borrow(*this, kBodyPath, parentObj, G + m_mineOffset)) {
        body->setActive(true);
        By_Tools::SetLayer(body->transform(), Layers::Layer_Support);
        for (engine::ClipPlayer* a : body->getAllInChildren<engine::ClipPlayer>(true)) a->stop();
        gunBody = engine::Ref<engine::SceneObject>(body);
    }
    if (engine::SceneObject* base = borrow(*this, kBasePath, m_parentObj.get(), G)) {
        base->setActive(true);
        gunBaseBody = engine::Ref<engine::SceneObject>(base);
        if (auto* a = base->getInChildren<engine::ClipPlayer>(true)) {
            // Once lets the base clip run a single time and stop; PlayAni starts it, with "open"
            // at half speed.
            a->wrapMode = engine::WrapMode::Once;
            m_pAniInfo = engine::Ref<engine::ClipPlayer>(a);
        }
    }
}

void By_Mine::DestroyGunBody() { giveBack(*this, kBodyPath, gunBody); }

void By_Mine::PlayAni() {
    if (!m_pAniInfo) return;
    if (engine::ClipState* open = m_pAniInfo->state("open")) open->speed = 0.5f;
    m_pAniInfo->play();
}

void By_Mine::Destroy() {
    // Without a base there is nothing to slide, so only the status is left to set.
    if (!gunBaseBody) return DestroyFinally();
    sinkThenReturn(*this, gunBaseBody.get(), sunk(SlotPosition(m_iDisplayPos) + m_gunBaseOffset));
}

void By_Mine::DestroyFinally() {
    giveBack(*this, kBasePath, gunBaseBody);
    m_status = By_GunAnimStatus::DESTROY;
}

// ---- nuclear bomb ----

void By_Nuclear::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    takeSeat(*this, iBetValue, iPos, iDisplayPos, parentObj);
    const Vector3 G = SlotPosition(m_iDisplayPos);
    const Vector3 O = m_gunBaseOffset;
    // The low starting point. OnThrow aims at the same sum with +0.465 and +0.39 in place of -0.7
    // and -0.587, which is 1.165 higher in y and 0.977 in z.
    const Vector3 start = G + O + m_nuclearOffset + Vector3{0, -0.7f, -0.587f};
    if (engine::SceneObject* body = borrow(*this, kBodyPath, parentObj, start)) {
        body->transform()->setLocalScale({2, 2, 2});
        // The bomb stays hidden until OnThrow activates it.
        body->setActive(false);
        By_Tools::SetLayer(body->transform(), Layers::Layer_Gun);
        gunBody = engine::Ref<engine::SceneObject>(body);
    }
    if (engine::SceneObject* base = borrow(*this, kBasePath, m_parentObj.get(), G + O)) {
        base->setActive(true);
        gunBaseBody = engine::Ref<engine::SceneObject>(base);
        if (auto* a = base->getInChildren<engine::ClipPlayer>(true)) {
            a->stop();
            m_pAniInfo = engine::Ref<engine::ClipPlayer>(a);
        }
    }
    if (!gunBody) return;
    // Only the player's own bomb is moved to the base point during set-up.
    if (m_bSelf) engine::tween::localMove(gunBody->transform(), G + O, 1.0f)->setEase(engine::Ease::Linear);
    if (engine::Transform* eff = gunBody->transform()->find("effect_zhangdouji")) eff->sceneObject()->setActive(false);
}

void By_Nuclear::OnThrow(const engine::Value&) {
    if (m_pAniInfo) {
        m_pAniInfo->wrapMode = engine::WrapMode::Once;
        m_pAniInfo->play();
    }
    if (!gunBody) return;
    gunBody->setActive(true);
    const Vector3 to = SlotPosition(m_iDisplayPos) + m_gunBaseOffset + m_nuclearOffset + Vector3{0, 0.465f, 0.39f};
    engine::tween::localMove(gunBody->transform(), to, 1.0f)->setEase(engine::Ease::Linear);
}

void By_Nuclear::DestroyGunBody() { giveBack(*this, kBodyPath, gunBody); }

void By_Nuclear::Destroy() {
    // The body sinks if there is one, otherwise the base does. In both cases only the base is
    // returned when the slide ends; the body waits for DestroyGunBody.
    engine::SceneObject* moving = gunBody ? gunBody.get() : gunBaseBody.get();
    if (!moving || !gunBaseBody) return DestroyFinally();
    sinkThenReturn(*this, moving, sunk(SlotPosition(m_iDisplayPos) + m_gunBaseOffset));
}

void By_Nuclear::DestroyFinally() {
    giveBack(*this, kBasePath, gunBaseBody);
    m_status = By_GunAnimStatus::DESTROY;
}
