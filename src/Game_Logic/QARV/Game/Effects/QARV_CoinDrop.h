/*
 * Implements the IQARV_CoinDrop interface and holds the records of the effects in progress. Live
 * coins and bursts are owned by maps sorted by kind, and their callbacks hold weak pointers, so
 * erasing a record also silences its callbacks. Dials and tips work the other way round: a timer
 * owns the one that plays, and it goes back to an idle list afterwards. Seats come in as server
 * seat numbers, while guns, dials and wheels are placed by the player's displayPos.
 */
#pragma once
// What a payout shows: coins that burst out at the fish and fly to the seat's
// gun (the batch's whole amount rides on its last coin and is credited when it
// lands), the "+" number, gold bursts, the big single coin, the seats' prize
// wheels and the dial pop-ups that play strictly one at a time.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/Effects/QARV_CoinEffMono.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectCollaborators.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/UIPanel/QARV_ZhuanpanPanel.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/core/Hook.h"

namespace engine {
class Canvas;
class Image;
class Label;
class ParticleEmitter;
class SceneObject;
class Transform;
}  // namespace engine

class QARV_CoinDrop : public IQARV_CoinDrop, public engine::Object {
public:
    // Must exceed fade start plus fade duration, 0.45 + 0.13 = 0.58 s, or the number returns to
    // the pool while it is still fading.
    static constexpr float COIN_TEXT_TOTAL_LIFE = 0.89f;
    static constexpr float COIN_TEXT_FADE_START = 0.45f;
    static constexpr float COIN_TEXT_FADE_DURATION = 0.13f;
    static constexpr float COIN_SOUND_DELAY = 0.45f;
    // A coin waits this long plus its step within the batch, stays visible for COIN_SHOW_DELAY and
    // then flies. The slowest lands after 0.45 + 4 * 0.047 + 0.45 + 0.6 = 1.688 s.
    static constexpr float COIN_FLY_BASE_DELAY = 0.45f;
    static constexpr float COIN_FLY_INTERVAL_PER_COIN = 0.047f;
    static constexpr int32_t COIN_FLY_BATCH_SIZE = 5;
    static constexpr float COIN_SHOW_DELAY = 0.45f;
    static constexpr float COIN_FLY_DURATION = 0.6f;
    // Unlike the timings these can be changed at run time. They are whole numbers, half the side
    // of the square in which the coins scatter.
    static inline int32_t m_iGoldRangeRadius = 60;
    static inline int32_t m_iGoldRangeRadiusPlus = 100;
    static constexpr float kBombLife = 2.0f;
    static constexpr float kDialLife = 3.0f;
    static constexpr float kBakkaStartDelay = 0.6f;

    // A coin's pool key has no game root in front.
    static std::string CoinKey(int32_t kind);
    static std::string BombKey(int32_t kind);

