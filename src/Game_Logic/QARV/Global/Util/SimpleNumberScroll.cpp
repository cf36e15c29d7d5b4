/*
 * Moves a ring of images from the near marker towards the far one, feeding each cell that passes
 * the far end back in at the near end. onCreate measures the track once; PlayScroll then resets
 * the run state and picks the target cell, and Step advances the roll along the speed curve. Near
 * the end of the run Step watches for the target at the rest position, then either settles at once
 * through comeToRest or lets finalStep play the special ending first. Events go out through the
 * one stored callback.
 */
#include "Game_Logic/QARV/Global/Util/SimpleNumberScroll.h"

#include <algorithm>

#include "Game_Logic/QARV/Global/Util/ImageExtensions.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

using engine::Vector3;

// The C++ remainder keeps the sign of the dividend, so negatives need the extra n: with 10 cells,
// -1 gives 9 and 10 gives 0.
int32_t SimpleNumberScroll::wrapIndex(int32_t index) const {
    const int32_t n = count();
    if (n == 0) return 0;
    const int32_t r = index % n;
    return r < 0 ? r + n : r;
}

Vector3 SimpleNumberScroll::cellPos(int32_t index) const {
    engine::Image* cell = numbers[static_cast<size_t>(index)].get();
    return cell ? cell->transform()->localPosition() : Vector3{};
}

void SimpleNumberScroll::setCellPos(int32_t index, Vector3 pos) {
    if (engine::Image* cell = numbers[static_cast<size_t>(index)].get()) cell->transform()->setLocalPosition(pos);
}

// Negative while the cell is short of the rest position, positive once it has gone past it in the
// rolling direction.
float SimpleNumberScroll::signedOffset(int32_t index) const { return Vector3::dot(cellPos(index) - finalPos, moveDir); }

float SimpleNumberScroll::distanceToRest(int32_t index) const { return Vector3::distance(cellPos(index), finalPos); }

void SimpleNumberScroll::onCreate() {
    const int32_t n = count();
    // Passing these checks means there are at least two cells, which the spacing measured between
    // cells 0 and 1 relies on.
    if (chooseNumIndex < 0 || n == 0 || chooseNumIndex + 1 >= n || !farTran || !nearTran) return;
    farPos = farTran->localPosition();
    nearPos = nearTran->localPosition();
    finalPos = cellPos(chooseNumIndex);
    const Vector3 track = farPos - nearPos;
    const float length = track.magnitude();
    moveDir = length > 0.00001f ? track / length : Vector3{};
    posOffsetValue = Vector3::distance(cellPos(1), cellPos(0));
    // The loop is one spacing longer than the marked track, so a wrapped cell keeps its gap:
    // markers at 0 and 400 with a spacing of 100 give a farPos and a moveMaxDis of 500.
    farPos = farPos + moveDir * posOffsetValue;
    moveMaxDis = Vector3::distance(nearPos, farPos);
    middleIndex = wrapIndex(chooseNumIndex + n - 1);
}

void SimpleNumberScroll::onFixedStep() {
    if (isPlaying) Step(engine::Time::fixedDeltaTime());
}

void SimpleNumberScroll::InitData() {
    hasPlayTime = 0;
    isFinalPerform = false;
    finalPerformTime = 0;
    startSpecialPerofrm = false;
    lastDotValue = 0;
    lastDotValueForEvent = 0;
    lastSpeed = 0;
    moveSpeedSlowDown = minSpeed;
    hasTriggerSpeedChangeEvent = false;
}

void SimpleNumberScroll::PlayScroll(int32_t finalIndex, float duration, EndPerformType performState,
                                    Callback onEvent) {
    if (count() == 0) return;
    // A refused index returns before InitData, so a roll already under way carries on unchanged.
    if (finalIndex < 0 || finalIndex >= count()) {
        LogManager::getInst()->LogError("SimpleNumberScroll: result " + std::to_string(finalIndex) +
                                        " outside the wheel's " + std::to_string(count()) + " cells");
        return;
    }
    InitData();
    SetFinalChooseIndex(finalIndex, performState);
    scrollDuration = duration;
    callBack = std::move(onEvent);
    finalPerformState = performState;
    isPlaying = true;
}

// Cells stay where they are and no complete event is sent.
void SimpleNumberScroll::StopScroll() {
    isPlaying = false;
    callBack = nullptr;
}

// For goNext the wheel first aims one index higher: result 3 of 10 targets cell 4, and finalStep
// later switches the target back to 3.
void SimpleNumberScroll::SetFinalChooseIndex(int32_t finalIndex, EndPerformType performType) {
    finalChooseIndex = performType == EndPerformType::goNext ? wrapIndex(finalIndex + 1) : finalIndex;
}

std::shared_ptr<engine::Sprite> SimpleNumberScroll::GetImageSprite(int32_t index) const {
    if (index < 0 || index >= count()) return nullptr;
    engine::Image* cell = numbers[static_cast<size_t>(index)].get();
    return cell ? cell->sprite() : nullptr;
}

void SimpleNumberScroll::SetImages(const std::vector<std::string>& spriteNames) {
    const size_t n = std::min(numbers.size(), spriteNames.size());
    for (size_t i = 0; i < n; ++i) ImageExtensions::SetSpriteAsync(numbers[i].get(), spriteNames[i]);
}

void SimpleNumberScroll::SetImages(const std::shared_ptr<engine::SpriteAtlas>& spriteAtlas,
                                   const std::vector<std::string>& spriteNames) {
    if (!spriteAtlas || spriteNames.empty()) return;
    const size_t n = std::min(numbers.size(), spriteNames.size());
    for (size_t i = 0; i < n; ++i) {
        LogManager::getInst()->Log("SetImages->>>>" + std::to_string(i) + " " + spriteNames[i]);
        if (engine::Image* cell = numbers[i].get()) cell->setSprite(spriteAtlas->getSprite(spriteNames[i]));
    }
}

