/*
 * Spins five digit reels to a chosen number and calls back once when the last one rests. Starting
 * a roll splits the number into digits and rewinds the reels; each frame then steps every reel
 * through waiting, scrolling and settling, and collects the ones that finish in a bit mask. The
 * reels are built by whichever entry point runs first. A separate button class turns a pressed
 * pointer's exit into a click.
 */
#include "Game_Logic/Lobby/Lb_LuckySpin.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Game_Logic/Lobby/Lb_Assets.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void SingleRoll::setDigit(engine::Image* img, int32_t d) {
    if (img && atlas) img->setSprite(atlas->getSprite(std::to_string(d)));
}

void SingleRoll::placeY(engine::RectTransform* t, float y) {
    if (t) t->setAnchoredPosition({t->anchoredPosition().x, y});
}

void SingleRoll::show(int32_t d) {
    now0 = d;
    now1 = (d + 1) % 10;
    setDigit(img0.get(), now0);
    setDigit(img1.get(), now1);
}

// Returns true in just one frame, the one that enters state 3; later calls return false, so the
// caller has to remember it.
bool SingleRoll::step(float dt) {
    if (state == 3) return false;
    duration += dt;
    if (state == 2) {
        // The dip counts frames, not time: degree runs 300, 240, 180, 120, 60, 0, which gives
        // offsets of -5, -15, -20, -15, -5 and finally exactly 0.
        degree -= 60.0f;
        float dip = std::cos(degree * std::numbers::pi_v<float> / 180.0f) * 10.0f - 10.0f;
        if (degree <= 0.0f) {
            state = 3;
            dip = 0.0f;
        }
        placeY(ts0.get(), dip);
        placeY(ts1.get(), kPitch + dip);
        return state == 3;
    }
    if (duration < delay) return false;
    if (duration < delay + kSpinTime + endDelay) {
        // Speed grows by acc per frame, so with 100 it takes 18 frames to reach 1800.
        if (speed < kMaxSpeed) speed = std::clamp(speed + acc, 0.0f, kMaxSpeed);
        distance = speed * dt;
        float whole = std::floor(distance);
        // Whole loops are dropped from a long frame's travel: at speed 1800 a 0.2 s frame covers
        // 360 units and moves 98. The move stays below 262, so a single wrap in scroll is enough.
        float move = std::fmod(whole, mod.y) + (distance - whole);
        bias = {0.0f, -move};
        b0 = b1 = false;
        auto scroll = [&](engine::RectTransform* t, engine::Image* img, int32_t& digit, bool& wrapped) {
            if (!t) return;
            float y = t->anchoredPosition().y + bias.y;
            if (y < -kPitch) {
                y += mod.y;
                // The two pictures show neighbouring digits, so the one that wraps skips the digit
                // the other is showing: 8 becomes 0, 9 becomes 1.
                digit = (digit + 2) % 10;
                wrapped = true;
                setDigit(img, digit);
            }
            placeY(t, y);
        };
        scroll(ts0.get(), img0.get(), now0, b0);
        scroll(ts1.get(), img1.get(), now1, b1);
        return false;
    }
    // The scrolled digits have no relation to the target, so the result is put in place here,
    // whatever the scroll had reached.
    show(target);
    placeY(ts0.get(), 0.0f);
    placeY(ts1.get(), kPitch);
    state = 2;
    degree = 360.0f;
    return false;
}

void Lb_LuckySpin::setUp() {
    // The first reel doubles as the "already built" mark, which makes repeated calls harmless to
    // running reels.
    if (rolls[0]) return;
    auto atlas = Lb_Assets::load<engine::SpriteAtlas>(kAtlas);
    if (!atlas) LogManager::getInst()->LogError(std::string("Lb_LuckySpin: no atlas ") + kAtlas);
    for (int32_t i = 0; i < kReels; ++i) {
        auto roll = std::make_unique<SingleRoll>();
        roll->atlas = atlas;
        roll->delay = 1.0f - 0.2f * static_cast<float>(i);
        roll->endDelay = i == 0 ? 0.5f : 0.0f;
        std::string reel = "roll_" + std::to_string(i + 1);
        for (int k = 0; k < 2; ++k) {
            engine::Transform* t = transform()->find(reel + "/" + std::to_string(k));
            if (!t) {
                LogManager::getInst()->LogError("Lb_LuckySpin: no picture " + reel + "/" + std::to_string(k));
                // The reel is still made without this picture; its steps skip null widgets, so it
                // comes to rest and the spin can complete.
                continue;
            }
            (k == 0 ? roll->img0 : roll->img1) = t->sceneObject()->get<engine::Image>();
            (k == 0 ? roll->ts0 : roll->ts1) = dynamic_cast<engine::RectTransform*>(t);
        }
        rolls[static_cast<size_t>(i)] = std::move(roll);
    }
}

// Reel 0 is the leftmost digit. For 12345, reel 2 divides by 100 to get 123 and keeps the 3.
int32_t Lb_LuckySpin::digitOf(int32_t value, int32_t reel) {
    int32_t div = 1;
    for (int32_t k = reel; k < kReels - 1; ++k) div *= 10;
    return value / div % 10;
}

// A refused number leaves a running spin as it is and never calls the given callback. A valid call
// during a spin rewinds all reels and replaces the earlier callback, which is then not called.
void Lb_LuckySpin::startRoll(int32_t target, engine::Callback<void()> callback) {
    if (target < 0 || target > kMaxNumber) {
        LogManager::getInst()->LogError("Lb_LuckySpin.startRoll: " + std::to_string(target) + " is outside 0..99999");
        return;
    }
    setUp();
    for (int32_t i = 0; i < kReels; ++i) {
        SingleRoll& r = *rolls[static_cast<size_t>(i)];
        r.target = digitOf(target, i);
        r.state = 0;
        r.duration = 0.0f;
        r.speed = 0.0f;
    }
    rollState = 1;
    result = 0;
    onCompleted = std::move(callback);
}

void Lb_LuckySpin::setDefault(int32_t defValue) {
    if (defValue < 0 || defValue > kMaxNumber) {
        LogManager::getInst()->LogError("Lb_LuckySpin.setDefault: " + std::to_string(defValue) + " is outside 0..99999");
        return;
    }
    setUp();
    for (int32_t i = 0; i < kReels; ++i) rolls[static_cast<size_t>(i)]->show(digitOf(defValue, i));
}

void Lb_LuckySpin::onUpdate() {
    if (rollState != 1) return;
    float dt = engine::Time::deltaTime();
    for (int32_t i = 0; i < kReels; ++i)
        if (rolls[static_cast<size_t>(i)]->step(dt)) result |= 1 << i;
    // 31 is five set bits, one for each reel. rollState is cleared before the callback, because
    // clearing it afterwards would stop a roll the callback had started.
    if (result == 31) {
        rollState = 0;
        if (onCompleted) onCompleted();
    }
}

void Lb_LuckySpinButton::onPointerDown(engine::PointerEvent&) { pointerDown = true; }

void Lb_LuckySpinButton::onPointerUp(engine::PointerEvent&) { pointerDown = false; }

void Lb_LuckySpinButton::onPointerExit(engine::PointerEvent& e) {
    engine::Button::onPointerExit(e);
    if (!pointerDown) return;
    // Cleared before the click, so one press gives at most one click on exit.
    pointerDown = false;
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}
