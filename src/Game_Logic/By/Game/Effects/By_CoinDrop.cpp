/*
 * Shows the gold a player wins as single coins flying to the gun, bursts, number labels and a
 * queue of dials. ShowDropCoin picks the form by the fish's multiple. Each win is first added to
 * the player's flyMy; when its coin or burst lands, credit moves it from there into the player's
 * gold and the Lua UI is told. Coins and bursts go between busy and idle lists, and tween and
 * timer callbacks hand them back, so a record must leave the busy list once per use.
 */
#include "Game_Logic/By/Game/Effects/By_CoinDrop.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_BetProfiles.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/Effects/By_EffectManager.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

engine::SceneObject* childOf(engine::SceneObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

// Gives null when no node is found or the node is of another type, so every caller checks the
// result.
std::shared_ptr<By_PlayerNode> seatOf(int32_t serverSeat) {
    return std::dynamic_pointer_cast<By_PlayerNode>(
        By_FishMainLogic::sharedInst()->getPlayerNodeByServerIndex(serverSeat));
}

// Out-of-range positions are pulled to the nearest end: 5 reads entry 3 and -1 reads entry 0.
// g_vGunPos must hold at least four entries.
engine::Vector3 gunPosOf(int32_t displayPos) {
    return By_FishParam::g_vGunPos()[static_cast<size_t>(std::clamp(displayPos, 0, 3))];
}

// "N0": digits in groups of three.
std::string grouped(int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the number of digits still to come is a multiple of three: 1234567
        // gets one at i = 1 and one at i = 4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

// The text is set on hidden labels too; callers fill one label for the own player and one for
// others and let show pick between them.
void setText(engine::SceneObject* root, const std::string& path, const std::string& text, bool show) {
    engine::SceneObject* o = childOf(root, path);
    if (!o) return;
    o->setActive(show);
    if (auto* l = o->get<engine::Label>()) l->setText(text);
}

// The second half of the flyMy bookkeeping: the amounts credited must add up to what was added
// when the effect started, or flyMy no longer matches the gold in the air.
void credit(By_PlayerNode& node, int64_t gold) {
    node.flyMy -= gold;
    node.AddGold(gold);
}

int32_t after(float seconds, std::function<void()> f) {
    return Utilities::TimerHelper::addCallback2(Utilities::TimerFunc([f = std::move(f)](engine::Value) { f(); }), seconds);
}

}  // namespace

// ---- the burst component ----

void By_CoinEffMono::collect() {
    if (collected_) return;
    // Set before the search, so a prefab without eff_jinbi_baochu1 is not searched again and keeps
    // an empty coin list.
    collected_ = true;
    coinMove.clear();
    coinShakeAnime.clear();
    engine::Transform* root = sceneObject()->transform()->find("eff_jinbi_baochu1");
    if (!root) return;
    for (engine::Transform* group : root->children()) {
        // Groups switched off at the first collect stay out of the list for good, and so out of
        // the count that ends a move.
        if (!group->sceneObject()->activeSelf()) continue;
        for (engine::Transform* c : group->children()) {
            engine::Transform* coin = c->find("Coin/Coin");
            if (!coin) continue;
            coinMove.emplace_back(coin);
            // Added even when the coin has no ClipPlayer, so that an index means the same coin in
            // both lists.
            coinShakeAnime.emplace_back(coin->sceneObject()->get<engine::ClipPlayer>());
        }
    }
}

void By_CoinEffMono::showShake(bool show) {
    collect();
    for (auto& a : coinShakeAnime)
        if (a) a->setEnabled(show);
}

void By_CoinEffMono::moveTo(engine::Vector3 target, std::function<void(engine::Value)> callBack) {
    onComplete = std::move(callBack);
    moveCompleted = 0;
    stopMove();
    m_task = startTask(_startMove(target));
}

void By_CoinEffMono::moveTo2(engine::Vector3 target, std::function<void(engine::Transform*, engine::Value)> callBackOne,
                             std::function<void(engine::Value)> callBackAll) {
    onOneComplete = std::move(callBackOne);
    moveTo(target, std::move(callBackAll));
}

void By_CoinEffMono::stopMove() {
    if (m_task) stopTask(m_task);
    m_task = {};
}

// Sends the coins off one after another, at least 0.02 s apart, each flying for 0.8 s. With 10
// coins the last one starts no sooner than 0.2 s in, so the whole move takes 1 s or more.
engine::Task By_CoinEffMono::_startMove(engine::Vector3 target) {
    collect();
    const size_t count = coinMove.size();
    for (size_t i = 0; i < count; ++i) {
        co_await engine::seconds(0.02f);
        // The shake clip is stopped before the tween starts, so that two animations don't drive
        // the same coin.
        if (i < coinShakeAnime.size() && coinShakeAnime[i]) coinShakeAnime[i]->setEnabled(false);
        engine::Ref<engine::Transform> coin = coinMove[i];
        if (!coin) continue;
        auto tw = engine::tween::move(coin.get(), target, 0.8f);
        if (!tw) continue;
        tw->setEase(engine::Ease::InBack);
        // The tween may outlive the component, so its callback reaches the members through a Ref.
        engine::Ref<By_CoinEffMono> self(this);
        tw->onComplete([self, coin, count] {
            if (!self) return;
            ++self->moveCompleted;
            By_SoundPlayer::PlaySound("prop/sounds@by_gold", false);
            if (self->onOneComplete) self->onOneComplete(coin.get(), self->param);
            if (static_cast<size_t>(self->moveCompleted) == count && self->onComplete) self->onComplete(self->param);
        });
    }
    // An empty burst has no landing to report its end, so it is reported here; otherwise the
    // callback that credits the gold would never run.
    if (count == 0 && onComplete) onComplete(param);
}

// ---- coins ----

void By_CoinDrop::Init(By_EffectManager* effManager) {
    manager = effManager;
    engine::SceneObject* c = effManager ? effManager->canvas() : nullptr;
    goldParent = childOf(c, "GoldParent");
    goldWorldTs = childOf(c, "GoldParent/world_pos");
    numParent = childOf(c, "NumParent");
    bakkaParent = childOf(c, "BakkaParent");
    dialParent = childOf(c, "DialParent");
}

// A fifth of the multiple, but at least iMinGoldNum, and 10 from 50 up. With a minimum of 9 or
// less, 49 gives 9 coins.
int32_t By_CoinDrop::GetGoldNum(int32_t iMuti) {
    if (iMuti >= 50) return 10;
    return std::max(iMuti / 5, By_GlobalData::iMinGoldNum);
}

// Types 1 to 3 are the own player's bursts, 4 to 6 the same three for others. Fish 92 and 55 get
// the third kind whatever their multiple, so they are tested first. A multiple of 100 gives 2 for
// the own player and 5 for another.
int32_t By_CoinDrop::BurstType(int32_t fishType, int32_t multiple, bool own) {
    int32_t type = 2;
    if (fishType == 92 || fishType == 55) type = 3;
    else if (multiple <= 60) type = 1;
    else if (multiple >= 250) type = 3;
    return own ? type : type + 3;
}

// Undoes the shift made by BurstType: type 5 becomes eff_jinbi_baochu_2_other.
std::string By_CoinDrop::BurstAsset(int32_t type) {
    const std::string base = "by/game/effect/coin/eff_jinbi_baochu_";
    return type <= 3 ? base + std::to_string(type) : base + std::to_string(type - 3) + "_other";
}

// Rows of five, 50 apart across and 60 down; the left edge moves out with count as far as -100.
// For 10 coins, coin 7 is in column 2 of row 1, at (0, -30). For 2 coins the places are x -20 and
// 30, at y 30.
engine::Vector3 By_CoinDrop::CoinOffset(int32_t i, int32_t count) {
    const float x0 = std::max(20.0f - 20.0f * static_cast<float>(count), -100.0f);
    return {x0 + 50.0f * static_cast<float>(i % 5), 30.0f - 60.0f * static_cast<float>(i / 5), 0};
}

// Carries a point from the fish camera's world into GoldParent's local space: to the screen, out
// through the effect camera, then onto the helper object world_pos, whose local position is read
// back. If a camera or the helper is missing, deadPos is returned unchanged.
engine::Vector3 By_CoinDrop::startOf(engine::Vector3 deadPos) {
    By_GameContain* game = By_GameContain::Instance();
    engine::Camera* fishCam = game ? game->m_fishCamera.get() : nullptr;
    engine::Camera* effCam = manager ? manager->effectCamera.get() : nullptr;
    if (!fishCam || !effCam || !goldWorldTs) return deadPos;
    goldWorldTs->transform()->setPosition(effCam->screenToWorldPoint(fishCam->worldToScreenPoint(deadPos)));
    return goldWorldTs->transform()->localPosition();
}

// Sends count coins to the gun, using idle records before making new ones. The delay depends on
// the column, so coin 7 appears after 0.2 s, hangs for 1 s and flies for 0.8 s, landing at 2 s.
void By_CoinDrop::flyCoins(int32_t count, int32_t type, const By_PlayerNode& node, engine::Vector3 start,
                           int64_t amount) {
    const engine::Vector3 target = gunPosOf(node.displayPos);
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<FlyGold> g;
        auto& idle = m_dicGoldFree[type];
        if (!idle.empty()) {
            g = std::move(idle.front());
            idle.erase(idle.begin());
        } else {
            g = std::make_unique<FlyGold>();
            g->goldType = type;
            if (manager)
                g->objGold = manager->GenObject("by/game/gold/gold_" + std::to_string(type) + "_1",
                                                goldParent ? goldParent->transform() : nullptr);
            if (g->objGold) g->goldAnime = g->objGold->getInChildren<engine::ClipPlayer>(true);
        }
        g->flyTarget = target;
        g->pos = node.cTableNumExtra;
        if (g->goldAnime) g->goldAnime->setEnabled(true);
        g->flyOrigin = start + CoinOffset(i, count);
        // One coin carries the whole amount and the rest carry 0, so nothing is lost to rounding:
        // 8 coins for 400 credit 0 seven times and 400 once.
        g->goldValue = i == count - 1 ? amount : 0;
        g->delay = 0.1f * static_cast<float>(i % 5);
        FlyGold* raw = g.get();
        if (engine::SceneObject* o = g->objGold.get()) {
            o->transform()->setLocalPosition(g->flyOrigin);
            o->setActive(false);
            engine::Ref<engine::SceneObject> ref(o);
            auto seq = engine::Tweens::sequence();
            seq->appendInterval(g->delay);
            seq->appendCallback([ref] { if (ref) ref->setActive(true); });
            seq->appendInterval(1);
            auto mv = engine::tween::localMove(o->transform(), target, 0.8f);
            if (mv) mv->setEase(engine::Ease::InBack);
            seq->append(mv);
            seq->appendCallback([this, raw] { OnGoldMoveComplete(raw); });
            g->sequence = seq;
        }
        // Goes on the busy list before the direct landing below, because OnGoldMoveComplete
        // ignores a coin it doesn't find there.
        m_dicGoldBusy[type].push_back(std::move(g));
        // Without a scene object there is no sequence to report the landing, so the coin lands at
        // once and its gold is still credited.
        if (!raw->objGold) OnGoldMoveComplete(raw);
    }
}

