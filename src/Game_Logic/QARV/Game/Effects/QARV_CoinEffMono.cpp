/*
 * Gathers the coin transforms under a loaded effect, toggles their shake and sends them one by one
 * to a target. A move cancels the previous one, then a task launches one tween per coin, and the
 * landings come back through Arrived, which counts them and calls the caller's two callbacks. A
 * run number ties each landing to the move that launched it.
 */
#include "Game_Logic/QARV/Game/Effects/QARV_CoinEffMono.h"

#include <utility>

#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

void QARV_CoinEffMono::onCreate() { CollectCoins(); }

void QARV_CoinEffMono::CollectCoins() {
    // Set before the search, so moveTo2 does not search again even when the root is missing.
    m_bCollected = true;
    coinMove.clear();
    coinShakeAnime.clear();
    engine::Transform* root = transform()->find("eff_jinbi_baochu1");
    if (!root) return;
    for (engine::Transform* group : root->children()) {
        if (!group->sceneObject()->activeSelf()) continue;
        for (engine::Transform* child : group->children()) {
            engine::Transform* coin = child->find("Coin/Coin");
            if (!coin) continue;
            // Both lists grow together, so one index means the same coin in each; a coin without a
            // clip player still takes a slot.
            coinShakeAnime.emplace_back(coin->sceneObject()->get<engine::ClipPlayer>());
            coinMove.emplace_back(coin);
        }
    }
}

void QARV_CoinEffMono::showShake(bool show) {
    if (FishGameStop()) return;
    for (auto& anim : coinShakeAnime)
        if (engine::ClipPlayer* a = anim.get()) a->setEnabled(show);
}

void QARV_CoinEffMono::moveTo(engine::Vector3 target, std::function<void(engine::Value)> done) {
    if (FishGameStop()) return;
    moveTo2(target, nullptr, std::move(done));
}

void QARV_CoinEffMono::moveTo2(engine::Vector3 target, std::function<void(engine::Transform*, engine::Value)> one,
                               std::function<void(engine::Value)> done) {
    if (FishGameStop()) return;
    if (!m_bCollected) CollectCoins();
    // Must come before the reset: it changes the run number, so a late landing of the old move
    // cannot raise the new count.
    stopMove();
    moveCompleted = 0;
    onOneComplete = std::move(one);
    onComplete = std::move(done);
    startTask(_startMove(target));
}

void QARV_CoinEffMono::stopMove() {
    if (FishGameStop()) return;
    ++m_iRun;
    stopAllTasks();
}

engine::Task QARV_CoinEffMono::_startMove(engine::Vector3 target) {
    engine::Tweens::attachToHost();
    const uint64_t run = m_iRun;
    for (size_t i = 0; i < coinMove.size(); ++i) {
        // Coin i leaves after about (i + 1) * 0.02 s: the tenth leaves at 0.2 s and lands near 1.0
        // s.
        co_await engine::seconds(kCoinInterval);
        if (FishGameStop()) co_return;
        if (i < coinShakeAnime.size())
            if (engine::ClipPlayer* a = coinShakeAnime[i].get()) a->setEnabled(false);
        engine::Transform* coin = coinMove[i].get();
        if (!coin) continue;
        engine::Ref<QARV_CoinEffMono> self(this);
        engine::tween::move(coin, target, kCoinFlight)->setEase(engine::Ease::InBack).onComplete([self, i, run] {
            if (QARV_CoinEffMono* me = self.get(); me && me->m_iRun == run) me->Arrived(i);
        });
    }
}

void QARV_CoinEffMono::Arrived(size_t index) {
    ++moveCompleted;
    QARV_SoundPlayerNew::PlayAudioItem("sounds@by_gold");
    // CollectCoins can refill the list during a flight, hence the bounds check.
    if (onOneComplete) onOneComplete(index < coinMove.size() ? coinMove[index].get() : nullptr, param);
    if (moveCompleted == static_cast<int32_t>(coinMove.size()) && onComplete) onComplete(param);
}
