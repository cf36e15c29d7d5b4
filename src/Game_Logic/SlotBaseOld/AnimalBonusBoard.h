#pragma once
// The animal titles' bonus board over the older reel grid: one effect object
// per grid cell placed over the cell's icon and ended by its own timer, wild
// effects at a column and row, animal icons and fill bars, a queue of feed
// types, a door that reports when it has closed, and a linear move of any UI
// object. Each cell keeps one timer: stopping or restarting the cell cancels
// the one it had, so an old timer never ends a newer effect.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class Slot_EffectMain_Old;
class Slot_Icon_Old;
class Slot_Main_Old;
class Slot_PrizeMain_Old;
namespace engine {
class Sprite;
}

// One effect cell of the board.
class GridData {
public:
    using Notice = engine::lua::Callback<void()>;

    Notice endEffectCallback;
    engine::Ref<engine::SceneObject> obj;
    engine::Ref<engine::StateAnimator> animator;  // the first one in the effect object
    std::string PlayStateName;
    bool isPlaying = false;
    engine::TaskHandle timer;  // the cell's running end timer, if any

    bool IsPlaying() const { return isPlaying; }
    void StartEffect(std::string_view trigger, std::string stateName);
    // "reset" on an animator that is active in the scene, then hidden and idle.
    void EndEffect();
    void OnAnimationEnd(bool flag);
    void Init() { isPlaying = false; }
};

// What every animal board has, the reduced board included.
class AnimalBoardBase : public engine::Component {
public:
    using Notice = engine::lua::Callback<void()>;

    std::map<int32_t, std::shared_ptr<GridData>> GridDataList;
    engine::Ref<engine::RectTransform> effectParrent;
    engine::Ref<Slot_Main_Old> slotMain;
    std::map<int32_t, engine::Ref<engine::StateAnimator>> AnimalIconList;
    engine::Ref<engine::Transform> doorObj;
    engine::Ref<engine::StateAnimator> doorAnimator;
    std::vector<int32_t> animalFeedQueue;  // oldest first
    std::vector<engine::Ref<engine::Image>> AnimalFillBars = std::vector<engine::Ref<engine::Image>>(4);
    std::map<int32_t, SlotTemplate> iconToWildRes;
    std::vector<engine::Ref<engine::SceneObject>> iconToWildList;
    engine::Ref<Slot_PrizeMain_Old> slotPrizeMain;
    engine::Ref<Slot_EffectMain_Old> slotEffectMain;

    // The door is the object at `path` under the board's parent; it starts hidden.
    void initDoorAnimator(const std::string& path);
    void PushAnimalFeedType(int32_t type) { animalFeedQueue.push_back(type); }
    // The oldest feed type, or -1 when there is none.
    int32_t PopAnimalFeedType();
    // Indexes outside the four bars are logged and ignored.
    void InitAnimalFillBarImage(int32_t index, engine::SceneObject* rootObj, const std::string& prefix);
    void SetAnimalFillBarImage(int32_t index, std::shared_ptr<engine::Sprite> sprite);
    // Moves obj's local position to pos over duration seconds of drawn frames,
    // then calls back; at once for a duration of 0 or less.
    void TweenUIPosition(engine::SceneObject* obj, float x, float y, float z, float duration, Notice callback);

protected:
    void findEffectParent(const std::string& parentName);
    bool barIndexOk(int32_t index, const char* op) const;
};

// The full board; a title supplies how its door's state relay is reached.
class AnimalBonusBoard : public AnimalBoardBase {
public:
    using StateEvent = engine::lua::Callback<void(engine::StateAnimator*, engine::AnimatorStateInfo, int32_t)>;

    Notice onDoorCloseAnimationComplete;
    Notice onEndEffectCallback;

    void initPos(Slot_Main_Old* main, Slot_PrizeMain_Old* prizeMain, Slot_EffectMain_Old* effectMain,
                 const std::string& parentName);
    void PlayDoorAnimation(const std::string& trigger);
    void InitRes(int32_t index, const std::string& effectResPrefix);
    void ReplaceEffect(int32_t index, const std::string& effectResPrefix);
    void StartEffect(int32_t index, const std::string& trigger, const std::string& stateName, float triggerTime,
                     float endTime);
    void StopEffect(int32_t index);
    void ForceStopAllEffect();
    void ClearAllEffect();
    engine::SceneObject* getDataObj(int32_t index) const;
    void InitIconToWildRes(int32_t index, const std::string& effectResPrefix);
    void PlayIconToWIldEffect(int32_t iconType, int32_t col, int32_t row, const std::string& effectStr);
    void ClearIconToWildEffect();
    void InitAnimalIconEffect(int32_t index, engine::SceneObject* rootObj, const std::string& path);
    void PlayAnimalIconEffect(int32_t index, const std::string& animation);
    void ForceStopAnimalIconEffect(int32_t index);

protected:
    // Sets the title's relay callback on the door animator; false when it has none.
    virtual bool hookDoorRelay(engine::StateAnimator& animator, StateEvent onEnter) = 0;
    virtual const char* className() const = 0;

private:
    // The icon a grid index's effect sits on: item i of the reel grid; a wild at
    // (col, row) sits on item row + rows x col.
    Slot_Icon_Old* cellIcon(int32_t index) const;
    Slot_Icon_Old* wildIcon(int32_t col, int32_t row) const;
    void placeOverIcon(engine::SceneObject* obj, Slot_Icon_Old* icon) const;
    void takeEffectObject(GridData& cell, engine::SceneObject* obj) const;
    GridData* cell(int32_t index) const;
    void cancelTimer(GridData& cell);
    void onDoorState(const engine::AnimatorStateInfo& info);
};
