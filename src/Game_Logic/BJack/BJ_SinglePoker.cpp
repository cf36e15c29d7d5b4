/*
 * Draws a card from its numeric code by toggling images and picking sprites by name from an atlas
 * supplied from outside. onCreate must have found the images before setCdValue can show anything,
 * and nothing here raises the alpha that it sets to 0.
 */
#include "Game_Logic/BJack/BJ_SinglePoker.h"

#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

// The lookup returns a bare pointer, but the image takes shared ownership, so the owning entry is
// searched for in the atlas. No atlas or no match gives null.
std::shared_ptr<engine::Sprite> spriteNamed(SpriteAtlas* atlas, const std::string& name) {
    if (!atlas) return nullptr;
    engine::Sprite* found = atlas->getSpriteByName(name);
    for (const auto& s : atlas->m_Sprites)
        if (s.get() == found && found) return s;
    return nullptr;
}

void show(engine::Image* image, bool on) {
    if (image) image->sceneObject()->setActive(on);
}

}  // namespace

void BJ_SinglePoker::onCreate() {
    m_imgBack = Utilities::TransformUtils::getComponent<engine::Image>(this, "back");
    m_imgSuit1 = Utilities::TransformUtils::getComponent<engine::Image>(this, "surface/suit1");
    m_imgSuit2 = Utilities::TransformUtils::getComponent<engine::Image>(this, "surface/suit2");
    m_imgNum = Utilities::TransformUtils::getComponent<engine::Image>(this, "surface/num");
    m_pCanvasGroup = sceneObject()->get<engine::UiGroup>();
    if (auto* group = m_pCanvasGroup.get()) group->alpha = 0;
}

void BJ_SinglePoker::setCdValue(int32_t code) {
    const bool faceUp = code != 0;
    show(m_imgBack.get(), !faceUp);
    show(m_imgSuit1.get(), faceUp);
    show(m_imgSuit2.get(), faceUp);
    show(m_imgNum.get(), faceUp);
    if (!faceUp) return;
    // Code 43 (0x2B) has value 11 and suit 2: the number sprite is "11", drawn black, and the suit
    // sprite is "s_3", since sprite names count suits from 1.
    const int32_t value = code & 15;
    const int32_t suit = (code >> 4) & 15;
    if (auto* num = m_imgNum.get()) {
        num->setSprite(spriteNamed(m_pCdIcons.get(), std::to_string(value)));
        num->setColor(suit == 0 || suit == 2 ? m_cBlack : m_cRed);
    }
    auto suitSprite = spriteNamed(m_pCdIcons.get(), "s_" + std::to_string(suit + 1));
    for (auto* image : {m_imgSuit1.get(), m_imgSuit2.get()})
        if (image) image->setSprite(suitSprite);
}
