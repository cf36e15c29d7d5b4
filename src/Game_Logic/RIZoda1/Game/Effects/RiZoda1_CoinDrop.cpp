/*
 * Turns wins into flying coins, bursts, amount labels and dials, and credits the player when the
 * coins arrive. ShowDropCoin picks a burst or separate coins by fish type and multiple; both add
 * the win to flyMy at launch, then on landing take it off and call AddGold. Dials play one at a
 * time through a queue and credit nothing. Records are owned by the m_owned lists and pass as raw
 * pointers between free and busy lists. Init has to run first, since it finds the parents that new
 * objects are placed under.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_CoinDrop.h"

#include <algorithm>
#include <limits>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_CoinEffMono.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectSeats.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ProfileRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

namespace Seats = RiZoda1_EffectSeats;
using G = RiZoda1_GlobalData;

constexpr const char* kGoldSound = "prop/sounds@by_gold";
constexpr const char* kBoxSound = "prop/sounds@get_box";
constexpr const char* kDialSound = "prop/sounds@coin_light_move";
// With this flight a coin lands 1.8 to 2.2 s after launch: 0 to 0.4 s of stagger, 1 s on show,
// then 0.8 s in the air.
constexpr float kFlyTime = 0.8f;
constexpr float kBurstWait = 0.8f;
constexpr float kFishDialTime = 3.0f;
constexpr float kNumLife = 2.0f;

LogManager* logs() { return LogManager::getInst(); }

std::string coinPath(const char* tail) { return G::strGamePath + "/game/effect/coin/" + tail; }

// Types 1 to 3 are the player's own bursts and 4 to 6 the same sizes for other seats, so type 5
// gives eff_jinbi_baochu_2_other.
std::string burstPath(int32_t type) {
    return type <= 3 ? coinPath("eff_jinbi_baochu_") + std::to_string(type)
                     : coinPath("eff_jinbi_baochu_") + std::to_string(type - 3) + "_other";
}

// Gives null when the root, the path or the component is missing; the Ref overloads of setActive
// and setText below then skip it, so a prefab without that child still works.
template <class T>
T* childOf(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->sceneObject()->get<T>() : nullptr;
}

engine::SceneObject* childObject(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

void setActive(engine::SceneObject* go, bool on) {
    if (go) go->setActive(on);
}

template <class T>
void setActive(const engine::Ref<T>& c, bool on) {
    if (T* p = c.get()) p->sceneObject()->setActive(on);
}

template <class T>
void setText(const engine::Ref<T>& c, const std::string& text) {
    if (T* p = c.get()) p->setText(text);
}

// Lists and pools by key; the front entry first.
template <class T>
T* popFront(std::vector<T*>& list) {
    if (list.empty()) return nullptr;
    T* out = list.front();
    list.erase(list.begin());
    return out;
}

template <class T>
void removeFrom(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

// One-shot game-clock timer that does nothing once the drop is gone.
int32_t after(float seconds, const std::shared_ptr<int>& alive, std::function<void()> fn) {
    // Held weakly so that a pending timer does not keep the token, and with it the check, alive
    // after the drop is destroyed.
    std::weak_ptr<int> weak = alive;
    return Utilities::TimerHelper::addCallback2(
        Utilities::TimerFunc([weak, fn = std::move(fn)](engine::Value) {
            if (weak.lock()) fn();
        }),
        seconds);
}

}  // namespace

RiZoda1_CoinDrop::RiZoda1_CoinDrop() = default;
RiZoda1_CoinDrop::~RiZoda1_CoinDrop() = default;

void RiZoda1_CoinDrop::Init(RiZoda1_EffectManager* effManager) {
    manager = effManager;
    engine::Transform* root = effManager ? effManager->transform() : nullptr;
    if (!root) return;
    goldParent = root->find("GoldParent");
    // Helper child of GoldParent that ToGoldLocal moves about to convert positions; nothing should
    // rely on where it stands.
    goldWorldTs = root->find("GoldParent/world_pos");
    numParent = root->find("NumParent");
    bakkaParent = root->find("BakkaParent");
    bakkaCanvas = bakkaParent ? bakkaParent->sceneObject()->get<engine::Canvas>() : nullptr;
    dialParent = root->find("DialParent");
}

// One coin per five multiples, with iMinGoldNum as the floor, and a flat 10 from 50 up: 37 gives 7
// unless the floor is higher, 49 gives 9, 50 gives 10.
int32_t RiZoda1_CoinDrop::GetGoldNum(int32_t multiple) {
    if (multiple > 49) return 10;
    return std::max(multiple / 5, static_cast<int32_t>(G::iMinGoldNum));
}

std::string RiZoda1_CoinDrop::AmountText(int64_t amount) { return "+" + engine::formatNumber(amount, "N0"); }

// Converts by placing the helper at the effect position and reading back its local position, which
// is relative to GoldParent. Without the helper or the manager the input comes back unconverted.
engine::Vector3 RiZoda1_CoinDrop::ToGoldLocal(engine::Vector3 worldPos) {
    engine::Transform* ref = goldWorldTs.get();
    if (!ref || !manager) return worldPos;
    ref->setPosition(manager->fishPos2EffectPos(worldPos));
    return ref->localPosition();
}

// ---- dead fish ----

bool RiZoda1_CoinDrop::IsBigDrop(int32_t fishType, int32_t multiple) {
    if (fishType >= 8 && fishType <= 11) return true;
    const auto& kinds = RiZoda1_FishConfig::dictNewBonusFish;
    const auto kind = kinds.find(fishType);
    if (kind != kinds.end()) return kind->second == 1;
    return multiple >= 61;
}

bool RiZoda1_CoinDrop::FliesCoins(int32_t fishType, int32_t multiple) {
    if (fishType >= 8 && fishType <= 11) return false;
    const auto& kinds = RiZoda1_FishConfig::dictNewBonusFish;
    // Any listed kind other than 0 rules out flying coins; kind 0 passes on and flies at any
    // multiple, since IsBigDrop is false for it.
    if (const auto kind = kinds.find(fishType); kind != kinds.end() && kind->second != 0) return false;
    return !IsBigDrop(fishType, multiple);
}

void RiZoda1_CoinDrop::ShowDropCoin(const RiZoda1_FishDeadInfo& deadInfo) {
    const RiZoda1_FishBase* fish = deadInfo.fish;
    if (!fish) {
        logs()->LogError("RiZoda1_CoinDrop.ShowDropCoin: no fish");
        return;
    }
    const int32_t t = fish->m_iFishType;
    const auto& kinds = RiZoda1_FishConfig::dictNewBonusFish;
    const auto kind = kinds.find(t);
    const bool listed = kind != kinds.end();
    // These fish get the burst with its own label, then a second label for the extra win. That
    // extra is only displayed: flyMy and the credit use userGet.
    if ((t >= 8 && t <= 11) || (listed && kind->second == 1)) {
        ShowBigDrop(deadInfo);
        int64_t extra = 0;
        // The product is checked because a wrapped 64-bit value would show a wrong win. On
        // overflow just the extra label is left out, as the burst has already started. Bet 100
        // with extra multiple 5 shows +500; multiple 0 gives 0, which ShowNum hides.
        if (__builtin_mul_overflow(deadInfo.betValue, static_cast<int64_t>(deadInfo.iExtraMulti), &extra)) {
            logs()->LogError("RiZoda1_CoinDrop: extra win out of range, bet " + std::to_string(deadInfo.betValue));
            return;
        }
        ShowNum(extra, deadInfo.userPos, ToGoldLocal(deadInfo.deadPos));
        return;
    }
    // Kind 3 shows nothing here, and kinds 2 and 4 play only the box sound; none of them touches
    // flyMy or the player's gold.
    if (listed && kind->second == 3) return;
    if (listed && (kind->second == 2 || kind->second == 4)) {
        Seats::PlaySound(kBoxSound);
        return;
    }
    if (IsBigDrop(t, fish->m_iGold)) {
        ShowBigDrop(deadInfo);
        return;
    }
    RiZoda1_PlayerNode* node = Seats::Player(deadInfo.userPos);
    if (!node) return;
    // Counted as in flight now; OnGoldMoveComplete takes the same amount off when the coin that
    // carries it lands.
    node->flyMy += deadInfo.userGet;
    const engine::Vector3 origin = ToGoldLocal(deadInfo.deadPos);
    if (Seats::IsSelfSeat(deadInfo.userPos)) ++shown.plainDrops;
    FlyCoins(deadInfo.userPos, origin, GetGoldNum(fish->m_iGold), deadInfo.userGet);
    ShowNum(deadInfo.userGet, deadInfo.userPos, origin);
}

// The start position is used as a local one, so callers must pass it already converted to
// GoldParent's space. Amounts below 1 are ignored.
void RiZoda1_CoinDrop::ShowNormalDropCoin(int64_t amount, int32_t serverPos, engine::Vector3 startPos) {
    if (amount < 1) return;
    RiZoda1_PlayerNode* node = Seats::Player(serverPos);
    if (!node) return;
    node->flyMy += amount;
    const int64_t bet = node->curBetValue();
    // The multiple is worked back from the current bet: 900 at bet 20 gives 45, so 9 coins unless
    // the floor is higher. A bet of 0 counts as multiple 0 instead of dividing by it.
    const int64_t multiple = bet == 0 ? 0 : amount / bet;
    // Clamped before the cast, since a huge win on a tiny bet can exceed 32 bits and would
    // otherwise turn into an arbitrary coin count.
    const auto m = static_cast<int32_t>(std::clamp<int64_t>(multiple, 0, std::numeric_limits<int32_t>::max()));
    FlyCoins(serverPos, startPos, GetGoldNum(m), amount);
    ShowNum(amount, serverPos, startPos);
}

// Hands out the oldest free coin of the type or makes a new record. The caller adds it to the busy
// list. If no object can be generated the record is still returned, so the win can be credited
// without a picture.
RiZoda1_CoinDrop::FlyGold* RiZoda1_CoinDrop::TakeGold(int32_t type) {
    auto& free = m_dicGoldFree[type];
    m_dicGoldBusy[type];
    if (FlyGold* g = popFront(free)) return g;
    // Records sit behind unique_ptr, so the raw pointers in the lists and tween callbacks stay
    // valid when this vector grows.
    m_ownedGold.push_back(std::make_unique<FlyGold>());
    FlyGold* g = m_ownedGold.back().get();
    g->goldType = type;
    if (manager) {
        engine::SceneObject* go =
            manager->GenObject(RiZoda1_EditorPath::GOLD_MODEL_PATH + std::to_string(type) + "_1", goldParent.get());
        g->objGold = go;
        if (go) g->goldAnime = go->getInChildren<engine::ClipPlayer>(true);
    }
    return g;
}

// Lays the coins out in rows of five and gives each its own sequence: wait, appear, stay 1 s, fly
// to the gun, then OnGoldMoveComplete.
void RiZoda1_CoinDrop::FlyCoins(int32_t serverPos, engine::Vector3 origin, int32_t count, int64_t amount) {
    const int32_t type = Seats::IsSelfSeat(serverPos) ? kSelfCoin : kOtherCoin;
    const engine::Vector3 target = Seats::GunPos(Seats::Player(serverPos));
    // Left edge of the row, moved further left as coins are added and stopped at -100. Three coins
    // start at -40 and stand at -40, 10 and 60; ten start at -100 in two rows, at y offsets 30 and
    // -30.
    const float first = static_cast<float>(std::max(20 - 20 * count, -100));
    for (int32_t i = 0; i < count; ++i) {
        FlyGold* g = TakeGold(type);
        g->flyTarget = target;
        g->flyOrigin = origin;
        g->pos = serverPos;
        // One coin carries the whole amount and the others 0, so the win is credited once however
        // many coins fly.
        g->goldValue = i == count - 1 ? amount : 0;
        g->delay = 0.1f * static_cast<float>(i % 5);
        if (engine::ClipPlayer* a = g->goldAnime.get()) a->setEnabled(true);
        engine::SceneObject* go = g->objGold.get();
        if (go) {
            go->transform()->setLocalPosition(
                origin + engine::Vector3{first + 50.0f * static_cast<float>(i % 5), 30.0f - 60.0f * static_cast<float>(i / 5), 0});
            go->setActive(false);
            ++shown.coinsFlown;
        }
        auto seq = engine::Tweens::sequence();
        seq->appendInterval(g->delay);
        seq->appendCallback(engine::TweenCallback([g] { setActive(g->objGold.get(), true); }));
        seq->appendInterval(1.0f);
        if (go) {
            auto fly = engine::tween::localMove(go->transform(), target, kFlyTime);
            fly->setEase(engine::Ease::InBack);
            seq->append(fly);
        } else {
            // Without an object the flight becomes a plain wait of the same length, so the credit
            // comes at the usual time.
            seq->appendInterval(kFlyTime);
        }
        seq->appendCallback(engine::TweenCallback([this, g] { OnGoldMoveComplete(g); }));
        // Dies with the coin (or the manager), never calling into a closed drop.
        seq->setTarget(go ? static_cast<engine::Object*>(go) : static_cast<engine::Object*>(manager));
        g->sequence = seq;
        m_dicGoldBusy[type].push_back(g);
    }
}

// Pools the coin first, then settles its value. Coins worth 0 pass through here too and change
// neither flyMy nor the gold by any amount.
void RiZoda1_CoinDrop::OnGoldMoveComplete(FlyGold* gold) {
    removeFrom(m_dicGoldBusy[gold->goldType], gold);
    m_dicGoldFree[gold->goldType].push_back(gold);
    if (gold->objGold) ++shown.coinsLanded;
    setActive(gold->objGold.get(), false);
    Seats::PlaySound(kGoldSound);
    // The player is looked up by seat at landing, not remembered from launch, so an empty seat
    // gets no credit.
    RiZoda1_PlayerNode* node = Seats::Player(gold->pos);
    if (node) {
        node->flyMy -= gold->goldValue;
        node->AddGold(gold->goldValue);
    }
    Seats::CallUI("UtMy", {RiZoda1_EffectManager::playerValue(node)});
}

// ---- bursts ----

void RiZoda1_CoinDrop::ShowBigDrop(const RiZoda1_FishDeadInfo& deadInfo) {
    RiZoda1_PlayerNode* node = Seats::Player(deadInfo.userPos);
    if (!node || !deadInfo.fish) return;
    node->flyMy += deadInfo.userGet;
    const engine::Vector3 origin = ToGoldLocal(deadInfo.deadPos);
    const int32_t g = deadInfo.fish->m_iGold;
    // Size by multiple: 60 gives 1, 61 to 249 give 2, 250 and up give 3. Other seats add 3 to
    // reach their own prefabs, so 250 for another player is type 6.
    int32_t size = g <= 60 ? 1 : g < 250 ? 2 : 3;
    if (!node->IsSelf()) size += 3;
    // Runs when the burst reaches the gun and moves the win from flyMy to the gold, taking both
    // the player and the amount from the record.
    ShowBakkaGold(size, origin, Seats::GunPos(node), node, deadInfo.userGet, [](BakkaGold* b) {
        if (!b->node) return;
        b->node->flyMy -= b->userGet;
        b->node->AddGold(b->userGet);
        Seats::PlaySound(kGoldSound);
        Seats::CallUI("UtMy", {RiZoda1_EffectManager::playerValue(b->node)});
    });
    ShowNum(deadInfo.userGet, deadInfo.userPos, origin);
    Seats::PlaySound(kBoxSound);
}

// Returns a record even when the prefab could not be generated; its eff is then empty, which
// ShowBakkaGold handles. The record is on no list yet, so the caller must add it to one.
RiZoda1_CoinDrop::BakkaGold* RiZoda1_CoinDrop::MakeBakka(int32_t type) {
    m_ownedBakka.push_back(std::make_unique<BakkaGold>());
    BakkaGold* b = m_ownedBakka.back().get();
    b->goldType = type;
    engine::SceneObject* go = manager ? manager->GenObject(burstPath(type), bakkaParent.get()) : nullptr;
    if (!go) return b;
    auto* eff = go->get<RiZoda1_CoinEffMono>();
    if (!eff) eff = go->add<RiZoda1_CoinEffMono>();
    b->eff = eff;
    // Renderers take the canvas's sorting order so that the burst draws at the level of
    // BakkaParent; inactive ones keep their own.
    if (engine::Canvas* canvas = bakkaCanvas.get())
        for (engine::Renderer* r : go->getAllInChildren<engine::Renderer>())
            if (r->sceneObject()->activeInHierarchy()) r->sortingOrder = canvas->sortingOrder();
    return b;
}

// Plays a burst at origin, waits 0.8 s, moves it to target, then runs callBack and frees the
// record. Types outside 1 to 6 are logged and dropped before anything is taken from the pool, so
// their callBack does not run.
void RiZoda1_CoinDrop::ShowBakkaGold(int32_t type, engine::Vector3 origin, engine::Vector3 target,
                                     RiZoda1_PlayerNode* node, int64_t userGet, std::function<void(BakkaGold*)> callBack) {
    if (type < 1 || type > 6) {
        logs()->LogError("RiZoda1_CoinDrop: no burst of type " + std::to_string(type));
        return;
    }
    m_dicBakkaBusy[type];
    BakkaGold* b = popFront(m_dicBakkaFree[type]);
    if (!b) b = MakeBakka(type);
    if (RiZoda1_CoinEffMono* eff = b->eff.get()) {
        eff->sceneObject()->setActive(true);
        eff->transform()->setPosition(origin);
        eff->showShake(true);
        ++shown.bursts;
    }
    b->node = node;
    b->userGet = userGet;
    m_dicBakkaBusy[type].push_back(b);
    // The id is kept in the record so that FreeBakka can cancel the wait if the player leaves
    // before the move begins.
    b->timerId = after(kBurstWait, m_alive, [this, b, target, callBack = std::move(callBack)] {
        // This timer has fired, so its id is cleared to stop FreeBakka from dropping it.
        b->timerId = 0;
        RiZoda1_CoinEffMono* eff = b->eff.get();
        // With no effect object there is nothing to move, so the callback runs at once and the win
        // is still credited.
        if (!eff) {
            if (callBack) callBack(b);
            FreeBakka(b);
            return;
        }
        eff->param = b;
        eff->moveCompleted = 0;
        eff->moveTo(target, [this, callBack](BakkaGold* rec) {
            // The callback has to run before the record is freed, because a pooled record may be
            // handed out again with another player and amount.
            if (callBack) callBack(rec);
            FreeBakka(rec);
        });
    });
}

void RiZoda1_CoinDrop::FreeBakka(BakkaGold* bakka) {
    auto& busy = m_dicBakkaBusy[bakka->goldType];
    // Makes a second call harmless: a record that is not busy is already pooled, and pushing it
    // again would let two bursts share it.
    if (std::find(busy.begin(), busy.end(), bakka) == busy.end()) return;
    m_dicBakkaFree[bakka->goldType].push_back(bakka);
    if (bakka->timerId > 0) Utilities::TimerHelper::dropCallback(bakka->timerId);
    bakka->timerId = 0;
    if (RiZoda1_CoinEffMono* eff = bakka->eff.get()) {
        eff->stopMove();
        eff->sceneObject()->setActive(false);
    }
    removeFrom(busy, bakka);
}

// Uses the smallest burst whoever the player is, and credits the amount on arrival without a label
// or the gold sound.
void RiZoda1_CoinDrop::ShowUnlockAward(int64_t amount, RiZoda1_PlayerNode* node, engine::Vector3 srcPos) {
    if (!node) return;
    node->flyMy += amount;
    ShowBakkaGold(1, srcPos, Seats::GunPos(node), node, amount, [amount](BakkaGold* b) {
        if (!b->node) return;
        b->node->flyMy -= amount;
        b->node->AddGold(amount);
        Seats::CallUI("UtMy", {RiZoda1_EffectManager::playerValue(b->node)});
    });
    // Looks at the step after the highest unlocked bet and opens the unlock hint if the player
    // already has enough for it; past the last step there may be no info, hence the check.
    auto info = RiZoda1_BetProfiles::GetUnlockBetInfo(node->maxBetIndex + 1);
    if (info && node->iIntegral >= info->unlockNeedDiamod) Seats::CallUI("ShowUnlockInfo", {engine::Value(true)});
}

// Fills the pools for the player's own bursts in advance; types 4 to 6 are made on first use. The
// 0.02 s pause after each one spreads the loading over time.
engine::Task RiZoda1_CoinDrop::PreInitEff() {
    for (int32_t type = 1; type <= 3; ++type) {
        m_dicBakkaFree[type];
        m_dicBakkaBusy[type];
        for (int32_t i = 0; i < kPreBursts; ++i) {
            BakkaGold* b = MakeBakka(type);
            // MakeBakka leaves the object as generated, so it is hidden here; ShowBakkaGold
            // switches it on when taken.
            if (RiZoda1_CoinEffMono* eff = b->eff.get()) eff->sceneObject()->setActive(false);
            m_dicBakkaFree[type].push_back(b);
            co_await engine::seconds(0.02f);
        }
    }
}

// ---- labels ----

void RiZoda1_CoinDrop::ShowNum(int64_t amount, int32_t serverPos, engine::Vector3 pos) {
    if (!manager) return;
    const char* which = Seats::IsSelfSeat(serverPos) ? "gold_num" : "silver_num";
    engine::SceneObject* go = manager->GenObject(coinPath(which), numParent.get());
    if (!go) return;
    engine::Label* text = go->getInChildren<engine::Label>(true);
    if (!text) {
        // Destroyed by hand, because AutoDestroy has not been added yet and the object would
        // otherwise stay.
        engine::destroy(go);
        return;
    }
    // Amounts of 0 or less keep the text hidden, so a win without extra shows no "+0".
    text->sceneObject()->setActive(amount > 0);
    text->setText(AmountText(amount));
    go->transform()->setLocalPosition(pos);
    go->add<AutoDestroy>()->fLife = kNumLife;
}

// ---- dials ----

engine::Vector3 RiZoda1_CoinDrop::DialPos(int32_t displayPos, float offsetY, float topOffsetY) {
    engine::Vector3 p = Seats::GunPosOfDisplay(displayPos);
    p.y += offsetY + 150;
    if (displayPos == 2 || displayPos == 3) p.y -= topOffsetY;
    return p;
}

void RiZoda1_CoinDrop::ShowDial(RiZoda1_PlayerNode* node, const RiZoda1_FishDeadInfo& deadInfo) {
    if (!deadInfo.fish) return;
    ShowDial(node, deadInfo.fish->m_iFishType, deadInfo.userGet);
}

void RiZoda1_CoinDrop::ShowDial(RiZoda1_PlayerNode* node, int32_t fishType, int64_t totalWin) {
    // Fish dials take their icon from the atlas, so without it none is queued.
    if (!manager || !manager->bigFishAtlas || !node) return;
    AddToDialQueue({node->cTableNumExtra, node->displayPos, fishType, 0, totalWin});
}

// Adds kExtraTipsBase to the fish type, which is how PlayDial tells a tip from a dial;
// PlayExtraTips subtracts it again for the prefab name. Plain fish types must therefore not exceed
// that base.
void RiZoda1_CoinDrop::ShowSpecialFishExtraWinTips(int32_t serverPos, int32_t fishType, int64_t extraWin) {
    RiZoda1_PlayerNode* node = Seats::Player(serverPos);
    if (!node) return;
    AddToDialQueue({serverPos, node->displayPos, fishType + kExtraTipsBase, 0, extraWin});
}

void RiZoda1_CoinDrop::ShowBonusFishDial(int32_t serverPos, int32_t fishType, int32_t prizeType, int64_t extraWin) {
    RiZoda1_PlayerNode* node = Seats::Player(serverPos);
    if (!node) return;
    AddToDialQueue({serverPos, node->displayPos, fishType, prizeType, extraWin});
}

// Starts the entry at once if nothing is playing, otherwise queues it in order. Each Play method
// must end in DialDone, or the queue would stop for good.
void RiZoda1_CoinDrop::AddToDialQueue(const DialQueue& entry) {
    if (!isPlayingDial)
        PlayDial(entry);
    else
        listDialQueue.push_back(entry);
}

void RiZoda1_CoinDrop::PlayDial(const DialQueue& entry) {
    isPlayingDial = true;
    if (entry.fishType > kExtraTipsBase)
        PlayExtraTips(entry);
    else if (entry.fishType == kBonusDialFish)
        PlayBonusDial(entry);
    else
        PlayFishDial(entry);
}

// Goes straight on to the next entry while isPlayingDial stays true, so a new request cannot slip
// in ahead of the queue.
void RiZoda1_CoinDrop::DialDone() {
    if (listDialQueue.empty()) {
        isPlayingDial = false;
        return;
    }
    // Copied before the erase, which would leave a reference to the front entry pointing at
    // something else.
    const DialQueue next = listDialQueue.front();
    listDialQueue.erase(listDialQueue.begin());
    PlayDial(next);
}

RiZoda1_CoinDrop::Dial* RiZoda1_CoinDrop::GetFreeDial() {
    if (Dial* d = popFront(listDialFree)) return d;
    m_ownedDials.push_back(std::make_unique<Dial>());
    Dial* d = m_ownedDials.back().get();
    engine::SceneObject* go = manager ? manager->GenObject(coinPath("fishwin"), dialParent.get()) : nullptr;
    d->objDial = go;
    if (go) {
        const float s = G::iObjDialScale;
        go->transform()->setLocalScale({s, s, s});
        d->icon = childOf<engine::Image>(go, "zhuanpan/fish");
        d->num = childOf<engine::Label>(go, "zhuanpan/num");
        d->num_g = childOf<engine::Label>(go, "zhuanpan/num_g");
    }
    return d;
}

void RiZoda1_CoinDrop::FreeDial(Dial* dial) {
    setActive(dial->objDial.get(), false);
    // Pooled before DialDone, so the next entry in the queue can reuse this same dial.
    listDialFree.push_back(dial);
    DialDone();
}

void RiZoda1_CoinDrop::PlayFishDial(const DialQueue& entry) {
    Dial* d = GetFreeDial();
    if (engine::SceneObject* go = d->objDial.get()) {
        go->transform()->setLocalPosition(DialPos(entry.displayPos, static_cast<float>(G::iDialOffsetY), 410));
        go->setActive(true);
        ++shown.fishDials;
    }
    if (engine::Image* icon = d->icon.get())
        if (manager && manager->bigFishAtlas) icon->setSprite(manager->bigFishAtlas->getSprite(std::to_string(entry.fishType)));
    const bool self = Seats::IsSelfSeat(entry.serverPos);
    // Two labels share the spot, one for the player's own wins and one for other seats. Both get
    // the text but only one is visible, as a pooled dial may last have served the other kind.
    setActive(d->num, self);
    setActive(d->num_g, !self);
    const std::string text = engine::formatNumber(entry.userGet, "N0");
    setText(d->num, text);
    setText(d->num_g, text);
    // Runs even when the dial has no object, so a failed load costs its time but does not block
    // the queue.
    after(kFishDialTime, m_alive, [this, d] { FreeDial(d); });
    Seats::PlaySound(kDialSound);
}

void RiZoda1_CoinDrop::PlayExtraTips(const DialQueue& entry) {
    // Pooled per type, since each fish has its own prefab; the key, like tip->type, still includes
    // kExtraTipsBase.
    auto& free = m_dicSpecialFishExtraWinTips[entry.fishType];
    SpecialFishExtraWinTips* tip = popFront(free);
    if (!tip) {
        m_ownedTips.push_back(std::make_unique<SpecialFishExtraWinTips>());
        tip = m_ownedTips.back().get();
        tip->type = entry.fishType;
        engine::SceneObject* go =
            manager ? manager->GenObject(coinPath("extrawin") + std::to_string(entry.fishType - kExtraTipsBase),
                                         dialParent.get())
                    : nullptr;
        tip->objTips = go;
        if (go) {
            const float s = G::iObjExtraWinTipsScaleScale;
            go->transform()->setLocalScale({s, s, s});
            tip->num = childOf<engine::Label>(go, "num");
            tip->num_g = childOf<engine::Label>(go, "num_g");
        }
    }
    if (engine::SceneObject* go = tip->objTips.get()) {
        go->transform()->setLocalPosition(DialPos(entry.displayPos, static_cast<float>(G::iExtraWinTipsOffsetY),
                                                  static_cast<float>(G::iExtraWinTipsTopOffsetY)));
        go->setActive(true);
        ++shown.extraWinTips;
    }
    const bool self = Seats::IsSelfSeat(entry.serverPos);
    setActive(tip->num, self);
    setActive(tip->num_g, !self);
    const std::string text = engine::formatNumber(entry.userGet, "N0");
    setText(tip->num, text);
    setText(tip->num_g, text);
    after(static_cast<float>(G::iExtraWinTipsShowTime), m_alive, [this, tip] {
        setActive(tip->objTips.get(), false);
        m_dicSpecialFishExtraWinTips[tip->type].push_back(tip);
        DialDone();
    });
}

// Same pattern as the fish dial, but one prefab serves all prizes, so every part is switched on or
// off at each use and nothing remains from the last prize.
void RiZoda1_CoinDrop::PlayBonusDial(const DialQueue& entry) {
    BonusFishDial* d = popFront(listBFDialFree);
    if (!d) {
        m_ownedBonus.push_back(std::make_unique<BonusFishDial>());
        d = m_ownedBonus.back().get();
        engine::SceneObject* go = manager ? manager->GenObject(coinPath("csywin"), dialParent.get()) : nullptr;
        d->objDial = go;
        if (go) {
            const float s = G::iObjDialScale;
            go->transform()->setLocalScale({s, s, s});
            d->objCSY = childObject(go, "zhuanpan/csy");
            d->objHB = childObject(go, "zhuanpan/hb");
            d->objYB = childObject(go, "zhuanpan/yb");
            d->objRibbon = childObject(go, "zhuanpan/sidai");
            d->txtNum = childOf<engine::Label>(go, "zhuanpan/num");
            d->txtNumG = childOf<engine::Label>(go, "zhuanpan/num_g");
            d->txtCSYNum = childOf<engine::Label>(go, "zhuanpan/csy_num");
            d->txtCSYNumG = childOf<engine::Label>(go, "zhuanpan/csy_num_g");
        }
    }
    if (engine::SceneObject* go = d->objDial.get()) {
        go->transform()->setLocalPosition(DialPos(entry.displayPos, static_cast<float>(G::iExtraWinTipsOffsetY),
                                                  static_cast<float>(G::iExtraWinTipsTopOffsetY)));
        ++shown.bonusDials;
    }
    const int32_t prize = entry.prizeType;
    setActive(d->objYB.get(), prize == 1);
    setActive(d->objCSY.get(), prize == 2);
    setActive(d->objHB.get(), prize == 3);
    // The ribbon goes with all prizes but 2, which also has its own pair of number labels.
    setActive(d->objRibbon.get(), prize != 2);
    const bool self = Seats::IsSelfSeat(entry.serverPos);
    const std::string text = engine::formatNumber(entry.userGet, "N0");
    const bool csy = prize == 2;
    // Exactly one of the four labels ends up visible: prize 2 for the player's own seat shows
    // csy_num, prize 1 for another seat shows num_g.
    setActive(d->txtCSYNum, csy && self);
    setActive(d->txtCSYNumG, csy && !self);
    setActive(d->txtNum, !csy && self);
    setActive(d->txtNumG, !csy && !self);
    if (csy) {
        setText(d->txtCSYNum, text);
        setText(d->txtCSYNumG, text);
    } else {
        setText(d->txtNum, text);
        setText(d->txtNumG, text);
    }
    setActive(d->objDial.get(), true);
    after(static_cast<float>(G::iBonusFishDialShowTime), m_alive, [this, d] {
        setActive(d->objDial.get(), false);
        listBFDialFree.push_back(d);
        DialDone();
    });
    Seats::PlaySound(kDialSound);
}

// ---- a leaving player ----

void RiZoda1_CoinDrop::RemoveEffect(RiZoda1_PlayerNode* node) {
    RemoveFly(node);
    RemoveBakka(node);
}

// Stops the seat's coins still in flight and pools them. Landing looks the player up by seat, so a
// coin left flying could credit whoever sits there next.
void RiZoda1_CoinDrop::RemoveFly(RiZoda1_PlayerNode* node) {
    if (!node) return;
    const int32_t seat = node->cTableNumExtra;
    const int32_t type = node->IsSelf() ? kSelfCoin : kOtherCoin;
    auto& busy = m_dicGoldBusy[type];
    for (size_t i = 0; i < busy.size();) {
        FlyGold* g = busy[i];
        if (g->pos != seat) {
            ++i;
            continue;
        }
        // Stopped before pooling: if its landing callback still ran, the record would enter the
        // free list twice.
        if (g->sequence) g->sequence->kill(false);
        setActive(g->objGold.get(), false);
        // The next coin moves into slot i, so the index is not advanced here.
        busy.erase(busy.begin() + static_cast<std::ptrdiff_t>(i));
        m_dicGoldFree[type].push_back(g);
    }
}

// Burst records hold the player by pointer and use it on arrival, so this has to run before the
// node is destroyed. FreeBakka cancels the waiting timer or stops the move, and the callback is
// not run.
void RiZoda1_CoinDrop::RemoveBakka(RiZoda1_PlayerNode* node) {
    if (!node) return;
    for (auto& [type, busy] : m_dicBakkaBusy) {
        // Freeing takes the entry off this list: walk a copy.
        const std::vector<BakkaGold*> copy = busy;
        for (BakkaGold* b : copy)
            if (b->node == node) {
                if (RiZoda1_CoinEffMono* eff = b->eff.get()) eff->stopMove();
                FreeBakka(b);
            }
    }
}
