#pragma once
// Gold won at the table as coins that fly to the winner's gun: a row of small
// coins, a burst for big fish and unlocked bets, a floating "+N" and the prize
// dials shown one at a time. The seat is credited when the coins land.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/By_PoolList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
class Transform;
class ClipPlayer;
}  // namespace engine
class By_EffectManager;
class By_PlayerNode;
struct By_FishDeadInfo;

// The component on each burst: launches its coins one after another.
class By_CoinEffMono : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> coinMove;
    std::vector<engine::Ref<engine::ClipPlayer>> coinShakeAnime;
    int32_t moveCompleted = 0;
    engine::Value param;
    std::function<void(engine::Value)> onComplete;
    std::function<void(engine::Transform*, engine::Value)> onOneComplete;

    void onStart() override { collect(); }
    void collect();
    void showShake(bool show);
    void moveTo(engine::Vector3 target, std::function<void(engine::Value)> callBack);
    void moveTo2(engine::Vector3 target, std::function<void(engine::Transform*, engine::Value)> callBackOne,
                 std::function<void(engine::Value)> callBackAll);
    void stopMove();

private:
    engine::Task _startMove(engine::Vector3 target);
    engine::TaskHandle m_task;
    bool collected_ = false;
};

class By_CoinDrop {
public:
    struct FlyGold {
        engine::Ref<engine::SceneObject> objGold;
        engine::Ref<engine::ClipPlayer> goldAnime;
        engine::Vector3 flyTarget, flyOrigin;
        int64_t goldValue = 0;
        int32_t goldType = 0;
        float delay = 0;
        int32_t pos = 0;
        engine::TweenPtr sequence;
    };
    struct BakkaGold {
        engine::Ref<By_CoinEffMono> eff;
        By_PlayerNode* node = nullptr;
        int32_t timerId = 0;
        int32_t goldType = 0;
        int64_t userGet = 0;
    };
    struct DialQueue {
        int32_t serverPos = 0, displayPos = 0, fishType = 0, prizeType = 0;
        int64_t userGet = 0;
    };

    By_CoinDrop() = default;
    By_CoinDrop(const By_CoinDrop&) = delete;
    By_CoinDrop& operator=(const By_CoinDrop&) = delete;

    By_EffectManager* manager = nullptr;
    engine::Ref<engine::SceneObject> goldParent, goldWorldTs, numParent, bakkaParent, dialParent;
    std::map<int32_t, std::vector<std::unique_ptr<FlyGold>>> m_dicGoldFree, m_dicGoldBusy;
    // Bursts by burst type, idle and running; made while loading (PreInitEff).
    std::map<int32_t, By_PoolList<std::shared_ptr<BakkaGold>>> m_dicBakka;
    std::deque<DialQueue> listDialQueue;
    bool isPlayingDial = false;
    // What came on screen, for the table's account of its deaths: fish
    // dials, extra-win tips and bonus-fish dials played, coin bursts started.
    struct Shown {
        int32_t fishDials = 0, extraWinTips = 0, bonusDials = 0, bursts = 0;
    } shown;
    std::vector<engine::Ref<engine::SceneObject>> listDialFree;
    std::map<int32_t, std::vector<engine::Ref<engine::SceneObject>>> m_dicSpecialFishExtraWinTips;
    std::vector<engine::Ref<engine::SceneObject>> listBFDialFree;

    void Init(By_EffectManager* effManager);
    engine::Task PreInitEff();
    static int32_t GetGoldNum(int32_t iMuti);
    // Burst type of a big drop (own seat 1..3, another seat 4..6).
    static int32_t BurstType(int32_t fishType, int32_t multiple, bool own);
    // Start of coin i of `count` relative to the start point.
    static engine::Vector3 CoinOffset(int32_t i, int32_t count);
    static std::string BurstAsset(int32_t type);

    void ShowNormalDropCoin(int64_t iPrize, int32_t iPos, engine::Vector3 vStartPos);
    void ShowDropCoin(const By_FishDeadInfo& deadInfo);
    void ShowBigDrop(const By_FishDeadInfo& deadInfo);
    void ShowNum(int64_t num, int32_t playerPos, engine::Vector3 vPos);
    void ShowUnlockAward(int64_t goldNum, By_PlayerNode* node, engine::Vector3 srcPos);
    void ShowBakkaGold(int32_t goldType, engine::Vector3 origin, engine::Vector3 target, By_PlayerNode* node,
                       int64_t userGet, std::function<void(BakkaGold*)> callBack);
    // A burst on the caller's own object (not pooled here).
    void ShowSingleBakkaGold(engine::Vector3 origin, engine::Vector3 target, By_PlayerNode* node, int64_t userGet,
                             engine::SceneObject* go, int32_t sortingOrder,
                             std::function<void(engine::Transform*, engine::Value)> callBackOne,
                             std::function<void(engine::Value)> callBackAll);
    void OnGoldMoveComplete(FlyGold* gold);
    void ShowDial(By_PlayerNode* pNode, const By_FishDeadInfo& deadInfo);
    void ShowDial(By_PlayerNode* pNode, int32_t iFishType, int64_t iTotalWin);
    void ShowSpecialFishExtraWinTips(int32_t iUserPos, int32_t iFishType, int64_t iExtraWin);
    void ShowBonusFishDial(int32_t iUserPos, int32_t iFishType, int32_t iPrizeType, int64_t iExtraWin);
    void RemoveEffect(By_PlayerNode* pNode);
    void RemoveFly(By_PlayerNode* pNode);
    void RemoveBakka(By_PlayerNode* pNode);
    // A dial or tip on screen plays to its end whoever leaves.
    void RemoveDial(By_PlayerNode*) {}
    void RemoveSpecialFishExtraWinTips(By_PlayerNode*) {}
    void RemoveBonusFishDial(By_PlayerNode*) {}

    BakkaGold* GenNewBakka(int32_t type);
    void FreeBakka(BakkaGold* bakka);

private:
    engine::Vector3 startOf(engine::Vector3 deadPos);
    void flyCoins(int32_t count, int32_t type, const By_PlayerNode& node, engine::Vector3 start, int64_t amount);
    void AddToDialQueue(const DialQueue& q);
    void playDial(const DialQueue& q);
    void dialDone();
};
