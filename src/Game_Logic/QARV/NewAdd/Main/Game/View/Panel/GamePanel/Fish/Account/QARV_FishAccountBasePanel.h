#pragma once
// The settlement panels of a special fish: each explosion step's win pops up
// in small multiples, the total counts up, and after the last step the panel
// flies to the killer's seat, hides, and the win is credited with its dial.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class ClipPlayer;
class Image;
class Label;
class SceneObject;
}  // namespace engine
class QARV_PlayerNode;
class QARV_TableItem;

class QARV_FishAccountBasePanel : public FishBehaviour {
public:
    int64_t m_iShowTimestamp = 0;  // server seconds
    int64_t m_iLastTimestamp = 0;  // nothing sets it: its watchdog rule stays idle
    bool m_bInited = false;
    engine::Ref<engine::ClipPlayer> m_pAnimation;
    engine::Ref<engine::SceneObject> m_pGoRoot;
    engine::Ref<engine::SceneObject> pObjChild2;
    engine::Ref<engine::SceneObject> pObjChild2CoinNode;
    engine::Ref<engine::Label> pTxtTotalWin;
    engine::Ref<engine::Image> m_pImgTitle;
    int32_t m_iFishType = 0, m_iMainID = 0, m_iSubID = 0, cPos = 0;
    QARV_TableItem* m_tableItem = nullptr;
    int32_t m_iUserId = 0;
    int64_t iBetValue = 0;
    int32_t iTotalMultiple = 0;
    int64_t iTotalPrize = 0;
    int32_t iCurrMultiple = 0;
    int64_t iCurrPrize = 0;
    int32_t iPerformCount = 0, iPerformIndex = 0;
    std::vector<int32_t> lWinNumList;
    int32_t lWinNum = 0;
    int32_t iDelay = 0;
    int32_t iState = 0;
    int64_t m_iPerformStartTime = 0;  // UTC ms since 1970, as the seats' enter time

    void onCreate() override { InitUI(); }

    virtual void CheckStayTime();
    virtual void Destroy();
    virtual void InitUI();
    virtual void ResetUI();
    virtual void InitInfo(int32_t iFishType, int32_t iMainID, int32_t pos);
    virtual void ShowUI();
    // Seconds until the panel is put away.
    virtual float HideUI(bool bAnim);
    virtual void PlayWinNumAndCoinEffect(bool bShowNumsUp, bool bBombFish);
    virtual void ExecPlayOver();
    virtual void OnAfterShowDial() {}
    virtual void PlayAnimShow() { playClip("eff_ui_js_cx"); }
    virtual void PlayAnimHide() { playClip("eff_ui_js_xs"); }
    virtual void PlayAnimLeijia() { playClip("eff_ui_js_leijia"); }
    virtual void StopAnimLeijia();
    virtual void PlayAnimFinal();
    virtual void PlayAnimJs() { playClip("eff_ui_js_js"); }

    void PlayAccountEffect(const std::string& path);
    void setPause(bool value) override { FishBehaviour::setPause(value); }
    void ShowBgMask();
    void HideBgMask();
    void Release();

    // The killer: the player at `cPos` while it is still the user found first
    // (a seat that changed hands has no target).
    QARV_PlayerNode* targetPlayer() const;
    void resolveTarget();
    static int64_t serverNow();

protected:
    void playClip(const char* name);
    void isLastStepInto(bool bBombFish, bool& last) const;
    void settleOnSeat(int64_t startTime);
    void afterDelay(float seconds, std::function<void()> fn);
};

class QARV_BombFishAccountPanel : public QARV_FishAccountBasePanel {
public:
    // The fish's whole multiple, handed over before the first step so that
    // the watchdog can raise a stalled show to it.
    int32_t pendingTotalMultiple = 0;

