#pragma once
// Steps that each wait for a named trigger, run one after another as a task of
// the component; scripts fire the triggers from anywhere. Also the gem view
// that switches between a normal and a greyed look.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

namespace engine {
class Image;
class Material;
class SceneObject;
}  // namespace engine

class Vantri_Sequencer : public engine::Component {
public:
    using Action = engine::lua::Callback<void()>;
    using KeyFunc = engine::lua::Callback<std::string()>;

    class SequenceDataList;

    struct SequenceData {
        SequenceDataList* list = nullptr;
        KeyFunc func;
        std::function<void(const std::string&)> resetTrigger;
        std::string waitString;
    };

    class SequenceDataList {
    public:
        std::map<std::string, bool> triggerList;

        void SetTrigger(const std::string& key) { triggerList[key] = true; }
        void ResetTrigger(const std::string& key) { triggerList[key] = false; }
        bool triggered(const std::string& key) const;
        // Calls onCancel when running, then forgets callbacks, steps and triggers.
        void Clear();

    private:
        friend class Vantri_Sequencer;
        friend class Slot_Sequencer;  // the slot framework's pausable sequencer runs the same queue
        std::deque<std::shared_ptr<SequenceData>> enumerators;
        bool isRunning = false;
        Action _onComplete, _onCancel;
    };

    static inline bool useTestSetting = false;
    static inline bool useTestLUA = false;
    static inline bool useOutsideIP = false;

    // The object's sequencer, added when missing; no object: a new empty one.
    static Vantri_Sequencer* Get(engine::SceneObject* obj);

    void AddNewSequence(KeyFunc func);
    void SetTrigger(const std::string& key) { seqDataList.SetTrigger(key); }
    void ResetTrigger(const std::string& key) { seqDataList.ResetTrigger(key); }
    void StartSequence(Action onComplete, Action onCancel);
    void StopSequence(bool clearSeq);
    bool IsRunning() const { return seqDataList.isRunning; }

    size_t pendingSteps() const { return seqDataList.enumerators.size(); }

    static void registerType();

private:
    engine::Task run();
    engine::Task step(std::shared_ptr<SequenceData> data);

    SequenceDataList seqDataList;
};

class Vantri_GemData : public engine::Component {
public:
    engine::Ref<engine::Image> gemImage;
    std::shared_ptr<engine::Material> grayMaterial, defaultMaterial;
    engine::Ref<engine::SceneObject> effGO;
    int newState = 0;

    // type 1 grey, 0 normal, anything else nothing; flag restarts the effect.
    void ChangeState(int type, bool flag);

    static void registerType();
};
