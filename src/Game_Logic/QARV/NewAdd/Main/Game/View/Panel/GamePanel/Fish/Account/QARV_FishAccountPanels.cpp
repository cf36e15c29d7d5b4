/*
 * Runs the settlement panels shown after a kill: each step pops up coin numbers, most panels roll
 * a running total, and the last step flies the board to the player's seat and credits the coins. A
 * step enters through PlayBombAnim or PlayPerformAnim, which fill the shares, bet and running
 * prize that PlayWinNumAndCoinEffect then plays. From there ExecPlayOver leads through HideUI to
 * settleOnSeat, while CheckStayTime forces the same ending on a show that stays too long. Nearly
 * everything runs on delayed callbacks, so values that may change are copied beforehand and the
 * player is looked up again by seat and user id. The coin number items at the end draw single
 * amounts and know nothing of settlement.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LuaCall.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "engine/assets/TemplateBuilder.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Registry.h"
#include "engine/lua/Bind.h"
#include "engine/lua/LuaHost.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

// The argument is the server's seat number, not the seat as drawn on this client. The result can
// be null, so callers test it.
QARV_PlayerNode* playerAt(int32_t serverSeat) { return QARV_PerformFishSkipHelper::PlayerAtServerSeat(serverSeat); }

// Steps and endings start only in game state 1; in other states they return without touching the
// panel.
bool playing() { return QARV_GlobalData::iFishGameState == 1; }

template <class T>
T* childComponent(engine::SceneObject* root, const char* path) {
    // A null root, a path that isn't there and a node without the component all end in null, so
    // callers need one test at the end.
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->sceneObject()->get<T>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- base panel

int64_t QARV_FishAccountBasePanel::serverNow() {
    // Without global data the device clock stands in. Both are used as seconds, as CheckStayTime
    // compares the difference with limits in seconds.
    Bs_GlobalData* g = Bs_GlobalData::current();
    return g ? g->getServerTimeStamp() : Bs_GlobalData::deviceNowSeconds();
}

// Runs fn after the delay if the Ref still holds the panel by then. That is why callbacks passed
// in here may capture this directly. The test says nothing about what the panel is showing, so
// callbacks that depend on the game state or the player check those themselves.
void QARV_FishAccountBasePanel::afterDelay(float seconds, std::function<void()> fn) {
    engine::Ref<QARV_FishAccountBasePanel> self(this);
    FishTimerHelper::addCallback2(Utilities::TimerFunc([self, fn = std::move(fn)](engine::Value) {
                                      if (self) fn();
                                  }),
                                  seconds);
}

// The seat alone is not enough: it must still hold the same user. If user 7 was resolved at seat 2
// and user 9 sits there now, the result is null and nothing is paid to user 9. A user id of 0
// means no player was resolved.
QARV_PlayerNode* QARV_FishAccountBasePanel::targetPlayer() const {
    QARV_PlayerNode* node = m_iUserId ? playerAt(cPos) : nullptr;
    return node && node->iUserID == m_iUserId ? node : nullptr;
}

// Keeps the present player while they are still seated at cPos; otherwise takes whoever sits there
// now, or 0 for an empty seat. cPos must be set before the call.
void QARV_FishAccountBasePanel::resolveTarget() {
    if (targetPlayer()) return;
    QARV_PlayerNode* node = playerAt(cPos);
    m_iUserId = node ? node->iUserID : 0;
}

void QARV_FishAccountBasePanel::playClip(const char* name) {
    if (m_pAnimation) m_pAnimation->play(name);
}

void QARV_FishAccountBasePanel::StopAnimLeijia() {
    if (m_pAnimation) m_pAnimation->stop("eff_ui_js_leijia");
}

void QARV_FishAccountBasePanel::PlayAnimFinal() {
    HideBgMask();
    playClip("eff_ui_js_js_final");
}

void QARV_FishAccountBasePanel::PlayAccountEffect(const std::string& path) {
    QARV_SoundPlayerNew::PlayEffectWithGroup(path, ESoundGroup::FishBoss1);
}

void QARV_FishAccountBasePanel::ShowBgMask() {
    if (QARV_GameContain* c = QARV_GameContain::Instance()) c->ShowAddScreenMask();
}

void QARV_FishAccountBasePanel::HideBgMask() {
    if (QARV_GameContain* c = QARV_GameContain::Instance()) c->HideAddScreenMask();
}

void QARV_FishAccountBasePanel::Release() {
    // Detached first, so the parent no longer lists the panel when the destroy call is made.
    sceneObject()->transform()->setParent(nullptr);
    engine::destroy(sceneObject());
}

void QARV_FishAccountBasePanel::Destroy() {
    setPause(true);
    engine::destroy(sceneObject());
}

// Binds the template's nodes by path and leaves the panel hidden and blank. A node missing from a
// template leaves its field null, and the methods that use these fields test them.
void QARV_FishAccountBasePanel::InitUI() {
    engine::SceneObject* self = sceneObject();
    engine::Transform* root = self->transform()->find("root");
    m_pGoRoot = engine::Ref<engine::SceneObject>(root ? root->sceneObject() : nullptr);
    if (m_pGoRoot)
        if (auto* anim = m_pGoRoot->get<engine::ClipPlayer>()) {
            // Clips start only when a method here asks for them, not as soon as the object becomes
            // active.
            anim->playAutomatically = false;
            m_pAnimation = engine::Ref<engine::ClipPlayer>(anim);
        }
    // The panel's own object serves as the parent handed to the random coin numbers.
    pObjChild2 = engine::Ref<engine::SceneObject>(self);
    engine::Transform* node = self->transform()->find("root/custom/node");
    pObjChild2CoinNode = engine::Ref<engine::SceneObject>(node ? node->sceneObject() : nullptr);
    pTxtTotalWin = engine::Ref<engine::Label>(childComponent<engine::Label>(self, "root/custom/content/num_scale/num"));
    m_pImgTitle = engine::Ref<engine::Image>(childComponent<engine::Image>(self, "root/custom/content/title"));
    iState = 0;
    self->setActive(false);
    HideBgMask();
    // Comes after the lookups because it stops the animation, moves the root and blanks the label
    // that were just bound.
    ResetUI();
}

// Clears amounts, steps and player, but leaves fish type, main id and seat as they were. A pooled
// panel therefore still carries its last kill until those are set again.
void QARV_FishAccountBasePanel::ResetUI() {
    if (m_pAnimation) m_pAnimation->stop();
    // ExecPlayOver moves the root towards a seat, so it has to be put back before the panel is
    // shown again.
    if (m_pGoRoot) m_pGoRoot->transform()->setPosition({0, 0, 0});
    if (pTxtTotalWin) pTxtTotalWin->setText("");
    iBetValue = 0;
    iTotalMultiple = 0;
    iTotalPrize = 0;
    iCurrMultiple = 0;
    iCurrPrize = 0;
    iPerformCount = 0;
    iPerformIndex = 0;
    lWinNum = 0;
    iDelay = 0;
    m_iUserId = 0;
    m_tableItem = nullptr;
    lWinNumList.clear();
}

// Sets which kill and seat the panel stands for. Bet, multiple and player are not touched; the
// step or the info methods of the derived panels supply them.
void QARV_FishAccountBasePanel::InitInfo(int32_t iFishType, int32_t iMainID, int32_t pos) {
    m_iFishType = iFishType;
    m_iMainID = iMainID;
    cPos = pos;
    m_bInited = true;
}

void QARV_FishAccountBasePanel::ShowUI() {
    iState = 1;
    sceneObject()->setActive(true);
    // Hidden first, so a reused panel without a title sprite of its own doesn't show the previous
    // fish's name.
    if (m_pImgTitle) m_pImgTitle->sceneObject()->setActive(false);
    if (QARV_GameGlobalParam::IsSpecialFish(m_iFishType) && m_pImgTitle && QARV_EffectManager::HasInstance())
        if (auto atlas = QARV_EffectManager::Instance()->bombAtlasFish)
            if (auto sprite = atlas->getSprite("fishbomb_name_" + std::to_string(m_iFishType))) {
                m_pImgTitle->setSprite(sprite);
                m_pImgTitle->setNativeSize();
                m_pImgTitle->sceneObject()->setActive(true);
            }
    PlayAnimShow();
    ShowBgMask();
    // Two clocks are kept. This one, in milliseconds, is compared with the player's enter time to
    // notice a seat change; the server time in seconds below drives CheckStayTime.
    m_iPerformStartTime = engine::WallClock::unixMs();
    m_iShowTimestamp = serverNow();
    // Cancelled first so that showing the panel twice doesn't leave two repeating checks running.
    // The check then comes after 2 seconds and every 2 seconds from there on.
    cancelInvoke("CheckStayTime");
    invokeRepeating("CheckStayTime", 2, 2);
}

// Ends the show and returns the seconds until the panel is put away: 0 at once, 1.2 with the hide
// animation.
float QARV_FishAccountBasePanel::HideUI(bool bAnim) {
    if (QARV_FishContain* contain = QARV_FishContain::m_instance) contain->RemovePerformFishInfo(m_iMainID);
    cancelInvoke("CheckStayTime");
    // Cleared immediately, even when the animation still plays, so whoever needs the start time
    // afterwards must copy it before calling.
    m_iPerformStartTime = 0;
    m_iShowTimestamp = 0;
    m_iLastTimestamp = 0;
    // Makes the next PlayBombAnim set the totals up again instead of adding to those of this kill.
    m_bInited = false;
    auto putAway = [this] {
        iState = 0;
        sceneObject()->setActive(false);
        // The panel is handed back while its fish type and main id still name the kill, and the
        // amounts are blanked after that.
        QARV_FishAccountPanelManager::ReleasePool(m_iFishType, m_iMainID, this);
        ResetUI();
    };
    if (!bAnim) {
        putAway();
        return 0;
    }
    PlayAnimHide();
    // The reset must stay later than the settlement. ExecPlayOver settles 0.3 seconds after
    // calling this, and settleOnSeat still needs the prize, bet and user id that ResetUI clears at
    // 1.2 seconds.
    afterDelay(1.2f, putAway);
    return 1.2f;
}

void QARV_FishAccountBasePanel::isLastStepInto(bool bBombFish, bool& last) const {
    // Bomb steps count from 1 and perform steps from 0. With 3 steps the last bomb step has index
    // 3 (3 >= 3), the last perform step index 2 (2 + 1 >= 3).
    last = bBombFish ? iPerformIndex >= iPerformCount : iPerformIndex + 1 >= iPerformCount;
}

// Plays one step: numbers after iDelay seconds, the roll-up 1 second later, and the closing clip
// 1.6 seconds after that. With iDelay 2 these fall at 2, 3 and 4.6 seconds. On the last step the
// closing leads on to ExecPlayOver.
void QARV_FishAccountBasePanel::PlayWinNumAndCoinEffect(bool bShowNumsUp, bool bBombFish) {
    if (!playing()) return;
    bool last = false;
    isLastStepInto(bBombFish, last);
    // Shares, bet and the last flag belong to this step and are copied, as another step may
    // overwrite the fields during the delay. The total is read from iCurrPrize when the roll-up
    // begins.
    const std::vector<int32_t> shares = lWinNumList;
    const int64_t bet = iBetValue;
    afterDelay(static_cast<float>(iDelay), [this, shares, bet, bShowNumsUp, last] {
        for (size_t k = 0; k < shares.size(); ++k) {
            // A share is a multiple of the bet, so a share of 20 at bet 500 shows as 10000.
            const int64_t amount = static_cast<int64_t>(shares[k]) * bet;
            // Scatters the numbers around a point right of and above the centre: x from -440 to
            // about 600, y from -210 to about 250.
            const engine::Vector3 pos{static_cast<float>(engine::Random::range(-520, 520) + 80),
                                      static_cast<float>(engine::Random::range(-230, 230) + 20), 0};
            FishCoinNumPerformItem3::ShowRandomNum(amount, pos, 0, pObjChild2.get(), targetPlayer(),
                                                   static_cast<int32_t>(k) + 1, {}, k == 0);
            if (bShowNumsUp)
                FishCoinNumPerformItem2::FloatUp(amount, pObjChild2CoinNode.get(), static_cast<int32_t>(k) + 1, 1, {});
        }
        afterDelay(1, [this, last] {
            PlayAnimLeijia();
            QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@washout", ESoundGroup::FishBoss1);
            auto done = [this, last] {
                QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@washout_end", ESoundGroup::FishBoss1);
                StopAnimLeijia();
                if (last) {
                    QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@washend", ESoundGroup::FishBoss1);
                    PlayAnimFinal();
                    ExecPlayOver();
                } else {
                    PlayAnimJs();
                }
            };
            if (pTxtTotalWin) {
                // The tween calls back without going through afterDelay, so it needs its own Ref
                // to test before using the panel.
                engine::Ref<QARV_FishAccountBasePanel> self(this);
                Utilities::DoTweenHelper::TextTol(pTxtTotalWin.get(), iCurrPrize, 1.6f, "{0:N0}", {},
                                       Utilities::DoTweenHelper::TextAction([self, done](engine::Label*) {
                                           if (self) done();
                                       }),
                                       true);
            } else {
                // Without a label there is nothing to roll, but the step must still finish, so the
                // same 1.6 seconds are waited.
                afterDelay(1.6f, done);
            }
        });
    });
}

// Flies the board to the seat and pays. The sound and the move start at 1.8 seconds, the move ends
// at 2.4, where hiding begins, and settlement follows at 2.7.
void QARV_FishAccountBasePanel::ExecPlayOver() {
    if (!playing()) return;
    // With nothing won the panel is put away at once, without flight, settlement or dial.
    if (iCurrPrize < 1) {
        HideUI(false);
        return;
    }
    QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst();
    // The screen position depends on the client's seat order; without the main logic the server
    // seat is used as it is.
    const int32_t clientSeat = logic ? logic->GetClientPos(cPos) : cPos;
    if (m_pGoRoot && QARV_EffectManager::HasInstance()) {
        const engine::Vector3 target = QARV_EffectManager::Instance()->GetPosition(clientSeat);
        // The board stops above the seat's position, 100 units for client seats 0 and 1 and 200
        // for the others.
        const float up = clientSeat == 0 || clientSeat == 1 ? 100.0f : 200.0f;
        auto move = engine::tween::move(m_pGoRoot->transform(), {target.x, target.y + up, target.z}, 0.6f);
        move->setEase(engine::Ease::Linear);
        move->setDelay(1.8f);
    }
    afterDelay(1.8f, [] { QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@washboardfly", ESoundGroup::FishBoss1); });
    afterDelay(2.4f, [this] {
        // HideUI zeroes the start time, and settleOnSeat needs it for the seat check, so it is
        // taken first.
        const int64_t start = m_iPerformStartTime;
        HideUI(true);
        afterDelay(0.3f, [this, start] { settleOnSeat(start); });
    });
}

// Credits the prize once per kill and shows the dial. The player must be the one resolved for this
// show and must have entered before it started.
void QARV_FishAccountBasePanel::settleOnSeat(int64_t startTime) {
    QARV_PlayerNode* player = targetPlayer();
    // Nobody there, or the seat changed hands during the show.
    if (!player || player->m_iEnterTime >= startTime) return;
    // Both the last step and CheckStayTime can lead here for the same kill, and this mark lets one
    // of them pay. It is set after the player check, so a seat that fails the check doesn't use it
    // up.
    if (!QARV_PerformFishSkipHelper::MarkSettled(m_iFishType, m_iMainID)) {
        LogManager::getInst()->Log(fmt::format("settlement panel: kill {} of fish {} already settled", m_iMainID,
                                               m_iFishType),
                                   __FILE__, __LINE__);
        return;
    }
    const bool own = cPos == QARV_TableItem::g_iServerPos;
    // Copied because the dial below may come 4 seconds later, long after ResetUI has cleared the
    // fields.
    const int64_t prize = iCurrPrize, bet = iBetValue;
    const int32_t type = m_iFishType;
    // For a big boss the local player gets the panel's own OnAfterShowDial in place of the dial,
    // while others get the dial at once. Any other fish gets the dial after 4 seconds, followed by
    // OnAfterShowDial.
    if (QARV_GameGlobalParam::IsBigBossFish(type)) {
        if (own)
            OnAfterShowDial();
        else if (QARV_EffectManager::HasInstance())
            QARV_EffectManager::Instance()->ShowDial(player, type, prize, bet);
    } else {
        const int32_t userId = m_iUserId;
        const int32_t seat = cPos;
        afterDelay(4, [this, seat, userId, type, prize, bet] {
            // The seat may have changed hands in those 4 seconds, so the player is looked up again
            // and matched by user id.
            QARV_PlayerNode* p = playerAt(seat);
            if (p && p->iUserID == userId && QARV_EffectManager::HasInstance())
                QARV_EffectManager::Instance()->ShowDial(p, type, prize, bet);
            OnAfterShowDial();
        });
    }
    // The coins are credited now, not when the delayed dial appears.
    QARV_UserInfo::AddCoin(player, prize, true, QARV_AddCoinType::Add);
    // Only the local player's score is announced to listeners.
    if (own) {
        QARV_FishScoreEventInfo info;
        info.fishType = type;
        info.mainID = m_iMainID;
        info.playerPos = cPos;
        info.scoreAmount = prize;
        info.shotBet = bet;
        info.fishKind = 3;
        QARV_EffectManager::FireFishScoreShown(info);
    }
}

// Ends a show that outlasts its total limit, or that has made no progress for too long once
// m_iLastTimestamp is set. A show timestamp of 0 means the panel is not on show.
void QARV_FishAccountBasePanel::CheckStayTime() {
    if (m_iShowTimestamp < 1) return;
    const int64_t now = serverNow();
    const bool tooLong = now - m_iShowTimestamp > QARV_GlobalData::values.fishScoreMaxTotalSeconds;
    const bool stalled =
        m_iLastTimestamp > 0 && now - m_iLastTimestamp > QARV_GlobalData::values.fishScorePerformMaxTotalSeconds;
    if (!tooLong && !stalled) return;
    // The steps still outstanding are counted as played, so the player gets the whole prize: with
    // 3000 of 8000 reached, 8000 is settled. A prize already at or above the total stays as it is.
    if (iCurrPrize < iTotalPrize) {
        iCurrPrize = iTotalPrize;
        iCurrMultiple = iTotalMultiple;
    }
    ExecPlayOver();
}

// ---------------------------------------------------------------- bomb panels

void QARV_BombFishAccountPanel::InitBombFishInfo(int32_t fishType, int32_t deadPos, int64_t betValue,
                                                 int32_t betMultiple) {
    iBetValue = betValue;
    iTotalMultiple = betMultiple;
    // The bet is 64-bit, so the product is too: bet 10000 at multiple 300000 gives 3000000000,
    // beyond a 32-bit integer.
    iTotalPrize = betValue * betMultiple;
    iCurrMultiple = 0;
    iCurrPrize = 0;
    iPerformCount = 0;
    iPerformIndex = 0;
    QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst();
    m_tableItem = logic ? dynamic_cast<QARV_TableItem*>(logic->m_sTableItem.get()) : nullptr;
    cPos = deadPos;
    m_iFishType = fishType;
    m_bInited = true;
    // Needs the new seat, so it follows the assignment of cPos.
    resolveTarget();
}

void QARV_BombFishAccountPanel::PlayBombAnim(int32_t iAppearFishID, int64_t shotBet,
                                             const std::vector<int32_t>& shares, const std::vector<int32_t>& vParam,
                                             bool bShowNumsUp) {
    // A step takes five values: its multiple, its number counted from 1, the number of steps, the
    // delay in seconds and the server seat. A shorter list is logged and dropped before any field
    // changes.
    if (vParam.size() < 5) {
        LogManager::getInst()->LogError("PlayBombAnim: short step parameters", __FILE__, __LINE__);
        return;
    }
    // The fish's whole multiple when the manager knows it (the first step's otherwise).
    if (!m_bInited)
        InitBombFishInfo(iAppearFishID, vParam[4], shotBet, pendingTotalMultiple > 0 ? pendingTotalMultiple : vParam[0]);
    lWinNumList = shares;
    lWinNum = static_cast<int32_t>(shares.size());
    iPerformIndex = vParam[1];
    iPerformCount = vParam[2];
    iDelay = vParam[3];
    cPos = vParam[4];
    QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst();
    m_tableItem = logic ? dynamic_cast<QARV_TableItem*>(logic->m_sTableItem.get()) : nullptr;
    resolveTarget();
    iBetValue = shotBet;
    // Steps add up: multiples 50 and then 30 at bet 100 bring the prize to 5000 and then 8000. The
    // prize is worked out from the summed multiple, not added step by step.
    iCurrMultiple += vParam[0];
    iCurrPrize = shotBet * iCurrMultiple;
    PlayWinNumAndCoinEffect(bShowNumsUp, true);
}

void QARV_BombFishAccountPanel::OnAfterShowDial() {
    // The Lua result panel opens only for big boss fish and only on the client of the player at
    // that seat.
    if (!QARV_GameGlobalParam::IsBigBossFish(m_iFishType) || cPos != QARV_TableItem::g_iServerPos) return;
    Bs_LuaCall::Call(engine::lua::LuaHost::current(), "torvekby1_fish_result_panel", "show",
                     {engine::Value(m_iFishType), engine::Value(iCurrPrize), engine::Value(iBetValue)});
}

// The crab panel's own object stays inactive, with no mask and no stay check. The start time is
// still recorded because the payout compares it with the player's enter time.
void QARV_BombCrabAccountPanel::ShowUI() {
    iState = 1;
    sceneObject()->setActive(false);
    m_iPerformStartTime = engine::WallClock::unixMs();
}

// A shorter version of the base step: numbers only, no roll-up or board flight. The last step pays
// by itself, 3 seconds after its numbers.
void QARV_BombCrabAccountPanel::PlayWinNumAndCoinEffect(bool, bool bBombFish) {
    if (!playing()) return;
    bool last = false;
    isLastStepInto(bBombFish, last);
    const std::vector<int32_t> shares = lWinNumList;
    const int64_t bet = iBetValue;
    afterDelay(static_cast<float>(iDelay), [this, shares, bet, last] {
        for (size_t k = 0; k < shares.size(); ++k) {
            const int32_t x = engine::Random::range(-520, 520) + 80;
            const int32_t y = engine::Random::range(-230, 230);
            // Numbers are raised by 20 except in the lower right: at y -50 an x of -100 gives -30,
            // while an x of 100 stays at -50.
            const float yy = static_cast<float>(x >= 0 && y < 0 ? y : y + 20);
            FishCoinNumPerformItem3::ShowRandomNum(static_cast<int64_t>(shares[k]) * bet,
                                                   {static_cast<float>(x), yy, 0}, 0, pObjChild2.get(),
                                                   targetPlayer(), static_cast<int32_t>(k) + 1, {}, false);
        }
        if (!last) return;
        afterDelay(3, [this] {
            QARV_PlayerNode* player = targetPlayer();
            // The same guards as in settleOnSeat, in the same order: same user, entered before the
            // start, then the mark.
            if (!player || player->m_iEnterTime >= m_iPerformStartTime) return;
            if (!QARV_PerformFishSkipHelper::MarkSettled(m_iFishType, m_iMainID)) return;
            if (bNeedShowZhuanpan && QARV_EffectManager::HasInstance())
                QARV_EffectManager::Instance()->ShowDial(player, m_iFishType, iCurrPrize, iBetValue);
            QARV_UserInfo::AddCoin(player, iCurrPrize, true, QARV_AddCoinType::Add);
            // Comes after the payout, as hiding clears the start time at once and the prize and
            // player 1.2 seconds later.
            HideUI(true);
        });
    });
}

// ---------------------------------------------------------------- perform panel

QARV_PerformFishAccountPanel* QARV_PerformFishAccountPanel::Create(int32_t fishType, int32_t mainId) {
    // Builds a new object on each call without looking in the pool, and returns null when no panel
    // object can be made.
    engine::SceneObject* go = QARV_FishAccountPanelManager::MakePanelObject(fishType, "QARV_PerformFishAccountPanel_");
    if (!go) return nullptr;
    auto* panel = go->add<QARV_PerformFishAccountPanel>();
    panel->m_iFishType = fishType;
    panel->m_iMainID = mainId;
    if (QARV_GlobalData::values.uiCamera) UIHelperForLua::setCanvasMode(go, QARV_GlobalData::values.uiCamera.get());
    return panel;
}

void QARV_PerformFishAccountPanel::InitPerformFishInfo(int32_t fishType, int32_t mainID, int32_t deadPos,
                                                       int64_t betValue, std::vector<int32_t> bombValues,
                                                       int32_t subID) {
    transform()->setLocalPosition({0, 0, 0});
    transform()->setLocalScale({1, 1, 1});
    iLstBombValues = std::move(bombValues);
    iPerformCount = static_cast<int32_t>(iLstBombValues.size());
    iPerformIndex = 0;
    int64_t sum = 0;
    for (int32_t v : iLstBombValues) sum += v;
    // Summed in 64 bits and clamped, so a long list of large values can't wrap round.
    iTotalMultiple = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    iBetValue = betValue;
    iTotalPrize = betValue * iTotalMultiple;
    iCurrMultiple = 0;
    iCurrPrize = 0;
    QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst();
    m_tableItem = logic ? dynamic_cast<QARV_TableItem*>(logic->m_sTableItem.get()) : nullptr;
    cPos = deadPos;
    // Must follow cPos, which it reads to find the player.
    resolveTarget();
    m_iFishType = fishType;
    m_iMainID = mainID;
    m_iSubID = subID;
    m_bInited = true;
}

void QARV_PerformFishAccountPanel::PlayPerformAnim(int32_t nowPerformCount, bool bShowNumsUp) {
    // Steps count from 0 here, so a list of 4 values accepts 0 to 3. Others are logged and change
    // nothing.
    if (nowPerformCount < 0 || nowPerformCount >= static_cast<int32_t>(iLstBombValues.size())) {
        LogManager::getInst()->LogError("PlayPerformAnim: no step " + std::to_string(nowPerformCount), __FILE__,
                                        __LINE__);
        return;
    }
    iDelay = 0;
    const int32_t count = m_iLstBombCountPools2[static_cast<size_t>(engine::Random::range(0, 5))];
    // Percentages of the total multiple, one for each step; a step beyond the end of the list
    // counts as 0 percent.
    const engine::Array<int32_t> list = QARV_FishParam::GetFishPerformScoreList(iPerformCount, 3);
    const int32_t p = nowPerformCount < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(nowPerformCount)]
                                                                          : 0;
    // At total 200 and 30 percent the step has 60 to split into shares.
    int64_t left = static_cast<int64_t>(iTotalMultiple) * p / 100;
    // The last step takes what the running multiple still lacks, so percentages rounded down lose
    // nothing: with 150 of 200 counted it gets 50.
    if (nowPerformCount + 1 == iPerformCount) left = static_cast<int64_t>(iTotalMultiple) - iCurrMultiple;
    LogManager::getInst()->Log(fmt::format("PlayPerformAnim step {} of {} percent {} left {}", nowPerformCount,
                                           iPerformCount, p, left),
                               __FILE__, __LINE__);
    lWinNumList.clear();
    // Splits the amount into at most count shares, each near the average of what remains. With 100
    // for 4 shares the average is 25; an offset of 3 makes 28 or 22. After 28, 72 remain for 3,
    // the average is 24 and the base is rounded down to 20.
    while (left > 0 && static_cast<int32_t>(lWinNumList.size()) < count) {
        const int64_t allowed = count - static_cast<int64_t>(lWinNumList.size());
        const int64_t avg = left / allowed;
        const auto& pool = avg > 10 ? m_iLstMultPools2 : m_iLstMultPools1;
        const int64_t offset = pool[static_cast<size_t>(engine::Random::range(0, 10))];
        int64_t share = avg - avg % 5 + (engine::Random::range(0, 2) == 0 ? offset : -offset);
        // A negative offset can push a small average below 1, and a share must be positive to be
        // worth showing, so an entry of the small pool replaces it.
        if (share < 1) share = m_iLstMultPools1[static_cast<size_t>(engine::Random::range(0, 10))];
        // Keeps the shares from adding up to more than the step has.
        share = std::min(share, left);
        lWinNumList.push_back(static_cast<int32_t>(share));
        left -= share;
    }
    lWinNum = static_cast<int32_t>(lWinNumList.size());
    iPerformIndex = nowPerformCount;
    // The shares above serve only the numbers on screen. The prize grows by the step's own value
    // from iLstBombValues.
    iCurrMultiple += iLstBombValues[static_cast<size_t>(nowPerformCount)];
    iCurrPrize = iBetValue * iCurrMultiple;
    PlayWinNumAndCoinEffect(bShowNumsUp, false);
}

// ---------------------------------------------------------------- coin numbers

namespace {

engine::SceneObject* instantiatePanelAsset(const std::string& rel, engine::Transform* parent) {
    // A failed load and an asset that is not a template both come out as null.
    engine::AssetPtr asset = QARV_AssetLoader::sharedInst()->Load(QARV_GlobalData::strGamePath + rel);
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    return tmpl ? engine::instantiateTemplate(*tmpl, parent) : nullptr;
}

}  // namespace

void FishCoinNumPerformItem1::ShowRandomNum(int64_t num, engine::Vector3 position, float iDelay,
                                            engine::SceneObject* addParent, QARV_PlayerNode* targetPlayer,
                                            int32_t index, Callback callback) {
    // Shows one number and then flies a coin. The item must be owned by a shared_ptr, as
    // shared_from_this requires, and the caller must keep it alive, since the timers hold only
    // weak references.
    m_iNum = num;
    m_pNumPos = position;
    m_fDelayShow = iDelay;
    m_pParent = engine::Ref<engine::SceneObject>(addParent);
    m_iIndex = index;
    m_pCallback = std::move(callback);
    m_iState = 0;
    engine::SceneObject* go =
        instantiatePanelAsset("/game/fish_panel/qarv_score_win/qarv_fishscore_win_num", addParent ? addParent->transform() : nullptr);
    m_pGoNum = engine::Ref<engine::SceneObject>(go);
    m_pAnim = engine::Ref<engine::ClipPlayer>(childComponent<engine::ClipPlayer>(go, "root"));
    m_pTxtNum = engine::Ref<engine::Label>(childComponent<engine::Label>(go, "root/coin_num"));
    // A template without its label can't show anything, so the item reports itself finished at
    // once and a caller waiting for the callback isn't left hanging. Past this point go is known
    // to be valid.
    if (!m_pTxtNum) {
        if (go) engine::destroy(go);
        m_iState = 1;
        ExecCallback();
        return;
    }
    m_pTxtNum->sceneObject()->setActive(num > 0);
    m_pTxtNum->setText("+" + std::to_string(num));
    go->transform()->setLocalScale({1, 1, 1});
    go->transform()->setLocalPosition(position);
    go->setActive(false);
    // Id and seat are kept in place of the pointer, which may no longer be valid when the timers
    // fire.
    const int32_t userId = targetPlayer ? targetPlayer->iUserID : 0;
    const int32_t seat = targetPlayer ? targetPlayer->cTableNumExtra : -1;
    std::weak_ptr<FishCoinNumPerformItem1> weak = shared_from_this();
    auto later = [weak](float s, std::function<void(FishCoinNumPerformItem1&)> fn) {
        FishTimerHelper::addCallback2(Utilities::TimerFunc([weak, fn](engine::Value) {
                                          if (auto self = weak.lock()) fn(*self);
                                      }),
                                      s);
    };
    // Counted from the moment the number appears, the coin flies at 0.2 seconds, the second clip
    // starts at 1 and the number is destroyed at 2. The item is done when the coins arrive, not
    // when the number goes.
    later(iDelay, [later, userId, seat](FishCoinNumPerformItem1& item) {
        if (!item.m_pGoNum) return;
        item.m_pGoNum->setActive(true);
        QARV_SoundPlayerNew::PlayEffect("common/sounds@gold_appear_B_M", {}, 0.2f);
        if (item.m_pAnim) item.m_pAnim->play("eff_by_bearfish_win_num_01");
        later(0.2f, [userId, seat](FishCoinNumPerformItem1& i) {
            QARV_PlayerNode* p = seat >= 0 ? playerAt(seat) : nullptr;
            i.flyCoin(p && p->iUserID == userId ? p : nullptr);
        });
        later(1.0f, [](FishCoinNumPerformItem1& i) {
            if (i.m_pAnim) i.m_pAnim->play("eff_by_bearfish_win_num_02");
        });
        later(2.0f, [](FishCoinNumPerformItem1& i) {
            if (i.m_pGoNum) engine::destroy(i.m_pGoNum.get());
        });
    });
}

void FishCoinNumPerformItem1::flyCoin(QARV_PlayerNode* targetPlayer) {
    engine::SceneObject* coin =
        instantiatePanelAsset("/game/effect/coin/eff_jinbi_baochu_free", m_pParent ? m_pParent->transform() : nullptr);
    m_pGoCoin = engine::Ref<engine::SceneObject>(coin);
    if (!QARV_EffectManager::HasInstance()) return;
    std::weak_ptr<FishCoinNumPerformItem1> weak = shared_from_this();
    QARV_EffectManager::Instance()->ShowSingleBakkaGold(
        m_pNumPos + engine::Vector3{0, 50, 0}, {0, -80, 0}, targetPlayer,
        static_cast<int32_t>(std::clamp<int64_t>(m_iNum, 0, INT32_MAX)), coin, 50,
        QARV_BakkaCoinArrived([](engine::Transform* t, engine::Value) {
            if (t) t->sceneObject()->setActive(false);
        }),
        QARV_BakkaCoinsArrived([weak](engine::Value) {
            // The lock also keeps the item alive while its callback runs, even if the callback
            // drops the last outside reference.
            auto self = weak.lock();
            if (!self) return;
            self->m_iState = 1;
            self->ExecCallback();
            if (self->m_pGoCoin) engine::destroy(self->m_pGoCoin.get());
        }));
}

void FishCoinNumPerformItem2::FloatUp(int64_t num, engine::SceneObject* addParent, int32_t index, float firstDelay,
                                      Callback callback) {
    engine::Ref<engine::SceneObject> parent(addParent);
    // The index starts at 1 and staggers the numbers by a tenth of a second: with a first delay of
    // 1, the third number appears after 1.2.
    const float delay = firstDelay + static_cast<float>(index - 1) * 0.1f;
    FishTimerHelper::addCallback2(
        Utilities::TimerFunc([parent, num, callback](engine::Value) {
            // The parent may be gone by the time the number is due; then neither the number nor
            // the callback follows.
            if (!parent) return;
            const std::string path =
                QARV_GlobalData::strGamePath + "/game/fish_panel/qarv_score_win/qarv_fishscore_win_num_add";
            engine::AssetPtr asset = QARV_AssetLoader::sharedInst()->Load(path);
            auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
            engine::SceneObject* go = tmpl ? engine::instantiateTemplate(*tmpl, parent->transform()) : nullptr;
            if (!go) return;
            if (auto* text = childComponent<engine::Label>(go, "num/coin_num")) text->setText("+" + std::to_string(num));
            go->transform()->setLocalPosition({0, -20, 0});
            go->setActive(true);
            FishTimerHelper::addCallback2(Utilities::TimerFunc([callback](engine::Value) {
                                              if (callback) callback();
                                          }),
                                          1);
        }),
        delay);
}

int32_t FishCoinNumPerformItem3::ResolveDisplayPos(QARV_PlayerNode* targetPlayer) {
    // Gives the player's display position if it is an index into gun_static_pos, otherwise -1 for
    // no place.
    if (!targetPlayer) return -1;
    const int32_t seat = targetPlayer->displayPos;
    const int32_t places = static_cast<int32_t>(QARV_FishParam::values.gun_static_pos.size());
    return seat >= 0 && seat < places ? seat : -1;
}

void FishCoinNumPerformItem3::ShowRandomNum(int64_t num, engine::Vector3 position, float delay, engine::SceneObject*,
                                            QARV_PlayerNode* targetPlayer, int32_t, Callback callback, bool) {
    // Seat and user id outlive the delay, a node pointer might not. If another user sits there
    // when the timer fires, the number is shown as belonging to no seat.
    const int32_t userId = targetPlayer ? targetPlayer->iUserID : 0;
    const int32_t serverSeat = targetPlayer ? targetPlayer->cTableNumExtra : -1;
    FishTimerHelper::addCallback2(
        Utilities::TimerFunc([=](engine::Value) {
            QARV_PlayerNode* player = serverSeat >= 0 ? playerAt(serverSeat) : nullptr;
            if (player && player->iUserID != userId) player = nullptr;
            const int32_t seat = ResolveDisplayPos(player);
            if (QARV_EffectManager::HasInstance())
                if (auto& drop = QARV_EffectManager::Instance()->coinDrop)
                    drop->ShowNum(static_cast<int32_t>(std::clamp<int64_t>(num, 0, INT32_MAX)), seat, position, 3);
            // Without a valid seat the number is still dropped, with seat -1, but the callback is
            // not run.
            if (seat < 0) return;
            if (callback) callback(nullptr);
        }),
        delay);
}

void registerFishAccountPanelBindings() {
    namespace reg = engine::reg;
    // Guarded so that repeated calls register the classes once. Bases come before the classes
    // derived from them, and CheckStayTime is registered under the name ShowUI uses to start its
    // repeating call.
    reg::runOnce("Game_Logic.QARV.FishAccountPanels", [] {
        reg::Class<QARV_FishAccountBasePanel>("QARV_FishAccountBasePanel")
            .base<FishBehaviour>()
            .method("CheckStayTime", &QARV_FishAccountBasePanel::CheckStayTime, reg::message);
        engine::registerComponentType<QARV_FishAccountBasePanel>("QARV_FishAccountBasePanel");
        reg::Class<QARV_BombFishAccountPanel>("QARV_BombFishAccountPanel").base<QARV_FishAccountBasePanel>();
        engine::registerComponentType<QARV_BombFishAccountPanel>("QARV_BombFishAccountPanel");
        reg::Class<QARV_BombCrabAccountPanel>("QARV_BombCrabAccountPanel").base<QARV_BombFishAccountPanel>();
        engine::registerComponentType<QARV_BombCrabAccountPanel>("QARV_BombCrabAccountPanel");
        reg::Class<QARV_PerformFishAccountPanel>("QARV_PerformFishAccountPanel").base<QARV_FishAccountBasePanel>();
        engine::registerComponentType<QARV_PerformFishAccountPanel>("QARV_PerformFishAccountPanel");
        engine::registerComponentType<QARV_BombCrabAccountPanel>("QARV_BombCrabAccountPanel");
    });
}