void By_CoinDrop::OnGoldMoveComplete(FlyGold* gold) {
    auto& busy = m_dicGoldBusy[gold->goldType];
    auto it = std::find_if(busy.begin(), busy.end(), [gold](const auto& g) { return g.get() == gold; });
    // A coin already handed back is ignored, so its gold isn't credited again and the record
    // doesn't go idle twice.
    if (it == busy.end()) return;
    std::unique_ptr<FlyGold> g = std::move(*it);
    busy.erase(it);
    if (g->objGold) g->objGold->setActive(false);
    g->sequence = nullptr;
    const int32_t pos = g->pos;
    const int64_t value = g->goldValue;
    m_dicGoldFree[g->goldType].push_back(std::move(g));
    By_SoundPlayer::PlaySound("prop/sounds@by_gold", false);
    // The seat is looked up again on landing, since the player may have left during the flight;
    // then nothing is credited and the UI gets an empty value.
    std::shared_ptr<By_PlayerNode> node = seatOf(pos);
    if (node) credit(*node, value);
    By_GameUI::Call("UtMy", {node ? engine::Value(static_cast<int32_t>(node->cTableNumExtra)) : engine::Value()});
}

// The multiple comes from the prize and the current bet: 400 at a bet of 10 gives 40, so 8 coins
// unless iMinGoldNum is higher. A bet of 0 counts as multiple 0 and gives the minimum. vStartPos
// is used as it is, without startOf.
void By_CoinDrop::ShowNormalDropCoin(int64_t iPrize, int32_t iPos, engine::Vector3 vStartPos) {
    std::shared_ptr<By_PlayerNode> node = seatOf(iPos);
    if (iPrize < 1 || !node) return;
    node->flyMy += iPrize;
    const int64_t bet = node->curBetValue();
    const int64_t multiple = bet == 0 ? 0 : iPrize / bet;
    // Capped before narrowing to 32 bits, where a huge prize at a tiny bet would not fit; from 50
    // up the coin count is the same anyway.
    flyCoins(GetGoldNum(static_cast<int32_t>(std::min<int64_t>(multiple, 1 << 30))), node->IsSelf() ? 3 : 2, *node,
             vStartPos, iPrize);
    ShowNum(iPrize, iPos, vStartPos);
}

