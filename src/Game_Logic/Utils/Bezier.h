#pragma once
// Curved motion for flying coins and gems: a cubic curve with handles relative
// to its end points, and the scene components that fly objects along curves.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace Utilities {

using engine::Vector3;

// Inner control points are p0 + p1 and p3 + p2; evaluated in power form from
// coefficients recomputed only when a point has moved.
class Bezier {
public:
    Bezier() = default;
    Bezier(Vector3 v0, Vector3 v1, Vector3 v2, Vector3 v3) : p0(v0), p1(v1), p2(v2), p3(v3) {}

    Vector3 GetPointAtTime(float t);

    Vector3 p0, p1, p2, p3;
    float ti = 0;

private:
    void setConstant();
    Vector3 b0, b1, b2, b3;
    float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;
};

// Flies its own object once along a line or a quadratic or cubic curve, with a
// linear scale ramp, on a float tween.
class BezierFly : public engine::Component {
public:
    int iType = 1;
    Vector3 pBegin, pC1, pC2, pEnd;
    float fDuration = 0;
    engine::Ease pEase = engine::Ease::Linear;
    float fBeginScale = 0;
    float fEndScale = 0;
    engine::lua::Callback<void(BezierFly*, float)> onUt;
    engine::lua::Callback<void(BezierFly*)> onComplete;
    bool bKillComplete = false;

    ~BezierFly() override;

    void init();
    void play();
    void reset(bool bShow);
    void togglePause();
    void stop(bool bComplete);
    float getTime() const { return m_fTime; }
    bool getPause() const { return m_bPause; }

    static Vector3 calcBezierPoint1(float t, Vector3 p0, Vector3 p1);
    static Vector3 calcBezierPoint2(float t, Vector3 p0, Vector3 p1, Vector3 p2);
    static Vector3 calcBezierPoint3(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    static void registerType();

private:
    Vector3 pointAt(float t) const;
    Vector3 scaleAt(float t) const;
    void onTweenUpdate();
    void onTweenComplete();

    engine::TweenPtr m_pTweener;
    float m_fTime = 0;
    bool m_bInit = false;
    Vector3 m_pBeginScale, m_pEndScale;
    float m_fDifScale = 0;
    Vector3 m_pDifScale;
    bool m_bPause = false;
};

// One launched copy of MyBezier's template.
struct BezierObject {
    int index = 0;
    engine::Ref<engine::SceneObject> particle;
    std::shared_ptr<std::vector<Vector3>> trackPoints;
    int pointIndex = 0;
    float stopTime = 0;
    bool isFinish = false;
};

// Launches a stream of copies of a template along one pre-sampled cubic track.
class MyBezier : public engine::Component {
public:
    MyBezier() = default;

    int pointCount = 0;
    int totalCreate = 0;
    engine::Ref<engine::SceneObject> particle;
    float offset = 0;
    bool offsetX = false;
    float createFirstInterval = 0, createLastInterval = 0;
    int scaleStartIndex = 0, scaleEndIndex = 0;
    float scaleStartValue = 0, scaleEndValue = 0;
    float moveInterval1 = 0, moveInterval2 = 0;
    engine::lua::Callback<void(MyBezier*)> onAllFinish;
    engine::lua::Callback<void(MyBezier*, int)> onOneFinish;
    bool autoPlay = false;
    bool refreshLine = false;
    float uiScale = 0;

    void SetPos(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
    void play();
    void reset();
    float getFirstToLastTime() const;

    // Read-only views for hosts and tests.
    bool initialized() const { return _init; }
    bool playing() const { return _playing; }
    const std::vector<float>& scales() const { return _scales; }
    const std::vector<Vector3>& trackPoints() const { return *_trackPoint; }
    const std::vector<BezierObject>& bezierObjects() const { return _bezierObjects; }

    void onStart() override;
    void onUpdate() override;

    static void registerType();

private:
    void Init();
    void buildTrack();
    void buildObjects();
    void moveObject(BezierObject& o, float k);

    Bezier myBezier;
    bool _init = false;
    std::shared_ptr<std::vector<Vector3>> _trackPoint;
    float _createIntervalDelta = 0, _createInterval = 0;
    float _moveIntervalDelta = 0, _moveInterval = 0;
    int _currentCreate = 0;
    float _lastCreateTime = 0, _lastMoveTime = 0;
    int _currentFinish = 0;
    std::vector<BezierObject> _bezierObjects;
    std::vector<float> _scales;
    bool _playing = false;
};

// Walks one existing object along a pre-sampled cubic track, one point per step.
class MyBezierPlus : public engine::Component {
public:
    MyBezierPlus() = default;

    int pointCount = 50;
    float firstScaleValue = 0, lastScaleValue = 0;
    float firstMoveInterval = 0, lastMoveInterval = 0;
    engine::lua::Callback<void(MyBezierPlus*)> onFinish;
    engine::Ref<engine::SceneObject> particle;

    void setParticle(const std::string& path);
    void setPos(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
    void setPosition(int index, Vector3 pos);
    void play();

    bool playing() const { return _playing; }
    const std::vector<Vector3>& trackPoints() const { return _trackPoints; }

    void onUpdate() override;

    static void registerType();

private:
    void init();

    Bezier myBezier;
    std::vector<Vector3> _trackPoints;
    float _scaleValueDelta = 0, _scaleValue = 0;
    float _moveIntervalDelta = 0, _moveInterval = 0;
    float _lastMoveTime = 0;
    int _pointIndex = 0;
    bool _bFinished = false;
    bool _playing = false;
};

}  // namespace Utilities
