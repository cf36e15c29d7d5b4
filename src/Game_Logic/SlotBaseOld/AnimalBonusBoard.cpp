/*
 * Keeps one effect object per cell of a slot board and plays it over that cell's icon, beside a
 * feed queue, fill bars, tweens, one-off wild effects and a door. InitRes makes a cell's hidden
 * effect; StartEffect places, shows and times it, and StopEffect or the timer hides it again. The
 * cell's endEffectCallback passes the news on to onEndEffectCallback. initPos has to come first,
 * because placing an effect needs the board, the effect settings and the parent that it stores.
 */
#include "Game_Logic/SlotBaseOld/AnimalBonusBoard.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Game_Logic/SlotBaseOld/Slot_EffectMain_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_Icon_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

using Utilities::TransformUtils;

namespace {

bool activeAnimator(const engine::StateAnimator* a) { return a && a->sceneObject()->activeInHierarchy(); }

}  // namespace

// ---- cell ----

void GridData::StartEffect(std::string_view trigger, std::string stateName) {
    // The object is switched on before the trigger is set, so that the animator is active when it
    // gets it.
    isPlaying = true;
    if (obj) obj->setActive(true);
    PlayStateName = std::move(stateName);
    if (animator) animator->setTrigger(trigger);
}

void GridData::EndEffect() {
    // The reset has to come before the object is switched off: afterwards activeAnimator would be
    // false and the trigger would be skipped.
    if (activeAnimator(animator.get())) animator->setTrigger("reset");
    if (obj) obj->setActive(false);
    isPlaying = false;
}

void GridData::OnAnimationEnd(bool flag) {
    // True ends the effect without a callback; false only reports and leaves the effect showing.
    if (flag)
        EndEffect();
    else
        Utilities::callLogged("GridData.endEffectCallback", endEffectCallback);
}

// ---- shared board ----

void AnimalBoardBase::findEffectParent(const std::string& parentName) {
    effectParrent = TransformUtils::getComponent<engine::RectTransform>(this, parentName);
}

void AnimalBoardBase::initDoorAnimator(const std::string& path) {
    engine::Transform* parent = transform()->parent();
    // The path is looked up below this object's parent, so the door can be a sibling of the board.
    // It starts hidden, and PlayDoorAnimation shows it.
    engine::Transform* door = parent ? TransformUtils::getChildTrans(parent->sceneObject(), path) : nullptr;
    doorObj = door;
    doorAnimator = door ? door->sceneObject()->get<engine::StateAnimator>() : nullptr;
    if (door) door->sceneObject()->setActive(false);
}

int32_t AnimalBoardBase::PopAnimalFeedType() {
    // First in, first out: {3, 1} gives 3 and leaves {1}. An empty queue gives -1.
    if (animalFeedQueue.empty()) return -1;
    const int32_t type = animalFeedQueue.front();
    animalFeedQueue.erase(animalFeedQueue.begin());
    return type;
}

bool AnimalBoardBase::barIndexOk(int32_t index, const char* op) const {
    if (index >= 0 && static_cast<size_t>(index) < AnimalFillBars.size()) return true;
    LogManager::getInst()->LogError(std::string(op) + ": no fill bar " + std::to_string(index));
    return false;
}

void AnimalBoardBase::InitAnimalFillBarImage(int32_t index, engine::SceneObject* rootObj, const std::string& prefix) {
    if (!barIndexOk(index, "InitAnimalFillBarImage")) return;
    AnimalFillBars[static_cast<size_t>(index)] = TransformUtils::getComponent<engine::Image>(rootObj, prefix);
}

void AnimalBoardBase::SetAnimalFillBarImage(int32_t index, std::shared_ptr<engine::Sprite> sprite) {
    if (!barIndexOk(index, "SetAnimalFillBarImage")) return;
    if (auto* bar = AnimalFillBars[static_cast<size_t>(index)].get()) bar->setSprite(std::move(sprite));
}