    // One coin in flight. The record exists even when no object could be taken for it, because it
    // may be the one that carries the amount.
    struct FlyGold {
        std::string strPath;
        engine::Ref<engine::SceneObject> objGold;
        engine::Vector3 flyTarget, flyOrigin;
        // Zero for all coins of a batch but the last.
        int64_t goldValue = 0;
        int32_t goldType = 0;
        float delay = 0;
        // The server seat, not the display position; the landing looks the player up by it.
        int32_t pos = 0;
        engine::SequencePtr sequence;
        int32_t goldLayer = 19;
        bool freed = false;  // a freed coin is never shown, moved nor credited again
    };
    // One burst on screen, from ShowNewGoldBomb until its timer or FreeNewGoldBomb ends it.
    struct NewGoldBomb {
        std::string strPath;
        engine::Ref<engine::Transform> transform;
        std::vector<engine::Ref<engine::ParticleEmitter>> arrPs;
        // A plain pointer that does not keep the player alive. RemoveEffect compares it to find
        // the bursts of a leaving seat.
        QARV_PlayerNode* node = nullptr;
        int32_t timerId = -1;  // -1: none (the timer service hands out 0 too)
        int32_t goldType = 0;
        int64_t userGet = 0;
    };
    // The big coin's data between the shake and the move; its start timer holds it.
    struct BakkaGold {
        engine::Ref<QARV_CoinEffMono> eff;
        QARV_PlayerNode* node = nullptr;
        int32_t timerId = -1;  // -1: none (the timer service hands out 0 too)
        int32_t goldType = 1;
        int64_t userGet = 0;
    };
    struct DialQueue {
        int32_t serverPos = 0, displayPos = 0;
        int32_t fishType = 0;  // above 10000: an extra-win tip of that kind
        int32_t prizeType = 0;
        int64_t userGet = 0;
    };
    struct Dial {
        engine::Ref<engine::SceneObject> objDial;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Label> num, num_g;
        void Value(int64_t amount);
    };
    struct SpecialFishExtraWinTips {
        // The queue's number, with the 10000 included. FreeTips files the tip under it, so it must
        // equal the key PlayExtraWinTips searches.
        int32_t type = 0;
        engine::Ref<engine::SceneObject> objTips;
        engine::Ref<engine::Label> num, num_g;
        void Value(int64_t amount);
    };
    struct BonusFishDial {
        int32_t iType = 0;
        engine::Ref<engine::SceneObject> objDial, objCSY, objHB, objYB, objRibbon;
        engine::Ref<engine::Label> txtNum, txtNumG, txtCSYNum, txtCSYNumG;
        void Value(int64_t amount);
        void CSYValue(int64_t amount);
    };
    using FlyGoldPtr = std::shared_ptr<FlyGold>;
    using NewGoldBombPtr = std::shared_ptr<NewGoldBomb>;
    using GoldLanded = std::function<void(FlyGold&)>;
    using BombDone = std::function<void(NewGoldBomb&)>;

    // The payout kind of a fish type (FishKindEnum of the fish table); tests
    // may replace it.
    static inline engine::Hook<int32_t(int32_t fishType)> fishKindOf{"QARV_CoinDrop::fishKindOf", "QARV", engine::HookUse::Watch};

    // ---- fields ----
    QARV_EffectManager* manager = nullptr;
    // Set in Init and null when DialParent is missing, so it is checked before each use.
    engine::Ref<QARV_ZhuanpanPanel> m_pZhuanpanPanel;
    // goldWorldTs is a scratch point under goldParent that FishToEffect moves to convert
    // positions; its place means nothing between calls.
    engine::Ref<engine::Transform> goldParent, goldWorldTs;
    // Owns the coins in flight, by coin kind. An emptied list stays in the map.
    std::map<int32_t, std::vector<FlyGoldPtr>> m_dicGoldBusy;
    engine::Ref<engine::Transform> numParent;
    engine::Ref<engine::Transform> bakkaParent;
    engine::Ref<engine::Canvas> bakkaCanvas;
    engine::Ref<engine::Transform> dialParent;
    // Entries still waiting; the one that plays has already been taken out.
    std::deque<DialQueue> listDialQueue;
    // True from the start of an entry until PlayNext finds the queue empty, so it also stays true
    // between two entries.
    bool isPlayingDial = false;
    std::vector<std::shared_ptr<Dial>> listDialFree;
    std::map<int32_t, std::vector<std::shared_ptr<SpecialFishExtraWinTips>>> m_dicSpecialFishExtraWinTips;
    std::map<int32_t, std::vector<NewGoldBombPtr>> m_dicNewGoldBombBusy;
    // The object an extra-win tip of a kind is made from; no asset is fixed
    // for it, so a table that has none shows no tip (the queue goes on).
    std::function<engine::SceneObject*(int32_t kind, engine::Transform* parent)> makeExtraWinTips;

    // ---- set-up ----
    void Init(QARV_EffectManager* mgr) override;
    engine::Task PreInitEffTask();
    void PreInitEff() override;
    // Gives the number of coins for a multiple, from 6 up to 30.
    static int32_t GetGoldNum(int32_t multiple);