// Multiples 1 to 60 send flying coins, 61 and up a big drop. Without a positive multiple, fish 55,
// 92 and 93 still get a big drop, 90 gets just a camera shake and a sound, and others show
// nothing. A missing fish counts as type 0 with multiple 0.
void By_CoinDrop::ShowDropCoin(const By_FishDeadInfo& deadInfo) {
    const int32_t multiple = deadInfo.fish ? deadInfo.fish->m_iGold : 0;
    const int32_t fishType = deadInfo.fish ? deadInfo.fish->m_iFishType : 0;
    if (multiple <= 0) {
        if (fishType == 55 || fishType == 92 || fishType == 93) {
            ShowBigDrop(deadInfo);
        } else if (fishType == 90) {
            if (manager) manager->ShakeCamera();
            By_SoundPlayer::PlaySound("prop/sounds@get_box", false);
        }
        return;
    }
    if (multiple >= 61) {
        ShowBigDrop(deadInfo);
        return;
    }
    std::shared_ptr<By_PlayerNode> node = seatOf(deadInfo.userPos);
    if (!node) return;
    node->flyMy += deadInfo.userGet;
    const engine::Vector3 start = startOf(deadInfo.deadPos);
    flyCoins(GetGoldNum(multiple), deadInfo.userPos == By_TableItem::g_iServerPos ? 3 : 2, *node, start,
             deadInfo.userGet);
    ShowNum(deadInfo.userGet, deadInfo.userPos, start);
}

