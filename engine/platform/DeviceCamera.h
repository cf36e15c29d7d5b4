#pragma once
// The device's cameras, headless. The list of cameras is Input::cameraDevices
// (none unless a test adds some); the use of the camera is granted when the
// device side holds kCameraPermission. A camera texture keeps its device, the
// asked size and rate, and whether it plays; no picture ever arrives, so its
// pixels stay empty.
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

inline constexpr const char* kCameraPermission = "android.permission.CAMERA";

// Whether the user granted the app the use of the camera.
bool cameraAuthorized();

class DeviceCameraTexture : public Texture {
public:
    DeviceCameraTexture(std::string deviceName, int width, int height, int fps)
        : Texture(deviceName, width, height), deviceName_(std::move(deviceName)), fps_(fps) {}
    std::string_view typeName() const override { return "DeviceCameraTexture"; }

    const std::string& deviceName() const { return deviceName_; }
    int requestedFps() const { return fps_; }
    bool isPlaying() const { return playing_; }
    void play() {
        playing_ = true;
        ++starts_;
    }
    void stop() { playing_ = false; }
    // How often play() was called.
    int starts() const { return starts_; }

private:
    std::string deviceName_;
    int fps_;
    bool playing_ = false;
    int starts_ = 0;
};

}  // namespace engine
