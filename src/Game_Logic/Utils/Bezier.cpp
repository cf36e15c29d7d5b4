/*
 * Evaluates cubic curves and moves scene objects along them in three ways. Bezier caches
 * power-form coefficients, and sampleTrack turns such a curve into a list of points. BezierFly
 * skips the sampling: a tween drives a time from 0 to 1 and position and scale are computed from
 * it. MyBezier and MyBezierPlus step through sampled points from onUpdate, at most one step per
 * frame, once their current interval has passed. MyBezier must be initialised before play has an
 * effect, while MyBezierPlus samples its track anew in play.
 */
#include "Game_Logic/Utils/Bezier.h"

#include <algorithm>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Utilities {

namespace {

// Compares squared lengths, so points closer than about 0.00001 count as the same.
bool same(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

// pointCount points from one end of the curve to the other, both ends included.
void sampleTrack(Bezier& curve, int pointCount, std::vector<Vector3>& out) {
    // With 5 points t runs 0, 0.25, 0.5, 0.75, 1. The count must be at least 2 or the division is
    // by zero; MyBezier::Init and MyBezierPlus::play turn smaller counts away beforehand.
    out.clear();
    for (int i = 0; i < pointCount; ++i)
        out.push_back(curve.GetPointAtTime(static_cast<float>(i) / static_cast<float>(pointCount - 1)));
}

}  // namespace

// ---- Bezier ----

void Bezier::setConstant() {
    // On one axis, p0 = 0, p1 = 1, p2 = -1 and p3 = 4 put the inner points at 1 and 3. That gives
    // C = 3, B = 3 * 2 - 3 = 3 and A = 4 - 3 - 3 = -2, and at t = 1 the sum -2 + 3 + 3 is 4, which
    // is p3 again.
    Vector3 c1 = p0 + p1;
    Vector3 c2 = p3 + p2;
    Cx = 3 * (c1.x - p0.x);
    Bx = 3 * (c2.x - c1.x) - Cx;
    Ax = p3.x - p0.x - Cx - Bx;
    Cy = 3 * (c1.y - p0.y);
    By = 3 * (c2.y - c1.y) - Cy;
    Ay = p3.y - p0.y - Cy - By;
    Cz = 3 * (c1.z - p0.z);
    Bz = 3 * (c2.z - c1.z) - Cz;
    Az = p3.z - p0.z - Cz - Bz;
    // Remembers the points these coefficients belong to, for the comparison in GetPointAtTime.
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
}

Vector3 Bezier::GetPointAtTime(float t) {
    // The comparison is with the points last used for the coefficients, not those of the previous
    // call, so many tiny moves still add up to a recalculation. A new curve with all points at
    // zero needs none, as its zero coefficients are already right.
    if (!(same(p0, b0) && same(p1, b1) && same(p2, b2) && same(p3, b3))) setConstant();
    float t2 = t * t;
    float t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y, Az * t3 + Bz * t2 + Cz * t + p0.z};
}

// ---- BezierFly ----

BezierFly::~BezierFly() {
    // The tween's callbacks hold a plain this pointer, so it must not go on running after the
    // component is gone.
    if (m_pTweener) m_pTweener->kill(false);
}

Vector3 BezierFly::calcBezierPoint1(float t, Vector3 p0, Vector3 p1) { return p0 * (1 - t) + p1 * t; }

