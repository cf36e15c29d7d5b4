/*
 * Keeps unowned pointers to camera controllers, so a controller must be removed before it is
 * destroyed. The add methods place a controller and sort its list; the depth functions turn a
 * position in such a list into a number. Through these methods a controller has at most one
 * perform entry, and its type in the dictionary names the list that holds it.
 */
#pragma once
// The registry of the camera controllers of performing and appearing fish:
// one list per perform type plus the appear list, each kept in order of the
// controllers' sorting times, and the camera depths of a place in a list.
#include <cstdint>
#include <map>
#include <vector>

class FishCameraController;

// None has no list: adding with it only removes, and its depth falls back to the Normal base.
enum class EPerformType : int32_t { None = 0, Normal = 1, ChangeLayer = 2, HalfFullScreen = 3, FullScreen = 4, Interactive = 5 };

class FishCameraLayerManager {
public:
    // ChangeLayer starts 5000 below Normal, room for indexes 0 to 99: index 99 ends at -15000,
    // just under the -14975 where Normal's first camera sits. Interactive starts only 20 above
    // Normal, so the two ranges interleave, yet no depths coincide because the steps within a
    // range are multiples of 25.
    static constexpr int32_t PERFORM_GAP = 50, LAYER_GAP = 5000, PERFORM_START_DEPTH = -10000,
                             APPEAR_START_DEPTH = -5000, NORMAL_PERFORM_DEPTH = -15000,
                             CHANGE_LAYER_PERFORM_DEPTH = -20000, HALF_FULL_SCREEN_PERFORM_DEPTH = -4980,
                             FULL_SCREEN_PERFORM_DEPTH = -9980, INTERACTIVE_PERFORM_DEPTH = -14980,
                             INTERACTIVE_CAMERA_DEPTH = 20;

    std::vector<FishCameraController*> _appearPerformList, _normalPerformList, _changeLayerPerformList,
        _halfFullScreenPerformList, _fullScreenPerformList, _interactivePerformList;
    std::map<FishCameraController*, EPerformType> _cameraControllerPerformTypeDict;

    void AddPerformFishCameraController(FishCameraController* controller, EPerformType performType,
                                        bool resetCameraStack);
    bool RemovePerformFishCameraController(FishCameraController* controller, bool resetCameraStack);
    void AddAppearFishCameraController(FishCameraController* controller, bool resetCameraStack);
    bool RemoveAppearFishCameraController(FishCameraController* controller, bool resetCameraStack);
    void RemoveFishCameraController(FishCameraController* controller, bool resetCameraStack);
    std::vector<FishCameraController*>* _PerformTypeMappingList(EPerformType performType);
    EPerformType GetPerformType(FishCameraController* controller) const;
    static int32_t GetPerformCameraDepth(EPerformType performType, int32_t index, bool isUICamera);
    static int32_t GetAppearCameraDepth(int32_t index, bool isUICamera);
    void RefreshFishCameraControllerListDepth(std::vector<FishCameraController*>&, bool) {}
    void ChangeFishCameraPerformLayer(FishCameraController*, bool) {}

private:
    static void Sort(std::vector<FishCameraController*>& list);
};
