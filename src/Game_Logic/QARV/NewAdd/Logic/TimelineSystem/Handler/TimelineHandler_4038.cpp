/*
 * Runs the score board, the multiplier wheel and the sounds of a death show as timeline events
 * call in. InitData prepares the random source and the atlas, PlayMultyTransfer reads the
 * multiplier, SetScrollSprites lays out the wheel and PlayMultyScroll spins it. When the spin
 * ends, ScrollEndEvent either starts the flight of the number or, in a special show, raises
 * endMultyScrollPerform and leaves the rest to StartSpecialEndPerform. Both ways lead to
 * MultyFlyEnd, which multiplies the shown score. Once m_suppressMultyVisual is set,
 * SetScrollSprites and PlayMultyScroll return early.
 */
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4038.h"

#include <algorithm>
#include <utility>

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator4038.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

LogManager* logs() { return LogManager::getInst(); }

// A missing object is skipped, as in the three helpers below, so callers can pass parts that the
// content left empty.
void setShown(engine::SceneObject* obj, bool on) {
    if (obj) obj->setActive(on);
}

template <class C>
void setShown(const engine::Ref<C>& part, bool on) {
    if (C* c = part.get()) c->sceneObject()->setActive(on);
}

void play(const engine::Ref<engine::ClipPlayer>& anim, const char* clip) {
    if (engine::ClipPlayer* a = anim.get()) a->play(clip);
}

void stop(const engine::Ref<engine::ClipPlayer>& anim, const char* clip) {
    if (engine::ClipPlayer* a = anim.get()) a->stop(clip);
}

// PlayAudioItem puts this before the short name, so 4038_roll becomes fish/4038/sounds@4038_roll.
constexpr const char* kSoundRoot = "fish/4038/sounds@";

}  // namespace

// ---- the wheel strip ----

