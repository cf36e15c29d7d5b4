/*
 * Shows an amount of returned coins on a seat's label and hides it again. The static form works on
 * any given root and label, while the member form uses the assigned parts and also plays the clip.
 */
#include "Game_Logic/QARV/Game/Effects/QARV_CoinBack.h"

#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

void QARV_CoinBack::ShowCoinBack(engine::SceneObject* root, engine::Label* text, int64_t coin) {
    if (!root || !text) return;
    // Off and on again, so its show starts over.
    root->setActive(false);
    root->setActive(true);
    text->setText(std::to_string(coin));
}

void QARV_CoinBack::ShowCoinBack(int64_t coin) {
    if (!m_coinBackRoot || !m_coinBackText) return;
    ShowCoinBack(m_coinBackRoot.get(), m_coinBackText.get(), coin);
    if (engine::ClipPlayer* anim = m_coinBackAnimation.get()) anim->play();
}

void QARV_CoinBack::HideCoinBack() {
    if (engine::SceneObject* root = m_coinBackRoot.get()) root->setActive(false);
}
