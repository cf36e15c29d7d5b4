#pragma once
// Money travelling to a winner's gun: small coins springing out of a dead
// fish, the "+amount" label, burst effects for big wins, and the dials, tips
// and bonus dials at the seat, played one at a time. Coins credit the seat's
// displayed gold as they land; a leaving player's coins vanish uncredited.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_LogicRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class ClipPlayer;
class Image;
class Label;
class SceneObject;
class SpriteAtlas;
class Transform;
}  // namespace engine
class RiZoda1_CoinEffMono;
class RiZoda1_EffectManager;
class RiZoda1_PlayerNode;

struct RiZoda1_BakkaGold {
    engine::Ref<RiZoda1_CoinEffMono> eff;
    RiZoda1_PlayerNode* node = nullptr;
    int32_t timerId = 0;
    int32_t goldType = 0;
    int64_t userGet = 0;
};

class RiZoda1_CoinDrop {
public:
    static constexpr int32_t kSelfCoin = 3, kOtherCoin = 2;
    static constexpr int32_t kExtraTipsBase = 1000;
    static constexpr int32_t kBonusDialFish = 91;
    static constexpr int32_t kPreBursts = 7;

    struct FlyGold {
        engine::Ref<engine::SceneObject> objGold;
        engine::Ref<engine::ClipPlayer> goldAnime;
        engine::Vector3 flyTarget, flyOrigin;
        int64_t goldValue = 0;
        int32_t goldType = 0;
        float delay = 0;
        int32_t pos = 0;  // winner's server seat
        engine::TweenPtr tweener;
        engine::SequencePtr sequence;
    };
    using BakkaGold = RiZoda1_BakkaGold;
    struct DialQueue {
        int32_t serverPos = 0, displayPos = 0, fishType = 0, prizeType = 0;
        int64_t userGet = 0;
    };
    struct Dial {
        engine::Ref<engine::SceneObject> objDial;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Label> num, num_g;
    };
    struct SpecialFishExtraWinTips {
        int32_t type = 0;
        engine::Ref<engine::SceneObject> objTips;
        engine::Ref<engine::Label> num, num_g;
    };
    struct BonusFishDial {
        int32_t iType = 0;
        engine::Ref<engine::SceneObject> objDial, objCSY, objHB, objYB, objRibbon;
        engine::Ref<engine::Label> txtNum, txtNumG, txtCSYNum, txtCSYNumG;
    };

    RiZoda1_EffectManager* manager = nullptr;
    std::shared_ptr<engine::SpriteAtlas> fishTextWinTypeAtlas;
    engine::Ref<engine::Transform> goldParent, goldWorldTs;
    std::map<int32_t, std::vector<FlyGold*>> m_dicGoldFree, m_dicGoldBusy;
    engine::Ref<engine::Transform> numParent, bakkaParent;
    engine::Ref<engine::Canvas> bakkaCanvas;
    std::map<int32_t, std::vector<BakkaGold*>> m_dicBakkaFree, m_dicBakkaBusy;
    engine::Ref<engine::Transform> dialParent;
    std::vector<DialQueue> listDialQueue;
    bool isPlayingDial = false;
    // What came on screen, for the table's account of its deaths: fish
    // dials, extra-win tips and bonus-fish dials played, coin bursts started.
    struct Shown {
        int32_t fishDials = 0, extraWinTips = 0, bonusDials = 0, bursts = 0;
        // The own seat's plain fish whose coins flew; the coins shown flying and those that reached their seat.
        int32_t plainDrops = 0, coinsFlown = 0, coinsLanded = 0;
    } shown;
    std::vector<Dial*> listDialFree;
    std::map<int32_t, std::vector<SpecialFishExtraWinTips*>> m_dicSpecialFishExtraWinTips;
    std::vector<BonusFishDial*> listBFDialFree;

    RiZoda1_CoinDrop();
    ~RiZoda1_CoinDrop();
    RiZoda1_CoinDrop(const RiZoda1_CoinDrop&) = delete;
    RiZoda1_CoinDrop& operator=(const RiZoda1_CoinDrop&) = delete;

    void Init(RiZoda1_EffectManager* effManager);
    engine::Task PreInitEff();
    static int32_t GetGoldNum(int32_t multiple);
    // A death whose coins come as one burst: the special kinds 8 to 11, a
    // bonus kind that pays as a big fish, any other fish of multiple 61 and more.
    static bool IsBigDrop(int32_t fishType, int32_t multiple);
    // A plain fish: its death flies coins to the seat (no burst, dial, round or box).
    static bool FliesCoins(int32_t fishType, int32_t multiple);
    void ShowDropCoin(const RiZoda1_FishDeadInfo& deadInfo);
    void ShowNormalDropCoin(int64_t amount, int32_t serverPos, engine::Vector3 startPos);
    void ShowBigDrop(const RiZoda1_FishDeadInfo& deadInfo);
    void ShowNum(int64_t amount, int32_t serverPos, engine::Vector3 pos);
    void ShowBakkaGold(int32_t type, engine::Vector3 origin, engine::Vector3 target, RiZoda1_PlayerNode* node,
                       int64_t userGet, std::function<void(BakkaGold*)> callBack);
    void ShowUnlockAward(int64_t amount, RiZoda1_PlayerNode* node, engine::Vector3 srcPos);
    void OnGoldMoveComplete(FlyGold* gold);
    void ShowDial(RiZoda1_PlayerNode* node, const RiZoda1_FishDeadInfo& deadInfo);
    void ShowDial(RiZoda1_PlayerNode* node, int32_t fishType, int64_t totalWin);
    void ShowSpecialFishExtraWinTips(int32_t serverPos, int32_t fishType, int64_t extraWin);
    void ShowBonusFishDial(int32_t serverPos, int32_t fishType, int32_t prizeType, int64_t extraWin);
    void AddToDialQueue(const DialQueue& entry);
    void PlayDial(const DialQueue& entry);
    Dial* GetFreeDial();
    void FreeDial(Dial* dial);
    void RemoveEffect(RiZoda1_PlayerNode* node);
    void RemoveFly(RiZoda1_PlayerNode* node);
    void RemoveBakka(RiZoda1_PlayerNode* node);
    void RemoveDial(RiZoda1_PlayerNode*) {}

    // A world point in the coin layer's coordinates.
    engine::Vector3 ToGoldLocal(engine::Vector3 worldPos);

private:
    void FlyCoins(int32_t serverPos, engine::Vector3 origin, int32_t count, int64_t amount);
    FlyGold* TakeGold(int32_t type);
    BakkaGold* MakeBakka(int32_t type);
    void FreeBakka(BakkaGold* bakka);
    void PlayFishDial(const DialQueue& entry);
    void PlayExtraTips(const DialQueue& entry);
    void PlayBonusDial(const DialQueue& entry);
    void DialDone();
    // Where a seat's dial or tip sits: above its gun, lowered for the top row.
    static engine::Vector3 DialPos(int32_t displayPos, float offsetY, float topOffsetY);

    std::vector<std::unique_ptr<FlyGold>> m_ownedGold;
    std::vector<std::unique_ptr<BakkaGold>> m_ownedBakka;
    std::vector<std::unique_ptr<Dial>> m_ownedDials;
    std::vector<std::unique_ptr<SpecialFishExtraWinTips>> m_ownedTips;
    std::vector<std::unique_ptr<BonusFishDial>> m_ownedBonus;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);  // timers outliving the drop do nothing
    // "+" and the amount with a comma between groups of three digits.
    static std::string AmountText(int64_t amount);
};