bool TimelineHandler_4038::BuildMultyStrip(int32_t length, int32_t maxMulty, int64_t multyValue, bool special,
                                           SegmentRandom& random, MultyStrip& out) {
    out = {};
    // The lower bound keeps m at 2 or more, which the divisions by m and the choice between
    // candidates need. The length must hold every value from 2 to maxMulty once, with at least one
    // slot left over.
    if (maxMulty < 3 || length < maxMulty) {
        logs()->LogError("TimelineHandler_4038: no wheel, " + std::to_string(length) + " images for multipliers up to " +
                         std::to_string(maxMulty));
        return false;
    }
    const int32_t L = length;
    const int32_t m = maxMulty - 1;
    std::vector<int32_t>& arr = out.arr;
    arr.assign(static_cast<size_t>(L), 0);
    // Each value gets a quota for the fill below. With 20 images and maxMulty 10, m is 9 and the
    // quota 19 / 9 = 2, so 18 places are on offer for the 11 slots still empty. The total quota
    // never falls short of the empty slots.
    std::vector<int32_t> cnt(static_cast<size_t>(m), (L - 1) / m);
    for (int32_t i = 0; i < m; ++i) arr[static_cast<size_t>(i)] = i + 2;
    // Draws once for every slot, even when nothing is swapped, so the later draws from the same
    // source do not depend on how the shuffle went.
    for (int32_t i = 0; i < L; ++i) {
        const int32_t j = random.Next(0, L);
        if (j != i) std::swap(arr[static_cast<size_t>(i)], arr[static_cast<size_t>(j)]);
    }
    // Must come before the fill: now a multiplier from 2 to maxMulty sits in exactly one slot,
    // while later it may appear in several.
    for (int32_t i = 0; i < L; ++i)
        if (arr[static_cast<size_t>(i)] == multyValue) out.chooseIndex = i;
    if (out.chooseIndex < 0) {
        logs()->LogError("TimelineHandler_4038: multiplier " + std::to_string(multyValue) + " is not on the wheel");
        out.chooseIndex = 0;
    }
    out.chooseValue = multyValue;
    // The special show first stops on a smaller number in the slot after the real one. The draw
    // excludes its upper end, so a multiplier of 2 has nothing smaller to offer. Example with 20
    // slots: 5 sits in slot 7 and 3 is drawn; slot 8 takes the 3, the slot that held 3 takes what
    // was in slot 8, even a blank, and the wheel stops at 8. SpecialEndTask later steps back to 7.
    if (special && multyValue > 2) {
        const int32_t a = random.Next(2, static_cast<int32_t>(multyValue));
        const int32_t k = (out.chooseIndex + 1) % L;
        const int32_t held = arr[static_cast<size_t>(k)];
        for (int32_t i = 0; i < L; ++i)
            if (i != k && arr[static_cast<size_t>(i)] == a) arr[static_cast<size_t>(i)] = held;
        arr[static_cast<size_t>(k)] = a;
        logs()->Log("GetChooseIndex->>>>" + std::to_string(k) + " " + std::to_string(a) + " " + std::to_string(a) +
                    " " + std::to_string(arr[static_cast<size_t>(k)]) + " " + std::to_string(multyValue));
        out.chooseIndex = k;
        out.chooseValue = a;
    }
    // Moves three values on, wrapping within 2 to maxMulty. With m = 9, 2 leads to 5, then 8, then
    // 2 again.
    const auto next = [m](int32_t c) { return ((c + 1) % m) + 2; };
    for (int32_t j = 0; j < L; ++j) {
        if (arr[static_cast<size_t>(j)] != 0) continue;
        // Slots are filled from the left, so the one before is already set, except that slot 0 may
        // see a blank last slot; p is then 0 and the first candidate 3 when m is above 1. A blank
        // n rejects nothing, as candidates start at 2.
        const int32_t p = arr[static_cast<size_t>((j - 1 + L) % L)];
        const int32_t n = arr[static_cast<size_t>((j + 1) % L)];
        int32_t c = ((p + 1) % m) + 2;
        // One full turn of the candidates at the most, then the next is taken.
        for (int32_t rejected = 0; c == n || cnt[static_cast<size_t>(c - 2)] < 1; ++rejected) {
            // Ends the search when it is back at the left neighbour's value or has made m
            // rejections. The candidate after that is taken unchecked, so a quota can drop below
            // zero here.
            const bool turned = c == p || rejected + 1 >= m;
            c = next(c);
            if (turned) break;
        }
        --cnt[static_cast<size_t>(c - 2)];
        arr[static_cast<size_t>(j)] = c;
    }
    return true;
}

// ---- set-up ----

PlayableInstance* TimelineHandler_4038::Instance() const { return PlayableInstance::CurrentInstance.get(); }

// Without a performance the bet is 0, so RollScore counts to 0 instead of failing.
int64_t TimelineHandler_4038::ShotBet() const {
    PlayableInstance* inst = Instance();
    return inst ? inst->shotBet() : 0;
}

void TimelineHandler_4038::InitData() {
    m_suppressMultyVisual = false;
    PlayableInstance* inst = sceneObject()->getInParent<PlayableInstance>(true);
    if (inst) PlayableInstance::CurrentInstance = inst;
    // Reads the published performance, which is the parent if there was one and otherwise the one
    // published earlier. With neither, the seed stays 0.
    inst = Instance();
    uint32_t seed = 0;
    if (inst)
        seed = SegmentListGenerator4038::Seed(inst->FishDeadContext().FishDeadInfo().FishMainID(), inst->totalBet(),
                                              inst->shotBet());
    random = std::make_unique<SegmentRandom>(seed);
    m_multySpriteAtlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(
        QARV_AssetLoader::sharedInst()->Load(QARV_GlobalData::strGamePath + "/atlas/fish/1581/fish_1581_atlas"));
    // An automatically skipped show raises the end flag at once, so whatever waits for the wheel
    // is not held up by one that will not turn.
    if (inst && shouldAutoSkipSpectatorPerform && shouldAutoSkipSpectatorPerform(inst->playerIndex())) {
        m_suppressMultyVisual = true;
        SetMultyWheelHierarchyActive(false);
        endMultyScrollPerform = true;
    }
}