void AnimalBoardBase::TweenUIPosition(engine::SceneObject* obj, float x, float y, float z, float duration,
                                      Notice callback) {
    if (!obj) return;
    // The lambda captures nothing and gets what it needs as parameters by value. Those are kept
    // with the coroutine, while the lambda itself is gone once this function returns.
    auto run = [](engine::Ref<engine::Transform> t, engine::Vector3 to, float total, Notice done) -> engine::Task {
        const engine::Vector3 from = t ? t->localPosition() : engine::Vector3{};
        float left = total;
        // A duration of zero or less skips the loop, so the object goes straight to its target and
        // the callback follows.
        while (left > 0) {
            co_await engine::nextFrame();
            left -= engine::Time::deltaTime();
            // With a total of 0.5 and 0.1 overshot, 1 - (-0.1 / 0.5) gives 1.2; the clamp keeps
            // the object from passing its target.
            const float k = std::clamp(1 - left / total, 0.0f, 1.0f);
            if (t) t->setLocalPosition(from + (to - from) * k);
        }
        if (t) t->setLocalPosition(to);
        Utilities::callLogged("TweenUIPosition.callback", done);
    };
    startTask(run(obj->transform(), {x, y, z}, duration, std::move(callback)));
}

// ---- full board ----

void AnimalBonusBoard::initPos(Slot_Main_Old* main, Slot_PrizeMain_Old* prizeMain, Slot_EffectMain_Old* effectMain,
                               const std::string& parentName) {
    slotMain = main;
    slotPrizeMain = prizeMain;
    slotEffectMain = effectMain;
    findEffectParent(parentName);
}

Slot_Icon_Old* AnimalBonusBoard::cellIcon(int32_t index) const {
    return slotMain ? slotMain->getItem(index) : nullptr;
}

Slot_Icon_Old* AnimalBonusBoard::wildIcon(int32_t col, int32_t row) const {
    if (!slotMain) return nullptr;
    // Counts along the rollers: with 4 grids per roller, column 3 and row 2 give 2 + 4 * 3 = 14.
    // The 64-bit product cannot overflow for large script values.
    const int64_t pos = int64_t{row} + int64_t{slotMain->gridInRoller} * col;
    // Without the row check, row 4 of column 3 would give 16, which is row 0 of column 4.
    if (row < 0 || row >= slotMain->gridInRoller || pos < 0 || pos > INT32_MAX) return nullptr;
    return slotMain->getItem(static_cast<int32_t>(pos));
}

void AnimalBonusBoard::placeOverIcon(engine::SceneObject* obj, Slot_Icon_Old* icon) const {
    if (!obj) return;
    // The parent is set first, since the scale is relative to it. Without an icon the object stays
    // under the parent, unplaced, and a warning is logged.
    obj->transform()->setParent(effectParrent ? effectParrent.get() : nullptr, false);
    if (!icon) {
        LogManager::getInst()->LogWarning(std::string(className()) + ": no icon under " + obj->name());
        return;
    }
    sloteffect::copyAnchors(obj, icon->rectTransform.get());
    if (slotEffectMain) obj->transform()->setLocalScale(slotEffectMain->effectIconScale);
    obj->transform()->setPosition(icon->transform()->position());
}

void AnimalBonusBoard::takeEffectObject(GridData& c, engine::SceneObject* obj) const {
    c.obj = obj;
    c.animator = obj ? obj->getInChildren<engine::StateAnimator>(true) : nullptr;
    if (c.animator) c.animator->transform()->setLocalScale({1, 1, 1});
}

GridData* AnimalBonusBoard::cell(int32_t index) const {
    auto it = GridDataList.find(index);
    return it == GridDataList.end() ? nullptr : it->second.get();
}

void AnimalBonusBoard::cancelTimer(GridData& c) {
    if (c.timer) stopTask(c.timer);
    c.timer = {};
}

