#pragma once
// Places one fish body on its track for the moment the fish has reached:
// the logic frame of its swim time, the two track points around it, the
// turn of its rotation mode and the scale of its depth; answers the flags of
// the current point and the teleport target ahead.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackPointDef.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

class RiZoda1_TrackControler {
public:
    static constexpr int32_t kLookAheadPoints = 17;

    // The track's points, copied at Init into storage the controller reuses:
    // the table may be rebuilt or grow while the fish swims.
    std::vector<RiZoda1_TrackPointDef> trackPoints;
    engine::Ref<engine::Transform> fishBody;
    bool m_bStoped = true;
    engine::Vector3 m_vOffset{0, 0, 0};
    bool cycle = false;
    int32_t rotation = 0;
    bool symmetry = false;
    float extraScale = 1;
    engine::Vector3 cur2Position{0, 0, 0};
    float moveTime = 0;          // seconds since the fish's first track frame
    int32_t serverFrameIndex = 0;  // logic frame of moveTime, never wrapped by the cycle
    float cycleTime = 0;
    float totalScaledTime = 0;   // seconds the fish lags behind real time
    bool replenish = false;
    int32_t trackDegree = 0;
    int32_t m_iTrackId = 0;

    static inline engine::Ref<engine::Transform> _cameraTrans;

    void Init(engine::Transform* body, int32_t iTrackId, int32_t iServerFrameIndex);
    void SetMoveOffset(float x, float y, float z);
    // One drawn frame (the engine's scaled and unscaled frame times).
    void Update();
    void SkipFrame(int32_t iSkipFrame);
    void UtPositionAndRotation();
    void UtScale(int32_t iFlipStatus);
    void Stop(bool stop) { m_bStoped = stop; }
    void Freeze(bool bFreeze) { m_bStoped = bFreeze; }

    bool moveEnd() const;
    int32_t lockAxis() const;
    int32_t playShow() const;
    int32_t aniSpeed() const;
    // The point 17 points ahead, without the offset; (0, 0, 0) and an error
    // line past the end of the track.
    engine::Vector3 getChuansongNext40FrameTrack() const;

private:
    // The point the flags read, or none.
    const RiZoda1_TrackPointDef* flagPoint() const;
    // The flip result of the turn.
    int32_t turn(engine::Transform& body, int32_t i, float m);
    // The two look rotations a turning segment blends between: a fish stays
    // on one segment for many steps, so they are worked out once per segment.
    struct SegmentTurn {
        int64_t key = -1;  // segment, lock axis and mode; -1 when unset
        bool still = true;  // a direction is empty: no turn
        engine::Quaternion from, to;
    };
    SegmentTurn segmentTurn_;
    const SegmentTurn& segmentTurn(size_t a, int32_t axis);
    SegmentTurn workOutTurn(size_t a, int32_t axis) const;
    // The turns depend on the track's points alone, and many fish swim one
    // track: they share the turns worked out for it.
    struct TrackTurns;
    std::shared_ptr<TrackTurns> turns_;
};
