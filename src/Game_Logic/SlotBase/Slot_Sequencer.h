#pragma once
// The slot titles' chain of presentation steps: each step's function answers
// the trigger key it waits for, the scripts set that trigger when the step's
// work is done, and the next step starts. Runs the hall sequencer's queue and
// triggers; unlike it, the game-wide pause holds the run before and after every
// step and around each wait. A step whose function fails is logged and
// cancels the run (its cancel action is raised), so no run waits for ever.
#include <string>

#include "Game_Logic/Utils/CustomBehaviour.h"
#include "Game_Logic/Utils/Vantri_Sequencer.h"
#include "engine/core/Task.h"

class Slot_Sequencer : public GamePauseBaseBehaviour {
public:
    using Action = Vantri_Sequencer::Action;
    using KeyFunc = Vantri_Sequencer::KeyFunc;
    using SequenceData = Vantri_Sequencer::SequenceData;
    using SequenceDataList = Vantri_Sequencer::SequenceDataList;

    // Kept for the scripts; the sequencer does not read them.
    bool useTestSetting = false, useTestLUA = false, useOutsideIP = false;
    SequenceDataList seqDataList;

    // The object's sequencer, added when missing; no object: a new empty one.
    static Slot_Sequencer* Get(engine::SceneObject* obj);

    void AddNewSequence(KeyFunc func);
    void SetTrigger(const std::string& key) { seqDataList.SetTrigger(key); }
    void ResetTrigger(const std::string& key) { seqDataList.ResetTrigger(key); }
    // Abandons a run in progress (no callbacks; its current step is lost).
    void StartSequence(Action onComplete, Action onCancel);
    void StopSequence(bool clearSeq);
    void ClearSeq();
    bool IsRunning() const { return seqDataList.isRunning; }
    const std::string& GetCurrentWaitString() const { return currentWaitString; }
    size_t pendingSteps() const { return seqDataList.enumerators.size(); }

private:
    engine::Task run();
    engine::Task step(std::shared_ptr<SequenceData> data);
    engine::Task waitWhilePaused();

    std::string currentWaitString;
    bool stepFailed = false;
};
