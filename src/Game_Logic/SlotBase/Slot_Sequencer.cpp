/*
 * Works through a queue of steps in one coroutine. AddNewSequence fills the queue and
 * StartSequence launches run, which takes the front step, calls its function for a key and polls
 * each frame until that key is triggered. An empty queue ends the run, so steps have to be added
 * before the start or while an earlier one is still in progress.
 */
#include "Game_Logic/SlotBase/Slot_Sequencer.h"

#include <exception>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

Slot_Sequencer* Slot_Sequencer::Get(engine::SceneObject* obj) {
    if (obj == nullptr) obj = engine::SceneObject::create();
    if (auto* s = obj->get<Slot_Sequencer>()) return s;
    return obj->add<Slot_Sequencer>();
}

void Slot_Sequencer::AddNewSequence(KeyFunc func) {
    auto data = std::make_shared<SequenceData>();
    data->list = &seqDataList;
    data->func = std::move(func);
    // Holds the address of this object's list, so a step must not be used after its sequencer is
    // gone.
    data->resetTrigger = [list = &seqDataList](const std::string& key) { list->ResetTrigger(key); };
    seqDataList.enumerators.push_back(std::move(data));
}

void Slot_Sequencer::StartSequence(Action onComplete, Action onCancel) {
    // Ends the earlier coroutine first, so two runs never take steps from the same queue. Steps
    // already queued are kept.
    stopAllTasks();
    seqDataList.isRunning = true;
    seqDataList._onComplete = std::move(onComplete);
    seqDataList._onCancel = std::move(onCancel);
    currentWaitString.clear();
    startTask(run());
}

// Without clearSeq the remaining steps stay queued, and a later StartSequence goes on with them.
void Slot_Sequencer::StopSequence(bool clearSeq) {
    stopAllTasks();
    if (clearSeq) ClearSeq();
}

void Slot_Sequencer::ClearSeq() {
    currentWaitString.clear();
    seqDataList.Clear();
}

engine::Task Slot_Sequencer::waitWhilePaused() {
    while (pause()) co_await engine::nextFrame();
}

engine::Task Slot_Sequencer::step(std::shared_ptr<SequenceData> data) {
    if (data->func) {
        try {
            data->waitString = data->func();
        } catch (const std::exception& e) {
            // The step's trigger would never come: the run ends as cancelled.
            LogManager::getInst()->LogError("Slot_Sequencer on '" + name() + "': a step failed: " + e.what() +
                                            "; the run is cancelled");
            // The coroutine returns no result, so this flag tells run about the failure.
            stepFailed = true;
            co_return;
        }
    }
    const std::string key = data->waitString;
    // An empty key means there is nothing to wait for, and the next step can follow.
    if (key.empty()) co_return;
    currentWaitString = key;
    co_await waitWhilePaused();
    while (!seqDataList.triggered(key)) co_await engine::nextFrame();
    co_await waitWhilePaused();
    // Cleared after use so that a later step with the same key waits for a new trigger.
    data->resetTrigger(key);
}

engine::Task Slot_Sequencer::run() {
    while (!seqDataList.enumerators.empty()) {
        auto data = seqDataList.enumerators.front();
        seqDataList.enumerators.pop_front();
        co_await waitWhilePaused();
        stepFailed = false;
        co_await step(std::move(data));
        if (stepFailed) {
            ClearSeq();
            co_return;
        }
        co_await waitWhilePaused();
    }
    // Copied before ClearSeq empties the list, and called last so the callback can queue new steps
    // without having them cleared.
    Action done = seqDataList._onComplete;
    seqDataList.isRunning = false;
    ClearSeq();
    if (done) done();
}
