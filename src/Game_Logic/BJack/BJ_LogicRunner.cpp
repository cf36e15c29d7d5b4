/*
 * Creates the blackjack session and brackets its run: callbackStart() saves the global tween
 * defaults and sets its own, and clearWhenQuit() hands the player's balances to the lobby, then
 * undoes the setup.
 */
#include "Game_Logic/BJack/BJ_LogicRunner.h"

#include "Game_Logic/BJack/BJ_MsgBox.h"
#include "Game_Logic/BJack/BJ_SoundPlayer.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "engine/tween/Tween.h"

Lua_GameLogic* BJ_LogicRunner::GenGameLogic() {
    m_sGameLogic = new BJ_GameLogic();
    return m_sGameLogic;
}

void BJ_LogicRunner::callbackStart() {
    using engine::Tweens;
    // Saved before being overwritten; a second call without clearWhenQuit() between would save
    // blackjack's values as the originals.
    originAutoPlayFlag = Tweens::defaultAutoPlay;
    originAutoKillFlag = Tweens::defaultAutoKill;
    originEaseType = Tweens::defaultEase;
    originRecyclableFlag = Tweens::useRecycling;
    Tweens::defaultAutoPlay = true;
    Tweens::defaultAutoKill = true;
    Tweens::defaultEase = engine::Ease::OutQuad;
    Tweens::useRecycling = false;
    BJ_MsgBox::InitMsgBox();
}

// Without a successful login or an own player node the lobby's values stay as they were, but the
// defaults are restored either way.
void BJ_LogicRunner::clearWhenQuit() {
    // The lobby shows what the player reached here.
    if (gameLogic && gameLogic->authenOk)
        if (auto node = gameLogic->GetSelfPlayerNode())
            if (auto user = Bs_GlobalData::current()->userInfo) {
                user->iMy = node->iMy;
                user->iExp = node->iNowExp;
                user->iSilverBox = node->iSilverBox;
                user->iGoldBox = node->iGoldBox;
            }
    using engine::Tweens;
    Tweens::defaultAutoPlay = originAutoPlayFlag;
    Tweens::defaultAutoKill = originAutoKillFlag;
    Tweens::defaultEase = originEaseType;
    Tweens::useRecycling = originRecyclableFlag;
    Tweens::killAll();
    BJ_SoundPlayer::Close();
    Bs_MsgBox::DestroyUI();
    Bs_MsgBox::LoadUI();
    Lua_LogicRunner::clearWhenQuit();
}
