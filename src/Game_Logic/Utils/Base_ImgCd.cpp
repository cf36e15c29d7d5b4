/*
 * Draws a card by switching and filling its child images, and flips it by squeezing its width to
 * almost nothing, swapping sides and widening it again. setCdValue and setCdInfo both store type
 * and rank and end in drawFace, which needs the atlas from LoadCdIcon first. A flip runs from
 * overTurn through OnScaleSmallFinish to OnScaleBigFinish, and each half can be ended by its tween
 * or by a delayed call of the same method. m_bOverTurn marks a flip in progress, and m_fScale is
 * the size it returns to.
 */
#include "Game_Logic/Utils/Base_ImgCd.h"

#include <string>

#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {
// The joker codes are also stored as the rank, and drawFace recognizes jokers by that rank alone.
constexpr int32_t kSmallJoker = 16;
constexpr int32_t kBigJoker = 17;
// Longer than either tween (0.08 and 0.05), so the delayed call only matters when a tween has not
// reported its end in time.
constexpr float kFallbackDelay = 0.1f;

// Passes null through, so a missing node just leaves the references below it empty, and the
// activeIf and enableIf helpers then skip them.
engine::SceneObject* childAt(engine::SceneObject* from, const std::string& path) {
    if (!from) return nullptr;
    engine::Transform* t = from->transform()->find(path);
    return t ? t->sceneObject() : nullptr;
}

template <class T>
T* componentAt(engine::SceneObject* from, const std::string& path) {
    engine::SceneObject* obj = childAt(from, path);
    return obj ? obj->get<T>() : nullptr;
}

void activeIf(engine::SceneObject* obj, bool on) {
    if (obj) obj->setActive(on);
}

void enableIf(engine::Component* c, bool on) {
    if (c) c->setEnabled(on);
}
}  // namespace

CardCode CardCode::decode(int32_t code) {
    // Tested before the bit split, which would turn 16 and 17 into ranks 0 and 1 of suit type 0.
    if (code == kSmallJoker || code == kBigJoker) return {4, code};
    // Code 43 gives type 1 (43 >> 5) and rank 11 (43 & 15). Bit 4 is ignored.
    return {(code >> 5) & 15, code & 15};
}

void Base_ImgCd::onCreate() {
    engine::SceneObject* self = sceneObject();
    // The surface must be found before its children, and the joker node before its two variants.
    m_objSurface = childAt(self, "cd/bg/surface");
    m_objBack = childAt(self, "cd/back");
    m_imgSuit1 = componentAt<engine::Image>(m_objSurface.get(), "suit1");
    m_imgSuit2 = componentAt<engine::Image>(m_objSurface.get(), "suit2");
    m_imgFace = componentAt<engine::Image>(m_objSurface.get(), "face");
    m_imgNum = componentAt<engine::Image>(m_objSurface.get(), "num");
    m_imgJokerFace = childAt(m_objSurface.get(), "joker");
    m_objJokerBig = childAt(m_imgJokerFace.get(), "joker_2");
    m_objJokerSmall = childAt(m_imgJokerFace.get(), "joker_1");
    m_imgExImg = componentAt<engine::Image>(self, "cd/ex_img");
    m_effCdHold = componentAt<engine::StateAnimator>(self, "cd");
    m_canvasGroup = self->get<engine::UiGroup>();
}

engine::UiGroup* Base_ImgCd::canvasGroup() const { return m_canvasGroup.get(); }
void Base_ImgCd::setCanvasGroup(engine::UiGroup* group) { m_canvasGroup = group; }

void Base_ImgCd::setCdValue(int32_t code) {
    const CardCode card = CardCode::decode(code);
    m_iCdValue = card.rank;
    m_iCdType = card.type;
    drawFace();
}

void Base_ImgCd::setCdInfo(int32_t type, int32_t rank) {
    m_iCdType = type;
    m_iCdValue = rank;
    drawFace();
}

// The atlas lookup yields a raw pointer while the image takes a shared one, so the owning entry is
// searched for in m_Sprites. An unknown name clears the image's sprite.
void Base_ImgCd::setSprite(engine::Image* image, const std::string& name) {
    if (!image) return;
    std::shared_ptr<engine::Sprite> found;
    if (engine::Sprite* sprite = m_pCdIcons->getSpriteByName(name))
        for (const auto& s : m_pCdIcons->m_Sprites)
            if (s.get() == sprite) found = s;
    image->setSprite(found);
}

