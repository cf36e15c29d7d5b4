#pragma once
// The five-digit spinner: each reel shows two digit pictures 131 units apart
// that scroll down, wrap by 262 and advance their digits, then snap onto the
// target and dip 20 units over six frames. Reels start one after another from
// the right (0.2 s for the units, 1.0 s for the first) and spin 2 s; the first
// reel spins 0.5 s longer, so the number is whole after 3.5 s plus the dip.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/Controls.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class SingleRoll {
public:
    static constexpr float kSpan = 262.0f;   // two pictures
    static constexpr float kPitch = 131.0f;  // one picture
    static constexpr float kMaxSpeed = 1800.0f;
    static constexpr float kSpinTime = 2.0f;

    engine::Ref<engine::Image> img0, img1;
    engine::Ref<engine::RectTransform> ts0, ts1;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    int32_t target = 0;
    float delay = 0.0f;
    float endDelay = 0.0f;
    float duration = 0.0f;
    float speed = 0.0f;
    float acc = 100.0f;
    float distance = 0.0f;
    engine::Vector2 bias{0, 0};
    engine::Vector2 mod{0, kSpan};
    int32_t now0 = 0, now1 = 1;
    bool b0 = false, b1 = false;
    int32_t state = 0;  // 0 spinning or waiting, 2 settling, 3 at rest
    float degree = 360.0f;

    // Shows d on the first picture and the next digit (9 -> 0) on the second.
    void show(int32_t d);
    // One frame; true when the reel has come to rest in it.
    bool step(float dt);

private:
    void setDigit(engine::Image* img, int32_t d);
    void placeY(engine::RectTransform* t, float y);
};

class Lb_LuckySpin : public engine::Component {
public:
    static constexpr int32_t kReels = 5;
    static constexpr int32_t kMaxNumber = 99999;
    static constexpr const char* kAtlas = "lobby/atlas/atlas@daily_atlas";

    std::array<std::unique_ptr<SingleRoll>, kReels> rolls;  // made on first use
    int32_t rollState = 0;  // 1 while spinning
    engine::Callback<void()> onCompleted;
    int32_t result = 0;  // bit i: reel i at rest

    void onStart() override { setUp(); }
    void onUpdate() override;
    // Numbers outside 0..99999 are refused (logged).
    void startRoll(int32_t target, engine::Callback<void()> callback);
    void setDefault(int32_t defValue);

private:
    void setUp();
    static int32_t digitOf(int32_t value, int32_t reel);
};

// Pressing and releasing only track the press; a pointer that leaves the
// button while pressed clicks it at once.
class Lb_LuckySpinButton : public engine::Button {
public:
    bool pointerDown = false;

    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
};
