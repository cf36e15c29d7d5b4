#pragma once
// The screen: size in pixels, DPI, orientation, safe area and the on-screen
// keyboard. An orientation asked for takes effect at the next frame start
// (Platform::beginFrame), and a change between portrait and landscape swaps
// width and height then, as a device does after it has turned.
#include <cstdint>

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

inline bool isLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

struct ScreenArea {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    float dpi = 326.0f;
    // The orientation in effect (never AutoRotation).
    ScreenOrientation orientation() const { return current_; }
    // What was last asked for (may be AutoRotation).
    ScreenOrientation requestedOrientation() const { return requested_; }
    void setOrientation(ScreenOrientation o) { requested_ = o; }

    bool allowPortrait = true;
    bool allowPortraitUpsideDown = false;
    bool allowLandscapeLeft = true;
    bool allowLandscapeRight = true;

    // Tests and the app: the size in the current orientation, at once.
    void setSize(int width, int height);
    // Full screen unless set; a set area is kept as given across turns.
    ScreenArea safeArea() const;
    void setSafeArea(ScreenArea area) { safeArea_ = area; hasSafeArea_ = true; }
    void clearSafeArea() { hasSafeArea_ = false; }

    bool keyboardVisible = false;
    ScreenArea keyboardArea;

    // Applies the asked orientation; with AutoRotation the device orientation
    // decides among the allowed sides. Returns true when the orientation changed.
    bool applyPending(DeviceOrientation device);

private:
    int width_ = 1280;
    int height_ = 720;
    ScreenOrientation current_ = ScreenOrientation::LandscapeLeft;
    ScreenOrientation requested_ = ScreenOrientation::LandscapeLeft;
    ScreenArea safeArea_;
    bool hasSafeArea_ = false;
};

}  // namespace engine