void By_CoinDrop::ShowBigDrop(const By_FishDeadInfo& deadInfo) {
    std::shared_ptr<By_PlayerNode> node = seatOf(deadInfo.userPos);
    if (!node) return;
    const int32_t multiple = deadInfo.fish ? deadInfo.fish->m_iGold : 0;
    const int32_t fishType = deadInfo.fish ? deadInfo.fish->m_iFishType : 0;
    node->flyMy += deadInfo.userGet;
    if (multiple > 0) ShowDial(node.get(), deadInfo);
    const engine::Vector3 start = startOf(deadInfo.deadPos);
    const int64_t get = deadInfo.userGet;
    const int32_t pos = deadInfo.userPos;
    // The callback keeps the seat number and the amount, not the node or deadInfo, because it runs
    // after this call has returned and the player may be gone by then.
    ShowBakkaGold(BurstType(fishType, multiple, pos == By_TableItem::g_iServerPos), start, gunPosOf(node->displayPos),
                  node.get(), get, [pos, get](BakkaGold*) {
                      std::shared_ptr<By_PlayerNode> n = seatOf(pos);
                      if (!n) return;
                      credit(*n, get);
                      By_SoundPlayer::PlaySound("prop/sounds@by_gold", false);
                      By_GameUI::Call("UtMy", {engine::Value(static_cast<int32_t>(n->cTableNumExtra))});
                  });
    if (manager) manager->ShakeCamera();
    ShowNum(get, pos, start);
    By_SoundPlayer::PlaySound("prop/sounds@get_box", false);
}

