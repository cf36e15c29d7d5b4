/*
 * Flies copies of a template from one object to another, slowing at first, then speeding up, and
 * turning towards the target on the way. Emit plans every coin up front with a random speed, angle
 * and start time; onUpdate moves them through moveCoin and reports each arrival and the last one.
 * Reset ends a flight and raises the flight number, by which onUpdate notices that a callback has
 * replaced it.
 */
#include "Game_Logic/Utils/CoinFly.h"

#include <limits>

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Utilities {

using engine::Vector3;

namespace {

// A copy of the template at a world position, identity rotation, under `parent`.
engine::SceneObject* copyAt(const engine::SceneObject& tmpl, Vector3 at, engine::Transform* parent) {
    engine::SceneObject* copy = engine::instantiate(tmpl, nullptr, false);
    copy->transform()->setPosition(at);
    copy->transform()->setRotation(engine::Quaternion::identity());
    copy->transform()->setParent(parent, true);
    return copy;
}

}  // namespace

void CoinFly::Reset() {
    run = false;
    for (FlyObj& f : flyList)
        if (f.go) engine::destroy(f.go.get());
    flyList.clear();
    finishCount = 0;
    ++flight;
}

void CoinFly::Emit() {
    Reset();
    // A fresh source per flight, drawn from the engine's seedable one.
    random = engine::SeededRandom(engine::Random::range(0, std::numeric_limits<int>::max()));
    if (flyObj) flyObj->setActive(false);
    if (!flyObj || !fromObj || !toObj) return;
    const float now = engine::Time::time();
    for (int32_t i = 0; i < amount; ++i) {
        FlyObj f;
        f.fromPos = fromObj->transform()->position();
        f.targetPos = toObj->transform()->position();
        f.maxDistance = Vector3::distance(f.fromPos, f.targetPos);
        f.pos = f.fromPos;
        const int32_t d = random.next(speedOffset);
        // With speedOffset 20, a draw of 0 gives 90 percent of speed and a draw of 10 gives
        // exactly speed.
        f.speed = speed + speed * static_cast<float>(d - speedOffset / 2) / 100;
        const int32_t e = random.next(spreadAngle);
        // A midPos of exactly (1, 1, 1) counts as not set, and the coin then aims straight at the
        // target.
        const Vector3 aim = midPos != Vector3{1, 1, 1} ? (midPos - f.fromPos).normalized()
                                                       : (f.targetPos - f.fromPos).normalized();
        const float turn = static_cast<float>(e - spreadAngle / 2);
        f.vectorSpeed = engine::Quaternion::euler(0, 0, turn) * (aim * f.speed);
        const int32_t r = random.next(timeOffset);
        // The random part grows with the index too: with timeInteval 0.1 and a draw of 50, coin 3
        // starts 0.45 s from now, while coin 0 starts at once.
        f.startTime = now + (timeInteval + timeInteval * static_cast<float>(r) / 100) * static_cast<float>(i);
        f.phase = 1;
        flyList.push_back(f);
    }
    // No coins: nothing to fly and nothing will ever arrive.
    if (flyList.empty()) {
        duration = 0;
        return;
    }
    duration = flyList.back().startTime - flyList.front().startTime;
    run = true;
}

void CoinFly::setPos(Vector3 from, Vector3 to) {
    if (fromObj) fromObj->transform()->setPosition(from);
    if (toObj) toObj->transform()->setPosition(to);
}

void CoinFly::moveCoin(FlyObj& f, float now, float dt) {
    if (now < f.startTime) return;
    // The copy is made on the coin's first move, so a coin still waiting for its start time has no
    // object.
    if (!f.go && flyObj) {
        Vector3 at = fromObj ? fromObj->transform()->position() : f.fromPos;
        engine::SceneObject* copy = copyAt(*flyObj, at, transform());
        copy->transform()->setLocalScale(flyObj->transform()->localScale());
        copy->setActive(true);
        f.go = copy;
    }
    if (f.phase == 1) {
        // With decelerator 2 and a 0.1 s frame, a step keeps 80 percent of the velocity; once it
        // falls below the threshold, the coin accelerates for the rest of its flight.
        f.vectorSpeed -= f.vectorSpeed * decelerator * dt;
        if (f.vectorSpeed.magnitude() < speedThreashold) f.phase = 2;
    } else {
        f.vectorSpeed += f.vectorSpeed * accelerator * dt;
    }
    f.pos += f.vectorSpeed * dt;
    if (f.go) f.go->transform()->setPosition(f.pos);
    f.vectorSpeed = Vector3::rotateTowards(f.vectorSpeed, f.targetPos - f.pos, rotateSpeed * dt, 0);
}

void CoinFly::onUpdate() {
    if (!run) return;
    const float now = engine::Time::time(), dt = engine::Time::deltaTime();
    const uint64_t thisFlight = flight;
    // Each coin arrives once: a coin that arrived out of order is not counted
    // again, and the coins behind it keep flying.
    for (size_t i = 0; i < flyList.size(); ++i) {
        FlyObj& f = flyList[i];
        if (f.arrived) continue;
        // Arrival is judged by the distance from the start, not by closeness to the target: with
        // maxDistance 10 and ignoreDist 1, a coin arrives once it is 9 or more away.
        if (Vector3::distance(f.pos, f.fromPos) < f.maxDistance - static_cast<float>(ignoreDist)) {
            moveCoin(f, now, dt);
            continue;
        }
        f.arrived = true;
        if (f.go) f.go->setActive(false);
        const int32_t count = finishCount++;
        callLogged("CoinFly.onOneFinish", onOneFinish, this, count);
        // Reset has then cleared the list that f points into, so nothing of the old flight may be
        // touched.
        if (flight != thisFlight) return;  // the callback started another flight
        if (static_cast<size_t>(finishCount) >= flyList.size()) {
            callLogged("CoinFly.onAllFinish", onAllFinish, this);
            // The callback runs before the clean-up; a flight it started must not be wiped by the
            // Reset below.
            if (flight != thisFlight) return;
            Reset();
            return;
        }
    }
}

}  // namespace Utilities
