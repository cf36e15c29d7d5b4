/*
 * Animates the player's entry through a ranked strip, one rank at a time. A new target starts a
 * chain: each step finds the entry holding the next rank, exchanges places and numbers with it,
 * and on completion either steps again or ends the move. The target is read afresh at each step,
 * so it can change on the way. Slots are logical: slot 0 stays the player's, while the object in
 * it changes whenever the move crosses between ranks 4 and 5.
 */
#include "Game_Logic/Lobby/Lb_RankChange.h"

#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// A missing path gives an empty reference, which is why the entry's methods test each widget
// before using it.
template <class T>
engine::Ref<T> part(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root->transform()->find(path);
    return t ? engine::Ref<T>(t->sceneObject()->get<T>()) : engine::Ref<T>();
}

engine::Ref<engine::SceneObject> child(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root->transform()->find(path);
    return t ? engine::Ref<engine::SceneObject>(t->sceneObject()) : engine::Ref<engine::SceneObject>();
}

void copyText(const engine::Ref<engine::Label>& to, const engine::Ref<engine::Label>& from) {
    if (to && from) to->setText(from->text());
}

}  // namespace

void RankItem::setUp(engine::SceneObject* root, int32_t rankNum, Lb_RankChange* owner) {
    rankChange = owner;
    transform = dynamic_cast<engine::RectTransform*>(root->transform());
    anime = root->get<engine::StateAnimator>();
    background = part<engine::Image>(root, "item/bg1");
    background2 = part<engine::Image>(root, "item/bg2");
    effWin = child(root, "item/eff_win");
    leftSpin = part<engine::Label>(root, "item/info_ds/ds_num");
    leftSpinBg = part<engine::Image>(root, "item/info_ds/bg");
    rank = part<engine::Image>(root, "item/info/rank_icon");
    head = part<engine::Image>(root, "item/body_icon");
    name = part<engine::Label>(root, "item/info/name");
    amount = part<engine::Label>(root, "item/info/coin_num");
    win = part<engine::Label>(root, "item/info/win_num/win_num_s");
    showWin(false);
    // Comes last because drawing the rank picture needs both the rank widget and the owner's
    // atlas, bound above.
    setNowRank(rankNum);
}

// The number is stored even when there is no atlas or picture to show it, since the stepping logic
// searches by this number.
void RankItem::setNowRank(int32_t v) {
    m_iNowRank = v;
    if (rank && rankChange && rankChange->rankAtlas)
        rank->setSprite(rankChange->rankAtlas->getSprite("ranking_number_" + std::to_string(v)));
}

void RankItem::setServerPos(int32_t v) {
    m_iServerPos = v;
    if (background2) background2->setEnabled(v == 1);
    if (leftSpinBg && rankChange && rankChange->rankAtlas) {
        // The plate follows the second background's actual state, so an entry without that
        // background gets the other plate even at position 1.
        bool purple = background2 && background2->enabled();
        leftSpinBg->setSprite(
            rankChange->rankAtlas->getSprite(purple ? "ingame_ranking_purpleleft" : "ingame_ranking_buleleft"));
    }
}

engine::Value RankItem::get(const std::string& key) const {
    auto it = m_mapData.find(key);
    return it == m_mapData.end() ? engine::Value() : it->second;
}

void RankItem::showWin(bool show) {
    if (effWin) effWin->setActive(show);
}

// Copies the look, rank and data but not the place: a spare has to stay at its own end of the
// break while it poses as another entry.
void RankItem::copyFrom(const RankItem& o) {
    if (anime && o.anime) anime->setEnabled(o.anime->enabled());
    if (background2 && o.background2) background2->setEnabled(o.background2->enabled());
    if (effWin && o.effWin) effWin->setActive(o.effWin->activeSelf());
    copyText(leftSpin, o.leftSpin);
    copyText(name, o.name);
    copyText(amount, o.amount);
    copyText(win, o.win);
    if (head && o.head) head->setSprite(o.head->sprite());
    setNowRank(o.m_iNowRank);
    m_iServerPos = o.m_iServerPos;
    if (transform && o.transform) transform->setLocalScale(o.transform->localScale());
    m_mapData = o.m_mapData;
}