void By_CoinDrop::ShowNum(int64_t num, int32_t playerPos, engine::Vector3 vPos) {
    if (!manager) return;
    const std::string asset =
        std::string("by/game/effect/coin/") + (playerPos == By_TableItem::g_iServerPos ? "gold_num" : "silver_num");
    engine::SceneObject* o = manager->GenObject(asset, numParent ? numParent->transform() : nullptr);
    if (!o) return;
    engine::Label* text = o->getInChildren<engine::Label>(true);
    if (!text) {
        // Destroyed here because AutoDestroy is added last, so an object without a label would
        // otherwise stay in the scene.
        engine::destroy(o);
        return;
    }
    text->sceneObject()->setActive(num > 0);
    text->setText("+" + grouped(num));
    o->transform()->setLocalPosition(vPos);
    o->add<AutoDestroy>()->fLife = 2;
}

// Same bookkeeping as a big drop, with burst type 1. After crediting, the unlock info is shown if
// there is a next bet and the player's iIntegral already reaches its unlockNeedDiamod.
void By_CoinDrop::ShowUnlockAward(int64_t goldNum, By_PlayerNode* node, engine::Vector3 srcPos) {
    if (!node) return;
    node->flyMy += goldNum;
    const int32_t pos = node->cTableNumExtra;
    ShowBakkaGold(1, srcPos, gunPosOf(node->displayPos), node, goldNum, [pos, goldNum](BakkaGold*) {
        std::shared_ptr<By_PlayerNode> n = seatOf(pos);
        if (!n) return;
        credit(*n, goldNum);
        By_GameUI::Call("UtMy", {engine::Value(static_cast<int32_t>(n->cTableNumExtra))});
        auto next = By_BetProfiles::GetUnlockBetInfo(n->maxBetIndex + 1);
        if (next && n->iIntegral >= next->unlockNeedDiamod) By_GameUI::Call("ShowUnlockInfo", {true});
    });
}

// The record goes on the busy list even if no object could be made, so that ShowBakkaGold can
// still run its timer and credit the gold.
By_CoinDrop::BakkaGold* By_CoinDrop::GenNewBakka(int32_t type) {
    auto b = std::make_shared<BakkaGold>();
    b->goldType = type;
    if (manager) {
        if (engine::SceneObject* o = manager->GenObject(BurstAsset(type), bakkaParent ? bakkaParent->transform() : nullptr)) {
            b->eff = o->get<By_CoinEffMono>();
            if (!b->eff) b->eff = o->add<By_CoinEffMono>();
            auto* canvas = bakkaParent ? bakkaParent->get<engine::Canvas>() : nullptr;
            if (canvas)
                for (engine::Renderer* r : o->getAllInChildren<engine::Renderer>(false)) r->sortingOrder = canvas->sortingOrder();
        }
    }
    BakkaGold* raw = b.get();
    m_dicBakka[type].m_listBusy.push_back(std::move(b));
    return raw;
}

