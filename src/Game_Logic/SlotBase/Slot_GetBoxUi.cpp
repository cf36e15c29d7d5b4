/*
 * Moves a child object along a sampled curve in timed steps. onCreate finds the object, SetPos
 * gives the curve, play samples it and starts the clock, and onUpdate takes the steps until the
 * end is reported through onOneFinish. The playing flag stays set after the arrival, so reset must
 * be called before play can start again.
 */
#include "Game_Logic/SlotBase/Slot_GetBoxUi.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void Slot_GetBoxUi::onCreate() {
    if (engine::Transform* t = transform()->find("image")) {
        particle = t->sceneObject();
        image = particle->get<engine::TextureImage>();
    }
    _bezierObject = Slot_BoxInfo{};
    _bezierObject.particle = particle;
}

void Slot_GetBoxUi::SetPos(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3) {
    myBezier.p0 = p0;
    myBezier.p1 = p1;
    myBezier.p2 = p2;
    myBezier.p3 = p3;
    sample();
}

void Slot_GetBoxUi::sample() {
    _trackPoint->clear();
    // One point sits at p0; two or more run from p0 to p3.
    for (int32_t i = 0; i < pointCount; ++i) {
        float t = pointCount > 1 ? static_cast<float>(i) / static_cast<float>(pointCount - 1) : 0.0f;
        _trackPoint->push_back(myBezier.GetPointAtTime(t));
    }
}

void Slot_GetBoxUi::init() {
    const float n = static_cast<float>(pointCount);
    _moveIntervalDelta = pointCount != 0 ? (moveInterval2 - moveInterval1) / n : 0.0f;
    _moveInterval = moveInterval1;
    // The first point gets the start value: from 1 to 0.5 over 50 points the delta is -0.01, and
    // the last point is shown at 0.51.
    _scaleValueDelta = pointCount != 0 ? (scaleEndValue - scaleStartValue) / n : 0.0f;
    _scaleValue = scaleStartValue;
}

void Slot_GetBoxUi::play() {
    if (_playing) return;
    init();
    // The flight starts where the object is now, replacing the p0 given to SetPos, so the curve
    // must be sampled again afterwards.
    if (particle) myBezier.p0 = particle->transform()->position();
    sample();
    if (particle && !_trackPoint->empty()) particle->transform()->setPosition(_trackPoint->front());
    _bezierObject.trackPoints = _trackPoint;
    _lastMoveTime = engine::Time::time();
    _playing = true;
}

void Slot_GetBoxUi::reset() {
    _playing = false;
    _lastMoveTime = 0;
    _moveInterval = moveInterval1;
    _bezierObject.pointIndex = 0;
    _bezierObject.stopTime = 0;
    _bezierObject.isFinish = false;
    if (particle && !_trackPoint->empty()) particle->transform()->setPosition(_trackPoint->front());
}

void Slot_GetBoxUi::onUpdate() {
    if (!_playing) return;
    const float now = engine::Time::time();
    Slot_BoxInfo& b = _bezierObject;
    // _lastMoveTime stays at the start of play, so _moveInterval is the next step's due time
    // counted from there.
    if (now - _lastMoveTime < _moveInterval || b.isFinish) return;
    _moveInterval += _moveIntervalDelta;
    const auto& pts = *_trackPoint;
    if (static_cast<size_t>(b.pointIndex) < pts.size()) {
        if (engine::SceneObject* p = b.particle.get()) {
            p->transform()->setPosition(pts[static_cast<size_t>(b.pointIndex)]);
            p->transform()->setLocalScale({_scaleValue, _scaleValue, _scaleValue});
        }
        ++b.pointIndex;
    } else {
        b.stopTime = now;
        b.isFinish = true;
    }
    _scaleValue += _scaleValueDelta;
    // Comes last, so a handler may call reset without later lines undoing it.
    if (b.isFinish && onOneFinish) onOneFinish(this, b.index);
}
