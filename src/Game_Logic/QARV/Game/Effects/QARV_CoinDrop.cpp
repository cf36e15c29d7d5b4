/*
 * Turns a payout into what the table shows and into coins on the seat's balance. A payout adds the
 * win to the player's flyMy and starts the coins, the number and, for larger wins, a burst or a
 * wheel; when the coin carrying the amount lands, flyMy drops again and the balance is credited.
 * Coins, numbers and bursts are pooled objects driven by timers or tweens, whose callbacks check
 * that their objects still exist. Dials and extra-win tips share one queue, where the end of one
 * starts the next. Init must run first, since it finds the parents.
 */
#include "Game_Logic/QARV/Game/Effects/QARV_CoinDrop.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Shared/QARV_SoundPlayer.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/StringUtils.h"
#include "engine/assets/Asset.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

using FishKind = QmzCfg::FishConfig::TbFishBaseConfig::FishKindEnum;

LogManager* logs() { return LogManager::getInst(); }

QARV_GameContain* contain() { return QARV_GameContain::Instance(); }

// Null when the game container, its main logic or the seat is missing, so callers check the result
// before they pay or show anything.
QARV_PlayerNode* playerAt(int32_t seat) {
    QARV_GameContain* c = contain();
    return c && c->fishMainLogic ? c->fishMainLogic->getPlayerNodeByServerIndex(seat) : nullptr;
}

engine::SceneObject* takePooled(const std::string& key) {
    QARV_GameContain* c = contain();
    return c ? c->GetGameObject(key) : nullptr;
}

// The key must be the one the object was taken with. Without a container there is no pool left to
// take it, so the object is destroyed instead.
void returnPooled(const std::string& key, engine::SceneObject* go) {
    if (!go) return;
    if (QARV_GameContain* c = contain())
        c->ReturnGameObject(key, go, true);
    else
        engine::destroy(go);
}

// A pooled object still has the transform of its last use, so position, rotation and scale are all
// set again under the new parent.
void place(engine::SceneObject* go, engine::Transform* parent, engine::Vector3 scale = {1, 1, 1}) {
    engine::Transform* t = go->transform();
    t->setParent(parent, false);
    t->setLocalPosition({});
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale(scale);
}

std::string amountText(int64_t amount) { return StringUtils::formatI(amount, "N0"); }

bool isOwnSeat(int32_t serverSeat) { return serverSeat == QARV_TableItem::g_iServerPos; }

// Wraps a plain function for the timer service, which passes a value that is ignored here. The
// returned id is what FishTimerHelper::dropCallback needs to cancel it.
int32_t once(std::function<void()> fn, float seconds) {
    return FishTimerHelper::addCallback2([fn = std::move(fn)](engine::Value) { fn(); }, seconds);
}

void playCommon(const char* path) { QARV_SoundPlayerNew::PlayEffectWithGroup(path, ESoundGroup::FishCommon); }

// The hook wins over the fish table when it is set; with neither, the result is the enum's zero
// value.
FishKind kindOf(int32_t fishType) {
    if (QARV_CoinDrop::fishKindOf) return static_cast<FishKind>(QARV_CoinDrop::fishKindOf(fishType));
    auto* table = QmzCfg::FishConfig::TbFishBaseConfig::Instance();
    return table ? table->GetFishKindEnum(fishType) : FishKind{};
}

// The texts of a dial or a tip: the first label under each named child.
engine::Label* labelAt(engine::SceneObject* root, const char* path) {
    // Gives null when the child or its label is missing. The records store that as it is, because
    // writeAmount and showOwnOrOther skip null labels.
    engine::Transform* t = root->transform()->find(path);
    return t ? t->sceneObject()->getInChildren<engine::Label>(true) : nullptr;
}

// The own seat's and the other seats' text of one amount.
void writeAmount(engine::Label* own, engine::Label* other, int64_t amount) {
    const std::string text = amountText(amount);
    if (own) own->setText(text);
    if (other) other->setText(text);
}

// Both labels hold the same amount, so exactly one is made visible: own for the local seat, other
// for the rest.
void showOwnOrOther(engine::Label* own, engine::Label* other, bool self) {
    if (own) own->sceneObject()->setActive(self);
    if (other) other->sceneObject()->setActive(!self);
}

}  // namespace

// ---- keys ----

std::string QARV_CoinDrop::CoinKey(int32_t kind) { return "torvekby1/game/gold/gold_" + std::to_string(kind) + "_1"; }

// A forcedKind below 1 leaves the choice to self. Otherwise 2 means silver and any other kind
// gold, which matches ShowGold, where kind 2 is the coin of the other seats.
std::string QARV_CoinDrop::NumKey(bool self, int32_t forcedKind) {
    const bool gold = forcedKind < 1 ? self : forcedKind != 2;
    return QARV_GlobalData::strGamePath + "/game/effect/newcoin/" + (gold ? "gold_num" : "silver_num");
}

// The zero is part of the name, so the kind has to be a single digit: kind 5 ends in "_05".
std::string QARV_CoinDrop::BombKey(int32_t kind) {
    return QARV_GlobalData::strGamePath + "/game/effect/newcoin/eff_jinbi_baochu_0" + std::to_string(kind);
}