void AnimalBonusBoard::InitRes(int32_t index, const std::string& effectResPrefix) {
    // A cell is made once; ReplaceEffect is the way to give it another effect.
    if (cell(index)) {
        LogManager::getInst()->LogError(std::string(className()) + ".InitRes: cell " + std::to_string(index) +
                                        " exists already");
        return;
    }
    SlotTemplate t = sloteffect::loadTemplate(effectResPrefix);
    engine::SceneObject* obj = t ? engine::instantiateTemplate(*t) : nullptr;
    if (!obj) {
        LogManager::getInst()->LogError(std::string(className()) + ".InitRes: no effect template " + effectResPrefix);
        return;
    }
    obj->setName("BonusEffect_" + std::to_string(index));
    placeOverIcon(obj, cellIcon(index));
    auto c = std::make_shared<GridData>();
    takeEffectObject(*c, obj);
    // Reads onEndEffectCallback when the effect ends and not now, so a callback set after InitRes
    // still counts.
    c->endEffectCallback = [this] { Utilities::callLogged(std::string(className()) + ".onEndEffectCallback", onEndEffectCallback); };
    c->Init();
    c->EndEffect();
    GridDataList[index] = std::move(c);
}

void AnimalBonusBoard::ReplaceEffect(int32_t index, const std::string& effectResPrefix) {
    GridData* c = cell(index);
    if (!c) return;
    SlotTemplate t = sloteffect::loadTemplate(effectResPrefix);
    engine::SceneObject* obj = t ? engine::instantiateTemplate(*t) : nullptr;
    // The old object is destroyed only after the new one exists, so a template that fails to load
    // leaves the cell as it was.
    if (!obj) {
        LogManager::getInst()->LogError(std::string(className()) + ".ReplaceEffect: no effect template " +
                                        effectResPrefix);
        return;
    }
    placeOverIcon(obj, cellIcon(index));
    if (c->obj) engine::destroy(c->obj.get());
    takeEffectObject(*c, obj);
    c->EndEffect();
}

void AnimalBonusBoard::StartEffect(int32_t index, const std::string& trigger, const std::string& stateName,
                                   float triggerTime, float endTime) {
    GridData* c = cell(index);
    if (!c) {
        LogManager::getInst()->LogWarning("StartEffect can not find grid:" + std::to_string(index));
        return;
    }
    // Ends a run still in progress first: its timer is cancelled and its callback is called, so
    // the old timer cannot hide the new run.
    StopEffect(index);
    placeOverIcon(c->obj.get(), cellIcon(index));
    c->StartEffect(trigger, stateName);
    // The second wait starts after the first: with 1.5 and 0.5 the callback comes at 1.5 seconds
    // and the effect is hidden at 2. The shared pointer keeps the cell alive meanwhile.
    auto timer = [](std::shared_ptr<GridData> cell, float first, float second) -> engine::Task {
        co_await engine::seconds(first);
        Utilities::callLogged("GridData.endEffectCallback", cell->endEffectCallback);
        co_await engine::seconds(second);
        cell->timer = {};
        cell->EndEffect();
    };
    c->timer = startTask(timer(GridDataList[index], triggerTime, endTime));
}

void AnimalBonusBoard::StopEffect(int32_t index) {
    GridData* c = cell(index);
    if (!c) return;
    cancelTimer(*c);
    // Asks isPlaying before EndEffect clears it, so stopping an idle cell reports nothing.
    if (c->isPlaying) Utilities::callLogged("GridData.endEffectCallback", c->endEffectCallback);
    c->EndEffect();
}

void AnimalBonusBoard::ForceStopAllEffect() {
    // Stops the board's other tasks too, so a running TweenUIPosition ends where it is and its
    // callback does not come.
    stopAllTasks();
    const int32_t count = static_cast<int32_t>(GridDataList.size());
    for (int32_t i = 0; i < count; ++i) {
        GridData* c = cell(i);
        if (!c) continue;
        c->timer = {};
        if (!c->isPlaying) continue;
        Utilities::callLogged("GridData.endEffectCallback", c->endEffectCallback);
        c->EndEffect();
    }
}

void AnimalBonusBoard::ClearAllEffect() {
    // Hides the effects without calling their callbacks and leaves the timers alone.
    for (auto& [index, c] : GridDataList) c->EndEffect();
}