    // ---- payouts ----
    void ShowNormalDropCoin(int64_t prize, int32_t serverSeat, engine::Vector3 start) override;
    void ShowDropCoin(const QARV_FishDeadInfo& info) override;
    void ShowDropCoinDirect(int32_t multiple, int64_t bet, engine::Vector3 fishPos, int32_t serverSeat) override;
    // A layer of -1 and a forcedKind below 1 mean the default. With an empty onLanded the landing
    // credits the seat, and the caller must have added the amount to flyMy before.
    void ShowGold(int32_t serverSeat, int64_t amount, int32_t multiple, QARV_PlayerNode* player, int32_t layer,
                  int32_t forcedKind, GoldLanded onLanded, engine::Vector3 origin, engine::Vector3 target,
                  bool playSound, bool bigSound);
    void OnGoldMoveComplete(const FlyGoldPtr& gold, const GoldLanded& onLanded);
    void ShowNum(int64_t amount, int32_t serverSeat, engine::Vector3 pos, int32_t forcedKind) override;
    void ShowNewGoldBomb(int32_t kind, engine::Vector3 origin, engine::Vector3 target, QARV_PlayerNode* player,
                         int64_t amount, bool playSound, BombDone onDone);
    void FreeNewGoldBomb(const NewGoldBombPtr& bomb);
    void ShowGoldFountain(int32_t seat, int64_t amount, int32_t multiple, QARV_PlayerNode* player, int32_t layer,
                          int32_t forcedKind, std::function<void()> onLanded, engine::Vector3 origin,
                          engine::Vector3 target, bool playSound, bool bigSound) override {
        // An empty callback has to become an empty GoldLanded. Wrapped in the lambda it would
        // count as set, and OnGoldMoveComplete would call it instead of crediting the seat. A
        // given callback runs once per coin, so 6 times for a multiple of 3.
        ShowGold(seat, amount, multiple, player, layer, forcedKind,
                 onLanded ? GoldLanded([onLanded](FlyGold&) { onLanded(); }) : GoldLanded{}, origin, target,
                 playSound, bigSound);
    }
    void ShowGoldBurst(int32_t kind, engine::Vector3 origin, engine::Vector3 target, QARV_PlayerNode* player,
                       int64_t amount, bool playSound) override {
        // The burst stays at its origin; the target is passed along but not used for it.
        ShowNewGoldBomb(kind, origin, target, player, amount, playSound, {});
    }
    void ShowSingleBakkaGold(engine::Vector3 origin, engine::Vector3 target, QARV_PlayerNode* player, int64_t amount,
                             engine::SceneObject* bigCoin, int32_t sortingOrder, QARV_BakkaCoinArrived onOneComplete,
                             QARV_BakkaCoinsArrived onComplete) override;

    // ---- wheels and dials ----
    void ShowDial(QARV_PlayerNode* player, const QARV_FishDeadInfo& info);
    void ShowDial(QARV_PlayerNode* player, int32_t fishType, int64_t totalWin, int64_t shotBet);
    void ShowSpecialZhuanPan(QARV_PlayerNode* player, int32_t fishType, int64_t totalWin, int64_t shotBet) override;
    void ShowBonusFishDial(int32_t serverSeat, int32_t fishType, int32_t prizeType, int64_t amount) override;
    void ShowSpecialFishExtraWinTips(int32_t serverSeat, int32_t fishType, int64_t extraWin) override;
    void RemoveDial(QARV_PlayerNode* player);
    void RemoveSpecialFishExtraWinTips(QARV_PlayerNode*) {}
    void RemoveBonusFishDial(QARV_PlayerNode*) {}
    void RemoveEffect(QARV_PlayerNode* player) override;
    QARV_ZhuanpanPanel* ZhuanpanPanel() override { return m_pZhuanpanPanel.get(); }

    // ---- what is live (tests and the scripts read it) ----
    size_t BusyGoldCount() const;
    size_t BusyBombCount() const;

private:
    static std::string DialKey();
    static std::string NumKey(bool self, int32_t forcedKind);
    engine::Vector3 GunPosition(QARV_PlayerNode* player) const;
    // Not const, because the conversion moves the helper transform.
    engine::Vector3 FishToEffect(engine::Vector3 fishPos);
    void FreeGold(const FlyGoldPtr& gold);
    void AddToDialQueue(const DialQueue& entry);
    void PlayDial(const DialQueue& entry);
    void PlayExtraWinTips(const DialQueue& entry);
    void FreeDial(const std::shared_ptr<Dial>& dial);
    void FreeTips(const std::shared_ptr<SpecialFishExtraWinTips>& tips);
    // Each way an entry can end, shown or failed, must come through here exactly once, or the
    // queue stops or two entries overlap.
    void PlayNext();
    std::shared_ptr<Dial> TakeDial();
    void ShakeWithBurst();
};