std::string QARV_CoinDrop::DialKey() { return QARV_GlobalData::strGamePath + "/game/effect/coin/fishwin"; }

// ---- records ----

void QARV_CoinDrop::Dial::Value(int64_t amount) { writeAmount(num.get(), num_g.get(), amount); }

void QARV_CoinDrop::SpecialFishExtraWinTips::Value(int64_t amount) { writeAmount(num.get(), num_g.get(), amount); }

void QARV_CoinDrop::BonusFishDial::Value(int64_t amount) { writeAmount(txtNum.get(), txtNumG.get(), amount); }

void QARV_CoinDrop::BonusFishDial::CSYValue(int64_t amount) {
    writeAmount(txtCSYNum.get(), txtCSYNumG.get(), amount);
}

// ---- set-up ----

void QARV_CoinDrop::Init(QARV_EffectManager* mgr) {
    manager = mgr;
    if (!mgr) return;
    engine::Transform* root = mgr->transform();
    goldParent = root->find("GoldParent");
    goldWorldTs = root->find("GoldParent/world_pos");
    dialParent = root->find("DialParent");
    // The wheel panel is created on demand, and an existing one is reused, so a second Init does
    // not add another. Without DialParent the panel stays null and the wheel calls do nothing.
    if (engine::Transform* dp = dialParent.get()) {
        QARV_ZhuanpanPanel* panel = dp->sceneObject()->get<QARV_ZhuanpanPanel>();
        if (!panel) panel = dp->sceneObject()->add<QARV_ZhuanpanPanel>();
        panel->Init();
        m_pZhuanpanPanel = panel;
    } else {
        logs()->LogError("QARV_CoinDrop.Init: DialParent not found");
    }
    bakkaParent = root->find("BakkaParent");
    // Bursts copy their sorting order from this canvas; when it is missing they keep their own.
    bakkaCanvas = bakkaParent ? bakkaParent->sceneObject()->get<engine::Canvas>() : nullptr;
    numParent = root->find("NumParent");
    if (!goldParent || !numParent || !bakkaParent)
        logs()->LogError("QARV_CoinDrop.Init: GoldParent, NumParent or BakkaParent missing");
}

// Shows each burst kind once and frees it at once, so that its object is already in the pool when
// a real payout needs it. The pause of 0.02 s spreads the loading over several frames. With a null
// player, no amount and no sound, nothing is paid or heard.
engine::Task QARV_CoinDrop::PreInitEffTask() {
    for (int32_t kind = 1; kind <= 6; ++kind) {
        ShowNewGoldBomb(kind, {}, {}, nullptr, 0, false, {});
        auto& busy = m_dicNewGoldBombBusy[kind];
        // The list stays empty when the asset could not be taken.
        if (!busy.empty()) FreeNewGoldBomb(busy.back());
        co_await engine::seconds(0.02f);
    }
}

void QARV_CoinDrop::PreInitEff() {
    // The task is started on the manager, so an inactive or disabled manager skips the warm-up.
    if (manager && manager->isActiveAndEnabled()) manager->startTask(PreInitEffTask());
}

// Maps a win multiple to the number of coins. The first row whose limit lies above m counts, so
// the limits are exclusive and must stay ascending: 3 gives 6 coins, 4 gives 8, 94 gives 28, and
// from 95 on it is 30. Zero and negative multiples fall into the first row.
int32_t QARV_CoinDrop::GetGoldNum(int32_t m) {
    struct Step {
        int32_t below;
        int32_t coins;
    };
    static constexpr Step kSteps[] = {{4, 6},   {7, 8},   {10, 10}, {15, 12}, {22, 14}, {30, 16},
                                      {40, 18}, {55, 22}, {75, 24}, {85, 26}, {95, 28}};
    for (const Step& s : kSteps)
        if (m < s.below) return s.coins;
    return 30;
}

// ---- positions ----

engine::Vector3 QARV_CoinDrop::GunPosition(QARV_PlayerNode* player) const {
    const auto guns = QARV_FishParam::g_vGunPos();
    // The gun table is indexed by display position, not by server seat. A missing player or an
    // index outside the table gives the zero vector.
    if (!player || player->displayPos < 0 || player->displayPos >= static_cast<int32_t>(guns.size())) return {};
    return guns[static_cast<size_t>(player->displayPos)];
}

engine::Vector3 QARV_CoinDrop::FishToEffect(engine::Vector3 fishPos) {
    QARV_GameContain* c = contain();
    engine::Camera* fish = c ? c->m_fishCamera.get() : nullptr;
    engine::Camera* eff = manager ? manager->effectCamera.get() : nullptr;
    engine::Transform* aux = goldWorldTs.get();
    // Without both cameras and the helper transform, the manager's own conversion is used, or the
    // input is returned unchanged when there is no manager either.
    if (!fish || !eff || !aux) return manager ? manager->fishPos2EffectPos(fishPos) : fishPos;
    // The two cameras share only the screen, so the point goes from the fish camera to screen
    // pixels and from there into the effect camera's world. The helper is a child of GoldParent,
    // so its local position is then the point in the space where ShowGold places its coins.
    engine::Vector3 screen = fish->worldToScreenPoint(fishPos);
    screen.z = 0;
    aux->setPosition(eff->screenToWorldPoint(screen));
    return aux->localPosition();
}

