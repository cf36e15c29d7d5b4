#include "Game_Logic/Utils/Vantri_Sequencer.h"

#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace reg = engine::reg;

bool Vantri_Sequencer::SequenceDataList::triggered(const std::string& key) const {
    auto it = triggerList.find(key);
    return it != triggerList.end() && it->second;
}

void Vantri_Sequencer::SequenceDataList::Clear() {
    if (isRunning && _onCancel) {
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
    stopAllTasks();
    seqDataList.isRunning = true;
    seqDataList._onComplete = std::move(onComplete);
    seqDataList._onCancel = std::move(onCancel);
    startTask(run());
}

void Vantri_Sequencer::StopSequence(bool clearSeq) {
    stopAllTasks();
    if (clearSeq) seqDataList.Clear();
}

engine::Task Vantri_Sequencer::step(std::shared_ptr<SequenceData> data) {
    if (data->func) data->waitString = data->func();
    const std::string key = data->waitString;
    if (key.empty()) co_return;
    while (!data->list->triggered(key)) co_await engine::nextFrame();
    data->resetTrigger(key);
}

engine::Task Vantri_Sequencer::run() {
    while (!seqDataList.enumerators.empty()) {
        auto data = seqDataList.enumerators.front();
        seqDataList.enumerators.pop_front();
        co_await step(std::move(data));
    }
    Action done = seqDataList._onComplete;
    seqDataList.isRunning = false;
    seqDataList.Clear();
    if (done) done();
}

void Vantri_GemData::ChangeState(int type, bool flag) {
    if (type != 0 && type != 1) return;
    if (newState == type) return;
    newState = type;
    if (gemImage != nullptr) gemImage->setMaterial(type == 1 ? grayMaterial : defaultMaterial);
    if (effGO != nullptr && flag) {
        effGO->setActive(false);
        effGO->setActive(true);
    }
}

void Vantri_Sequencer::registerType() {
    reg::runOnce("Game_Logic.Utils.Vantri_Sequencer", [] {
        using S = Vantri_Sequencer;
        reg::Class<S>("Vantri_Sequencer")
            .base<engine::Component>()
            .staticField("useTestSetting", &S::useTestSetting)
            .staticField("useTestLUA", &S::useTestLUA)
            .staticField("useOutsideIP", &S::useOutsideIP)
            .staticMethod("Get", &S::Get)
            .method("AddNewSequence", &S::AddNewSequence)
            .method("SetTrigger", &S::SetTrigger)
            .method("ResetTrigger", &S::ResetTrigger)
            .method("StartSequence", &S::StartSequence)
            .method("StopSequence", &S::StopSequence)
            .method("IsRunning", &S::IsRunning);
        engine::registerComponentType<S>("Vantri_Sequencer");
        using G = Vantri_GemData;
        reg::Class<G>("Vantri_GemData")
            .base<engine::Component>()
            .field("gemImage", &G::gemImage)
            .field("grayMaterial", &G::grayMaterial)
            .field("defaultMaterial", &G::defaultMaterial)
            .field("effGO", &G::effGO)
            .field("newState", &G::newState)
            .method("ChangeState", &G::ChangeState);
        engine::registerComponentType<G>("Vantri_GemData");
    });
}

void Vantri_GemData::registerType() { Vantri_Sequencer::registerType(); }
