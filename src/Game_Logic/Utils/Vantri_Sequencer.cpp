/*
 * Runs queued steps one at a time: each step calls its function for a key, then checks once per
 * frame until that key's trigger is set. The queue, triggers and callbacks live in one list that
 * the component owns and its steps point back to. Steps are added first, then StartSequence
 * launches the task that drains them.
 */
#include "Game_Logic/Utils/Vantri_Sequencer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

bool Vantri_Sequencer::SequenceDataList::triggered(const std::string& key) const {
    auto it = triggerList.find(key);
    return it != triggerList.end() && it->second;
}

void Vantri_Sequencer::SequenceDataList::Clear() {
    if (isRunning && _onCancel) {
        // Calls a copy, so the handler stays alive even if it causes _onCancel to be reassigned.
        Action cancel = _onCancel;
        cancel();
    }
    isRunning = false;
    _onComplete = {};
    _onCancel = {};
    enumerators.clear();
    triggerList.clear();
}

Vantri_Sequencer* Vantri_Sequencer::Get(engine::SceneObject* obj) {
    if (obj == nullptr) obj = engine::SceneObject::create();
    if (auto* s = obj->get<Vantri_Sequencer>()) return s;
    return obj->add<Vantri_Sequencer>();
}

void Vantri_Sequencer::AddNewSequence(KeyFunc func) {
    auto data = std::make_shared<SequenceData>();
    data->list = &seqDataList;
    data->func = std::move(func);
    data->resetTrigger = [list = &seqDataList](const std::string& key) { list->ResetTrigger(key); };
    seqDataList.enumerators.push_back(std::move(data));
}

void Vantri_Sequencer::StartSequence(Action onComplete, Action onCancel) {
    // Ends an earlier run first, or two tasks would take steps from the same queue. Queued steps
    // and triggers already set are kept.
    stopAllTasks();
    seqDataList.isRunning = true;
    seqDataList._onComplete = std::move(onComplete);
    seqDataList._onCancel = std::move(onCancel);
    startTask(run());
}

void Vantri_Sequencer::StopSequence(bool clearSeq) {
    stopAllTasks();
    // Without clearSeq the remaining steps stay for a later start, but the step in progress has
    // already left the queue.
    if (clearSeq) seqDataList.Clear();
}

engine::Task Vantri_Sequencer::step(std::shared_ptr<SequenceData> data) {
    if (data->func) data->waitString = data->func();
    const std::string key = data->waitString;
    if (key.empty()) co_return;
    while (!data->list->triggered(key)) co_await engine::nextFrame();
    // Uses up the trigger, so a later step waiting for the same key needs it fired again. A
    // trigger set before its step begins still counts.
    data->resetTrigger(key);
}

engine::Task Vantri_Sequencer::run() {
    while (!seqDataList.enumerators.empty()) {
        auto data = seqDataList.enumerators.front();
        seqDataList.enumerators.pop_front();
        co_await step(std::move(data));
    }
    // Copied before Clear wipes it. The running flag drops first so that Clear does not call
    // onCancel, and the callback comes last so that steps it adds survive.
    Action done = seqDataList._onComplete;
    seqDataList.isRunning = false;
    seqDataList.Clear();
    if (done) done();
}

void Vantri_GemData::ChangeState(int type, bool flag) {
    if (type != 0 && type != 1) return;
    // newState starts at 0, so a first call with 0 returns without setting a material.
    if (newState == type) return;
    newState = type;
    if (gemImage) gemImage->setMaterial(type == 1 ? grayMaterial : defaultMaterial);
    if (effGO && flag) {
        effGO->setActive(false);
        effGO->setActive(true);
    }
}