// ---- coins ----

void QARV_CoinDrop::ShowGold(int32_t serverSeat, int64_t amount, int32_t multiple, QARV_PlayerNode* player,
                             int32_t layer, int32_t forcedKind, GoldLanded onLanded, engine::Vector3 origin,
                             engine::Vector3 target, bool playSound, bool bigSound) {
    const int32_t coins = GetGoldNum(multiple);
    // From a multiple of 21 on, the coins scatter over the wider radius, 100 instead of 60 by
    // default.
    const int32_t radius = multiple < 21 ? m_iGoldRangeRadius : m_iGoldRangeRadiusPlus;
    // The sound runs on its own timer, whose delay equals the base delay of the coins, so it
    // starts as the first coin appears.
    once(
        [coins, playSound, bigSound] {
            if (coins >= 8)
                QARV_SoundPlayerNew::PlayEffect("sounds@by_gold", {}, 0.1f);
            else if (playSound)
                QARV_SoundPlayerNew::PlayEffect(bigSound ? "sounds@by_gold_big" : "sounds@by_gold", {},
                                                bigSound ? 1.0f : 0.1f);
        },
        COIN_SOUND_DELAY);
    // Without a forced kind, the local player's coins are kind 3 and the others' kind 2.
    // RemoveEffect looks coins up by the same two numbers, so both places must change together.
    const int32_t kind = forcedKind >= 1 ? forcedKind : (player && player->IsSelf() ? 3 : 2);
    engine::Tweens::attachToHost();
    auto& busy = m_dicGoldBusy[kind];
    for (int32_t i = 0; i < coins; ++i) {
        auto gold = std::make_shared<FlyGold>();
        gold->strPath = CoinKey(kind);
        gold->goldType = kind;
        gold->flyTarget = target;
        gold->pos = serverSeat;
        // One coin carries the whole amount and the others carry zero, so the win is credited
        // once. For 500 with 6 coins, the coins 0 to 4 hold 0 and coin 5 holds 500.
        gold->goldValue = i == coins - 1 ? amount : 0;
        // Start times repeat every 5 coins, so a large win does not take longer than a small one:
        // coin 7 has 7 % 5 = 2 and waits 2 * 0.047 + 0.45 = 0.544 s, just like coin 2.
        gold->delay = static_cast<float>(i % COIN_FLY_BATCH_SIZE) * COIN_FLY_INTERVAL_PER_COIN + COIN_FLY_BASE_DELAY;
        // Each axis gets its own random offset, so the coins scatter over a square around the
        // origin.
        const int x = engine::Random::range(-radius, radius);
        const int y = engine::Random::range(-radius, radius);
        gold->flyOrigin = {origin.x + static_cast<float>(x), origin.y + static_cast<float>(y), 0};
        // A missing coin asset still carries its amount to the seat.
        engine::SceneObject* go = takePooled(gold->strPath);
        if (go) {
            place(go, goldParent.get());
            go->setActive(true);
            // A layer of -1 leaves the object's layer alone. So does 19, because the record starts
            // with that value.
            if (layer >= 0 && layer != gold->goldLayer) {
                QARV_Tools::SetLayer(go->transform(), layer);
                gold->goldLayer = layer;
            }
            go->transform()->setLocalPosition(gold->flyOrigin);
            // The coin stays hidden until its sequence shows it, after its own delay.
            go->setActive(false);
            gold->objGold = go;
        }
        // The record owns the sequence, so a strong pointer in the sequence's callbacks would keep
        // both alive in a circle. The busy list is the lasting owner, and once FreeGold erases the
        // record there, the lock fails.
        std::weak_ptr<FlyGold> weak = gold;
        auto seq = engine::Tweens::sequence();
        seq->appendInterval(gold->delay);
        seq->appendCallback([weak] {
            auto g = weak.lock();
            if (g && !g->freed && g->objGold) g->objGold->setActive(true);
        });
        seq->appendInterval(COIN_SHOW_DELAY);
        // Without an object, an interval of the same length replaces the flight, so the landing
        // callback still runs at the same time. A coin with a delay of 0.45 s lands after 0.45 +
        // 0.45 + 0.6 = 1.5 s.
        if (go) {
            auto fly = engine::tween::localMove(go->transform(), target, COIN_FLY_DURATION);
            // InBack makes the coin draw back a little before it shoots to the gun.
            fly->setEase(engine::Ease::InBack);
            seq->append(fly);
        } else
            seq->appendInterval(COIN_FLY_DURATION);
        engine::Ref<QARV_CoinDrop> self(this);
        seq->appendCallback([self, weak, onLanded] {
            auto g = weak.lock();
            if (QARV_CoinDrop* me = self.get(); me && g) me->OnGoldMoveComplete(g, onLanded);
        });
        gold->sequence = seq;
        // Without this entry the record would die at the end of the loop pass, and the callbacks
        // would find nothing to show or credit.
        busy.push_back(gold);
    }
}