engine::Vector3 RankItem::position() const {
    if (!transform) return {};
    auto p = transform->anchoredPosition();
    return {p.x, p.y, 0.0f};
}

void RankItem::setPosition(engine::Vector3 p) {
    if (transform) transform->setAnchoredPosition({p.x, p.y});
}

void RankItem::moveTo(engine::Vector3 destination, engine::Callback<void()> callback, float seconds) {
    target = destination;
    if (!transform) {
        // With nothing to move, the callback runs at once, so a chain of steps waiting on it still
        // goes on.
        if (callback) callback();
        return;
    }
    auto tw = engine::tween::anchorPos(transform.get(), {destination.x, destination.y}, seconds);
    tw->setEase(engine::Ease::OutSine);
    if (callback) tw->onComplete(std::move(callback));
    m_move = tw;
}

void RankItem::settle() {
    const auto move = m_move.lock();
    m_move.reset();
    // A move that has already ended leaves the entry where it is; only an active one is cut short
    // and put on its target.
    if (!move || !move->isActive()) return;
    move->kill(false);
    setPosition(target);
}

void Lb_RankChange::onCreate() {
    engine::Tweens::attachToHost();
    for (int32_t i = 0; i < kItems; ++i) {
        auto item = std::make_shared<RankItem>();
        std::string path = "item" + std::to_string(i + 1);
        if (engine::Transform* t = transform()->find(path))
            item->setUp(t->sceneObject(), i + 1, this);
        else
            LogManager::getInst()->LogError("Lb_RankChange: no entry " + path);
        // An entry that was not found still fills its slot with an unbound item, so the slot
        // pointers are never null; its rank stays 0.
        rankItem[static_cast<size_t>(i)] = std::move(item);
    }
    auto spare = [this](const char* path, int32_t rankNum) {
        auto item = std::make_shared<RankItem>();
        if (engine::Transform* t = transform()->find(path))
            item->setUp(t->sceneObject(), rankNum, this);
        else
            LogManager::getInst()->LogError(std::string("Lb_RankChange: no spare entry ") + path);
        return item;
    };
    // The left spare stands beside rank 4 and poses as rank 5, the right one beside rank 5 as rank
    // 4. passOut restores this arrangement after every crossing.
    leftBackup = spare("item4_1", 5);
    rightBackup = spare("item5_1", 4);
    targetRank = 1;
}

void Lb_RankChange::scaleOwn(float to) {
    RankItem& own = *rankItem[0];
    if (!own.transform) return;
    engine::tween::scale(own.transform.get(), to, 0.5f)->setEase(engine::Ease::OutSine);
}

void Lb_RankChange::report(int32_t slot) {
    if (callbackSpui) callbackSpui(slot);
}

void Lb_RankChange::setRank(int32_t newRank) {
    // The step under way finishes first; stepDone then compares its rank with the new target and
    // may turn back.
    if (move_state != 0) {
        targetRank = newRank;
        return;
    }
    int32_t r = rankItem[0]->nowRank();
    targetRank = newRank;
    if (newRank == r) {
        // Asking for the current rank still runs the ending, so onChangeOthersRank is called here
        // too.
        endMove();
        return;
    }
    // A smaller number is a better rank: going from 6 to 3 sets state 2 and takes the steps 5, 4,
    // 3.
    move_state = newRank < r ? 2 : 1;
    if (move_state == 2) rankItem[0]->showWin(true);
    scaleOwn(1.15f);
    step(r);
}

// Must not be called with from equal to targetRank, as it would step down past it; setRank and
// stepDone both rule that out.
void Lb_RankChange::step(int32_t from) {
    int32_t next = from < targetRank ? from + 1 : from - 1;
    if (onPlaySounds) onPlaySounds(move_state);
    int32_t slot = 0;
    for (int32_t i = 1; i < kItems; ++i)
        if (rankItem[static_cast<size_t>(i)]->nowRank() == next) {
            slot = i;
            break;
        }
    if (slot == 0) {
        // Nobody holds that rank: the own entry takes it in place.
        swap(rankItem[0], rankItem[0], [this, next] {
            rankItem[0]->setNowRank(next);
            stepDone(next);
        });
        return;
    }
    // Ranks 4 and 5 lie on either side of the break, so a step between them goes through the
    // spares instead of a direct exchange.
    if (next > from && next == 5) return passOut(slot, true, next);
    if (next < from && next == 4) return passOut(slot, false, next);
    swap(rankItem[0], rankItem[static_cast<size_t>(slot)], [this, next] { stepDone(next); });
}

