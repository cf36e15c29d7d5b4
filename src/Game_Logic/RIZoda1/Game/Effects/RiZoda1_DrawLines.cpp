/*
 * Draws fish outlines and speech anchors as immediate lines after a camera has rendered.
 * ShowCollision switches the drawing on or off, and onPostRender then reads the table's current
 * fish list on each call, keeping no copy. The component takes its camera from its own scene
 * object, so it belongs on the camera's object.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_DrawLines.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "engine/core/SceneObject.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"

void RiZoda1_DrawLines::ShowCollision(bool show) {
    if (!mat) mat = std::make_shared<engine::Material>(kShader);
    drawInfo = show;
}

void RiZoda1_DrawLines::onPostRender() {
    if (!drawInfo) return;
    RiZoda1_GameContain* c = RiZoda1_GameContain::Instance();
    const std::vector<RiZoda1_FishBase*>* fish = c ? c->GetFishs() : nullptr;
    if (!fish) return;
    const float w = static_cast<float>(RiZoda1_FishParam::w_Screen());
    const float h = static_cast<float>(RiZoda1_FishParam::h_Screen());
    // Both sizes are divisors in unit below.
    if (w <= 0 || h <= 0) return;
    const engine::Camera* cam = sceneObject()->get<engine::Camera>();
    // Coordinates in 0..1 over both screen axes.
    auto unit = [&](engine::Vector3 p) { return engine::Vector3{p.x / w, p.y / h, 0}; };
    for (RiZoda1_FishBase* f : *fish) {
        if (!f) continue;
        const std::vector<engine::Vector3> outline = f->getCollisionPoint();
        // The modulo joins the last point back to the first: with 4 points, i = 3 draws from point
        // 3 to point 0.
        for (size_t i = 0; i < outline.size(); ++i)
            engine::ImmediateLines::draw(unit(outline[i]), unit(outline[(i + 1) % outline.size()]),
                                         engine::Color{1, 0, 0, 1}, cam);
        // The speech-bubble anchor: a short black stroke to its right.
        const engine::Vector3 speak = f->GetSpeakPos();
        engine::ImmediateLines::draw(unit(speak), unit({speak.x + 20, speak.y, 0}), engine::Color{0, 0, 0, 1}, cam);
    }
}