// Takes a coin out of play without crediting it; OnGoldMoveComplete does the crediting. The
// argument must not be a reference into the busy list, as the erase would change it during the
// call, so callers pass a pointer of their own.
void QARV_CoinDrop::FreeGold(const FlyGoldPtr& gold) {
    if (!gold || gold->freed) return;
    // Set before the clean-up, so a callback that still arrives for this coin ends at its freed
    // check, and a second FreeGold returns early instead of giving the object back twice.
    gold->freed = true;
    auto& busy = m_dicGoldBusy[gold->goldType];
    busy.erase(std::remove(busy.begin(), busy.end(), gold), busy.end());
    // A running sequence still holds the object's tween and would go on moving it after the pool
    // has handed it out again.
    if (gold->sequence && gold->sequence->isActive() && !gold->sequence->isComplete()) gold->sequence->kill(false);
    gold->sequence.reset();
    returnPooled(gold->strPath, gold->objGold.get());
    gold->objGold = nullptr;
}

void QARV_CoinDrop::OnGoldMoveComplete(const FlyGoldPtr& gold, const GoldLanded& onLanded) {
    if (!gold || gold->freed) return;
    gold->sequence.reset();  // it is ending by itself
    FreeGold(gold);
    // A given callback replaces the default crediting completely: neither flyMy nor the balance is
    // touched here. It runs for each coin that lands, including those with a value of zero.
    if (onLanded) {
        onLanded(*gold);
        return;
    }
    // The seat is looked up again at landing, since the player may have left during the flight.
    QARV_PlayerNode* player = playerAt(gold->pos);
    if (!player) return;
    // Undoes what the payout added at the start. A win of 500 puts flyMy up by 500 at once; the
    // landing takes it down by 500 and adds 500 to the balance. Coins of value zero change
    // nothing.
    player->flyMy -= gold->goldValue;
    if (gold->goldValue != 0) QARV_UserInfo::AddCoin(player, gold->goldValue, true, QARV_AddCoinType::None);
}

// ---- number pop-ups ----

void QARV_CoinDrop::ShowNum(int64_t amount, int32_t serverSeat, engine::Vector3 pos, int32_t forcedKind) {
    const std::string key = NumKey(isOwnSeat(serverSeat), forcedKind);
    engine::SceneObject* go = takePooled(key);
    if (!go) return;
    engine::Label* text = go->getInChildren<engine::Label>(true);
    if (!text) {
        // The object is given back here because no timer has been started yet that would do it.
        returnPooled(key, go);
        return;
    }
    engine::Tweens::attachToHost();
    // A pooled label may still be fading from its last use and was left transparent, so the old
    // tween is stopped first and the alpha then set to 1.
    engine::Tweens::kill(text);
    engine::Color c = text->color();
    c.a = 1;
    text->setColor(c);
    // For an amount of zero or less the text is hidden, but the object still runs its full time
    // and goes back to the pool.
    text->setEnabled(amount > 0);
    text->setText("+" + amountText(amount));
    go->transform()->setParent(numParent.get(), false);
    go->transform()->setLocalPosition(pos);
    go->setActive(true);
    engine::Ref<engine::Label> label(text);
    engine::Ref<engine::SceneObject> obj(go);
    // The fade starts at 0.45 s and lasts 0.13 s, so the number is gone at 0.58 s. The object
    // returns to the pool at 0.89 s, well after the tween has finished with the label.
    once(
        [label] {
            if (engine::Label* l = label.get()) engine::tween::fade(l, 0, COIN_TEXT_FADE_DURATION);
        },
        COIN_TEXT_FADE_START);
    once([key, obj] { returnPooled(key, obj.get()); }, COIN_TEXT_TOTAL_LIFE);
}

// ---- gold bursts ----

void QARV_CoinDrop::ShowNewGoldBomb(int32_t kind, engine::Vector3 origin, engine::Vector3, QARV_PlayerNode* player,
                                    int64_t amount, bool playSound, BombDone onDone) {
    logs()->Log("========ShowNewGoldBomb===========goldType:" + std::to_string(kind));
    auto& busy = m_dicNewGoldBombBusy[kind];
    auto bomb = std::make_shared<NewGoldBomb>();
    bomb->strPath = BombKey(kind);
    bomb->goldType = kind;
    engine::SceneObject* go = takePooled(bomb->strPath);
    // When the asset is missing, nothing is listed and onDone is not called, so a caller must not
    // rely on it to finish a payout.
    if (!go) return;
    place(go, bakkaParent.get(), {360, 360, 360});
    bomb->transform = go->transform();
    for (engine::ParticleEmitter* ps : go->getAllInChildren<engine::ParticleEmitter>(true)) bomb->arrPs.emplace_back(ps);
    // Particle renderers do not take their order from a canvas, so the canvas's sorting order is
    // copied to each of them.
    if (engine::Canvas* canvas = bakkaCanvas.get())
        for (engine::Renderer* r : go->getAllInChildren<engine::Renderer>(false)) r->sortingOrder = canvas->sortingOrder();
    // Origin is applied as a world position here, after place has set the local one to zero.
    go->transform()->setPosition(origin);
    go->setActive(true);
    for (auto& ps : bomb->arrPs)
        if (engine::ParticleEmitter* p = ps.get()) p->play();
    bomb->node = player;
    bomb->userGet = amount;
    if (playSound) playCommon("sounds@boss_dead_expo");
    busy.push_back(bomb);
    // The busy list owns the burst and the timer holds only weak handles. A burst freed early, or
    // a destroyed owner, makes the callback do nothing.
    engine::Ref<QARV_CoinDrop> self(this);
    std::weak_ptr<NewGoldBomb> weak = bomb;
    bomb->timerId = once(
        [self, weak, onDone = std::move(onDone)] {
            auto b = weak.lock();
            QARV_CoinDrop* me = self.get();
            if (!b || !me) return;
            // This timer is just firing, so its id is cleared first; otherwise FreeNewGoldBomb
            // would try to drop it.
            b->timerId = -1;
            // The callback runs while the burst still has its objects and its place in the list;
            // both are gone after the next line.
            if (onDone) onDone(*b);
            me->FreeNewGoldBomb(b);
        },
        kBombLife);
}