void By_CoinDrop::FreeBakka(BakkaGold* bakka) {
    auto& pool = m_dicBakka[bakka->goldType];
    auto it = std::find_if(pool.m_listBusy.begin(), pool.m_listBusy.end(),
                           [bakka](const auto& b) { return b.get() == bakka; });
    // Only a running burst goes back: the pool would take it twice.
    if (it == pool.m_listBusy.end()) return;
    const std::shared_ptr<BakkaGold> held = *it;
    // A burst freed during its first 0.8 s still has a timer pending; left running, it would move
    // a record that may by then be showing another win.
    if (bakka->timerId > 0) Utilities::TimerHelper::dropCallback(bakka->timerId);
    bakka->timerId = 0;
    if (bakka->eff) {
        bakka->eff->stopMove();
        bakka->eff->sceneObject()->setActive(false);
    }
    bakka->node = nullptr;
    pool.Free(held);
}

// The burst shakes in place for 0.8 s, then flies to target. callBack runs at the end of the
// flight, before FreeBakka, so it can still read the record.
void By_CoinDrop::ShowBakkaGold(int32_t goldType, engine::Vector3 origin, engine::Vector3 target, By_PlayerNode* node,
                                int64_t userGet, std::function<void(BakkaGold*)> callBack) {
    BakkaGold* b = m_dicBakka[goldType].GetFree().get();
    if (!b) b = GenNewBakka(goldType);
    b->node = node;
    b->userGet = userGet;
    if (b->eff) {
        b->eff->sceneObject()->transform()->setPosition(origin);
        b->eff->sceneObject()->setActive(true);
        b->eff->showShake(true);
        ++shown.bursts;
    }
    b->timerId = after(0.8f, [this, b, target, callBack] {
        b->timerId = 0;
        auto done = [this, b, callBack](engine::Value) {
            if (callBack) callBack(b);
            FreeBakka(b);
        };
        // With no effect the end comes right after the wait, so the win is still credited.
        if (b->eff)
            b->eff->moveTo(target, done);
        else
            done({});
    });
}

// The same shake and flight for an object the caller supplies. It stays outside the pools, so
// nothing here hides or frees it afterwards.
void By_CoinDrop::ShowSingleBakkaGold(engine::Vector3 origin, engine::Vector3 target, By_PlayerNode* /*node*/,
                                      int64_t /*userGet*/, engine::SceneObject* go, int32_t sortingOrder,
                                      std::function<void(engine::Transform*, engine::Value)> callBackOne,
                                      std::function<void(engine::Value)> callBackAll) {
    if (!go) return;
    By_CoinEffMono* eff = go->get<By_CoinEffMono>();
    if (!eff) eff = go->add<By_CoinEffMono>();
    for (engine::Renderer* r : go->getAllInChildren<engine::Renderer>(false)) r->sortingOrder = sortingOrder;
    go->transform()->setPosition(origin);
    go->setActive(true);
    eff->showShake(true);
    // The object may be destroyed within the 0.8 s; then the flight is skipped and neither
    // callback runs.
    engine::Ref<By_CoinEffMono> ref(eff);
    after(0.8f, [ref, target, callBackOne, callBackAll] {
        if (ref) ref->moveTo2(target, callBackOne, callBackAll);
    });
}

void By_CoinDrop::ShowDial(By_PlayerNode* pNode, const By_FishDeadInfo& deadInfo) {
    ShowDial(pNode, deadInfo.fish ? deadInfo.fish->m_iFishType : 0, deadInfo.userGet);
}

void By_CoinDrop::ShowDial(By_PlayerNode* pNode, int32_t iFishType, int64_t iTotalWin) {
    if (!pNode || !manager || !manager->bigFishAtlas) return;
    AddToDialQueue({pNode->cTableNumExtra, pNode->displayPos, iFishType, 0, iTotalWin});
}

// Adding 1000 marks the entry as an extra-win tip for playDial: fish 92 is queued as 1092 and
// loads extrawin92.
void By_CoinDrop::ShowSpecialFishExtraWinTips(int32_t iUserPos, int32_t iFishType, int64_t iExtraWin) {
    std::shared_ptr<By_PlayerNode> node = seatOf(iUserPos);
    if (!node) return;
    AddToDialQueue({iUserPos, node->displayPos, iFishType + 1000, 0, iExtraWin});
}

