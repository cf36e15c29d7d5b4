/*
 * Collects the outlines of live fish as coloured line lists, rebuilt on each post-render pass.
 * DrawCollision finds or adds the component on the camera's object and passes the switch to
 * ShowCollision, which prepares the material and sets drawInfo. onPostRender needs both before it
 * gathers anything, and leaves the geometry to the stateless OutlineLines.
 */
#include "Game_Logic/QARV/Game/UI/QARV_DrawLines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

void QARV_DrawLines::DrawCollision(bool draw) {
    engine::Camera* camera = QARV_GlobalData::values.uiMainCamera.get();
    if (!camera) {
        LogManager::getInst()->LogError("DrawCollision: uiMainCamera is null!");
        return;
    }
    auto* lines = camera->sceneObject()->get<QARV_DrawLines>();
    if (!lines) lines = camera->sceneObject()->add<QARV_DrawLines>();
    lines->ShowCollision(draw);
}

void QARV_DrawLines::ShowCollision(bool show) {
    // The first call sets the material up, even with show false. It is built from the last name
    // tried, so found has to change together with shader.
    if (!mat) {
        std::string found = "Custom/AddtiveWithRect";
        std::shared_ptr<engine::Shader> shader = engine::Shaders::find(found);
        if (!shader) {
            found = "Hidden/Internal-Colored";
            shader = engine::Shaders::find(found);
        }
        mat = std::make_shared<engine::Material>(found);
        LogManager::getInst()->Log("[DrawLines] ShowCollision=" + std::string(show ? "True" : "False") +
                                   " shader=" + (shader ? found : std::string("none")));
    }
    drawInfo = show;
}

std::vector<QARV_DrawLines::Line> QARV_DrawLines::OutlineLines(const QARV_Outline& points) {
    std::vector<Line> out;
    if (points.size() < 2) return out;
    double cx = 0, cy = 0;
    for (const auto& p : points) {
        cx += p.x;
        cy += p.y;
    }
    cx /= double(points.size());
    cy /= double(points.size());
    QARV_Outline sorted = points;
    // The edges follow the angle, not the input order: (0,0), (2,2), (2,0), (0,2) have centre
    // (1,1) and angles -135, 45, -45 and 135 degrees, so they come out as (0,0), (2,0), (2,2),
    // (0,2).
    std::stable_sort(sorted.begin(), sorted.end(), [&](const QARV_CollisionPoint& a, const QARV_CollisionPoint& b) {
        return std::atan2(a.y - cy, a.x - cx) < std::atan2(b.y - cy, b.x - cx);
    });
    const engine::Color red(1, 0, 0, 1);
    for (size_t i = 0; i + 1 < sorted.size(); ++i) out.push_back({sorted[i], sorted[i + 1], red});
    // Closes the loop; two points give the same segment twice, there and back.
    out.push_back({sorted.back(), sorted.front(), red});
    return out;
}

void QARV_DrawLines::onPostRender() {
    // Cleared before the early returns, so switching off empties the list on the next pass.
    m_lastLines.clear();
    if (!drawInfo || !mat) return;
    QARV_GameContain* contain = QARV_GameContain::Instance();
    const std::vector<IQARV_TableFish*>* fishs = contain ? contain->GetFishs() : nullptr;
    if (!fishs) return;
    for (IQARV_TableFish* fish : *fishs) {
        if (!fish) continue;
        std::vector<Line> lines = OutlineLines(fish->GetCollision());
        if (lines.empty()) continue;
        m_lastLines.insert(m_lastLines.end(), lines.begin(), lines.end());
        // Where the fish's speech shows: a short black mark to its right.
        if (auto* f = dynamic_cast<QARV_FishBase*>(fish)) {
            const engine::Vector3 at = f->GetSpeakPos();
            // Written as a negation so that NaN is rejected too; the limit keeps the casts within
            // int32_t. The outline is already stored, so only the mark is skipped.
            if (!(std::fabs(at.x) < 1e9f && std::fabs(at.y) < 1e9f)) continue;
            const QARV_CollisionPoint from(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
            m_lastLines.push_back({from, QARV_CollisionPoint(from.x + 20, from.y), engine::Color(0, 0, 0, 1)});
        }
    }
}