// Can be called before the 2 s are over, and then onDone does not run. A second call finds no
// timer, transform or emitters and changes nothing.
void QARV_CoinDrop::FreeNewGoldBomb(const NewGoldBombPtr& bomb) {
    if (!bomb) return;
    if (bomb->timerId >= 0) FishTimerHelper::dropCallback(bomb->timerId);
    bomb->timerId = -1;
    // Emission is stopped and the particles cleared, so the next user of the pooled object does
    // not start with old ones on screen.
    for (auto& ps : bomb->arrPs)
        if (engine::ParticleEmitter* p = ps.get()) p->stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    if (engine::Transform* t = bomb->transform.get()) returnPooled(bomb->strPath, t->sceneObject());
    bomb->transform = nullptr;
    bomb->arrPs.clear();
    auto& busy = m_dicNewGoldBombBusy[bomb->goldType];
    busy.erase(std::remove(busy.begin(), busy.end(), bomb), busy.end());
}

// ---- big single coin ----

void QARV_CoinDrop::ShowSingleBakkaGold(engine::Vector3 origin, engine::Vector3 target, QARV_PlayerNode* player,
                                        int64_t amount, engine::SceneObject* bigCoin, int32_t sortingOrder,
                                        QARV_BakkaCoinArrived onOneComplete, QARV_BakkaCoinsArrived onComplete) {
    if (!bigCoin) {
        logs()->LogError("QARV_CoinDrop.ShowSingleBakkaGold: no big coin");
        return;
    }
    auto gold = std::make_shared<BakkaGold>();
    QARV_CoinEffMono* eff = bigCoin->get<QARV_CoinEffMono>();
    // The component is added only when absent, so the same coin object can be used again.
    if (!eff) eff = bigCoin->add<QARV_CoinEffMono>();
    gold->eff = eff;
    for (engine::Renderer* r : bigCoin->getAllInChildren<engine::Renderer>(false)) r->sortingOrder = sortingOrder;
    bigCoin->setActive(true);
    bigCoin->transform()->setPosition(origin);
    // The coin shakes in place for 0.6 s, until the timer below sends it off.
    eff->showShake(true);
    gold->node = player;
    gold->userGet = amount;
    // No list keeps this record; the timer callback holds it until it has run. No balance is
    // changed in this method.
    gold->timerId = once(
        [gold, target, one = std::move(onOneComplete), all = std::move(onComplete)] {
            gold->timerId = -1;
            QARV_CoinEffMono* e = gold->eff.get();
            // When the coin was destroyed during the shake, neither of the two callbacks runs.
            if (!e) return;
            // The scripts get the amount back as the record.
            e->param = engine::Value(gold->userGet);
            e->moveTo2(
                target, [one](engine::Transform* t, engine::Value p) { if (one) one(t, p); },
                [all](engine::Value p) {
                    if (all) all(p);
                });
        },
        kBakkaStartDelay);
}

// ---- payouts ----

void QARV_CoinDrop::ShakeWithBurst() {
    if (!manager) return;
    if (QARV_TableCameraShake* s = manager->cameraShake.get()) s->Shake();
    QARV_EffectManager::CallGameUI("PlayBgShake");
}

