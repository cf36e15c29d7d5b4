/*
 * Turns pointer positions into discs of cleared alpha on a copy of a picture and counts the pixels
 * cleared. Init makes the copy and resets the counts; press and drag then feed points to eraseAt,
 * and the first one that lands on the picture starts the repeating share check. That check, or
 * HandleEnd, sets the ended flag, which makes press, drag and check do nothing until Init runs
 * again.
 */
#include "Game_Logic/Utils/EraseMask.h"

#include <algorithm>
#include <cstdint>

#include "Game_Logic/Utils/BrushPath.h"
#include "PexaBase5/CallbackGuard.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr const char* kCheck = "CheckPercent";
}

void EraseMask::onCreate() {
    // The periodic check is a call by name.
    registerType();
    // Placed by a template with its pictures: ready when it wakes.
    if (g_rImgTemplete && g_rImgTemplete->texture()) Init();
}

void EraseMask::Init() {
    std::shared_ptr<engine::Texture> source = g_rImgTemplete ? g_rImgTemplete->texture() : nullptr;
    if (!source) {
        ENGINE_LOG_ERROR("EraseMask.Init: no template picture to scratch");
        return;
    }
    const int w = source->width(), h = source->height();
    // Erasing writes into this copy, so the template's own texture keeps its picture and can serve
    // the next Init.
    auto copy = std::make_shared<engine::Texture>(source->name() + "_mask", w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) copy->setPixel(x, y, source->pixel(x, y));
    m_TexMask = copy;
    if (g_rImgMask) g_rImgMask->setTexture(m_TexMask);
    showMask(true);
    m_iWidth = w;
    m_iHeight = h;
    m_fColorA = 0;
    m_bStartEraser = m_bEndEraser = m_bTwoPoints = false;
    m_fMaxColorA = static_cast<float>(w) * static_cast<float>(h);
    // A restart keeps one periodic check, started again by the first erase.
    cancelInvoke(kCheck);
}

std::vector<Vector2> EraseMask::Beizier(Vector2 start, Vector2 mid, Vector2 end, int segments) const {
    return brushPathPiece(start, mid, end, segments);
}

void EraseMask::OnPointerDown(Vector2 screen) {
    if (m_bEndEraser) return;
    m_vPenultPos = screen;
    eraseAt(screen);
}

// The first drag after a press only records its point, since a curve needs three. A step of at
// most g_fDistance also just moves the last point: at the default 1, a move of 0.8 pixels erases
// nothing.
void EraseMask::OnDrag(Vector2 screen) {
    if (m_bEndEraser) return;
    const float travel = Vector2::distance(screen, m_vLastPos);
    if (!m_bTwoPoints || !(travel > g_fDistance)) {
        m_bTwoPoints = true;
        m_vLastPos = screen;
        return;
    }
    const int n = std::min(brushSegmentsFor(travel, g_fRadius), std::max(g_iMaxSegments, 1));
    const auto piece = brushPathPiece(m_vPenultPos, m_vLastPos, screen, n);
    for (Vector2 p : piece) eraseAt(p);
    m_vLastPos = screen;
    // The next curve starts from this piece's last but one point, which joins the two smoothly;
    // the piece must hold at least two points or the index wraps around.
    m_vPenultPos = piece[piece.size() - 2];
}

// The next drag starts a new path, so separate strokes are not joined by a line.
void EraseMask::OnPointerUp(Vector2) { m_bTwoPoints = false; }

void EraseMask::eraseAt(Vector2 screen) {
    if (!m_TexMask || !g_caMainCamera || !g_rImgMask) return;
    const Vector3 world = g_caMainCamera->screenToWorldPoint({screen.x, screen.y, 0});
    const Vector3 local = g_rImgMask->transform()->inverseTransformPoint(world);
    // Shifts the origin from the image's centre to its corner: in a picture 256 wide, local x -128
    // becomes column 0 and 127 becomes column 255.
    const int cx = engine::truncToInt32(static_cast<double>(local.x + static_cast<float>(m_iWidth / MASK_SIZE_PARA)));
    const int cy = engine::truncToInt32(static_cast<double>(local.y + static_cast<float>(m_iHeight / MASK_SIZE_PARA)));
    if (cx < 0 || cy < 0 || cx >= m_iWidth || cy >= m_iHeight) return;
    // Offsets are clipped to the texture first, so a huge brush costs no more than the picture.
    const int64_t r = g_iBrushSize;
    // With radius 50 and a centre at column 10, i starts at -10 instead of -50, so x cannot go
    // below 0.
    const int64_t i0 = std::max<int64_t>(-r, -cx), i1 = std::min<int64_t>(r, m_iWidth - 1 - cx);
    const int64_t j0 = std::max<int64_t>(-r, -cy), j1 = std::min<int64_t>(r, m_iHeight - 1 - cy);
    for (int64_t i = i0; i <= i1; ++i)
        for (int64_t j = j0; j <= j1; ++j) {
            if (i * i + j * j > r * r) continue;
            const int x = cx + static_cast<int>(i), y = cy + static_cast<int>(j);
            const uint32_t p = m_TexMask->pixel(x, y);
            // The low byte is the alpha. Skipping pixels already at zero counts each one once,
            // however often strokes overlap.
            if ((p & 0xFFu) == 0) continue;
            m_TexMask->setPixel(x, y, p & 0xFFFFFF00u);
            m_fColorA += 1;
        }
    // The flag is raised before the callback, so the check is scheduled and onStartErase fired
    // once per Init.
    if (!m_bStartEraser) {
        m_bStartEraser = true;
        invokeRepeating(kCheck, 0, g_fCheckPercentTime);
        Utilities::callLogged("EraseMask.onStartErase", onStartErase);
    }
}

void EraseMask::CheckPercent() {
    if (m_bEndEraser) return;
    g_dLastErasedRate = g_dErasedRate;
    const float share = m_fMaxColorA > 0 ? m_fColorA / m_fMaxColorA : 0.0f;
    // Rounds to whole percents: 0.1234 becomes 0.12. With the default rate a share of 0.80 is
    // still just below the widened threshold, so the end comes at 0.81.
    g_dErasedRate = engine::roundHalfEven(static_cast<double>(share) * 100.0) / 100.0;
    // The threshold is compared as its single-precision value widened: 0.8 is 0.800000011920929.
    if (g_dErasedRate >= static_cast<double>(g_fRate)) {
        g_dLastErasedRate = g_dErasedRate;
        // Stopping and hiding come before the callback so that a handler may call Init for a new
        // round; done afterwards, they would end that round and hide its mask.
        StopCheckPercent();
        showMask(false);
        Utilities::callLogged("EraseMask.onEndErase", onEndErase);
    } else if (g_dErasedRate != g_dLastErasedRate) {
        g_dLastErasedRate = g_dErasedRate;
        Utilities::callLogged("EraseMask.onEraseChange", onEraseChange);
    }
}

void EraseMask::StopCheckPercent() {
    m_bEndEraser = true;
    cancelInvoke(kCheck);
}

// Ends the scratching whatever the share is, and leaves the reported rates as the last check set
// them.
void EraseMask::HandleEnd() {
    StopCheckPercent();
    showMask(false);
    Utilities::callLogged("EraseMask.onEndErase", onEndErase);
}

void EraseMask::showMask(bool on) {
    if (g_rImgMask && g_rImgMask->sceneObject()) g_rImgMask->sceneObject()->setActive(on);
}