void By_CoinDrop::ShowBonusFishDial(int32_t iUserPos, int32_t iFishType, int32_t iPrizeType, int64_t iExtraWin) {
    std::shared_ptr<By_PlayerNode> node = seatOf(iUserPos);
    if (!node) return;
    AddToDialQueue({iUserPos, node->displayPos, iFishType, iPrizeType, iExtraWin});
}

// Dials run one at a time: three fish dials asked for together start at about 0, 3 and 6 s.
void By_CoinDrop::AddToDialQueue(const DialQueue& q) {
    if (!isPlayingDial)
        playDial(q);
    else
        listDialQueue.push_back(q);
}

// Shows one entry and starts the timer that leads to the next. Types above 1000 are extra-win
// tips, 91 is the bonus dial and the rest are fish dials, each kind with its own idle list.
void By_CoinDrop::playDial(const DialQueue& q) {
    isPlayingDial = true;
    const engine::Vector3 gun = gunPosOf(q.displayPos);
    const bool own = q.serverPos == By_TableItem::g_iServerPos;
    const bool far = q.displayPos >= 2;
    engine::Transform* parent = dialParent ? dialParent->transform() : nullptr;
    auto take = [&](std::vector<engine::Ref<engine::SceneObject>>& idle, const std::string& asset, float scale) {
        engine::SceneObject* o = nullptr;
        if (!idle.empty()) {
            o = idle.front().get();
            idle.erase(idle.begin());
        } else if (manager && (o = manager->GenObject(asset, parent))) {
            o->transform()->setLocalScale({scale, scale, scale});
        }
        return o;
    };
    engine::SceneObject* o = nullptr;
    std::vector<engine::Ref<engine::SceneObject>>* pool = nullptr;
    float life = 3;
    const std::string amount = grouped(q.userGet);
    if (q.fishType > 1000) {
        const float y = gun.y + By_GlobalData::iExtraWinTipsOffsetY + 150 - (far ? By_GlobalData::iExtraWinTipsTopOffsetY : 0);
        pool = &m_dicSpecialFishExtraWinTips[q.fishType];
        o = take(*pool, "by/game/effect/coin/extrawin" + std::to_string(q.fishType - 1000),
                 By_GlobalData::iObjExtraWinTipsScaleScale);
        if (o) {
            o->transform()->setLocalPosition({gun.x, y, gun.z});
            setText(o, "num", amount, own);
            setText(o, "num_g", amount, !own);
        }
        life = static_cast<float>(By_GlobalData::iExtraWinTipsShowTime);
    } else if (q.fishType == 91) {
        const float y = gun.y + By_GlobalData::iExtraWinTipsOffsetY + 150 - (far ? By_GlobalData::iExtraWinTipsTopOffsetY : 0);
        pool = &listBFDialFree;
        o = take(*pool, "by/game/effect/coin/csywin", By_GlobalData::iObjDialScale);
        if (o) {
            o->transform()->setLocalPosition({gun.x, y, gun.z});
            auto show = [o](const char* n, bool on) {
                if (engine::SceneObject* c = childOf(o, std::string("zhuanpan/") + n)) c->setActive(on);
            };
            show("yb", q.prizeType == 1);
            show("csy", q.prizeType == 2);
            show("hb", q.prizeType == 3);
            show("sidai", q.prizeType != 2);
            // One of the four labels is shown, picked by whether prizeType is 2 and whether the
            // win is the own player's.
            const bool csy = q.prizeType == 2;
            setText(o, "zhuanpan/csy_num", amount, csy && own);
            setText(o, "zhuanpan/csy_num_g", amount, csy && !own);
            setText(o, "zhuanpan/num", amount, !csy && own);
            setText(o, "zhuanpan/num_g", amount, !csy && !own);
        }
        life = static_cast<float>(By_GlobalData::iBonusFishDialShowTime);
        By_SoundPlayer::PlaySound("prop/sounds@coin_light_move", false);
    } else {
        // For displayPos 2 and 3 the fixed part of the height becomes 150 - 410 = -260.
        const float y = gun.y + By_GlobalData::iDialOffsetY + 150 - (far ? 410 : 0);
        pool = &listDialFree;
        o = take(*pool, "by/game/effect/coin/fishwin", By_GlobalData::iObjDialScale);
        if (o) {
            o->transform()->setLocalPosition({gun.x, y, gun.z});
            if (engine::SceneObject* icon = childOf(o, "zhuanpan/fish"))
                if (auto* img = icon->get<engine::Image>(); img && manager && manager->bigFishAtlas)
                    img->setSprite(manager->bigFishAtlas->getSprite(std::to_string(q.fishType)));
            setText(o, "zhuanpan/num", amount, own);
            setText(o, "zhuanpan/num_g", amount, !own);
        }
        By_SoundPlayer::PlaySound("prop/sounds@coin_light_move", false);
    }
    if (o) {
        o->setActive(true);
        ++(q.fishType > 1000 ? shown.extraWinTips : q.fishType == 91 ? shown.bonusDials : shown.fishDials);
    }
    // The timer starts even when no object was made, since dialDone is what keeps the queue
    // moving. The Ref keeps an object destroyed in the meantime out of the idle list.
    engine::Ref<engine::SceneObject> ref(o);
    after(life, [this, ref, pool] {
        if (ref) {
            ref->setActive(false);
            pool->emplace_back(ref.get());
        }
        dialDone();
    });
}

