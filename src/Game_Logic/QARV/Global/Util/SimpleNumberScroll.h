#pragma once
// A wheel of images that rolls along a straight track on fixed steps and comes
// to rest with a chosen cell at the rest position: plainly, after overshooting
// and rolling back, or after seeming to stop on the next cell. All positions
// are local positions in the space the cells share with the two end markers.
//
//   wheel->PlayScroll(3, 4.0f, SimpleNumberScroll::EndPerformType::goNext,
//                     [](SimpleNumberScroll::EventType e) { ... });
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/anim/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class Sprite;
class SpriteAtlas;
class Transform;
}  // namespace engine

class SimpleNumberScroll : public FishBehaviour {
public:
    enum class EndPerformType : int32_t { normal = 0, rollback = 1, goNext = 2 };
    enum class EventType : int32_t { complete = 0, lowSpeed = 1, moveOnce = 2 };
    using Callback = std::function<void(EventType)>;

    static constexpr float kFinalPerformWindow = 0.5f;  // seconds before the end in which the ending may begin

    // Set on the object.
    std::vector<engine::Ref<engine::Image>> numbers;
    int32_t chooseNumIndex = 0;
    engine::Ref<engine::Transform> farTran;
    engine::Ref<engine::Transform> nearTran;
    float maxExtraSpeed = 0;
    float minSpeed = 0;
    float maxEndScrollDistance = 0;
    float maxSpecialExtraSpeed = 0;
    float specialPerformAcceleration = 0;
    float specialPerformMinSpeed = 0;
    float triggerEventLowSpeed = 0;
    float specialPerformMoveOffset = 0;
    engine::Curve speedCurve = engine::Curve::linear(0, 1, 1, 1);

    // Worked out at creation and while rolling.
    engine::Vector3 farPos;  // pushed one spacing outward
    engine::Vector3 nearPos;
    engine::Vector3 finalPos;
    float posOffsetValue = 0;
    engine::Vector3 moveDir;
    float moveMaxDis = 0;
    float scrollDuration = 0;
    float hasPlayTime = 0;
    bool isPlaying = false;
    int32_t finalChooseIndex = 0;
    EndPerformType finalPerformState = EndPerformType::normal;
    bool isFinalPerform = false;
    float finalPerformTime = 0;
    bool startSpecialPerofrm = false;
    float lastDotValue = 0;
    float lastDotValueForEvent = 0;
    float moveSpeedSlowDown = 0;
    bool hasTriggerSpeedChangeEvent = false;
    float lastSpeed = 0;
    int32_t middleIndex = 0;
    Callback callBack;

    void onCreate() override;
    void onFixedStep() override;

    // An index outside the cells is refused with a log line.
    void PlayScroll(int32_t finalIndex, float duration, EndPerformType performState, Callback onEvent);
    void StopScroll();
    void InitData();
    void SetFinalChooseIndex(int32_t finalIndex, EndPerformType performType);
    int32_t GetNumbersLength() const { return static_cast<int32_t>(numbers.size()); }
    std::shared_ptr<engine::Sprite> GetImageSprite(int32_t index) const;
    void SetImages(const std::vector<std::string>& spriteNames);
    void SetImages(const std::shared_ptr<engine::SpriteAtlas>& spriteAtlas, const std::vector<std::string>& spriteNames);

    // One fixed step of dt seconds (what onFixedStep runs while rolling).
    void Step(float dt);

private:
    int32_t count() const { return GetNumbersLength(); }
    int32_t wrapIndex(int32_t index) const;
    engine::Vector3 cellPos(int32_t index) const;
    void setCellPos(int32_t index, engine::Vector3 pos);
    float signedOffset(int32_t index) const;
    float distanceToRest(int32_t index) const;
    bool arrived(int32_t index, float& remembered, float direction = 1) const;
    void moveAll(engine::Vector3 move, bool wrap);
    void finalStep(float dt);
    void comeToRest();
    void send(EventType type);
};
