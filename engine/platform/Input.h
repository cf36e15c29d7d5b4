#pragma once
// Input as the scripts read it, one snapshot per frame. Tests (and the app)
// inject presses, moves, touches and keys at any time; they show in the
// snapshot taken at the next frame start (Platform::beginFrame). A button
// pressed and released before one snapshot is both down and up in that frame.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    float x = 0, y = 0;
    float deltaX = 0, deltaY = 0;
    TouchPhase phase = TouchPhase::Began;
};

struct Vector3f {
    float x = 0, y = 0, z = 0;
};

class Input {
public:
    // ---- injection ----
    void pressMouse(int button);
    void releaseMouse(int button);
    void moveMouse(float x, float y);
    void beginTouch(int fingerId, float x, float y);
    void moveTouch(int fingerId, float x, float y);
    void endTouch(int fingerId, bool canceled = false);
    void pressKey(const std::string& key);  // names such as "Escape", "Return", "A"
    void releaseKey(const std::string& key);
    // Characters typed on the keyboard ("\n" for the return key).
    void typeText(const std::string& text) { typed_ += text; }
    Vector3f acceleration;
    DeviceOrientation deviceOrientation = DeviceOrientation::LandscapeLeft;
    std::vector<std::string> cameraDevices;  // none unless a test adds some

    // ---- this frame ----
    bool mouseDown(int button) const { return valid(button) && down_[button]; }
    bool mouseHeld(int button) const { return valid(button) && held_[button]; }
    bool mouseUp(int button) const { return valid(button) && up_[button]; }
    float mouseX() const { return mouseX_; }
    float mouseY() const { return mouseY_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Out of range gives a default touch (finger -1).
    Touch touch(int index) const;
    bool keyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
    bool keyHeld(const std::string& key) const { return keysHeld_.count(key) > 0; }
    bool keyUp(const std::string& key) const { return keysUp_.count(key) > 0; }
    // What was typed since the last frame.
    const std::string& inputString() const { return inputString_; }
    bool anyKeyDown() const { return !keysDown_.empty() || down_[0] || down_[1] || down_[2]; }

    // Recorded, nothing vibrates.
    void vibrate() { ++vibrations_; }
    int vibrations() const { return vibrations_; }

    // Takes the snapshot of everything injected since the last one.
    void snapshot();

private:
    static bool valid(int b) { return b >= 0 && b < 3; }
    struct ButtonEvent {
        int button;
        bool pressed;
    };
    struct TouchEvent {
        int fingerId;
        float x, y;
        TouchPhase phase;
    };
    struct KeyEvent {
        std::string key;
        bool pressed;
    };
    std::vector<ButtonEvent> buttonEvents_;
    std::vector<TouchEvent> touchEvents_;
    std::vector<KeyEvent> keyEvents_;
    float pendingX_ = 0, pendingY_ = 0;

    bool down_[3] = {}, held_[3] = {}, up_[3] = {};
    float mouseX_ = 0, mouseY_ = 0;
    std::vector<Touch> touches_;
    std::set<std::string> keysDown_, keysHeld_, keysUp_;
    std::string typed_, inputString_;
    int vibrations_ = 0;
};

}  // namespace engine
