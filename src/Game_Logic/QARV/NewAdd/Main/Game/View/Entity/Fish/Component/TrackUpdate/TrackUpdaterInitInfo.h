/*
 * Carries the set-up values of one fish from its creator to OldTrackUpdater, whose constructor
 * copies them out through the getters. Nothing is checked or changed on the way, so mirroring,
 * scaling and null handling are left to the updater.
 */
#pragma once
// What a fish gives its classic track updater when it is set up.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

// A forward declaration is enough, as only a pointer is stored.
class QARV_FishTrack;

// OldTrackUpdater::CreateInstance takes this as a plain int32_t, so the numbers must stay in step
// with its callers.
enum class TrackInterpolationType : int32_t { Linear = 0, QuadraticBezier = 1 };

class TrackUpdaterInitInfo {
public:
    // trackFishData: the fish's own cursor, which outlives the updater.
    TrackUpdaterInitInfo(engine::Transform* fishModel, engine::Transform* modelRotationTrans,
                         QARV_FishTrack* trackFishData, bool rotationWithModelAxis, bool keepRotationAngle,
                         bool isSpecialLayerFish, int32_t subId, engine::Vector3 trackOffset,
                         engine::Quaternion defaultRotation, bool needRotate180, int32_t fishType, int32_t mainID)
        : _iFishType(fishType),
          _iMainID(mainID),
          _fishModel(fishModel),
          _modelRotationTrans(modelRotationTrans),
          _trackFishData(trackFishData),
          _rotationWithModelAxis(rotationWithModelAxis),
          _keepRotationAngle(keepRotationAngle),
          _isSpecialLayerFish(isSpecialLayerFish),
          _subId(subId),
          _trackOffset(trackOffset),
          _defaultRotation(defaultRotation),
          _needRotate180(needRotate180) {}

    int32_t iFishType() const { return _iFishType; }
    int32_t iMainID() const { return _iMainID; }
    engine::Transform* FishModel() const { return _fishModel.get(); }
    engine::Transform* ModelRotationTrans() const { return _modelRotationTrans.get(); }
    QARV_FishTrack* TrackFishData() const { return _trackFishData; }
    bool RotationWithModelAxis() const { return _rotationWithModelAxis; }
    bool KeepRotationAngle() const { return _keepRotationAngle; }
    bool IsSpecialLayerFish() const { return _isSpecialLayerFish; }
    int32_t SubId() const { return _subId; }
    engine::Vector3 TrackOffset() const { return _trackOffset; }
    engine::Quaternion DefaultRotation() const { return _defaultRotation; }
    bool NeedRotate180() const { return _needRotate180; }

private:
    int32_t _iFishType;
    int32_t _iMainID;
    engine::Ref<engine::Transform> _fishModel;
    // Used only with _rotationWithModelAxis; if it is null then, the fish moves without turning.
    engine::Ref<engine::Transform> _modelRotationTrans;
    // Not owned. With a null track the sampled points are zero before mirroring.
    QARV_FishTrack* _trackFishData;
    bool _rotationWithModelAxis;
    bool _keepRotationAngle;
    // Such a fish is never pinned to a camera distance.
    bool _isSpecialLayerFish;
    // From 1 up the track offset is added to the position; at 0 the fish follows the track itself.
    int32_t _subId;
    // Given unmirrored and unscaled, since the updater does both and would otherwise apply them
    // twice.
    engine::Vector3 _trackOffset;
    engine::Quaternion _defaultRotation;
    bool _needRotate180;
};