void Base_ImgCd::drawFace() {
    // Without an atlas the type and rank are still stored, but nothing is drawn. LoadCdIcon does
    // not redraw, so a value set before it needs setting again.
    if (!m_pCdIcons) return;
    if (m_iCdValue == kSmallJoker || m_iCdValue == kBigJoker) {
        enableIf(m_imgSuit1.get(), false);
        enableIf(m_imgSuit2.get(), false);
        enableIf(m_imgFace.get(), false);
        enableIf(m_imgNum.get(), false);
        activeIf(m_objJokerSmall.get(), m_iCdValue == kSmallJoker);
        activeIf(m_objJokerBig.get(), m_iCdValue == kBigJoker);
        activeIf(m_imgJokerFace.get(), true);
        return;
    }
    const std::string suit = "s_" + std::to_string(m_iCdType + 1);
    // Also undoes what an earlier joker switched off, since the same card object can be given new
    // values.
    enableIf(m_imgSuit1.get(), true);
    enableIf(m_imgNum.get(), true);
    activeIf(m_imgJokerFace.get(), false);
    setSprite(m_imgSuit1.get(), suit);
    // Ranks above 10 show a picture and the others the second suit image: 12 uses "f_12", while 7
    // of type 0 uses "s_1" twice.
    const bool picture = m_iCdValue > 10;
    if (picture) setSprite(m_imgFace.get(), "f_" + std::to_string(m_iCdValue));
    else setSprite(m_imgSuit2.get(), suit);
    enableIf(m_imgFace.get(), picture);
    enableIf(m_imgSuit2.get(), !picture);
    setSprite(m_imgNum.get(), std::to_string(m_iCdValue));
    if (m_imgNum) m_imgNum->setColor(m_iCdType == 0 || m_iCdType == 2 ? m_cBlack : m_cRed);
}

void Base_ImgCd::setPos(float x, float y, float z) { transform()->setLocalPosition({x, y, z}); }

// Remembered because a flip animates the scale and has to know which size to restore.
void Base_ImgCd::setScale(float s) {
    m_fScale = s;
    transform()->setLocalScale({s, s, s});
}

void Base_ImgCd::showSurface(bool flag) {
    m_bSurface = flag;
    activeIf(m_objSurface.get(), flag);
    activeIf(m_objBack.get(), !flag);
}

void Base_ImgCd::show(bool flag) { sceneObject()->setActive(flag); }

void Base_ImgCd::showExImg(bool flag) {
    enableIf(m_imgExImg.get(), flag);
    if (flag && m_effCdHold) m_effCdHold->play("eff_cd_hold_cx", -1, 0);
}

// A call during a flip cuts the running one short and starts another. The cut flip fires no turn
// callbacks; their flags stay set until a flip reaches its end.
void Base_ImgCd::overTurn() {
    const float s = m_fScale;
    if (m_bOverTurn) {
        // Still shrinking, so the side has not changed yet: finish this half at once. Two quick
        // calls on a face-up card thus show the back, then the face again.
        if (m_pTweenSmall && m_pTweenSmall->isActive()) {
            m_pTweenSmall->kill(false);
            cancelInvoke("OnScaleSmallFinish");
            transform()->setLocalScale({0.001f, s, s});
            // In the growing half the side has already been swapped, so only the tween and its
            // delayed call are stopped.
            showSurface(!m_bSurface);
        } else if (m_pTweenBig && m_pTweenBig->isActive()) {
            m_pTweenBig->kill(false);
            cancelInvoke("OnScaleBigFinish");
        }
    }
    m_bOverTurn = true;
    m_pTweenSmall = engine::tween::scale(transform(), {0.001f, s, s}, 0.08f);
    m_pTweenSmall->onComplete([this] { OnScaleSmallFinish(); });
    invoke("OnScaleSmallFinish", kFallbackDelay);
}

void Base_ImgCd::OnScaleSmallFinish() {
    // Whichever of tween and delayed call arrives first cancels the other; a second run would swap
    // the side back.
    cancelInvoke("OnScaleSmallFinish");
    if (m_pTweenSmall) m_pTweenSmall->kill(false);
    m_pTweenSmall.reset();
    const float s = m_fScale;
    // When the delayed call came first the card may still be wide, so it is snapped thin before
    // the sides swap.
    if (transform()->localScale().x > 0.1f) transform()->setLocalScale({0.001f, s, s});
    showSurface(!m_bSurface);
    m_pTweenBig = engine::tween::scale(transform(), {s, s, s}, 0.05f);
    m_pTweenBig->onComplete([this] { OnScaleBigFinish(); });
    invoke("OnScaleBigFinish", kFallbackDelay);
}

void Base_ImgCd::OnScaleBigFinish() {
    cancelInvoke("OnScaleBigFinish");
    if (m_pTweenBig) m_pTweenBig->kill(false);
    m_pTweenBig.reset();
    const float s = m_fScale;
    if (transform()->localScale().x < s - 0.1f) transform()->setLocalScale({s, s, s});
    // Cleared before the callbacks, so one that calls overTurn starts a fresh flip and does not
    // take the interruption path.
    m_bOverTurn = false;
    if (m_bBackOverTurn) {
        // Each flag works once and is cleared before its call, which lets the callback set it
        // again for the next flip.
        m_bBackOverTurn = false;
        if (onBackTurn) onBackTurn();
    }
    if (m_bSurfaceOverTurn) {
        m_bSurfaceOverTurn = false;
        if (onSurfaceTurn) onSurfaceTurn();
    }
    if (m_bAllCdOverTurn) {
        m_bAllCdOverTurn = false;
        if (onAllCdTurn) onAllCdTurn();
    }
}
