/*
 * Files camera controllers under a perform type or in the appear list and computes camera depths
 * from list positions. A perform entry lives in two places, the list of its type and the
 * dictionary that remembers the type, and both must change together. Lists are sorted on adding
 * and removing, so they reflect the sorting times as they were at that moment. The depth functions
 * are plain arithmetic and do not look at the lists.
 */
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraLayerManager.h"

#include <algorithm>

#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraController.h"

void FishCameraLayerManager::Sort(std::vector<FishCameraController*>& list) {
    std::sort(list.begin(), list.end(), [](const FishCameraController* a, const FishCameraController* b) {
        // Equal times may come out in any order, since std::sort is not stable. The pointers are
        // followed here, so a destroyed controller must already be out of the list.
        return a->SortingTime() < b->SortingTime();
    });
}

std::vector<FishCameraController*>* FishCameraLayerManager::_PerformTypeMappingList(EPerformType t) {
    switch (t) {
        case EPerformType::Normal: return &_normalPerformList;
        case EPerformType::ChangeLayer: return &_changeLayerPerformList;
        case EPerformType::HalfFullScreen: return &_halfFullScreenPerformList;
        case EPerformType::FullScreen: return &_fullScreenPerformList;
        case EPerformType::Interactive: return &_interactivePerformList;
        default: return nullptr;
    }
}

void FishCameraLayerManager::AddPerformFishCameraController(FishCameraController* c, EPerformType t, bool reset) {
    // Removing first makes a second add a move: from Normal to FullScreen, the controller leaves
    // one list before joining the other. With None it is removed and then filed nowhere.
    RemoveFishCameraController(c, reset);
    std::vector<FishCameraController*>* list = _PerformTypeMappingList(t);
    if (!list || !c) return;
    list->push_back(c);
    _cameraControllerPerformTypeDict[c] = t;
    Sort(*list);
}

bool FishCameraLayerManager::RemovePerformFishCameraController(FishCameraController* c, bool) {
    auto it = _cameraControllerPerformTypeDict.find(c);
    if (it == _cameraControllerPerformTypeDict.end()) return false;
    if (std::vector<FishCameraController*>* list = _PerformTypeMappingList(it->second)) {
        std::erase(*list, c);
        // Erasing keeps the order; the sort matters for controllers whose time has changed since
        // the last one.
        Sort(*list);
    }
    _cameraControllerPerformTypeDict.erase(it);
    return true;
}

void FishCameraLayerManager::AddAppearFishCameraController(FishCameraController* c, bool) {
    if (!c) return;
    std::erase(_appearPerformList, c);
    _appearPerformList.push_back(c);
    Sort(_appearPerformList);
}

bool FishCameraLayerManager::RemoveAppearFishCameraController(FishCameraController* c, bool) {
    if (std::erase(_appearPerformList, c) == 0) return false;
    Sort(_appearPerformList);
    return true;
}

void FishCameraLayerManager::RemoveFishCameraController(FishCameraController* c, bool reset) {
    // The appear list is searched only when no perform entry was found.
    if (!RemovePerformFishCameraController(c, reset)) RemoveAppearFishCameraController(c, reset);
}

EPerformType FishCameraLayerManager::GetPerformType(FishCameraController* c) const {
    auto it = _cameraControllerPerformTypeDict.find(c);
    // Normal is also the answer for a controller without a perform entry, so it does not prove
    // registration.
    return it == _cameraControllerPerformTypeDict.end() ? EPerformType::Normal : it->second;
}

int32_t FishCameraLayerManager::GetPerformCameraDepth(EPerformType t, int32_t index, bool isUICamera) {
    int32_t base = NORMAL_PERFORM_DEPTH;
    switch (t) {
        case EPerformType::ChangeLayer: base = CHANGE_LAYER_PERFORM_DEPTH; break;
        case EPerformType::HalfFullScreen: base = HALF_FULL_SCREEN_PERFORM_DEPTH; break;
        case EPerformType::FullScreen: base = FULL_SCREEN_PERFORM_DEPTH; break;
        case EPerformType::Interactive: base = INTERACTIVE_PERFORM_DEPTH; break;
        default: break;
    }
    // FullScreen at index 2 gives -9980 + 100 + 25 = -9855 for a UI camera and -9830 for another;
    // index 3 starts at -9805.
    return base + PERFORM_GAP * index + (isUICamera ? 25 : 50);
}

int32_t FishCameraLayerManager::GetAppearCameraDepth(int32_t index, bool isUICamera) {
    return APPEAR_START_DEPTH + PERFORM_GAP * index + (isUICamera ? 25 : 50);
}