// Chooses sound, burst, shake and wheel from the fish's kind and multiple, then pays the seat
// through the flying coins. The score event goes out for the own seat only.
void QARV_CoinDrop::ShowDropCoin(const QARV_FishDeadInfo& info) {
    auto* fish = dynamic_cast<QARV_FishBase*>(info.fish);
    const int32_t type = info.fish ? info.fish->GetFishType() : info.iFishType;
    logs()->Log("=====FishDead&ShowDropCoin=====" + std::to_string(type) + ":" + std::to_string(info.sPropID1Extra) +
                ":" + (info.bIsKilledBySpeFish ? "True" : "False"));
    // Without a fish of this class the multiple is 0, which gives the smallest coin shower and, in
    // the branches that test m, no burst and no wheel.
    int32_t m = fish ? fish->m_iGold : 0;
    const FishKind kind = kindOf(type);
    FishKind eventKind = kind;
    int32_t burst = 0;
    bool burstSound = false, shake = false, wheel = false;
    // Shared by the two ways a fish can count as LD. The sound always plays, while burst 2 and the
    // shake need a multiple of at least 21. The event reports LD whatever the table says.
    const auto ldRow = [&] {
        playCommon("sounds@baota_expo");
        burst = m >= 21 ? 2 : 0;
        shake = burst != 0;
        eventKind = FishKind::LD;
    };
    // Tested before the table's kind, so it takes precedence; the multiple then comes from the
    // death info and not from the fish.
    if (QARV_GameGlobalParam::IsLdFish(type)) {
        m = info.iRandMultiple;
        ldRow();
    } else if (kind == FishKind::GOLDEN || kind == FishKind::FLOAT) {
        burst = kind == FishKind::GOLDEN ? 2 : 3;
        burstSound = shake = wheel = true;
    } else if (kind == FishKind::PERFORM || kind == FishKind::UI) {
        return;  // their death performances pay
    } else if (kind == FishKind::NORMAL) {
        if (m >= 60) playCommon("sounds@boss_dead_expo");
        // With a multiple of 30 there is burst 5 alone, with 55 burst 6, and with 60 burst 6
        // together with the sound and the wheel. This branch does not shake the camera.
        burst = m >= 50 ? 6 : (m >= 21 ? 5 : 0);
        wheel = m >= 60;
    } else if (kind == FishKind::LD) {
        ldRow();
    } else {
        wheel = m > 10;
    }
    QARV_PlayerNode* player = playerAt(info.userPos);
    if (!player) return;
    // Counts the win as on its way. Each path that adds to flyMy must start coins without an
    // onLanded callback, because the default landing is what subtracts it again.
    player->flyMy += info.userGet;
    const engine::Vector3 target = GunPosition(player);
    const engine::Vector3 origin = FishToEffect(info.deadPos);
    if (burst != 0) {
        ShowNewGoldBomb(burst, origin, target, player, info.userGet, burstSound, {});
        if (shake) ShakeWithBurst();
    }
    if (wheel) ShowDial(player, info);
    ShowGold(info.userPos, info.userGet, m, player, -1, -1, {}, origin, target, true, false);
    ShowNum(info.userGet, info.userPos, origin, -1);
    // The other seats' wins are shown, but only the local player's win is reported.
    if (!isOwnSeat(info.userPos)) return;
    QARV_FishScoreEventInfo ev;
    ev.fishType = type;
    ev.mainID = info.fish ? info.fish->GetFishMainID() : info.iMainID;
    ev.playerPos = info.userPos;
    ev.scoreAmount = info.userGet;
    ev.shotBet = player->curBetValue();
    ev.fishKind = static_cast<int32_t>(eventKind);
    // These two kinds have just started a wheel, so the event is left with the panel under the
    // display position instead of being fired at once.
    if (kind == FishKind::GOLDEN || kind == FishKind::FLOAT) {
        if (QARV_ZhuanpanPanel* panel = m_pZhuanpanPanel.get()) panel->SetPendingScoreEvent(player->displayPos, ev);
    } else {
        QARV_EffectManager::FireFishScoreShown(ev);
    }
}

// Pays a prize that has no fish behind it. The start point is used without conversion, so it must
// already be in the space of the effect parents.
void QARV_CoinDrop::ShowNormalDropCoin(int64_t prize, int32_t serverSeat, engine::Vector3 start) {
    if (prize < 1) return;
    QARV_PlayerNode* player = playerAt(serverSeat);
    if (!player) return;
    player->flyMy += prize;
    const int64_t bet = player->curBetValue();
    // The multiple is derived from the current bet, rounded down: a prize of 5000 at a bet of 100
    // gives 50 and so 22 coins. A bet of 0 gives multiple 0 and 6 coins.
    const int64_t multiple = bet > 0 ? prize / bet : 0;
    // Clamped, because a huge prize at a tiny bet could exceed 32 bits and turn negative in the
    // cast.
    const auto m = static_cast<int32_t>(std::min<int64_t>(multiple, std::numeric_limits<int32_t>::max()));
    ShowGold(serverSeat, prize, m, player, -1, -1, {}, start, GunPosition(player), true, false);
    ShowNum(prize, serverSeat, start, -1);
}

void QARV_CoinDrop::ShowDropCoinDirect(int32_t multiple, int64_t bet, engine::Vector3 fishPos, int32_t serverSeat) {
    QARV_PlayerNode* player = playerAt(serverSeat);
    if (!player) return;
    int64_t amount = 0;
    // The product is checked before anything changes, so on overflow flyMy, the coins and the
    // event are all left out.
    if (__builtin_mul_overflow(bet, static_cast<int64_t>(multiple), &amount)) {
        logs()->LogError("QARV_CoinDrop.ShowDropCoinDirect: amount out of range, bet " + std::to_string(bet) +
                         " multiple " + std::to_string(multiple));
        return;
    }
    player->flyMy += amount;
    const engine::Vector3 origin = FishToEffect(fishPos);
    const engine::Vector3 target = GunPosition(player);
    // The limit is exclusive: 100 shows coins and number only, 101 adds the burst and the shake.
    if (multiple > 100) {
        ShowNewGoldBomb(2, origin, target, player, amount, true, {});
        ShakeWithBurst();
    }
    ShowGold(serverSeat, amount, multiple, player, -1, -1, {}, origin, target, true, false);
    ShowNum(amount, serverSeat, origin, -1);
    if (!isOwnSeat(serverSeat)) return;
    QARV_FishScoreEventInfo ev;
    ev.playerPos = serverSeat;
    ev.scoreAmount = amount;
    ev.shotBet = bet;
    // There is no fish here, so type and main id keep their defaults and the kind is reported as
    // NORMAL.
    ev.fishKind = static_cast<int32_t>(FishKind::NORMAL);
    QARV_EffectManager::FireFishScoreShown(ev);
}