    void InitBombFishInfo(int32_t fishType, int32_t deadPos, int64_t betValue, int32_t betMultiple);
    void OnAfterShowDial() override;
    // vParam: step multiple, step index, step count, delay seconds, killer's server seat.
    virtual void PlayBombAnim(int32_t iAppearFishID, int64_t shotBet, const std::vector<int32_t>& lWinNumList,
                              const std::vector<int32_t>& vParam, bool bShowNumsUp);
};

// The panel of a perform fish: its steps follow the kill's bomb values; the
// shares only decorate.
class QARV_PerformFishAccountPanel : public QARV_FishAccountBasePanel {
public:
    std::vector<int32_t> iLstBombValues;
    static inline const std::vector<int32_t> m_iLstBombCountPools1 = {5, 6, 7, 8, 9};
    static inline const std::vector<int32_t> m_iLstBombCountPools2 = {10, 11, 12, 13, 14, 15};
    static inline const std::vector<int32_t> m_iLstMultPools1 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static inline const std::vector<int32_t> m_iLstMultPools2 = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};

    // None (logged) without the panel template.
    static QARV_PerformFishAccountPanel* Create(int32_t fishType, int32_t mainId);
    void InitPerformFishInfo(int32_t fishType, int32_t mainID, int32_t deadPos, int64_t betValue,
                             std::vector<int32_t> bombValues, int32_t subID);
    // nowPerformCount is 0-based; out-of-range steps are logged and dropped.
    void PlayPerformAnim(int32_t nowPerformCount, bool bShowNumsUp);
};

// A number popping up on the panel with its coins (through the effect manager).
class FishCoinNumPerformItem3 {
public:
    using Callback = std::function<void(FishCoinNumPerformItem3*)>;
    static void ShowRandomNum(int64_t num, engine::Vector3 position, float delay, engine::SceneObject* addParent,
                              QARV_PlayerNode* targetPlayer, int32_t index, Callback callback,
                              bool bPlayGoldBombSound);
    // The player's display seat when it has a gun place, else -1.
    static int32_t ResolveDisplayPos(QARV_PlayerNode* targetPlayer);
};

// A "+amount" text floating up on the panel's coin node.
class FishCoinNumPerformItem2 {
public:
    using Callback = std::function<void()>;
    // Shown after firstDelay + (index - 1) x 0.1 s; the callback 1 s later.
    static void FloatUp(int64_t num, engine::SceneObject* addParent, int32_t index, float firstDelay,
                        Callback callback);
};

// A number with its coin flight to the board (nothing in the game uses it yet).
class FishCoinNumPerformItem1 : public std::enable_shared_from_this<FishCoinNumPerformItem1> {
public:
    using Callback = std::function<void(FishCoinNumPerformItem1*)>;
    engine::Ref<engine::SceneObject> m_pGoNum;
    engine::Ref<engine::ClipPlayer> m_pAnim;
    engine::Ref<engine::Label> m_pTxtNum;
    engine::Ref<engine::SceneObject> m_pGoCoin;
    int64_t m_iNum = 0;
    engine::Vector3 m_pNumPos;
    float m_fDelayShow = 0;
    engine::Ref<engine::SceneObject> m_pParent;
    int32_t m_iIndex = 0;
    Callback m_pCallback;
    int32_t m_iState = 0;  // 0 running, 1 done

    void ShowRandomNum(int64_t num, engine::Vector3 position, float iDelay, engine::SceneObject* addParent,
                       QARV_PlayerNode* targetPlayer, int32_t index, Callback callback);
    void ExecCallback() {
        if (m_pCallback) m_pCallback(this);
    }

private:
    void flyCoin(QARV_PlayerNode* targetPlayer);
};

class QARV_BombCrabAccountPanel : public QARV_BombFishAccountPanel {
public:
    bool bNeedShowZhuanpan = false;
    void SetNeedShowZhuanpan(bool f) { bNeedShowZhuanpan = f; }

    void CheckStayTime() override {}
    void ShowUI() override;
    void PlayWinNumAndCoinEffect(bool bShowNumsUp, bool bBombFish) override;
};

void registerFishAccountPanelBindings();
