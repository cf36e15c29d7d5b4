#pragma once
// Scratching a picture off with the pointer: a writable copy of a template
// picture, shown on a mask image, loses the alpha of a disc of pixels around
// every touched point; a periodic check reports the erased share (two
// decimals) and ends the scratching at a threshold. The share comes from
// running counts, never from scanning the texture.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/UiInput.h"

namespace engine {
class Camera;
class Texture;
class TextureImage;
}  // namespace engine

class EraseMask : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
public:
    using Action = engine::lua::Callback<void()>;
    // Centres the pixel grid on the mask image (pivot in the middle, one unit per pixel).
    static constexpr int MASK_SIZE_PARA = 2;

    engine::Ref<engine::Camera> g_caMainCamera;
    engine::Ref<engine::TextureImage> g_rImgTemplete;  // its texture holds the picture
    engine::Ref<engine::TextureImage> g_rImgMask;      // shows the writable copy
    int32_t g_iBrushSize = 50;                         // erased disc radius, pixels
    float g_fRate = 0.8f;                              // erased share that ends the scratching
    double g_dErasedRate = 0;
    double g_dLastErasedRate = 0;
    float g_fCheckPercentTime = 0.5f;  // seconds
    float g_fRadius = 12;              // path spacing divisor
    float g_fDistance = 1;             // pointer travel (pixels) before a drag step erases
    int32_t g_iMaxSegments = 1;        // below 1 counts as 1
    Action onStartErase, onEndErase, onEraseChange;

    void Init();
    std::vector<engine::Vector2> Beizier(engine::Vector2 start, engine::Vector2 mid, engine::Vector2 end,
                                         int segments) const;
    void OnPointerDown(engine::Vector2 screen);
    void OnDrag(engine::Vector2 screen);
    void OnPointerUp(engine::Vector2 screen);
    void HandleEnd();
    void StopCheckPercent();
    // The periodic share check (called by name).
    void CheckPercent();

    // Read-only views for hosts and tests.
    const std::shared_ptr<engine::Texture>& maskTexture() const { return m_TexMask; }
    float erasedPixels() const { return m_fColorA; }
    float pixelCount() const { return m_fMaxColorA; }
    bool started() const { return m_bStartEraser; }
    bool ended() const { return m_bEndEraser; }

    void onCreate() override;
    void onPointerDown(engine::PointerEvent& e) override { OnPointerDown(e.position); }
    void onDrag(engine::PointerEvent& e) override { OnDrag(e.position); }
    void onPointerUp(engine::PointerEvent& e) override { OnPointerUp(e.position); }

    static void registerType();

private:
    void eraseAt(engine::Vector2 screen);
    void showMask(bool on);

    std::shared_ptr<engine::Texture> m_TexMask;  // 32-bit RGBA, no mipmaps
    bool m_bStartEraser = false;
    bool m_bEndEraser = false;
    int32_t m_iWidth = 0;
    int32_t m_iHeight = 0;
    float m_fMaxColorA = 0;  // pixels of the copy
    float m_fColorA = 0;     // pixels erased so far
    bool m_bTwoPoints = false;
    engine::Vector2 m_vLastPos, m_vPenultPos;
};
