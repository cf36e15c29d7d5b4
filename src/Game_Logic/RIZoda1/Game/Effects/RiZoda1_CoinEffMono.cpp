/*
 * Flies a burst's coins to a seat. CollectCoins pairs each coin it finds with its shaking clip,
 * moveTo starts Depart, and Depart sends the coins off one by one while their landings are counted
 * in moveCompleted. The landing that brings the count up to the number of collected coins hands
 * param to the callback, so param has to be set before then.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_CoinEffMono.h"

#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectSeats.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kGap = 0.02f;
constexpr float kFlyTime = 0.8f;
}  // namespace

void RiZoda1_CoinEffMono::CollectCoins() {
    coinMove.clear();
    coinShakeAnime.clear();
    engine::Transform* root = transform()->find("eff_jinbi_baochu1");
    if (!root) return;
    for (engine::Transform* group : root->children()) {
        if (!group->sceneObject()->activeSelf()) continue;
        for (engine::Transform* holder : group->children()) {
            engine::Transform* coin = holder->find("Coin/Coin");
            if (!coin) continue;
            coinMove.emplace_back(coin);
            coinShakeAnime.emplace_back(coin->sceneObject()->get<engine::ClipPlayer>());
        }
    }
}

void RiZoda1_CoinEffMono::showShake(bool show) {
    for (const auto& a : coinShakeAnime)
        if (engine::ClipPlayer* p = a.get()) p->setEnabled(show);
}

// Both halves must stop: the task that still releases coins and the tweens of coins already in the
// air.
void RiZoda1_CoinEffMono::stopMove() {
    if (isTaskRunning(m_move)) stopTask(m_move);
    m_move = {};
    for (const auto& c : coinMove)
        if (engine::Transform* t = c.get()) engine::Tweens::kill(t);
}

void RiZoda1_CoinEffMono::moveTo(engine::Vector3 target, std::function<void(RiZoda1_BakkaGold*)> callback) {
    onComplete = std::move(callback);
    stopMove();
    // On an inactive object the callback is kept but no coin departs.
    if (!isActiveAndEnabled()) return;
    m_move = startTask(Depart(target));
}

engine::Task RiZoda1_CoinEffMono::Depart(engine::Vector3 target) {
    const auto count = static_cast<int32_t>(coinMove.size());
    for (size_t i = 0; i < coinMove.size(); ++i) {
        // The wait comes before each coin, so with 10 coins the last leaves after about 0.2 s and
        // lands at about 1.0 s.
        co_await engine::seconds(kGap);
        if (engine::ClipPlayer* a = i < coinShakeAnime.size() ? coinShakeAnime[i].get() : nullptr) a->setEnabled(false);
        engine::Transform* coin = coinMove[i].get();
        if (!coin) continue;
        auto fly = engine::tween::move(coin, target, kFlyTime);
        fly->setEase(engine::Ease::InBack);
        fly->setTarget(coin);
        fly->onComplete(engine::TweenCallback([this, count] {
            ++moveCompleted;
            RiZoda1_EffectSeats::PlaySound("prop/sounds@by_gold");
            if (moveCompleted == count && onComplete) {
                // Called through a copy, so the callback may assign onComplete again without
                // destroying the function being run.
                auto done = onComplete;
                done(param);
            }
        }));
    }
}
