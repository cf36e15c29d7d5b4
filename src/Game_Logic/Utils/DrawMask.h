#pragma once
// Painting with the pointer: each stroke stamps copies of a brush along curved
// path pieces in front of a camera that renders into a texture which keeps
// the strokes; at release the painted share of the texture (whole, or an upper
// and a lower part) fires one-shot callbacks once it passes a threshold.
// The component sits on that camera: stamps live for one rendered frame and
// then wait, hidden, in a pool of at most kMaxPooledBrushes.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

namespace engine {
class Camera;
class RenderTarget;
class SceneObject;
class Texture;
}  // namespace engine

class DrawMask : public engine::Component {
public:
    using PointCallback = engine::lua::Callback<void(DrawMask*, engine::Vector3)>;
    static constexpr size_t kMaxPooledBrushes = 20;
    // Render texture sides beyond this are refused (a script typo must not ask for gigabytes).
    static constexpr int kMaxTextureSide = 8192;

    float radius = 0.5f;  // stamp scale, and the path spacing divisor
    // Must render pure opaque red.
    engine::Ref<engine::SceneObject> brush;
    PointCallback onStartDraw, onEndDraw, drawing;
    // One-shot: cleared when fired (whole, upper part, lower part).
    PointCallback onOverDraw, onOneOverDraw, onAnotherOverDraw;
    engine::Ref<engine::Camera> camera;
    float m_fOverPercent = 0.5f;
    float m_fOneOverPercent = 0.5f;
    float m_fAnotherOverPercent = 0.5f;
    float m_fSpiltPercent = 1;  // split height as a share; 1 or more: no split

    // A render texture of that size without depth, made the camera's target;
    // also the read-back texture when there is none yet. Null (logged) without
    // a camera or for a size outside 1..kMaxTextureSide.
    std::shared_ptr<engine::RenderTarget> setCameraTexture(int width, int height);
    std::vector<engine::Vector2> Beizier(engine::Vector2 start, engine::Vector2 mid, engine::Vector2 end,
                                         int segments) const;

    // Painted shares read back from the camera's target; 0 without target or read-back texture.
    float wholeShare();
    float upperShare();
    float lowerShare();

    // Read-only views for hosts and tests.
    size_t pooledBrushes() const { return brushesPool.size(); }
    size_t activeBrushCount() const { return activeBrushes.size(); }
    const std::shared_ptr<engine::Texture>& readBackTexture() const { return myTexture2D; }

    void onUpdate() override;
    void onPostRender() override;

    static void registerType();

private:
    void stroke(engine::Vector2 pointer);
    void release(engine::Vector2 pointer);
    void stamp(engine::Vector3 world);
    bool worldPoint(engine::Vector2 screen, engine::Vector3& out);
    // Reads the target back; false when there is nothing to read.
    bool readBack();
    // Pure red pixels in columns 0 .. W-2 and rows [rowFrom, rowTo).
    int countPainted(int rowFrom, int rowTo) const;

    bool twoPoints = false;
    engine::Vector2 lastPos, penultPos;
    std::vector<engine::Ref<engine::SceneObject>> brushesPool;
    std::vector<engine::Ref<engine::SceneObject>> activeBrushes;
    std::shared_ptr<engine::Texture> myTexture2D;
    bool warnedNoBrush_ = false;
    bool warnedNoCamera_ = false;
};
