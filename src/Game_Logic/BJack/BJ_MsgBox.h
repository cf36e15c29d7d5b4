#pragma once
// Blackjack's own variant of the hall message box: the same template and
// queue, with its two buttons sized per uiState (1 wide, else narrow); every
// click resets uiState to 0.
#include <cstdint>
#include <memory>

#include "Game_Logic/Base/Bs_MsgBox.h"

class SpriteAtlas;
namespace engine {
class RectTransform;
}

class BJ_MsgBox : public Bs_MsgBox {
public:
    static inline const std::string kAtlasPath = "lobby/common/atlas/atlas@messagebox_atlas";
    static inline int32_t uiState = 0;

    std::shared_ptr<SpriteAtlas> uiAtlas;
    engine::Ref<engine::RectTransform> rtOk, rtCancel;

    // Replaces the hall's box (when there is one) by a blackjack box.
    static void InitMsgBox();

    void CallVisible(bool bVisible) override;
    void CallClickOK() override;
    void CallClickCancel() override;
    void CallClickExit() override;
};
