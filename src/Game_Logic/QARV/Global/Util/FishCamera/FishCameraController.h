/*
 * Holds a fish's camera stack together with the two time stamps that decide its place among other
 * controllers. The generation time is set in onCreate; the change time starts at -1 and counts
 * once it is positive. The registry keeps raw pointers to controllers, so onDestroy has to take
 * this one out.
 */
#pragma once
// The cameras a fish or performance template brings: their render types in
// the camera stack and the times by which the layer registry orders them.
#include <cstdint>
#include <functional>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}
class QARV_FishContain;
struct FishBaseConfig;

// One camera of the stack. SetPerformCameraDepth reads IsUICamera, which keeps a UI camera an
// overlay even in full screen.
struct CameraInfo {
    engine::Ref<engine::Camera> Camera;
    bool IsUICamera = false, NeedShake = false, NeedPost = false, IsFullScreenPerform = false,
         IsHalfFullScreenPerform = false, EnablePadResolutionAdapting = false,
         EnableOrthographicCameraAdapting = false, EnableBaseCameraAdapting = false, EnablePreformMask = false;
};

class FishCameraController : public FishBehaviour {
public:
    enum class FishCameraType : int32_t { PerformCamera = 0, SwimCamera = 1, FishAppearCamera = 2 };
    static constexpr int32_t PerformMaskColorChangeThreshold = 1000;

    FishCameraType fishCameraType = FishCameraType::PerformCamera;
    int32_t fishId = 0;
    std::vector<CameraInfo> cameraStack;
    bool _useCustomMaskColor = false;
    engine::Color _customMaskColor{0, 0, 0, 255};
    int32_t _depthWeight = 0;
    int32_t _index = 20;
    const FishBaseConfig* _fishBaseConfig = nullptr;
    float _cameraControllerGenerateTime = 0;
    float _changeFullScreenTime = -1;
    QARV_FishContain* _fishContain = nullptr;
    std::vector<std::function<void(bool)>> _fullScreenPanelChangeActionList;

    void onCreate() override;
    void onDestroy() override;

    void SetPerformCameraDepth(bool changeToFullScreen);
    // A controller generated at 12 that changed to full screen at 30 sorts at 30; while the change
    // time is -1 it sorts at 12.
    float SortingTime() const { return _changeFullScreenTime > 0 ? _changeFullScreenTime : _cameraControllerGenerateTime; }
    int32_t FishId() const { return fishId; }
    float CameraControllerGenerateTime() const { return _cameraControllerGenerateTime; }
    float ChangeFullScreenTime() const { return _changeFullScreenTime; }
    // Does not sort the registry's lists again; a new time shows in the order at the next add or
    // removal in the same list.
    void SetChangeFullScreenTime(float t) { _changeFullScreenTime = t; }
    void SetIndex(int32_t) {}
    void SetCameraDepth() {}
    void InsertCamera() {}
    void AddCameraToLast() {}
    void RemoveCamera() {}
    int32_t _GetPerformType() const { return 0; }
    int32_t _GetPerformCameraSelfDepth() const { return 0; }
};
