/*
 * Steps the combo texts and the score text through the generator's bursts, one timeline event at a
 * time. RollLianJi takes the next burst and advances _lianJiIndex; AddScore then adds the burst
 * just shown, so it must follow the roll it belongs to.
 */
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandlerCombo.h"

#include "Game_Logic/QARV/Global/Util/UILabelNumberAni.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

// Starts again from the first burst; CurrentInstance keeps its old value when no performance is
// found above.
void TimelineHandlerCombo::onStart() {
    _lianJiIndex = 0;
    if (PlayableInstance* inst = Instance()) PlayableInstance::CurrentInstance = inst;
}

PlayableInstance* TimelineHandlerCombo::Instance() const {
    return sceneObject()->getInParent<PlayableInstance>(true);
}

// The counter advances even past the end, keeping it in step with the events. With bursts 100 and
// 250, the third call logs burst 2 and returns 0.
int32_t TimelineHandlerCombo::NextLianJi(const char* eventName) {
    const std::vector<int32_t>* scores = Scores();
    const int32_t index = _lianJiIndex++;
    if (!scores || index < 0 || index >= static_cast<int32_t>(scores->size())) {
        LogManager::getInst()->LogError(std::string(eventName) + ": no burst " + std::to_string(index) +
                                        ", counted 0");
        return 0;
    }
    return (*scores)[static_cast<size_t>(index)];
}

// Looks one entry back because the roll has already advanced the counter: after the first roll it
// is 1 and entry 0 is read. Before any roll the index is -1 and the amount 0.
int32_t TimelineHandlerCombo::ShownLianJi() const {
    const std::vector<int32_t>* scores = Scores();
    const int32_t index = _lianJiIndex - 1;
    if (!scores || index < 0 || index >= static_cast<int32_t>(scores->size())) {
        LogManager::getInst()->LogError("AddScore: no burst " + std::to_string(index) + ", counted 0");
        return 0;
    }
    return (*scores)[static_cast<size_t>(index)];
}

void TimelineHandlerCombo::RollLianJi(const char* eventName, const char* start, float seconds) {
    // Taken before the label is checked, so a missing text does not hold back the counter that
    // AddScore relies on.
    const int32_t n = NextLianJi(eventName);
    LogManager::getInst()->Log(std::string(eventName) + " _lianJiIndex: " + std::to_string(_lianJiIndex) +
                               " lianJiNum: " + std::to_string(n));
    engine::Label* text = lianJiText.get();
    if (!text) return;
    text->setText(start);
    UILabelNumberAni::Add(text, n, seconds, false, "", "");
}

void TimelineHandlerCombo::RollChaoLianJi(float seconds) {
    if (engine::Label* text = chaoLianJiText.get()) UILabelNumberAni::Add(text, ExtraScore(), seconds, false, "", "");
}

UILabelNumberAni* TimelineHandlerCombo::AddScore(float seconds) {
    const int32_t amount = ShownLianJi();
    PlayableInstance* inst = Instance();
    if (!inst) return nullptr;
    const int64_t now = inst->dataScore.curValue() + amount;
    UILabelNumberAni* roll = nullptr;
    if (engine::Label* text = scoreText.get()) roll = UILabelNumberAni::Add(text, inst->ScoreToUIGold(now), seconds, true, "", "");
    // The data takes the final value at once while the text is still rolling. The result is null
    // without a performance or a score text, so callers must test it.
    inst->dataScore.setCurValue(now);
    return roll;
}

void TimelineHandlerCombo::AddExtraScore(float seconds) {
    // Rolls to the performance's whole total instead of adding ExtraScore to the current value,
    // and leaves dataScore as it is.
    PlayableInstance* inst = Instance();
    if (!inst) return;
    if (engine::Label* text = scoreText.get())
        UILabelNumberAni::Add(text, inst->ScoreToUIGold(inst->totalBet()), seconds, true, "", "");
}

void TimelineHandlerCombo::FinishShow() {
    // The instance's own ending (the board's flight, credit and dial) is the
    // performance core's; here the show is only marked as reaching its end.
    if (Instance()) LogManager::getInst()->Log("TimelineHandlerCombo DoFinish");
}