// isPlayingDial stays true while entries are waiting, so a newly requested dial queues up behind
// them.
void By_CoinDrop::dialDone() {
    if (listDialQueue.empty()) {
        isPlayingDial = false;
        return;
    }
    DialQueue next = listDialQueue.front();
    listDialQueue.pop_front();
    playDial(next);
}

// Takes back the coins still flying to this seat. They are gathered as record pointers first,
// since those stay valid while erase shifts the elements of the vector.
void By_CoinDrop::RemoveFly(By_PlayerNode* pNode) {
    if (!pNode) return;
    const int32_t type = pNode->IsSelf() ? 3 : 2;
    auto& busy = m_dicGoldBusy[type];
    std::vector<FlyGold*> gone;
    for (auto& g : busy)
        if (g->pos == pNode->cTableNumExtra) gone.push_back(g.get());
    for (FlyGold* g : gone) {
        // The sequence is stopped before the record goes idle; otherwise its last callback could
        // land a coin that is already flying for another win.
        if (g->sequence) g->sequence->kill(false);
        auto it = std::find_if(busy.begin(), busy.end(), [g](const auto& p) { return p.get() == g; });
        if (g->objGold) g->objGold->setActive(false);
        g->sequence = nullptr;
        m_dicGoldFree[type].push_back(std::move(*it));
        busy.erase(it);
    }
}

// Matches by node pointer, which FreeBakka sets back to null. Bursts are gathered first because
// FreeBakka hands them back to the pools being walked.
void By_CoinDrop::RemoveBakka(By_PlayerNode* pNode) {
    std::vector<BakkaGold*> gone;
    for (auto& [type, pool] : m_dicBakka)
        for (auto& b : pool.m_listBusy)
            if (b->node == pNode) gone.push_back(b.get());
    for (BakkaGold* b : gone) FreeBakka(b);
}

void By_CoinDrop::RemoveEffect(By_PlayerNode* pNode) {
    RemoveFly(pNode);
    RemoveBakka(pNode);
}

engine::Task By_CoinDrop::PreInitEff() {
    for (int32_t type = 1; type <= 3; ++type)
        for (int i = 0; i < 7; ++i) {
            FreeBakka(GenNewBakka(type));
            co_await engine::seconds(0.02f);
        }
}
