/*
 * Queues steps and runs them one at a time in a coroutine that polls a trigger table once a frame.
 * AddNewSequence puts a step at the back, StartSequence launches run, and run awaits step for each
 * in turn; SetTrigger raises the flag the waiting step looks for. Queue, flags, callbacks and
 * running state sit in one SequenceDataList that the steps point back to. When the queue is empty,
 * run clears that state and then calls the completion callback, whereas Clear on a running
 * sequence calls the cancel callback.
 */
#pragma once
// Steps that each wait for a named trigger, run one after another as a task of
// the component; scripts fire the triggers from anywhere. One implementation
// for the older framework's sequencer and the titles' own copies (each class
// has its own static switches).
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

namespace slotold {

// Self is the concrete component class that derives from this one; Get finds or adds the component
// by that type.
template <class Self>
class TriggerSequencer : public engine::Component {
public:
    using Action = engine::lua::Callback<void()>;
    using KeyFunc = engine::lua::Callback<std::string()>;

    class SequenceDataList;

    // One queued step. list and resetTrigger both point into the owning component's seqDataList,
    // so a step must not be used after that component is gone.
    struct SequenceData {
        SequenceDataList* list = nullptr;
        KeyFunc func;
        std::function<void(const std::string&)> resetTrigger;
        std::string waitString;

        void SetListParent(SequenceDataList* parent) { list = parent; }
    };

    class SequenceDataList {
    public:
        // A flag stays raised until a step consumes it or it is reset, so a trigger fired before
        // its step begins still counts.
        std::map<std::string, bool> triggerList;
        std::deque<std::shared_ptr<SequenceData>> enumerators;
        bool isRunning = false;
        std::string currentWaitString;  // the trigger the running step waits for
        Action _onComplete, _onCancel;
        std::shared_ptr<SequenceData> current;  // declared; the run keeps its step itself

        bool IsRunning() const { return isRunning; }
        void SetTrigger(const std::string& key) { triggerList[key] = true; }
        void ResetTrigger(const std::string& key) { triggerList[key] = false; }
        bool GetTrigger(const std::string& key) const {
            // Uses find because operator[] would insert every key that is polled, and is not
            // allowed in a const method.
            auto it = triggerList.find(key);
            return it != triggerList.end() && it->second;
        }
        // Calls the cancel callback when running, then forgets callbacks, steps and triggers.
        void Clear() {
            if (isRunning && _onCancel) {
                // Runs a copy, so the callback stays alive even if it replaces or clears
                // _onCancel. isRunning is still true while it runs.
                Action cancel = _onCancel;
                slotold::call("Sequencer.onCancel", cancel);
            }
            isRunning = false;
            _onComplete = {};
            _onCancel = {};
            currentWaitString.clear();
            enumerators.clear();
            triggerList.clear();
        }
    };

    static inline bool useTestSetting = false;
    static inline bool useTestLUA = false;
    static inline bool useOutsideIP = false;

    SequenceDataList seqDataList;

    // The object's sequencer, added when missing; no object: a new empty one.
    static Self* Get(engine::SceneObject* obj) {
        if (obj == nullptr) obj = engine::SceneObject::create();
        if (auto* s = obj->get<Self>()) return s;
        return obj->add<Self>();
    }

    void AddNewSequence(KeyFunc func) {
        auto data = std::make_shared<SequenceData>();
        data->SetListParent(&seqDataList);
        data->func = std::move(func);
        data->resetTrigger = [list = &seqDataList](const std::string& key) { list->ResetTrigger(key); };
        seqDataList.enumerators.push_back(std::move(data));
    }
    void SetTrigger(const std::string& key) { seqDataList.SetTrigger(key); }
    void ResetTrigger(const std::string& key) { seqDataList.ResetTrigger(key); }
    void StartSequence(Action onComplete, Action onCancel) {
        // Ends the earlier run first, so that two runs do not pull from the same queue. Queued
        // steps and raised triggers carry over, and the earlier cancel callback is replaced
        // without being called.
        stopAllTasks();
        seqDataList.isRunning = true;
        seqDataList._onComplete = std::move(onComplete);
        seqDataList._onCancel = std::move(onCancel);
        seqDataList.currentWaitString.clear();
        startTask(run());
    }
    void StopSequence(bool clearSeq) {
        stopAllTasks();
        if (clearSeq) seqDataList.Clear();
    }
    bool IsRunning() const { return seqDataList.isRunning; }
    std::string GetCurrentWaitString() const { return seqDataList.currentWaitString; }
    size_t pendingSteps() const { return seqDataList.enumerators.size(); }

private:
    engine::Task step(std::shared_ptr<SequenceData> data) {
        // The key is asked for when the step's turn comes, not when it is queued, so func can act
        // on what earlier steps did.
        if (data->func) data->waitString = slotold::ask<std::string>("Sequencer.step", data->func, std::string());
        const std::string key = data->waitString;
        // An empty key means nothing to wait for: the step ends without waiting a frame.
        if (key.empty()) co_return;
        seqDataList.currentWaitString = key;
        while (!data->list->GetTrigger(key)) co_await engine::nextFrame();
        // Consumes the trigger: two steps that both wait for "stop" need it set twice, the second
        // time after the first step has reset it.
        data->resetTrigger(key);
    }

    engine::Task run() {
        while (!seqDataList.enumerators.empty()) {
            auto data = seqDataList.enumerators.front();
            // The step leaves the queue before it is awaited, so the queue holds just the steps
            // not yet begun, and steps added meanwhile still get their turn.
            seqDataList.enumerators.pop_front();
            co_await step(std::move(data));
        }
        Action done = seqDataList._onComplete;
        // The order matters: the callback is copied before Clear drops it, isRunning goes false so
        // that Clear does not call cancel, and the callback comes last so that steps it queues are
        // not wiped.
        seqDataList.isRunning = false;
        seqDataList.Clear();
        slotold::call("Sequencer.onComplete", done);
    }
};

}  // namespace slotold