// The flag reaches only the wheel's own parts; the effects and the flying number are hidden
// whichever value is passed.
void TimelineHandler_4038::SetMultyWheelHierarchyActive(bool active) {
    setShown(rollAnim, active);
    setShown(numberScroll, active);
    for (const auto& a : scrollNumsAnim) setShown(a, active);
    setShown(effNumberRenderer, active);
    for (auto* o : {effRolling.get(), effChoose.get(), effRollFinal.get(), effBroken.get(), multyFlyObj.get(),
                    multyFlyEff.get()})
        setShown(o, false);
    setShown(multyFly, false);
}

// Covers a handler disabled before ScrollEndEvent stops the rolling sound; the name must match the
// one PlayMultyScroll uses.
void TimelineHandler_4038::onDisable() { QARV_SoundPlayerNew::StopEffect(std::string(kSoundRoot) + "4038_wheel_roll", 0); }

// ---- the score board ----

void TimelineHandler_4038::ShowScoreBoard(bool needChangePos) {
    engine::ClipPlayer* board = animScoreBoard.get();
    if (!board) return;
    if (engine::Transform* parent = board->transform()->parent())
        parent->setLocalPosition(needChangePos ? engine::Vector3{-198.5f, 0, 0} : engine::Vector3{118.5f, 0, 0});
    board->play("eff_m_4038_scoreBoard_cx");
}

void TimelineHandler_4038::AddBet(float duration) {
    PlayableInstance* inst = Instance();
    const int64_t amount = inst ? inst->dataCombo.PopFromNumList() : 0;
    logs()->Log("AddBet->>>>" + std::to_string(amount));
    RollScore(amount, duration, true);
}

void TimelineHandler_4038::RollScore(int64_t addBet, float duration, bool needHideScoreBoard) {
    // Two rolls would write to the same text, so the earlier one is killed first.
    if (m_pSuperComboItemTweener) m_pSuperComboItemTweener->kill(false);
    // The running sum is counted in bets and turned into an amount only for display: 30 and then
    // 20 at a shot bet of 100 show 3000 and then 5000. It is updated before the text is checked,
    // because MultyFlyEnd builds on it.
    nowScoreShowBet += addBet;
    const int64_t target = nowScoreShowBet * ShotBet();
    PlayNumRollAudio(false);
    play(animScoreBoard, "eff_m_4038_ScoreBoard_leijia");
    logs()->Log("RollScore->>>>" + std::to_string(addBet) + " " + std::to_string(nowScoreShowBet) + " " +
                std::to_string(ShotBet()) + " " + std::to_string(target));
    engine::Label* text = txtScore.get();
    if (!text) return;
    // The roll and the delay after it end later, so the callbacks hold a Ref and test it again
    // before touching the handler.
    engine::Ref<TimelineHandler_4038> self(this);
    m_pSuperComboItemTweener = Utilities::DoTweenHelper::TextTol(
        text, target, duration, "{0:N0}", nullptr,
        [self, needHideScoreBoard](engine::Label*) {
            TimelineHandler_4038* me = self.get();
            if (!me) return;
            me->PlayNumRollAudio(true);
            stop(me->animScoreBoard, "eff_m_4038_ScoreBoard_leijia");
            play(me->animScoreBoard, "eff_m_4038_scoreBoard_leijia_end");
            if (!needHideScoreBoard) return;
            auto seq = engine::Tweens::sequence();
            seq->appendInterval(me->hideScoreBoardDelayTime);
            seq->appendCallback([self] {
                if (TimelineHandler_4038* h = self.get()) play(h->animScoreBoard, "eff_m_4038_scoreBoard_xs");
            });
        },
        true);
}

void TimelineHandler_4038::PlayNumRollAudio(bool bEnd) {
    if (!bEnd) {
        PlayBossAudioItem("sounds@washout");
        return;
    }
    QARV_SoundPlayerNew::StopEffect("sounds@washout", 0);
    PlayBossAudioItem("sounds@washout_end");
}

// ---- sounds ----