// `direction` -1 measures the offset against the direction of travel (the roll back).
bool SimpleNumberScroll::arrived(int32_t index, float& remembered, float direction) const {
    const float offset = signedOffset(index) * direction;
    // The sign change catches a fast step that jumps clean over the tolerance, such as from -12 to
    // 9 with a tolerance of 2.
    if (distanceToRest(index) <= maxEndScrollDistance || (remembered < 0 && offset > 0)) return true;
    remembered = offset;
    return false;
}

// With nearPos at 0 and farPos at 500, a wrapping cell that steps to 510 re-enters at 10.
void SimpleNumberScroll::moveAll(Vector3 move, bool wrap) {
    for (int32_t i = 0; i < count(); ++i) {
        Vector3 pos = cellPos(i) + move;
        // The overshoot beyond the far end re-enters at the near end.
        if (wrap && Vector3::distance(pos, nearPos) >= moveMaxDis)
            pos = nearPos + moveDir * Vector3::distance(pos, farPos);
        setCellPos(i, pos);
    }
}

void SimpleNumberScroll::Step(float dt) {
    if (!isPlaying || count() == 0) return;
    const float progress = scrollDuration > 0 ? std::min(hasPlayTime / scrollDuration, 1.0f) : 1.0f;
    const float speed = minSpeed + speedCurve.evaluate(progress) * maxExtraSpeed;
    if (!hasTriggerSpeedChangeEvent) {
        // lastSpeed starts at 0, so a wheel that merely starts slowly does not fire this; the
        // speed has to be falling.
        if (lastSpeed - speed > 0 && speed <= triggerEventLowSpeed) {
            hasTriggerSpeedChangeEvent = true;
            send(EventType::lowSpeed);
            // The listener may have called StopScroll.
            if (!isPlaying) return;
        }
        lastSpeed = speed;
    }
    Vector3 move = moveDir * (speed * dt);
    // A 4 second roll gets here from 3.5 seconds on, and keeps rolling until the target cell
    // arrives, even past its duration.
    if (scrollDuration - hasPlayTime <= kFinalPerformWindow) {
        if (isFinalPerform) {
            // From here on play time stands still and no moveOnce events are sent.
            finalStep(dt);
            return;
        }
        if (arrived(finalChooseIndex, lastDotValue)) {
            if (finalPerformState == EndPerformType::normal) {
                comeToRest();
                return;
            }
            isFinalPerform = true;
        }
        // Within the last half spacing before rest the curve speed gives way to a slowdown that
        // starts at minSpeed and never falls below specialPerformMinSpeed.
        if (distanceToRest(finalChooseIndex) <= posOffsetValue * 0.5f && signedOffset(finalChooseIndex) < 0) {
            move = moveDir * (moveSpeedSlowDown * dt);
            moveSpeedSlowDown = std::max(specialPerformMinSpeed, moveSpeedSlowDown - specialPerformAcceleration * dt);
        }
    }
    moveAll(move, true);
    if (arrived(middleIndex, lastDotValueForEvent)) {
        send(EventType::moveOnce);
        // Cells arrive in descending index order, so the next one to watch is one lower.
        middleIndex = wrapIndex(middleIndex + count() - 1);
    }
    hasPlayTime += dt;
}

void SimpleNumberScroll::finalStep(float dt) {
    if (finalPerformState == EndPerformType::normal) return;
    const bool back = finalPerformState == EndPerformType::rollback;
    if (!startSpecialPerofrm) {
        moveAll(moveDir * (moveSpeedSlowDown * dt), false);
        moveSpeedSlowDown = std::max(specialPerformMinSpeed, moveSpeedSlowDown - specialPerformAcceleration * dt);
        const float past = signedOffset(finalChooseIndex);
        // The turning point lies short of half a spacing: with a spacing of 100 and an offset of
        // 10, the cell drifts 40 past rest.
        if (past > 0 && past >= posOffsetValue * 0.5f - specialPerformMoveOffset) {
            startSpecialPerofrm = true;
            if (!back) finalChooseIndex = wrapIndex(finalChooseIndex + count() - 1);
        }
        return;
    }
    // The extra speed builds from zero and stops growing after one second, at twice
    // maxSpecialExtraSpeed.
    const float speed = moveSpeedSlowDown + maxSpecialExtraSpeed * finalPerformTime * 2;
    moveAll(moveDir * (speed * dt * (back ? -1.0f : 1.0f)), false);
    if (arrived(finalChooseIndex, lastDotValue, back ? -1.0f : 1.0f)) {
        comeToRest();
        return;
    }
    finalPerformTime = std::min(finalPerformTime + dt, 1.0f);
}

void SimpleNumberScroll::comeToRest() {
    // Cleared before the event goes out, so a listener can start the next roll from inside it.
    isPlaying = false;
    const int32_t n = count();
    // The chosen cell lands in the third slot, two spacings from nearPos. With 5 cells and cell 0
    // chosen, the order from the near end is 3, 4, 0, 1, 2.
    const int32_t first = wrapIndex(finalChooseIndex - 2 + n);
    for (int32_t i = 0; i < n; ++i) setCellPos(wrapIndex(first + i), nearPos + moveDir * (static_cast<float>(i) * posOffsetValue));
    send(EventType::complete);
}

void SimpleNumberScroll::send(EventType type) {
    if (!callBack) return;
    Callback listener = callBack;  // a listener may stop the wheel and drop itself
    listener(type);
}
