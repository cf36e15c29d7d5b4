/*
 * Queues injected input and turns it into one frame's state in snapshot(). The inject methods only
 * add to the event lists or overwrite the pending mouse position, so the getters for buttons, keys
 * and touches keep their answers until the next snapshot. That call replays the events in the
 * order they came and then empties the lists.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::pressMouse(int button) {
    if (valid(button)) buttonEvents_.push_back({button, true});
}
void Input::releaseMouse(int button) {
    if (valid(button)) buttonEvents_.push_back({button, false});
}
void Input::moveMouse(float x, float y) {
    // Only the last position before a snapshot counts; the ones between are lost.
    pendingX_ = x;
    pendingY_ = y;
}
void Input::beginTouch(int id, float x, float y) { touchEvents_.push_back({id, x, y, TouchPhase::Began}); }
void Input::moveTouch(int id, float x, float y) { touchEvents_.push_back({id, x, y, TouchPhase::Moved}); }
void Input::endTouch(int id, bool canceled) {
    touchEvents_.push_back({id, 0, 0, canceled ? TouchPhase::Canceled : TouchPhase::Ended});
}
void Input::pressKey(const std::string& key) { keyEvents_.push_back({key, true}); }
void Input::releaseKey(const std::string& key) { keyEvents_.push_back({key, false}); }

Touch Input::touch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{-1, 0, 0, 0, 0, TouchPhase::Canceled};
    return touches_[static_cast<size_t>(index)];
}

void Input::snapshot() {
    // down_ and up_ last one frame, while held_ carries over until a release.
    for (int b = 0; b < 3; ++b) down_[b] = up_[b] = false;
    for (const auto& e : buttonEvents_) {
        if (e.pressed) {
            // A press of a button already held gives no second down.
            if (!held_[e.button]) down_[e.button] = true;
            held_[e.button] = true;
        } else if (held_[e.button]) {
            up_[e.button] = true;
            held_[e.button] = false;
        }
    }
    buttonEvents_.clear();
    mouseX_ = pendingX_;
    mouseY_ = pendingY_;

    keysDown_.clear();
    keysUp_.clear();
    for (const auto& e : keyEvents_) {
        if (e.pressed) {
            // insert reports whether the key was new, so repeated presses of a held key give one
            // keyDown.
            if (keysHeld_.insert(e.key).second) keysDown_.insert(e.key);
        } else if (keysHeld_.erase(e.key) > 0) {
            keysUp_.insert(e.key);
        }
    }
    keyEvents_.clear();
    inputString_ = std::move(typed_);
    // A moved-from string has an unspecified value, so it is cleared explicitly.
    typed_.clear();

    // Touches that ended last frame are gone; the others rest unless moved.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaX = t.deltaY = 0;
    }
    for (const auto& e : touchEvents_) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.phase == TouchPhase::Began) {
            // A second begin for a finger still in the list is ignored.
            if (it == touches_.end()) touches_.push_back({e.fingerId, e.x, e.y, 0, 0, TouchPhase::Began});
            continue;
        }
        if (it == touches_.end()) continue;
        if (e.phase == TouchPhase::Moved) {
            // Several moves in one frame add up: from x = 10 to 12 and then 15 gives deltaX 2 + 3
            // = 5.
            it->deltaX += e.x - it->x;
            it->deltaY += e.y - it->y;
            it->x = e.x;
            it->y = e.y;
            // A touch that began in this frame stays Began even when it also moved, so its start
            // is not missed.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        } else {
            // The position stays where it was, since end events carry only zeros.
            it->phase = e.phase;
        }
    }
    touchEvents_.clear();
}

}  // namespace engine