void TimelineHandler_4038::PlayBossAudioItem(const std::string& path) {
    // Noted here so that StopAllPlayedAudio can stop sounds started through any of the play
    // methods.
    _playedAudioPaths.insert(path);
    QARV_SoundPlayerNew::PlayEffectWithGroup(path, ESoundGroup::FishBoss1);
}

int32_t TimelineHandler_4038::PlayAudioItem(const std::string& name, bool loop) {
    const std::string path = kSoundRoot + name;
    PlayBossAudioItem(path);
    // One-shot sounds return -1, which StopAudioItem ignores. Only one loop path is remembered, so
    // a further looped call replaces the one before.
    if (!loop) return -1;
    _loopAudioPath = path;
    return ++_loopAudioIdCounter;
}

void TimelineHandler_4038::StopAudioItem(int32_t id) {
    // The id is tested only for being positive; what stops is the remembered loop. Clearing the
    // path makes a second stop do nothing.
    if (id <= 0 || _loopAudioPath.empty()) return;
    QARV_SoundPlayerNew::StopEffect(_loopAudioPath, 0);
    _loopAudioPath.clear();
}

void TimelineHandler_4038::StopAllPlayedAudio() {
    for (const std::string& path : _playedAudioPaths) QARV_SoundPlayerNew::StopEffect(path, 0);
    _playedAudioPaths.clear();
    _loopAudioPath.clear();
}

// ---- the wheel ----

void TimelineHandler_4038::PlayMultyTransfer() {
    PlayableInstance* inst = Instance();
    // Read ahead of the check, so the multiplier is known even when the wheel is suppressed.
    multyValue = inst ? inst->dataMulti.totalValue() : 0;
    if (m_suppressMultyVisual) return;
    PlayAudioItem(multyValue >= 2 ? "4038_skill2_1" : "4038_skill2_2", false);
}

// The name is multySpriteName followed by the number on the strip, so a slot holding 7 asks for
// the prefix with 7. Without an atlas, or for a slot off the strip, the result is null.
std::shared_ptr<engine::Sprite> TimelineHandler_4038::SlotSprite(int32_t slot) const {
    if (!m_multySpriteAtlas || slot < 0 || slot >= static_cast<int32_t>(strip.arr.size())) return nullptr;
    return m_multySpriteAtlas->getSprite(multySpriteName + std::to_string(strip.arr[static_cast<size_t>(slot)]));
}

void TimelineHandler_4038::SetScrollSprites() {
    if (m_suppressMultyVisual) return;
    SimpleNumberScroll* scroll = numberScroll.get();
    if (!scroll) return;
    if (!random) random = std::make_unique<SegmentRandom>(0);
    // multyValue and hasSpecialMultyPerform must be set by now, as they decide the stop. On
    // failure the strip is left empty and SlotSprite returns null from then on.
    if (!BuildMultyStrip(scroll->GetNumbersLength(), maxMulty, multyValue, hasSpecialMultyPerform, *random, strip))
        return;  // the show goes on without a wheel
    chooseScrollIndex = strip.chooseIndex;
    chooseMultyValue = strip.chooseValue;
    for (int32_t i = 0; i < static_cast<int32_t>(strip.arr.size()); ++i)
        if (engine::Image* img = scroll->numbers[static_cast<size_t>(i)].get()) img->setSprite(SlotSprite(i));
}

void TimelineHandler_4038::PlayMultyScroll(float duration) {
    if (m_suppressMultyVisual || !random) return;
    play(rollAnim, "eff_m_4038_rolling_roll");
    setShown(effRolling.get(), true);
    // The upper end is excluded, so this gives 1 or 2. It is drawn even when there is no wheel to
    // scroll.
    const auto end = static_cast<SimpleNumberScroll::EndPerformType>(random->Next(1, 3));
    if (SimpleNumberScroll* scroll = numberScroll.get()) {
        engine::Ref<TimelineHandler_4038> self(this);
        scroll->PlayScroll(chooseScrollIndex, duration, end, [self](SimpleNumberScroll::EventType e) {
            if (TimelineHandler_4038* me = self.get()) me->ScrollEndEvent(e);
        });
    }
    rollAudioId = PlayAudioItem("4038_wheel_roll", true);
}