engine::SceneObject* AnimalBonusBoard::getDataObj(int32_t index) const {
    GridData* c = cell(index);
    return c ? c->obj.get() : nullptr;
}

void AnimalBonusBoard::InitIconToWildRes(int32_t index, const std::string& effectResPrefix) {
    SlotTemplate t = sloteffect::loadTemplate(effectResPrefix);
    if (!t) {
        LogManager::getInst()->LogError(std::string(className()) + ".InitIconToWildRes: no template " +
                                        effectResPrefix);
        return;
    }
    iconToWildRes[index] = std::move(t);
}

void AnimalBonusBoard::PlayIconToWIldEffect(int32_t iconType, int32_t col, int32_t row, const std::string& effectStr) {
    auto it = iconToWildRes.find(iconType);
    if (it == iconToWildRes.end() || !it->second) {
        LogManager::getInst()->LogWarning("PlayIconToWIldEffect can not find type:" + std::to_string(iconType));
        return;
    }
    // The clone starts without a parent; placeOverIcon gives it one.
    engine::SceneObject* obj = sloteffect::cloneNamed(it->second, nullptr);
    if (!obj) return;
    obj->setActive(true);
    placeOverIcon(obj, wildIcon(col, row));
    if (auto* anim = obj->getInChildren<engine::StateAnimator>(true)) anim->setTrigger(effectStr);
    iconToWildList.emplace_back(obj);
}

void AnimalBonusBoard::ClearIconToWildEffect() {
    // An entry may have lost its object already, hence the test.
    for (auto& o : iconToWildList)
        if (o) engine::destroy(o.get());
    iconToWildList.clear();
}

void AnimalBonusBoard::InitAnimalIconEffect(int32_t index, engine::SceneObject* rootObj, const std::string& path) {
    auto* anim = TransformUtils::getComponent<engine::StateAnimator>(rootObj, path);
    if (anim) anim->setEnabled(true);
    // A failed lookup is stored as null, and the play and stop methods then log an error.
    AnimalIconList[index] = anim;
}

void AnimalBonusBoard::PlayAnimalIconEffect(int32_t index, const std::string& animation) {
    auto it = AnimalIconList.find(index);
    if (it == AnimalIconList.end() || !it->second) {
        LogManager::getInst()->LogError("Can not find icon:" + std::to_string(index) + " while trying to play:" +
                                        animation);
        return;
    }
    if (it->second->sceneObject()->activeInHierarchy()) it->second->setTrigger(animation);
}

void AnimalBonusBoard::ForceStopAnimalIconEffect(int32_t index) {
    auto it = AnimalIconList.find(index);
    if (it == AnimalIconList.end() || !it->second) {
        LogManager::getInst()->LogError("Can not find icon:" + std::to_string(index) + " while trying to stop");
        return;
    }
    it->second->setTrigger("stop");
}

void AnimalBonusBoard::PlayDoorAnimation(const std::string& trigger) {
    if (doorObj) doorObj->sceneObject()->setActive(true);
    engine::StateAnimator* anim = doorAnimator.get();
    if (!anim) {
        LogManager::getInst()->LogError(std::string(className()) + ".PlayDoorAnimation: no door animator");
        return;
    }
    const bool hooked = hookDoorRelay(*anim, [this](engine::StateAnimator*, engine::AnimatorStateInfo info, int32_t) {
        onDoorState(info);
    });
    // Hooked before the trigger is set, so that the states it leads to are reported.
    if (!hooked)
        LogManager::getInst()->LogError(std::string(className()) + ".PlayDoorAnimation: the door has no state relay");
    anim->setTrigger(trigger);
}

void AnimalBonusBoard::onDoorState(const engine::AnimatorStateInfo& info) {
    // Only entering "idle" counts as closed; the callback runs while the door is still active, and
    // then it is hidden.
    if (!info.isName("idle")) return;
    Utilities::callLogged(std::string(className()) + ".onDoorCloseAnimationComplete", onDoorCloseAnimationComplete);
    if (doorObj) doorObj->sceneObject()->setActive(false);
}