// ---- wheels ----

void QARV_CoinDrop::ShowDial(QARV_PlayerNode* player, const QARV_FishDeadInfo& info) {
    // The live fish decides the type; the info's own field serves when the fish object is gone.
    const int32_t type = info.fish ? info.fish->GetFishType() : info.iFishType;
    ShowDial(player, type, info.userGet, info.betValue);
}

void QARV_CoinDrop::ShowDial(QARV_PlayerNode* player, int32_t fishType, int64_t totalWin, int64_t shotBet) {
    QARV_ZhuanpanPanel* panel = m_pZhuanpanPanel.get();
    if (!panel || !player) return;
    // The panel keeps its wheels by display position, and RemoveDial uses the same number.
    panel->ShowZhuanPan(totalWin, shotBet, player->displayPos, 0, fishType, false, false);
}

void QARV_CoinDrop::ShowSpecialZhuanPan(QARV_PlayerNode* player, int32_t fishType, int64_t totalWin,
                                        int64_t shotBet) {
    QARV_ZhuanpanPanel* panel = m_pZhuanpanPanel.get();
    if (!panel || !player) return;
    panel->ShowZhuanPanSpecial(totalWin, shotBet, player->displayPos, fishType);
}

void QARV_CoinDrop::RemoveDial(QARV_PlayerNode* player) {
    if (QARV_ZhuanpanPanel* panel = m_pZhuanpanPanel.get(); panel && player) panel->RemovePlayer(player->displayPos);
}

// ---- the dial queue ----

void QARV_CoinDrop::ShowBonusFishDial(int32_t serverSeat, int32_t fishType, int32_t prizeType, int64_t amount) {
    QARV_PlayerNode* player = playerAt(serverSeat);
    if (!player) return;
    AddToDialQueue({serverSeat, player->displayPos, fishType, prizeType, amount});
}

void QARV_CoinDrop::ShowSpecialFishExtraWinTips(int32_t serverSeat, int32_t fishType, int64_t extraWin) {
    QARV_PlayerNode* player = playerAt(serverSeat);
    if (!player) return;
    // Adding 10000 marks the entry as a tip, so both sorts fit in one queue: type 35 becomes
    // 10035. PlayDial tests for more than 10000, so the type must be at least 1.
    AddToDialQueue({serverSeat, player->displayPos, fishType + 10000, 0, extraWin});
}

// An entry starts at once only when nothing is playing; otherwise it waits its turn at the back.
void QARV_CoinDrop::AddToDialQueue(const DialQueue& entry) {
    if (!isPlayingDial)
        PlayDial(entry);
    else
        listDialQueue.push_back(entry);
}

std::shared_ptr<QARV_CoinDrop::Dial> QARV_CoinDrop::TakeDial() {
    if (!listDialFree.empty()) {
        auto dial = listDialFree.front();
        listDialFree.erase(listDialFree.begin());
        // A free dial whose object was destroyed in the meantime is dropped, and a new one is
        // built below.
        if (dial->objDial) return dial;
    }
    engine::SceneObject* go = manager ? manager->GenObject(DialKey(), dialParent.get()) : nullptr;
    if (!go) return nullptr;
    const float s = QARV_GlobalData::values.iObjDialScale;
    go->transform()->setLocalScale({s, s, s});
    auto dial = std::make_shared<Dial>();
    dial->objDial = go;
    if (engine::Transform* icon = go->transform()->find("zhuanpan/fish"))
        dial->icon = icon->sceneObject()->get<engine::Image>();
    dial->num = labelAt(go, "zhuanpan/num");
    dial->num_g = labelAt(go, "zhuanpan/num_g");
    return dial;
}

void QARV_CoinDrop::PlayDial(const DialQueue& entry) {
    // Tips come through here too, so PlayNext needs no knowledge of the two sorts.
    if (entry.fishType > 10000) {
        PlayExtraWinTips(entry);
        return;
    }
    isPlayingDial = true;
    std::shared_ptr<Dial> dial = TakeDial();
    if (!dial) {
        logs()->LogError("QARV_CoinDrop.PlayDial: no dial object " + DialKey());
        // The queue has to move on even when this entry cannot be shown; otherwise isPlayingDial
        // would stay true and later entries would wait for ever.
        PlayNext();
        return;
    }
    // Clamped to 0 to 3, so the gun table must have at least four entries.
    engine::Vector3 at = QARV_FishParam::g_vGunPos()[static_cast<size_t>(std::clamp(entry.displayPos, 0, 3))];
    at.y += static_cast<float>(QARV_GlobalData::values.iDialOffsetY + 150);
    // For display positions 2 and 3 the fixed part becomes 150 - 410 = -260, which puts the dial
    // on the other side of the gun.
    if (entry.displayPos == 2 || entry.displayPos == 3) at.y -= 410;
    dial->objDial->transform()->setLocalPosition(at);
    dial->objDial->setActive(true);
    if (engine::Image* icon = dial->icon.get(); icon && manager && manager->bigFishAtlas)
        icon->setSprite(manager->bigFishAtlas->getSprite(std::to_string(entry.fishType)));
    showOwnOrOther(dial->num.get(), dial->num_g.get(), isOwnSeat(entry.serverPos));
    dial->Value(entry.userGet);
    engine::Ref<QARV_CoinDrop> self(this);
    // A playing dial is in no list; the callback's shared pointer keeps it alive until FreeDial
    // files it. This timer is also what moves the queue on after 3 s.
    once(
        [self, dial] {
            if (QARV_CoinDrop* me = self.get()) me->FreeDial(dial);
        },
        kDialLife);
    QARV_SoundPlayer::PlaySound("prop/sounds@coin_light_move");
}