// Slowing down and passing a number return early; any other event counts as the end of the spin.
void TimelineHandler_4038::ScrollEndEvent(SimpleNumberScroll::EventType event) {
    using E = SimpleNumberScroll::EventType;
    if (event == E::lowSpeed) {
        setShown(effRolling.get(), false);
        stop(rollAnim, "eff_m_4038_rolling_roll");
        return;
    }
    if (event == E::moveOnce) {
        PlayAudioItem("4038_roll", false);
        return;
    }
    setShown(effRolling.get(), false);
    // The textures start at multiplier 2, so 5 uses entry 3. A value outside the list keeps the
    // texture already set.
    const int64_t texture = chooseMultyValue - 2;
    if (engine::Renderer* r = effNumberRenderer.get();
        r && texture >= 0 && texture < static_cast<int64_t>(numberTexture2Ds.size()) && r->material())
        r->material()->setTexture(engine::propertyId("_MainTex"), numberTexture2Ds[static_cast<size_t>(texture)]);
    stop(rollAnim, "eff_m_4038_rolling_roll");
    play(rollAnim, "eff_m_4038_rolling_end");
    setShown(effChoose.get(), true);
    setShown(effRollFinal.get(), true);
    // In a special show the wheel has stopped on the smaller number, so the flight must wait for
    // StartSpecialEndPerform; otherwise the number flies after one second.
    if (hasSpecialMultyPerform)
        endMultyScrollPerform = true;
    else
        MultyFly(1.0f);
    PlayAudioItem("4038_roll_end", false);
    StopAudioItem(rollAudioId);
}

void TimelineHandler_4038::HideChooseNum() {
    if (m_suppressMultyVisual) return;
    play(rollAnim, "eff_m_4038_rolling_end2");
    if (chooseScrollIndex >= 0 && chooseScrollIndex < static_cast<int32_t>(scrollNumsAnim.size()))
        setShown(scrollNumsAnim[static_cast<size_t>(chooseScrollIndex)], false);
    setShown(effBroken.get(), true);
    // From here the real multiplier replaces the smaller one. chooseScrollIndex still names the
    // slot just hidden until SpecialEndTask moves it.
    chooseMultyValue = multyValue;
}

void TimelineHandler_4038::StartSpecialEndPerform() {
    if (m_suppressMultyVisual) return;
    // Run as a task so that stopAllTasks can cut it off in the middle of a wait.
    startTask(SpecialEndTask());
}

engine::Task TimelineHandler_4038::SpecialEndTask() {
    // ScrollEndEvent raised the flag at the first stop; it goes down again until MultyFlyEnd
    // reports the real end.
    endMultyScrollPerform = false;
    const auto n = static_cast<int32_t>(scrollNumsAnim.size());
    if (n > 0) {
        // Goes back one slot to the real multiplier; adding n first keeps the index from going
        // negative, so 0 of 20 becomes 19.
        chooseScrollIndex = (chooseScrollIndex + n - 1) % n;
        engine::ClipPlayer* slot = scrollNumsAnim[static_cast<size_t>(chooseScrollIndex)].get();
        if (slot && slot->transform()->childCount() > 0)
            if (auto* img = slot->transform()->getChild(0)->sceneObject()->get<engine::Image>()) {
                img->setSprite(SlotSprite(chooseScrollIndex));
                img->sceneObject()->setActive(true);
            }
        play(scrollNumsAnim[static_cast<size_t>(chooseScrollIndex)], "eff_m_4038_rolling_numberDown");
        play(scrollNumsAnim[static_cast<size_t>((chooseScrollIndex + n - 1) % n)], "eff_m_4038_rolling_numberDown2");
    }
    setShown(effChoose.get(), false);
    co_await engine::seconds(0.45f);
    setShown(effChoose.get(), true);
    PlayAudioItem("4038_roll_end2", false);
    MultyFly(1.0f);
}

void TimelineHandler_4038::MultyFly(float delay) { startTask(MultyFlyTask(delay)); }