Vector3 BezierFly::calcBezierPoint2(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

// Takes absolute control points, unlike Bezier, whose p1 and p2 are offsets. At t = 0.5 the
// weights are 0.125, 0.375, 0.375 and 0.125.
Vector3 BezierFly::calcBezierPoint3(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

// play calls this only the first time; after a later change to fBeginScale or fEndScale it has to
// be called again for the new values to count.
void BezierFly::init() {
    m_pBeginScale = {fBeginScale, fBeginScale, fBeginScale};
    m_pEndScale = {fEndScale, fEndScale, fEndScale};
    m_fDifScale = fEndScale - fBeginScale;
    m_pDifScale = {m_fDifScale, m_fDifScale, m_fDifScale};
    m_bInit = true;
}

Vector3 BezierFly::scaleAt(float t) const {
    // A ramp from 1 to 3 has a difference of 2 and gives 1.5 at t = 0.25.
    if (m_fDifScale == 0) return m_pEndScale;
    return m_pBeginScale + m_pDifScale * t;
}

Vector3 BezierFly::pointAt(float t) const {
    switch (iType) {
    case 1: return calcBezierPoint1(t, pBegin, pEnd);
    case 2: return calcBezierPoint2(t, pBegin, pC1, pEnd);
    case 3: return calcBezierPoint3(t, pBegin, pC1, pC2, pEnd);
    // An iType other than 1, 2 or 3 places the object at the origin.
    default: return Vector3{};
    }
}

void BezierFly::reset(bool bShow) {
    m_bPause = false;
    m_fTime = 0;
    transform()->setPosition(pBegin);
    transform()->setLocalScale(scaleAt(0));
    sceneObject()->setActive(bShow);
}

void BezierFly::play() {
    if (!m_bInit) init();
    if (m_pTweener) {
        // The local copy keeps the old tween alive during kill, because onTweenComplete resets
        // m_pTweener.
        auto old = m_pTweener;
        old->kill(true);
        m_pTweener.reset();
    }
    // Must come before the new tween, whose getter reads its starting value from m_fTime.
    reset(true);
    auto tw = engine::Tweens::to<float>([this] { return m_fTime; }, [this](float v) { m_fTime = v; }, 1.0f, fDuration);
    tw->setEase(pEase).setTarget(this);
    // The callbacks are stored in the tween itself, so a strong pointer here would make it own
    // itself and never be freed. Comparing with m_pTweener ignores calls from a tween that has
    // been replaced.
    std::weak_ptr<engine::Tween> self = tw;
    tw->onUpdate(engine::TweenCallback([this, self] {
        if (self.lock() == m_pTweener) onTweenUpdate();
    }));
    tw->onComplete(engine::TweenCallback([this, self] {
        if (self.lock() == m_pTweener) onTweenComplete();
    }));
    m_pTweener = tw;
}

void BezierFly::onTweenUpdate() {
    transform()->setPosition(pointAt(m_fTime));
    transform()->setLocalScale(scaleAt(m_fTime));
    if (onUt) onUt(this, m_fTime);
}

void BezierFly::onTweenComplete() {
    // State is put back before onComplete runs, so the callback already sees time 0, no pause and
    // no tween.
    m_pTweener.reset();
    m_bPause = false;
    m_fTime = 0;
    if (onComplete) onComplete(this);
}

void BezierFly::togglePause() {
    if (!m_pTweener) return;
    m_bPause = !m_bPause;
    m_pTweener->togglePause();
}

// Does nothing without a running tween. The time is cleared before kill, and the object is neither
// hidden nor moved back to pBegin here.
void BezierFly::stop(bool bComplete) {
    if (!m_pTweener) return;
    m_bPause = false;
    m_fTime = 0;
    auto tw = m_pTweener;
    tw->kill(bComplete);
    m_pTweener.reset();
}

// ---- MyBezier ----

void MyBezier::onStart() {
    if (!_init) Init();
    if (autoPlay) _playing = true;
}

void MyBezier::Init() {
    // When refused, _init stays false, and play and onUpdate then do nothing.
    if (totalCreate < 1 || pointCount < 10) return;
    // Intervals of 0.1 and 0.5 with 4 copies give a step of 0.1.
    _createIntervalDelta = (createLastInterval - createFirstInterval) / static_cast<float>(totalCreate);
    _createInterval = createFirstInterval;
    _moveIntervalDelta = (moveInterval2 - moveInterval1) / static_cast<float>(totalCreate);
    _moveInterval = moveInterval1;
    _trackPoint = std::make_shared<std::vector<Vector3>>();
    _bezierObjects.clear();
    _scales.clear();
    _init = true;
    // The track comes first, since buildObjects places each copy at its first point with its first
    // scale.
    buildTrack();
    buildObjects();
}

void MyBezier::buildTrack() {
    // Refills the vector that the copies share, so copies already in flight continue on the new
    // curve.
    sampleTrack(myBezier, pointCount, *_trackPoint);
    _scales.clear();
    float s = 0;
    // Without a valid index range s stays 0 and the whole track keeps scaleStartValue.
    if (scaleStartIndex < scaleEndIndex && scaleEndIndex > 0)
        s = (scaleEndValue - scaleStartValue) / static_cast<float>(scaleEndIndex - scaleStartIndex);
    float prev = scaleStartValue;
    for (int i = 0; i < pointCount; ++i) {
        float k;
        if (s == 0 || i < scaleStartIndex) {
            k = scaleStartValue;
        } else if (i < scaleEndIndex) {
            // From 1 to 2 over indices 2 to 4 the step is 0.5, so the scales are 1, 1, 1.5, 2, 2.
            // The ramp's first increase is already at scaleStartIndex, and the clamp stops
            // rounding from passing the end value.
            k = prev + s;
            k = s > 0 ? std::min(k, scaleEndValue) : std::max(k, scaleEndValue);
        } else {
            k = scaleEndValue;
        }
        _scales.push_back(k);
        prev = k;
    }
}

void MyBezier::buildObjects() {
    _bezierObjects.clear();
    if (particle == nullptr) {
        ENGINE_LOG_ERROR("MyBezier: no particle template; nothing to launch");
        return;
    }
    float k0 = _scales.empty() ? 0 : _scales[0];
    for (int n = 1; n <= totalCreate; ++n) {
        BezierObject o;
        o.index = n;
        o.particle = engine::instantiate(*particle, transform(), false);
        o.particle->setName("particle_" + std::to_string(n));
        o.particle->transform()->setLocalPosition((*_trackPoint)[0]);
        o.particle->transform()->setLocalScale({k0, k0, 0});
        o.trackPoints = _trackPoint;
        _bezierObjects.push_back(o);
    }
}

void MyBezier::SetPos(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    myBezier.p0 = p0;
    myBezier.p1 = p1;
    myBezier.p2 = p2;
    myBezier.p3 = p3;
    if (_init) buildTrack();
}

void MyBezier::play() {
    // A call before initialisation is dropped, not remembered.
    if (!_init || _playing) return;
    _playing = true;
}

// Finishing takes a step of its own: with 10 points, ten steps move the copy and the eleventh
// marks it finished.
void MyBezier::moveObject(BezierObject& o, float k) {
    if (o.pointIndex < static_cast<int>(o.trackPoints->size())) {
        // A copy destroyed by someone else still walks its track, unseen.
        if (o.particle) {
            o.particle->transform()->setLocalPosition((*o.trackPoints)[static_cast<size_t>(o.pointIndex)]);
            o.particle->transform()->setLocalScale({k, k, 0});
        }
        ++o.pointIndex;
    } else {
        o.stopTime = engine::Time::time();
        o.isFinish = true;
    }
}

void MyBezier::onUpdate() {
    if (!_init || !_playing || _currentFinish == totalCreate || _bezierObjects.empty()) return;
    float now = engine::Time::time();
    // The interval is tested before it grows, so 0.1 to 0.5 with 4 copies gives waits of 0.1, 0.2,
    // 0.3 and 0.4.
    if (now - _lastCreateTime >= _createInterval) {
        _createInterval += _createIntervalDelta;
        if (_currentCreate < totalCreate) {
            if (auto& p = _bezierObjects[static_cast<size_t>(_currentCreate)].particle) p->setActive(true);
            ++_currentCreate;
            _lastCreateTime = now;
        }
    }
    if (now - _lastMoveTime >= _moveInterval) {
        _lastMoveTime = now;
        // Copies start in launch order and step together, so the finished ones are always at the
        // front and can be skipped.
        for (int i = _currentFinish; i < _currentCreate; ++i) {
            BezierObject& o = _bezierObjects[static_cast<size_t>(i)];
            if (o.isFinish) continue;
            _moveInterval += _moveIntervalDelta;
            // On the finishing step pointIndex equals pointCount, one past the last scale.
            int idx = std::min(o.pointIndex, pointCount - 1);
            moveObject(o, _scales[static_cast<size_t>(idx)]);
            if (o.isFinish) {
                ++_currentFinish;
                if (o.particle) o.particle->setActive(false);
                // A failing script is logged, so the last copy still ends the whole stream.
                callLogged("MyBezier.onOneFinish", onOneFinish, this, o.index);
                if (_currentFinish == totalCreate) callLogged("MyBezier.onAllFinish", onAllFinish, this);
            }
        }
    }
}

// Needed before a finished stream can be replayed: _playing stays true after the last copy, and
// play ignores calls while it is set.
void MyBezier::reset() {
    _playing = false;
    _createInterval = createFirstInterval;
    _moveInterval = moveInterval1;
    _currentCreate = 0;
    _lastCreateTime = 0;
    _lastMoveTime = 0;
    _currentFinish = 0;
    if (!_init) return;
    float k0 = _scales.empty() ? 0 : _scales[0];
    for (auto it = _bezierObjects.rbegin(); it != _bezierObjects.rend(); ++it) {
        it->pointIndex = 0;
        it->stopTime = 0;
        it->isFinish = false;
        if (!it->particle) continue;
        it->particle->transform()->setLocalPosition((*_trackPoint)[0]);
        it->particle->transform()->setLocalScale({k0, k0, 0});
        it->particle->setActive(false);
    }
}

float MyBezier::getFirstToLastTime() const {
    // An estimate from the mean launch gap: 0.1 and 0.5 with 4 copies give 1.2 seconds, plus 50
    // points at 0.02 for another 1.
    return (createFirstInterval + createLastInterval) * 0.5f * static_cast<float>(totalCreate) +
           moveInterval2 * static_cast<float>(pointCount);
}

// ---- MyBezierPlus ----

void MyBezierPlus::setParticle(const std::string& path) { particle = TransformUtils::getChildObj(this, path); }

// Only stores the points; a flight under way keeps its sampled track, and the next play uses the
// new ones.
void MyBezierPlus::setPos(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    myBezier.p0 = p0;
    myBezier.p1 = p1;
    myBezier.p2 = p2;
    myBezier.p3 = p3;
}

void MyBezierPlus::setPosition(int index, Vector3 pos) {
    switch (index) {
    case 0: myBezier.p0 = pos; break;
    case 1: myBezier.p1 = pos; break;
    case 2: myBezier.p2 = pos; break;
    case 3: myBezier.p3 = pos; break;
    default: break;
    }
}

void MyBezierPlus::init() {
    _lastMoveTime = 0;
    _pointIndex = 0;
    float n = static_cast<float>(pointCount);
    // From 1 to 2 over 50 points the step is 0.02, so the last point is shown at 1.98.
    _scaleValueDelta = (lastScaleValue - firstScaleValue) / n;
    _scaleValue = firstScaleValue;
    _moveIntervalDelta = (lastMoveInterval - firstMoveInterval) / n;
    _moveInterval = firstMoveInterval;
    _bFinished = false;
}

void MyBezierPlus::play() {
    if (_playing) return;
    // A track needs two points to be sampled from both ends of the curve.
    if (pointCount < 2 || particle == nullptr) {
        ENGINE_LOG_ERROR("MyBezierPlus: play needs a particle and at least 2 track points");
        return;
    }
    init();
    sampleTrack(myBezier, pointCount, _trackPoints);
    // Uses world positions, where MyBezier uses local ones.
    particle->transform()->setPosition(_trackPoints[0]);
    particle->transform()->setLocalScale({firstScaleValue, firstScaleValue, firstScaleValue});
    _playing = true;
}

void MyBezierPlus::onUpdate() {
    if (!_playing || _bFinished) return;
    float now = engine::Time::time();
    if (now - _lastMoveTime < _moveInterval) return;
    _moveInterval += _moveIntervalDelta;
    _lastMoveTime = now;
    // Running out of points and losing the object both end the flight, so onFinish is still
    // called.
    if (_pointIndex < static_cast<int>(_trackPoints.size()) && particle != nullptr) {
        particle->transform()->setPosition(_trackPoints[static_cast<size_t>(_pointIndex)]);
        ++_pointIndex;
        particle->transform()->setLocalScale({_scaleValue, _scaleValue, _scaleValue});
    } else {
        _bFinished = true;
    }
    _scaleValue += _scaleValueDelta;
    if (_bFinished) {
        // Cleared before the callback so that onFinish can call play again, which returns at once
        // while _playing is set.
        _playing = false;
        if (onFinish) onFinish(this);
    }
}

}  // namespace Utilities