void QARV_CoinDrop::PlayExtraWinTips(const DialQueue& entry) {
    isPlayingDial = true;
    // Idle tips are kept per kind, since each kind may have its own object. The key still includes
    // the added 10000.
    auto& idle = m_dicSpecialFishExtraWinTips[entry.fishType];
    std::shared_ptr<SpecialFishExtraWinTips> tips;
    if (!idle.empty()) {
        tips = idle.front();
        idle.erase(idle.begin());
    }
    // Covers both an empty list and an idle tip whose object has been destroyed. The factory is
    // optional, and it gets the kind with the 10000 included.
    if (!tips || !tips->objTips) {
        engine::SceneObject* go = makeExtraWinTips ? makeExtraWinTips(entry.fishType, dialParent.get()) : nullptr;
        if (!go) {
            logs()->LogError("QARV_CoinDrop: no extra-win tip for kind " + std::to_string(entry.fishType));
            PlayNext();
            return;
        }
        tips = std::make_shared<SpecialFishExtraWinTips>();
        tips->type = entry.fishType;
        tips->objTips = go;
        tips->num = labelAt(go, "num");
        tips->num_g = labelAt(go, "num_g");
    }
    const auto& g = QARV_GlobalData::values;
    engine::Vector3 at = QARV_FishParam::g_vGunPos()[static_cast<size_t>(std::clamp(entry.displayPos, 0, 3))];
    at.y += static_cast<float>(g.iExtraWinTipsOffsetY + 150);
    // Works like the dial's shift for positions 2 and 3, but the distance comes from the global
    // settings.
    if (entry.displayPos == 2 || entry.displayPos == 3) at.y -= static_cast<float>(g.iExtraWinTipsTopOffsetY);
    tips->objTips->transform()->setLocalPosition(at);
    tips->objTips->setActive(true);
    showOwnOrOther(tips->num.get(), tips->num_g.get(), isOwnSeat(entry.serverPos));
    tips->Value(entry.userGet);
    engine::Ref<QARV_CoinDrop> self(this);
    once(
        [self, tips] {
            if (QARV_CoinDrop* me = self.get()) me->FreeTips(tips);
        },
        static_cast<float>(g.iExtraWinTipsShowTime));
}

void QARV_CoinDrop::FreeDial(const std::shared_ptr<Dial>& dial) {
    if (engine::SceneObject* go = dial->objDial.get()) go->setActive(false);
    // Filed before PlayNext, so the next entry in the queue can reuse this very dial.
    listDialFree.push_back(dial);
    PlayNext();
}

void QARV_CoinDrop::FreeTips(const std::shared_ptr<SpecialFishExtraWinTips>& tips) {
    if (engine::SceneObject* go = tips->objTips.get()) go->setActive(false);
    // Filed before PlayNext, so a following tip of the same kind can take it again.
    m_dicSpecialFishExtraWinTips[tips->type].push_back(tips);
    PlayNext();
}

void QARV_CoinDrop::PlayNext() {
    if (listDialQueue.empty()) {
        isPlayingDial = false;
        return;
    }
    // Copied before the pop, which destroys the entry at the front.
    DialQueue next = listDialQueue.front();
    listDialQueue.pop_front();
    PlayDial(next);
}

// ---- a seat that left ----

void QARV_CoinDrop::RemoveEffect(QARV_PlayerNode* player) {
    if (!player) return;
    auto it = m_dicGoldBusy.find(player->IsSelf() ? 3 : 2);
    if (it != m_dicGoldBusy.end()) {
        // FreeGold erases from the list being searched, so the loop runs over a copy.
        const std::vector<FlyGoldPtr> coins = it->second;
        for (const auto& g : coins)
            if (g->pos == player->cTableNumExtra) FreeGold(g);
    }
    for (auto& [kind, list] : m_dicNewGoldBombBusy) {
        // Copied for the same reason: FreeNewGoldBomb erases from the original. Bursts are matched
        // by player pointer, because their record holds no seat.
        const std::vector<NewGoldBombPtr> bombs = list;
        for (const auto& b : bombs)
            if (b->node == player) FreeNewGoldBomb(b);
    }
    RemoveDial(player);
}

size_t QARV_CoinDrop::BusyGoldCount() const {
    size_t n = 0;
    for (const auto& [kind, list] : m_dicGoldBusy) n += list.size();
    return n;
}

size_t QARV_CoinDrop::BusyBombCount() const {
    size_t n = 0;
    for (const auto& [kind, list] : m_dicNewGoldBombBusy) n += list.size();
    return n;
}