engine::Task TimelineHandler_4038::MultyFlyTask(float delay) {
    // Uses the slot chosen at this moment, so chooseScrollIndex must be final before the flight is
    // started.
    if (engine::Image* img = multyFly.get()) img->setSprite(SlotSprite(chooseScrollIndex));
    co_await engine::seconds(delay);
    if (chooseScrollIndex >= 0 && chooseScrollIndex < static_cast<int32_t>(scrollNumsAnim.size()))
        setShown(scrollNumsAnim[static_cast<size_t>(chooseScrollIndex)], false);
    setShown(multyFlyObj.get(), true);
    PlayAudioItem("multiplierfly", false);
    const engine::Vector3 target = txtScore ? txtScore->transform()->position() : engine::Vector3{};
    co_await engine::seconds(0.5f);
    engine::Ref<TimelineHandler_4038> self(this);
    if (engine::SceneObject* obj = multyFlyObj.get()) {
        // The half second just waited counts towards multyFlyTime: 1.2 leaves a move of about 0.7
        // seconds, and 0.5 or less leaves none.
        auto fly = engine::tween::move(obj->transform(), target, std::max(0.0f, multyFlyTime - 0.5f));
        fly->setEase(engine::Ease::InQuart);
        fly->onComplete([self] {
            if (TimelineHandler_4038* me = self.get()) me->MultyFlyEnd();
        });
        m_flyTween = fly;
    } else {
        // With nothing to move, the end is called directly; otherwise the score would not be
        // multiplied and the end flag would stay down.
        MultyFlyEnd();
    }
}

void TimelineHandler_4038::MultyFlyEnd() {
    endMultyScrollPerform = true;
    setShown(multyFly, false);
    setShown(multyFlyEff.get(), true);
    logs()->Log("MultyFlyEnd->>>>" + std::to_string(nowScoreShowBet) + " " + std::to_string(multyValue));
    // The sum is already on the board once, so only the rest is added: 50 bets at multiplier 5 add
    // 200 and reach 250. A multiplier of 1 adds nothing.
    RollScore(nowScoreShowBet * (multyValue - 1), scoreRollTime, false);
    PlayAudioItem("com_number_roll_stop", false);
}

// ---- the rest of the show ----

void TimelineHandler_4038::Explotion() {
    // The drawn number is not used; the effect is one step of the random source, so removing the
    // call would shift the draws after it.
    if (random) random->Next(15, 25);
}

void TimelineHandler_4038::HideScroll() {
    if (!m_suppressMultyVisual) play(rollAnim, "eff_m_4038_rolling_xs");
}

void TimelineHandler_4038::HideMainCamera() {
    // Brings up the performance's skip button; no camera is touched here.
    if (PlayableInstance* inst = Instance()) inst->ShowSkipBtn();
}

void TimelineHandler_4038::DoFinish() {
    // The instance's ending (board flight, credit, dial) belongs to the
    // performance core; the handler only says the show may end.
    endMultyScrollPerform = true;
    logs()->Log("TimelineHandler_4038 DoFinish");
}

void TimelineHandler_4038::StopPerformEffectsOnSkip() {
    m_suppressMultyVisual = true;
    // Comes before the parts are stopped, so that a waiting MultyFlyTask cannot resume and start a
    // new flight.
    stopAllTasks();
    if (SimpleNumberScroll* scroll = numberScroll.get()) scroll->StopScroll();
    StopAudioItem(rollAudioId);
    StopAllPlayedAudio();
    if (engine::ClipPlayer* a = rollAnim.get()) a->stop();
    if (engine::ClipPlayer* a = animScoreBoard.get()) a->stop();
    for (const auto& s : scrollNumsAnim)
        if (engine::ClipPlayer* a = s.get()) a->stop();
    if (m_pSuperComboItemTweener) m_pSuperComboItemTweener->kill(false);
    if (m_flyTween) m_flyTween->kill(false);
    if (multyFly) engine::Tweens::kill(multyFly->transform());
    // The stopped tasks and tweens can no longer raise this flag, so it is raised here to release
    // whatever waits for the wheel.
    endMultyScrollPerform = true;
    SetMultyWheelHierarchyActive(false);
}