void Lb_RankChange::stepDone(int32_t next) {
    if (next == targetRank) {
        endMove();
        return;
    }
    move_state = targetRank < next ? 2 : 1;
    step(next);
}

// Entry a travels for 0.4 s; b sets out 0.15 s later and takes 0.25 s, so both are due together.
// The rank numbers change hands when b sets out. Passing the same entry twice just waits out the
// 0.4 s and then calls done.
void Lb_RankChange::swap(const std::shared_ptr<RankItem>& a, const std::shared_ptr<RankItem>& b,
                         std::function<void()> done) {
    // Earlier moves are ended first, because the positions read next become the two destinations.
    a->settle();
    b->settle();
    engine::Vector3 p = a->position();
    engine::Ref<Lb_RankChange> self(this);
    a->moveTo(b->position(),
              [self, a, b, p, done] {
                  if (!self) return;
                  // b set out later and may still be a frame short of p.
                  b->settle();
                  b->setPosition(p);
                  if (done) done();
              },
              kSwapTime);
    if (a == b) return;
    engine::Tweens::delayedCall(
        kSwapSecondStart,
        [self, a, b, p] {
            // The component may be gone by the time the delayed call fires; the captured reference
            // is tested for that.
            if (!self) return;
            int32_t ra = a->nowRank();
            a->setNowRank(b->nowRank());
            b->setNowRank(ra);
            b->moveTo(p, nullptr, kSwapTime - kSwapSecondStart);
        },
        false);
}

// Runs two exchanges side by side: the own entry with the near spare, which looks like the
// neighbour, and the far spare, which looks like the own entry, with the real neighbour. The
// player sees one entry leave on one side and arrive on the other.
void Lb_RankChange::passOut(int32_t slot, bool left, int32_t next) {
    auto o = rankItem[0];
    auto n = rankItem[static_cast<size_t>(slot)];
    // Out on the left the left spare takes the neighbour's look; on the right
    // the sides change.
    auto& near = left ? leftBackup : rightBackup;
    auto& far = left ? rightBackup : leftBackup;
    near->copyFrom(*n);
    far->copyFrom(*o);
    // near and far refer to the members, which change hands later, so the callback needs its own
    // pointers to these items.
    auto nearItem = near;
    auto farItem = far;
    swap(o, nearItem, [this, slot, left, next, o, farItem, n] {
        // The other pair's exchange ends with this one, before the slots change hands.
        farItem->settle();
        n->settle();
        // When climbing, the old own entry becomes a spare and would keep its win effect; the copy
        // that replaces it has the effect as well.
        if (!left) o->showWin(false);
        auto& nearSpare = left ? leftBackup : rightBackup;
        auto& farSpare = left ? rightBackup : leftBackup;
        // Going from 4 to 5, slot 0 takes the right spare and the neighbour's slot the left one.
        // The replaced objects now stand at the opposite spare places, so the last exchange of the
        // two spares makes left and right true again.
        std::swap(farSpare, rankItem[0]);
        report(1);
        std::swap(nearSpare, rankItem[static_cast<size_t>(slot)]);
        report(slot + 1);
        std::swap(leftBackup, rightBackup);
        stepDone(next);
    });
    swap(farItem, n, nullptr);
}

void Lb_RankChange::endMove() {
    // Tested before the state is cleared: the closing sound belongs to a climb only.
    if (move_state == 2 && onPlaySounds) onPlaySounds(3);
    move_state = 0;
    // A weak pointer, so the one-second timer neither keeps the entry alive nor touches it once it
    // is gone.
    std::weak_ptr<RankItem> own = rankItem[0];
    Utilities::TimerHelper::addCallback2(
        [own](engine::Value) {
            if (auto item = own.lock()) item->showWin(false);
        },
        1.0f);
    if (onChangeOthersRank) onChangeOthersRank();
    scaleOwn(1.0f);
}
