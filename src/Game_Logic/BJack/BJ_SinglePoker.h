#pragma once
// The face of one blackjack card. Code 0 is a card face down; otherwise the
// value is in bits 0-3 (1 ace .. 13 king) and the suit in bits 4-7; suits 0
// and 2 are drawn black, the others red.
#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SpriteAtlas;
namespace engine {
class Image;
class UiGroup;
}  // namespace engine

class BJ_SinglePoker : public engine::Component {
public:
    engine::Ref<engine::Image> m_imgSuit1, m_imgSuit2, m_imgNum, m_imgBack;
    engine::Ref<engine::UiGroup> m_pCanvasGroup;
    engine::Color m_cBlack{0, 0, 0, 1};
    engine::Color m_cRed{0.63529414f, 0, 0, 1};
    std::shared_ptr<SpriteAtlas> m_pCdIcons;

    // Finds the images and makes the card transparent.
    void onCreate() override;
    void setCdValue(int32_t code);
};
