/*
 * Keeps the local scale found at creation and, at start, multiplies x or y of it, and z, by the
 * screen's aspect ratio over the reference one.
 */
#include "Game_Logic/Utils/EffectAutoScale.h"

#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"

void EffectAutoScale::onCreate() { vBeginScale = transform()->localScale(); }

void EffectAutoScale::onStart() {
    if (vBeginScale.x == 0 || vBeginScale.y == 0) return;
    const engine::Screen& screen = engine::Platform::current().screen;
    if (screen.height() == 0 || iHeight == 0 || iWidth == 0) return;
    // With the default 720 by 1280, a 1440 by 1920 screen gives 0.75 / 0.5625 = 1.33 and widens x;
    // 1080 by 2400 gives 0.8, which multiplies y.
    const float rate = (static_cast<float>(screen.width()) / static_cast<float>(screen.height())) / (iWidth / iHeight);
    fRate = rate;
    bX = rate > 1;
    bY = rate <= 1;
    const float z = bZ ? vBeginScale.z * rate : vBeginScale.z;
    transform()->setLocalScale(rate > 1 ? engine::Vector3(vBeginScale.x * rate, vBeginScale.y, z)
                                        : engine::Vector3(vBeginScale.x, vBeginScale.y * rate, z));
}
